#pragma once
// The document's link to its view (the view links itself when it is made). The document
// works without one: it is then just not shown.

#include "document/CDocumentNotice.h"

class IDocumentView {
public:
    virtual ~IDocumentView() = default;

    // The view takes the document's state again (extent, scene, tool state) and redraws.
    virtual void RefreshFromDocument() = 0;
    // An edit ended: the view renders once and the panels follow once, whatever the edit
    // did in between (and lays itself out when the notice says so).
    virtual void OnDocumentChanged(const CDocumentNotice& notice) = 0;
    // After a save: the window title and the view's state follow the file's new name.
    virtual void RefreshTitle() = 0;
};
