#pragma once
// The Text panel: the text box with Accept and Cancel, the font list, the three
// justification buttons and the Bold and Italic toggles. The panel only holds the controls:
// each sends its command (the controls' numbers, panels/TextPanelIds.h) the way menus and
// buttons do, and takes its enabled and checked state from the commands' enabling queries,
// asked whenever the event loop falls idle and after every command. The Text command
// target (CTextCT) reads and sets the controls.
//
// The box holds its lines separated by line feeds; texts keep carriage returns (see
// C3DText), so the panel converts both ways.

#include <QPointer>
#include <functional>
#include <string>

#include "toolkit/CTPRadioGroup.h"
#include "toolkit/CTabWindow.h"

class CCmdUI;
class CFontComboBox;
class CTPBitmapButton;
class QLabel;
class QPlainTextEdit;

class CTextTabWindow : public CTabWindow {
    Q_OBJECT

public:
    static constexpr int kMaxTextLength = 100;

    explicit CTextTabWindow(QWidget* parent = nullptr);

    // `execute` runs a command (the frame's command actions, or the router in tests);
    // `update` answers an enabling query. Without them the controls send nothing.
    void Attach(std::function<void(int id)> execute, std::function<void(CCmdUI& ui)> update);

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

    // Asks the enabling query of every control and shows the answers.
    void RefreshControls();

private:
    void Send(int id);
    QWidget* Control(int id) const;

    QPlainTextEdit* m_edit = nullptr;
    CFontComboBox* m_fonts = nullptr;
    CTPBitmapButton* m_bold = nullptr;
    CTPBitmapButton* m_italic = nullptr;
    CTPRadioGroup m_justification;
    std::function<void(int)> m_execute;
    std::function<void(CCmdUI&)> m_update;
    bool m_refreshing = false;
};

// A text with any line ends written with line feeds only, and the other way round.
std::string BoxLines(const std::string& text);
std::string TextLines(const std::string& boxText);
