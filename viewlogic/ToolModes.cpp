/*
 * Looks up a stored mode number in a fixed table and answers with the tool family, its sub-mode
 * and a cursor id, keeping no state.
 */
#include "viewlogic/ToolModes.h"

namespace ToolModes {

std::optional<CToolChoice> ToolFor(int32_t mode) {
    // The enum has a fixed underlying type, so the cast accepts any int32_t; a number outside the
    // table, such as 42, matches no case and reaches the nullopt below.
    switch (EToolMode(mode)) {
    case EToolMode::kMove:
        return CToolChoice{EToolFamily::kMove, 0, 0};
    case EToolMode::kDistance:
        return CToolChoice{EToolFamily::kMove, 1, 0};
    case EToolMode::kResize:
        return CToolChoice{EToolFamily::kResize, 0, 0};
    case EToolMode::kExtrude:
        return CToolChoice{EToolFamily::kResize, 1, 0};
    case EToolMode::kRotate:
        return CToolChoice{EToolFamily::kRotate, 0, kRotateCursor};
    case EToolMode::kSpin:
        return CToolChoice{EToolFamily::kRotate, 1, kSpinCursor};
    case EToolMode::kRotateOther:
        return CToolChoice{EToolFamily::kRotate, 2, kRotateOtherCursor};
    case EToolMode::kSceneMove:
        return CToolChoice{EToolFamily::kSceneMove, 0, 0};
    case EToolMode::kSceneDistance:
        return CToolChoice{EToolFamily::kSceneDistance, 0, 0};
    case EToolMode::kSpotlight:
        return CToolChoice{EToolFamily::kSpotlight, 0, 0};
    case EToolMode::kUnused:
    case EToolMode::kScale:
        break;
    }
    return std::nullopt;
}

}  // namespace ToolModes
