// The captain profile screen's faction picker on a headless stage, fed as
// the profile feeds it: the factions 1 to 9 of the packaged galaxy 1 with
// their holdings. A spy profile records what the list hands back and, like
// the real one, removes the list when asked to close it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WizardScreenFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/newgame/KVNewGameFactionList.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMapFactionModel.h"
#include "platform/base/PlatformPaths.h"
#include "rules/GameLabels.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVELinearLayer.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

using wizardtest::WizardScreenTest;

// Stands in for the captain profile screen.
struct ProfileSpyNewGameFactionList : KVNewGameProfileDelegate {
    // Ids are kept in call order, so comparing the whole vector, as with {6}, also proves that the
    // list handed over exactly once.
    void setFaction(int factionId) override { factions.push_back(factionId); }
    void closeSubScreen() override {
        ++closed;
        // Null means the list is already gone or was never staged, so a repeated close only raises
        // the count.
        if (list != nullptr) {
            list->removeFromParentAndCleanup(true);
            // Removal may release the last hold on the list, so the pointer is dropped at once and
            // later checks can read the spy without touching a dead node.
            list = nullptr;
        }
    }
    void selectMap(int) override {}
    void applyDifficulty(KVNewGameDifficultyModel*) override {}
    void reopenMapList() override {}
    std::vector<int> factions;
    int closed = 0;
    engine::CCNode* list = nullptr;  // removed on close, as the profile does
};

// Every label under node, depth first, in child order.
void collectTextsNewGameFactionList(engine::CCNode* node, std::vector<std::string>& texts) {
    // A label's own text goes in before its children are visited, which makes the result a
    // pre-order walk that tests can index into.
    if (auto* text = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        texts.push_back(text->getString());
    }
    engine::CCArray* children = node->getChildren();
    // A node that never had children returns a null array, so the null test has to come before
    // count() on each pass.
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectTextsNewGameFactionList(static_cast<engine::CCNode*>(children->objectAtIndex(i)), texts);
    }
}

// The pane's column, and its texts in the order the rows were stacked.
KVELinearLayer* paneColumn(KVNewGameFactionList* list) {
    engine::CCLayer* pane = list->getDetailPane();
    // Without a pane the result is null, which paneTexts turns into an empty vector and
    // paneRowWith into a null row, so callers fail on their own checks.
    return pane != nullptr ? wizardtest::findDescendant<KVELinearLayer>(pane) : nullptr;
}

std::vector<std::string> paneTexts(KVNewGameFactionList* list) {
    std::vector<std::string> texts;
    KVELinearLayer* column = paneColumn(list);
    // The column's getNodes() sets the order here. The tests depend on it when they take index 0
    // for the faction name and index 1 for the motto.
    for (unsigned int i = 0; column != nullptr && i < column->getNodes()->count(); ++i) {
        collectTextsNewGameFactionList(static_cast<engine::CCNode*>(column->getNodes()->objectAtIndex(i)), texts);
    }
    return texts;
}

// The stacked row that holds the label with exactly this text.
engine::CCNode* paneRowWith(KVNewGameFactionList* list, const std::string& text) {
    // Rows are searched from the first stacked one and the first match wins. The row node itself
    // comes back, so two lookups that return the same pointer prove that both labels share one
    // row.
    KVELinearLayer* column = paneColumn(list);
    for (unsigned int i = 0; column != nullptr && i < column->getNodes()->count(); ++i) {
        auto* row = static_cast<engine::CCNode*>(column->getNodes()->objectAtIndex(i));
        std::vector<std::string> texts;
        // The vector is new for each row, otherwise a text found in an earlier row would be
        // credited to a later one.
        collectTextsNewGameFactionList(row, texts);
        for (const std::string& found : texts) {
            if (found == text) {
                return row;
            }
        }
    }
    return nullptr;
}

// Compares whole strings, so a label that merely contains the text does not count. Line breaks and
// quotation marks must match too.
bool contains(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& found : texts) {
        if (found == text) {
            return true;
        }
    }
    return false;
}

class KVNewGameFactionListTest : public WizardScreenTest {
protected:
    void SetUp() override {
        WizardScreenTest::SetUp();
        // The map database attaches the game data, so that comes first.
        data.open(false);
    }

    void TearDown() override {
        // Closes in the reverse order of SetUp, while what the base fixture prepared still exists.
        data.close();
        WizardScreenTest::TearDown();
    }

    // What the profile reads before it opens the list.
    engine::CCArray* mapOneFactions() {
        // The connection lives only for this call. The models returned keep what was read, so the
        // tests use them after the close.
        KWGMapDb map;
        map.open(1, 1);
        engine::CCArray* factions = map.readMapFactionsWithHoldings(9);
        map.close();
        return factions;
    }

    // The list over the stage, owned by the spy, with the pane of row.
    KVNewGameFactionList* open(engine::CCArray* factions, int row) {
        KVNewGameFactionList* list = KVNewGameFactionList::create(factions);
        EXPECT_NE(list, nullptr);
        if (list == nullptr) {
            return nullptr;
        }
        // Owner and pane are in place before the list is staged, so the first frame already shows
        // the chosen row and any touch finds the spy to report to.
        list->setOwner(&profile);
        list->buildDetailPane(row);
        // From here on closeSubScreen() can take the list off the stage. Tests that create a list
        // without this helper leave the pointer null.
        profile.list = list;
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(list);
        director->pushScene(scene);
        // One frame has to run after the push so that the new scene is the running one before a
        // test taps or hovers.
        frame();
        return list;
    }

    // The centre of a visible row in design points (cells carry no size of
    // their own; the table gives each the list's cell size).
    engine::CCPoint rowCentre(KVNewGameFactionList* list, int row) {
        // The table gives a cell only for rows it currently shows. A missing one is reported here,
        // and the point (-1, -1) returned below lies off the stage, so the tap that follows hits
        // no row.
        engine::extension::CCTableViewCell* cell = list->getTable()->cellAtIndex(static_cast<unsigned int>(row));
        EXPECT_NE(cell, nullptr) << "row " << row << " is not shown";
        // The middle of a 293 by 80 cell is (146.5, 40) in the cell's own space. The conversion
        // adds the table's place on the stage and its scroll offset.
        return cell != nullptr ? cell->convertToWorldSpace(engine::CCPoint(293 / 2.0f, 80 / 2.0f))
                               : engine::CCPoint(-1, -1);
    }

    void tapRow(KVNewGameFactionList* list, int row) {
        // The position is worked out at each tap instead of being kept, so it stays right if the
        // table has moved or rebuilt its cells since the last one.
        const engine::CCPoint centre = rowCentre(list, row);
        tap(centre.x, centre.y);
        frame();
    }

    // A pointer passing over the row without a press.
    void hoverRow(KVNewGameFactionList* list, int row) {
        engine::CCPoint centre = rowCentre(list, row);
        int id = 0;
        // The view takes y downwards from the top while the stage counts upwards from the bottom.
        // In a frame 600 high, a centre at y 450 is sent as 150. x needs no change.
        float y = view->getFrameSize().height - centre.y;
        constexpr int kHoverTouch = 2;
        // Begin and end carry the same point and the same hover kind, so the pointer neither drags
        // nor presses.
        view->handleTouchesBegin(1, &id, &centre.x, &y, kHoverTouch);
        view->handleTouchesEnd(1, &id, &centre.x, &y, kHoverTouch);
        frame();
    }

    engine::CCNode* selectButton(KVNewGameFactionList* list) {
        // The button is the first item of the menu tagged 1001, a direct child of the list. A
        // missing or empty menu gives null.
        auto* menu = dynamic_cast<engine::CCMenu*>(list->getChildByTag(1001));
        return menu != nullptr && menu->getChildren() != nullptr
                   ? static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(0))
                   : nullptr;
    }

    bool highlighted(KVNewGameFactionList* list, int row) {
        // A row that is not shown counts as not highlighted. Shown cells must carry the highlight
        // child, whose visibility alone marks the selection.
        engine::extension::CCTableViewCell* cell = list->getTable()->cellAtIndex(static_cast<unsigned int>(row));
        return cell != nullptr && cell->getChildByTag(kKWGTagRowHighlight)->isVisible();
    }

    KWGDataDb data;
    ProfileSpyNewGameFactionList profile;
};

// The cast is unchecked, so the array must hold faction models and the index must be below its
// count.
KVEMapFactionModel* factionOf(engine::CCArray* factions, unsigned int index) {
    return static_cast<KVEMapFactionModel*>(factions->objectAtIndex(index));
}

// ---- The profile's query

TEST_F(KVNewGameFactionListTest, QueryGivesTheNineFactionsOfTheMapWithTheirHoldings) {
    engine::CCArray* factions = mapOneFactions();
    ASSERT_EQ(factions->count(), 9u);

    CppSQLite3DB raw;
    // The same file is opened a second time with plain SQL, so the expected counts do not come
    // from the query under test.
    openKeyed(raw, platform::PlatformPaths::documentsPath() + "map_1.db", KVEDbKeys::map());
    bool countsDiffer = false;
    for (unsigned int i = 0; i < factions->count(); ++i) {
        KVEMapFactionModel* faction = factionOf(factions, i);
        const int id = faction->getId();
        SCOPED_TRACE(id);
        // The order is part of the result: index 3 must be faction 4. The other tests turn a row
        // into a faction id by adding 1.
        EXPECT_EQ(id, static_cast<int>(i) + 1);
        EXPECT_FALSE(faction->getFactionName().empty());
        // The argument must end in WHERE or AND, because the faction condition is appended to it.
        // "MapZone WHERE" with id 3 becomes "SELECT count(*) FROM MapZone WHERE factionId = 3".
        auto count = [&raw, id](const std::string& rows) {
            const std::string sql = "SELECT count(*) FROM " + rows + " factionId = " + std::to_string(id);
            // No real count can be -1, so a query without a value cannot pass for a faction with
            // no holdings.
            return raw.queryInt(sql.c_str(), -1);
        };
        // Only active quadrants count as held. Planets and zones are counted without such a
        // filter.
        EXPECT_EQ(faction->getQuadrantCount(), count("MapQuadrant WHERE active = 1 AND"));
        EXPECT_EQ(faction->getPlanetCount(), count("MapPlanet WHERE"));
        EXPECT_EQ(faction->getZoneCount(), count("MapZone WHERE"));
        // Each faction must hold some quadrant, so the comparison of quadrant counts is never just
        // 0 against 0.
        EXPECT_GT(faction->getQuadrantCount(), 0);
        countsDiffer = countsDiffer || faction->getQuadrantCount() != faction->getPlanetCount() ||
                       faction->getPlanetCount() != faction->getZoneCount();
    }
    // Otherwise a mix-up of the three counts would go unseen.
    EXPECT_TRUE(countsDiffer);
}

// ---- Rows and pane

TEST_F(KVNewGameFactionListTest, RowsShowNameAndMottoAndThePaneStatesTheHoldings) {
    engine::CCArray* factions = mapOneFactions();
    // Row 3 instead of 0, so that a list which ignored the argument and opened on its first row
    // would fail.
    KVNewGameFactionList* list = open(factions, 3);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getFactionCount(), 9);
    EXPECT_EQ(list->getSelectedRow(), 3);
    EXPECT_TRUE(highlighted(list, 3));
    EXPECT_FALSE(highlighted(list, 0));

    std::vector<std::string> row;
    collectTextsNewGameFactionList(list->getTable()->cellAtIndex(0), row);
    KVEMapFactionModel* first = factionOf(factions, 0);
    // Comparing the whole vector also rules out extra labels in the cell. Row 0 is faction 1,
    // hence factionMotto(1).
    EXPECT_EQ(row, (std::vector<std::string>{first->getFactionName(), factionMotto(1)}));

    KVEMapFactionModel* fourth = factionOf(factions, 3);
    const std::vector<std::string> texts = paneTexts(list);
    // Stops the test here if the pane is short, because the next two checks index the vector
    // directly.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], fourth->getFactionName());
    // The pane puts the motto in quotation marks, while the table row shows it bare.
    EXPECT_EQ(texts[1], std::string("\"") + factionMotto(4) + "\"");
    char holdings[512];
    // The sentence names zones before systems, so the zone count is passed ahead of the planet
    // count. Swapping the two would still compile and give a wrong expectation.
    std::snprintf(holdings, sizeof holdings,
                  "In this galactic map, %s controls %d Quadrants and %d landing zones across %d systems.",
                  fourth->getFactionName().c_str(), fourth->getQuadrantCount(), fourth->getZoneCount(),
                  fourth->getPlanetCount());
    EXPECT_TRUE(contains(texts, holdings));
    EXPECT_TRUE(contains(texts, "+3 Economy"));
    EXPECT_TRUE(contains(texts,
                         "Combining sure proficiency with advanced tech, Vidive starports repair ship hull "
                         "and component damage in 20% less time than elsewhere."));
    // Opening shows the pane and hands nothing over.
    EXPECT_TRUE(profile.factions.empty());
    EXPECT_EQ(profile.closed, 0);
}

TEST_F(KVNewGameFactionListTest, FirstTouchOnlySelectsSecondTouchHandsTheFactionOverAndCloses) {
    KVNewGameFactionList* list = open(mapOneFactions(), 3);
    ASSERT_NE(list, nullptr);
    tapRow(list, 5);
    EXPECT_EQ(list->getSelectedRow(), 5);
    EXPECT_TRUE(highlighted(list, 5));
    EXPECT_FALSE(highlighted(list, 3));
    // at() throws on an empty vector, so a pane that was not rebuilt into texts fails the test
    // instead of reading past the end.
    EXPECT_EQ(paneTexts(list).at(0), factionOf(list->getFactions(), 5)->getFactionName());
    EXPECT_TRUE(profile.factions.empty());
    EXPECT_EQ(profile.closed, 0);

    // The spy removes the list while it is still handling the touch.
    tapRow(list, 5);
    // Row 5 is faction 6. One single entry shows that the first tap handed over nothing and the
    // second did so once.
    EXPECT_EQ(profile.factions, (std::vector<int>{6}));
    EXPECT_EQ(profile.closed, 1);
    // The list may be freed by now, so these last checks read only the spy.
    EXPECT_EQ(profile.list, nullptr);
}

TEST_F(KVNewGameFactionListTest, EachPaneLeavesOnlyTheHoverOfItsOwnSelectButton) {
    KVNewGameFactionList* list = open(mapOneFactions(), 3);
    ASSERT_NE(list, nullptr);
    // Each row is tapped once, because a second tap on the same row would hand the faction over
    // and close the list. With the pane from open(), four panes are built, and leftovers from each
    // would make the count 4.
    for (int row : {5, 6, 7}) {
        tapRow(list, row);
    }
    int hovers = 0;
    engine::CCArray* children = list->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        hovers += dynamic_cast<KVHover*>(children->objectAtIndex(i)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(hovers, 1);
}

TEST_F(KVNewGameFactionListTest, SelectFactionHandsTheSelectedFactionOver) {
    KVNewGameFactionList* list = open(mapOneFactions(), 1);
    ASSERT_NE(list, nullptr);
    // No row is touched first. The button acts on the selection that opening with row 1 made,
    // which is faction 2.
    tapNode(selectButton(list));
    frame();
    EXPECT_EQ(profile.factions, (std::vector<int>{2}));
    EXPECT_EQ(profile.closed, 1);
}

TEST_F(KVNewGameFactionListTest, HoverTouchesNeitherSelectNorChoose) {
    KVNewGameFactionList* list = open(mapOneFactions(), 2);
    ASSERT_NE(list, nullptr);
    // The two rows cover both effects a real tap could have: row 4 would become selected, and row
    // 2, already selected, would be handed over.
    hoverRow(list, 4);
    hoverRow(list, 2);
    hoverNode(selectButton(list));
    frame();
    EXPECT_EQ(list->getSelectedRow(), 2);
    EXPECT_TRUE(profile.factions.empty());
    EXPECT_EQ(profile.closed, 0);
}

TEST_F(KVNewGameFactionListTest, CrewAffinityLinesNameTheCrewTypesOfTheFactionInReadOrder) {
    engine::CCArray* factions = mapOneFactions();
    engine::CCArray* crewTypes = data.readJobConfigsByGroup(1);
    int checked = 0;
    for (int row = 0; row < 9; ++row) {
        const int factionId = row + 1;
        SCOPED_TRACE(factionId);
        std::vector<std::string> expected;
        for (unsigned int i = 0; i < crewTypes->count(); ++i) {
            auto* crewType = static_cast<KVEJobConfigModel*>(crewTypes->objectAtIndex(i));
            // Option 2 of a crew type holds the id of the faction it favours. Going through the
            // types in read order fixes the order expected of the lines.
            if (crewType->getOption2() == factionId) {
                expected.push_back("If a " + crewType->getName() + " is recruited from " + factionShortName(factionId) +
                                   ", they gain additional attribute bonuses for their faction affinity.");
            }
        }
        // The pane can be built without a scene or an owner, so this test skips open() and uses a
        // new list for each faction.
        KVNewGameFactionList* list = KVNewGameFactionList::create(factions);
        ASSERT_NE(list, nullptr);
        list->buildDetailPane(row);
        std::vector<std::string> lines;
        for (const std::string& text : paneTexts(list)) {
            // rfind with position 0 is a starts-with test. It keeps only the affinity lines,
            // whatever else the pane holds around them.
            if (text.rfind("If a ", 0) == 0) {
                lines.push_back(text);
            }
        }
        // A faction that no crew type favours expects an empty vector, so an unwanted line fails
        // as surely as a missing one.
        EXPECT_EQ(lines, expected);
        checked += static_cast<int>(expected.size());
    }
    // The packaged crew types favour some of the nine factions.
    EXPECT_GT(checked, 0);
}

TEST_F(KVNewGameFactionListTest, ZoneBonusLinesSitSideBySideExceptTheStackedAndTheSingleOne) {
    KVNewGameFactionList* list = KVNewGameFactionList::create(mapOneFactions());
    ASSERT_NE(list, nullptr);

    list->buildDetailPane(4);
    // The line break belongs to the one label's text, so paneRowWith finds it only with the break
    // in the same place.
    const std::string twoLines = "+8 Economy for Mining, Refinery and\nIndustrial Zones";
    engine::CCNode* stacked = paneRowWith(list, twoLines);
    ASSERT_NE(stacked, nullptr);
    // 80 is twice the height of 40 that the one-line pair has further down.
    EXPECT_EQ(stacked->getContentSize().height, 80);
    EXPECT_EQ(stacked, paneRowWith(list, "+2 Starport"));

    // Building again on the same list replaces the pane, so row pointers taken from the previous
    // pane are not used after this.
    list->buildDetailPane(0);
    engine::CCNode* pair = paneRowWith(list, "+4 Economy");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->getContentSize().height, 40);
    EXPECT_EQ(pair, paneRowWith(list, "+2 Starport"));
    // The count is asserted before the children are indexed, and it shows that the row holds
    // nothing beside the two lines.
    ASSERT_EQ(pair->getChildrenCount(), 2u);
    auto* left = static_cast<engine::CCNode*>(pair->getChildren()->objectAtIndex(0));
    auto* right = static_cast<engine::CCNode*>(pair->getChildren()->objectAtIndex(1));
    EXPECT_FLOAT_EQ(left->getPositionY(), right->getPositionY());
    // A position plus half the width is the middle of a node placed by its left edge: a label 90
    // wide must start at 80 to be centred on 125. The centres 125 and 375 lie equally far from
    // 250, where a lone line is centred.
    EXPECT_FLOAT_EQ(left->getPositionX() + left->getContentSize().width / 2, 125);
    EXPECT_FLOAT_EQ(right->getPositionX() + right->getContentSize().width / 2, 375);

    list->buildDetailPane(8);
    engine::CCNode* single = paneRowWith(list, "+1 to All Ratings");
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(single->getChildrenCount(), 1u);
    auto* only = static_cast<engine::CCNode*>(single->getChildren()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(only->getPositionX() + only->getContentSize().width / 2, 250);
}

TEST_F(KVNewGameFactionListTest, FactionWithoutBonusesOrRulesKeepsOnlyTheZoneBonusTitle) {
    // Id 10 lies outside the nine packaged factions, and the three holdings are left unset, so the
    // pane has to state them as 0.
    KVEMapFactionModel* stranger = KVEMapFactionModel::create();
    stranger->setId(10);
    stranger->setFactionName("Dadirer Sect");
    engine::CCArray* factions = engine::CCArray::create();
    factions->addObject(stranger);
    KVNewGameFactionList* list = KVNewGameFactionList::create(factions);
    ASSERT_NE(list, nullptr);
    list->buildDetailPane(0);
    const std::vector<std::string> texts = paneTexts(list);
    // The title and the closing note on zone bonuses stay even though no bonus line stands between
    // them.
    EXPECT_TRUE(contains(texts, "Zone Bonuses"));
    EXPECT_FALSE(contains(texts, "Special Rules"));
    EXPECT_TRUE(contains(
        texts, "In this galactic map, Dadirer Sect controls 0 Quadrants and 0 landing zones across 0 systems."));
    EXPECT_TRUE(contains(texts,
                         "These zone bonuses are applied, on all maps, to every zone controlled by this "
                         "faction (including your homeworld.)"));
    for (const std::string& text : texts) {
        // Bonus lines begin with a plus sign, as in "+3 Economy". rfind('+', 0) gives 0 only for
        // such a text and npos for others, including an empty one.
        EXPECT_NE(text.rfind('+', 0), 0u) << text;
    }
}

}  // namespace
