#include "scene/CJitterRenderAction.h"

#include <Inventor/SbMatrix.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCamera.h>

#include <cmath>
#include <numeric>

CJitterRenderAction::CJitterRenderAction(const SbViewportRegion& region) : SoGLRenderAction(region) {
    setAbortCallback(&BeforeNode, this);
}

void CJitterRenderAction::beginTraversal(SoNode* node) {
    m_afterCamera = false;
    m_camera = nullptr;
    inherited::beginTraversal(node);
}

SoGLRenderAction::AbortCode CJitterRenderAction::BeforeNode(void* self) {
    auto* action = static_cast<CJitterRenderAction*>(self);
    if (action->m_afterCamera) {
        action->m_afterCamera = false;
        action->ShiftProjection();
    }
    const SoFullPath* path = static_cast<const SoFullPath*>(action->getCurPath());
    SoNode* node = path ? path->getTail() : nullptr;
    if (node && node->isOfType(SoCamera::getClassTypeId())) {
        action->m_afterCamera = true;
        action->m_camera = node;
        // A render cache around the camera would replay one pass's shift in every later
        // pass, and its children would no longer be seen here: none may be made.
        SoCacheElement::invalidate(action->getState());
    }
    return CONTINUE;
}

void CJitterRenderAction::ShiftProjection() {
    if (m_jitter[0] == 0.0f && m_jitter[1] == 0.0f)
        return;
    SoState* current = getState();
    // The camera may have cropped the viewport; the shift is relative to what it left.
    const SbVec2s size = SoViewportRegionElement::get(current).getViewportSizePixels();
    if (size[0] <= 0 || size[1] <= 0)
        return;
    SbMatrix shift;
    shift.setTranslate(SbVec3f(2.0f * m_jitter[0] / size[0], 2.0f * m_jitter[1] / size[1], 0.0f));
    SbMatrix projection = SoProjectionMatrixElement::get(current);
    projection.multRight(shift);  // applied after the projection, in clip space
    SoProjectionMatrixElement::set(current, m_camera, projection);
}

namespace {

// Rotated-grid pattern for the common four-pass case: four distinct rows and columns.
const SbVec2f kFourPasses[4] = {{-0.125f, -0.375f}, {0.375f, -0.125f}, {0.125f, 0.375f}, {-0.375f, 0.125f}};

// Rows of the eight- and sixteen-pass patterns, column i taking row kRows[i]. A lattice of
// one step leaves x - y only a few values (the step's residues), so an edge along that
// diagonal got three shades; these rows spread x, y, x + y and x - y alike.
const int kEightPassRows[8] = {2, 7, 4, 0, 6, 3, 5, 1};
const int kSixteenPassRows[16] = {7, 11, 1, 5, 15, 9, 2, 12, 8, 4, 14, 0, 6, 10, 3, 13};

// A step coprime with n near n times the golden section, so the lattice spreads evenly.
int LatticeStep(int n) {
    const int target = std::max(1, int(std::lround(n * 0.618034)));
    for (int d = 0; d < n; ++d) {
        for (int k : {target - d, target + d})
            if (k >= 1 && k < n && std::gcd(k, n) == 1)
                return k;
    }
    return 1;
}

}  // namespace

std::vector<SbVec2f> JitterOffsets(int passes) {
    if (passes <= 1)
        return {SbVec2f(0.0f, 0.0f)};
    if (passes == 4)
        return std::vector<SbVec2f>(std::begin(kFourPasses), std::end(kFourPasses));
    // An n-rooks pattern: every column and every row once. Both coordinate sets are
    // symmetric about zero, so the shifts sum to zero. Without a chosen table, column i
    // takes row (i * step) mod n.
    const int* rows = passes == 8 ? kEightPassRows : passes == 16 ? kSixteenPassRows : nullptr;
    const int step = LatticeStep(passes);
    std::vector<SbVec2f> offsets;
    offsets.reserve(size_t(passes));
    for (int i = 0; i < passes; ++i) {
        const int row = rows ? rows[i] : int((int64_t(i) * step) % passes);
        offsets.emplace_back((i + 0.5f) / passes - 0.5f, (row + 0.5f) / passes - 0.5f);
    }
    return offsets;
}
