#pragma once
// The Export Animation dialog's decisions, without a window: the file type, the motion, the
// length and frame rate, the picture size (400 high by default, as wide as the scene's
// proportions make it), the anti-aliasing passes, and the selected object alone (offered
// only when something is selected). The dialog shows this state and passes the user's
// clicks and typing in; Request() is what SceneAnimation::Export is asked for.

#include <string>
#include <vector>

#include "scene/SceneAnimation.h"

class CAnimationExportOptions {
public:
    struct CFormat {
        EAnimationFormat format;
        const char* label;   // as the dialog and the save dialog's filter show it
        const char* suffix;  // with its dot
    };
    // In the order the dialog lists them.
    static const std::vector<CFormat>& Formats();
    static const CFormat& FormatOf(EAnimationFormat format);

    static constexpr double kMaxSeconds = 60.0;
    static constexpr int kMaxFps = 50;
    static constexpr int kMaxSide = 3000;  // pixels, as the still export
    static constexpr int kMaxPasses = 16;
    static constexpr int kDefaultHeight = 400;  // pixels

    // The boxes the user types in, in the order OK checks them.
    enum class EField { kNone, kSeconds, kFps, kWidth, kHeight, kPasses };
    struct CTexts {
        std::string seconds, fps, width, height, passes;
    };

    // `aspect` is the scene's width over its height.
    CAnimationExportOptions(bool hasSelection, float aspect);

    void ChooseFormat(EAnimationFormat format) { m_format = format; }
    EAnimationFormat GetFormat() const { return m_format; }
    void ChooseMotion(EMotion motion) { m_motion = motion; }
    EMotion GetMotion() const { return m_motion; }

    bool IsSelectionChoiceEnabled() const { return m_hasSelection; }
    // Ignored without a selection.
    void ChooseSelectionOnly(bool on) { m_selectionOnly = on && m_hasSelection; }
    bool IsSelectionOnly() const { return m_selectionOnly; }

    CTexts GetTexts() const;
    // Takes every box when all are in range and make at most CAnimationRequest::kMaxFrames
    // frames; otherwise keeps the values as they were and names the first box at fault.
    EField TakeTexts(const CTexts& texts);
    // The string id of the message for a box at fault.
    static int MessageFor(EField field);

    int GetFrames() const;
    // The size written: an MP4 takes even sides, so an odd one loses a pixel.
    int GetWidth() const;
    int GetHeight() const;

    // "Animated GIF (*.gif)" for the save dialog.
    std::string FileFilter() const;
    // The chosen path with the type's suffix added when it has another (or none).
    std::string PathWithSuffix(const std::string& path) const;
    CAnimationRequest Request() const;

private:
    EAnimationFormat m_format = EAnimationFormat::kGif;
    EMotion m_motion = EMotion::kTurntable;
    double m_seconds = 3.0;
    int m_fps = 12;
    int m_width = kDefaultHeight;
    int m_height = kDefaultHeight;
    int m_passes = 4;
    bool m_hasSelection = false;
    bool m_selectionOnly = false;
};
