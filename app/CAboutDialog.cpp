#include "app/CAboutDialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "app/CAboutCubeView.h"
#include "resources/strings/AppStringIds.h"
#include "app/AppArtwork.h"
#include "resources/strings/StringTable.h"

namespace {

constexpr int kTagLineTop = 8;  // pixels from the top edge

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// The picture area: draws the picture it is given at its own size.
class CPictureArea : public QWidget {
public:
    CPictureArea(const QPixmap& picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
        setObjectName(QString::number(CAboutDialog::kPictureId));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    QPixmap m_picture;
};

// A text line drawn straight over the picture: no background of its own.
QLabel* MakeOverlayLine(const QString& text, int id, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setFont(AppArtwork::InterfaceFont());
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent), m_picture(AppArtwork::StartupPicture()) {
    setObjectName(QStringLiteral("CAboutDialog"));
    setWindowTitle(Text(AppString::kAboutTitle));
    m_pictureArea = new CPictureArea(m_picture, this);
    m_tagLine = MakeOverlayLine(Text(AppString::kAboutTagLine), kTagLineId, Qt::AlignHCenter | Qt::AlignTop, this);
    m_versionLine =
        MakeOverlayLine(Text(AppString::kVersionLine), kVersionLineId, Qt::AlignRight | Qt::AlignBottom, this);
    m_ok = new QPushButton(Text(AppString::kAboutOk), this);
    m_ok->setObjectName(QStringLiteral("IDOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The client area holds the picture exactly.
    setFixedSize(m_picture.size());
    LayOut();
    for (QObject* watched :
         {static_cast<QObject*>(this), static_cast<QObject*>(m_pictureArea), static_cast<QObject*>(m_tagLine),
          static_cast<QObject*>(m_versionLine), static_cast<QObject*>(m_ok)})
        watched->installEventFilter(this);
}

bool CAboutDialog::eventFilter(QObject* watched, QEvent* event) {
    // Taken here, so that a release on a line does not also reach the box as one elsewhere.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        OnRightRelease(watched);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CAboutDialog::OnRightRelease(QObject* watched) {
    using ETarget = CAboutSequence::ETarget;
    const ETarget target = watched == m_versionLine ? ETarget::kVersionLine
                           : watched == m_tagLine   ? ETarget::kTagLine
                                                    : ETarget::kElsewhere;
    if (m_sequence.OnRightRelease(target))
        ShowCube();
}

void CAboutDialog::ShowCube() {
    m_cube = new CAboutCubeView(this);
    m_cube->installEventFilter(this);
    LayOut();
    m_cube->show();
    m_cube->Start();
}

void CAboutDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void CAboutDialog::LayOut() {
    m_pictureArea->setGeometry(rect());
    const QSize button = m_ok->sizeHint();
    m_ok->setGeometry(kEdgeMargin, height() - kEdgeMargin - button.height(), button.width(), button.height());
    // The version line takes the rest of the bottom row, beside the button.
    const int left = m_ok->geometry().right() + 1 + kEdgeMargin;
    m_versionLine->setGeometry(left, m_ok->y(), width() - left - kEdgeMargin, button.height());
    m_tagLine->setGeometry(kEdgeMargin, kTagLineTop, width() - 2 * kEdgeMargin, m_tagLine->sizeHint().height());
    if (m_cube) {
        // A square as high as the box, flush with its right edge, under the text lines.
        m_cube->setGeometry(width() - height(), 0, height(), height());
        m_cube->stackUnder(m_tagLine);
    }
    m_pictureArea->lower();
}
