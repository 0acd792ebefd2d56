#pragma once
// Ids of the Text and Bevel panels' texts (StringsTextPanels.cpp): their labels, the face
// the font list starts on, and what the hint line says about a face or characters that
// cannot be drawn or are drawn in another face. The controls' prompts are the strings with
// the controls' own ids (panels/TextPanelIds.h).

namespace TextPanelString {
inline constexpr int kDefaultFace = 4000;         // "Times New Roman"
inline constexpr int kTextLabel = 205;            // "Text"
inline constexpr int kFontLabel = 206;            // "Font"
inline constexpr int kDepthLabel = 195;           // "Bevel Depth"
inline constexpr int kTypeLabel = 196;            // "Bevel Type"
inline constexpr int kFaceReplaced = 62300;       // "%1" the face asked for, "%2" the one drawn
inline constexpr int kCharactersMissing = 62301;  // "%1" the face, "%2" the characters
inline constexpr int kNothingDrawn = 62302;       // no argument
// "%1" the face, "%2" the characters it lacks, "%3" the faces (quoted) that draw them
inline constexpr int kCharactersFromFallback = 62303;
}  // namespace TextPanelString
