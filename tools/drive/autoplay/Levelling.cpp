#include "battle/Unit.h"
#include "drive/autoplay/Errands.h"

#include <algorithm>

namespace drive::autoplay {

namespace {

// War funds go to whatever has the cheapest next level. The hammer's price counts as it is, and the others by these
// factors: a hero that the next unlock is waiting for is worth more, and the rest less.
constexpr double kAwaitedHeroMarkUp = 0.5;
constexpr double kOtherHeroMarkUp = 5;
constexpr double kEquipmentMarkUp = 8;

// Single levels are worth a touch only at first, and hundreds only from a full purse.
constexpr int kFirstLevelBoughtInTens = 30;
constexpr double kPurseShareForTens = 0.5;
constexpr double kPurseShareForHundreds = 0.1;
constexpr int kEquipmentStep = 10;

struct Purchase {
    const TapMenuObj* row;
    bool isEquipment;
    int step;
    double price;
    double rank; // The lowest is bought next.
};

int hammerLevel(const View& view) {
    return view.player.unitLevel[kTapHammerRow];
}

// Among the locked heroes who wait only for hired ones, the one whose missing levels cost least, roughly reckoned.
const Unit* nearestUnlock(const View& view) {
    const Unit* nearest = nullptr;
    double lowestPrice = 0;
    for (const TapMenuObj* locked : view.rows(kHeroTab)) {
        if (locked->isOpened || locked->isOpenReady)
            continue;
        double price = 0;
        bool isInReach = true;
        for (const UnlockCondition& condition : locked->unit->unlockConditions) {
            const Unit& teacher = *view.menu.heroTemplate(condition.kind);
            isInReach = isInReach && teacher.level > 0;
            price += std::max(0, condition.level - teacher.level) *
                     Unit::getLevelUpgadeCost(condition.level, teacher.grade, 1);
        }
        if (isInReach && (!nearest || price < lowestPrice)) {
            nearest = locked->unit;
            lowestPrice = price;
        }
    }
    return nearest;
}

bool isAwaitedBy(const Unit* locked, const Unit& hero) {
    return locked && std::ranges::any_of(locked->unlockConditions, [&](const UnlockCondition& condition) {
               return condition.kind == hero.kind && hero.level < condition.level;
           });
}

template <class PriceOf>
Purchase levelsOf(const TapMenuObj& row, int level, int cap, double markUp, double purse, PriceOf priceOf) {
    const double next = priceOf(1);
    int step = 1;
    if (level >= kFirstLevelBoughtInTens || priceOf(10) <= purse * kPurseShareForTens)
        step = 10;
    if (next * 100 <= purse * kPurseShareForHundreds && priceOf(100) <= purse * kPurseShareForHundreds)
        step = 100;
    while (step > 1 && step > cap - level)
        step /= 10;
    return {&row, false, step, priceOf(step), next * markUp};
}

std::optional<Purchase> equipmentOf(const TapMenuObj& row, const UserData& player) {
    Purchase purchase{&row, true, kEquipmentStep, 0, 0};
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        if (player.itemLevel[heroRow(row.menuIndex)][slot] > row.unit->level - kEquipmentStep)
            return std::nullopt;
        purchase.price += player.getItemUpgadeCost(row.menuIndex, slot, kEquipmentStep);
    }
    purchase.rank = purchase.price / kEquipmentStep * kEquipmentMarkUp;
    return purchase;
}

Purchase nextPurchase(const View& view) {
    const double purse = view.player.getWarFunds();
    Purchase best = levelsOf(*view.menu.hammerObj, hammerLevel(view), std::numeric_limits<int>::max(), 1, purse,
                             [&](int levels) { return view.player.getUpgradeTapHammerCost(levels); });
    const auto consider = [&best](const std::optional<Purchase>& other) {
        if (other && other->rank < best.rank)
            best = *other;
    };

    const Unit* goal = nearestUnlock(view);
    for (const TapMenuObj* row : view.rows(kHeroTab)) {
        if (!row->isOpened)
            continue;
        const Unit& hero = *row->unit;
        if (hero.level < hammerLevel(view)) {
            consider(levelsOf(*row, hero.level, hammerLevel(view),
                              isAwaitedBy(goal, hero) ? kAwaitedHeroMarkUp : kOtherHeroMarkUp, purse,
                              [&](int levels) { return Unit::getLevelUpgadeCost(hero.level, hero.grade, levels); }));
        }
        consider(equipmentOf(*row, view.player));
    }
    return best;
}

// The tutorial shows each of its first two purchases only to a player who has saved up for it.
bool isSavingForTutorial(const View& view) {
    const int step = view.player.tutorialStep;
    return step < kTutorialHammer || (step == kTutorialHammer && hammerLevel(view) > 1);
}

} // namespace

MenuItem* buyLevels(const View& view) {
    if (isSavingForTutorial(view))
        return nullptr;
    const Purchase purchase = nextPurchase(view);
    if (purchase.price > view.player.getWarFunds())
        return nullptr;
    if (purchase.step != DataManager::getInstance()->upgradeStep)
        return view.onTab(kHeroTab, *std::ranges::find(view.menu.hammerObj->mulButtons, purchase.step, &Node::getTag));
    return view.onTab(kHeroTab, purchase.isEquipment ? purchase.row->invenButtons[0] : purchase.row->upgradeButton);
}

bool wantsOfferedEquipment(const View& view) {
    const Purchase purchase = nextPurchase(view);
    const double offer = view.scene.currentPopup->itemCost[kAllForFundsButton];
    return purchase.isEquipment && purchase.row->menuIndex == DataManager::getInstance()->selectedUnit && offer > 0 &&
           offer <= view.player.getWarFunds();
}

} // namespace drive::autoplay
