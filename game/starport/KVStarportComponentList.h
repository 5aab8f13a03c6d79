// The list of candidate components on the replace-component screen: which
// candidates the filter keys keep, the progression view (the first level
// of each component progression stands for the rest, one card for cards
// that would read alike) and the sort keys.
// It only orders and drops rows; the screen keeps the keys.
#pragma once

#include <set>

namespace engine {
class CCArray;
}  // namespace engine

class KVEShipDeckCompartmentModel;

class KVStarportComponentList {
public:
    // Filter keys that are not a category, range or faction.
    static constexpr int kClearKey = 0;
    static constexpr int kExactMatchKey = 1;
    static constexpr int kIgnoreMinimumsKey = 13;
    static constexpr int kAnyFactionKey = 20;
    static constexpr int kProgressionKey = 47;
    static constexpr int kDrillKey = 48;

    // What the list is filtered against.
    struct Setting {
        std::set<int> keys;
        bool progressionView = true;
        int drillSubType = -1;
        int compartmentType = 0;  // of the compartment being replaced
        int econRating = 0;
        int starportRating = 0;  // the effective rating
        int militaryRating = 0;
        int zoneFaction = 0;
    };

    // Components above level 1 that still head their progression, and
    // components the progression view never shows.
    static bool isProgressionHead(int componentId);
    static bool isHiddenInProgressionView(int componentId);
    static bool isCategoryKey(int key);

    // A new array of the candidates the setting keeps (in the order the
    // removals leave them: a removed entry's place takes the last entry).
    static engine::CCArray* filtered(engine::CCArray* candidates, const Setting& setting);
    // Sorts rows in place by the sort key; an unknown key keeps the order.
    static void sort(engine::CCArray* rows, int sortKey, bool progressionView);

private:
    static bool isDropped(KVEShipDeckCompartmentModel* row, const Setting& setting);
    static bool keptByCategory(int key, KVEShipDeckCompartmentModel* row);
    static void dropRepeatedCategoryCards(engine::CCArray* rows);
};
