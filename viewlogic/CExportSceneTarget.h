#pragma once
// The Export command's renderer: the scene's ExportPicture (final quality around the export
// pipeline) with the options of the renderer's exporter.

#include <string>

#include "viewlogic/CExportCommand.h"

class C3DScene;
class C3DSceneRenderer;

class CExportSceneTarget : public IExportPictureTarget {
public:
    // The renderer is the one attached to the scene; both outlive the target.
    CExportSceneTarget(C3DScene& scene, C3DSceneRenderer& renderer) : m_scene(scene), m_renderer(renderer) {}

    void SetExportTransparency(bool transparent, bool antiAliasToBackground) override;
    void SetWebSafePalette(bool webSafe) override;
    int ExportPicture(int formatCode, int width, int height, const std::string& path, int bitsPerPixel,
                      bool keepAspect, bool greyscale) override;
    std::string GetFailureReason() const override;

    // What the command needs to know: the scene's shape and backdrop, the scene window's
    // client size and the document's path (empty when untitled).
    static CExportScene Describe(const C3DScene& scene, int windowWidth, int windowHeight,
                                 const std::string& documentPath);

private:
    C3DScene& m_scene;
    C3DSceneRenderer& m_renderer;
};
