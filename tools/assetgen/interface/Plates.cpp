/*
 * Builds the slate and brass surfaces and passes finished drawings to the catalog. plate stacks
 * rounded boxes from the outside in, and inState derives the style for a button state, so one
 * drawing can serve every state. addButton wraps that drawing once per state and registers it
 * through addFrame, which puts the frame on the battle sheet.
 */
#include "assetgen/interface/Plates.h"

#include "assetgen/draw/Random.h"

namespace assetgen::ui {

void plate(Canvas& canvas, Box box, const PlateStyle& style) {
    // The corner radius shrinks with the inset, so the rings keep a common centre at each corner.
    const auto ring = [&](double inset) { return roundedBox(box.inset(inset), style.radius - inset); };
    canvas.fill(ring(0), rgb(0x0b0a12));
    canvas.fill(ring(1), linear({0, box.top}, {0, box.bottom},
                                {{0, lighter(style.edge, 0.6)},
                                 {0.25, style.edge},
                                 {0.7, darker(style.edge, 0.15)},
                                 {1, darker(style.edge, 0.42)}}));

    const double inset = 1 + style.rim;
    const Color bright = mix(style.face, lighter(style.face, 0.16), 0.25 + 0.5 * style.gloss);
    const Color dim = mix(style.face, kSlateDeep, 0.4);
    // A sunken face swaps the light: the dim end is at the top, as if in the shadow of the rim.
    canvas.fill(ring(inset), style.sunken ? vertical(box.bottom, style.face, box.top, dim)
                                          : vertical(box.bottom, dim, box.top, bright));

    const auto inside = canvas.clip(ring(inset));
    if (style.sunken) {
        canvas.wash(vertical(box.top - inset - 7, kBlack.alpha(0), box.top - inset, kBlack.alpha(0.5)));
    } else {
        const Box shine = {box.left + inset + 1, box.centre().y + 2, box.right - inset - 1, box.top - inset - 1};
        canvas.fill(roundedBox(shine, std::min(style.radius - inset, 4.0)),
                    vertical(shine.bottom, kWhite.alpha(0), shine.top, kWhite.alpha(0.1 * style.gloss)));
        canvas.stroke(ring(inset + 1.5),
                      vertical(box.centre().y, kWhite.alpha(0.02), box.top, kWhite.alpha(0.08 + 0.14 * style.gloss)),
                      1);
    }
    // Clipped to the face, this line shows only its inner half, one pixel wide.
    canvas.stroke(ring(inset), kBlack.alpha(0.6), 2);
}

void well(Canvas& canvas, Box box, double radius) {
    // A negative inset grows the box, so the lip lies one pixel outside box; callers must leave
    // room for it.
    canvas.fill(roundedBox(box.inset(-1), radius + 1), vertical(box.bottom, kSlateLight, box.top, kSlateDark));
    canvas.fill(roundedBox(box, radius), vertical(box.bottom, kSlateDeep, box.top, rgb(0x05060a)));
}

void rivet(Canvas& canvas, Vec centre, double radius) {
    canvas.fill(circle(centre + Vec{0.2, -0.4}, radius + 0.7), kBlack.alpha(0.6));
    canvas.fill(circle(centre, radius),
                radial(centre + Vec{-0.4, 0.4} * radius, radius * 1.6, {{0, kLight}, {0.4, kBrass}, {1, kBrassDark}}));
}

void cornerBrackets(Canvas& canvas, Box box, double size) {
    const Path bracket = blob({{0.05, 0.2},
                               {0.2, 0.05},
                               {1, 0.05, kCorner},
                               {0.72, 0.24},
                               {0.46, 0.27, kCorner},
                               {0.44, 0.44},
                               {0.27, 0.46, kCorner},
                               {0.24, 0.72},
                               {0.05, 1, kCorner}});
    for (const Vec inward : {Vec{1, 1}, Vec{-1, 1}, Vec{1, -1}, Vec{-1, -1}}) {
        const Vec corner = {inward.x > 0 ? box.left : box.right, inward.y > 0 ? box.bottom : box.top};
        // The bracket is defined once, for the lower left corner, in units of size; a negative
        // inward component mirrors it. With inward {-1, 1}, the point {1, 0.05} lies one size to
        // the left of the right edge.
        const auto toCorner = [&](Vec p) { return corner + Vec{p.x * inward.x, p.y * inward.y} * size; };
        canvas.shape(bracket.mapped(toCorner), kBrass, {.depth = 1, .outline = 0.9});
        rivet(canvas, toCorner({0.25, 0.25}), size * 0.08);
    }
}

void divider(Canvas& canvas, double left, double right, double y) {
    const Color rule = kBrass.alpha(0.45);
    canvas.fill(rectangle({left, y, right, y + 1}),
                linear({left, 0}, {right, 0}, {{0, rule.alpha(0)}, {0.2, rule}, {0.8, rule}, {1, rule.alpha(0)}}));
}

void slateGrain(Canvas& canvas) {
    canvas.image().mapPixels([](Vec at, Color color) {
        // x is divided by more than y, which stretches the mottling sideways. Alpha is passed on
        // unchanged, so clear pixels stay clear.
        const double tone = 0.91 + 0.18 * fractalNoise({(at.x + at.y * 0.6) / 46, at.y / 15}, 4);
        return Color{color.r * tone, color.g * tone, color.b * tone, color.a};
    });
}

// Works on a copy of the style, and Normal returns it unchanged. Disabled clears gloss, while
// Pressed can leave it set because plate adds no shine to a sunken face.
PlateStyle inState(PlateStyle style, ButtonState state) {
    if (state == ButtonState::Pressed) {
        style.sunken = true;
        style.edge = lighter(style.edge, 0.4);
    } else if (state == ButtonState::Disabled) {
        style.face = mix(greyed(style.face), kSlateDeep, 0.55);
        style.edge = mix(greyed(style.edge), kSlate, 0.65);
        style.gloss = 0;
    }
    return style;
}

void addFrame(Catalog& catalog, const std::string& name, Size size, Drawing drawing) {
    catalog.frame(kBattleSheet, name + ".png", size, std::move(drawing));
}

void addButton(Catalog& catalog, const std::string& name, Size size,
               const std::function<void(Canvas&, ButtonState)>& drawing, bool canBeDisabled) {
    const auto add = [&](const char* suffix, ButtonState state) {
        // Copies the drawing and the state into the frame, so neither the caller's function object
        // nor this local lambda has to outlive the call.
        addFrame(catalog, name + suffix, size, [=](Canvas& canvas) { drawing(canvas, state); });
    };
    add("_n", ButtonState::Normal);
    add("_s", ButtonState::Pressed);
    if (canBeDisabled)
        add("_d", ButtonState::Disabled);
}

} // namespace assetgen::ui
