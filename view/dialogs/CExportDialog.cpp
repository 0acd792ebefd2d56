/*
 * Builds the controls for an export's depth, size, palette and GIF choices and keeps them in step
 * with one CExportOptions object owned by the caller. A click is passed to that object at once,
 * and ShowState then refreshes ticks and enabled states from it, so a choice that affects other
 * controls shows straight away. Size text takes another path: it is handed over when a box loses
 * focus, when the aspect check is clicked or on OK, and is then either written back or refused
 * with a message. Nothing here undoes clicks on Cancel, so the caller has to look at the dialog's
 * result.
 */
#include "view/dialogs/CExportDialog.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "resources/strings/StringTable.h"
#include "resources/strings/ExportStringIds.h"
#include "view/dialogs/DialogButtons.h"

namespace {

// The depth buttons' texts by depth index.
constexpr const char* kDepthTexts[CExportDialog::kDepthCount] = {
    QT_TRANSLATE_NOOP("CExportDialog", "&16 Color"),         QT_TRANSLATE_NOOP("CExportDialog", "&256 Color"),
    QT_TRANSLATE_NOOP("CExportDialog", "2&56 Gray "),        QT_TRANSLATE_NOOP("CExportDialog", "1&6 Bit RGB Color"),
    QT_TRANSLATE_NOOP("CExportDialog", "2&4 Bit RGB Color"), QT_TRANSLATE_NOOP("CExportDialog", "&32 Bit RGB Color"),
};

// The text is looked up in the "CExportDialog" context, so it has to be a literal marked for that
// context, with QT_TRANSLATE_NOOP out here or QT_TR_NOOP inside the class. The control id becomes
// the object name.
template <class Button>
Button* MakeButton(const char* text, int id, QWidget* parent) {
    auto* button = new Button(QCoreApplication::translate("CExportDialog", text), parent);
    button->setObjectName(QString::number(id));
    return button;
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

}  // namespace

CExportDialog::CExportDialog(CExportOptions& options, QWidget* parent) : QDialog(parent), m_options(options) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(tr("Export"));

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    QWidget* size = BuildSizeGroup();
    QWidget* palette = BuildPaletteGroup();
    QWidget* gif = BuildGifGroup();
    LayOutTwoColumns(this, BuildDepthGroup(), {size, palette, gif}, buttons);
    // Both calls dereference controls made by the four Build methods, so they come after the last
    // of these, BuildDepthGroup, which runs as an argument of the layout call.
    ShowState();
    ShowSizes();
}

QWidget* CExportDialog::BuildDepthGroup() {
    auto* group = new QGroupBox(tr("&Format"), this);
    auto* column = new QVBoxLayout(group);
    m_depths = new QButtonGroup(this);
    for (int i = 0; i < kDepthCount; ++i) {
        auto* button = MakeButton<QRadioButton>(kDepthTexts[i], kDepthIds[i], group);
        // The group id is the loop index, which the click handler casts back to EColourDepth, so
        // kDepthTexts, kDepthIds and the enum have to keep one order. At index 4 the button reads
        // "2&4 Bit RGB Color", is named "1014" and reports 4 when clicked.
        m_depths->addButton(button, i);
        column->addWidget(button);
    }
    column->addStretch();
    // idClicked is not emitted by setChecked, so ShowState can tick a button without coming back
    // into this handler.
    connect(m_depths, &QButtonGroup::idClicked, this, [this](int depth) {
        m_options.ChooseDepth(EColourDepth(depth));
        ShowState();
    });
    return group;
}

QWidget* CExportDialog::BuildSizeGroup() {
    auto* group = new QGroupBox(tr("&Size"), this);
    m_width = new QLineEdit(group);
    m_width->setObjectName(QString::number(kWidthId));
    m_height = new QLineEdit(group);
    m_height->setObjectName(QString::number(kHeightId));
    for (QLineEdit* box : {m_width, m_height}) {
        // Nine digits give at most 999999999, which still fits a 32-bit int.
        box->setMaxLength(9);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        box->installEventFilter(this);
    }
    m_maintainAspect = MakeButton<QCheckBox>(QT_TR_NOOP("&Maintain Aspect Ratio"), kMaintainAspectId, group);
    connect(m_maintainAspect, &QCheckBox::clicked, this, [this] {
        // Both texts go along because the boxes may hold typing that has not been taken yet.
        // ShowState follows so that the tick shows what the options decided, even if the sizes
        // were refused.
        TakeSizeEdit(m_options.ClickMaintainAspectRatio(Text(m_width), Text(m_height)), m_width);
        ShowState();
    });

    auto* grid = new QGridLayout(group);
    grid->addWidget(m_width, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("X"), group), 0, 1, Qt::AlignCenter);
    grid->addWidget(m_height, 0, 2);
    grid->addWidget(new QLabel(tr("Pixels"), group), 0, 3);
    grid->addWidget(m_maintainAspect, 1, 0, 1, 4);
    return group;
}

QWidget* CExportDialog::BuildPaletteGroup() {
    auto* group = new QGroupBox(tr("&Palette"), this);
    auto* row = new QHBoxLayout(group);
    m_palettes = new QButtonGroup(this);
    m_palettes->addButton(MakeButton<QRadioButton>(QT_TR_NOOP("&Optimized"), kOptimizedId, group),
                          int(EPalette::kOptimized));
    m_palettes->addButton(MakeButton<QRadioButton>(QT_TR_NOOP("&Web-safe"), kWebSafeId, group),
                          int(EPalette::kWebSafe));
    for (QAbstractButton* button : m_palettes->buttons())
        row->addWidget(button);
    row->addStretch();
    connect(m_palettes, &QButtonGroup::idClicked, this, [this](int palette) {
        m_options.ChoosePalette(EPalette(palette));
        ShowState();
    });
    return group;
}

QWidget* CExportDialog::BuildGifGroup() {
    auto* group = new QGroupBox(tr("GIF Options"), this);
    auto* column = new QVBoxLayout(group);
    m_transparent = MakeButton<QCheckBox>(QT_TR_NOOP("&Transparent Background"), kTransparentId, group);
    m_antiAlias = MakeButton<QCheckBox>(QT_TR_NOOP("&Anti-alias to Background"), kAntiAliasId, group);
    column->addWidget(m_transparent);
    column->addWidget(m_antiAlias);
    // The check box has already flipped itself when clicked arrives, but the options get no value,
    // only the fact of the click. ShowState then sets the tick from the options, which have the
    // last word.
    connect(m_transparent, &QCheckBox::clicked, this, [this] {
        m_options.ClickTransparent();
        ShowState();
    });
    connect(m_antiAlias, &QCheckBox::clicked, this, [this] {
        m_options.ClickAntiAliasToBackground();
        ShowState();
    });
    return group;
}

// Everything but the size boxes, whose text is the user's until it is taken.
void CExportDialog::ShowState() {
    for (int i = 0; i < kDepthCount; ++i) {
        QAbstractButton* button = m_depths->button(i);
        button->setEnabled(m_options.IsDepthEnabled(EColourDepth(i)));
    }
    // The group is exclusive, so ticking one button clears the others. The lookup is by group id,
    // so the current depth has to be one of the indexes 0 to 5.
    m_depths->button(int(m_options.GetColourDepth()))->setChecked(true);
    for (QAbstractButton* button : m_palettes->buttons())
        button->setEnabled(m_options.IsPaletteEnabled());
    m_palettes->button(int(m_options.GetPalette()))->setChecked(true);
    m_maintainAspect->setChecked(m_options.GetMaintainAspectRatio());
    m_transparent->setEnabled(m_options.IsTransparentEnabled());
    m_transparent->setChecked(m_options.GetTransparent());
    m_antiAlias->setEnabled(m_options.IsAntiAliasToBackgroundEnabled());
    m_antiAlias->setChecked(m_options.GetAntiAliasToBackground());
}

void CExportDialog::ShowSizes() {
    m_width->setText(QString::number(m_options.GetWidth()));
    m_height->setText(QString::number(m_options.GetHeight()));
}

// Acts on the options' answer to a size edit. A taken edit rewrites both boxes, since the options
// may have changed the other side too; a refused one reports the range and returns the user to the
// given box; any other answer leaves the typed text alone.
void CExportDialog::TakeSizeEdit(CExportOptions::ESizeEdit edit, QLineEdit* box) {
    if (edit == CExportOptions::ESizeEdit::kTaken)
        ShowSizes();
    else if (edit == CExportOptions::ESizeEdit::kRefused)
        ShowRangeMessage(box);
}

void CExportDialog::ShowRangeMessage(QLineEdit* box) {
    // Opening the message takes the focus from the size box, and that FocusOut would reach
    // eventFilter and could raise a second message on top of the first. The flag holds for as long
    // as the message is up.
    m_refusing = true;
    QMessageBox::warning(this, QString::fromUtf8(StringTable::Load(ExportString::kCaption)),
                         QString::fromStdString(CExportOptions::RangeMessage()));
    m_refusing = false;
    box->setFocus();
    box->selectAll();
}

// Treats a size box losing focus as the end of an edit, which includes the focus lost when another
// window becomes active. The event is only observed here; the base class decides whether it goes
// on to the box.
bool CExportDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !m_refusing) {
        if (watched == m_width)
            TakeSizeEdit(m_options.LeaveWidth(Text(m_width), Text(m_height)), m_width);
        else if (watched == m_height)
            TakeSizeEdit(m_options.LeaveHeight(Text(m_width), Text(m_height)), m_height);
    }
    return QDialog::eventFilter(watched, event);
}

void CExportDialog::accept() {
    // When the options refuse, the dialog stays open and one box is picked out: the height if the
    // width is valid by itself, otherwise the width. With both sides bad the user is therefore
    // sent to the width first.
    if (!m_options.Accept(Text(m_width), Text(m_height))) {
        ShowRangeMessage(CExportOptions::IsValidSide(Text(m_width)) ? m_height : m_width);
        return;
    }
    QDialog::accept();
}
