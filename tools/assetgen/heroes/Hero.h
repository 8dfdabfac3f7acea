#pragma once

#include "assetgen/heroes/Pen.h"
#include "assetgen/heroes/Styles.h"

#include <array>
#include <span>
#include <string_view>

namespace assetgen::heroes {

struct Figure;

/// Draws one piece of a figure, in the coordinates of the bone that carries it.
using Part = void (*)(const Figure&);
/// Drawn in order; the places left over are null.
using Parts = std::array<Part, 4>;

struct Colors {
    Color cloth;
    Color trim = palette::kGold;
    Color metal = palette::kSteel;
    Color cape = palette::kRed;
    Color hair = palette::kLeather;
    Color eyes = palette::kBlue;
    Color skin = palette::kSkin;
    /// Of spells, sparks and the trail of the blade.
    Color magic = palette::kIce;
};

/// What covers the arms and legs.
enum class Limbs { Cloth, Robed, Bare, Plated, Bony };

struct Hero {
    std::string_view name;
    Colors colors;
    Limbs limbs = Limbs::Cloth;
    /// How broad the body is.
    double girth = 1;
    /// About the middle of the head, which is 24 wide and 21 tall. The mane hangs behind it, over the back.
    Parts head;
    Part mane = nullptr;
    /// About the point between the feet; the hips are at y 9 and the neck at y 21.
    Parts dress;
    Parts back;
    /// About each shoulder, with x pointing away from the neck.
    Part shoulder = nullptr;
    /// About the leading hand, with the tip at y `reach`.
    Part weapon = nullptr;
    double reach = 22;
    /// About the off hand.
    Part carried = nullptr;
    const Style* style = &kCut;
    /// The skill animations, by their number in the sheet.
    std::array<const Keys*, 3> skills = {};
    /// Takes the place of the weapon in them.
    Part tool = nullptr;
};

/// A hero at one moment, with the pen that draws it.
struct Figure : Pen {
    Figure(const Pen& pen, const Hero& who, const Pose& how, bool fromBehind)
        : Pen(pen), hero(who), colors(who.colors), pose(how), away(fromBehind) {}

    /// A wave from -1 to 1 that closes with the action; `lag` delays it by that share of a turn.
    double flutter(double lag = 0) const { return std::sin(kTau * (pose.phase - lag)); }
    /// How far the loose end of something that hangs is blown from its place.
    Vec blown(double lag = 0) const {
        return Vec{3.2, 2.4} * pose.wind + Vec{0.9, 0.5} * (flutter(lag) * (1 + pose.wind));
    }
    void draw(const Parts& parts) const {
        for (const Part part : parts)
            if (part)
                part(*this);
    }

    const Hero& hero;
    const Colors& colors;
    Pose pose;
    bool away;
};

/// The 25 classes in the order they are hired.
std::span<const Hero> roster();
const Hero& heroNamed(std::string_view name);

extern const Hero kBowSkeleton, kBattleMachine;

} // namespace assetgen::heroes
