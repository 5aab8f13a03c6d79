/*
 * Plays a story block and whatever follows from it by draining two priority queues, one of blocks
 * and one of dialogues. A block enters through blockSelected, which tests its preconditions and
 * queues it; the update pump later pops it, and playBlock branches on its event type to apply
 * effects and show what the event needs. Block groups and choices feed further blocks into the
 * same queues, while the closing entry queued by init waits beneath them. m_paused is the shared
 * brake: a dialogue box or a scene over the player sets it, and the pump takes nothing until it is
 * cleared.
 */
#include "game/story/KVBlockPlayer.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "game/story/KVBlockCrewCombat.h"
#include "game/story/KVBlockMissionRequest.h"
#include "game/story/KVBlockRules.h"
#include "game/story/KVBlockShipCombat.h"
#include "game/story/KVBlockZoneHost.h"
#include "game/story/KVCinemaCourt2.h"
#include "game/story/KVCinemaCourt2020.h"
#include "game/story/KVCinemaFactory.h"
#include "game/story/KVESelectBlockBox.h"
#include "game/story/KVXBlockEngineDelegate.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "models/KVCourts.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVEDialog2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/base/CCLog.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVEDialogBox.h"

namespace {

const float kBlockPlayerPumpSeconds = 0.2f;
const int kBlockPlayerDialogZ = 22;
// The keys that turn a card over: Space and Enter (Escape, the back key,
// arrives as keyBackClicked).
const int kBlockPlayerSpaceKey = 32;
const int kBlockPlayerEnterKey = 13;
// The outcome card after a choice is a narrator's line.
const int kBlockPlayerNarratorFont = 1;
// The block queue serves the largest priority first, so group members (0) leave before a chosen
// block (-1), and the closing entry (-99) leaves when no other block is left. A new priority has
// to stay above -99, or the player would close before that block is played.
const int kBlockPlayerChosenPriority = -1;
const int kBlockPlayerMemberPriority = 0;
const int kBlockPlayerClosePriority = -99;

// The opener sits in a function-local static, built on first use and shared by every player. It is
// an empty function until installSceneOpener fills it.
KVBlockPlayer::SceneOpener& sceneOpener() {
    static KVBlockPlayer::SceneOpener opener;
    return opener;
}

// "CinemaEvent" ids the game plays: the empty cinematic and the two courts.
const int kCinemaEmpty = 0;
const int kCinemaPrinceCourt = KVCourts::kPrinceCourt;
const int kCinemaRegentCourt = KVCourts::kRegentCourt;

// The numbered cinematic scenes of the story.
bool isKnownCinematic(int eventId) {
    // Two callers depend on this table: playNumberedCinematic does nothing for an id missing here,
    // and canPlayEvent asks the factory only about ids listed here. A new numbered scene has to be
    // added to this table as well as to the factory.
    static const int kScenes[] = {2022, 4000, 4008, 4100, 4102, 4103, 4104, 4105, 4106, 4107, 4108,
                                  4109, 5001, 5419, 5422, 5423, 6000, 8000, 9000, 9001, 10001};
    for (int scene : kScenes) {
        if (scene == eventId) return true;
    }
    return false;
}

// BlockGroup.runMultiple
const int kBlockGroupChoice = 1;
// With a mode other than these three, playBlockGroup queues the first eligible member and looks no
// further.
const int kBlockGroupAll = 2;
const int kBlockGroupRandom = 4;
// The choice and random modes look at fourteen members, the others thirteen.
const int kBlockGroupWideMembers = 14;
const int kBlockGroupNarrowMembers = 13;

// All the create forms end here. A successful init hands the single owned reference to the
// autorelease pool, so the caller must retain the player or add it to something that does; a
// failed init deletes it at once and gives null.
KVBlockPlayer* makeBlockPlayer(engine::CCObject* owner, KVBlockZoneHost* zoneHost, KVEGameContactModel* contact,
                               KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                               KVECharacterRankModel* rank) {
    auto* player = new KVBlockPlayer();
    if (player->init(owner, zoneHost, contact, regionMap, blockEngine, blockId, rank)) {
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}

// Events that need a builder installed at launch (the fights their
// opponent generator, the missions their factory): without it the player
// passes them over, effects and all, and goes on with its queue.
bool isUnplayableEvent(const std::string& type) {
    return type == "ShipCombatEvent" || type == "CrewCombatEvent" || type == "MissionEvent" ||
           type == "MissionConfigEvent";
}

// For these events the effects are the whole event and nothing appears on screen.
// showChoiceOutcome uses the same test to decide whether a choice still needs its outcome told.
bool isStateOnlyEvent(const std::string& type) {
    return type == "Event" || type == "StartingEvent" || type == "EraEvent" || type == "VignetteEvent";
}

}  // namespace

// Looks only at what is installed for the event, not at the block's preconditions. A type it does
// not recognise counts as playable, because playBlock simply passes over it.
bool KVBlockPlayer::canPlayEvent(KVEBlock2Model* block) {
    const std::string type = block->getEventType();
    const int eventId = block->getEventId();
    if (type == "CrewCombatEvent") return KVBlockCrewCombat::canRequest();
    if (type == "ShipCombatEvent") return KVBlockShipCombat::canRequest();
    if (type == "MissionEvent" || type == "MissionConfigEvent") return KVBlockMissionRequest::canRequest();
    if (isUnplayableEvent(type)) return false;
    // An id outside the table needs no factory: playCinematic either builds it itself (the empty
    // cinematic and the courts) or ignores it.
    if (type == "CinemaEvent" && isKnownCinematic(eventId)) return KVCinemaFactory::canMake(eventId);
    return true;
}

KVBlockPlayer* KVBlockPlayer::create(KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                                     KVECharacterRankModel* rank) {
    return makeBlockPlayer(nullptr, nullptr, nullptr, regionMap, blockEngine, blockId, rank);
}

KVBlockPlayer* KVBlockPlayer::create(KVEGameContactModel* contact, KVRegionMapBase* regionMap,
                                     KVXBlockEngineDelegate* blockEngine, int blockId, KVECharacterRankModel* rank) {
    return makeBlockPlayer(nullptr, nullptr, contact, regionMap, blockEngine, blockId, rank);
}

KVBlockPlayer* KVBlockPlayer::create(KVBlockZoneHost* zoneHost, KVRegionMapBase* regionMap,
                                     KVXBlockEngineDelegate* blockEngine, int blockId, KVECharacterRankModel* rank) {
    return makeBlockPlayer(nullptr, zoneHost, nullptr, regionMap, blockEngine, blockId, rank);
}

KVBlockPlayer* KVBlockPlayer::create(KVEGameContactModel* contact, KVBlockZoneHost* zoneHost,
                                     KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                                     KVECharacterRankModel* rank) {
    return makeBlockPlayer(nullptr, zoneHost, contact, regionMap, blockEngine, blockId, rank);
}

KVBlockPlayer* KVBlockPlayer::create(engine::CCObject* owner, KVBlockZoneHost* zoneHost, KVEGameContactModel* contact,
                                     KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                                     KVECharacterRankModel* rank) {
    return makeBlockPlayer(owner, zoneHost, contact, regionMap, blockEngine, blockId, rank);
}

// The order matters: the game state, the engine delegate, the contact and the rank must all be in
// place before blockSelected, because its precondition test reads them.
bool KVBlockPlayer::init(engine::CCObject* owner, KVBlockZoneHost* zoneHost, KVEGameContactModel* contact,
                         KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                         KVECharacterRankModel* rank) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) return false;
    adoptGameState(regionMap);
    m_blockEngine = blockEngine;
    const engine::CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    engine::CCSprite* backdrop = addGridBackground(win);
    if (backdrop) {
        backdrop->setPosition(engine::CCPoint(0, 0));
        backdrop->setAnchorPoint(engine::CCPoint(0, 0));
    }
    addScreenBorders(win, this);
    m_firstBlockId = blockId;
    m_owner = owner;
    m_zoneHost = zoneHost;
    m_contact = contact;
    // The rank is held for the player's lifetime and given back in the destructor. The other
    // pointers are only borrowed, so they must outlive the player.
    if (rank) rank->retain();
    m_rank = rank;
    // m_awaitingChoice is still false, so the opening block is not mistaken for a choice and gets
    // no outcome card. If its preconditions fail, nothing is queued and the closing entry below is
    // the first thing the pump finds.
    blockSelected(blockId);
    m_blockQueue.push({-1, -1, kBlockPlayerClosePriority, kKVBlockQueueClose});
    return true;
}

KVBlockPlayer::~KVBlockPlayer() {
    if (m_rank) m_rank->release();
    CC_SAFE_RELEASE(m_readyScene);
}

// More than a question: when the test fails and the block is marked for deletion on failure, its
// scheduled rows are removed from the game database. Do not call it merely to look.
bool KVBlockPlayer::blockMayRun(KVEBlock2Model* block) {
    return blockPreconditionsMet(block, gameContext(), m_blockEngine, m_rank, m_contact);
}

// The dialogue goes into its own queue, which takeEntry empties first, so it is shown before its
// block plays. When several members are queued together, all their dialogues come up before the
// first of those blocks.
void KVBlockPlayer::queueBlockWithDialog(KVEBlock2Model* block, int priority) {
    m_blockQueue.push({0, block->getId(), priority, kKVBlockQueuePlay});
    if (block->getPreDialogId() != 0) m_dialogQueue.push({block->getPreDialogId(), -1, 0, kKVBlockQueueDialog});
}

void KVBlockPlayer::blockSelected(int blockId) {
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    // The first block handed back by an open choice box is the player's
    // choice (a dialogue choice hands back its group's block after it).
    if (m_awaitingChoice) {
        m_awaitingChoice = false;
        m_chosenBlockId = blockId;
    }
    if (blockMayRun(block)) queueBlockWithDialog(block, kBlockPlayerChosenPriority);
}

void KVBlockPlayer::selectBlockBoxClosed() {
    m_paused = false;
}

void KVBlockPlayer::resume() {
    m_paused = false;
}

// The box is not retained, so the pointer has to be dropped here; turnCard would otherwise call
// into a box that has finished.
void KVBlockPlayer::dialogBoxFinished() {
    m_currentDialogBox = nullptr;
    m_paused = false;
}

// The call that brings the timer to 0.2 s still returns; the next one takes the entry. With steps
// of 0.15 s the timer goes 0.15, 0.30, and the third call pops. The timer also restarts while
// paused, so an entry may wait up to a full interval after the pause ends.
void KVBlockPlayer::update(float dt) {
    if (m_pumpTimer < kBlockPlayerPumpSeconds) {
        m_pumpTimer += dt;
        return;
    }
    m_pumpTimer = 0;
    if (m_paused || (m_blockQueue.empty() && m_dialogQueue.empty())) return;
    takeEntry();
}

// Takes exactly one entry, and at least one queue must hold something, which update has checked.
// The closing entry can come out only when the dialogue queue is empty and no block is left above
// it.
void KVBlockPlayer::takeEntry() {
    const KVBlockQueueEntry entry = m_dialogQueue.empty() ? m_blockQueue.pop() : m_dialogQueue.pop();
    switch (entry.kind) {
    case kKVBlockQueuePlay:
        playBlock(entry);
        break;
    case kKVBlockQueueDialog:
        showDialogEntry(entry);
        break;
    case kKVBlockQueueClose:
        navigateBack(false);
        break;
    default:
        break;
    }
}

void KVBlockPlayer::showDialogEntry(const KVBlockQueueEntry& entry) {
    showDialogGroup(entry.dialogGroupId);
}

bool KVBlockPlayer::showDialogGroup(int groupId) {
    return showDialogLines(getGameDb()->readDialogs(groupId));
}

bool KVBlockPlayer::showDialogLines(engine::CCArray* lines) {
    // Without a contact the box gets an empty portrait and name.
    const std::string portrait = m_contact ? m_contact->portraitPath() : std::string();
    const std::string name = m_contact ? m_contact->getDisplayName() : std::string();
    KVEDialogBox* box = KVEDialogBox::create(lines, this, getRegionMap(), portrait, name);
    // A group with no line left to show has already finished: waiting for
    // the box would stop the queue for good.
    if (!box) return false;
    addChildWithZ(box, kBlockPlayerDialogZ);
    m_currentDialogBox = box;
    // Holds the pump until dialogBoxFinished; otherwise the next entry would come up over the open
    // box.
    m_paused = true;
    return true;
}

void KVBlockPlayer::applyEffects(KVEBlock2Model* block, KVEGameContactModel* contact) {
    applyBlockPostEffects(block, gameContext(), m_blockEngine, m_rank, contact);
}

// Each branch decides when the effects apply. Fights must be accepted first: a refused request
// fails its condition, falls through to the unplayable branch and leaves the effects unapplied.
// That branch therefore has to stay after the fight and mission branches.
void KVBlockPlayer::playBlock(const KVBlockQueueEntry& entry) {
    KVEBlock2Model* block = getDataDb()->readBlock2(entry.blockId);
    const std::string type = block->getEventType();
    if (isStateOnlyEvent(type)) {
        applyEffects(block, m_contact);
    } else if (type == "DialogEvent") {
        applyEffects(block, m_contact);
        showDialogGroup(block->getEventId());
    } else if (type == "BlockGroupEvent") {
        // The effects come before the members are tested, so a group block can open its own
        // members: if it sets state 5, a member that requires state 5 is already eligible.
        applyEffects(block, m_contact);
        playBlockGroup(block);
    } else if (type == "CinemaEvent") {
        playCinematic(block);
    } else if (type == "RecruitEvent") {
        getRegionMap()->recruitFromTemplate(block->getEventId(), getRegionMap()->getLandedZoneId());
        // A null contact keeps the block's influence and reputation changes away from the contact
        // the player was opened with; the remaining effects apply as usual.
        applyEffects(block, nullptr);
    } else if (type == "ContactEvent") {
        if (m_blockEngine) m_blockEngine->createStoryContact(block->getEventId(), getRegionMap()->getLandedZoneId());
        applyEffects(block, nullptr);
    } else if (type == "CrewCombatEvent" && requestCrewCombat(block)) {
        applyEffects(block, m_contact);
    } else if (type == "ShipCombatEvent" &&
               KVBlockShipCombat::request(getRegionMap(), m_blockEngine, block->getEventId()) > 0) {
        applyEffects(block, m_contact);
    } else if (type == "MissionEvent" && KVBlockMissionRequest::canRequest()) {
        KVBlockMissionRequest::requestFixedMission(getRegionMap(), m_zoneHost, m_contact, block->getEventId());
        applyEffects(block, m_contact);
    } else if (type == "MissionConfigEvent" && KVBlockMissionRequest::canRequest()) {
        KVBlockMissionRequest::requestConfigMission(getRegionMap(), block->getEventId());
        applyEffects(block, m_contact);
    } else if (isUnplayableEvent(type)) {
        skipUnplayableEvent(block);
    }
    // "WalkiEvent" and unknown kinds do nothing.
    if (block->getId() == m_chosenBlockId) showChoiceOutcome(block);
}

// The id is cleared before anything else, so an outcome is told at most once even if the same
// block is queued again.
void KVBlockPlayer::showChoiceOutcome(KVEBlock2Model* block) {
    m_chosenBlockId = -1;
    // A choice whose event shows a screen of its own (a dialogue, a fight, a
    // cinematic, another choice) tells its outcome there.
    const std::string type = block->getEventType();
    const bool quiet = isStateOnlyEvent(type) || type == "MissionEvent" || type == "MissionConfigEvent";
    // Three cases need no card: the event had a screen of its own, there is no text to show, or a
    // dialogue box is already up.
    if (!quiet || block->getPostLogEntry().empty() || m_currentDialogBox != nullptr) return;
    // The log text is wrapped as a one-line dialogue, so it takes the same route as story
    // dialogues and pauses the queue until the player turns it over.
    KVEDialog2Model* line = KVEDialog2Model::create();
    line->setFont(kBlockPlayerNarratorFont);
    line->setDiagText(block->getPostLogEntry());
    engine::CCArray* lines = engine::CCArray::create();
    lines->addObject(line);
    showDialogLines(lines);
}

void KVBlockPlayer::skipUnplayableEvent(KVEBlock2Model* block) {
    // Its effects wait with it: the story takes the block up again once the
    // game can play its event.
    engine::CCLog("Story block %d: event \"%s\" %d cannot be played; skipped", block->getId(),
                  block->getEventType().c_str(), block->getEventId());
}

bool KVBlockPlayer::requestCrewCombat(KVEBlock2Model* block) {
    if (!KVBlockCrewCombat::canRequest()) return false;
    // Outside a landing zone there is no host to ask, and -1 is passed as the faction.
    const int zoneFaction = m_zoneHost ? m_zoneHost->blockZoneFactionId() : -1;
    return KVBlockCrewCombat::request(getRegionMap(), m_blockEngine, block->getEventId(), zoneFaction) > 0;
}

// For the empty cinematic and the courts the effects are applied before the scene is built, so
// they stand even when no scene can be made or shown.
void KVBlockPlayer::playCinematic(KVEBlock2Model* block) {
    const int eventId = block->getEventId();
    if (eventId != kCinemaEmpty && eventId != kCinemaPrinceCourt && eventId != kCinemaRegentCourt) {
        playNumberedCinematic(block);
        return;
    }
    applyEffects(block, m_contact);
    engine::CCScene* scene = nullptr;
    if (eventId == kCinemaEmpty) {
        scene = KVCinemaBase::createScene(block->getId(), getRegionMap());
    } else {
        // The two courts are distinct classes, so one operand is cast to the shared base to give
        // the conditional expression a single type.
        KVCinemaCourtBase* court =
            eventId == kCinemaPrinceCourt
                ? static_cast<KVCinemaCourtBase*>(KVCinemaCourt2::create(block->getId(), getRegionMap(), m_blockEngine))
                : KVCinemaCourt2020::create(block->getId(), getRegionMap(), m_blockEngine);
        if (court) {
            court->setBlockDelegate(this);
            scene = engine::CCScene::create();
            scene->addChildKeepZ(court);
        }
    }
    // The pause is set only for a scene that was really shown. After a failed attempt the queue
    // must keep running, or nothing would ever release it.
    if (scene && showOverPlayer(scene)) m_paused = true;
}

void KVBlockPlayer::playNumberedCinematic(KVEBlock2Model* block) {
    const int eventId = block->getEventId();
    // Ids outside the table do nothing.
    if (!isKnownCinematic(eventId)) return;
    // Asked before the effects, so that a block whose scene has no builder leaves the game
    // unchanged.
    if (!KVCinemaFactory::canMake(eventId)) {
        skipUnplayableEvent(block);
        return;
    }
    applyEffects(block, m_contact);
    KVCinemaBase* cinema = KVCinemaFactory::make(eventId, block->getId(), getRegionMap());
    if (!cinema) {
        engine::CCLog("Story block %d: cinematic %d could not be built", block->getId(), eventId);
        return;
    }
    cinema->setBlockDelegate(this);
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(cinema);
    if (showOverPlayer(scene)) m_paused = true;
}

// Works by counting references: one belongs to m_readyScene and one to this call. If the opener
// takes the scene, the first passes to the autorelease pool through takeReadyScene and the member
// is already null afterwards; if not, it is released here. The second keeps screen alive for the
// cleanup below in both cases.
bool KVBlockPlayer::showOverPlayer(engine::CCNode* screen) {
    CC_SAFE_RELEASE(m_readyScene);
    m_readyScene = screen;
    m_readyScene->retain();
    screen->retain();  // ours until the attempt is over, taken or not
    const SceneOpener& opener = sceneOpener();
    // Calling an empty std::function throws, so the opener is tested first; with none installed
    // the scene counts as not shown.
    const bool shown = opener && opener(this);
    // A scene the opener did not take goes with the attempt.
    CC_SAFE_RELEASE_NULL(m_readyScene);
    if (!shown) {
        // It never ran: its actions and timers, which hold its nodes, are
        // stopped here, or the scene would keep itself alive.
        screen->cleanup();
        engine::CCLog("Story block player: a block's scene could not be shown; passed over");
    }
    screen->release();
    return shown;
}

// Replaces the opener for all players, and an empty function removes it.
void KVBlockPlayer::installSceneOpener(SceneOpener opener) {
    sceneOpener() = std::move(opener);
}

engine::CCNode* KVBlockPlayer::takeReadyScene() {
    engine::CCNode* scene = m_readyScene;
    m_readyScene = nullptr;
    // The member's reference moves to the autorelease pool, so the opener must put the scene on
    // stage or retain it before the pool is drained.
    if (scene != nullptr) scene->autorelease();
    return scene;
}

// Collects the members that may run now, then offers, draws or queues them by mode. Given places
// 0, 12, 15 and 18 with block 12 refused, mode 2 queues 15 and 18, mode 4 queues one of the two,
// mode 1 lets the user choose between them, and an unlisted mode queues only 15.
void KVBlockPlayer::playBlockGroup(KVEBlock2Model* block) {
    KVEBlockGroupModel* group = getDataDb()->readBlockGroup(block->getEventId());
    const int mode = group->getRunMultiple();
    const bool wide = mode == kBlockGroupChoice || mode == kBlockGroupRandom;
    const int members = wide ? kBlockGroupWideMembers : kBlockGroupNarrowMembers;
    engine::CCArray* eligible = engine::CCArray::create();
    // An id of -1 means the group row was not found, so no place is read and the list stays empty.
    for (int i = 0; i < members && group->getId() != -1; ++i) {
        const int memberId = blockGroupMember(group, i);
        // An empty place reads 0, or -1 when the column is NULL: neither
        // names a block (a -1 would offer an empty phantom block).
        if (memberId < 1) continue;
        KVEBlock2Model* member = getDataDb()->readBlock2(memberId);
        if (!blockMayRun(member)) continue;
        eligible->addObject(member);
        if (mode != kBlockGroupChoice && mode != kBlockGroupAll && mode != kBlockGroupRandom) break;
    }
    // A group with nothing to offer queues nothing, so the player goes on to
    // its closing entry; a box without choices could never be left.
    if (eligible->count() == 0) return;
    if (mode == kBlockGroupChoice) {
        openSelectionBox(block, group, eligible);
    } else if (mode == kBlockGroupRandom) {
        queueBlockWithDialog(static_cast<KVEBlock2Model*>(eligible->randomObject()), kBlockPlayerMemberPriority);
    } else {
        // Equal priorities leave in heap order. With only the closing entry waiting, members A, B
        // and C pushed in turn are played as A, C, B, so the story must not count on the listed
        // order.
        for (unsigned int i = 0; i < eligible->count(); ++i)
            queueBlockWithDialog(static_cast<KVEBlock2Model*>(eligible->objectAtIndex(i)), kBlockPlayerMemberPriority);
    }
}

void KVBlockPlayer::openSelectionBox(KVEBlock2Model* block, KVEBlockGroupModel* group, engine::CCArray* choices) {
    setInputEnabled(false);
    KVESelectBlockBox* box = KVESelectBlockBox::create(choices, block->getId(), group->getRelaunch() == 1);
    if (!box) return;
    box->setDelegate(this);
    box->setPrompt(group->getDescText());
    // Set before the box goes up, so that the first block handed back is recognised as the choice
    // whenever it arrives.
    m_awaitingChoice = true;
    // A choice that cannot be shown leaves the player going on without it.
    if (!showOverPlayer(box)) {
        // Both changes are undone, since no answer will come: a flag left set would make the next
        // selected block pass for a choice.
        m_awaitingChoice = false;
        setInputEnabled(true);
    }
}

// The pump starts only once the player is fully on stage, so entries queued by init wait out the
// transition. The same call ends the pause when a scene shown over the player has gone and the
// player comes back.
void KVBlockPlayer::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
    m_paused = false;
}

// Stops the pump as soon as the player starts to leave the stage, so no entry is played behind
// another scene.
void KVBlockPlayer::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    unscheduleUpdate();
    m_paused = true;
}

void KVBlockPlayer::keyReleased(int keyCode) {
    if (keyCode == kBlockPlayerSpaceKey || keyCode == kBlockPlayerEnterKey) turnCard();
}

void KVBlockPlayer::keyBackClicked() {
    turnCard();
}

// Without a dialogue box the keys do nothing. As the back key also ends here, it cannot close the
// player, which leaves through its closing entry.
void KVBlockPlayer::turnCard() {
    if (m_currentDialogBox) m_currentDialogBox->advance(nullptr);
}
