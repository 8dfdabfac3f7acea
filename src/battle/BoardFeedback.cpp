#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"
#include "state/Labels.h"
#include "state/Sounds.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

constexpr int kNumberOrder = 6000;
constexpr Color3B kCoinColor{255, 234, 0};
constexpr Color3B kOrbColor{255, 108, 0};

struct Magnitude {
    double size;
    char letter;
};

constexpr Magnitude kMagnitudes[] = {{1e12, 'T'}, {1e9, 'G'}, {1e6, 'M'}, {1e3, 'K'}};

// No purse holds more than 2,147,483.64T, its largest word of billions, so a price or an amount beyond ten million T
// can be neither paid nor held. It reads as that many, and the text keeps its width; the hundredths stay within the
// float that cuts them.
constexpr double kMostShown = 1e19;

} // namespace

// An army would otherwise drown the mixer. A sound that is refused is dropped, not delayed.
void BattleBoard::playEffectSound(std::string_view file) {
    if (soundsInWindow < soundCap)
        playSound(file);
    soundsInWindow = saturatingAdd(soundsInWindow, 1);
}

void BattleBoard::updateUnitHpBar(const Unit* unit) {
    if (!isPresent(unit) || !unit->hpBar || !unit->hpLabel)
        return;
    unit->hpBar.get()->setScaleX(static_cast<float>(unit->hp) / static_cast<float>(unit->maxHp));
    unit->hpLabel.get()->setString("hp " + convertNumber(unit->hp));
}

void BattleBoard::updateUnitHpBar(const AirPlane* flyer) {
    flyer->hpBar->setScaleX(static_cast<float>(flyer->hp) / static_cast<float>(flyer->maxHp));
}

// The decimals are cut, not rounded, so that a sum never looks enough for a price that it falls short of.
std::string BattleBoard::convertNumber(double value) {
    // Not a number reads as nothing, as `saturate` takes it.
    value = std::isnan(value) ? 0 : std::clamp(value, -kMostShown, kMostShown);
    for (const Magnitude& magnitude : kMagnitudes) {
        if (value < magnitude.size)
            continue;
        const double hundredths = value / magnitude.size * 100;
        const float shown = std::floor(static_cast<float>(hundredths)) / 100;
        return fmt::format("{:.{}f}{}", shown, isContainsZero(saturate(hundredths)) ? 0 : 2, magnitude.letter);
    }
    return fmt::format("{:.0f}", value);
}

void BattleBoard::showDamageNum(int value, Vec2 place, Side side) {
    if (value == 0 || side == Side::Player)
        return;
    floatNumber(convertNumber(std::fabs(value)), 24, place + randomPoint({-40, 120}, {40, 150}), kWhite);
}

void BattleBoard::showGetRewardNum(int value, Vec2 place, Loot loot) {
    if (value == 0)
        return;
    playEffectSound(loot == Loot::Coin ? sound::kTakeCoin : sound::kTakeOrb);
    floatNumber("+ " + convertNumber(std::fabs(value)), 14, place + randomPoint({-20, 40}, {20, 60}),
                loot == Loot::Coin ? kCoinColor : kOrbColor);
}

void BattleBoard::floatNumber(const std::string& number, float size, Vec2 place, Color3B color) {
    Label* label = addLabel(*this, number, kNumberFont,
                            {.size = size, .at = place, .z = kNumberOrder, .color = color, .opacity = 180});
    label->setScale(0.1f);
    label->runAction(
        sequence(scaleTo(0.1f, 1.2f), scaleTo(0.2f, 1), moveBy(0.5f, {0, 50}), fadeOut(0.2f), removeSelf()));
}

} // namespace game
