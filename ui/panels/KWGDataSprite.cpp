/*
 * Looks a picture up by its sprite frame name and falls back to an empty sprite, so the placing
 * overload can set anchor and position without a null check.
 */
#include "ui/panels/KWGDataSprite.h"

#include "engine/CCSprite.h"

engine::CCSprite* KWGDataSprite::create(const std::string& frame) {
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
    return sprite != nullptr ? sprite : engine::CCSprite::create();
}

engine::CCSprite* KWGDataSprite::create(const std::string& frame, const engine::CCPoint& anchor,
                                        const engine::CCPoint& position) {
    engine::CCSprite* sprite = create(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}
