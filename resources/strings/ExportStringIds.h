#pragma once
// Ids of the texts the Export and Render Quality commands show (StringsExport.cpp).

namespace ExportString {

inline constexpr int kRenderQualityHint = 59;  // "Hint\n..." for the Render Quality dialog's hint box
inline constexpr int kExportFileTitle = 78;    // the save dialog's title
inline constexpr int kCannotExport = 190;
inline constexpr int kExportedCorrectly = 191;
inline constexpr int kCaption = 4001;  // "Orvia", the caption of the export's message boxes
// The save dialog's file types, "description|pattern|" each, in the list's order.
inline constexpr int kFilterBmp = 3015;
inline constexpr int kFilterGif = 3002;
inline constexpr int kFilterJpg = 3004;
inline constexpr int kFilterPcx = 3007;
inline constexpr int kFilterTga = 3010;
inline constexpr int kFilterTif = 3011;
inline constexpr int kFilterWmf = 3012;
inline constexpr int kFilterPng = 3016;
// Export Model.
inline constexpr int kExportModelTitle = 3201;  // the dialog's and the save dialog's title
inline constexpr int kModelHeightRange = 3202;  // the height box's range message
inline constexpr int kModelLeftOut = 3203;      // followed by what a model file cannot carry
inline constexpr int kModelNotClosed = 3204;    // followed by the objects that are not closed solids
inline constexpr int kModelExporting = 3205;    // the progress window's text
// Export Animation.
inline constexpr int kExportAnimationTitle = 3211;   // the dialog's and the save dialog's title
inline constexpr int kAnimationSecondsRange = 3212;  // the range messages of the boxes
inline constexpr int kAnimationFpsRange = 3213;
inline constexpr int kAnimationSizeRange = 3214;
inline constexpr int kAnimationPassesRange = 3215;
inline constexpr int kAnimationRendering = 3216;  // the progress text, %1 of %2 frames

}  // namespace ExportString
