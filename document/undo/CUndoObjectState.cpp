#include "document/undo/CUndoObjectState.h"

#include "scene/C3DSceneObject.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"

namespace {
template <class T>
bool AssignAs(C3DBase& target, const C3DBase& saved) {
    auto* to = dynamic_cast<T*>(&target);
    const auto* from = dynamic_cast<const T*>(&saved);
    if (!to || !from)
        return false;
    *to = *from;
    return true;
}
}  // namespace

bool AssignObjectState(C3DBase& target, const C3DBase& saved) {
    const bool selected = target.IsSelected();
    const bool detached = target.IsDetached();
    bool assigned = false;
    switch (target.GetType()) {
    case kTypeSpotlight:
        assigned = AssignAs<C3DSpotLight>(target, saved);
        break;
    case kTypeText:
        assigned = AssignAs<C3DText>(target, saved);
        break;
    default:
        break;
    }
    if (!assigned)
        assigned = AssignAs<C3DSceneObject>(target, saved);
    if (!assigned)
        return false;
    // Assignment copies the changed flag, but the node update that ends it may clear it
    // again; it also clears the selected and detached flags, which belong to the scene's
    // selection and undo lists, not to the state being put back. All three are stored in
    // documents, so they come back as they were.
    target.SetChanged(saved.IsChanged());
    if (selected)
        target.Select();
    target.SetDetached(detached);
    return true;
}

CUndoObjectState::~CUndoObjectState() = default;

void CUndoObjectState::Record(C3DBase* object) {
    if (object)
        m_saved.emplace_back(object, object->Clone());
}

std::unique_ptr<CUndoEntry> CUndoObjectState::Apply() {
    auto opposite = std::make_unique<CUndoObjectState>(GetDocument());
    for (const auto& [object, copy] : m_saved) {
        opposite->Record(object);
        AssignObjectState(*object, *copy);
    }
    return opposite;
}

void CUndoObjectState::CollectObjects(std::vector<const C3DBase*>& out) const {
    for (const auto& saved : m_saved)
        out.push_back(saved.first);
}
