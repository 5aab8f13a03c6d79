/*
 * Settles one tracking or intelligence option by one skill save against the zone's ratings and
 * writes all the consequences into the run's outcome. resolve() sends the two slip-past options to
 * trailSlipPast() and looks the others up in a table, whose row then steers trailSearch(). A
 * missed save goes on to trailFailSearch(), which fails the mission and picks between a fight and
 * a quiet end. Whatever the roll, both paths finish with TrailSteps::handOver(), so money, turns
 * and Rep must be in the outcome by then.
 */
#include "game/missionrun/KVMissionTrailOutcomes.h"

#include <string>

#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"

namespace {

using TrailSteps = KVMissionCaseSteps;

// Whom a bribe or a threat gets talking.
const char* const kTrailFourInformants[] = {"starport mech", "dockmaster", "entertainer", "cargo hauler"};
// trailSearch() draws from this list with a literal 5 and from the one above with a literal 4, so
// a name added or removed here needs the same change to that number and to the rows' informants
// value.
const char* const kTrailFiveInformants[] = {"starport mech", "spice tender", "entertainer", "performer", "dockmaster"};

// The zone ratings that oppose a search.
enum class TrailOpposition { Military, Gov, SpiceOrGov, MilitaryOrGov, LawOrGov };

// How a failure ends: quietly, in a crew fight, or by a coin between the two.
enum class TrailFight { Never, Always, OnCoin };

// The searches of the spice hall, the starport and the underworld (720 to
// 725). The first line names the informant and then the person tracked
// when informant is set, else only the person tracked; the second line
// names what was learned; the failure line names the person tracked.
struct TrailSearch {
    int option;
    int skill;
    int attribute;
    // Names a rating, or a pair of which the larger counts; trailOpposition() turns it into the
    // number the save is rolled against.
    TrailOpposition opposition;
    int informants;  // 0 none, 4 or 5: the list drawn from
    bool bribe;      // a quarter of the step's payment, paid before the roll
    // Takes two %s, informant first and target second, when informants is not 0, and a single %s
    // for the target when it is 0. The text and the informants field have to be changed together.
    const char* passLine;
    const char* findingLine;
    int passLoss;  // halfPlusRandomHalf argument; 0 none
    const char* failLine;
    // Decides which of the two groups below applies on a failure: fightLine and fightLoss, or
    // quietLine and quietLoss. A row with Never or Always leaves the other group unread.
    TrailFight fight;
    int enemyType;
    const char* quietLine;  // the failure's last line without a fight
    int quietLoss;
    // Null when the failure line already tells of the fight, as in row 723.
    const char* fightLine;
    int fightLoss;
    bool trailTitle;  // the entry names the trail lost, else the intel
    // This flag and the next go to handOver() on a pass as well as on a failure: they record the
    // approach taken, not its result.
    bool intimidate;
    bool stealth;
};
// Option ids must stay unique here, since resolve() does not stop at the first match and would run
// a repeated id twice. The %s markers in each text must fit the arguments passed by trailSearch()
// and trailFailSearch().
const TrailSearch kTrailSearches[] = {
    {720, TrailSteps::Negotiate, TrailSteps::Charisma, TrailOpposition::SpiceOrGov, 4, true,
     "Credits make the world go round in a spice hall. We bought a few spice plates and then dropped a hefty bribe "
     "to get a %s talking and we learned what we needed to know.",
     "Between loose lips at the spice hall, we've learned %s.", 4,
     "Our attempted bribe earned us a few sharp looks and some curt warnings but nothing more. Mouths locked shut "
     "whenever we asked about %s. We've lost the trail permanently.",
     TrailFight::Never, 0, nullptr, 4, nullptr, 0, true, true, false},
    {721, TrailSteps::Intimidate, TrailSteps::Strength, TrailOpposition::MilitaryOrGov, 5, false,
     "Our strong-arm approach cowed a %s into talking. It turns out %s did not stay long here.",
     "Between busted heads and a few black eyes, we've learned %s.", 8,
     "Our use of bruising force did not get any answers. Instead it backfired and the entire spice hall has clammed "
     "up. Local security has started tailing us and our hopes of finding %s's trail have dried up permanently.",
     TrailFight::Never, 0, nullptr, 8, nullptr, 0, true, true, false},
    {722, TrailSteps::Electronics, TrailSteps::Wisdom, TrailOpposition::MilitaryOrGov, 0, false,
     "Infiltrating the records system from a terminal in the starport, we dug up what we needed about %s's "
     "movements before security swept through.",
     "Between traveler manifests, surveillance data and dockmaster notes on each ship that recently landed, we've "
     "learned %s.",
     4,
     "The security on the starport's terminals has recently been upgraded and our attempt to crack through them "
     "bounced like stronkium -- badly.",
     TrailFight::OnCoin, 1, "A close call with a security team at a starport put a permanent end to our attempts.", 4,
     "Out of the shadows of the starport, a security team suddenly has us surrounded and has not interest in "
     "explanations!",
     8, true, false, false},
    {723, TrailSteps::Stealth, TrailSteps::Quickness, TrailOpposition::SpiceOrGov, 0, false,
     "Sliding through the underworld like a specter, we gather the intel we need from an overheard conversation and "
     "a stolen record scroll.",
     "Between gang chatter, smuggler back channels and illegal records, we've learned %s.", 0,
     "Caught red handed inside a local criminal safehouse, we have no choice but to blast our way out and retreat to "
     "the ship.",
     TrailFight::Always, 3, nullptr, 0, nullptr, 4, false, false, true},
    {724, TrailSteps::Intimidate, TrailSteps::Fortitude, TrailOpposition::LawOrGov, 5, false,
     "Secrets have a way of spilling out when things start breaking. Our strong-arm approach cowed a %s into talking "
     "and we learned what we needed to know about %s quickly and with an acceptable amount of pain.",
     "Between busted heads and a few black eyes, we've learned %s.", 8,
     "Secrets have a way of getting locked up when things start breaking. Our plan backfired and the entire spice "
     "hall has clammed up. Local security has started tailing us and our hopes of learning about %s have dried up "
     "permanently.",
     TrailFight::Never, 0, nullptr, 8, nullptr, 0, false, true, false},
    {725, TrailSteps::Electronics, TrailSteps::Wisdom, TrailOpposition::SpiceOrGov, 0, false,
     "Tapping into the underworld comms channels through a compromised terminal, we picked up enough to obtain the "
     "intel we needed before the thugs swept through.",
     "Between gang chatter, smuggler back channels and illegal surveillance data, we've learned %s.", 0,
     "The local criminal elements are using tighter encryption and security protocols than expected and our attempt "
     "to crack them fell flat.",
     TrailFight::OnCoin, 3, "A close call with a roving band of thugs put a permanent end to our attempts.", 0,
     "Unexpectedly, a band of local thugs materialized around the compromised terminal we were using. They are not "
     "in the mood for an explanation!",
     4, false, false, false},
};

// Reads the ratings afresh from the zone for each save. For a pair the higher one opposes us: with
// spice 2 and government 5, SpiceOrGov gives 5.
int trailOpposition(const KVEMapZoneModel* zone, TrailOpposition kind) {
    switch (kind) {
    case TrailOpposition::Military:
        return zone->getMilitaryRating();
    case TrailOpposition::Gov:
        return zone->getGovRating();
    case TrailOpposition::SpiceOrGov:
        return TrailSteps::larger(zone->getSpiceRating(), zone->getGovRating());
    case TrailOpposition::MilitaryOrGov:
        return TrailSteps::larger(zone->getMilitaryRating(), zone->getGovRating());
    case TrailOpposition::LawOrGov:
        return TrailSteps::larger(zone->getLawType(), zone->getGovRating());
    }
    // Reached only by a value outside the enum, as the switch handles all five kinds.
    return 0;
}

// Sneaking (706) or hacking (707) past security: no line of its own.
void trailSlipPast(KVZoneMissionRun& run, bool sneak) {
    // Sneaking adds 3 turns and pits Stealth with Quickness against the military rating; hacking
    // adds 2 and pits Electronics with Wisdom against the government rating. The turns are spent
    // whether or not the save passes.
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.elapsedTurns += sneak ? 3 : 2;
    const TrailOpposition against = sneak ? TrailOpposition::Military : TrailOpposition::Gov;
    const bool passed = sneak ? run.rollSkillSave(TrailSteps::Stealth, TrailSteps::Quickness,
                                                  trailOpposition(run.getZone(), against), 0)
                              : run.rollSkillSave(TrailSteps::Electronics, TrailSteps::Wisdom,
                                                  trailOpposition(run.getZone(), against), 0);
    // A pass earns Rep with the faction we work for, while a failure costs Rep and the mission. No
    // crew fight can start from here.
    if (passed) {
        const int gain = halfPlusRandomHalf(4);
        outcome.forFactionRepGain += gain;
    } else {
        outcome.missionFailed = true;
        TrailSteps::loseRep(outcome, 4);
    }
    // The last argument is the stealth flag, and it is set for hacking too, not just for sneaking.
    TrailSteps::handOver(outcome, false, false, true);
}

// Lets a table row say "no loss" with 0: loseRep() is then not called at all.
void trailLoseRep(KVMissionOutcome& outcome, int x) {
    if (x > 0) {
        TrailSteps::loseRep(outcome, x);
    }
}

// Tells the failure line first and the line of the chosen ending after it, so the player reads
// them in that order. The 5 turns are added only on this path; a passed search adds none here.
void trailFailSearch(KVZoneMissionRun& run, const TrailSearch& search, const std::string& target) {
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.elapsedTurns += 5;
    run.addResultLine(rowFormat(search.failLine, target.c_str()), "", TrailSteps::BodyFont);
    outcome.missionFailed = true;
    bool fight = search.fight == TrailFight::Always;
    // The coin is tossed only for OnCoin rows, and a true toss means the quiet ending.
    if (search.fight == TrailFight::OnCoin) {
        const bool quiet = randomCoin();
        fight = !quiet;
    }
    // The enemy's faction is the one the step is directed against, not the zone's owner. Row 722
    // shows the difference in cost: a loss argument of 8 with a fight and 4 without.
    if (fight) {
        outcome.startCrewCombat = true;
        outcome.crewEnemyType = search.enemyType;
        outcome.crewEnemyFactionId = run.getMissionStep()->getAgainstFactionId();
        if (search.fightLine != nullptr) {
            run.addResultLine(search.fightLine, "", TrailSteps::BodyFont);
        }
        trailLoseRep(outcome, search.fightLoss);
    } else {
        if (search.quietLine != nullptr) {
            run.addResultLine(search.quietLine, "", TrailSteps::BodyFont);
        }
        trailLoseRep(outcome, search.quietLoss);
    }
    // Rows with trailTitle name the person tracked in the log entry; the others use a fixed title
    // without a name.
    run.postFailedTestLog(search.trailTitle ? rowFormat("Failed attempt to pick up %s's trail", target.c_str())
                                            : std::string("Failed attempt to gain intel"));
}

// Draws the informant and takes the bribe before the save, so both happen even when the search
// fails and the informant goes unmentioned.
void trailSearch(KVZoneMissionRun& run, const TrailSearch& search) {
    KVMissionOutcome& outcome = run.editOutcome();
    const char* informant = "";
    if (search.informants == 4) {
        // randomFrom1() counts from 1, hence the step down to a zero-based index.
        informant = kTrailFourInformants[randomFrom1(4) - 1];
    } else if (search.informants == 5) {
        informant = kTrailFiveInformants[randomFrom1(5) - 1];
    }
    const KVEGameMissionStepModel* step = run.getMissionStep();
    if (search.bribe) {
        // The sum is worked out in float and cut toward zero: with moneyDelta 0 and a payment of
        // 1001, 0 - 250.25 becomes -250.
        outcome.moneyDelta =
            static_cast<int>(static_cast<float>(outcome.moneyDelta) - 0.25f * static_cast<float>(step->getPayment()));
    }
    // The segment's description serves as the name of the person tracked in the pass line, the
    // failure line and the log title.
    const std::string target = run.getMissionSegment()->getSegmentDesc();
    if (run.rollSkillSave(search.skill, search.attribute, trailOpposition(run.getZone(), search.opposition), 0)) {
        // The informant has to come before the target to match the order of the %s markers in the
        // row's text.
        const std::string first = search.informants != 0 ? rowFormat(search.passLine, informant, target.c_str())
                                                         : rowFormat(search.passLine, target.c_str());
        run.addResultLine(first, "", TrailSteps::BodyFont);
        run.addResultLine(rowFormat(search.findingLine, step->getStepDesc().c_str()), "", TrailSteps::BodyFont);
        // Even a successful search can cost Rep: row 721 passes 8 here, while 723 and 725 pass 0
        // and lose nothing.
        trailLoseRep(outcome, search.passLoss);
    } else {
        trailFailSearch(run, search, target);
    }
    TrailSteps::handOver(outcome, search.intimidate, false, search.stealth);
}

}  // namespace

// An id that is neither a slip-past option nor in the table changes nothing, yet still gets true.
bool KVMissionTrailOutcomes::resolve(KVZoneMissionRun& run, int optionId) {
    if (optionId == KVMissionIds::kAmongTheShadows || optionId == KVMissionIds::kSystemHack) {
        trailSlipPast(run, optionId == KVMissionIds::kAmongTheShadows);
        return true;
    }
    for (const TrailSearch& search : kTrailSearches) {
        if (search.option == optionId) {
            trailSearch(run, search);
        }
    }
    return true;
}
