/*
 * Holds the palette, orders it and moves it between memory and the settings store. Instance makes
 * the one shared table and tries Load; if that fails, it fills in the defaults and saves them.
 * SortColours orders what follows the basic colours by SortValue, so code that edits the list has
 * to leave those sixteen at the front.
 */
#include "settings/CAppColourTable.h"

#include <algorithm>
#include <memory>

#include "archive/CArchive.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"

ORVIA_IMPLEMENT_SERIAL(CAppColourTable, CObject, 1)

namespace {

// a / b rounded to the nearest integer, halves upward (a, b >= 0, b > 0).
int RoundedDivide(int a, int b) {
    return (2 * a + b) / (2 * b);
}

}  // namespace

bool CColourSortValue::operator<(const CColourSortValue& o) const {
    if (hue != o.hue)
        return hue < o.hue;
    if (saturation != o.saturation)
        return saturation < o.saturation;
    return lightness < o.lightness;
}

CColourSortValue CAppColourTable::SortValue(uint32_t colour) {
    const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    CColourSortValue value;
    value.lightness = RoundedDivide((max + min) * 240, 510);
    // Greys leave with hue and saturation 0, which also keeps a zero spread out of the divisions
    // below. A colour as dark as (1, 0, 0) rounds to lightness 0 and counts as black.
    if (value.lightness == 0 || max == min)
        return value;
    value.saturation = RoundedDivide((max - min) * 240, value.lightness > 120 ? 510 - max - min : max + min);
    const int d = max - min;
    const int dr = RoundedDivide((max - r) * 1000, d);
    const int dg = RoundedDivide((max - g) * 1000, d);
    const int db = RoundedDivide((max - b) * 1000, d);
    // Hue is first measured on a circle of 6000, with 1000 to each sixth. Pure red has dg = db =
    // 1000 and takes 5000 + 1000, so it ends at hue 239 and comes first in a descending sort; pure
    // green gets 2000 and hue 80.
    int h = 0;
    if (r == max)
        h = g == min ? 5000 + db : 1000 - dg;
    else if (g == max)
        h = b == min ? 1000 + dr : 3000 - db;
    else
        h = r == min ? 3000 + dg : 5000 - dr;
    value.hue = RoundedDivide(h * 239, 6000);
    return value;
}

std::vector<uint32_t> CAppColourTable::DefaultColours() {
    static constexpr int kBasic[kBasicColourCount][3] = {
        {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    std::vector<uint32_t> colours;
    // 16 basic colours and 6 x 6 x 6 - 2 = 214 web colours make 230.
    colours.reserve(kDefaultColourCount);
    for (const auto& c : kBasic)
        colours.push_back(Rgb(c[0], c[1], c[2]));
    // The web's 6 x 6 x 6 levels, red slowest and blue fastest, less black and white.
    for (int r = 0; r <= 255; r += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int b = 0; b <= 255; b += 51)
                if (!(r == 0 && g == 0 && b == 0) && !(r == 255 && g == 255 && b == 255))
                    colours.push_back(Rgb(r, g, b));
    return colours;
}

CAppColourTable& CAppColourTable::Instance(CSettingsKey* settings) {
    static std::unique_ptr<CAppColourTable> table;
    if (!table) {
        table = std::make_unique<CAppColourTable>();
        // The argument matters on the first call alone. `own` must live until Save has returned,
        // because `settings` may point to it.
        std::unique_ptr<CSettingsKey> own;
        if (!settings) {
            own = std::make_unique<CSettingsKey>(ESettingsScope::kUser, kSettingsProduct, kSettingsVersion);
            settings = own.get();
        }
        if (!table->Load(*settings)) {
            table->SetDefaults();
            table->Save(*settings);
        }
    }
    return *table;
}

bool CAppColourTable::Load(const CSettingsKey& settings) {
    return settings.LoadObject(kSectionColours, kValueColourTable, *this);
}

bool CAppColourTable::Save(CSettingsKey& settings) const {
    return settings.SaveObject(kSectionColours, kValueColourTable, *this);
}

void CAppColourTable::SetDefaults() {
    m_colours = DefaultColours();
}

void CAppColourTable::SortColours() {
    // With fewer than sixteen entries the start of the sorted range would lie past the end.
    if (m_colours.size() <= size_t(kBasicColourCount))
        return;
    // Descending by sort value; stable, so equal values keep their order.
    std::stable_sort(m_colours.begin() + kBasicColourCount, m_colours.end(),
                     [](uint32_t a, uint32_t b) { return SortValue(b) < SortValue(a); });
}

void CAppColourTable::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(uint32_t(m_colours.size()));
        for (uint32_t colour : m_colours)
            ar.WriteUInt32(colour);
        return;
    }
    // Loading replaces the old colours instead of adding to them. The 4 matches the stored size of
    // one colour, and the count is read first because it was written first.
    m_colours.clear();
    const uint32_t count = ar.ReadCount(4);
    m_colours.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        m_colours.push_back(ar.ReadUInt32());
}
