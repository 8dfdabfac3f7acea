#pragma once

#include "engine/host/Fonts.h"

namespace platform {

// Shapes with HarfBuzz and draws with FreeType.
class FreeTypeFonts : public engine::FontLoader {
public:
    std::unique_ptr<engine::Typeface> load(std::string bytes) override;
};

} // namespace platform
