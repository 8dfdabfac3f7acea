#pragma once

#include "assetgen/heroes/Hero.h"

namespace assetgen::heroes {

/// Midway between the eyes, and how far each lies from there. The face is turned a little to the left.
inline constexpr Vec kEyeLine = {-2.3, -2};
inline constexpr double kEyeSpread = 4.6;

/// Emblems that reach 1 from the origin.
Path crossShape();
Path heartShape();

void feather(const Figure& f, Vec root, Vec tip, double width, Color color);

/// The wardrobe: every piece that a row of the roster can name.
using PartDrawing = void(const Figure&);

// Faces and hair.
PartDrawing face, glowingEyes, tousledHair, partedHair, wildHair, tuftedHair, longHair, ponytail, twinBuns, moustache,
    bushyBeard, longBeard, banditMask, veiledMouth, spectacles, skull;

// Hats and hoods.
PartDrawing featheredCap, foxCap, foxTail, thiefHood, nurseCap, slouchHat, sorcererHat, wizardHat, ninjaCowl, bicorne,
    ramSkullHood, beakedHood, veil, wimple, goggles, turban, mitre, bearskin;

// Helms.
PartDrawing kettleHelm, hornedHelm, plumedHelm, greatHelm, dreadHelm, wingedHelm, haloedHelm, duskHelm, boilerHead;

// Clothes, armour and shoulders.
PartDrawing tunic, robe, longCoat, bareChest, cuirass, breastJewel, tabard, apron, stole, belt, sash, bandolier,
    crossBelts, neckerchief, ribs, boilerBody, pauldron, grandPauldron, spikedPauldron, furMantle, epaulette;

// Worn on the back.
PartDrawing cape, raggedCape, ermineCape, shadowCloak, scarf, angelWings, batWings, quiver, knapsack, lootSack,
    powderKeg, retort, steamPack, windUpKey, familiar, floatingOrbs;

// Weapons.
PartDrawing sword, broadsword, greatsword, holySword, royalSword, dreadSword, shadowSword, curvedSword, sabre, lance,
    spear, bow, crossbow, rifle, handCannon, mallet, ironFist;

// Staves.
PartDrawing heartStaff, fireStaff, boneStaff, crossStaff, moonStaff, crozier, orbStaff;

// Carried in the off hand.
PartDrawing buckler, kiteShield, sunShield, flask, shuriken, knifeFan, spanner, prayerBook, fireBall, cardFan;

} // namespace assetgen::heroes
