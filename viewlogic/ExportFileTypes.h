#pragma once
// The file types of the Export command's save dialog: their filter strings, the format each
// filter index stands for, and the names the dialog proposes and returns.
//
// A filter index counts from 1 in the list's order (BMP, GIF, JPG, PCX, TGA, TIF, WMF, PNG), as
// the "LastExportFormat" setting stores it; the format is index - 1.

#include <optional>
#include <string>
#include <vector>

#include "picture/PictureFormat.h"

namespace ExportFileTypes {

constexpr int kFirstIndex = 1;
constexpr int kTypeCount = 8;

struct CFilter {
    std::string description;  // "BMP - OS/2 or Windows Bitmap"
    std::string pattern;      // "*.bmp"
};

// The eight filter strings joined in the list's order ("description|pattern|" each).
std::string FilterString();
// Splits "description|pattern|description|pattern|..." into its pairs; a description with
// no pattern after it is dropped.
std::vector<CFilter> ParseFilterString(const std::string& filter);

// The format of a filter index; nothing for an index outside 1..8.
std::optional<EPictureFormat> FormatOfIndex(int filterIndex);
int IndexOfFormat(EPictureFormat format);
// The stored index when it names a type, else the first type (a damaged setting).
int ValidIndexOr1(int filterIndex);
// The type a stored "LastExportFormat" names; the first type for a damaged setting.
EPictureFormat StoredFormat(int filterIndex);

// The name proposed for the picture: the document's file name without its extension, or
// nothing when the document has no path or its name has no ".". "/" and "\" both separate.
std::string InitialFileName(const std::string& documentPath);
// The path the picture is written to: a name given without an extension gets the chosen
// type's ("ship" -> "ship.gif"); a name with one keeps it.
std::string TargetPath(const std::string& chosenPath, EPictureFormat format);
// The type the picture is written as: the one its name's extension names when it names one
// of the types ("ship.png" is a PNG whatever type was clicked), else the type clicked.
EPictureFormat ChosenFormat(const std::string& chosenPath, EPictureFormat clicked);
// The folder remembered for the next export: the path less its file name and the separator.
std::string ExportFolder(const std::string& chosenPath);

}  // namespace ExportFileTypes
