#pragma once
// The defaults of the settings store, and the settings the application makes sure of at
// start-up. The other defaults are written by the parts of the program that read them (the
// window rectangle by the main frame, the embedded-picture quality by the document, the
// export and import formats by their commands), each with ReadNumberOrWriteDefault and the
// constant below.
//
// The folders were Windows paths ("C:\ORVIA", "Bitmaps\Textures"). Here the application
// folder defaults to the installed data folder, which only the caller can find (it lies
// relative to the executable), and the media folders below it use "/".

#include <cstdint>
#include <string>

class CSettingsKey;

// Machine-wide, "Directories".
inline constexpr char kDefaultVrmlDir[] = "VRML";
inline constexpr char kDefaultBackgroundsDir[] = "Bitmaps/Backgrounds";
inline constexpr char kDefaultTexturesDir[] = "Bitmaps/Textures";
inline constexpr char kDefaultGalleryRootDir[] = "Gallery";  // string 22

// Per-user, "Import/Export".
inline constexpr int32_t kDefaultColourDepth = 0;
inline constexpr int32_t kDefaultExportWidth = 640;   // pixels
inline constexpr int32_t kDefaultExportHeight = 480;  // pixels
inline constexpr int32_t kDefaultMaintainAspectRatio = 0;
inline constexpr int32_t kDefaultLastExportFormat = 1;  // file-type index, from 1
inline constexpr int32_t kDefaultLastImportFormat = 1;

// Per-user, "Settings".
inline constexpr int32_t kDefaultRunWizards = 1;
inline constexpr int32_t kDefaultWindowStyle = 0;
inline constexpr int32_t kWindowStyleMaximised = 0x1000000;
inline constexpr int32_t kWindowStyleMinimised = 0x20000000;
inline constexpr int32_t kDefaultWindowX = 6;  // pixels
inline constexpr int32_t kDefaultWindowY = 6;
inline constexpr int32_t kDefaultWindowWidth = 478;
inline constexpr int32_t kDefaultWindowHeight = 542;
inline constexpr int32_t kDefaultOLEResolution = 96;  // dots per inch
inline constexpr int32_t kDefaultOLEAntiAlias = 4;    // render passes: 4 on, 1 off
inline constexpr int32_t kDefaultAspectRatio = 100;   // percent

// What the application keeps from its start-up reading of the settings.
struct CStartupSettings {
    std::string appFolder;
    std::string vrmlFolder;
    std::string backgroundsFolder;
    std::string texturesFolder;
    std::string discLabel;                          // empty when none is set; never written
    int32_t runStartupWizard = kDefaultRunWizards;  // 1: the Startup Wizard opens on new scenes
    int32_t windowStyle = kDefaultWindowStyle;      // kWindowStyleMaximised, ... at the last close
};

// Reads the start-up settings, writing each missing default: machine-wide the application
// folder (`installedDataFolder`) and the three media folders; per user the three remembered
// folders (empty), the export colour depth, size and aspect option, the Startup Wizard option
// and the window style. Where the machine-wide scope is not written (the program's own key
// only reads it) the defaults still apply for this run.
CStartupSettings ReadStartupSettings(CSettingsKey& user, CSettingsKey& machine,
                                     const std::string& installedDataFolder);
