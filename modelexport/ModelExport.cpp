/*
 * Runs an export from the live scene to files on disk. ExportModel gathers the scene into plain
 * records, builds the bytes for the requested format in memory and passes them to WriteBytes,
 * which records each file written or the reason for a failure in the result. The print formats go
 * through closed solids scaled to a height, while glTF and OBJ use the gathered meshes directly.
 * Format names and suffixes are looked up in one table.
 */
#include "modelexport/ModelExport.h"

#include <algorithm>
#include <cctype>

#include "base/CSafeFileWriter.h"
#include "modelexport/GltfWriter.h"
#include "modelexport/MeshWriters.h"
#include "modelexport/ModelGather.h"
#include "modelexport/PrintModel.h"
#include "picture/PngEncoder.h"

namespace {

// Gathering takes the first part of the progress, the writing the rest.
constexpr int kGatheredPercent = 60;
// Reported once the file's bytes are ready (for 3MF, once the solids are), before they are
// written.
constexpr int kBuiltPercent = 85;
constexpr int kObjPngLevel = 6;

struct CFormatName {
    EModelFormat format;
    const char* name;
};
// Read in both directions, name to format and format to name. The names must be lower case, since
// ModelFormatByName lowers its argument before comparing.
constexpr CFormatName kFormats[] = {{EModelFormat::kGlb, "glb"},
                                    {EModelFormat::kGltf, "gltf"},
                                    {EModelFormat::kStl, "stl"},
                                    {EModelFormat::kThreeMf, "3mf"},
                                    {EModelFormat::kObj, "obj"}};

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The path with its suffix replaced (or added).
std::string WithSuffix(const std::string& path, const std::string& suffix) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "out/model.obj" becomes "out/model.mtl",
    // but "v1.2/model" becomes "v1.2/model.mtl" and keeps its folder.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return path.substr(0, dot) + suffix;
    return path + suffix;
}

std::string FileNamePart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// On failure result.error is always filled, with a general message when the writer gives none, so
// callers can return at once. A path enters result.files only after its write succeeded.
bool WriteBytes(const std::string& path, const void* data, size_t size, CModelExportResult& result) {
    std::string why;
    if (!CSafeFileWriter::WriteFile(path, data, size, &why)) {
        result.error = why.empty() ? "the file could not be written" : why;
        return false;
    }
    result.files.push_back(path);
    return true;
}

}  // namespace

std::optional<EModelFormat> ModelFormatForPath(const std::string& path) {
    // Looking at the file name alone keeps a dot in a folder name from passing as a suffix.
    // "v1.2/Model.GLB" gives "glb"; a name ending in a dot gives an empty suffix, which matches no
    // format.
    const std::string name = FileNamePart(path);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return std::nullopt;
    return ModelFormatByName(Lower(name.substr(dot + 1)));
}

std::optional<EModelFormat> ModelFormatByName(const std::string& name) {
    for (const CFormatName& f : kFormats) {
        if (Lower(name) == f.name)
            return f.format;
    }
    return std::nullopt;
}

const char* ModelFormatName(EModelFormat format) {
    for (const CFormatName& f : kFormats) {
        if (f.format == format)
            return f.name;
    }
    return "";
}

bool IsPrintFormat(EModelFormat format) {
    return format == EModelFormat::kStl || format == EModelFormat::kThreeMf;
}

CModelExportResult ExportModel(C3DScene& scene, const CModelExportRequest& request) {
    CModelExportResult result;
    auto report = [&](int percent) {
        if (request.progress)
            request.progress(percent);
    };
    CModelGatherOptions options;
    options.selectionOnly = request.selectionOnly;
    options.progress = [&](size_t done, size_t count) {
        // Scales the gathering into the first 60 percent: 1 object of 4 reports 15. The max guards
        // the division when the count is 0.
        report(int(done * kGatheredPercent / std::max<size_t>(count, 1)));
    };
    const CModelScene model = GatherModelScene(scene, options);
    // Copied before the first possible failure, so the caller learns of these even when the export
    // stops later.
    result.unsupported = model.unsupported;
    report(kGatheredPercent);
    if (model.objects.empty()) {
        result.error = request.selectionOnly ? "nothing is selected" : "the scene has no objects";
        return result;
    }
    bool written = false;
    std::string why;
    switch (request.format) {
    case EModelFormat::kGlb:
    case EModelFormat::kGltf: {
        result.triangles = model.TriangleCount();
        std::vector<uint8_t> bytes;
        if (!GltfWriter::Write(model, request.format == EModelFormat::kGlb, bytes, &why)) {
            result.error = why;
            return result;
        }
        report(kBuiltPercent);
        written = WriteBytes(request.path, bytes.data(), bytes.size(), result);
        break;
    }
    case EModelFormat::kStl:
    case EModelFormat::kThreeMf: {
        // A height outside the limits is pulled to the nearest one and not refused: 0.2 becomes 1
        // mm.
        const float height = std::clamp(request.heightMm, kMinPrintHeightMm, kMaxPrintHeightMm);
        const std::vector<CPrintObject> objects = MakePrintObjects(model, height);
        for (const CPrintObject& o : objects) {
            result.triangles += o.solid.TriangleCount();
            // An open solid does not stop the export; its name is handed back so the caller can
            // warn about it.
            if (!o.solid.closed)
                result.openObjects.push_back(o.name);
        }
        report(kBuiltPercent);
        if (request.format == EModelFormat::kStl) {
            const std::vector<uint8_t> bytes = MeshWriters::BinaryStl(objects);
            written = WriteBytes(request.path, bytes.data(), bytes.size(), result);
        } else {
            std::vector<uint8_t> bytes;
            if (!MeshWriters::ThreeMf(objects, bytes, &why)) {
                result.error = why;
                return result;
            }
            written = WriteBytes(request.path, bytes.data(), bytes.size(), result);
        }
        break;
    }
    case EModelFormat::kObj: {
        result.triangles = model.TriangleCount();
        const std::string mtlPath = WithSuffix(request.path, ".mtl");
        // The textures as pictures beside the files: NAME-texture1.png, ...
        std::vector<std::string> textureNames;
        // Textures are written first, as the MTL needs their names. Names keep the order of
        // model.textures, because a part's texture index is used to look them up.
        for (size_t i = 0; i < model.textures.size(); ++i) {
            const std::string texturePath = WithSuffix(request.path, "-texture" + std::to_string(i + 1) + ".png");
            std::vector<uint8_t> png;
            if (!PngEncoder::TrueColour(model.textures[i], false, 0, kObjPngLevel, png, &why)) {
                result.error = why;
                return result;
            }
            // WriteBytes has set the error. Textures written before this one stay on disk and are
            // listed in result.files.
            if (!WriteBytes(texturePath, png.data(), png.size(), result))
                return result;
            textureNames.push_back(FileNamePart(texturePath));
        }
        std::string obj, mtl;
        // The texts refer to bare file names without folders, so the set can be moved together.
        MeshWriters::Obj(model, FileNamePart(mtlPath), textureNames, obj, mtl);
        report(kBuiltPercent);
        // The OBJ goes last, and only if the MTL was written, so a new OBJ does not appear without
        // the files it names.
        written = WriteBytes(mtlPath, mtl.data(), mtl.size(), result) &&
                  WriteBytes(request.path, obj.data(), obj.size(), result);
        break;
    }
    }
    result.written = written;
    if (written)
        report(100);
    return result;
}
