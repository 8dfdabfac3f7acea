/*
 * Holds the current host and one set of services at file level and lends them out by reference
 * through free functions. The constructor fills both and the destructor empties them, so these
 * functions may be called only while an Engine exists. The host-side ones go through host(), the
 * rest through `services`.
 */
#include "engine/Engine.h"

#include "engine/actions/Scheduler.h"
#include "engine/assets/ParticleRecipe.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/KeyValueStore.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "engine/host/Http.h"
#include "engine/host/Java.h"
#include "engine/host/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "engine/text/GlyphAtlas.h"

#include <cassert>
#include <set>

namespace engine {

namespace {

struct Services {
    std::set<std::string, std::less<>> reportedAbsences;
    KeyValueStore settings;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    ParticleRecipeCache particleRecipes;
    FontCache fonts;
    GlyphAtlas glyphAtlas;
    Scheduler scheduler;
    EventDispatcher events;
    Director director;
};

std::optional<Host> currentHost;
std::unique_ptr<Services> services;

} // namespace

Engine::Engine(const Host& host) {
    assert(!services && "there is one engine at a time");
    // The host goes in first, so a service can reach it while it is being built. The services
    // cannot reach each other through these functions yet, as `services` is set only once all of
    // them are made.
    currentHost.emplace(host);
    services = std::make_unique<Services>();
}

Engine::~Engine() {
    // Scenes go while `services` still points to everything, since unique_ptr::reset clears the
    // pointer before it deletes.
    services->director.dropScenes();
    services.reset();
    currentHost.reset();
}

const Host& host() {
    return *currentHost;
}

Audio& audio() {
    return host().audio;
}

Device& device() {
    return host().device;
}

Files& files() {
    return host().files;
}

HttpClient& http() {
    return host().http;
}

JavaHost& java() {
    return host().java;
}

Log& logger() {
    return host().log;
}

KeyValueStore& settings() {
    return services->settings;
}

TextureCache& textures() {
    return services->textures;
}

SpriteFrameCache& spriteFrames() {
    return services->spriteFrames;
}

ParticleRecipeCache& particleRecipes() {
    return services->particleRecipes;
}

FontCache& fonts() {
    return services->fonts;
}

GlyphAtlas& glyphAtlas() {
    return services->glyphAtlas;
}

Scheduler& scheduler() {
    return services->scheduler;
}

EventDispatcher& events() {
    return services->events;
}

Director& director() {
    return services->director;
}

// The set remembers names for the engine's lifetime, so something asked for again and again is
// logged once.
void reportMissing(std::string_view what) {
    if (services->reportedAbsences.emplace(what).second)
        logger().missing(what);
}

} // namespace engine
