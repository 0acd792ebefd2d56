#pragma once
// The panels as the frame sees them: the tab windows of the palette manager, which the
// Tabs menu lists and shows or hides, and the stored palette layout the frame saves when
// it closes. Tabs are named by their window identifiers (131 Text, 132 Color, ...), which
// stay the same while the user moves tabs between palettes.

#include <optional>
#include <string>
#include <vector>

class IPanelHost {
public:
    virtual ~IPanelHost() = default;

    // Every tab window, in the manager's order.
    virtual std::vector<int> GetTabIds() const = 0;
    virtual std::string GetTabName(int tabId) const = 0;
    virtual bool IsTabShown(int tabId) const = 0;
    virtual void ShowTab(int tabId, bool show) = 0;

    // The library tab's current category (0 material ... 4 object); empty without one.
    virtual std::optional<int> GetLibraryCategory() const = 0;

    virtual void SaveLayout() = 0;
};
