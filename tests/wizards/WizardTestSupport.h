#pragma once
// What the wizard tests share: a document whose settings the test holds, scenes with text
// objects named as a template expects, small templates, and a temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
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

// A folder of its own under the test's temporary directory, removed at the end.
class CTempFolder {
public:
    CTempFolder() {
        std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/wizXXXXXX";
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~CTempFolder() {
        if (!m_path.empty())
            std::system(("rm -rf '" + m_path + "'").c_str());
    }
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}  // namespace WizardTestSupport
