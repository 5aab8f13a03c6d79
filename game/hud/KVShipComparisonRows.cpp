/*
 * Builds the rows that set our ship against the enemy's, each through a call to the caller's row
 * maker. The engine figure for the chosen band is worked out first for both ships, because each
 * ship's ratings take the opponent's figure. The enemy's ratings then pass through the scale while
 * engine values stay raw, and the rows go to the layout as a two-column section followed by a
 * single-column one.
 */
#include "game/hud/KVShipComparisonRows.h"

#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEShipEngineModel.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace {

int comparedEngine(KVMapShipSprite* ship, bool longRange) {
    // A ship without an engine compares as 0, so its rows still appear.
    KVEShipEngineModel* engine = ship->getEngine();
    if (engine == nullptr) {
        return 0;
    }
    return longRange ? engine->getShipSpeed() : engine->getShipAgile();
}

}  // namespace

int captainLevel(KVMapShipSprite* ship) {
    // No captain counts as level 0.
    return ship->getCaptain() != nullptr ? ship->getCaptain()->getLevel() : 0;
}

engine::CCNode* captainComparisonRow(KVMapShipSprite* ours, KVMapShipSprite* theirs, float width,
                                     const KVComparisonRowMaker& row) {
    return row("%sOur captain's level %s our enemy.", "icon_prop_xp.png", captainLevel(ours), captainLevel(theirs),
               width, true);
}

void addShipComparisonRows(KVELinearLayerColumns* layout, KVMapShipSprite* ours, KVMapShipSprite* theirs,
                           bool longRange, const KVShipComparisonSizes& sizes, const KVEnemyRatingScale& scaled,
                           const KVComparisonRowMaker& row) {
    // With longRange set and engine speeds of 6 (ours) and 4 (theirs), our ratings are computed
    // against 4 and the enemy's against 6.
    const int ourEngine = comparedEngine(ours, longRange);
    const int theirEngine = comparedEngine(theirs, longRange);
    layout->setColumnsWidth(sizes.columnsWidth);
    layout->reset(2);
    // The scores are computed while this table is filled, before a row is added. The two engine
    // rows name their band outright, so speed and agility both show whatever longRange says.
    const struct {
        const char* format;
        const char* icon;
        int mine;
        int enemy;
        bool dice;
        int column;
    } cells[] = {
        {"%sOur accuracy %s our enemy's defense.", "icon_prop_acc.png", ours->accuracyScore(longRange, theirEngine),
         scaled(theirs->defenseScore(longRange, ourEngine)), false, 1},
        {"%sOur defense %s our enemy's accuracy.", "icon_prop_defense.png", ours->defenseScore(longRange, theirEngine),
         scaled(theirs->accuracyScore(longRange, ourEngine)), false, 2},
        {"%sOur range change ability %s our enemy.", "icon_prop_pilot.png",
         ours->rangeChangeScore(longRange, theirEngine), scaled(theirs->rangeChangeScore(longRange, ourEngine)), false,
         1},
        {"%sOur escape ability %s our enemy.", "icon_prop_navigation.png", ours->escapeScore(longRange, theirEngine),
         scaled(theirs->escapeScore(longRange, ourEngine)), false, 2},
        {"%sOur Engine Speed (Range 4, 5) %s our enemy.", "icon_prop_speed.png", comparedEngine(ours, true),
         comparedEngine(theirs, true), true, 2},
        {"%sOur Engine Agility (Range 1-3) %s our enemy.", "icon_prop_agility.png", comparedEngine(ours, false),
         comparedEngine(theirs, false), true, 1},
    };
    for (const auto& cell : cells) {
        layout->addCell(row(cell.format, cell.icon, cell.mine, cell.enemy, sizes.cellWidth, cell.dice), cell.column);
    }
    // The boarding row gets a one-column section of its own, so the paired cells must be in before
    // this reset.
    layout->reset(1);
    layout->addCell(
        row("%sOur boarding ability %s our enemy.", "icon_prop_battle.png", ours->boardingScore(longRange, theirEngine),
            scaled(theirs->boardingScore(longRange, ourEngine)), sizes.boardingWidth, false),
        1);
    layout->clear();
}
