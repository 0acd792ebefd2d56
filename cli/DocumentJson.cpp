/*
 * Turns a document into a JSON object and applies such an object to a document. Both directions
 * handle the document's own settings here and leave the scene to `SceneJson` and `CSceneBuilder`.
 * When building, the keys are checked first, then the settings are applied, the viewport is shaped
 * from the extent, and the scene comes last. Bad values in the settings are reported as
 * `CBuildError` with the name of their key.
 */
#include "cli/DocumentJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "cli/CSceneBuilder.h"
#include "cli/CliTranslations.h"
#include "cli/SceneJson.h"
#include "document/COrviaDoc.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"

namespace DocumentJson {
namespace {

constexpr int32_t kMaxExtent = std::numeric_limits<int32_t>::max();
constexpr int32_t kMaxResolution = 100000;  // dots per inch
constexpr int32_t kMaxPasses = 64;

// A missing key gives `def` unchecked; only a value that is present is held to `lo` and `hi`.
int32_t Int(const CJsonValue& json, const char* key, int32_t def, int32_t lo, int32_t hi) {
    const CJsonValue* v = json.Find(key);
    if (!v)
        return def;
    try {
        return int32_t(v->AsInt(lo, hi));
    } catch (const CJsonError& e) {
        throw CBuildError(std::string(key) + ": " + e.what());
    }
}

CSceneExtent Extent(const CJsonValue& json, const CSceneExtent& def) {
    const CJsonValue* v = json.Find("extent");
    if (!v)
        return def;
    try {
        const std::vector<CJsonValue>& items = v->Items();
        // Thrown as `CJsonError` so that the handler below puts "extent: " in front, as it does
        // for a bad number.
        if (items.size() != 2)
            throw CJsonError(CliTranslations::Tr("expected [width, height]"));
        return CSceneExtent{int32_t(items[0].AsInt(1, kMaxExtent)), int32_t(items[1].AsInt(1, kMaxExtent))};
    } catch (const CJsonError& e) {
        throw CBuildError(std::string("extent: ") + e.what());
    }
}

}  // namespace

// Each key set here must also be in the list `BuildDocument` accepts, or written documents could
// not be built again.
CJsonValue DocumentToJson(const COrviaDoc& doc) {
    CJsonValue o = CJsonValue::Object();
    o.Set("version", CJsonValue::Number(doc.GetVersion()));
    o.Set("extent", JsonPair(doc.GetExtent().width, doc.GetExtent().height));
    o.Set("embedded_resolution", CJsonValue::Number(int32_t(doc.GetEmbeddedResolution())));
    o.Set("embedded_antialias", CJsonValue::Number(int32_t(doc.GetEmbeddedAntiAlias())));
    o.Set("preview", SceneJson::PictureSize(&doc.GetPreviewPicture()));
    o.Set("scene", SceneJson::SceneToJson(doc.GetScene()));
    return o;
}

void BuildDocument(const CJsonValue& json, COrviaDoc& doc, const std::string& pictureFolder) {
    if (!json.IsObject())
        throw CBuildError(CliTranslations::Tr("the document must be a JSON object"));
    // Runs before the first setter, so an unknown key is refused while the document is still
    // unchanged.
    for (const CJsonValue::Member& m : json.Members())
        if (m.first != "version" && m.first != "extent" && m.first != "embedded_resolution" &&
            m.first != "embedded_antialias" && m.first != "preview" && m.first != "scene")
            throw CBuildError(CliTranslations::Tr("%1: unknown key", {m.first}));
    doc.SetExtent(Extent(json, doc.GetExtent()));
    // The document's current value is the default, so a missing key leaves the setting as it was.
    doc.SetEmbeddedResolution(Int(json, "embedded_resolution", doc.GetEmbeddedResolution(), 1, kMaxResolution));
    doc.SetEmbeddedAntiAlias(Int(json, "embedded_antialias", doc.GetEmbeddedAntiAlias(), 1, kMaxPasses));
    // Must follow `SetExtent`, as the proportions are taken from the document's extent.
    ApplyExtentProportions(doc);
    if (const CJsonValue* scene = json.Find("scene"))
        CSceneBuilder(pictureFolder).ApplyScene(*scene, doc.GetScene());
}

void ApplyExtentProportions(COrviaDoc& doc) {
    // The renderer keeps its viewport in 16-bit numbers: a large extent is scaled down to
    // the same proportions.
    constexpr int64_t kMaxSide = C3DOffscreenRenderer::kMaxSide;
    const CSceneExtent e = doc.GetExtent();
    if (e.width <= 0 || e.height <= 0)
        return;
    int64_t w = e.width, h = e.height;
    if (w > kMaxSide || h > kMaxSide) {
        // One factor for both sides keeps the shape: an extent twice `kMaxSide` wide gives f =
        // 0.5, and its height is halved too. Adding 0.5 rounds to the nearest pixel, and the lower
        // bound of 1 keeps a very thin extent from losing a side.
        const double f = double(kMaxSide) / double(std::max(w, h));
        w = std::max<int64_t>(1, int64_t(double(w) * f + 0.5));
        h = std::max<int64_t>(1, int64_t(double(h) * f + 0.5));
    }
    doc.GetScene().SetViewportSize(int(w), int(h));
}

}  // namespace DocumentJson
