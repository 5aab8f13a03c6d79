// The slot grid of the ship components screen: the panel builder's deck of
// compartment tiles in their large, medium and small panels, with every
// tile made a button that carries its compartment's _id and calls the
// screen back. Building it also re-applies the ship's component effects
// and its captain's trait effects to the shown sprite.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"

namespace engine {
class CCNode;
class CCObject;
}  // namespace engine

// The sheet of the component tiles (ShipComponent.componentPng), loaded by
// the starport screens when a tile is first drawn.
constexpr const char* kKVShipComponentSheet = "sheets/shipcomps.plist";

class KVMapShipSprite;
class KVXHoverLayer;
class KWGDataDb;
class KWGInterfaceBuilder;

class KVStarportSlotGrid {
public:
    // Fills layer for an area of that size; answers the grid's height (912
    // with more than 7 large compartments, else 792).
    static int build(KWGInterfaceBuilder& builder, engine::CCSize size, KWGDataDb* dataDb, engine::CCNode* layer,
                     KVMapShipSprite* ship, KVXHoverLayer* hoverLayer, int hoverGroup, engine::CCObject* target,
                     engine::SEL_MenuHandler onSlotTapped);

private:
    static void applyShipEffects(KWGDataDb* dataDb, KVMapShipSprite* ship);
    // The tiles are the hover layer's targets from firstTile on.
    static void makeTilesButtons(KVXHoverLayer* hoverLayer, unsigned int firstTile, KVMapShipSprite* ship,
                                 engine::CCObject* target, engine::SEL_MenuHandler onSlotTapped);
};
