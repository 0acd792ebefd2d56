#pragma once
// What the document asks of the main frame and the panels around it. The frame fills this
// in when it exists; a document without one (tests, the command-line tool, previews) works
// the same and shows nothing.

#include <cstdint>
#include <string>

class IDocumentFrame {
public:
    virtual ~IDocumentFrame() = default;

    // The wait cursor around long work (reading, saving, rendering); calls nest.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // The colour panel shows this colour (0x00BBGGRR).
    virtual void ShowCurrentColour(uint32_t rgb) = 0;
    // The text panel follows the selection, which a reset has just emptied.
    virtual void RefreshTextPanel() = 0;
    // The path joins the application's recent-scenes list.
    virtual void AddRecentFile(const std::string& path) = 0;
};
