#pragma once
// The OLE Render Quality command: the dialog on the document's embedded-picture quality, and
// after OK one undo step "Render Quality" that puts the old pair back. The step is recorded
// even when nothing changed, so the user sees the command on the Undo menu either way.

#include <functional>

class CRenderQualityOptions;
class CSettingsKey;

// What the command needs of the document.
class IRenderQualityDocument {
public:
    virtual ~IRenderQualityDocument() = default;
    virtual int GetEmbeddedResolution() const = 0;
    virtual void SetEmbeddedResolution(int dpi) = 0;
    virtual int GetEmbeddedAntiAlias() const = 0;
    virtual void SetEmbeddedAntiAlias(int passes) = 0;
    // One undo step named "Render Quality" that restores the pair as it is now.
    virtual void RecordRenderQualityUndo() = 0;
};

namespace RenderQualityCommand {

// Shows the dialog (`ask`, false when cancelled) on the document's quality; nothing without
// a document. `settings` is the per-user scope. True when the dialog ended with OK.
bool Run(IRenderQualityDocument* document, CSettingsKey* settings,
         const std::function<bool(CRenderQualityOptions&)>& ask);

}  // namespace RenderQualityCommand
