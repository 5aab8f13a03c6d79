/*
 * Decides which crew members a list shows, in what order, and with which texts and bar lengths. A
 * filter set is a dictionary keyed by filter id: filterCrew() tests each member against it and
 * removes the failures from the array itself, and sortCrew() then puts the rest in order. The same
 * set can be packed into one integer and read back. The training, small-craft and bar rules also
 * serve the crew card, so a change here shows in both. Nothing is kept between calls.
 */
#include "game/crew/KVCrewListRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEJobModel.h"

using engine::CCArray;
using engine::CCDictElement;
using engine::CCDictionary;

namespace {

constexpr int kCrewListCaptainType = 1;
constexpr int kCrewListPlainCrewType = 3;
constexpr int kCrewListLowVital = 50;
// Floor for the bar lengths: an empty or unknown value still draws a bar this long.
constexpr float kLeastBarWidth = 23;

using Member = const KVEGameCharacterModel*;

// Divides as double, since integer division would turn 40 of 50 into 0. A maximum of 0 gives 0,
// which keeps NaN out of the comparisons that std::sort relies on.
double vitalRatio(int value, int maximum) {
    return maximum > 0 ? static_cast<double>(value) / maximum : 0.0;
}

// Strict orders of the sort kinds (a before b).
bool byLevel(Member a, Member b) {
    if (a->getCrewTypeId() != b->getCrewTypeId()) {
        return a->getCrewTypeId() < b->getCrewTypeId();
    }
    return a->getExperience() > b->getExperience();
}

bool byName(Member a, Member b) {
    return KVCrewListRules::compareText(a->getDisplayName(), b->getDisplayName()) < 0;
}

bool byNameDescending(Member a, Member b) {
    return KVCrewListRules::compareText(a->getDisplayName(), b->getDisplayName()) > 0;
}

// Groups by crew type first, then by job title, and puts the most experienced first within a
// title.
bool byJob(Member a, Member b) {
    if (a->getCrewTypeId() != b->getCrewTypeId()) {
        return a->getCrewTypeId() < b->getCrewTypeId();
    }
    const int job = KVCrewListRules::compareText(a->getJobTitle(), b->getJobTitle());
    if (job != 0) {
        return job < 0;
    }
    return a->getExperience() > b->getExperience();
}

bool byRecruitment(Member a, Member b) {
    if (a->getCreatedTurn() != b->getCreatedTurn()) {
        return a->getCreatedTurn() < b->getCreatedTurn();
    }
    return a->getExperience() > b->getExperience();
}

// The captain leads whatever the pay. Then higher pay comes first, and at equal pay the less
// experienced member does.
bool bySalary(Member a, Member b) {
    const bool captainA = a->getCrewTypeId() == kCrewListCaptainType;
    const bool captainB = b->getCrewTypeId() == kCrewListCaptainType;
    if (captainA != captainB) {
        return captainA;
    }
    if (a->getPayRate() != b->getPayRate()) {
        return a->getPayRate() > b->getPayRate();
    }
    return a->getExperience() < b->getExperience();
}

// The worst off come first, by share and not by points: 40 of 100 goes before 30 of 50. Equal
// shares are settled by spirit points, higher first.
bool byHealth(Member a, Member b) {
    const double ra = vitalRatio(a->getHealth(), a->getMaxHealth());
    const double rb = vitalRatio(b->getHealth(), b->getMaxHealth());
    if (ra != rb) {
        return ra < rb;
    }
    return a->getSpirit() > b->getSpirit();
}

bool byMorale(Member a, Member b) {
    const double ra = vitalRatio(a->getSpirit(), a->getMaxSpirit());
    const double rb = vitalRatio(b->getSpirit(), b->getMaxSpirit());
    if (ra != rb) {
        return ra < rb;
    }
    return a->getHealth() > b->getHealth();
}

using MemberOrder = bool (*)(Member, Member);

// Kind 1 and any unknown number fall back to the order by crew type and experience.
MemberOrder orderOfKind(int sortKind) {
    switch (sortKind) {
    case 2:
        return byName;
    case 3:
        return byNameDescending;
    case 4:
        return byJob;
    case 5:
        return byRecruitment;
    case 6:
        return bySalary;
    case 7:
        return byHealth;
    case 8:
        return byMorale;
    default:
        return byLevel;
    }
}

// Relies on the star filters having consecutive ids, with gold first and "no star" last.
bool isStarFilter(int filterId) {
    return filterId >= KVCrewFilterGoldStar && filterId <= KVCrewFilterNoStar;
}

// The star a star filter asks for: 1 to 4, 0 for "no star".
int starOfFilter(int filterId) {
    return filterId == KVCrewFilterNoStar ? 0 : filterId - KVCrewFilterGoldStar + 1;
}

// A negative bonus counts as well, as only zero is left out.
bool hasShipOpsBonus(const KVEJobModel* bonus) {
    return bonus->getSkShipOps() != 0 || bonus->getSkPilot() != 0 || bonus->getSkElectronics() != 0 ||
           bonus->getSkGunnery() != 0 || bonus->getSkRepair() != 0 || bonus->getSkNavigation() != 0;
}

}  // namespace

// Training --------------------------------------------------------------------

bool KVCrewListRules::isTrainingPending(const KVEGameCharacterModel* member) {
    // Either kind of training counts. If the level allows 5 job levels and 2 talents, a member
    // with 4 and 2 is pending, and so is one with 5 and 1. No level record means nothing is
    // pending.
    const KVECharacterLevelModel* level = member->getCurrentLevel();
    if (level == nullptr) {
        return false;
    }
    return member->getJobLevelTotal() < level->getJob() || member->getTalentCount() < level->getTalent();
}

// Narrower than isTrainingPending(): a talent must be open and all job levels already taken. With
// 5 job levels and 2 talents allowed, 5 and 1 qualifies, but 4 and 1 does not.
bool KVCrewListRules::isAutoTrainEligible(const KVEGameCharacterModel* member) {
    const KVECharacterLevelModel* level = member->getCurrentLevel();
    if (level == nullptr) {
        return false;
    }
    return member->getTalentCount() < level->getTalent() && member->getJobLevelTotal() >= level->getJob();
}

bool KVCrewListRules::flysSmallCraft(const KVEGameCharacterModel* member, KWGDataDb* dataDb) {
    return dataDb != nullptr && dataDb->anyJobOption1In234(member->getJobType(), member->getJob2Type(),
                                                           member->getJob3Type(), member->getJobBaseType());
}

bool KVCrewListRules::isFighter(const KVEGameCharacterModel* member) {
    const KVEJobModel* bonus = member->getJobBonus();
    return bonus != nullptr &&
           (bonus->getSkHeavyFirearms() != 0 || bonus->getSkLightFirearms() != 0 || bonus->getSkMelee() != 0);
}

// Filters ---------------------------------------------------------------------

bool KVCrewListRules::passesRule(int filterId, const KVEGameCharacterModel* member, KWGDataDb* dataDb) {
    switch (filterId) {
    case KVCrewFilterLeveling:
        return isTrainingPending(member);
    case KVCrewFilterOfficers:
        return member->getCrewTypeId() != kCrewListPlainCrewType;
    case KVCrewFilterFighters:
        return isFighter(member);
    case KVCrewFilterShipOps:
        return member->getJobBonus() != nullptr && hasShipOpsBonus(member->getJobBonus());
    case KVCrewFilterInjured:
        // These are points, not shares, so a member with 50 of 50 health passes this filter too.
        return member->getHealth() <= kCrewListLowVital || member->getSpirit() <= kCrewListLowVital;
    case KVCrewFilterCraftCrew:
        return flysSmallCraft(member, dataDb);
    case KVCrewFilterWeapon:
        return member->getWeapon1Id() >= 1;
    case KVCrewFilterArmor:
        return member->getArmorId() >= 1;
    case KVCrewFilterGear:
        return member->getMove1Id() >= 1 || member->getMove2Id() >= 1;
    // Star filters land here and pass, because passesStarGroup() judges them as a group. An
    // unknown id filters nobody out.
    default:
        return true;
    }
}

// Star filters are alternatives: one match is enough, as a member has a single star value and
// could never meet two. With no star filter in the set, everyone passes.
bool KVCrewListRules::passesStarGroup(CCDictionary* filterSet, const KVEGameCharacterModel* member) {
    bool anyStar = false;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(filterSet, element) {
        const int id = static_cast<int>(element->getIntKey());
        if (!isStarFilter(id)) {
            continue;
        }
        if (member->getIsStarred() == starOfFilter(id)) {
            return true;
        }
        anyStar = true;
    }
    return !anyStar;
}

// The other filters must all hold, and the star group on top of them. An empty set lets everyone
// through.
bool KVCrewListRules::passesFilters(CCDictionary* filterSet, const KVEGameCharacterModel* member, KWGDataDb* dataDb) {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(filterSet, element) {
        if (!passesRule(static_cast<int>(element->getIntKey()), member, dataDb)) {
            return false;
        }
    }
    return passesStarGroup(filterSet, member);
}

void KVCrewListRules::filterCrew(CCArray* crew, CCDictionary* filterSet, KWGDataDb* dataDb) {
    // Fast removal fills the gap with the last element. Going from the back, that element has
    // already been tested, so none is skipped. The order is lost, so sort after filtering.
    for (unsigned int i = crew->count(); i-- > 0;) {
        auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        if (!passesFilters(filterSet, member, dataDb)) {
            crew->fastRemoveObjectAtIndex(i);
        }
    }
}

// The stored code -------------------------------------------------------------

int KVCrewListRules::encodeFilterCode(CCDictionary* filterSet) {
    if (filterSet->count() > static_cast<unsigned int>(kMaxStoredFilters)) {
        return -1;
    }
    // The leading 1 keeps the zeros of small ids: ids 5 and 12 give 1, 105, 10512. Each id takes
    // two digits, so four ids reach at most 199999999, while a fifth would overflow a 32-bit int.
    int code = 1;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(filterSet, element) {
        code = code * 100 + static_cast<int>(element->getIntKey() % 100);
    }
    return code;
}

// Adds to the set without clearing it. Codes below 2 add nothing, which covers both the -1 for a
// set that is too large and the 1 for an empty one.
void KVCrewListRules::decodeFilterCode(int code, CCDictionary* filterSet) {
    if (code < 2) {
        return;
    }
    int value = code;
    int before = 0;
    do {
        const int id = value % 100;
        filterSet->setObjectForIntKey(engine::CCInteger::create(id), id);
        before = value;
        // Reads ids from the right: 10512 gives 12, then 105 gives 5. The loop ends there because
        // 105 is below 200, so the leading 1 is never taken for an id.
        value /= 100;
    } while (before >= 200);
}

// An id already in the set stays selectable when the set is full; only a new one needs a free
// place.
bool KVCrewListRules::canSelectFilter(CCDictionary* filterSet, int filterId) {
    return filterSet->objectForIntKey(filterId) != nullptr ||
           filterSet->count() < static_cast<unsigned int>(kMaxStoredFilters);
}

// Sorting ---------------------------------------------------------------------

int KVCrewListRules::compareText(const std::string& a, const std::string& b) {
    const size_t shorter = std::min(a.size(), b.size());
    for (size_t i = 0; i < shorter; ++i) {
        // Compares signed bytes, so bytes from 0x80 up, as in UTF-8 accented letters, sort before
        // plain ASCII, and capitals sort before small letters. If one text begins the other, the
        // shorter comes first.
        const auto ca = static_cast<signed char>(a[i]);
        const auto cb = static_cast<signed char>(b[i]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

void KVCrewListRules::sortCrew(CCArray* crew, int sortKind) {
    std::vector<KVEGameCharacterModel*> members;
    members.reserve(crew->count());
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        // Emptying the array drops its references, so each member is held here until the array
        // holds it again.
        member->retain();
        members.push_back(member);
    }
    const MemberOrder order = orderOfKind(sortKind);
    // std::sort does not keep the order of equal members, and it needs a strict order: a
    // comparison must answer false for two equal ones.
    std::sort(members.begin(), members.end(), [order](Member a, Member b) { return order(a, b); });
    crew->removeAllObjects();
    for (KVEGameCharacterModel* member : members) {
        crew->addObject(member);
        member->release();
    }
}

// Texts and bars --------------------------------------------------------------

std::string KVCrewListRules::traitLine(const KVEGameCharacterModel* member) {
    std::string line;
    int hidden = 0;
    CCArray* traits = member->getTraits();
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // Only traits known to be known are named; the rest are merely counted, so their names do
        // not leak into the text.
        if (trait->getCharacterKnows() == 1) {
            line += trait->getTraitName() + ", ";
        } else {
            ++hidden;
        }
    }
    // The trailing ", " gives way to " and ": "Brave, " with two hidden traits becomes "Brave and
    // 2 Unknown Traits". With none known, the line starts at the count.
    if (hidden >= 1) {
        if (line.size() >= 2) {
            line.resize(line.size() - 2);
            line += " and ";
        }
        line += std::to_string(hidden) + (hidden == 1 ? " Unknown Trait, " : " Unknown Traits, ");
    }
    if (line.size() >= 2) {
        line.resize(line.size() - 2);
    }
    return line;
}

// Names only the groups that have members, and returns an empty text when both counts are 0.
std::string KVCrewListRules::autoTrainCountLine(int officers, int crew) {
    const std::string crewPart = std::to_string(crew) + " crew";
    const std::string officerPart = officers == 1 ? std::string("1 officer") : std::to_string(officers) + " officers";
    if (officers >= 1 && crew >= 1) {
        return "This will auto-train " + officerPart + " and " + crewPart + ".";
    }
    if (crew >= 1) {
        return "This will auto-train " + crewPart + ".";
    }
    if (officers >= 1) {
        return "This will auto-train " + officerPart + ".";
    }
    return "";
}

float KVCrewListRules::experienceBarWidth(const KVEGameCharacterModel* member, float fullWidth) {
    const KVECharacterLevelModel* current = member->getCurrentLevel();
    const KVECharacterLevelModel* next = member->getNextLevel();
    // Without a next level, or when it needs no more experience than the current one, there is no
    // span to divide by, so the bar stays at its least length.
    if (current == nullptr || next == nullptr || next->getXp() <= current->getXp()) {
        return kLeastBarWidth;
    }
    const float part = static_cast<float>(member->getExperience() - current->getXp()) /
                       static_cast<float>(next->getXp() - current->getXp());
    // With levels at 100 and 300, 150 experience is a quarter of the way: 60.75 of a full 243. At
    // 105 the share gives about 6, which the floor lifts to 23; experience beyond the next level
    // stops at the full width.
    return std::max(std::min(part, 1.0f) * fullWidth, kLeastBarWidth);
}

float KVCrewListRules::vitalBarWidth(int value, int maximum, float fullWidth) {
    if (maximum <= 0) {
        return kLeastBarWidth;
    }
    // For a full width of 108, 50 of 100 gives 54, while 20 of 100 gives 21.6 and is lifted to 23.
    return std::max(static_cast<float>(value) / static_cast<float>(maximum) * fullWidth, kLeastBarWidth);
}
