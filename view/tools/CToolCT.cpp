/*
 * Turns tool command ids into tool modes of the view, and modes back into the button to show
 * pressed. The constructor maps each command to its handler; ChooseTool switches the view and
 * remembers the choice, and the check callback goes through GetCheckedCommand. The view holds the
 * real mode, and m_lastChosen only fills in when that mode has no button. The document and the
 * view are held by reference and must outlive this object.
 */
#include "view/tools/CToolCT.h"

#include "commands/CCmdUI.h"
#include "document/IEditDocument.h"
#include "scene/C3DScene.h"
#include "view/COrviaView.h"
#include "viewlogic/ToolModes.h"
#include "view/tools/ToolIds.h"

namespace {

struct CCommandMode {
    int command;
    EToolMode mode;
};

// Spotlight is not a tool mode the commands choose: it is spotlight mode, which keeps the
// mode to return to.
constexpr CCommandMode kCommandModes[] = {
    {ToolCommandId::kMove, EToolMode::kMove},           {ToolCommandId::kDistance, EToolMode::kDistance},
    {ToolCommandId::kResize, EToolMode::kResize},       {ToolCommandId::kExtrude, EToolMode::kExtrude},
    {ToolCommandId::kRotate, EToolMode::kRotate},       {ToolCommandId::kSpin, EToolMode::kSpin},
    {ToolCommandId::kSceneMove, EToolMode::kSceneMove}, {ToolCommandId::kSceneDistance, EToolMode::kSceneDistance},
    {ToolCommandId::kScale, EToolMode::kScale},
};

// The size 9 is part of PanelCommands' return type, so another button means changing it there and
// in the declaration too.
constexpr int kPanelCommands[9] = {
    ToolCommandId::kMove,   ToolCommandId::kSceneMove, ToolCommandId::kSceneDistance,
    ToolCommandId::kRotate, ToolCommandId::kSpin,      ToolCommandId::kDistance,
    ToolCommandId::kResize, ToolCommandId::kExtrude,   ToolCommandId::kSpotlight,
};

}  // namespace

CToolCT::CToolCT(IEditDocument& document, COrviaView& view)
    : m_document(document), m_view(view), m_lastChosen(ToolCommandId::kMove) {
    // Shared by the tool commands: each id is compared with the one checked command, so two can't
    // be checked together.
    const auto check = [this](int id, CCmdUI& ui) { ui.SetCheck(IsChecked(id)); };
    for (const CCommandMode& entry : kCommandModes)
        Map(
            entry.command, [this](int id) { ChooseTool(id); }, check);
    Map(
        ToolCommandId::kSpotlight, [this](int id) { ChooseTool(id); }, check);
    Map(ToolCommandId::kRenderPreview, [this](int) { RenderPreview(); });
}

const int (&CToolCT::PanelCommands())[9] {
    return kPanelCommands;
}

bool CToolCT::IsToolCommand(int id) {
    return id == ToolCommandId::kSpotlight || ModeForCommand(id).has_value();
}

std::optional<int> CToolCT::ModeForCommand(int id) {
    for (const CCommandMode& entry : kCommandModes)
        if (entry.command == id)
            return int(entry.mode);
    return std::nullopt;
}

std::optional<int> CToolCT::CommandForMode(int mode) {
    if (mode == int(EToolMode::kSpotlight))
        return ToolCommandId::kSpotlight;
    // Scale is in the table, so without this test the loop would return a command that has no
    // button. With no value, GetCheckedCommand falls back to m_lastChosen: Move followed by Scale
    // leaves Move checked.
    if (mode == int(EToolMode::kScale))
        return std::nullopt;
    for (const CCommandMode& entry : kCommandModes)
        if (int(entry.mode) == mode)
            return entry.command;
    return std::nullopt;
}

int CToolCT::GetToolMode() const {
    return m_view.GetToolMode();
}

int CToolCT::GetCheckedCommand() const {
    // Asked first, since spotlight mode overrides whatever tool mode the view reports.
    if (m_view.IsSpotlightMode())
        return ToolCommandId::kSpotlight;
    return CommandForMode(m_view.GetToolMode()).value_or(m_lastChosen);
}

void CToolCT::ChooseTool(int id) {
    if (id == ToolCommandId::kSpotlight) {
        m_view.SetSpotlightMode(1);
        m_document.GetScene().Redraw();
    } else {
        // Rotate and Spin are remembered with the document.
        if (id == ToolCommandId::kRotate)
            m_document.SetRotationMode(1);
        else if (id == ToolCommandId::kSpin)
            m_document.SetRotationMode(0);
        // The optional holds a value because the ids mapped to ChooseTool, apart from Spotlight,
        // come from kCommandModes. A new command sent here needs an entry in that table.
        m_view.SetToolMode(*ModeForCommand(id));
    }
    if (id != ToolCommandId::kScale)
        m_lastChosen = id;
    if (m_strength)
        m_strength(id == ToolCommandId::kSpotlight);
}

void CToolCT::RenderPreview() {
    // The preview returns to the Move tool, and the panel shows that.
    m_lastChosen = ToolCommandId::kMove;
    if (m_button)
        m_button(ToolCommandId::kMove);
    m_view.RenderPreview();
}
