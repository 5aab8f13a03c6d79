// The rules the crew overview screens share: which members a filter
// selection keeps, the orders of the sort buttons, the filter code the
// selection is stored as, a member's training state, the trait line of the
// trait cards and the widths of a crew card's bars. The crew manifest, the
// trait list and the craft pilot screen use them, so one filter means the
// same on every crew screen.
#pragma once

#include <string>

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVEGameCharacterModel;
class KWGDataDb;

// Filter ids of the crew screens' filter buttons.
enum KVCrewFilter {
    KVCrewFilterAll = 1,
    KVCrewFilterLeveling = 2,
    KVCrewFilterOfficers = 5,
    KVCrewFilterFighters = 6,
    KVCrewFilterShipOps = 7,
    KVCrewFilterInjured = 9,
    KVCrewFilterGoldStar = 10,
    KVCrewFilterNoStar = 14,
    KVCrewFilterCraftCrew = 15,
    KVCrewFilterWeapon = 16,
    KVCrewFilterArmor = 17,
    KVCrewFilterGear = 18,
};

class KVCrewListRules {
public:
    // The most filter ids the stored code holds ("1" and two digits each
    // must fit a signed 32-bit value).
    static constexpr int kMaxStoredFilters = 4;
    // GameState rows of the stored filter code and sort kind.
    static constexpr int kFilterStateType = 20001;
    static constexpr int kSortStateType = 20002;

    // Training: job ranks or talents below what the current level allows;
    // eligible for auto-training: talents below it with every job rank held.
    static bool isTrainingPending(const KVEGameCharacterModel* member);
    static bool isAutoTrainEligible(const KVEGameCharacterModel* member);
    // The jobs of the member allow flying small craft.
    static bool flysSmallCraft(const KVEGameCharacterModel* member, KWGDataDb* dataDb);
    static bool isFighter(const KVEGameCharacterModel* member);

    // Filters. One rule: true when the member passes filter id (unknown ids
    // and the star ids pass). The star ids form one group: with any of them
    // selected the member's star must match one of them.
    static bool passesRule(int filterId, const KVEGameCharacterModel* member, KWGDataDb* dataDb);
    static bool passesStarGroup(engine::CCDictionary* filterSet, const KVEGameCharacterModel* member);
    static bool passesFilters(engine::CCDictionary* filterSet, const KVEGameCharacterModel* member, KWGDataDb* dataDb);
    // Removes, from the last to the first, every member that fails; the last
    // member moves into a removed one's place.
    static void filterCrew(engine::CCArray* crew, engine::CCDictionary* filterSet, KWGDataDb* dataDb);

    // The filter code of a selection ("1" and "%02d" of each id in the
    // set's order); 1 for an empty set. A set of more than four ids is not
    // encoded (answers -1).
    static int encodeFilterCode(engine::CCDictionary* filterSet);
    // Puts the ids of a stored code into the set (nothing for codes below 2).
    static void decodeFilterCode(int code, engine::CCDictionary* filterSet);
    // True when id may join the set: it is there already, or the set has
    // room for the stored code.
    static bool canSelectFilter(engine::CCDictionary* filterSet, int filterId);

    // Sorts the members by a sort kind of the manifest (1 to 8; others as 1).
    static void sortCrew(engine::CCArray* crew, int sortKind);
    // Byte order of two texts; of two texts where one begins the other, the
    // shorter comes first, so sorting stays a strict order.
    static int compareText(const std::string& a, const std::string& b);

    // The trait line of a trait card: the known traits, then the hidden ones
    // counted ("%d Unknown Trait(s)").
    static std::string traitLine(const KVEGameCharacterModel* member);
    // The auto-train dialog's count line.
    static std::string autoTrainCountLine(int officers, int crew);

    // Card bars: experience through the current level (at least 23, at most
    // fullWidth), and health or morale against its maximum (at least 23).
    // A level with no width or a zero maximum draws the empty bar.
    static float experienceBarWidth(const KVEGameCharacterModel* member, float fullWidth);
    static float vitalBarWidth(int value, int maximum, float fullWidth);
};
