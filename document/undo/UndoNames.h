#pragma once
// The string ids of the names undo groups are recorded under (their texts are in
// resources/strings/StringsDocument.cpp), and of the Edit menu's Undo and Redo texts (in
// StringsFrame.cpp).

namespace UndoName {

enum : int {
    kNone = 0,
    kInsertText = 4,
    kInsertFloor = 5,
    kInsertCone = 6,
    kInsertCube = 7,
    kInsertSphere = 8,
    kInsertCylinder = 9,
    kInsertTorus = 10,
    kInsertStar = 11,
    kInsertDodecahedron = 12,
    kRemoveText = 13,
    kRemoveFloor = 14,
    kRemoveCone = 15,
    kRemoveCube = 16,
    kRemoveSphere = 17,
    kRemoveCylinder = 18,
    kRemoveTorus = 28,
    kRemoveStar = 29,
    kRemoveDodecahedron = 30,
    kEditText = 31,
    kInsertVRMLModel = 34,
    kRemoveVRMLModel = 35,
    kMove = 48,
    kRotate = 49,
    kResize = 50,
    kSceneMove = 51,
    kCameraDistance = 52,
    kSpotlightChange = 53,
    kAddMaterial = 54,
    kAddLightScheme = 68,
    kAddBackgroundImage = 70,
    kInsertPyramid = 77,
    kAspectRatio = 79,
    kRenderQuality = 80,
    kDistanceMove = 160,
    kExtrude = 161,
    kLeftJustify = 162,
    kRightJustify = 163,
    kCenterJustify = 164,
    kBold = 165,
    kItalic = 166,
    kShininess = 167,
    kTransparency = 168,
    kTelephotoLens = 169,
    kNormalLens = 170,
    kWideAngleLens = 171,
    kFisheyeLens = 172,
    kFloodlightOff = 173,
    kDimFloodlight = 174,
    kNormalFloodlight = 175,
    kBrightFloodlight = 176,
    kIntensity = 178,
    kColorChange = 179,
    kBevelDepth = 180,
    kBevelType = 181,
    kTextureFrequency = 182,
    kImportTexture = 183,
    kTextureOn = 184,
    kInsertHemisphere = 185,
    kRemoveHemisphere = 186,
};

// The Edit menu: "&Undo %1\tCtrl+Z" with the newest group's name, "&Undo\tCtrl+Z" when
// there is nothing to undo; likewise for Redo.
enum : int {
    kUndoMenuNamed = 32,
    kRedoMenuNamed = 33,
    kUndoMenuPlain = 36,
    kRedoMenuPlain = 37,
};

// The names an object of that type code is inserted (pasted) and removed (deleted, cut)
// under; kNone for types without one (the pyramid among them).
int InsertNameId(int type);
int RemoveNameId(int type);

}  // namespace UndoName
