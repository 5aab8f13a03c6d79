/*
 * Answers the galaxy reads by reach from memory, running SQL only for arguments not yet kept at
 * the current galaxy version. A row list is gathered as a side effect: rows() points m_listing at
 * a local list, runs the listing SQL, and listRow appends to that list for each row SQLite
 * evaluates. attach() must therefore have registered the function on the connection first.
 */
#include "db/KWGGalaxyReadCache.h"

#include <sqlite3.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"

namespace {

// Past this many argument sets the kept lists are dropped and read again:
// a long game asks for a bounded number of them.
constexpr size_t kMostKeptDraws = 4096;

}  // namespace

const char* const KWGGalaxyReadCache::kRowFunction = "kelvari_listed_row";

void KWGGalaxyReadCache::attach(CppSQLite3DB& db) {
    clear();
    sqlite3_create_function(db.handle(), kRowFunction, 2, SQLITE_UTF8, this, &KWGGalaxyReadCache::listRow, nullptr,
                            nullptr);
}

void KWGGalaxyReadCache::clear() {
    m_rows.clear();
    m_factions.clear();
    m_version = -1;
    m_listing = nullptr;
}

// The reference holds only until a later rows() or factionsNear() call drops the lists, or clear()
// runs.
const KWGGalaxyReadCache::Rows& KWGGalaxyReadCache::rows(CppSQLite3DB& db, const Key& key, int64_t galaxyVersion,
                                                         const std::string& listingSql) {
    keepAt(galaxyVersion);
    auto kept = m_rows.find(key);
    if (kept != m_rows.end()) {
        return kept->second;
    }
    Rows listed;
    m_listing = &listed;
    try {
        // The loop has no body because the results don't matter: sorting makes SQLite call listRow
        // on every candidate row, even under LIMIT 1.
        for (CppSQLite3Query query = db.query(listingSql.c_str()); !query.atEnd(); query.next()) {
        }
    } catch (...) {
        // The list dies with this frame, so the pointer must not outlive it; nothing is kept for
        // the key.
        m_listing = nullptr;
        throw;
    }
    m_listing = nullptr;
    return m_rows.emplace(key, std::move(listed)).first->second;
}

const std::vector<int>& KWGGalaxyReadCache::factionsNear(CppSQLite3DB& db, int quadrantId, int maxJumps,
                                                         int64_t galaxyVersion, const std::string& factionsSql) {
    keepAt(galaxyVersion);
    const std::pair<int, int> key(quadrantId, maxJumps);
    auto kept = m_factions.find(key);
    if (kept != m_factions.end()) {
        return kept->second;
    }
    std::vector<int> factions;
    for (CppSQLite3Query query = db.query(factionsSql.c_str()); !query.atEnd(); query.next()) {
        factions.push_back(query.getIntAt(0, -1));
    }
    return m_factions.emplace(key, std::move(factions)).first->second;
}

void KWGGalaxyReadCache::keepAt(int64_t galaxyVersion) {
    // Both maps count towards the limit together.
    if (galaxyVersion != m_version || m_rows.size() + m_factions.size() >= kMostKeptDraws) {
        m_rows.clear();
        m_factions.clear();
        m_version = galaxyVersion;
    }
}

int KWGGalaxyReadCache::drawIndex(size_t rowCount) {
    int picked = -1;
    sqlite3_int64 smallest = 0;
    for (size_t i = 0; i < rowCount; ++i) {
        sqlite3_int64 drawn = 0;
        sqlite3_randomness(sizeof(drawn), &drawn);
        // SQL's random() folds a negative draw the same way.
        if (drawn < 0) {
            // Folding maps -1 to -9223372036854775807 and the lowest 64-bit value to 0.
            drawn = -(drawn & static_cast<sqlite3_int64>(0x7fffffffffffffffLL));
        }
        // The first row is taken whatever its number; draws of 5, -3, -3 give index 1.
        if (picked < 0 || drawn < smallest) {
            picked = static_cast<int>(i);
            smallest = drawn;
        }
    }
    return picked;
}

void KWGGalaxyReadCache::listRow(sqlite3_context* context, int /*argc*/, sqlite3_value** argv) {
    auto* self = static_cast<KWGGalaxyReadCache*>(sqlite3_user_data(context));
    if (self->m_listing != nullptr) {
        self->m_listing->push_back(Row{sqlite3_value_int(argv[0]), sqlite3_value_int(argv[1])});
    }
    // A constant sort key will do, since only the visit to the row counts.
    sqlite3_result_int(context, 0);
}
