/*
 * Hands the export command's picture request to the scene as an export to a file, and fetches the
 * reason for a failure from the exporter that belongs to the scene's renderer.
 */
#include "viewlogic/CExportSceneTarget.h"

#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/CPictureExport.h"

EExportResult CExportSceneTarget::ExportPicture(const CPictureRequest& request, const std::string& path) {
    return m_scene.ExportPicture(request, CPictureTarget::File(path));
}

std::string CExportSceneTarget::GetFailureReason() const {
    // The scene may have no renderer attached; the reason is then empty, which the interface
    // permits.
    C3DSceneRenderer* renderer = m_scene.GetRenderer();
    return renderer ? renderer->GetExporter().LastError() : std::string();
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
