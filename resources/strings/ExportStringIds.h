#pragma once
// The string ids the Export and Render Quality commands show. The texts live in
// resources/strings/StringsExport.cpp.

namespace ExportStringId {

enum : int {
    kRenderQualityHint = 59,  // "Hint\n..." for the Render Quality dialog's hint box
    kExportFileTitle = 78,    // the save dialog's title
    kCannotExport = 190,
    kExportedCorrectly = 191,
    kCaption = 4001,  // "Orvia", the caption of the export's message boxes
    // The save dialog's file types, "description|pattern|" each, in the list's order.
    kFilterBmp = 3015,
    kFilterGif = 3002,
    kFilterJpg = 3004,
    kFilterPcx = 3007,
    kFilterTga = 3010,
    kFilterTif = 3011,
    kFilterWmf = 3012,
};

}  // namespace ExportStringId
