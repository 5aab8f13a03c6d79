// How a launched craft looks on the ship combat screen: its figure (the
// craft object itself is the slot node, holding the numbered slot button and
// the craft's skeleton with its engine flame), and its animations: the
// launch out of the bay, docking, moving between slots, the dogfight pass,
// bomb and rocket runs, a capital ship's shots at it and the boarding
// arrow. Durations scale by 0.6 in fast combat unless fixed.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInterval.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCActionSkew.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"
#include "ui/base/CCShake.h"
#include "ui/hovers/KVHoverCraft.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "game/combat/KVCombatCraftSprite.h"
#include "game/combat/KVFightCraft.h"

using engine::CCPoint;

namespace {

// These tags are how the figure's parts are found again: createCraftSpine hangs the menu and the
// skeleton on the figure under the first two, and addCraftEngineFlame hangs the flame on the
// skeleton under the third. A part added under another tag would be missed by skeletonOf, buttonOf
// and the lookups by tag.
constexpr int kCraftMenuTag = 5001;
constexpr int kCraftSkeletonTag = 5002;
constexpr int kEngineFlameTag = 9000;
// Added to the craft's id to name its hover, so id 7 gives 42007. Docking and both explosion steps
// pass the same sum to removeHoverGroup; change it in one place and the hover outlives the craft.
constexpr int kCraftHoverBase = 42000;
// A craft at rest is drawn one step over the shots. The attacker in a dogfight drops to 13, under
// the shots, while a docking craft and one on a bomb or rocket run are raised to 20.
constexpr int kCraftZ = 17;
constexpr int kShotZ = 16;

engine::CCFiniteTimeAction* craftWait(float seconds) {
    return engine::CCDelayTime::create(seconds);
}

// Ends by removing the node it runs on, so it suits one-shot sprites that nothing else keeps hold
// of. With 0.35, 0.2 and 0.35 the sprite is gone after 0.9 seconds, and whatever other actions it
// still has stop there.
engine::CCFiniteTimeAction* craftFadeAndGo(float in, float hold, float out) {
    return engine::CCSequence::create(engine::CCFadeIn::create(in), craftWait(hold), engine::CCFadeOut::create(out),
                                      engine::CCRemoveSelf::create(true), nullptr);
}

// The frame depends on the owner, not on the side the craft is on now, and its number is the slot:
// owner -1 in slot 3 gives ui_combat_grid_fighter_n3.png. A change of slot therefore needs a new
// image, which moveCraftFigure sets.
std::string buttonFrame(KVEGameSmallCraftModel* row) {
    return rowFormat(
        row->getOwnerPlayerId() != -1 ? "ui_combat_grid_fighter_e_n%d.png" : "ui_combat_grid_fighter_n%d.png",
        row->getCraftSlot());
}

// Null until createCraftSpine has succeeded for this figure, so callers check before they animate.
spine::SkeletonAnimation* skeletonOf(KVCombatCraftSprite* craft) {
    return dynamic_cast<spine::SkeletonAnimation*>(craft->getChildByTag(kCraftSkeletonTag));
}

// The button sits in the menu under tag 1. Null is an ordinary answer: createCraftSpine leaves the
// menu empty when the slot's picture can't be loaded.
engine::CCMenuItemSprite* buttonOf(KVCombatCraftSprite* craft) {
    engine::CCNode* menu = craft->getChildByTag(kCraftMenuTag);
    return menu != nullptr ? dynamic_cast<engine::CCMenuItemSprite*>(menu->getChildByTag(1)) : nullptr;
}

}  // namespace

// The animations read this once at their start and scale their steps by that one value, which
// keeps the parts in step with each other. A wait of 0.5 seconds becomes 0.3 in fast combat.
float KVCombatShip::speedFactor() {
    return regionMap->isShipCombatFast() ? 0.6f : 1.0f;
}

// Eight places for small craft on each side: 1 to 4 in the row above the
// ships, 5 to 8 high over them; anything else is no place at all.
CCPoint KVCombatShip::craftSlotPosition(int slot, int position) {
    // Distances from the left edge for position -1; the other side is mirrored from the right
    // edge. At a layout scale of 1, slot 2 lies at x 434 for position -1 and at the width minus
    // 434 otherwise, both 136 above boardRise. Slot 6 lies at 486 and 498 above it.
    static const float kSlotX[] = {606, 434, 263, 98, 630, 486, 336, 198};
    if (slot < 1 || slot > 8) {
        return CCPoint(0, 0);
    }
    const float s = layoutScale;
    const float y = boardRise + s * (slot <= 4 ? 136.0f : 498.0f);
    const float x = s * kSlotX[slot - 1];
    return CCPoint(position == -1 ? x : getContentSize().width - x, y);
}

// Makes the figure on first request and keeps one reference to it in the map, apart from the one
// the screen holds while it is a child. After dropCraftFigure the same call would build a new,
// empty figure, so animations must be started before the drop, as craftDocked does.
KVCombatCraftSprite* KVCombatShip::craftFigure(KVFightCraft* craft) {
    auto found = craftFigures.find(craft);
    if (found != craftFigures.end()) {
        return found->second;
    }
    KVCombatCraftSprite* figure = KVCombatCraftSprite::create(craft);
    figure->retain();
    craftFigures[craft] = figure;
    return figure;
}

// The figure stays on the screen while its last animation runs.
void KVCombatShip::dropCraftFigure(KVFightCraft* craft) {
    auto found = craftFigures.find(craft);
    if (found != craftFigures.end()) {
        // Gives back the reference taken in craftFigure. This has to come before the erase, which
        // makes the iterator unusable. A craft with no entry is passed over.
        found->second->release();
        craftFigures.erase(found);
    }
}

// Builds the figure's contents from its craft's row and puts it on the screen at its slot. It must
// run before the launch animation, which takes its position, menu and skeleton from here. It can
// be called again for the same figure, since the old children are replaced; if no skeleton can be
// made it returns null and leaves the figure as it was.
spine::SkeletonAnimation* KVCombatShip::createCraftSpine(KVCombatCraftSprite* craft) {
    KVEGameSmallCraftModel* row = craft->getCraft()->getSmallCraft();
    // The manager is made with the first craft and retained, so the later ones share it.
    if (spines == nullptr) {
        spines = KVSpineManager::create();
        spines->retain();
    }
    spine::SkeletonAnimation* skeleton = spines->createCraftSkeleton(row);
    if (skeleton == nullptr) {
        return nullptr;
    }
    const float s = 0.45f * layoutScale;
    // With sides and owners of 1 and -1 the two steps together make the sign follow the owner:
    // owner 1 is drawn at plus s and owner -1 at minus s, on whichever side the craft is. For
    // owner 1 on side -1, the first step gives -s and the second turns it back to s. That is why a
    // move across needs no new scale on the skeleton.
    float scaleX = row->getCraftSide() == 1 ? s : -s;
    if (row->getCraftSide() != row->getOwnerPlayerId()) {
        scaleX = -scaleX;
    }
    skeleton->setScaleX(scaleX);
    skeleton->setScaleY(s);
    // The flame waits for this event because it is placed by the skeleton's bone, whose world
    // position is read at that moment. The listener must be set before the setup animation starts,
    // or the event could pass unheard.
    skeleton->setEventListener([this, skeleton](int, spine::spEvent* event) {
        if (event != nullptr && event->data != nullptr && event->data->name == "Setup Craft Complete") {
            addCraftEngineFlame(skeleton);
        }
    });
    skeleton->setAnimation(0, rowFormat("Setup %s", row->getSkinName().c_str()).c_str(), false);
    skeleton->setPosition(CCPoint(0, 0));
    // The skeleton starts out unseen. The caller has to bring it in: animateCraftLaunch fades it
    // in, and showLaunchedCraft sets it to full opacity at once.
    skeleton->setOpacity(0);
    const std::string frame = buttonFrame(row);
    engine::CCSprite* normal = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
    engine::CCSprite* pressed = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
    engine::CCMenu* menu = engine::CCMenu::createWithArray(engine::CCArray::create());
    // Without both pictures the menu stays empty and no hover is added, but the craft itself is
    // still shown.
    if (normal != nullptr && pressed != nullptr) {
        pressed->setOpacity(128);
        engine::CCMenuItemSprite* button = engine::CCMenuItemSprite::createWithTwoImages(
            normal, pressed, this, menu_selector(KVCombatShip::onCraftButtonTapped));
        button->setScaleX(row->getCraftSide() == -1 ? -layoutScale : layoutScale);
        button->setScaleY(layoutScale);
        menu->addChild(button, 0, 1);
        hoverLayer->addHover(
            button, KVHoverCraft::create(row, craft->getCraft()->getActiveEffects(), kCraftHoverBase + row->getId()));
    }
    menu->setPosition(CCPoint(0, -60 * layoutScale));
    // Clearing comes before adding, so a repeated call doesn't leave two menus and two skeletons
    // under the same tags.
    craft->removeAllChildren(true);
    craft->addChild(menu, 2, kCraftMenuTag);
    craft->addChild(skeleton, 5, kCraftSkeletonTag);
    craft->setAnchorPoint(CCPoint(0.5f, 0.5f));
    craft->setPosition(craftSlotPosition(row->getCraftSlot(), row->getCraftSide()));
    // A figure built a second time is already on the screen, and a node that has a parent must not
    // be added again.
    if (craft->getParent() == nullptr) {
        addChildWithZ(craft, kCraftZ);
    }
    return skeleton;
}

// A craft resumed at a slot shows at once.
void KVCombatShip::showLaunchedCraft() {
    for (engine::CCArray* side : {getOurCraft(), getEnemyCraft()}) {
        for (unsigned int i = 0; i < side->count(); ++i) {
            auto* craft = static_cast<KVFightCraft*>(side->objectAtIndex(i));
            KVCombatCraftSprite* figure = craftFigure(craft);
            // Craft without a slot get a figure in the map but no skeleton, and since
            // createCraftSpine is what puts a figure on the screen, they stay out of sight. The
            // test of the slot must come first, because the call after it has that effect.
            if (craft->getSmallCraft()->getCraftSlot() >= 1 && createCraftSpine(figure) != nullptr) {
                if (auto* skeleton = dynamic_cast<engine::CCNodeRGBA*>(figure->getChildByTag(kCraftSkeletonTag))) {
                    skeleton->setOpacity(255);
                }
            }
        }
    }
}

// Can be called again without harm: a skeleton that already has its flame is left alone, as is one
// without an Engine bone. The flame is a child of the skeleton, so it follows its moves and its
// mirroring.
void KVCombatShip::addCraftEngineFlame(engine::CCNode* node) {
    auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(node);
    if (skeleton == nullptr || skeleton->getChildByTag(kEngineFlameTag) != nullptr) {
        return;
    }
    spine::spBone* bone = skeleton->findBone("Engine");
    engine::CCParticleSystemQuad* flame = engine::CCParticleSystemQuad::create("peffs/peff_engine_blue.plist");
    if (bone == nullptr || flame == nullptr) {
        return;
    }
    flame->setRotation(90);
    flame->setAnchorPoint(CCPoint(0, 1));
    flame->setScale(bone->worldScaleX / 2);
    flame->setPosition(CCPoint(bone->worldX, bone->worldY));
    // Hidden at first and shown 0.7 seconds later. The wait still runs because actions go on in an
    // invisible node, and it isn't shortened in fast combat.
    flame->setVisible(false);
    flame->runAction(engine::CCSequence::createWithTwoActions(craftWait(0.7f), engine::CCShow::create()));
    skeleton->addChild(flame, -1, kEngineFlameTag);
}

// A tap does nothing. The button is there to show the slot and to carry the hover.
void KVCombatShip::onCraftButtonTapped(engine::CCObject*) {}

// Three lights at the slot, each fading in and out while it pulses.
static void addLaunchLights(engine::CCNode* parent, const CCPoint& at, float f, bool docking) {
    const char* frames[] = {"ui_combat_flaunch1.png", "ui_combat_flaunch2.png", "ui_combat_flaunch3.png"};
    for (int i = 0; i < 3; ++i) {
        engine::CCSprite* light = engine::CCSprite::createWithSpriteFrameName(frames[i]);
        if (light == nullptr) {
            continue;
        }
        // The first light of a launch keeps its full fading time in fast combat, 0.9 seconds,
        // while the other two take 0.54. The pulse below is scaled for all three.
        const float k = i == 0 && !docking ? 1.0f : f;
        light->setPosition(at);
        light->setOpacity(0);
        light->runAction(docking ? craftFadeAndGo(0.35f * f, 0.3f * f, 0.35f * f)
                                 : craftFadeAndGo(0.35f * k, 0.2f * k, 0.35f * k));
        if (docking) {
            light->runAction(engine::CCSequence::create(
                craftWait(0.2f * f), engine::CCScaleTo::create(0.2f * f, 0.75f),
                engine::CCScaleTo::create(0.05f * f, 0.75f), engine::CCScaleTo::create(0.05f * f, 0.8f),
                engine::CCScaleTo::create(0.05f * f, 0.75f), engine::CCScaleTo::create(0.1f * f, 1.0f), nullptr));
        } else {
            // The growth to 3 starts at 0.65 and would end at 0.95, but the fade removes the light
            // at 0.9. At normal speed it therefore vanishes at a scale of about 2.7, already faded
            // out.
            light->runAction(engine::CCSequence::create(
                craftWait(0.2f * f), engine::CCScaleTo::create(0.2f * f, 1.2f),
                engine::CCScaleTo::create(0.05f * f, 1.15f), engine::CCScaleTo::create(0.05f * f, 1.2f),
                engine::CCScaleTo::create(0.05f * f, 1.15f), engine::CCScaleTo::create(0.1f * f, 1.0f),
                engine::CCScaleTo::create(0.3f * f, 3.0f), nullptr));
        }
        parent->addChildWithZ(light, 0);
    }
}

// Expects a figure that createCraftSpine has just filled. The lights are children of the screen,
// not of the craft, so they stay at the slot while the craft moves within its figure. At normal
// speed it is finished after one second, inside the pause that craftLaunched sets.
void KVCombatShip::animateCraftLaunch(KVCombatCraftSprite* craft) {
    const float f = speedFactor();
    addLaunchLights(this, craft->getPosition(), f, false);
    if (engine::CCNode* menu = craft->getChildByTag(kCraftMenuTag)) {
        menu->setVisible(false);
        menu->runAction(engine::CCSequence::create(craftWait(0.8f * f), engine::CCShow::create(), nullptr));
    }
    if (spine::SkeletonAnimation* skeleton = skeletonOf(craft)) {
        skeleton->runAction(
            engine::CCSequence::createWithTwoActions(craftWait(0.6f * f), engine::CCFadeIn::create(0.4f * f)));
        // The skeleton is dropped by 60 while still invisible, waits there and climbs back as it
        // fades in: at normal speed the fade runs from 0.6 to 1.0 and the climb from 0.61 to 0.81.
        // The two moves must cancel out, or the craft would rest off its slot.
        skeleton->runAction(engine::CCSequence::create(engine::CCMoveBy::create(0.01f * f, CCPoint(0, -60)),
                                                       craftWait(0.6f * f),
                                                       engine::CCMoveBy::create(0.2f * f, CCPoint(0, 60)), nullptr));
    }
}

void KVCombatShip::animateCraftDocking(KVCombatCraftSprite* craft) {
    const float f = speedFactor();
    // The hover goes first, so that the button can't bring it up while the craft is leaving.
    hoverLayer->removeHoverGroup(kCraftHoverBase + craft->getCraft()->getSmallCraft()->getId());
    if (craft->getParent() != nullptr) {
        craft->getParent()->reorderChild(craft, 20);
    }
    // The lights belong to the screen, since they last a full second at normal speed and the
    // figure is removed after half of that.
    addLaunchLights(this, craft->getPosition(), f, true);
    if (spine::SkeletonAnimation* skeleton = skeletonOf(craft)) {
        if (engine::CCNode* flame = skeleton->getChildByTag(kEngineFlameTag)) {
            flame->runAction(engine::CCSequence::create(craftWait(0.2f * f), engine::CCHide::create(),
                                                        engine::CCRemoveSelf::create(true), nullptr));
        }
        skeleton->runAction(
            engine::CCSequence::createWithTwoActions(craftWait(0.35f * f), engine::CCFadeOut::create(0.2f * f)));
        skeleton->runAction(engine::CCSequence::createWithTwoActions(
            craftWait(0.35f * f), engine::CCMoveBy::create(0.2f * f, CCPoint(0, -40))));
    }
    if (engine::CCMenuItemSprite* button = buttonOf(craft)) {
        button->runAction(
            engine::CCSequence::createWithTwoActions(craftWait(0.1f * f), engine::CCFadeOut::create(0.1f * f)));
    }
    // From here the figure removes itself. craftDocked gives up the map's reference right after
    // this call, and the screen's own reference keeps the figure alive until this action ends.
    craft->runAction(engine::CCSequence::createWithTwoActions(craftWait(0.5f * f), engine::CCRemoveSelf::create(true)));
}

// The row must already hold the new slot and side, because the destination, the button's picture
// and the direction of flight are read from it.
void KVCombatShip::moveCraftFigure(KVFightCraft* fightCraft) {
    const float f = speedFactor();
    KVEGameSmallCraftModel* row = fightCraft->getSmallCraft();
    const int slot = row->getCraftSlot();
    const int position = row->getCraftSide();
    KVCombatCraftSprite* craft = craftFigure(fightCraft);
    if (engine::CCMenuItemSprite* button = buttonOf(craft)) {
        const std::string frame = buttonFrame(row);
        engine::CCSprite* normal = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
        engine::CCSprite* pressed = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
        if (normal != nullptr && pressed != nullptr) {
            pressed->setOpacity(128);
            button->setNormalImage(normal);
            button->setSelectedImage(pressed);
        }
        // The button's mirroring goes by side, so its sign is turned at each crossing. It is
        // hidden meanwhile and returns at 0.51, just after the figure's own mirroring below has
        // been undone.
        button->setVisible(false);
        button->setScaleX(-button->getScaleX());
        button->runAction(engine::CCSequence::createWithTwoActions(craftWait(0.51f * f), engine::CCShow::create()));
    }
    // On the way back to its owner's side the whole figure is mirrored, so that the craft faces
    // where it flies, and mirrored again after the flight. Both factors are -1, which leaves the
    // scale as it was. On the way out the factor is 1 and nothing turns.
    const bool home = position == row->getOwnerPlayerId();
    const float flip = home ? -1.0f : 1.0f;
    craft->runAction(engine::CCSequence::create(engine::CCScaleBy::createXY(0.0001f, flip, 1), craftWait(0.5f * f),
                                                engine::CCScaleBy::createXY(0.0001f, flip, 1), nullptr));
    craft->runAction(engine::CCMoveTo::create(0.5f, craftSlotPosition(slot, position)));
    if (spine::SkeletonAnimation* skeleton = skeletonOf(craft)) {
        // A dip of 25 and a rise of 25 during the flight; the sum has to be zero to keep the
        // skeleton centred in its figure.
        skeleton->runAction(engine::CCSequence::createWithTwoActions(
            engine::CCEaseIn::create(engine::CCMoveBy::create(0.25f * f, CCPoint(0, -25)), 4),
            engine::CCEaseIn::create(engine::CCMoveBy::create(0.25f * f, CCPoint(0, 25)), 4)));
    }
}

// The attacking craft's pass: it leaves its slot, glides to the end point,
// flies on to the exit point and jumps home.
static void flyPass(KVCombatCraftSprite* craft, const CCPoint& start, const CCPoint& end, const CCPoint& exit, float f,
                    float skew, float shrink) {
    // Read before the first move, because it is where the craft returns to. The craft must be at
    // rest in its slot when a pass starts; one begun in flight would take a point in the air as
    // its home.
    const CCPoint home = craft->getPosition();
    craft->runAction(engine::CCSequence::create(
        engine::CCFadeOut::create(0.05f * f), engine::CCMoveTo::create(0.01f * f, start),
        engine::CCFadeIn::create(0.2f * f), engine::CCEaseOut::create(engine::CCMoveTo::create(0.7f * f, end), 2),
        engine::CCMoveTo::create(0.2f * f, exit), craftWait(0.1f * f), engine::CCMoveTo::create(0.01f * f, home),
        nullptr));
    if (engine::CCMenuItemSprite* button = buttonOf(craft)) {
        button->setVisible(false);
        button->runAction(engine::CCSequence::createWithTwoActions(craftWait(1.4f * f), engine::CCShow::create()));
    }
    spine::SkeletonAnimation* skeleton = skeletonOf(craft);
    if (skeleton == nullptr) {
        return;
    }
    // The flame is put out at 1.1, as the skeleton vanishes, and comes back at 1.6, after the
    // craft has reappeared at home.
    if (engine::CCNode* flame = skeleton->getChildByTag(kEngineFlameTag)) {
        flame->runAction(engine::CCSequence::create(craftWait(1.1f * f), engine::CCHide::create(), craftWait(0.5f * f),
                                                    engine::CCShow::create(), nullptr));
    }
    // The scale is kept with its sign, which holds the mirroring, and is set again at the end,
    // since the two shrinking steps multiply: 0.9 and then 0.85 leave 0.765 of the size.
    const float scaleX = skeleton->getScaleX();
    const float scaleY = skeleton->getScaleY();
    // The first wait matches the craft's own 0.05, 0.01 and 0.2 before its glide, so the lean
    // begins with the glide and is undone over the first half of the exit leg. A change to the
    // times in one sequence needs the same change in the others.
    skeleton->runAction(engine::CCSequence::create(
        craftWait(0.26f * f), engine::CCSkewBy::create(0.7f * f, skew, 0), engine::CCSkewBy::create(0.1f * f, -skew, 0),
        engine::CCScaleBy::create(0.1f * f, 0.9f), engine::CCScaleBy::create(0.1f * f, shrink),
        engine::CCScaleTo::createXY(0.1f * f, scaleX, scaleY), nullptr));
    // Covers the jump home: the skeleton is gone from 1.11 to 1.31, and the figure jumps between
    // 1.26 and 1.27.
    skeleton->runAction(engine::CCSequence::create(craftWait(1.06f * f), engine::CCFadeOut::create(0.05f * f),
                                                   craftWait(0.2f * f), engine::CCFadeIn::create(0.05f * f), nullptr));
}

static engine::CCSprite* addFlash(engine::CCNode* parent, const CCPoint& at, float f) {
    engine::CCSprite* flash = engine::CCSprite::createWithSpriteFrameName("ui_combat_flaunch3.png");
    if (flash != nullptr) {
        flash->setPosition(at);
        flash->setOpacity(0);
        flash->runAction(
            engine::CCSequence::createWithTwoActions(craftWait(0.1f * f), craftFadeAndGo(0.1f * f, 0, 0.1f * f)));
        parent->addChildWithZ(flash, kShotZ);
    }
    return flash;
}

void KVCombatShip::animateDogfightShots(KVCombatCraftSprite* attacker, KVCombatCraftSprite* target,
                                        const std::vector<KVScatter>& shots) {
    const float f = speedFactor();
    KVEGameSmallCraftModel* a = attacker->getCraft()->getSmallCraft();
    if (attacker->getParent() != nullptr) {
        attacker->getParent()->reorderChild(attacker, 13);
    }
    const CCPoint start = craftSlotPosition(a->getCraftSide() == -1 ? 4 : 0, a->getCraftSide());
    const CCPoint end = target->getPosition();
    // The attacker doesn't stop at its target but flies 180 further in its own direction, to the
    // right from side -1 and to the left otherwise.
    const float away = (a->getCraftSide() == -1 ? 180.0f : -180.0f) * layoutScale;
    const CCPoint exit(end.x + away, end.y);
    for (size_t n = 0; n < shots.size(); ++n) {
        // The bullets leave together and the later ones fly longer, so they arrive one after
        // another: at normal speed the first takes 0.15 seconds and the third 0.55.
        const float i = static_cast<float>(n);
        engine::CCSprite* bullet = engine::CCSprite::createWithSpriteFrameName("bullet_autocannon.png");
        if (bullet == nullptr) {
            break;
        }
        const float jx = static_cast<float>(shots[n].x);
        const float jy = static_cast<float>(shots[n].y);
        bullet->setPosition(start);
        bullet->setOpacity(0);
        bullet->runAction(engine::CCSequence::create(
            craftWait(0.26f * f), engine::CCShow::create(), engine::CCFadeIn::create(0.01f),
            engine::CCMoveTo::create(0.15f * f + 0.2f * i * f, CCPoint(end.x + jx, end.y + jy)),
            engine::CCFadeOut::create(0.05f * f), engine::CCRemoveSelf::create(true), nullptr));
        addChildWithZ(bullet, kShotZ);
        // Here a kind of 1 means the small hit. animateRocketRun reads the same field the other
        // way round, with 1 as the big explosion, so the two lists can't be exchanged.
        const bool small = shots[n].kind == 1;
        engine::CCSprite* burst =
            small ? makeFrameAnimation("frame_anim_smallhit_00", 0, 15, 1, 0.03f, 0.4f + 0.1f * i * f, 0.05f)
                  : makeFrameAnimation("exploA_frame", 1, 6, 1, 0.05f, 0.4f + 0.1f * i * f, 0.05f);
        if (burst != nullptr) {
            burst->setPosition(CCPoint(end.x + jx, end.y + jy));
            addChildWithZ(burst, kShotZ);
        }
    }
    addFlash(this, start, f);
    flyPass(attacker, start, end, exit, f, 20, 0.85f);
}

// A run along the target ship's flank toward the enemy's side.
void KVCombatShip::animateBombRun(KVCombatCraftSprite* craft, KVMapShipSprite* target,
                                  const std::vector<KVScatter>& bombs) {
    const float f = speedFactor();
    const CCPoint centre = shipPoint(target);
    const float span = 300.0f * layoutScale;
    // The run goes left over our ship and right over the other one. With the enemy's centre at x
    // 500 and a layout scale of 1 it starts at 350, 60 over the centre, and ends at 650, 20 under
    // it.
    const float dir = target == ourShip ? -1.0f : 1.0f;
    const CCPoint start(centre.x - dir * span / 2, centre.y + 60 * layoutScale);
    const CCPoint end(centre.x + dir * span / 2, centre.y - 20 * layoutScale);
    if (craft->getParent() != nullptr) {
        craft->getParent()->reorderChild(craft, 20);
    }
    // The bomb's kind picks from both arrays, the name and the last frame that goes with it, so
    // they must stay in the same order and the kind must be 0, 1 or 2.
    const char* prefixes[] = {"frame_bomb300", "frame_bomb200", "frame_bomb00"};
    const int lasts[] = {28, 25, 27};
    for (size_t i = 0; i < bombs.size(); ++i) {
        // The share of the path at which a bomb bursts, counted back from the far end: 0.8, 0.68,
        // 0.56 and so on. Seven bombs still fall between start and end, the last at 0.08.
        const float t = 0.8f - 0.12f * static_cast<float>(i);
        const int kind = bombs[i].kind;
        const float jx = static_cast<float>(bombs[i].x);
        const float jy = static_cast<float>(bombs[i].y);
        engine::CCSprite* bomb = makeFrameAnimation(prefixes[kind], 1, lasts[kind], 1, 0.03f,
                                                    0.35f * f + 0.2f * static_cast<float>(i) * f, 0.05f);
        if (bomb != nullptr) {
            bomb->setPosition(CCPoint(start.x + (end.x - start.x) * t + jx, start.y + (end.y - start.y) * t + jy));
            addChildWithZ(bomb, kShotZ);
        }
    }
    addFlash(this, start, f);
    flyPass(craft, start, end, CCPoint(end.x + dir * 80 * layoutScale, end.y), f, 40, 0.75f);
}

void KVCombatShip::animateRocketRun(KVCombatCraftSprite* craft, KVMapShipSprite* target,
                                    const std::vector<KVScatter>& rockets) {
    const float f = speedFactor();
    const CCPoint centre = shipPoint(target);
    const float span = 300.0f * layoutScale;
    const float dir = target == ourShip ? -1.0f : 1.0f;
    const CCPoint start(centre.x - dir * span / 2, centre.y + 60 * layoutScale);
    const CCPoint end(centre.x + dir * span / 2, centre.y - 20 * layoutScale);
    if (craft->getParent() != nullptr) {
        craft->getParent()->reorderChild(craft, 20);
    }
    for (size_t i = 0; i < rockets.size(); ++i) {
        // Rockets strike from the start of the run onward, a tenth of the path apart, and only
        // their kind is used, not their offsets. At normal speed the third flies at 0.4 to three
        // tenths of the way and its burst follows at 0.55.
        const float t = 0.1f * static_cast<float>(i + 1);
        const CCPoint at(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
        const float delay = 0.2f * f + 0.1f * static_cast<float>(i) * f;
        engine::CCSprite* rocket = engine::CCSprite::createWithSpriteFrameName("bullet_autocannon.png");
        if (rocket != nullptr) {
            rocket->setPosition(start);
            rocket->setOpacity(0);
            rocket->runAction(engine::CCSequence::create(craftWait(delay), engine::CCFadeIn::create(0.01f),
                                                         engine::CCMoveTo::create(0.15f * f, at),
                                                         engine::CCRemoveSelf::create(true), nullptr));
            addChildWithZ(rocket, kShotZ);
        }
        const bool big = rockets[i].kind == 1;
        engine::CCSprite* burst =
            big ? makeFrameAnimation("exploA_frame", 1, 6, 1, 0.05f, delay + 0.15f * f, 0.05f)
                : makeFrameAnimation("frame_anim_smallhit_00", 0, 15, 1, 0.03f, delay + 0.15f * f, 0.05f);
        if (burst != nullptr) {
            burst->setPosition(at);
            addChildWithZ(burst, kShotZ);
        }
    }
    addFlash(this, start, f);
    flyPass(craft, start, end, CCPoint(end.x + dir * 80 * layoutScale, end.y), f, 40, 0.75f);
}

void KVCombatShip::animateShotAtCraft(KVMapShipSprite* firingShip, KVCombatCraftSprite* craft,
                                      KVEShipWeaponModel* weapon, bool hit, const std::vector<KVScatter>& scatter) {
    const float f = speedFactor();
    const bool fast = regionMap->isShipCombatFast();
    const CCPoint gun = shipPoint(firingShip);
    const CCPoint target = craft->getPosition();
    if (craft->getParent() != nullptr) {
        craft->getParent()->reorderChild(craft, kCraftZ);
    }
    // Mirrors the scatter for shots from the other ship, so that the same numbers give the same
    // pattern seen from either side.
    const float d = firingShip == ourShip ? 1.0f : -1.0f;
    // Only weapon types 1 and 6 have a picture and a sound here. A weapon of another type just
    // brings the craft to its usual depth.
    if (weapon->getWeaponType() == 1) {
        if (!fast) {
            playEffect(weapon->getSound() != 0 ? weapon->getSound() : 9, false);
        }
        const int ai = pending()->getAiType();
        const bool xeno = ai == 50 || ai == 51;
        engine::CCSprite* muzzle =
            makeFrameAnimation(xeno ? "frame_xeno_mgfire00" : "frame_mgfire00", 1, 7, 1, 0.03f, 0, 0.02f);
        if (muzzle != nullptr) {
            muzzle->setPosition(gun);
            // The angle is turned from radians to degrees and negated, because a node's rotation
            // runs clockwise: a target up and to the right at 45 degrees needs -45.
            muzzle->setRotation(-std::atan2(target.y - gun.y, target.x - gun.x) * 57.29578f);
            addChildWithZ(muzzle, kShotZ);
        }
        KVEGameCharacterModel* captain = firingShip->getCaptain();
        // The firing ship may have no captain; its bullets are then the plain ones.
        const bool xenoCaptain = captain != nullptr && (captain->getFactionId() == 50 || captain->getFactionId() == 51);
        // The landing point carries over from bullet to bullet, so the offsets add up. When our
        // ship hits, the first bullet strikes the craft itself, and offsets of 5, 3 and then -2, 4
        // put the next two at 5, 3 and 3, 7 from it. On a miss the first bullet is moved off as
        // well.
        CCPoint landing = target;
        for (size_t i = 0; i < scatter.size(); ++i) {
            if (i > 0 || !hit) {
                const float dx = static_cast<float>(scatter[i].x);
                const float dy = static_cast<float>(scatter[i].y);
                landing = CCPoint(landing.x + d * dx, landing.y + (i > 0 ? d * dy : dy));
            }
            engine::CCSprite* bullet = engine::CCSprite::createWithSpriteFrameName(
                xenoCaptain ? "bullet_xeno_autocannon.png" : "bullet_autocannon.png");
            if (bullet == nullptr) {
                break;
            }
            const float start = 0.06f * static_cast<float>(i) * f;
            bullet->setPosition(gun);
            bullet->setOpacity(0);
            bullet->runAction(engine::CCSequence::create(
                craftWait(start), engine::CCFadeIn::create(0.01f), engine::CCMoveTo::create(0.45f * f, landing),
                engine::CCFadeOut::create(0.1f * f), engine::CCRemoveSelf::create(true), nullptr));
            addChildWithZ(bullet, kShotZ);
            if (engine::CCSprite* burst =
                    makeFrameAnimation("exploA_frame", 1, 6, 1, 0.05f, start + 0.45f * f, 0.05f)) {
                burst->setPosition(landing);
                addChildWithZ(burst, kShotZ);
            }
        }
    } else if (weapon->getWeaponType() == 6) {
        for (size_t i = 0; i < scatter.size(); ++i) {
            // The missiles start a tenth of a second apart at either speed; their flight of 0.6 is
            // what fast combat shortens. The impact's delay is the sum of the two, so it must
            // change with the legs of the flight.
            const float start = 0.1f * static_cast<float>(i);
            if (engine::CCSprite* smoke = makeFrameAnimation("frame_missile_smoke00", 0, 12, 1, 0.03f, start, 0.05f)) {
                smoke->setPosition(gun);
                addChildWithZ(smoke, kShotZ);
            }
            engine::CCSprite* missile = engine::CCSprite::createWithSpriteFrameName("bullet_missile.png");
            if (missile != nullptr) {
                // The top of the arc is halfway across and 120 over the higher of the two ends, so
                // the missile climbs first even when the craft is above the gun.
                const CCPoint apex((gun.x + target.x) / 2, std::max(gun.y, target.y) + 120 * layoutScale);
                missile->setPosition(gun);
                missile->setOpacity(0);
                missile->runAction(engine::CCSequence::create(
                    craftWait(start), engine::CCFadeIn::create(0.01f), engine::CCMoveTo::create(0.3f * f, apex),
                    engine::CCEaseIn::create(engine::CCMoveTo::create(0.3f * f, target), 2),
                    engine::CCRemoveSelf::create(true), nullptr));
                addChildWithZ(missile, kShotZ);
            }
            if (engine::CCSprite* trail = makeFrameAnimation("energy2", 2, 18, 1, 0.03f, start, 0.05f)) {
                trail->setPosition(gun);
                addChildWithZ(trail, kShotZ - 1);
            }
            const bool bomb = scatter[i].kind == 1;
            engine::CCSprite* impact =
                bomb ? makeFrameAnimation("frame_bomb00", 1, 27, 1, 0.03f, start + 0.6f * f, 0.05f)
                     : makeFrameAnimation("sprite_explobig_frame00", 0, 31, 1, 0.03f, start + 0.6f * f, 0.05f);
            if (impact != nullptr) {
                impact->setPosition(target);
                addChildWithZ(impact, kShotZ);
            }
        }
        // The missiles fly to the craft whether they hit or not; a hit adds the shake, the scorch
        // mark under the craft and the later sound. Shake and mark wait 0.6, the flight time of
        // the first missile.
        if (hit) {
            if (spine::SkeletonAnimation* skeleton = skeletonOf(craft)) {
                skeleton->runAction(engine::CCSequence::createWithTwoActions(
                    craftWait(0.6f * f), CCShake::createWithStrength(0.3f * f, 3, 3)));
            }
            if (engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName("blastmark.png")) {
                mark->setPosition(target);
                mark->setOpacity(0);
                mark->runAction(
                    engine::CCSequence::createWithTwoActions(craftWait(0.6f * f), craftFadeAndGo(0.1f, 0.8f, 0.4f)));
                addChildWithZ(mark, 13);
            }
        }
    }
    if (hit && !fast && (weapon->getWeaponType() == 1 || weapon->getWeaponType() == 6)) {
        const int sound = weapon->getSound2() != 0 ? weapon->getSound2() : 72;
        // The sound's number travels inside the pointer itself, so there is nothing to allocate or
        // free. playSoundCallback turns it back, and the pointer must never be followed.
        runAction(engine::CCSequence::createWithTwoActions(
            craftWait(0.5f), engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::playSoundCallback),
                                                          reinterpret_cast<void*>(static_cast<intptr_t>(sound)))));
    }
}

void KVCombatShip::playSoundCallback(engine::CCNode*, void* sound) {
    playEffect(static_cast<int>(reinterpret_cast<intptr_t>(sound)), false);
}

void KVCombatShip::showBoardingCraftArrow(KVCombatCraftSprite* craft, bool success) {
    const float f = speedFactor();
    engine::CCSprite* arrow = engine::CCSprite::createWithSpriteFrameName(
        success ? "ui_combat_arrow_boarding_craft_success.png" : "ui_combat_arrow_boarding_craft_fail.png");
    if (arrow == nullptr) {
        return;
    }
    // From slots 1 to 4 the arrow flies up, and from the others it is turned over and flies down.
    // It starts at the slot button and is a child of the craft, so it moves with the figure and
    // goes when the figure's children are cleared.
    const float d = craft->getCraft()->getSmallCraft()->getCraftSlot() <= 4 ? 1.0f : -1.0f;
    arrow->setOpacity(0);
    arrow->setAnchorPoint(CCPoint(0.5f, 0.5f));
    arrow->setScaleY(d * layoutScale);
    arrow->setScaleX(layoutScale);
    if (engine::CCNode* menu = craft->getChildByTag(kCraftMenuTag)) {
        arrow->setPosition(menu->getPosition());
    }
    arrow->runAction(engine::CCSequence::create(
        engine::CCFadeIn::create(0.25f * f), engine::CCMoveBy::create(0.75f * f, CCPoint(0, d * 136 * layoutScale)),
        engine::CCFadeOut::create(0.15f * f), engine::CCRemoveSelf::create(true), nullptr));
    craft->addChildWithZ(arrow, 3);
}

// A craft about to explode: no more hovers, drawn over its neighbours, its
// flame out and its button faded. Its skeleton, or null.
spine::SkeletonAnimation* KVCombatShip::prepareCraftExplosion(KVCombatCraftSprite* craft, float f) {
    hoverLayer->removeHoverGroup(kCraftHoverBase + craft->getCraft()->getSmallCraft()->getId());
    if (craft->getParent() != nullptr) {
        craft->getParent()->reorderChild(craft, kCraftZ);
    }
    if (engine::CCMenuItemSprite* button = buttonOf(craft)) {
        button->runAction(
            engine::CCSequence::createWithTwoActions(craftWait(0.1f * f), engine::CCFadeOut::create(0.1f * f)));
    }
    spine::SkeletonAnimation* skeleton = skeletonOf(craft);
    if (skeleton != nullptr) {
        // The flame is taken away at once, while the button above is faded and stays in place
        // until removeExplodedCraft clears the figure.
        skeleton->removeChildByTag(kEngineFlameTag, true);
    }
    return skeleton;
}

// The last step for a craft that is gone. It doesn't touch the map, whose reference is still for
// dropCraftFigure to give back. If that has already happened, leaving the parent can free the
// figure, so nothing may use it after this call.
void KVCombatShip::removeExplodedCraft(KVCombatCraftSprite* craft) {
    hoverLayer->removeHoverGroup(kCraftHoverBase + craft->getCraft()->getSmallCraft()->getId());
    craft->removeAllChildren(true);
    craft->removeFromParentAndCleanup(true);
}
