// The slot grid of the ship components screen: the panel builder's deck of
// compartment tiles in their large, medium and small panels, with every
// tile made a button that carries its compartment's _id and calls the
// screen back. A pointer resting on a tile shows its component's hover,
// built the first time it shows. Building it also re-applies the ship's
// component effects and its captain's trait effects to the shown sprite.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace engine {
class CCNode;
class CCObject;
}  // namespace engine

// The sheet of the component tiles (ShipComponent.componentPng), loaded by
// the starport screens when a tile is first drawn.
constexpr const char* kKVShipComponentSheet = KWGInterfaceBuilder::kShipComponentSheet;
// The tag of the tiles' component hovers on the screen that hosts them.
constexpr int kKVSlotTileHoverTag = 4310;

class KVMapShipSprite;
class KVXHoverLayer;
class KWGDataDb;
class KWGInterfaceBuilder;

class KVStarportSlotGrid {
public:
    // Fills layer for an area of that size; answers the grid's height (912
    // with more than 7 large compartments, else 792). The tiles' component
    // hovers go to hoverParent (the screen), replacing those of an earlier
    // build there; compact picks their short form.
    static int build(KWGInterfaceBuilder& builder, engine::CCSize size, KWGDataDb* dataDb, engine::CCNode* layer,
                     KVMapShipSprite* ship, KVXHoverLayer* hoverLayer, int hoverGroup, engine::CCObject* target,
                     engine::SEL_MenuHandler onSlotTapped, engine::CCNode* hoverParent, bool compact);

private:
    static void applyShipEffects(KWGDataDb* dataDb, KVMapShipSprite* ship);
    // The tiles are the hover layer's targets from firstTile on; each
    // becomes a button that carries its component's own hover instead.
    static void makeTilesButtons(KVXHoverLayer* hoverLayer, unsigned int firstTile, KVMapShipSprite* ship,
                                 engine::CCObject* target, engine::SEL_MenuHandler onSlotTapped,
                                 engine::CCNode* hoverParent, bool compact, KWGDataDb* dataDb);
    // Takes the plain hover the deck registered for the tile at index off
    // the hover layer, so that only the component's own hover answers.
    static void dropTileHover(KVXHoverLayer* hoverLayer, unsigned int index);
};
