/*
 * Decodes an image in memory through SDL_image and lends its pixels to a callback, which may use
 * them only until it returns.
 */
#include "platform/SdlImageDecoder.h"

#include "platform/Owned.h"

#include <SDL_image.h>

namespace platform {

bool SdlImageDecoder::decode(std::string_view bytes, const std::function<void(const engine::ImageView&)>& use) {
    Owned<SDL_Surface, SDL_FreeSurface> surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // RGBA32 means bytes in the order R, G, B, A on any machine.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return false;
    use({surface->w, surface->h, surface->pitch, static_cast<const std::uint8_t*>(surface->pixels)});
    return true;
}

} // namespace platform
