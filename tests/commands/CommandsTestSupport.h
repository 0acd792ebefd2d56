#pragma once
// A command target for the routing tests: it handles the commands it is given and records
// each one it runs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/CCmdUI.h"
#include "commands/CCommandMap.h"

// Handles the commands it is given and records each one it runs.
class CRecordingTarget : public CCommandMap {
public:
    explicit CRecordingTarget(std::string name = std::string()) : m_name(std::move(name)) {}

    void Handle(int id, std::optional<bool> enabled = std::nullopt, std::optional<std::string> text = std::nullopt,
                std::optional<bool> checked = std::nullopt) {
        Map(
            id, [this](int commandId) { ran.push_back(commandId); },
            [=](int, CCmdUI& ui) {
                if (enabled)
                    ui.Enable(*enabled);
                if (text)
                    ui.SetText(*text);
                if (checked)
                    ui.SetCheck(*checked);
            });
    }

    const std::string& Name() const { return m_name; }

    std::vector<int> ran;

private:
    std::string m_name;
};
