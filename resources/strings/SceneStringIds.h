#pragma once
// Ids of the scene model's texts (StringsScene.cpp).

namespace SceneString {

inline constexpr int kTextureTooLarge = 4005;     // "%s" the texture, "%d" "%d" the largest size
inline constexpr int kTextureLoadFailed = 63012;  // "%1" = the texture's file
// Models refused before they are read: "%1" the model, "%2" the file it names or a limit.
inline constexpr int kModelNotOpened = 63220;
inline constexpr int kModelNamesNonFile = 63221;
inline constexpr int kModelIncludesItself = 63222;
inline constexpr int kModelTooDeep = 63223;
inline constexpr int kModelTooManyFiles = 63224;
inline constexpr int kModelBinary = 63225;
inline constexpr int kModelNoHeader = 63227;
inline constexpr int kModelTooLong = 63228;
inline constexpr int kModelIncludesALoop = 63229;
inline constexpr int kTextCut = 63226;  // "%1" the most characters a text holds

}  // namespace SceneString
