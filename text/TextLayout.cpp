#include "text/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

#include "text/CFaceChooser.h"
#include "text/CFontFace.h"
#include "text/TextCharacters.h"

namespace {

constexpr hb_codepoint_t kNotDefGlyph = 0;  // a face's "no such glyph" box: never drawn
constexpr FriBidiLevel kLeftToRight = 0;

struct CBufferFree {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
using CBuffer = std::unique_ptr<hb_buffer_t, CBufferFree>;

// The characters of one line that some face draws, in logical order, with what the
// itemization needs of each.
struct CDrawnText {
    std::vector<uint32_t> chars;
    std::vector<const CFontFace*> faces;
    std::vector<FriBidiLevel> levels;
    std::vector<hb_script_t> scripts;
};

// Characters of one level, one script and one face: shaped together.
struct CRun {
    size_t start = 0;
    size_t length = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    const CFontFace* face = nullptr;
};

// The bidirectional embedding level of each character. The line's base direction is that
// of its first strong character (left to right when it has none). Each line is a paragraph
// of its own, so FriBiDi's paragraph end is the line's end and the blanks there already
// take the base level (rule L1).
std::vector<FriBidiLevel> BidiLevels(const std::vector<uint32_t>& chars) {
    const auto length = FriBidiStrIndex(chars.size());
    std::vector<FriBidiLevel> levels(chars.size(), kLeftToRight);
    if (length == 0)
        return levels;
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means FriBiDi ran out of memory: the line is then laid out left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), kLeftToRight);
    return levels;
}

bool IsRealScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

// Each character's script; digits, punctuation and marks (Common, Inherited) take the
// script of the run they are in: the one before them, or at the start the first one after.
std::vector<hb_script_t> ResolvedScripts(const std::vector<uint32_t>& chars) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(chars.size(), HB_SCRIPT_COMMON);
    hb_script_t current = HB_SCRIPT_COMMON;
    size_t firstReal = chars.size();
    for (size_t i = 0; i < chars.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, chars[i]);
        if (IsRealScript(script)) {
            current = script;
            firstReal = std::min(firstReal, i);
        }
        scripts[i] = current;
    }
    if (firstReal < chars.size())
        std::fill(scripts.begin(), scripts.begin() + long(firstReal), scripts[firstReal]);
    return scripts;
}

// The characters some face draws. Their levels come from the whole line: a character left
// out still tells the direction of the text around it.
CDrawnText DrawnCharacters(const std::vector<uint32_t>& chars, const std::vector<const CFontFace*>& faces) {
    const std::vector<FriBidiLevel> levels = BidiLevels(chars);
    CDrawnText text;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!faces[i])
            continue;
        text.chars.push_back(chars[i]);
        text.faces.push_back(faces[i]);
        text.levels.push_back(levels[i]);
    }
    text.scripts = ResolvedScripts(text.chars);
    return text;
}

std::vector<CRun> Itemize(const CDrawnText& text) {
    std::vector<CRun> runs;
    for (size_t i = 0; i < text.chars.size(); ++i) {
        const bool continues = !runs.empty() && runs.back().level == text.levels[i] &&
                               runs.back().script == text.scripts[i] && runs.back().face == text.faces[i];
        if (continues)
            ++runs.back().length;
        else
            runs.push_back({i, 1, text.levels[i], text.scripts[i], text.faces[i]});
    }
    return runs;
}

// Rule L2: from the highest level down to the lowest odd one, every maximal sequence of
// runs at that level or higher is reversed. The glyphs inside a run are already in visual
// order: the shaper lays right-to-left runs out from the left.
void ToVisualOrder(std::vector<CRun>& runs) {
    int highest = 0;
    int lowestOdd = INT_MAX;
    for (const CRun& run : runs) {
        highest = std::max<int>(highest, run.level);
        if (run.level % 2 == 1)
            lowestOdd = std::min<int>(lowestOdd, run.level);
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < runs.size();) {
            size_t end = i;
            while (end < runs.size() && runs[end].level >= level)
                ++end;
            std::reverse(runs.begin() + long(i), runs.begin() + long(end));
            i = std::max(end, i + 1);
        }
    }
}

void Shape(hb_buffer_t* buffer, const CDrawnText& text, const CRun& run) {
    hb_buffer_clear_contents(buffer);
    // The whole line is the context, so letters join and reorder across run boundaries.
    hb_buffer_add_codepoints(buffer, text.chars.data(), int(text.chars.size()), unsigned(run.start), int(run.length));
    hb_buffer_set_direction(buffer, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    unsigned flags = HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
    if (run.start == 0)
        flags |= HB_BUFFER_FLAG_BOT;
    if (run.start + run.length == text.chars.size())
        flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags(buffer, hb_buffer_flags_t(flags));
    const std::lock_guard<std::mutex> hold(run.face->Lock());
    hb_shape(run.face->HbFont(), buffer, nullptr, 0);
}

// Places the shaped run from `pen` on; returns the pen after it.
double Place(hb_buffer_t* buffer, const CFontFace& face, float fontSize, int line, double pen,
             std::vector<CPlacedGlyph>& glyphs) {
    int xScale = 0;
    int yScale = 0;
    hb_font_get_scale(face.HbFont(), &xScale, &yScale);
    const double perUnitX = xScale != 0 ? double(fontSize) / xScale : 0.0;
    const double perUnitY = yScale != 0 ? double(fontSize) / yScale : 0.0;
    const double baseline = -double(line) * double(fontSize);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        if (infos[i].codepoint != kNotDefGlyph)
            glyphs.push_back({&face, infos[i].codepoint, float(pen + positions[i].x_offset * perUnitX),
                              float(baseline + positions[i].y_offset * perUnitY), line});
        pen += positions[i].x_advance * perUnitX;
    }
    return pen;
}

// Lays one line out from x = 0 on; returns its width.
double LayOutLine(CFaceChooser& chooser, hb_buffer_t* buffer, const std::string& utf8, int line, float fontSize,
                  std::vector<CPlacedGlyph>& glyphs) {
    const std::vector<uint32_t> chars = TextCharacters::DecodeLine(utf8);
    const CDrawnText text = DrawnCharacters(chars, chooser.Choose(chars));
    std::vector<CRun> runs = Itemize(text);
    ToVisualOrder(runs);
    double pen = 0;
    for (const CRun& run : runs) {
        Shape(buffer, text, run);
        pen = Place(buffer, *run.face, fontSize, line, pen, glyphs);
    }
    return pen;
}

// Where a line of this width starts. The codes keep their meaning on right-to-left lines.
double LineStart(double width, int justification) {
    switch (justification) {
    case kAlignLeft:
        return 0.0;
    case kAlignRight:
        return -width;
    default:
        return -width / 2;
    }
}

}  // namespace

namespace TextLayout {

CTextLayout LayOut(const std::vector<std::string>& lines, const std::string& fontName, int justification,
                   float fontSize) {
    CTextLayout layout;
    CFaceChooser chooser(fontName);
    const CBuffer buffer(hb_buffer_create());
    for (size_t k = 0; k < lines.size(); ++k) {
        const size_t first = layout.glyphs.size();
        const double width = LayOutLine(chooser, buffer.get(), lines[k], int(k), fontSize, layout.glyphs);
        const auto start = float(LineStart(width, justification));
        for (size_t i = first; i < layout.glyphs.size(); ++i)
            layout.glyphs[i].x += start;
        layout.lineWidths.push_back(float(width));
    }
    layout.report = chooser.Report();
    return layout;
}

}  // namespace TextLayout
