/*
 * Draws the ship's compartments as tappable tiles. build() refreshes the ship's effects, lets the
 * panel builder draw the deck, then turns every drawn tile into a menu button. The builder
 * registers its tiles and hovers with the shared hover layer, so build() notes the target count
 * beforehand and treats the entries from there on as the tiles, matched to compartments by
 * position. That pairing holds only while the layer's target and hover arrays run in step and
 * nothing else registers during the deck's drawing.
 */
#include "game/starport/KVStarportSlotGrid.h"

#include <vector>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "rules/path/KVEArray.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverLateBindShipComp.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Side of the square given to a tile whose picture has no width, so that it keeps an area to tap.
constexpr float kSlotTileSize = 100;

// Half-transparent copy of the tile's picture (125 of 255), used for the button's selected and
// disabled states. Answers null when no sprite could be made.
engine::CCSprite* slotPlainPicture(KVEShipDeckCompartmentModel* compartment) {
    engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName(compartment->getComponentPng().c_str());
    if (picture != nullptr) {
        picture->setOpacity(125);
    }
    return picture;
}

// A layer without a target array counts as 0, so the first tile then has index 0.
unsigned int slotHoverCount(KVXHoverLayer* hoverLayer) {
    return hoverLayer->getTargets() != nullptr ? hoverLayer->getTargets()->count() : 0;
}

}  // namespace

int KVStarportSlotGrid::build(KWGInterfaceBuilder& builder, engine::CCSize size, KWGDataDb* dataDb,
                              engine::CCNode* layer, KVMapShipSprite* ship, KVXHoverLayer* hoverLayer, int hoverGroup,
                              engine::CCObject* target, engine::SEL_MenuHandler onSlotTapped,
                              engine::CCNode* hoverParent, bool compact) {
    // Every tile's hover carries the same tag, so the search repeats until none is left; a single
    // removal would leave the rest of an earlier build behind.
    while (engine::CCNode* old = hoverParent->getChildByTag(kKVSlotTileHoverTag)) {
        hoverParent->removeChild(old, true);
    }
    applyShipEffects(dataDb, ship);
    // The deck registers each compartment's tile with the hover layer first,
    // in the compartments' order.
    const unsigned int firstTile = slotHoverCount(hoverLayer);
    const int height = builder.shipDeckPanel(size, dataDb, layer, ship, hoverLayer, hoverGroup);
    makeTilesButtons(hoverLayer, firstTile, ship, target, onSlotTapped, hoverParent, compact, dataDb);
    return height;
}

// Clears the ship's effects before adding them again, so repeated builds do not stack the same
// bonus.
void KVStarportSlotGrid::applyShipEffects(KWGDataDb* dataDb, KVMapShipSprite* ship) {
    ship->resetShipEffects();
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getShipEffectId() != 0) {
            KVEShipEffectModel* effect = dataDb->readShipEffect(compartment->getShipEffectId());
            compartment->setEffect(effect);
            ship->addShipEffect(effect);
        }
    }
    KVEGameCharacterModel* captain = ship->getCaptain();
    engine::CCArray* traits = captain != nullptr ? captain->getTraits() : nullptr;
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // A negative id on a trait names a ship effect with its sign turned: -12 adds ship effect
        // 12. Other traits are passed over here.
        if (trait->getCharacterEffectId() < 0) {
            ship->addShipEffect(dataDb->readShipEffect(-trait->getCharacterEffectId()));
        }
    }
}

void KVStarportSlotGrid::dropTileHover(KVXHoverLayer* hoverLayer, unsigned int index) {
    engine::CCArray* hovers = hoverLayer->getHovers();
    if (hovers != nullptr && index < hovers->count()) {
        auto* hover = static_cast<engine::CCNode*>(hovers->objectAtIndex(index));
        // Holds the hover while both the array and the layer let go of it, since its parent is
        // still asked for after the array's removal.
        hover->retain();
        hovers->removeObjectAtIndex(index);
        if (hover->getParent() == hoverLayer) {
            hoverLayer->removeChild(hover, true);
        }
        hover->release();
    }
    // The target goes at the same index as its hover, which keeps the two arrays paired for the
    // entries that remain.
    engine::CCArray* targets = hoverLayer->getTargets();
    if (targets != nullptr && index < targets->count()) {
        targets->removeObjectAtIndex(index);
    }
}

void KVStarportSlotGrid::makeTilesButtons(KVXHoverLayer* hoverLayer, unsigned int firstTile, KVMapShipSprite* ship,
                                          engine::CCObject* target, engine::SEL_MenuHandler onSlotTapped,
                                          engine::CCNode* hoverParent, bool compact, KWGDataDb* dataDb) {
    engine::CCArray* targets = hoverLayer->getTargets();
    engine::CCArray* compartments = ship->getCompartments();
    // The tiles with their panels, taken before their registrations go (a
    // tile of no size has no panel, and the layer held it alone).
    std::vector<engine::CCSprite*> tiles;
    for (unsigned int i = 0;
         compartments != nullptr && targets != nullptr && i < compartments->count() && firstTile + i < targets->count();
         ++i) {
        auto* tile = dynamic_cast<engine::CCSprite*>(targets->objectAtIndex(firstTile + i));
        tiles.push_back(tile != nullptr && tile->getParent() != nullptr ? tile : nullptr);
    }
    // Runs from the last tile to the first because each removal shifts later entries down. With
    // firstTile 4 and three tiles it drops 6, 5, 4.
    for (size_t i = tiles.size(); i-- > 0;) {
        dropTileHover(hoverLayer, firstTile + static_cast<unsigned int>(i));
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        engine::CCSprite* tile = tiles[i];
        if (tile == nullptr) {
            continue;  // a compartment of no size gets no tile
        }
        auto* compartment =
            static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(static_cast<unsigned int>(i)));
        // Parent and position are read before the tile is detached; the button later takes the
        // same place in the same panel.
        engine::CCNode* panel = tile->getParent();
        const CCPoint where = tile->getPosition();
        if (tile->getContentSize().width <= 0) {
            // A picture the sheets lack still makes a whole slot to tap.
            tile->setContentSize(CCSize(kSlotTileSize, kSlotTileSize));
        }
        // The retain carries the tile across the change of parent, from its panel to the menu
        // item.
        tile->retain();
        tile->removeFromParentAndCleanup(false);
        tile->setPosition(CCPoint(0, 0));
        // The plain picture is made twice because a node can have only one parent.
        engine::CCMenuItemSprite* item = engine::CCMenuItemSprite::create(
            tile, slotPlainPicture(compartment), slotPlainPicture(compartment), target, onSlotTapped);
        tile->release();
        // The compartment's id travels with the button, so the tap handler can tell which slot was
        // chosen.
        item->setUserObject(engine::CCInteger::create(compartment->getId()));
        item->setPosition(where);
        if (KVHoverLateBindShipComp* hover = KVHoverLateBindShipComp::create(compartment, compact, 0, dataDb)) {
            hover->setTag(kKVSlotTileHoverTag);
            item->attachHover(hover, hoverParent);
        }
        // The menu sits at the panel's origin, so the item's position stays in panel coordinates.
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(CCPoint(0, 0));
        panel->addChildWithZ(menu, 1);
    }
}
