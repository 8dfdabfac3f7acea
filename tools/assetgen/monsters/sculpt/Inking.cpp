/*
 * Colours a relief in two passes and then shrinks it to an image. The first pass gives each
 * covered sample a flat tone from its coat, normal and cast shadow. The second compares
 * neighbouring samples and inks discs over those tones, so it has to come later. Both passes read
 * depth, part and coat from the unchanged relief and write to a separate colour buffer, so ink
 * already laid down cannot start further lines. pixels() then averages each block of samples into
 * one pixel.
 */
#include "assetgen/monsters/sculpt/Inking.h"

namespace assetgen::monsters {
namespace {

using Sample = Relief::Sample;
constexpr int kSamples = Relief::kSamplesPerPoint;
constexpr std::uint32_t kOpaque = 0xff000000;

// Both directions have unit length, so their dot product with a unit normal is the cosine of the
// angle between them. They point up, left and toward the viewer.
constexpr Vec3 kToLight{-0.46f, 0.64f, 0.615f};
constexpr Vec3 kToGlint{-0.36f, 0.5f, 0.788f};
constexpr float kShadeBelow = 0.3f, kDeepShadeBelow = -0.18f, kBrightAbove = 0.9f, kGlintAbove = 0.965f;

// A part shades whatever lies this far down and right of it, and at least this much farther away.
constexpr int kCastRight = 5, kCastDown = 10;
constexpr float kCastGap = 7;

// Line widths in samples: round the figure, where one part passes in front of another, and where two parts meet.
constexpr float kOuterLine = 4.7f, kOverlapLine = 3.2f, kSeamLine = 2.1f;
constexpr float kOverlapGap = 3.5f;
constexpr int kReach = 5;

std::uint32_t flameTone(const Sample& sample) {
    // Surfaces facing the viewer or tilted downward are hotter. A normal of (0, -0.6, 0.8) gives
    // 0.95 and the palest tone, while (0, 0.6, 0.8) gives 0.65 and keeps the plain coat.
    const float heat = sample.normal.z - 0.25f * sample.normal.y;
    return heat > 0.93f   ? blend(sample.coat.rgb, 0xffffb0, 0.9f)
           : heat > 0.72f ? blend(sample.coat.rgb, 0xfff040, 0.5f)
                          : sample.coat.rgb;
}

bool inCastShadow(const Relief& relief, int x, int y) {
    if (x < kCastRight || y + kCastDown >= relief.rows())
        return false;
    // Rows count upward, so the possible blocker is up and to the left.
    const Sample& blocker = relief.at(x - kCastRight, y + kCastDown);
    return blocker.depth > relief.at(x, y).depth + kCastGap && !blocker.coat.shines();
}

std::uint32_t tone(const Relief& relief, int x, int y) {
    const Sample& sample = relief.at(x, y);
    const std::uint32_t base = sample.coat.rgb;
    if (sample.coat.shines())
        return sample.coat.finish == Finish::Fire ? flameTone(sample) : base;
    const float light = dot(sample.normal, kToLight);
    if (light < kDeepShadeBelow)
        return blend(base, kShadeTone, 0.42f);
    // Shadow is settled before the glint and the bright tone, so neither appears on a sample that
    // another part shades.
    if (light < kShadeBelow || inCastShadow(relief, x, y))
        return blend(base, kShadeTone, 0.28f);
    if (sample.coat.finish == Finish::Gloss && dot(sample.normal, kToGlint) > kGlintAbove)
        return blend(base, 0xffffff, 0.72f);
    return light > kBrightAbove ? blend(base, kLightTone, 0.24f) : base;
}

/// The width of the line that the nearer of two neighbouring samples draws over the farther; 0 for none.
float lineWidth(const Sample& nearer, const Sample& farther) {
    // Part 0 marks an empty sample, so this is the edge of the figure.
    if (farther.part == 0)
        return kOuterLine;
    if (nearer.coat.finish == Finish::Fire && farther.coat.finish == Finish::Fire)
        return 0;
    // Parts are not compared here, so a part that passes in front of itself also gets a line.
    if (nearer.depth - farther.depth > kOverlapGap)
        return kOverlapLine;
    // Markings change the coat but not the part, so their edges stay free of ink. A new part in
    // the same coat gets no seam either.
    return nearer.part != farther.part && nearer.coat != farther.coat ? kSeamLine : 0;
}

/// The finished colour of every sample.
class Drawn {
public:
    // The margin leaves room for outer lines, which are drawn on empty samples beyond the figure's
    // extent.
    explicit Drawn(const Relief& source)
        : relief(source), window(relief.windowOver(relief.extent(), kReach + 1)),
          colours(static_cast<std::size_t>(relief.columns()) * relief.rows()) {
        for (int y = window.bottom; y < window.top; ++y)
            for (int x = window.left; x < window.right; ++x)
                if (relief.at(x, y).part != 0)
                    colour(x, y) = kOpaque | tone(relief, x, y);
        for (int y = window.bottom; y + 1 < window.top; ++y)
            for (int x = window.left; x + 1 < window.right; ++x) {
                // Looking just right and up meets each neighbouring pair once.
                lineBetween(x, y, x + 1, y);
                lineBetween(x, y, x, y + 1);
            }
    }

    Image pixels() {
        const int width = relief.columns() / kSamples, height = relief.rows() / kSamples;
        Image result({width, height});
        // Dividing rounds the window's start down to a whole block, so a pixel that is partly
        // covered by the window is still averaged in full. The row is flipped because image rows
        // count downward.
        for (int y = window.bottom / kSamples; y * kSamples < window.top; ++y)
            for (int x = window.left / kSamples; x * kSamples < window.right; ++x)
                result.row(height - 1 - y)[x] = average(x * kSamples, y * kSamples);
        return result;
    }

private:
    std::uint32_t& colour(int x, int y) { return colours[y * relief.columns() + x]; }

    // Sums two channels in each word, in lanes of 16 bits, which hold up to 257 samples of 255.
    // Empty samples add zero to colour and alpha alike, so the result is premultiplied: a block
    // half opaque white and half empty gives 127 in all four channels.
    std::uint32_t average(int left, int bottom) {
        std::uint32_t redBlue = 0, alphaGreen = 0;
        for (int y = bottom; y < bottom + kSamples; ++y)
            for (int x = left; x < left + kSamples; ++x) {
                redBlue += colour(x, y) & 0xff00ff;
                alphaGreen += (colour(x, y) >> 8) & 0xff00ff;
            }
        constexpr std::uint32_t kCount = kSamples * kSamples;
        const auto mean = [](std::uint32_t sums) { return ((sums >> 16) / kCount) << 16 | (sums & 0xffff) / kCount; };
        return mean(alphaGreen) << 8 | mean(redBlue);
    }

    void lineBetween(int x, int y, int otherX, int otherY) {
        if (relief.at(x, y).depth < relief.at(otherX, otherY).depth) {
            std::swap(x, otherX);
            std::swap(y, otherY);
        }
        // A covered sample is nearer than an empty one, so if the nearer is empty, both are.
        if (relief.at(x, y).part == 0)
            return;
        const float width = lineWidth(relief.at(x, y), relief.at(otherX, otherY));
        // Along a seam neither side is really nearer, so the line always falls on the earlier part and does not wobble.
        if (width == kSeamLine && relief.at(x, y).part < relief.at(otherX, otherY).part)
            dab(otherX, otherY, width);
        else if (width > 0)
            dab(x, y, width);
    }

    /// Inks a disc, but only over what lies behind its centre, so that thin parts keep their colour.
    void dab(int centreX, int centreY, float radius) {
        const Sample& edge = relief.at(centreX, centreY);
        const std::uint32_t line =
            kOpaque | (edge.coat.finish == Finish::Fire ? blend(edge.coat.rgb, kLineInk, 0.45f) : kLineInk);
        // Dropping the fraction loses nothing: for radius 4.7 an offset of 5 gives 25, already
        // beyond the squared radius of 22.09.
        const int reach = static_cast<int>(radius);
        for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, relief.rows() - 1); ++y)
            for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, relief.columns() - 1); ++x) {
                if (static_cast<float>((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY)) > radius * radius)
                    continue;
                const Sample& under = relief.at(x, y);
                // A seam inks other parts whatever their depth, since touching surfaces may differ
                // by less than the gap. Other lines need the gap, and the outer line also keeps to
                // empty samples, so it grows outward.
                if (radius == kSeamLine ? under.part != edge.part : under.depth < edge.depth - kOverlapGap)
                    if (radius != kOuterLine || under.part == 0)
                        colour(x, y) = line;
            }
    }

    const Relief& relief;
    Relief::Window window;
    std::vector<std::uint32_t> colours;
};

} // namespace

Image ink(const Relief& relief) {
    return Drawn(relief).pixels();
}

} // namespace assetgen::monsters
