#pragma once
// The base of every panel's command target: the document it edits and the view it belongs
// to (both set by whoever makes the target, neither owned), the panels' tab windows found
// through the program's palette manager, and one-entry undo recorders.
//
// A recorder records one undo entry as a step of its own, named by the string id `nameId`
// (or, inside an open UndoGroup of the document, as part of that step). Without a document
// it records nothing and says so; a getter finds nothing without a manager or such a tab.

#include "commands/CCommandMap.h"

class C3DBase;
class C3DLight;
class C3DText;
class COrviaView;
class CTabWindow;
class IEditDocument;
class QWidget;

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

    // --- the tab windows, through palette manager 2829 (floating palettes, then hidden)
    static CTabWindow* GetTextTab();
    static CTabWindow* GetProfileTab();
    static CTabWindow* GetMaterialTab();
    static CTabWindow* GetToolsTab();
    static CTabWindow* GetColourTab();
    static CTabWindow* GetLibraryTab();
    // The main window the palettes belong to; null without a library tab.
    static QWidget* GetMainWindow();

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
};
