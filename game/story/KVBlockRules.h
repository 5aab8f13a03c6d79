// The two rules every place that runs a story block goes through: whether a
// Block2 row may run now, and what it changes in the captain's save once its
// event has started. The region map, zones, contacts, orbit, combat outcomes,
// the mission run, the era events and the block player all call them; neither
// shows anything. The running game's own tests and effects come through the
// block engine delegate.
#pragma once

#include "db/KVGameContext.h"

class KVEBlock2Model;
class KVEBlockGroupModel;
class KVECharacterRankModel;
class KVEGameContactModel;
class KVXBlockEngineDelegate;

// True when the block may run now. A failed test deletes the block's pending
// rows when the block asks for it. rank and contact may be null: a test that
// needs the missing row fails.
bool blockPreconditionsMet(KVEBlock2Model* block, const KVGameContext& game, KVXBlockEngineDelegate* engineDelegate,
                           KVECharacterRankModel* rank, KVEGameContactModel* contact);

// Applies the block's effects and stores the game row's money and turn;
// always true. Effects on a missing rank or contact row are skipped.
bool applyBlockPostEffects(KVEBlock2Model* block, const KVGameContext& game, KVXBlockEngineDelegate* engineDelegate,
                           KVECharacterRankModel* rank, KVEGameContactModel* contact);

// Member place index (0 for block1 ... 13 for block14) of a block group; 0
// or -1 (NULL) for an empty place.
int blockGroupMember(KVEBlockGroupModel* group, int index);
