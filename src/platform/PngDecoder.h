#pragma once

#include "engine/host/Images.h"

namespace platform {

// Straight from libpng, which can hand over one row at a time. It does not take interlaced files.
class PngDecoder : public engine::ImageDecoder {
public:
    bool decode(std::string_view bytes, const Receiver& receiver) override;
};

} // namespace platform
