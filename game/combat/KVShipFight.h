// A fight between our ship and one enemy ship, as rules: the two ships'
// fight state (their rows, the turn's range and boarding orders, the last
// contest's roll), the turn's order of actions in its two queues, a capital
// weapon's shot and its damage, the range contest, the small craft out
// (KVFightCraft) with their flights and attacks, and the fight's one end.
// It draws nothing and knows no screen: it reports what happens through its
// reactions (KVShipFightReactions), and the ship combat screen, which owns
// one, sends it the player's orders and plays what it reports. It knows the
// ships only as fight ships (KVFightShip): the screen hands it its two map
// figures as such, and rules tests plain ship states, without a stage.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "db/KVGameContext.h"

#include "game/combat/KVShipCombatEndCheck.h"
#include "game/combat/KVShipCombatQueues.h"
#include "game/combat/KVShipComponentDamage.h"
#include "game/combat/KVShipFightCraft.h"
#include "game/combat/KVShipFightReactions.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVEGameSmallCraftModel;
class KVEShipDeckCompartmentModel;
class KVEShipEffectModel;
class KVEShipWeaponModel;
class KVETalentModel;
class KVFightCraft;
class KVFightShip;
class KVMapShipSprite;
class KVRunningGame;
class KVShipFightCraft;
class KVShipFightReactions;
class KVXGameDataModel;
class KWGDataDb;
class KWGGameDb;

// What a ship ordered for the turn besides fire and talent: the range move
// (-1 advance, +1 retreat, 0 none), the boarding order (1 board, else none)
// and whether one of its craft got aboard the enemy this turn.
struct KVShipTurnOrders {
    int rangeMove = 0;
    int boardingOrder = 0;
    bool craftBoarded = false;
};

// A shot's roll: the scaled successes of attacker and defender, how it went
// (1 hit, -1 miss, -2 caught by a hunting craft), 1 for a critical, and the
// craft that caught it.
struct KVShotRoll {
    int attack = 0;
    int defence = 0;
    int result = 0;
    int critical = 0;
    KVFightCraft* interceptor = nullptr;  // not retained; null = none
};

// A ship with fewer crew than this cannot stand against a boarding.
constexpr int kShipFightFewestBoarders = 8;
// The reactor points a craft's launch costs its ship.
constexpr int kShipLaunchCost = 2;

// The contests a range roll decides.
enum KVRangeContest { KVRangeContestMove = 1, KVRangeContestBoarding = 2 };

// How the turn's range moves went: which side rolled its contest, and
// each roll (the mover's, the other's).
struct KVRangeMoves {
    bool weRolled = false;
    bool theyRolled = false;
    int ourRoll[2] = {0, 0};
    int theirRoll[2] = {0, 0};
};

// What a turn's pool of component damage did to a ship: the ranges of its
// crew's casualty rolls, and whether a compartment was left heavily damaged
// (the ship's systems are counted again).
struct KVComponentHits {
    KVCasualtyFigures casualties;
    bool heavy = false;
};

// What a repair talent did: whether it acted (and starts its cooldown),
// and whether it changed the ship's systems.
struct KVTalentRepair {
    bool activated = true;
    bool changed = false;
};

// A craft's pass at a target (a craft or a ship): the target's name, whether
// it may dodge and how likely, what its dodge is called in the log, and the
// craft's chance to hit.
struct KVCraftPass {
    KVFightCraft* craft = nullptr;
    std::string target;
    bool dodges = false;
    int dodge = 0;
    const char* dodgeKind = "";
    int hitChance = 0;
};

// The rows and handles a fight runs on; none is owned.
struct KVShipFightSetup {
    KVFightShip* ours = nullptr;
    KVFightShip* enemy = nullptr;
    KVEGameCombatPendingModel* pending = nullptr;  // the fight's row (retained by the fight)
    // The save (null: nothing written), the catalogues (null: no ship
    // effect rows) and the game's row (null: combat scale 1).
    KVGameContext context;
    KVShipFightReactions* reactions = nullptr;  // must be set
    KVShipFightCraft* craft = nullptr;          // null: the fight answers from its own craft
    KVRunningGame* game = nullptr;              // must be set for the upkeep, range and ending
};

class KVShipFight : public KVShipFightCraft {
public:
    // ---- Creation
    explicit KVShipFight(const KVShipFightSetup& setup);
    ~KVShipFight() override;
    KVShipFight(const KVShipFight&) = delete;
    KVShipFight& operator=(const KVShipFight&) = delete;

    // The fight opens and holds the save's files (KVRunningGame::holdSave)
    // until it ends or its ship is boarded: one coming back from a boarding
    // gathers the ships' effects again; one already over queues its end, any
    // other its first turn's start.
    void open();

    // ---- Queries
    KVFightShip* ourShip() const { return ours; }
    KVFightShip* enemyShip() const { return enemy; }
    KVEGameCombatPendingModel* pendingRow() const { return pending; }
    int range() const;
    // The other ship of the fight.
    KVFightShip* opponentOf(KVFightShip* ship) const { return ship == ours ? enemy : ours; }
    // The combat scale applied to one side's successes.
    double combatScale() const;

    // ---- The turn's start
    // Code 3: the turn started and, with advance, the save written and each
    // ship's effects gathered again; then our orders are awaited.
    void beginTurn(bool advance);
    // The turn's orders, talents and weapons ordered cleared, each ship's
    // marks cleared, its reactor points back and its weapons unfired; with
    // advance, the turn counted and written, and the effects that ran out
    // purged from the save.
    void startTurn(bool advance);
    // A ship's effects gathered again: the save's, its working
    // compartments', its captain's traits'.
    void gatherShipEffects(KVFightShip* ship);
    // A ship's weapons whose compartments are not offline.
    std::vector<KVEShipWeaponModel*> workingWeapons(KVFightShip* ship);

    // ---- The turn's order of actions
    // Runs a popped action: the turn's orders, shots, upkeep, range,
    // boarding, talents, the small craft's actions and the ending. False
    // for a code without a rule, which only uses up its interval.
    bool runRule(const KVShipCombatAction& action);
    void queueAction(const KVShipCombatAction& action);
    void queueFollowUp(const KVShipCombatAction& action);
    // One frame of the pump (see KVShipCombatQueues::pump).
    bool pump(float dt, bool paused, KVShipCombatAction& out);
    KVShipCombatQueues& getQueues() { return queues; }

    // ---- The turn's orders of range and boarding
    KVShipTurnOrders& ordersOf(KVFightShip* ship) { return ship == ours ? ourOrders : enemyOrders; }
    void clearTurnOrders();

    // ---- The turn's fire orders and talents
    // Our orders are sent: the log heads the turn's processing and the
    // enemy's plan comes first.
    void sendOrders();
    // A weapon of the ship ordered to fire at the other ship this turn: its
    // points paid and the weapon marked fired.
    void orderFire(KVFightShip* ship, KVEShipWeaponModel* weapon);
    // The turn's orders become queued actions: the talents, each shot with
    // its initiative (draws: one per shot, one more per intercept), the
    // craft's launches and flight plans, the strikes at the enemy ship, then
    // component damage, the range roll and the next turn's start.
    void queueTurn();
    // Our weapons whose shot the last queued turn holds, and those we
    // ordered in it (Repeat Firing Orders offers them again), by _id.
    const std::vector<int>& getFiredWeaponIds() const { return firedWeaponIds; }
    const std::vector<int>& getLastFiredWeaponIds() const { return lastFiredWeaponIds; }
    // The code 32 entries a ship ordered this turn, in order.
    std::vector<KVShipCombatAction>& fireOrdersOf(KVFightShip* ship) { return ship == ours ? ourFire : enemyFire; }
    // Our weapons ordered this turn.
    int getWeaponsOrdered() const { return weaponsOrdered; }
    void countWeaponOrdered(int delta) { weaponsOrdered += delta; }
    void resetWeaponsOrdered() { weaponsOrdered = 0; }
    // The talent a ship uses this turn (null = none; retained).
    void setChosenTalent(KVFightShip* ship, KVETalentModel* talent);
    KVETalentModel* getChosenTalent(KVFightShip* ship) const { return ship == ours ? ourTalent : enemyTalent; }
    // The crew member holding a talent (null when not aboard), and whether
    // a member pilots a launched craft.
    KVEGameCharacterModel* talentUser(KVFightShip* ship, KVETalentModel* talent);
    bool fliesLaunchedCraft(KVFightShip* ship, KVEGameCharacterModel* member);

    // ---- The plan of a turn
    // A ship's orders when the rules give them (the enemy's each turn; ours
    // too in a fight of two planned ships): a range or boarding order, its
    // fire, its craft's launches and one talent. Draws: a coin when the
    // vote is close, then the talent's roll.
    void planTurn(KVFightShip* ship);
    // A gun of type 1 may turn on the enemy craft at the ship's own side.
    bool weaponCanEngageCraft(KVEShipWeaponModel* weapon, KVFightShip* ship);

    // ---- Weapon fire
    // Where a floating number settles (two draws), drawn where the rules
    // reach the hit it shows.
    static KVNumberDrift drawNumberDrift();
    // The explosions of a ship or craft blown up, one a point (three draws
    // each: the picture, the delay, the size).
    static std::vector<KVBlast> drawBlasts(int points);
    // The shot of a weapon at a ship (draws: attack, defence, then the
    // interceptor's and the critical's).
    KVShotRoll rollShot(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon);
    // The damage of a shot that hit: hull, the component pool, the hostility
    // and a crippling effect; a hull brought to 0 runs the end check.
    void applyHit(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon, bool critical);
    // A hit that got through may cripple the target: the effect given, or 0.
    int rollCripple(KVEShipWeaponModel* weapon, KVFightShip* target);
    // A timed ship effect laid on a ship and written to the save.
    void grantShipEffect(int effectId, int turns, KVFightShip* ship);

    // ---- Component damage
    // The pilot of a destroyed craft (code 15): the enemy's dies; ours may
    // be saved (draws: the death save, then the survivor's health and
    // spirit).
    void craftPilotFate(KVEGameSmallCraftModel* row);
    // A ship's pool of points spread over its deck compartments (at most
    // five hits, each by the roller's weights), with the crew's casualty
    // figures it leaves. Draws: the roller, the sizes' damage, the
    // captain's wound on the bridge, a coin for a wrecked compartment.
    KVComponentHits componentDamage(KVFightShip* ship, int points);

    // ---- Talents
    // Codes 35, 37, 26 and 28: the talent is announced and its effect
    // follows (a strike at the enemy ship only after a hit this turn).
    void announceTalent(KVShipCombatAction action);
    // Code 36: a talent on one's own ship (buff, heal, repair, morale,
    // purges); code 38: a strike at the enemy ship.
    void resolveShipTalent(const KVShipCombatAction& action);
    void resolveStrikeTalent(const KVShipCombatAction& action);
    // A talent used: not again until its cooldown passes.
    void startCooldown(KVETalentModel* talent);
    // The talent's own buff on the user's ship.
    void grantUserBuff(KVETalentModel* talent, KVFightShip* user);
    // The most wounded of the crew healed, up to count of them.
    void healWoundedCrew(KVFightShip* ship, int count, int amount);

    // ---- The turn's upkeep (code 6)
    // Both ships' component damage of the turn (the enemy's first, with a
    // chance of experience for our crew in turns 3 to 9), then the end
    // check.
    void resolveUpkeep();
    void applyComponentDamage(KVFightShip* ship, int points);
    // A member brought below 1 health: 1 when they died (or the enemy's
    // captain fell), else 0.
    int applyCrewCasualties(KVFightShip* ship, KVEGameCharacterModel* member);
    // Our member's death save (draws 1 to 100), or a Revenant trait used up.
    bool deathSave(KVEGameCharacterModel* member);
    // The ship's summary and its weapons' damage read again.
    void refreshShipSystems(KVFightShip* ship);
    // The fight's records: a captain's log entry, a score counted, a job's
    // name.
    void logCaptainsLog(const std::string& text, int entryType);
    void countScore(int scoreType);
    std::string jobName(KVEGameCharacterModel* member);

    // ---- The turn's range and boarding orders (code 5)
    // A pursuit talent's roll (the enemy's, then ours), the boarding
    // talents' contests, both ships' range moves and one boarding attempt.
    void resolveRangeOrders();

    // ---- The boarding (code 34)
    // The crew fight's row written with the enemy's party, the boarding
    // counted and the save written; the queues are cleared and the ship
    // fight waits until the boarding is fought. With too few of the enemy
    // left to stand, the ship is won instead.
    void board(const KVShipCombatAction& action);
    // Up to four enemy fighters under the crew fight's row, each in a slot
    // of its own (draws: the engine's pick for a slot left over).
    void fillBoardingParty(int pendingId, int enemyShipId);

    // ---- Range and boarding contests
    // The opposed roll of a range move or a boarding; true when the actor
    // wins. Logs it and keeps the roll (lastRollOurs/Theirs: the actor's,
    // the opponent's).
    bool rollRangeContest(KVFightShip* actor, KVFightShip* opponent, int contest);
    int lastRollOurs() const { return lastRoll[0]; }
    int lastRollTheirs() const { return lastRoll[1]; }
    void setLastRoll(int actor, int opponent);
    // The range when the turn's range orders started resolving.
    int rangeAtStartOfMoves() const { return rangeAtStart; }
    void startRangeMoves();
    // Both ships' range moves of the turn from where they started: moves
    // agreed on need no roll, a pursuit talent (1 or 2 bands) runs the
    // other down, else each mover rolls its contest; a ship boarded at the
    // farthest range cannot flee. Range 6 queues the draw of the escape.
    KVRangeMoves resolveRangeMoves(int pursuit, bool ourBoarding, bool theirBoarding);

    // ---- The end
    // True when the fight has ended (its end is queued or done); else runs
    // the end checks and, when one holds, reports it and queues the ending.
    bool checkEnd();
    // Queues an ending (KVShipActionVictory, Defeat or Draw) with its reason
    // unless one is already queued: a fight ends once.
    void queueEnding(int type, int reason);
    // The queued ending runs: false when one already ran.
    bool beginEnding();
    bool hasEnded() const { return ended; }

    // ---- The result
    // Codes 39 to 41: the one ending recorded and written (a victory as a
    // story's win block may change it), the save committed, and its result
    // screen queued.
    void endFight(const KVShipCombatAction& ending);
    // What an ending records in the fight's row: its state, the reason and
    // the result type the result screens read (a defeat's by our captain,
    // our hull, the enemy captain's kind and our standing with its
    // faction). A victory's may still be changed by a story's win block
    // before the row is written.
    void recordVictory(int reason);
    void recordDefeat(int reason, int enemyFactionRep);
    void recordDraw(int reason);
    void writeResult();

    // ---- The small craft out in space (KVShipFightCraft.h answers from
    // these unless a rules test stands in)
    // The launched craft of a ship's side, and of the other (KVFightCraft;
    // never null).
    engine::CCArray* craftOf(KVFightShip* ship) const { return ship == ours ? ourCraft : enemyCraft; }
    engine::CCArray* otherCraftOf(KVFightShip* ship) const { return ship == ours ? enemyCraft : ourCraft; }
    // The ship's craft already out of their bays when the fight is opened
    // (one resumed from the save) join its side; a craft whose pilot is not
    // aboard is put back in its bay instead.
    void restoreLaunchedCraft(KVFightShip* ship);
    // The craft's effects as the save holds them, at a turn's start.
    void reloadCraftEffects();
    bool isCraftLaunched(int craftId, bool ofOurs);
    KVFightCraft* findCraft(int craftId);
    // A free slot 1 to 8 at the position, -1 when all are taken.
    int findFreeCraftSlot(KVFightCraft* craft, int position);
    // A timed ship effect laid on a craft and written to the save.
    void addCraftEffect(int effectId, int turns, KVFightCraft* craft);
    // The launch order of a ship's craft: it leaves its bay with the flight
    // plan as the turn is queued.
    void orderLaunch(KVFightShip* ship, KVEGameSmallCraftModel* row, KVETalentModel* plan);
    // The launch order taken back: its points are the ship's again.
    void cancelLaunch(KVFightShip* ship, KVEGameSmallCraftModel* row);
    int countLaunchedCraft(int side) override;
    int countCraftAtPosition(int side, int position) override;
    bool hasCraftOut(KVFightShip* ship) override;
    void readyCraft() override;
    void craftTalentQueued(KVFightShip* user, KVETalentModel* talent, bool friendly) override;
    int countCraftOut(int owner) override;
    KVFightCraft* pickCraftTarget(int position, int owner) override;
    int craftRowId(KVFightCraft* target) override;
    void queueLaunches(KVFightShip* ship) override;
    void queueFlightPlans(KVFightShip* own, KVFightShip* other) override;
    int purgeCraftEffects(KVFightShip* user, int category) override;
    void memberFell(KVFightShip* ship, KVEGameCharacterModel* member) override;
    bool interceptShot(KVFightShip* target, std::string& craftName) override;

    // ---- The craft's flights (codes 18 to 25)
    void launchCraft(KVShipCombatAction action);
    void applyLaunchTalent(const KVShipCombatAction& action);
    void landCraft(const KVShipCombatAction& action);
    void closeOnEnemyShip(KVShipCombatAction action, bool callout);
    void saveCraft(KVFightCraft* target);

    // ---- Attacks on and by small craft (codes 8 to 13, 16)
    void fireAtCraft(KVShipCombatAction action);
    void applyShipHitOnCraft(const KVShipCombatAction& action);
    void resolveDogfight(KVShipCombatAction action);
    void applyDogfightDamage(const KVShipCombatAction& action);
    void resolveAttackRun(KVShipCombatAction action);
    void applyAttackRunDamage(const KVShipCombatAction& action);
    void resolveBoardingRun(KVShipCombatAction action);
    // Where a weapon's shots at a craft land (a gun's bullets, a launcher's
    // missiles; none for the others), a dogfight's hits, and an attack
    // run's (a bomber's bombs, a rocket pod's rockets), as drawn.
    static std::vector<KVScatter> drawShotScatter(int weaponType, bool hit);
    static std::vector<KVScatter> drawDogfightHits();
    static std::vector<KVScatter> drawRunHits(int weaponType);

    // ---- A craft lost, and the talents that reach craft (14, 15, 17, 27, 29)
    void destroyCraft(KVShipCombatAction action);
    void resolveCraftCrewFate(const KVShipCombatAction& action);
    void resolveCraftSupportTalent(const KVShipCombatAction& action);
    void resolveAntiCraftTalent(const KVShipCombatAction& action);
    void resolveBoardingRunTalent(const KVShipCombatAction& action);

private:
    bool runCraftRule(const KVShipCombatAction& action);
    void removeCraft(KVFightCraft* target);
    void explodeCraft(KVFightCraft* target);
    void rebuildPilotEffects(KVEGameCharacterModel* pilot);
    KVFightCraft* findInterceptor(KVFightShip* target);
    void queueCraftStep(KVFightShip* own, KVFightShip* other, KVFightCraft* flying, int& atHome, int& away,
                        bool& boarded);
    void finishCraftHit(KVFightCraft* target, int total, bool critical);
    void logEnergyDamage(int radiation, int voidDamage, int radBonus, int voidBonus, float shield, const char* suffix);
    KVEShipEffectModel* planEffectOf(KVFightCraft* flying);
    void giveFlightXp(KVFightShip* own, KVFightCraft* flying, const char* attempt);
    int rollPass(const KVCraftPass& pass);
    int rollPassCritical(KVFightCraft* flying, KVEShipEffectModel* plan);
    void beginOrders();
    void breakUp(KVFightShip* ship);
    int purgeEffects(KVFightShip* ship, int category);
    void regatherEffects(KVFightShip* ship);
    void healByTalent(KVETalentModel* talent, KVFightShip* user, KVFightShip* target, int amount);
    KVTalentRepair repairEngine(KVETalentModel* talent, KVFightShip* user, KVFightShip* target,
                                KVEGameCharacterModel* owner, int amount);
    KVTalentRepair repairWeapons(KVETalentModel* talent, KVFightShip* user, KVFightShip* target,
                                 KVEGameCharacterModel* owner, int amount);
    KVTalentRepair repairComponents(KVETalentModel* talent, KVFightShip* user, KVFightShip* target,
                                    KVEGameCharacterModel* owner, int amount);
    void restoreMorale(KVETalentModel* talent, KVFightShip* user, KVFightShip* target, int skill);
    bool purgeByResult(KVETalentModel* talent, KVFightShip* user, KVFightShip* target, KVEGameCharacterModel* owner);
    int purgeDebuffs(KVETalentModel* talent, KVFightShip* target, KVEGameCharacterModel* owner);
    bool boardByTalent(KVFightShip* user, KVETalentModel* talent);
    void attemptBoarding(KVFightShip* ship, bool succeeded, bool delayed);
    void writePending();
    void applyWinBlock();
    int standingWith(int factionId) const;
    void woundCrew(KVFightShip* ship, int rolls, int health, int morale);
    void restoreBySavingTalent(KVFightShip* ship, KVEGameCharacterModel* member, KVETalentModel* saving, int gameTurn);
    void surviveWound(KVFightShip* ship, KVEGameCharacterModel* member);
    void recordDeath(KVFightShip* ship, KVEGameCharacterModel* member);
    void survivePilotLoss(KVEGameSmallCraftModel* row, KVEGameCharacterModel* pilot, KVETalentModel* talent,
                          int gameTurn);
    void queueTalent(KVFightShip* user);
    void queueFireOrders(std::vector<KVShipCombatAction>& orders, KVFightShip* own);
    int initiative(KVFightShip* ship);
    void fire(KVShipCombatAction action);
    void landShot(const KVShipCombatAction& action);
    void logRangeResult(KVFightShip* actor, KVFightShip* opponent, int contest, bool success, int actorRoll,
                        int opponentRoll);
    void spreadComponentDamage(KVFightShip* ship, int points, int& rolls, int& health, int& morale, bool& heavy);
    void tellLostFuelCapacity(KVEShipDeckCompartmentModel* compartment, int before);
    bool planTalent(KVFightShip* ship, int range, int a, int r, int fired, bool boardingMinded, bool fleeing);
    void addEffectRow(KVFightShip* ship, int effectId);
    void logShotDamage(KVFightShip* attacker, int soakedHull, float armor, float shield, int radiation, int voidDamage);

    KVFightShip* ours = nullptr;                    // not owned; the screen's figure or a plain state
    KVFightShip* enemy = nullptr;                   // not owned; likewise
    KVEGameCombatPendingModel* pending = nullptr;   // retained; the fight's row
    KWGGameDb* gameDb = nullptr;                    // not retained; null = nothing written
    KWGDataDb* dataDb = nullptr;                    // not retained; null = no effect rows
    KVXGameDataModel* gameData = nullptr;           // not retained; null = combat scale 1
    KVShipFightReactions* reactions = nullptr;      // not owned; the screen or a test
    KVShipFightCraft* craft = nullptr;              // not owned; the screen's craft, or a test's
    KVRunningGame* game = nullptr;                  // not owned; the screen, or a test's stand-in
    KVShipCombatQueues queues;                      // the main and follow-up queues and the pump's timer
    KVShipTurnOrders ourOrders;                     // our ship's range, boarding and craft marks this turn
    KVShipTurnOrders enemyOrders;                   // the enemy's
    std::vector<KVShipCombatAction> ourFire;        // code 32 entries of our orders
    std::vector<KVShipCombatAction> enemyFire;      // code 32 entries of the enemy's orders
    KVETalentModel* ourTalent = nullptr;            // retained; our talent of the turn, null = none
    KVETalentModel* enemyTalent = nullptr;          // retained; the enemy's, null = none
    int weaponsOrdered = 0;                         // our weapons ordered this turn
    std::vector<int> firedWeaponIds;                // our weapons whose shot was queued this turn
    std::vector<int> lastFiredWeaponIds;            // our weapons ordered in the turn last queued
    bool enemyPlanned = false;                      // the enemy's plan of this turn is made
    int lastRoll[2] = {0, 0};                       // the last range or boarding roll: actor, opponent
    int rangeAtStart = 0;                           // combat range when the range orders resolve
    bool queuedEnding = false;                      // an ending waits in the queue
    bool ended = false;                             // the fight's one ending has run
    bool brokenUp = false;                          // a ship has blown up: once a fight
    std::map<int, KVEShipEffectModel*> effectRows;  // retained; data ShipEffect rows by id, null = none
    engine::CCArray* ourCraft = nullptr;            // retained; our launched craft (KVFightCraft)
    engine::CCArray* enemyCraft = nullptr;          // retained; the enemy's
    KVFightCraft* interceptor = nullptr;            // not retained; the craft that caught the last shot
};
