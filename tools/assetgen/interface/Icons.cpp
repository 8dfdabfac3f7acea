/*
 * Registers the small icons that go with amounts and the wide pictures shown on rows. Three tables
 * pair a frame name with a motif and, for the rows, a light; `addIcons` walks through them and
 * picks the layout that belongs to the table. A new picture of a known kind therefore needs just a
 * table entry, while the tapping hammer has a layout of its own.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

namespace assetgen::ui {
namespace {

struct Icon {
    const char* name;
    // A plain function pointer lets the tables be `constexpr`; a motif that needs further
    // arguments gets a wrapper such as `rebirthCube`.
    void (*motif)(Canvas&);
    // Left out in `kAmountIcons`, whose loop does not read it.
    Color light;
};

void rebirthCube(Canvas& canvas) {
    stamp(
        canvas, [](Canvas& sign) { motif::cube(sign, rgb(0x3aa0f4)); }, {0, 7}, 86);
    canvas.glow({0, 7}, 26, kWhite.alpha(0.8));
    bothSides(canvas, [](Canvas& side) { stamp(side, motif::crystal, {33, -27}, 42, -22); });
    sparkle(canvas, {0, 7}, 16);
}

void shiningHeart(Canvas& canvas) {
    rays(canvas, {}, 54, 12, kYellow);
    stamp(canvas, motif::heart, {0, -2}, 78);
    sparkle(canvas, {30, 26}, 14);
    sparkle(canvas, {-28, -22}, 9);
}

constexpr Icon kAmountIcons[] = {
    {"add_funds", motif::coin},       {"add_orbs", motif::orb},      {"add_crystal", motif::crystal},
    {"add_airPlane", motif::airShip}, {"add_hammer", motif::hammer}, {"add_heart", motif::heart},
    {"add_level", motif::levelArrow}, {"add_vip", motif::crown},
};

constexpr Icon kRowPictures[] = {
    {"face_quest", motif::trophy, kGold},
    {"face_cubeBar", rebirthCube, kCyan},
    {"face_rageHammer", motif::blazingHammer, kRed},
    {"face_bless", shiningHeart, kPink},
    {"face_addFunds", motif::coinHeap, kGold},
    {"face_addAirPlane", motif::airShip, kCyan},
};

constexpr Icon kCubes[] = {
    {"face_cube01", motif::hourglass, kViolet}, {"face_cube02", motif::airShip, rgb(0x3aaee8)},
    {"face_cube03", motif::hammer, kOrange},    {"face_cube04", motif::sword, kRed},
    {"face_cube05", motif::heart, kGreen},      {"face_cube06", motif::coin, rgb(0xd8b020)},
    {"face_cube07", motif::orb, rgb(0xd858b0)}, {"face_cube08", motif::closedChest, kTeal},
};

// The game centres these pictures on a whole row, so each is mostly empty.
constexpr Size kRowSize = {768, 96};
constexpr Vec kRowPictureCentre = {130, 50};

// The glow has a radius of 40 and the motif is 74 across, so the light shows as a narrow fringe
// round a full motif.
void rowPicture(Canvas& canvas, const Drawing& motif, Color light) {
    canvas.glow(kRowPictureCentre, 40, light.alpha(0.6));
    emboss(canvas, motif, kRowPictureCentre, 74);
}

} // namespace

void addIcons(Catalog& catalog) {
    for (const Icon& icon : kAmountIcons)
        addFrame(catalog, icon.name, {128, 64}, [=](Canvas& canvas) { stamp(canvas, icon.motif, {22, 37}, 30); });
    for (const Icon& icon : kRowPictures)
        addFrame(catalog, icon.name, kRowSize, [=](Canvas& canvas) { rowPicture(canvas, icon.motif, icon.light); });
    for (const Icon& icon : kCubes)
        addFrame(catalog, icon.name, kRowSize, [=](Canvas& canvas) {
            // The light serves both as the cube's colour and as the glow behind it. The motif
            // follows at 42 units on the same centre, with a dark halo that sets it off from the
            // cube's face.
            rowPicture(
                canvas, [&](Canvas& sign) { motif::cube(sign, icon.light); }, icon.light);
            withHalo(canvas, kInk, 2, {0, -1}, [&](Canvas& sign) { stamp(sign, icon.motif, kRowPictureCentre, 42); });
        });
    addFrame(catalog, "face_tapHammer", kRowSize, [](Canvas& canvas) {
        constexpr Vec kCentre = {134, 60};
        rays(canvas, kCentre, 30, 10, kGold.alpha(0.6));
        emboss(canvas, motif::hammer, kCentre, 60);
    });
}

} // namespace assetgen::ui
