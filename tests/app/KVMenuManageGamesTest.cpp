#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "StoredGamesStage.h"
#include "app/KVMenuManageGames.h"
#include "app/KVSaveSlots.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/storage/WriteFailureSeam.h"
#include "models/KVECoreGameModel.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "models/KVECoreDataModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/GameLabels.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

class KVMenuManageGamesTest : public StoredGamesStage {
protected:
    void SetUp() override {
        StoredGamesStage::SetUp();
        KVXCoreDb core;
        core.open();
        living = addCaptain(core, "Ilse Varro", 3, 0, 40);
        dead = addCaptain(core, "Doran Pike", 9, 1, 300);
        core.close();
        // The list shows the last played first: the living captain, whatever
        // second of the clock the two rows were written in.
        setPlayedMinutesAgo(dead, 60);
        writeSave(living, SaveRows());
        writeFile(KVSaveSlots::slotPath(savePath(living), 1), fileBytes(savePath(living)));
        writeFile(KVSaveSlots::slotPath(savePath(living), 2), std::string(4096, 'z'));
        startStage();
    }

    KVMenuManageGames* open() {
        KVMenuManageGames* screen = KVMenuManageGames::create();
        show(screen);
        return screen;
    }

    // Selects the captain of that id as a tap on its row would.
    void select(KVMenuManageGames* screen, int captainId) {
        engine::CCArray* games = screen->getGames();
        for (unsigned int i = 0; i < games->count(); ++i) {
            if (static_cast<KVECoreDataModel*>(games->objectAtIndex(i))->getId() == captainId) {
                screen->setSelectedIndex(static_cast<int>(i));
                screen->buildDetailPane();
            }
        }
    }

    int living = -1;
    int dead = -1;
};

TEST_F(KVMenuManageGamesTest, BuildsHeadlessWithTheStoredCaptains) {
    KVMenuManageGames* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getGameCount(), 2);
    EXPECT_EQ(screen->numberOfCells(screen->getTableView()), 2u);
    EXPECT_EQ(screen->getSelectedIndex(), 0);
    EXPECT_TRUE(screen->getLaunchButton()->isEnabled());
    auto* first = static_cast<KVECoreDataModel*>(screen->getGames()->objectAtIndex(0));
    EXPECT_EQ(std::string(screen->getTitleLabel()->getString()), first->getGame_title());

    select(screen, dead);
    EXPECT_EQ(textsStartingWith(screen, "Died at ").size(), 1u);
    EXPECT_TRUE(showsText(screen, "Game Config (ID " + std::to_string(dead) + ")"));
}

// The list keeps its moments in UTC and shows them on the player's clock,
// here nine hours ahead: a captain played at 06:02 UTC was played at 15:02.
TEST_F(KVMenuManageGamesTest, LastPlayedReadsInThePlayersTimeZone) {
    const ScopedTimeZone ahead("XST-9");
    setPlayDate(living, "2026-12-31 20:30:00");
    setPlayDate(dead, "2026-12-18 06:02:00");
    KVMenuManageGames* screen = open();
    ASSERT_EQ(screen->getGameCount(), 2);
    EXPECT_EQ(static_cast<KVECoreDataModel*>(screen->getGames()->objectAtIndex(0))->getId(), living);
    select(screen, living);
    EXPECT_TRUE(showsText(screen, "Last played at 2027-01-01 05:30:00"));
    select(screen, dead);
    EXPECT_TRUE(showsText(screen, "Died at 2026-12-18 15:02:00"));
}

// A dead captain's row carries the danger mark inside the row, clear of
// the row's name and level, not over the row above.
TEST_F(KVMenuManageGamesTest, ADeadCaptainsMarkKeepsToItsRow) {
    KVMenuManageGames* screen = open();
    engine::CCArray* games = screen->getGames();
    bool seen = false;
    for (unsigned int i = 0; i < games->count(); ++i) {
        auto* row = static_cast<KVECoreDataModel*>(games->objectAtIndex(i));
        if (row->getId() != dead) {
            continue;
        }
        seen = true;
        engine::CCNode* cell = screen->cellAtIndex(screen->getTableView(), i);
        engine::CCNode* mark = cell->getChildByTag(KVMenuManageGames::kDangerTag);
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible());
        const engine::CCRect box = mark->boundingBox();
        const engine::CCSize rowSize = screen->cellSize(screen->getTableView());
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= rowSize.width &&
                    box.getMaxY() <= rowSize.height)
            << "the mark [" << box.origin.x << "," << box.origin.y << " " << box.size.width << "x" << box.size.height
            << "] leaves its " << rowSize.width << "x" << rowSize.height << " row";
        engine::CCArray* children = cell->getChildren();
        for (unsigned int c = 0; c < children->count(); ++c) {
            auto* text = dynamic_cast<engine::CCLabelBMFont*>(children->objectAtIndex(c));
            if (text == nullptr || std::string(text->getString()).empty()) {
                continue;
            }
            const engine::CCRect words = text->boundingBox();
            EXPECT_TRUE(box.getMaxX() <= words.getMinX() || words.getMaxX() <= box.getMinX() ||
                        box.getMaxY() <= words.getMinY() || words.getMaxY() <= box.getMinY())
                << "the mark lies on \"" << text->getString() << "\"";
        }
    }
    EXPECT_TRUE(seen);
}

// A slot that does not open is shown for what it is and stays on disk.
TEST_F(KVMenuManageGamesTest, RestoreListShowsUnreadableSlotsAndKeepsThem) {
    KVMenuManageGames* screen = open();
    select(screen, living);
    screen->toggleSaveSlots(nullptr);
    frames(2);
    EXPECT_TRUE(screen->isSlotPanelOpen());
    EXPECT_TRUE(showsText(screen, "Save Slot #1"));
    EXPECT_TRUE(showsText(screen, "Unreadable Slot #2"));
    EXPECT_TRUE(showsText(screen, "Empty Slot #3"));
    EXPECT_TRUE(exists(KVSaveSlots::slotPath(savePath(living), 2)));
}

TEST_F(KVMenuManageGamesTest, RestoreAnswersHonestly) {
    changeSave(living, 90, 7, "Ilse the Elder");
    KVMenuManageGames* screen = open();
    select(screen, living);

    screen->setRestoreSlot(2);  // the unreadable one
    screen->onDialogResult(10, 1);
    EXPECT_TRUE(showsText(screen, "Save Slot failed"));
    EXPECT_EQ(screen->getRestoreSlot(), 0);

    screen->setRestoreSlot(1);
    screen->onDialogResult(10, 1);
    EXPECT_TRUE(showsText(screen, "Save Slot restored"));
    auto* row = static_cast<KVECoreDataModel*>(
        screen->getGames()->objectAtIndex(static_cast<unsigned int>(screen->getSelectedIndex())));
    EXPECT_EQ(row->getTurn(), 40);
    EXPECT_EQ(row->getGame_title(), "Ilse Varro");
}

// A damaged live save keeps its slots within reach: restoring one is how the
// player gets the game back.
TEST_F(KVMenuManageGamesTest, ADamagedLiveSaveKeepsTheSaveSlotsReachable) {
    const auto buttons = [](engine::CCNode* node) {
        std::function<int(engine::CCNode*)> count = [&count](engine::CCNode* at) {
            int found = dynamic_cast<engine::CCMenuItemSprite*>(at) != nullptr ? 1 : 0;
            engine::CCArray* children = at->getChildren();
            for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
                found += count(static_cast<engine::CCNode*>(children->objectAtIndex(i)));
            }
            return found;
        };
        return count(node);
    };
    KVMenuManageGames* whole = open();
    select(whole, living);
    const int wholeButtons = buttons(whole->getDetailContainer());
    whole->removeFromParentAndCleanup(true);

    writeFile(savePath(living), std::string(5000, 'x'));
    KVMenuManageGames* screen = open();
    select(screen, living);
    EXPECT_EQ(buttons(screen->getDetailContainer()), wholeButtons);
    screen->toggleSaveSlots(nullptr);
    frames(2);
    EXPECT_TRUE(screen->isSlotPanelOpen());
    EXPECT_TRUE(showsText(screen, "Save Slot #1"));

    screen->setRestoreSlot(1);
    screen->onDialogResult(10, 1);
    EXPECT_TRUE(showsText(screen, "Save Slot restored"));
}

TEST_F(KVMenuManageGamesTest, DeletingRemovesTheCaptainAndItsFiles) {
    KVMenuManageGames* screen = open();
    select(screen, living);
    screen->onDialogResult(9, 1);
    EXPECT_EQ(screen->getGameCount(), 1);
    EXPECT_EQ(screen->getSelectedIndex(), 0);
    EXPECT_FALSE(exists(savePath(living)));
    EXPECT_FALSE(exists(KVSaveSlots::slotPath(savePath(living), 1)));
    EXPECT_FALSE(exists(KVSaveSlots::slotPath(savePath(living), 2)));
    EXPECT_EQ(static_cast<KVECoreDataModel*>(screen->getGames()->objectAtIndex(0))->getId(), dead);

    // The last one leaves for the main menu.
    screen->onDialogResult(9, 1);
    EXPECT_EQ(screen->getGameCount(), 0);
    EXPECT_EQ(screen->getSelectedIndex(), -1);
    frames(30);
    KVXCoreDb core;
    core.open();
    EXPECT_EQ(core.countGames(), 0);
    core.close();
}

TEST_F(KVMenuManageGamesTest, PermadeathGameWithoutSlotsSaysSo) {
    SaveRows rows;
    rows.defeatMode = 2;
    writeSave(dead, rows);
    KVMenuManageGames* screen = open();
    select(screen, dead);
    EXPECT_TRUE(showsText(screen,
                          "There are no Save Slots for this game. Remember for this difficulty, Save Slots "
                          "must be made before 210.15 AE."));
    select(screen, living);
    EXPECT_FALSE(showsText(screen,
                           "There are no Save Slots for this game. Remember for this difficulty, Save "
                           "Slots must be made before 210.15 AE."));
}

// A captain whose save or galaxy does not read is listed with the reason
// and is not launched: the list stays, and no captain becomes the active one.
TEST_F(KVMenuManageGamesTest, ACaptainWhoseFilesDoNotReadIsNotLaunched) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"save damaged",
         [this] {
             std::remove(KVSaveSlots::slotPath(savePath(living), 1).c_str());
             writeFile(savePath(living), std::string(5000, 'x'));
         },
         "This captain's save is missing or damaged, so the captain cannot be launched, and no Save Slot holds a "
         "good copy of the game."},
        // Slot 1's good copy is offered; nothing is replaced until the
        // player restores it.
        {"save damaged with a good slot", [this] { writeFile(savePath(living), std::string(5000, 'x')); },
         "This captain's save is missing or damaged, so the captain cannot be launched. Save Slot #1 holds a good "
         "copy: open the Save Slots to restore it."},
        {"galaxy damaged", [this] { writeFile(documents() + "map_1.db", std::string(8192, 'x')); },
         "This captain's galaxy file is missing or damaged, so the captain cannot be launched."},
        // An emptied or deleted galaxy holds no galaxy: every launch would fail.
        {"galaxy emptied", [this] { writeFile(documents() + "map_1.db", ""); },
         "This captain's galaxy file is missing or damaged, so the captain cannot be launched."},
        {"galaxy deleted", [] {},
         "This captain's galaxy file is missing or damaged, so the captain cannot be launched."},
    };
    const std::string wholeSave = fileBytes(savePath(living));
    for (const Case& c : cases) {
        writeFile(savePath(living), wholeSave);
        writeFile(KVSaveSlots::slotPath(savePath(living), 1), wholeSave);
        std::remove((documents() + "map_1.db").c_str());
        c.damage();
        KVMenuManageGames* screen = open();
        select(screen, living);
        EXPECT_TRUE(showsText(screen, c.reason)) << c.name;
        KVXCoreDb core;
        core.open();
        core.deactivateGames();
        core.close();
        screen->launchSelectedCaptain(nullptr);
        core.open();
        EXPECT_EQ(core.readActiveGame()->getId(), -1) << c.name;
        core.close();
        screen->removeFromParentAndCleanup(true);
    }
}

// A save that reads but that the game could not play (its rows contradict
// what the game needs, or it carries SQL of a stranger's) is told as
// damaged, and Launch is not offered for it.
TEST_F(KVMenuManageGamesTest, ACaptainWhoseSaveTheGameCannotPlayHasNoLaunch) {
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"no active ship", "UPDATE GameShip SET active = 0;"},
        {"no captain", "DELETE FROM Character;"},
        {"a level that overflows", "UPDATE Character SET level = 2147483647;"},
        {"a trigger", "CREATE TRIGGER rich AFTER UPDATE ON GameData BEGIN UPDATE GameData SET money = 9999999; END;"},
        {"a version set back to 1", "pragma user_version=1;"},
    };
    std::remove(KVSaveSlots::slotPath(savePath(living), 1).c_str());
    const std::string wholeSave = fileBytes(savePath(living));
    for (const auto& c : cases) {
        writeFile(savePath(living), wholeSave);
        openKeyed(savePath(living), KVEDbKeys::save())->execute(c.sql);
        KVMenuManageGames* screen = open();
        select(screen, living);
        EXPECT_FALSE(screen->getLaunchButton()->isEnabled()) << c.name;
        EXPECT_TRUE(showsText(screen,
                              "This captain's save is missing or damaged, so the captain cannot be launched, and no "
                              "Save Slot holds a good copy of the game."))
            << c.name;
        // Launch looks off: it is drawn in neither the look of a button
        // one may press nor the look of one being pressed.
        engine::CCMenuItemSprite* launch = screen->getLaunchButton();
        const auto frameRect = [](engine::CCNode* image) {
            return static_cast<engine::CCSprite*>(image)->getTextureRect();
        };
        EXPECT_FALSE(frameRect(launch->getDisabledImage()).equals(frameRect(launch->getNormalImage()))) << c.name;
        EXPECT_FALSE(frameRect(launch->getDisabledImage()).equals(frameRect(launch->getSelectedImage()))) << c.name;
        screen->removeFromParentAndCleanup(true);
    }
}

// A ship name far longer than the game lets a player type keeps its line:
// the start of the name, cut with "...", at a scale a player can read.
TEST_F(KVMenuManageGamesTest, AVeryLongShipNameKeepsItsFlyingLine) {
    openKeyed(documents() + "core.db", KVEDbKeys::core())
        ->execute("UPDATE CoreData SET shipName = replace(hex(zeroblob(2000)), '0', 'W');");
    KVMenuManageGames* screen = open();
    select(screen, living);
    bool found = false;
    for (engine::CCLabelBMFont* line : descendantsOf<engine::CCLabelBMFont>(screen)) {
        const std::string text = line->getString();
        if (text.rfind("Flying \"WWW", 0) != 0) {
            continue;
        }
        found = true;
        EXPECT_GE(line->getScale(), 0.5f) << "the line is drawn too small to read";
        EXPECT_LE(line->getContentSize().width * line->getScale(), 341.0f) << "the line crosses its panel";
        EXPECT_EQ(text.substr(text.size() - 3), "...");
    }
    EXPECT_TRUE(found) << "no \"Flying\" line with the ship's name";
}

// the cause in a dialog the player closes, and the list stays as it was:
// no captain is marked as the one playing.
TEST_F(KVMenuManageGamesTest, ALaunchTheDiskRefusesNamesTheCause) {
    const struct {
        const char* name;
        WriteFailureSeam::Kind kind;
        const char* told;
    } cases[] = {
        {"full disk", WriteFailureSeam::Kind::DiskFull,
         "The disk is full, so the captain could not be launched. Make room on the disk, then launch the captain "
         "again."},
        {"read-only home", WriteFailureSeam::Kind::ReadOnly,
         "The game's folder cannot be written, so the captain could not be launched. Allow writing to the folder, "
         "then launch the captain again."},
    };
    for (const auto& c : cases) {
        KVXCoreDb core;
        core.open();
        core.deactivateGames();
        core.close();
        KVMenuManageGames* screen = open();
        select(screen, living);
        WriteFailureSeam::set(c.kind);
        screen->launchSelectedCaptain(nullptr);
        WriteFailureSeam::clear();
        ASSERT_NE(screen->getDialogNode(), nullptr) << c.name;
        EXPECT_TRUE(showsText(screen->getDialogNode(), c.told)) << c.name;
        core.open();
        EXPECT_EQ(core.readActiveGame()->getId(), -1) << c.name;
        core.close();
        screen->removeFromParentAndCleanup(true);
    }
}

// A captain's row names the faction, and the starting profession only when
// the save set one: a setting never made reads as nothing, not as a code.
TEST_F(KVMenuManageGamesTest, RowsNameTheProfessionOnlyWhenOneWasChosen) {
    struct Case {
        const char* profession;
        const char* suffix;  // after the faction's name
    };
    const Case cases[] = {{"", ""}, {"0", ""}, {"7", ""}, {"102", " Smuggler"}, {"101", " Bounty Hunter"}};
    for (const Case& c : cases) {
        KVXCoreDb core;
        core.open();
        const int id = addCaptain(core, "Maren Osk", 2, 0, 20, c.profession);
        core.close();
        KVMenuManageGames* screen = open();
        engine::CCArray* games = screen->getGames();
        for (unsigned int i = 0; i < games->count(); ++i) {
            auto* row = static_cast<KVECoreDataModel*>(games->objectAtIndex(i));
            if (row->getId() != id) {
                continue;
            }
            engine::CCNode* cell = screen->cellAtIndex(screen->getTableView(), i);
            const std::string faction = factionShortName(row->getFactionId());
            EXPECT_TRUE(showsText(cell, faction + c.suffix)) << "profession \"" << c.profession << "\"";
            EXPECT_TRUE(textsStartingWith(cell, faction + " ERROR").empty()) << c.profession;
        }
        screen->removeFromParentAndCleanup(true);
    }
}

// The details pane stands the captain's figure, dressed from the stored
// appearance, as the profile drew it; a captain without one shows nothing.
TEST_F(KVMenuManageGamesTest, PortraitIsTheCaptainsFigure) {
    {
        KVXCoreDb core;
        core.open();
        core.updateGameSetup1(living, "103-102-4-3-0-0-weapon_pistol_infantry-");
        core.close();
    }
    KVMenuManageGames* screen = open();
    ASSERT_NE(screen, nullptr);
    select(screen, living);
    auto* figure = dynamic_cast<spine::SkeletonAnimation*>(screen->getPortraitNode());
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->isVisible());
    EXPECT_NE(figure->getParent(), nullptr);

    select(screen, dead);
    auto* plain = dynamic_cast<spine::SkeletonAnimation*>(screen->getPortraitNode());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isVisible());
}

}  // namespace
