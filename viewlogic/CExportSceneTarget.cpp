#include "viewlogic/CExportSceneTarget.h"

#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/CPictureExport.h"

void CExportSceneTarget::SetExportTransparency(bool transparent, bool antiAliasToBackground) {
    m_renderer.GetExporter().SetExportTransparency(transparent, antiAliasToBackground);
}

void CExportSceneTarget::SetWebSafePalette(bool webSafe) { m_renderer.GetExporter().SetWebSafePalette(webSafe); }

int CExportSceneTarget::ExportPicture(int formatCode, int width, int height, const std::string& path,
                                      int bitsPerPixel, bool keepAspect, bool greyscale) {
    return m_scene.ExportPicture(formatCode, width, height, path, bitsPerPixel, keepAspect, greyscale);
}

std::string CExportSceneTarget::GetFailureReason() const { return m_renderer.GetExporter().LastError(); }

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
