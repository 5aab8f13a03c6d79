// One action of a ship fight: a shot, its damage, a talent, a craft's launch,
// attack or landing, the range roll or a turn start. A plain value copied
// into and out of the ship combat screen's two queues; it retains nothing,
// since the screen owns the ships, craft, talents and weapons for the whole
// fight.
#pragma once

class KVFightCraft;
class KVFightShip;
class KVETalentModel;
class KVEShipWeaponModel;

// The action codes (the queue never holds 0, 1, 7, 30, 31 or 45).
enum KVShipCombatActionType {
    KVShipActionBeginOrders = 2,
    KVShipActionStartTurn = 3,
    KVShipActionQueueOrders = 4,
    KVShipActionResolveRange = 5,
    KVShipActionRoundUpkeep = 6,
    KVShipActionCraftAttack = 8,
    KVShipActionCraftAttackDamage = 9,
    KVShipActionDogfightRun = 10,
    KVShipActionDogfightDamage = 11,
    KVShipActionAttackRun = 12,
    KVShipActionAttackRunDamage = 13,
    KVShipActionCraftDestroyed = 14,
    KVShipActionCraftCrewFate = 15,
    KVShipActionBoardingRun = 16,
    KVShipActionBoardingRunEffect = 17,
    KVShipActionCraftLaunch = 18,
    KVShipActionCraftLaunched = 19,
    KVShipActionCraftReturn = 20,
    KVShipActionCraftLands = 21,
    KVShipActionCraftCloses = 22,
    KVShipActionSaveCraft = 23,
    KVShipActionCraftHolds = 24,
    KVShipActionSaveCraftAgain = 25,
    KVShipActionTalentAnnounce = 26,
    KVShipActionTalentBuff = 27,
    KVShipActionTalentDebuffAnnounce = 28,
    KVShipActionTalentDebuff = 29,
    KVShipActionFire = 32,
    KVShipActionFireDamage = 33,
    KVShipActionBoarding = 34,
    KVShipActionCrewTalentAnnounce = 35,
    KVShipActionCrewTalentEffect = 36,
    KVShipActionTalentEffectAnnounce = 37,
    KVShipActionTalentEffect = 38,
    KVShipActionVictory = 39,
    KVShipActionDefeat = 40,
    KVShipActionDraw = 41,
    KVShipActionVictoryScreen = 42,
    KVShipActionDefeatScreen = 43,
    KVShipActionDrawScreen = 44,
    KVShipActionEnemyOrders = 46,
};

// The fixed priorities of a turn's shape.
constexpr int kShipActionLaunchPriority = 1001;
constexpr int kShipActionTalentPriority = 1000;
constexpr int kShipActionEnemyTalentPriority = -50;
constexpr int kShipActionUpkeepPriority = -97;
constexpr int kShipActionRangePriority = -98;
constexpr int kShipActionTurnStartPriority = -99;

struct KVShipCombatAction {
    KVFightShip* actorShip = nullptr;      // the ship that acts, as the fight holds it; null in codes 2 to 6
    KVFightShip* targetShip = nullptr;     // the other ship; null = not used
    KVFightCraft* craft = nullptr;         // the acting craft; null = not used
    KVFightCraft* targetCraft = nullptr;   // the craft acted upon; null = not used
    KVETalentModel* talent = nullptr;      // null = no talent
    KVEShipWeaponModel* weapon = nullptr;  // null = no weapon
    int value1 = -1;                       // -1 = not used (code 3: 1 advances the turn)
    int value2 = -1;                       // -1 = not used (codes 39 to 41: the end reason)
    int value3 = -1;
    int value4 = -1;
    int priority = 0;  // the greater is taken out first
    int type = 0;      // KVShipCombatActionType

    // A new entry of a kind: no references, every value -1.
    static KVShipCombatAction make(int type, int priority) {
        KVShipCombatAction action;
        action.type = type;
        action.priority = priority;
        return action;
    }
};
