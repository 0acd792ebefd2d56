/*
 * Lays out two rows of four picture buttons, each row an exclusive choice, and paints the pictures
 * in code instead of loading them. Two small tables give each button's command id and position;
 * the id also selects the picture, the hint and the group entry. A click sends the id as a
 * command, and the buttons follow their commands' state afterwards.
 */
#include "panels/CStudioTabWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "panels/LookPanelIds.h"
#include "panels/PanelIds.h"
#include "resources/strings/LookPanelStringIds.h"
#include "resources/strings/StringTable.h"
#include "toolkit/CTPBitmapButton.h"
#include "toolkit/CTPHint.h"

namespace {

using namespace StudioControl;

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

constexpr int kPictureWidth = 27;
constexpr int kPictureHeight = 32;

struct CButton {
    int id;
    int left;
    int top;
};

// Both tables must keep exactly four entries, because the constructor's loop counts to four
// through a plain pointer.
constexpr CButton kFloodlightButtons[] = {{kOff, 7, 25}, {kDim, 40, 25}, {kNormalLight, 73, 25}, {kBright, 106, 25}};
constexpr CButton kLensButtons[] = {
    {kTelephoto, 7, 85}, {kNormalLens, 40, 85}, {kWideAngle, 73, 85}, {kFisheye, 106, 85}};

// A lamp whose glow and rays grow with the level (0 off).
void DrawLamp(QPainter& p, int level) {
    const QPointF centre(kPictureWidth / 2.0, 13);
    static const QColor kGlass[] = {QColor(90, 90, 90), QColor(200, 170, 60), QColor(250, 210, 60),
                                    QColor(255, 245, 120)};
    p.setPen(QPen(Qt::black, 1));
    // The level indexes kGlass directly, so it must lie from 0 to 3.
    p.setBrush(kGlass[level]);
    p.drawEllipse(centre, 7, 7);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(centre.x() - 3.5, 20, 7, 6));
    // Level 1 gives 4 rays ending 11.5 from the centre, level 3 gives 12 ending at 16.5. Level 0
    // gives none, so the loop below does not run.
    const int rays = level * 4;
    p.setPen(QPen(QColor(230, 160, 0), 1.5));
    for (int i = 0; i < rays; ++i) {
        // The rays are spread evenly over the full circle; the quarter turn taken off makes the
        // first one point straight up, as y grows downwards.
        const double a = M_PI * 2 * i / std::max(1, rays) - M_PI / 2;
        const double inner = 9, outer = 9 + 2.5 * level;
        p.drawLine(QPointF(centre.x() + inner * std::cos(a), centre.y() + inner * std::sin(a)),
                   QPointF(centre.x() + outer * std::cos(a), centre.y() + outer * std::sin(a)));
    }
}

// A camera seen from above with its field of view: `halfAngle` in degrees; a fisheye bulges.
void DrawLens(QPainter& p, double halfAngle, bool fisheye) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(9, 24, 9, 7));
    const QPointF eye(13.5, 23);
    const double a = halfAngle * M_PI / 180.0;
    const double reach = 21;
    QPainterPath view;
    view.moveTo(eye);
    // The far edge lies 21 above the eye and reaches 21 * tan(a) to each side. At 32 degrees that
    // is about 13.1, so the view runs from x 0.4 to 26.6 and just fits the width of 27.
    view.lineTo(eye.x() - reach * std::tan(a), eye.y() - reach);
    // The curve's control point is 8 above the far edge, which lifts the middle of the curve by 4.
    if (fisheye)
        view.quadTo(eye.x(), eye.y() - reach - 8, eye.x() + reach * std::tan(a), eye.y() - reach);
    else
        view.lineTo(eye.x() + reach * std::tan(a), eye.y() - reach);
    view.closeSubpath();
    p.setBrush(QColor(120, 170, 230, 150));
    p.drawPath(view);
}

}  // namespace

QPixmap CStudioTabWindow::Picture(int commandId) {
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    switch (commandId) {
    case kOff:
        DrawLamp(p, 0);
        break;
    case kDim:
        DrawLamp(p, 1);
        break;
    case kNormalLight:
        DrawLamp(p, 2);
        break;
    case kBright:
        DrawLamp(p, 3);
        break;
    case kTelephoto:
        DrawLens(p, 8, false);
        break;
    case kNormalLens:
        DrawLens(p, 20, false);
        break;
    case kWideAngle:
        DrawLens(p, 32, false);
        break;
    case kFisheye:
        DrawLens(p, 30, true);
        break;
    // An id without a picture gives a fully transparent one of the normal size.
    default:
        break;
    }
    return picture;
}

CStudioTabWindow::CStudioTabWindow(QWidget* parent)
    : CCommandPanel(PanelId::kStudio, Text(PanelString::kStudioName), parent) {
    auto* floodlight = new QLabel(Text(LookPanelString::kFloodlightLabel), this);
    floodlight->setObjectName(QString::number(kFloodlightLabel));
    floodlight->setGeometry(7, 5, 93, 20);
    auto* lens = new QLabel(Text(LookPanelString::kLensLabel), this);
    lens->setObjectName(QString::number(kLensLabel));
    lens->setGeometry(7, 65, 93, 20);
    const struct {
        const CButton* buttons;
        CTPRadioGroup* group;
    } sets[] = {{kFloodlightButtons, &m_floodlights}, {kLensButtons, &m_lenses}};
    for (const auto& set : sets)
        for (int i = 0; i < 4; ++i) {
            const CButton& entry = set.buttons[i];
            auto* button = new CTPBitmapButton(entry.id, Picture(entry.id), QSize(kButtonWidth, kButtonHeight), this);
            button->move(entry.left, entry.top);
            CTPHint::Attach(*button, entry.id);
            set.group->AddButton(button, entry.id);
            FollowCommand(button, entry.id);
        }
    // The state shown until the first refresh from the command target. Checking a button in code
    // does not emit idClicked, so this sends no command.
    m_floodlights.SetChecked(kOff);
    m_lenses.SetChecked(kNormalLens);
    connect(&m_floodlights, &QButtonGroup::idClicked, this, [this](int id) { Send(id); });
    connect(&m_lenses, &QButtonGroup::idClicked, this, [this](int id) { Send(id); });
    SetNeededSize(QSize(142, 140));
}

// A group returns null for an id it does not hold, so the lenses are tried second and an unknown
// id gives null. The casts rely on the constructor adding nothing but CTPBitmapButton to the
// groups.
CTPBitmapButton* CStudioTabWindow::GetButton(int commandId) const {
    if (auto* button = m_floodlights.button(commandId))
        return static_cast<CTPBitmapButton*>(button);
    return static_cast<CTPBitmapButton*>(m_lenses.button(commandId));
}
