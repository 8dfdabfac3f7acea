#include "platform/FailureBox.h"

#include <SDL.h>
#include <algorithm>

namespace platform {

namespace {

// Characters on a line of the box, which reads easily and stays on a small screen. The box does not wrap by itself.
constexpr std::size_t kLineLength = 60;

bool continuesACharacter(char byte) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuation;
}

} // namespace

std::string brokenIntoLines(std::string_view text, std::size_t length) {
    // A line holds at least a character, or the text would never be used up.
    length = std::max<std::size_t>(length, 1);
    std::string lines;
    for (;;) {
        // The first byte past a full line, and the last place before it where the line may end.
        std::size_t end = 0;
        std::size_t characters = 0;
        std::size_t cut = 0;
        for (; end < text.size(); ++end) {
            if (continuesACharacter(text[end]))
                continue;
            if (end > 0 && (text[end] == ' ' || text[end] == '/'))
                cut = end;
            if (characters == length)
                break;
            ++characters;
        }
        if (end == text.size())
            return lines.append(text);
        if (cut == 0)
            cut = end;
        lines.append(text.substr(0, cut)).push_back('\n');
        text.remove_prefix(text[cut] == ' ' ? cut + 1 : cut);
    }
}

void showFailureBox(const std::string& line) {
    // A box that cannot be shown has nowhere to say so; the line on standard error stands.
    const std::string lines = brokenIntoLines(line, kLineLength);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bramblemoor", lines.c_str(), nullptr);
}

} // namespace platform
