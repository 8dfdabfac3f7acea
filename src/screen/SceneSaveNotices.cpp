#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "state/TextIds.h"

#include <algorithm>

namespace game {

namespace {

// Longer than other notices: it says more, and it matters more.
constexpr float kSaveFailedSeconds = 2.5f;

// A longer path would crowd the window.
constexpr std::size_t kLongestShownPath = 64;

// The zero-width space lets a path break only after a slash, so that each line holds whole folders.
constexpr std::string_view kBreakAfterSlash = "/\u200b";

bool isPrintableAscii(char letter) {
    return letter >= ' ' && letter <= '~';
}

// The full path tells the player where to look. One that is too long, or has letters that the font may lack, gives way
// to the file's own name.
std::string shownPath(const std::string& path) {
    if (path.size() > kLongestShownPath || !std::ranges::all_of(path, isPrintableAscii))
        return path.substr(path.rfind('/') + 1);
    std::string shown;
    for (const char letter : path)
        shown += letter == '/' ? std::string(kBreakAfterSlash) : std::string(1, letter);
    return shown;
}

std::string troubleMessage(const SaveFileTrouble& trouble) {
    switch (trouble.kind) {
    case SaveFileTrouble::Kind::KeptAside: return localText(text::kSaveKeptAside, shownPath(trouble.keptAs));
    case SaveFileTrouble::Kind::CannotBeMoved: return localText(text::kSaveCannotBeMoved);
    case SaveFileTrouble::Kind::Unreadable: return localText(text::kSaveUnreadable);
    case SaveFileTrouble::Kind::None: break;
    }
    return {};
}

} // namespace

void BattleScene::showSaveFailed() {
    showSimplePop(localText(text::kSaveFailed), kSaveFailedSeconds);
}

// Trouble with the save file comes first, since it explains why the game begins anew. It opens above the tutorial,
// which begins at once in a new game.
void BattleScene::tellStartUpNews() {
    const SaveFileTrouble trouble = userData->takeSaveFileTrouble();
    if (trouble.kind == SaveFileTrouble::Kind::None) {
        tellHeldBackNews();
        return;
    }
    openPop(PopupLayer::showPopLayer(troubleMessage(trouble), localText(text::kOk),
                                     handler(this, &BattleScene::pop_cancelCallback), true),
            order::kTopWindow);
    startUpWindow = currentPopup;
}

// However the window closes. A window that took its place must not be closed by the VIP gift, so this waits a frame.
void BattleScene::startUpWindowClosed() {
    startUpWindow = nullptr;
    scheduleOnce(0, [this](float) { tellHeldBackNews(); });
}

void BattleScene::tellHeldBackNews() {
    if (userData->takeUntoldSaveFailure())
        showSaveFailed();
    if (!currentPopup)
        announceVipGift();
}

} // namespace game
