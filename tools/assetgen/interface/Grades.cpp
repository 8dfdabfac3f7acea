#include "assetgen/interface/Grades.h"

#include <fmt/format.h>

namespace assetgen::ui {

void addItem(Catalog& catalog, const char* kind, int rank, const Materials& materials, const Drawing& motif) {
    addFrame(catalog, fmt::format("item_{}{:02}", kind, rank + 1), {36, 36}, [=](Canvas& canvas) {
        // Slots are dark, so even a plain item gets a breath of light to part its outline from them.
        const bool shines = materials.aura.a > 0;
        withHalo(canvas, shines ? materials.aura : kSteel.alpha(0.4), 1, {}, [&](Canvas& target) {
            stamp(target, motif, {18, 19}, 32);
        });
        if (shines)
            sparkle(canvas, {31, 8}, 4.5, materials.aura);
    });
}

} // namespace assetgen::ui
