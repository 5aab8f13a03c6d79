/*
 * Plays out the court scenes and the searches for a fugitive or a witness. resolve builds a
 * short-lived CourtCase, and the option id picks either one of its methods or a row of
 * kCourtTrails, which followTrail runs with the same code for each row. The cases write turns,
 * Rep, money and failure straight into the outcome owned by the port, and send result lines, log
 * entries and story effects through the port itself. Each case ends with handOver, which
 * overwrites the approach flags and clears the combat ones.
 */
#include "game/missionrun/KVMissionCourtOutcomes.h"

#include <string>

#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVMissionOutcome.h"
#include "game/missionrun/KVStoryOutcomePort.h"
#include "models/GameRandom.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"
#include "models/KVStoryIds.h"

namespace {

using CourtSteps = KVMissionCaseSteps;

constexpr int kCourtHostStoryId = KVStoryIds::kRivalHouseContact;  // the princess who hosts the arbiter
// Story flag raised when the meeting with the heiress is noticed.
constexpr int kCourtHeiressWatched = 5127;
const char* const kCourtRep = "icon_prop_rep.png";
const char* const kCourtSpacerTitle = "Failed attempt to pick up Wen Alder's trail";
const char* const kCourtFugitiveLine =
    "She is likely to operating on this system for a while, and we will have a chance to catch her on her ship.";

// The trail tests at the spice hall and starport (5103 to 5107).
struct CourtTrail {
    // Matched against the chosen option id in resolve; ids must stay unique in the table.
    int option;
    int skill;
    int attribute;
    bool bribe;    // a quarter of the step's payment, paid before the roll; Zs opposes
    int passLoss;  // halfPlusRandomHalf argument of the Rep loss on a pass
    // Halves the drawn loss in whole numbers, so a draw of 3 costs 1.
    bool halvePassLoss;
    int failLoss;
    bool failTakesLonger;  // a failure takes exactly 5 turns
    int prunedAction;      // the action of the next segment's step a test drops
    const char* passLine;
    const char* secondLine;
    const char* failLine;
    // Heads the log entry posted when the roll fails.
    const char* failTitle;
    // This flag and the next go to handOver whether the roll passes or fails.
    bool intimidate;
    bool stealth;
};
// Rows are filled by position. A field added to or moved in CourtTrail must change at the same
// place in every row, since neighbouring ints or bools in the wrong order still compile.
const CourtTrail kCourtTrails[] = {
    {5103, CourtSteps::Negotiate, CourtSteps::Charisma, true, 4, false, 4, false, 12,
     "A few well-greased palms can go a long way. With credits on the table, one spice tender and a starport "
     "dockmaster got talking.",
     "Between the two of them, we learned the system Wen Alder was headed to and the boarding house where we might "
     "find him.",
     "Our bribes earned us sharp looks and curt warnings. Mouths clammed shut whenever we asked about Wen Alder, and "
     "we have lost his trail permanently.",
     kCourtSpacerTitle, true, false},
    {5104, CourtSteps::Intimidate, CourtSteps::Resilience, false, 8, false, 8, true, 12,
     "Our strong-arm approach cowed some of the spice tenders and entertainers in the hall to talk. It turns out he "
     "did not stay long here.",
     "One of the spice tenders named the system Wen Alder was headed to and the boarding house where he stays.",
     "Forcing answers out of the spice tenders backfired. Local security started tailing us, and our hopes of "
     "finding Wen Alder's trail have dried up.",
     kCourtSpacerTitle, true, false},
    {5105, CourtSteps::Electronics, CourtSteps::Wisdom, false, 4, false, 4, true, 12,
     "We infiltrated the starport's surveillance and records system from a terminal and dug up data on Wen Alder's "
     "movements and destination.",
     "He quickly took passage on a merchant ship heading to a nearby system. Luckily, he was forced to write down a "
     "destination address by the dockmaster on duty so we also know the name of the boarding house where we might "
     "find the spacer.",
     "The surveillance systems proved harder to infiltrate than expected. A close call with a security team ended "
     "our attempts, and the trail is lost.",
     kCourtSpacerTitle, false, false},
    {5106, CourtSteps::Stealth, CourtSteps::Quickness, false, 4, true, 4, false, 8,
     "Our careful approach in the spice hall came too late: Lorcan Ardent was forewarned and got away, but we got the "
     "signature of the ship she fled on.",
     kCourtFugitiveLine,
     "Our movements in the spice hall gave us away. Lorcan Ardent escaped through the starport and we lost her "
     "trail.",
     "Failed attempt to catch Lorcan Ardent", false, true},
    {5107, CourtSteps::Negotiate, CourtSteps::Charisma, true, 4, false, 4, false, 8,
     "Our bribes were well placed, but Lorcan Ardent knew we were coming and left on a ship. Still, we have the "
     "ship's signature.",
     kCourtFugitiveLine, "Clumsy bribe attempts warned Lorcan Ardent. She disappeared and we lost her trail.",
     "Failed attempt to bribe our way to Lorcan Ardent", true, false},
};

class CourtCase {
public:
    // Holds references only and copies nothing, so each change to outcome lands in the port's own
    // object.
    CourtCase(KVStoryOutcomePort& run) : run(run), outcome(run.outcome()) {}

    void denounceMerchant();
    void escortArbiter(bool talks);
    void returnArbiter();
    void followTrail(const CourtTrail& trail);
    void meetHeiress();

private:
    void line(const char* text, const char* icon = "") { run.addResultLine(text, icon, CourtSteps::BodyFont); }
    // The stronger of the two ratings opposes alone; they aren't added up. Military 6 and
    // government 9 give an opposition of 9.
    int zoneOpposition() { return CourtSteps::larger(run.zoneMilitaryRating(), run.zoneGovRating()); }

    KVStoryOutcomePort& run;
    KVMissionOutcome& outcome;
};

void CourtCase::denounceMerchant() {
    if (run.rollSkillSave(CourtSteps::Command, CourtSteps::Wisdom, zoneOpposition(), 0)) {
        line(
            "Our public condemnation of Oskar Bellamont draws a crowd in the palace. His detractors try to hustle us "
            "out, but we have caught the attention of too many of his enemies.");
        line(
            "A trade minister assures us that justice will be swift and unforgiving: Oskar Bellamont will soon be "
            "stripped of his titles and wealth.");
        // Turns are assigned, not added: 3 on a pass and 5 on a failure, whatever the outcome held
        // before.
        outcome.elapsedTurns = 3;
    } else {
        outcome.elapsedTurns = 5;
        line(
            "As soon as we start to condemn Oskar Bellamont, officials and a large security detail surround our "
            "party, usher us out of the palace and return us to the controlled district. His influence is more "
            "powerful than we thought.");
        // Only the failure touches Rep and the log. A pass gives its lines and turn count, with no
        // Rep gain written here.
        outcome.missionFailed = true;
        CourtSteps::loseRep(outcome, 4);
        run.postFailedTestLog("Failed attempt to lead a case against Oskar Bellamont");
    }
    CourtSteps::handOver(outcome, false, false, false);
}

// The arbiter's days at court: 5003 speaks for her (talks), 5004 only
// escorts her. Either way the princess who hosts her takes offence.
void CourtCase::escortArbiter(bool talks) {
    // The opposition is drawn at random instead of coming from the zone's ratings, so where the
    // talks are held makes no difference to the roll.
    const int opposition = halfPlusRandomHalf(20);
    const bool passed = talks ? run.rollSkillSave(CourtSteps::Negotiate, CourtSteps::Charisma, opposition, 0)
                              : run.rollSkillSave(CourtSteps::Command, CourtSteps::Wisdom, opposition, 0);
    // This value survives only when the plain escort fails its roll; the other three results
    // replace it below.
    int loss = 3;
    int gain = 0;
    if (talks) {
        line(passed ? "While the arbiter met the princess, we navigated tense political waters, and our presence "
                      "reinforced the arbiter's positions."
                    : "We struggled to navigate the high tension at court, and our efforts did not help the arbiter.",
             kCourtRep);
        // The princess's loss ignores the roll's result: a draw of 5 costs 9 Reputation with her,
        // pass or fail.
        const int draw = halfPlusRandomHalf(6);
        loss = draw + 4;
        run.addResultLine(rowFormat("Our actions did not impress the princess. We lost %d Reputation with her "
                                    "personally.",
                                    loss),
                          "icon_prop_rep_bad.png", CourtSteps::BodyFont);
        // A failed roll still earns Rep with the mission's faction, only from a smaller draw. The
        // plain escort below works the same way with lower stakes, and neither version sets
        // missionFailed.
        gain = halfPlusRandomHalf(passed ? 10 : 4);
    } else {
        line(passed
                 ? "We gave the arbiter a tightly organized daily escort and nothing more. Our discipline and "
                   "neutrality were noticed by all."
                 : "We gave the arbiter a daily escort and tried to stay strictly neutral, but trod upon a few toes.",
             kCourtRep);
        if (passed) {
            // A tidy escort replaces the flat loss of 3 with a draw plus 1, so a draw of 1 costs
            // 2.
            const int draw = halfPlusRandomHalf(2);
            loss = draw + 1;
        }
        run.addResultLine(rowFormat("The princess found even our light presence inimical. We lost %d Reputation with "
                                    "her personally.",
                                    loss),
                          "icon_prop_rep_bad.png", CourtSteps::BodyFont);
        gain = halfPlusRandomHalf(passed ? 4 : 2);
    }
    outcome.forFactionRepGain += gain;
    // Two separate losses follow: this one with the step's against-faction, the next with the
    // princess as a contact. Only the second is the number shown in the result line.
    CourtSteps::loseRep(outcome, talks ? 10 : 4);
    run.loseStoryContactRep(kCourtHostStoryId, loss);
    outcome.elapsedTurns = 10;
    CourtSteps::handOver(outcome, false, talks, false);
}

void CourtCase::returnArbiter() {
    line("As promised, we returned the arbiter safely to her court.", kCourtRep);
    // There is no roll in this case. The gain is a flat 4 added to what the outcome holds, and the
    // turn count is left alone.
    outcome.forFactionRepGain += 4;
    CourtSteps::handOver(outcome, false, false, false);
}

void CourtCase::followTrail(const CourtTrail& trail) {
    if (trail.bribe) {
        // The cost is taken off whatever money change is already there, and the cast drops the
        // fraction. From 0, a payment of 1001 gives -250. As it comes before the roll, a failed
        // bribe costs the same.
        outcome.moneyDelta =
            static_cast<int>(static_cast<float>(outcome.moneyDelta) - 0.25f * static_cast<float>(run.stepPayment()));
    }
    // Bribe rows put the spice rating in place of the military one. With spice 4, government 7 and
    // military 9, a bribe faces 7 and any other approach 9.
    const int opposition =
        trail.bribe ? CourtSteps::larger(run.zoneSpiceRating(), run.zoneGovRating()) : zoneOpposition();
    if (run.rollSkillSave(trail.skill, trail.attribute, opposition, 0)) {
        line(trail.passLine);
        line(trail.secondLine);
        // Even a pass costs Rep with the against-faction; the row decides how much and whether it
        // is halved.
        const int loss = halfPlusRandomHalf(trail.passLoss);
        outcome.againstFactionRepChange -= trail.halvePassLoss ? loss / 2 : loss;
    } else {
        // Rows without this mark keep the turn count the outcome came with, on a failure as on a
        // pass.
        if (trail.failTakesLonger) {
            outcome.elapsedTurns = 5;
        }
        line(trail.failLine);
        outcome.missionFailed = true;
        CourtSteps::loseRep(outcome, trail.failLoss);
        run.postFailedTestLog(trail.failTitle);
    }
    // Outside both branches, so the next segment loses this step whether the trail was found or
    // lost.
    run.dropNextSegmentStep(trail.prunedAction);
    CourtSteps::handOver(outcome, trail.intimidate, false, trail.stealth);
}

void CourtCase::meetHeiress() {
    // A failed save doesn't fail the mission or cost Rep; its only lasting mark is the story flag.
    if (run.rollSkillSave(CourtSteps::Stealth, CourtSteps::Charisma, zoneOpposition(), 0)) {
        line(
            "Meeting early in a side wing of the palace, we shared our revelations with the heiress in secret, "
            "though her escort, placed there by her father's orders, stayed close.");
    } else {
        line(
            "The heiress is under guard by her father's orders. Our attempts to meet in semi-secrecy were thwarted, "
            "and we felt the walls had ears.");
        run.setStoryFlag(kCourtHeiressWatched);
    }
    CourtSteps::handOver(outcome, false, false, true);
}

}  // namespace

bool KVMissionCourtOutcomes::resolve(KVStoryOutcomePort& run, int optionId) {
    CourtCase court(run);
    switch (optionId) {
    case 4054:
        court.denounceMerchant();
        return true;
    case KVMissionIds::kEscortArbiterToTalks:
    case 5004:
        // One method serves both escort options: the talks id passes true, and 5004 passes false.
        court.escortArbiter(optionId == KVMissionIds::kEscortArbiterToTalks);
        return true;
    case 5006:
        court.returnArbiter();
        return true;
    case 5108:
        court.meetHeiress();
        return true;
    default:
        break;
    }
    // The loop doesn't stop at a match, so a second row with the same id would charge its bribe
    // and Rep loss on top of the first.
    for (const CourtTrail& trail : kCourtTrails) {
        if (trail.option == optionId) {
            court.followTrail(trail);
        }
    }
    return true;
}
