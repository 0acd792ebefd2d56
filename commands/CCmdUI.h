#pragma once
// The answer to an enabling query for one command: whether it can run now, whether its menu
// entry or button shows a check mark, and a new text for the entry (Undo and Redo name the
// step they would undo). A target only sets what it knows; the rest stays unset so the
// user interface keeps its current text and check state.

#include <optional>
#include <string>

class CCmdUI {
public:
    explicit CCmdUI(int id) : m_id(id) {}

    int GetId() const { return m_id; }

    void Enable(bool on = true) { m_enabled = on; }
    void SetCheck(bool on = true) { m_checked = on; }
    void SetText(std::string text) { m_text = std::move(text); }

    bool IsEnabled() const { return m_enabled; }
    const std::optional<bool>& GetCheck() const { return m_checked; }
    const std::optional<std::string>& GetText() const { return m_text; }

private:
    int m_id;
    // A command nobody answers for is disabled; the router enables it before asking a
    // target that handles the command, which may then disable it again.
    bool m_enabled = false;
    std::optional<bool> m_checked;
    std::optional<std::string> m_text;
};
