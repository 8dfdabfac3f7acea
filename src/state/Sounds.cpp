/*
 * Hands the named effect to the audio host only while seOn holds.
 */
#include "state/Sounds.h"

#include "engine/host/Audio.h"
#include "state/DataManager.h"

namespace game {

void playSound(std::string_view name) {
    if (DataManager::getInstance()->seOn)
        audio().playEffect(name);
}

} // namespace game
