#pragma once
// The control ids of the Color, Material and Studio panels and of the Edit Colors dialog.
// A panel's control sends its id as its command; the panels' command targets handle them.

namespace ColourControl {
inline constexpr int kIntensityLabel = 102;
inline constexpr int kIntensity = 103;
inline constexpr int kPalette = 104;
inline constexpr int kColourLabel = 105;
inline constexpr int kEditColours = 657;
}  // namespace ColourControl

namespace EditColoursControl {
inline constexpr int kDialog = 411;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kRed = 106;
inline constexpr int kGreen = 107;
inline constexpr int kBlue = 108;
inline constexpr int kWell = 1043;
inline constexpr int kApply = 12321;
inline constexpr int kAdd = 12322;
inline constexpr int kUpdate = 12323;
inline constexpr int kDelete = 12324;
}  // namespace EditColoursControl

namespace PropertyControl {
inline constexpr int kImport = 83;
inline constexpr int kPreview = 84;
inline constexpr int kShininessLabel = 85;
inline constexpr int kTransparencyLabel = 86;
inline constexpr int kTextureLabel = 87;
inline constexpr int kShininess = 88;
inline constexpr int kTransparency = 89;
inline constexpr int kFrequencyLabel = 2883;
inline constexpr int kFrequencySpin = 3040;
inline constexpr int kFrequencyEdit = 3041;
inline constexpr int kFrequency = 3042;
inline constexpr int kTextureOn = 3043;
}  // namespace PropertyControl

namespace StudioControl {
inline constexpr int kFisheye = 2992;
inline constexpr int kWideAngle = 2993;
inline constexpr int kNormalLens = 2994;
inline constexpr int kTelephoto = 2995;
inline constexpr int kBright = 2996;
inline constexpr int kNormalLight = 2997;
inline constexpr int kDim = 2998;
inline constexpr int kOff = 2999;
inline constexpr int kLensLabel = 3034;
inline constexpr int kFloodlightLabel = 3035;
}  // namespace StudioControl
