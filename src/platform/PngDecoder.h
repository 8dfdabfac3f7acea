#pragma once

#include "engine/host/Images.h"

namespace platform {

// Plain 8-bit RGBA files, as our sheets are, inflate in one go; libpng takes the rest, a row at a time. It does not
// take interlaced files.
class PngDecoder : public engine::ImageDecoder {
public:
    bool decode(std::string_view bytes, const Receiver& receiver) override;
};

} // namespace platform
