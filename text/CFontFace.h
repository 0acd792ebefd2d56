#pragma once
// One outline face (a font file and its index in it), opened once through FreeType, with
// the HarfBuzz font that shapes with it. Faces are made and owned by the font library and
// live as long as the process; every member is safe to call from several threads.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "text/TextGeometryTypes.h"

struct FT_FaceRec_;
struct hb_font_t;

class CFontFace {
public:
    // Opens `file` at `index`; a face that FreeType cannot open, or that has no outlines,
    // makes IsUsable false.
    CFontFace(std::string file, int index, std::string family, uint64_t id);
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    bool IsUsable() const;
    const std::string& Family() const { return m_family; }
    const std::string& File() const { return m_file; }
    int Index() const { return m_index; }
    // Distinct for every face the library made: a key for caches of glyph geometry.
    uint64_t Id() const { return m_id; }
    int UnitsPerEm() const;

    // The glyph's outline at `fontSize` text units to the em, its curves flattened so that no
    // point of a curve lies further than `tolerance` text units from the polygon; the
    // origin is the glyph's origin. Contours keep the font's own direction (TrueType and
    // CFF faces differ), so callers fill them with the non-zero rule.
    CContours Outline(unsigned glyph, float fontSize, double tolerance) const;

    // Shaping takes the face's lock for the duration of one run (HarfBuzz fonts and
    // FreeType faces are not to be used by two threads at once).
    std::mutex& Lock() const { return m_lock; }
    hb_font_t* HbFont() const { return m_hbFont; }

private:
    std::string m_file;
    int m_index = 0;
    std::string m_family;
    uint64_t m_id = 0;
    FT_FaceRec_* m_face = nullptr;
    hb_font_t* m_hbFont = nullptr;
    mutable std::mutex m_lock;
};
