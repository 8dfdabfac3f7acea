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

bool UserData::gainHeart() {
    if (hearts >= kMaxHearts)
        return false;
    if (++hearts == kMaxHearts)
        setBlessTime(kMaxBlessTime);
    return true;
}

int UserData::fillHearts() {
    const int gained = kMaxHearts - std::exchange(hearts, kMaxHearts);
    setBlessTime(kMaxBlessTime);
    return gained;
}

bool UserData::advanceWaveIn(SaveRecord& record) {
    if (++record.wave <= kBossWave)
        return false;
    record.wave = 1;
    record.stage = saturatingAdd(record.stage, 1);
    return true;
}

} // namespace game
