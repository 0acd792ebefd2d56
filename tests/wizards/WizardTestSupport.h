#pragma once
// What the wizard tests share: a document whose settings the test holds, scenes with text
// objects named as a template expects, and a temporary folder.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "scene/C3DCube.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "wizards/CWizardDescriptor.h"
#include "tests/support/CTempDir.h"

namespace WizardTestSupport {

class CFixedSettings : public IDocumentSettings {
public:
    int32_t ReadNumberOrWriteDefault(const std::string&, const std::string&, int32_t defaultValue) override {
        return defaultValue;
    }
};

inline std::unique_ptr<COrviaDoc> NewDocument() {
    auto doc = std::make_unique<COrviaDoc>(std::make_unique<CFixedSettings>());
    doc->OnNewDocument();
    return doc;
}

// Adds a text object with the given name; returns it.
inline C3DText* AddNamedText(COrviaDoc& doc, const std::string& text, const std::string& name) {
    auto* object = static_cast<C3DText*>(doc.AddText(text, "Arial", 0, 0, false));
    object->SetName(name);
    return object;
}

inline std::vector<std::string> Texts(const C3DScene& scene) {
    std::vector<std::string> texts;
    for (const auto& object : scene.GetObjects())
        if (object->GetType() == kTypeText)
            texts.push_back(static_cast<const C3DText&>(*object).GetText());
    return texts;
}

// A folder of its own for a test, removed at the end.
using CTempFolder = CTempDir;

}  // namespace WizardTestSupport
