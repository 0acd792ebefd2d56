/*
 * Builds the tab windows from a table and returns them in the table's order. An id with its own
 * class is matched in the loop and constructed without arguments; an id that no branch takes gets
 * a plain CTabWindow with the entry's name and size. The windows are created without a parent, so
 * nothing deletes them until a new owner takes over.
 */
#include "panels/PanelTabs.h"

#include <QSize>

#include "panels/CLibraryTabWindow.h"
#include "panels/CProfileTabWindow.h"
#include "panels/CTextTabWindow.h"
#include "panels/CColourTabWindow.h"
#include "panels/CPropertyTabWindow.h"
#include "panels/CStudioTabWindow.h"
#include "panels/CToolsTabWindow.h"
#include "panels/PanelIds.h"
#include "resources/strings/StringTable.h"

namespace PanelTabs {

namespace {

// nameId and size are read only where a plain CTabWindow is made; the panel classes are not given
// them.
struct CTabEntry {
    int id;
    int nameId;
    QSize size;  // what the panel needs until it is built
};

// The first default palette (Library, Material, Color) stands between the main window and
// the second, so its tabs stay narrow enough to fit there.
constexpr int kNarrow = 150;

}  // namespace

std::vector<CTabWindow*> CreateTabWindows() {
    // Reordering these rows reorders the returned vector.
    const CTabEntry entries[] = {
        {PanelId::kLibrary, PanelString::kLibraryName, QSize(kNarrow, 220)},
        {PanelId::kText, PanelString::kTextName, QSize(200, 180)},
        {PanelId::kProfile, PanelString::kProfileName, QSize(200, 160)},
        {PanelId::kProperty, PanelString::kPropertyName, QSize(kNarrow, 200)},
        {PanelId::kColour, PanelString::kColourName, QSize(kNarrow, 230)},
        {PanelId::kTools, PanelString::kToolsName, QSize()},
        {PanelId::kStudio, PanelString::kStudioName, QSize(kNarrow, 200)},
    };
    std::vector<CTabWindow*> tabs;
    for (const CTabEntry& entry : entries) {
        // The continue in this and the following branches keeps an entry to one window; without it
        // the plain tab at the end would be added as well.
        if (entry.id == PanelId::kTools) {
            tabs.push_back(new CToolsTabWindow);
            continue;
        }
        if (entry.id == PanelId::kColour) {
            tabs.push_back(new CColourTabWindow);
            continue;
        }
        if (entry.id == PanelId::kProperty) {
            tabs.push_back(new CPropertyTabWindow);
            continue;
        }
        if (entry.id == PanelId::kStudio) {
            tabs.push_back(new CStudioTabWindow);
            continue;
        }
        if (entry.id == PanelId::kText) {
            tabs.push_back(new CTextTabWindow);
            continue;
        }
        if (entry.id == PanelId::kProfile) {
            tabs.push_back(new CProfileTabWindow);
            continue;
        }
        if (entry.id == PanelId::kLibrary) {
            tabs.push_back(new CLibraryTabWindow);
            continue;
        }
        // A plain tab knows neither its name nor its space, so both come from the entry.
        auto* tab = new CTabWindow(entry.id, QString::fromUtf8(StringTable::Load(entry.nameId)));
        tab->SetNeededSize(entry.size);
        tabs.push_back(tab);
    }
    return tabs;
}

}  // namespace PanelTabs
