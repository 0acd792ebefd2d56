#pragma once
// What the Export options dialog decides, without the dialog: the picture's size and colour
// depth, the palette and the two GIF options, which of their controls are enabled, and the
// choices kept in the settings from one export to the next. CExportDialog shows this state
// and passes the user's clicks and typing in.
//
// The file type is chosen before the dialog opens (in the save dialog) and fixes which depth
// buttons are enabled; a stored depth the type cannot take is changed to the one it can
// (PictureFormats::ForcedDepth: 256 Color for GIF, 24-bit otherwise). PNG is offered at 24
// and 32 bits; its "Transparent Background" (as GIF's, without a backdrop picture) gives it a
// real alpha channel.
//
// With "Maintain Aspect Ratio" the size follows the scene's proportions: leaving one size box
// after changing it brings the other in line, and switching the option on (or opening with
// it on) brings the width in line with the height.

#include <cstdint>
#include <optional>
#include <string>

#include "scene/CPictureRequest.h"

class CSettingsKey;

class CExportOptions {
public:
    static constexpr int kMinSide = 1;     // pixels
    static constexpr int kMaxSide = 3000;  // pixels
    // The depth and aspect option before the settings are read, and when they hold nothing.
    static constexpr EColourDepth kInitialDepth = EColourDepth::k256Colour;
    static constexpr int32_t kDefaultMaintainAspectRatio = 1;
    // Proportions closer than this to the scene's count as the scene's.
    static constexpr double kAspectTolerance = 0.0001;

    // What became of the size boxes' text.
    enum class ESizeEdit {
        kIgnored,  // nothing to do
        kTaken,    // both sizes taken, one of them brought in line: show both again
        kRefused,  // a box holds no number from 1 to 3000: show the range message
    };

    // As the Export command makes it: the chosen file type, the scene's width / height,
    // whether a backdrop picture exists, and the scene window's client size.
    CExportOptions(EPictureFormat format, float aspectRatio, bool backdropPresent, int width, int height);

    // The dialog opens: reads the stored depth (nothing written when missing) and aspect
    // option (1 written when missing), applies the file type's rules and, with the aspect
    // option on, brings the width in line. Without settings the initial values stay.
    void Open(CSettingsKey* settings);
    // After OK: the depth and the aspect option, for the next export.
    void SaveSettings(CSettingsKey& settings) const;

    // --- colour depth
    bool IsDepthEnabled(EColourDepth depth) const;
    // A depth button was clicked; false (and nothing changes) for a disabled one.
    bool ChooseDepth(EColourDepth depth);
    EColourDepth GetColourDepth() const { return m_colourDepth; }
    int GetBitsPerPixel() const { return m_bitsPerPixel; }
    bool IsGreyscale() const { return m_colourDepth == EColourDepth::k256Grey; }

    // --- palette (only with 256 Color)
    bool IsPaletteEnabled() const { return m_colourDepth == EColourDepth::k256Colour; }
    void ChoosePalette(EPalette palette) { m_palette = palette; }
    EPalette GetPalette() const { return m_palette; }
    bool IsWebSafe() const { return m_palette == EPalette::kWebSafe; }

    // --- GIF options: enabled for GIF and PNG without a backdrop picture; after a click on
    // "Transparent Background", "Anti-alias to Background" is enabled only while it is checked.
    bool IsTransparentEnabled() const { return m_transparencyEnabled; }
    bool IsAntiAliasToBackgroundEnabled() const { return m_antiAliasEnabled; }
    bool GetTransparent() const { return m_transparent; }
    bool GetAntiAliasToBackground() const { return m_antiAliasToBackground; }
    void ClickTransparent();
    void ClickAntiAliasToBackground();

    // --- size; the texts are the two boxes' contents
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool GetMaintainAspectRatio() const { return m_maintainAspectRatio; }
    ESizeEdit ClickMaintainAspectRatio(const std::string& widthText, const std::string& heightText);
    // Focus left a size box: with the aspect option on and a number there that differs from
    // the stored one, both are taken and the other side follows.
    ESizeEdit LeaveWidth(const std::string& widthText, const std::string& heightText);
    ESizeEdit LeaveHeight(const std::string& widthText, const std::string& heightText);
    // OK: takes both sizes; false keeps the dialog open (show the range message).
    bool Accept(const std::string& widthText, const std::string& heightText);

    EPictureFormat GetFormat() const { return m_format; }
    // The picture the accepted choices ask for: the scene at its proportions stretched to
    // the size, and the GIF options whatever the type (they can only be changed for GIF).
    CPictureRequest Request() const;
    float GetAspectRatio() const { return m_aspectRatio; }
    bool IsBackdropPresent() const { return m_backdropPresent; }

    // --- pure rules
    // A size box's number: digits with optional blanks around them; nothing otherwise.
    static std::optional<int> ParseSide(const std::string& text);
    // The number typed, read as an integer the lenient way (leading digits; 0 without any).
    static int64_t TypedNumber(const std::string& text);
    static bool IsSideInRange(int64_t side) { return side >= kMinSide && side <= kMaxSide; }
    // A size box's text that OK takes: a number from 1 to 3000.
    static bool IsValidSide(const std::string& text);
    // The other side for the scene's proportions, rounded half away from zero; the side as
    // it is when the two already match within kAspectTolerance.
    static int WidthInLine(int width, int height, float aspectRatio);
    static int HeightInLine(int width, int height, float aspectRatio);
    // The text shown when a size is refused.
    static std::string RangeMessage();

private:
    enum class ESide { kWidth, kHeight };
    void ApplyFileType();
    bool TakeSizes(const std::string& widthText, const std::string& heightText);
    ESizeEdit LeaveSide(ESide side, const std::string& widthText, const std::string& heightText);

    int m_width;
    int m_height;
    EColourDepth m_colourDepth = kInitialDepth;
    bool m_maintainAspectRatio = kDefaultMaintainAspectRatio != 0;
    EPictureFormat m_format;
    int m_bitsPerPixel = 8;
    EPalette m_palette = EPalette::kOptimized;
    bool m_antiAliasToBackground = true;
    bool m_transparent = true;
    bool m_backdropPresent;
    float m_aspectRatio;
    bool m_transparencyEnabled = false;
    bool m_antiAliasEnabled = false;
};
