// The orbit screen's doors to the screens of other parts of the game. The
// zone hub and the orbital operations are pushed over the orbit in their own
// scenes and the advice box lies over it; the operations menu, the mission
// steps that ask for an operation and the orbit events (a waiting combat, a
// story block due here, an interrupted operation, the officers' greeting)
// are built here. The combat router, the status lists, the atlas, the
// galactic map and the crew manifest open through the screen registry by
// their link ids; one the game does not have yet answers with the
// registry's toast and the orbit keeps its input.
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
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "game/opponents/KVOpponentShip.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/story/KVBlockRules.h"
#include "game/story/KVStoryActOffers.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameCrewDice.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"
#include "game/hud/KVHudEventList.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "game/orbit/KVWorldOrbit.h"
#include "platform/base/CCLog.h"
#include "ui/base/KVStyle.h"

namespace {

// Seconds between scheduleOrbitEvents and the events themselves.
constexpr float kOrbitEventsDelay = 0.1f;
constexpr int kOrbitAdviceZ = 102;
// The two tags let buildOpMenu find and remove what its previous run left in the content layer.
constexpr int kOrbitOpsMenuTag = 3004;
constexpr int kOrbitOpsBackdropTag = 3005;
constexpr int kOrbitOpsMenuZ = 21;
constexpr int kOrbitOpsBackdropZ = 20;
constexpr int kOrbitSalvageOp = 6;
constexpr int kOrbitSystemRumorScope = 2;  // a rumor entry's scope: the system
constexpr int kOrbitListMode = 4;          // the lists opened over an orbit

}  // namespace

// The result matters to landOnZone: on false no screen has taken over, and it must switch the
// input on again.
bool KVWorldOrbit::pushZoneHub(int zoneId) {
    KVScreenArgs args;
    args.regionMap = m_orbitMap;
    args.id = zoneId;
    args.caller = this;
    return KVScreens::open(KVScreenId::ZoneHub, args);
}

void KVWorldOrbit::addAdviceBox() {
    KVBarkBox* box = KVBarkBox::create(3, m_orbitMap);
    if (box == nullptr) {
        engine::CCLog("orbit: no advice box");
        return;
    }
    // As the box's overlay delegate, the orbit hears through overlayClosed and overlayChanged what
    // happens to it.
    box->setOverlayDelegate(this);
    const engine::CCRect area = remarkArea();
    // The bubble is placed at the middle of the area's upper edge: an area at (100, 200) of 300 by
    // 80 gives the point (250, 280).
    box->placeBubble(engine::CCPoint(area.origin.x + area.size.width / 2, area.getMaxY()), 1);
    addChildWithZ(box, kOrbitAdviceZ);
    setAdviceBox(box);
}

// Without an advice box or an officer the remark is dropped silently, so callers may pass the
// result of a crew pick unchecked.
void KVWorldOrbit::crewRemark(KVEGameCharacterModel* member, const std::string& text, bool replace) {
    if (m_adviceBox != nullptr && member != nullptr) {
        m_adviceBox->speak(member, text, replace);
    }
}

// Builds the menu anew from the save on each call. The world's zones are merged into one model,
// the rules turn that and the rumor into offers, and each offer becomes a button. The earlier menu
// and backdrops are removed by tag, so repeated calls do not pile up.
void KVWorldOrbit::buildOpMenu() {
    KVWorldOrbitOps::loadArt();
    KWGGameDb* gameDb = getGameDb();
    const int planetId = getPlanet()->getId();
    engine::CCArray* zones = gameDb->readMapZonesByPlanet(planetId);
    // The rumor has to be stored before the next steps, because pinSystemCondition and the offers
    // both read it back through getPlanetRumor.
    setPlanetRumor(gameDb->readRumorPlanet(planetId));
    pinSystemCondition();
    KVEMapZoneModel* world = KVOrbitOpsRules::mergeZones(zones, getPlanet()->getFactionId(), true);
    m_contentLayer->removeChildByTag(kOrbitOpsMenuTag, true);
    // Removing by tag takes one child at a time, so the loop runs until no backdrop with this tag
    // is left.
    while (m_contentLayer->getChildByTag(kOrbitOpsBackdropTag) != nullptr) {
        m_contentLayer->removeChildByTag(kOrbitOpsBackdropTag, true);
    }
    const bool compact = isCompactLayout(-1);
    const KVOrbitOffers offers = KVOrbitOpsRules::offers(world, getPlanetRumor()->getRumorType(), compact);
    // The marks only ever gain offers here. If patrol is offered on one run and not on the next,
    // its button disappears but isOperationOffered still answers true for it, which
    // resumeInterruptedOperation and the offer's guards rely on.
    m_patrolOffered = m_patrolOffered || offers.patrol;
    m_piracyOffered = m_piracyOffered || offers.piracy;
    m_covertOpsOffered = m_covertOpsOffered || offers.covertOps;
    m_salvageOffered = m_salvageOffered || offers.salvage;
    // Matched by index with the table from KVOrbitOpsRules::operations: entry i of one belongs to
    // entry i of the other. A change in that table's order or length must be made here too.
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
        // A hotkey option of 0 stands for no shortcut, and the button's corner stays empty.
        const std::string corner = ops[i].hotkeyOption == 0 ? "" : m_orbitMap->shortcutName(ops[i].hotkeyOption);
        engine::CCMenuItemSprite* item =
            spriteButtonWithHover(compact ? ops[i].tabFrame : ops[i].hexFrame, this, handlers[i], ops[i].title,
                                  ops[i].hoverText, corner, m_hoverLayer);
        if (ops[i].opType == kOrbitSalvageOp) {
            addHexHighlight(item, false);
        }
        items->addObject(item);
    }
    // The mission steps, and on a compact screen the frame, come before the check for an empty
    // menu, so a world without offers still gets them.
    buildMissionStepList();
    const int offered = static_cast<int>(items->count());
    if (compact) {
        addCompactMenuFrame(offered);
    }
    if (offered == 0) {
        return;
    }
    const engine::CCSize size = getContentSize();
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(4);
    menu->setPosition(engine::CCPoint(size.width / 2, compact ? 62 : 76));
    m_contentLayer->addChild(menu, kOrbitOpsMenuZ, kOrbitOpsMenuTag);
    if (!compact) {
        addMenuBackdrop(offered);
    }
}

// The world's condition stays pinned under the events while the ship
// orbits; a world without one leaves no pin.
void KVWorldOrbit::pinSystemCondition() {
    KVERumorPlanetModel* rumor = getPlanetRumor();
    // An id of -1 is a rumor model without a saved row. The old pin is cleared in that case too,
    // or the condition of an earlier read would stay on the list.
    if (rumor == nullptr || rumor->getId() == -1) {
        m_hudEventList->clearPinned();
        m_hudEventList->refresh();
        return;
    }
    const std::string planetName = getPlanet()->getName();
    // The table item only carries the values: createFromTableItem makes the log entry from it,
    // dated with the current turn, and that entry is what gets pinned.
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    item->setTitle(rowFormat("Rumor: %s", systemRumorTitle(rumor->getRumorType(), planetName.c_str())));
    item->setText(systemRumorText(rumor->getRumorType(), planetName.c_str()));
    item->setItemId(kOrbitSystemRumorScope);
    item->setRefId(rumor->getRumorType());
    item->setCount(rumor->getTurnStarted());
    m_hudEventList->pinEvent(KVEShipsLogModel::createFromTableItem(getGameData()->getTurn(), item));
}

// On a compact screen the tabs sit in a box on the bottom bar. It stands
// alone: the header strips beside it drew as two empty framed boxes.
void KVWorldOrbit::addCompactMenuFrame(int count) {
    const float w = getContentSize().width;
    // Each tab adds 138 and the borders 20, so three tabs make a box 434 wide.
    const float boxWidth = static_cast<float>(count * 138 + 20);
    if (engine::extension::CCScale9Sprite* box =
            engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table6_centerbox.png")) {
        box->setContentSize(engine::CCSize(boxWidth, box->getOriginalSize().height));
        // Anchored at its top edge, the box hangs down from y 90 whatever height its art has.
        box->setAnchorPoint(engine::CCPoint(0.5f, 1));
        box->setPosition(engine::CCPoint(w / 2, 90));
        m_contentLayer->addChild(box, 1, kOrbitOpsBackdropTag);
    }
}

// On a large screen the hex buttons stand on a panel that takes the
// touches around them, so they do not reach the orbit behind.
void KVWorldOrbit::addMenuBackdrop(int count) {
    // One or two buttons use the smaller art, which has its own stretch area; three or more use
    // the wide one.
    const bool small = count < 3;
    engine::extension::CCScale9Sprite* panel =
        small ? frameWithInsets("main_hud_stack_bg_small_side.png", engine::CCRect(84, 40, 8, 10))
              : frameWithInsets("main_hud_stack_bg_side.png", engine::CCRect(198, 40, 6, 10));
    if (panel == nullptr) {
        return;
    }
    // Two buttons give a width of 2 * 79 + 97 = 255, four give 413. The height stays that of the
    // art.
    panel->setContentSize(engine::CCSize(static_cast<float>(count * 79 + 97), panel->getOriginalSize().height));
    // The item has no target and no selector, so a tap on the panel is taken and nothing happens.
    engine::CCMenuItemSprite* backdrop = engine::CCMenuItemSprite::create(panel, nullptr, nullptr, nullptr, nullptr);
    engine::CCMenu* holder = engine::CCMenu::create(backdrop, nullptr);
    holder->setPosition(engine::CCPoint(getContentSize().width / 2, 86));
    m_contentLayer->addChild(holder, kOrbitOpsBackdropZ, kOrbitOpsBackdropTag);
}

// The known mission steps that ask for an orbital operation here, one
// button each; built once until a road off the screen clears the mark.
void KVWorldOrbit::buildMissionStepList() {
    if (m_missionListBuilt) {
        return;
    }
    // Set before the steps are read, so a world with no matching step also counts as built and is
    // not searched again until the mark is cleared.
    m_missionListBuilt = true;
    m_missionStepLayer->removeAllChildren();
    KWGGameDb* gameDb = getGameDb();
    engine::CCArray* steps = gameDb->readGameMissionStepsByPlanet(getPlanet()->getId());
    engine::CCArray* buttons = engine::CCArray::create();
    const int turn = getGameData()->getTurn();
    // A null array of steps is treated like an empty one. Steps that ask for something other than
    // an orbital operation are skipped in the loop.
    for (unsigned i = 0; steps != nullptr && i < steps->count(); ++i) {
        auto* step = dynamic_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (step == nullptr || !KVOrbitOpsRules::isOrbitalMissionAction(step->getMissionActionId())) {
            continue;
        }
        KVEGameMissionModel* mission = gameDb->readGameMission(step->getMissionId());
        engine::CCMenuItemSprite* button =
            spriteButtonWithHover("ui_bark_contact", this, menu_selector(KVWorldOrbit::onMissionStepTapped),
                                  mission->getMissionTitle(), step->getStepTitle(), "", m_hoverLayer);
        // The button carries its step's id as its user object, which is where onMissionStepTapped
        // looks for it.
        button->setUserObject(engine::CCInteger::create(step->getId()));
        engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName("clist_result_missionsuccess.png");
        mark->setAnchorPoint(engine::CCPoint(0, 0));
        mark->setPosition(engine::CCPoint(3, 11));
        button->addChildKeepZ(mark);
        std::string title = mission->getMissionTitle();
        // Titles of up to 17 stay whole; a longer one keeps its first 17 and gets three dots, so
        // one of 18 ends up 20 long.
        if (title.size() > 17) {
            title = title.substr(0, 17) + "...";
        }
        engine::CCLabelBMFont* titleLabel = engine::CCLabelBMFont::create(title.c_str(), kKVFontModalTitle);
        titleLabel->setAnchorPoint(engine::CCPoint(0.5f, 0));
        titleLabel->setPosition(engine::CCPoint(225, 76));
        button->addChildKeepZ(titleLabel);
        const int endTurn = mission->getEndTurn();
        // The end turn itself already counts as overdue: with an end turn of 120 the button shows
        // 20 turns left at turn 100 and "Overdue" at turn 120.
        const std::string due =
            endTurn > turn ? rowFormat("Due in %s", formatDuration(endTurn - turn, true)) : "Overdue";
        engine::CCLabelBMFont* dueLabel = engine::CCLabelBMFont::create(due.c_str(), kKVFontBodySmallBlue);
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
    // The menu centres its buttons on its position, so the centre rises by 62 for each button and
    // the column grows upward: one button puts it at 146, three at 270.
    menu->setPosition(engine::CCPoint(178, static_cast<float>(buttons->count()) * 62 + 84));
    m_missionStepLayer->addChildKeepZ(menu);
    if (isCompactLayout(-1)) {
        // The menu stands at x 178 within this layer, so shifting the layer by half the width less
        // 178 brings it to the middle of a compact screen.
        m_missionStepLayer->setPosition(engine::CCPoint(getContentSize().width / 2 - 178, 0));
    }
}

// A mission step's button plays the card game with the step as the
// operation's own step, turning a mission-run step into it first.
void KVWorldOrbit::onMissionStepTapped(engine::CCObject* sender) {
    playSfx1();
    // The operation may change the step, so the list has to be read again the next time the menu
    // is built.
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
    // The input was switched off above, so a step whose action leads to no operation has to switch
    // it on again before leaving.
    if (op == nullptr) {
        setInputEnabled(true);
        return;
    }
    // The change is saved before the operation starts because startOrbitalOperation looks its
    // steps up in the save. As an operation step it makes the offer count as asked for, and it is
    // no longer found as a waiting mission run, which would open another screen.
    if (step->getMissionActionId() != op->operationStep) {
        step->setMissionActionId(op->operationStep);
        gameDb->updateGameMissionStep(step);
    }
    startOrbitalOperation(opType);
}

// The type numbers do not follow the order of the buttons: patrol is 1, piracy 3, covert
// operations 2 and salvage 6. isOperationOffered uses the same numbers.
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

// Answers from the marks that buildOpMenu sets, so before its first run every type gives false, as
// an unknown type always does.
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

// What the operation's offer asks of the orbit: the world's condition, its
// menu's offer or a mission step's ask, and the crew.
KVActOfferState KVWorldOrbit::operationOfferState(const KVOrbitOperation& op) {
    KVActOfferState state;
    state.worldCondition = getPlanetRumor() != nullptr;
    // Either source is enough: a mission step here that needs the operation, found when its id is
    // not -1, or the menu's own offer. A step can therefore open an operation that has no button.
    state.asked =
        getGameDb()->readGameMissionStepByActionIdAndPlanet(getPlanet()->getId(), 2, op.operationStep)->getId() != -1 ||
        isOperationOffered(op.opType);
    // The ship sprite is used without a check, so the map must have one before an operation is
    // started.
    KVMapShipSprite* ship = m_orbitMap->getShipSprite();
    state.crew = static_cast<int>(ship->getCrew()->count());
    state.lowSpirit = ship->getCrewLowSpirit();
    state.save = getGameDb();
    return state;
}

// The checks run in a fixed order: the operation must be known, a waiting fight goes first, then
// the offer's guards decide. Only after that does a mission run or the operations screen open.
void KVWorldOrbit::startOrbitalOperation(int opType) {
    const KVOrbitOperation* op = KVOrbitOpsRules::operation(opType);
    const KVActOffer* offer = KVStoryActOffers::orbitalOperation(opType);
    // The fight is tested last because the call can hand the screen over; an unknown type must not
    // set that off.
    if (op == nullptr || offer == nullptr || openPendingCombat()) {
        return;
    }
    KVActOfferState state = operationOfferState(*op);
    if (const KVActGuard* failed = KVStoryActOffers::failing(*offer, state)) {
        // A guard with an empty refusal text stops the operation without a remark or sound.
        if (failed->refusal[0] != '\0') {
            crewRemark(m_orbitMap->getShipSprite()->pickRandomWorkingCrew(), failed->refusal, true);
            playSfx24();
        }
        // onMissionStepTapped arrives here with the input off, so a refusal must give it back.
        setInputEnabled(true);
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    const int planetId = getPlanet()->getId();
    playSfx1();
    playEffect(26, false);
    m_missionListBuilt = false;
    // A mission run waiting here for this operation takes precedence over the card game; an id of
    // -1 means there is none.
    KVEGameMissionStepModel* run = gameDb->readGameMissionStepByActionIdAndPlanet(planetId, 2, op->missionRunStep);
    setInputEnabled(false);
    if (run->getId() != -1) {
        KVScreenArgs args = linkArgs();
        // linkArgs fills in the quadrant's id, which the step's id replaces because the mission
        // run screen is opened for a step.
        args.id = run->getId();
        KVScreens::open(KVScreenId::MissionRun, args);
        return;
    }
    KVScreenArgs args;
    args.regionMap = m_orbitMap;
    // The operations screen is given the id of the rumor's row, not the planet's, and the
    // operation type as its mode.
    args.id = getPlanetRumor()->getId();
    args.mode = opType;
    args.caller = this;
    KVScreens::open(KVScreenId::OrbitOps, args);
}

int KVWorldOrbit::createOpponentShip(int kind, int faction) {
    // The name is needed only for the call; the caller gets nothing but the ship's id.
    std::string captainName;
    return KVOpponentShip::createCombatShip(getGameDb(), kind, faction, m_orbitMap->getEncounterLevel(), "",
                                            captainName, m_orbitMap->isRumorEncounter() ? 1 : 0, 0);
}

// True means that another screen has taken over and the caller must stop at once.
// startOrbitalOperation, runOrbitEvents and onInterruptionDelay all ask here before doing anything
// else of their own, so a waiting fight comes before them.
bool KVWorldOrbit::openPendingCombat() {
    // The landing's fight, else one left waiting while the orbit was away.
    const int fight = m_orbitMap->heldOrNewestFight(m_landingCombatId);
    // With no fight to hand over, the input and the list mark stay as they were, and the caller
    // can go on as if it had not asked.
    if (m_orbitMap->fightToHandOver(fight) <= 0) {
        return false;
    }
    m_missionListBuilt = false;
    setInputEnabled(false);
    if (m_orbitMap->handOverPendingCombat(this, fight)) {
        return true;
    }
    // Without the router the fight stays pending and the orbit carries on.
    setInputEnabled(true);
    return false;
}

// The wait and the call run as an action of this screen, so the events start shortly after the
// caller has returned and not inside it.
void KVWorldOrbit::scheduleOrbitEvents() {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kOrbitEventsDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVWorldOrbit::runOrbitEvents))));
}

// One run handles only the first thing that applies: a waiting fight, then a story block due on
// this world at this turn, and only without either the interrupted operation and the greeting.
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
    // A due block whose preconditions fail still ends the run, so neither the interrupted
    // operation nor the greeting follows it.
    if (!blockPreconditionsMet(block, gameContext(), engineDelegate, rank, nullptr)) {
        return;
    }
    const std::string& kind = block->getEventType();
    // Blocks without a dialog before them can take effect here, with no screen. A "RecruitEvent"
    // with a dialog id of 0 recruits at once, while one with dialog 7 goes on to the block player.
    // An "Event" is settled here whatever its dialog.
    const bool plain = block->getPreDialogId() == 0;
    if (kind == "Event" || (plain && (kind == "RecruitEvent" || kind == "ContactEvent"))) {
        if (kind == "RecruitEvent") {
            m_orbitMap->recruitFromTemplate(block->getEventId(), m_orbitMap->getLandedZoneId());
        } else if (kind == "ContactEvent") {
            m_orbitMap->createStoryContact(block->getEventId(), m_orbitMap->getLandedZoneId());
        }
        // No block player runs for these kinds, so their after-effects have to be applied here.
        applyBlockPostEffects(block, gameContext(), engineDelegate, rank, nullptr);
        return;
    }
    setInputEnabled(false);
    m_missionListBuilt = false;
    KVScreenArgs args = KVBlockPlayerScreen::argsFor(m_orbitMap, due->getBlockId(), rank, this);
    // The input went off before the attempt; if the player screen does not open, it must come back
    // on or the orbit would stay locked.
    if (!KVScreens::open(KVScreenId::BlockPlayer, args)) {
        engine::CCLog("orbit: the story block %d could not be played", due->getBlockId());
        setInputEnabled(true);
    }
}

// An operation a fight interrupted opens again; salvage never does.
void KVWorldOrbit::resumeInterruptedOperation() {
    const int opType = getResumeOpType();
    if (opType != 1 && opType != 2 && opType != 3) {
        return;
    }
    // Cleared before the attempt, so an operation that is refused or no longer offered is not
    // tried again on each later run.
    setResumeOpType(0);
    // This depends on the menu's marks, so buildOpMenu must have run before the orbit events.
    if (isOperationOffered(opType)) {
        startOrbitalOperation(opType);
    }
}

// Once per screen an officer remarks on the world.
void KVWorldOrbit::greetWorld() {
    if (m_greetingShown) {
        return;
    }
    // Set before an officer is picked, so a ship with nobody to speak uses up the greeting as
    // well.
    m_greetingShown = true;
    KVEGameCharacterModel* member = m_orbitMap->getShipSprite()->pickRandomCrew(false);
    if (member != nullptr) {
        crewRemark(member, member->orbitChatter(*getPlanet(), getPlanetRumor(), GameCrewDice::shared()), false);
    }
}

// There are two ways out: the lists are laid over the orbit as children, while the galactic map
// and the crew manifest are pushed as screens of their own. An unknown id does nothing.
void KVWorldOrbit::openLink(int optionId) {
    switch (optionId) {
    case kLinkMissions:
        // The steps may have changed by the time the mission list closes, so the orbit's own list
        // is marked for rebuilding.
        m_missionListBuilt = false;
        openOverlayList(KVScreenId::MissionList);
        break;
    case kLinkFactions:
        openOverlayList(KVScreenId::RankList);
        break;
    case kLinkContacts:
        openOverlayList(KVScreenId::ContactList);
        break;
    case kLinkRumors:
        openOverlayList(KVScreenId::RumorList);
        break;
    case kLinkAtlas:
        openOverlayList(KVScreenId::WorldList);
        break;
    case kLinkGalacticMap:
        // If the galactic map is already open, the orbit goes back instead of pushing a second
        // one.
        if (m_orbitMap->isGalacticMapOpen()) {
            navigateBack(false);
            return;
        }
        pushLinkedScreen(KVScreenId::GalacticMap);
        break;
    case kLinkCrewManifest:
        pushLinkedScreen(KVScreenId::CrewManifest);
        break;
    case kLinkCargo:
        // The cargo list belongs to the HUD bar, so without a bar this link has no effect.
        if (m_hudBar != nullptr) {
            m_hudBar->openCargoList();
        }
        break;
    default:
        break;
    }
}

KVScreenArgs KVWorldOrbit::linkArgs() {
    KVScreenArgs args;
    args.regionMap = m_orbitMap;
    // Outside any quadrant the id is -1. Callers that open a screen for something else replace the
    // id afterwards, as startOrbitalOperation does.
    args.id = m_orbitMap->getCurrentQuadrant() != nullptr ? m_orbitMap->getCurrentQuadrant()->getId() : -1;
    args.mode = kOrbitListMode;
    args.caller = this;
    return args;
}

// A list laid over the orbit: it reports its closing to the orbit, which
// shows its own layers again.
void KVWorldOrbit::openOverlayList(KVScreenId id) {
    engine::CCNode* list = KVScreens::make(id, linkArgs());
    // Leaving before the layers are hidden and the overlay mark is set keeps the orbit visible and
    // usable when the list cannot be made.
    if (list == nullptr) {
        return;
    }
    list->setTag(kOrbitOverlayTag);
    addChildWithZ(list, kOrbitOverlayZ);
    setLinkedLayersVisible(false);
    m_overlayOpen = true;
}

// In contrast to openOverlayList, nothing is hidden and the overlay mark is not set, because the
// new screen does not become a child of the orbit.
void KVWorldOrbit::pushLinkedScreen(KVScreenId id) {
    setInputEnabled(false);
    KVScreens::open(id, linkArgs());
}
