#include "ui/widgets/KVCombatCraftSprite.h"

#include "engine/CCArray.h"
#include "models/KVEGameSmallCraftModel.h"

KVCombatCraftSprite* KVCombatCraftSprite::create(KVEGameSmallCraftModel* craft) {
    auto* sprite = new KVCombatCraftSprite();
    if (!sprite->initWithCraft(craft)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

KVCombatCraftSprite::~KVCombatCraftSprite() {
    if (m_craft != nullptr) {
        m_craft->release();
    }
    if (m_effects != nullptr) {
        m_effects->release();
    }
}

bool KVCombatCraftSprite::initWithCraft(KVEGameSmallCraftModel* craft) {
    if (craft == nullptr || !CCNode::init()) {
        return false;
    }
    craft->retain();
    m_craft = craft;
    m_effects = engine::CCArray::create();
    m_effects->retain();
    return true;
}
