// The meeting and palace outcomes of a mission step. Every case keeps the
// step done (the common outcome pays it and moves the mission on); the Rep
// it draws is 3 or 4 each way, the palace visits take a week or more, and
// three of them may end in a street fight that the common outcome starts.
#include "game/missionrun/KVMissionMeetingOutcomes.h"

#include <algorithm>

#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

const char* const kMeetingBodyFont = "fonts/kvx_font_body.fnt";
const char* const kMeetingGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kMeetingSpiceIcon = "icon_prop_spice.png";
// In zones of this faction boostSpirits reaches members with up to 89 Morale instead of 79, and
// without regard to its cap.
constexpr int kMeetingSpiceFaction = 3;
// The crew type of all three street fights here; what differs between them is the faction behind
// it.
constexpr int kMeetingStreetThugs = 2;

// Skills and attributes of the meeting saves.
constexpr int kMeetingTactics = 5;
constexpr int kMeetingStealth = 6;
constexpr int kMeetingCommand = 14;
constexpr int kMeetingNegotiate = 15;
// Attributes are numbered apart from skills: Charisma shares its 5 with kMeetingTactics. The saves
// take the skill first and the attribute second, and since both are plain ints the compiler will
// not notice a swap.
constexpr int kMeetingCharisma = 5;
constexpr int kMeetingWisdom = 4;

// The meetings that only tell how they went.
struct MeetingLine {
    int option;
    const char* line;
};
// resolve searches this table before its switch, so a meeting that only needs a line of text is
// added as a row here and needs no method.
const MeetingLine kMeetingLines[] = {
    {50, "The meeting at the Spice Hall went smoothly and we accomplished our business without trouble."},
    {53, "The meeting in the spice district was brisk and brief, but we accomplished our business without trouble."},
    {55,
     "While it feels unnatural to do business on the very doorstep of our ship, our local contacts kept their end of "
     "the bargain and our business was completed without trouble."},
};

const char* const kMeetingFriendlyHall =
    "Our allies at the Spice Hall were more than friendly at the meeting. We accomplished our business easily.";
// A format for one int, shared by procession and statelyPalace. Both fill it with the same gain
// they then book.
const char* const kMeetingExtraRep = "We gained an additional +%d Rep for the fuss, even if it took a little longer.";
// The starting text in friendlySpiceHall and celebration. It stays when nobody was raised, which
// includes the case of a ship sprite without a crew dictionary.
const char* const kMeetingNoSpice =
    "While our hosts were liberal with the Spice, our crew is already at maximum Morale.";

}  // namespace

// The table goes first and returns on a match, so a number placed both there and in the switch
// would reach only the table. An option found in neither, such as 56, adds no line and leaves the
// outcome as it was.
void KVMissionMeetingOutcomes::resolve(int optionId) {
    for (const MeetingLine& meeting : kMeetingLines) {
        if (meeting.option == optionId) {
            run.addResultLine(meeting.line, "", kMeetingBodyFont);
            return;
        }
    }
    switch (optionId) {
    case 51:
        friendlySpiceHall();
        break;
    case 52:
        procession();
        break;
    case 54:
        meetingUnderWatch();
        break;
    case 57:
        statelyPalace();
        break;
    case 58:
        hostileDiplomat();
        break;
    case 59:
        flagOfTruce();
        break;
    case 60:
        officialVisit();
        break;
    case 61:
        securityMarch();
        break;
    case 62:
        checkpointHandOver();
        break;
    case 63:
        smuggling();
        break;
    case 64:
        slippingAway();
        break;
    case 65:
        closedDoors();
        break;
    case 66:
        celebration();
        break;
    default:
        break;
    }
}

// Raises the Morale of crew members who are low enough and answers how many were raised, not how
// many points were given. A missing crew counts as nobody raised. The map and its ship sprite are
// used unchecked, so both must exist when a meeting is resolved.
int KVMissionMeetingOutcomes::boostSpirits(int cap, int gain) {
    KVRegionMap* map = run.getMissionMap();
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    if (crew == nullptr) {
        return 0;
    }
    const bool spiceFaction = run.getZone()->getFactionId() == kMeetingSpiceFaction;
    int raised = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        const int spirit = member->getSpirit();
        // The two limits depend on who holds the zone. A member at 85 is raised in a zone of the
        // spice faction but skipped elsewhere, where the limit is 79 and the cap is also
        // consulted.
        if ((spiceFaction && spirit <= 89) || (spirit <= 79 && raised <= cap)) {
            map->raiseCrewSpirit(member->getGameCharacterId(), gain, false);
            ++raised;
        }
    }
    return raised;
}

// Draws the cap before the gain, then lets boostSpirits apply them and words the line by its
// count: none, one or several. A gain draw of 4 gives +9 Morale.
void KVMissionMeetingOutcomes::friendlySpiceHall() {
    run.addResultLine(kMeetingFriendlyHall, "", kMeetingBodyFont);
    // Two turns come off what the step has counted so far. No lower bound is applied here, so the
    // count has to allow for it.
    run.editOutcome().elapsedTurns -= 2;
    const int cap = randomFrom1(5);
    const int gain = randomFrom1(5) + 5;
    const int raised = boostSpirits(cap, gain);
    std::string line = kMeetingNoSpice;
    if (raised >= 2) {
        line =
            rowFormat("Our hosts were liberal with the Spice and %d crew have gained +%d Morale on their generosity.",
                      raised, gain);
    } else if (raised == 1) {
        line = rowFormat("Our hosts were liberal with the Spice and %d crew has gained +%d Morale on their generosity.",
                         raised, gain);
    }
    run.addResultLine(line, kMeetingSpiceIcon, kMeetingGoldFont);
}

// The visit counts as a negotiation though no save is rolled. The mission's contact is named in
// the text, so this option needs one to exist.
void KVMissionMeetingOutcomes::procession() {
    run.editOutcome().usedNegotiate = true;
    run.addResultLine(rowFormat("%s's local agents graciously welcomed us at the Palace and we accomplished our "
                                "business with the ceremony and spectacle it deserved.",
                                run.getContact()->fullName().c_str()),
                      "", kMeetingBodyFont);
    // Drawn once and kept, so that the Rep shown in the line and the Rep booked by gainRep below
    // are the same number.
    const int gain = halfPlusRandomHalf(4);
    run.addResultLine(rowFormat(kMeetingExtraRep, gain), "", kMeetingBodyFont);
    const int days = randomBelow(5);
    // The visit takes 5 turns plus the draw: a draw of 3 adds 8.
    run.editOutcome().elapsedTurns += days + 5;
    gainRep(gain);
}

// A coin decides whether the meeting ends in a fight. The enemy's type and faction are filled in
// before the result is looked at, so they are also present after a quiet meeting; startCrewCombat
// alone says whether they matter. The opponents belong to the faction that holds the zone.
void KVMissionMeetingOutcomes::meetingUnderWatch() {
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.startCrewCombat = randomCoin();
    outcome.crewEnemyType = kMeetingStreetThugs;
    outcome.crewEnemyFactionId = run.getZone()->getFactionId();
    if (!outcome.startCrewCombat) {
        run.addResultLine(
            "Going to and from the meeting, it felt like we had crosshairs on our back the whole way. But, no one "
            "tried to intervene.",
            "", kMeetingBodyFont);
        return;
    }
    run.addResultLine(
        "The thugs in the street outside the arranged meeting waste no time on pleasantries, drawing illegal "
        "weapons and attacking immediately!",
        "icon_prop_battle.png", kMeetingBodyFont);
    run.addResultLine("If we can cut down the resistance, we can still achieve our mission.", "", kMeetingBodyFont);
}

// Works like procession but with a longer wait, 7 turns plus the draw. The order matters: waited()
// reads the elapsed turns for the text before this visit's own turns are added at the end.
void KVMissionMeetingOutcomes::statelyPalace() {
    run.editOutcome().usedNegotiate = true;
    const int days = randomBelow(5);
    run.addResultLine(rowFormat("While it took %s, we were able to gain the required permit to visit the palace. The "
                                "meeting was quick and relatively quiet, but still visible at such a high hall.",
                                waited().c_str()),
                      "", kMeetingBodyFont);
    const int gain = halfPlusRandomHalf(4);
    run.addResultLine(rowFormat(kMeetingExtraRep, gain), "", kMeetingBodyFont);
    run.editOutcome().elapsedTurns += days + 7;
    gainRep(gain);
}

// The diplomat is argued down on the law: the save is a Negotiate save, and
// the approach counts as one for the Rep-loss talents.
void KVMissionMeetingOutcomes::hostileDiplomat() {
    run.editOutcome().usedNegotiate = true;
    // Taken before this visit's turns are added, and kept because each of the three texts below
    // quotes it.
    const std::string duration = waited();
    const int days = randomBelow(5);
    const bool confronted = randomCoin();
    int loss = 0;
    int gain = 0;
    // The save is rolled only after the coin has brought the diplomat; without a confrontation the
    // condition stops early and no roll is made. Only a confrontation with a failed save enters
    // this branch, while a won argument and a quiet visit share the other one.
    if (confronted && !run.rollSkillSave(kMeetingNegotiate, kMeetingCharisma, run.getZone()->getGovRating(), 0)) {
        run.addResultLine(rowFormat("After waiting %s for a permit, we were confronted by a hostile diplomat in the "
                                    "halls of the palace. She was clearly sent to defame our good name, and did so "
                                    "loudly for all to hear.",
                                    duration.c_str()),
                          "", kMeetingBodyFont);
        gain = halfPlusRandomHalf(4);
        const int shame = halfPlusRandomHalf(4);
        // A public defeat triples the loss: a shame draw of 4 costs 12 Rep. The gain has a draw of
        // its own, so the two numbers are not tied together here.
        loss = 3 * shame;
    } else {
        run.addResultLine(
            confronted
                ? rowFormat("After waiting %s for a permit, we were confronted by a hostile diplomat in the halls of "
                            "the palace. She was clearly sent to defame our good name, but she backed down after a "
                            "loud and public argument. We successfully defended our rights and shut her down on the "
                            "finer points of the law.",
                            duration.c_str())
                : rowFormat("After %s, we finally obtained the valid permit. A hundredweight of pressure seemed to "
                            "hang in the room as we concluded our business.",
                            duration.c_str()),
            "", kMeetingBodyFont);
        gain = halfPlusRandomHalf(4);
        // Without a defeat one draw serves both sides, so a gain of 3 comes with a loss of 3.
        loss = gain;
    }
    const KVEGameMissionStepModel* step = run.getMissionStep();
    run.addResultLine(rowFormat("We lost %d Rep with %s, but gained %d Rep with %s.", loss,
                                factionName(step->getAgainstFactionId()), gain, factionName(step->getForFactionId())),
                      "icon_prop_rep.png", kMeetingBodyFont);
    // The loss is passed as a positive number, just as the line above shows it; loseRep does the
    // subtracting.
    loseRep(loss);
    gainRep(gain);
    run.editOutcome().elapsedTurns += days + 11;
}

// No save and no fight: the price of this route is time and Rep with the against faction. The
// item's name may come back empty, as itemName() answers an empty string when the mission has no
// item.
void KVMissionMeetingOutcomes::flagOfTruce() {
    run.editOutcome().usedNegotiate = true;
    const int days = randomBelow(5);
    run.addResultLine(rowFormat("While it took %s, we were able to gain the required permit to visit the palace due "
                                "to our positive Reputation with %s. Still, no one in the high hall was happy to see "
                                "us.",
                                waited().c_str(), factionName(run.getZone()->getFactionId())),
                      "", kMeetingBodyFont);
    const int cost = halfPlusRandomHalf(4);
    run.addResultLine(
        rowFormat("Our choices safeguarded %s, but cost us an extra %d Rep in the end.", itemName().c_str(), cost), "",
        kMeetingBodyFont);
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.elapsedTurns += days + 7;
    // Whatever the change was before, it ends at -2 or lower. A change of +3 with a cost of 4
    // would give -1 and is pushed down to -2; a change of 0 with a cost of 3 gives -3 and stays.
    // The line above quotes the cost alone, before this bound is applied.
    outcome.againstFactionRepChange = std::min(outcome.againstFactionRepChange - cost, -2);
}

// Takes the same time and Rep as flagOfTruce, then tosses a coin for a street fight. The Rep is
// booked before the toss, so both endings pay it, but only the quiet one tells the player the
// amount.
void KVMissionMeetingOutcomes::officialVisit() {
    const int days = randomBelow(5);
    const std::string item = itemName();
    run.addResultLine(rowFormat("While it took %s, we were able to gain the required permit to visit the palace. No "
                                "one in the high hall was happy to see us or to deliver %s into our hands.",
                                waited().c_str(), item.c_str()),
                      "", kMeetingBodyFont);
    const int cost = halfPlusRandomHalf(4);
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.elapsedTurns += days + 7;
    outcome.againstFactionRepChange = std::min(outcome.againstFactionRepChange - cost, -2);
    if (!randomCoin()) {
        run.addResultLine(rowFormat("Our choices safeguarded %s, but cost us +%d Rep in the end.", item.c_str(), cost),
                          "", kMeetingBodyFont);
        return;
    }
    run.addResultLine(rowFormat("Our extra caution bought %s no additional protection. As we approached our ship in "
                                "the starport, a bristling band of local rogues appeared out of the smoke and "
                                "equipment, brandishing weapons!",
                                item.c_str()),
                      "", kMeetingBodyFont);
    // The fight is only marked in the outcome, with the zone's own faction as the enemy.
    outcome.startCrewCombat = true;
    outcome.crewEnemyFactionId = run.getZone()->getFactionId();
    outcome.crewEnemyType = kMeetingStreetThugs;
}

// The gain is drawn before the line because the line quotes it. No turns are added, no save is
// rolled and the against faction is left alone.
void KVMissionMeetingOutcomes::securityMarch() {
    const int gain = halfPlusRandomHalf(4);
    run.addResultLine(rowFormat("The power and security of the headquarters deters anyone who might try to stop us. "
                                "We are welcomed into a meeting with ranking military officials and complete our "
                                "business with the gravity that it deserves. We gain an additional +%d Rep.",
                                gain),
                      "", kMeetingBodyFont);
    gainRep(gain);
}

// The save is rolled against a rating of 0, so the zone plays no part. Passing it ends the step
// quietly; failing it leads to the fight with no further draw.
void KVMissionMeetingOutcomes::checkpointHandOver() {
    if (run.rollSkillSave(kMeetingTactics, kMeetingWisdom, 0, 0)) {
        run.addResultLine(
            "The officers on duty at the security checkpoint react promptly and call in reinforcements as we arrive. "
            "The terse meeting is to the point, but our business is completed.",
            "icon_prop_shipdanger.png", kMeetingBodyFont);
        return;
    }
    const char* opening = "As soon as we exit our ship, we can feel the crosshairs on our back.";
    // The segment type changes only the opening words. Types 4 and 5 mention the prisoner, and any
    // other type keeps the sentence about leaving the ship.
    const int segmentType = run.getMissionSegment()->getSegmentTypeId();
    if (segmentType == 4) {
        opening = "As soon as we have the prisoner in custody, we can feel the crosshairs on our back.";
    } else if (segmentType == 5) {
        opening =
            "As soon as we get out of sight of our ship with the prisoner in tow, we can feel the crosshairs on our "
            "back.";
    }
    run.addResultLine(rowFormat("%s Suddenly, coming from nowhere an armed band of assassins pour out of an alleyway, "
                                "slashing and firing.",
                                opening),
                      "", kMeetingBodyFont);
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.startCrewCombat = true;
    outcome.crewEnemyType = kMeetingStreetThugs;
    // These attackers come from the step's against faction, unlike the other street fights here,
    // which take the faction of the zone.
    outcome.crewEnemyFactionId = run.getMissionStep()->getAgainstFactionId();
}

// A Stealth save against the zone's government rating decides whether the smuggling is noticed.
// usedStealth is set before the roll, so the attempt counts as stealth even when it fails.
void KVMissionMeetingOutcomes::smuggling() {
    run.editOutcome().usedStealth = true;
    // Segment type 6 moves a person, any other type a thing. This picks the wording alone; the
    // save and its consequences are the same, and the segment's description is used only for
    // things.
    const bool guest = run.getMissionSegment()->getSegmentTypeId() == 6;
    const std::string desc = run.getMissionSegment()->getSegmentDesc();
    if (run.rollSkillSave(kMeetingStealth, kMeetingCharisma, run.getZone()->getGovRating(), 0)) {
        run.addResultLine(guest ? std::string("Calmly and without any extra fuss, we visited the Spice Hall and went "
                                              "about our business. No one noticed the extra 'crew member' who "
                                              "returned with us to our ship.")
                                : rowFormat("Calmly and without any extra fuss, we visited the Spice Hall and went "
                                            "about our business. No one noticed the %s tucked among our belongings.",
                                            desc.c_str()),
                          "", kMeetingBodyFont);
        return;
    }
    run.addResultLine(guest ? std::string("While we tried our best to concealed the extra 'crew member' who joined "
                                          "our party in the Spice Hall, enemy agents caught wind of our deceit.")
                            : rowFormat("While we tried our best to concealed the %s we picked up in the Spice "
                                        "Hall, enemy agents caught wind of our intent.",
                                        desc.c_str()),
                      "", kMeetingBodyFont);
    run.addResultLine(rowFormat("Because we are in friendly territory, our mission has not failed but we have gained "
                                "less Rep with %s.",
                                factionName(run.getMissionStep()->getForFactionId())),
                      "", kMeetingBodyFont);
    // This is an assignment, not a subtraction: any gain with the for faction gathered so far is
    // wiped, while the against faction's change stays. Something added through gainRep after this
    // point would count from 0.
    run.editOutcome().forFactionRepGain = 0;
}

// Slipping away saves two turns whether or not the save passes; failure costs Rep with the against
// faction instead of time.
void KVMissionMeetingOutcomes::slippingAway() {
    // This reference is still in use when loseRep calls editOutcome again, so both calls must
    // answer the same object.
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.usedStealth = true;
    outcome.elapsedTurns -= 2;
    if (run.rollSkillSave(kMeetingStealth, kMeetingCharisma, run.getZone()->getGovRating(), 0)) {
        run.addResultLine(
            "A palace is a sprawling place, and we used that to our advantage. Once we were on the premises, we "
            "slipped away for a short moment to execute our task quickly and quietly.",
            "", kMeetingBodyFont);
        return;
    }
    run.addResultLine(
        "Our arrangements at the palace did not go unnoticed and our attempt to slip away was unsuccessful. We "
        "agitated more than a few people before we were able to get a closed-door meeting.",
        "", kMeetingBodyFont);
    loseRep(halfPlusRandomHalf(4));
}

// The counterpart of slippingAway: it adds two turns instead of saving them and rolls Command in
// place of Stealth. The turns are spent before the roll, so success does not win them back. The
// Rep lost on failure is booked without a number in the text.
void KVMissionMeetingOutcomes::closedDoors() {
    run.editOutcome().elapsedTurns += 2;
    if (run.rollSkillSave(kMeetingCommand, kMeetingCharisma, run.getZone()->getGovRating(), 0)) {
        run.addResultLine(
            "Stern glances and our icy demeanor were enough to quickly put things into motion without a lot of "
            "fuss. Our business was executed quietly.",
            "", kMeetingBodyFont);
        return;
    }
    run.addResultLine(
        "Our arrangements at the palace did not go unnoticed and we ruffled a few feathers by closing the door on "
        "our meeting.",
        "", kMeetingBodyFont);
    loseRep(halfPlusRandomHalf(4));
}

// Unlike boostSpirits it has no cap and no fixed limit: each member below their own maximum is
// raised and counted, wherever the zone lies. The null check guards only the loop, so without a
// crew the step still ends with a result line.
void KVMissionMeetingOutcomes::celebration() {
    run.editOutcome().elapsedTurns -= 2;
    run.addResultLine(kMeetingFriendlyHall, "", kMeetingBodyFont);
    KVRegionMap* map = run.getMissionMap();
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    int restored = 0;
    engine::CCDictElement* element = nullptr;
    if (crew != nullptr) {
        CCDICT_FOREACH(crew, element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            if (member->getSpirit() < member->getMaxSpirit()) {
                // The 100 is handed over whole, with no trimming to what the member lacks. The
                // text speaks of full Morale, so it depends on this amount covering the gap.
                map->raiseCrewSpirit(member->getGameCharacterId(), 100, false);
                ++restored;
            }
        }
    }
    std::string line = kMeetingNoSpice;
    if (restored >= 2) {
        line = rowFormat(
            "Our hosts threw a generous celebration in our honor. Spice and spice-beer flowed and %d crew "
            "have recovered full Morale on their generosity.",
            restored);
    } else if (restored == 1) {
        line = rowFormat(
            "Our hosts threw a generous celebration in our honor. Spice and spice-beer flowed and %d crew "
            "has recovered full Morale on their generosity.",
            restored);
    }
    run.addResultLine(line, kMeetingSpiceIcon, kMeetingGoldFont);
}

// Adds to what the outcome already holds, so several gains in one step sum up.
void KVMissionMeetingOutcomes::gainRep(int gain) {
    run.editOutcome().forFactionRepGain += gain;
}

// Takes the loss as a positive number and lowers the against faction's change by it: a loss of 4
// on a change of -1 gives -5. A negative argument would raise Rep.
void KVMissionMeetingOutcomes::loseRep(int loss) {
    run.editOutcome().againstFactionRepChange -= loss;
}

// Answers a copy, so the text stays usable after the item is gone; a mission without an item gives
// an empty name rather than a null access.
std::string KVMissionMeetingOutcomes::itemName() {
    const KVEGameMissionItemModel* item = run.getMissionItem();
    return item != nullptr ? item->getItemName() : std::string();
}

// Words the turns counted up to the moment of the call. The four palace visits that use it call it
// before adding their own days, so moving those additions above the call would change the duration
// the player reads.
std::string KVMissionMeetingOutcomes::waited() {
    return formatDuration(run.editOutcome().elapsedTurns, false);
}
