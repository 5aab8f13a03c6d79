/*
 * Checks the SQLite wrapper against real databases in a temporary folder: exact exception
 * messages, typed reads, column lookup, prepared statements, handle lifetime and seeded
 * randomness. Most cases run on a fixture that opens a database file and fills a two-row table; a
 * failing call goes through a helper that turns its exception into text to compare. Statements
 * have to be finalized or destroyed before their connection closes, because close throws while one
 * is alive.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/TempFolder.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"

namespace {

class WrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(folder.file("wrapper.db").c_str());
        db.execute("create table Item (_id integer primary key, name text, weight real, count integer);");
        // Row 2 is NULL in everything but its key, which gives the default-value tests a row that
        // exists but holds nothing.
        db.execute("insert into Item values (1, 'Ore', 2.5, 7), (2, NULL, NULL, NULL);");
    }

    // Declared before the connection because members are destroyed in reverse order: the
    // connection goes first, then the folder that holds its file.
    TempFolder folder;
    CppSQLite3DB db;
};

// Runs the call and returns the exception's message, or "" when none.
template <typename Call>
std::string messageOf(Call call) {
    // Only the wrapper's own exception is caught; any other type escapes and fails the test. The
    // text is copied into a std::string before the exception object is gone.
    try {
        call();
    } catch (const CppSQLite3Exception& error) {
        return error.errorMessage();
    }
    return "";
}

TEST(CppSQLite3ExceptionTest, MessageNamesTheCodeAndTheCause) {
    struct Case {
        int code;
        const char* cause;
        const char* message;
    };
    // The text is the code's name, the code in brackets, then the cause. 1000 is the wrapper's own
    // code, codes without a known name such as -3 become UNKNOWN_ERROR, and a null cause leaves
    // nothing after the colon and space.
    const Case cases[] = {
        {1000, "Database not open", "CPPSQLITE_ERROR[1000]: Database not open"},
        {26, "file is not a database", "UNKNOWN_ERROR[26]: file is not a database"},
        {19, nullptr, "SQLITE_CONSTRAINT[19]: "},
        {101, "x", "SQLITE_DONE[101]: x"},
        {-3, "x", "UNKNOWN_ERROR[-3]: x"},
    };
    for (const Case& c : cases) {
        CppSQLite3Exception error(c.code, c.cause);
        EXPECT_STREQ(error.errorMessage(), c.message);
        EXPECT_EQ(error.errorCode(), c.code);
    }
}

TEST(CppSQLite3ExceptionTest, FreesAnSqliteCauseAndSurvivesCopying) {
    char* cause = sqlite3_mprintf("no such table: %s", "Ship");
    CppSQLite3Exception error(1, cause, true);
    // Both objects are destroyed at the end of the test, so a text buffer shared between them and
    // released by each would be freed twice.
    CppSQLite3Exception copy(error);
    EXPECT_STREQ(copy.errorMessage(), "SQLITE_ERROR[1]: no such table: Ship");
}

TEST_F(WrapperTest, ClosedConnectionRefusesWorkButNotLastInsertId) {
    CppSQLite3DB closed;
    EXPECT_EQ(messageOf([&] { closed.execute("select 1"); }), "CPPSQLITE_ERROR[1000]: Database not open");
    EXPECT_EQ(messageOf([&] { closed.query("select 1"); }), "CPPSQLITE_ERROR[1000]: Database not open");
    EXPECT_EQ(messageOf([&] { closed.prepare("select 1"); }), "CPPSQLITE_ERROR[1000]: Database not open");
    EXPECT_EQ(messageOf([&] { closed.isAutocommit(); }), "CPPSQLITE_ERROR[1000]: Database not open");
    // Unlike the calls above, this one answers 0 instead of throwing when no database is open.
    EXPECT_EQ(closed.lastInsertId(), 0);
    closed.close();
    closed.close();
}

TEST_F(WrapperTest, OpenOfAnUnreachablePathFailsAndCloseReleasesTheHandle) {
    CppSQLite3DB other;
    // SQLite creates a missing database file but not missing folders, so this path cannot be
    // opened.
    EXPECT_EQ(messageOf([&] { other.open(folder.file("missing/folder/x.db").c_str()); }),
              "SQLITE_CANTOPEN[14]: unable to open database file");
    // SQLite can hand out a connection handle even when opening fails, and that handle still has
    // to be closed.
    other.close();
    EXPECT_EQ(messageOf([&] { other.isAutocommit(); }), "CPPSQLITE_ERROR[1000]: Database not open");
}

TEST_F(WrapperTest, FailedSqlCarriesSqlitesText) {
    EXPECT_EQ(messageOf([&] { db.execute("insert into Missing values (1);"); }),
              "SQLITE_ERROR[1]: no such table: Missing");
    EXPECT_EQ(messageOf([&] { db.query("select nope from Item;"); }), "SQLITE_ERROR[1]: no such column: nope");
    // Key 1 is already taken by the fixture's first row. The message carries the primary result
    // code 19, not an extended one.
    EXPECT_EQ(messageOf([&] { db.execute("insert into Item values (1, 'again', 0, 0);"); }),
              "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: Item._id");
}

TEST_F(WrapperTest, ExecuteReturnsChangesAndLastInsertId) {
    // With no where clause the update touches both fixture rows, hence 2.
    EXPECT_EQ(db.execute("update Item set count = 3;"), 2);
    db.execute("insert into Item (name) values ('Fuel');");
    // The insert leaves out _id, so SQLite picks one above the largest key: 2 + 1 = 3.
    EXPECT_EQ(db.lastInsertId(), 3);
}

TEST_F(WrapperTest, QueryIntFallsBackToTheDefault) {
    EXPECT_EQ(db.queryInt("select count from Item where _id = 1;", -1), 7);
    EXPECT_EQ(db.queryInt("select count from Item where _id = 99;", -1), -1);
    // The row exists but its count is NULL, which gives the default just as a missing row does; a
    // caller cannot tell the two apart by the result.
    EXPECT_EQ(db.queryInt("select count from Item where _id = 2;", -5), -5);
}

TEST_F(WrapperTest, HasTableTakesTheNameAsAValue) {
    EXPECT_TRUE(db.hasTable("Item"));
    EXPECT_FALSE(db.hasTable("Missing"));
    // Pasted into the SQL text, the quote would end the literal and the or-clause would match
    // every row, giving true.
    EXPECT_FALSE(db.hasTable("x' or '1'='1"));
    EXPECT_FALSE(db.hasTable(std::string(400, 'a').c_str()));
}

TEST_F(WrapperTest, GettersReadByNameAndIndexWithDefaultsForNull) {
    CppSQLite3Query rows = db.query("select _id, name, weight, count from Item order by _id;");
    // A query stands on its first row as soon as it is returned, so reading starts without a call
    // to next.
    ASSERT_FALSE(rows.atEnd());
    EXPECT_EQ(rows.getInt("_id", -1), 1);
    EXPECT_STREQ(rows.getString("name", ""), "Ore");
    EXPECT_DOUBLE_EQ(rows.getDouble("weight", -1), 2.5);
    EXPECT_EQ(rows.getInt64At(3, -1), 7);
    rows.next();
    const char* fallback = "none";
    // Comparing two char pointers with EXPECT_EQ compares addresses: for NULL the getter must
    // return the caller's own pointer, not a copy of the text.
    EXPECT_EQ(rows.getString("name", fallback), fallback);
    EXPECT_EQ(rows.getInt("count", -1), -1);
    EXPECT_DOUBLE_EQ(rows.getDoubleAt(2, -2.0), -2.0);
    EXPECT_EQ(rows.getInt64("count", -9), -9);
    rows.next();
    EXPECT_TRUE(rows.atEnd());
}

// A cell read as another type comes back as SQLite converts it, and a read
// that converted it changes no later read of it.
TEST_F(WrapperTest, ACellReadAsAnotherTypeIsConverted) {
    CppSQLite3Query rows = db.query("select 7, 2.75, '12 crates', '3.5', x'41';");
    ASSERT_FALSE(rows.atEnd());
    EXPECT_STREQ(rows.getStringAt(0, ""), "7");
    EXPECT_EQ(rows.getIntAt(0, -1), 7);
    // 2.75 is cut to 2, not rounded; the two reads after it still see the full value.
    EXPECT_EQ(rows.getIntAt(1, -1), 2);
    EXPECT_STREQ(rows.getStringAt(1, ""), "2.75");
    EXPECT_DOUBLE_EQ(rows.getDoubleAt(1, -1), 2.75);
    // SQLite takes the leading number of a text and ignores the rest, so '12 crates' reads as 12.
    EXPECT_EQ(rows.getInt64At(2, -1), 12);
    EXPECT_STREQ(rows.getStringAt(2, ""), "12 crates");
    EXPECT_DOUBLE_EQ(rows.getDoubleAt(3, -1), 3.5);
    EXPECT_EQ(rows.getIntAt(3, -1), 3);
    // The type is asked before the text read, because SQLite leaves a column's type undefined once
    // its value has been converted.
    EXPECT_EQ(rows.columnType(4), SQLITE_BLOB);
    EXPECT_STREQ(rows.getStringAt(4, ""), "A");
}

TEST_F(WrapperTest, ColumnLookupIsExactAndBounded) {
    CppSQLite3Query rows = db.query("select name as a, count as a, weight as Big from Item;");
    EXPECT_EQ(rows.columnIndex("a"), 0);
    EXPECT_EQ(messageOf([&] { rows.columnIndex("big"); }), "CPPSQLITE_ERROR[1000]: Invalid field name requested");
    EXPECT_EQ(messageOf([&] { rows.columnIndex(nullptr); }), "CPPSQLITE_ERROR[1000]: Invalid field name requested");
    // Three columns make 0 to 2 the valid indexes; -1 and 3 are the nearest values outside on
    // either side.
    EXPECT_EQ(messageOf([&] { rows.columnType(-1); }), "CPPSQLITE_ERROR[1000]: Invalid field index requested");
    EXPECT_EQ(messageOf([&] { rows.columnType(3); }), "CPPSQLITE_ERROR[1000]: Invalid field index requested");
    EXPECT_EQ(rows.columnType(0), SQLITE_TEXT);
}

// A join's columns share names; a name reads its first column whatever was
// read before it, the column after the last one found included.
TEST_F(WrapperTest, ANameSharedByColumnsReadsTheFirstInAnyOrder) {
    // Each value is 10 plus its column index, so the number read reveals the column used. In the
    // first case the lookup of "b" stops at column 1 and column 2 is another "a", yet the next "a"
    // must still give 0.
    const struct {
        std::vector<const char*> reads;
        std::vector<int> columns;
    } cases[] = {
        {{"a", "b", "a"}, {0, 1, 0}},
        {{"b", "a", "c", "a"}, {1, 0, 3, 0}},
        {{"a", "b", "c"}, {0, 1, 3}},
        {{"c", "b", "b", "a"}, {3, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        // A new query for each case keeps lookups made in one from influencing the next.
        CppSQLite3Query rows = db.query("select 10 as a, 11 as b, 12 as a, 13 as c, 14 as b;");
        for (size_t i = 0; i < c.reads.size(); ++i) {
            EXPECT_EQ(rows.columnIndex(c.reads[i]), c.columns[i]) << "read " << i << " of " << c.reads.size();
            EXPECT_EQ(rows.getInt(c.reads[i], -1), 10 + c.columns[i]);
        }
    }
}

TEST_F(WrapperTest, PreparedStatementBindsRunsAndResets) {
    CppSQLite3Statement insert = db.prepare("insert into Item (name, weight, count) values (?1, ?2, ?3);");
    insert.bindText(1, "O'Brien's \"cargo\"");
    insert.bindDouble(2, 1.25);
    insert.bindInt(3, 4);
    EXPECT_EQ(insert.execute(), 1);
    // Only ?3 is bound again. The name and weight keep their values, and execute leaves the
    // statement ready for another run, so the select below finds two rows with the same name.
    insert.bindInt(3, 5);
    EXPECT_EQ(insert.execute(), 1);

    CppSQLite3Statement select = db.prepare("select count from Item where name = ?1 order by count;");
    select.bindText(1, "O'Brien's \"cargo\"");
    CppSQLite3Query rows = select.query();
    EXPECT_EQ(rows.getIntAt(0, -1), 4);
    rows.next();
    EXPECT_EQ(rows.getIntAt(0, -1), 5);
    rows.next();
    EXPECT_TRUE(rows.atEnd());
    select.reset();
    EXPECT_FALSE(select.query().atEnd());  // the bound value survives the reset
}

TEST_F(WrapperTest, FailingStatementStaysUsable) {
    CppSQLite3Statement insert = db.prepare("insert into Item (_id, name) values (?1, 'x');");
    insert.bindInt(1, 1);
    EXPECT_EQ(messageOf([&] { insert.execute(); }), "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: Item._id");
    // SQLite refuses to bind to a statement that has been stepped and not reset, so this works
    // only if the failed execute has already reset it.
    insert.bindInt(1, 50);
    EXPECT_EQ(insert.execute(), 1);
}

TEST_F(WrapperTest, GoneHandlesAreReportedNotDereferenced) {
    CppSQLite3Statement statement = db.prepare("select 1;");
    statement.finalize();
    const std::string gone = "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer";
    EXPECT_EQ(messageOf([&] { statement.execute(); }), gone);
    EXPECT_EQ(messageOf([&] { statement.query(); }), gone);
    EXPECT_EQ(messageOf([&] { statement.bindInt(1, 1); }), gone);
    // Resetting or finalizing a statement that is already gone does nothing, so cleanup code may
    // repeat either call.
    statement.reset();
    statement.finalize();

    CppSQLite3Query rows = db.query("select 1;");
    rows.finalize();
    EXPECT_EQ(messageOf([&] { rows.atEnd(); }), gone);
    EXPECT_EQ(messageOf([&] { rows.next(); }), gone);
    // SQLite names the column after its expression, so "1" would be a valid name here; the missing
    // handle is reported before any lookup.
    EXPECT_EQ(messageOf([&] { rows.getInt("1", 0); }), gone);
}

TEST_F(WrapperTest, ReassigningAStatementReleasesTheOldOneSoCloseSucceeds) {
    CppSQLite3Statement statement = db.prepare("select 1;");
    // The assignment has to finalize "select 1;" itself, as nothing else refers to it afterwards.
    // Left alive, it would make the close below throw.
    statement = db.prepare("select 2;");
    statement.finalize();
    db.close();
}

TEST_F(WrapperTest, CloseRefusedWhileAStatementLives) {
    CppSQLite3Statement statement = db.prepare("select 1;");
    EXPECT_EQ(messageOf([&] { db.close(); }), "CPPSQLITE_ERROR[1000]: Unable to close database");
    EXPECT_TRUE(db.isAutocommit());  // still open
    // A refused close can be repeated once the last statement is finalized.
    statement.finalize();
    db.close();
}

TEST(CppSQLite3FormattedSqlTest, QuotesTextAndNull) {
    CppSQLite3FormattedSql sql;
    // %Q adds the surrounding quotes, doubles a quote inside the text and writes a null pointer as
    // a bare NULL, so the format string puts no quotes around it.
    EXPECT_STREQ(
        sql.format("insert into T values (%d, %Q, %Q, %f);", 3, "it's", static_cast<const char*>(nullptr), 0.5),
        "insert into T values (3, 'it''s', NULL, 0.500000);");
    sql.clear();
    EXPECT_STREQ(sql.format("%s", "again"), "again");
}

}  // namespace

// A seeded run orders "ORDER BY RANDOM()" rows the same way every time,
// whichever connection asks; the galaxy's random picks depend on it.
TEST_F(WrapperTest, ASeedFixesTheOrderRandomGives) {
    // Emptying and refilling the table gives every run the same twelve rows in the same insertion
    // order, so only the random sequence can change the picks.
    const auto order = [](CppSQLite3DB& on) {
        on.execute("create table if not exists Pick (n integer);");
        on.execute("delete from Pick;");
        on.execute("insert into Pick values (1), (2), (3), (4), (5), (6), (7), (8), (9), (10), (11), (12);");
        std::string picked;
        for (int draw = 0; draw < 4; ++draw) {
            picked += std::to_string(on.queryInt("select n from Pick order by random() limit 1;", -1)) + " ";
        }
        return picked;
    };
    CppSQLite3DB::seedRandom(11);
    const std::string first = order(db);
    CppSQLite3DB other;
    other.open(folder.file("other.db").c_str());
    // The seed belongs to the whole process, not to a connection, and the first run has used up
    // part of its sequence. Seeding again after the open restarts it, whatever opening may have
    // drawn.
    CppSQLite3DB::seedRandom(11);
    EXPECT_EQ(order(other), first);
    CppSQLite3DB::seedRandom(12);
    // Four picks from twelve rows allow 12 x 12 x 12 x 12 = 20736 results, so two seeds are
    // unlikely to agree by chance.
    EXPECT_NE(order(db), first);
}
