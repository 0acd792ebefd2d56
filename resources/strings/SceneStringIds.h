#pragma once
// Ids of the scene model's texts (StringsScene.cpp).

namespace SceneString {

inline constexpr int kTextureTooLarge = 4005;     // "%s" the texture, "%d" "%d" the largest size
inline constexpr int kTextureLoadFailed = 63012;  // "%1" = the texture's file

}  // namespace SceneString
