/*
 * Builds the option rows, and where needed the description, for a story mission step, given its
 * action id. Most actions are plain data: build prepares the step, then addTableRows walks a table
 * and passes the matching rows to the port. Actions whose rows depend on funds, ratings, a local
 * contact or a readied talent have their own builder instead. Story flags choose between
 * alternative rows and scenes. The option id placed on a row is what the player's choice is later
 * resolved by, so ids here must agree with the code that resolves them.
 */
#include "game/missionrun/KVMissionStoryStepRows.h"

#include <string>

#include "game/missionrun/KVMissionApproachTerms.h"
#include "game/missionrun/KVStoryStepRowsPort.h"
#include "models/KVMissionIds.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using namespace KVApproachTest;

// The row texts spell this sum out as $50,000, and the bribe's outcome starts from the same 50000.
// Changing the constant alone would make the check disagree with both.
constexpr int kStoryNegotiationFunds = 50000;
// Used only for the price shown in the row; the outcome of option 2217 deducts its own literal
// 8000, so the two must change together.
constexpr int kStoryArenaBribe = 8000;
// The lowest government rating at which the arbitration text speaks of the Palace: 3 still gives
// the Spice Hall, 4 gives the Palace.
constexpr int kStoryArbiterPalace = 4;
// Marks a plain row. No real skill used in the table may have the value 0, or its row would lose
// its skill test and be shown as a plain option.
constexpr int kStoryNoSkill = 0;

const char* const kStoryAttack = "clist_result_attack.png";
const char* const kStorySuccess = "clist_result_success.png";

// The word a row's text names, when it names one.
enum class StoryWord {
    // With None the row text is used as it stands. Every other value makes addTableRows look up
    // one string and format the text with it.
    None,
    ZoneName,        // the zone
    ZoneFaction,     // the zone's faction
    AgainstFaction,  // the faction the step works against
    AgainstShort,    // its short name
    SegmentDesc,     // the segment's person or goods
    FeeQuarter,      // a quarter of the payment due
    FeeTenth,        // a tenth of the payment due
};

// One row of a story action. A row without a skill is a plain row with its
// picture; flag > 0 offers it only while that story flag is set, flag < 0
// only while it is missing.
struct StoryRow {
    // Several rows may share an action; all of them that fit their flags are offered, in table
    // order.
    int action;
    const char* title;
    // Often differs from the action: 1202 offers options 1203 and 500. This is the id that gets
    // resolved, not the action.
    int option;
    int skill;
    int attribute;
    // Read only for plain rows. Skill rows leave it empty, because addSkillRow is not given a
    // picture.
    const char* icon;
    // Must hold exactly one %s when word is not None, and none otherwise. A text with None never
    // goes through rowFormat, so a percent sign in it needs no doubling.
    const char* text;
    StoryWord word;
    // The sign carries the condition and the magnitude the flag's number: 2121 needs flag 2121
    // set, -2121 needs it missing, and 0 sets no condition.
    int flag;
};

// Rows with opposite flags are alternatives. For action 2029 the same title and text lead to
// option 2038 while flag 2121 is missing and to 2037 once it is set, so the player sees one row
// either way. Action 5318 swaps two rows for two others on flag 5308 in the same manner. Give both
// sides of a pair the same number, or both or neither could appear.
const StoryRow kStoryRows[] = {
    {1103, "Take the Fight to the Hunter", 1103, kStoryNoSkill, 0, kStoryAttack, KVApproachText::VoidBattle,
     StoryWord::None, 0},
    {1202, "Night Attack", 1203, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "Under cover of night we will strike the camp on foot, before they know we have landed.", StoryWord::None, 0},
    {1202, "Orbital Surprise", 500, kStoryNoSkill, 0, kStoryAttack,
     "We will wait in orbit and fall upon their ship the moment it lifts off.", StoryWord::None, 0},
    {1302, "Into the Tunnel!", 1302, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "The way in is a dark tunnel under the city. We will fight our way through whatever waits down there.",
     StoryWord::None, 0},
    {2002, "HQ Strike!", 2002, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We will storm their headquarters and end this before they can gather their forces.", StoryWord::None, 0},
    {2026, "Patient Observer", 2026, kStoryNoSkill, 0, "clist_result_prison.png",
     "We will watch our prisoner and wait; given time, the truth will slip out on its own.", StoryWord::None, 0},
    {2026, "Interrogator's Hand", 2032, Intimidate, Resilience, "",
     "A firm hand will loosen the prisoner's tongue quickly, and our employer offers a bonus of %s for speed.",
     StoryWord::FeeTenth, 0},
    {2029, "Inside Job", 2038, Electronics, Wisdom, "",
     "We will slip into the bunker's systems from within and open the way without raising the alarm.", StoryWord::None,
     -2121},
    {2029, "Inside Job", 2037, Electronics, Wisdom, "",
     "We will slip into the bunker's systems from within and open the way without raising the alarm.", StoryWord::None,
     2121},
    {2030, "Inside the Bunker", 2030, Electronics, Wisdom, "",
     "Deep inside the bunker, we must master its old systems before they turn against us.", StoryWord::None, 0},
    {2039, "Palace Halls", 2039, kStoryNoSkill, 0, kStorySuccess,
     "We will walk the palace halls openly and bring our news before the court.", StoryWord::None, 0},
    {2040, "Clandestine Delivery", 2040, kStoryNoSkill, 0, kStorySuccess,
     "We will hand over what we carry quietly, away from watching eyes.", StoryWord::None, 0},
    {2231, "Spice Hall Celebration", 51, kStoryNoSkill, 0, KVApproachIcon::SpiceGood,
     "The spice hall awaits us with full cups and loud praise.", StoryWord::None, 0},
    {2232, "Spice Hall Celebration", 66, kStoryNoSkill, 0, KVApproachIcon::SpiceGood,
     "The whole spice hall will celebrate its champions tonight.", StoryWord::None, 0},
    {3105, "Spice Hall Blitz", 3105, kStoryNoSkill, 0, kStoryAttack,
     "We will strike at our enemies in the spice hall before they can flee to their ship.", StoryWord::None, 0},
    {3213, "To the Death!", 3213, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We must face the ambushing enemy in close, personal and deadly combat.", StoryWord::None, 0},
    {3214, "To Battle!", 3214, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We will storm the enemy base in a pitched battle, facing 2 back-to-back crew fights before we have gained "
     "control of the enemy position.",
     StoryWord::None, 0},
    {4052, "Legal Arguments", 4053, Negotiate, Charisma, "",
     "We will argue our case before the magistrates of %s, point by point, until the law is on our side.",
     StoryWord::ZoneName, 0},
    {4052, "Authoritative Denunciation", 4054, Command, Wisdom, "",
     "We will denounce our accusers with such authority that no one dares to question us.", StoryWord::None, 0},
    {4201, "Clear the Ruins!", 4203, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We will sweep through the ruins and drive out whatever has made its lair there.", StoryWord::None, 0},
    {4201, "Clear the Pirates!", 4202, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We will fall upon the pirates camped nearby and scatter them.", StoryWord::None, 0},
    {4206, "Into the Vault!", 4205, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We will force our way into the vault, whatever guards it.", StoryWord::None, -4202},
    {4206, "Into the Vault!", 4204, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "With the pirates gone, only the vault's own guardians stand in our way.", StoryWord::None, 4202},
    {5002, "Full Entourage", 5003, Negotiate, Charisma, "",
     "We will arrive with a full entourage and show the %s that our employer is not to be trifled with.",
     StoryWord::AgainstFaction, 0},
    {5002, "Light Escort", 5004, Command, Wisdom, "",
     "A small, disciplined escort will draw little attention and keep the meeting on our terms.", StoryWord::None, 0},
    {5006, "Troubling Return", 5006, kStoryNoSkill, 0, "clist_result_warning.png",
     "We return with troubling news; our employer must hear it all.", StoryWord::None, 0},
    {5101, "Pay to Play", 5103, Negotiate, Charisma, "",
     "The right people will talk for the right price. These payments might cost us %s.", StoryWord::FeeQuarter, 0},
    {5101, "Knock Some Heads", 5104, Intimidate, Resilience, "",
     "A few bruised informants will tell us what we need to know.", StoryWord::None, 0},
    {5101, "Records Sleuth", 5105, Electronics, Wisdom, "",
     "The records of this place will show us the way, if we can get into them unseen.", StoryWord::None, 0},
    {5102, "Bribed Entry", 5107, Negotiate, Charisma, "",
     "The guards can be persuaded to look away. Their price might cost us %s.", StoryWord::FeeQuarter, 0},
    {5102, "Quiet and Quick", 5106, Stealth, Charisma, "",
     "We will slip in quietly and be gone before anyone thinks to ask who we are.", StoryWord::None, 0},
    {5108, "Cloaked Meeting", 5108, Stealth, Charisma, "", "We will meet in secret, far from prying eyes.",
     StoryWord::None, 0},
    {5121, "Infiltrate Enclave", 5122, Stealth, Quickness, "",
     "We will slip past the %s sentries and into the enclave unseen.", StoryWord::ZoneFaction, 0},
    {5121, "System Weak Point", 5123, Electronics, Wisdom, "",
     "The %s security systems have a weak point; we will find it and walk right in.", StoryWord::ZoneFaction, 0},
    {5121, "Intimidate Staff", 5124, Intimidate, Strength, "",
     "The enclave's staff will open the doors for us once they see what we are willing to do.", StoryWord::None, 0},
    {5131, "Death Warrant", 5131, kStoryNoSkill, 0, kStoryAttack,
     "The warrant is signed. We will hunt down its target and carry it out.", StoryWord::None, 0},
    {5318, "Starport Security", 5320, Intimidate, Resilience, "",
     "The %s security at the starport will not stop us if we stare them down.", StoryWord::AgainstShort, -5308},
    {5318, "Security Checkpoint", 5321, Command, Wisdom, "",
     "We will pass through the security checkpoint as if we owned the starport.", StoryWord::None, -5308},
    {5318, "Cool in the Face of Death", 5322, Intimidate, Resilience, "",
     "With a witness against us, only nerves of steel will see us through.", StoryWord::None, 5308},
    {5318, "Throw the Witness", 5323, Tactics, Wisdom, "",
     "We will turn the witness's story against itself before anyone believes it.", StoryWord::None, 5308},
    {5324, "Triumphant Meeting", 5324, kStoryNoSkill, 0, KVApproachIcon::RepGain,
     "We return in triumph to meet our employer.", StoryWord::None, 0},
    {5405, "Private Room", 5405, kStoryNoSkill, 0, KVApproachIcon::SpiceGood,
     "A private room in the spice hall awaits us, away from curious ears.", StoryWord::None, 0},
    {5406, "Direct Assault", 5409, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We will storm the place head on and take what we came for.", StoryWord::None, 0},
    {5406, "Sensor Jamming", 5407, Electronics, Quickness, "",
     "We will blind their sensors long enough to get in and out.", StoryWord::None, 0},
    {5406, "Sneaking Approach", 5408, Stealth, Wisdom, "", "We will creep in by the back ways without a shot fired.",
     StoryWord::None, 0},
    {5415, "Medical Patient", 5415, kStoryNoSkill, 0, "clist_result_edict.png",
     "We will bring our patient in for care, as the healers asked.", StoryWord::None, 0},
    {5416, "Secured Transport", 5416, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "We will guard the transport with our lives against anyone who tries to take it.", StoryWord::None, 0},
    {6022, "Welcoming Feast", 6022, kStoryNoSkill, 0, KVApproachIcon::RepGain,
     "Our hosts have prepared a feast in our honour.", StoryWord::None, 0},
    {6027, "Log and Wander", 6027, kStoryNoSkill, 0, kStorySuccess,
     "Our task here is to register our ship, crew and esteemed passenger with the dockmaster as we always would. "
     "Then we can go about our business.",
     StoryWord::None, 0},
    {8019, "Security Checkpoint", 8021, Tactics, Wisdom, "",
     "The local authorities will meet us at a security checkpoint with %s in chains. From there, the prisoner will "
     "be our responsibility.",
     StoryWord::SegmentDesc, 0},
    {8020, "Lab Security", 8023, Tactics, Wisdom, "",
     "The laboratory is well guarded; we must get past its security to reach what we came for.", StoryWord::None, 0},
    {9033, "To the Death!", 9033, kStoryNoSkill, 0, KVApproachIcon::CrewCombat,
     "There is no retreat left to us. We will make our last stand here and sell our lives dearly.", StoryWord::None, 0},
};

// The story sentence some actions add to the step description.
struct StoryScene {
    // One action may have several scenes, but prepare shows only the first whose flag fits. The
    // two for 4206 exclude each other through flag 4202, so their order does not matter.
    int action;
    const char* text;
    int flag;  // as a row's
};
const StoryScene kStoryScenes[] = {
    {2026, "The prisoner sits in our hold, silent for now.", 0},
    {2214, "The arena lies across the city, and unfriendly eyes are watching the roads there.", 0},
    {2231, "We have returned in victory.", 0},
    {2232,
     "We have returned in total victory -- champions of the spice festival tournament and known across the "
     "galactic underworld.",
     0},
    {4201, "Ruins and a pirate camp stand between us and what we seek.", 0},
    {4206, "The vault lies ahead, and the pirates still hold the ground around it.", -4202},
    {4206, "The pirates are gone; only the vault itself remains.", 4202},
};

}  // namespace

// prepare runs before any row is added and for every action, including those with their own
// builder; 2214, for one, gets its scene there and its rows from addArenaRows. False comes only
// from the table path, when no table row names the action.
bool KVMissionStoryStepRows::build(KVStoryStepRowsPort& port, int action) {
    KVMissionStoryStepRows rows(port);
    rows.prepare(action);
    switch (action) {
    case 1101:
        rows.addFundsRows();
        return true;
    case 2027:
        rows.addDismantlingRows();
        return true;
    case 2028:
        rows.addDisassemblyRows();
        return true;
    case 2214:
        rows.addArenaRows();
        return true;
    case 5005:
        rows.addArbiterRows();
        return true;
    case 6603:
    case 6604:
        rows.addPeopleBattleRow(action);
        return true;
    default:
        return rows.addTableRows(action);
    }
}

KVMissionStoryStepRows::KVMissionStoryStepRows(KVStoryStepRowsPort& port) : port(port) {}

// Flag 0 fits without asking the port. Otherwise the flag's state must equal the sign: for -4202
// with flag 4202 set, the comparison is true == false, so the row is left out; with the flag
// missing it is false == false, and the row is offered.
bool KVMissionStoryStepRows::flagFits(int flag) const {
    return flag == 0 || port.flagSet(flag > 0 ? flag : -flag) == (flag > 0);
}

// Makes the changes that concern the whole step and not a single row: a higher combat challenge
// for the night attack, no leaving for the fight to the death, and the scene text. An action
// without a fitting scene leaves the step description untouched.
void KVMissionStoryStepRows::prepare(int action) {
    if (action == KVMissionIds::kNightAttack) {
        port.raiseCombatChallengeBonus(2);
    } else if (action == KVMissionIds::kBroodToTheDeath) {
        port.setCanLeave(false);
    }
    for (const StoryScene& scene : kStoryScenes) {
        if (scene.action == action && flagFits(scene.flag)) {
            port.showStepDescription(scene.text, "");
            // Stopping at the first fit keeps a later scene from calling showStepDescription again
            // for the same step.
            return;
        }
    }
}

// Turns table rows into port calls, asking the port only for the one word a row needs. That way a
// row without a word never depends on a faction, segment or fee being available.
bool KVMissionStoryStepRows::addTableRows(int action) {
    bool found = false;
    for (const StoryRow& row : kStoryRows) {
        if (row.action != action) {
            continue;
        }
        // Set before the flag test on purpose: the result tells whether the table knows the
        // action, not whether a row was shown. An action whose rows are all held back by flags
        // still returns true.
        found = true;
        if (!flagFits(row.flag)) {
            continue;
        }
        std::string word;
        switch (row.word) {
        case StoryWord::None:
            break;
        case StoryWord::ZoneName:
            word = port.zoneName();
            break;
        case StoryWord::ZoneFaction:
            word = port.zoneFactionName();
            break;
        case StoryWord::AgainstFaction:
            word = factionName(port.againstFaction());
            break;
        case StoryWord::AgainstShort:
            word = factionShortName(port.againstFaction());
            break;
        case StoryWord::SegmentDesc:
            word = port.segmentDesc();
            break;
        case StoryWord::FeeQuarter:
            // The fraction must match the enum's meaning: 0.25 for a quarter here, 0.1 for a tenth
            // below. The port supplies the finished text for the amount.
            word = port.fee(0.25f);
            break;
        case StoryWord::FeeTenth:
            word = port.fee(0.1f);
            break;
        }
        // Only texts with a word go through rowFormat. Sending a plain text through it as well
        // would make any percent sign in that text count as a format code.
        const std::string text =
            row.word == StoryWord::None ? std::string(row.text) : rowFormat(row.text, word.c_str());
        // The skill decides the kind of row. Skill rows pass on their skill and attribute for the
        // test, plain rows their picture.
        if (row.skill == kStoryNoSkill) {
            port.addOptionRow(row.title, text, "", row.option, row.icon);
        } else {
            port.addSkillRow(row.title, text, row.skill, row.attribute, row.option);
        }
    }
    return found;
}

// Offers the bribe only when the whole sum is in hand, while the betrayal is offered whatever the
// funds are.
void KVMissionStoryStepRows::addFundsRows() {
    // Exactly 50,000 is enough; 49,999 is not. The poor player still sees a row explaining what is
    // missing, but it carries -1 in place of 1101, so it cannot lead to the bargain.
    if (port.money() < kStoryNegotiationFunds) {
        port.addSkillRow("Lacking Funds",
                         "We lack the credits to negotiate for our friend's life; we need at least $50,000 in hand.",
                         Negotiate, Charisma, -1);
    } else {
        port.addSkillRow("Expensive Negotiation",
                         "We will bring $50,000 to the table and whittle the hunter's price down as far as it will go.",
                         Negotiate, Charisma, 1101);
    }
    port.addOptionRow("Swift Betrayal",
                      "We could hand our friend over to the hunter and walk away with a $30,000 reward.", "", 1102,
                      "clist_result_bribe.png");
}

// The wording follows two yes-or-no facts, which gives four talent sentences. Both rows end with
// the same sentence, so it is chosen once and inserted through %s.
void KVMissionStoryStepRows::addDismantlingRows() {
    port.clearStepTitle();
    // The same flag that switches the Inside Job option in the table. Set, it means one deadly
    // wound and a text about "this" wound; missing, it means up to two and a text about "one of
    // these".
    const bool once = port.flagSet(2121);
    const bool ready = port.lifeSaverReady();
    const char* talent =
        once ? (ready ? "Our readied Life Saving Talent could also prevent this deadly wound."
                      : "If we had a Life Saving Talent ready it could prevent this deadly wound.")
             : (ready ? "Our readied Life Saving Talent could also prevent one of these deadly wounds."
                      : "If we had a Life Saving Talent ready it could prevent one of these deadly wounds.");
    // The warning goes in the second argument with the first left empty, the reverse of how
    // prepare passes a scene. Neither this action nor 2028 has a scene in the table, so nothing
    // shown earlier is replaced.
    port.showStepDescription("", once ? "One crew or officer will suffer a deadly wound."
                                      : "Up to 2 crew or officers will suffer deadly wounds.");
    port.addSkillRow("Guided Dismantling",
                     rowFormat("Step by step, following the old plans, we will take the device apart. %s", talent),
                     Repair, Quickness, 2036);
    port.addSkillRow(
        "Ancient Codes",
        rowFormat("The device may still answer to its ancient codes; we will try to shut it down. %s", talent),
        Electronics, Wisdom, 2035);
}

void KVMissionStoryStepRows::addDisassemblyRows() {
    // Unlike the dismantling texts, these are clauses that finish the row's sentence after a
    // comma, so they must start in lower case. As worded, up to three wounds become two through
    // either approach, and one with a readied talent.
    const char* talent = port.lifeSaverReady() ? "and our readied Life Saving Talent will prevent another."
                                               : "and if we had a Life Saving Talent ready it would prevent another.";
    port.showStepDescription("", "Up to three crew or officers will suffer deadly wounds.");
    port.addSkillRow("Careful Disassembly",
                     rowFormat("Taking the defenses apart slowly will spare one of our people, %s", talent), Repair,
                     Quickness, 2034);
    port.addSkillRow("System Weak Point",
                     rowFormat("Striking at the system's weak point will spare one of our people, %s", talent),
                     Electronics, Wisdom, 2033);
}

// These four options pair with kStoryArenas in the outcomes, by id and also by skill and
// attribute. Changing a test here without changing it there would show the player one test and
// roll another.
void KVMissionStoryStepRows::addArenaRows() {
    // The contact's name and title are read only after the lookup has succeeded. Without a contact
    // the influence row is left out and the other three remain; the outcome repeats the lookup
    // when 2215 is chosen.
    if (port.findLocalContact()) {
        port.addInfluenceRow("Shielding Influence",
                             rowFormat("We can cover our tracks on the way to the arena by paying a visit to our "
                                       "illustrious local contact, %s. If we are caught, it will reflect badly on the "
                                       "%s, who will surely be displeased.",
                                       port.localName().c_str(), port.localTitle().c_str()),
                             2215);
    }
    // Fetched once, since all three rows below name the same faction.
    const std::string faction = port.zoneFactionName();
    port.addSkillRow("Stealth Angle",
                     rowFormat("We will keep to the back streets and slip past the %s patrols on our way to the arena.",
                               faction.c_str()),
                     Stealth, Quickness, 2216);
    port.addSkillRow("Hefty Bribe",
                     rowFormat("The %s guards on the arena road will look away for a hefty bribe of %s.",
                               faction.c_str(), formatMoney(kStoryArenaBribe)),
                     Negotiate, Charisma, 2217);
    port.addSkillRow(
        "Sheer Bravado",
        rowFormat("We will march to the arena in plain sight and dare the %s to stop us.", faction.c_str()), Intimidate,
        Strength, 2218);
}

// Two ways to treat the arbiter: plain escort as option 301, without a test, or joining the
// arbitration as option 300, tested on negotiation.
void KVMissionStoryStepRows::addArbiterRows() {
    const std::string item = port.itemName();
    const std::string contactName = port.contactName();
    port.addOptionRow("Escort Arbiter",
                      rowFormat("We will escort %s safely to and from her meetings, but nothing more. This low risk "
                                "option will mitigate our Reputation loss.",
                                item.c_str()),
                      "", 301, KVApproachIcon::RepMixed);
    // The government rating changes only the meeting place in the text; option and test stay the
    // same. Both versions must take the item first and the contact second, as one rowFormat call
    // serves them. The doubled percent sign prints as a single one, giving "15% bonus".
    const char* text = port.zoneGovRating() < kStoryArbiterPalace
                           ? "We will accompany %s to the meeting in the Spice Hall and join in the legal proceedings "
                             "and viewing of evidence on %s's behalf. If we succeed, we could gain a 15%% bonus "
                             "payment, but a failure will cause additional Reputation loss."
                           : "We will accompany %s to the Palace and join in the legal proceedings and viewing of "
                             "evidence on %s's behalf. If we succeed, we could gain a 15%% bonus payment, but a "
                             "failure will cause additional Reputation loss.";
    port.addSkillRow("Join Arbitration", rowFormat(text, item.c_str(), contactName.c_str()), Negotiate, Charisma, 300);
}

// The row is titled with the opposing faction's name, which is known only at run time, so it
// cannot sit in the table. The action doubles as the option id: 6603 offers option 6603, and 6604
// offers 6604.
void KVMissionStoryStepRows::addPeopleBattleRow(int action) {
    port.addOptionRow(factionName(port.againstFaction()), KVApproachText::VoidBattle, "", action, kStoryAttack);
}
