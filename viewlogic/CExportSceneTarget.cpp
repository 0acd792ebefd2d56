#include "viewlogic/CExportSceneTarget.h"

#include "scene/C3DScene.h"
#include "scene/CPictureExport.h"

int CExportSceneTarget::ExportPicture(const CPictureRequest& request, const std::string& path) {
    return m_scene.ExportPicture(request, CPictureTarget::File(path));
}

CExportScene CExportSceneTarget::Describe(const C3DScene& scene, int windowWidth, int windowHeight,
                                          const std::string& documentPath) {
    CExportScene described;
    described.aspectRatio = scene.GetAspectRatio();
    described.backdropPresent = scene.HasBackgroundImage();
    described.windowWidth = windowWidth;
    described.windowHeight = windowHeight;
    described.documentPath = documentPath;
    return described;
}
