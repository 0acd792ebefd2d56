/*
 * Lets the user set a scene's proportions with a width and a height slider and shows the resulting
 * ratio as text and as a picture. The values live in m_logic: a handler passes the change to it,
 * then ShowState writes the logic's answer back into the controls, so the sliders end where the
 * logic puts them. ShowState suppresses the signals of the controls it changes to keep that loop
 * from feeding itself. Only accept produces the result and, if asked, saves the ratio as the
 * default. The frame and settings pointers may be null, but otherwise must stay valid while the
 * dialog is in use.
 */
#include "view/dialogs/CSceneSetupDialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "resources/strings/StringTable.h"
#include "resources/strings/ViewStringIds.h"
#include "view/dialogs/CProportionPreview.h"
#include "view/dialogs/DialogButtons.h"

namespace {

QString HintHtml(int stringId) {
    const QString title = QString::fromStdString(StringTable::HintPart(stringId)).toHtmlEscaped();
    const QString body = QString::fromStdString(StringTable::TipPart(stringId)).toHtmlEscaped();
    // Both values are filled in one pass, so a percent sign with a digit in the title is not taken
    // for a placeholder.
    return QStringLiteral("<b>%1</b><br>%2").arg(title, body);
}

QCheckBox* CheckBox(const char* text, int id, QWidget* parent) {
    auto* box = new QCheckBox(QCoreApplication::translate("CSceneSetupDialog", text), parent);
    box->setObjectName(QString::number(id));
    return box;
}

}  // namespace

CSceneSetupDialog::CSceneSetupDialog(QWidget* frame, CSettingsKey* settings, QWidget* parent)
    : QDialog(parent), m_frame(frame), m_settings(settings) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(tr("Scene Setup"));
    // Told to the logic before the first ShowState, which asks it whether the frame option is
    // enabled.
    m_logic.SetHasView(frame != nullptr);
    BuildControls();
    ShowState();
}

void CSceneSetupDialog::BuildControls() {
    m_preview = new CProportionPreview(this);
    m_preview->setObjectName(QString::number(kPreviewId));
    m_horizontal = new QSlider(Qt::Horizontal, this);
    m_horizontal->setObjectName(QStringLiteral("WidthSlider"));
    m_horizontal->setRange(CSceneSetupLogic::kMinValue, CSceneSetupLogic::kMaxValue);
    // Upwards is larger: the vertical slider runs over the negated values.
    m_vertical = new QSlider(Qt::Vertical, this);
    m_vertical->setObjectName(QStringLiteral("HeightSlider"));
    m_vertical->setRange(-CSceneSetupLogic::kMaxValue, -CSceneSetupLogic::kMinValue);
    // A vertical slider normally has its minimum at the bottom. Inverted, the minimum is at the
    // top, and since that is -kMaxValue, the top stands for the largest height. A height of 50 is
    // held as -50, so each read and write of this slider has to change the sign.
    m_vertical->setInvertedAppearance(true);
    // Connected only after both ranges are set, because setRange can move a slider's value and
    // emit valueChanged. OnSliderMoved would then use controls that have not been created yet.
    connect(m_horizontal, &QSlider::valueChanged, this, &CSceneSetupDialog::OnSliderMoved);
    connect(m_vertical, &QSlider::valueChanged, this, &CSceneSetupDialog::OnSliderMoved);

    m_scaleToFrame = CheckBox(QT_TR_NOOP("Scale to frame"), kScaleToFrameId, this);
    m_setAsDefault = CheckBox(QT_TR_NOOP("Set as default"), kSetAsDefaultId, this);
    m_wholeNumbers = CheckBox(QT_TR_NOOP("Use whole numbers"), kWholeNumbersId, this);
    connect(m_scaleToFrame, &QCheckBox::toggled, this, &CSceneSetupDialog::OnScaleToFrame);
    connect(m_wholeNumbers, &QCheckBox::toggled, this, &CSceneSetupDialog::OnWholeNumbers);
    // Only noted for accept; no other control depends on it, so no refresh follows.
    connect(m_setAsDefault, &QCheckBox::toggled, this, [this](bool on) { m_logic.SetSetAsDefault(on); });

    m_ratioText = new QLabel(this);
    m_ratioText->setObjectName(QString::number(kRatioTextId));
    m_hint = new QLabel(HintHtml(ViewString::kSceneSetupHint), this);
    m_hint->setObjectName(QString::number(kHintId));
    m_hint->setWordWrap(true);
    m_hint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_hint->setMargin(4);
    // Needed for the tooltip background role to be painted, as a label is transparent by default.
    m_hint->setAutoFillBackground(true);
    m_hint->setBackgroundRole(QPalette::ToolTipBase);
    m_hint->setForegroundRole(QPalette::ToolTipText);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* shape = new QGridLayout;
    shape->addWidget(m_preview, 0, 0);
    shape->addWidget(m_vertical, 0, 1);
    shape->addWidget(m_horizontal, 1, 0);
    auto* options = new QVBoxLayout;
    options->addWidget(m_ratioText);
    options->addWidget(m_scaleToFrame);
    options->addWidget(m_wholeNumbers);
    options->addWidget(m_setAsDefault);
    options->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(shape);
    top->addLayout(options);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_hint);
    layout->addWidget(buttons);
}

void CSceneSetupDialog::SetProportions(int width, int height) {
    // The logic takes the pair first and the controls are then filled from it, so what is shown is
    // the logic's version of the numbers.
    m_logic.SetProportions(width, height);
    ShowState();
}

// Writes the logic's state into the controls. The ticks of the frame and default checks are not
// touched, since they change only through the user; the frame check just gets its enabled state.
void CSceneSetupDialog::ShowState() {
    m_showing = true;
    const QSignalBlocker blockH(m_horizontal);
    const QSignalBlocker blockV(m_vertical);
    // OnWholeNumbers does not test m_showing, so without this blocker a changed tick would call it
    // and come back into ShowState. The blockers end when the method returns.
    const QSignalBlocker blockWhole(m_wholeNumbers);
    for (QSlider* slider : {m_horizontal, m_vertical}) {
        slider->setSingleStep(m_logic.GetLineStep());
        slider->setPageStep(m_logic.GetPageStep());
        slider->setEnabled(m_logic.AreSlidersEnabled());
    }
    m_horizontal->setValue(m_logic.GetWidthValue());
    // Negated to match the slider's range, which runs from -kMaxValue to -kMinValue.
    m_vertical->setValue(-m_logic.GetHeightValue());
    m_preview->SetRatioPercent(m_logic.GetRatioPercent());
    m_ratioText->setText(QString::fromStdString(m_logic.GetRatioText()));
    m_wholeNumbers->setChecked(m_logic.GetUseWholeNumbers());
    m_wholeNumbers->setEnabled(m_logic.IsWholeNumbersEnabled());
    m_scaleToFrame->setEnabled(m_logic.IsScaleToFrameEnabled());
    m_showing = false;
}

void CSceneSetupDialog::OnSliderMoved() {
    if (m_showing)
        return;
    // Both sliders are passed whichever one moved, with the vertical value turned back into a
    // positive height.
    m_logic.MoveSliders(m_horizontal->value(), -m_vertical->value());
    ShowState();
}

void CSceneSetupDialog::OnWholeNumbers(bool on) {
    m_logic.SetUseWholeNumbers(on);
    ShowState();
}

void CSceneSetupDialog::OnScaleToFrame(bool on) {
    // The frame is measured at the moment of the click, so a later resize is not followed until
    // the check is toggled again. Without a frame the default QSize passes -1 for both sides.
    const QSize frame = m_frame ? m_frame->size() : QSize();
    m_logic.SetScaleToFrame(on, frame.width(), frame.height());
    ShowState();
}

void CSceneSetupDialog::accept() {
    // The logic settles the result first, so the ratio saved below is the one it holds after
    // accepting. On Cancel this method does not run: m_result stays as it was and no setting is
    // written.
    m_result = m_logic.Accept();
    // The ratio is saved as a whole percentage, and only if the user ticked the default check and
    // a settings key was given.
    if (m_logic.GetSetAsDefault() && m_settings)
        m_settings->WriteNumber(kSectionSettings, kValueAspectRatio, m_logic.GetRatioPercent());
    QDialog::accept();
}
