#pragma once
// String ids of the Color, Material and Studio panels and of the Edit Colors dialog
// (StringsLookPanels.cpp): labels, the controls' prompts (hint-line text, line break,
// tooltip) and the dialog's texts.

namespace LookPanelString {
// Color panel
inline constexpr int kColourLabel = 63008;     // "Color"
inline constexpr int kIntensityLabel = 63009;  // "Spotlight Intensity"
inline constexpr int kEditColours = 63010;     // "Edit Colors"
inline constexpr int kCellHint = 63011;        // "%d" red, green, blue of the cell
inline constexpr int kIntensityStatus = 188;
inline constexpr int kEditColoursStatus = 189;
inline constexpr int kIntensityPrompt = 103;
inline constexpr int kEditColoursPrompt = 657;
// Material panel
inline constexpr int kShininessLabel = 199;
inline constexpr int kTransparencyLabel = 201;
inline constexpr int kTextureLabel = 202;
inline constexpr int kTextureOnText = 197;
inline constexpr int kImportText = 198;
inline constexpr int kFrequencyLabel = 200;
inline constexpr int kImportPrompt = 83;
inline constexpr int kPreviewPrompt = 84;
inline constexpr int kShininessPrompt = 88;
inline constexpr int kTransparencyPrompt = 89;
inline constexpr int kFrequencySpinPrompt = 3040;
inline constexpr int kFrequencyEditPrompt = 3041;
inline constexpr int kFrequencyPrompt = 3042;
inline constexpr int kTextureOnPrompt = 3043;
inline constexpr int kImportTitle = 63200;        // "Import Texture"
inline constexpr int kAllPicturesFilter = 63201;  // every picture the program reads
// Studio panel
inline constexpr int kFloodlightLabel = 203;
inline constexpr int kLensLabel = 204;
inline constexpr int kFisheyePrompt = 2992;
inline constexpr int kWideAnglePrompt = 2993;
inline constexpr int kNormalLensPrompt = 2994;
inline constexpr int kTelephotoPrompt = 2995;
inline constexpr int kBrightPrompt = 2996;
inline constexpr int kNormalLightPrompt = 2997;
inline constexpr int kDimPrompt = 2998;
inline constexpr int kOffPrompt = 2999;
// Edit Colors dialog
inline constexpr int kNotInPalette = 3045;
inline constexpr int kRedPrompt = 106;
inline constexpr int kGreenPrompt = 107;
inline constexpr int kBluePrompt = 108;
inline constexpr int kApply = 63202;    // "&Apply"
inline constexpr int kAdd = 63203;      // "A&dd"
inline constexpr int kUpdate = 63204;   // "&Update"
inline constexpr int kDelete = 63205;   // "D&elete"
inline constexpr int kColours = 63206;  // "Colors"
inline constexpr int kOk = 63207;
inline constexpr int kCancel = 63208;
inline constexpr int kRed = 63209;
inline constexpr int kGreen = 63210;
inline constexpr int kBlue = 63211;
inline constexpr int kWell = 63212;  // "Current color"
}  // namespace LookPanelString
