/*
 * Decodes through SDL_image, lending the whole picture to a callback in one call.
 */
#pragma once

#include "engine/host/Images.h"

namespace platform {

class SdlImageDecoder : public engine::ImageDecoder {
public:
    bool decode(std::string_view bytes, const std::function<void(const engine::ImageView&)>& use) override;
};

} // namespace platform
