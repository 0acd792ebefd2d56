#pragma once
// The Text panel: the text box with Accept and Cancel, the font list, the three
// justification buttons and the Bold and Italic toggles. The panel only holds the controls,
// which are commands (their numbers are in panels/TextPanelIds.h, see CCommandTabWindow);
// the Text command target (CTextCT) reads and sets them.
//
// The box holds its lines separated by line feeds; texts keep carriage returns (see
// C3DText), so the panel converts both ways.

#include <string>

#include "panels/CCommandTabWindow.h"
#include "toolkit/CTPRadioGroup.h"

class CFontComboBox;
class CTPBitmapButton;
class QLabel;
class QPlainTextEdit;

class CTextTabWindow : public CCommandTabWindow {
    Q_OBJECT

public:
    static constexpr int kMaxTextLength = 100;

    explicit CTextTabWindow(QWidget* parent = nullptr);

    // The box's text with lines ended by carriage return and line feed, as a text holds it.
    std::string GetText() const;
    void SetText(const std::string& text);
    // Whether the box shows this text (however its lines are separated).
    bool ShowsText(const std::string& text) const;

    CFontComboBox& GetFontList() const { return *m_fonts; }
    bool IsBoldDown() const;
    bool IsItalicDown() const;
    void SetStyle(bool bold, bool italic);
    // Puts the button of a justification (1 left, 2 right, 3 centre) down.
    void SetJustification(int justification);

    void RefreshControls() override;

private:
    QWidget* Control(int id) const;

    QPlainTextEdit* m_edit = nullptr;
    CFontComboBox* m_fonts = nullptr;
    CTPBitmapButton* m_bold = nullptr;
    CTPBitmapButton* m_italic = nullptr;
    CTPRadioGroup m_justification;
    bool m_refreshing = false;
};

// A text with any line ends written with line feeds only, and the other way round.
std::string BoxLines(const std::string& text);
std::string TextLines(const std::string& boxText);
