// The rules of one crew fight over the game's rows, apart from any screen:
// the fighters (their rows hold health, morale, initiative, slot, side,
// talents and effects) in their two lines of four slots and in turn order,
// the closing of a line's gaps, the turn's start (initiative, poison and
// bleeding), the checks of the fighter about to act (bleeding, stun,
// morale), the end of a turn's effects, the hit roll and the damage of a
// hit (weapon, critical, piercing, soak, fire, plasma and radiation),
// knock-backs and counter-attacks, morale damage, heals, cures, effects put
// on a fighter, the initiative a talent costs, an escape, the checks of the
// player's orders, the computer's choices and the automatic talents, and
// whether the fight is won or lost, the fate of a fighter who falls, and
// the steps still to take in their two queues (each naming the fight's own
// fighters; `KVCrewFightSteps` takes them). Each draw is made from the
// game's one generator in the order the fight's rules make them, those of
// what a fight shows included. The crew combat screen owns one, serves its
// queued steps and draws what it reports through its view; the rules tests
// run one alone.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/crewcombat/KVCrewCombatQueues.h"
#include "game/crewcombat/KVCrewFightView.h"

class KVEEffectModel;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVETalentModel;
class KVEWeaponModel;
struct KVGameContext;
class KVRunningGame;
class KVXGameDataModel;
class KWGDataDb;
class KWGGameDb;

class KVCrewFight {
public:
    enum Outcome { Going, Won, Lost };
    // What an attack did to its targets.
    struct Strike {
        bool anyHit = false;
        bool anyFell = false;
    };
    // The morale check of the fighter about to act.
    enum Morale { Holds, NeverBreaks, SavedByTrait, Breaks };
    // What the computer does with a fighter's turn: use a talent on a
    // target, step to a neighbour's slot (target the neighbour, slot the
    // step), fall back on its stims, or wait.
    struct Choice {
        enum Kind { Use, Step, Fallback, Wait };
        Kind kind = Wait;
        KVETalentModel* talent = nullptr;         // Use and Fallback
        KVEGameCharacterModel* target = nullptr;  // Use, Fallback (the actor) and Step (the neighbour)
        int slot = -1;                            // Step
    };
    // Slots a side; slot 0 is the front.
    static constexpr int kSlots = 4;

    KVCrewFight() = default;
    ~KVCrewFight();
    KVCrewFight(const KVCrewFight&) = delete;
    KVCrewFight& operator=(const KVCrewFight&) = delete;

    // ---- Set-up
    // The catalogue and save the rules read and write, and the game's row
    // with the crew combat scale (null: 1).
    void useRows(const KVGameContext& game);
    // Who hears of each step; null nobody. Not retained.
    void setView(KVCrewFightView* view);
    KVCrewFightView* getView() const { return view; }
    KWGDataDb* getDataDb() const { return dataDb; }
    KWGGameDb* getGameDb() const { return gameDb; }
    // The fighter stands in its row's slot on its row's side, last in turn
    // order. Retained while it fights.
    void addFighter(KVEGameCharacterModel* fighter);
    // The fighters of the fight's row, from the save: the enemy's rows as
    // they are, ours as the members aboard (one who left the ship, or who
    // has no health left, is dropped from the fight's rows), each with its
    // talents (the basic stims first) and the gear of its side's equipment
    // level, standing in its side's slots in the order the rows come, then
    // in turn order. Answers them in the order they came.
    std::vector<KVEGameCharacterModel*> loadFighters(KVEGameCombatPendingModel* row, KVRunningGame& game);
    // True when an enemy captain or officer stands in the enemy's line.
    bool enemyLeaderFights() const;

    // ---- The lines and the turn order
    // The fighter in a slot of a side (-1 ours, 1 the enemy's); null none.
    KVEGameCharacterModel* fighterAt(int side, int slot) const;
    int fighterCount(int side) const;
    bool onField(const KVEGameCharacterModel* fighter) const;
    const std::vector<KVEGameCharacterModel*>& turnOrder() const { return order; }
    // The higher initiative first, then the higher Resilience.
    static bool compareInitiative(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b);
    void sortByInitiative();
    // Takes a fighter off its line and out of the turn order; it is kept
    // (the steps still queued may name it) until the fight ends.
    void takeOff(KVEGameCharacterModel* fighter);
    // Each line's fighters step forward over the empty slots; answers those
    // that moved (their rows hold the new slots), ours first, front first.
    std::vector<KVEGameCharacterModel*> closeLines();
    // Whoever holds slot to of the side's line when the mover steps there:
    // the one it swaps places with (null: the place is empty).
    KVEGameCharacterModel* movePartner(int side, const KVEGameCharacterModel* mover, int to) const;
    // The mover ends in slot to and whoever held it in the mover's old
    // slot, on the side's line; answers that partner (null: none).
    KVEGameCharacterModel* swapSlots(int side, KVEGameCharacterModel* mover, int to);
    // Won when the enemy's line is empty, lost when ours is.
    Outcome outcome() const;
    // The fighter leaves the fight (a shuttle's escape): off the field and
    // out of the save's fight rows.
    void escape(KVEGameCharacterModel* fighter);
    // Keeps the fighter's slot and initiative in the save's fight rows.
    void saveSlot(KVEGameCharacterModel* fighter);

    // ---- The steps still to take, in their two queues
    KVCrewCombatQueues& queues() { return pending; }
    // A fighter fell: its fate is the next step.
    void queueFall(KVEGameCharacterModel* fighter);
    // A talent read or made for a queued step, kept until the fight ends.
    void keepTalent(KVETalentModel* talent);

    // ---- Turns
    // Every fighter, in turn order, rolls its initiative and takes its
    // poison and bleeding; answers those who fell, in that order.
    std::vector<KVEGameCharacterModel*> startTurn();
    // At a turn's end every passing effect loses a turn, and those at their
    // last go (the save's rows first); lasting effects (kinds 3 to 6) stay.
    void expireEffects();
    // The bleeding of the fighter about to act: true when it bled out.
    bool bleedsOut(KVEGameCharacterModel* fighter);
    // True when the fighter about to act is stunned.
    bool rollStunned(KVEGameCharacterModel* fighter);
    // The words of a saving trait go in savedBy.
    Morale checkMorale(KVEGameCharacterModel* fighter, std::string& savedBy);
    // A lost turn (stun, broken morale) costs the configured initiative; a
    // configured cost below 1 would offer the same fighter again and again,
    // so such a turn costs the fighter's whole initiative instead.
    void loseTurn(KVEGameCharacterModel* fighter, int configuredCost);

    // ---- Talents' weapons and effects, read once a fight
    // The weapon a fighter uses with a talent (an empty row when none).
    KVEWeaponModel* weaponFor(KVEGameCharacterModel* attacker, KVETalentModel* talent);
    // The talent's effect plus its weapon's.
    KVEEffectModel* talentEffect(KVETalentModel* talent, KVEWeaponModel* weapon);
    // True when one of the fighter's effects carries that stealth bonus
    // (the marks of block, counter and Stealth Mode).
    static bool hasMark(const KVEGameCharacterModel* fighter, int stealthBonus);
    // Rebuilds the fighter's effect list and sum from its rows. A maximum
    // the rebuild lowers (a buff gone) takes the health or morale above it
    // with it, as a heal stops at the maximum; the save keeps the new value.
    void reloadEffects(KVEGameCharacterModel* fighter);

    // ---- Attacks
    // Those a talent aimed at target on a side reaches: the target while it
    // stands, or everyone in the talent's range of slots.
    std::vector<KVEGameCharacterModel*> targetsOf(KVETalentModel* talent, KVEGameCharacterModel* target,
                                                  int side) const;
    // The attack of a talent on its targets (the aimed target with the roll
    // already made, the others rolled now): the hits, their effects, and
    // what the attack costs and gives its attacker (a free action, such as
    // a counter, costs no initiative).
    Strike strike(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                  int targetRoll, int side, bool freeAction);
    // The fighter a push (of a target) or a step (of the mover itself) swaps
    // the mover with, one slot over; null when the line's end, an empty slot
    // or an immovable or pinned mover (which it says) stops it.
    KVEGameCharacterModel* swapPartner(KVEGameCharacterModel* mover, int change, int side, bool pushedByOther);
    // A counter-attack answers from the front two slots. Two fighters who
    // both counter could answer each other for ever at no cost; a chain of
    // counters ends after a few, and a paid attack starts a new chain.
    void startPaidAttack() { counterChain = 0; }
    bool mayCounter(const KVEGameCharacterModel* defender, const KVEGameCharacterModel* attacker) const;
    // The defender's counter talent (null none); one found counts in the chain.
    KVETalentModel* counterTalent(KVEGameCharacterModel* defender);
    // Half the counters cost the defender its guard.
    void dropCounterGuard(KVEGameCharacterModel* defender);
    // 1 hit, 0 tie, -1 miss or block.
    int rollHit(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* defender);
    // A hit on one target: morale damage of a morale attack, physical and
    // elemental damage, dealt; answers the damage dealt.
    int hitOnTarget(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target, bool& fell,
                    bool& pierced, bool& moraleDone);
    // The result line of a hit.
    void logHitResult(KVEGameCharacterModel* attacker, KVEGameCharacterModel* target, KVETalentModel* talent, int total,
                      bool pierced, bool fell);
    // True when the fighter's health fell below 1.
    bool dealDamage(KVEGameCharacterModel* fighter, int amount, bool pierced);
    // The spirit actually lost.
    int dealMoraleDamage(KVEGameCharacterModel* fighter, int amount);

    // An automatic talent ready to fire: whose, on whom, and its queue code.
    struct Automatic {
        KVETalentModel* talent = nullptr;
        KVEGameCharacterModel* owner = nullptr;
        KVEGameCharacterModel* target = nullptr;
        int actionType = 0;
    };

    // Why an order of the player is refused: a toast's title and text.
    struct Refusal {
        std::string title;
        std::string text;
    };

    // ---- The player's orders
    // The weapon and boarding-craft checks of a talent the player chooses;
    // false with the reason when it may not be used.
    bool mayChooseTalent(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCombatPendingModel* row,
                         Refusal& refusal);
    // The checks of an attack on the chosen enemy, in order.
    bool mayAttack(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCharacterModel* target,
                   Refusal& refusal);

    // ---- The computer's side
    Choice chooseFor(KVEGameCharacterModel* actor);
    // The automatic talents of the fight's row's turn that fire, at most
    // one a side, ours first.
    std::vector<Automatic> automaticTalents(KVEGameCombatPendingModel* row);
    // The queue code a chosen talent starts with: an attack, a talent on a
    // friend (or oneself) or a morale talent on an enemy.
    static int actionTypeOf(const KVETalentModel* talent);
    // Whether a slot of a side lies in [lo, hi], the range slid forward on a
    // line of fewer than four fighters.
    bool inWindow(int lo, int hi, int side, int slot) const;
    static bool isStealthed(const KVEGameCharacterModel* fighter);
    // True when one of the fighter's active effects is that effect.
    static bool hasEffect(const KVEGameCharacterModel* fighter, int effectId);
    // The lower morale, and the lower share of health, first.
    static bool compareMorale(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b);
    static bool compareHealthFraction(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b);

    // ---- Talents
    // Lowers a fighter's initiative; answers the amount.
    int spendInitiative(KVEGameCharacterModel* fighter, int amount);
    // What a talent costs its user; one that would cost nothing spends what
    // initiative is left (capAtScore: never more than is left).
    void spendTalentInitiative(KVEGameCharacterModel* actor, KVETalentModel* talent, bool capAtScore);
    // A heal of the talent's kind on the target in the fight's turn;
    // answers the words shown over it, empty when the talent heals nothing.
    std::string heal(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCharacterModel* target,
                     int combatTurn);
    // The effects a talent's result cures on its target (or its user).
    void cure(KVETalentModel* talent, KVEGameCharacterModel* actor, KVEGameCharacterModel* target);
    // Puts an effect on the fighter for some turns, in the save too; a
    // harmful one may be resisted, and one of a single-kind group replaces
    // the fighter's other of that kind.
    void applyEffect(int effectId, int turns, KVEGameCharacterModel* fighter);
    void deleteEffectKinds(KVEGameCharacterModel* fighter, std::initializer_list<int> kinds);

    // ---- A fallen fighter's fate
    // What a fall came to: whether the fighter died (rather than
    // survived), and whether our captain's death ended the game.
    struct Fall {
        bool died = true;
        bool gameOver = false;
    };
    // The fate of a fighter of a side who fell: an enemy is gone from the
    // game (its story rows written); one of ours survives by the game's
    // defeat mode, its death save or its Revenant trait (whose save is used
    // up), or dies for good, and our captain's death ends the game. The
    // fighter leaves the field, the save and the captain's log say what
    // happened, the score counts it, and the fall of our last fighter marks
    // the fight's row lost. A fighter already off the field falls only once.
    Fall fall(KVEGameCharacterModel* fighter, int side, KVEGameCombatPendingModel* row, KVRunningGame& game);
    // The fight's row says it is lost.
    void writeDefeat(KVEGameCombatPendingModel* row);

    // ---- What the fight shows, drawn from its dice
    // A seeded fight plays out the same shown or not, so the draws of what
    // it shows are the fight's own, made where the rules reach them.
    // Where the sparks of an attacker's hit land.
    static KVCrewFightView::Scatter scatterOf(const KVEGameCharacterModel* attacker);
    // How a machine that falls blows up.
    static KVCrewFightView::Blasts drawBlasts();
    // How long (1 to 4 s) each fighter, in turn order, waits before it first
    // takes its stand.
    std::vector<int> drawStandingWaits() const;

private:
    KVEGameCharacterModel* loadFighter(KVEGameCharacterModel* row, int slot, int equipmentLevel,
                                       KVEGameCombatPendingModel* fightRow, KVRunningGame& game);
    // The best ship weapon among a ship's decks (at least floor).
    int shipWeaponLevel(int shipId, int floor) const;
    KVEWeaponModel* realWeaponFor(KVEGameCharacterModel* fighter, KVETalentModel* talent);
    bool aiMayAttackWith(KVEGameCharacterModel* actor, KVETalentModel* talent, int slot);
    KVEGameCharacterModel* aiFriendTarget(KVETalentModel* talent, int side);
    KVEGameCharacterModel* aiEnemyTarget(KVEGameCharacterModel* actor, KVETalentModel* talent, int slot, bool& jobFlag);
    // The target of an automatic talent of a side; null when it does not fire.
    KVEGameCharacterModel* automaticTarget(KVETalentModel* talent, int side, KVEGameCharacterModel* owner,
                                           KVEGameCombatPendingModel* row);
    bool automaticFriendReady(KVETalentModel* talent, KVEGameCharacterModel* owner, KVEGameCombatPendingModel* row);
    KVEGameCharacterModel* automaticEnemyTarget(KVETalentModel* talent, KVEGameCharacterModel* owner);
    KVEGameCharacterModel* fighterByCharacterId(int gameCharacterId) const;
    // The neighbour toward the fighter's best slot when they may swap; null none.
    KVEGameCharacterModel* aiStepPartner(KVEGameCharacterModel* actor, int& step);

    int physicalDamage(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                       bool& pierced);
    int elementDamage(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target);
    bool blocked(KVEGameCharacterModel* attacker, KVEGameCharacterModel* defender, KVEWeaponModel* weapon, int attack,
                 int defence);
    // One target's hit: its reaction, damage, fall or effects, and the log.
    void strikeTarget(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                      Strike& result);
    void floatOver(KVEGameCharacterModel* fighter, const std::string& text, int tone, float rise);
    // Whether our member survives its fall; save is the death save when one was rolled.
    bool survives(KVEGameCharacterModel* member, KVRunningGame& game, int& save, bool& rolled);
    void writeFate(KVEGameCharacterModel* member, bool died, bool rolled, int save, KVRunningGame& game);
    void writeCaptainsLog(int entryType, const std::string& text, KVRunningGame& game);
    void countScore(int scoreType, KVRunningGame& game);
    void restoreSurvivor(KVEGameCharacterModel* member, KVRunningGame& game);
    void detail(const std::string& text);
    std::map<int, KVEGameCharacterModel*>* lineOf(int side);
    const std::map<int, KVEGameCharacterModel*>* lineOf(int side) const;

    KWGDataDb* dataDb = nullptr;                         // not retained
    KWGGameDb* gameDb = nullptr;                         // not retained
    KVXGameDataModel* gameData = nullptr;                // not retained; null: scale 1
    KVCrewFightView* view = nullptr;                     // not retained; null nobody
    std::vector<KVEGameCharacterModel*> order;           // retained; on the field, in turn order
    std::vector<KVEGameCharacterModel*> fallen;          // retained; taken off the field, kept to the end
    KVCrewCombatQueues pending;                          // the steps still to take
    std::vector<KVETalentModel*> keptTalents;            // retained; talents of queued steps
    std::map<int, KVEGameCharacterModel*> ours;          // not retained (order holds them); by slot
    std::map<int, KVEGameCharacterModel*> theirs;        // not retained (order holds them); by slot
    std::map<KVETalentModel*, KVEWeaponModel*> weapons;  // retained values; by talent
    std::map<KVETalentModel*, KVEEffectModel*> effects;  // retained values; by talent
    int counterChain = 0;                                // counters answered since the last paid attack
};
