#pragma once
// The Tools panel's command target: the nine tool commands (and the Scale tool, which has
// no button and no tool of its own) and Render Preview, which the toolbar also offers. It
// is registered in the tool slot of the command router, so the commands reach it whether
// or not the panel is shown.
//
// Every tool command tells the colour panel whether its spotlight-strength slider applies
// (only with the Spotlight tool). The panel asks which button shows pressed: exactly one,
// following the view's mode, Move at the start.

#include <functional>
#include <optional>

#include "commands/CCommandMap.h"

class IEditDocument;
class COrviaView;

class CToolCT : public CCommandMap {
public:
    using StrengthHook = std::function<void(bool enabled)>;
    using ButtonHook = std::function<void(int commandId)>;

    CToolCT(IEditDocument& document, COrviaView& view);

    // The colour panel's strength slider and its label (on for the Spotlight tool only).
    void SetStrengthHook(StrengthHook hook) { m_strength = std::move(hook); }
    // The Tools panel shows a button pressed (Render Preview returns to Move).
    void SetButtonHook(ButtonHook hook) { m_button = std::move(hook); }

    // --- what the Tools panel shows
    // The tool commands the panel has buttons for, row by row (3 x 3).
    static const int (&PanelCommands())[9];
    static bool IsToolCommand(int id);
    int GetToolMode() const;
    // The command whose button is down.
    int GetCheckedCommand() const;
    bool IsChecked(int id) const { return GetCheckedCommand() == id; }

    // The tool mode a command chooses; none for Spotlight (a mode of its own), Render
    // Preview and other commands.
    static std::optional<int> ModeForCommand(int id);
    // The command whose button stands for a mode; none for the modes without a button.
    static std::optional<int> CommandForMode(int mode);

private:
    void ChooseTool(int id);
    void RenderPreview();

    IEditDocument& m_document;
    COrviaView& m_view;
    StrengthHook m_strength;
    ButtonHook m_button;
    // The button last pressed: stays down while a mode without a button is chosen.
    int m_lastChosen;
};
