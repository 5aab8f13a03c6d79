#include "game/story/KVBlockPlayer.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTransitionFade.h"
#include "game/story/KVBlockRules.h"
#include "game/story/KVESelectBlockBox.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVEDialogBox.h"

namespace {

const float kBlockPlayerPumpSeconds = 0.2f;
const float kBlockPlayerPushFade = 0.18f;
const int kBlockPlayerDialogZ = 22;
const int kBlockPlayerSpaceKey = 32;
const int kBlockPlayerChosenPriority = -1;
const int kBlockPlayerMemberPriority = 0;
const int kBlockPlayerClosePriority = -99;

// BlockGroup.runMultiple
const int kBlockGroupChoice = 1;
const int kBlockGroupAll = 2;
const int kBlockGroupRandom = 4;
// The choice and random modes look at fourteen members, the others thirteen.
const int kBlockGroupWideMembers = 14;
const int kBlockGroupNarrowMembers = 13;

int blockGroupMember(KVEBlockGroupModel* group, int index) {
    using Getter = int (KVEBlockGroupModel::*)() const;
    static const Getter kMembers[kBlockGroupWideMembers] = {
        &KVEBlockGroupModel::getBlock1,  &KVEBlockGroupModel::getBlock2,  &KVEBlockGroupModel::getBlock3,
        &KVEBlockGroupModel::getBlock4,  &KVEBlockGroupModel::getBlock5,  &KVEBlockGroupModel::getBlock6,
        &KVEBlockGroupModel::getBlock7,  &KVEBlockGroupModel::getBlock8,  &KVEBlockGroupModel::getBlock9,
        &KVEBlockGroupModel::getBlock10, &KVEBlockGroupModel::getBlock11, &KVEBlockGroupModel::getBlock12,
        &KVEBlockGroupModel::getBlock13, &KVEBlockGroupModel::getBlock14,
    };
    return (group->*kMembers[index])();
}

bool isStateOnlyEvent(const std::string& type) {
    return type == "Event" || type == "StartingEvent" || type == "EraEvent" || type == "VignetteEvent";
}

}  // namespace

KVBlockPlayer* KVBlockPlayer::create(KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                                     KVECharacterRankModel* rank) {
    return create(nullptr, regionMap, blockEngine, blockId, rank);
}

KVBlockPlayer* KVBlockPlayer::create(KVEGameContactModel* contact, KVRegionMapBase* regionMap,
                                     KVXBlockEngineDelegate* blockEngine, int blockId, KVECharacterRankModel* rank) {
    auto* player = new KVBlockPlayer();
    if (player->init(contact, regionMap, blockEngine, blockId, rank)) {
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}

bool KVBlockPlayer::init(KVEGameContactModel* contact, KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine,
                         int blockId, KVECharacterRankModel* rank) {
    if (!KVLayer::init()) return false;
    setGameDb(regionMap->getGameDb());
    setCoreDb(regionMap->getCoreDb());
    setDataDb(regionMap->getDataDb());
    setCoreData(regionMap->getCoreData());
    setGameData(regionMap->getGameData());
    setRegionMap(regionMap);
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
    m_contact = contact;
    if (rank) rank->retain();
    m_rank = rank;
    blockSelected(blockId);
    m_blockQueue.push({-1, -1, kBlockPlayerClosePriority, kKVBlockQueueClose});
    return true;
}

KVBlockPlayer::~KVBlockPlayer() {
    if (m_rank) m_rank->release();
}

bool KVBlockPlayer::blockMayRun(KVEBlock2Model* block) {
    return blockPreconditionsMet(block, getGameData(), getDataDb(), getGameDb(), getCoreDb(), m_blockEngine, m_rank,
                                 m_contact);
}

void KVBlockPlayer::queueBlockWithDialog(KVEBlock2Model* block, int priority) {
    m_blockQueue.push({0, block->getId(), priority, kKVBlockQueuePlay});
    if (block->getPreDialogId() != 0) m_dialogQueue.push({block->getPreDialogId(), -1, 0, kKVBlockQueueDialog});
}

void KVBlockPlayer::blockSelected(int blockId) {
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    if (blockMayRun(block)) queueBlockWithDialog(block, kBlockPlayerChosenPriority);
}

void KVBlockPlayer::selectBlockBoxClosed() {
    m_paused = false;
}

void KVBlockPlayer::resume() {
    m_paused = false;
}

void KVBlockPlayer::dialogBoxFinished() {
    m_currentDialogBox = nullptr;
    m_paused = false;
}

void KVBlockPlayer::update(float dt) {
    if (m_pumpTimer < kBlockPlayerPumpSeconds) {
        m_pumpTimer += dt;
        return;
    }
    m_pumpTimer = 0;
    if (m_paused || (m_blockQueue.empty() && m_dialogQueue.empty())) return;
    takeEntry();
}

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
    engine::CCArray* lines = getGameDb()->readDialogs(groupId);
    const std::string portrait = m_contact ? m_contact->portraitPath() : std::string();
    const std::string name = m_contact ? m_contact->getDisplayName() : std::string();
    KVEDialogBox* box = KVEDialogBox::create(lines, this, getRegionMap(), portrait, name);
    // A group with no line left to show has already finished: waiting for
    // the box would stop the queue for good.
    if (!box) return false;
    addChildWithZ(box, kBlockPlayerDialogZ);
    m_currentDialogBox = box;
    m_paused = true;
    return true;
}

void KVBlockPlayer::applyEffects(KVEBlock2Model* block, KVEGameContactModel* contact) {
    applyBlockPostEffects(block, getGameData(), getDataDb(), getGameDb(), getCoreDb(), m_blockEngine, m_rank, contact);
}

void KVBlockPlayer::playBlock(const KVBlockQueueEntry& entry) {
    KVEBlock2Model* block = getDataDb()->readBlock2(entry.blockId);
    const std::string type = block->getEventType();
    if (isStateOnlyEvent(type)) {
        applyEffects(block, m_contact);
    } else if (type == "DialogEvent") {
        applyEffects(block, m_contact);
        showDialogGroup(block->getEventId());
    } else if (type == "BlockGroupEvent") {
        applyEffects(block, m_contact);
        playBlockGroup(block);
    }
    // Other events are played by the screens that own them; "WalkiEvent"
    // and unknown kinds do nothing.
}

void KVBlockPlayer::playBlockGroup(KVEBlock2Model* block) {
    KVEBlockGroupModel* group = getDataDb()->readBlockGroup(block->getEventId());
    const int mode = group->getRunMultiple();
    const bool wide = mode == kBlockGroupChoice || mode == kBlockGroupRandom;
    const int members = wide ? kBlockGroupWideMembers : kBlockGroupNarrowMembers;
    engine::CCArray* eligible = engine::CCArray::create();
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
        for (unsigned int i = 0; i < eligible->count(); ++i)
            queueBlockWithDialog(static_cast<KVEBlock2Model*>(eligible->objectAtIndex(i)), kBlockPlayerMemberPriority);
    }
}

void KVBlockPlayer::openSelectionBox(KVEBlock2Model* block, KVEBlockGroupModel* group, engine::CCArray* choices) {
    setInputEnabled(false);
    KVESelectBlockBox* box = KVESelectBlockBox::create(choices, block->getId(), group->getRelaunch() == 1);
    if (!box) return;
    box->setDelegate(this);
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(box);
    engine::CCDirector::sharedDirector()->pushScene(engine::CCTransitionFade::create(kBlockPlayerPushFade, scene));
}

void KVBlockPlayer::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    setKeypadEnabled(true);
    setKeyboardEnabled(true);
    scheduleUpdate();
    m_paused = false;
}

void KVBlockPlayer::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
    unscheduleUpdate();
    m_paused = true;
}

void KVBlockPlayer::keyReleased(int keyCode) {
    if (keyCode == kBlockPlayerSpaceKey && m_currentDialogBox) m_currentDialogBox->advance(nullptr);
}
