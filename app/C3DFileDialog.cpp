#include "app/C3DFileDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QPainter>

#include "resources/strings/AppStringIds.h"
#include "resources/strings/FrameStringIds.h"
#include "document/DocumentPreview.h"
#include "toolkit/PicturePainting.h"
#include "archive/CArchive.h"
#include "resources/strings/StringTable.h"
#include "picture/C3DBitmap.h"

namespace {

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// The filter of the document type: "Orvia Files (*.orv)" from the document strings.
QString DocumentFilter() {
    return Text(FrameString::kDocumentStrings).section(QLatin1Char('\n'), 3, 3);
}

}  // namespace

CPreviewFrame::CPreviewFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(C3DFileDialog::kPreviewFrameId));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

QSize CPreviewFrame::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int units = C3DFileDialog::kPreviewFrameDialogUnits;
    return QSize(units * metrics.averageCharWidth() / 4, units * metrics.height() / 8);
}

void CPreviewFrame::SetPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void CPreviewFrame::paintEvent(QPaintEvent*) {
    QPixmap composed(size());
    {
        QPainter painter(&composed);
        PicturePainting::DrawPreviewFrame(painter, rect(), m_picture);
    }
    // Composed off-screen and copied in one step, so a new picture never flickers.
    QPainter(this).drawPixmap(0, 0, composed);
}

C3DFileDialog::C3DFileDialog(QWidget* parent, const QString& folder, PreviewReader reader)
    : QFileDialog(parent, Text(AppString::kOpenTitle), folder),
      m_reader(reader ? std::move(reader) : PreviewReader(&DocumentPreview::ReadDocumentPreview)) {
    setObjectName(QStringLiteral("C3DFileDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilter(DocumentFilter());
    AddPreviewFrame();
    connect(this, &QFileDialog::currentChanged, this, &C3DFileDialog::ShowPreviewOf);
    connect(this, &QFileDialog::directoryEntered, m_preview, &CPreviewFrame::Clear);
}

C3DFileDialog::~C3DFileDialog() = default;

void C3DFileDialog::AddPreviewFrame() {
    m_preview = new CPreviewFrame(this);
    // Qt's own dialog lays its parts out in a grid: the frame takes a column of its own on
    // the right, level with the file list.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    else if (layout())
        layout()->addWidget(m_preview);
}

void C3DFileDialog::ShowPreviewOf(const QString& path) {
    QImage picture;
    if (QFileInfo(path).isFile()) {
        try {
            if (std::unique_ptr<C3DBitmap> bitmap = m_reader(path.toStdString()))
                picture = PicturePainting::ToImage(bitmap->Picture());
        } catch (const CArchiveException&) {
            // A damaged document simply has no preview; opening it will say what is wrong.
        }
    }
    m_preview->SetPicture(picture);
}

QString C3DFileDialog::GetChosenPath() const {
    if (result() != QDialog::Accepted)
        return QString();
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}
