// The crew fight's pump: serving the fight's queued steps (every step is
// the fight's), the figures of the fighters the fight loads, and what the
// fight's turns and its end show.
#include <algorithm>
#include <vector>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCFileUtils.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;

// ---- The pump

void KVCombatCrew::update(float dt) {
    // Serves at most one action a frame. The pump is told whether the screen is busy, and fills
    // the action in only when it returns true.
    KVCrewCombatAction action;
    if (crewFight.queues().pump(dt, busy, action)) {
        dispatchAction(action);
    }
}

void KVCombatCrew::pushAction(KVCrewCombatQueues::Queue queue, const KVCrewCombatAction& action) {
    crewFight.queues().pushAction(queue, action);
}

void KVCombatCrew::dispatchAction(const KVCrewCombatAction& entry) {
    steps->serve(entry);  // codes outside the table are dropped
}

// Marks the screen busy for the length of a step's show. Until endBusy runs, chooseTalent drops
// taps and the hovers stay hidden; the pump receives the same flag.
void KVCombatCrew::holdQueue(float normalDelay, float fastDelay) {
    busy = true;
    hoverLayer->setVisible(false);
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(fast() ? fastDelay : normalDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatCrew::endBusy))));
}

void KVCombatCrew::endBusy() {
    busy = false;
    hoverLayer->setVisible(true);
    // The kept keys are swapped out before they are replayed, so a key that starts a new hold can
    // have later keys stored without upsetting this loop. busy is cleared first, or the replayed
    // keys would still meet a busy screen.
    std::vector<int> kept;
    kept.swap(keysWhileBusy);
    for (int keyCode : kept) {
        keyReleased(keyCode);
    }
}

int KVCombatCrew::reduceInitiative(KVCombatCharacterSprite* fighter, int amount) {
    return crewFight.spendInitiative(fighter->getMember(), amount);
}

void KVCombatCrew::saveSlot(KVCombatCharacterSprite* fighter) {
    crewFight.saveSlot(fighter->getMember());
}

KVCombatCharacterSprite* KVCombatCrew::fighterAt(int side, int slot) {
    // An empty slot comes out as a null figure, which chooseTarget relies on.
    return figureOf(crewFight.fighterAt(side, slot));
}

int KVCombatCrew::fighterCount(int side) {
    return crewFight.fighterCount(side);
}

KVCombatCharacterSprite* KVCombatCrew::figureOf(const KVEGameCharacterModel* fighter) const {
    // Uses find so that asking for an unknown fighter adds no entry. Fighters off the field are
    // still found, because takeOffField does not erase them.
    const auto found = figureByMember.find(fighter);
    return found != figureByMember.end() ? found->second : nullptr;
}

void KVCombatCrew::mirrorLines() {
    for (int side : {kCrewSideOurs, kCrewSideEnemy}) {
        engine::CCDictionary* line = side == kCrewSideOurs ? ourFighters : enemyFighters;
        // The line is emptied and rebuilt from the fight's slots, so no figure lingers under a
        // slot it has left. Call this after the fight has changed its slots, not before.
        line->removeAllObjects();
        for (int slot = 0; slot < KVCrewFight::kSlots; ++slot) {
            if (KVCombatCharacterSprite* figure = fighterAt(side, slot)) {
                line->setObjectForIntKey(figure, slot);
            }
        }
    }
}

void KVCombatCrew::mirrorOrder() {
    fighters->removeAllObjects();
    for (KVEGameCharacterModel* fighter : crewFight.turnOrder()) {
        // Each fighter in the turn order needs its figure by now, which is why loadFighters adds
        // the figures first.
        fighters->addObject(figureOf(fighter));
    }
}

// ---- What the fight's model reports

void KVCombatCrew::fighterFloat(KVEGameCharacterModel* fighter, const std::string& text, Tone tone, float rise) {
    // Reports about a fighter without a figure are passed over. Praise floats in gold and any
    // other tone in red.
    if (KVCombatCharacterSprite* figure = figureOf(fighter)) {
        floatText(figure, text, tone == Praise ? kKVFontBodyGold : kKVFontNumbersRed, rise);
    }
}

void KVCombatCrew::logDetail(const std::string& text) {
    queueLogLine(text, 1);
}

void KVCombatCrew::logLine(const std::string& text, int style) {
    addLogLine(text, style);
}

void KVCombatCrew::fighterChanged(KVEGameCharacterModel* fighter) {
    if (KVCombatCharacterSprite* figure = figureOf(fighter)) {
        figure->refreshStats();
    }
}

void KVCombatCrew::effectsChanged(KVEGameCharacterModel* fighter) {
    if (KVCombatCharacterSprite* figure = figureOf(fighter)) {
        // Only the effects panel is redrawn here; the stats have their own report in
        // fighterChanged.
        refreshEffectsPanel(figure);
    }
}

void KVCombatCrew::hitLanded(KVEGameCharacterModel*, KVETalentModel* talent, KVEGameCharacterModel* target,
                             const Scatter& scatter) {
    // The spark belongs to the target, so the attacker's parameter is left unnamed.
    showHitSpark(talent, figureOf(target), scatter);
}

void KVCombatCrew::hold(float normalDelay, float fastDelay) {
    holdQueue(normalDelay, fastDelay);
}

void KVCombatCrew::toast(const std::string& title, const std::string& text) {
    showCombatToast(title, text);
}

void KVCombatCrew::floatText(KVCombatCharacterSprite* fighter, const std::string& text, const char* font, float rise) {
    CCPoint at = fighter->overHead();
    // The rise lifts the text above its usual place over the head, which keeps several texts for
    // one fighter apart when their rises differ.
    at.y += rise;
    showFloatingText(text, at, font);
}

// ---- The fighters

void KVCombatCrew::reloadCharacterEffects(KVCombatCharacterSprite* fighter) {
    crewFight.reloadEffects(fighter->getMember());
}

void KVCombatCrew::loadFighters() {
    // The rows and this view are handed over before the fight loads anyone. The figures follow,
    // and the turn order comes last because it looks each of them up.
    crewFight.useRows(gameContext());
    crewFight.setView(this);
    for (KVEGameCharacterModel* member : crewFight.loadFighters(pending(), *mapGame)) {
        addFigure(member);
    }
    mirrorOrder();
}

void KVCombatCrew::addFigure(KVEGameCharacterModel* member) {
    auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(createCharacterSprite(member, spineManager));
    // The stat box hangs between the feet and the footer.
    const float statRoom = positionForSlot(kCrewSideOurs, 0).y - static_cast<float>(groundY) - 15;
    KVCombatCharacterSprite* figure =
        KVCombatCharacterSprite::create(member, cellSize, figureScale, statRoom, skeleton);
    listenToFigure(figure);
    figure->attachStatHovers(hoverLayer);
    // The figure is filed twice: by member for figureOf, which outlasts a fall, and by slot in its
    // side's line, which mirrorLines rebuilds.
    figureByMember[member] = figure;
    (member->getCharacterPlayerId() == kCrewSideEnemy ? enemyFighters : ourFighters)
        ->setObjectForIntKey(figure, member->getSlot());
    figure->setPosition(positionForSlot(member->getCharacterPlayerId(), member->getSlot()));
    addChildWithZ(figure, 14);
}

// A fighter's fall is the fight's; tests serve one by hand.
void KVCombatCrew::resolveFallenFighter(const KVCrewCombatAction& entry) {
    steps->fallFighter(entry);
}

void KVCombatCrew::grantStalkers() {
    steps->grantStalkers();
}

// ---- Off the field

// Queued steps still name a fighter who has fallen (an attack on it, its
// own heal, a second fall); the fight keeps the fighter and the screen its
// figure until they go, so those steps find it off the field and pass.
void KVCombatCrew::takeOffField(KVCombatCharacterSprite* figure) {
    hoverLayer->removeHoverGroup(figure->getMember()->getId());
    // The array retains the figure, so this must come before the removals below. Those drop the
    // references held by the line, the turn order and the parent node, while figureByMember still
    // points to the figure.
    fallenFighters->addObject(figure);
    // The fight has to give up the slot first, as mirrorLines reads the line back from it.
    crewFight.takeOff(figure->getMember());
    mirrorLines();
    fighters->removeObject(figure);
    figure->removeFromParentAndCleanup(true);
    // With no current fighter, chooseTalent and chooseTarget return early instead of acting for
    // someone off the field.
    if (currentFighter == figure) {
        currentFighter = nullptr;
    }
}

// ---- Particles

// Finished systems stay in the pool of their file and are restarted rather
// than made again.
void KVCombatCrew::playParticle(const std::string& file, const CCPoint& position, int z, float scale, float rotation) {
    // A particle file that does not exist shows nothing and reports nothing.
    if (!engine::CCFileUtils::sharedFileUtils()->isFileExist(
            engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(file.c_str()))) {
        return;
    }
    if (particlePool == nullptr) {
        particlePool = engine::CCDictionary::create();
        // create returns an autoreleased dictionary, so without this retain the pool would be gone
        // after the frame.
        particlePool->retain();
    }
    auto* pool = dynamic_cast<engine::CCArray*>(particlePool->objectForKey(file));
    engine::CCParticleSystemQuad* system = nullptr;
    for (unsigned int i = 0; pool != nullptr && i < pool->count(); ++i) {
        auto* candidate = static_cast<engine::CCParticleSystemQuad*>(pool->objectAtIndex(i));
        // A system without a parent has finished, since it removes itself from the screen at its
        // end. That removal also stops its updates, so a reused one needs both the emitter reset
        // and a new scheduleUpdate.
        if (candidate->getParent() == nullptr) {
            system = candidate;
            system->resetEmitter();
            system->scheduleUpdate();
            break;
        }
    }
    if (system == nullptr) {
        system = engine::CCParticleSystemQuad::create(file.c_str());
        if (system == nullptr) {
            return;
        }
        if (pool == nullptr) {
            pool = engine::CCArray::create();
            particlePool->setObject(pool, file);
        }
        // The pool grows only when all systems of this file are still playing: with two on screen,
        // a third call makes a third system and later calls reuse them.
        pool->addObject(system);
    }
    // Placed anew on each play, as a reused system still has the position, scale and rotation of
    // its last use.
    system->setPosition(position);
    system->setPositionType(engine::kCCPositionTypeRelative);
    system->setAutoRemoveOnFinish(true);
    system->setScale(scale);
    system->setRotation(rotation);
    addChildWithZ(system, z);
}

// ---- What the fight's turns show

void KVCombatCrew::linesClosed(const std::vector<KVEGameCharacterModel*>& moved) {
    // The fight has already moved these fighters up, so the lines are rebuilt first and each
    // figure then glides to the slot its member now holds.
    mirrorLines();
    for (KVEGameCharacterModel* fighter : moved) {
        KVCombatCharacterSprite* figure = figureOf(fighter);
        figure->runAction(engine::CCMoveTo::create(
            fast() ? 0.2f : 0.6f, positionForSlot(fighter->getCharacterPlayerId(), fighter->getSlot())));
    }
}

void KVCombatCrew::turnPassing() {
    // The order matters: clearing the selection reloads the grid, so the grid can be emptied only
    // afterwards.
    clearTalentSelection();
    emptyTalentGrid();
}

void KVCombatCrew::orderChanged() {
    mirrorOrder();
}

void KVCombatCrew::turnStarted(int turn) {
    playSfx2();
    turnLabel->setString(rowFormat("Turn %d", turn).c_str());
}

// The marker's pulse stops at the frame's whole size; it shows over the
// fighter whose turn it is.
void KVCombatCrew::markCurrentFighter(KVCombatCharacterSprite* fighter) {
    if (currentMarker == nullptr) {
        return;
    }
    const CCPoint at = fighterFrameCentre(fighter->getSide(), fighter->getSlot());
    // Earlier actions are stopped first, or a running pulse or an unfinished glide would work
    // against the new fade and move.
    currentMarker->stopAllActions();
    currentMarker->setContentSize(fighterFrameSize());
    currentMarker->runAction(engine::CCSpawn::createWithTwoActions(engine::CCFadeIn::create(fast() ? 0.1f : 0.5f),
                                                                   engine::CCMoveTo::create(fast() ? 0.1f : 0.4f, at)));
}

void KVCombatCrew::fighterActs(KVEGameCharacterModel* fighter, bool playerChooses) {
    KVCombatCharacterSprite* figure = figureOf(fighter);
    // Set before the buttons are shown, because the choosing and aiming methods all act for
    // currentFighter.
    currentFighter = figure;
    markCurrentFighter(figure);
    if (playerChooses) {
        showTalentButtons(figure);
    }
    // Input comes back whoever's turn it is. On an enemy's turn the player can still tap fighters,
    // while chooseTalent turns down a talent by the actor's side.
    setInputEnabled(true);
}
