/*
 * Edits a CAnimationExportOptions, held by reference, through radio buttons, a check box and five
 * text boxes. Clicks go into the options at once, and ShowState then reads the options back into
 * the buttons. Typed text stays in the boxes until accept hands it over; meanwhile ShowSummary
 * tries it on a copy. The constructor creates every widget before filling any, because both of
 * those methods use widgets from several groups.
 */
#include "view/dialogs/CAnimationExportDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "resources/strings/ExportStringIds.h"
#include "resources/strings/StringTable.h"
#include "view/dialogs/DialogButtons.h"

namespace {

QString Load(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

constexpr int kBoxLength = 8;  // characters a box takes

}  // namespace

// The position here is also the button's id in m_motions and the index of its label in
// BuildChoices, so the three must keep the same order.
const EMotion CAnimationExportDialog::kMotions[3] = {EMotion::kTurntable, EMotion::kRock, EMotion::kFlyIn};

CAnimationExportDialog::CAnimationExportDialog(CAnimationExportOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Load(ExportString::kExportAnimationTitle));
    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    QWidget* choices = BuildChoices();
    QWidget* timing = BuildTiming();
    QWidget* size = BuildSize();
    QWidget* objects = BuildObjects();
    LayOutTwoColumns(this, choices, {timing, size, objects}, buttons);
    const CAnimationExportOptions::CTexts texts = m_options.GetTexts();
    // setText emits textChanged, which runs ShowSummary, and that reads all five boxes and writes
    // the summary label. All of them must therefore exist by now.
    m_seconds->setText(QString::fromStdString(texts.seconds));
    m_fps->setText(QString::fromStdString(texts.fps));
    m_width->setText(QString::fromStdString(texts.width));
    m_height->setText(QString::fromStdString(texts.height));
    m_passes->setText(QString::fromStdString(texts.passes));
    ShowState();
}

// The type and the motion, one above the other.
QWidget* CAnimationExportDialog::BuildChoices() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* typeGroup = new QGroupBox(tr("&Type"), column);
    auto* types = new QVBoxLayout(typeGroup);
    m_formats = new QButtonGroup(this);
    const auto& formats = CAnimationExportOptions::Formats();
    for (size_t i = 0; i < formats.size(); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(formats[i].label), typeGroup);
        // The third type gets 1303. An eleventh would get 1311, which is the first motion's id.
        button->setObjectName(QString::number(kFirstFormatId + int(i)));
        // The button's id in the group is its index in Formats(); the click handler and ShowState
        // both look it up that way.
        m_formats->addButton(button, int(i));
        types->addWidget(button);
    }
    // idClicked comes from user clicks and not from setChecked, so ShowState can check buttons
    // without landing here again.
    connect(m_formats, &QButtonGroup::idClicked, this, [this](int index) {
        m_options.ChooseFormat(CAnimationExportOptions::Formats()[size_t(index)].format);
        ShowState();
    });

    auto* motionGroup = new QGroupBox(tr("&Motion"), column);
    auto* motions = new QVBoxLayout(motionGroup);
    m_motions = new QButtonGroup(this);
    const QString labels[] = {tr("Turntable: one full turn"), tr("Rock: a swing to either side"),
                              tr("Fly-in: the camera comes from far away")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(labels[i], motionGroup);
        button->setObjectName(QString::number(kFirstMotionId + i));
        m_motions->addButton(button, i);
        motions->addWidget(button);
    }
    connect(m_motions, &QButtonGroup::idClicked, this, [this](int index) {
        m_options.ChooseMotion(kMotions[index]);
        // Rereads all choices, so anything else that the new motion changed in the options shows
        // too.
        ShowState();
    });
    layout->addWidget(typeGroup);
    layout->addWidget(motionGroup);
    layout->addStretch();
    return column;
}

QLineEdit* CAnimationExportDialog::AddBox(QWidget* group, int id, const QString& label, const QString& accessibleName,
                                          int row) {
    // The cast is unchecked: the group must already have a QGridLayout, which BuildTiming and
    // BuildSize install before they call this.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    auto* caption = new QLabel(label, group);
    auto* box = new QLineEdit(group);
    box->setObjectName(QString::number(id));
    box->setAccessibleName(accessibleName);
    box->setMaxLength(kBoxLength);
    // Room for ten zeros: the eight characters a box takes and two more for its frame and margins.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (kBoxLength + 2));
    // The buddy makes the caption's & shortcut move the focus to the box. The accessible name is
    // passed separately because it carries no & mark.
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    connect(box, &QLineEdit::textChanged, this, [this] { ShowSummary(); });
    return box;
}

QWidget* CAnimationExportDialog::BuildTiming() {
    auto* group = new QGroupBox(tr("Length"), this);
    // The layout installs itself on the group, which then owns it; AddBox fetches it from there.
    new QGridLayout(group);
    m_seconds = AddBox(group, kSecondsId, tr("&Seconds:"), tr("Length in seconds"), 0);
    m_fps = AddBox(group, kFpsId, tr("&Frames a second:"), tr("Frames a second"), 1);
    return group;
}

QWidget* CAnimationExportDialog::BuildSize() {
    auto* group = new QGroupBox(tr("Picture"), this);
    auto* grid = new QGridLayout(group);
    m_width = AddBox(group, kWidthId, tr("&Width (pixels):"), tr("Width in pixels"), 0);
    m_height = AddBox(group, kHeightId, tr("&Height (pixels):"), tr("Height in pixels"), 1);
    m_passes = AddBox(group, kPassesId, tr("&Anti-aliasing passes:"), tr("Anti-aliasing passes"), 2);
    m_summary = new QLabel(group);
    m_summary->setObjectName(QString::number(kSummaryId));
    // Row 3 lies below the three boxes in rows 0 to 2, and the label spans the caption and box
    // columns.
    grid->addWidget(m_summary, 3, 0, 1, 2);
    return group;
}

QWidget* CAnimationExportDialog::BuildObjects() {
    auto* group = new QGroupBox(tr("Objects"), this);
    auto* column = new QVBoxLayout(group);
    m_selection = new QCheckBox(tr("Turn the s&elected object only"), group);
    m_selection->setObjectName(QString::number(kSelectionId));
    column->addWidget(m_selection);
    // clicked, unlike toggled, stays silent when ShowState calls setChecked, so the options are
    // written only on a user's click.
    connect(m_selection, &QCheckBox::clicked, this, [this](bool on) {
        m_options.ChooseSelectionOnly(on);
        ShowState();
    });
    return group;
}

CAnimationExportOptions::CTexts CAnimationExportDialog::Texts() const {
    // The values fill CTexts by position. All five are strings, so a swapped pair would still
    // compile and put, say, the width into the height.
    return {m_seconds->text().toStdString(), m_fps->text().toStdString(), m_width->text().toStdString(),
            m_height->text().toStdString(), m_passes->text().toStdString()};
}

QLineEdit* CAnimationExportDialog::BoxFor(CAnimationExportOptions::EField field) const {
    using EField = CAnimationExportOptions::EField;
    switch (field) {
    case EField::kSeconds:
        return m_seconds;
    case EField::kFps:
        return m_fps;
    case EField::kWidth:
        return m_width;
    case EField::kHeight:
        return m_height;
    case EField::kPasses:
        return m_passes;
    case EField::kNone:
        break;
    }
    // Reached for kNone, which has no box; callers must rule that field out before using the
    // result.
    return nullptr;
}

void CAnimationExportDialog::ShowState() {
    const auto& formats = CAnimationExportOptions::Formats();
    for (size_t i = 0; i < formats.size(); ++i) {
        // Checking one button unchecks the others, since a QButtonGroup is exclusive by default.
        if (formats[i].format == m_options.GetFormat())
            m_formats->button(int(i))->setChecked(true);
    }
    for (int i = 0; i < 3; ++i) {
        if (kMotions[i] == m_options.GetMotion())
            m_motions->button(i)->setChecked(true);
    }
    // Enabled and checked are set separately, both from the options, so the box never decides its
    // own state.
    m_selection->setEnabled(m_options.IsSelectionChoiceEnabled());
    m_selection->setChecked(m_options.IsSelectionOnly());
    ShowSummary();
}

// What the typed boxes make, or nothing while one of them is out of range.
void CAnimationExportDialog::ShowSummary() {
    // Tried on a copy because this runs at each keystroke: typing 640 passes through 6 and 64, and
    // neither should reach m_options.
    CAnimationExportOptions typed = m_options;
    if (typed.TakeTexts(Texts()) != CAnimationExportOptions::EField::kNone) {
        m_summary->clear();
        return;
    }
    m_summary->setText(
        tr("%1 frames of %2 x %3 pixels").arg(typed.GetFrames()).arg(typed.GetWidth()).arg(typed.GetHeight()));
}

void CAnimationExportDialog::accept() {
    // Here the texts go into the caller's options themselves. The result names a field that was
    // refused, or kNone when all were taken.
    const CAnimationExportOptions::EField bad = m_options.TakeTexts(Texts());
    if (bad != CAnimationExportOptions::EField::kNone) {
        QMessageBox::warning(this, Load(ExportString::kCaption), Load(CAnimationExportOptions::MessageFor(bad)));
        QLineEdit* box = BoxFor(bad);
        // `bad` is not kNone here, so BoxFor has a box to return. Selecting its text lets the next
        // keystroke replace the refused value.
        box->setFocus();
        box->selectAll();
        // Returning without QDialog::accept keeps the dialog open for another try.
        return;
    }
    QDialog::accept();
}
