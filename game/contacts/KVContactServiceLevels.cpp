/*
 * Works out what a contact's service levels cost and need, which of them can be bought, and the
 * words for each state. The figures come from the service tables and are scaled by the contact;
 * levelState compares them with the captain's standing, and currentLevel climbs the levels by
 * asking levelState. The text methods take a state from the caller but compute their figures anew
 * from the kind and level, so all three arguments have to belong together. Nothing is cached, so
 * the answers follow the contact, rank and zone rows, while money and Effective Rep stay as they
 * were copied at construction.
 */
#include "game/contacts/KVContactServiceLevels.h"

#include <algorithm>
#include <vector>

#include "game/contacts/KVContactService.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "rules/ContactServices.h"
#include "rules/GameFormat.h"
#include "rules/StandingTexts.h"
#include "rules/TableRow.h"

namespace {

// Zone limits without a zone row: nothing is beyond the zone.
constexpr int kLevelsNoZoneLimit = 1000;

// The track's words for a kind: the level held, and a level ready to buy.
struct KindWords {
    // One row can serve several kinds that share the same words.
    std::vector<int> kinds;
    const char* held;
    const char* ready;
};
const KindWords kKindWords[] = {
    {{KVContactServiceEdict}, "Current Warrant", "Ready to Purchase"},
    {{KVContactServiceRank}, "Current Rank", "Ready to Promote"},
    {{KVContactServicePermit}, "Current Permit", "Ready to Purchase"},
    {{KVContactServiceBlackMarket}, "Ready to Visit", "Ready to Visit"},
    {{KVContactServiceRecruit}, "Available Now", "Ready to Recruit"},
    {{KVContactServiceDiscount}, "Available Now", "Ready to Use"},
    {{KVContactServiceIntroductions}, "Available Now", "Ready to Meet"},
    {{KVContactServiceWeaponry, KVContactServiceSpecialistGear, KVContactServiceCombatArmor,
      KVContactServiceMilitaryGear, KVContactServiceRareGoods, KVContactServiceSalvageRumors,
      KVContactServiceEconomicRumors, KVContactServiceWingGear, KVContactServiceRecruitmentRumors},
     "Available Now",
     "Ready to Purchase"},
};
// Used for a kind that no row above names; its list is empty because it is reached as the fallback
// and not by a match.
const KindWords kOtherKindWords = {{}, "Not Available", "Ready to Purchase"};

const KindWords& kindWords(int kind) {
    const KindWords* words = rowNaming(kKindWords, &KindWords::kinds, kind);
    return words != nullptr ? *words : kOtherKindWords;
}

// Levels start at 1 and the array at 0, so level 1 reads names[0]. Level 0 and levels past the
// count give an empty string. The count has to match the length of the array passed in.
const char* levelsNameFrom(const char* const* names, int count, int level) {
    return level >= 1 && level <= count ? names[level - 1] : "";
}

}  // namespace

int KVContactServiceLevels::maxLevel(int kind) {
    return contactServiceLevelCount(kind);
}

// The fraction is cut off, not rounded: 250 less 15 percent is 212.5 and becomes 212. A percentage
// below 1 leaves the amount as it is, and 120 percent would go negative and is held at 0.
int KVContactServiceLevels::discounted(int amount, int percent) {
    if (percent < 1) return amount;
    const float left = static_cast<float>(amount) * (1.0f - static_cast<float>(percent) / 100.0f);
    return std::max(static_cast<int>(left), 0);
}

int KVContactServiceLevels::creditCost(int kind, int level) const {
    return m_standing.contact->scalePrice(contactServicePrice(kind, level));
}

// The cost burned and the Effective Rep required go through the same scaling by the contact, but
// come from different tables and are compared with different balances.
int KVContactServiceLevels::personalRepCost(int kind, int level) const {
    return m_standing.contact->scaleRepRequirement(contactServiceRepCost(kind, level));
}

int KVContactServiceLevels::requiredEffectiveRep(int kind, int level) const {
    return m_standing.contact->scaleRepRequirement(contactServiceRepRequired(kind, level));
}

int KVContactServiceLevels::requiredInfluence(int kind, int level) const {
    return m_standing.contact->scaleInfluenceRequirement(contactServiceInfluenceRequired(kind, level));
}

// Without a zone the large stand-by rating keeps the zone tests in limitState from refusing a
// level.
int KVContactServiceLevels::zoneMilitary() const {
    return m_standing.zone != nullptr ? m_standing.zone->getMilitaryRating() : kLevelsNoZoneLimit;
}

int KVContactServiceLevels::zoneEconomy() const {
    return m_standing.zone != nullptr ? m_standing.zone->getEconRating() : kLevelsNoZoneLimit;
}

// The contact's and the zone's maxima; ready (0) when neither applies.
int KVContactServiceLevels::limitState(int kind, int level) const {
    KVEGameContactModel* contact = m_standing.contact;
    switch (kind) {
    case KVContactServiceEdict:
        // The contact's own maximum is tested before the zone's, so a level beyond both is
        // reported as beyond the contact.
        if (level > contact->getOfferEdict()) return KVLevelBeyondContact;
        // With a military rating of 3 the zone allows warrants up to level 6.
        return level > 2 * zoneMilitary() ? KVLevelBeyondZone : KVLevelReady;
    case KVContactServiceWeaponry:
    // Weaponry and armor have no maximum of the contact's own here; the zone's military rating
    // alone limits them.
    case KVContactServiceCombatArmor:
        return level > 2 * zoneMilitary() ? KVLevelBeyondZone : KVLevelReady;
    case KVContactServiceRank:
        if (level > contact->getOfferRank()) return KVLevelBeyondContact;
        // Ranks get three levels for each point of military rating, so a rating of 3 allows up to
        // 9.
        return level > 3 * zoneMilitary() ? KVLevelBeyondZone : KVLevelReady;
    case KVContactServicePermit:
        if (level > contact->getOfferPermit()) return KVLevelBeyondContact;
        // Permits are measured against the zone's economy, unlike the other limited kinds, which
        // use its military rating.
        return level > 2 * zoneEconomy() ? KVLevelBeyondZone : KVLevelReady;
    default:
        return KVLevelReady;
    }
}

// Reports the first obstacle only, in this order: maximum, contact and zone limits, influence,
// Effective Rep, Personal Rep, credits. Changing the order changes the reason the player reads,
// and the numeric order of the states does not match it.
int KVContactServiceLevels::levelState(int kind, int level) const {
    if (level > maxLevel(kind)) return KVLevelAboveMax;
    const int limit = limitState(kind, level);
    if (limit != KVLevelReady) return limit;
    KVEGameContactModel* contact = m_standing.contact;
    if (contact->getInfluenceScore() < requiredInfluence(kind, level)) return KVLevelLacksInfluence;
    if (m_standing.effectiveRep < requiredEffectiveRep(kind, level)) return KVLevelLacksEffectiveRep;
    // A cost of 0 skips the comparison, so a level that burns no Rep stays open even to a captain
    // whose Rep with the contact is below zero.
    const int repCost = personalRepCost(kind, level);
    if (repCost != 0 && contact->getContactRep() < repCost) return KVLevelLacksPersonalRep;
    // Likewise a level without a price is not refused for lack of money.
    const int credits = creditCost(kind, level);
    if (credits != 0 && m_standing.money < credits) return KVLevelLacksCredits;
    return KVLevelReady;
}

int KVContactServiceLevels::currentLevel(int kind) const {
    KVECharacterRankModel* rank = m_standing.rank;
    switch (kind) {
    case KVContactServiceEdict:
        // Grades are held, not computed: without a rank row the captain has grade 0, and spending
        // money does not lower it.
        return rank != nullptr ? rank->getEdict() : 0;
    case KVContactServiceRank:
        return rank != nullptr ? rank->getRank() : 0;
    case KVContactServicePermit:
        return rank != nullptr ? rank->getPermit() : 0;
    default:
        break;
    }
    // For the other kinds the level depends on present money and standing, so it can fall after a
    // purchase.
    const int top = maxLevel(kind);
    int level = 0;
    // Climbing stops at the first level that is not ready. If levels 1 and 2 are ready and 3 lacks
    // influence, the result is 2, whatever level 4 would give. A blocked level 1 gives 0.
    while (level < top && levelState(kind, level + 1) == KVLevelReady) {
        ++level;
    }
    return level;
}

// The result is not promised to be buyable. A captain at the top grade gets one above the maximum,
// and a kind with no ready level still gives 1; levelState has to be asked about it.
int KVContactServiceLevels::purchaseLevel(int kind) const {
    int level = currentLevel(kind);
    if (kind == KVContactServiceEdict || kind == KVContactServiceRank || kind == KVContactServicePermit) {
        ++level;
    }
    return std::max(level, 1);
}

std::string KVContactServiceLevels::levelStateText(int kind, int level, int state) const {
    // The held level is named before the state is looked at, so it reads as current or available
    // whatever state was passed.
    if (level == currentLevel(kind)) {
        return kindWords(kind).held;
    }
    switch (state) {
    case KVLevelAboveMax:
        return "Max Level";
    case KVLevelBeyondContact:
        return "Beyond Contact Max";
    case KVLevelBeyondZone:
        return "Beyond Zone Max";
    case KVLevelLacksInfluence:
        return rowFormat("Lack Influence (%d)", requiredInfluence(kind, level));
    case KVLevelLacksEffectiveRep:
        return rowFormat("Lack E. Rep (%d)", requiredEffectiveRep(kind, level));
    case KVLevelLacksPersonalRep:
        return rowFormat("Lack P. Rep (%d)", personalRepCost(kind, level));
    case KVLevelLacksCredits:
        return rowFormat("Lack Credits (%s)", formatMoney(creditCost(kind, level)));
    case KVLevelLacksBeds:
        // levelState has no test for beds, so this state reaches the text only from a caller that
        // sets it.
        return "Lack Empty Beds";
    case KVLevelReady:
        return kindWords(kind).ready;
    default:
        return "Not Available";
    }
}

std::string KVContactServiceLevels::levelStateSentence(int kind, int level, int state) const {
    KVEGameContactModel* contact = m_standing.contact;
    const std::string displayName = contact->getDisplayName();
    const char* name = displayName.c_str();
    switch (state) {
    case KVLevelReady:
        // The empty string doubles as a sign that there is no reason to refuse.
        return "";
    case KVLevelAboveMax:
        return "There is no higher level of this service.";
    case KVLevelBeyondContact:
        return rowFormat("%s cannot grant a level this high.", name);
    case KVLevelBeyondZone:
        return "This zone is too small a holding to grant a level this high.";
    case KVLevelLacksInfluence:
        return rowFormat("%s needs %d Influence for this level and holds %d.", name, requiredInfluence(kind, level),
                         contact->getInfluenceScore());
    case KVLevelLacksEffectiveRep:
        return rowFormat("This level needs %d Effective Rep; ours is %d.", requiredEffectiveRep(kind, level),
                         m_standing.effectiveRep);
    case KVLevelLacksPersonalRep:
        return rowFormat("This level burns %d Personal Rep; we hold only %d with %s.", personalRepCost(kind, level),
                         contact->getContactRep(), name);
    case KVLevelLacksCredits: {
        // The first amount is copied into a string before formatMoney runs again, so the sentence
        // does not depend on the earlier result outlasting the second call.
        const std::string price = formatMoney(creditCost(kind, level));
        return rowFormat("This level costs %s; we have %s.", price.c_str(), formatMoney(m_standing.money));
    }
    case KVLevelLacksBeds:
        return "We have no empty bed for a new recruit.";
    default:
        return "This service is not available.";
    }
}

// Names come from three sources: rule functions for grades, fixed lists and numbered patterns. A
// list gives an empty name outside its range, while a pattern formats whatever level it is given.
std::string KVContactServiceLevels::levelName(int kind, int level) const {
    static const char* const kMarket[] = {"Access", "Reduced Risk", "Improved Access", "Safeguarded Access",
                                          "Ironclad Access"};
    static const char* const kIntroductions[] = {"Bare Bones", "Recommended",  "Well Recommended", "Highly Recommended",
                                                 "High Favor", "Prized Favor", "Esteemed Intro",   "Heroic Intro"};
    static const char* const kRareGoods[] = {
        "Trickle Supply (3 yrs)",   "Drip Supply (2.6 yrs)", "Minimal Stock (2.3 yrs)", "Uncut Stock (2 yrs)",
        "Trusted Trader (1.5 yrs)", "Prime Trader (1 yr)",   "Cartel Supply (38 wks)",  "Cartel Exalted (26 wks)"};
    static const char* const kSalvage[] = {"Vapors", "Whispers", "Rumors", "First Alert", "Salvage Network"};
    static const char* const kEconomic[] = {"Gossip", "Chatter", "Rumors", "First Alert", "Economic Network"};
    static const char* const kRecruitment[] = {"Gossip", "Advance Notice", "Rumors", "First Pick", "Talent Network"};
    KVEGameContactModel* contact = m_standing.contact;
    switch (kind) {
    case KVContactServiceEdict:
        return hunterRankName(level, contact->getFactionId());
    case KVContactServiceRank: {
        // The title follows the faction of the captain's rank row when there is one, and the
        // contact's faction otherwise.
        const int faction = m_standing.rank != nullptr ? m_standing.rank->getFactionId() : contact->getFactionId();
        return factionRankTitle(level, rankTitleStyle(faction));
    }
    case KVContactServicePermit:
        return permitName(level);
    case KVContactServiceBlackMarket:
        return levelsNameFrom(kMarket, 5, level);
    case KVContactServiceRecruit:
        return rowFormat("Level %d", level);
    case KVContactServiceDiscount: {
        const int discount = contact->getOfferDiscount();
        // The contact's discount value selects the percent per level. At level 4 a value of 34
        // gives 8 percent, 32 gives 20 percent and any other value 12 percent.
        const int step = discount == 34 ? 2 : (discount == 32 ? 5 : 3);
        return rowFormat("Save %d%%", step * level);
    }
    case KVContactServiceWeaponry:
        // The shown number is offset by 3, so service level 1 reads as Level 4 Weaponry; combat
        // armor does the same.
        return rowFormat("Level %d Weaponry", level + 3);
    case KVContactServiceSpecialistGear:
    case KVContactServiceMilitaryGear:
    case KVContactServiceWingGear:
        return rowFormat("Level %d Gear", level);
    case KVContactServiceCombatArmor:
        return rowFormat("Level %d Armor", level + 3);
    case KVContactServiceIntroductions:
        return levelsNameFrom(kIntroductions, 8, level);
    case KVContactServiceRareGoods:
        return levelsNameFrom(kRareGoods, 8, level);
    case KVContactServiceSalvageRumors:
        return levelsNameFrom(kSalvage, 5, level);
    case KVContactServiceEconomicRumors:
        return levelsNameFrom(kEconomic, 5, level);
    case KVContactServiceRecruitmentRumors:
        return levelsNameFrom(kRecruitment, 5, level);
    default:
        return "";
    }
}
