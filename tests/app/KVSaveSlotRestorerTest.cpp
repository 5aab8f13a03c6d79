#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SaveGameHome.h"
#include "app/KVSaveSlotRestorer.h"
#include "app/KVSaveSlotSummary.h"
#include "app/KVSaveSlots.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVECoreDataModel.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

class KVSaveSlotRestorerTest : public SaveGameHome {
protected:
    void SetUp() override {
        SaveGameHome::SetUp();
        core.open();
        captainId = addCaptain(core, "Ilse Varro", 3, 0, 40);
    }
    void TearDown() override {
        core.close();
        SaveGameHome::TearDown();
    }

    // The captain's row as the list reads it.
    KVECoreDataModel* storedRow() {
        engine::CCArray* rows = core.readSavedGames();
        return rows->count() > 0 ? static_cast<KVECoreDataModel*>(rows->objectAtIndex(0)) : nullptr;
    }

    // A save at turn 40 copied to slot 2, then played on to turn 90.
    void saveThenPlayOn(const SaveRows& rows = SaveRows()) {
        writeSave(captainId, rows);
        KVSaveSlots::replaceFile(slot(2), fileBytes(savePath(captainId)));
        changeSave(captainId, 90, 7, "Ilse the Elder");
    }

    std::string slot(int n) const { return KVSaveSlots::slotPath(savePath(captainId), n); }

    KVXCoreDb core;
    int captainId = -1;
};

TEST_F(KVSaveSlotRestorerTest, RestoreBringsBackTheSlotsGameAndSummary) {
    saveThenPlayOn();
    KVECoreDataModel* row = storedRow();
    ASSERT_NE(row, nullptr);

    EXPECT_EQ(KVSaveSlotRestorer::restore(core, row, 2), KVSaveSlotRestorer::Result::Restored);

    EXPECT_EQ(fileBytes(savePath(captainId)).size(), fileBytes(slot(2)).size());
    const KVSaveSlotSummary restored = KVSaveSlotSummary::read(savePath(captainId));
    EXPECT_EQ(restored.getTurn(), 40);
    EXPECT_EQ(restored.getLevel(), 3);
    EXPECT_EQ(restored.getCaptainName(), "Ilse Varro");
    // The row in memory and the stored one agree with the restored game.
    for (KVECoreDataModel* shown : {row, storedRow()}) {
        EXPECT_EQ(shown->getTurn(), 40);
        EXPECT_EQ(shown->getLevel(), 3);
        EXPECT_EQ(shown->getStatus(), 0);
        EXPECT_EQ(shown->getGame_title(), "Ilse Varro");
        EXPECT_EQ(shown->getShipName(), "Saltwind");
        EXPECT_EQ(shown->getGame_setup1().rfind("103-102-", 0), 0u) << shown->getGame_setup1();
    }
    EXPECT_TRUE(exists(slot(2)));
    EXPECT_FALSE(exists(KVSaveSlotRestorer::backupPath(savePath(captainId))));
}

TEST_F(KVSaveSlotRestorerTest, DeadCaptainInSlotRestoresAsDead) {
    SaveRows rows;
    rows.status = 5;
    saveThenPlayOn(rows);
    EXPECT_EQ(KVSaveSlotRestorer::restore(core, storedRow(), 2), KVSaveSlotRestorer::Result::Restored);
    EXPECT_EQ(storedRow()->getStatus(), 1);
}

// Whatever goes wrong, the live save and the captain's rows stay as they were.
TEST_F(KVSaveSlotRestorerTest, FailedRestoresLeaveTheLiveSaveAndRowsAlone) {
    saveThenPlayOn();
    KWGGameDb empty;  // a save of this captain with a schema but no game in it
    empty.open(captainId + 1, 1);
    empty.writeOwnerStamp(captainId);
    empty.close();
    const std::string emptySave = fileBytes(savePath(captainId + 1));
    SaveRows late;
    late.defeatMode = 2;
    late.turn = 155;
    writeSave(captainId + 2, late);
    const std::string lateSave = fileBytes(savePath(captainId + 2));
    // A whole game of this captain whose galaxy is gone: it reads as a slot,
    // and the restore fails only as it opens the game.
    writeSave(captainId + 3, SaveRows());
    {
        KWGGameDb stamped;
        stamped.open(captainId + 3, 0);
        stamped.writeOwnerStamp(captainId);
        stamped.close();
    }
    openKeyed(savePath(captainId + 3), KVEDbKeys::save())->execute("UPDATE MapData SET mapId = 7;");
    const std::string galaxyGoneSave = fileBytes(savePath(captainId + 3));

    struct Case {
        const char* name;
        bool hasFile;
        std::string bytes;
        KVSaveSlotRestorer::Result expected;
    };
    const Case cases[] = {
        {"missing", false, "", KVSaveSlotRestorer::Result::Missing},
        {"empty file", true, "", KVSaveSlotRestorer::Result::Unreadable},
        {"not a save", true, std::string(8192, 'k'), KVSaveSlotRestorer::Result::Unreadable},
        {"past the permadeath cut-off", true, lateSave, KVSaveSlotRestorer::Result::Refused},
        // A schema with no game in it is no save the game can play.
        {"no game inside", true, emptySave, KVSaveSlotRestorer::Result::Unreadable},
        {"galaxy gone", true, galaxyGoneSave, KVSaveSlotRestorer::Result::Failed},
    };
    const std::string liveSave = fileBytes(savePath(captainId));
    for (const Case& c : cases) {
        std::filesystem::remove(slot(3));
        if (c.hasFile) {
            writeFile(slot(3), c.bytes);
        }
        KVECoreDataModel* row = storedRow();
        EXPECT_EQ(KVSaveSlotRestorer::restore(core, row, 3), c.expected) << c.name;
        EXPECT_EQ(fileBytes(savePath(captainId)), liveSave) << c.name;
        EXPECT_EQ(exists(slot(3)), c.hasFile) << c.name;
        EXPECT_EQ(row->getTurn(), 40) << c.name;
        EXPECT_EQ(storedRow()->getGame_title(), "Ilse Varro") << c.name;
        EXPECT_FALSE(exists(KVSaveSlotRestorer::backupPath(savePath(captainId)))) << c.name;
    }
    // And the live save still opens as the game it was.
    EXPECT_EQ(KVSaveSlotSummary::read(savePath(captainId)).getTurn(), 90);
}

}  // namespace

// A slot copied over from another captain's files is not this captain's
// game: it is refused and the live save and rows stay as they were. A file
// never stamped with its captain is judged by captain name and galaxy.
TEST_F(KVSaveSlotRestorerTest, ASlotOfAnotherCaptainIsRefused) {
    saveThenPlayOn();
    const int otherId = addCaptain(core, "Doran Pike", 9, 0, 120);
    SaveRows other;
    other.captain = "Doran Pike";
    writeSave(otherId, other);
    writeFile(slot(3), fileBytes(savePath(otherId)));
    const std::string live = fileBytes(savePath(captainId));
    KVECoreDataModel* row = nullptr;
    engine::CCArray* rows = core.readSavedGames();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* candidate = static_cast<KVECoreDataModel*>(rows->objectAtIndex(i));
        row = candidate->getId() == captainId ? candidate : row;
    }
    ASSERT_NE(row, nullptr);

    EXPECT_EQ(KVSaveSlotRestorer::restore(core, row, 3), KVSaveSlotRestorer::Result::Foreign);
    EXPECT_EQ(fileBytes(savePath(captainId)), live);
    EXPECT_EQ(row->getGame_title(), "Ilse Varro");
    EXPECT_TRUE(exists(slot(3)));

    // The same captain's own slot still restores.
    EXPECT_EQ(KVSaveSlotRestorer::restore(core, row, 2), KVSaveSlotRestorer::Result::Restored);
}

// A live save that no longer reads (zeroed under the running game) is
// replaced by the slot the player chose, and kept beside it rather than
// deleted.
TEST_F(KVSaveSlotRestorerTest, ADamagedLiveSaveIsKeptBesideTheRestoredOne) {
    saveThenPlayOn();
    const std::string save = savePath(captainId);
    const std::string zeroes(fileBytes(save).size(), '\0');
    KVSaveSlots::replaceFile(save, zeroes);

    EXPECT_EQ(KVSaveSlotRestorer::restore(core, storedRow(), 2), KVSaveSlotRestorer::Result::Restored);

    EXPECT_EQ(KVSaveSlotSummary::read(save).getTurn(), 40);
    EXPECT_TRUE(fileBytes(save + ".damaged-1") == zeroes);
}
