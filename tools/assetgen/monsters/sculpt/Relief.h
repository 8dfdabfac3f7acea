#pragma once

#include "assetgen/monsters/sculpt/Coat.h"
#include "assetgen/monsters/sculpt/Space.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace assetgen::monsters {

/// A grid of points that makes one surface. Every solid is one of these.
struct Mesh {
    int columns = 0;
    std::vector<Vec3> points; ///< Row after row.
    bool wraps = true;        ///< The last column joins the first.
    bool faceted = false;     ///< Shaded face by face, like cut stone.
    std::function<Coat(int row, int column)> pattern{};
};

/// The rectangle round everything added to it.
struct Extent {
    static constexpr float kFar = 1e6f;
    float left = kFar, bottom = kFar, right = -kFar, top = -kFar;

    void add(Vec3 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
};

/// A figure as the viewer sees it, before light and ink: the nearest surface at every sample.
/// Its space is in points from the lower left, with z toward the viewer. A relief of no size only measures.
class Relief {
public:
    static constexpr int kSamplesPerPoint = 3;

    struct Sample {
        float depth = -Extent::kFar;
        Vec3 normal{};
        Coat coat{};
        int part = 0; ///< 0 where there is nothing.
    };

    /// The samples from (left, bottom) up to but not including (right, top).
    struct Window {
        int left, bottom, right, top;
    };

    Relief(int width, int height);

    /// Solids of one coat added in a row melt into one part, with no line between them.
    void add(const Mesh& mesh, Coat coat);
    void beginPart() { partCoat.reset(); }

    /// Calls visit(place, sample) wherever the latest part shows.
    template <typename Visit>
    void overLatestPart(Visit visit) {
        const Window window = windowOver(partExtent);
        for (int y = window.bottom; y < window.top; ++y)
            for (int x = window.left; x < window.right; ++x)
                if (Sample& sample = samples[y * columnCount + x]; sample.part == latestPart)
                    visit(Vec3{centreOf(x), centreOf(y), sample.depth}, sample);
    }

    int columns() const { return columnCount; }
    int rows() const { return rowCount; }
    const Sample& at(int x, int y) const { return samples[y * columnCount + x]; }
    const Extent& extent() const { return wholeExtent; }
    Window windowOver(const Extent& extent, int margin = 0) const;

private:
    struct Corner {
        Vec3 place, normal;
    };

    static float centreOf(int index) { return (static_cast<float>(index) + 0.5f) / kSamplesPerPoint; }
    void fill(Corner a, Corner b, Corner c, Coat coat, bool faceted);

    int columnCount, rowCount;
    std::vector<Sample> samples;
    Extent wholeExtent, partExtent;
    std::optional<Coat> partCoat;
    int latestPart = 0;
};

} // namespace assetgen::monsters
