/*
 * Carries scene data between the document and the desktop clipboard and tells the Edit commands
 * when they are available. Copy lets COrviaSrvrItem produce the data, packs them into one
 * QMimeData and gives that to the clipboard; Cut is Copy followed by deleting the selection. Paste
 * and CanPaste both leave the choice of format to ClipboardFormats::ChoosePaste, so the command is
 * enabled by the rule it then follows.
 */
#include "app/CClipboardCommands.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <vector>

#include "commands/CCmdUI.h"
#include "commands/CCommandMap.h"
#include "commands/CommandIds.h"
#include "document/COrviaDoc.h"
#include "document/COrviaSrvrItem.h"
#include "scene/C3DScene.h"
#include "view/COrviaView.h"
#include "view/CWaitCursor.h"

namespace {

constexpr const char* kDefaultFontName = "Arial";

// Copies the bytes, so the clipboard's data do not depend on the vector they came from.
QByteArray ToQt(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

std::vector<uint8_t> FromQt(const QByteArray& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

CClipboardCommands::CClipboardCommands(COrviaDoc& document, std::function<COrviaView*()> view)
    : m_document(document), m_view(std::move(view)), m_paste(document) {}

void CClipboardCommands::MapCommands(CCommandMap& commands) {
    // The handlers capture this object, so it must live for as long as the map can call them.
    commands.Map(
        CommandId::kEditCopy, [this](int) { Copy(); }, [this](int, CCmdUI& ui) { ui.Enable(CanCopy()); });
    commands.Map(
        CommandId::kEditCut, [this](int) { Cut(); }, [this](int, CCmdUI& ui) { ui.Enable(CanCut()); });
    commands.Map(
        CommandId::kEditPaste, [this](int) { Paste(); }, [this](int, CCmdUI& ui) { ui.Enable(CanPaste()); });
}

bool CClipboardCommands::CanCopy() const {
    return ClipboardFormats::CanCopy(m_document.GetScene());
}

bool CClipboardCommands::CanCut() const {
    return ClipboardFormats::CanCut(m_document.GetScene());
}

bool CClipboardCommands::CanPaste() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    // Looks at the formats on offer without reading their data. Paste can therefore still return
    // false after this returned true, when the data turn out to be damaged.
    return ClipboardFormats::ChoosePaste(data->hasFormat(ClipboardFormats::kPrivateMimeType), data->hasText(),
                                         !PictureMimeType(*data).isEmpty()) != ClipboardFormats::EPasteKind::kNothing;
}

QMimeData* CClipboardCommands::MakeMimeData(const CClipboardData& data) {
    auto* mime = new QMimeData;
    // An empty format is left out, since a format that is present but holds nothing would still be
    // offered to other programs. Text goes by presence instead: a text that is set but empty is
    // still put in.
    if (!data.object.empty())
        mime->setData(ClipboardFormats::kPrivateMimeType, ToQt(data.object));
    if (data.text)
        mime->setText(QString::fromStdString(*data.text));
    if (!data.png.empty())
        mime->setData(ClipboardFormats::kPngMimeType, ToQt(data.png));
    if (!data.bmp.empty())
        mime->setData(ClipboardFormats::kBmpMimeType, ToQt(data.bmp));
    return mime;
}

QString CClipboardCommands::PictureMimeType(const QMimeData& data) {
    // The order of the list is the order of preference: when the data hold its second and third
    // types, the second is returned.
    for (const char* type : ClipboardFormats::kPastePictureMimeTypes)
        if (data.hasFormat(QLatin1String(type)))
            return QLatin1String(type);
    return QString();
}

void CClipboardCommands::Copy() {
    // Checked here as well as in the enabling handler, because Copy can be called without going
    // through the command map.
    if (!CanCopy())
        return;
    CWaitCursor wait;
    COrviaView* view = m_view ? m_view() : nullptr;
    COrviaSrvrItem item(m_document);
    // Without a view there is no client height to take, so the picture gets the fixed
    // kObjectPictureSide.
    const CClipboardData data = item.GetClipboardData(view ? view->height() : COrviaSrvrItem::kObjectPictureSide);
    // The clipboard takes ownership of the QMimeData, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(MakeMimeData(data));
}

void CClipboardCommands::Cut() {
    if (!CanCut())
        return;
    // Copy has to come first, as it reads the selection that DeleteSelection then removes.
    Copy();
    m_document.DeleteSelection();
}

bool CClipboardCommands::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    CWaitCursor wait;
    // Found once and used twice: for the choice of kind and for reading the bytes, so both refer
    // to the same type.
    const QString pictureType = PictureMimeType(*data);
    using EPasteKind = ClipboardFormats::EPasteKind;
    bool pasted = false;
    switch (ClipboardFormats::ChoosePaste(data->hasFormat(ClipboardFormats::kPrivateMimeType), data->hasText(),
                                          !pictureType.isEmpty())) {
    case EPasteKind::kObject:
        pasted = m_paste.PasteObject(FromQt(data->data(ClipboardFormats::kPrivateMimeType))) != nullptr;
        break;
    case EPasteKind::kText: {
        const std::string face = m_fontName ? m_fontName() : std::string();
        pasted = m_paste.PasteText(data->text().toStdString(), face.empty() ? kDefaultFontName : face);
        break;
    }
    case EPasteKind::kPicture:
        pasted = m_paste.PastePicture(FromQt(data->data(pictureType)));
        break;
    case EPasteKind::kNothing:
        break;
    }
    if (pasted) {
        // The view is asked for after the paste and may be null; a failed paste leaves the panels
        // as they are.
        if (COrviaView* view = m_view ? m_view() : nullptr)
            view->RefreshPanels();
    }
    return pasted;
}
