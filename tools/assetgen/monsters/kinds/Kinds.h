#pragma once

#include "assetgen/monsters/sculpt/Joint.h"

/// Each function models one creature on the joint at its ground point. Sizes are free: figures are fitted to their
/// frames afterwards. Most are about 130 tall, so that markings come out equally fine.
namespace assetgen::monsters {

// Imps.cpp
void goblin(const Joint& ground);
void gremlin(const Joint& ground);
void bombMan(const Joint& ground);
void bodach(const Joint& ground);

// Undead.cpp
void skeleton(const Joint& ground);
void armorSkeleton(const Joint& ground);
void zombie(const Joint& ground);
void vampire(const Joint& ground);

// Crawlers.cpp
void spider(const Joint& ground);
void scolpion(const Joint& ground);
void turtle(const Joint& ground);
void salamander(const Joint& ground);

// Fliers.cpp
void bat(const Joint& ground);
void beezMan(const Joint& ground);
void harpy(const Joint& ground);
void cockatrice(const Joint& ground);

// Fiends.cpp
void lilith(const Joint& ground);
void devilMan(const Joint& ground);
void gargoyle(const Joint& ground);
void medusa(const Joint& ground);

// Giants.cpp
void cyclops(const Joint& ground);
void snowMan(const Joint& ground);
void gigantes(const Joint& ground);

// Warriors.cpp
void warLion(const Joint& ground);
void warWolf(const Joint& ground);
void gladiator(const Joint& ground);
void druid(const Joint& ground);

// Elementals.cpp
void tentacles(const Joint& ground);
void hurricano(const Joint& ground);
void volcano(const Joint& ground);

// Beasts.cpp
void kentauros(const Joint& ground);
void manticore(const Joint& ground);
void behemoth(const Joint& ground);
void chimera(const Joint& ground);

// Drakes.cpp
void redDragon(const Joint& ground);
void earthDragon(const Joint& ground);

// GreatDragons.cpp
void giantRedDragon(const Joint& ground);
void giantEarthDragon(const Joint& ground);
void meteorDragon(const Joint& ground);
/// It dives toward its joint, which lies between its jaws.
void summonedDragon(const Joint& mouth, float gape);

// Francia.cpp
void francia(const Joint& ground);

} // namespace assetgen::monsters
