#pragma once
// What the main frame needs from the document and the application: whether the window may
// close, the document's modified flag and title, the pieces of File New, and the embedded
// items' notifications. The document and the application implement it once they exist;
// until then the frame runs without one and those commands stay disabled.

#include <string>

class IFrameDocument {
public:
    virtual ~IFrameDocument() = default;

    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual std::string GetTitle() const = 0;

    // The usual check before the frame closes: asks whether to save a modified document
    // and saves it; false when the user cancelled or saving failed.
    virtual bool CanCloseFrame() = 0;

    // File New: let the application save or discard every modified document (false when
    // the user cancelled), then either the Startup Wizard or a blank document.
    virtual bool SaveAllModified() = 0;
    virtual bool GetRunStartupWizard() const = 0;
    virtual void RunStartupWizard() = 0;
    virtual void NewDocument() = 0;
    virtual bool IsSpotlightModeOn() const = 0;
    virtual void SetSpotlightMode(bool on) = 0;

    // Editing a document embedded in another program: tell its items that the content
    // changed (the container takes the new picture) or that the document was closed.
    virtual void NotifyItemsChanged() = 0;
    virtual void NotifyItemsClosed() = 0;
};
