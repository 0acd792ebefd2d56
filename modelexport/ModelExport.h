#pragma once
// Export of the scene as a 3D model: gathers the scene, makes what the format needs (the
// scene's meshes for glTF and OBJ, closed solids in millimetres for STL and 3MF) and writes
// the file through the safe writer, so a failed export leaves an older file as it was.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class C3DScene;

enum class EModelFormat { kGlb, kGltf, kStl, kThreeMf, kObj };

struct CModelExportRequest {
    EModelFormat format = EModelFormat::kGlb;
    std::string path;
    float heightMm = 50.0f;  // print formats: the model's height
    bool selectionOnly = false;
    // Called with a percent as the export goes on.
    std::function<void(int percent)> progress;
};

struct CModelExportResult {
    bool written = false;
    std::string error;                     // why not, when not written
    std::vector<std::string> unsupported;  // what the files could not carry, by name
    std::vector<std::string> openObjects;  // print formats: objects that are not closed solids
    size_t triangles = 0;
    std::vector<std::string> files;  // what was written
};

constexpr float kMinPrintHeightMm = 1.0f;
constexpr float kMaxPrintHeightMm = 10000.0f;

// The format a file name's suffix stands for (case ignored); none for another suffix.
std::optional<EModelFormat> ModelFormatForPath(const std::string& path);
// By name as the command line takes it: glb, gltf, stl, 3mf, obj.
std::optional<EModelFormat> ModelFormatByName(const std::string& name);
const char* ModelFormatName(EModelFormat format);
bool IsPrintFormat(EModelFormat format);

CModelExportResult ExportModel(C3DScene& scene, const CModelExportRequest& request);
