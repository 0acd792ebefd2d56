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
    switch (target.GetType()) {
    case kTypeSpotLight:
        if (AssignAs<C3DSpotLight>(target, saved))
            return true;
        break;
    case kTypeText:
        if (AssignAs<C3DText>(target, saved))
            return true;
        break;
    default:
        break;
    }
    return AssignAs<C3DSceneObject>(target, saved);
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
