// One pending step of a crew fight: who acts, on whom, with which talent,
// and what the handler of its code does with it. The fight keeps these by
// value in its two action queues; the fighters they name are the fight's
// own (kept alive while the fight lasts, fallen or not) and the talents are
// kept by the fighters' talent lists and the screen's.
#pragma once

#include <cstdint>

class KVEGameCharacterModel;
class KVETalentModel;

// The handler codes of the crew combat queues (3 and 4 are not used).
enum KVCrewCombatActionType {
    KVCrewActionStartMove = 1,
    KVCrewActionFinishMove = 2,
    KVCrewActionBeginAttack = 5,
    KVCrewActionResolveAttack = 6,
    KVCrewActionBeginFriendlyTalent = 7,
    KVCrewActionResolveFriendlyTalent = 8,
    KVCrewActionBeginMoraleTalent = 9,
    KVCrewActionResolveMoraleTalent = 10,
    KVCrewActionRemoveFighter = 11,
    KVCrewActionTurnEffects = 12,
    KVCrewActionStartTurn = 13,
    KVCrewActionFallenFighter = 14,
    KVCrewActionAiTurn = 15,
    KVCrewActionVictory = 16,
    KVCrewActionDefeat = 17,
    KVCrewActionVictoryResult = 18,
    KVCrewActionDefeatResult = 19,
    KVCrewActionCombatBlock = 20,
};

// Sides of a crew fight, as the fighters' characterPlayerId holds them.
constexpr int kCrewSideOurs = -1;
constexpr int kCrewSideEnemy = 1;
// A free action (counter-attacks, pushes, knock-backs) costs no initiative.
constexpr int kCrewFreeAction = -99;
// firstId of an automatic talent.
constexpr int kCrewAutomaticTalent = 1;
// secondId of a defeat that is a surrender.
constexpr int kCrewSurrenderMark = 2;

struct KVCrewCombatAction {
    KVEGameCharacterModel* actor = nullptr;   // not retained; null = none
    KVEGameCharacterModel* target = nullptr;  // not retained; null = none
    KVETalentModel* talent = nullptr;         // not retained; null = none
    int32_t firstId = -1;                     // hit result, automatic mark or block id; -1 none
    int32_t secondId = -1;                    // -99 a free action, 2 a surrender; -1 none
    int32_t slot = -1;                        // target or destination slot; -1 none
    int32_t side = -1;                        // side of the targets or of the fighter concerned
    int32_t priority = 0;                     // heap key; always 0 in play
    int32_t type = 0;                         // KVCrewCombatActionType

    // An entry of a code with no figures and every id -1.
    static KVCrewCombatAction bare(int type) {
        KVCrewCombatAction action;
        action.type = type;
        return action;
    }
};
