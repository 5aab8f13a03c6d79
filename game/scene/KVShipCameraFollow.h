// The region map's camera on a flying ship: run on the map scene, it centres
// the map on the ship every frame through the map's own centring, so a map
// short enough to show whole between the HUD's bars stays there while it
// follows. It ends when the ship leaves the stage.
#pragma once

#include "engine/CCAction.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVERegionMap;

class KVShipCameraFollow : public engine::CCAction {
public:
    // map centres itself (it is the node the action runs on); ship is a
    // node on its tile map.
    static KVShipCameraFollow* create(KVERegionMap* map, engine::CCNode* ship);
    ~KVShipCameraFollow() override;

    bool isDone() override;
    void step(float dt) override;

private:
    KVShipCameraFollow(KVERegionMap* map, engine::CCNode* ship);

    KVERegionMap* map;     // not retained: the scene runs the action
    engine::CCNode* ship;  // retained
};
