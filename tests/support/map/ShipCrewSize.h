// Shrinks the running ship's crew to a number of members, the captain kept,
// for the tests of what a crew too small for a task is refused. Header only.
#pragma once

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"

inline void keepShipCrew(KVMapShipSprite* ship, unsigned int count) {
    engine::CCDictionary* crew = ship->getCrew();
    engine::CCArray* keys = crew->allKeys();
    KVEGameCharacterModel* captain = ship->getCaptain();
    for (unsigned int i = 0; keys != nullptr && i < keys->count() && crew->count() > count; ++i) {
        auto* key = static_cast<engine::CCInteger*>(keys->objectAtIndex(i));
        if (captain != nullptr && key->getValue() == captain->getId()) continue;
        crew->removeObjectForIntKey(key->getValue());
    }
}
