/*
 * Links the export dialog's filter numbers, the picture formats and the file names. The filter
 * text is joined from string resources in list order and can be split into pairs again. Indexes
 * turn into formats by plain arithmetic, so the list and EPictureFormat must keep the same order.
 * An extension in the chosen name outranks the clicked type when it names a known format.
 */
#include "viewlogic/ExportFileTypes.h"

#include "base/CFilePath.h"
#include "resources/strings/StringTable.h"
#include "resources/strings/ExportStringIds.h"

namespace {

// The list's order; the position is the filter index - 1 and the format's value.
constexpr int kFilterIds[ExportFileTypes::kTypeCount] = {
    ExportString::kFilterBmp, ExportString::kFilterGif, ExportString::kFilterJpg, ExportString::kFilterPcx,
    ExportString::kFilterTga, ExportString::kFilterTif, ExportString::kFilterWmf, ExportString::kFilterPng,
};

}  // namespace

namespace ExportFileTypes {

std::string FilterString() {
    std::string filter;
    for (int id : kFilterIds)
        filter += StringTable::Load(id);
    return filter;
}

std::vector<CFilter> ParseFilterString(const std::string& filter) {
    std::vector<CFilter> filters;
    size_t start = 0;
    while (start < filter.size()) {
        const size_t bar = filter.find('|', start);
        if (bar == std::string::npos)
            break;
        const size_t end = filter.find('|', bar + 1);
        const std::string pattern =
            filter.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
        // An empty pattern drops its pair: "A||B|*.b|" yields only B.
        if (!pattern.empty())
            filters.push_back({filter.substr(start, bar - start), pattern});
        // The last pattern may lack its closing bar; it has been taken by now.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return filters;
}

std::optional<EPictureFormat> FormatOfIndex(int filterIndex) {
    // Index 1 gives value 0 and 8 gives 7; 0 and 9 give nothing.
    if (filterIndex < kFirstIndex || filterIndex >= kFirstIndex + kTypeCount)
        return std::nullopt;
    return EPictureFormat(filterIndex - kFirstIndex);
}

int IndexOfFormat(EPictureFormat format) {
    return int(format) + kFirstIndex;
}

int ValidIndexOr1(int filterIndex) {
    return FormatOfIndex(filterIndex) ? filterIndex : kFirstIndex;
}

EPictureFormat StoredFormat(int filterIndex) {
    // ValidIndexOr1 returns only indexes that FormatOfIndex accepts, so the optional holds a value
    // here.
    return *FormatOfIndex(ValidIndexOr1(filterIndex));
}

std::string InitialFileName(const std::string& documentPath) {
    return CFilePath(documentPath).GetFileTitle();
}

std::string TargetPath(const std::string& chosenPath, EPictureFormat format) {
    CFilePath path(chosenPath);
    // Without a file name there is nothing to extend, so the path comes back unchanged.
    if (path.GetFileName().empty() || !path.GetExtension().empty())
        return chosenPath;
    path.SetExtension(PictureFormats::Extension(format));
    return path.GetPath();
}

EPictureFormat ChosenFormat(const std::string& chosenPath, EPictureFormat clicked) {
    return PictureFormats::FormatOfExtension(CFilePath(chosenPath).GetExtension()).value_or(clicked);
}

std::string ExportFolder(const std::string& chosenPath) {
    return CFilePath(chosenPath).GetFolder();
}

}  // namespace ExportFileTypes
