// Every writer of the database classes that stores a text a player (or a
// template, or a galaxy file) supplies, fed texts that SQL text would mangle:
// each must read back exactly as written, but for a name longer than the
// game writes, which reads back cut where it is read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "engine/CCArray.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEMapModel.h"
#include "models/KVERowNames.h"
#include "models/KVETemplateModel.h"
#include "models/KVEUnlock2Model.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

const int kCorvettePlayerText = 3;  // a hull of the sample catalogue

// Quotes, printf conversions, statement separators and comments, text
// beyond ASCII, and a name far longer than any screen shows.
const std::vector<std::string> kPlayerTexts = {
    "O'Brien's \"Lucky\" Star",
    "100% sure: %s%d%n%Q%q%w%%",
    "x'); DROP TABLE GameShip; -- ;",
    "S\xC3\xB8ren \xC3\x86r\xC3\xB8 \xC2\xB7 \xE6\x98\x9F\xE3\x81\xAE\xE8\x88\xB9 \xC2\xB7 "
    "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xF0\x9F\x9A\x80",
    std::string(60000, 'n') + "'%;\"" + std::string(60000, 'e'),
};

// One writer: stores the text and answers what its reader gives back. A
// name reads back cut to the longest the game writes (KVERowNames): a
// longer one comes only from a stranger's file.
struct TextWriter {
    const char* name;
    std::function<std::string(const std::string& text)> writeAndRead;
    // Set for names: the test then expects KVERowNames::cut(text) instead of the whole text.
    bool storesAName = false;
};

// Runs the writers against three databases: the save (game, from the base fixture), the core
// database and the game data. The writers are lambdas that capture this, so they must not outlive
// the test that built them.
class PlayerTextTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        core.open();
    }

    void TearDown() override {
        // The two databases this class adds are closed before the base fixture tears down what it
        // set up.
        data.close();
        core.close();
        KWGGameDbFixture::TearDown();
    }

    // A fresh number per row, so that each text gets rows of its own.
    int serial() { return ++m_serial; }

    // A new active captain with its summary, ids kept equal as the new-game
    // code keeps them.
    int addCaptain() {
        // readActiveGame and readCoreData take no id, so earlier captains are switched off first;
        // otherwise a reader could answer with the row of a former text.
        core.deactivateGames();
        const int id = static_cast<int>(core.insertGame(1, "Plain", 7, 40, "setup", "extra", 1, 3));
        // The writers use this one id for both the game row and its summary, so a mismatch here
        // would make updateCoreData address another row.
        EXPECT_EQ(core.insertCoreData(KVECoreDataModel::create()), id);
        return id;
    }

    std::vector<TextWriter> saveWriters();
    std::vector<TextWriter> coreWriters();
    std::vector<TextWriter> dataReaders();

    KVXCoreDb core;
    // SetUp leaves this one closed; the writer in dataReaders opens it after putting its row into
    // the file.
    KWGDataDb data;

private:
    // Shared by the writers and not reset between them. With five texts, the log entries take
    // turns 1 to 5, the bookmarks zones 6 to 10, the unlocks types 11 to 15, and the Block2 rows
    // ids 1016 to 1020.
    int m_serial = 0;
};

// Most entries read back through the database class itself, using the id or number of the row they
// just wrote, so a row left by another text cannot stand in for it.
std::vector<TextWriter> PlayerTextTest::saveWriters() {
    return {
        {"KWGGameDb::updateGameShipName",
         [this](const std::string& text) {
             // Adds one ship for each text; the ship count at the end of the test relies on this.
             const int ship = game.createShipDatabase(kCorvettePlayerText, 1, 1, "Plain");
             game.updateGameShipName(ship, text.c_str());
             return game.readGameShip(ship)->getDisplayName();
         },
         true},
        {"KWGGameDb::updateGameCharacterName",
         [this](const std::string& text) {
             // The character row comes first because its id is what the crew member is stored
             // under, renamed by and read by.
             const int id = static_cast<int>(game.insertCharacter(KVECharacterModel::create()));
             KVEGameCharacterModel* member = KVEGameCharacterModel::create();
             member->setGameCharacterId(id);
             game.insertGameCharacter(member);
             game.updateGameCharacterName(id, text.c_str());
             return game.readGameCharacter(id)->getDisplayName();
         },
         true},
        {"KWGGameDb::insertCaptainsLog",
         [this](const std::string& text) {
             KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
             const int turn = serial();
             entry->setGameTurn(turn);
             entry->setLogEntry(text);
             game.insertCaptainsLog(entry);
             engine::CCArray* entries = game.readCaptainsLogs(turn);
             // Exactly one entry may carry this turn. The marker text matches none of the player
             // texts, so a missing or doubled entry fails the comparison instead of indexing an
             // empty array.
             return entries->count() == 1 ? static_cast<KVECaptainsLogModel*>(entries->objectAtIndex(0))->getLogEntry()
                                          : std::string("<not one entry>");
         }},
        {"KWGGameDb::insertGameZoneBookmark",
         [this](const std::string& text) {
             KVEGameZoneBookmarkModel* bookmark = KVEGameZoneBookmarkModel::create();
             const int zone = serial();
             bookmark->setMapZoneId(zone);
             bookmark->setBookmarkTitle(text);
             game.insertGameZoneBookmark(bookmark);
             return game.readGameZoneBookmark(zone)->getBookmarkTitle();
         }},
        {"KWGGameDb::insertGameMission",
         [this](const std::string& text) {
             KVEGameMissionModel* mission = KVEGameMissionModel::create();
             mission->setMissionTitle(text);
             mission->setMissionDesc(text);
             KVEGameMissionModel* read = game.readGameMission(static_cast<int>(game.insertGameMission(mission)));
             // A writer can answer only one text, so the description is checked here and the title
             // is left to the caller.
             EXPECT_EQ(read->getMissionDesc(), text);
             return read->getMissionTitle();
         }},
        {"KWGGameDb::updateGameMission",
         [this](const std::string& text) {
             KVEGameMissionModel* mission = KVEGameMissionModel::create();
             // The row starts with another title, so the text can only read back if the update
             // stored it.
             mission->setMissionTitle("Plain");
             // The update takes nothing but the model, so the model must carry the id of the
             // inserted row.
             mission->setId(static_cast<int>(game.insertGameMission(mission)));
             mission->setMissionTitle(text);
             mission->setMissionDesc(text);
             game.updateGameMission(mission);
             KVEGameMissionModel* read = game.readGameMission(mission->getId());
             EXPECT_EQ(read->getMissionDesc(), text);
             return read->getMissionTitle();
         }},
        {"KWGGameDb::updateMapId",
         [this](const std::string& text) {
             game.updateMapId(1, text.c_str());
             // Reads the save file over a second connection while game is still open, so the seed
             // must have been committed and not just held by the first connection. The query is
             // declared after the connection and is therefore destroyed before it.
             std::unique_ptr<CppSQLite3DB> save = openKeyed(savePath(1), KVEDbKeys::save());
             CppSQLite3Query row = save->query("SELECT mapSeed FROM MapData LIMIT 1;");
             // A missing row and a null seed give different markers, which tells the two failures
             // apart in the test's message.
             return std::string(row.atEnd() ? "<no row>" : row.getStringAt(0, "<null>"));
         }},
    };
}

// The captain writers each start from a new active captain, and the others insert a row of their
// own, so no text overwrites the row of another.
std::vector<TextWriter> PlayerTextTest::coreWriters() {
    return {
        {"KVECoreDb::updateGameTitle",
         [this](const std::string& text) {
             const int id = addCaptain();
             core.updateGameTitle(id, text.c_str());
             return core.readActiveGame()->getGame_title();
         },
         true},
        {"KVECoreDb::updateGameSetup1",
         [this](const std::string& text) {
             // The setup text is not marked as a name, so even the longest text, 60000 + 4 + 60000
             // = 120004 bytes, must come back uncut.
             const int id = addCaptain();
             core.updateGameSetup1(id, text.c_str());
             return core.readActiveGame()->getGame_setup1();
         }},
        {"KVXCoreDb::updateCoreData",
         [this](const std::string& text) {
             const int id = addCaptain();
             KVECoreDataModel* summary = KVECoreDataModel::create();
             // The summary is a new model, tied to the captain's stored row by this id alone.
             summary->setId(id);
             summary->setShipName(text);
             core.updateCoreData(summary);
             return core.readCoreData()->getShipName();
         },
         true},
        {"KVXCoreDb::insertTemplate",
         [this](const std::string& text) {
             KVETemplateModel* row = KVETemplateModel::create();
             row->setName(text);
             row->setDesc(text);
             const int id = static_cast<int>(core.insertTemplate(row));
             engine::CCArray* templates = core.readTemplates();
             // The templates are read as a whole list, which also holds the rows of earlier texts,
             // so the new one is picked out by its id.
             for (unsigned int i = 0; i < templates->count(); ++i) {
                 auto* read = static_cast<KVETemplateModel*>(templates->objectAtIndex(i));
                 if (read->getId() == id) {
                     EXPECT_EQ(read->getDesc(), text);
                     return read->getName();
                 }
             }
             return std::string("<no row>");
         },
         true},
        {"KVXCoreDb::insertMap",
         [this](const std::string& text) {
             KVEMapModel* row = KVEMapModel::create();
             row->setName(text);
             row->setDesc(text);
             row->setMapSeed(text);
             KVEMapModel* read = core.readMap(static_cast<int>(core.insertMap(row)));
             // Only the name may come back cut; description and seed must be whole, although all
             // three were given the same text.
             EXPECT_EQ(read->getDesc(), text);
             EXPECT_EQ(read->getMapSeed(), text);
             return read->getName();
         },
         true},
        {"KVXCoreDb::insertUnlock2",
         [this](const std::string& text) {
             KVEUnlock2Model* unlock = KVEUnlock2Model::create();
             const int type = serial();
             unlock->setUnlockTypeId(type);
             unlock->setDate(text);
             core.insertUnlock2(unlock);
             engine::CCArray* unlocks = core.readUnlock2s(type);
             return unlocks->count() == 1 ? static_cast<KVEUnlock2Model*>(unlocks->objectAtIndex(0))->getDate()
                                          : std::string("<not one row>");
         }},
    };
}

// The game data is the package's, so its one text-keyed reader is fed rows
// written straight into the working copy.
std::vector<TextWriter> PlayerTextTest::dataReaders() {
    return {
        {"KWGDataBaseDb::readBlock2sByEventType",
         [this](const std::string& text) {
             // The row is written behind the back of data, so data lets go of the file first and
             // opens it again afterwards.
             data.close();
             {
                 std::unique_ptr<CppSQLite3DB> copy = openKeyed(KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
                 // The inner block ends the statement and then its connection, in that order,
                 // before data opens the file again.
                 CppSQLite3Statement insert = copy->prepare("INSERT INTO Block2 (_id, eventType) VALUES (?1, ?2);");
                 insert.bindInt(1, 1000 + serial());
                 insert.bindText(2, text.c_str());
                 insert.execute();
             }
             data.open(false);
             // The text serves twice here, as the stored value and as the search key, so it must
             // survive both the insert and the lookup to find exactly one row.
             engine::CCArray* blocks = data.readBlock2sByEventType(text.c_str());
             return blocks->count() == 1 ? static_cast<KVEBlock2Model*>(blocks->objectAtIndex(0))->getEventType()
                                         : std::string("<not one row>");
         }},
    };
}

TEST_F(PlayerTextTest, EveryTextReadsBackAsWrittenThroughEveryWriter) {
    std::vector<TextWriter> writers = saveWriters();
    // The lists are joined in a fixed order, the save's writers first and the game data's last.
    for (std::vector<TextWriter> more : {coreWriters(), dataReaders()}) {
        writers.insert(writers.end(), more.begin(), more.end());
    }
    const int shipsBefore = game.countGameShipPlayer();
    for (const TextWriter& writer : writers) {
        for (const std::string& text : kPlayerTexts) {
            // Only the first 40 bytes go into the trace, so a failure with the longest text stays
            // readable.
            SCOPED_TRACE(std::string(writer.name) + " with \"" + text.substr(0, 40) + "\"");
            EXPECT_EQ(writer.writeAndRead(text), writer.storesAName ? KVERowNames::cut(text) : text);
        }
    }
    // Nothing a text said was run: every table is still there.
    EXPECT_EQ(game.countGameShipPlayer(), shipsBefore + static_cast<int>(kPlayerTexts.size()));
}

}  // namespace
