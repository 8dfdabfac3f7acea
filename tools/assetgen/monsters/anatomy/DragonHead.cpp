/*
 * Builds a dragon's head out of solids, eyes and jaws, and a webbed frill that a breed can add.
 * Both work in the frame of the joint they are given.
 */
#include "assetgen/monsters/anatomy/DragonHead.h"

#include "assetgen/monsters/anatomy/Faces.h"

namespace assetgen::monsters {

void dragonHead(const Joint& head, const DragonHead& breed) {
    head.beginPart();
    head.egg({}, {16, 15, 17}, breed.scales);
    // Painted before brows and jaws are added, while the bare skull is the latest solid.
    eyes(head, {0, 5, 6, 5, breed.eye, Pupil::Slit, 0.42f, 0.6f, breed.eye, 47});
    for (const Joint& side : head.sides()) {
        side.limb({{5, 8, 14, 1.8f}, {11.5f, 11.5f, 8, 2.8f}, {17, 16, -3, 0.4f}}, darker(breed.scales, 0.2f));
        side.spike({11, -8, 0}, {21, -13, -12}, 4.4f, breed.scales);
    }
    jaws(head.at(0, -6, 8), breed.snout, breed.breadth, breed.gape, breed.scales, breed.belly);
}

void frill(const Joint& head, float reach, Coat spines, Coat web) {
    // The web is drawn for a reach of 20, so a reach of 30 enlarges it 1.5 times.
    const Joint root = head.at(13, 0, -5).turn(42 + 6 * head.wave(0.3f)).scaled(reach / 20);
    root.plate(blob({{0, 5, kCorner},
                     {17, 12, kCorner},
                     {14, 4},
                     {21, -1, kCorner},
                     {13, -4},
                     {14, -12, kCorner},
                     {0, -5, kCorner}}),
               1, web);
    // Each tip lies about 2 units beyond a corner of the web, so the spines poke out of it.
    for (const Vec3 tip : {Vec3{19, 13.5f}, Vec3{23, -1}, Vec3{15.5f, -13.5f}})
        root.spike({}, tip, 1.9f, spines);
}

} // namespace assetgen::monsters
