#pragma once
// The palette manager: the floating palettes (in creation order; a palette's position in
// that list is its palette index), the hidden palette that holds every hidden tab, the tab
// windows, and the panels' command targets in their registration order.
//
// Managers are kept in a process-wide list and found by their identifier; the program has
// one, kProgramManagerId, which its panels' command targets find their tabs through.
//
// The layout (which tab is in which palette, where each palette stands, what each hidden
// tab remembers) is saved in the settings store under the names of PaletteLayout.h and
// restored at the next start. A palette left with no tab is taken away; a hidden tab shown
// again joins a palette holding one of its siblings, or gets a new one where its old
// palette stood.

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <optional>
#include <vector>

#include "commands/ICommandTarget.h"

class CPalette;
class CSettingsKey;
class CTabWindow;
class QWidget;

class CPaletteManager : public ICommandTarget {
public:
    static constexpr int kProgramManagerId = 2829;

    // --- the process-wide list
    // Makes the manager with this identifier (or returns the one that exists).
    static CPaletteManager* Create(int id);
    static CPaletteManager* Find(int id);
    static void Destroy(int id);
    static void DestroyAll();

    ~CPaletteManager() override;
    CPaletteManager(const CPaletteManager&) = delete;
    CPaletteManager& operator=(const CPaletteManager&) = delete;

    int GetId() const { return m_id; }
    // The window the palettes belong to (the main frame); palettes made before keep theirs.
    void SetOwner(QWidget* owner) { m_owner = owner; }
    QWidget* GetOwner() const { return m_owner; }

    // --- palettes
    // A new floating palette at the end of the list (not yet shown).
    CPalette* AddPalette();
    CPalette* GetHiddenPalette();
    int GetPaletteCount() const { return int(m_palettes.size()); }
    CPalette* GetPalette(int index) const;
    // The palette index: the position in the list, -10 for the hidden palette, -1 for none.
    int IndexOf(const CPalette* palette) const;
    // The shown floating palette whose window holds the global point; null for none.
    CPalette* PaletteAt(const QPoint& global) const;
    // The palette holding the tab window, the hidden one included; null for none.
    CPalette* PaletteOf(const CTabWindow& tab) const;

    // --- tab windows
    // Makes the tab window known (in the frame's order) without placing it.
    void AddTabWindow(CTabWindow* tab);
    // The floating palettes in order, then the hidden palette.
    CTabWindow* FindTabWindow(int id) const;
    int GetTabWindowCount() const { return int(m_tabs.size()); }
    CTabWindow* GetTabWindow(int index) const;
    // Puts a tab window into a palette's strip (it leaves the one it was in).
    void MoveTab(CTabWindow& tab, CPalette& to, int position = -1);

    // --- what the user does
    // The Tabs menu: shows or hides the tab window at that index of the manager's list.
    void ShowTab(int index, bool show);
    void HideTab(CTabWindow& tab);
    void ShowTab(CTabWindow& tab);
    // A dragged tab released with the pointer at `pointer`: over another palette it joins
    // that palette, over no palette it gets a new palette with its top-left corner at
    // `topLeft` (unless it is its palette's only tab).
    void DropTab(CTabWindow& tab, const QPoint& pointer, const QPoint& topLeft);
    // The close button: the palette's tabs remember it and go to the hidden palette.
    void ClosePalette(CPalette& palette);

    // --- the panels' command targets, asked in registration order
    void RegisterCommandTarget(ICommandTarget* target);
    void UnregisterCommandTarget(ICommandTarget* target);
    bool OnCommand(int id) override;
    bool OnUpdate(int id, CCmdUI& ui) override;

    // --- the stored layout (section "Tab" of the per-user scope)
    void SaveLayout(CSettingsKey& settings) const;
    static bool HasSavedLayout(const CSettingsKey& settings);
    // Makes the palettes of the saved layout with these tab windows (the frame's list) and
    // shows them.
    void RestoreLayout(const CSettingsKey& settings, const std::vector<CTabWindow*>& tabs);

    // The screen's usable size, which the resolution rule compares with the saved one; tests
    // put their own.
    QSize GetScreenSize() const;
    void SetScreenSize(std::optional<QSize> size) { m_screenSize = size; }

private:
    explicit CPaletteManager(int id);

    // Shows the palette, fitted to its current tab.
    void ShowPalette(CPalette& palette);
    // Takes away a floating palette that holds no tab any more.
    void DropIfEmpty(CPalette* palette);
    // What a tab remembers of the palette it leaves for the hidden one.
    void RememberPalette(CTabWindow& tab, const CPalette& palette);
    void SavePalette(CSettingsKey& settings, const CPalette& palette) const;

    int m_id;
    QPointer<QWidget> m_owner;
    std::vector<QPointer<CPalette>> m_palettes;
    QPointer<CPalette> m_hiddenPalette;
    std::vector<QPointer<CTabWindow>> m_tabs;
    std::vector<ICommandTarget*> m_targets;
    std::optional<QSize> m_screenSize;
};
