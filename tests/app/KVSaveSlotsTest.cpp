/*
 * Writes save slots from a running game and checks the slot files byte by byte as well as the
 * results returned. The fixture puts a save on disk, opens it as game 1 and begins a transaction,
 * so writeSlot meets the game as it stands mid-play. Tests that compare a slot with the save close
 * the game first and read both files afterwards. The folder test also drops root's file override
 * around the one write that has to fail.
 */
#include <sys/syscall.h>
#include <unistd.h>
#include <linux/capability.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SaveGameHome.h"
#include "app/KVSaveSlotSummary.h"
#include "app/KVSaveSlots.h"
#include "db/KWGGameDb.h"
#include "models/KVXGameDataModel.h"

namespace {

// Root writes into any folder, read-only or not; for the length of a test
// this takes the override away from the process so the folder's mode counts.
class WithoutFileOverride {
public:
    // Without root there is nothing to lower, and if the capabilities can't be read nothing is
    // changed. In both cases m_lowered stays false and the destructor leaves the process alone.
    WithoutFileOverride() {
        if (::geteuid() != 0 || !readCaps()) {
            return;
        }
        // Only the effective bits are cleared. The permitted set keeps them, which is what lets
        // the destructor raise them again. Both capabilities have numbers below 32, so their bits
        // sit in the first of the two words.
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        lowered[0].effective &= ~(1u << CAP_DAC_READ_SEARCH);
        m_lowered = setCaps(lowered);
    }
    ~WithoutFileOverride() {
        if (m_lowered) {
            setCaps(m_saved);
        }
    }

private:
    bool readCaps() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, m_saved) == 0;
    }
    static bool setCaps(__user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    // Version 3 of the capability interface reads and writes two of these structs, so a single one
    // would be overrun.
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
};

class KVSaveSlotsTest : public SaveGameHome {
protected:
    void TearDown() override {
        game.close();
        SaveGameHome::TearDown();
    }

    // Replaces save 1 on disk before opening it, so the game must be closed when this is called
    // again within a test.
    void openGame(const SaveRows& rows) {
        writeSave(1, rows);
        game.open(1, 0);
        game.beginTransaction();
    }

    std::string slot(int n) const { return KVSaveSlots::slotPath(savePath(1), n); }

    KWGGameDb game;
};

TEST_F(KVSaveSlotsTest, SlotsAreByteCopiesOfTheCommittedSave) {
    openGame(SaveRows());
    EXPECT_EQ(KVSaveSlots::writeSlot(game, 1), KVSaveSlots::WriteResult::Written);
    EXPECT_EQ(KVSaveSlots::writeSlot(game, 4), KVSaveSlots::WriteResult::Written);
    game.close();

    const std::string save = fileBytes(savePath(1));
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(fileBytes(slot(1)), save);
    EXPECT_EQ(fileBytes(slot(4)), save);
    EXPECT_EQ(KVSaveSlots::countSlots(savePath(1)), 2);

    const KVSaveSlotSummary summary = KVSaveSlotSummary::read(slot(1));
    ASSERT_TRUE(summary.isReadable());
    EXPECT_EQ(summary.getCaptainName(), "Ilse Varro");
    EXPECT_EQ(summary.getLevel(), 3);
    EXPECT_EQ(summary.getTurn(), 40);
    EXPECT_EQ(summary.getShipName(), "Saltwind");
    EXPECT_NE(summary.getCaptain(), nullptr);
}

TEST_F(KVSaveSlotsTest, SlotNumbersOutsideOneToFourWriteNothing) {
    openGame(SaveRows());
    for (int bad : {0, 5, -1}) {
        EXPECT_EQ(KVSaveSlots::writeSlot(game, bad), KVSaveSlots::WriteResult::Failed) << bad;
        EXPECT_FALSE(exists(slot(bad))) << bad;
    }
}

// Every path that writes a slot goes through writeSlot, so the cut-off
// holds for the save-slot screen and the map's slot keys alike.
TEST_F(KVSaveSlotsTest, PermadeathCutOffRefusesLateSlotsAndKeepsOldOnes) {
    struct Case {
        int defeatMode;
        int turn;
        KVSaveSlots::WriteResult expected;
    };
    // The first two rows sit on either side of the limit: in defeat mode 2, turn 154 is still
    // written and 155 is refused. The other two show that a late turn alone refuses nothing, even
    // turn 900 in mode 1.
    const Case cases[] = {
        {2, 154, KVSaveSlots::WriteResult::Written},
        {2, 155, KVSaveSlots::WriteResult::Refused},
        {1, 900, KVSaveSlots::WriteResult::Written},
        {0, 155, KVSaveSlots::WriteResult::Written},
    };
    for (const Case& c : cases) {
        SaveRows rows;
        rows.defeatMode = c.defeatMode;
        rows.turn = c.turn;
        std::filesystem::remove(savePath(1));
        // Known text in the slot tells the outcomes apart: a refusal must leave it, a write must
        // replace it with the save's bytes.
        writeFile(slot(2), "older slot");
        openGame(rows);
        EXPECT_EQ(KVSaveSlots::writeSlot(game, 2), c.expected) << c.defeatMode << " " << c.turn;
        game.close();
        if (c.expected == KVSaveSlots::WriteResult::Refused) {
            EXPECT_EQ(fileBytes(slot(2)), "older slot");
        } else {
            EXPECT_EQ(fileBytes(slot(2)), fileBytes(savePath(1)));
        }
        EXPECT_EQ(KVSaveSlots::isPastCutOff(c.defeatMode, c.turn), c.expected == KVSaveSlots::WriteResult::Refused);
    }
}

TEST_F(KVSaveSlotsTest, WriteIntoReadOnlyFolderFailsAndKeepsTheOldSlot) {
    openGame(SaveRows());
    ASSERT_EQ(KVSaveSlots::writeSlot(game, 3), KVSaveSlots::WriteResult::Written);
    const std::string oldSlot = fileBytes(slot(3));
    game.close();
    // Moves the live save on to turn 77, so it no longer matches the slot. Otherwise an
    // overwritten slot would look the same as a kept one.
    changeSave(1, 77, 5, "Ilse Varro");
    game.open(1, 0);
    game.beginTransaction();

    namespace fs = std::filesystem;
    const fs::path folder = documents();
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    KVSaveSlots::WriteResult result;
    {
        WithoutFileOverride readOnly;
        result = KVSaveSlots::writeSlot(game, 3);
    }
    // Given back before the checks, so a failed one can't leave the folder read-only for the
    // teardown.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(result, KVSaveSlots::WriteResult::Failed);
    EXPECT_EQ(fileBytes(slot(3)), oldSlot);
    EXPECT_FALSE(exists(slot(3) + ".partial"));
    // The running game goes on with its save open.
    EXPECT_EQ(game.readGameDataModel2(1)->getTurn(), 77);
}

TEST_F(KVSaveSlotsTest, SummaryTellsEmptyUnreadableAndReadableApartAndDeletesNothing) {
    openGame(SaveRows());
    ASSERT_EQ(KVSaveSlots::writeSlot(game, 1), KVSaveSlots::WriteResult::Written);
    game.close();
    writeFile(slot(2), std::string(5000, 'x'));
    // A file of no bytes still counts as a slot in use: it reads as Unreadable, while Empty is
    // kept for slot 4, which has no file.
    writeFile(slot(3), "");

    EXPECT_EQ(KVSaveSlotSummary::read(slot(1)).getState(), KVSaveSlotSummary::State::Readable);
    EXPECT_EQ(KVSaveSlotSummary::read(slot(2)).getState(), KVSaveSlotSummary::State::Unreadable);
    EXPECT_EQ(KVSaveSlotSummary::read(slot(3)).getState(), KVSaveSlotSummary::State::Unreadable);
    EXPECT_EQ(KVSaveSlotSummary::read(slot(4)).getState(), KVSaveSlotSummary::State::Empty);
    EXPECT_TRUE(exists(slot(2)));
    EXPECT_TRUE(exists(slot(3)));
    EXPECT_FALSE(exists(slot(4)));
}

}  // namespace
