#pragma once
// Ids of the document's texts (StringsDocument.cpp): the names undo steps are recorded under
// (document/undo/UndoNames.h picks the one for an object type) and the messages of opening
// and saving scene files. The Edit menu's Undo and Redo texts are the frame's
// (FrameStringIds.h).

namespace UndoName {

inline constexpr int kNone = 0;
inline constexpr int kInsertText = 4;
inline constexpr int kInsertFloor = 5;
inline constexpr int kInsertCone = 6;
inline constexpr int kInsertCube = 7;
inline constexpr int kInsertSphere = 8;
inline constexpr int kInsertCylinder = 9;
inline constexpr int kInsertTorus = 10;
inline constexpr int kInsertStar = 11;
inline constexpr int kInsertDodecahedron = 12;
inline constexpr int kRemoveText = 13;
inline constexpr int kRemoveFloor = 14;
inline constexpr int kRemoveCone = 15;
inline constexpr int kRemoveCube = 16;
inline constexpr int kRemoveSphere = 17;
inline constexpr int kRemoveCylinder = 18;
inline constexpr int kRemoveTorus = 28;
inline constexpr int kRemoveStar = 29;
inline constexpr int kRemoveDodecahedron = 30;
inline constexpr int kEditText = 31;
inline constexpr int kInsertVRMLModel = 34;
inline constexpr int kRemoveVRMLModel = 35;
inline constexpr int kMove = 48;
inline constexpr int kRotate = 49;
inline constexpr int kResize = 50;
inline constexpr int kSceneMove = 51;
inline constexpr int kCameraDistance = 52;
inline constexpr int kSpotlightChange = 53;
inline constexpr int kAddMaterial = 54;
inline constexpr int kAddLightScheme = 68;
inline constexpr int kAddBackgroundImage = 70;
inline constexpr int kInsertPyramid = 77;
inline constexpr int kAspectRatio = 79;
inline constexpr int kRenderQuality = 80;
inline constexpr int kDistanceMove = 160;
inline constexpr int kExtrude = 161;
inline constexpr int kLeftJustify = 162;
inline constexpr int kRightJustify = 163;
inline constexpr int kCenterJustify = 164;
inline constexpr int kBold = 165;
inline constexpr int kItalic = 166;
inline constexpr int kShininess = 167;
inline constexpr int kTransparency = 168;
inline constexpr int kTelephotoLens = 169;
inline constexpr int kNormalLens = 170;
inline constexpr int kWideAngleLens = 171;
inline constexpr int kFisheyeLens = 172;
inline constexpr int kFloodlightOff = 173;
inline constexpr int kDimFloodlight = 174;
inline constexpr int kNormalFloodlight = 175;
inline constexpr int kBrightFloodlight = 176;
inline constexpr int kIntensity = 178;
inline constexpr int kColorChange = 179;
inline constexpr int kBevelDepth = 180;
inline constexpr int kBevelType = 181;
inline constexpr int kTextureFrequency = 182;
inline constexpr int kImportTexture = 183;
inline constexpr int kTextureOn = 184;
inline constexpr int kInsertHemisphere = 185;
inline constexpr int kRemoveHemisphere = 186;

}  // namespace UndoName

namespace DocumentString {

// Opening and saving: a headline naming the file, then the reason.
inline constexpr int kOpenFailed = 61700;  // "%1" the file, "%2" the reason
inline constexpr int kSaveFailed = 61701;  // "%1" the file, "%2" the reason
inline constexpr int kCannotRead = 61702;
inline constexpr int kNotAScene = 61703;
inline constexpr int kDamaged = 61704;  // "%1" what is damaged
inline constexpr int kCannotWrite = 61706;
inline constexpr int kEmbeddedItems = 61707;
inline constexpr int kNewerVersion = 61708;
inline constexpr int kTooLarge = 61709;
// After opening: pictures that could not be decoded were left out of the scene.
inline constexpr int kPicturesLeftOut = 61710;

}  // namespace DocumentString
