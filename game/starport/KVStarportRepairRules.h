// The starport's repair rules: which parts of a ship need repair (the hull,
// the damaged compartments and the damaged small craft, each one row), what
// each row costs, how long the ship is berthed, and carrying a repair out.
// The refuel and repair screen builds its table and totals with them, and
// the zone hub evaluates and performs its repair service with the same
// rows and charges, so a row is always charged what the screen shows.
#pragma once

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameShipModel;
class KVEGameSmallCraftModel;
class KVEShipDeckCompartmentModel;
class KVEZoneShipResultModel;
class KWGGameDb;

// Ids and component types of the made-up rows of a repair table.
constexpr int kKVRepairHullRowId = -10;
constexpr int kKVRepairCraftRowId = -11;

class KVStarportRepairRules {
public:
    // What the ticked rows of a repair come to.
    struct Totals {
        int count = 0;       // rows that cost something
        int price = 0;       // after the cost discount
        int berthTurns = 1;  // at least one turn
    };

    // Rows: the hull row first when the hull is below its maximum, then each
    // damaged compartment and each damaged craft docked in a compartment, in
    // the compartments' order; every row ticked. compartments are the ship's
    // KVEShipDeckCompartmentModel rows (hullMax of the ship must be set).
    static engine::CCArray* buildRepairRows(KWGGameDb& gameDb, KVEGameShipModel* ship, engine::CCArray* compartments);
    static KVEShipDeckCompartmentModel* hullRow(KVEGameShipModel* ship);
    static KVEShipDeckCompartmentModel* craftRow(KVEGameSmallCraftModel* craft);
    // What repairing a craft costs: its hull (never above the craft's price)
    // plus its maintenance.
    static int craftCharge(const KVEGameSmallCraftModel& craft);

    // Money: amount less percent, truncated (single precision).
    static int discounted(int amount, int percent);
    // The ticked rows' count, price and berth at a starport of that rating
    // and faction, as the repair screen adds them up: the 255-turn cap of a
    // craft holds the running time; timeDiscount shortens the berth, then
    // Vidive's fifth.
    static Totals totals(engine::CCArray* rows, int starportRating, int costDiscount, int timeDiscount,
                         int zoneFaction);
    // The same as the zone hub adds them up for its service: the cap holds
    // each craft's own time only.
    static Totals hubTotals(engine::CCArray* rows, int starportRating, int costDiscount, int timeDiscount,
                            int zoneFaction);

    // Carries out the record's items that money pays for, one after the
    // other, each at its charge less the record's two discounts, so the
    // total never exceeds money; writes the repaired compartments, hull and
    // craft, and fills the record's cost, duration and amount and marks it
    // done. The berth caps each craft's own time and takes Vidive's fifth
    // before the talent's share. activeShip is the row in memory of the
    // ship in service (its hull is set there too). Money itself is not
    // changed here.
    static void performRepair(KWGGameDb& gameDb, KVEZoneShipResultModel* record, KVEGameShipModel* activeShip,
                              int money, int starportRating, int zoneFaction);

private:
    // The row's charge before discounts (0 for a craft row without craft).
    static int rowCharge(KVEShipDeckCompartmentModel* row);
    using TimeRule = int (*)(KVEShipDeckCompartmentModel* row, int runningTime, int starportRating);
    static Totals sumTicked(engine::CCArray* rows, int starportRating, int costDiscount, int timeDiscount,
                            int zoneFaction, TimeRule timeRule);
    // A craft row's own time at that rating, uncapped.
    static int craftTime(KVEShipDeckCompartmentModel* row, int starportRating);
    // The berth running maximum after the row at that rating, the screen's
    // way (a craft caps the running time) and the hub's (a craft caps its own).
    static int rowTime(KVEShipDeckCompartmentModel* row, int runningTime, int starportRating);
    static int itemTime(KVEShipDeckCompartmentModel* row, int runningTime, int starportRating);
    // Time cut by a fifth at a Vidive starport.
    static int quickBerth(int time, int zoneFaction);
    // Time less the talent's percent, then cut by a fifth at a Vidive starport.
    static int berthAfterDiscounts(int time, int timeDiscount, int zoneFaction);
    static void repairRow(KWGGameDb& gameDb, KVEShipDeckCompartmentModel* row, KVEGameShipModel* activeShip);
};
