// What a ship fight says over the ships as things happen: the dice of a
// shot and the talent a ship uses, in a stack of callouts over each ship
// that rises as each new line comes in.
#include <cstdint>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVFightBanner.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;

namespace {

constexpr int kNamedCrewTalentType = -2;
constexpr float kTalentSoundWait = 0.3f;

// Each callout takes a band of this height; the stack rises by one band
// as a new callout comes in, so the newest always shows at one height and
// the older ones climb above it.
constexpr int kCalloutBand = 80;
constexpr float kCalloutRise = 0.35f;
constexpr float kCalloutFadeIn = 0.5f;
constexpr float kCalloutFadeOut = 0.1f;
// Where a callout's parts stand in its band: the picture's centre, the
// texts' left edge, the second line's middle under the band's middle, and
// the room the title has above the second line.
constexpr float kCalloutPictureX = 40;
constexpr float kCalloutTextX = 84;
constexpr float kCalloutTextWidth = 300;
constexpr float kCalloutSecondY = -30;
constexpr float kCalloutTitleBottom = -18;
constexpr float kCalloutTitleRoom = 56;

// A part of a callout fades in, stays and fades out.
void fadeThrough(engine::CCNode* part, float stay) {
    part->runAction(engine::CCSequence::create(engine::CCFadeIn::create(kCalloutFadeIn),
                                               engine::CCDelayTime::create(stay),
                                               engine::CCFadeOut::create(kCalloutFadeOut), nullptr));
}

}  // namespace

// Each turn's callouts start over in new stacks: ours near the left edge,
// the enemy's over the left half of its ship, both a little over the ships.
void KVCombatShip::placeCalloutStacks() {
    const float lift = isCompactLayout(-1) ? 0.5f : 0.6f;
    const float shipWidth = 669 * shipScale;
    const float shipHeight = 240 * shipScale;
    for (bool ours : {true, false}) {
        const int tag = ours ? kOurCalloutTag : kEnemyCalloutTag;
        removeChildByTag(tag, true);
        const CCPoint ship = shipPoint(ours ? ourShip : enemyShip);
        engine::CCNode* stack = engine::CCNode::create();
        stack->setPosition(CCPoint(ours ? 70 : ship.x - shipWidth / 2 + 50, ship.y + shipHeight * lift));
        addChild(stack, 21, tag);
    }
    ourCalloutOffset = 0;
    enemyCalloutOffset = 0;
}

engine::CCNode* KVCombatShip::calloutStack(bool ours) {
    engine::CCNode* stack = getChildByTag(ours ? kOurCalloutTag : kEnemyCalloutTag);
    if (stack == nullptr) {
        placeCalloutStacks();
        stack = getChildByTag(ours ? kOurCalloutTag : kEnemyCalloutTag);
    }
    return stack;
}

// A callout over a ship: its picture, its title and a second line, which
// fade in, stay and fade out while the stack rises under the next ones.
void KVCombatShip::showShipCallout(KVMapShipSprite* ship, const std::string& picture, const std::string& text,
                                   const std::string& subtext) {
    const bool ours = ship == ourShip;
    engine::CCNode* stack = calloutStack(ours);
    int& offset = ours ? ourCalloutOffset : enemyCalloutOffset;
    const float y = static_cast<float>(offset);
    offset -= kCalloutBand;
    stack->runAction(engine::CCMoveBy::create(kCalloutRise, CCPoint(0, kCalloutBand)));
    const float stay = regionMap->isShipCombatFast() ? 2.5f : 5.5f;
    engine::CCNode* line = engine::CCNode::create();
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(picture.c_str())) {
        icon->setScale(0.6f);
        icon->setPosition(CCPoint(kCalloutPictureX, y));
        icon->setOpacity(0);
        fadeThrough(icon, stay);
        line->addChildKeepZ(icon);
    }
    engine::CCLabelBMFont* title =
        engine::CCLabelBMFont::createWithWidth(text.c_str(), kKVFontNumbersBold, kCalloutTextWidth);
    title->setAnchorPoint(CCPoint(0, 0));
    title->setPosition(CCPoint(kCalloutTextX, y + kCalloutTitleBottom));
    // A long title is drawn smaller rather than reach into the band above.
    const float height = title->getContentSize().height;
    if (height > kCalloutTitleRoom) {
        title->setScale(kCalloutTitleRoom / height);
    }
    title->setOpacity(0);
    fadeThrough(title, stay);
    line->addChildKeepZ(title);
    engine::CCLabelBMFont* second =
        engine::CCLabelBMFont::createWithWidth(subtext.c_str(), kKVFontBodySmallGold, kCalloutTextWidth);
    second->setAnchorPoint(CCPoint(0, 0.5f));
    second->setPosition(CCPoint(kCalloutTextX, y + kCalloutSecondY));
    second->setOpacity(0);
    fadeThrough(second, stay);
    line->addChildKeepZ(second);
    line->runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kCalloutFadeIn + stay + kCalloutFadeOut), engine::CCRemoveSelf::create(true)));
    stack->addChildKeepZ(line);
}

void KVCombatShip::showFiringCallout(KVMapShipSprite* attacker, KVEShipWeaponModel* weapon, int attack, int defence) {
    showShipCallout(attacker, weapon->pictureFrame(), rowFormat("Firing %s!!", weapon->getWeaponName().c_str()),
                    rowFormat("%d vs %d", attack, defence));
}

// A ship's own talents are named only when a crew member gives them; one
// that strikes the enemy or its craft is always named.
void KVCombatShip::announceTalentEffects(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kTalentSoundWait),
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::playSoundCallback),
                                     reinterpret_cast<void*>(static_cast<intptr_t>(talent->getSfx())))));
    const std::string icon = rowFormat("%s_normal.png", talent->getPngPath().c_str());
    const bool ownTalent = action.type == KVShipActionCrewTalentAnnounce || action.type == KVShipActionTalentAnnounce;
    if (!ownTalent) {
        showShipCallout(figureOf(action.actorShip), icon, rowFormat("%s applied!", talent->getTalentName().c_str()),
                        "");
    } else if (talent->getActionType() == kNamedCrewTalentType) {
        showShipCallout(figureOf(action.actorShip), icon, rowFormat("%s Talent", talent->getTalentName().c_str()), "");
    }
}

// The callouts would stand over the banner; they are put away for it.
void KVCombatShip::showEndBanner(int kind, const std::string& title, const std::string& subtitle) {
    for (int tag : {kOurCalloutTag, kEnemyCalloutTag}) {
        if (engine::CCNode* callouts = getChildByTag(tag)) {
            callouts->setVisible(false);
        }
    }
    const float third = engine::CCDirector::sharedDirector()->getWinSize().height / 3;
    KVFightBanner::show(this, {third - 50, third, 1.3f, third - 100, third - 135, third}, kind == KVShipActionDefeat,
                        title, subtitle, [this](const char* file, const engine::CCPoint& at, float rotation) {
                            playParticleEffect(0.8f, rotation, file, at, 100);
                        });
}
