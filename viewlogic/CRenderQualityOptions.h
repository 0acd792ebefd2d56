#pragma once
// What the OLE Render Quality dialog decides, without the dialog: the resolution of the
// embedded picture (one of a fixed list), its anti-aliasing (4 render passes on, 1 off) and
// whether either becomes the default of future sessions. CRenderQualityDialog shows this
// state and passes the user's choices in.
//
// A document may hold a resolution the list does not offer; the list then shows its first
// entry, and OK takes that entry's value.

#include <array>
#include <string>

class CSettingsKey;
class IRenderQualityDocument;

class CRenderQualityOptions {
public:
    // Dots per inch, in the list's order.
    static constexpr std::array<int, 10> kResolutions = {40, 50, 60, 75, 96, 100, 150, 200, 300, 600};
    static constexpr int kAntiAliasOn = 4;  // render passes
    static constexpr int kAntiAliasOff = 1;

    // The document's current resolution and anti-aliasing.
    CRenderQualityOptions(int resolution, int antiAlias);

    // --- the resolution list
    static int ResolutionCount() { return int(kResolutions.size()); }
    // An entry as the list shows it: the value's decimal digits.
    static std::string ResolutionText(int index);
    // The entry of `resolution`, or -1 when the list has none.
    static int IndexOfResolution(int resolution);
    int GetSelectedIndex() const { return m_selected; }
    // A click on an entry; an index outside the list changes nothing.
    void SelectIndex(int index);
    // The selected entry's value: what OK gives the document.
    int GetSelectedResolution() const { return kResolutions[size_t(m_selected)]; }

    // --- anti-aliasing ("On")
    bool IsAntiAliasOn() const { return m_antiAlias > kAntiAliasOff; }
    // A click on "On": toggles it, the value follows (4 or 1).
    void ClickAntiAlias();
    int GetAntiAlias() const { return m_antiAlias; }

    // --- the two "Set as default" checks
    void SetResolutionAsDefault(bool on) { m_resolutionAsDefault = on; }
    void SetAntiAliasAsDefault(bool on) { m_antiAliasAsDefault = on; }
    bool GetResolutionAsDefault() const { return m_resolutionAsDefault; }
    bool GetAntiAliasAsDefault() const { return m_antiAliasAsDefault; }

    // OK: the document takes the chosen pair (its setters mark it modified on a change) and
    // the checked defaults go into the per-user settings (none when `settings` is null).
    void Apply(IRenderQualityDocument& document, CSettingsKey* settings) const;

private:
    int m_selected;
    int m_antiAlias;
    bool m_resolutionAsDefault = false;
    bool m_antiAliasAsDefault = false;
};
