/*
 * Builds a command panel of fixed-position controls, each named after its command id, and a small
 * preview widget that paints its own copy of a picture. The constructor creates labels and
 * controls, pairs them, and then registers them to follow their commands. User actions only send a
 * command id; the new value stays in the control, to be read through the getters. The preview
 * converts its picture once, when it is shown, and repaints from that image.
 */
#include "panels/CPropertyTabWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "panels/LookPanelIds.h"
#include "panels/PanelIds.h"
#include "resources/strings/LookPanelStringIds.h"
#include "resources/strings/StringTable.h"
#include "picture/C3DBitmap.h"
#include "toolkit/CTPHint.h"
#include "toolkit/CTPNumberEdit.h"
#include "toolkit/CTPSlider.h"
#include "toolkit/PicturePainting.h"

namespace {

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// The object name holds the id in decimal, and the constructor reads it back with toInt() when it
// registers the labels.
QLabel* Label(int id, int textId, const QRect& where, QWidget* parent) {
    auto* label = new QLabel(Text(textId), parent);
    label->setObjectName(QString::number(id));
    label->setGeometry(where);
    return label;
}

// A rectangle given as left, top, right, bottom.
QRect Ltrb(int l, int t, int r, int b) {
    // QRect takes the bottom right corner as inclusive, hence the minus one: Ltrb(7, 20, 135, 35)
    // is 128 wide and 15 high.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

}  // namespace

CTexturePreview::CTexturePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(PropertyControl::kPreview));
    CTPHint::Attach(*this, LookPanelString::kPreviewPrompt);
}

// Defined here because the unique_ptr member needs the complete C3DBitmap to delete it, and the
// header only declares that class.
CTexturePreview::~CTexturePreview() = default;

// Works on a clone, so the caller may change or delete its picture afterwards. A null picture
// leaves both the copy and the image empty, and the next paint draws the frame with a null image.
void CTexturePreview::Show(const C3DBitmap* picture) {
    m_picture = picture ? picture->Clone() : nullptr;
    m_image = m_picture ? PicturePainting::ToImage(m_picture->Picture()) : QImage();
    update();
}

void CTexturePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PicturePainting::DrawPreviewFrame(painter, rect(), m_image);
}

CPropertyTabWindow::CPropertyTabWindow(QWidget* parent)
    : CCommandPanel(PanelId::kProperty, Text(PanelString::kPropertyName), parent) {
    using namespace PropertyControl;
    QLabel* shininess = Label(kShininessLabel, LookPanelString::kShininessLabel, Ltrb(7, 5, 100, 20), this);
    m_shininess = new CTPSlider(kShininess, this);
    m_shininess->setGeometry(Ltrb(7, 20, 135, 35));
    QLabel* transparency = Label(kTransparencyLabel, LookPanelString::kTransparencyLabel, Ltrb(7, 40, 100, 55), this);
    m_transparency = new CTPSlider(kTransparency, this);
    m_transparency->setGeometry(Ltrb(7, 55, 135, 70));
    const struct {
        CTPSlider* slider;
        QLabel* label;
        int prompt;
    } sliders[] = {
        {m_shininess, shininess, LookPanelString::kShininessPrompt},
        {m_transparency, transparency, LookPanelString::kTransparencyPrompt},
    };
    // The label's text doubles as the slider's accessible name, so both sliders must have their
    // labels before this loop runs.
    for (const auto& entry : sliders) {
        entry.slider->setRange(0, 100);
        entry.slider->setPageStep(10);
        CTPHint::Attach(*entry.slider, entry.prompt);
        entry.slider->setAccessibleName(entry.label->text());
        entry.label->setBuddy(entry.slider);
    }
    QLabel* texture = Label(kTextureLabel, LookPanelString::kTextureLabel, Ltrb(10, 75, 70, 90), this);
    m_textureOn = new QCheckBox(Text(LookPanelString::kTextureOnText), this);
    m_textureOn->setObjectName(QString::number(kTextureOn));
    m_textureOn->setGeometry(Ltrb(10, 93, 60, 113));
    CTPHint::Attach(*m_textureOn, LookPanelString::kTextureOnPrompt);
    m_preview = new CTexturePreview(this);
    m_preview->setGeometry(Ltrb(70, 93, 135, 155));
    m_import = new QPushButton(Text(LookPanelString::kImportText), this);
    m_import->setObjectName(QString::number(kImport));
    m_import->setGeometry(Ltrb(10, 130, 60, 155));
    CTPHint::Attach(*m_import, LookPanelString::kImportPrompt);
    m_import->setAccessibleName(m_import->text());
    QLabel* frequency = Label(kFrequencyLabel, LookPanelString::kFrequencyLabel, Ltrb(10, 165, 70, 185), this);
    m_frequency = new CTPNumberEdit(kFrequency, 1, 10, this);
    m_frequency->setGeometry(Ltrb(70, 165, 110, 185));
    m_frequency->setValue(1);
    CTPHint::Attach(*m_frequency, LookPanelString::kFrequencyPrompt);
    m_frequency->setAccessibleName(frequency->text());
    frequency->setBuddy(m_frequency);
    SetNeededSize(QSize(142, 195));

    // A label is registered under its own id, not that of its control, so the two are enabled
    // through separate queries.
    for (QLabel* label : {shininess, transparency, texture, frequency})
        FollowCommand(label, label->objectName().toInt());
    FollowCommand(m_shininess, kShininess);
    FollowCommand(m_transparency, kTransparency);
    FollowCommand(m_import, kImport);
    FollowCommand(m_frequency, kFrequency);
    FollowCommand(m_textureOn, kTextureOn);
    connect(m_shininess, &CTPSlider::ValueChosen, this, [this] { Send(kShininess); });
    connect(m_transparency, &CTPSlider::ValueChosen, this, [this] { Send(kTransparency); });
    connect(m_import, &QPushButton::clicked, this, [this] { Send(kImport); });
    connect(m_frequency, &CTPNumberEdit::ValueChosen, this, [this] { Send(kFrequency); });
    // The box shows the object's texture-on flag: a click only asks for the change.
    connect(m_textureOn, &QCheckBox::clicked, this, [this](bool checked) {
        {
            // Qt has flipped the box before clicked arrives, so it is put back first: a click on
            // an empty box gives checked = true and the box is set to false again. The blocker
            // keeps this step from emitting toggled.
            const QSignalBlocker quiet(m_textureOn);
            m_textureOn->setChecked(!checked);
        }
        // Sent only after the box is back and its signals are free again, so whatever state the
        // command gives the box is the one that stays.
        Send(kTextureOn);
    });
}
