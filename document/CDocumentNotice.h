#pragma once
// What a finished edit tells the document's view: which parts of the document changed, so
// the view knows whether to lay the scene window out again, and that it renders and the
// panels follow the model (once for the whole edit, however many steps it took).

#include <cstdint>

enum class EDocumentChange : uint32_t {
    kNone = 0,
    // Objects, materials, lights, backdrop: the scene is drawn again.
    kScene = 1u << 0,
    // The selection or what the selected object shows: the panels follow it.
    kSelection = 1u << 1,
    // The scene's extent or the whole scene (new, open, undo): the view lays itself out again.
    kLayout = 1u << 2,
    kAll = kScene | kSelection | kLayout,
};

constexpr EDocumentChange operator|(EDocumentChange a, EDocumentChange b) {
    return EDocumentChange(uint32_t(a) | uint32_t(b));
}
constexpr bool Has(EDocumentChange set, EDocumentChange part) {
    return (uint32_t(set) & uint32_t(part)) != 0;
}

struct CDocumentNotice {
    EDocumentChange change = EDocumentChange::kNone;
    // Something was recorded or changed: the document is modified now.
    bool modified = false;
};
