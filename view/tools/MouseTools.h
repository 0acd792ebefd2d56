#pragma once
// Gives a view its six mouse tools, all sharing one context (the document, the view and
// the hint line).

#include <memory>

#include "view/tools/CToolContext.h"

namespace MouseTools {

// Makes the tools in the order rotate, resize, scene distance, scene move, move,
// spotlight, hands them to the view, and puts the current mode's tool in charge with its
// cursor. The context is returned so the hint line can be connected later.
std::shared_ptr<CToolContext> Install(COrviaView& view, IEditDocument& document,
                                      CToolContext::HintSink hints = nullptr);

}  // namespace MouseTools
