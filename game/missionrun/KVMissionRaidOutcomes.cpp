/*
 * Resolves the chosen order of the raid and related story steps, found by option id in resolve.
 * Each case writes result lines through the port, and many also roll a skill save, cost reputation
 * or start crew or ship fights. The functions share the run's outcome object, whose flags record
 * that a crew battle starts and whether it has been created already. An ambush in the enclave only
 * prepares its battle by changing the step's action, while the landing-field orders launch theirs
 * directly.
 */
#include "game/missionrun/KVMissionRaidOutcomes.h"

#include <string>

#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVMissionOutcome.h"
#include "game/missionrun/KVStoryOutcomePort.h"
#include "models/GameRandom.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

using RaidSteps = KVMissionCaseSteps;

constexpr int kRaidAlarmed = 14;  // the landing field's defenders, ready for us
// The defenders caught off guard have a fight of their own: the heirs'
// first duel is fight 15.
constexpr int kRaidSurprised = 33;  // the landing field's defenders, caught off guard
// A step action for setStepAction, not a fight number like the two constants above.
constexpr int kRaidCrewBattle = 8;
// Story flag raised only when the jamming or stealth roll fails; the frontal assault leaves it
// alone.
constexpr int kRaidAlarmState = 5422;
const char* const kRaidGood = "icon_event_good.png";
const char* const kRaidWarning = "icon_event_warning.png";

// The landing-field raid by jamming (5407) or by stealth (5408).
void raidLandingField(KVStoryOutcomePort& run, bool stealth) {
    KVMissionOutcome& outcome = run.outcome();
    outcome.usedStealth = stealth;
    outcome.startCrewCombat = true;
    outcome.crewCombatCreated = true;
    const int opposition = halfPlusRandomHalf(10);
    const bool passed = stealth ? run.rollSkillSave(RaidSteps::Stealth, RaidSteps::Wisdom, opposition, 0)
                                : run.rollSkillSave(RaidSteps::Electronics, RaidSteps::Quickness, opposition, 0);
    // Starts as the alarmed fight, so only a passed roll has to change it.
    int encounter = kRaidAlarmed;
    if (passed) {
        RaidSteps::loseRep(outcome, 8);
        run.addResultLine(stealth ? "Intermittent patrols allowed our small team to slip through the perimeter and "
                                    "onto the landing field before being spotted. No one will escape the lab now."
                                  : "Heavy jamming knocked out their outer sensors and allowed our team to reach the "
                                    "landing field before being spotted. No one will escape the lab now.",
                          kRaidGood, RaidSteps::GoldFont);
        encounter = kRaidSurprised;
    } else {
        run.addResultLine(stealth ? "Our infiltration team nearly reached the landing field, but a unseen spotter "
                                    "gave away our approach. As warning klaxons break the silence the landing field "
                                    "is a flurry of activity. Our best chance is a direct assault!"
                                  : "Whoever is running the sensory network at the lab caught on to our interference "
                                    "immediately. As warning klaxons break the silence the landing field is a flurry "
                                    "of activity. Our best chance is a direct assault!",
                          kRaidWarning, RaidSteps::RedFont);
        run.setStoryFlag(kRaidAlarmState);
    }
    run.launchCrewCombat(encounter, false, false);
}

// The frontal assault: the draw only picks the line.
void raidFrontalAssault(KVStoryOutcomePort& run) {
    KVMissionOutcome& outcome = run.outcome();
    // A draw of 25 gives the spotter line and 26 the off-guard line. Either way fight 14 is
    // launched, without a skill roll or a reputation loss.
    if (randomBelow(100) < 26) {
        run.addResultLine(
            "With weapons hot, our combat team charges the landing field. An unseen spotter must have "
            "given away our approach because they are ready for us!",
            kRaidWarning, RaidSteps::RedFont);
    } else {
        run.addResultLine(
            "With weapons hot, our combat team charges the landing field and catches their defenses "
            "off guard. No one will escape the lab today! ",
            kRaidGood, RaidSteps::GoldFont);
    }
    outcome.startCrewCombat = true;
    run.launchCrewCombat(kRaidAlarmed, false, false);
    outcome.crewCombatCreated = true;
}

// The ambush in the enclave: the step becomes a crew battle that the
// common outcome creates.
void raidAmbush(KVStoryOutcomePort& run, const char* text) {
    KVMissionOutcome& outcome = run.outcome();
    run.addResultLine(rowFormat(text, factionShortName(run.zoneFactionId())), kRaidWarning, RaidSteps::GoldFont);
    run.setStepAction(kRaidCrewBattle);
    outcome.startCrewCombat = true;
    outcome.crewEnemyType = 5;
    RaidSteps::loseRep(outcome, 16);
}

// The enclave's approaches: the approach's line and its roll.
struct RaidEnclaveWay {
    int option;
    int skill;
    int attribute;
    const char* line;
};
// Must stay in option order without gaps, since resolve uses the id minus 5122 as the index: 5124
// picks row 2, the intimidation.
const RaidEnclaveWay kRaidEnclaveWays[] = {
    {5122, RaidSteps::Stealth, RaidSteps::Quickness,
     "Security patrols were tight, but our small team got past them into the Veyra enclave late at night without "
     "meeting a single adept of the Lattice Order."},
    {5123, RaidSteps::Electronics, RaidSteps::Wisdom,
     "A faulty access terminal at a power station on the north side of the Veyra enclave let us access some of the "
     "hospital records transmissions."},
    {5124, RaidSteps::Intimidate, RaidSteps::Strength,
     "Asking around to find a staffer took some time, but once we cornered him, he was too terrified to hold out "
     "against our line of questioning."},
};

// There are three endings. A failed roll leads to the ambush and a loss of 16; a passed roll costs
// 8; a passed roll with an unlucky draw costs 8 and then the ambush's 16 as well.
void raidEnclave(KVStoryOutcomePort& run, const RaidEnclaveWay& way) {
    KVMissionOutcome& outcome = run.outcome();
    RaidSteps::handOver(outcome, way.option == KVMissionIds::kRaidEnclaveIntimidate, false,
                        way.option == KVMissionIds::kRaidEnclaveStealth);
    // Finding the staffer takes 5 turns, counted before the roll, so they are spent on failure
    // too.
    if (way.option == KVMissionIds::kRaidEnclaveIntimidate) {
        outcome.elapsedTurns += 5;
    }
    const int opposition = halfPlusRandomHalf(10);
    const bool passed = run.rollSkillSave(way.skill, way.attribute, opposition, 0);
    const char* approach = way.line;
    if (!passed) {
        // The approach's own line is shown even on failure, because the team got in; what went
        // wrong is told by the ambush line after it.
        run.addResultLine(approach, kRaidGood, RaidSteps::GoldFont);
        raidAmbush(run, "The ambush by the %s team is sudden and violent. They come in shooting.");
        return;
    }
    RaidSteps::loseRep(outcome, 8);
    run.addResultLine(approach, kRaidGood, RaidSteps::GoldFont);
    // A second chance of ambush after a passed roll: a draw of 40 or more ends the raid here, 39
    // or less goes on to the fight.
    if (randomBelow(100) > 39) {
        return;
    }
    raidAmbush(run,
               "We were so close to getting out ... but the ambush by the %s team is sudden and violent. They "
               "come in shooting.");
}

// The story event that sets off three crew battles at once.
void raidEraBattles(KVStoryOutcomePort& run) {
    run.runEraEvent(9036, 0);
    KVMissionOutcome& outcome = run.outcome();
    outcome.startCrewCombat = true;
    // The two flags differ in each of these calls, so reordering the fights means more than
    // swapping their numbers.
    run.launchCrewCombat(45, false, true);
    run.launchCrewCombat(46, false, false);
    run.launchCrewCombat(41, true, false);
    outcome.crewCombatCreated = true;
}

// The fights do not follow the option order: 4202 gives 30 and 4203 gives 29. The default serves
// 4205, the only other id resolve passes in.
int raidCrewEncounter(int optionId) {
    switch (optionId) {
    case 4202:
        return 30;
    case 4203:
        return 29;
    case 4204:
        return 31;
    default:
        return 32;
    }
}

}  // namespace

// Returns false for the ship fights and the story event with its three battles, and true for the
// rest, crew fights included. An option id not listed changes nothing and returns true.
bool KVMissionRaidOutcomes::resolve(KVStoryOutcomePort& run, int optionId) {
    switch (optionId) {
    case 5405:
        run.addResultLine("The indie spice tender quickly arranges a room.", kRaidGood, RaidSteps::BodyFont);
        return true;
    case 5407:
    case KVMissionIds::kLandingFieldStealth:
        // Both ids share one function; 5407 makes the flag false and so takes the jamming side.
        raidLandingField(run, optionId == KVMissionIds::kLandingFieldStealth);
        return true;
    case 5409:
        raidFrontalAssault(run);
        return true;
    case KVMissionIds::kAcademyMedicalFacility:
    case 5416:
        run.addResultLine(rowFormat("Even the short transfer of Master Oru from our ship's limited medical "
                                    "capabilities to %s is rough on his health, but his will to live burns and he is "
                                    "holding on.",
                                    optionId == KVMissionIds::kAcademyMedicalFacility ? "the academy's medical facility"
                                                                                      : "the grav medical facility"),
                          kRaidGood, RaidSteps::BodyFont);
        return true;
    case 5122:
    case 5123:
    case 5124:
        // The three case labels keep the index between 0 and 2. Adding a label needs a matching
        // row in the table.
        raidEnclave(run, kRaidEnclaveWays[optionId - 5122]);
        return true;
    case 4202:
    case 4203:
    case 4204:
    case 4205:
        run.launchCrewCombat(raidCrewEncounter(optionId), true, true);
        return true;
    case 5131:
        // The same order serves two missions: the second warrant ambush gets ship fight 18, any
        // other mission type 17.
        run.launchShipCombat(run.missionType() == KVMissionIds::kSecondWarrantAmbush ? 18 : 17, true, 0);
        return false;
    case 6603:
    case 6604:
        run.launchShipCombat(optionId == KVMissionIds::kCorneredPiratesFirstVoidBattle ? 5 : 6, true, 0);
        return false;
    case 9033:
        raidEraBattles(run);
        return false;
    default:
        return true;
    }
}
