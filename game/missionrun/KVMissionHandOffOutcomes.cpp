/*
 * Plays out one hand-off option: resolve prepares the outcome with handOver, then a switch picks
 * the HandOffCase method that adds result lines, Rep, story flags and sometimes a crew fight. The
 * case keeps the port and a reference to its outcome, so numbers go straight into the outcome
 * while texts, flags, fights and win blocks go through the port. Draws that choose a branch are
 * asked of the port; draws that only size Rep or Morale come from GameRandom. Witness branches
 * that launch a fight set no win block, while those where he dies without one do.
 */
#include "game/missionrun/KVMissionHandOffOutcomes.h"

#include <string>

#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVMissionOutcome.h"
#include "game/missionrun/KVStoryOutcomePort.h"
#include "models/GameRandom.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"

namespace {

using HandOffSteps = KVMissionCaseSteps;

constexpr int kHandOffAssassins = 13;        // the crew fight of the witness's hand-off
constexpr int kHandOffRevolutionaries = 18;  // the crew fight of the prisoner's hand-off
constexpr int kHandOffWitnessDead = 5323;    // the win block when the witness dies without a fight
// The numbers from here to kHandOffDied are story flag types for state(), unlike
// kHandOffWitnessDead above, which goes to setWinBlock.
constexpr int kHandOffTeamMet = 5349;
constexpr int kHandOffCheckpoint = 5348;
constexpr int kHandOffAttacked = 5351;
constexpr int kHandOffDied = 5350;

const char* const kHandOffMelee =
    "Melee erupts at the edge of the security team during the hand-off, and trained killers lunge for Rell Ostin!";
const char* const kHandOffOperatives =
    "Our employer's operatives must have had different instructions: they charge straight at us.";
const char* const kHandOffSuccessAnyway =
    "Whatever the outcome of this fight, the mission will be a success, though we have damaged our employer's "
    "superior position in the legal battle. In the best case, we defeat the assassins and protect our own.";

// One hand-off being resolved. It holds references only, so it must not outlive the port; resolve
// makes one on the stack per call.
class HandOffCase {
public:
    // The outcome is fetched once and reused by the methods, so the port has to answer the same
    // object for as long as the case lives.
    HandOffCase(KVStoryOutcomePort& run) : run(run), outcome(run.outcome()) {}

    void smallTeam();
    void checkpoint();
    void coolInTheFace();
    void throwTheWitness();
    void celebration();
    void prisoner(bool pickUp);
    void installEnvoy();

private:
    void line(const char* text, const char* font = HandOffSteps::BodyFont) { run.addResultLine(text, "", font); }
    void state(int stateType) { run.setStoryFlag(stateType); }
    // Sets the outcome's fight flag and launches the fight on the port together, so the two stay
    // in agreement. It serves the witness cases; prisoner() repeats the pair with its own crew
    // fight.
    void attack() {
        outcome.startCrewCombat = true;
        run.launchCrewCombat(kHandOffAssassins, false, true);
    }
    // Saves are rolled against the stronger of the two ratings: military 3 and government 5 give
    // 5.
    int zoneOpposition() { return HandOffSteps::larger(run.zoneMilitaryRating(), run.zoneGovRating()); }
    void raiseMorale();

    KVStoryOutcomePort& run;
    KVMissionOutcome& outcome;
};

// The coin decides the ending. One side launches the fight and returns before any Rep is taken;
// the other kills the witness out of sight, costs Rep and closes on the win block. kHandOffTeamMet
// is set before the toss because both endings share it.
void HandOffCase::smallTeam() {
    line("We met the smaller starport security team and pushed the very nervous Rell Ostin into their care.");
    state(kHandOffTeamMet);
    if (run.randomCoin()) {
        line(kHandOffMelee);
        state(kHandOffAttacked);
        attack();
        return;
    }
    line(
        "Rell Ostin and his bodyguard left for the checkpoint, and we heard shots and screams before we reached our "
        "ship.");
    line("Word came back that the security team was ambushed and wiped out. Rell Ostin is dead.");
    line(
        "Our refusal to deliver the witness to the designated checkpoint has damaged our employer's position in the "
        "case.",
        HandOffSteps::ItalicFont);
    HandOffSteps::loseRep(outcome, 10);
    const int forLoss = halfPlusRandomHalf(8);
    outcome.forFactionRepGain -= forLoss;
    run.setWinBlock(kHandOffWitnessDead);
}

// No draw is made here: this option leads to the fight each time, and both flags are set before
// attack() launches it.
void HandOffCase::checkpoint() {
    line("We marched Rell Ostin straight to the designated checkpoint, and the air was thick with betrayal.");
    line(kHandOffMelee);
    state(kHandOffCheckpoint);
    state(kHandOffAttacked);
    attack();
}

// The fight comes whether or not the save passes. The save only sizes the gain with the for
// faction, drawn from 8 when passed and from 4 when failed. The against faction's change also goes
// up, by a draw from 4 that ignores the save.
void HandOffCase::coolInTheFace() {
    const bool passed = run.rollSkillSave(HandOffSteps::Intimidate, HandOffSteps::Resilience, zoneOpposition(), 0);
    const int againstGain = halfPlusRandomHalf(4);
    outcome.againstFactionRepChange += againstGain;
    const int forGain = halfPlusRandomHalf(passed ? 8 : 4);
    outcome.forFactionRepGain += forGain;
    line(
        "We marched Rell Ostin straight to the checkpoint. The assassins seemed not to show, and then battle erupted "
        "in the middle of the hand-off.");
    line(
        "Regardless of whether we win or lose this fight, the mission will be a success. In the best case, we "
        "defeat the assassins and protect our own.",
        HandOffSteps::ItalicFont);
    state(kHandOffCheckpoint);
    state(kHandOffAttacked);
    outcome.usedIntimidate = true;
    attack();
}

// There are three endings. A failed save brings the fight at once; a passed save draws once more
// and either brings the same fight or closes on the win block. The witness dies in each of them,
// but only the failed save also lowers the gain with the for faction.
void HandOffCase::throwTheWitness() {
    if (!run.rollSkillSave(HandOffSteps::Tactics, HandOffSteps::Wisdom, zoneOpposition(), 0)) {
        state(kHandOffTeamMet);
        line(
            "The assassins strike. Our team retreats into a defensive formation and drops Rell Ostin, who is cut "
            "down at once.");
        line(kHandOffOperatives);
        line(kHandOffSuccessAnyway, HandOffSteps::ItalicFont);
        attack();
        state(kHandOffTeamMet);
        state(kHandOffDied);
        HandOffSteps::loseRep(outcome, 8);
        const int forLoss = halfPlusRandomHalf(8);
        outcome.forFactionRepGain -= forLoss;
        return;
    }
    line(
        "The assassins strike. Our team makes a show of defending Rell Ostin while retreating, and he is cut down at "
        "once.");
    HandOffSteps::loseRep(outcome, 8);
    state(kHandOffDied);
    const int chance = run.randomBelow(100);
    // A draw of 29 still starts the fight and 30 goes on to the win block, so with draws from 0 to
    // 99 the fight comes 30 times in 100.
    if (chance <= 29) {
        line(kHandOffOperatives);
        line(kHandOffSuccessAnyway, HandOffSteps::ItalicFont);
        state(kHandOffTeamMet);
        attack();
        return;
    }
    line("The last witness lays dead.");
    run.setWinBlock(kHandOffWitnessDead);
}

// Each side shifts by 20 plus a draw of its own, so the two amounts can differ: draws of 1 and 4
// give -21 and +24.
void HandOffCase::celebration() {
    outcome.elapsedTurns += 6;
    const int againstLoss = randomBelow(5);
    outcome.againstFactionRepChange -= 20 + againstLoss;
    const int forGain = randomBelow(5);
    outcome.forFactionRepGain += 20 + forGain;
    line(
        "Our employer held a raucous celebration for all officers and crew. Spice and spice-beer were shared, and "
        "days passed before we crawled back to our ship.");
    raiseMorale();
}

void HandOffCase::raiseMorale() {
    // Each draw has its own statement, which fixes their order: limit first, then gain. Draws of 2
    // and 4 give a limit of 17 and a gain of 9.
    const int limitDraw = randomFrom1(5);
    const int limit = limitDraw + 15;
    const int gainDraw = randomFrom1(5);
    const int gain = gainDraw + 5;
    // The port answers how many members were raised; zero selects the line about maximum Morale.
    const int raised = run.raiseCrewMorale(limit, gain);
    const std::string text =
        raised >= 1 ? rowFormat("On our employer's generosity, %d of our crew gained +%d Morale.", raised, gain)
                    : std::string("Our crew is already at maximum Morale.");
    run.addResultLine(text, "icon_prop_spice.png", HandOffSteps::GoldFont);
}

// pickUp changes the wording only. A failed save runs straight into the ambush. A passed save
// shows the officers' line and then tosses a coin, so the ambush can still follow and both lines
// appear.
void HandOffCase::prisoner(bool pickUp) {
    if (run.rollSkillSave(HandOffSteps::Tactics, HandOffSteps::Wisdom, 0, 0)) {
        run.addResultLine(pickUp ? "The officers on duty at the security checkpoint react promptly and call in "
                                   "reinforcements as we arrive. The terse meeting is to the point, but our business "
                                   "is completed."
                                 : "The officers on duty at the lab's entrance quickly call for reinforcements when "
                                   "they realize who we are escorting.",
                          "icon_prop_shipdanger.png", HandOffSteps::BodyFont);
        if (!run.randomCoin()) {
            return;
        }
    }
    line(pickUp ? "As soon as the prisoner is in our custody we feel the crosshairs on our back: an armed band of "
                  "revolutionaries pours out of an alleyway, slashing and firing!"
                : "In the scarce moments as we prepare to hand the prisoner off, an armed band of revolutionaries "
                  "pours out of an alleyway, slashing and firing!");
    outcome.startCrewCombat = true;
    run.launchCrewCombat(kHandOffRevolutionaries, false, true);
}

// No save is rolled. A commander tour gives the title "Commander" and contact type 55, an emissary
// tour "Emissary" and 56, and any other mission type no title but also 56.
void HandOffCase::installEnvoy() {
    const int missionType = run.missionType();
    const char* title = missionType == KVMissionIds::kEmissarySeatingTour    ? "Emissary"
                        : missionType == KVMissionIds::kCommanderSeatingTour ? "Commander"
                                                                             : "";
    const int contactType = missionType == KVMissionIds::kCommanderSeatingTour ? 55 : 56;
    const std::string name = run.missionItemName();
    const int legal = run.missionItemLegal();
    // The item's legal value picks the gender: -1 and 7 give 0, all other values, 0 included, give
    // 1.
    const int gender = legal != -1 && legal != 7 ? 1 : 0;
    // Without a title the bare name is used, since the format would put a space in front of it.
    // The port gets both forms.
    const std::string who = *title != '\0' ? rowFormat("%s %s", title, name.c_str()) : name;
    run.installEnvoy(who, name, contactType, gender);
    outcome.usedNegotiate = true;
}

}  // namespace

// handOver runs before the switch, so whatever a case writes afterwards stands. An option without
// a case keeps the prepared outcome and still answers true.
bool KVMissionHandOffOutcomes::resolve(KVStoryOutcomePort& run, int optionId) {
    HandOffSteps::handOver(run.outcome(), false, false, false);
    HandOffCase handOff(run);
    switch (optionId) {
    case 5320:
        handOff.smallTeam();
        break;
    case 5321:
        handOff.checkpoint();
        break;
    case 5322:
        handOff.coolInTheFace();
        break;
    case 5323:
        handOff.throwTheWitness();
        break;
    case 5324:
        handOff.celebration();
        break;
    case KVMissionIds::kPrisonerPickUp:
    case 8023:
        handOff.prisoner(optionId == KVMissionIds::kPrisonerPickUp);
        break;
    case 6022:
        handOff.installEnvoy();
        break;
    case 6027:
        run.addResultLine("Our manifest, crew, cargo and passenger name have all been handed over to the dockmaster.",
                          "icon_prop_missions.png", HandOffSteps::GoldFont);
        break;
    default:
        break;
    }
    return true;
}
