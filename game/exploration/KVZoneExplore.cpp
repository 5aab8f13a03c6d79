// The exploration screen's creation, its stored hand, the decks' inputs,
// the talents on cards and what proceeding opens. The factor panel and the
// stash button are laid out in KVZoneExploreLayout.cpp; the draw is in
// KVZoneExploreDraw.cpp.
#include "game/exploration/KVZoneExplore.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionScale.h"
#include "engine/CCActionSkew.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "game/exploration/KVExplorationTalentCards.h"
#include "game/exploration/KVZoneExploreStory.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/roller/KVHandSlots.h"
#include "game/story/KVStoryActs.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kExploreHandSize = 5;
constexpr int kExploreScreenKind = 8;
constexpr int kExploreTalentAction = 51;
constexpr int kExploreStepAction = 17;
constexpr int kExploreStepKnows = 2;
constexpr int kExploreOverkeenTrait = 166;
constexpr int kExploreOverkeenBonus = 13;
constexpr int kExploreHandLife = 400;
constexpr int kExploreHandSpread = 300;
// Proceed asks for more crew than this before a further hand.
constexpr int kExploreCrewForNextHand = 3;
// What the back key says while a drawn fight waits on the table.
const char* const kExploreFightAhead =
    "There is no way around this fight: the enemy has us in sight. Press Start Fight when we are ready.";
// A removed card waits, then fades as it turns its edge to the player.
constexpr float kExploreVanishWait = 0.2f;
constexpr float kExploreVanishFade = 0.05f;
constexpr float kExploreVanishTurn = 0.2f;

const char* explorePlanetPicture(int planetType) {
    switch (planetType) {
    case 1:
        return "ui_explorer_env_ice.png";
    case 2:
    case 3:
        return "ui_explorer_env_desert.png";
    case 4:
    case 5:
    case 8:
    case 9:
        return "ui_explorer_env_garden.png";
    case 6:
    case 7:
        return "ui_explorer_env_oceanic.png";
    case 10:
    case 11:
        return "ui_explorer_env_radiation.png";
    case 12:
        return "ui_explorer_env_molten.png";
    default:
        return "";
    }
}

}  // namespace

// ---- Creation

KVZoneExplore::KVZoneExplore() {
    setConsultTopic(kExploreScreenKind);
}

KVZoneExplore::~KVZoneExplore() {
    // Balances the retain taken in setPendingHand.
    if (m_pendingHand != nullptr) m_pendingHand->release();
}

// The new object starts with a reference of its own. On failure or an exception it is deleted
// here, as nobody else has been given it; on success that reference goes to the autorelease pool,
// so the caller must put the screen in a scene or retain it.
KVZoneExplore* KVZoneExplore::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    auto* screen = new KVZoneExplore();
    bool built = false;
    try {
        built = screen->initWithZone(zoneDelegate, regionMap);
    } catch (...) {
        delete screen;
        throw;
    }
    if (!built) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

void KVZoneExplore::setPendingHand(KVEGameExplorerPendingModel* hand) {
    if (hand == m_pendingHand) return;
    // The new hand is retained before the old one is released, so the member never points at a row
    // this screen does not hold. Null is accepted and simply lets the old hand go.
    if (hand != nullptr) hand->retain();
    if (m_pendingHand != nullptr) m_pendingHand->release();
    m_pendingHand = hand;
}

// The order of the steps matters. The zone delegate is set before readWaitingStep, which looks the
// step up by zone, and the waiting flag is set before the hand is restored and the talents are
// read, since both depend on it. Cards are built last from the stored codes, once the pending hand
// is in place.
bool KVZoneExplore::initWithZone(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    if (!KVLayer::init() || zoneDelegate == nullptr || regionMap == nullptr || zoneDelegate->getZone() == nullptr ||
        zoneDelegate->getPlanet() == nullptr) {
        return false;
    }
    setOpType(kOpType);
    setHand(engine::CCArray::createWithCapacity(kExploreHandSize));
    adoptGameState(regionMap);
    setMapTile(engine::CCPoint(static_cast<int>(getContentSize().width), static_cast<int>(getContentSize().height)));
    m_zoneDelegate = zoneDelegate;
    KVEMapZoneModel* zone = zoneDelegate->getZone();
    KVEMapPlanetModel* planet = zoneDelegate->getPlanet();
    setFactionId(planet->getFactionId());
    setEnvironmentImage(explorePlanetPicture(planet->getType()));
    readWaitingStep();
    // A faction without a rank row counts as reputation 0.
    KVECharacterRankModel* rank = zoneDelegate->getFactionRank();
    initRoller("Exploring " + zone->getName(), "You have no Active Talents that can be used during Exploration.",
               "btn_text_explore", rank != nullptr ? rank->getRep() : 0, zone->getDangerRating(), zone->getFactionId());
    buildFactorPanel();
    buildStashMenu();
    restoreOrDealHand();
    // Cards are added in slot order, so the card of slot n sits at index n - 1; useTalentOnCard
    // and refreshCardFaces count on this.
    for (int slot = 1; slot <= kExploreHandSize; ++slot) {
        getHand()->addObject(buildCard(storedCode(slot), slot));
    }
    refreshCardFaces();
    readTalents();
    addBackdrop();
    return true;
}

int KVZoneExplore::currentTurn() {
    return getGameData() != nullptr ? getGameData()->getTurn() : 0;
}

int KVZoneExplore::shipId() {
    KVMapShipSprite* ship = getRollerMap()->getShipSprite();
    return ship != nullptr && ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
}

// Looks for a mission step that exploring this zone would complete. With none, only the flag
// changes: the step id and the card chance keep their values, so test the flag before using the
// id, as cardContext does.
void KVZoneExplore::readWaitingStep() {
    KVEGameMissionStepModel* step = getGameDb()->readGameMissionStepByActionId(m_zoneDelegate->getZone()->getId(),
                                                                               kExploreStepKnows, kExploreStepAction);
    if (step == nullptr || step->getId() == -1) {
        setMissionStepWaiting(false);
        return;
    }
    setMissionStepWaiting(true);
    setMissionStepId(step->getId());
    // A negative altId counts as 0 before the trait is added: -1 with the trait gives 13, and 20
    // with it gives 33.
    int bonus = std::max(step->getAltId(), 0);
    // Read before the table is set up, so through the activity's map.
    KVMapShipSprite* ship = static_cast<KVRegionMap*>(getRegionMap())->getShipSprite();
    if (ship != nullptr && ship->getCaptain() != nullptr && ship->getCaptain()->hasTrait(kExploreOverkeenTrait)) {
        bonus += kExploreOverkeenBonus;
    }
    setMissionCardChance(bonus);
}

// ---- The stored hand

int KVZoneExplore::storedCode(int slot) const {
    return m_pendingHand != nullptr ? handSlotCode(m_pendingHand, slot) : 0;
}

void KVZoneExplore::storeCode(int slot, int code) {
    if (m_pendingHand != nullptr) storeHandSlotCode(m_pendingHand, slot, code);
}

// Leaves m_pendingHand holding a playable hand, either the zone's stored one or a new deal. An id
// of -1 marks a hand with no row yet, whether the read returned it or it was made here to replace
// a missing or expired one. A restored hand is then matched to the mission state, which may have
// changed since it was dealt.
void KVZoneExplore::restoreOrDealHand() {
    KWGGameDb* gameDb = getGameDb();
    const int zoneId = m_zoneDelegate->getZone()->getId();
    KVEGameExplorerPendingModel* hand = gameDb->readGameExplorerPending(zoneId, kPendingType);
    // The expiry turn itself still counts: a hand that expires on turn 500 is kept on turn 500 and
    // dropped on 501.
    if (hand == nullptr || (hand->getId() != -1 && hand->getTurnExpires() < currentTurn())) {
        gameDb->deleteGameExplorerPending(zoneId, kPendingType);
        hand = KVEGameExplorerPendingModel::create();
        hand->setId(-1);
    }
    // Must come before dealNewHand, because storeCode writes through m_pendingHand and does
    // nothing while it is null.
    setPendingHand(hand);
    if (hand->getId() == -1) {
        dealNewHand(hand);
        return;
    }
    // Both codes are thrown away. The draws are made for the odds lines, which a restored hand
    // would otherwise not fill because it skips dealHand.
    drawRewardCode();
    drawRiskCode();
    bool holdsMission = false;
    int firstMission = 0;
    // Counting down leaves the lowest matching slot in firstMission: with mission cards in slots 2
    // and 4 it ends as 2.
    for (int slot = kExploreHandSize; slot >= 1; --slot) {
        if (storedCode(slot) == KVExplorationCatalogue::kMissionSuccessCode) {
            holdsMission = true;
            firstMission = slot;
        }
    }
    // The row object only: the stored row keeps its codes until the draw.
    if (isMissionStepWaiting() && !holdsMission) {
        // The mission card takes the place of whatever card the chosen slot held.
        storeCode(randomFrom1(kExploreHandSize), KVExplorationCatalogue::kMissionSuccessCode);
    } else if (!isMissionStepWaiting() && holdsMission) {
        storeCode(firstMission, drawRewardCode());
    }
}

// Fills the row object, then stores it. The codes come in deal order, so they are picked at random
// into slots 1 to 5; otherwise a card's position would give away which part of the deal it came
// from.
void KVZoneExplore::dealNewHand(KVEGameExplorerPendingModel* hand) {
    hand->setMapZoneId(m_zoneDelegate->getZone()->getId());
    hand->setPendingType(kPendingType);
    // The life is 400 turns plus a random part below 300, so a hand dealt on turn 1000 expires
    // between turns 1400 and 1699.
    hand->setTurnExpires(currentTurn() + randomBelow(kExploreHandSpread) + kExploreHandLife);
    engine::CCArray* codes = engine::CCArray::create();
    codes->addObjectsFromArray(dealHand());
    for (int slot = 1; slot <= kExploreHandSize; ++slot) {
        // Each picked code is removed from the list, so one dealt entry fills one slot. If the
        // list runs out, the pick is null and the slot gets 0.
        engine::CCObject* picked = codes->randomObject();
        auto* code = dynamic_cast<engine::CCInteger*>(picked);
        storeCode(slot, code == nullptr ? 0 : code->getValue());
        if (picked != nullptr) codes->removeObject(picked);
    }
    // Inserted after the slots are filled, so that the row carries the codes. The returned id
    // replaces -1, and giving up the hand later deletes the row by it.
    hand->setId(static_cast<int>(getGameDb()->insertGameExplorerPending(hand)));
    getRollerMap()->commitGame();
}

// ---- Cards and decks

KVExplorationCardContext KVZoneExplore::cardContext() {
    KVExplorationCardContext context;
    context.planetType = m_zoneDelegate->getPlanet()->getType();
    context.missionStepWaiting = isMissionStepWaiting();
    context.missionSuccessBonus = getMissionCardChance();
    // The step id is only meaningful while the flag is set, so the step and its segment are not
    // looked up otherwise.
    if (context.missionStepWaiting) {
        KVEGameMissionStepModel* step = getGameDb()->readGameMissionStep(getMissionStepId());
        context.stepDesc = step->getStepDesc();
        context.segmentTitle = getGameDb()->readGameMissionSegment(step->getMissionSegmentId())->getSegmentTitle();
    }
    return context;
}

KVEExplorerResultModel* KVZoneExplore::buildCard(int code, int slot) {
    return KVExplorationCatalogue::buildCard(code, slot, cardContext());
}

// Gathers the inputs afresh for each draw, so a change in the zone's ratings, the rumors, the era
// or the crew counts from the next draw on.
KVExplorationDeckInputs KVZoneExplore::deckInputs() {
    KVExplorationDeckInputs in;
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    in.richnessRating = zone->getRichnessRating();
    in.dangerRating = zone->getDangerRating();
    KVEMapPlanetModel* planet = m_zoneDelegate->getPlanet();
    in.planetType = planet->getType();
    in.planetSize = planet->getSize();
    in.planetAtmosphere = planet->getAtmosphere();
    in.planetDanger = planet->getDanger();
    in.zoneRumor = m_zoneDelegate->zoneRumorType();
    in.planetRumor = m_zoneDelegate->planetRumorType();
    in.quadrantRumor = m_zoneDelegate->quadrantRumorType();
    KVRegionMap* map = getRollerMap();
    in.era = map->getCurrentEra();
    in.era4Occurred = map->hasEraOccurred(4);
    in.turn = currentTurn();
    KVZoneExploreStory story(*this);
    in.state4201 = KVStoryActs::xenoRuinsKnown(story);
    KVMapShipSprite* ship = map->getShipSprite();
    // Without a ship the captain and crew inputs keep their defaults, while the zone, era and turn
    // are already filled in. A missing captain, crew or officer model likewise skips only its own
    // part.
    if (ship == nullptr) return in;
    if (KVEGameCharacterModel* captain = ship->getCaptain()) {
        in.wisdom = captain->getAttribute(4);
        in.overkeen = captain->hasTrait(kExploreOverkeenTrait);
        in.trait216 = captain->hasTrait(216);
        in.trait224 = captain->hasTrait(224);
    }
    if (KVEJobModel* crew = ship->getShipJobSkills()) {
        in.crewTactics = crew->getSkTactics();
        in.crewExplorer = crew->getSkExplorer();
    }
    if (KVEJobModel* officers = ship->getOfficerSkills()) {
        in.officerTactics = officers->getSkTactics();
        in.officerExplorer = officers->getSkExplorer();
    }
    return in;
}

// An empty text leaves its label as it was, so a draw that produced odds for one deck does not
// blank the other's line.
void KVZoneExplore::showOdds(const KVExplorationDecks& decks) {
    if (!decks.rewardOdds().empty() && getRewardOddsLabel() != nullptr) {
        getRewardOddsLabel()->setString(decks.rewardOdds().c_str());
    }
    if (!decks.riskOdds().empty() && getRiskOddsLabel() != nullptr) {
        getRiskOddsLabel()->setString(decks.riskOdds().c_str());
    }
}

// Returns the bare code without building a card. Callers that store the code or hand it to a
// talent use this; drawRewardCard wraps it for those that want a card.
int KVZoneExplore::drawRewardCode() {
    KVExplorationDecks decks(deckInputs());
    const int code = decks.drawRewardCard();
    showOdds(decks);
    return code;
}

int KVZoneExplore::drawRiskCode() {
    KVExplorationDecks decks(deckInputs());
    const int code = decks.drawRiskCard();
    showOdds(decks);
    return code;
}

engine::CCArray* KVZoneExplore::dealHand() {
    // The waiting step is read again because the deal depends on it, and this method can be called
    // apart from the set-up that read it first.
    readWaitingStep();
    KVExplorationDecks decks(deckInputs());
    engine::CCArray* codes = engine::CCArray::createWithCapacity(kExploreHandSize);
    for (int code : decks.dealHand(isMissionStepWaiting())) codes->addObject(engine::CCInteger::create(code));
    showOdds(decks);
    return codes;
}

KVEExplorerResultModel* KVZoneExplore::drawRewardCard() {
    return buildCard(drawRewardCode(), -1);
}

KVEExplorerResultModel* KVZoneExplore::drawRiskCard() {
    return buildCard(drawRiskCode(), -1);
}

void KVZoneExplore::refreshCardFaces() {
    engine::CCArray* cards = getHand();
    for (unsigned int i = 0; cards != nullptr && i < cards->count(); ++i) {
        auto* card = dynamic_cast<KVEExplorerResultModel*>(cards->objectAtIndex(i));
        // Faces are numbered from 1 and the array from 0, so index 0 is slot 1.
        if (card != nullptr) buildCardFace(static_cast<int>(i) + 1, card);
    }
}

// The crew's ready talents of exploration; Mission Success talents only
// while a mission step waits here.
void KVZoneExplore::readTalents() {
    showReadyTalents(getGameDb()->readTalentsUsableByAction(currentTurn(), kExploreTalentAction, shipId()),
                     !isMissionStepWaiting());
}

// ---- Talents on cards

void KVZoneExplore::useTalentOnCard(engine::CCObject* sender) {
    setInputEnabled(false);
    playSfx1();
    KVETalentModel* talent = getSelectedTalent();
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    // Tags 1 to 5 become indexes 0 to 4; a sender that is no node gives -1 and fails the range
    // test below.
    const int index = node != nullptr ? node->getTag() - 1 : -1;
    KVEExplorerResultModel* card = nullptr;
    if (index >= 0 && index < static_cast<int>(getHand()->count())) {
        card = dynamic_cast<KVEExplorerResultModel*>(getHand()->objectAtIndex(static_cast<unsigned int>(index)));
    }
    // A card with a grade of 0 or more is not open to talents, and neither is a hand already
    // drawn. Nothing has been spent yet, so giving input back is all there is to undo.
    if (talent == nullptr || isCardDrawn() || card == nullptr || card->getGradeValue() >= 0) {
        setInputEnabled(true);
        return;
    }
    talent->retain();  // the selection is cleared below
    const int slot = card->getHandSlot();
    KVExplorationTalentUse use;
    use.resultType = talent->getResultType();
    use.skillType = talent->getSkillType();
    use.talentType = talent->getTalentType();
    use.dangerRating = m_zoneDelegate->getZone()->getDangerRating();
    use.era4Occurred = getRollerMap()->hasEraOccurred(4);
    use.currentCode = card->getCardCode();
    // The decks are passed as callbacks, so a card is drawn and an odds line rewritten only for
    // the result types that ask for one.
    const int code = KVExplorationTalentCards::codeForTalent(
        use, [this] { return drawRewardCode(); }, [this] { return drawRiskCode(); });
    // The talent is marked as used before the answer is looked at, so it is spent even when the
    // card stays unchanged.
    getGameDb()->updateTalentUsedTurn(currentTurn(), talent->getGameTalentId());
    talent->release();
    if (code == KVExplorationTalentCards::kGiveUp) {
        // With the row left in place, the next screen on this zone would restore the same five
        // cards instead of dealing. The delete is committed before proceed can open that screen.
        getGameDb()->deleteGameExplorerPending(m_pendingHand->getId());
        getRollerMap()->commitGame();
        proceed(sender);
        return;
    }
    // kUnchanged and kGiveUp are negative, while 0 is a real code, the Empty card, so the test
    // must include 0.
    if (code >= 0) {
        storeCode(slot, code);
        KVEExplorerResultModel* replacement = buildCard(code, slot);
        getHand()->replaceObjectAtIndex(static_cast<unsigned int>(slot - 1), replacement);
        // The Empty card gets no new face: the old one stays on screen to be animated away. Any
        // other code swaps the face at once, removing the old node first because faces are looked
        // up by slot tag.
        if (code == KVExplorationCatalogue::kEmptyCode) {
            setFlippingSlot(slot);
            vanishCard(slot);
        } else {
            if (engine::CCNode* old = getChildByTag(slot)) old->removeFromParentAndCleanup(true);
            buildCardFace(slot, replacement);
        }
    }
    setRiskCardSelectors(false);
    clearTalentSelection();
    // Input is still off here, also when the card was unchanged; it returns once the drawn card's
    // panel has ended.
    drawCard(sender);
}

void KVZoneExplore::vanishCard(int slot) {
    auto* menu = dynamic_cast<engine::CCMenu*>(getChildByTag(slot));
    if (menu == nullptr) return;
    // Without cascading, the fade would change the menu's own opacity and leave the pictures
    // inside it fully visible.
    menu->setCascadeOpacityEnabled(true);
    // The three actions run side by side. The skew and the narrowing to zero width take 0.2
    // seconds, the same as the wait, so the 0.05 second fade starts as the turn ends and the whole
    // lasts 0.25 seconds.
    menu->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(kExploreVanishWait),
                                                             engine::CCFadeOut::create(kExploreVanishFade)));
    menu->runAction(engine::CCSkewBy::create(kExploreVanishTurn, 0, 12));
    menu->runAction(engine::CCScaleTo::createXY(kExploreVanishTurn, 0, 1));
}

// ---- After the draw

void KVZoneExplore::refuse(const std::string& text) {
    sayRefusal(text);
    playSfx24();
    setProceeding(false);
    setInputEnabled(true);
}

// Opens the first thing that applies: a pending fight, then a mission step the draw completed,
// then a further hand. The order keeps a fight from being skipped by moving on. The proceeding
// flag holds back this screen's shortcuts meanwhile, and is cleared again when nothing opens.
void KVZoneExplore::proceed(engine::CCObject*) {
    setInputEnabled(false);
    playSfx1();
    setProceeding(true);
    KVRegionMap* map = getRollerMap();
    KVScreenArgs args;
    args.regionMap = map;
    args.zoneDelegate = m_zoneDelegate;
    args.caller = this;
    if (getPendingCombatId() != -1) {
        // The router takes the exploration's place; the fight stays pending
        // when it cannot open, and the player carries on from here.
        args.id = getPendingCombatId();
        args.now = true;
        if (!KVScreens::open(KVScreenId::CombatRouterInPlace, args)) {
            setProceeding(false);
        }
        return;
    }
    if (getSuccessStepId() != -1) {
        args.id = getSuccessStepId();
        if (!KVScreens::open(KVScreenId::MissionRun, args)) setProceeding(false);
        return;
    }
    KVEGameZoneStateModel* state = m_zoneDelegate->getZoneState();
    // A missing zone state is treated like one with no runs left; a single remaining run is enough
    // to go on.
    if (state == nullptr || state->getExplorerRuns() <= 0) {
        refuse("For the time being, we've scoured the surface and can find nothing more.");
        return;
    }
    KVMapShipSprite* ship = map->getShipSprite();
    // The count must be above three: a crew of 3 is refused and a crew of 4 may go. A missing ship
    // or crew list is refused with the same words.
    if (ship == nullptr || ship->getCrew() == nullptr || ship->getCrew()->count() <= kExploreCrewForNextHand) {
        refuse("We lack the crew to both protect the ship and lead an expedition.");
        return;
    }
    if (!KVScreens::open(KVScreenId::ExpeditionNextHand, args)) {
        engine::CCLog("exploration: the next hand of zone %d could not be built", m_zoneDelegate->getZone()->getId());
        setProceeding(false);
    }
}

// The screen comes back autoreleased from create, so whoever asked for it must take it into a
// scene. A zone that cannot be set up also gives null, which proceed sees as a failed open.
engine::CCNode* KVZoneExplore::makeNextHand(const KVScreenArgs& args) {
    if (args.zoneDelegate == nullptr || args.regionMap == nullptr) {
        return nullptr;
    }
    KVZoneExplore* next = create(args.zoneDelegate, args.regionMap);
    if (next != nullptr) {
        next->setZoneDelegate(args.zoneDelegate);
    }
    return next;
}

void KVZoneExplore::openStash(engine::CCObject*) {
    playSfx1();
    // The request is left with the hub before navigating back, because the hub is to act on it
    // when it enters again.
    m_zoneDelegate->setOpenStashOnEnter(1);
    navigateBack(false);
}

// Leaving with a drawn fight waiting would take the hub straight into it, so
// the back key stays and says the fight cannot be declined.
void KVZoneExplore::keyBackClicked() {
    // With an overlay open or a screen change under way, the key goes to the base class even if a
    // fight is waiting.
    if (!isOverlayOpen() && !isProceeding() && isCardDrawn() && getPendingCombatId() != -1) {
        sayRefusal(kExploreFightAhead);
        playSfx24();
        return;
    }
    KVZoneBaseRoller::keyBackClicked();
}

void KVZoneExplore::keyReleased(int keyCode) {
    // The base class handles the key first, and the state is tested afterwards, so a key that has
    // just opened an overlay or begun proceeding does not open the stash as well.
    KVZoneBaseRoller::keyReleased(keyCode);
    if (isOverlayOpen() || isProceeding()) return;
    if (getRollerMap()->shortcutOption(keyCode) == kLinkStash) openStash(nullptr);
}
