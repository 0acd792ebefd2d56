/*
 * Seeds the options with the document's current pair, lets `ask` edit them, and changes the
 * document only after a yes.
 */
#include "viewlogic/RenderQualityCommand.h"

#include "viewlogic/CRenderQualityOptions.h"

namespace RenderQualityCommand {

bool Run(IRenderQualityDocument* document, CSettingsKey* settings,
         const std::function<bool(CRenderQualityOptions&)>& ask) {
    if (!document || !ask)
        return false;
    const int oldResolution = document->GetEmbeddedResolution();
    const int oldAntiAlias = document->GetEmbeddedAntiAlias();
    CRenderQualityOptions options(oldResolution, oldAntiAlias);
    if (!ask(options))
        return false;
    // The undo step captures the pair as it stands, so it must be recorded before Apply overwrites
    // it.
    document->RecordRenderQualityUndo();
    options.Apply(*document, settings);
    return true;
}

}  // namespace RenderQualityCommand
