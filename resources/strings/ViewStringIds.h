#pragma once
// Ids of the scene view's texts (StringsView.cpp).

namespace ViewString {

inline constexpr int kSceneSetupHint = 76;  // "Hint\n..." for the Scene Setup dialog's hint box
inline constexpr int kCommandFailed = 61705;

}  // namespace ViewString
