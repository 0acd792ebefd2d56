/*
 * Stacks a palette grid, a strength slider and an edit button in one column and turns their
 * signals into commands. The grid's size hint sets the width of the column and where the rest
 * begins. The grid, its label and the button follow the state of their commands, while the slider
 * and its label are switched through EnableIntensity. Hints from the grid pass through OnHint to
 * the status tip.
 */
#include "panels/CColourTabWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QStyle>

#include "panels/LookPanelIds.h"
#include "panels/PanelIds.h"
#include "resources/strings/LookPanelStringIds.h"
#include "resources/strings/StringTable.h"
#include "settings/CAppColourTable.h"
#include "toolkit/CColourPaletteWnd.h"
#include "toolkit/CTPHint.h"
#include "toolkit/CTPSlider.h"

namespace {

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// The smallest size the panel asks for; a larger grid makes it ask for more.
constexpr int kPanelWidth = 142;
constexpr int kPanelHeight = 230;

}  // namespace

CColourTabWindow::CColourTabWindow(CAppColourTable* table, QWidget* parent)
    : CCommandPanel(PanelId::kColour, Text(PanelString::kColourName), parent) {
    using namespace ColourControl;
    m_colourLabel = new QLabel(Text(LookPanelString::kColourLabel), this);
    m_colourLabel->setObjectName(QString::number(kColourLabel));
    // Made before anything is placed, since its size hint drives the whole layout. A null table
    // falls back to the program's own.
    m_grid = new CColourPaletteWnd(kPalette, table ? table : &CAppColourTable::Instance(), 9, 8, true, this);
    m_grid->setAccessibleName(m_colourLabel->text());
    m_colourLabel->setBuddy(m_grid);
    const QSize grid = m_grid->sizeHint();
    m_colourLabel->setGeometry(10, 5, grid.width(), 15);
    m_grid->setGeometry(10, 25, grid.width(), grid.height());
    // The top of the next control, moved down 20 pixels per row. A grid 100 high puts the label at
    // 130, the slider at 150 and the button at 170; 195 would then be enough height, so the
    // minimum of 230 holds.
    int y = 25 + grid.height() + 5;

    m_intensityLabel = new QLabel(Text(LookPanelString::kIntensityLabel), this);
    m_intensityLabel->setObjectName(QString::number(kIntensityLabel));
    m_intensityLabel->setGeometry(10, y, grid.width(), 15);
    y += 20;
    m_slider = new CTPSlider(kIntensity, this);
    m_slider->setRange(0, 100);
    m_slider->setPageStep(10);
    m_slider->setValue(100);
    m_slider->setGeometry(10, y, grid.width(), 15);
    CTPHint::Attach(*m_slider, LookPanelString::kIntensityPrompt);
    m_slider->setStatusTip(QString::fromStdString(StringTable::HintPart(LookPanelString::kIntensityStatus)));
    m_slider->setAccessibleName(m_intensityLabel->text());
    m_intensityLabel->setBuddy(m_slider);
    y += 20;
    m_edit = new QPushButton(Text(LookPanelString::kEditColours), this);
    m_edit->setObjectName(QString::number(kEditColours));
    m_edit->setGeometry(10, y, grid.width(), 20);
    CTPHint::Attach(*m_edit, LookPanelString::kEditColoursPrompt);
    m_edit->setStatusTip(QString::fromStdString(StringTable::HintPart(LookPanelString::kEditColoursStatus)));
    m_edit->setAccessibleName(m_edit->text());
    SetNeededSize(QSize(std::max(kPanelWidth, grid.width() + 20), std::max(kPanelHeight, y + 25)));

    // Forced, because m_intensityOn already starts as false: a plain call would return early and
    // leave the widgets enabled, as Qt creates them.
    EnableIntensity(false, true);
    FollowCommand(m_grid, kPalette);
    // The label follows the palette command too, so it greys together with the grid.
    FollowCommand(m_colourLabel, kPalette);
    FollowCommand(m_edit, kEditColours);
    connect(m_grid, &CColourPaletteWnd::CellClicked, this, [this] { Send(kPalette); });
    connect(m_grid, &CColourPaletteWnd::HintChanged, this, &CColourTabWindow::OnHint);
    connect(m_slider, &CTPSlider::ValueChosen, this, [this] { Send(kIntensity); });
    connect(m_edit, &QPushButton::clicked, this, [this] { Send(kEditColours); });
}

void CColourTabWindow::ShowColour(uint32_t colour) {
    m_grid->SelectColour(colour);
}

void CColourTabWindow::EnableIntensity(bool on, bool force) {
    if (on == m_intensityOn && !force)
        return;
    m_intensityOn = on;
    m_slider->setEnabled(on);
    m_intensityLabel->setEnabled(on);
}

void CColourTabWindow::OnHint(const QString& hint) {
    // A repeated hint stops here, so moving within one cell sends no further events.
    if (hint == m_grid->statusTip())
        return;
    m_grid->setStatusTip(hint);
    // Setting the status tip only stores it, and Qt shows it when the pointer enters the widget.
    // The pointer is already inside the grid when the hint changes, so the event is sent by hand.
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(m_grid, &tip);
}
