// The statements a save database (KWGGameDb) prepares once per open, held
// per query family. Each family declares its own statements in its own
// KWGGameDb<Family>.cpp: an enum class of them, the SQL of each by index in
// a KWGGameDbStatementFamily, and a statementFamily(Enum) beside the enum,
// through which KWGGameDb::prepared(Enum::Name) finds the family. A new
// statement therefore recompiles its family alone. KWGGameDb owns one of
// these; included by KWGGameDb.cpp and the family files only.
#pragma once

#include <map>
#include <string>
#include <vector>

class CppSQLite3DB;
class CppSQLite3Statement;

// One family's statements: how many, and the SQL of each by index.
struct KWGGameDbStatementFamily {
    int count;
    const char* (*sql)(int index);
};

// The families, each defined in its KWGGameDb<Family>.cpp; a new family adds
// its line here and its entry to the list in KWGGameDbStatements.cpp.
extern const KWGGameDbStatementFamily kKWGGameDbMapStatements;
extern const KWGGameDbStatementFamily kKWGGameDbZoneStatements;
extern const KWGGameDbStatementFamily kKWGGameDbIntelStatements;
extern const KWGGameDbStatementFamily kKWGGameDbLogsStatements;
extern const KWGGameDbStatementFamily kKWGGameDbScoresStatements;
extern const KWGGameDbStatementFamily kKWGGameDbCombatStatements;
extern const KWGGameDbStatementFamily kKWGGameDbEffectsStatements;
extern const KWGGameDbStatementFamily kKWGGameDbCrewStatements;
extern const KWGGameDbStatementFamily kKWGGameDbItemsStatements;
extern const KWGGameDbStatementFamily kKWGGameDbShipStatements;
extern const KWGGameDbStatementFamily kKWGGameDbMissionStatements;
extern const KWGGameDbStatementFamily kKWGGameDbContactStatements;
extern const KWGGameDbStatementFamily kKWGGameDbSmallCraftStatements;

class KWGGameDbStatements {
public:
    KWGGameDbStatements();
    KWGGameDbStatements(const KWGGameDbStatements&) = delete;
    KWGGameDbStatements& operator=(const KWGGameDbStatements&) = delete;
    ~KWGGameDbStatements();

    // Prepares every family's statements on the open connection, dropping
    // any held before; a statement that does not compile raises.
    void prepare(CppSQLite3DB& db);
    // Finalizes them all; called before the connection closes.
    void finalize();

    // A prepared statement of a family; raises when the family is not
    // prepared (a closed database, or a family missing from the list).
    CppSQLite3Statement& statement(const KWGGameDbStatementFamily& family, int index);

    // The statement of an SQL text built at run time (the row writers' SQL,
    // made from a table's column list): compiled on the connection the
    // first time the text is asked for, then kept until finalize, so a run
    // of rows written to one table compiles its SQL once.
    CppSQLite3Statement& kept(CppSQLite3DB& db, const std::string& sql);

private:
    // The statements of each family by index; empty while closed.
    std::map<const KWGGameDbStatementFamily*, std::vector<CppSQLite3Statement>> m_prepared;
    // The kept statements by their SQL; empty while closed.
    std::map<std::string, CppSQLite3Statement> m_kept;
};
