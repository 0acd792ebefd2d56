#pragma once
// The tool modes the Tools panel switches between, and which tool object takes the mouse in
// each. Tools come in families: one object serves Move and Distance, one Resize and Extrude,
// one Rotate and Spin, each told its mode when it becomes active.

#include <cstdint>
#include <optional>

enum class EToolMode : int32_t {
    kMove = 0,
    kDistance = 1,
    kResize = 2,
    kExtrude = 3,
    kRotate = 4,
    kSpin = 5,
    kRotateOther = 6,  // a rotate-tool mode no command selects
    kUnused = 7,
    kSceneMove = 8,
    kSceneDistance = 9,
    kScale = 10,  // no tool of its own
    kSpotlight = 11,
};

enum class EToolFamily {
    kMove,
    kRotate,
    kResize,
    kSceneMove,
    kSceneDistance,
    kSpotlight,
};

inline constexpr int kToolFamilyCount = int(EToolFamily::kSpotlight) + 1;

struct CToolChoice {
    EToolFamily family;
    int subMode;   // the family's own mode (0 Move / 1 Distance, 0 Resize / 1 Extrude, ...)
    int cursorId;  // the cursor the view gives the tool, 0 for the tool's own
};

namespace ToolModes {

// Cursor resources the view gives the rotate tool.
inline constexpr int kRotateCursor = 281;
inline constexpr int kSpinCursor = 403;
inline constexpr int kRotateOtherCursor = 404;

// The tool that takes over in a mode; none for the modes that only change the stored mode
// (7 and Scale) and for values outside the table.
std::optional<CToolChoice> ToolFor(int32_t mode);

}  // namespace ToolModes
