/*
 * Builds one shared context and the six tools around it, then registers each tool with the view
 * under its family. Each tool is constructed from the same shared pointer, so all six work on one
 * document, view and hint sink.
 */
#include "view/tools/MouseTools.h"

#include "view/COrviaView.h"
#include "view/tools/CMoveTool.h"
#include "view/tools/CResizeTool.h"
#include "view/tools/CRotateTool.h"
#include "view/tools/CSceneDistanceTool.h"
#include "view/tools/CSceneMoveTool.h"
#include "view/tools/CSpotlightTool.h"

namespace MouseTools {

std::shared_ptr<CToolContext> Install(COrviaView& view, IEditDocument& document, CToolContext::HintSink hints) {
    // The sink is moved into the context and must not be used afterwards; an empty one is allowed,
    // because ShowHint tests it before calling.
    auto context = std::make_shared<CToolContext>(document, view, std::move(hints));
    view.SetTool(EToolFamily::kRotate, std::make_unique<CRotateTool>(context));
    view.SetTool(EToolFamily::kResize, std::make_unique<CResizeTool>(context));
    view.SetTool(EToolFamily::kSceneDistance, std::make_unique<CSceneDistanceTool>(context));
    view.SetTool(EToolFamily::kSceneMove, std::make_unique<CSceneMoveTool>(context));
    view.SetTool(EToolFamily::kMove, std::make_unique<CMoveTool>(context));
    view.SetTool(EToolFamily::kSpotlight, std::make_unique<CSpotlightTool>(context));
    // The view chose its mode before the tools existed; the mode's tool shows its cursor now.
    if (!view.IsSpotlightMode())
        view.SetToolMode(view.GetToolMode());
    return context;
}

}  // namespace MouseTools
