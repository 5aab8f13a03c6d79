/*
 * Exercises KWGDataDb, which reads the game's fixed data from a working copy, data.db under
 * caches(), that open() makes from the packaged data.mp3. The first tests settle when that copy is
 * kept and when it is made again, by marking it through a raw connection while `data` is closed.
 * The others open it and check what the readers answer, including for NULL cells and ids that do
 * not exist, where the default differs from reader to reader. Job configurations come from a cache
 * in memory that outlives close(); the other readers tried after close() throw.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KelvariHome.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEDbKeys.h"
#include "db/KVEPackagedFile.h"
#include "db/KVETrustedSchema.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVEBlockShipCombatModel.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEContactModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMissionConfigModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// The user_version of an up-to-date copy. It has to change together with the version KWGDataDb
// expects, or the tests that keep a marked copy would see it replaced.
const int kExpectedVersion = 5984010;

// Collects the ids in the order of the array, so a comparison checks the sorting as well as the
// choice of rows. The cast is unchecked: Row must be the model class the reader really returns.
template <class Row>
std::vector<int> idsOf(engine::CCArray* rows) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        ids.push_back(static_cast<Row*>(rows->objectAtIndex(i))->getId());
    }
    return ids;
}

// `data` starts closed, so a test can look at the caches folder, or hide the package, before the
// first open().
class KWGDataDbTest : public KelvariHomeTest {
protected:
    void TearDown() override {
        // Several tests have closed the database themselves by now, so close() must allow a second
        // call.
        data.close();
        KelvariHomeTest::TearDown();
    }

    std::string workingCopy() const { return caches() + "data.db"; }

    // Leaves a mark in the working copy that a fresh copy would not hold: a
    // row, as a table of its own would be SQL the game does not make.
    void markWorkingCopy(int version) {
        // Needs a working copy that open() has already made, and `data` closed. The version
        // written decides what the next open(false) does: the expected one keeps the copy, another
        // one replaces it.
        auto raw = openKeyed(workingCopy(), KVEDbKeys::data());
        raw->execute("INSERT INTO Config (_id, value) VALUES (990001, 1);");
        raw->execute(("pragma user_version=" + std::to_string(version) + ";").c_str());
    }
    // True while the old copy is still in place. The fallback of -1 counts as not marked.
    bool workingCopyMarked() {
        auto raw = openKeyed(workingCopy(), KVEDbKeys::data());
        return raw->queryInt("SELECT count(*) FROM Config WHERE _id = 990001;", -1) == 1;
    }

    KWGDataDb data;
};

TEST_F(KWGDataDbTest, FirstOpenCopiesThePackagedFileAndStampsItsVersion) {
    EXPECT_FALSE(exists(workingCopy()));
    data.open(false);
    EXPECT_EQ(data.readUserVersion(), kExpectedVersion);
    EXPECT_EQ(data.readRegions()->count(), 5u);
    // The unfinished copy's .partial name must be gone once open() returns.
    EXPECT_FALSE(exists(workingCopy() + ".partial"));
}

TEST_F(KWGDataDbTest, CopyIsKeptWhileItsVersionMatches) {
    data.open(false);
    data.close();
    markWorkingCopy(kExpectedVersion);
    data.open(false);
    data.close();
    EXPECT_TRUE(workingCopyMarked());

    // The version still matches here, so it is the argument true alone that forces the new copy.
    data.open(true);
    data.close();
    EXPECT_FALSE(workingCopyMarked());

    // One below the expected version is enough to have the copy replaced without being asked.
    markWorkingCopy(kExpectedVersion - 1);
    data.open(false);
    EXPECT_EQ(data.readUserVersion(), kExpectedVersion);
    data.close();
    EXPECT_FALSE(workingCopyMarked());
}

// A copy that holds SQL the game does not make (a trigger, a view, a table
// of a stranger's) is refused before any statement of the game runs on it,
// and copied again from the packaged file: nothing of the player's is in it.
TEST_F(KWGDataDbTest, ACopyHoldingSqlTheGameDoesNotMakeIsCopiedAgain) {
    // The Region view keeps the table's name and shows a single row, so a reader would get an
    // answer from it, but a wrong one.
    const char* const strangers[] = {
        "CREATE TRIGGER cheap AFTER INSERT ON Config BEGIN UPDATE Config SET value = 0; END;",
        "ALTER TABLE Region RENAME TO RegionKept; CREATE VIEW Region AS SELECT * FROM RegionKept LIMIT 1;",
        "CREATE TABLE Stranger (payload TEXT);",
    };
    for (const char* stranger : strangers) {
        data.open(false);
        data.close();
        // Stamped with the expected version, so that a new copy can be due to the added SQL and
        // not to the version.
        markWorkingCopy(kExpectedVersion);
        {
            auto raw = openKeyed(workingCopy(), KVEDbKeys::data());
            raw->execute(stranger);
        }
        data.open(false);
        data.close();
        EXPECT_FALSE(workingCopyMarked()) << stranger << ": the copy is copied again";
        auto raw = openKeyed(workingCopy(), KVEDbKeys::data());
        EXPECT_EQ(KVETrustedSchema::data().firstStranger(*raw, "main"), "") << stranger;
        // Five rows rule out the view, which would have counted 1 because of its LIMIT.
        EXPECT_EQ(raw->queryInt("SELECT count(*) FROM Region;", -1), 5) << stranger;
    }
}

// A journal left beside the old copy by a write it never finished holds the
// old copy's pages: replayed over a fresh copy, it would put them back (here
// the old copy's marker row). The fresh copy sets it aside unread.
TEST_F(KWGDataDbTest, AFreshCopyDropsTheOldCopysJournal) {
    data.open(false);
    data.close();
    // This row is what would come back if the old journal were played over the fresh copy.
    markWorkingCopy(kExpectedVersion);
    std::string journal;
    {
        auto raw = openKeyed(workingCopy(), KVEDbKeys::data());
        // A cache too small for the write spills it, so the journal is
        // synced whole (a crash now would leave it hot) before the end.
        raw->execute("PRAGMA cache_size=10;");
        raw->execute("BEGIN;");
        // Before a page is changed, SQLite saves it in the journal as it was, so deleting the
        // marker row puts the page that holds it there.
        raw->execute("DELETE FROM Config WHERE _id = 990001;");
        raw->execute("CREATE TABLE Filler (x BLOB);");
        // 300 blobs of 4000 bytes make about 1.2 MB, far more than the ten pages the cache may
        // hold.
        raw->execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
            "INSERT INTO Filler SELECT zeroblob(4000) FROM n;");
        // Read inside the open transaction, because the rollback that follows does away with the
        // journal.
        journal = readWholeFile(workingCopy() + "-journal");
        raw->execute("ROLLBACK;");
    }
    // A journal begins with a header padded to at least 512 bytes, so a file no longer than that
    // holds no pages and the test would prove nothing.
    ASSERT_GT(journal.size(), 512u) << "no journal was written";
    // The stream is a temporary, closed at the end of the statement, so the journal is whole on
    // disk before the copy starts.
    std::ofstream(workingCopy() + "-journal", std::ios::binary) << journal;

    // Called directly, because open(false) would keep this copy: its version matches and it holds
    // no foreign SQL.
    KVEPackagedFile::copyTo("data.mp3", workingCopy());
    // Checked before the next line opens the file, since SQLite itself would roll back and remove
    // a journal it found there.
    EXPECT_FALSE(exists(workingCopy() + "-journal"));
    EXPECT_FALSE(workingCopyMarked());
    auto raw = openKeyed(workingCopy(), KVEDbKeys::data());
    EXPECT_EQ(raw->queryInt("SELECT count(*) FROM Region;", -1), 5);
}

TEST_F(KWGDataDbTest, MissingPackagedFileFailsCleanlyAndALaterStartCopies) {
    hideResources();
    // Caught by hand and not with EXPECT_THROW, because the message is checked too: it has to name
    // the file that is missing.
    try {
        data.open(false);
        FAIL() << "open succeeded without data.mp3";
    } catch (const CppSQLite3Exception& error) {
        EXPECT_NE(std::string(error.errorMessage()).find("data.mp3"), std::string::npos) << error.errorMessage();
    }
    // close() is also allowed after an open() that failed, and the same object can be opened again
    // below.
    data.close();
    // Nothing was stamped as up to date.
    EXPECT_TRUE(readWholeFile(workingCopy()).empty());
    EXPECT_FALSE(exists(workingCopy() + ".partial"));

    restoreResources();
    data.open(false);
    EXPECT_EQ(data.readUserVersion(), kExpectedVersion);
    EXPECT_EQ(data.readConfig(1), 2500);
}

TEST_F(KWGDataDbTest, RegionReaders) {
    data.open(false);
    KVERegionModel* kessler = data.readRegion(1);
    EXPECT_EQ(kessler->getId(), 1);
    EXPECT_EQ(kessler->getNameStr(), "Kessler Reach");
    EXPECT_EQ(kessler->getTmxPath(), "maps/region_1.tmx");
    EXPECT_EQ(kessler->getProductId(), 3);
    // NULL cells: counts read 0 here, positions -1.
    KVERegionModel* hollow = data.readRegion(4);
    EXPECT_EQ(hollow->getMinLevel(), 0);
    EXPECT_EQ(hollow->getRespawn(), 0);
    EXPECT_EQ(hollow->getMapX(), -1);
    // An unknown region gives id 0, where the block, job and ship readers below give -1.
    EXPECT_EQ(data.readRegion(999)->getId(), 0);
    EXPECT_EQ(data.readRegion(2)->getNameStr(), "Varn Expanse");

    // Region 47 is left out here and the others keep the order they have in the full list, which
    // is not that of their ids.
    EXPECT_EQ(idsOf<KVERegionModel>(data.readRegionsFirst46()), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(idsOf<KVERegionModel>(data.readRegions()), (std::vector<int>{47, 2, 3, 1, 4}));

    engine::CCDictionary* byId = data.readRegionsDict();
    // The second call must neither add to the dictionary nor go uncounted: five entries remain,
    // and the counter reads 2.
    data.readRegionsDict();
    EXPECT_EQ(byId->count(), 5u);
    // The same NULL level that readRegion gave as 0 is -1 here, so code that moves from one reader
    // to the other has to adapt its check.
    EXPECT_EQ(static_cast<KVERegionModel*>(byId->objectForIntKey(4))->getMinLevel(), -1);
    EXPECT_EQ(data.callCount("readRegionsDict"), 2);
}

TEST_F(KWGDataDbTest, StoryBlockReaders) {
    data.open(false);
    EXPECT_EQ(idsOf<KVEBlock2Model>(data.readBlock2sByEventType("StartingEvent")).size(), 2u);
    // An apostrophe in the event type must be taken as text: no match, and no SQL error.
    EXPECT_EQ(data.readBlock2sByEventType("O'Brien's")->count(), 0u);
    KVEBlock2Model* beacon = data.readBlock2(2);
    EXPECT_EQ(beacon->getBlockName(), "Distress Beacon");
    EXPECT_EQ(beacon->getPostGold(), 0);
    EXPECT_EQ(beacon->getPostGrantExp(), 25);
    EXPECT_EQ(data.readBlock2(99)->getId(), -1);
    KVEBlockGroupModel* group = data.readBlockGroup(1);
    EXPECT_EQ(group->getBlock2(), 3);
    EXPECT_EQ(group->getBlock3(), -1);
    EXPECT_EQ(data.readBlockGroup(99)->getId(), -1);
}

TEST_F(KWGDataDbTest, JobConfigurationCache) {
    data.open(false);
    // The flag picks one of two names kept for the same job: job 1 is "Helmsman" with true and
    // "Pilot" with false.
    EXPECT_EQ(data.readJobConfigName(1, true), "Helmsman");
    EXPECT_EQ(data.readJobConfigName(1, false), "Pilot");
    EXPECT_EQ(data.readJobConfigName(2, true), "Gunner");
    EXPECT_EQ(data.readJobConfigName(10, true), "Veteran Pilot");
    // For an unknown job the text readers answer with something that can be shown, while
    // readJobConfig marks the miss with id -1.
    EXPECT_EQ(data.readJobConfigName(77, false), "ERROR");
    EXPECT_EQ(data.readJobConfigDesc(77), "No description");
    EXPECT_EQ(data.readJobConfigIcon(77), "icon_job_question.png");
    EXPECT_EQ(data.readJobConfig(77)->getId(), -1);
    // Both calls return the same cached object, so a caller that changed it would change it for
    // the others.
    EXPECT_EQ(data.readJobConfig(1), data.readJobConfig(1));

    // A NULL icon: the cached row keeps it empty, the single read names the
    // question-mark icon.
    EXPECT_EQ(data.readJobConfigIcon(2), "");
    EXPECT_EQ(data.readJobConfigById(2)->getPngPath(), "icon_job_question.png");
    EXPECT_EQ(data.readJobConfigById(77)->getId(), -1);

    EXPECT_EQ(idsOf<KVEJobConfigModel>(data.getGroup2JobConfigs()), (std::vector<int>{11, 10}));
    EXPECT_EQ(data.readGroup2JobOption3(10), 1);
    EXPECT_EQ(data.readGroup2JobOption3(11), 2);
    EXPECT_EQ(data.readGroup2JobOption3(1), 1);
    // The base job is read from a row of any group; the group-2 lookup
    // passes the other rows' ids through.
    EXPECT_EQ(data.readJobConfigBaseType(10), 1);
    EXPECT_EQ(data.readJobConfigBaseType(11), 2);
    // Job 3 shows the difference: its own row gives 0, while the group-2 lookup below hands back
    // the 3 it was given.
    EXPECT_EQ(data.readJobConfigBaseType(3), 0);
    EXPECT_EQ(data.readGroup2JobOption3(3), 3);
    // An id without a row comes back unchanged, so the caller gets no sign that the job is
    // unknown.
    EXPECT_EQ(data.readJobConfigBaseType(77), 77);

    // Job 3 has option1 0, job 1 option1 2, job 2 option1 1.
    EXPECT_FALSE(data.anyJobOption1In234(3, 3, 3, 3));
    EXPECT_FALSE(data.anyJobOption1In234(3, 3, 3, 0));
    // Job 1 counts because its option1 is 2. The same job fails the 1, 3 or 4 test below, where
    // job 2 passes with option1 1. The id 0 stands for no job and adds nothing.
    EXPECT_TRUE(data.anyJobOption1In234(3, 3, 1, 0));
    EXPECT_TRUE(data.anyJobOption1In234(3, 3, 3, 1));
    EXPECT_FALSE(data.anyJobOption1In134(3, 3, 1));
    EXPECT_TRUE(data.anyJobOption1In134(3, 2, 3));

    // The cache answers after close.
    data.close();
    EXPECT_EQ(data.readJobConfigName(1, false), "Pilot");
    // readJob goes to the database and not to the cache, so it throws once the connection is
    // closed.
    EXPECT_THROW(data.readJob(1, 1), CppSQLite3Exception);
}

TEST_F(KWGDataDbTest, PreparedCrewReadersReset) {
    data.open(false);
    // The second pass runs the same prepared statements again: one left unreset, or still holding
    // old values, would answer wrongly then.
    for (int pass = 0; pass < 2; ++pass) {
        // 150 points are short of the 300 that level 3 needs, so level 2 is the answer; 100000
        // points stop at 3, the highest level there is.
        EXPECT_EQ(data.readCharacterLevelForXp(150, 1)->getLevel(), 2);
        EXPECT_EQ(data.readCharacterLevelForXp(100000, 1)->getLevel(), 3);
        EXPECT_EQ(data.readCharacterLevelForXp(10, 2)->getId(), -1);
        // Takes up to four effect ids, with 0 for a place not used. The same id twice gives one
        // row, not two.
        EXPECT_EQ(data.readEffects(5, 5, 0, 0)->count(), 1u);
        EXPECT_EQ(data.readEffects(5, 6, 0, 0)->count(), 2u);
        // A crew member's item and level rows, one after another: each read
        // answers its own key, a missing row included.
        EXPECT_EQ(data.readCharacterLevel(2, 2)->getXp(), 80);
        EXPECT_EQ(data.readCharacterLevel(3, 1)->getXp(), 300);
        EXPECT_EQ(data.readCharacterLevel(3, 2)->getId(), -1);
        EXPECT_EQ(data.readCharacterType(2)->getName(), "Vorn");
        EXPECT_EQ(data.readCharacterType(1)->getName(), "Human");
        EXPECT_EQ(data.readWeapon(3)->getWeaponName(), "Pulse Rifle");
        EXPECT_EQ(data.readWeapon(0)->getId(), -1);
        EXPECT_EQ(data.readWeapon(2)->getWeaponName(), "Combat Knife");
        EXPECT_EQ(data.readArmor(1)->getArmorName(), "Flak Vest");
        EXPECT_EQ(data.readArmor(0)->getId(), -1);
        EXPECT_EQ(data.readGear(2)->getGearName(), "Hand Scanner");
        EXPECT_EQ(data.readGear(1)->getGearName(), "Medkit");
    }
    for (int i = 0; i < 3; ++i) {
        data.readTalent(1);
    }
    // Calls are counted under the reader's name. The fixture, and `data` with it, is new for each
    // test, so the count starts from 0.
    EXPECT_EQ(data.callCount("readTalent"), 3);
    EXPECT_EQ(static_cast<KVETalentModel*>(data.readTalents()->objectAtIndex(0))->getTalentName(), "Aimed Shot");
    // Together with the line below this splits weapon group 1 by type: two rows of other types and
    // one of type 6.
    EXPECT_EQ(data.readWeaponsByGroupExceptType6(1)->count(), 2u);
    EXPECT_EQ(data.readWeaponsByGroupType6(1)->count(), 1u);
    EXPECT_EQ(idsOf<KVEEffectModel>(data.readEffects(6, 0, 0, 0)), (std::vector<int>{6}));
    data.close();
    // The prepared statements end with the connection; reading through them afterwards has to
    // throw and not return an old row.
    EXPECT_THROW(data.readWeapon(1), CppSQLite3Exception);
    EXPECT_THROW(data.readCharacterLevel(2, 2), CppSQLite3Exception);
}

TEST_F(KWGDataDbTest, ShipReaders) {
    data.open(false);
    EXPECT_EQ(idsOf<KVEShipTypeModel>(data.readStartingShipTypes()), (std::vector<int>{7, 8, 3}));
    // Every hull a starport sells, lightest first.
    engine::CCArray* forSale = data.readShipTypesForStart();
    const std::vector<int> saleIds = idsOf<KVEShipTypeModel>(forSale);
    // Fatal, because the next line takes four elements from the front and would run past the end
    // of a shorter list.
    ASSERT_GE(saleIds.size(), 4u);
    EXPECT_EQ(std::vector<int>(saleIds.begin(), saleIds.begin() + 4), (std::vector<int>{7, 8, 3, 9}));
    // Comparing neighbours is enough to prove the order of the whole list. Hulls of equal mass may
    // stand either way round.
    for (unsigned int i = 1; i < forSale->count(); ++i) {
        EXPECT_LE(static_cast<KVEShipTypeModel*>(forSale->objectAtIndex(i - 1))->getBaseMass(),
                  static_cast<KVEShipTypeModel*>(forSale->objectAtIndex(i))->getBaseMass())
            << i;
    }

    KVEShipComponentModel* summary = data.readShipTypeComponentSummary(3);
    // The summary describes the ship type's components together and is no row of its own: hence id
    // -1, the fixed name and component type -1. Install time and repair cost stay 0.
    EXPECT_EQ(summary->getId(), -1);
    EXPECT_EQ(summary->getComponentName(), "SUMMARY");
    EXPECT_EQ(summary->getHoldsCrew(), 5);
    EXPECT_EQ(summary->getShipEngineId(), 7);
    EXPECT_EQ(summary->getInstallValue(), 1200);
    EXPECT_EQ(summary->getInstallTime(), 0);
    EXPECT_EQ(summary->getRepairCost(), 0);
    EXPECT_EQ(summary->getComponentType(), -1);
    KVEShipComponentModel* bare = data.readShipTypeComponentSummary(10);
    // Ship type 10 has -1 here, not 0, so a caller must test the figure before adding it to
    // others.
    EXPECT_EQ(bare->getHoldsCrew(), -1);
    EXPECT_EQ(bare->getComponentName(), "SUMMARY");
    EXPECT_EQ(data.readShipTypeComponentSummary(7)->getHoldsCargo(), 20);

    EXPECT_EQ(data.readShipEffect(1)->getPatrol(), 0);
    EXPECT_EQ(data.readShipWeapon(1)->getRange(), -1);
    EXPECT_EQ(data.readShipType(99)->getId(), -1);
}

TEST_F(KWGDataDbTest, ContactConfigAndStoryReaders) {
    data.open(false);
    // The order is part of what is checked, and it is not that of the ids.
    EXPECT_EQ(idsOf<KVEContactModel>(data.readStartingContacts()), (std::vector<int>{2, 5, 1, 4}));
    EXPECT_EQ(data.readConfig(1), 2500);
    // readConfig returns a bare number and gives 0 here and for 999 as well, so a caller cannot
    // tell a setting of 0 from one that is absent.
    EXPECT_EQ(data.readConfig(202), 0);
    EXPECT_EQ(data.readConfig(999), 0);
    EXPECT_EQ(data.readConfigs()->count(), 7u);
    EXPECT_EQ(data.readMissionConfigsByGroup(1)->count(), 2u);
    EXPECT_EQ(data.readMissionConfigsByOption1(1)->count(), 2u);
    // Looked up by a pair of values, 2 and 1, and not by row id: the row found has id 3.
    EXPECT_EQ(data.readMissionConfig(2, 1)->getId(), 3);
    EXPECT_EQ(data.readBlockShipCombat(1)->getId(), 1);
    EXPECT_EQ(data.readBlockCrewCombat(2)->getId(), -1);
    EXPECT_EQ(data.readLibraryPages()->count(), 1u);
    EXPECT_EQ(data.readBackers()->count(), 1u);
}

}  // namespace
