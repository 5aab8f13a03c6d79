// The galaxy's reads by reach that the mission factory repeats, kept while
// the galaxy file is unchanged (its data version, which any other
// connection's commit moves; the save's own connection never writes it).
//
// The draw behind "a zone of this faction within so many jumps": the zone
// view joined to the route distances, one row taken by "ORDER BY RANDOM()
// LIMIT 1". SQLite draws one random number a row in the order its plan reads
// the rows, and the row with the smallest number wins; the seeded runs
// depend on both. Scanning the unindexed map tables is the draw's whole
// cost, so the rows are read once for each set of arguments, in the plan's
// own order, and kept while the galaxy does not change; every later draw
// takes the same random numbers from SQLite's generator and picks the same
// row the query would have picked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct sqlite3;
class CppSQLite3DB;

class KWGGalaxyReadCache {
public:
    // A row of the draw: the zone and the quadrant it was joined to.
    struct Row {
        int zoneId;
        int quadrantId;
    };
    using Rows = std::vector<Row>;
    // The draw's arguments: quadrant, faction, jumps and signed zone type.
    using Key = std::tuple<int, int, int, int>;

    // The SQL function that lists the rows, in place of RANDOM() in the
    // draw's ORDER BY; a statement that names it lists its rows here.
    static const char* const kRowFunction;

    // Registers the row function on a newly opened connection and forgets
    // every kept row list.
    void attach(CppSQLite3DB& db);
    // Forgets every kept row list (the connection closes).
    void clear();

    // The rows of the draw with these arguments in the plan's order: kept
    // ones while the galaxy's version is the one they were read at, else
    // read by running listingSql (the draw's SQL with the row function in
    // place of RANDOM()) on db.
    const Rows& rows(CppSQLite3DB& db, const Key& key, int64_t galaxyVersion, const std::string& listingSql);

    // The factions with a zone within so many jumps of a quadrant, as
    // factionsSql lists them (its first column), kept like the rows.
    const std::vector<int>& factionsNear(CppSQLite3DB& db, int quadrantId, int maxJumps, int64_t galaxyVersion,
                                         const std::string& factionsSql);

    // Draws one random number a row as SQL's random() does, from the same
    // generator and in the same order; the index of the row the smallest
    // number falls on (the first one on a tie, as the sorter keeps it), or
    // -1 for no rows.
    static int drawIndex(size_t rowCount);

private:
    static void listRow(struct sqlite3_context* context, int argc, struct sqlite3_value** argv);
    // Forgets what was read at another version of the galaxy, or when too much is kept.
    void keepAt(int64_t galaxyVersion);

    // Kept row lists by their arguments and faction lists by quadrant and
    // jumps, all read at m_version.
    std::map<Key, Rows> m_rows;
    std::map<std::pair<int, int>, std::vector<int>> m_factions;
    int64_t m_version = -1;
    Rows* m_listing = nullptr;  // the list the row function fills; null between reads
};
