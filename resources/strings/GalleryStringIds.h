#pragma once
// Ids of the gallery's texts (StringsGallery.cpp): the category folder names, the " None"
// background, the Add, Rename and Delete titles and hints (a base plus the category's
// offset: 0 material, 1 background, 2 light scheme, 3 VRML object, 4 object) and the
// messages of applying an item. The undo names are the document's (DocumentStringIds.h).

namespace GalleryString {

inline constexpr int kFolderLights = 1;
inline constexpr int kFolderMaterials = 2;
inline constexpr int kFolderBackgrounds = 3;
inline constexpr int kFolderObjects = 20;
inline constexpr int kFolderModels = 21;
inline constexpr int kNoneBackground = 45;  // " None": the leading space sorts it first
inline constexpr int kDeleteQuestion = 46;
inline constexpr int kCannotDelete = 47;
inline constexpr int kCannotRename = 55;
inline constexpr int kAddButton = 192;
inline constexpr int kRenameButton = 193;
inline constexpr int kDeleteButton = 194;
inline constexpr int kAddTitleBase = 600;
inline constexpr int kDeleteTitleBase = 605;
inline constexpr int kRenameTitleBase = 610;
inline constexpr int kAddHintBase = 620;
inline constexpr int kRenameHintBase = 630;
inline constexpr int kBackgroundNotFound = 63001;  // "%1" = the path
inline constexpr int kTextureNotFound = 63002;
inline constexpr int kModelNotFound = 63003;
inline constexpr int kModelRefused = 63004;  // "%1" = why the model was refused
inline constexpr int kItemsLeftOut = 63020;  // "%1" = how many item files

}  // namespace GalleryString
