#pragma once
// What a scene and its renderer give the exporter: the renderer's graph, the backdrop
// colour and picture with the renderer's pixel zoom, the scene's proportions, its
// progress report after each pass, and PrepareFinal / EndFinal around the whole render.
// C3DScene::ExportPicture is this plus the exporter's Render:
//
//   renderer.GetExporter().Render(MakeExportSource(scene, renderer), request, target)

#include "scene/CPictureExport.h"

class C3DScene;
class C3DSceneRenderer;

// Both must outlive the source.
CExportSource MakeExportSource(C3DScene& scene, C3DSceneRenderer& renderer);
