// The wilderness search and checkpoint outcomes of a mission step. The
// searches only cost time; the checkpoint approaches risk the mission
// itself, and a bribe comes out of the step's payment.
#include "game/missionrun/KVMissionWildernessOutcomes.h"

#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionMeetingOutcomes.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

const char* const kWildBodyFont = "fonts/kvx_font_body.fnt";
const char* const kWildGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kWildBribeTitle = "Bribe fails to impress during mission";

// Skills and attributes of the checkpoint saves.
constexpr int kWildStrength = 1;
constexpr int kWildQuickness = 2;
constexpr int kWildWisdom = 4;
constexpr int kWildCharisma = 5;
// Shares the value 5 with kWildCharisma because skills and attributes are numbered separately.
// rollSkillSave() takes the skill first and the attribute second, and both are plain ints, so
// swapping them would still compile.
constexpr int kWildTactics = 5;
constexpr int kWildStealth = 6;
constexpr int kWildElectronics = 11;
constexpr int kWildNegotiate = 15;
constexpr int kWildIntimidate = 16;
constexpr int kWildExplore = 17;
// This and the next are values for crewEnemyType, not skills or attributes.
constexpr int kWildSoldiers = 1;
constexpr int kWildThugs = 2;

// Has no %s, unlike the line below, which names the one we carry.
const char* const kWildPassengerThrough =
    "Credits are quickly and smoothly exchanged with the security officer running the checkpoint, and she lets your "
    "passenger through.";
const char* const kWildChainedThrough =
    "Credits are quickly and smoothly exchanged with the security officer running the checkpoint and they look aside "
    "as you walk the chained %s through.";
const char* const kWildConfiscated =
    "The security officer at the checkpoint rankles at your offered bribe, and the security team closes in. The %s is "
    "confiscated.";
const char* const kWildSeparated =
    "The bribe is too heavy-handed and the security team descends upon you, quickly separating %s from your crew.";
const char* const kWildChainsTooMuch =
    "The prisoner in chains simply is too much. The officer cannot look away, regardless of the sum of money. The "
    "security team descends with reinforcements piling in, and %s is separated from you and disappears into their "
    "ranks.";

// What a bribe at the checkpoint tells, by what we carry: a guest, a
// prisoner or anything else (null: no line). 201 names the segment's
// description, 208 and 209 the mission item; 209 tells the kind by the
// item, the others by the segment.
struct WildBribe {
    int option;
    // Multiplied by computePaymentDue() in payBribe(): at 0.25 and 1000 due, the bribe is 250
    // credits.
    float fraction;  // of the payment due
    // With a law type of 3, a factor of 1 gives an opposition of 3 and a factor of 2 gives 6.
    int lawFactor;   // times the zone's law, the opposition
    bool byItem;     // the kind of what we carry is the item's
    bool namesItem;  // the lines name the item, not the segment
    // Both arrays are indexed by the kind that wildKindOfSegment() or wildKindOfItem() returns: 0
    // guest, 1 prisoner, 2 anything else. An entry may be null here but not in failed, which
    // bribe() formats without a check.
    const char* passed[3];
    const char* failed[3];
};
// The first row doubles as the fallback in bribe(), so its place matters. The larger the share of
// the payment a row offers, the more it costs on success, and 209 also faces doubled law.
const WildBribe kWildBribes[] = {
    {201,
     0.1f,
     1,
     false,
     false,
     {kWildPassengerThrough,
      "Credits are quickly and smoothly exchanged with the security officer running the checkpoint, and she lets your "
      "prisoner through.",
      "Credits are quickly and smoothly exchanged with the security officer running the checkpoint and you slide "
      "through with the %s without any trouble."},
     {kWildSeparated, kWildSeparated, kWildConfiscated}},
    {208,
     0.25f,
     1,
     false,
     true,
     {kWildPassengerThrough,
      "Credits are quickly and smoothly exchanged with the security officer running the checkpoint, and she lets the "
      "prisoner through.",
      kWildChainedThrough},
     {kWildSeparated, kWildChainsTooMuch, kWildConfiscated}},
    {209,
     0.5f,
     2,
     true,
     true,
     {kWildPassengerThrough, nullptr, kWildChainedThrough},
     {kWildSeparated, kWildChainsTooMuch, kWildConfiscated}},
};

// 0 a guest, 1 a prisoner, 2 anything else.
int wildKindOfSegment(int segmentType) {
    // Types 6 and 7 are guests, 4 and 5 prisoners; any other type counts as goods. diversion()
    // tests 6 and 7 on its own, so a new guest type has to be added there as well.
    if (segmentType == 6 || segmentType == 7) {
        return 0;
    }
    return segmentType == 4 || segmentType == 5 ? 1 : 2;
}

// Item types use their own numbering, so a segment type must not be passed in. The -1 that
// itemType() gives when there is no item ends up as 2, anything else.
int wildKindOfItem(int itemType) {
    if (itemType == 2) {
        return 0;
    }
    return itemType == 3 ? 1 : 2;
}

}  // namespace

// Runs exactly one approach for the option. An id without a case leaves the outcome untouched and
// adds no line.
void KVMissionWildernessOutcomes::resolve(int optionId) {
    switch (optionId) {
    case 100:
        search("You made swift work of locating the hidden stash within the sprawling wilderness.",
               "The shifting terrain of the wilderness made it difficult to find the buried stash. Missed in your "
               "first survey, it took time to discover its position.");
        break;
    case 101:
        search("Your mastery of the wilderness made it easy to locate the agents waiting for your contact.",
               "Some mistakes in the surveying of the wilderness made it difficult to locate the agents who were "
               "waiting for your contact.");
        break;
    case 200:
        slipThrough();
        break;
    // The three bribes share one method; the id is handed on because it selects the row of
    // kWildBribes.
    case 201:
    case 208:
    case 209:
        bribe(optionId);
        break;
    case 202:
        demandPassage();
        break;
    case 203:
        diversion();
        break;
    case 204:
        contactsWord();
        break;
    case 205:
        waitForAgents();
        break;
    case 206:
        forgedPapers();
        break;
    case 207:
        openViolence();
        break;
    default:
        break;
    }
}

// Rolls Explore with Wisdom against the zone's danger. Missing the save does not fail the mission:
// the stash or the agents are found either way, only later.
void KVMissionWildernessOutcomes::search(const char* found, const char* slow) {
    KVMissionOutcome& outcome = run.editOutcome();
    // Assigns the turns instead of adding to them, so any count set earlier in this outcome is
    // replaced.
    outcome.elapsedTurns = halfPlusRandomHalf(10) + 10;
    if (run.rollSkillSave(kWildExplore, kWildWisdom, run.getZone()->getDangerRating(), 0)) {
        run.addResultLine(found, "", kWildBodyFont);
        return;
    }
    // The delay comes on top of the base time. If the base came to 17 turns and the draw here is
    // 3, the search takes 17 + 3 + 5 = 25.
    const int delay = randomBelow(5);
    outcome.elapsedTurns += delay + 5;
    run.addResultLine(slow, "", kWildBodyFont);
}

void KVMissionWildernessOutcomes::slipThrough() {
    // Set before the save, so the approach is recorded for a failure as well as for a pass.
    run.editOutcome().usedStealth = true;
    const std::string desc = segmentDesc();
    if (run.rollSkillSave(kWildStealth, kWildQuickness, run.getZone()->getGovRating(), 0)) {
        // A guest gets a fixed text about an extra crew member, while a prisoner or goods are
        // named by the segment's description. Passing costs no Rep, money or turns here.
        run.addResultLine(wildKindOfSegment(segmentType()) == 0
                              ? std::string("Some idle chatter and a calm attitude moves us through the security "
                                            "checkpoint without any trouble. No one noticed the extra crew member who "
                                            "returned with us to our ship.")
                              : rowFormat("Some idle chatter and a calm attitude moves us through the security "
                                          "checkpoint without any trouble, even with the %s tucked among our "
                                          "belongings.",
                                          desc.c_str()),
                          "", kWildBodyFont);
        return;
    }
    run.addResultLine(rowFormat("Caught red-handed at the checkpoint, there is nowhere to run as the security forces "
                                "have you surrounded. The %s is confiscated.",
                                desc.c_str()),
                      "", kWildBodyFont);
    // The line above has to be added first, because caught() only marks the failure, takes the Rep
    // and posts the log entry.
    caught("Spotted at checkpoint during mission", false);
}

// Every bribe rolls Negotiate, so it counts as a Negotiate approach for the
// Rep-loss talents.
void KVMissionWildernessOutcomes::bribe(int optionId) {
    // Starts on the first row so the pointer is never null, even if no row carries the id.
    const WildBribe* bribe = &kWildBribes[0];
    for (const WildBribe& row : kWildBribes) {
        if (row.option == optionId) {
            bribe = &row;
        }
    }
    run.editOutcome().usedNegotiate = true;
    // The kind and the name can come from different places: 208 judges the kind by the segment but
    // prints the item's name, while 209 takes both from the item.
    const int kind = bribe->byItem ? wildKindOfItem(itemType()) : wildKindOfSegment(segmentType());
    const std::string name = bribe->namesItem ? itemName() : segmentDesc();
    const int opposition = bribe->lawFactor * run.getZone()->getLawType();
    if (run.rollSkillSave(kWildNegotiate, kWildCharisma, opposition, 0)) {
        // Null only for option 209 with a prisoner. No success line is shown then, but the bribe
        // below is still paid.
        if (bribe->passed[kind] != nullptr) {
            run.addResultLine(rowFormat(bribe->passed[kind], name.c_str()), "", kWildBodyFont);
        }
        // Money changes hands only after a passed save. A refused bribe costs no credits, but it
        // costs the mission and Rep through caught().
        payBribe(bribe->fraction);
        return;
    }
    run.addResultLine(rowFormat(bribe->failed[kind], name.c_str()), "", kWildBodyFont);
    caught(kWildBribeTitle, false);
}

// Rolls Intimidate with Charisma against the military rating, where the bribes face the law type
// and sneaking or forgery the government rating.
void KVMissionWildernessOutcomes::demandPassage() {
    run.editOutcome().usedIntimidate = true;
    if (run.rollSkillSave(kWildIntimidate, kWildCharisma, run.getZone()->getMilitaryRating(), 0)) {
        run.addResultLine(
            "While there is a tense moment, your strident demands to be allowed to return to your Kelvari vessel "
            "force the security personnel to back down without a search.",
            "", kWildBodyFont);
        // Getting through by threats still costs exactly 1 Rep with the opposing faction; a
        // failure takes a random loss in caught() instead.
        run.editOutcome().againstFactionRepChange -= 1;
        return;
    }
    run.addResultLine(
        "Your increasingly angry demands to be allowed to return to your ship draw the wrong kind of attention. As "
        "more security forces close in, you're unable to force your way through. The package is confiscated.",
        "", kWildBodyFont);
    caught("Failed to cow checkpoint forces during mission", false);
}

// Neither branch sets missionFailed or calls caught(). A missed save turns the staged brawl into a
// crew fight, and the closing line says the gambit worked all the same.
void KVMissionWildernessOutcomes::diversion() {
    KVMissionOutcome& outcome = run.editOutcome();
    if (run.rollSkillSave(kWildTactics, kWildStrength, run.getZone()->getLawType(), 0)) {
        run.addResultLine(
            "A controlled brawl starts in the Spice Hall, but you are able to wrap it up before it turns too violent "
            "or the security forces resort to drawing their weapons. For a few minutes, the entire district is "
            "looking your way.",
            "", kWildBodyFont);
        const int type = segmentType();
        // The default text, replaced below when the segment brings a guest (6 or 7) or a hand-off
        // (2 or 3).
        const char* unnoticed =
            "Unhappy with your conduct, the security officer chews your ear off but fails to notice anything but his "
            "own blandishments.";
        if (type == 6 || type == 7) {
            unnoticed =
                "Unhappy with your conduct, the security officer chews your ear off but fails to notice our new crew "
                "member.";
        } else if (type == 2 || type == 3) {
            unnoticed =
                "Unhappy with your conduct, the security officer chews your ear off but fails to notice the "
                "hand-off.";
        }
        run.addResultLine(unnoticed, "", kWildBodyFont);
        // The staged brawl annoys the opposing faction even when it works; the failure branch uses
        // 8 in place of 4 for a heavier loss.
        outcome.againstFactionRepChange -= halfPlusRandomHalf(4);
        return;
    }
    run.addResultLine(
        "The brawl in the Spice Hall rapidly spirals out of control. The local crowd surges and joins in and then its "
        "a swirling, deadly melee.",
        "", kWildBodyFont);
    run.addResultLine("Security forces descending from everywhere, but you know your gambit worked.", "",
                      kWildBodyFont);
    outcome.againstFactionRepChange -= halfPlusRandomHalf(8);
    outcome.startCrewCombat = true;
    outcome.crewEnemyType = kWildSoldiers;
    outcome.crewEnemyFactionId = run.getZone()->getFactionId();
    // Half of the fights are against thugs instead of soldiers. Only the enemy type changes: the
    // faction id set above stays that of the zone.
    if (randomCoin()) {
        outcome.crewEnemyType = kWildThugs;
    }
}

void KVMissionWildernessOutcomes::contactsWord() {
    KVEGameContactModel* contact = run.getLocalContact();
    // Covers both forms of "no contact here", a null pointer and a contact whose id is -1. The
    // approach then ends without a roll, a line or any change to the outcome.
    if (contact == nullptr || contact->getId() == -1) {
        return;
    }
    run.editOutcome().usedNegotiate = true;
    const std::string name = contact->fullName();
    // Passes -1 in place of a skill, so Charisma is the only ability named, and gives the
    // contact's influence score as the last argument, which is 0 in this file's other saves.
    if (run.rollSkillSave(-1, kWildCharisma, run.getZone()->getGovRating(), contact->getInfluenceScore())) {
        run.addResultLine(rowFormat("%s is well respected here and the security detail backs off and lets you through "
                                    "without the regular checks.",
                                    name.c_str()),
                          "", kWildBodyFont);
        run.addResultLine(rowFormat("The %s bids you to visit again.", contact->title().c_str()), "", kWildBodyFont);
        return;
    }
    // Takes the contact's name first and the thing found second; both of the goods branches below
    // rely on that order.
    const char* uncovered =
        "The security officer is less impressed than you had hoped by %s. Demanding a full check, they uncover the %s "
        "and immediately confiscate it.";
    std::string line;
    // Chooses what the officer finds. Segment type 2 is named by the segment's description and
    // item type 1 by the item's name; everything else is treated as a person, who is arrested
    // rather than confiscated.
    if (segmentType() == 2) {
        line = rowFormat(uncovered, name.c_str(), segmentDesc().c_str());
    } else if (itemType() == 1) {
        line = rowFormat(uncovered, name.c_str(), itemName().c_str());
    } else {
        line = rowFormat(
            "The security officer is less impressed than you had hoped by %s. A thorough check of your "
            "party reveals %s, who is arrested immediately.",
            name.c_str(), itemName().c_str());
    }
    run.addResultLine(line, "", kWildBodyFont);
    // The one call that keeps our Rep: the mission fails and is logged, but the opposing faction's
    // standing with us does not drop.
    caught("Negotiation at checkpoint failed during mission", true);
}

// The one checkpoint approach that neither rolls a save nor starts a fight, so it cannot fail the
// mission. It costs time and 5 percent of the payment due, and the zone's spice rating decides
// whether the crew loses or gains Morale.
void KVMissionWildernessOutcomes::waitForAgents() {
    KVMissionOutcome& outcome = run.editOutcome();
    KVRegionMap* map = run.getMissionMap();
    const float due = static_cast<float>(run.computePaymentDue());
    // A rating of 2 or lower means a dull wait aboard the ship; from 3 upward the crew can visit
    // the Spice Hall.
    if (run.getZone()->getSpiceRating() < 3) {
        run.addResultLine(
            "Uncomfortable hours are spent stewing on the ship, but eventually the local agents appear out of the "
            "steam and clang of the Starport.",
            "", kWildBodyFont);
        outcome.elapsedTurns += halfPlusRandomHalf(10) + 10;
        // Cut toward zero after the subtraction: with moneyDelta 0 and 1010 due, 0 - 50.5 becomes
        // -50.
        outcome.moneyDelta = static_cast<int>(static_cast<float>(outcome.moneyDelta) - 0.05f * due);
        // Both numbers are drawn before the call so that the line below can report the same ones.
        // randomFrom1(5) gives 1 to 5, so 2 to 6 crew lose 6 to 10 Morale.
        const int crew = randomFrom1(5) + 1;
        const int morale = randomFrom1(5) + 5;
        // Takes the Morale first and the number of crew second, the reverse of the order in the
        // line that follows.
        map->loseSpiritRandomCrew(morale, crew);
        run.addResultLine(rowFormat("Cramped on the ship and without a spice district for entertainment, %d crew lost "
                                    "%d Morale.",
                                    crew, morale),
                          "icon_prop_spice.png", kWildGoldFont);
        return;
    }
    run.addResultLine(
        "Your crew and officers enjoy the extra time in the Spice Hall while waiting. In the end, the local agents "
        "come through.",
        "", kWildBodyFont);
    outcome.elapsedTurns = halfPlusRandomHalf(10) + 10;
    outcome.moneyDelta = static_cast<int>(static_cast<float>(outcome.moneyDelta) - 0.05f * due);
    // Limits how many of the crew are cheered up, from 1 to 3, while each gain is 6 to 10 Morale.
    const int cap = randomFrom1(3);
    const int gain = randomFrom1(5) + 5;
    // Returns how many were really raised, which is the number reported; at 0 the line is left
    // out, since there is nothing to tell.
    const int raised = KVMissionMeetingOutcomes(run).boostSpirits(cap, gain);
    if (raised > 0) {
        run.addResultLine(
            rowFormat("The extra time on planet-leave added +%d Morale among %d of the crew.", gain, raised),
            "icon_prop_duration.png", kWildGoldFont);
    }
}

// Pairs Electronics with Charisma, so both the forging and the bluff at the desk count. Unlike the
// sneaking, bribing and threatening approaches, it sets none of the used flags in the outcome.
void KVMissionWildernessOutcomes::forgedPapers() {
    const std::string desc = segmentDesc();
    if (run.rollSkillSave(kWildElectronics, kWildCharisma, run.getZone()->getGovRating(), 0)) {
        run.addResultLine(rowFormat("Well-doctored paperwork and a calm attitude moves us through the security "
                                    "checkpoint without any questions, even with %s hidden among our crew.",
                                    desc.c_str()),
                          "", kWildBodyFont);
        return;
    }
    run.addResultLine(rowFormat("Something odd about the forged manifest catches the security officer's eye and the "
                                "papers are reviewed in detail. As the security forces surround you, %s is taken from "
                                "among your crew.",
                                desc.c_str()),
                      "", kWildBodyFont);
    // A discovered forgery costs the mission and also Rep, as keepRep is false.
    caught("Forgery attempt caught during mission", false);
}

// Goes straight to a crew fight with no save, and so leaves missionFailed alone; only the setup
// for the fight is written here.
void KVMissionWildernessOutcomes::openViolence() {
    const int faction = run.getZone()->getFactionId();
    run.addResultLine(rowFormat("Spoiling for a fight by the we reach the %s checkpoint, weapons are drawn without "
                                "delay. A deadly close-quarters combat begins!",
                                factionName(faction)),
                      "", kWildBodyFont);
    run.addResultLine(rowFormat("%s makes ready to run for it.", segmentDesc().c_str()), "", kWildBodyFont);
    KVMissionOutcome& outcome = run.editOutcome();
    // The Rep is lost for drawing weapons at all, before anything is known of how the fight ends.
    outcome.againstFactionRepChange -= halfPlusRandomHalf(8);
    outcome.startCrewCombat = true;
    // Always soldiers of the zone's own faction, without the coin toss that diversion() makes.
    outcome.crewEnemyType = kWildSoldiers;
    outcome.crewEnemyFactionId = faction;
    // Replaces the turn count with a single turn rather than adding one.
    outcome.elapsedTurns = 1;
}

// Shows the bribe and takes it from the outcome, both from one reading of the payment due. With
// 1010 due and a fraction of 0.25 the share is 252.5: the line says 252, and a moneyDelta of 0
// becomes -252.
void KVMissionWildernessOutcomes::payBribe(float fraction) {
    const float due = static_cast<float>(run.computePaymentDue());
    run.addResultLine(rowFormat("We paid %s credits as a bribe.", formatMoney(static_cast<int>(fraction * due))),
                      "icon_prop_credits.png", kWildGoldFont);
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.moneyDelta = static_cast<int>(static_cast<float>(outcome.moneyDelta) - fraction * due);
}

// The common end of the failed checkpoint saves. Call it after the approach's own line and with no
// other save in between, since the log entry refers to the test last rolled.
void KVMissionWildernessOutcomes::caught(const char* logTitle, bool keepRep) {
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.missionFailed = true;
    // The Rep loss is random and separate from missionFailed, which is set whatever keepRep says.
    if (!keepRep) {
        outcome.againstFactionRepChange -= halfPlusRandomHalf(4);
    }
    // The entry names the test the save rolled.
    run.postFailedTestLog(logTitle);
}

int KVMissionWildernessOutcomes::segmentType() {
    return run.getMissionSegment()->getSegmentTypeId();
}

int KVMissionWildernessOutcomes::itemType() {
    const KVEGameMissionItemModel* item = run.getMissionItem();
    // -1 stands for "no item" and matches none of the item types tested in this file (1, 2 and 3),
    // so callers fall through to their last case.
    return item != nullptr ? item->getItemType() : -1;
}

std::string KVMissionWildernessOutcomes::segmentDesc() {
    return run.getMissionSegment()->getSegmentDesc();
}

std::string KVMissionWildernessOutcomes::itemName() {
    const KVEGameMissionItemModel* item = run.getMissionItem();
    // Without an item the name is an empty string, so callers can format it without a null check
    // of their own.
    return item != nullptr ? item->getItemName() : std::string();
}
