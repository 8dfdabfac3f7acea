/*
 * Keeps the last few battle messages on screen and types out the newest one. updateMessageString
 * moves the lines up and starts the typing, and a timer started by addMessageLog adds to the text
 * through messageInterval until it is complete.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layout.h"
#include "engine/text/Utf16.h"
#include "screen/menu/BattleMenu.h"
#include "state/Sounds.h"

#include <algorithm>

namespace game {

namespace {

constexpr Color3B kNewestLineColor{100, 255, 46};
constexpr Color3B kOlderLineColor{230, 230, 230};
constexpr float kTypingInterval = 0.05f;

} // namespace

void BattleMenu::addMessageLog() {
    addSprite(*this, "state_baseBG.png",
              {.anchor = kLowerLeft, .at = {-400, 115}, .z = 1, .scale = {2, 2.5f}, .opacity = 150});
    for (int age = 0; age < kMessageLineCount; ++age) {
        // Age 0 is the newest line and stands lowest; each older one is 20 higher, lies further
        // back and is slightly fainter.
        messageLabels[age] = addLabel(*this, "",
                                      {.size = 14,
                                       .anchor = kLowerLeft,
                                       .at = {10 - dataManager->designWidth / 2, static_cast<float>(120 + 20 * age)},
                                       .z = 20 - age,
                                       .color = age == 0 ? kNewestLineColor : kOlderLineColor,
                                       .opacity = kOpaque - 10 * age});
    }
    schedule(kTypingInterval, [this](float) { messageInterval(); });
}

void BattleMenu::updateMessageString(const std::string& message) {
    // The oldest line drops out. The lines hold whole messages, so one that is pushed up while
    // still being typed appears in full.
    std::shift_right(messageLines.begin(), messageLines.end(), 1);
    messageLines.front() = message;
    for (int age = 0; age < kMessageLineCount; ++age)
        messageLabels[age]->setString(messageLines[age]);

    typedMessage.clear();
    // Typing proceeds in UTF-16 because steps of single UTF-8 bytes would cut letters apart.
    fullMessage = toUtf16(message);
    messageState = MessageState::Typing;
    // A message may arrive during the previous one's swelling; the old action is stopped so that
    // two do not set the scale at once.
    messageLabels.front()->stopAllActions();
    messageLabels.front()->runAction(sequence(scaleTo(0.4f, 1.5f), scaleTo(0.1f, 1.0f)));
}

void BattleMenu::messageInterval() {
    if (messageState != MessageState::Typing)
        return;
    if (!typeNextUnit(typedMessage, fullMessage)) {
        messageState = MessageState::Typed;
        return;
    }
    messageLabels.front()->setString(toUtf8(typedMessage));
    playSound(kTypeSound);
}

} // namespace game
