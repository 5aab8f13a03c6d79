/*
 * Puts the galactic map or the gate jump on screen from the fixture's running game, then lets a
 * few frames pass so that the screen is entered before a test uses it. A build that fails is
 * recorded as a test failure and also returned as null, so callers still have to check the
 * pointer.
 */
#include "GalacticMapStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/map/QuadrantGates.h"

KVQuadrantMap* GalacticMapStage::openGalacticMap() {
    engine::CCScene* galaxy = KVQuadrantMap::createScene(nullptr, map.get());
    if (galaxy == nullptr) {
        ADD_FAILURE() << "the galactic map was not built";
        return nullptr;
    }
    engine::CCDirector::sharedDirector()->pushScene(galaxy);
    frames(3);
    engine::CCArray* children = galaxy->getChildren();
    // The screen is one child of the scene and is found by its type. No match gives null without a
    // recorded failure.
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* screen = dynamic_cast<KVQuadrantMap*>(children->objectAtIndex(i))) {
            return screen;
        }
    }
    return nullptr;
}

int GalacticMapStage::gateDirection() {
    return gateDirectionFrom(*map->getGameDb(), map->getCurrentQuadrant()->getId());
}

KVGateJump* GalacticMapStage::openGateJump() {
    KVGateJump* jump = KVGateJump::create(gateDirection(), map.get());
    if (jump == nullptr) {
        ADD_FAILURE() << "the gate jump was not built";
        return nullptr;
    }
    scene->addChild(jump, 1, -1);
    frames(3);
    return jump;
}
