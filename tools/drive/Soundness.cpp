/*
 * Holds the running player and the written save to rules that no way of playing may break. The
 * purse is read from the game's live state, while the save is read back through the game's files
 * and decoded with its configured key text, so it shows only what has been written.
 */
#include "drive/Soundness.h"

#include "state/FileOperation.h"
#include "state/GameConfig.h"
#include "state/UserData.h"

#include <cmath>
#include <fmt/core.h>

namespace drive {

using namespace game;

void checkPurse() {
    if (!UserData::exists())
        return;
    const UserData& player = *UserData::getInstance();
    const std::initializer_list<std::pair<std::string_view, double>> amounts{
        {"warFunds", player.warFunds},
        {"orbs", player.orbs},
        {"crystal", player.crystal},
        {"hammerTime", player.hammerTime},
        {"airPlaneCount", player.airPlaneCount},
    };
    for (const auto& [name, amount] : amounts) {
        // NaN is not below zero, nor is positive infinity, so the finite test is what catches
        // them.
        if (amount < 0 || !std::isfinite(amount))
            throw std::runtime_error(fmt::format("player.{} is {}", name, amount));
    }
}

void checkSaveFile() {
    const FileContent file = files().read(FileOperation::getFilePath());
    // A file that could not be read passes, since there is no save to judge.
    if (file.status != FileContent::Status::Read || decodeSaveFile(file.bytes, gameConfig().saveKeyText))
        return;
    // The fault may come back empty, and the message then ends without a colon.
    const std::string fault = saveFileFault(file.bytes, gameConfig().saveKeyText);
    throw std::runtime_error("the game has written a save that it would refuse to load" +
                             (fault.empty() ? "" : ": " + fault));
}

std::optional<SaveRecord> readSaveFile() {
    // A file that is not read and one that does not decode both give nothing, so a caller cannot
    // tell them apart.
    const FileContent file = files().read(FileOperation::getFilePath(), FileOperation::kLargestSaveFile);
    if (file.status != FileContent::Status::Read)
        return std::nullopt;
    return decodeSaveFile(file.bytes, gameConfig().saveKeyText);
}

} // namespace drive
