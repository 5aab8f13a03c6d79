// The comparison of two ships a captain reads before a fight: the captains'
// levels across the width (a row of its own); accuracy against defense, defense against
// accuracy, range change, escape, engine speed and agility in two columns;
// boarding across the width. The enemy's ratings pass through the caller's
// scale (the difficulty's combat scale); engine values are compared as they
// are. Each row is made by the caller, who knows its font and frame.
#pragma once

#include <functional>

namespace engine {
class CCNode;
}  // namespace engine
class KVELinearLayerColumns;
class KVMapShipSprite;

struct KVShipComparisonSizes {
    float cellWidth;      // a row in one of the two columns
    float boardingWidth;  // the boarding row
    int columnsWidth;     // the two columns together
};

// format, icon, ours, theirs, width, dice (else percent) → the row.
using KVComparisonRowMaker = std::function<engine::CCNode*(const char*, const char*, int, int, float, bool)>;
// An enemy rating → the rating compared.
using KVEnemyRatingScale = std::function<int(int)>;

// The captains' levels, the row above the others (the caller places it).
engine::CCNode* captainComparisonRow(KVMapShipSprite* ours, KVMapShipSprite* theirs, float width,
                                     const KVComparisonRowMaker& row);
// The rows under it. Both ships' pools must be computed for the band first.
void addShipComparisonRows(KVELinearLayerColumns* layout, KVMapShipSprite* ours, KVMapShipSprite* theirs,
                           bool longRange, const KVShipComparisonSizes& sizes, const KVEnemyRatingScale& scaled,
                           const KVComparisonRowMaker& row);
