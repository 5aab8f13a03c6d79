/*
 * Recentres a region map on a moving ship node at each step and finishes once that node stops
 * running.
 */
#include "game/scene/KVShipCameraFollow.h"

#include "engine/CCNode.h"
#include "rules/activity/KVERegionMap.h"

KVShipCameraFollow* KVShipCameraFollow::create(KVERegionMap* map, engine::CCNode* ship) {
    auto* follow = new KVShipCameraFollow(map, ship);
    follow->autorelease();
    return follow;
}

KVShipCameraFollow::KVShipCameraFollow(KVERegionMap* map, engine::CCNode* ship) : map(map), ship(ship) {
    // Held so that isDone can still ask the ship after the scene has let go of it.
    ship->retain();
}

KVShipCameraFollow::~KVShipCameraFollow() {
    ship->release();
}

bool KVShipCameraFollow::isDone() {
    return !ship->isRunning();
}

void KVShipCameraFollow::step(float) {
    map->centerMapOn(ship->getPosition(), true, true);
}
