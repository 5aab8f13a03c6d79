// The orbit screen's doors to the screens of other parts of the game. The
// zone hub and the orbital operations are pushed over the orbit in their own
// scenes and the advice box lies over it; the operations menu, the mission
// steps that ask for an operation and the orbit events (a waiting combat, a
// story block due here, an interrupted operation, the officers' greeting)
// are built here. The HUD bar, the combat router and the status lists are
// one member each, so the screen that provides it plugs in here; until then
// each notes in the log that it was asked and the orbit carries on without it.
#include <string>

#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameCrewDice.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/zone/KVZone.h"
#include "platform/base/CCLog.h"
#include "ui/base/SceneFade.h"

namespace {

constexpr float kOrbitEventsDelay = 0.1f;
constexpr int kOrbitAdviceZ = 102;
constexpr int kOrbitOpsMenuTag = 3004;
constexpr int kOrbitOpsBackdropTag = 3005;
constexpr int kOrbitOpsMenuZ = 21;

}  // namespace

bool KVWorldOrbit::pushZoneHub(int zoneId) {
    KVZone* hub = KVZone::create(zoneId, m_orbitMap);
    if (hub == nullptr) {
        engine::CCLog("orbit: the zone hub of zone %d could not be built", zoneId);
        return false;
    }
    pushScreenWithFade(hub);
    return true;
}

void KVWorldOrbit::addAdviceBox() {
    KVBarkBox* box = KVBarkBox::create(3, m_orbitMap);
    if (box == nullptr) {
        engine::CCLog("orbit: no advice box");
        return;
    }
    box->setOverlayDelegate(this);
    addChildWithZ(box, kOrbitAdviceZ);
    setAdviceBox(box);
}

void KVWorldOrbit::crewRemark(KVEGameCharacterModel* member, const std::string& text, bool replace) {
    if (m_adviceBox != nullptr && member != nullptr) {
        m_adviceBox->speak(member, text, replace);
    }
}

void KVWorldOrbit::buildOpMenu() {
    KVWorldOrbitOps::loadArt();
    KWGGameDb* gameDb = getGameDb();
    const int planetId = getPlanet()->getId();
    engine::CCArray* zones = gameDb->readMapZonesByPlanet(planetId);
    setPlanetRumor(gameDb->readRumorPlanet(planetId));
    KVEMapZoneModel* world = KVOrbitOpsRules::mergeZones(zones, getPlanet()->getFactionId(), true);
    m_contentLayer->removeChildByTag(kOrbitOpsMenuTag, true);
    m_contentLayer->removeChildByTag(kOrbitOpsBackdropTag, true);
    const bool compact = isCompactLayout(-1);
    const KVOrbitOffers offers = KVOrbitOpsRules::offers(world, getPlanetRumor()->getRumorType(), compact);
    m_patrolOffered = m_patrolOffered || offers.patrol;
    m_piracyOffered = m_piracyOffered || offers.piracy;
    m_covertOpsOffered = m_covertOpsOffered || offers.covertOps;
    m_salvageOffered = m_salvageOffered || offers.salvage;
    const engine::SEL_MenuHandler handlers[] = {
        menu_selector(KVWorldOrbit::startPatrol), menu_selector(KVWorldOrbit::startPiracy),
        menu_selector(KVWorldOrbit::startCovertOps), menu_selector(KVWorldOrbit::startSalvage)};
    int count = 0;
    const KVOrbitOperation* ops = KVOrbitOpsRules::operations(&count);
    engine::CCArray* items = engine::CCArray::create();
    for (int i = 0; i < count; ++i) {
        if (!KVOrbitOpsRules::offered(offers, ops[i].opType)) {
            continue;
        }
        const std::string corner = ops[i].hotkeyOption == 0 ? "" : m_orbitMap->shortcutName(ops[i].hotkeyOption);
        engine::CCMenuItemSprite* item =
            spriteButtonWithHover(compact ? ops[i].tabFrame : ops[i].hexFrame, this, handlers[i], ops[i].title,
                                  ops[i].hoverText, corner, m_hoverLayer);
        items->addObject(item);
    }
    buildMissionStepList();
    if (items->count() == 0) {
        return;
    }
    const engine::CCSize size = getContentSize();
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(4);
    menu->setPosition(engine::CCPoint(size.width / 2, compact ? 62 : 76));
    m_contentLayer->addChild(menu, kOrbitOpsMenuZ, kOrbitOpsMenuTag);
}

// The known mission steps that ask for an orbital operation here, one
// button each; built once until a road off the screen clears the mark.
void KVWorldOrbit::buildMissionStepList() {
    if (m_missionListBuilt) {
        return;
    }
    m_missionListBuilt = true;
    m_missionStepLayer->removeAllChildren();
    KWGGameDb* gameDb = getGameDb();
    engine::CCArray* steps = gameDb->readGameMissionStepsByPlanet(getPlanet()->getId());
    engine::CCArray* buttons = engine::CCArray::create();
    const int turn = getGameData()->getTurn();
    for (unsigned i = 0; steps != nullptr && i < steps->count(); ++i) {
        auto* step = dynamic_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step == nullptr || !KVOrbitOpsRules::isOrbitalMissionAction(step->getMissionActionId())) {
            continue;
        }
        KVEGameMissionModel* mission = gameDb->readGameMission(step->getMissionId());
        engine::CCMenuItemSprite* button =
            spriteButtonWithHover("ui_bark_contact", this, menu_selector(KVWorldOrbit::onMissionStepTapped),
                                  mission->getMissionTitle(), step->getStepTitle(), "", m_hoverLayer);
        button->setUserObject(engine::CCInteger::create(step->getId()));
        engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName("clist_result_missionsuccess.png");
        mark->setAnchorPoint(engine::CCPoint(0, 0));
        mark->setPosition(engine::CCPoint(3, 11));
        button->addChildKeepZ(mark);
        std::string title = mission->getMissionTitle();
        if (title.size() > 17) {
            title = title.substr(0, 17) + "...";
        }
        engine::CCLabelBMFont* titleLabel =
            engine::CCLabelBMFont::create(title.c_str(), "fonts/font_kvx_modal_title.fnt");
        titleLabel->setAnchorPoint(engine::CCPoint(0.5f, 0));
        titleLabel->setPosition(engine::CCPoint(225, 76));
        button->addChildKeepZ(titleLabel);
        const int endTurn = mission->getEndTurn();
        const std::string due =
            endTurn > turn ? rowFormat("Due in %s", formatDuration(endTurn - turn, true)) : "Overdue";
        engine::CCLabelBMFont* dueLabel = engine::CCLabelBMFont::create(due.c_str(), "fonts/kvx_body_small_blue.fnt");
        dueLabel->setAnchorPoint(engine::CCPoint(0.5f, 0));
        dueLabel->setPosition(engine::CCPoint(225, 26));
        button->addChildKeepZ(dueLabel);
        buttons->addObject(button);
    }
    if (buttons->count() == 0) {
        return;
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(buttons);
    menu->alignItemsVerticallyWithPadding(4);
    menu->setPosition(engine::CCPoint(178, static_cast<float>(buttons->count()) * 62 + 84));
    m_missionStepLayer->addChildKeepZ(menu);
    if (isCompactLayout(-1)) {
        m_missionStepLayer->setPosition(engine::CCPoint(getContentSize().width / 2 - 178, 0));
    }
}

// A mission step's button plays the card game with the step as the
// operation's own step, turning a mission-run step into it first.
void KVWorldOrbit::onMissionStepTapped(engine::CCObject* sender) {
    playSfx1();
    m_missionListBuilt = false;
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(sender);
    auto* stepId = item == nullptr ? nullptr : dynamic_cast<engine::CCInteger*>(item->getUserObject());
    if (stepId == nullptr) {
        return;
    }
    setInputEnabled(false);
    KWGGameDb* gameDb = getGameDb();
    KVEGameMissionStepModel* step = gameDb->readGameMissionStep(stepId->getValue());
    const int opType = KVOrbitOpsRules::operationOfMissionAction(step->getMissionActionId());
    const KVOrbitOperation* op = KVOrbitOpsRules::operation(opType);
    if (op == nullptr) {
        setInputEnabled(true);
        return;
    }
    if (step->getMissionActionId() != op->operationStep) {
        step->setMissionActionId(op->operationStep);
        gameDb->updateGameMissionStep(step);
    }
    startOrbitalOperation(opType);
}

void KVWorldOrbit::startPatrol(engine::CCObject* /*sender*/) {
    startOrbitalOperation(1);
}

void KVWorldOrbit::startPiracy(engine::CCObject* /*sender*/) {
    startOrbitalOperation(3);
}

void KVWorldOrbit::startCovertOps(engine::CCObject* /*sender*/) {
    startOrbitalOperation(2);
}

void KVWorldOrbit::startSalvage(engine::CCObject* /*sender*/) {
    startOrbitalOperation(6);
}

bool KVWorldOrbit::isOperationOffered(int opType) {
    switch (opType) {
    case 1:
        return m_patrolOffered;
    case 2:
        return m_covertOpsOffered;
    case 3:
        return m_piracyOffered;
    case 6:
        return m_salvageOffered;
    default:
        return false;
    }
}

void KVWorldOrbit::startOrbitalOperation(int opType) {
    const KVOrbitOperation* op = KVOrbitOpsRules::operation(opType);
    if (op == nullptr || openPendingCombat()) {
        return;
    }
    if (opType == 6 && getPlanetRumor() == nullptr) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    const int planetId = getPlanet()->getId();
    if (gameDb->readGameMissionStepByActionIdAndPlanet(planetId, 2, op->operationStep)->getId() == -1 &&
        !isOperationOffered(opType)) {
        setInputEnabled(true);
        return;
    }
    KVMapShipSprite* ship = m_orbitMap->getShipSprite();
    const std::string refusal =
        KVOrbitOpsRules::crewRefusal(static_cast<int>(ship->getCrew()->count()), ship->getCrewLowSpirit(), false);
    if (!refusal.empty()) {
        crewRemark(ship->pickRandomWorkingCrew(), refusal, true);
        playSfx24();
        setInputEnabled(true);
        return;
    }
    playSfx1();
    playEffect(26, false);
    m_missionListBuilt = false;
    KVEGameMissionStepModel* run = gameDb->readGameMissionStepByActionIdAndPlanet(planetId, 2, op->missionRunStep);
    setInputEnabled(false);
    if (run->getId() != -1) {
        engine::CCLog("orbit: the mission run of step %d is not part of this build yet", run->getId());
        setInputEnabled(true);
        return;
    }
    KVWorldOrbitOps* screen = KVWorldOrbitOps::create(this, m_orbitMap, opType, getPlanetRumor()->getId());
    if (screen == nullptr) {
        setInputEnabled(true);
        return;
    }
    pushScreenWithFade(screen);
}

int KVWorldOrbit::createOpponentShip(int kind, int faction) {
    engine::CCLog("orbit: no opponent ship of kind %d and faction %d", kind, faction);
    return 0;
}

bool KVWorldOrbit::openPendingCombat() {
    if (getGameDb()->countGameCombatPending() < 1) {
        return false;
    }
    m_missionListBuilt = false;
    setInputEnabled(false);
    m_orbitMap->openCombatRouter();
    return true;
}

void KVWorldOrbit::scheduleOrbitEvents() {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kOrbitEventsDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVWorldOrbit::runOrbitEvents))));
}

void KVWorldOrbit::runOrbitEvents() {
    if (openPendingCombat()) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    KVEGameBlockPlanetModel* due = gameDb->readGameBlockPlanet(getPlanet()->getId(), getGameData()->getTurn());
    if (due->getId() == -1) {
        resumeInterruptedOperation();
        greetWorld();
        return;
    }
    KVEBlock2Model* block = getDataDb()->readBlock2(due->getBlockId());
    KVECharacterRankModel* rank = m_orbitMap->getCharacterRank(getPlanet()->getFactionId());
    KVXBlockEngineDelegate* engineDelegate = m_orbitMap;
    if (!blockPreconditionsMet(block, getGameData(), getDataDb(), gameDb, getCoreDb(), engineDelegate, rank, nullptr)) {
        return;
    }
    const std::string& kind = block->getEventType();
    const bool plain = block->getPreDialogId() == 0;
    if (kind == "Event" || (plain && (kind == "RecruitEvent" || kind == "ContactEvent"))) {
        if (kind == "RecruitEvent") {
            m_orbitMap->recruitFromTemplate(block->getEventId(), m_orbitMap->getLandedZoneId());
        } else if (kind == "ContactEvent") {
            m_orbitMap->createStoryContact(block->getEventId(), m_orbitMap->getLandedZoneId());
        }
        applyBlockPostEffects(block, getGameData(), getDataDb(), gameDb, getCoreDb(), engineDelegate, rank, nullptr);
        return;
    }
    setInputEnabled(false);
    m_missionListBuilt = false;
    KVBlockPlayer* player = KVBlockPlayer::createForOwner(this, m_orbitMap, engineDelegate, due->getBlockId(), rank);
    if (player == nullptr) {
        engine::CCLog("orbit: the story block %d could not be played", due->getBlockId());
        setInputEnabled(true);
        return;
    }
    pushScreenWithFade(player);
}

// An operation a fight interrupted opens again; salvage never does.
void KVWorldOrbit::resumeInterruptedOperation() {
    const int opType = getResumeOpType();
    if (opType != 1 && opType != 2 && opType != 3) {
        return;
    }
    setResumeOpType(0);
    if (isOperationOffered(opType)) {
        startOrbitalOperation(opType);
    }
}

// Once per screen an officer remarks on the world.
void KVWorldOrbit::greetWorld() {
    if (m_greetingShown) {
        return;
    }
    m_greetingShown = true;
    KVEGameCharacterModel* member = m_orbitMap->getShipSprite()->pickRandomCrew(false);
    if (member != nullptr) {
        crewRemark(member, member->orbitChatter(*getPlanet(), getPlanetRumor(), GameCrewDice::shared()), false);
    }
}

void KVWorldOrbit::openLink(int optionId) {
    constexpr int kCrewManifestLink = 6008;
    constexpr int kCargoLink = 6009;
    if (optionId == kCargoLink && m_hudBar != nullptr) {
        m_hudBar->openCargoList();
        return;
    }
    if (optionId == kCrewManifestLink) {
        if (KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, m_orbitMap)) {
            setInputEnabled(false);
            pushScreenWithFade(manifest);
            return;
        }
    }
    engine::CCLog("orbit: link %d is not available", optionId);
}
