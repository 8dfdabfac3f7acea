#include "platform/FailureBox.h"

#include <SDL.h>

namespace platform {

void showFailureBox(const std::string& line) {
    // A box that cannot be shown has nowhere to say so; the line on standard error stands.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bramblemoor", line.c_str(), nullptr);
}

} // namespace platform
