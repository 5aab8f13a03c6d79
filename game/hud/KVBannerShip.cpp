/*
 * Builds a sprite and hands it one timed sequence, so a caller only has to add it to a running
 * node and never has to remove it.
 */
#include "game/hud/KVBannerShip.h"

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"

engine::CCSprite* KVBannerShip::create(const std::string& picture, float windowWidth, float windowHeight) {
    engine::CCSprite* ship = engine::CCSprite::create(picture.c_str());
    if (ship == nullptr) {
        return nullptr;
    }
    ship->setAnchorPoint(engine::CCPoint(0.5f, 0));
    ship->setPosition(engine::CCPoint(windowWidth * 0.75f, windowHeight * 0.5f));
    ship->setScale(1.25f);
    ship->setFlipX(true);
    // Starts fully transparent because the sequence waits a quarter second before the fade begins.
    ship->setOpacity(0);
    // The steps add up to about 2.8 seconds. The closing nullptr ends the argument list, and the
    // removal has to stay last.
    ship->runAction(engine::CCSequence::create(
        engine::CCDelayTime::create(0.25f), engine::CCEaseIn::create(engine::CCFadeIn::create(0.25f), 4),
        engine::CCEaseOut::create(engine::CCScaleTo::create(0.1f, 1.1f), 2),
        engine::CCEaseIn::create(engine::CCScaleTo::create(0.1f, 1.0f), 2),
        engine::CCEaseOut::create(engine::CCScaleTo::create(0.06f, 1.06f), 2),
        engine::CCEaseIn::create(engine::CCScaleTo::create(0.06f, 1.0f), 2), engine::CCDelayTime::create(1.0f),
        engine::CCFadeOut::create(1.0f), engine::CCRemoveSelf::create(true), nullptr));
    return ship;
}
