#pragma once
// The base of every panel's command target: the document it edits, the view it belongs to
// and the panel it drives (all set by whoever makes the target, none owned), and one-entry
// undo recorders.
//
// A recorder records one undo entry as a step of its own, named by the string id `nameId`
// (or, inside an open UndoGroup of the document, as part of that step). Without a document
// it records nothing and says so.

#include <QPointer>

#include "commands/CCommandMap.h"
#include "toolkit/CTabWindow.h"

class C3DBase;
class C3DLight;
class C3DText;
class COrviaView;
class IEditDocument;

class CBaseCT : public CCommandMap {
public:
    CBaseCT() = default;
    CBaseCT(IEditDocument* document, COrviaView* view) : m_document(document), m_view(view) {}

    IEditDocument* GetDocument() const { return m_document; }
    COrviaView* GetView() const { return m_view; }
    void SetDocument(IEditDocument* document) { m_document = document; }
    void SetView(COrviaView* view) { m_view = view; }

    // What the target does once document and view are set; each panel's target has its own.
    virtual void Init() {}
    // The panel shows the selected object again (the view's RefreshPanels calls it once
    // per edit that changed the selection or the document); nothing for a target whose
    // panel follows no selection. Counted, so a test sees how often a panel refreshed.
    void RefreshPanel() {
        ++m_refreshes;
        ShowSelection();
    }
    int GetRefreshCount() const { return m_refreshes; }

    // The panel the target drives; null before it is set and once the panel is gone.
    void SetPanel(CTabWindow* panel) { m_panel = panel; }
    CTabWindow* GetPanel() const { return m_panel; }

    // The scene's selection when it is a text; null without a document or such a selection.
    C3DText* GetSelectedText() const;

    // --- one-entry recorders; false when there is no document
    bool RecordObjectState(C3DBase& object, int nameId);
    bool RecordLightState(C3DLight& light, int nameId);
    // The scene's camera as it is now.
    bool RecordCameraState(int nameId);

protected:
    // What RefreshPanel shows; each panel's target has its own.
    virtual void ShowSelection() {}

private:
    int m_refreshes = 0;
    IEditDocument* m_document = nullptr;
    COrviaView* m_view = nullptr;
    QPointer<CTabWindow> m_panel;
};
