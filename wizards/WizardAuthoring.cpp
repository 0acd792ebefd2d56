/*
 * Supplies the steps that turn a saved document into a wizard template. The names NameTextObjects
 * gives are the link between the steps: TextObjectEntries lists them, JoinTargets packs the chosen
 * ones into a question's target list, and SplitTargets takes that list apart when the template is
 * used.
 */
#include "wizards/WizardAuthoring.h"

#include <algorithm>
#include <cstdio>

#include "base/CFilePath.h"
#include "document/COrviaDoc.h"
#include "resources/strings/WizardStringIds.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "scene/CPictureExport.h"
#include "scene/CPictureRequest.h"
#include "wizards/CWizardDescriptor.h"

namespace WizardAuthoring {

// An aspect ratio of 2.0 gives 150 x 75, and 0.5 gives 75 x 150. At 200 the height truncates to 0,
// which the lower bound raises to 1.
CPreviewSize PreviewSize(float aspectRatio) {
    CPreviewSize size{kPreviewLongSide, kPreviewLongSide};
    if (aspectRatio > 1.0f)
        size.height = int(float(kPreviewLongSide) / aspectRatio);
    else
        size.width = int(aspectRatio * float(kPreviewLongSide));
    size.width = std::max(1, size.width);
    size.height = std::max(1, size.height);
    return size;
}

int CheckCanAuthor(const COrviaDoc& doc) {
    // A document never saved has no file for the template to name: refused like a changed one.
    return doc.IsModified() || doc.GetPathName().empty() ? int(WizardString::kMustBeSaved) : 0;
}

std::unique_ptr<CWizardDescriptor> BeginTemplate(COrviaDoc& doc) {
    auto descriptor = std::make_unique<CWizardDescriptor>();
    C3DScene& scene = doc.GetScene();
    const CPreviewSize size = PreviewSize(scene.GetAspectRatio());
    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    // The preview is optional: when the export ends below kSaved, the descriptor is still
    // returned, without a picture.
    if (scene.ExportPicture(CPictureRequest::Picture(size.width, size.height, true, kPreviewPasses),
                            CPictureTarget::Bitmap(picture)) >= CPictureExport::kSaved)
        descriptor->SetPreview(picture);
    // The folder is dropped because TemplateScenePath joins the file name to the category's
    // folder.
    descriptor->SetSceneFileName(CFilePath(doc.GetPathName()).GetFileName());
    return descriptor;
}

// Replaces any name a text already had. With texts at positions 0 and 2 and another object between
// them, the names are OBJECT_0 and OBJECT_2, so no two texts share one.
bool NameTextObjects(C3DScene& scene) {
    bool any = false;
    const auto& objects = scene.GetObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]->IsKindOf(&C3DText::kClass))
            continue;
        char name[32];
        std::snprintf(name, sizeof name, kObjectNameFormat, int(i));
        objects[i]->SetName(name);
        any = true;
    }
    return any;
}

std::vector<CTextObjectEntry> TextObjectEntries(const C3DScene& scene) {
    std::vector<CTextObjectEntry> entries;
    for (const auto& object : scene.GetObjects())
        if (object->IsKindOf(&C3DText::kClass))
            entries.push_back({static_cast<const C3DText&>(*object).GetText(), object->GetName()});
    return entries;
}

// SplitTargets undoes this as long as no name contains a comma, which holds for the OBJECT_ names.
std::string JoinTargets(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i)
        joined += (i ? "," : "") + names[i];
    return joined;
}

std::string TemplatePathFor(const std::string& documentPath) {
    CFilePath path(documentPath);
    path.SetExtension(kTemplateExtension);
    return path.GetPath();
}

}  // namespace WizardAuthoring
