#include "viewlogic/SceneLayout.h"

#include <algorithm>

namespace SceneLayout {

CViewSize FitScene(CViewSize extent, CViewSize client) {
    if (extent.width <= 0 || extent.height <= 0)
        return client;
    const float sx = float(client.width) / float(extent.width);
    const float sy = float(client.height) / float(extent.height);
    // The narrower fit rounds, the other truncates: the same sizes the window always had.
    if (sx < sy)
        return {int(float(extent.width) * sx + 0.5f), int(float(extent.height) * sx + 0.5f)};
    return {int(float(extent.width) * sy), int(float(extent.height) * sy)};
}

CViewRect SceneWindowRect(CViewSize extent, CViewSize client) {
    const CViewSize fit = FitScene(extent, client);
    int mx = std::max(0, (client.width - fit.width) / 2);
    int my = std::max(0, (client.height - fit.height) / 2);
    // Rounding can leave a pixel or two on the short side as well; that side stays full.
    if (mx > 0 && my > 0) {
        if (fit.width >= fit.height)
            mx = 0;
        else
            my = 0;
    }
    return {mx, my, client.width - 2 * mx, client.height - 2 * my};
}

CViewSize ViewportSize(CViewSize window) {
    return {std::max(0, window.width - 2 * kWindowBorder), std::max(0, window.height - 2 * kWindowBorder)};
}

CViewRect ResizeFrameRect(CViewSize extent, CViewSize client) {
    const CViewSize fit = FitScene(extent, client);
    return {(client.width - fit.width) / 2, (client.height - fit.height) / 2, fit.width, fit.height};
}

}  // namespace SceneLayout
