/*
 * Shows a stage message as two lines that sweep across a dark band in opposite directions, and
 * passes a third line to updateMessageString. The sprites and labels remove themselves when their
 * actions end.
 */
#include "engine/actions/Actions.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "state/TextIds.h"

namespace game {

namespace {

struct Banner {
    std::string title;
    std::string subtitle;
    std::string logLine;
};

// Any message other than the two boss ones is taken as a cleared stage, the only case that uses
// `stage`.
Banner bannerOf(StageMessage message, int stage) {
    if (message == StageMessage::BossFailed)
        return {localText(text::kBossFailedTitle), localText(text::kBossFailedSubtitle),
                localText(text::kBossFailedTitle)};
    if (message == StageMessage::BossArrival)
        return {localText(text::kBossTitle), localText(text::kBossSubtitle), localText(text::kLogBossAppeared)};
    return {localText(text::kStageClearTitle, stage), localText(text::kStageClearSubtitle),
            localText(text::kLogStageBegins, stage)};
}

// A line shoots in from far beside the screen, recoils into its place, rests, and shoots out on the other side.
void sweepAcross(Label& line, float startX) {
    // Read before the line is moved to its start, since the later moves are measured from it.
    const Vec2 rest = line.getPosition();
    // Points towards the starting side. From startX 800 to a rest at 200, the line overshoots to
    // 190, settles at 200, draws back to 210 and leaves for -800.
    const Vec2 recoil{startX > 0 ? 10.0f : -10.0f, 0};
    line.setPositionX(startX);
    line.runAction(sequence(moveTo(0.2f, rest - recoil), moveTo(0.05f, rest), delay(0.9f), moveTo(0.05f, rest + recoil),
                            moveTo(0.2f, {-startX, rest.y}), removeSelf()));
}

} // namespace

void BattleScene::showStageMessage(StageMessage message) {
    const Banner banner = bannerOf(message, userData->stage);
    const Vec2 middle{screenCentre().x, topCentre().y * 0.75f};
    const float farRight = 2 * getContentSize().width;

    // The band lasts 0.2 + 1.0 + 0.2 = 1.4 seconds, the same as the steps in sweepAcross, so both
    // end together. Change the timings as a pair.
    addSprite(*this, "blackBG.png", {.at = middle, .z = order::kBanner, .scale = {10, 0.8f}, .opacity = 0})
        ->runAction(sequence(fadeTo(0.2f, 180), delay(1.0f), fadeTo(0.2f, 0), removeSelf()));
    sweepAcross(*addLabel(*this, banner.title, {.size = 42, .at = middle + Vec2{0, 20}, .z = order::kBanner + 1}),
                farRight);
    sweepAcross(*addLabel(*this, banner.subtitle,
                          {.size = 20, .at = middle + Vec2{0, -28}, .z = order::kBanner + 1, .color = {211, 180, 106}}),
                -farRight);
    updateMessageString(banner.logLine);
}

} // namespace game
