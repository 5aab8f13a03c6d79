// The other tabs of the holds over a launched captain: the intel records of
// a seeded save (titles, prices, conflicts live and ended, the pane's
// texts), the mission cargo's cards and their course, and the tabs that put
// one screen in another's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusDataList.h"
#include "game/status/KVStatusMissionItemList.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameLabels.h"
#include "engine/extensions/CCTableView.h"
#include "tests/status/StatusStage.h"
#include "ui/base/KVLayer.h"

namespace {

// Pushes the tabs of the holds as screens over a seeded save and checks what they show and where
// they lead. SetUp opens the map once, and the tests write rows straight into the save before they
// create a screen, since the screen reads them as it is built. Row and card taps are made by
// calling the screens' handlers, after which the pane, the toast or the running scene is read
// back. Tabs replace one another as scenes, so a test fetches the new screen from the running
// scene after a switch.
class HoldTabsTest : public StatusStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1920, 1080)); }

    static std::string toast(engine::CCNode* screen) {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
        return label != nullptr ? label->getString() : "<none>";
    }
    // Takes the first zone of the quadrant the ship is in, so a step placed there can be reached
    // without leaving the quadrant. The quadrant must have at least one zone.
    int hereZone() {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        return static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
    }
    // A mission (accepted or offered) carrying one item, with one step.
    void seedItem(int accept, int itemType, int faction, int against, int stepKnows) {
        // The order of the three inserts matters: the item and the step both find their mission by
        // the highest _id, which is the one inserted just before. The faction arguments reach the
        // item only; the step is fixed as for faction 3 against 5. An accept value of 0 is an
        // accepted mission, 1 an offer.
        changeSave(
            "INSERT INTO GameMission (contactId, factionId, createdTurn, endTurn, mapZoneStartId, missionType, "
            "acceptState, gameConflictId, missionTitle, missionDesc, requiresEdict, requiresRank, "
            "requiresGuest, requiresPrisoner, requiresPackage, rumorId, rumorType, medicalRequired) VALUES "
            "(0, 3, 1, 9999, 0, 12, " +
            std::to_string(accept) +
            ", 0, 'Errand', 'x', 0, 0, 0, 0, 1, 0, 0, 0); INSERT INTO GameMissionItem (missionId, itemType, "
            "itemName, itemDesc, legal, permit, factionId, againstFactionId) VALUES ((SELECT max(_id) FROM "
            "GameMission), " +
            std::to_string(itemType) + ", 'Sealed Letters', 'Letters under seal.', 10, 0, " + std::to_string(faction) +
            ", " + std::to_string(against) +
            "); INSERT INTO GameMissionStep (missionId, missionSegmentId, forContactId, againstContactId, "
            "forFactionId, againstFactionId, missionActionId, payment, mapZoneId, counterValue, altId, "
            "altCount, characterKnows, stepTitle, stepDesc, winBlockId, lossBlockId, preBlockId) VALUES "
            "((SELECT max(_id) FROM GameMission), 0, 0, 0, 3, 5, 2, 100, " +
            std::to_string(hereZone()) + ", 0, 0, 0, " + std::to_string(stepKnows) + ", 'Go', '', 0, 0, 0);");
    }
};

TEST_F(HoldTabsTest, IntelRecordsOfASeededSaveShowTheirKindPricesAndConflict) {
    // One record for each kind of row: faction 3 tied to the conflict just inserted, 50 for
    // Scientific Intel, 4 pointing at conflict 999, which is shown as expired, and 6 tied to no
    // conflict. The conflict goes in first because the record looks it up by the highest _id. Its
    // scores 12 and 5 give the lead of 7 points.
    changeSave(
        "DELETE FROM GameRecord; INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, "
        "conflictType, factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, factionScore2Player, "
        "blockId) VALUES (3, 5, 500, 2000, 1, 12, 5, 1, 0, 0, 0, 0); INSERT INTO GameRecord (factionId, planetId, "
        "conflictId, recordCount, turnCreated) VALUES (3, 1, (SELECT max(_id) FROM GameConflict), 2, 600), "
        "(50, 1, 0, 1, 590), (4, 1, 999, 3, 580), (6, 1, 0, 1, 570);");
    auto* screen = static_cast<KVStatusDataList*>(pushSettled(KVStatusDataList::create(nullptr, map.get())));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getRowCount(), 4);
    // The rows are expected in the order they were inserted, which is also from the latest
    // turnCreated, 600, down to 570. A recordCount of 1 must read "1 unit", any of the others
    // "units".
    const struct {
        std::string title;
        std::string units;
        std::string average;
        std::string top;
        std::vector<std::string> pane;
    } rows[] = {
        {std::string(factionShortName(3)) + " Intel",
         "2 units",
         "$200 avg",
         "$600 max",
         {"This vital Intel relates to the following Conflict",
          std::string(factionShortName(3)) + " is winning by 7 pts"}},
        {std::string(factionShortName(50)) + " Scientific Intel",
         "1 unit",
         "$600 avg",
         "$900 max",
         {"This Scientific Intel includes", "Buy Scientific Intel"}},
        {std::string(factionShortName(4)) + " Intel",
         "3 units",
         "$200 avg",
         "$600 max",
         {"has already ended, and therefore its value is greatly deflated."}},
        {std::string(factionShortName(6)) + " Intel",
         "1 unit",
         "$200 avg",
         "$300 max",
         {"it is not related to an on-going Conflict"}},
    };
    EXPECT_TRUE(showsLabelText(screen->getTableView(), "Expired Conflict"));
    EXPECT_TRUE(showsLabelText(screen->getTableView(), "n/a"));
    for (int i = 0; i < 4; ++i) {
        for (const std::string& text : {rows[i].title, rows[i].units, rows[i].average, rows[i].top}) {
            EXPECT_TRUE(showsLabelText(screen->getTableView(), text)) << i << ": " << text;
        }
        // Tapping another row while the pane is open keeps it open and changes its content, so the
        // loop needs no closing tap between rows. It ends with row 3 selected, which the closing
        // tap below relies on.
        screen->onRowTapped(i);
        ASSERT_TRUE(screen->isPaneShown());
        advance(0.1f);
        const std::vector<std::string> texts = labelTextsUnder(screen->getPaneLayer());
        for (const std::string& part : rows[i].pane) {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&part](const std::string& text) { return text.find(part) != std::string::npos; }))
                << i << ": " << part;
        }
    }
    // The selected row tapped again closes the pane.
    screen->onRowTapped(3);
    EXPECT_FALSE(screen->isPaneShown());
    // -1 stands for no selected row.
    EXPECT_EQ(screen->getSelectedRow(), -1);
}

TEST_F(HoldTabsTest, ConflictLeaderTextNamesTheWinnerOrTheTie) {
    // The lead is the difference seen from the higher score, so 12 to 5 and 5 to 12 both give 7
    // points and differ only in the name; 4 to 4 names nobody.
    const struct {
        int score1;
        int score2;
        std::string text;
    } cases[] = {{12, 5, std::string(factionShortName(3)) + " is winning by 7 pts"},
                 {5, 12, std::string(factionShortName(5)) + " is winning by 7 pts"},
                 {4, 4, "Factions locked in a tie"}};
    for (const auto& c : cases) {
        // The model is built in memory and never stored, since leaderText takes the model itself.
        KVEGameConflictModel* conflict = KVEGameConflictModel::create();
        conflict->setFactionId(3);
        conflict->setFactionId2(5);
        conflict->setFactionScore(c.score1);
        conflict->setFactionScore2(c.score2);
        EXPECT_EQ(KVStatusDataList::leaderText(*conflict), c.text);
    }
}

TEST_F(HoldTabsTest, MissionCargoCardsNameTheirFactionsAndPlotToTheCurrentStep) {
    changeSave("DELETE FROM GameMission; DELETE FROM GameMissionItem; DELETE FROM GameMissionStep;");
    // The cards keep this order: the passenger against faction 5 with a current step (2), then the
    // letters, whose two factions are the same and whose step is known but not current (1).
    seedItem(0, 2, 3, 5, 2);
    seedItem(0, 1, 3, 3, 1);
    seedItem(1, 3, 4, 5, -2);  // only offered: never aboard
    auto* screen =
        static_cast<KVStatusMissionItemList*>(pushSettled(KVStatusMissionItemList::create(nullptr, map.get())));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getItemCount(), 2);
    auto* passenger = static_cast<KVEGameMissionItemModel*>(screen->getItems()->objectAtIndex(0));
    auto* letters = static_cast<KVEGameMissionItemModel*>(screen->getItems()->objectAtIndex(1));
    EXPECT_EQ(KVStatusMissionItemList::carrierText(*passenger),
              std::string("Carried for ") + factionName(3) + " against " + factionName(5));
    // An item carried for and against the same faction, here 3, leaves out the "against" part.
    EXPECT_EQ(KVStatusMissionItemList::carrierText(*letters), std::string("Carried for ") + factionName(3));
    // Types 1 to 3 have their own icon, and type 7 falls back to the package.
    const struct {
        int type;
        const char* icon;
    } icons[] = {{1, "icon_cargo_mission_package.png"},
                 {2, "icon_cargo_mission_passenger.png"},
                 {3, "icon_cargo_mission_prisoner.png"},
                 {7, "icon_cargo_mission_package.png"}};
    for (const auto& c : icons) EXPECT_STREQ(KVStatusMissionItemList::itemIcon(c.type), c.icon);

    // A mission whose current step is unknown: no course, no word.
    screen->itemTouched(screen->getGridView(), nullptr, 1);
    EXPECT_EQ(toast(screen), "<none>");
    // Index 5 lies past the two cards; the tap must be ignored without a word.
    screen->itemTouched(screen->getGridView(), nullptr, 5);
    EXPECT_EQ(toast(screen), "<none>");
    // The tap that does plot comes last, so that its toast cannot be taken for an answer to the
    // two silent ones.
    screen->itemTouched(screen->getGridView(), nullptr, 0);
    EXPECT_EQ(toast(screen), "Plotted Route within Quadrant to local System");
    EXPECT_EQ(screen->getEmptyLabel(), nullptr);
}

TEST_F(HoldTabsTest, TabsPutTheirScreenInThePlaceOfTheShownOne) {
    // With no items left, the mission cargo tab has to show its empty label further on.
    changeSave("DELETE FROM GameMissionItem;");
    auto* cargo = static_cast<KVStatusCargoList*>(pushSettled(KVStatusCargoList::create(nullptr, map.get())));
    ASSERT_NE(cargo, nullptr);
    EXPECT_FALSE(cargo->switchTo(KVStatusCargoBook::Tab::Hold)) << "the own tab does nothing";
    ASSERT_TRUE(cargo->switchTo(KVStatusCargoBook::Tab::Intel));
    // The switch needs time before the new scene is the running one. After it the test looks the
    // screen up again and no longer touches the replaced one.
    advance(0.6f);
    auto* intel = runningScreen<KVStatusDataList>();
    ASSERT_NE(intel, nullptr);
    ASSERT_TRUE(intel->switchTo(KVStatusCargoBook::Tab::MissionCargo));
    advance(0.6f);
    auto* items = runningScreen<KVStatusMissionItemList>();
    ASSERT_NE(items, nullptr);
    ASSERT_NE(items->getEmptyLabel(), nullptr);
    EXPECT_EQ(std::string(items->getEmptyLabel()->getString()),
              "We are carrying no mission-related packages, passengers, or prisoners aboard our ship.");
    ASSERT_TRUE(items->switchTo(KVStatusCargoBook::Tab::Caches));
    advance(0.6f);
    auto* caches = runningScreen<KVStatusCargoList>();
    ASSERT_NE(caches, nullptr);
    // The caches use the same class as the hold the test began with, so finding a
    // KVStatusCargoList proves little; the tab number and the title tell the two apart.
    EXPECT_EQ(caches->getTab(), 2);
    auto* title = dynamic_cast<engine::CCLabelBMFont*>(caches->getChildByTag(kKVCargoBookTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::string(title->getString()), "CACHE LOCATIONS");
    // The stack holds the scene below and the shown tab. Had the three switches pushed their
    // screens, it would hold 5.
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getSceneStackCount(), 2u) << "each tab replaced the last";
}

}  // namespace
