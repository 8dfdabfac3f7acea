/*
 * Paints the helmet, body armour and robe icons for every grade and adds them to the catalogue.
 * The grade is an index into two tables, whose rows name the materials and the variant of each
 * part, and the painters turn a row into layers from back to front. Helmet and body armour read
 * the same row and so match, while robes have their own table. A jewel colour with zero alpha
 * means the piece has none, and that also switches some of the trim.
 */
#include "assetgen/interface/Grades.h"
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"

namespace assetgen::ui {
namespace {

// Both tables are sized by this and the loops in addArmour() run up to it. An extra row does not
// compile, but a missing one can be filled with empty values, which for the enums means the first
// name in each list.
constexpr int kGradeCount = 12;

// Cheeks and Visor are closed helms with a shared shell; the other three share an open helm and
// differ in the parts added to it.
enum class Face { Cap, Brim, Nasal, Cheeks, Visor };
enum class Crest { None, Spike, Plume, Horns, Wings, Crown };
// Everything past Round gets a second plate below the first; Spiked and Winged then add their
// ornament behind both.
enum class Shoulders { Bare, Round, Layered, Spiked, Winged };
enum class Chest { Laced, Studded, Mail, Plate };
// Mantle and High share the shoulder piece, and High adds a standing collar behind the neck. Hood
// replaces the neckline altogether.
enum class Collar { Plain, Hood, Mantle, High };

/// The helmet and body armour of one grade make a set.
struct Suit {
    Materials made;
    Face face;
    // Plume is painted in the jewel colour, so a suit with a plume needs a visible jewel.
    Crest crest;
    Chest chest;
    Shoulders shoulders;
};

// The first five rows have no jewel and the rest do. Those with one all use Cheeks or Visor, which
// matters because helmet() sets the stone on closed helms only: an open face with a jewel would
// show it on the armour but not on the helmet.
constexpr Suit kSuits[kGradeCount] = {
    {{rgb(0xb08a5a), kLeather, kClear}, Face::Cap, Crest::None, Chest::Laced, Shoulders::Bare},
    {{rgb(0x935a32), kSteel, kClear}, Face::Nasal, Crest::None, Chest::Studded, Shoulders::Round},
    {{rgb(0x8e98aa), kLeather, kClear}, Face::Brim, Crest::None, Chest::Mail, Shoulders::Bare},
    {{kBronze, kBrassLight, kClear}, Face::Cheeks, Crest::Spike, Chest::Plate, Shoulders::Round},
    {{rgb(0x98a4b8), kBronze, kClear}, Face::Nasal, Crest::Horns, Chest::Mail, Shoulders::Layered},
    {{kSilver, kBlue, kBlue}, Face::Visor, Crest::Plume, Chest::Plate, Shoulders::Round},
    {{rgb(0x4c84e0), kSilver, kCyan}, Face::Cheeks, Crest::Wings, Chest::Plate, Shoulders::Layered},
    {{rgb(0x36aa7c), kGold, kYellow}, Face::Cheeks, Crest::Plume, Chest::Mail, Shoulders::Spiked},
    {{kRed, kGold, kGreen}, Face::Visor, Crest::Horns, Chest::Plate, Shoulders::Spiked},
    {{rgb(0x5c4a90), rgb(0xc8a8ff), rgb(0xff4c98), rgb(0xb060ff)},
     Face::Cheeks,
     Crest::Horns,
     Chest::Studded,
     Shoulders::Spiked},
    {{kCloth, kGold, kCyan, kCyan}, Face::Visor, Crest::Wings, Chest::Plate, Shoulders::Winged},
    {{kGold, kRed, kCyan, rgb(0xffa028)}, Face::Cheeks, Crest::Crown, Chest::Plate, Shoulders::Winged},
};

struct Robe {
    Materials made;
    Collar collar;
    bool starred = false;
};

constexpr Robe kRobes[kGradeCount] = {
    {{rgb(0xa08c6c), kLeather, kClear}, Collar::Plain},
    {{rgb(0x8a5c3c), kBone, kClear}, Collar::Hood},
    {{rgb(0x5c9a50), kBone, kClear}, Collar::Plain},
    {{rgb(0x4c7cc8), kSilver, kClear}, Collar::Hood},
    {{rgb(0xd86c34), kBrassLight, kClear}, Collar::Mantle},
    {{kCloth, kRed, kGold}, Collar::Hood},
    {{kTeal, kGold, kRed}, Collar::Mantle},
    {{rgb(0x3c48a8), kYellow, kCyan}, Collar::Hood, true},
    {{rgb(0xc02c44), kGold, kGreen}, Collar::High},
    {{rgb(0x6840b0), rgb(0xd8b8ff), rgb(0xff4c98), rgb(0xb060ff)}, Collar::High, true},
    {{kCloth, kGold, kCyan, kCyan}, Collar::Mantle, true},
    {{kGold, kRed, kCyan, rgb(0xffa028)}, Collar::High, true},
};

// Lets the painters ask for a stone without checking whether the grade has one.
void jewel(Canvas& canvas, const Materials& made, Vec at, double radius) {
    if (made.jewel.a > 0)
        gem(canvas, at, radius, made.jewel);
}

// Points towards positive x, from 4 units inside the root to 24 outside it. Callers draw it
// through bothSides() to get the pair.
void wing(Canvas& canvas, Vec root) {
    solid(canvas,
          blob({{0, -6},
                {17, 0, kCorner},
                {14, 7, kCorner},
                {24, 16, kCorner},
                {18, 21, kCorner},
                {24, 42, kCorner},
                {5, 26},
                {-4, 10}})
              .moved(root),
          kWhite, 3);
}

// Has to run before the shell is painted, since the shapes start inside it: the spike's foot is at
// y 24 and the top of the helm at 30, so the helm hides the join.
void crest(Canvas& canvas, const Suit& suit) {
    switch (suit.crest) {
    case Crest::None: break;
    case Crest::Spike: solid(canvas, polygon({{-9, 24}, {0, 50}, {9, 24}}), suit.made.trim, 2); break;
    case Crest::Plume:
        solid(canvas, blob({{-6, 24, kCorner}, {-4, 43}, {16, 50}, {38, 38}, {46, 10, kCorner}, {30, 24}}),
              suit.made.jewel, 4);
        break;
    case Crest::Horns:
        bothSides(canvas, [](Canvas& side) { solid(side, taper({{22, 6}, {41, 19}, {38, 46}}, 18, 1), kBone, 3); });
        break;
    case Crest::Wings: bothSides(canvas, [](Canvas& side) { wing(side, {26, 0}); }); break;
    case Crest::Crown:
        // The wings hang 12 lower than for Crest::Wings to leave room for the crown's points.
        bothSides(canvas, [](Canvas& side) { wing(side, {26, -12}); });
        polished(canvas, polygon({{-26, 12}, {-30, 42}, {-13, 30}, {0, 52}, {13, 30}, {30, 42}, {26, 12}}), kYellow);
        break;
    }
}

void helmet(Canvas& canvas, const Suit& suit) {
    const Materials& made = suit.made;
    // Without a crest the helmet is enlarged and raised to use the empty space: its top goes from
    // 30 to 30 * 1.12 + 6 = 39.6. The placement holds until the function returns.
    const auto sized =
        canvas.place({.at = {0, suit.crest == Crest::None ? 6 : 0}, .scale = suit.crest == Crest::None ? 1.12 : 1});
    crest(canvas, suit);
    if (suit.face == Face::Cheeks || suit.face == Face::Visor) {
        polished(canvas, symmetric({{0, 30}, {22, 22}, {32, -4}, {31, -26}, {33, -38, kCorner}, {0, -48, kCorner}}),
                 made.body);
        if (suit.face == Face::Cheeks) {
            flat(canvas,
                 symmetric({{0, -20, kCorner},
                            {5, -9, kCorner},
                            {23, -4, kCorner},
                            {21, -16, kCorner},
                            {9, -22, kCorner},
                            {7, -45, kCorner}}),
                 kInk);
            rod(canvas, polyline({{-29, 7}, {0, -1}, {29, 7}}), made.trim, 5);
        } else {
            // The visor plate is mixed three quarters of the way to the trim so that it stands out
            // from the shell beneath it.
            polished(canvas, symmetric({{0, 4, kCorner}, {35, 2, kCorner}, {30, -26}, {0, -42, kCorner}}),
                     mix(made.body, made.trim, 0.75));
            canvas.stroke(polyline({{-23, -8}, {0, -11}, {23, -8}}), kInk, 7);
            canvas.stroke(line({-11, -21}, {-11, -28}) + line({0, -22}, {0, -32}) + line({11, -21}, {11, -28}), kInk,
                          4);
        }
        // Ends the closed helms here; everything below belongs to the open ones.
        return jewel(canvas, made, {0, 13}, 9);
    }

    // The dark inside of the helm comes first, so the cheek flaps and the dome leave just the face
    // opening showing.
    flat(canvas, roundedBox({-26, -32, 26, 0}, 8), kSlateDeep);
    bothSides(canvas, [&](Canvas& side) {
        solid(side, blob({{19, -6, kCorner}, {33, -6, kCorner}, {32, -30}, {21, -41}}), darker(made.body, 0.15), 3);
    });
    polished(canvas, symmetric({{0, 30}, {23, 21}, {33, -8, kCorner}}), made.body);
    canvas.stroke(line({0, 27}, {0, -6}), suit.face == Face::Cap ? darker(made.body) : made.trim, 6);
    // The brim spans y 0 to -17 and would cover the band, which lies between -1 and -13, so this
    // variant stops before it.
    if (suit.face == Face::Brim)
        return polished(canvas, symmetric({{0, -1}, {32, 0, kCorner}, {44, -15, kCorner}, {0, -17}}), made.body);
    // The nose guard goes under the band, which hides its upper end.
    if (suit.face == Face::Nasal)
        solid(canvas, roundedBox({-5.5, -32, 5.5, -6}, 4), made.trim, 2);
    solid(canvas, roundedBox({-35, -13, 35, -1}, 5), made.trim, 2);
}

// Builds one shoulder from the back forwards: ornament, lower plate, then the cap on top. Bare
// draws nothing here because bodyArmour() gives that suit a sleeve instead.
void pauldron(Canvas& canvas, const Suit& suit) {
    const Path cap = blob({{19, 33}, {36, 34}, {48, 12, kCorner}, {25, 12, kCorner}});
    if (suit.shoulders == Shoulders::Bare)
        return;
    if (suit.shoulders == Shoulders::Spiked)
        solid(canvas, polygon({{28, 30}, {46, 50}, {43, 22}}), kBone, 2);
    if (suit.shoulders == Shoulders::Winged)
        wing(canvas, {27, 9});
    if (suit.shoulders != Shoulders::Round)
        polished(canvas, cap.moved({1, -12}), suit.made.body);
    // A single plate keeps the body colour. Where a lower plate in that colour lies beneath, the
    // cap switches to the trim so the two can be told apart.
    polished(canvas, cap, suit.shoulders == Shoulders::Round ? suit.made.body : suit.made.trim);
}

// Patterns may run past the edge of the torso, so the caller must have its clip in place.
void chestPattern(Canvas& canvas, const Suit& suit) {
    const Color dark = darker(suit.made.body, 0.55);
    switch (suit.chest) {
    case Chest::Laced: canvas.stroke(polyline({{-7, 18}, {7, 10}, {-7, 2}, {7, -6}, {-7, -14}}), dark, 3.5); break;
    case Chest::Studded:
        for (const double y : {10, -6})
            for (const double x : {-14, 0, 14})
                canvas.fill(circle({x, y}, 3.6), suit.made.trim);
        break;
    case Chest::Mail:
        // Rings are 12 apart with a radius of 6, so neighbours touch, and odd rows move half a
        // step sideways. Row 0, column 0 is centred at {0, 19} and row 1, column 0 at {6, 10}. The
        // outermost rings lie beyond the torso and are cut by the clip.
        for (int row = 0; row < 4; ++row)
            for (int column = -3; column <= 3; ++column)
                canvas.stroke(arc({column * 12 + row % 2 * 6, 19 - row * 9}, 6, 180, 360), dark, 2.2);
        break;
    case Chest::Plate:
        canvas.stroke(curve({{-26, 2}, {-12, -4}, {0, 3, kCorner}, {12, -4}, {26, 2}}) + line({0, 22}, {0, -18}), dark,
                      2.6);
        break;
    }
}

void bodyArmour(Canvas& canvas, const Suit& suit) {
    const Materials& made = suit.made;
    // Must test the same value as the early return in pauldron(), or a suit ends up with both a
    // sleeve and a plate, or with neither.
    if (suit.shoulders == Shoulders::Bare)
        solid(canvas, symmetric({{26, 34, kCorner}, {46, 14, kCorner}, {34, 2, kCorner}}), darker(made.body, 0.15), 3);
    solid(canvas, symmetric({{22, -20, kCorner}, {32, -42, kCorner}, {0, -47}}), darker(made.body, 0.12), 3);
    canvas.stroke(line({-10, -24}, {-12, -45}) + line({10, -24}, {12, -45}), kInk, 2.5);
    const Path torso = symmetric({{0, 24}, {13, 37, kCorner}, {28, 33, kCorner}, {29, 4}, {22, -24, kCorner}});
    polished(canvas, torso, made.body);
    {
        // The clip covers the pattern alone. It must end before the collar, belt and shoulders,
        // which extend outside the torso or over its edge.
        const auto inside = canvas.clip(torso);
        chestPattern(canvas, suit);
    }
    rod(canvas, curve({{-14, 36}, {0, 24}, {14, 36}}), made.trim, 4.5);
    // The belt is plain leather until the grade has a jewel, then takes the trim colour.
    solid(canvas, roundedBox({-25, -28, 25, -17}, 3), made.jewel.a > 0 ? made.trim : kLeather, 2);
    canvas.fill(roundedBox({-5, -27, 5, -18}, 2), kBrassLight);
    bothSides(canvas, [&](Canvas& side) { pauldron(side, suit); });
    // Comes last so that the stone sits on top of the chest pattern.
    jewel(canvas, made, {0, 6}, 9.5);
}

void robe(Canvas& canvas, const Robe& cut) {
    const Materials& made = cut.made;
    // The standing collar goes behind everything else, so it is painted before the sleeves and the
    // gown.
    if (cut.collar == Collar::High)
        solid(canvas, symmetric({{0, 40}, {28, 50, kCorner}, {16, 24, kCorner}}), made.trim, 3);
    bothSides(canvas, [&](Canvas& side) {
        solid(side, blob({{14, 32, kCorner}, {30, 24}, {48, -4, kCorner}, {30, -16, kCorner}, {16, 6, kCorner}}),
              darker(made.body, 0.12), 3);
        side.stroke(line({44, -3}, {31, -11}), made.trim, 5);
    });
    const Path gown = symmetric({{0, 33}, {18, 31, kCorner}, {17, 0}, {32, -43, kCorner}, {0, -48}});
    solid(canvas, gown, made.body, 5);
    {
        const auto inside = canvas.clip(gown);
        canvas.stroke(curve({{-32, -39}, {0, -44}, {32, -39}}), made.trim, 6);
        // Jewelled grades get a panel down the front that widens from 6 to 14; plainer ones get
        // two folds in its place.
        if (made.jewel.a > 0)
            canvas.fill(polygon({{-3, 24}, {3, 24}, {7, -46}, {-7, -46}}), made.trim);
        else
            canvas.stroke(line({-6, -6}, {-11, -38}) + line({6, -6}, {11, -38}), darker(made.body), 2.5);
        // With a radius of 9 around x 16 the stars span 7 to 25, just clear of the panel, which is
        // about 6 wide on each side at that height.
        if (cut.starred)
            canvas.fill(star({-16, -26}, 4, 9, 3) + star({16, -26}, 4, 9, 3), lighter(made.trim, 0.3));
    }
    // The hem and the panel are painted right up to the edge of the gown, so its outline is inked
    // again over them.
    canvas.stroke(gown, kInk, inkWidth(canvas));
    rod(canvas, line({-16, -1}, {16, -1}), made.trim, 4.5);
    if (cut.collar == Collar::Hood) {
        solid(canvas, symmetric({{0, 51, kCorner}, {16, 41}, {20, 26}, {0, 15, kCorner}}), lighter(made.body, 0.12), 3);
        canvas.fill(ellipse({0, 31}, 9, 9), kInk);
    } else {
        // Reached by every collar but Hood, so this leaves Mantle and High.
        if (cut.collar != Collar::Plain)
            solid(canvas, symmetric({{0, 36}, {18, 35}, {37, 20, kCorner}, {18, 14}, {0, 20, kCorner}}), made.trim, 3);
        flat(canvas, polygon({{-9, 35}, {9, 35}, {0, 21}}), darker(made.body, 0.7));
    }
    jewel(canvas, made, {0, 12}, 8);
}

} // namespace

void addArmour(Catalog& catalog) {
    for (int rank = 0; rank < kGradeCount; ++rank)
        addItem(catalog, "helmet", rank, kSuits[rank].made, [=](Canvas& canvas) { helmet(canvas, kSuits[rank]); });
    for (int rank = 0; rank < kGradeCount; ++rank)
        addItem(catalog, "armor", rank, kSuits[rank].made, [=](Canvas& canvas) { bodyArmour(canvas, kSuits[rank]); });
    for (int rank = 0; rank < kGradeCount; ++rank)
        addItem(catalog, "robe", rank, kRobes[rank].made, [=](Canvas& canvas) { robe(canvas, kRobes[rank]); });
}

} // namespace assetgen::ui
