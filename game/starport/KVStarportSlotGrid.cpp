#include "game/starport/KVStarportSlotGrid.h"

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
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kSlotTileSize = 100;

engine::CCSprite* slotPlainPicture(KVEShipDeckCompartmentModel* compartment) {
    engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName(compartment->getComponentPng().c_str());
    if (picture != nullptr) {
        picture->setOpacity(125);
    }
    return picture;
}

unsigned int slotHoverCount(KVXHoverLayer* hoverLayer) {
    return hoverLayer->getTargets() != nullptr ? hoverLayer->getTargets()->count() : 0;
}

}  // namespace

int KVStarportSlotGrid::build(KWGInterfaceBuilder& builder, engine::CCSize size, KWGDataDb* dataDb,
                              engine::CCNode* layer, KVMapShipSprite* ship, KVXHoverLayer* hoverLayer, int hoverGroup,
                              engine::CCObject* target, engine::SEL_MenuHandler onSlotTapped) {
    applyShipEffects(dataDb, ship);
    // The deck registers each compartment's tile with the hover layer first,
    // in the compartments' order.
    const unsigned int firstTile = slotHoverCount(hoverLayer);
    const int height = builder.shipDeckPanel(size, dataDb, layer, ship, hoverLayer, hoverGroup);
    makeTilesButtons(hoverLayer, firstTile, ship, target, onSlotTapped);
    return height;
}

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
        if (trait->getCharacterEffectId() < 0) {
            ship->addShipEffect(dataDb->readShipEffect(-trait->getCharacterEffectId()));
        }
    }
}

void KVStarportSlotGrid::makeTilesButtons(KVXHoverLayer* hoverLayer, unsigned int firstTile, KVMapShipSprite* ship,
                                          engine::CCObject* target, engine::SEL_MenuHandler onSlotTapped) {
    engine::CCArray* targets = hoverLayer->getTargets();
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0;
         compartments != nullptr && targets != nullptr && i < compartments->count() && firstTile + i < targets->count();
         ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        auto* tile = dynamic_cast<engine::CCSprite*>(targets->objectAtIndex(firstTile + i));
        engine::CCNode* panel = tile != nullptr ? tile->getParent() : nullptr;
        if (panel == nullptr) {
            continue;  // a compartment of no size gets no tile
        }
        const CCPoint where = tile->getPosition();
        if (tile->getContentSize().width <= 0) {
            // A picture the sheets lack still makes a whole slot to tap.
            tile->setContentSize(CCSize(kSlotTileSize, kSlotTileSize));
        }
        tile->retain();
        tile->removeFromParentAndCleanup(false);
        tile->setPosition(CCPoint(0, 0));
        engine::CCMenuItemSprite* item = engine::CCMenuItemSprite::create(
            tile, slotPlainPicture(compartment), slotPlainPicture(compartment), target, onSlotTapped);
        tile->release();
        item->setUserObject(engine::CCInteger::create(compartment->getId()));
        item->setPosition(where);
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(CCPoint(0, 0));
        panel->addChildWithZ(menu, 1);
    }
}
