/*
 * Makes the node only when it has a craft and its base initialises; the link to the craft then
 * lasts until the destructor drops it.
 */
#include "game/combat/KVCombatCraftSprite.h"

#include "game/combat/KVFightCraft.h"
#include "models/RowLink.h"

KVCombatCraftSprite* KVCombatCraftSprite::create(KVFightCraft* craft) {
    auto* sprite = new KVCombatCraftSprite();
    if (craft == nullptr || !sprite->init()) {
        delete sprite;
        return nullptr;
    }
    replaceRowLink(sprite->craft, craft);
    sprite->autorelease();
    return sprite;
}

KVCombatCraftSprite::~KVCombatCraftSprite() {
    dropRowLink(craft);
}
