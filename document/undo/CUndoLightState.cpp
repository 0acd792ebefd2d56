#include "document/undo/CUndoLightState.h"

#include "document/undo/IUndoDocument.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"

namespace {
template <class T>
void AssignAs(C3DLight& target, const C3DLight& saved) {
    auto* to = dynamic_cast<T*>(&target);
    const auto* from = dynamic_cast<const T*>(&saved);
    if (!to || !from)
        return;
    const bool selected = to->IsSelected();
    *to = *from;
    // The node update that ends the assignment may clear the changed flag it copied, and
    // the assignment clears the selected flag, which is the scene's business.
    to->SetChanged(from->IsChanged());
    if (selected)
        to->Select();
}
}  // namespace

CUndoLightState::~CUndoLightState() = default;

void CUndoLightState::Record(C3DLight* light) {
    if (light)
        m_saved.emplace_back(light, light->CloneAs<C3DLight>());
}

std::unique_ptr<CUndoEntry> CUndoLightState::Apply() {
    auto opposite = std::make_unique<CUndoLightState>(GetDocument());
    for (const auto& [light, copy] : m_saved) {
        opposite->Record(light);
        if (light->GetType() == kTypeDirectionalLight)
            AssignAs<C3DDirectionalLight>(*light, *copy);
        else
            AssignAs<C3DSpotLight>(*light, *copy);
    }
    GetDocument().RefreshSpotlightHandle();
    return opposite;
}
