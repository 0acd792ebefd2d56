/*
 * Keeps the choices of a model export and turns them into the request the exporter is given. One
 * static type table feeds the dialog list, the save filter and the suffix, so a new type needs its
 * row there. Height text and the selection choice are checked as they arrive, which lets Request
 * copy them and only complete the path.
 */
#include "viewlogic/CModelExportOptions.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

const std::vector<CModelExportOptions::CType>& CModelExportOptions::Types() {
    static const std::vector<CType> types = {
        {EModelFormat::kGlb, "glTF binary, for the web and 3D programs", ".glb"},
        {EModelFormat::kGltf, "glTF text with its data inside", ".gltf"},
        {EModelFormat::kStl, "STL, for 3D printing", ".stl"},
        {EModelFormat::kThreeMf, "3MF, for 3D printing in colour", ".3mf"},
        {EModelFormat::kObj, "OBJ with its materials, for older programs", ".obj"},
    };
    return types;
}

const CModelExportOptions::CType& CModelExportOptions::TypeOf(EModelFormat format) {
    for (const CType& type : Types()) {
        if (type.format == format)
            return type;
    }
    // A format without a row falls back to the first one, GLB, so the reference is always valid.
    return Types().front();
}

CModelExportOptions::CModelExportOptions(bool hasSelection) : m_hasSelection(hasSelection) {}

void CModelExportOptions::ChooseType(EModelFormat format) {
    m_type = format;
}

bool CModelExportOptions::TakeHeightText(const std::string& text) {
    char* end = nullptr;
    const double mm = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // The range test is negated so that NaN fails too; text after the number, as in "120mm", also
    // fails.
    if (text.empty() || end == text.c_str() || *end != '\0' || !(mm >= kMinPrintHeightMm && mm <= kMaxPrintHeightMm))
        return false;
    m_heightMm = float(mm);
    return true;
}

std::string CModelExportOptions::GetHeightText() const {
    std::ostringstream out;
    // The classic locale keeps a point as the decimal mark and adds no digit grouping.
    out.imbue(std::locale::classic());
    out << m_heightMm;
    return out.str();
}

void CModelExportOptions::ChooseSelectionOnly(bool on) {
    m_selectionOnly = on && m_hasSelection;
}

std::string CModelExportOptions::FileFilter() const {
    const CType& type = TypeOf(m_type);
    std::string label = type.label;
    // Cuts at the first comma: "STL, for 3D printing" ends up as "STL (*.stl)".
    label = label.substr(0, label.find(','));
    return label + " (*" + type.suffix + ")";
}

std::string CModelExportOptions::PathWithSuffix(const std::string& path) const {
    const std::optional<EModelFormat> named = ModelFormatForPath(path);
    // A suffix of another type is kept, not replaced: "ship.stl" with GLB chosen becomes
    // "ship.stl.glb".
    if (named && *named == m_type)
        return path;
    return path + TypeOf(m_type).suffix;
}

CModelExportRequest CModelExportOptions::Request(const std::string& path) const {
    CModelExportRequest request;
    request.format = m_type;
    request.path = PathWithSuffix(path);
    request.heightMm = m_heightMm;
    request.selectionOnly = m_selectionOnly;
    return request;
}
