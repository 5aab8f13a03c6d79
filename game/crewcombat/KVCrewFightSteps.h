// The steps of a crew fight's turns and of its fighters: a turn's start
// (initiative, poison and bleeding) and its effects (the end checks, the
// closing of the lines, bleeding, stun and morale of the fighter about to
// act, the end of a turn with its automatic talents), a move between two
// slots, an attack and its resolution (knock-backs, advances and
// counter-attacks), a talent on a friend or a morale talent on an enemy and
// their results, an escape, and the computer's choice for a fighter's turn.
// Each step is served from the fight's queues and queues what follows it;
// what a step shows goes to the fight's view, and what it asks of the game
// around the fight to the fight's game. The fight's opening (the first
// initiative, the stalkers and the story's opening block), a fallen
// fighter's fate, a surrender, victory, defeat and their results are steps
// too. No screen is needed: the crew combat screen serves its queue through
// one, and the rules tests and the benchmark play whole fights on one.
#pragma once

#include <string>

#include "game/crewcombat/KVCrewCombatAction.h"
#include "game/crewcombat/KVCrewCombatQueues.h"
#include "game/crewcombat/KVCrewFight.h"

class KVCrewFight;
class KVEGameCharacterModel;
class KVETalentModel;
class KVEWeaponModel;
class KVRunningGame;

class KVCrewFightSteps {
public:
    // Neither is retained; both outlive the steps.
    KVCrewFightSteps(KVCrewFight& fight, KVRunningGame& game) : fight(fight), game(game) {}

    // Serves the step when its code is one of these; false otherwise.
    bool serve(const KVCrewCombatAction& entry);

    void startMove(const KVCrewCombatAction& entry);              // 1
    void finishMove(const KVCrewCombatAction& entry);             // 2
    void beginAttack(const KVCrewCombatAction& entry);            // 5
    void resolveAttack(const KVCrewCombatAction& entry);          // 6
    void beginFriendlyTalent(const KVCrewCombatAction& entry);    // 7
    void resolveFriendlyTalent(const KVCrewCombatAction& entry);  // 8
    void beginMoraleTalent(const KVCrewCombatAction& entry);      // 9
    void resolveMoraleTalent(const KVCrewCombatAction& entry);    // 10
    void removeFighter(const KVCrewCombatAction& entry);          // 11
    void runTurnEffects(const KVCrewCombatAction& entry);         // 12
    void startTurn(const KVCrewCombatAction& entry);              // 13
    void runAiTurn(const KVCrewCombatAction& entry);              // 15
    void fallFighter(const KVCrewCombatAction& entry);            // 14
    void declareVictory();                                        // 16
    void declareDefeat(const KVCrewCombatAction& entry);          // 17
    void closeWon();                                              // 18
    void closeLost();                                             // 19
    void playOpeningBlock(const KVCrewCombatAction& entry);       // 20

    // The fight's fighters stand loaded: their first initiative (with the
    // stalkers it brings), then the first turn's effects and, on the first
    // turn, the story block the fight's row opens with.
    void open();
    // At the first initiative roll of a fight against an enemy captain or
    // officer, when our captain stalks leaders, each of our fighters with
    // the trait gets a stealth talent made for the fight.
    void grantStalkers();
    // Whether the player may surrender this fight; false with the reason.
    bool maySurrender(KVCrewFight::Refusal& refusal);
    // We lay down our weapons: some of ours fall by our standing with the
    // enemy, and the fight is lost.
    void surrender();
    // True once victory or defeat has been declared.
    bool hasEnded() const { return ended; }

    // Queues at most one automatic talent a side (ours first).
    void queueAutomaticTalents();
    // On the first showing of a fight whose fighters carry no initiative
    // yet (-1), every fighter, in turn order, rolls it at once and the
    // automatic talents of the roll are queued; true when they rolled.
    bool rollFirstInitiative();
    // Under auto combat the computer plays our side too.
    void setAutoCombat(bool on) { autoCombat = on; }

    // A step whose fighter has fallen does nothing; a turn's step still
    // hands the turn on, an automatic talent's does not.
    void passAction(const KVCrewCombatAction& entry);

private:
    void push(KVCrewCombatQueues::Queue queue, const KVCrewCombatAction& action);
    void pushTurnEffects();
    void hold(float normalDelay, float fastDelay);
    void floatOver(KVEGameCharacterModel* fighter, const std::string& text, bool praise);
    // A lost turn costs the configured initiative.
    void loseTurn(KVEGameCharacterModel* fighter, int configId);
    // The turn's checks of the fighter about to act; true when one ended its turn.
    bool bleedsOut(KVEGameCharacterModel* fighter);
    bool stunned(KVEGameCharacterModel* fighter);
    bool moraleBreaks(KVEGameCharacterModel* fighter);
    void actNow(KVEGameCharacterModel* fighter);
    void endOfTurn();
    // A push (of a target) or a step (of the mover itself) swaps the mover
    // with the fighter in the next slot; true when the swap was queued.
    bool pushPositionChange(KVEGameCharacterModel* mover, int change, int side, bool pushedByOther);
    bool counterAttack(const KVCrewCombatAction& entry, KVEWeaponModel* weapon);
    void pushAiChoice(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCharacterModel* target);
    // The talent's heal, cure, initiative and effect on one target.
    void friendlyTalentOn(const KVCrewCombatAction& entry, KVEGameCharacterModel* target);
    // Our fighters lose their passing effects when the fight ends.
    void clearEndEffects();
    // A lost fight in a vault takes its guardian machines with it.
    void collapseVaultMachines();

    KVCrewFight& fight;
    KVRunningGame& game;
    bool started = false;     // the first turn effects have run
    bool autoCombat = false;  // the computer plays our side
    bool ended = false;       // victory or defeat declared
};
