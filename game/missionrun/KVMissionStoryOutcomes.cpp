/*
 * Settles a chosen story option by writing result lines, money, reputation, elapsed turns and
 * failure into the run's outcome, or by launching scripted fights through the port. resolve picks
 * the case by option id, and the arena options are looked up in a table that supplies their skill,
 * texts and approach flags. A case that returns true leaves a filled outcome for the common code
 * to finish. The cases that return false have already launched their fights, so nothing may be
 * added to the outcome after them.
 */
#include "game/missionrun/KVMissionStoryOutcomes.h"

#include <initializer_list>
#include <string>

#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVMissionOutcome.h"
#include "game/missionrun/KVStoryOutcomePort.h"
#include "models/GameRandom.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"

namespace {

using StorySteps = KVMissionCaseSteps;

const char* const kStoryCredits = "icon_prop_credits.png";
const char* const kStoryGood = "icon_event_good.png";
const char* const kStoryPirateCaptain = "Captain Murro Vask";

// A launch of a story fight: encounter, close the screen, link the step.
struct StoryLaunch {
    // The encounter number goes to launchCrewCombat unchanged.
    int encounter;
    bool closeScreen;
    bool linkStep;
};

// Launches go out strictly in list order, and the flags belong to single entries, not to the list.
// In each list here exactly one entry closes the screen and the first entry links the step, so
// keep both properties when adding a fight.
void storyLaunchAll(KVStoryOutcomePort& run, std::initializer_list<StoryLaunch> launches) {
    for (const StoryLaunch& launch : launches) {
        run.launchCrewCombat(launch.encounter, launch.closeScreen, launch.linkStep);
    }
}

// The prince takes a bribe to drop the warrant (1101) or pays for the
// merchant's betrayal (1102).
void storyBargain(KVStoryOutcomePort& run, bool bribe) {
    // Both bargains end in handOver but set different win blocks: 119 after the betrayal, 118
    // after the bribe. Neither sets missionFailed, so even a lost negotiation roll moves the story
    // on.
    KVMissionOutcome& outcome = run.outcome();
    if (!bribe) {
        run.addResultLine(
            "Prince Casimir is pleased with our pragmatism. We are to persuade Dovan Veil to come aboard, hand him "
            "over "
            "in orbit to the prince's bounty hunter, Vorrek Saal, and earn a pay of 30,000 credits.",
            kStoryCredits, StorySteps::BodyFont);
        run.addResultLine("We should return to Ondra Veil and work on tricking Dovan Veil into coming aboard our ship.",
                          kStoryGood, StorySteps::GoldFont);
        run.setWinBlock(119);
        const int gain = halfPlusRandomHalf(12);
        // This assigns the change, where storyBattles subtracts from whatever is already there.
        outcome.againstFactionRepChange = gain;
        StorySteps::handOver(outcome, false, false, false);
        return;
    }
    // The full price stands unless the roll below succeeds, so a failed roll costs 50,000 and not
    // the deal. It is the same sum addFundsRows asks the player to hold before it offers the
    // bribe.
    int cost = 50000;
    const int opposition = halfPlusRandomHalf(20);
    if (run.rollSkillSave(StorySteps::Negotiate, StorySteps::Charisma, opposition, 0)) {
        const float charisma = static_cast<float>(run.captainAttribute(StorySteps::Charisma));
        cost = static_cast<int>(50000.0f - 5000.0f * (1.0f - charisma / 100.0f));
    }
    run.addResultLine(rowFormat("Prince Casimir drove a hard bargain, but he needs the credits: the final cost of the "
                                "bribe is %s. In return he calls off his bounty hunter and drops the death warrant "
                                "against Dovan Veil.",
                                formatMoney(cost)),
                      kStoryCredits, StorySteps::BodyFont);
    run.addResultLine("We should return to Dovan Veil and Ondra Veil with the good news.", kStoryGood,
                      StorySteps::GoldFont);
    // Costs are stored as negative changes: a price of 50,000 becomes -50000.
    outcome.moneyDelta = -cost;
    StorySteps::loseRep(outcome, 10);
    run.setWinBlock(118);
    StorySteps::handOver(outcome, false, true, false);
}

// The pirate compound: the common outcome creates the fight and closes.
void storyStormCompound(KVStoryOutcomePort& run) {
    KVMissionOutcome& outcome = run.outcome();
    run.addResultLine(
        "Exploiting the pirates' lax security, our strike teams are near the main compound before the fighting "
        "starts.",
        "", StorySteps::BodyFont);
    StorySteps::loseRep(outcome, 8);
    // Only the request and the enemy's details are filled in here. crewCombatCreated is left
    // alone, because no launch call has been made and the common outcome still has to build the
    // fight.
    outcome.startCrewCombat = true;
    outcome.crewEnemyType = 2;
    outcome.crewEnemyName = kStoryPirateCaptain;
    outcome.crewEnemyFactionId = run.zoneFactionId();
    StorySteps::handOver(outcome, false, false, false);
    outcome.elapsedTurns = 1;
    outcome.closeAfterCombat = true;
}

// Scripted battles the case creates itself; the common outcome follows.
void storyBattles(KVStoryOutcomePort& run, int optionId) {
    KVMissionOutcome& outcome = run.outcome();
    if (optionId == KVMissionIds::kStormTheBaronsRooms) {
        run.addResultLine(
            "With weapons hot, our combat team storms the private rooms where Baron Teodric is spicing. He is no "
            "threat, but his bodyguards are on high alert.",
            "icon_event_warning.png", StorySteps::RedFont);
        outcome.startCrewCombat = true;
        storyLaunchAll(run, {{38, true, true}});
    } else if (optionId == KVMissionIds::kDuelToTheDeath) {
        storyLaunchAll(run, {{44, true, true}});
    } else {
        // Every option other than the two named ones lands here, which from resolve means 3214.
        // Its two launches are the two back-to-back fights the option row promises; the first one
        // carries both the closing and the step link.
        storyLaunchAll(run, {{42, true, true}, {43, false, false}});
    }
    StorySteps::handOver(outcome, false, false, false);
    // The two flags work as a pair: a crew fight is starting, and it was already created by the
    // launches above. Dropping the second would make this look like the compound case, where the
    // fight is still to be built.
    outcome.startCrewCombat = true;
    outcome.crewCombatCreated = true;
    outcome.elapsedTurns = 1;
    if (optionId == KVMissionIds::kStormTheBaronsRooms) {
        outcome.againstFactionRepChange -= 10;
    }
}

// The pit-fighting arena during the spice festival (2215 to 2218).
struct StoryArena {
    int option;
    int skill;
    int attribute;
    // Null for 2215 alone, since storyArena writes that success from the contact's name and title.
    // Any other row needs a real text, because it is passed straight to addResultLine.
    const char* passLine;
    const char* failLine;
    const char* failTitle;
    // These three go to handOver in this order, whether the roll passed or failed.
    bool intimidate;
    bool negotiate;
    bool stealth;
};
const StoryArena kStoryArenas[] = {
    {2215, StorySteps::ContactInfluence, StorySteps::Charisma, nullptr,
     "At first it seems our contact's Influence shook the security team ...",
     "Negotiation at checkpoint failed during mission", false, true, false},
    {2216, StorySteps::Stealth, StorySteps::Quickness,
     "Revelry has a way of catching the eye and not letting it go. The security forces are too busy watching the "
     "carnival atmosphere of the spice festival to spot our movements.",
     "At first it seems we slipped past the security team ...", "Failed attempt to reach pit fighting arena", false,
     false, true},
    {2217, StorySteps::Negotiate, StorySteps::Charisma,
     "The security detail is eager for credits to spend during the raging spice festival and were more than happy to "
     "take our lucrative bribe.",
     "At first the bribe attempt seems to work ...", "Failed attempt to reach pit fighting arena", false, true, false},
    {2218, StorySteps::Intimidate, StorySteps::Strength,
     "One sudden outburst of violence can shut down a large section of the spice hall for the day and ruin the "
     "festivities. Eager to avoid the mess on his hands, the security officer backs down and lets us pass.",
     "At first it seems we cowed the security officer ...", "Failed attempt to reach pit fighting arena", true, false,
     false},
};

// The options face different opposition. With a military rating of 5 and a government rating of 8,
// the contact's influence is rolled against 5, the bribe against 8 / 2 = 4, and stealth or
// intimidation against the full 8. The halving is integer division, so a rating of 7 gives 3.
bool storyRollArena(KVStoryOutcomePort& run, const StoryArena& arena) {
    const int rating = StorySteps::larger(run.zoneMilitaryRating(), run.zoneGovRating());
    switch (arena.option) {
    case 2215:
        return run.rollSkillSave(arena.skill, arena.attribute, run.zoneMilitaryRating(), run.localInfluence());
    case 2217: {
        const bool passed = run.rollSkillSave(arena.skill, arena.attribute, rating / 2, 0);
        // The bribe is paid whether or not the roll passed. The amount must stay equal to
        // kStoryArenaBribe, which the option row quotes to the player.
        run.outcome().moneyDelta = -8000;
        return passed;
    }
    default:
        return run.rollSkillSave(arena.skill, arena.attribute, rating, 0);
    }
}

void storyArena(KVStoryOutcomePort& run, const StoryArena& arena) {
    KVMissionOutcome& outcome = run.outcome();
    const bool byContact = arena.option == KVMissionIds::kArenaByContactInfluence;
    // The contact is looked up again before localName and localTitle are used. If there is none,
    // the step is handed over without a roll, a result line or a failure. The other options skip
    // the lookup altogether.
    if (byContact && !run.findLocalContact()) {
        StorySteps::handOver(outcome, false, false, false);
        return;
    }
    if (storyRollArena(run, arena)) {
        if (byContact) {
            run.addResultLine(rowFormat("%s is well respected here and the security detail backs off and lets you "
                                        "through without the regular checks.",
                                        run.localName().c_str()),
                              "", StorySteps::BodyFont);
            run.addResultLine(rowFormat("The %s bids you to visit again.", run.localTitle().c_str()), "",
                              StorySteps::BodyFont);
        } else {
            run.addResultLine(arena.passLine, "", StorySteps::BodyFont);
        }
    } else {
        // A failed roll fails the whole mission, costs reputation and posts the row's own title to
        // the log; the arena row's failLine only sets up the second line.
        outcome.missionFailed = true;
        StorySteps::loseRep(outcome, 4);
        run.addResultLine(arena.failLine, "", StorySteps::BodyFont);
        run.addResultLine("And then as we approach the arena, security forces descend on the location.", "",
                          StorySteps::BodyFont);
        run.postFailedTestLog(arena.failTitle);
    }
    StorySteps::handOver(outcome, arena.intimidate, arena.negotiate, arena.stealth);
}

// The corruption case against the merchant Oskar Bellamont (4053).
void storyCorruptionCase(KVStoryOutcomePort& run) {
    KVMissionOutcome& outcome = run.outcome();
    const int rating = StorySteps::larger(run.zoneEconRating(), run.zoneGovRating());
    // Negotiation is tested against the larger of the economic and government ratings. Success
    // takes 3 turns; failure takes 5, fails the mission and costs reputation as well.
    if (run.rollSkillSave(StorySteps::Negotiate, StorySteps::Charisma, rating, 0)) {
        run.addResultLine(
            "Our portfolio of evidence holds unassailable proof of Oskar Bellamont's corruption. The one or two "
            "officials who try to slow things down cannot stop the proceedings without showing that he pays them.",
            "", StorySteps::BodyFont);
        run.addResultLine(
            "A trade minister assures us that a case will be brought against Oskar Bellamont that will strip him of "
            "his titles and wealth.",
            "", StorySteps::BodyFont);
        outcome.elapsedTurns = 3;
    } else {
        outcome.elapsedTurns = 5;
        run.addResultLine(
            "As soon as we shared the evidence it was clear we had misstepped. The officials brushed it aside and "
            "questioned the legality and intent of our actions. Oskar Bellamont's influence is stronger than we "
            "thought.",
            "", StorySteps::BodyFont);
        outcome.missionFailed = true;
        StorySteps::loseRep(outcome, 4);
        run.postFailedTestLog("Failed attempt to lead a case against Oskar Bellamont");
    }
    StorySteps::handOver(outcome, false, true, false);
}

}  // namespace

// The return value decides who finishes the step, so a new case that launches its own fights and
// closes the screen must choose deliberately. storyBattles also launches fights but returns true,
// having marked them as created in the outcome.
bool KVMissionStoryOutcomes::resolve(KVStoryOutcomePort& run, int optionId) {
    switch (optionId) {
    case KVMissionIds::kStoryBribe:
    case 1102:
        storyBargain(run, optionId == KVMissionIds::kStoryBribe);
        return true;
    case 1103:
        run.launchShipCombat(4, true, 0);
        return false;
    case 1203:
        storyStormCompound(run);
        return true;
    case 1302:
        storyLaunchAll(run, {{7, false, true}, {6, false, false}, {5, true, false}});
        return false;
    case 2002:
        // The outcome is handed over before the launches, since returning false means the common
        // outcome will not run afterwards.
        StorySteps::handOver(run.outcome(), false, false, false);
        storyLaunchAll(run, {{12, false, true}, {11, true, false}});
        return false;
    case KVMissionIds::kStormTheBaronsRooms:
    case KVMissionIds::kDuelToTheDeath:
    case 3214:
        storyBattles(run, optionId);
        return true;
    case 4053:
        storyCorruptionCase(run);
        return true;
    default:
        break;
    }
    // The loop does not stop at a match, so each option id may appear only once in the table or
    // its arena would be resolved twice. An id found nowhere changes nothing and still returns
    // true.
    for (const StoryArena& arena : kStoryArenas) {
        if (arena.option == optionId) {
            storyArena(run, arena);
        }
    }
    return true;
}
