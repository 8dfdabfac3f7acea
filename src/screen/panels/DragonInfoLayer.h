#pragma once

#include "screen/panels/SlidingPanel.h"
#include "state/Labels.h"

#include <optional>

namespace game {

// The panel that shows the player's dragons and decides which of them fight. Shown or not, it also lets resting dragons
// heal and counts down the repair of fallen ones.
class DragonInfoLayer : public SlidingPanel {
public:
    explicit DragonInfoLayer(BattleScene& scene);

    void showDragonInfoPop(bool show) { slideBox(show); }
    void changeJoinedCallback(MenuItem* sender);

    // Closes the panel, with a click. Only now do the switches take effect.
    void hiddenInfoPop();
    // The same, for the back key, which has clicked already.
    void closePanel();

    // Every tenth of a second.
    void cooltimeSecondEvent();

    void changeLocalString();

    // By dragon slot.
    std::array<bool, kDragonCount> isJoined{};  // The player's switch.
    std::array<bool, kDragonCount> isOnBoard{}; // It fights, or will as soon as it is repaired.

private:
    // A dragon that is not owned has no labels and no gauge.
    struct Row {
        int dragonMaxHp = 0;
        std::optional<DragonSlot> shown;
        MenuItemToggle* joinToggle = nullptr;
        Sprite* hpGauge = nullptr;
        TextLabel* dragonNameLabel = nullptr;
        TextLabel* dragonHpLabel = nullptr;
        TextLabel* repairTimeLabel = nullptr;
        TextLabel* joinCaptionLabel = nullptr;
        TextLabel* repairLabel = nullptr;
    };

    void addRow(int slot);
    void addDetails(Sprite& picture, int slot);
    void addGaugeBar(Sprite& picture, int slot);
    void applySwitch(int slot);
    void recover(int slot);
    void showCondition(int slot);

    Sprite* dragonBox = getBox();
    TextLabel* titleLabel = nullptr;
    std::array<Row, kDragonCount> rows;
};

} // namespace game
