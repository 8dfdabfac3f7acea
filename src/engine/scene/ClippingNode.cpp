/*
 * Draws in three steps: the stencil writes the mask, the other children are drawn against it, and
 * masking is switched off again.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/draw/DrawList.h"

namespace engine {

void ClippingNode::visit(DrawList& list, const Transform& parentToScreen, Tint /*inherited*/) {
    if (!isVisible())
        return;
    const Transform nodeToScreen = parentToScreen * toParent();

    list.setMasking(Masking::Write, threshold);
    // Stencil and children share this transform, so the mask moves with the node. The inherited
    // tint stops here.
    stencil->visit(list, nodeToScreen, {});

    list.setMasking(inverted ? Masking::Outside : Masking::Inside);
    for (const ChildList::Entry& child : childrenInDrawOrder()) {
        if (child.node != stencil)
            child.node->visit(list, nodeToScreen, {});
    }
    list.setMasking(Masking::None);
}

} // namespace engine
