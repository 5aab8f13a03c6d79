// The operations screen's creation, build, hand and continuing. The cards'
// texts come from KVOrbitalCardCatalogue, the decks from KVOrbitalDecks;
// the faces, panels and buttons are laid out in KVWorldOrbitOpsLayout.cpp.
#include "game/orbitops/KVWorldOrbitOps.h"

#include <algorithm>

#include "game/orbitops/KVRetainedSlot.h"
#include "game/roller/KVHandSlots.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionScale.h"
#include "engine/CCActionSkew.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCScene.h"
#include "game/advice/KVBarkBox.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "game/orbitops/KVOrbitalCardCatalogue.h"
#include "game/orbitops/KVOrbitalCardContext.h"
#include "game/orbitops/KVOrbitalDecks.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVRecordStates.h"
#include "models/KVServiceStoryFlags.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"

namespace {

// Positions run from 1 to kHandSize and double as node tags, while the hand array counts from 0,
// so position 3 is index 2.
constexpr int kHandSize = 5;
constexpr int kPinnedSmugglerState = KVServiceStoryFlags::kPinnedSmugglerSeen;
constexpr int kPlagueState = KVServiceStoryFlags::kPoxSpreading;
constexpr int kLandedZoneState = KVRecordStates::kZoneLanded;
constexpr int kOrbitedWorldState = KVRecordStates::kOrbitedWorld;
constexpr int kProtectorTrait = 170;
constexpr int kJunkerTrait = 186;
constexpr int kScholarTrait = 216;
// A new hand expires at the current turn plus this life plus a random part: dealt on turn 1000
// with a random part of 120, it expires on turn 1520.
constexpr int kHandLifeTurns = 400;
constexpr int kHandLifeSpread = 300;
constexpr float kOpsFadeSeconds = 0.18f;
// A removed card waits, then fades as it turns its edge to the player.
constexpr float kRemovedCardWait = 0.2f;
constexpr float kRemovedCardFade = 0.05f;
constexpr float kRemovedCardTurn = 0.2f;

// An operation's screen kind and mission action; -1 for an unknown one.
struct OrbitOpsSettings {
    int opType;
    int screenKind;
    int missionAction;
};
// Each row reads type, screen kind, mission action. An operation missing here still opens, with
// the fallback kind 10 and the action -1.
const OrbitOpsSettings kOrbitOpsSettings[] = {{1, 11, 10}, {2, 9, 11}, {3, 10, 12}, {6, 14, 22}};

OrbitOpsSettings opsSettings(int opType) {
    for (const OrbitOpsSettings& settings : kOrbitOpsSettings) {
        if (settings.opType == opType) {
            return settings;
        }
    }
    return {opType, 10, -1};
}

// Copies the eight skill values the decks weigh. Crew and officers come in the same record type,
// so deckInputs uses this for both; a null record gives the bonus as it is constructed.
KVOrbitalSkillBonus skillBonus(KVEJobModel* record) {
    KVOrbitalSkillBonus bonus;
    if (record == nullptr) {
        return bonus;
    }
    bonus.tactics = record->getSkTactics();
    bonus.pilot = record->getSkPilot();
    bonus.repair = record->getSkRepair();
    bonus.electronics = record->getSkElectronics();
    bonus.navigation = record->getSkNavigation();
    bonus.command = record->getSkCommand();
    bonus.intimidate = record->getSkIntimidate();
    bonus.explorer = record->getSkExplorer();
    return bonus;
}

}  // namespace

// ---- Creation

KVWorldOrbitOps* KVWorldOrbitOps::create(KVWorldOrbitDelegate* orbitDelegate, KVRegionMap* regionMap, int opType,
                                         int rumorId) {
    // The screen is not yet in the autorelease pool while it builds, so this method owns it: a
    // throw or a false from build must delete it here. Only a finished screen is autoreleased, and
    // the caller has to retain it or add it to a parent to keep it.
    auto* screen = new KVWorldOrbitOps();
    bool built = false;
    try {
        built = screen->build(orbitDelegate, regionMap, opType, rumorId);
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

KVWorldOrbitOps::KVWorldOrbitOps() {
    setRumorId(-1);
}

// Releases the five retained slots; a build that stopped early leaves the later ones null, which
// assign accepts. The delegate is not among them, as this screen never retains it. The casts give
// the template its type.
KVWorldOrbitOps::~KVWorldOrbitOps() {
    KVRetainedSlot::assign(m_pendingHand, static_cast<KVEGameOrbitalPendingModel*>(nullptr));
    KVRetainedSlot::assign(m_orbitZone, static_cast<KVEMapZoneModel*>(nullptr));
    KVRetainedSlot::assign(m_orbitConflict, static_cast<KVEGameConflictModel*>(nullptr));
    KVRetainedSlot::assign(m_planetRumor, static_cast<KVERumorPlanetModel*>(nullptr));
    KVRetainedSlot::assign(m_orbitalZones, static_cast<engine::CCArray*>(nullptr));
}

KVRegionMap* KVWorldOrbitOps::getOpsMap() {
    return static_cast<KVRegionMap*>(getRegionMap());
}

// Runs the setup in an order the steps depend on: the delegate and operation type come before the
// mission step, the merged zone before the conflict, and zone and conflict before the hand,
// because both the decks and the card context read them.
bool KVWorldOrbitOps::build(KVWorldOrbitDelegate* orbitDelegate, KVRegionMap* regionMap, int opType, int rumorId) {
    // The tests stop at the first failure, so the delegate is asked for its world only once it is
    // known not to be null.
    if (!KVLayer::init() || regionMap == nullptr || orbitDelegate == nullptr || orbitDelegate->getPlanet() == nullptr) {
        return false;
    }
    setHand(engine::CCArray::createWithCapacity(kHandSize));
    setMapTile(engine::CCPoint(getContentSize().width, getContentSize().height));
    adoptGameState(regionMap);
    setOrbitDelegate(orbitDelegate);
    // The ship is in orbit now, so the landed zone and the orbited world are cleared both on the
    // map and in the stored game states; clearing one side alone would leave the two telling
    // different things.
    regionMap->setLandedZoneId(0);
    getGameDb()->deleteGameState(kLandedZoneState);
    regionMap->setCurrentWorldId(0);
    getGameDb()->deleteGameState(kOrbitedWorldState);
    // A state row that does not exist comes back with id -1, so any other id means the state is
    // set. The same test serves for the rumor, mission step, conflict and pending hand rows.
    setCoalitionActive(getGameDb()->readGameState(KVServiceStoryFlags::kCoalitionStands)->getId() != -1);
    KVEMapPlanetModel* planet = orbitDelegate->getPlanet();
    setEnvironmentImage("ui_explorer_env_space.png");
    setFactionId(planet->getFactionId());
    setPlanetRumor(getGameDb()->readRumorPlanetById(rumorId));
    setRumorId(rumorId);
    setOpType(opType);
    setConsultTopic(opsSettings(opType).screenKind);
    readMissionStep();
    buildScreen();
    buildOrbitZone();
    // A world of faction 0 takes the faction of its merged zone instead, so with world 0 and zone
    // 7 the conflict is looked up for faction 7. This is why buildOrbitZone has to come first.
    const int conflictFaction = planet->getFactionId() != 0 ? planet->getFactionId() : m_orbitZone->getFactionId();
    setOrbitConflict(getGameDb()->readGameConflictRandomByFaction(conflictFaction));
    buildFactorPanel();
    buildOperationMenu();
    restoreOrDealHand();
    for (int position = 1; position <= kHandSize; ++position) {
        // Cards are added in position order, which keeps the rule that the card of position p sits
        // at index p - 1; useTalentOnCard replaces cards by that rule.
        getHand()->addObject(cardForCode(storedCode(position), position));
    }
    showHandCards();
    readReadyTalents();
    addBackdrop();
    return true;
}

// Looks for a mission step that this operation can fulfil at the orbited world. It runs in build
// and again in dealHand, which is harmless since the chance is worked out anew from the step each
// time and the trait bonus never adds up. Without a step it returns early and leaves the mission
// fields as they were.
void KVWorldOrbitOps::readMissionStep() {
    const int opType = getOpType();
    const int action = opsSettings(opType).missionAction;
    KVEGameMissionStepModel* step =
        getGameDb()->readGameMissionStepByActionIdAndPlanet(m_orbitDelegate->getPlanet()->getId(), 2, action);
    if (step->getId() == -1) {
        return;
    }
    setMissionStepWaiting(true);
    setMissionStepId(step->getId());
    // A negative alternative id counts as chance 0. A step with 40 gives 40, or 53 when the
    // captain's trait suits the operation; one with -1 gives 0, or 13 with the trait. Operation 2
    // has no trait that helps.
    int chance = std::max(step->getAltId(), 0);
    KVEGameCharacterModel* captain = getOpsMap()->getShipSprite()->getCaptain();
    const bool protector = (opType == 1 || opType == 3) && captain->hasTrait(kProtectorTrait);
    const bool junker = opType == 6 && captain->hasTrait(kJunkerTrait);
    if (protector || junker) {
        chance += 13;
    }
    setMissionCardChance(chance);
}

void KVWorldOrbitOps::buildOrbitZone() {
    engine::CCArray* zones = getGameDb()->readMapZonesByPlanet(m_orbitDelegate->getPlanet()->getId());
    // The world's zones are merged into a single zone whose ratings and faction stand for the
    // whole world in the decks and the card context; the separate rows are kept beside it.
    setOrbitZone(KVOrbitOpsRules::mergeZones(zones, m_orbitDelegate->getPlanet()->getFactionId(), false));
    setOrbitalZones(zones);
}

// ---- The stored hand

int KVWorldOrbitOps::storedCode(int position) {
    return handSlotCode(m_pendingHand, KVOrbitOpsRules::handSlot(position));
}

void KVWorldOrbitOps::storeCode(int position, int code) {
    storeHandSlotCode(m_pendingHand, KVOrbitOpsRules::handSlot(position), code);
}

// Brings back the hand stored for this world and operation, or deals and stores a new one when
// there is none or it has expired. Either way m_pendingHand holds the five codes afterwards, and
// build turns them into cards.
void KVWorldOrbitOps::restoreOrDealHand() {
    KWGGameDb* gameDb = getGameDb();
    const int planetId = m_orbitDelegate->getPlanet()->getId();
    const int turn = getGameData()->getTurn();
    const int opType = getOpType();
    KVEGameOrbitalPendingModel* hand = gameDb->readGameOrbitalPending(planetId, opType);
    // The expiry turn itself still counts: a hand that expires on turn 1520 is restored on 1520
    // and replaced from 1521 on. The fresh model gets id -1 so that the branch below treats it
    // like a missing row.
    if (hand->getId() != -1 && hand->getTurnExpires() < turn) {
        gameDb->deleteGameOrbitalPending(planetId, opType);
        hand = KVEGameOrbitalPendingModel::create();
        hand->setId(-1);
    }
    // Must come before the codes are stored, as storeCode writes into m_pendingHand. It is the
    // same object as the local hand, so the fields set below reach it too.
    setPendingHand(hand);
    if (hand->getId() == -1) {
        hand->setPlanetId(planetId);
        hand->setPendingType(opType);
        hand->setTurnExpires(turn + kHandLifeTurns + randomBelow(kHandLifeSpread));
        engine::CCArray* codes = engine::CCArray::create();
        codes->addObjectsFromArray(dealHand());
        for (int position = 1; position <= kHandSize; ++position) {
            // Drawing the dealt codes at random and removing each one shuffles them over the
            // positions without using one twice. A pick that is no integer leaves code 0 in its
            // position, the code that also marks a removed card.
            engine::CCObject* picked = codes->randomObject();
            auto* code = dynamic_cast<engine::CCInteger*>(picked);
            storeCode(position, code == nullptr ? 0 : code->getValue());
            codes->removeObject(picked);
        }
        // The row's new id is kept because useTalentOnCard deletes the hand by it. The commit
        // follows at once, so leaving and reopening the screen shows the same hand instead of a
        // new deal.
        hand->setId(static_cast<int>(gameDb->insertGameOrbitalPending(hand)));
        getOpsMap()->commitGame();
        return;
    }
    // The codes drawn here are dropped and the stored hand is not touched by them. The calls
    // matter for what drawFromDecks does on the way: it writes the reward and risk odds into their
    // labels, which a new hand gets from dealHand.
    drawRewardCode();
    drawRiskCode();
    // Position 0 means that no mission card was found; the search ends at the first one.
    int missionPosition = 0;
    for (int position = 1; position <= kHandSize && missionPosition == 0; ++position) {
        if (storedCode(position) == KVOrbitalCardCatalogue::kMissionSuccessCode) {
            missionPosition = position;
        }
    }
    // The mission may have changed since the hand was dealt. A step that now waits puts its card
    // over a random position, and a mission card whose step no longer waits gives way to a newly
    // drawn reward. When hand and mission agree, nothing changes.
    if (isMissionStepWaiting() && missionPosition == 0) {
        storeCode(randomFrom1(kHandSize), KVOrbitalCardCatalogue::kMissionSuccessCode);
    } else if (!isMissionStepWaiting() && missionPosition != 0) {
        storeCode(missionPosition, drawRewardCode());
    }
}

// ---- Cards and decks

KVOrbitalCardContext KVWorldOrbitOps::cardContext() {
    KVOrbitalCardContext context;
    context.planetFactionId = m_orbitDelegate->getPlanet()->getFactionId();
    context.zoneFactionId = m_orbitZone->getFactionId();
    context.zoneEconRating = m_orbitZone->getEconRating();
    context.conflict = m_orbitConflict;
    context.hasMissionStep = isMissionStepWaiting();
    context.missionStepId = getMissionStepId();
    context.missionSuccessChance = getMissionCardChance();
    context.gameDb = getGameDb();
    context.turn = getGameData()->getTurn();
    context.shipId = getOpsMap()->getShipSprite()->getShip()->getId();
    return context;
}

// The slot is the hand position that the card reports later through getHandSlot; cards drawn
// outside the hand pass -1.
KVEExplorerResultModel* KVWorldOrbitOps::cardForCode(int code, int slot) {
    return KVOrbitalCardCatalogue::cardForCode(code, slot, cardContext());
}

// Takes a snapshot of everything that weighs on the decks: the merged zone, the world, the ship
// and its people, rumors, conflict, era and stored states. Fields whose source is missing keep the
// values KVOrbitalDeckInputs starts with.
KVOrbitalDeckInputs KVWorldOrbitOps::deckInputs() {
    KVOrbitalDeckInputs in;
    KVEMapZoneModel* zone = m_orbitZone;
    in.econRating = zone->getEconRating();
    in.starportRating = zone->getStarportRating();
    in.militaryRating = zone->getMilitaryRating();
    in.govRating = zone->getGovRating();
    in.spiceRating = zone->getSpiceRating();
    in.lawType = zone->getLawType();
    in.populationRating = zone->getPopulationRating();
    in.zoneFactionId = zone->getFactionId();
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    in.planetSize = planet->getSize();
    in.planetAtmosphere = planet->getAtmosphere();
    in.planetDanger = planet->getDanger();
    in.planetFactionId = planet->getFactionId();
    KVRegionMap* map = getOpsMap();
    KVMapShipSprite* ship = map->getShipSprite();
    in.crew = skillBonus(ship->getShipJobSkills());
    in.officers = skillBonus(ship->getOfficerSkills());
    KVEGameCharacterModel* captain = ship->getCaptain();
    in.charisma = captain->getAttribute(5);
    in.wisdom = captain->getAttribute(4);
    in.resilience = captain->getAttribute(6);
    in.captainScholar = captain->hasTrait(kScholarTrait);
    if (m_planetRumor != nullptr && m_planetRumor->getId() != -1) {
        in.systemRumor = m_planetRumor->getRumorType();
        in.systemRumorTurnEnding = m_planetRumor->getTurnEnding();
    }
    in.quadrantRumor = map->getQuadrantRumorType();
    in.conflictExists = m_orbitConflict != nullptr && m_orbitConflict->getId() != -1;
    // The type is read only from a conflict that exists; otherwise it is 0.
    in.conflictType = in.conflictExists ? m_orbitConflict->getConflictType() : 0;
    in.era = map->getCurrentEra();
    in.era4Occurred = map->hasEraOccurred(4);
    in.coalition = m_coalitionActive;
    in.turn = getGameData()->getTurn();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    // A ship without a component summary counts as having no holds. The result is not clamped and
    // can fall below zero: 40 holds with 55 cargo give -15.
    in.freeHold = (summary == nullptr ? 0 : summary->getHoldsCargo()) - ship->getCargoTotal();
    KWGGameDb* gameDb = getGameDb();
    in.pinnedSmugglerSeen = gameDb->readGameState(kPinnedSmugglerState)->getId() != -1;
    in.zuchoMinesLaid = gameDb->readGameState(KVServiceStoryFlags::kZuchoMines)->getId() != -1;
    in.plagueSpreading = gameDb->readGameState(kPlagueState)->getId() != -1;
    if (KVERegionModel* region = map->getCurrentRegion()) {
        in.regionMinLevel = region->getMinLevel();
        in.regionMaxLevel = region->getMaxLevel();
    }
    return in;
}

template <class Draw>
int KVWorldOrbitOps::drawFromDecks(Draw draw) {
    // The decks live for one draw only, so the quarantine flag is handed in before it and copied
    // back after it. Without that round trip a later draw would not know that the card had already
    // been dealt.
    KVOrbitalDecks decks(deckInputs());
    decks.setQuarantineCardDealt(m_quarantineCardDealt);
    const int code = draw(decks);
    m_quarantineCardDealt = decks.isQuarantineCardDealt();
    // Odds the draw did not fill in are empty and leave the label's text standing. The label
    // itself may be null and is tested too.
    if (!decks.rewardOdds().empty() && getRewardOddsLabel() != nullptr) {
        getRewardOddsLabel()->setString(decks.rewardOdds().c_str());
    }
    if (!decks.riskOdds().empty() && getRiskOddsLabel() != nullptr) {
        getRiskOddsLabel()->setString(decks.riskOdds().c_str());
    }
    return code;
}

int KVWorldOrbitOps::drawRewardCode() {
    const int opType = getOpType();
    return drawFromDecks([opType](KVOrbitalDecks& d) { return d.drawRewardCard(opType); });
}

int KVWorldOrbitOps::drawRiskCode() {
    const int opType = getOpType();
    return drawFromDecks([opType](KVOrbitalDecks& d) { return d.drawRiskCard(opType); });
}

KVEExplorerResultModel* KVWorldOrbitOps::drawRewardCard() {
    // Slot -1 marks a card that belongs to no hand position.
    return cardForCode(drawRewardCode(), -1);
}

KVEExplorerResultModel* KVWorldOrbitOps::drawRiskCard() {
    return cardForCode(drawRiskCode(), -1);
}

// Deals the codes of a new hand as CCInteger objects, since CCArray holds only engine objects. The
// mission step is read again first, so that the deal goes by its current state.
engine::CCArray* KVWorldOrbitOps::dealHand() {
    readMissionStep();
    std::vector<int> codes;
    const int opType = getOpType();
    const bool waiting = isMissionStepWaiting();
    drawFromDecks([&codes, opType, waiting](KVOrbitalDecks& d) {
        codes = d.dealHand(opType, waiting);
        // The codes leave through the captured vector; the 0 only satisfies drawFromDecks, which
        // expects a code back, and is ignored.
        return 0;
    });
    engine::CCArray* hand = engine::CCArray::createWithCapacity(kHandSize);
    for (int code : codes) {
        hand->addObject(engine::CCInteger::create(code));
    }
    return hand;
}

void KVWorldOrbitOps::showHandCards() {
    engine::CCArray* cards = getHand();
    for (unsigned i = 0; i < cards->count(); ++i) {
        auto* card = dynamic_cast<KVEExplorerResultModel*>(cards->objectAtIndex(i));
        if (card == nullptr) {
            break;
        }
        // Faces are numbered from 1, so index 0 becomes position 1.
        buildCardFace(static_cast<int>(i) + 1, card);
    }
}

// ---- Talents on cards, drawing and continuing

void KVWorldOrbitOps::useTalentOnCard(engine::CCObject* sender) {
    setInputEnabled(false);
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    engine::CCArray* cards = getHand();
    // Tags start at 1, so a sender with tag 4 means index 3; a sender that is no node gives -1 and
    // fails the range check.
    const int index = node == nullptr ? -1 : node->getTag() - 1;
    KVEExplorerResultModel* card = nullptr;
    if (index >= 0 && index < static_cast<int>(cards->count())) {
        card = dynamic_cast<KVEExplorerResultModel*>(cards->objectAtIndex(static_cast<unsigned>(index)));
    }
    KVETalentModel* talent = getSelectedTalent();
    // Talents work only before a card is drawn, and only on cards with a negative grade.
    if (talent == nullptr || isCardDrawn() || card == nullptr || card->getGradeValue() >= 0) {
        setInputEnabled(true);
        return;
    }
    talent->retain();  // the selection is cleared below
    const int position = card->getHandSlot();
    const int turn = getGameData()->getTurn();
    // This talent trades the hand for a new one: its row is deleted and committed, and proceed
    // then opens the same operation again, which finds no stored hand and deals. The talent is
    // released first, as nothing after this needs it.
    if (talent->getResultType() == 29) {
        getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
        getGameDb()->deleteGameOrbitalPending(m_pendingHand->getId());
        getOpsMap()->commitGame();
        talent->release();
        proceed(sender);
        return;
    }
    KVOrbitalDeckInputs inputs = deckInputs();
    // The conflict flag is read again for the world's own faction, without the fallback to the
    // merged zone's faction that build uses.
    inputs.conflictExists =
        getGameDb()->readGameConflictRandomByFaction(m_orbitDelegate->getPlanet()->getFactionId())->getId() != -1;
    KVOrbitalDecks decks(inputs);
    decks.setQuarantineCardDealt(m_quarantineCardDealt);
    // The decks are used directly here rather than through drawFromDecks, so the odds labels stay
    // as they are and the quarantine flag has to be carried in and out by hand.
    const int code = decks.codeForTalent(talent->getResultType(), m_pendingHand->getPendingType(),
                                         talent->getSkillType(), talent->getReqCraftType());
    m_quarantineCardDealt = decks.isQuarantineCardDealt();
    // A negative code leaves the card as it was, yet the talent still counts as used this turn and
    // the draw still follows.
    if (code >= 0) {
        storeCode(position, code);
        KVEExplorerResultModel* replacement = cardForCode(code, position);
        cards->replaceObjectAtIndex(static_cast<unsigned>(position - 1), replacement);
        // Code 0 removes the card: its face is animated away and no new one is built. Any other
        // code takes the old face down first, because the new one is built for the same position
        // and a leftover node with that tag could be found in its place.
        if (code == 0) {
            setFlippingSlot(position);
            removeCardFace(position);
        } else {
            if (engine::CCNode* old = getChildByTag(position)) {
                old->removeFromParentAndCleanup(true);
            }
            buildCardFace(position, replacement);
        }
    }
    setRiskCardSelectors(false);
    clearTalentSelection();
    // Read after the selection was cleared, which is what the retain above is for; the release
    // below pairs with it.
    getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    talent->release();
    drawCard(sender);
}

void KVWorldOrbitOps::removeCardFace(int position) {
    // The menu and the card face inside it carry the same tag, the position, so it is looked up
    // twice, one level deeper the second time.
    engine::CCNode* menu = getChildByTag(position);
    engine::CCNode* face = menu != nullptr ? menu->getChildByTag(position) : nullptr;
    if (face == nullptr) {
        return;
    }
    if (auto* rgba = dynamic_cast<engine::CCNodeRGBA*>(face)) {
        // Lets the fade reach the labels and pictures inside the face, not only the face itself.
        rgba->setCascadeOpacityEnabled(true);
    }
    // The three actions start together. Skew and scaling take 0.2 seconds and bring the width to
    // 0, while the fade waits those 0.2 seconds and then takes 0.05. The node stays in its menu
    // afterwards.
    face->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(kRemovedCardWait),
                                                             engine::CCFadeOut::create(kRemovedCardFade)));
    face->runAction(engine::CCSkewBy::create(kRemovedCardTurn, 0, 12));
    face->runAction(engine::CCScaleTo::createXY(kRemovedCardTurn, 0, 1));
}

// Ends an action the player may not take. It gives input back but does not touch the proceeding
// flag, so a caller that set the flag has to clear it first, as proceed does.
void KVWorldOrbitOps::refuse(const std::string& text) {
    sayRefusal(text);
    playSfx24();
    setInputEnabled(true);
}

// Goes on from the finished card by the first case that applies: a fight the card left waiting,
// then a fulfilled mission step, then the same operation once more. Crew and rumor are checked
// only for the last, so neither can hold back a fight or a mission.
void KVWorldOrbitOps::proceed(engine::CCObject* /*sender*/) {
    setProceeding(true);
    setInputEnabled(false);
    playSfx1();
    KVRegionMap* map = getOpsMap();
    const int opType = getOpType();
    if (getPendingCombatId() != -1) {
        // Set before the handover, so that the orbit already knows which operation to reopen once
        // the fight is over. After a successful handover the proceeding flag stays true, and
        // checkPendingCombatOnEnter relies on that.
        m_orbitDelegate->setResumeOpType(opType);
        if (!map->handOverPendingCombat(this, getPendingCombatId())) {
            // The fight stays pending; the player goes on from this screen.
            setProceeding(false);
            setInputEnabled(true);
        }
        return;
    }
    if (getSuccessStepId() != -1) {
        KVScreenArgs args;
        args.regionMap = map;
        args.id = getSuccessStepId();
        args.caller = this;
        if (!KVScreens::open(KVScreenId::MissionRun, args)) {
            setProceeding(false);
        }
        return;
    }
    KVMapShipSprite* ship = map->getShipSprite();
    std::string refusal =
        KVOrbitOpsRules::crewRefusal(static_cast<int>(ship->getCrew()->count()), ship->getCrewLowSpirit(), true);
    // The rumor may have ended while this screen was open, so it is read again before another
    // salvage. The check is skipped when the crew was already refused or when no rumor id came
    // with the screen.
    if (refusal.empty() && opType == 6 && getRumorId() != -1) {
        setPlanetRumor(getGameDb()->readRumorPlanetById(getRumorId()));
        if (m_planetRumor->getId() == -1) {
            refusal = "The Salvage Rumor has ended.";
        }
    }
    if (!refusal.empty()) {
        // The button stays for another try, so the screen is no longer busy.
        setProceeding(false);
        refuse(refusal);
        return;
    }
    openInPlace(opType, getRumorId());
}

// The next operation (or the same again) takes this one's place; when it
// cannot be built the player stays here, told so.
void KVWorldOrbitOps::openInPlace(int opType, int rumorId) {
    KVScreenArgs args;
    // makeInPlace reads these back: id is the rumor, mode the operation type, and caller the
    // screen to be replaced.
    args.regionMap = getOpsMap();
    args.id = rumorId;
    args.mode = opType;
    args.caller = this;
    args.fadeSeconds = kOpsFadeSeconds;
    if (!KVScreens::open(KVScreenId::OrbitOpsInPlace, args)) {
        setProceeding(false);
    }
}

// Opens the first operation from the orbit: the caller has to be a KVWorldOrbitDelegate. A null or
// other caller fails the cast and yields null instead of a screen.
engine::CCNode* KVWorldOrbitOps::make(const KVScreenArgs& args) {
    auto* orbit = dynamic_cast<KVWorldOrbitDelegate*>(args.caller);
    return orbit != nullptr && args.regionMap != nullptr ? create(orbit, args.regionMap, args.mode, args.id) : nullptr;
}

engine::CCNode* KVWorldOrbitOps::makeInPlace(const KVScreenArgs& args) {
    // Here the caller is the operations screen being replaced, not the orbit, so the new screen
    // takes over that screen's delegate and keeps answering to the same orbit.
    auto* last = dynamic_cast<KVWorldOrbitOps*>(args.caller);
    if (last == nullptr || args.regionMap == nullptr) {
        return nullptr;
    }
    KVWorldOrbitOps* next = create(last->getOrbitDelegate(), args.regionMap, args.mode, args.id);
    if (next != nullptr) {
        next->setOrbitDelegate(last->getOrbitDelegate());
    }
    return next;
}

// ---- Switching operations

bool KVWorldOrbitOps::openPendingCombat() {
    // The fight this screen's card wrote, else one left waiting when the
    // screen came back to the front.
    const int fight = getOpsMap()->heldOrNewestFight(getPendingCombatId());
    // No fight to hand over is the usual case, and the switch goes on. True means that the router
    // has taken the fight, and the caller must do nothing more.
    if (getOpsMap()->fightToHandOver(fight) <= 0) {
        return false;
    }
    setInputEnabled(false);
    m_orbitDelegate->setResumeOpType(getOpType());
    if (getOpsMap()->handOverPendingCombat(this, fight)) {
        return true;
    }
    // Without the router the fight stays pending and the operation goes on.
    setInputEnabled(true);
    return false;
}

// Changes to another operation, unless a waiting fight goes first. Salvage also needs a rumor that
// still stands, so here an id of -1 is refused.
void KVWorldOrbitOps::switchTo(int opType) {
    if (openPendingCombat()) {
        return;
    }
    const int rumorId = getRumorId();
    if (opType == 6) {
        if (rumorId == -1) {
            refuse("The Orbital Salvage Rumor has ended.");
            return;
        }
        setPlanetRumor(getGameDb()->readRumorPlanetById(rumorId));
        if (m_planetRumor->getId() == -1) {
            refuse("The Orbital Salvage Rumor has ended.");
            return;
        }
    }
    if (KVOrbitOpsRules::crewCanSwitchOperation(static_cast<int>(getOpsMap()->getShipSprite()->getCrew()->count()))) {
        setInputEnabled(false);
        // The rumor id goes along to any operation, so a player who turns from salvage to patrol
        // can still switch back.
        openInPlace(opType, rumorId);
        return;
    }
    refuse("We lack the crew required for an orbital operation.");
}

void KVWorldOrbitOps::switchToPatrol(engine::CCObject* /*sender*/) {
    switchTo(1);
}

void KVWorldOrbitOps::switchToBlockade(engine::CCObject* /*sender*/) {
    switchTo(3);
}

void KVWorldOrbitOps::switchToSpy(engine::CCObject* /*sender*/) {
    switchTo(2);
}

void KVWorldOrbitOps::switchToSalvage(engine::CCObject* /*sender*/) {
    switchTo(6);
}

// ---- Engine hooks

// The base answers the card screens' shortcuts (the map's among them); an
// open overlay takes every key, as there.
void KVWorldOrbitOps::keyReleased(int keyCode) {
    // The base goes first, so an overlay that it opens for this very key is already seen by the
    // check below.
    KVZoneBaseRoller::keyReleased(keyCode);
    if (isOverlayOpen()) {
        return;
    }
    const int opType = getOpType();
    switch (getOpsMap()->shortcutOption(keyCode)) {
    case kLinkPatrol:
        // The shortcut of the running operation does nothing. The switch methods ignore their
        // sender, so null will do.
        if (opType != 1) switchToPatrol(nullptr);
        break;
    case kLinkBlockade:
        if (opType != 3) switchToBlockade(nullptr);
        break;
    case kLinkCovertOps:
        if (opType != 2) switchToSpy(nullptr);
        break;
    default:
        break;
    }
}

void KVWorldOrbitOps::onEnterTransitionDidFinish() {
    KVZoneBaseRoller::onEnterTransitionDidFinish();
    // The check waits a tenth of a second after the transition instead of navigating from inside
    // this hook.
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.1f),
        engine::CCCallFunc::create(this, callfunc_selector(KVWorldOrbitOps::checkPendingCombatOnEnter))));
}

// A waiting fight sends the player back to the orbit, which opens the
// router; while there is no router, or the router already left that fight
// unshown, the operation stays open. The fight this screen handed to the
// router is over when the screen shows again: its hand has nothing left to
// offer, and the orbit opens the operation again with a new one, as after
// any fight.
void KVWorldOrbitOps::checkPendingCombatOnEnter() {
    // Both conditions hold only after proceed handed the fight over, since a failed handover
    // clears the proceeding flag.
    if (isProceeding() && getPendingCombatId() != -1) {
        navigateBack(false);
        return;
    }
    if (getOpsMap()->combatAwaitsHandOver() && KVScreens::isInstalled(KVScreenId::CombatRouter)) {
        navigateBack(false);
    }
}

// ---- Properties

bool KVWorldOrbitOps::isQuarantineCardDealt() {
    return m_quarantineCardDealt;
}
void KVWorldOrbitOps::setQuarantineCardDealt(bool dealt) {
    m_quarantineCardDealt = dealt;
}
KVWorldOrbitDelegate* KVWorldOrbitOps::getOrbitDelegate() {
    return m_orbitDelegate;
}
void KVWorldOrbitOps::setOrbitDelegate(KVWorldOrbitDelegate* delegate) {
    // Stored without a retain, unlike the model slots below, so the delegate must outlive this
    // screen.
    m_orbitDelegate = delegate;
}
KVEGameOrbitalPendingModel* KVWorldOrbitOps::getPendingHand() {
    return m_pendingHand;
}
void KVWorldOrbitOps::setPendingHand(KVEGameOrbitalPendingModel* hand) {
    // The slot takes its own retain, which keeps an autoreleased row alive past the current frame;
    // the setters for zone, zones, conflict and rumor do the same.
    KVRetainedSlot::assign(m_pendingHand, hand);
}
KVEMapZoneModel* KVWorldOrbitOps::getOrbitZone() {
    return m_orbitZone;
}
void KVWorldOrbitOps::setOrbitZone(KVEMapZoneModel* zone) {
    KVRetainedSlot::assign(m_orbitZone, zone);
}
engine::CCArray* KVWorldOrbitOps::getOrbitalZones() {
    return m_orbitalZones;
}
void KVWorldOrbitOps::setOrbitalZones(engine::CCArray* zones) {
    KVRetainedSlot::assign(m_orbitalZones, zones);
}
KVEGameConflictModel* KVWorldOrbitOps::getOrbitConflict() {
    return m_orbitConflict;
}
void KVWorldOrbitOps::setOrbitConflict(KVEGameConflictModel* conflict) {
    KVRetainedSlot::assign(m_orbitConflict, conflict);
}
KVERumorPlanetModel* KVWorldOrbitOps::getPlanetRumor() {
    return m_planetRumor;
}
void KVWorldOrbitOps::setPlanetRumor(KVERumorPlanetModel* rumor) {
    KVRetainedSlot::assign(m_planetRumor, rumor);
}
int KVWorldOrbitOps::getMissionZoneId() {
    return m_missionZoneId;
}
void KVWorldOrbitOps::setMissionZoneId(int zoneId) {
    m_missionZoneId = zoneId;
}
bool KVWorldOrbitOps::isCoalitionActive() {
    return m_coalitionActive;
}
void KVWorldOrbitOps::setCoalitionActive(bool active) {
    m_coalitionActive = active;
}

// Covers the same four types as kOrbitOpsSettings. A new operation needs a case here as well as a
// row there, or it is named UNKNOWN.
const char* KVWorldOrbitOps::operationName(int opType) {
    switch (opType) {
    case 1:
        return "Patrolling";
    case 2:
        return "Spying";
    case 3:
        return "Blockading";
    case 6:
        return "Salvaging";
    default:
        return "UNKNOWN";
    }
}
