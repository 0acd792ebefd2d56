#pragma once
// The JSON form of a whole document: its version, extent, embedded-picture settings and
// preview picture size around the scene's JSON (SceneJson), and building a document back
// from it (CSceneBuilder for the scene).

#include <string>

#include "cli/CJsonValue.h"

class COrviaDoc;

namespace DocumentJson {

CJsonValue DocumentToJson(const COrviaDoc& doc);

// Applies the JSON to a new document: extent, embedded resolution and anti-aliasing, then
// the scene. "version" and "preview" are accepted and not applied (saving writes version
// 12 and renders a new preview). Relative picture files are looked up in `pictureFolder`.
// Throws CBuildError.
void BuildDocument(const CJsonValue& json, COrviaDoc& doc, const std::string& pictureFolder);

// Gives the scene the extent's proportions, as the view's layout does for its window, so
// that the preview picture and exports keep the document's shape. Nothing for an extent
// without area.
void ApplyExtentProportions(COrviaDoc& doc);

}  // namespace DocumentJson
