/*
 * Keeps the floating palettes, the hidden palette and the tab windows of one manager id, and moves
 * tabs between palettes as the user shows, hides, drops or closes them. Tab changes pass through
 * MoveTab, which refits both palettes and drops a floating one left empty. Before a tab is hidden,
 * its siblings, palette position and strip position are stored in the tab itself, and ShowTab
 * later uses them to find or rebuild its place. SaveLayout and RestoreLayout carry the same state
 * through the settings, keyed by palette index and tab id. Commands are offered to registered
 * targets in order until one accepts.
 */
#include "toolkit/CPaletteManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <map>
#include <memory>

#include "commands/CCmdUI.h"
#include "settings/CSettingsKey.h"
#include "settings/CSettingsWriteGroup.h"
#include "toolkit/CPalette.h"
#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"
#include "toolkit/PaletteLayout.h"

namespace {

// A stored size outside this range is damage, not a panel's wish.
constexpr int kLargestTabSize = 4096;

std::map<int, std::unique_ptr<CPaletteManager>>& Managers() {
    static std::map<int, std::unique_ptr<CPaletteManager>> managers;
    return managers;
}

// The result of ReadNumber is ignored: the fallback is put in first and must survive a read that
// finds nothing.
int32_t ReadOr(const CSettingsKey& settings, const std::string& name, int32_t fallback) {
    int32_t value = fallback;
    settings.ReadNumber(PaletteLayout::kSection, name, value);
    return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The process-wide list

CPaletteManager* CPaletteManager::Create(int id) {
    auto& managers = Managers();
    auto found = managers.find(id);
    if (found != managers.end())
        return found->second.get();
    auto made = std::unique_ptr<CPaletteManager>(new CPaletteManager(id));
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
    CPaletteManager* manager = made.get();
    managers.emplace(id, std::move(made));
    return manager;
}

CPaletteManager* CPaletteManager::Find(int id) {
    auto& managers = Managers();
    auto found = managers.find(id);
    return found == managers.end() ? nullptr : found->second.get();
}

void CPaletteManager::Destroy(int id) {
    // Erasing the entry destroys the manager and its palettes, so pointers obtained from Create or
    // Find for this id must not be used afterwards. An unknown id does nothing.
    Managers().erase(id);
}

void CPaletteManager::DestroyAll() {
    Managers().clear();
}

CPaletteManager::CPaletteManager(int id) : m_id(id) {}

CPaletteManager::~CPaletteManager() {
    // Palettes go first, because Qt deletes child widgets with their parent. The loop over the
    // tabs then has just the parentless ones left to delete.
    for (auto& palette : m_palettes)
        delete palette.data();
    delete m_hiddenPalette.data();
    // Tab windows that never reached a palette.
    for (auto& tab : m_tabs)
        if (tab && !tab->parentWidget())
            delete tab.data();
}

// ---------------------------------------------------------------------------------------
// Palettes

CPalette* CPaletteManager::AddPalette() {
    auto* palette = new CPalette(*this, false, m_owner);
    m_palettes.push_back(palette);
    return palette;
}

CPalette* CPaletteManager::GetHiddenPalette() {
    // Made on first use, so code that merely compares with m_hiddenPalette may find it null.
    if (!m_hiddenPalette)
        m_hiddenPalette = new CPalette(*this, true, m_owner);
    return m_hiddenPalette;
}

CPalette* CPaletteManager::GetPalette(int index) const {
    return index >= 0 && index < GetPaletteCount() ? m_palettes[size_t(index)].data() : nullptr;
}

// Gives -1 for null or for a palette not in the list, which is distinct from the hidden palette's
// index. Indices are positions in m_palettes, so dropping a palette shifts those after it.
int CPaletteManager::IndexOf(const CPalette* palette) const {
    if (!palette)
        return -1;
    if (palette == m_hiddenPalette)
        return PaletteLayout::kHiddenPaletteIndex;
    for (int i = 0; i < GetPaletteCount(); ++i)
        if (m_palettes[size_t(i)] == palette)
            return i;
    return -1;
}

CPalette* CPaletteManager::PaletteAt(const QPoint& global) const {
    // Where palettes overlap, the one earlier in the list is returned.
    for (const auto& palette : m_palettes)
        if (palette && palette->isVisible() && palette->frameGeometry().contains(global))
            return palette;
    return nullptr;
}

CPalette* CPaletteManager::PaletteOf(const CTabWindow& tab) const {
    CTabStrip* strip = tab.GetStrip();
    return strip ? &strip->GetPalette() : nullptr;
}

void CPaletteManager::ShowPalette(CPalette& palette) {
    // Size and layout are settled before show(), so the palette appears in its final form.
    palette.FitToStrip();
    palette.GetStrip().Relayout();
    palette.show();
}

void CPaletteManager::DropIfEmpty(CPalette* palette) {
    if (!palette || palette == m_hiddenPalette || palette->GetStrip().GetTabCount() > 0)
        return;
    // The palette leaves the list at once, so lookups and indices no longer see it, but the widget
    // lives until the event loop runs. This matters because the close button's own click leads
    // here through ClosePalette and MoveTab, and deleting the palette directly would destroy the
    // button while it is still handling that click.
    m_palettes.erase(std::remove(m_palettes.begin(), m_palettes.end(), palette), m_palettes.end());
    palette->hide();
    palette->deleteLater();
}

// ---------------------------------------------------------------------------------------
// Tab windows

void CPaletteManager::AddTabWindow(CTabWindow* tab) {
    if (tab && std::find(m_tabs.begin(), m_tabs.end(), tab) == m_tabs.end())
        m_tabs.push_back(tab);
}

CTabWindow* CPaletteManager::FindTabWindow(int id) const {
    // Searches the strips and not m_tabs, so a tab that was added but sits in no palette is not
    // found. RestoreLayout depends on this when it checks sibling ids.
    auto search = [id](const CPalette* palette) -> CTabWindow* {
        if (!palette)
            return nullptr;
        const CTabStrip& strip = palette->GetStrip();
        for (int i = 0; i < strip.GetTabCount(); ++i)
            if (strip.GetTab(i)->GetId() == id)
                return strip.GetTab(i);
        return nullptr;
    };
    for (const auto& palette : m_palettes)
        if (CTabWindow* tab = search(palette))
            return tab;
    return search(m_hiddenPalette);
}

CTabWindow* CPaletteManager::GetTabWindow(int index) const {
    return index >= 0 && index < GetTabWindowCount() ? m_tabs[size_t(index)].data() : nullptr;
}

// Registers the tab if it is new, and does nothing more when it is already in the target palette,
// even if another position is given. Afterwards the source palette may be out of the list and
// waiting for deletion, so callers must not rely on it.
void CPaletteManager::MoveTab(CTabWindow& tab, CPalette& to, int position) {
    AddTabWindow(&tab);
    CPalette* from = PaletteOf(tab);
    if (from == &to)
        return;
    if (from) {
        from->GetStrip().RemoveTab(&tab);
        from->FitToStrip();
    }
    to.GetStrip().AddTab(&tab, position);
    to.FitToStrip();
    DropIfEmpty(from);
}

// ---------------------------------------------------------------------------------------
// What the user does

void CPaletteManager::ShowTab(int index, bool show) {
    CTabWindow* tab = GetTabWindow(index);
    if (!tab)
        return;
    if (show)
        ShowTab(*tab);
    else
        HideTab(*tab);
}

// Must run while the tab is still in the palette's strip, otherwise its strip position is lost.
// For tab 7 in a strip of 5, 7, 9 it stores siblings 5 and 9 and position 1.
void CPaletteManager::RememberPalette(CTabWindow& tab, const CPalette& palette) {
    std::vector<int> siblings;
    const CTabStrip& strip = palette.GetStrip();
    for (int i = 0; i < strip.GetTabCount(); ++i)
        if (strip.GetTab(i) != &tab)
            siblings.push_back(strip.GetTab(i)->GetId());
    tab.SetSiblings(std::move(siblings));
    tab.SetPalettePosition(palette.pos());
    tab.SetStripPosition(strip.IndexOf(&tab));
}

void CPaletteManager::HideTab(CTabWindow& tab) {
    CPalette* palette = PaletteOf(tab);
    CPalette* hidden = GetHiddenPalette();
    if (!palette || palette == hidden)
        return;
    RememberPalette(tab, *palette);
    // Tabs hidden earlier from the same palette name this one: it belongs with them too.
    std::vector<int> siblings = tab.GetSiblings();
    const CTabStrip& hiddenStrip = hidden->GetStrip();
    for (int i = 0; i < hiddenStrip.GetTabCount(); ++i) {
        const CTabWindow* other = hiddenStrip.GetTab(i);
        if (other->HasSibling(tab.GetId()) &&
            std::find(siblings.begin(), siblings.end(), other->GetId()) == siblings.end())
            siblings.push_back(other->GetId());
    }
    tab.SetSiblings(std::move(siblings));
    MoveTab(tab, *hidden);
    tab.SetHidden(true);
}

void CPaletteManager::ShowTab(CTabWindow& tab) {
    CPalette* current = PaletteOf(tab);
    // A tab that is already in a floating palette is left alone: it is neither made current nor
    // shown again.
    if (current && current != m_hiddenPalette)
        return;
    CPalette* home = nullptr;
    // The first floating palette holding a sibling becomes the home. The hidden palette is not in
    // this list, so siblings that are hidden themselves do not count.
    for (const auto& palette : m_palettes) {
        for (int sibling : tab.GetSiblings())
            if (palette && palette->GetStrip().Contains(sibling)) {
                home = palette;
                break;
            }
        if (home)
            break;
    }
    if (home) {
        MoveTab(tab, *home, tab.GetStripPosition());
    } else {
        home = AddPalette();
        MoveTab(tab, *home);
        home->move(tab.GetPalettePosition());
    }
    tab.SetHidden(false);
    // The tab is made current before ShowPalette, because the palette is sized for its current
    // tab.
    home->GetStrip().SetCurrent(home->GetStrip().IndexOf(&tab));
    ShowPalette(*home);
}

// Handles the end of a tab drag: over another palette the tab joins it, over its own palette
// nothing changes, and over free space it gets a new palette.
void CPaletteManager::DropTab(CTabWindow& tab, const QPoint& pointer, const QPoint& topLeft) {
    CPalette* from = PaletteOf(tab);
    if (!from || from == m_hiddenPalette)
        return;
    CPalette* target = PaletteAt(pointer);
    if (target == from)
        return;
    if (target) {
        MoveTab(tab, *target);
    } else {
        // A lone tab dropped on free space stays where it is, since a new palette would merely
        // replace the old one.
        if (from->GetStrip().GetTabCount() == 1)
            return;
        target = AddPalette();
        MoveTab(tab, *target);
        // Shifts back by the border and caption so that the strip's corner lands on topLeft: for
        // (400, 300) the palette goes to (399, 285).
        target->move(topLeft - QPoint(CPalette::kBorder, CPalette::kBorder + CPalette::kCaptionHeight));
    }
    target->GetStrip().SetCurrent(target->GetStrip().IndexOf(&tab));
    ShowPalette(*target);
}

void CPaletteManager::ClosePalette(CPalette& palette) {
    if (&palette == m_hiddenPalette)
        return;
    CTabStrip& strip = palette.GetStrip();
    // The tabs are copied out because moving them changes the strip. All of them are remembered
    // before the first one moves: with tabs 1, 2 and 3 in a single pass, 3 would be alone by its
    // turn and record no siblings.
    std::vector<CTabWindow*> tabs;
    for (int i = 0; i < strip.GetTabCount(); ++i)
        tabs.push_back(strip.GetTab(i));
    for (CTabWindow* tab : tabs)
        RememberPalette(*tab, palette);
    // Hidden first, so the user does not see the palette refit itself as each tab leaves.
    palette.hide();
    for (CTabWindow* tab : tabs) {
        MoveTab(*tab, *GetHiddenPalette());
        tab->SetHidden(true);
    }
}

// ---------------------------------------------------------------------------------------
// Command targets

void CPaletteManager::RegisterCommandTarget(ICommandTarget* target) {
    // Null and repeated targets are ignored, so a target is asked once per command. Registration
    // order decides who is asked first.
    if (target && std::find(m_targets.begin(), m_targets.end(), target) == m_targets.end())
        m_targets.push_back(target);
}

void CPaletteManager::UnregisterCommandTarget(ICommandTarget* target) {
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

bool CPaletteManager::OnCommand(int id) {
    for (ICommandTarget* target : m_targets)
        if (target->OnCommand(id))
            return true;
    return false;
}

bool CPaletteManager::OnUpdate(int id, CCmdUI& ui) {
    for (ICommandTarget* target : m_targets) {
        // Enabled anew for each target, so a target that disabled the item but did not claim the
        // command leaves no trace for the next one. If nobody claims it, the item ends up
        // disabled.
        ui.Enable(true);
        if (target->OnUpdate(id, ui))
            return true;
    }
    ui.Enable(false);
    return false;
}

// ---------------------------------------------------------------------------------------
// The stored layout

QSize CPaletteManager::GetScreenSize() const {
    // A size set in m_screenSize takes precedence over the real screen. Without either the result
    // is 0 x 0.
    if (m_screenSize)
        return *m_screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(0, 0);
}

void CPaletteManager::SavePalette(CSettingsKey& settings, const CPalette& palette) const {
    using namespace PaletteLayout;
    auto write = [&settings](const std::string& name, int32_t value) { settings.WriteNumber(kSection, name, value); };
    // The hidden palette's index goes into the key names and into Index(t) like any other, and
    // RestoreLayout recognises hidden tabs by that value.
    const int p = IndexOf(&palette);
    const CTabStrip& strip = palette.GetStrip();
    write(PaletteId(), p);
    write(NumberOfWindows(p), strip.GetTabCount());
    for (int k = 0; k < strip.GetTabCount(); ++k) {
        const CTabWindow& tab = *strip.GetTab(k);
        const int t = tab.GetId();
        write(TabSizeWidth(t), tab.GetNeededSize().width());
        write(TabSizeHeight(t), tab.GetNeededSize().height());
        write(Index(t), p);
        // The strip order is saved here and read back twice: to sort the tabs and as each tab's
        // strip position.
        write(ArrayIndex(t), k);
        write(SiblingCount(t), int32_t(tab.GetSiblings().size()));
        for (size_t i = 0; i < tab.GetSiblings().size(); ++i)
            write(SiblingId(t, int(i)), tab.GetSiblings()[i]);
        write(PalettePositionX(t), tab.GetPalettePosition().x());
        write(PalettePositionY(t), tab.GetPalettePosition().y());
        write(RestoreAllSiblings(t), tab.GetRestoreAllSiblings() ? 1 : 0);
    }
    write(PositionX(p), palette.pos().x());
    write(PositionY(p), palette.pos().y());
    write(Rollup(p), palette.IsRolledUp() ? 1 : 0);
    // Written whether or not the palette is rolled up, but RestoreLayout applies this size only
    // when the roll-up flag is set.
    write(RollupWindowSizeWidth(p), palette.width());
    write(RollupWindowSizeHeight(p), palette.height());
}

void CPaletteManager::SaveLayout(CSettingsKey& settings) const {
    using namespace PaletteLayout;
    CSettingsWriteGroup group(settings);
    if (m_hiddenPalette)
        SavePalette(settings, *m_hiddenPalette);
    for (const auto& palette : m_palettes)
        if (palette)
            SavePalette(settings, *palette);
    const QSize screen = GetScreenSize();
    settings.WriteNumber(kSection, NumberOfPalettes(m_id), GetPaletteCount());
    settings.WriteNumber(kSection, OldResWidth(m_id), screen.width());
    settings.WriteNumber(kSection, OldResHeight(m_id), screen.height());
}

bool CPaletteManager::HasSavedLayout(const CSettingsKey& settings) {
    int32_t count = 0;
    // SavePalette writes this key for the palette at index 0. Its presence is what counts here,
    // not the number stored.
    return settings.ReadNumber(PaletteLayout::kSection, PaletteLayout::NumberOfWindows(0), count);
}

void CPaletteManager::RestoreLayout(const CSettingsKey& settings, const std::vector<CTabWindow*>& tabs) {
    using namespace PaletteLayout;
    CPalette* hidden = GetHiddenPalette();
    // A damaged count cannot make more palettes than there are tabs to fill them.
    const int32_t saved = ReadOr(settings, NumberOfPalettes(m_id), 1);
    // With 6 tabs, a saved count of 50 becomes 6 and a count of 0 becomes 1, so there is at least
    // one palette for tabs without a usable index.
    const int count = std::clamp<int32_t>(saved, 1, std::max<int32_t>(1, int32_t(tabs.size())));
    std::vector<CPalette*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(AddPalette());

    // Each palette takes its tabs in the order its strip had when saved. A tab without a
    // saved strip position (one new to the layout) sorts by its place in the frame's list.
    std::vector<std::pair<int32_t, CTabWindow*>> sorted;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i])
            sorted.emplace_back(ReadOr(settings, ArrayIndex(tabs[i]->GetId()), int32_t(i)), tabs[i]);
    // Positions are per palette, so equal values are normal: the first tabs of two palettes both
    // have 0. The stable sort keeps such tabs in the order of the given list.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CTabWindow*> ordered;
    for (const auto& entry : sorted)
        ordered.push_back(entry.second);
    for (CTabWindow* tab : ordered) {
        const int t = tab->GetId();
        const int32_t index = ReadOr(settings, Index(t), -1);
        if (index == kHiddenPaletteIndex) {
            MoveTab(*tab, *hidden);
            tab->SetHidden(true);
        } else {
            // A missing index, or one naming no palette, puts the tab in the first.
            const size_t target = index >= 0 && index < count ? size_t(index) : 0;
            MoveTab(*tab, *made[target]);
            tab->SetHidden(false);
        }
    }
    // A second pass, because FindTabWindow sees tabs only once they are in a palette. Checking
    // siblings during the first pass would reject those not yet placed.
    for (CTabWindow* tab : tabs) {
        if (!tab)
            continue;
        const int t = tab->GetId();
        const QSize size(ReadOr(settings, TabSizeWidth(t), tab->GetNeededSize().width()),
                         ReadOr(settings, TabSizeHeight(t), tab->GetNeededSize().height()));
        if (size.width() > 0 && size.height() > 0 && size.width() <= kLargestTabSize &&
            size.height() <= kLargestTabSize)
            tab->SetNeededSize(size);
        tab->SetStripPosition(ReadOr(settings, ArrayIndex(t), -1));
        std::vector<int> siblings;
        const int32_t siblingCount = ReadOr(settings, SiblingCount(t), 0);
        // The loop is also bounded by the number of tabs, so a damaged count cannot make it run
        // long. The tab's own id and ids of unknown tabs are dropped.
        for (int32_t i = 0; i < siblingCount && i < int32_t(tabs.size()); ++i) {
            const int32_t id = ReadOr(settings, SiblingId(t, i), 0);
            if (id != t && FindTabWindow(id))
                siblings.push_back(id);
        }
        tab->SetSiblings(std::move(siblings));
        tab->SetPalettePosition(
            QPoint(ReadOr(settings, PalettePositionX(t), 0), ReadOr(settings, PalettePositionY(t), 0)));
        tab->SetRestoreAllSiblings(ReadOr(settings, RestoreAllSiblings(t), 0) != 0);
    }

    const QSize screen = GetScreenSize();
    // Without a saved screen size the current one stands in, so old and new sizes are equal in the
    // adjustment below.
    const int32_t oldWidth = ReadOr(settings, OldResWidth(m_id), screen.width());
    const int32_t oldHeight = ReadOr(settings, OldResHeight(m_id), screen.height());
    // The saved indices are those of the palettes as made, before empty ones go.
    for (size_t p = 0; p < made.size(); ++p) {
        CPalette* palette = made[p];
        if (palette->GetStrip().GetTabCount() == 0)
            continue;
        const int x = AdjustForResolution(ReadOr(settings, PositionX(int(p)), 0), oldWidth, screen.width());
        const int y = AdjustForResolution(ReadOr(settings, PositionY(int(p)), 0), oldHeight, screen.height());
        const bool rolledUp = ReadOr(settings, Rollup(int(p)), 0) != 0;
        const QSize rolledSize(ReadOr(settings, RollupWindowSizeWidth(int(p)), 0),
                               ReadOr(settings, RollupWindowSizeHeight(int(p)), 0));
        palette->move(x, y);
        ShowPalette(*palette);
        if (rolledUp) {
            // Rolling up comes after ShowPalette and before the resize, because RollUp fits the
            // palette to its strip and would overwrite the saved size.
            palette->RollUp();
            if (rolledSize.width() > 0 && rolledSize.height() > 0 && rolledSize.width() <= kLargestTabSize &&
                rolledSize.height() <= kLargestTabSize)
                palette->resize(rolledSize);
        }
    }
    // Empty palettes go last, since dropping one earlier would be no gain and the loop above pairs
    // each saved index with its place in made.
    for (CPalette* palette : made)
        DropIfEmpty(palette);
}
