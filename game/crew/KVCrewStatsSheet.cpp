/*
 * Turns figures about one crew member into display strings, through static functions that share no
 * state and so need no order of calls. The skill rows come from a file-local table whose entries
 * each name two getters, one on the member's job bonus and one on the member. The loop adds the
 * two values, drops skills that come to nothing and deals the rest over two columns. The other
 * functions mostly choose a wording by comparing counts or thresholds, so that singular, plural
 * and nothing-to-say each get their own text.
 */
#include "game/crew/KVCrewStatsSheet.h"

#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"

namespace {

// Used only for the wording of earningsText; changing it alters the period printed there and
// schedules no payment.
constexpr int kSheetPayPeriodTurns = 40;
// The lowest face id worded as a woman: 100 reads "man" and 101 reads "woman".
constexpr int kSheetFirstWomanFace = 101;

// One skill of the panel. The table fills these fields by position, so their order must match its
// entries. The plain format takes one integer and withBonus takes two, in the order skillRows
// passes them.
struct SheetSkill {
    const char* plain;
    const char* withBonus;
    const char* title;
    const char* description;
    // Picks the note for the hover once a bonus is shown: the combat note when true, the officer
    // note when false.
    bool combat;
    // Member pointers let a single loop read every skill; both getters must be const and take no
    // arguments.
    int (KVEJobModel::*fromJobs)() const;
    int (KVEGameCharacterModel::*innate)() const;
};

// Rows appear in the order of these entries, so moving one also shifts the columns of the rows
// after it.
const SheetSkill kSheetSkills[] = {
    {"%2d Ship Ops", "%2d (%d) Ship Ops", "Ship Ops Skill",
     "This skill is critical to keeping the ship operating safely in deep space and while making orbital landings. "
     "Skillful operation of the ship's systems can benefit exploration and orbital ops.",
     false, &KVEJobModel::getSkShipOps, &KVEGameCharacterModel::getSkShipOps},
    {"%2d Pilot", "%2d (%d) Pilot ", "Pilot Skill",
     "This skill is critical to keeping the ship flying and is crucial in deep space and while performing orbital "
     "operations. Pilot is critical in Ship combat at close range.",
     false, &KVEJobModel::getSkPilot, &KVEGameCharacterModel::getSkPilot},
    {"%2d Navigation", "%2d (%d) Navigation ", "Navigation Skill",
     "This skill is used for making Hyperwarp jumps as well as deep space travel. Also important in Spying, making "
     "planetfall and in ship-to-ship combat, a well trained crew of navigators is critical.  Navigation is crucial "
     "in Ship combat at long range.",
     false, &KVEJobModel::getSkNavigation, &KVEGameCharacterModel::getSkNavigation},
    {"%2d Repair", "%2d (%d) Repair ", "Repair Skill",
     "This skill is used for deep space travel and by the Engineer and Mechanic jobs. A well trained mechanical crew "
     "keeps the ship running safe and helps with ship maintenance.",
     false, &KVEJobModel::getSkRepair, &KVEGameCharacterModel::getSkRepair},
    {"%2d Electronics", "%2d (%d) Electronics ", "Electronics Skill",
     "This skill is used for deep space travel, increasing rewards when spying, while exploring. A well trained "
     "e-tech crew keeps the crew and ship safe from radiation storms, ionization and Void surges.",
     false, &KVEJobModel::getSkElectronics, &KVEGameCharacterModel::getSkElectronics},
    {"%2d Gunnery", "%2d (%d) Gunnery ", "Gunnery Skill",
     "Primary skill for determining chance-to-hit with Ship Weapons in Ship Combat.", false, &KVEJobModel::getSkGunnery,
     &KVEGameCharacterModel::getSkGunnery},
    {"%2d Pistols", "%2d (%d) Pistols", "Pistols Skill",
     "Primary skill for determining chance-to-hit with Pistols in Crew Combat.", true, &KVEJobModel::getSkLightFirearms,
     &KVEGameCharacterModel::getSkLightFirearms},
    {"%2d Rifles", "%2d (%d) Rifles", "Rifles Skill",
     "Primary skill for determining chance-to-hit with Rifles in Crew Combat.", true, &KVEJobModel::getSkHeavyFirearms,
     &KVEGameCharacterModel::getSkHeavyFirearms},
    {"%2d Blades", "%2d (%d) Blades", "Blade Skills",
     "Primary skill for determining chance-to-hit with Blades in Crew Combat. Also, primary Skill for determining "
     "melee defense dice in Crew Combat.",
     true, &KVEJobModel::getSkMelee, &KVEGameCharacterModel::getSkMelee},
    {"%2d Evasion", "%2d (%d) Evasion", "Evasion Skill",
     "Primary skill for avoiding ranged attacks in Crew Combat and secondary skill for avoiding melee attacks.", true,
     &KVEJobModel::getSkEvasion, &KVEGameCharacterModel::getSkEvasion},
    {"%2d Tactics", "%2d (%d) Tactics", "Tactics Skill",
     "Every point of Tactics grants a +1% chance of scoring a Critical Hit whenever attacking in crew combat. Tactics "
     "tests occur in deep space travel, while on patrol and during certain missions.",
     false, &KVEJobModel::getSkTactics, &KVEGameCharacterModel::getSkTactics},
    {"%2d Doctor", "%2d (%d) Doctor", "Doctor Skill",
     "This skill is tested while traveling in deep space and while exploring wild zones. The Doctor skill plays a "
     "key role in several life saving Talents.",
     false, &KVEJobModel::getSkDoctor, &KVEGameCharacterModel::getSkDoctor},
    {"%2d Command", "%2d (%d) Command", "Command Skill",
     "This skill is tested while traveling in deep space and while on patrol. The Command skill plays a key role in "
     "several Talents for Commander, Quartermaster and Zealot Jobs.",
     false, &KVEJobModel::getSkCommand, &KVEGameCharacterModel::getSkCommand},
    {"%2d Negotiate", "%2d (%d) Negotiate", "Negotiate Skill",
     "This skill is tested in missions to complete steps and increase rewards. Increases the effectiveness of "
     "Talents in the Diplomat, Smuggler and Merchant Jobs.",
     false, &KVEJobModel::getSkNegotiate, &KVEGameCharacterModel::getSkNegotiate},
    {"%2d Intimidate", "%2d (%d) Intimidate", "Intimidate Skill",
     "This skill is tested in deep space travel, while accessing the Black Market and during Blockades.", false,
     &KVEJobModel::getSkIntimidate, &KVEGameCharacterModel::getSkIntimidate},
    {"%2d Explore", "%2d (%d) Explore", "Explore Skill",
     "The primary skill for determining risk and reward for exploring wild planets.", false,
     &KVEJobModel::getSkExplorer, &KVEGameCharacterModel::getSkExplorer},
    {"%2d Stealth", "%2d (%d) Stealth", "Stealth Skill",
     "If in Stealth Mode in crew combat, crew members gain a 10% + Stealth Skill chance of scoring a Critical Hit "
     "when attacking. Increases rewards when trying to access a Black Market. Stealth is used in missions and "
     "increases the effectiveness of Spy Talents.",
     true, &KVEJobModel::getSkStealth, &KVEGameCharacterModel::getSkStealth},
};

// Joined to the hover of skills flagged combat, and only when the row has a figure in parentheses
// to explain.
const char* const kSheetCombatNote =
    "The Skill Bonus displayed in parentheses is used during crew combat and with Talents for any crew member, "
    "officer or the captain.";
const char* const kSheetOfficerNote =
    "The Skill Bonus displayed in parentheses is ONLY used in Ship Operations by officers and captains who are in "
    "command positions. For standard crew without a dependent Talent, this represents only potential if promoted.";

}  // namespace

std::string KVCrewStatsSheet::levelHead(int level) {
    return rowFormat("Character Level %d", level);
}

// Neither figure is clamped: a value of 12 with a maximum of 10 prints as "(12/10)".
std::string KVCrewStatsSheet::barLabel(const char* name, int value, int maximum) {
    return rowFormat("%s (%d/%d)", name, value, maximum);
}

// The two-character width keeps one-digit and two-digit values equally long: 7 gives "  7
// Strength" and 12 gives " 12 Strength".
std::vector<std::string> KVCrewStatsSheet::attributeLabels(const KVEGameCharacterModel& member) {
    return {
        rowFormat(" %2d Strength", member.getAttStrength()),   rowFormat(" %2d Charisma", member.getAttCharisma()),
        rowFormat(" %2d Quickness", member.getAttQuickness()), rowFormat(" %2d Wisdom", member.getAttWisdom()),
        rowFormat(" %2d Fortitude", member.getAttFortitude()), rowFormat(" %2d Resilience", member.getAttResilience())};
}

// The figure in parentheses is the total, not the bonus alone. With 3 from jobs and 2 innate,
// Pilot reads " 3 (5) Pilot "; with 3 and 0 it reads " 3 Pilot"; with 0 and 0 it gets no row.
std::vector<KVCrewSkillRow> KVCrewStatsSheet::skillRows(const KVEGameCharacterModel& member) {
    std::vector<KVCrewSkillRow> rows;
    // May be null; each job value then counts as 0 and only innate skills can produce rows.
    const KVEJobModel* jobs = member.getJobBonus();
    for (const SheetSkill& skill : kSheetSkills) {
        const int j = jobs != nullptr ? (jobs->*skill.fromJobs)() : 0;
        const int b = (member.*skill.innate)();
        // The sum decides, so a skill with no job value still gets a row from an innate bonus of 1
        // or more.
        if (j + b <= 0) {
            continue;
        }
        KVCrewSkillRow row;
        // The format and its arguments are chosen together, since plain has room for one number
        // and withBonus for two.
        row.text = b < 1 ? rowFormat(skill.plain, j) : rowFormat(skill.withBonus, j, j + b);
        // The size is read before this row is pushed: 0 rows so far gives column 1, 1 gives column
        // 2, 2 gives column 1 again. Counting shown rows instead of table entries means a skipped
        // skill leaves no gap.
        row.column = rows.size() % 2 == 0 ? 1 : 2;
        row.title = skill.title;
        // Tests b the same way as the row text does, so the hover explains parentheses exactly
        // when the row has them.
        const char* note = b < 1 ? "" : (skill.combat ? kSheetCombatNote : kSheetOfficerNote);
        row.hover = rowFormat("%s %s", skill.description, note);
        rows.push_back(row);
    }
    return rows;
}

// One hidden trait and several need different sentences; 0 or less falls through both tests to the
// empty text.
std::string KVCrewStatsSheet::hiddenTraitsText(const std::string& name, int faceId, int hidden) {
    const char* sex = faceId < kSheetFirstWomanFace ? "man" : "woman";
    if (hidden == 1) {
        return rowFormat("%s has 1 Trait that is currently unknown. A %s of intrigue.", name.c_str(), sex);
    }
    if (hidden > 1) {
        return rowFormat("%s has %d Traits that are currently unknown. A %s of intrigue.", name.c_str(), hidden, sex);
    }
    return "";
}

// Each sentence ends in a space so that the parts can simply be appended, and the result keeps
// that last space. With 3 of 5 job ranks, an officer holding 1 of 3 jobs reads "Ready to train +2
// Job Ranks. " followed by the hint about additional jobs.
std::string KVCrewStatsSheet::trainingText(int jobRanks, int levelJobRanks, int talents, int levelTalents,
                                           bool plainCrew, int jobsHeld, int mostJobs) {
    std::string text;
    if (jobRanks < levelJobRanks) {
        const int due = levelJobRanks - jobRanks;
        text +=
            due == 1 ? std::string("Ready to train +1 Job Rank. ") : rowFormat("Ready to train +%d Job Ranks. ", due);
        if (!plainCrew) {
            // Two or more open jobs get the general hint, exactly one gets the "final Job"
            // wording, and 0 or less adds nothing. The hint depends on a job rank being due, so it
            // does not appear for talents alone.
            const int left = mostJobs - jobsHeld;
            if (left >= 2) {
                text += rowFormat(
                    "Captains and Officers may train up to %d Jobs, consider training in additional Jobs. ", mostJobs);
            } else if (left == 1) {
                text += rowFormat("Captains and Officers may train up to %d Jobs, consider training a final Job. ",
                                  mostJobs);
            }
        }
    }
    // Independent of the rank part, so both can appear in one text. Having as many talents as the
    // level grants, or more, adds nothing.
    if (talents < levelTalents) {
        const int due = levelTalents - talents;
        text += due == 1 ? std::string("Ready to train +1 new Talent from a Job. ")
                         : rowFormat("Ready to train +%d new Talents from a Job. ", due);
    }
    return text;
}

std::string KVCrewStatsSheet::earningsText(int payRate) {
    return rowFormat("Earns $%d every %s", payRate, formatDuration(kSheetPayPeriodTurns, false));
}

// A gap of up to 4 turns still counts as paid: at turn 10, a payTurn of 6 gives "Fully paid" while
// 5 gives the duration of 5 turns. A payTurn later than turn also reads as paid.
std::string KVCrewStatsSheet::lastPaidText(int turn, int payTurn) {
    if (turn - payTurn > 4) {
        return rowFormat("Last Paid %s ago", formatDuration(turn - payTurn, false));
    }
    return "Fully paid";
}

// The job's ban is tested first, so the cabin count plays no part for such a member. Any count
// other than 1 takes the plural sentence, 0 included.
std::string KVCrewStatsSheet::promotionText(const std::string& name, int free, bool jobForbidsPromotion) {
    if (jobForbidsPromotion) {
        return "Crew members of this Job type cannot be promoted to a ship's officer.";
    }
    if (free == 1) {
        return rowFormat("With 1 Officer Cabin unoccupied, you could promote %s to a ship's officer.", name.c_str());
    }
    return rowFormat("With %d Officer Cabins unoccupied, you could promote %s to a ship's officer.", free,
                     name.c_str());
}

// A negative bonus prints its own minus sign, so only the other case writes a plus: -2 ends in
// "-2", 2 in "+2" and 0 in "+0".
std::string KVCrewStatsSheet::initiativeText(int low, int high, int bonus) {
    return bonus < 0 ? rowFormat("Initiative Range (%d-%d)%d", low, high, bonus)
                     : rowFormat("Initiative Range (%d-%d)+%d", low, high, bonus);
}

// Prints what shownChance returns rather than the raw argument; the doubled percent sign comes out
// as one.
std::string KVCrewStatsSheet::deathSaveText(int chance) {
    return rowFormat("Death Save: %d%%", shownChance(chance));
}

// Slots count from 0 but are shown from 1, so slot 0 reads "Prefers Position 1".
std::string KVCrewStatsSheet::positionText(int slot) {
    return rowFormat("Prefers Position %d", slot + 1);
}
