/*
 * Turns a talent's type fields into one integer key, its category, and holds the table of manifest
 * sections whose entries carry the same keys. A caller counts talents by categoryOf and then looks
 * up each entry's category in those counts, so the lookup and the table must build a key in the
 * same way or the entry stays empty. The lookup tries the talent type first, then the action type
 * with its result type, then the action type alone. Keys from these sources lie in separate number
 * ranges, which lets them share one map. The table is built on the first call and does not change
 * afterwards.
 */
#include "game/crew/KVTalentCatalogue.h"

#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"

namespace {

// Categories: an action type alone, an action type with a result type, a
// talent type, and the entries split further by skill key.
constexpr int byAction(int actionType) {
    // The factor leaves each action type a block of 1000 keys: action 13 gives 13000 and owns
    // 13000 to 13999. Action types have to stay below 1000, because 1000 would give 1000000 and
    // enter the range of byTalent.
    return actionType * 1000;
}
// The added 1 keeps result type 0 apart from the bare action: byResult(11, 0) is 11001 while
// byAction(11) is 11000. Result types have to lie between 0 and 998; 999 would give the next
// action's bare key, and -1 this action's own.
constexpr int byResult(int actionType, int resultType) {
    return actionType * 1000 + resultType + 1;
}
// Talent type 215 gives 1000215. The offset keeps a talent type from being mistaken for an action
// type of the same number: byAction(114) is 114000, byTalent(114) is 1000114, and the table uses
// both. Talent types have to stay below 1000000, where the split keys begin.
constexpr int byTalent(int talentType) {
    return 1000000 + talentType;
}
// The split keys are plain running numbers above both other ranges. Their order carries no
// meaning, but each must be distinct, or two entries would show one shared count.
constexpr int kSplitBase = 2000000;
// This key and the next divide one pair of action and result type by skill: repair goes here,
// every other skill to the salvage entry.
constexpr int kSalvageRepairs = kSplitBase + 1;
constexpr int kSalvageSalvage = kSplitBase + 2;
// This key and the three after it divide action 51 with result 23, which would otherwise be the
// single key 51024.
constexpr int kExploreXeno = kSplitBase + 3;
constexpr int kExploreRareGoods = kSplitBase + 4;
constexpr int kExploreHealing = kSplitBase + 5;
constexpr int kExploreRepairs = kSplitBase + 6;
// Joins instead of dividing: the pairs 10 with 26 and 11 with 31 both count here, so one entry
// covers two action types.
constexpr int kXenoMissionPay = kSplitBase + 7;
// This key and the next two divide action 11 with result 0 by the skill used.
constexpr int kStealthRepLoss = kSplitBase + 8;
constexpr int kNegotiateRepLoss = kSplitBase + 9;
constexpr int kIntimidateRepLoss = kSplitBase + 10;
// Joins results 8, 13 and 23 of action 79 in one entry.
constexpr int kMarketAccess = kSplitBase + 11;
// The passenger entries: no talent of the game data does what they say.
constexpr int kUncounted = -1;

// Talent types that name their entry whatever they act on.
constexpr int kNamedTalentTypes[] = {101, 114, 117, 134, 150, 196, 215, 260, 399, 428, 622};
// Action types whose entry depends on the result type too.
constexpr int kResultActionTypes[] = {10, 11, 51, 52, 53, 54, 55, 56, 57, 58, 79, 80, 101, 102};

// Tells whether a talent type has an entry of its own. The list and the byTalent entries of the
// table must be kept in step. An entry whose type is absent from the list stays at zero, since
// categoryOf files the talent by its action; a type listed without an entry takes the talent away
// from its action's entry and shows it nowhere.
bool isNamedTalentType(int talentType) {
    for (int named : kNamedTalentTypes) {
        if (named == talentType) {
            return true;
        }
    }
    return false;
}

// Tells whether an action type is keyed together with its result. For a listed action the bare key
// is not produced by a valid result type: action 57 with result 11 gives 57012, not 57000, so a
// byAction(57) entry would count nothing. In the same way a byResult entry needs its action in the
// list, or the lookup returns the bare action key and misses it.
bool hasResultEntries(int actionType) {
    for (int action : kResultActionTypes) {
        if (action == actionType) {
            return true;
        }
    }
    return false;
}

// Chooses among the four explore swap entries, which share action 51 and result 23. The skill key
// decides, and for the explorer skill the talent type as well.
int exploreSwapCategory(const std::string& skill, int talentType) {
    if (skill == "SKILLS_EXPLORER") {
        // The explorer skill leads to two different rewards, so the skill alone is not enough
        // here. One talent type goes to rare goods and the rest of that skill to the artifact and
        // xeno entry.
        return talentType == KVTalentIds::kExploreSwapRareGoods ? kExploreRareGoods : kExploreXeno;
    }
    // Intimidate shares its entry with the explorer talents, so the counter for artifact and xeno
    // swaps adds both skills together.
    if (skill == "SKILLS_INTIMIDATE") {
        return kExploreXeno;
    }
    // Repairs is the fallback, not a test for the repair skill: an empty or new skill key lands
    // there too. A talent with another skill and another reward needs its own branch before this
    // line.
    return skill == "SKILLS_DOCTOR" ? kExploreHealing : kExploreRepairs;
}

// Divides action 11 with result 0 by the skill whose reputation loss is reduced. The keys are
// compared as exact, case-sensitive strings, so they must match the skill keys the talents carry.
int missionRepLossCategory(const std::string& skill) {
    if (skill == "SKILLS_STEALTH") {
        return kStealthRepLoss;
    }
    if (skill == "SKILLS_NEGOTIATE") {
        return kNegotiateRepLoss;
    }
    if (skill == "SKILLS_INTIMIDATE") {
        return kIntimidateRepLoss;
    }
    // Another skill keeps the ordinary key 11001. No entry in the table carries it, so such a
    // talent is counted but appears in no section.
    return byResult(11, 0);
}

// The split entries; other pairs fall to byResult.
int resultCategory(int actionType, int resultType, const std::string& skill, int talentType) {
    // Handles the pairs that do not map one to one onto an entry and is reached only for actions
    // in kResultActionTypes. A special case for an action outside that list would have no effect
    // until the action is added there. The conditions exclude one another for actions 10, 11, 51
    // and 79, so their order does not matter. This first one gathers xeno mission pay from two
    // actions: 10 with 26 and 11 with 31 both return 2000007.
    if ((actionType == 10 && resultType == 26) || (actionType == 11 && resultType == 31)) {
        return kXenoMissionPay;
    }
    // Result 0 is a real result type here, not a sign of none. Other results of action 11, such as
    // 1, 8 and 9, fall through to their byResult entries.
    if (actionType == 11 && resultType == 0) {
        return missionRepLossCategory(skill);
    }
    // Only result 23 is divided by skill. Action 51 with result 13, for example, runs to the last
    // line and gets 51014, the key of the general reward swap.
    if (actionType == 51 && resultType == 23) {
        return exploreSwapCategory(skill, talentType);
    }
    if (actionType == KVTalentIds::kSalvageCardAction && resultType == 23) {
        // Two outcomes cover every skill: repair counts as ship repairs, and whatever else, an
        // empty key included, as plain salvage.
        return skill == "SKILLS_REPAIR" ? kSalvageRepairs : kSalvageSalvage;
    }
    // These three results share one entry, so byResult(79, 8), byResult(79, 13) and byResult(79,
    // 23) are not returned by the lookup. An entry using one of those keys would stay at zero.
    // Results 3, 11, 12 and 29 keep keys of their own.
    if (actionType == 79 && (resultType == 8 || resultType == 13 || resultType == 23)) {
        return kMarketAccess;
    }
    // The ordinary case: action 53 with result 12 gives 53013, the key of the entry for removing a
    // spying risk. A pair without an entry still gets a key here, so a new result type raises no
    // error; its talents are missing from the sections until an entry is added.
    return byResult(actionType, resultType);
}

}  // namespace

// Works on plain values, so a category can be found without a talent model. The tests run from the
// most specific key to the least, and the first match wins, so a talent has exactly one category
// and is counted once.
int KVTalentCatalogue::categoryOf(int actionType, int resultType, const std::string& skillType, int talentType) {
    // Has to come first, because a named talent also has an action type that could claim it.
    // Talent type 428 with action 55 and result 23 gives 1000428, the xeno encounter entry; tested
    // later, it would give 55024 and raise the pirate encounter counter instead.
    if (isNamedTalentType(talentType)) {
        return byTalent(talentType);
    }
    // The skill key and the talent type are passed on because some pairs are divided further by
    // them. For actions outside the list the result type and the skill have no influence on the
    // category.
    if (hasResultEntries(actionType)) {
        return resultCategory(actionType, resultType, skillType, talentType);
    }
    // Action type 0 means there is no action to file the talent under, so it gets kUnlisted
    // instead of the key 0 that byAction would give. Action 35 gives 35000, the efficient
    // hyperwarp entry.
    return actionType == 0 ? kUnlisted : byAction(actionType);
}

// Reads the four fields from the model and leaves the decision to the overload above, so both
// forms give the same category. The talent is read through without a null test and must not be
// null.
int KVTalentCatalogue::categoryOf(const KVETalentModel* talent) {
    return categoryOf(talent->getActionType(), talent->getResultType(), talent->getSkillType(),
                      talent->getTalentType());
}

// Returns the one shared table by reference. The static lives until the program ends, so callers
// may keep the reference and the text it holds. The order of the sections is the order on screen,
// and the manifest uses a section's index as the key of its expanded state.
const std::vector<KVTalentCatalogueSection>& KVTalentCatalogue::sections() {
    // Each entry gives its number, title, description, icon frame and category, in that order. The
    // number sets the column in the manifest as number % 3 + 1, so inserting an entry means
    // renumbering those after it to keep the columns filled in turn. A category may stand in
    // several sections: talent types 150 and 117 appear after landing and again under repairs, and
    // both places show the same count. The manifest's kSectionCount must equal the number of
    // sections, 15, because it ignores taps on a header with a higher index.
    static const std::vector<KVTalentCatalogueSection> catalogue = {
        {"SKILL SAVING",
         {
             {1, "Ship Ops Skill Save", "Automatically passes a failed Ship Ops test",
              "talent_skill_shipops_normal.png", byAction(1)},
             {2, "Pilot Skill Save", "Automatically passes a failed Pilot test", "talent_skill_pilot_normal.png",
              byAction(2)},
             {3, "Electronics Skill Save", "Automatically passes a failed Electronics test",
              "talent_skill_eletrconics_normal.png", byAction(3)},
             {4, "Navigation Skill Save", "Automatically passes a failed Navigation test",
              "talent_skill_navigation_normal.png", byAction(4)},
             {5, "Tactics Skill Save", "Automatically passes a failed Tactics test", "talent_skill_tactics_normal.png",
              byAction(5)},
             {6, "Repair Skill Save", "Automatically passes a failed Repair test", "talent_skill_repair_normal.png",
              byAction(6)},
             {7, "Command Skill Save", "Automatically passes a failed Command test", "talent_skill_command_normal.png",
              byAction(7)},
             {8, "Doctor Skill Save", "Automatically passes a failed Doctor test", "talent_skill_doctor_normal.png",
              byAction(8)},
             {9, "Intimidate Skill Save", "Automatically passes a failed Intimidate test",
              "talent_skill_intimidate_normal.png", byAction(9)},
             {10, "Negotiate Skill Save", "Automatically passes a failed Negotiate test",
              "talent_skill_negotiate_normal.png", byAction(24)},
             {11, "Stealth Skill Save", "Automatically passes a failed Stealth test", "talent_skill_stealth_normal.png",
              byAction(25)},
             {12, "Explorer Skill Save", "Automatically passes a failed Explore test",
              "talent_skill_explorer_normal.png", byAction(26)},
         }},
        {"SHIP ENCOUNTERS",
         {
             {0, "Any Captain Type", "Ends encounter with any enemy captain type", "talent_nav_skipvoid_normal.png",
              byTalent(215)},
             {1, "Military Officers, Zealots, Spies", "Reduces hostility of any military ship",
              "talent_smuggler_forged_permit_normal.png", byAction(71)},
             {2, "Military Officers", "Ends encounter with any Military Officer", "talent_mo_stiffsalute_normal.png",
              byTalent(101)},
             {3, "Pirates", "Reduces hostility or ends encounter with Pirate", "talent_merchant_jettison_normal.png",
              byAction(72)},
             {4, "Bounty Hunters", "Reduces hostility with Bounty Hunter", "talent_smuggler_faked_sig_normal.png",
              byAction(73)},
             {5, "Merchants", "Compels Merchants to dump cargo without a fight", "talent_pirate_extort_normal.png",
              byAction(74)},
             {6, "Smugglers", "Ends encounter with Smugglers, may learn Rumors",
              "talent_smuggler_dubious_nod_normal.png", byAction(103)},
             {7, "Spies", "Reduce hostility with Spies", "talent_spy_covert_handshake_normal.png", byAction(118)},
             {8, "Hideout", "Prevents confiscation of mission packages, passengers, prisoners",
              "talent_smuggler_hideout_normal.png", byAction(65)},
             {9, "Rep Protection", "Masks ship's identification to reduce Rep loss when ending in a draw",
              "talent_elo_signjam_normal.png", byAction(64)},
             {10, "Flash Charge", "Rush to engage starts combat at range 4 or 3", "talent_nav_flashcharge_normal.png",
              byTalent(399)},
         }},
        {"CREW MANAGEMENT AND SPICE HALL",
         {
             {0, "Enhanced Recruits", "Any recruit gains better Attributes and may reveal Trait",
              "talent_mo_recruit_normal.png", byAction(13)},
             {1, "Prevent Desertion", "Bribes a deserting crew to stay on for $2 salary increase",
              "talent_zealot_unbendinglaw_normal.png", byAction(41)},
             {2, "Life Saving Care", "Prevents a fatality during ship combat, blockade, spying, patrol or black market",
              "talent_doctor_lifesaver_normal.png", byAction(49)},
             {3, "Spice Hall", "May increase Morale boost or learn new Rumors or Contacts",
              "talent_crewdog_relaxing_normal.png", byAction(18)},
             {4, "Paying Wages", "Increases Morale boost for paying wages, may learn Traits",
              "talent_increase_pay_morale_normal.png", byAction(21)},
             {5, "Doctor", "Reduces price for medical care", "talent_doctor_assistedcare_normal.png", byAction(81)},
             {6, "Mutiny", "Immediately ends a mutiny and boosts Morale", "talent_qm_mutimy_speech_normal.png",
              byAction(42)},
         }},
        {"TRAVEL AND HYPERWARP",
         {
             {0, "Efficient Hyperwarp", "Reduces fuel cost of hyperwarp jumps", "talent_nav_cheapjump_normal.png",
              byAction(35)},
             {1, "Safe Landing", "Reduces landing operation cost to 1 Fuel and 1 Turn",
              "talent_pilot_landfall_normal.png", byAction(63)},
             {2, "Radiation and Ion Storms",
              "Protects against the ravages of Radiation (quadrant) and Ion (system) Storms",
              "talent_elo_shielding_normal.png", byAction(20)},
             {3, "Meteor Storms", "Protections against Meteor Storms (system)", "talent_gunner_meteor_normal.png",
              byAction(46)},
             {4, "Orbital Rumors", "Chance to learn new Rumors when orbiting system",
              "talent_elo_alertscanner_normal.png", byAction(39)},
         }},
        {"AFTER LANDING",
         {
             {0, "Generous in Service", "Well-prepared medical ship can doctor local populace and may gain Rep",
              "talent_doctor_generous_normal.png", byTalent(260)},
             {1, "Listening Post", "May gain introduction to new faction Contact when landing in zone",
              "talent_elo_listening_normal.png", byTalent(196)},
             {2, "Unseen Traces", "May gain introduction to new Contact when landing in wilderness",
              "talent_explorer_unseentraces_normal.png", byTalent(114)},
             {3, "Secrets Unbound", "May gain Intel about local faction when landing in zone",
              "talent_spy_secretsunbound_normal.png", byTalent(134)},
             {4, "Repair on Urban Landing", "Repairs your ship when landing in urban zone",
              "talent_engineer_portmaint_normal.png", byTalent(150)},
             {5, "Repair on Wilderness Landing", "Repairs your ship when landing in wilderness",
              "talent_explorer_repairs_normal.png", byTalent(117)},
             {6, "Sample Analysis", "May gain Scientific Intel when landing in wilderness",
              "talent_science_wildland_intel_normal.png", byTalent(622)},
         }},
        {"TRADING AND SMUGGLING",
         {
             {0, "Exchange Trade over $5,000", "Increase Rep, meet a Contact or bonus profits",
              "talent_merchant_profits_normal.png", byAction(36)},
             {1, "Exchange Trade over $50,000", "Generate Intel from trade", "talent_trade_create_intel_normal.png",
              byAction(95)},
             {2, "Black Market Trade over $5,000", "Increase Rep, meet a Contact or bonus profits",
              "talent_smuggler_crimcons_normal.png", byAction(38)},
             {3, "Black Market Trade over $50,000", "Meet a Smuggler or Smuggler Prince",
              "talent_smuggler_unlawfulroyal_normal.png", byAction(94)},
             {4, "Trading during Trade War or Trade Ban", "Reduces Rep penalties or grants Rep bonuses",
              "talent_trade_into_conflict_normal.png", byAction(96)},
             {5, "Sell Xeno Artifacts in Exchange or Black Market", "Boost artifact profits",
              "talent_explorer_profit_artifacts_normal.png", byAction(37)},
         }},
        {"STARPORT AND REPAIR",
         {
             {0, "Ship Repair Discount", "Reduces price for ship repair", "talent_money_repair_normal.png",
              byAction(43)},
             {1, "Refuel Discount", "Reduces price for water-fuel", "talent_discount_fuel_normal.png", byAction(117)},
             {2, "Ship Upgrade Discount", "Reduces price for ship upgrades", "talent_money_upgrade_normal.png",
              byAction(44)},
             {3, "New Ships", "Reduces price for purchasing new ship", "talent_money_newship_normal.png", byAction(45)},
             {4, "New Craft", "Reduces price for purchasing new craft for your carrier",
              "talent_wingtech_discount_normal.png", byAction(111)},
             {5, "Repair on Urban Landing", "Repairs your ship when landing in urban zone",
              "talent_engineer_portmaint_normal.png", byTalent(150)},
             {6, "Repair on Wilderness Landing", "Repairs your ship when landing in wilderness",
              "talent_explorer_repairs_normal.png", byTalent(117)},
         }},
        {"CONTACTS",
         {
             {0, "Military Rank", "Reduces price for new Military Ranks", "talent_money_rank_normal.png", byAction(31)},
             {1, "Trade Permit", "Reduces price for new grades of Trade Permit", "talent_money_permit_normal.png",
              byAction(32)},
             {2, "Edict", "Reduces price for new grades of death warrant Edict", "talent_money_edict_normal.png",
              byAction(33)},
             {3, "Reveal Traits", "Sharp observation of Contact can reveal hidden Traits",
              "talent_spy_closeobserve_normal.png", byAction(34)},
             {4, "Sell Intel", "Increases price fetched for selling valuable Intel",
              "talent_spy_intel_profit_normal.png", byAction(82)},
             {5, "Sell Science", "Increases price fetched for selling Scientific Records",
              "talent_science_intel_profit_normal.png", byAction(122)},
             {6, "Introductions", "Reduces price of Contact Introductions or grants bonus Personal Rep",
              "talent_merchant_cordialinvite_normal.png", byAction(91)},
         }},
        {"BLOCKADING",
         {
             {0, "Reroll Risk", "When Blockading in the orbit of a system, reroll a risk card",
              "talent_blockade_reroll_normal.png", byResult(57, 11)},
             {1, "Remove Risk", "When Blockading in the orbit of a system, remove a risk card",
              "talent_blockade_remove_normal.png", byResult(57, 12)},
             {2, "Swap Merchant Reward", "Replace a risk card with a Merchant Ship reward",
              "talent_blockade_merchants_normal.png", byResult(57, 13)},
             {3, "Swap Tithe or Influence Conflict", "Replace a risk card with a Tithe or Influence Conflict reward",
              "talent_blockade_money_normal.png", byResult(57, 23)},
             {4, "Swap Mission Reward", "Replace a risk card with a Mission Success reward",
              "talent_blockade_mission_normal.png", byResult(57, 24)},
             {5, "Reroll Entire Hand", "Reroll all 5 cards and draw a new hand",
              "talents_blockade_reroll_all_normal.png", byResult(57, 29)},
             {6, "Looter's Instinct", "When drawing a Merchant Ship reward card, extra bonus cargo is added",
              "talent_pirate_bonus_cargo_normal.png", byAction(114)},
             {7, "Increase All Rewards", "Increase all rewards from Blockading",
              "talent_blockade_passive_bonus_normal.png", byResult(58, 1)},
             {8, "Increase Credit Rewards", "Increase all credit rewards from Blockading",
              "talent_blockade_bomber_passive_normal.png", byResult(58, 8)},
         }},
        {"PATROLLING",
         {
             {0, "Reroll Risk", "When Patrolling a system, reroll a risk card", "talent_patrol_reroll_normal.png",
              byResult(55, 11)},
             {1, "Remove Risk", "When Patrolling a system, remove a risk card", "talent_patrol_remove_normal.png",
              byResult(55, 12)},
             {2, "Swap Rep or Conflict Reward", "Replace a risk card with a Rep bonus or Conflict victory reward",
              "talent_patrol_upgrade_normal.png", byResult(55, 13)},
             {3, "Swap Pirate Encounter", "Replace a risk card with a Pirate encounter reward",
              "talent_patrol_pirates_normal.png", byResult(55, 23)},
             {4, "Swap Xeno Encounter", "Replace a risk card with a dreaded Xeno Ship", "talent_patrol_xeno_normal.png",
              byTalent(428)},
             {5, "Swap Mission Reward", "Replace a risk card with a Mission Success reward",
              "talent_patrol_mission_normal.png", byResult(55, 24)},
             {6, "Reroll Entire Hand", "Reroll all 5 cards and draw a new hand", "talents_patrol_reroll_all_normal.png",
              byResult(55, 29)},
             {7, "Increase All Rewards", "Increase all rewards from Patrolling",
              "talent_patrol_passive_bonus_normal.png", byResult(56, 1)},
         }},
        {"SPYING",
         {
             {0, "Reroll Risk", "When Spying in the orbit of a system, reroll a risk card",
              "talent_spy_reroll_normal.png", byResult(53, 11)},
             {1, "Remove Risk", "When Spying in the orbit of a system, remove a risk card",
              "talent_spy_remove_normal.png", byResult(53, 12)},
             {2, "Swap Credits Reward", "Replace a risk card with a Credit Skim or Score reward",
              "talent_spy_upgrade_normal.png", byResult(53, 23)},
             {3, "Swap Intel Reward", "Replace a risk card with a Intel Records reward", "talents_spy_intel_normal.png",
              byResult(53, 13)},
             {4, "Swap Mission Reward", "Replace a risk card with a Mission Success reward",
              "talent_spy_mission_normal.png", byResult(53, 24)},
             {5, "Reroll Entire Hand", "Reroll all 5 cards and draw a new hand", "talents_spy_reroll_all_normal.png",
              byResult(53, 29)},
             {6, "Learn Rumor", "When drawing a reward card, may learn a Rumor", "talent_spy_passive_rumor_normal.png",
              byResult(54, 3)},
             {7, "Increase Intel Rewards", "Increase the size of any Intel reward scored during Spying",
              "talent_spy_passive_double_normal.png", byResult(54, 8)},
         }},
        {"ORBITAL SALVAGE",
         {
             {0, "Reroll Risk", "When Salvaging at an orbital Rumor, reroll a risk card",
              "talent_salvage_reroll_normal.png", byResult(101, 11)},
             {1, "Remove Risk", "When Salvaging at an orbital Rumor, remove a risk card",
              "talent_salvage_remove_normal.png", byResult(101, 12)},
             {2, "Swap Experience Reward", "Replace a risk card with an Experience reward",
              "talent_salvage_xp_normal.png", byResult(101, 8)},
             {3, "Swap Ship Repairs", "Replace a risk card with a Ship Repair reward",
              "talent_salvage_shiprepair_normal.png", kSalvageRepairs},
             {4, "Swap Rare Trade Goods", "Replace a risk card with a Rare Trade Goods reward",
              "talent_salvage_rtg_normal.png", byResult(101, 13)},
             {5, "Swap Salvage", "Replace a risk card with Salvage reward", "talent_salvage_reroll_money_normal.png",
              kSalvageSalvage},
             {6, "Swap Mission Reward", "Replace a risk card with a Mission Success reward",
              "talent_salvage_mission_normal.png", byResult(101, 24)},
             {7, "Reroll Entire Hand", "Reroll all 5 cards and draw a new hand", "talent_salvage_reroll_all_normal.png",
              byResult(101, 29)},
             {8, "Increase Credit Rewards", "Increase all credit rewards from Salvaging",
              "talent_salvage_passive_normal.png", byResult(102, 1)},
             {9, "Increase Credit and Intel Rewards", "Increase all credit and intel from Salvaging",
              "talent_salvage_credits_normal.png", byResult(102, 8)},
             {10, "Increase Rep Rewards", "Increase all Reputation rewards from Salvaging",
              "talent_salvage_rep_normal.png", byResult(102, 9)},
             {11, "Predicts Rumor Duration", "Reveals remaining Rumor duration while Salvaging",
              "talent_salvage_duration_normal.png", byResult(102, 5)},
             {12, "Increase Cargo Rewards", "Increase all cargo rewards from Salvaging",
              "talent_salvage_passive_normal.png", byResult(102, 0)},
             {13, "Swap Science Records", "Replace a risk card with a Science Records card",
              "talent_science_salvage_intelboost_normal.png", byResult(101, 40)},
         }},
        {"EXPLORING",
         {
             {0, "Reroll Risk", "When Exploring wilderness, reroll a risk card", "talent_explorer_reroll_normal.png",
              byResult(51, 11)},
             {1, "Remove Risk", "When Exploring wilderness, remove a risk card", "talent_explorer_remove_normal.png",
              byResult(51, 12)},
             {2, "Swap Reward", "Replace a risk card with a reward", "talent_explorer_upgrade_normal.png",
              byResult(51, 13)},
             {3, "Swap Artifact or Xeno Reward", "Replace a risk card with an Artifact or Xeno card",
              "talent_explorer_xeno_normal.png", kExploreXeno},
             {4, "Swap Rare Trade Goods", "Replace a risk card with Rare Trade Goods reward",
              "talent_explorer_rtg_normal.png", kExploreRareGoods},
             {5, "Swap Experience Reward", "Replace a risk card with a bonus Experience reward",
              "talent_eng_explore_xp_normal.png", byResult(51, 8)},
             {6, "Swap Healing", "Replace a risk card with Healing reward", "talent_explorer_healer_normal.png",
              kExploreHealing},
             {7, "Swap Ship Repairs", "Replace a risk card with a Ship Repair reward",
              "talent_explorer_shiprepair_normal.png", kExploreRepairs},
             {8, "Swap Mission Reward", "Replace a risk card with a Mission Success reward",
              "talent_explorer_mission_normal.png", byResult(51, 24)},
             {9, "Reroll Entire Hand", "Reroll all 5 cards and draw a new hand",
              "talents_explorer_reroll_all_normal.png", byResult(51, 29)},
             {10, "Increase All Rewards", "Increase all rewards from Exploring",
              "talent_explorer_passive_bonus_normal.png", byResult(52, 1)},
             {11, "Increase Artifact Rewards", "Increase all Artifact rewards from Exploring",
              "talent_explorer_passive_double_normal.png", byResult(52, 8)},
             {12, "Swap Science Records", "Replace a risk card with a Science Records card",
              "talent_science_explore_intelboost_normal.png", byResult(51, 40)},
         }},
        {"MISSIONS",
         {
             {0, "Bonus Mission Payment", "When accepting Mission, increase its payment",
              "talent_money_missions_normal.png", byResult(10, 1)},
             {1, "Learn Contact Trait", "When accepting Mission, learn a hidden Contact Trait",
              "talent_commander_shrewddeal_normal.png", byResult(10, 2)},
             {2, "Bonus Xeno Mission Payment", "When accepting xeno-hunting Mission, increase its payment",
              "talent_increase_mission_xeno_normal.png", kXenoMissionPay},
             {3, "Increase Rep Gain (Charisma)", "When completing a mission step, increase Rep gain by Charisma",
              "talent_increase_mission_rep_normal.png", byResult(11, 1)},
             {4, "Increase Rep Gain (Command)", "When completing a mission step, increase Rep gain by Command Skill",
              "talent_increase_mission_rep_commander_normal.png", byResult(11, 8)},
             {5, "Increase Contact Rep / Influence",
              "When completing a mission step, increase Contact's Rep and Influence gains",
              "talent_increase_mission_rep_diplo_normal.png", byResult(11, 9)},
             {6, "Reduce Stealth Rep Loss", "When completing a mission step with Stealth, reduce Rep loss",
              "talent_spy_reduce_rep_loss_normal.png", kStealthRepLoss},
             {7, "Reduce Negotiate Rep Loss", "When completing a mission step with Negotiation, reduce Rep loss",
              "talent_diplo_reduce_rep_loss_normal.png", kNegotiateRepLoss},
             {8, "Reduce Intimidate Rep Loss", "When completing a mission step with Intimidation, reduce Rep loss",
              "talent_pirate_reduce_rep_loss_normal.png", kIntimidateRepLoss},
             {9, "Reduce Rep Loss with Edict", "When completing mission step with Edict, reduce Rep loss",
              "talent_blackmarket_reroll_normal.png", byAction(93)},
             {10, "Passenger / Prisoner Profit",
              "When pick completing mission step to drop off or pick up passenger or prisoner, increase profit",
              "talent_bodyguard_mission_increase_normal.png", kUncounted},
             {11, "Passenger Profit",
              "When pick completing mission step to drop off or pick up passenger, increase profit",
              "talent_bd_escort_normal.png", kUncounted},
             {12, "Learn Contact on Orbital Ops Mission",
              "When completing any Orbital Ops mission, chance to learn Contact", "talents_bd_murmurs_normal.png",
              byAction(119)},
         }},
        {"BLACK MARKET",
         {
             {0, "Reroll Risk", "When accessing the Black Market, reroll a risk card",
              "talent_blackmarket_reroll_normal.png", byResult(79, 11)},
             {1, "Remove Risk", "When accessing the Black Market, remove a risk card",
              "talent_blackmarket_remove_normal.png", byResult(79, 12)},
             {2, "Swap Market Access", "Replace a risk card with Market Access reward",
              "talent_smuggler_underworld_normal.png", kMarketAccess},
             {3, "Swap Learn a Rumor", "Replace a risk card with learning a Rumor",
              "talent_blackmarket_rumor_normal.png", byResult(79, 3)},
             {4, "Reroll Entire Hand", "Reroll all 5 cards and draw a new hand",
              "talents_smuggler_reroll_all_normal.png", byResult(79, 29)},
             {5, "Increase Access Level", "Increase Access level whenever reaching Black Market",
              "talent_blackmarket_passive_normal.png", byResult(80, 1)},
         }},
    };
    // Later calls skip the building and come straight here, which matters because the manifest
    // asks for the table on every rebuild.
    return catalogue;
}
