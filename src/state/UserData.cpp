#include "state/UserData.h"
#include "state/Tables.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace game {

namespace {

std::unique_ptr<UserData> instance;

} // namespace

StateListener::~StateListener() {
    if (instance && instance->getBattleScene() == this)
        instance->setBattleScene(nullptr);
}

UserData* UserData::getInstance() {
    if (!instance) {
        instance.reset(new UserData);
        if (!instance->loadGame())
            instance->saveGame();
    }
    return instance.get();
}

bool UserData::exists() {
    return instance != nullptr;
}

void UserData::destroyInstance() {
    instance.reset();
}

void UserData::resetData() {
    UserData fresh;
    fresh.saveProtected = saveProtected;
    *this = std::move(fresh);
}

void UserData::addWarFunds(double amount) {
    warFunds += std::floor(amount);
}

void UserData::addOrbs(double amount) {
    orbs += std::floor(amount);
}

void UserData::setBlessTime(int seconds) {
    blessTime = std::min(seconds, kMaxBlessTime);
}

// Four hearts start the bless's minute once: outside VIP days, a bless at 0 with four hearts has its minute to come, as
// after hearts gained while VIP days held the bless.
void UserData::startBlessOfFourHearts() {
    if (hearts == kMaxHearts && blessTime < 1)
        setBlessTime(kMaxBlessTime);
}

bool UserData::gainHeart() {
    if (hearts >= kMaxHearts)
        return false;
    ++hearts;
    startBlessOfFourHearts();
    return true;
}

int UserData::fillHearts() {
    const int gained = kMaxHearts - std::exchange(hearts, kMaxHearts);
    setBlessTime(kMaxBlessTime); // A full minute, also for hearts bought while it ran.
    return gained;
}

UserData::BlessTick UserData::tickBless() {
    if (vipActive) {
        blessOn = true;
        setBlessTime(0);
        return BlessTick::HeldByVip;
    }
    if (blessTime < 1)
        return BlessTick::None;
    blessOn = true;
    addBlessTime(-1);
    if (blessTime >= 1)
        return BlessTick::Running;
    hearts = 0; // The minute is over, and its hearts are spent.
    blessOn = false;
    return BlessTick::Ended;
}

bool UserData::advanceWaveIn(SaveRecord& record) {
    if (++record.wave <= kBossWave)
        return false;
    record.wave = 1;
    record.stage = saturatingAdd(record.stage, 1);
    return true;
}

} // namespace game
