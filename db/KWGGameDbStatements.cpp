/*
 * Compiles the SQL of the listed families when a database opens, then hands the compiled
 * statements out by family and index. A second cache, keyed by SQL text, fills on demand with
 * statements whose SQL is built at run time. Both caches belong to one connection, so prepare has
 * to follow its opening and finalize has to come before its close.
 */
#include "db/KWGGameDbStatements.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Statement.h"

namespace {

// Every family whose statements an open prepares.
const KWGGameDbStatementFamily* const kGameDbStatementFamilies[] = {
    &kKWGGameDbMapStatements,        &kKWGGameDbZoneStatements,    &kKWGGameDbIntelStatements,
    &kKWGGameDbLogsStatements,       &kKWGGameDbScoresStatements,  &kKWGGameDbCombatStatements,
    &kKWGGameDbEffectsStatements,    &kKWGGameDbCrewStatements,    &kKWGGameDbItemsStatements,
    &kKWGGameDbShipStatements,       &kKWGGameDbMissionStatements, &kKWGGameDbContactStatements,
    &kKWGGameDbSmallCraftStatements,
};

}  // namespace

KWGGameDbStatements::KWGGameDbStatements() = default;

KWGGameDbStatements::~KWGGameDbStatements() = default;

void KWGGameDbStatements::prepare(CppSQLite3DB& db) {
    finalize();
    for (const KWGGameDbStatementFamily* family : kGameDbStatementFamilies) {
        std::vector<CppSQLite3Statement>& statements = m_prepared[family];
        statements.reserve(family->count);
        for (int i = 0; i < family->count; ++i) {
            statements.push_back(db.prepare(family->sql(i)));
        }
    }
}

void KWGGameDbStatements::finalize() {
    for (auto& family : m_prepared) {
        for (CppSQLite3Statement& statement : family.second) {
            statement.finalize();
        }
    }
    // Emptying the map matters as much as finalizing: a family left in it would make statement()
    // hand out finalized statements instead of raising.
    m_prepared.clear();
    for (auto& kept : m_kept) {
        kept.second.finalize();
    }
    m_kept.clear();
}

CppSQLite3Statement& KWGGameDbStatements::statement(const KWGGameDbStatementFamily& family, int index) {
    auto found = m_prepared.find(&family);
    if (found == m_prepared.end()) {
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Statement family not prepared");
    }
    // The index must be below the family's count, since operator[] does no range check of its own.
    return found->second[index];
}

CppSQLite3Statement& KWGGameDbStatements::kept(CppSQLite3DB& db, const std::string& sql) {
    auto found = m_kept.find(sql);
    if (found == m_kept.end()) {
        found = m_kept.emplace(sql, db.prepare(sql.c_str())).first;
    }
    return found->second;
}
