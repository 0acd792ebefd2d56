#pragma once
// Ids of the application's texts in the string table (StringsApp.cpp; the document
// strings, kDocumentStrings, are the frame's). Ids from 63100 on are texts this program added: help pages
// instead of a help file, and the About box's lines, the save question.

namespace AppString {

inline constexpr int kVersionLine = 81;          // the version line of the start-up picture
inline constexpr int kLoading = 4002;            // "Loading"
inline constexpr int kInterfaceFontFace = 6104;  // "Arial"
inline constexpr int kOpenTitle = 61440;         // the open dialog's title
inline constexpr int kErrorCaption = 63000;      // "Quillon Orvia - Error"
inline constexpr int kInsertDisc = 63006;        // "%1" = the disc's label
inline constexpr int kInsertUnlabelledDisc = 63100;
inline constexpr int kHelpMissing = 63101;   // "%1" = the help page
inline constexpr int kHelpNotShown = 63102;  // "%1" = the help page, "%2" = its folder
inline constexpr int kAboutTitle = 63103;
inline constexpr int kAboutTagLine = 63104;  // the line near the top of the About box
inline constexpr int kAboutOk = 63105;
inline constexpr int kAskToSave = 63106;  // "%1" = the document's title
inline constexpr int kUntitled = 63107;
inline constexpr int kSaveAsTitle = 63108;
inline constexpr int kPictureNotRenewed = 63120;  // "%1" = the picture file, "%2" = why

}  // namespace AppString
