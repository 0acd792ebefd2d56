#pragma once
// The sections and values of the settings store, by the text they are stored under. Where
// the string table holds the same text, its id is noted so the two stay in step.

// The product key: Quillon/Orvia/1.0.
inline constexpr char kSettingsProduct[] = "Orvia";
inline constexpr char kSettingsVersion[] = "1.0";

// Machine-wide.
inline constexpr char kSectionDirectories[] = "Directories";      // string 2936
inline constexpr char kValueAppDir[] = "AppDir";                  // string 2937
inline constexpr char kValueVrmlDir[] = "VrmlDir";                // string 2966
inline constexpr char kValueBackgroundsDir[] = "BackgroundsDir";  // string 2968
inline constexpr char kValueTexturesDir[] = "TexturesDir";        // string 2970
inline constexpr char kValueGalleryRootDir[] = "GalleryRootDir";  // string 2935
inline constexpr char kSectionCDLabels[] = "CDLabels";            // string 63005
inline constexpr char kValueDefaultDisc[] = "Default";            // string 63004
inline constexpr char kSectionTextWizards[] = "TextWizards";
inline constexpr char kSectionSceneWizards[] = "SceneWizards";
inline constexpr char kValueWizardLabel[] = "Label";
inline constexpr char kValueWizardDirectory[] = "Directory";
inline constexpr char kValueWizardHint[] = "Hint";

// Per-user ("Directories" as above).
inline constexpr char kValueSaveOpenDir[] = "SaveOpenDir";                    // string 2945
inline constexpr char kValueImportDir[] = "ImportDir";                        // string 2948
inline constexpr char kValueExportDir[] = "ExportDir";                        // string 2947
inline constexpr char kSectionImportExport[] = "Import/Export";               // string 2949
inline constexpr char kValueColourDepth[] = "ColourDepth";                    // string 2950
inline constexpr char kValueWidth[] = "Width";                                // string 2951
inline constexpr char kValueHeight[] = "Height";                              // string 2952
inline constexpr char kValueMaintainAspectRatio[] = "Maintain Aspect Ratio";  // string 2953
inline constexpr char kValueLastExportFormat[] = "LastExportFormat";          // string 4003
inline constexpr char kValueLastImportFormat[] = "LastImportFormat";          // string 4004
inline constexpr char kSectionSettings[] = "Settings";
inline constexpr char kValueWizards[] = "Wizards";
inline constexpr char kValueStyle[] = "Style";
inline constexpr char kValueWindowX[] = "x";
inline constexpr char kValueWindowY[] = "y";
inline constexpr char kValueWindowWidth[] = "width";
inline constexpr char kValueWindowHeight[] = "height";
inline constexpr char kValueOLEResolution[] = "OLEResolution";
inline constexpr char kValueOLEAntiAlias[] = "OLE_AA";
inline constexpr char kValueAspectRatio[] = "AspectRatio";  // string 71
inline constexpr char kSectionColours[] = "Colours";
inline constexpr char kValueColourTable[] = "ColourTable";
inline constexpr char kSectionTab[] = "Tab";
