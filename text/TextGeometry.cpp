#include "text/TextGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/ParallelTasks.h"
#include "text/BevelSolid.h"
#include "text/CFontFace.h"
#include "text/TextLayout.h"

namespace {

// Curves are flattened to 1/250 em at the lowest complexity and 1/2000 em at the highest
// (a pixel at a 2000-pixel em); a bevel that narrows to a ridge finds its height within
// 1/20 em at the lowest and 1/80 em at the highest.
constexpr double kCoarsestTolerance = 1.0 / 250.0;
constexpr double kFinestTolerance = 1.0 / 2000.0;
constexpr double kCoarsestStep = 1.0 / 20.0;
constexpr double kFinestStep = 1.0 / 80.0;
// Letters are built on up to this many threads at once.
constexpr unsigned kBuildThreads = 8;
// Beyond this many letters each is cut more coarsely (by the square root of how many times
// more there are), so a text of thousands of letters, each a few pixels in the picture,
// costs seconds and hundreds of megabytes at most, not minutes and gigabytes.
constexpr double kFullDetailLetters = 250;
// What the cache may hold before it forgets the letters used longest ago.
constexpr size_t kCacheBytes = size_t(96) << 20;

double Fraction(int complexityPercent) {
    return std::clamp(complexityPercent, 0, 100) / 100.0;
}

double Between(double coarse, double fine, double t) {
    return coarse * std::pow(fine / coarse, t);
}

struct CGlyphKey {
    uint64_t face = 0;
    unsigned glyph = 0;
    float fontSize = 0;
    double tolerance = 0;
    double stepInset = 0;
    std::vector<CProfilePoint> profile;  // empty for an outline alone

    bool operator==(const CGlyphKey& o) const {
        if (face != o.face || glyph != o.glyph || fontSize != o.fontSize || tolerance != o.tolerance ||
            stepInset != o.stepInset || profile.size() != o.profile.size())
            return false;
        for (size_t i = 0; i < profile.size(); ++i)
            if (profile[i].x != o.profile[i].x || profile[i].y != o.profile[i].y)
                return false;
        return true;
    }
};

struct CGlyphKeyHash {
    size_t operator()(const CGlyphKey& k) const {
        size_t h = std::hash<uint64_t>()(k.face) ^ (std::hash<unsigned>()(k.glyph) * 0x9E3779B97F4A7C15ull);
        auto mix = [&h](double v) { h = (h ^ std::hash<double>()(v)) * 0x100000001B3ull; };
        mix(k.fontSize);
        mix(k.tolerance);
        mix(k.stepInset);
        for (const CProfilePoint& p : k.profile) {
            mix(p.x);
            mix(p.y);
        }
        return h;
    }
};

// A cached letter: its outline and, once built for a profile, its solid.
struct CGlyphEntry {
    std::shared_ptr<const CContours> outline;
    std::shared_ptr<const CTextMesh> solid;
    size_t bytes = 0;
};

size_t BytesOf(const CContours& c) {
    size_t n = 0;
    for (const CContour& k : c)
        n += k.size() * sizeof(CPoint2);
    return n + c.size() * sizeof(CContour);
}

size_t BytesOf(const CTextMesh& m) {
    return (m.positions.size() + m.normals.size()) * sizeof(float) +
           (m.corners.size() + m.cornerNormals.size() + m.solidEnds.size()) * sizeof(uint32_t);
}

// Least recently used letters go first once the cache holds more than its budget.
class CGlyphCache {
public:
    static CGlyphCache& Instance() {
        static CGlyphCache cache;
        return cache;
    }

    std::shared_ptr<const CContours> Outline(const CFontFace& face, unsigned glyph, float fontSize,
                                             double tolerance) {
        CGlyphKey key{face.Id(), glyph, fontSize, tolerance, 0, {}};
        if (auto found = Find(key))
            return found->outline;
        auto outline = std::make_shared<const CContours>(face.Outline(glyph, fontSize, tolerance));
        Store(key, {outline, nullptr, BytesOf(*outline)});
        return outline;
    }

    std::shared_ptr<const CTextMesh> Solid(const CFontFace& face, unsigned glyph, float fontSize,
                                           const CBevelSpec& spec, const CContours& outline) {
        CGlyphKey key{face.Id(), glyph, fontSize, spec.tolerance, spec.stepInset, spec.profile};
        if (auto found = Find(key))
            return found->solid;
        auto solid = std::make_shared<const CTextMesh>(BevelSolid::Build(outline, spec));
        Store(key, {nullptr, solid, BytesOf(*solid)});
        return solid;
    }

    void Clear() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_entries.clear();
        m_order.clear();
        m_bytes = 0;
    }

private:
    using COrder = std::list<CGlyphKey>;
    struct CSlot {
        CGlyphEntry entry;
        COrder::iterator place;
    };

    std::optional<CGlyphEntry> Find(const CGlyphKey& key) {
        std::lock_guard<std::mutex> lock(m_lock);
        auto found = m_entries.find(key);
        if (found == m_entries.end())
            return std::nullopt;
        m_order.splice(m_order.begin(), m_order, found->second.place);
        return found->second.entry;
    }

    void Store(const CGlyphKey& key, CGlyphEntry entry) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_entries.count(key))
            return;  // another thread made it meanwhile
        m_order.push_front(key);
        m_bytes += entry.bytes;
        m_entries.emplace(key, CSlot{std::move(entry), m_order.begin()});
        while (m_bytes > kCacheBytes && m_order.size() > 1) {
            auto oldest = m_entries.find(m_order.back());
            m_bytes -= oldest->second.entry.bytes;
            m_entries.erase(oldest);
            m_order.pop_back();
        }
    }

    std::mutex m_lock;
    std::unordered_map<CGlyphKey, CSlot, CGlyphKeyHash> m_entries;
    COrder m_order;
    size_t m_bytes = 0;
};

struct CBounds {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    bool Meets(const CBounds& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

CBounds BoundsOf(const CContours& contours, double dx, double dy) {
    CBounds b;
    for (const CContour& c : contours)
        for (const CPoint2& p : c) {
            b.x0 = std::min(b.x0, p.x + dx), b.x1 = std::max(b.x1, p.x + dx);
            b.y0 = std::min(b.y0, p.y + dy), b.y1 = std::max(b.y1, p.y + dy);
        }
    return b;
}

CContours Moved(const CContours& contours, double dx, double dy) {
    CContours out = contours;
    for (CContour& c : out)
        for (CPoint2& p : c)
            p.x += dx, p.y += dy;
    return out;
}

// One letter placed, or several whose outlines overlap, merged.
struct CPiece {
    const CPlacedGlyph* glyph = nullptr;       // the letter, while the piece holds only one
    std::shared_ptr<const CContours> outline;  // the letter's own, at its origin
    CContours merged;                          // once merged: the outlines, from `origin`
    CPoint2 origin;                            // the first letter's origin
    CContours lastPlaced;                      // the last letter's outline, from `origin`
    CBounds lastBounds;                        // and its bounds on the line
    size_t letters = 1;
};

// Letters in visual order; each joins the piece before it when its outline overlaps the
// letter before it (a joined script's word, a mark on its letter, letters kerned into
// each other). A piece holds a word's worth at most, so that a line of touching letters
// is not one solid.
std::vector<CPiece> PiecesOf(const CTextLayout& layout, float fontSize, double tolerance) {
    constexpr size_t kMaxMergedLetters = 64;
    std::vector<CPiece> pieces;
    CGlyphCache& cache = CGlyphCache::Instance();
    int line = -1;
    for (const CPlacedGlyph& g : layout.glyphs) {
        auto outline = cache.Outline(*g.face, g.glyph, fontSize, tolerance);
        if (outline->empty())
            continue;
        const CBounds bounds = BoundsOf(*outline, g.x, g.y);
        if (!pieces.empty() && g.line == line && pieces.back().letters < kMaxMergedLetters &&
            pieces.back().lastBounds.Meets(bounds)) {
            CPiece& last = pieces.back();
            // Merged letters are placed relative to the piece's first one, so their numbers
            // stay small however far along the line they are.
            CContours placed = Moved(*outline, g.x - last.origin.x, g.y - last.origin.y);
            if (BevelSolid::Overlaps(last.lastPlaced, placed)) {
                if (last.glyph)
                    last.merged = *last.outline;
                last.merged.insert(last.merged.end(), placed.begin(), placed.end());
                last.glyph = nullptr;
                last.lastPlaced = std::move(placed);
                last.lastBounds = bounds;
                ++last.letters;
                continue;
            }
        }
        line = g.line;
        CPiece piece;
        piece.glyph = &g;
        piece.outline = outline;
        piece.origin = {g.x, g.y};
        piece.lastPlaced = *outline;
        piece.lastBounds = bounds;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

bool operator==(const CTextGeometryRequest& a, const CTextGeometryRequest& b) {
    if (a.lines != b.lines || a.fontName != b.fontName || a.justification != b.justification ||
        a.fontSize != b.fontSize || a.complexityPercent != b.complexityPercent ||
        a.profile.size() != b.profile.size())
        return false;
    for (size_t i = 0; i < a.profile.size(); ++i)
        if (a.profile[i].x != b.profile[i].x || a.profile[i].y != b.profile[i].y)
            return false;
    return true;
}

namespace TextGeometry {

double ToleranceFor(int complexityPercent, float fontSize) {
    return fontSize * Between(kCoarsestTolerance, kFinestTolerance, Fraction(complexityPercent));
}

double StepInsetFor(int complexityPercent, float fontSize) {
    return fontSize * Between(kCoarsestStep, kFinestStep, Fraction(complexityPercent));
}

CTextGeometry Build(const CTextGeometryRequest& request) {
    CTextGeometry out;
    const CTextLayout layout =
        TextLayout::LayOut(request.lines, request.fontName, request.justification, request.fontSize);
    out.report = layout.report;
    out.lineWidths = layout.lineWidths;
    if (request.profile.empty())
        return out;
    CBevelSpec spec;
    spec.profile = request.profile;
    const double coarser = std::sqrt(std::max(1.0, double(layout.glyphs.size()) / kFullDetailLetters));
    spec.tolerance = ToleranceFor(request.complexityPercent, request.fontSize) * coarser;
    spec.stepInset = StepInsetFor(request.complexityPercent, request.fontSize) * coarser;
    CGlyphCache& cache = CGlyphCache::Instance();
    const std::vector<CPiece> pieces = PiecesOf(layout, request.fontSize, spec.tolerance);
    // Each distinct letter is built once, the distinct ones (and the merged pieces) side by
    // side on several threads.
    std::vector<size_t> builder(pieces.size());  // the piece whose solid each piece draws
    std::vector<size_t> builds;
    std::map<std::pair<const CFontFace*, unsigned>, size_t> firstOf;
    for (size_t i = 0; i < pieces.size(); ++i) {
        builder[i] = i;
        if (pieces[i].glyph) {
            const auto [at, made] = firstOf.emplace(std::make_pair(pieces[i].glyph->face, pieces[i].glyph->glyph), i);
            builder[i] = at->second;
            if (!made)
                continue;
        }
        builds.push_back(i);
    }
    std::vector<std::shared_ptr<const CTextMesh>> solids(pieces.size());
    RunParallelTasks(int(builds.size()), kBuildThreads, [&](int task) {
        const CPiece& piece = pieces[builds[size_t(task)]];
        if (piece.glyph)
            solids[builds[size_t(task)]] =
                cache.Solid(*piece.glyph->face, piece.glyph->glyph, request.fontSize, spec, *piece.outline);
        else
            solids[builds[size_t(task)]] = std::make_shared<const CTextMesh>(BevelSolid::Build(piece.merged, spec));
    });
    // The room all pieces need, taken at once: a title's mesh is large enough that growing
    // it piece by piece costs more than building it from the cache.
    size_t positions = 0, normals = 0, corners = 0, solidEnds = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const CTextMesh& solid = *solids[pieces[i].glyph ? builder[i] : i];
        positions += solid.positions.size();
        normals += solid.normals.size();
        corners += solid.corners.size();
        solidEnds += solid.solidEnds.size();
    }
    out.mesh.positions.reserve(positions);
    out.mesh.normals.reserve(normals);
    out.mesh.corners.reserve(corners);
    out.mesh.cornerNormals.reserve(corners);
    out.mesh.solidEnds.reserve(solidEnds);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const CPiece& piece = pieces[i];
        if (piece.glyph)
            out.mesh.Append(*solids[builder[i]], piece.glyph->x, piece.glyph->y);
        else
            out.mesh.Append(*solids[i], piece.origin.x, piece.origin.y);
    }
    const double perEm = request.fontSize > 0 ? 1.0 / request.fontSize : 1.0;
    out.textureCoordinates.resize(out.mesh.VertexCount() * 2);
    for (size_t v = 0; v < out.mesh.VertexCount(); ++v) {
        out.textureCoordinates[v * 2] = float(out.mesh.positions[v * 3] * perEm);
        out.textureCoordinates[v * 2 + 1] = float(out.mesh.positions[v * 3 + 1] * perEm);
    }
    return out;
}

void ClearCache() {
    CGlyphCache::Instance().Clear();
}

}  // namespace TextGeometry
