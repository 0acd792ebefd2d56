#pragma once
// The Export command's renderer: the scene's ExportPicture (final quality around the export
// pipeline) with the request the options made.

#include <string>

#include "viewlogic/CExportCommand.h"

class C3DScene;

class CExportSceneTarget : public IExportPictureTarget {
public:
    // The renderer is the one attached to the scene; both outlive the target.
    explicit CExportSceneTarget(C3DScene& scene) : m_scene(scene) {}

    EExportResult ExportPicture(const CPictureRequest& request, const std::string& path) override;
    std::string GetFailureReason() const override;

    // What the command needs to know: the scene's shape and backdrop, the scene window's
    // client size and the document's path (empty when untitled).
    static CExportScene Describe(const C3DScene& scene, int windowWidth, int windowHeight,
                                 const std::string& documentPath);

private:
    C3DScene& m_scene;
};
