#include "engine/host/Log.h"
#include "state/FileOperation.h"
#include "state/GameConfig.h"
#include "state/SaveCipher.h"
#include "state/Tables.h"
#include "state/UserData.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// While saving fails, so long a stretch of play brings the notice back, so that a player who missed it, or whose window
// was behind others, cannot play on for hours unsaved.
constexpr float kSaveFailureRetoldAfter = 60;

} // namespace

bool UserData::saveGame() {
    if (saveProtected)
        return false;

    const std::string path = FileOperation::getFilePath();
    const std::optional<std::string> bytes =
        SaveCipher(gameConfig().saveKeyText).encodebinary(encodeRecord(recordToSave()));
    const FileOutcome outcome = bytes ? files().replace(path, *bytes) : FileOutcome{false, "the cipher failed"};

    // The game saves every few seconds, so trouble that lasts is told sparingly: in the log while its reason stays the
    // same, and to the player once, and again after each minute of play, until a save succeeds again.
    if (outcome.ok) {
        lastSaveError.reset();
        isSaveFailureUntold = false;
        return true;
    }
    if (outcome.error != lastSaveError)
        logger().error(fmt::format("cannot save {}: {}", path, outcome.error));
    const bool wasSaving = !lastSaveError;
    lastSaveError = outcome.error;
    if (wasSaving || playSinceSaveFailureTold >= kSaveFailureRetoldAfter) {
        playSinceSaveFailureTold = 0;
        if (battleScene)
            battleScene->showSaveFailed();
        else
            isSaveFailureUntold = true;
    }
    return false;
}

SaveRecord UserData::recordToSave() const {
    SaveRecord record = *this;
    collectInto(record, flyingLoot); // As its landing will count it.
    addClaimedVipDays(record);
    return record;
}

void UserData::countPlayTime(float seconds) {
    playSinceSaveFailureTold = std::min(playSinceSaveFailureTold + seconds, kSaveFailureRetoldAfter);
}

bool UserData::loadGame() {
    const std::string path = FileOperation::getFilePath();
    const FileContent file = files().read(path, FileOperation::kLargestSaveFile);
    const bool wasRead = file.status == FileContent::Status::Read;

    saveProtected = file.status == FileContent::Status::Unreadable;
    if (saveProtected) {
        logger().error(fmt::format("cannot read {}: {}; this game will not be saved", path, file.error));
        saveFileTrouble = {.kind = SaveFileTrouble::Kind::Unreadable};
    }

    if (wasRead) {
        const std::optional<SaveRecord> record = decodeSaveFile(file.bytes, gameConfig().saveKeyText);
        if (!record) {
            setDamagedSaveAside(path);
            return false;
        }
        static_cast<SaveRecord&>(*this) = *record;
        stageCycle = stage / kStagesPerCycle;
    }

    HttpSend(kTimeRequest, {}, kReplyTimeAtLoad);
    return wasRead;
}

void UserData::setDamagedSaveAside(const std::string& path) {
    const std::optional<std::string> keptAs = files().moveAside(path);
    saveProtected = !keptAs;
    saveFileTrouble = keptAs ? SaveFileTrouble{.kind = SaveFileTrouble::Kind::KeptAside, .keptAs = *keptAs}
                             : SaveFileTrouble{.kind = SaveFileTrouble::Kind::CannotBeMoved};
    const std::string outcome = keptAs ? fmt::format("it is kept as {} and a new game begins", *keptAs)
                                       : "it cannot be moved aside, so this game will not be saved";
    logger().error(fmt::format("{} is damaged or was saved with another key; {}", path, outcome));
}

} // namespace game
