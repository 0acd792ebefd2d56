#pragma once
// The document's one window onto its scene. The view keeps the scene window at the scene's
// shape inside its own area (grey margins on one side only), forwards the scene window's
// input to the active mouse tool, switches between tools and in and out of spotlight mode,
// and runs the view's commands: render preview, Scale to Frame, Scene Setup, printing and
// print preview.
//
// Resizing is deferred: while the view changes size the scene window is hidden (the view
// shows a frame of the scene's shape instead) and laid out once, 200 ms after the last
// change, rather than re-rendered on every step.
//
// The view owns and wires its collaborators: the scene window (and with it the render area,
// which it attaches to the document's renderer for its lifetime), the six mouse tools with
// the Tools panel's command target, and the panels' command targets handed to it. It puts
// itself and those targets into the command router's slots and takes them out again when it
// goes. The document, the frame and the router are not owned.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "commands/CCommandRouter.h"
#include "commands/CCommandMap.h"
#include "commands/ICommandTarget.h"
#include "document/IDocumentView.h"
#include "view/IMouseTool.h"
#include "view/CScenePrinter.h"
#include "view/CSceneWindow.h"
#include "viewlogic/SceneLayout.h"
#include "viewlogic/ToolModes.h"

class CRenderArea;
class CSettingsKey;
class IViewDropTarget;
class CToolContext;
class CToolCT;
class IEditDocument;
class IProgressSink;
class QPrinter;
struct CPicture;

class COrviaView : public QWidget, public ISceneInput, public IDocumentView {
    Q_OBJECT

public:
    static constexpr int kRelayoutDelayMs = 200;

    // `progress` (the main frame's progress display and hint line), `settings` (the
    // per-user key, for the default aspect ratio) and `router` (where the view registers
    // itself and its command targets) may be null.
    COrviaView(IEditDocument& document, IProgressSink* progress, CSettingsKey* settings,
               CCommandRouter* router = nullptr, QWidget* parent = nullptr);
    ~COrviaView() override;

    IEditDocument& GetDocument() const { return m_document; }
    CSceneWindow& GetSceneWindow() const { return *m_sceneWindow; }
    CRenderArea& GetRenderArea() const;

    // --- tools and command targets
    // The Tools panel's command target, registered in the tool slot.
    CToolCT& GetToolCommands() const { return *m_toolCommands; }
    // A panel's command target: the view owns it and registers it in its slot (null empties
    // the slot).
    void SetCommandTarget(ECommandSlot slot, std::unique_ptr<ICommandTarget> target);
    ICommandTarget* GetCommandTarget(ECommandSlot slot) const { return m_targets[size_t(slot)].get(); }
    // Gives the view the tool object of a family (the view owns it). The view makes its six
    // tools itself; tests put their own in.
    void SetTool(EToolFamily family, std::unique_ptr<IMouseTool> tool);
    IMouseTool* GetTool(EToolFamily family) const { return m_tools[size_t(family)].get(); }
    IMouseTool* GetActiveTool() const { return m_activeTool; }
    int32_t GetToolMode() const { return m_toolMode; }
    // Leaves spotlight mode, then makes the mode's tool active (the Scale mode and mode 7
    // only store the mode).
    void SetToolMode(int32_t mode);
    void SetSpotlightMode(int on);
    bool IsSpotlightMode() const { return m_spotlightMode != 0; }
    void ReturnToSpotlightMode();

    // Who drops into the scene window (not owned; null: nothing drops).
    void SetDropTarget(IViewDropTarget* target) { m_dropTarget = target; }
    IViewDropTarget* GetDropTarget() const { return m_dropTarget; }
    // Whether `mime` can land at client pixel (x, y): the drop target judges the nearest
    // object there.
    bool CanDropAt(const QMimeData& mime, int x, int y);

    // The panels follow the selection; set by whoever makes the panels.
    void SetPanelRefresh(std::function<void()> refresh) { m_panelRefresh = std::move(refresh); }
    void RefreshPanels();
    bool IsCreated() const { return m_created; }

    // --- layout
    void LayoutSceneWindow();
    bool IsRelayoutPending() const { return m_relayout.isActive(); }

    // Drops the input queued for the render area during a long operation.
    void FlushInput();

    // Renders the scene into `picture` at width x height with `passes` anti-aliasing passes,
    // reporting each pass to the scene (C3DScene::ReportRenderProgress); false on failure.
    // The view renders through the scene's exporter: the preview as the scene stands (the
    // scene prepares it), a print at final quality. Tests put their own in.
    using PictureRenderer = std::function<bool(CPicture& picture, int width, int height, int passes)>;
    void SetPreviewRenderer(PictureRenderer renderer) { m_renderPreview = std::move(renderer); }
    void SetPrintRenderer(PictureRenderer renderer) { m_renderPrint = std::move(renderer); }

    // --- commands
    // The full-quality render of the scene in the scene window, with progress.
    void RenderPreview();
    // The scene takes the shape of the view; with `setDefault` (Shift held) that shape
    // becomes the default for new scenes.
    void ScaleToFrame(bool setDefault);
    void SceneSetup();
    // The printer the view prints on: its choice and page set-up (File Print Setup, the
    // print dialog) are kept from one print to the next.
    QPrinter& GetPrinter();
    // File Print (with the print dialog), Print Direct (without) and Print Preview.
    void Print(bool direct);
    void PrintPreview();
    // One page of the scene on the printer: rendered at the preview's resolution and kept
    // for later repaints of the preview, or rendered afresh for a print. False when
    // nothing could be drawn.
    bool PrintPage(QPrinter& printer, bool preview);
    // The end of printing or of the preview: the kept picture goes.
    void EndPrinting() { m_printer.ReleasePrintPicture(); }
    const CScenePrinter& GetScenePrinter() const { return m_printer; }

    // The view's own commands (Render Preview, Scale to Frame, Scene Setup, printing,
    // Wireframe Editing and the selected object's draw style), for when no panel's target
    // takes them first; registered in the view slot.
    ICommandTarget& GetCommands() { return m_commands; }

    // IDocumentView: the document changed under the view (new, open, undo of the extent).
    void RefreshFromDocument() override;
    // An edit ended: one render and one panel refresh for it. A notice that arrives while
    // one is being followed (a panel's refresh that edits) joins it.
    void OnDocumentChanged(const CDocumentNotice& notice) override;
    void RefreshTitle() override { emit TitleChanged(); }

    // ISceneInput
    void OnLeftDown(unsigned flags, int x, int y) override;
    void OnLeftUp(unsigned flags, int x, int y) override;
    void OnRightDown(unsigned flags, int x, int y) override;
    void OnRightUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(int key) override;
    bool OnDragEnter(const QMimeData& mime) override;
    bool OnDragMove(const QMimeData& mime, int x, int y) override;
    bool OnDrop(const QMimeData& mime, int x, int y) override;

signals:
    // The scene window has its place and size for the current view size and scene shape.
    void SceneWindowLaidOut();
    // The document's file name changed (after a save); the frame shows it.
    void TitleChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool RenderWithExporter(CPicture& picture, int width, int height, int passes, bool finalQuality);
    void ShowCommandFailed();
    void DeferLayout();
    void OnRelayoutTimer();
    void ActivateTool(IMouseTool* tool);
    void ShowActiveCursor();
    void Register(ECommandSlot slot, ICommandTarget* target);
    void MapCommands();
    void SetSelectionDrawStyle(int style);
    // The document's extent; only the ratio of its sides matters to the view.
    CViewSize SceneExtent() const;

    IEditDocument& m_document;
    IProgressSink* m_progress;
    CSettingsKey* m_settings;
    CCommandRouter* m_router;
    IMouseTool* m_activeTool = nullptr;
    IMouseTool* m_savedTool = nullptr;
    int32_t m_savedToolMode = int32_t(EToolMode::kMove);
    bool m_created = false;
    std::array<std::unique_ptr<IMouseTool>, kToolFamilyCount> m_tools;
    std::unique_ptr<CSceneWindow> m_sceneWindow;
    int32_t m_spotlightMode = 0;
    int32_t m_toolMode = int32_t(EToolMode::kMove);
    QTimer m_relayout;
    std::function<void()> m_panelRefresh;
    bool m_followingNotice = false;
    EDocumentChange m_pendingChange = EDocumentChange::kNone;
    IViewDropTarget* m_dropTarget = nullptr;
    PictureRenderer m_renderPreview;
    PictureRenderer m_renderPrint;
    CScenePrinter m_printer;
    std::unique_ptr<QPrinter> m_printerSetup;
    std::shared_ptr<CToolContext> m_toolContext;
    CCommandMap m_commands;
    std::unique_ptr<CToolCT> m_toolCommands;
    std::array<std::unique_ptr<ICommandTarget>, kCommandSlotCount> m_targets;
};
