/*
 * Shows a reward as an icon that grows, waits, drifts up and removes itself, with its text as a
 * child that moves and goes with it.
 */
#include "battle/GainNotice.h"

#include "engine/actions/Actions.h"
#include "state/Labels.h"

namespace game {

void showGainNotice(Node& parent, std::string_view icon, std::string_view line, const Placement& placement,
                    NoticeText text) {
    const bool isOutlined = text == NoticeText::Outlined;
    Sprite* notice = addSprite(parent, icon, placement);
    // The icon's fade starts after 0.2 + 1.0 = 1.2 seconds, which the label's delay below must
    // match.
    notice->runAction(
        sequence(scaleTo(0.2f, 1), delay(1.0f), together(fadeOut(0.4f), moveBy(0.4f, {0, 50})), removeSelf()));

    // A sprite's opacity does not reach its children, so the text fades by itself.
    addLabel(*notice, line,
             {.size = 18,
              .thaiSize = isOutlined ? 17.0f : 18.0f,
              .anchor = kLowerLeft,
              .at = {38, 18},
              .z = 1,
              .color = {0, 158, 255},
              .outline = isOutlined ? 2.0f : 0.0f})
        ->runAction(sequence(delay(1.2f), fadeOut(0.4f)));
}

} // namespace game
