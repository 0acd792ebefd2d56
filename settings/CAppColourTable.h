#pragma once
// The colour palette of the Color panel and the Edit Colors dialog: one table for the whole
// program, kept in the per-user settings as the object value "ColourTable" of section
// "Colours". Colours are 0x00BBGGRR values. The first sixteen entries are the basic colours
// and keep their places; the rest are kept sorted by hue, saturation and lightness (from
// the reds to the greys) whenever a palette grid is made.
//
// The stored form is the archive's array: the count (16 bits, or 0xFFFF and 32 bits), then
// each colour as a 32-bit number; as an object value the schema 1 comes first.

#include <cstdint>
#include <vector>

#include "archive/CObject.h"

class CSettingsKey;

// A colour's sort value: its hue, saturation and lightness on a 0..240 scale.
struct CColourSortValue {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;

    bool operator==(const CColourSortValue& o) const {
        return hue == o.hue && saturation == o.saturation && lightness == o.lightness;
    }
    bool operator<(const CColourSortValue& o) const;
};

class CAppColourTable : public CObject {
    ORVIA_DECLARE_SERIAL(CAppColourTable)

public:
    static constexpr int kBasicColourCount = 16;
    static constexpr int kDefaultColourCount = 230;

    CAppColourTable() = default;

    // The program's table, made on first use and loaded from `settings` (the per-user key of
    // the settings store when null); when nothing usable is stored the defaults are filled
    // in and saved at once.
    static CAppColourTable& Instance(CSettingsKey* settings = nullptr);

    // Reads the stored table; false (and the colours untouched) when there is none or it
    // cannot be read.
    bool Load(const CSettingsKey& settings);
    bool Save(CSettingsKey& settings) const;
    void SetDefaults();
    // Entries from the seventeenth on in descending order of their sort value, equal values
    // keeping their order.
    void SortColours();

    std::vector<uint32_t>& Colours() { return m_colours; }
    const std::vector<uint32_t>& Colours() const { return m_colours; }

    void Serialize(CArchive& ar) override;

    static CColourSortValue SortValue(uint32_t colour);
    static uint32_t Rgb(int red, int green, int blue) {
        return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
    }
    static std::vector<uint32_t> DefaultColours();

private:
    std::vector<uint32_t> m_colours;
};
