/*
 * Hosts the 3D scene window inside a grey margin and ties together the document, the mouse tools,
 * the command router and printing. Mouse events go to the one active tool, which follows from the
 * tool mode; spotlight mode overrides that choice for a while and then restores it. Document
 * notices turn into layout, redraw and panel refresh, while a resize hides the scene window until
 * the size has settled. Preview and printing get their pictures through render callbacks set up in
 * the constructor. The constructor registers the view with the document and the router, and the
 * destructor withdraws it.
 */
#include "view/COrviaView.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QResizeEvent>
#include <cmath>

#include "commands/CCmdUI.h"
#include "commands/IProgressSink.h"
#include "commands/CommandIds.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "resources/strings/AppStringIds.h"
#include "resources/strings/StringTable.h"
#include "resources/strings/ViewStringIds.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "picture/CPicture.h"
#include "scene/CPictureExport.h"
#include "view/dialogs/CPrintPreviewDialog.h"
#include "view/CRenderArea.h"
#include "view/IViewDropTarget.h"
#include "view/dialogs/CSceneSetupDialog.h"
#include "view/CWaitCursor.h"
#include "document/IEditDocument.h"
#include "view/tools/CToolCT.h"
#include "view/tools/CToolContext.h"
#include "view/tools/MouseTools.h"

namespace {

const QColor kMarginGrey(128, 128, 128);
constexpr int kInitialSceneWindowSide = 200;
// HIMETRIC units are hundredths of a millimetre, and an inch is 25.4 mm.
constexpr int kHimetricPerInch = 2540;

}  // namespace

COrviaView::COrviaView(IEditDocument& document, IProgressSink* progress, CSettingsKey* settings,
                       CCommandRouter* router, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_progress(progress),
      m_settings(settings),
      m_router(router),
      m_printer([this](CPicture& picture, int width, int height, int passes) {
          // Reads m_renderPrint when a picture is wanted, not now, because the constructor body
          // fills that member later. While it is empty the call reports failure.
          return m_renderPrint && m_renderPrint(picture, width, height, passes);
      }) {
    setObjectName(QStringLiteral("OrviaView"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kMarginGrey);
    setPalette(grey);

    m_document.SetView(this);
    // The scene window must exist before the renderer is attached and before SetToolMode below,
    // which sets the cursor on its render area.
    m_sceneWindow = std::make_unique<CSceneWindow>(this, this);
    m_sceneWindow->setGeometry(0, 0, kInitialSceneWindowSide, kInitialSceneWindowSide);
    m_document.GetRenderer().AttachRenderArea(&m_sceneWindow->GetRenderArea());
    m_document.GetScene().SetBackgroundColour(C3DColour(0, 0, 0));

    m_relayout.setSingleShot(true);
    m_relayout.setTimerType(Qt::PreciseTimer);
    m_relayout.setInterval(kRelayoutDelayMs);
    connect(&m_relayout, &QTimer::timeout, this, &COrviaView::OnRelayoutTimer);

    m_renderPreview = [this](CPicture& picture, int width, int height, int passes) {
        return RenderWithExporter(picture, width, height, passes, false);
    };
    m_renderPrint = [this](CPicture& picture, int width, int height, int passes) {
        return RenderWithExporter(picture, width, height, passes, true);
    };

    // No tool is installed yet, so this only records the mode and shows the arrow; SetTool
    // activates a matching tool when it arrives. m_created is still false here, which keeps
    // SetSpotlightMode from refreshing panels during construction.
    SetToolMode(int32_t(EToolMode::kMove));
    m_created = true;

    m_toolContext = MouseTools::Install(*this, m_document, [this](const std::string& hint) {
        if (m_progress)
            m_progress->SetHintText(hint);
    });
    m_toolCommands = std::make_unique<CToolCT>(m_document, *this);
    MapCommands();
    // The router gets plain pointers to objects this view owns, which is why the destructor has to
    // take them back.
    Register(ECommandSlot::kView, &m_commands);
    Register(ECommandSlot::kTool, m_toolCommands.get());
}

COrviaView::~COrviaView() {
    if (m_router) {
        for (size_t slot = 0; slot < kCommandSlotCount; ++slot) {
            const ICommandTarget* mine = ECommandSlot(slot) == ECommandSlot::kView   ? &m_commands
                                         : ECommandSlot(slot) == ECommandSlot::kTool ? m_toolCommands.get()
                                                                                     : m_targets[slot].get();
            // A slot is cleared only if it still points at this view's target, so a target that
            // someone else has registered since then stays in place.
            if (mine && m_router->GetTarget(ECommandSlot(slot)) == mine)
                m_router->SetTarget(ECommandSlot(slot), nullptr);
        }
    }
    m_document.SetView(nullptr);
    // The renderer outlives the view; it must not keep the area the view is about to destroy.
    if (m_document.GetRenderer().GetRenderArea() == &m_sceneWindow->GetRenderArea())
        m_document.GetRenderer().AttachRenderArea(nullptr);
    // Both are borrowed pointers into m_tools. With them cleared, an input handler called while
    // the window goes down finds no tool and does nothing.
    m_activeTool = m_savedTool = nullptr;
    m_sceneWindow.reset();
}

CRenderArea& COrviaView::GetRenderArea() const {
    return m_sceneWindow->GetRenderArea();
}

// --- tools and command targets

CViewSize COrviaView::SceneExtent() const {
    const CSceneExtent extent = m_document.GetExtent();
    return {extent.width, extent.height};
}

void COrviaView::Register(ECommandSlot slot, ICommandTarget* target) {
    if (m_router)
        m_router->SetTarget(slot, target);
}

void COrviaView::SetCommandTarget(ECommandSlot slot, std::unique_ptr<ICommandTarget> target) {
    // The new target is registered before the assignment below destroys the old one, so the router
    // does not keep a pointer to a deleted target. A null target empties the slot.
    Register(slot, target.get());
    m_targets[size_t(slot)] = std::move(target);
}

// Replaces the tool of one family and takes ownership. Pointers to the old tool are dealt with
// around the swap: m_savedTool is cleared first, and m_activeTool is set again if it was the old
// tool or if the current mode belongs to this family. If the old tool was active but the mode now
// maps to another family, no tool stays active.
void COrviaView::SetTool(EToolFamily family, std::unique_ptr<IMouseTool> tool) {
    IMouseTool* old = m_tools[size_t(family)].get();
    if (m_savedTool == old)
        m_savedTool = nullptr;
    const bool wasActive = old && m_activeTool == old;
    m_tools[size_t(family)] = std::move(tool);
    // A tool that arrives for the current mode takes over at once.
    const std::optional<CToolChoice> choice = ToolModes::ToolFor(m_toolMode);
    if (wasActive || (choice && choice->family == family)) {
        if (choice && choice->family == family) {
            if (IMouseTool* current = GetTool(family))
                current->SetMode(choice->subMode, choice->cursorId);
            ActivateTool(GetTool(family));
        } else {
            ActivateTool(nullptr);
        }
    }
}

void COrviaView::SetToolMode(int32_t mode) {
    // Spotlight mode must end first: leaving it writes the saved mode back to m_toolMode, which
    // would overwrite the new mode if done afterwards.
    SetSpotlightMode(0);
    m_toolMode = mode;
    // A mode that maps to no tool keeps the present one active. A mode whose family has no tool
    // installed leaves none active.
    if (const std::optional<CToolChoice> choice = ToolModes::ToolFor(mode)) {
        IMouseTool* tool = GetTool(choice->family);
        if (tool)
            tool->SetMode(choice->subMode, choice->cursorId);
        ActivateTool(tool);
    }
    ShowActiveCursor();
}

// Switches the spotlight overlay. Turning it on stores the current mode and tool before replacing
// them, and turning it off puts both back. Any nonzero value counts as on, and asking for the
// present state skips the switch, so the saved pair is not overwritten by the spotlight's own.
void COrviaView::SetSpotlightMode(int on) {
    on = on ? 1 : 0;
    if (on != m_spotlightMode) {
        if (on) {
            m_savedToolMode = m_toolMode;
            m_savedTool = m_activeTool;
            m_toolMode = int32_t(EToolMode::kSpotlight);
            ActivateTool(GetTool(EToolFamily::kSpotlight));
        } else {
            m_toolMode = m_savedToolMode;
            ActivateTool(m_savedTool);
        }
        ShowActiveCursor();
        m_document.GetScene().SetSpotlightMode(on);
        m_document.Refresh();
        m_spotlightMode = on;
    }
    if (m_created)
        RefreshPanels();
}

// Makes the spotlight tool active again while the overlay is still on, for use after the mode was
// changed in between. The saved mode and tool are left alone, so turning the overlay off still
// goes back to what was there before it.
void COrviaView::ReturnToSpotlightMode() {
    if (m_spotlightMode != 1)
        return;
    m_toolMode = int32_t(EToolMode::kSpotlight);
    ActivateTool(GetTool(EToolFamily::kSpotlight));
    ShowActiveCursor();
    m_document.GetScene().SetSpotlightMode(1);
    m_document.GetScene().Redraw();
}

// Holds the tool without owning it and leaves the cursor as it is; callers that need a new cursor
// call ShowActiveCursor afterwards.
void COrviaView::ActivateTool(IMouseTool* tool) {
    m_activeTool = tool;
}

void COrviaView::ShowActiveCursor() {
    GetRenderArea().SetCursor(m_activeTool ? m_activeTool->GetCursor() : QCursor(Qt::ArrowCursor));
}

void COrviaView::RefreshPanels() {
    if (m_panelRefresh && m_document.GetScene().HasSelection())
        m_panelRefresh();
}

// --- input

void COrviaView::OnLeftDown(unsigned flags, int x, int y) {
    if (m_activeTool)
        m_activeTool->LeftDown(flags, x, y);
}

void COrviaView::OnLeftUp(unsigned flags, int x, int y) {
    if (m_activeTool)
        m_activeTool->LeftUp(flags, x, y);
}

void COrviaView::OnRightDown(unsigned flags, int x, int y) {
    if (m_activeTool)
        m_activeTool->RightDown(flags, x, y);
}

void COrviaView::OnRightUp(unsigned flags, int x, int y) {
    if (m_activeTool)
        m_activeTool->RightUp(flags, x, y);
}

void COrviaView::OnMouseMove(unsigned flags, int x, int y) {
    if (m_activeTool)
        m_activeTool->MouseMove(flags, x, y);
}

// Shift and Escape matter only to the active tool, but Delete goes straight to the document and
// works with no tool at all.
void COrviaView::OnKeyDown(int key) {
    switch (key) {
    case Qt::Key_Shift:
        if (m_activeTool)
            m_activeTool->ShiftDown();
        break;
    case Qt::Key_Escape:
        if (m_activeTool)
            m_activeTool->Cancel();
        break;
    case Qt::Key_Delete:
        m_document.DeleteSelection();
        break;
    default:
        break;
    }
}

// --- drops

bool COrviaView::OnDragEnter(const QMimeData& mime) {
    return m_dropTarget && m_dropTarget->TakesDrop(mime);
}

// Asks about the data first and only then looks up the object under the pointer, so data of the
// wrong kind costs no search in the scene.
bool COrviaView::CanDropAt(const QMimeData& mime, int x, int y) {
    if (!m_dropTarget || !m_dropTarget->TakesDrop(mime))
        return false;
    return m_dropTarget->CanDropOn(mime, m_document.GetRenderer().ObjectAt(x, y));
}

bool COrviaView::OnDragMove(const QMimeData& mime, int x, int y) {
    return CanDropAt(mime, x, y);
}

bool COrviaView::OnDrop(const QMimeData& mime, int x, int y) {
    // The check is repeated at the moment of the drop, and it also ensures that m_dropTarget is
    // not null before it is used.
    return CanDropAt(mime, x, y) && m_dropTarget->Drop(mime, x, y);
}

void COrviaView::FlushInput() {
    m_sceneWindow->FlushInput();
}

// --- layout

void COrviaView::LayoutSceneWindow() {
    const CViewRect rect = SceneLayout::SceneWindowRect(SceneExtent(), {width(), height()});
    // Compared before setGeometry, since afterwards the sizes would match and a stale picture
    // would stay on show.
    const bool resized = m_sceneWindow->size() != QSize(rect.width, rect.height);
    m_sceneWindow->setGeometry(rect.x, rect.y, rect.width, rect.height);
    const CViewSize viewport = SceneLayout::ViewportSize({rect.width, rect.height});
    m_document.GetScene().SetViewportSize(viewport.width, viewport.height);
    // A finished picture was made for the old size; the scene is drawn at the new one.
    if (resized && GetRenderArea().IsShowingPicture())
        m_document.GetScene().Redraw();
    emit SceneWindowLaidOut();
}

void COrviaView::RefreshFromDocument() {
    LayoutSceneWindow();
    m_document.GetScene().Redraw();
    // An undo or a new scene can change what the selection shows.
    RefreshPanels();
}

// Gathers changes in m_pendingChange and handles them in a loop, so a notice sent while another is
// being handled does not nest. If a layout causes a selection notice, the inner call adds its bit
// and returns, and the outer loop makes another round for it.
void COrviaView::OnDocumentChanged(const CDocumentNotice& notice) {
    m_pendingChange = m_pendingChange | notice.change;
    if (m_followingNotice)
        return;
    m_followingNotice = true;
    while (m_pendingChange != EDocumentChange::kNone) {
        const EDocumentChange change = m_pendingChange;
        // Cleared before the work starts, so bits added during this round are kept for the next
        // one.
        m_pendingChange = EDocumentChange::kNone;
        if (Has(change, EDocumentChange::kLayout))
            LayoutSceneWindow();
        // A layout change counts as a scene and selection change too, but one round still redraws
        // here only once.
        if (Has(change, EDocumentChange::kScene) || Has(change, EDocumentChange::kLayout))
            m_document.GetScene().Redraw();
        if (Has(change, EDocumentChange::kSelection) || Has(change, EDocumentChange::kLayout))
            RefreshPanels();
    }
    m_followingNotice = false;
}

void COrviaView::DeferLayout() {
    m_sceneWindow->hide();
    // Starting a running timer begins the delay afresh, so during a drag the layout waits until
    // kRelayoutDelayMs after the last move or resize.
    m_relayout.start();
}

void COrviaView::OnRelayoutTimer() {
    m_relayout.stop();
    m_sceneWindow->show();
    LayoutSceneWindow();
}

void COrviaView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DeferLayout();
}

void COrviaView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    DeferLayout();
}

void COrviaView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_sceneWindow->isVisible())
        return;
    // The scene's shape stands in for the hidden scene window while the size settles.
    const CViewRect frame = SceneLayout::ResizeFrameRect(SceneExtent(), {width(), height()});
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // A one pixel pen draws a rectangle one pixel larger than its given size, so 199 is passed to
    // cover 200 pixels.
    painter.drawRect(frame.x, frame.y, frame.width - 1, frame.height - 1);
}

// --- commands

bool COrviaView::RenderWithExporter(CPicture& picture, int width, int height, int passes, bool finalQuality) {
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderRGB);
    CPictureRequest request = CPictureRequest::Picture(width, height, false, passes);
    // The preview's own preparation is already in place (C3DScene::RenderPreview).
    request.finalQuality = finalQuality;
    // The caller's picture is written only after a successful export; on failure it keeps its
    // content.
    if (m_document.GetScene().ExportPicture(request, CPictureTarget::Bitmap(bitmap)) != CPictureExport::kSaved)
        return false;
    picture = bitmap.Picture();
    return true;
}

void COrviaView::MapCommands() {
    m_commands.Map(CommandId::kRenderPreview, [this](int) { RenderPreview(); });
    m_commands.Map(
        CommandId::kScaleToFrame,
        [this](int) { ScaleToFrame(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier); },
        // An embedded scene keeps the shape its container gave it.
        [this](int, CCmdUI& ui) { ui.Enable(!m_document.IsEmbedded()); });
    m_commands.Map(CommandId::kSceneSetup, [this](int) { SceneSetup(); });
    m_commands.Map(CommandId::kFilePrint, [this](int) { Print(false); });
    m_commands.Map(CommandId::kFilePrintDirect, [this](int) { Print(true); });
    m_commands.Map(CommandId::kFilePrintPreview, [this](int) { PrintPreview(); });
    m_commands.Map(
        CommandId::kWireframeEditing,
        [this](int) {
            C3DScene& scene = m_document.GetScene();
            scene.SetWireframeEditing(!scene.IsWireframeEditing());
            m_document.Refresh();
        },
        [this](int, CCmdUI& ui) { ui.SetCheck(m_document.GetScene().IsWireframeEditing()); });
    // The selected object's draw style: filled, wireframe or points, each with its
    // tessellation. Not an undo step, and the document stays unmodified.
    m_commands.MapRange(
        CommandId::kDrawFilled, CommandId::kDrawPoints,
        [this](int id) { SetSelectionDrawStyle(id - CommandId::kDrawFilled); },
        [this](int id, CCmdUI& ui) {
            const C3DSceneObject* object = m_document.GetScene().GetSelectedObject();
            ui.Enable(object != nullptr);
            ui.SetCheck(object && object->GetDrawStyle() == id - CommandId::kDrawFilled);
        });
}

void COrviaView::SetSelectionDrawStyle(int style) {
    // Indexed by style, so callers must pass 0 to 2; style 1, for example, sets a complexity of
    // 50.
    static constexpr int kComplexityPercent[] = {100, 50, 70};
    C3DSceneObject* object = m_document.GetScene().GetSelectedObject();
    if (!object || object->GetDrawStyle() == style)
        return;
    object->SetDrawStyle(style);
    object->SetComplexity(kComplexityPercent[style]);
    m_document.Refresh();
}

void COrviaView::RenderPreview() {
    SetToolMode(int32_t(EToolMode::kMove));
    {
        CWaitCursor wait;
        if (m_progress)
            m_progress->BeginProgress();
        C3DScene& scene = m_document.GetScene();
        const SbVec2s size = GetRenderArea().GetViewportRegion().getViewportSizePixels();
        // The picture is made and shown inside the callback, while the scene's preparation for the
        // preview is in force. If rendering fails, nothing is shown and the progress display still
        // ends.
        scene.RenderPreview([&] {
            CPicture picture;
            if (m_renderPreview && m_renderPreview(picture, size[0], size[1], scene.GetRenderPasses()))
                GetRenderArea().ShowPicture(picture);
        });
        if (m_progress)
            m_progress->EndProgress();
    }
    FlushInput();
}

void COrviaView::ScaleToFrame(bool setDefault) {
    CWaitCursor wait;
    // Turns the view's pixels into HIMETRIC: 960 x 540 pixels at 96 dpi become 25400 x 14287. The
    // lower bound of 1 prevents a division by zero.
    const CViewSize extent{width() * kHimetricPerInch / std::max(1, logicalDpiX()),
                           height() * kHimetricPerInch / std::max(1, logicalDpiY())};
    // The default ratio is stored as a whole number of hundredths: 25400 / 14287 is about 1.778
    // and is written as 178. A zero height has no ratio and is not stored.
    if (setDefault && m_settings && extent.height > 0)
        m_settings->WriteNumber(kSectionSettings, kValueAspectRatio,
                                int32_t(std::lround(double(extent.width) / double(extent.height) * 100.0)));
    m_document.ChangeExtent({extent.width, extent.height});
    LayoutSceneWindow();
}

void COrviaView::SceneSetup() {
    const CViewSize extent = SceneExtent();
    CSceneSetupDialog dialog(this, m_settings, this);
    dialog.SetProportions(extent.width, extent.height);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CSceneSetupResult result = dialog.GetResult();
    m_document.ChangeExtent({result.width, result.height});
    LayoutSceneWindow();
}

// --- printing

bool COrviaView::PrintPage(QPrinter& printer, bool preview) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool drawn = false;
    {
        CWaitCursor wait;
        if (!preview)
            m_printer.ReleasePrintPicture();
        const C3DScene& scene = m_document.GetScene();
        // The page is moved to the origin because the painter's coordinates start at the corner of
        // the printable area, not of the paper.
        const CScenePrinter::CPage page{QRect(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize()),
                                        printer.logicalDpiX(), printer.logicalDpiY()};
        drawn = m_printer.DrawToDC(painter, page, scene.GetViewportWidth(), scene.GetAspectRatio(), preview,
                                   preview ? PrintLayout::kPreviewPasses : PrintLayout::kPrintPasses);
        painter.end();
    }
    FlushInput();
    return drawn;
}

QPrinter& COrviaView::GetPrinter() {
    // Made at the first print: a printer asks the print system for its defaults.
    if (!m_printerSetup)
        m_printerSetup = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printerSetup;
}

// Prints the single page, with the print dialog unless direct is set. Cancelling returns before
// anything is drawn. Otherwise EndPrinting runs whether or not the page succeeded, and before the
// error message, so the job is not held up by an open message box.
void COrviaView::Print(bool direct) {
    QPrinter& printer = GetPrinter();
    printer.setFromTo(1, 1);
    if (!direct) {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, 1);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    const bool printed = PrintPage(printer, false);
    EndPrinting();
    if (!printed)
        ShowCommandFailed();
}

void COrviaView::PrintPreview() {
    QPrinter& printer = GetPrinter();
    bool drawn = true;
    // The callback writes to the local variable drawn by reference, which works because the dialog
    // ends with this function. The variable starts as true and takes the result of the latest
    // drawing.
    CPrintPreviewDialog dialog(
        printer, [this, &drawn](QPrinter& target) { drawn = PrintPage(target, true); }, this);
    // The first page is drawn before the preview shows; without it there is nothing to show.
    dialog.GetPreview()->updatePreview();
    if (!drawn) {
        EndPrinting();
        ShowCommandFailed();
        return;
    }
    dialog.exec();
    EndPrinting();
    // Printing from the preview starts over at final quality, and the user still sees the print
    // dialog and can cancel there.
    if (dialog.WasPrintChosen())
        Print(false);
}

void COrviaView::ShowCommandFailed() {
    QMessageBox::critical(this, QString::fromUtf8(StringTable::Load(AppString::kErrorCaption)),
                          QString::fromUtf8(StringTable::Load(ViewString::kCommandFailed)));
}
