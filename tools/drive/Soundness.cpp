#include "drive/Soundness.h"

#include "state/FileOperation.h"
#include "state/GameConfig.h"
#include "state/SaveCipher.h"
#include "state/SaveRanges.h"
#include "state/UserData.h"

#include <cmath>
#include <cstring>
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
        if (amount < 0 || !std::isfinite(amount))
            throw std::runtime_error(fmt::format("player.{} is {}", name, amount));
    }
}

namespace {

// The first word that lies outside what play can write there, if the cipher gives enough of them.
std::string firstWordOutside(std::string bytes) {
    bytes.resize(bytes.size() - bytes.size() % SaveCipher::kBlockSize);
    const std::optional<std::string> plain = SaveCipher(gameConfig().saveKeyText).decodebinary(bytes);
    for (std::size_t index = 0; plain && (index + 1) * sizeof(int) <= plain->size() && index < kCheckedWords; ++index) {
        int word = 0;
        std::memcpy(&word, plain->data() + index * sizeof word, sizeof word);
        const WordRange range = savedWordRanges()[index];
        if (!range.holds(word))
            return fmt::format(": word {} is {}, outside {} to {}", index, word, range.least, range.most);
    }
    return "";
}

} // namespace

void checkSaveFile() {
    const FileContent file = files().read(FileOperation::getFilePath());
    if (file.status == FileContent::Status::Read && !decodeSaveFile(file.bytes, gameConfig().saveKeyText))
        throw std::runtime_error("the game has written a save that it would refuse to load" +
                                 firstWordOutside(file.bytes));
}

} // namespace drive
