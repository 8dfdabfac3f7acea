#include "platform/headless/Snapshot.h"

#include "platform/Owned.h"

#include <SDL_image.h>
#include <stdexcept>

namespace platform {

void Snapshot::savePng(const std::string& path) const {
    // SDL only reads the pixels. The fourth byte is left out, as it is on a screen.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_XBGR8888));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

} // namespace platform
