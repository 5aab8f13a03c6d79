// The half-screen list bases on the headless director: a small beacon list
// that filters (any chosen category), searches (and the name holds the
// term) and sorts a fixed set of rows, its choices remembered in GameState
// rows of a real save database, taps against hovers on its rows, its
// layout, and how the new-game variant differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "tests/support/TemporaryHome.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "models/KVEGameStateModel.h"
#include "platform/base/PlatformPaths.h"
#include "ui/base/KVScrollController.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVLayerHalfTable.h"
#include "ui/lists/KVLayerHalfTableCell.h"
#include "ui/lists/KVLayerHalfTableNewGame.h"
#include "ui/lists/KVLayerHalfTableNewGameCell.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KWGDropdownWidget.h"

namespace {

using engine::CCPoint;
using engine::CCSize;

// GameState types the beacon list remembers its choices under.
constexpr int kFilterState = 71;
// The second and third filter rows come into play when a list is created with threeRows; with one
// row, the keys past the first four have nowhere to be kept.
constexpr int kFilterState2 = 74;
constexpr int kFilterState3 = 75;
constexpr int kSortState = 72;
constexpr int kPinState = 73;
// The one sort key that reloadRows acts on. Any other key, such as the 1 used in the case table,
// leaves the rows in the order of kBeacons.
constexpr int kByValue = 2;

// The values are chosen so that sorting by value gives another order than the table: 40, 10, 25,
// 55, 5 becomes 5, 10, 25, 40, 55.
struct Beacon {
    const char* name;
    int category;
    int value;
};

// Categories 5, 7 and 11 are the filter keys.
const Beacon kBeacons[] = {
    {"Arden Relay", 11, 40}, {"Brisk Anchorage", 5, 10}, {"Corwin Gate", 11, 25},
    {"Dunmore Yard", 7, 55}, {"Arc Beacon", 5, 5},
};
// One real filter item is built for each of these keys. Tests also choose keys without an item,
// such as 1, 2 and 47, and chooseFilter makes an item for those on the spot.
const int kFilterKeys[] = {5, 7, 11};

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What both test lists share: rows from kBeacons, cells with a label, a
// detail pane with the row's name (none for rows the test names), and a
// record of the commands that reached them.
template <class Base, class Cell>
class BeaconList : public Base {
public:
    // The steps depend on their order: the game state is adopted before the half table is built,
    // the filter items exist before the drop-downs receive their contents, and the first reload
    // comes last, when filters, sort key and row sizes are settled. A null save is allowed and is
    // what the new-game list passes.
    bool initList(KWGGameDb* save, int mode) {
        // The qualified name calls CCLayer's own init without virtual dispatch, and nothing else
        // is set up if it fails.
        if (!engine::CCLayer::init()) {
            return false;
        }
        KVGameContext game;
        game.gameDb = save;
        this->adoptGameState(game, nullptr);
        this->setRowWidth(335);
        this->setRowHeight(60);
        this->initHalfTable(mode, "Beacons", "No beacons in range.");
        auto* filters = engine::CCMenu::createWithArray(nullptr);
        for (int key : kFilterKeys) {
            filterItems.push_back(this->menuItem("btn_table9_filter", this, menu_selector(BeaconList::onFilterItem)));
            // The key also ends up as the item's tag, which chooseFilter and the check frame test
            // use to find the item again.
            this->addFilterItem(filterItems.back(), key);
            filters->addChildKeepZ(filterItems.back());
        }
        filters->alignItemsVertically();
        filters->setContentSize(CCSize(80, 210));
        this->setDropdownContents(emptyMenu(), filters, emptyMenu());
        this->reloadRows(false, true);
        return true;
    }

    // Rebuilds the rows from kBeacons under the current filters, search term and sort key, then
    // hands over to the base class for the table and the selection. Rows, row count and selection
    // are set before the base call because it works on them.
    void reloadRows(bool keepOffset, bool autoSelect) override {
        engine::CCArray* rows = engine::CCArray::create();
        std::vector<const Beacon*> shown;
        for (const Beacon& beacon : kBeacons) {
            if (passes(beacon)) {
                shown.push_back(&beacon);
            }
        }
        // The stable sort keeps beacons of equal value in table order. With filters 5 and 11 and
        // the term "ar", Arden Relay (40) and Arc Beacon (5) are left and come out as Arc Beacon,
        // Arden Relay.
        if (this->getSortKey() == kByValue) {
            std::stable_sort(shown.begin(), shown.end(),
                             [](const Beacon* a, const Beacon* b) { return a->value < b->value; });
        }
        for (const Beacon* beacon : shown) {
            KVEGenericTableItem* item = KVEGenericTableItem::create();
            item->setTitle(beacon->name);
            item->setValue1(beacon->value);
            rows->addObject(item);
        }
        // Counted on each call, so a test can tell a skipped reload from one that happened to give
        // the same rows.
        ++reloads;
        this->setRows(rows);
        this->setRowCount(static_cast<int>(rows->count()));
        // The old index may point past the end of a shorter list or at another beacon, so it is
        // dropped before the base class chooses anew.
        this->setSelectedRow(-1);
        Base::reloadRows(keepOffset, autoSelect);
    }

    // Reuses a cell that the table has given up and creates one only when there is none. The
    // contents are made anew each time, so the highlight follows the selection as it is when the
    // cell is asked for.
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override {
        engine::extension::CCTableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = Cell::create();
        }
        // A reused cell still carries the label and highlight of its former row; without this they
        // would pile up under the new ones.
        cell->removeAllChildren();
        cell->addChildKeepZ(this->label(title(static_cast<int>(index)).c_str(), -1, kKWGFontBody, 0));
        cell->addChildKeepZ(this->rowHighlight(335, 60, static_cast<int>(index) == this->getSelectedRow()));
        return cell;
    }

    // Notes the row before deciding on the answer, so builtPanes counts requests, including those
    // that end in null. An entry missing from it therefore means that the list never asked for a
    // pane.
    KVELinearLayer* buildDetailPane(int row) override {
        builtPanes.push_back(row);
        if (std::find(rowsWithoutPane.begin(), rowsWithoutPane.end(), title(row)) != rowsWithoutPane.end()) {
            return nullptr;
        }
        KVELinearLayer* pane = KVELinearLayer::create();
        pane->addNode(this->label(title(row).c_str(), 7, kKWGFontBody, 300));
        return pane;
    }

    // The title is recorded rather than the index, so an expectation also proves that the index
    // pointed at the right row of the filtered and sorted list.
    void onRowAction(int row) override { commands.push_back("action " + title(row)); }
    void onRowPinnedTap(int row) override { commands.push_back("pinned " + title(row)); }

    // Queries of the test.
    std::string title(int row) {
        engine::CCArray* rows = this->getRows();
        // A row of -1, meaning nothing selected, a list without rows and an index past the end all
        // give an empty title. The negative check comes before the cast to unsigned.
        if (row < 0 || rows == nullptr || static_cast<unsigned int>(row) >= rows->count()) {
            return "";
        }
        return static_cast<KVEGenericTableItem*>(rows->objectAtIndex(static_cast<unsigned int>(row)))->getTitle();
    }
    // Runs to getRowCount, not to the size of the array, so a row count that is too high would
    // show up as empty names at the end.
    std::vector<std::string> titles() {
        std::vector<std::string> names;
        for (int i = 0; i < this->getRowCount(); ++i) {
            names.push_back(title(i));
        }
        return names;
    }
    // Reads the stored integers in the dictionary's own iteration order. Tests that compare
    // vectors rely on this order, for example {7, 5, 47} for the order of choosing; the test with
    // twelve keys compares sets instead.
    std::vector<int> activeKeys() {
        std::vector<int> keys;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(this->getActiveFilters(), element) {
            keys.push_back(static_cast<engine::CCInteger*>(element->getObject())->getValue());
        }
        return keys;
    }
    // The text the detail pane shows; "" when none.
    std::string paneText() {
        // A pane that is not attached counts as no text, even if it still holds an old label.
        // Otherwise the first label found below it answers, which is the row's name from
        // buildDetailPane.
        engine::CCLayer* pane = this->isCompactPaneAttached() ? this->getCompactPane() : nullptr;
        auto* text = pane != nullptr ? uitest::findDescendant<engine::CCLabelBMFont>(pane) : nullptr;
        return text != nullptr ? text->getString() : "";
    }

    // Chooses a filter key or a sort key as the drop-downs' items do.
    void chooseFilter(int key) {
        // A key with an item of its own goes through that item, so its check frame is the one the
        // handler works with.
        for (engine::CCMenuItemSprite* item : filterItems) {
            if (item->getTag() == key) {
                this->onFilterItem(item);
                return;
            }
        }
        // Keys without an item get a fresh one that carries the key as its user object. Its
        // selector is null because the handler is called directly, not by a tap.
        engine::CCMenuItemSprite* item = this->menuItem("btn_table9_filter", this, nullptr);
        item->setUserObject(engine::CCInteger::create(key));
        this->onFilterItem(item);
    }
    void chooseSort(int key) {
        engine::CCMenuItemSprite* item = this->menuItem("btn_table9_sort", this, nullptr);
        item->setUserObject(engine::CCInteger::create(key));
        this->onSortItem(item);
    }
    // Sends a command number through the list's own onActionItem, so the list decides whether it
    // reaches onRowAction for the selected row or does something else.
    void chooseCommand(int command) {
        engine::CCMenuItemSprite* item = this->menuItem("btn_table9_actiondrop", this, nullptr);
        item->setUserObject(engine::CCInteger::create(command));
        this->onActionItem(item);
    }

    // Stands in for the two drop-downs these lists leave without items. It still has a size, so
    // the boxes have something to be laid out around.
    static engine::CCMenu* emptyMenu() {
        engine::CCMenu* menu = engine::CCMenu::createWithArray(nullptr);
        menu->setContentSize(CCSize(80, 70));
        return menu;
    }

    std::vector<engine::CCMenuItemSprite*> filterItems;  // owned by the drop-down's menu
    std::vector<std::string> rowsWithoutPane;
    // Rows for which a pane was asked, in order, including those that got none.
    std::vector<int> builtPanes;
    std::vector<std::string> commands;
    int reloads = 0;

private:
    // Filters widen and the search narrows: a beacon needs any one of the active keys, and its
    // name must also hold the term. With keys 5 and 11 and the term "ar", Dunmore Yard fails on
    // its category 7 although "yard" holds the term, and Corwin Gate fails on the term.
    bool passes(const Beacon& beacon) {
        engine::CCDictionary* filters = this->getActiveFilters();
        // An empty filter set means no restriction, so the count is checked first; looking up the
        // category alone would hide every beacon when nothing is chosen.
        if (filters->count() > 0 && filters->objectForIntKey(beacon.category) == nullptr) {
            return false;
        }
        const std::string term = this->getSearchTerm();
        if (term.empty()) {
            return true;
        }
        // Only the name is lowered here, since the list already keeps its search term in lower
        // case.
        const std::string name = lowered(beacon.name);
        const KVLayerHalfTable::SkipTable table = KVLayerHalfTable::makeSkipTable(term);
        const int length = static_cast<int>(name.size());
        // findSubstring answers the text length when there is no match, so a result below the
        // length means found. For "corwin gate", of length 11, the term "gate" gives 7 and
        // "anchor" gives 11.
        return KVLayerHalfTable::findSubstring(name.c_str(), length, table, term.c_str(),
                                               static_cast<int>(term.size())) < length;
    }
};

class GameList : public BeaconList<KVLayerHalfTable, KVLayerHalfTableCell> {
public:
    // The state types and the default key must be set before initList, which already restores the
    // remembered choices. On failure the list is deleted by hand because it is not yet in the
    // autorelease pool; on success the pool owns it, so the caller has to show it to keep it past
    // the next drain.
    static GameList* create(KWGGameDb* save, int mode, int defaultKey, bool withSearch, bool threeRows = false) {
        auto* list = new GameList();
        list->setFilterStateType1(kFilterState);
        if (threeRows) {
            list->setFilterStateType2(kFilterState2);
            list->setFilterStateType3(kFilterState3);
        }
        list->setSortStateType(kSortState);
        list->setPinStateType(kPinState);
        list->setDefaultFilterKey(defaultKey);
        if (!list->initList(save, mode)) {
            delete list;
            return nullptr;
        }
        if (withSearch) {
            list->addSearchBox();
        }
        list->autorelease();
        return list;
    }
};

// The same rows and recorders on the new-game base. It gets no save, no state types and no default
// key, so its choices are not remembered.
class NewGameList : public BeaconList<KVLayerHalfTableNewGame, KVLayerHalfTableNewGameCell> {
public:
    static NewGameList* create() {
        auto* list = new NewGameList();
        if (!list->initList(nullptr, 4)) {
            delete list;
            return nullptr;
        }
        list->autorelease();
        return list;
    }
};

// Notes what reaches the host and does nothing in return, so the list has to leave the screen by
// itself.
class RecordingHost : public KVMapOverlayDelegate {
public:
    void overlayClosed() override { ++closed; }
    void overlayChanged() override {}
    // Only the number of calls matters to the tests; the point and the flag are dropped.
    void highlightTile(const CCPoint&, bool) override { ++highlights; }
    void overlayHook(int id) override { hooked.push_back(id); }
    int closed = 0;
    int highlights = 0;
    std::vector<int> hooked;
};

// A host that takes the list off its screen as it hears of the closing, as
// the ship status screen and the zone hub do.
class RemovingHost : public KVMapOverlayDelegate {
public:
    void overlayClosed() override {
        ++closed;
        // This can release the last hold on the list while its closing call is still on the stack.
        // A null list makes the host a plain counter.
        if (list != nullptr) list->removeFromParent();
    }
    void overlayChanged() override {}
    // A plain pointer that keeps nothing alive; it has to be set before the list closes.
    engine::CCNode* list = nullptr;
    int closed = 0;
};

// The UI fixture with a fresh player home and an open save database.
class HalfTableTest : public uitest::UiTest {
protected:
    // The folders must exist before a database is opened in them, and the save is opened last,
    // after the galaxy's file is in place. A FAIL here ends the set-up and gtest then skips the
    // test body, so no test runs on a half-opened save.
    void SetUp() override {
        UiTest::SetUp();
        try {
            std::filesystem::create_directories(platform::PlatformPaths::documentsPath());
            KWGDataDb data;
            data.open(false);
            data.close();
            // Galaxy 1, copied from the package as a new game does.
            KWGMapDb galaxy;
            galaxy.open(1, 2);
            galaxy.close();
            save.open(1, 1);
        } catch (const CppSQLite3Exception& e) {
            FAIL() << "opening the save: " << e.errorMessage();
        }
    }

    // The lists were given a pointer to the save, so the scene is taken down while the database is
    // still open.
    void TearDown() override {
        UiTest::TearDown();
        save.close();
    }

    // Opens a list and runs one frame so that it is on screen and laid out. The pointer is not
    // retained: the scene keeps the list alive, and after close() and a frame it must not be used
    // again.
    GameList* open(int mode = 4, int defaultKey = 0, bool withSearch = false) {
        GameList* list = GameList::create(&save, mode, defaultKey, withSearch);
        show(list);
        frame();
        return list;
    }

    // An id of -1 marks a state that has no row in the save. It is answered as -1, which keeps
    // "never stored" apart from a stored 0.
    int remembered(int stateType) {
        KVEGameStateModel* state = save.readGameState(stateType);
        return state->getId() == -1 ? -1 : state->getStateStatus();
    }

    // The centre of a row's cell on the screen.
    static CCPoint rowCentre(KVLayerHalfTableBase* list, unsigned int row) {
        // The row needs a live cell in the table, so the list must be shown first and the row must
        // be within view. Half the row width and height, here 167.5 and 30, are then converted
        // from the cell's space to the screen.
        engine::extension::CCTableViewCell* cell = list->getTableView()->cellAtIndex(row);
        return cell->convertToWorldSpace(CCPoint(list->getRowWidth() / 2.0f, list->getRowHeight() / 2.0f));
    }

private:
    // Members are destroyed in reverse order, so the save is gone before its folder is removed.
    TemporaryHome m_home{"halftable"};  // first: the save below lives in it

protected:
    KWGGameDb save;
};

using Names = std::vector<std::string>;

// Search -----------------------------------------------------------------------

TEST(HalfTableSearchTest, FindsTheFirstMatchOrAnswersTheTextLength) {
    // A miss is expected as the text's length: "gates" in "gate" gives 4. An empty pattern matches
    // at 0, and in an empty text that 0 is also the length, so the two answers cannot be told
    // apart there.
    struct Case {
        const char* text;
        const char* pattern;
        int expected;
    };
    const Case cases[] = {
        {"arden relay", "relay", 6}, {"arden relay", "re", 6}, {"arden relay", "rel", 6}, {"arden relay", "a", 0},
        {"arden relay", "y", 10},    {"arden relay", "q", 11}, {"arden relay", "", 0},    {"", "", 0},
        {"gate", "gates", 4},        {"abababc", "ababc", 2},  {"aaaa", "aa", 0},         {"xyzxyz", "zx", 2},
        {"corwin gate", "gatf", 11}, {"anchorage", "ar", 9},
    };
    for (const Case& c : cases) {
        const std::string pattern = c.pattern;
        const int length = static_cast<int>(std::string(c.text).size());
        EXPECT_EQ(KVLayerHalfTable::findSubstring(c.text, length, KVLayerHalfTable::makeSkipTable(pattern), c.pattern,
                                                  static_cast<int>(pattern.size())),
                  c.expected)
            << "'" << c.pattern << "' in '" << c.text << "'";
    }
    // Each entry is the distance from a byte's last place to the end of the pattern: in "abca", a
    // at 0 gives 3, b gives 2, c gives 1, and an absent byte gives the full length 4. Were the
    // closing a counted, its entry would be 0 and a shift by it would not move at all.
    const KVLayerHalfTable::SkipTable table = KVLayerHalfTable::makeSkipTable("abca");
    EXPECT_EQ(table['a'], 3);  // the last byte of the pattern is not counted
    EXPECT_EQ(table['b'], 2);
    EXPECT_EQ(table['c'], 1);
    EXPECT_EQ(table['z'], 4);
}

// Filters, sort and search ---------------------------------------------------------

TEST_F(HalfTableTest, FiltersAnyChosenCategoryAndSearchesAndSorts) {
    // The filters are toggled in the order given, so a key listed twice would be off again. Sort 1
    // and an empty search mean that the choice is not made at all.
    struct Case {
        std::vector<int> filters;
        int sort;
        const char* search;
        Names expected;
    };
    const Case cases[] = {
        {{}, 1, "", {"Arden Relay", "Brisk Anchorage", "Corwin Gate", "Dunmore Yard", "Arc Beacon"}},
        {{5}, 1, "", {"Brisk Anchorage", "Arc Beacon"}},
        {{5, 11}, 1, "", {"Arden Relay", "Brisk Anchorage", "Corwin Gate", "Arc Beacon"}},
        {{5, 11}, 1, "AR", {"Arden Relay", "Arc Beacon"}},
        {{5, 11}, kByValue, "AR", {"Arc Beacon", "Arden Relay"}},
        {{5, 11, 7}, kByValue, "", {"Arc Beacon", "Brisk Anchorage", "Corwin Gate", "Arden Relay", "Dunmore Yard"}},
        {{7}, 1, "ar", {"Dunmore Yard"}},
        {{11}, 1, "anchor", {}},
    };
    for (const Case& c : cases) {
        GameList* list = open();
        for (int key : c.filters) {
            list->chooseFilter(key);
        }
        if (c.sort != 1) {
            list->chooseSort(c.sort);
        }
        if (*c.search != '\0') {
            list->onTextEntered(c.search);
        }
        EXPECT_EQ(list->titles(), c.expected) << "search '" << c.search << "', " << c.filters.size() << " filters";
        // A list with rows selects its first one by itself; an empty one must be left at -1, with
        // its text visible and the action button off.
        EXPECT_EQ(list->getSelectedRow(), c.expected.empty() ? -1 : 0);
        EXPECT_EQ(list->getEmptyLabel()->isVisible(), c.expected.empty());
        EXPECT_EQ(list->getActionButton()->isEnabled(), !c.expected.empty());
        list->close();
        frame();
        // Each case starts from nothing remembered.
        save.deleteGameState(kFilterState);
        // A remembered key would be active in the next list, and choosing it again would turn it
        // off. The search term needs no such step: the sixth case enters none after "AR" and
        // expects all five rows.
        save.deleteGameState(kSortState);
    }
}

TEST_F(HalfTableTest, ASearchIsKeptInLowerCaseShownAsTypedAndReloadsOnce) {
    GameList* list = open(4, 0, true);
    auto* searchLabel = dynamic_cast<engine::CCLabelBMFont*>(list->getChildByTag(kKVHalfTableSearchLabelTag));
    ASSERT_NE(searchLabel, nullptr);
    EXPECT_STREQ(searchLabel->getString(), "enter search term");
    // Opening the list has already reloaded it, so the expectations below count from here.
    const int reloads = list->reloads;

    list->onTextEntered("CorWin");
    EXPECT_EQ(list->getSearchTerm(), "corwin");
    EXPECT_STREQ(searchLabel->getString(), "CorWin");
    EXPECT_EQ(list->titles(), Names{"Corwin Gate"});
    EXPECT_EQ(list->reloads, reloads + 1);
    EXPECT_NE(list->getChildByTag(kKVHalfTableSearchMenuTag), nullptr);

    list->onTextEntered("corwin");  // the stored term again: nothing to do
    EXPECT_EQ(list->reloads, reloads + 1);
    EXPECT_STREQ(searchLabel->getString(), "CorWin");

    // Clearing empties the term, restores the prompt on the label and brings back all five rows.
    list->onClearSearchTapped(nullptr);
    EXPECT_EQ(list->getSearchTerm(), "");
    EXPECT_STREQ(searchLabel->getString(), "enter search term");
    EXPECT_EQ(list->getRowCount(), 5);
}

TEST_F(HalfTableTest, ASearchTypedInPlaceAppliesOnEnterAndKeysWaitForTheKeyboard) {
    GameList* list = open(4, 0, true);
    auto* searchLabel = static_cast<engine::CCLabelBMFont*>(list->getChildByTag(kKVHalfTableSearchLabelTag));
    // Starts the edit on the label itself, without the button that would normally lead there. The
    // four keys that follow give "gate", which only becomes the search term with key 13.
    ASSERT_TRUE(list->beginTextEdit(kKVHalfTableSearchLabelTag, searchLabel, ""));
    for (int key : {71, 65, 84, 69}) {
        pressKey(key);
    }
    EXPECT_NE(list->getChildByTag(kKVHalfTableSearchMenuTag), nullptr);
    pressKey(13);
    EXPECT_EQ(list->getSearchTerm(), "gate");
    EXPECT_EQ(list->titles(), Names{"Corwin Gate"});
    EXPECT_FALSE(list->isEditing());
    // Finishing the edit must also take the cursor label away.
    EXPECT_EQ(list->getChildByTag(kKVECursorLabelTag), nullptr);

    // While the on-screen keyboard is open the list takes no keys.
    list->setSearchEditing(true);
    // The edit itself can still begin; it is the keys that are ignored, so the text stays empty
    // and key 13 does not replace the term "gate" with nothing.
    ASSERT_TRUE(list->beginTextEdit(kKVHalfTableSearchLabelTag, searchLabel, ""));
    pressKey(65);
    pressKey(13);
    EXPECT_EQ(list->getEditText(), "");
    EXPECT_EQ(list->getSearchTerm(), "gate");
}

// Traced from the default 7: choosing 2, 5 and 47 gives 7, 5, 47, because 2 and 47 exclude each
// other. A second 47 stays, since a key of that group is only replaced, while a second 5 goes,
// which leaves 7 and 47. Key 1 then drops everything but the default and clears the search too.
TEST_F(HalfTableTest, FilterKeysToggleTheExclusiveGroupAndKeyOneResetsToTheDefault) {
    GameList* list = open(4, 7, true);
    EXPECT_EQ(list->activeKeys(), std::vector<int>{7});  // nothing remembered: the default
    list->chooseFilter(2);
    list->chooseFilter(5);
    list->chooseFilter(47);  // replaces 2 in its group
    EXPECT_EQ(list->activeKeys(), (std::vector<int>{7, 5, 47}));
    list->chooseFilter(47);  // stays
    list->chooseFilter(5);   // any other key toggles off
    EXPECT_EQ(list->activeKeys(), (std::vector<int>{7, 47}));

    list->onTextEntered("Gate");
    list->chooseFilter(1);
    EXPECT_EQ(list->activeKeys(), std::vector<int>{7});
    EXPECT_EQ(list->getSearchTerm(), "");
    auto* searchLabel = static_cast<engine::CCLabelBMFont*>(list->getChildByTag(kKVHalfTableSearchLabelTag));
    EXPECT_STREQ(searchLabel->getString(), "enter search term");
    EXPECT_TRUE(touchesDispatched());

    // The check frames follow the active keys.
    for (engine::CCMenuItemSprite* item : list->filterItems) {
        // The check sits on the item's normal image, not on the item, and it must exist for
        // inactive keys as well, only hidden.
        engine::CCNode* check = item->getNormalImage()->getChildByTag(kKVHalfTableFilterCheckTag);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->isVisible(), item->getTag() == 7) << "key " << item->getTag();
    }
}

// Remembered choices --------------------------------------------------------------

TEST_F(HalfTableTest, FilterSortAndPinSurviveReopening) {
    GameList* list = open(1, 7);
    list->chooseFilter(7);  // off: nothing but what follows
    list->chooseFilter(11);
    list->chooseFilter(5);
    list->chooseSort(kByValue);
    list->onPinTapped(nullptr);
    // Each key takes two decimal digits in the order of choosing: 11 and then 5 give 11 * 100 + 5
    // = 1105.
    EXPECT_EQ(remembered(kFilterState), 1105);
    EXPECT_EQ(remembered(kSortState), kByValue);
    EXPECT_EQ(remembered(kPinState), 1);
    list->close();
    frame();

    GameList* reopened = open(1, 7);
    // The keys come back with the last one first: 05 from the low end of 1105, then 11.
    EXPECT_EQ(reopened->activeKeys(), (std::vector<int>{5, 11}));  // and not the default 7
    EXPECT_EQ(reopened->getSortKey(), kByValue);
    EXPECT_TRUE(reopened->isPinned());
    // Categories 5 and 11 leave out Dunmore Yard, and the values 5, 10, 25, 40 give this order.
    EXPECT_EQ(reopened->titles(), (Names{"Arc Beacon", "Brisk Anchorage", "Corwin Gate", "Arden Relay"}));
    // Pinned: the first row is selected but its pane is not shown.
    EXPECT_EQ(reopened->getSelectedRow(), 0);
    EXPECT_TRUE(reopened->builtPanes.empty());
    reopened->close();
    frame();

    // A full screen ignores the remembered pin.
    GameList* fullScreen = open(4, 7);
    // The pin is still stored as 1 from the first list; mode 4 does not take it over and its pin
    // item cannot be used.
    EXPECT_FALSE(fullScreen->isPinned());
    EXPECT_FALSE(fullScreen->getPinItem()->isEnabled());
    // Clearing every filter forgets them, so the default comes back.
    fullScreen->chooseFilter(5);
    // Switching off the last active key deletes the stored row instead of writing an empty value,
    // hence the -1 below.
    fullScreen->chooseFilter(11);
    EXPECT_EQ(remembered(kFilterState), -1);
    fullScreen->close();
    frame();
    EXPECT_EQ(open(4, 7)->activeKeys(), std::vector<int>{7});
}

TEST_F(HalfTableTest, TwelveFiltersAreRememberedInThreeRows) {
    GameList* list = GameList::create(&save, 4, 0, false, true);
    show(list);
    // There are thirteen keys here, one more than fits. Three rows hold four keys of two digits
    // each, so 23 is active while the list is open but is not stored.
    const std::vector<int> keys = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (int key : keys) {
        list->chooseFilter(key);
    }
    EXPECT_EQ(remembered(kFilterState), 11121314);
    EXPECT_EQ(remembered(kFilterState2), 15161718);
    EXPECT_EQ(remembered(kFilterState3), 19202122);
    list->close();
    frame();

    // This list is not shown and no frame runs before the keys are read, so the restoring has to
    // happen within create.
    GameList* reopened = GameList::create(&save, 4, 0, false, true);
    const std::vector<int> restored = reopened->activeKeys();
    // The keys do not return in the order of choosing, so sets are compared; the end is moved back
    // by one to leave out 23.
    EXPECT_EQ(std::set<int>(restored.begin(), restored.end()), std::set<int>(keys.begin(), keys.end() - 1));
}

// Rows, taps and hovers -------------------------------------------------------------

TEST_F(HalfTableTest, HoverTouchesNeverActAsTapsOnRows) {
    GameList* list = open();
    ASSERT_EQ(list->getSelectedRow(), 0);
    EXPECT_EQ(list->paneText(), "Arden Relay");
    const CCPoint third = rowCentre(list, 2);

    hover(third);
    frame();
    EXPECT_EQ(list->getSelectedRow(), 0);
    // The single 0 comes from the automatic selection on opening; the hover must add nothing.
    EXPECT_EQ(list->builtPanes, std::vector<int>{0});

    tap(third);
    frame();
    EXPECT_EQ(list->getSelectedRow(), 2);
    EXPECT_EQ(list->builtPanes, (std::vector<int>{0, 2}));
    EXPECT_EQ(list->paneText(), "Corwin Gate");

    // A tap on the selected row changes nothing.
    tap(third);
    EXPECT_EQ(list->builtPanes.size(), 2u);
}

TEST_F(HalfTableTest, PinnedTapsRunThePinnedCommandAndUnpinningShowsThePaneAgain) {
    GameList* list = open(1);
    list->onPinTapped(nullptr);
    // Gives the pin time to take effect. The selection stays on row 0 throughout.
    advance(0.6f);
    EXPECT_EQ(list->getSelectedRow(), 0);
    tap(rowCentre(list, 1));
    EXPECT_EQ(list->commands, std::vector<std::string>{"pinned Brisk Anchorage"});
    // While pinned, a tap selects the row and runs its command but asks for no pane, so only the 0
    // from opening is here.
    EXPECT_EQ(list->builtPanes, std::vector<int>{0});

    list->onPinTapped(nullptr);
    // The pane comes back with a delay: nothing may be built after 0.4 seconds, and by 0.7 seconds
    // in all the pane of row 1, the row tapped while pinned, must be there.
    advance(0.4f);
    EXPECT_EQ(list->builtPanes, std::vector<int>{0});
    advance(0.3f);
    EXPECT_EQ(list->builtPanes, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->paneText(), "Brisk Anchorage");
}

// View 0 is the list and view 1 the detail side. A hover is enough to switch between them, and it
// leaves the selection alone.
TEST_F(HalfTableTest, ThePageKeysFollowTheLastTouchedSide) {
    GameList* list = open();
    KVScrollController* controller = list->getScrollController();
    EXPECT_EQ(controller->getActiveView(), 1);  // the first row's pane was shown
    hover(rowCentre(list, 1));
    EXPECT_EQ(controller->getActiveView(), 0);
    EXPECT_EQ(list->getSelectedRow(), 0);
    hover(uitest::worldCentre(list->getDetailFrame()));
    EXPECT_EQ(controller->getActiveView(), 1);
}

// The pin belongs to the mode here and is not a choice by the player, so nothing is written to the
// save, yet the pin item stays usable. As with any pinned list, the first row is selected without
// its pane.
TEST_F(HalfTableTest, AModeThreeListStartsPinnedWithoutACloseButton) {
    GameList* list = open(3);
    EXPECT_TRUE(list->isPinned());
    EXPECT_FALSE(list->getCloseItem()->getParent()->isVisible());
    EXPECT_TRUE(list->getPinItem()->isEnabled());
    EXPECT_EQ(list->getSelectedRow(), 0);
    EXPECT_TRUE(list->builtPanes.empty());
    EXPECT_EQ(remembered(kPinState), -1);
}

TEST_F(HalfTableTest, AnEmptyListShowsItsTextAndNoPane) {
    GameList* list = open();
    list->onTextEntered("nowhere");
    EXPECT_EQ(list->getRowCount(), 0);
    EXPECT_TRUE(list->getEmptyLabel()->isVisible());
    EXPECT_STREQ(list->getEmptyLabel()->getString(), "No beacons in range.");
    EXPECT_FALSE(list->getActionButton()->isEnabled());
    // The pane layer itself remains and is only emptied, so the name of the last selected row
    // cannot linger.
    EXPECT_EQ(list->getCompactPane()->getChildrenCount(), 0u);

    // Entering an empty text counts as clearing the search; the first row is selected again and
    // its pane is rebuilt.
    list->onTextEntered("");
    EXPECT_EQ(list->getSelectedRow(), 0);
    EXPECT_EQ(list->paneText(), "Arden Relay");
}

TEST_F(HalfTableTest, ActionItemsRunTheirCommands) {
    GameList* list = open();
    list->chooseCommand(1);
    list->chooseCommand(3);
    list->chooseCommand(6);
    list->chooseCommand(9);
    // Just one of the four commands reaches onRowAction, and it does so for the automatically
    // selected row 0.
    EXPECT_EQ(list->commands, std::vector<std::string>{"action Arden Relay"});
}

TEST_F(HalfTableTest, ClosingAnOverlayTellsItsHostAndTheBackKeyWaitsForTheKeyboard) {
    RecordingHost host;
    GameList* list = GameList::create(&save, 1, 0, false);
    list->setOverlayDelegate(&host);
    show(list);
    // The selection goes to the host whether or not the list is pinned; the route is held back
    // until it is, so the first call leaves highlights at 0 and the one after the pin makes it 1.
    list->sendSelectionToMap(12);
    list->sendRouteToMap(CCPoint(3, 4), false);  // only while pinned
    EXPECT_EQ(host.hooked, std::vector<int>{12});
    EXPECT_EQ(host.highlights, 0);
    list->onPinTapped(nullptr);
    list->sendRouteToMap(CCPoint(3, 4), false);
    EXPECT_EQ(host.highlights, 1);

    // With the keyboard flag set, the back key must neither tell the host nor take the list off
    // the scene.
    list->setSearchEditing(true);
    backKey();
    EXPECT_EQ(host.closed, 0);
    EXPECT_NE(list->getParent(), nullptr);
    list->setSearchEditing(false);
    backKey();
    EXPECT_EQ(host.closed, 1);
    // The list's own removal is checked after a frame; this host did nothing to remove it.
    frame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Back with a box open closes the box alone; the next Back closes the list.
TEST_F(HalfTableTest, TheBackKeyClosesAnOpenBoxBeforeTheList) {
    RecordingHost host;
    GameList* list = GameList::create(&save, 1, 0, false);
    list->setOverlayDelegate(&host);
    show(list);
    // Opens the filter box the way its button does, with no sender.
    list->onFilterButton(nullptr);
    ASSERT_TRUE(list->getFilterDropdown()->isVisible());
    backKey();
    EXPECT_FALSE(list->getFilterDropdown()->isVisible());
    EXPECT_EQ(host.closed, 0);
    EXPECT_NE(list->getParent(), nullptr);
    backKey();
    EXPECT_EQ(host.closed, 1);
}

TEST_F(HalfTableTest, AHostThatRemovesTheListAsItClosesLeavesNothingFreedInUse) {
    // The close button's tap and the back key: each ends in the host's
    // removal while the list's own call is still running.
    for (bool byKey : {false, true}) {
        RemovingHost host;
        GameList* list = GameList::create(&save, 4, 0, false);
        // Set before the list is shown, so that either way of closing finds it.
        host.list = list;
        list->setOverlayDelegate(&host);
        show(list);
        frame();
        if (byKey) {
            backKey();
        } else {
            ASSERT_NE(list->getCloseItem(), nullptr);
            tap(worldCentre(list->getCloseItem()));
        }
        EXPECT_EQ(host.closed, 1) << (byKey ? "back key" : "close button");
        // The host lives for one pass of the loop only, so the list that points to it has to be
        // gone by the end of the pass.
        frame();
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

// Layout ---------------------------------------------------------------------------

TEST_F(HalfTableTest, LaysOutForTheScreenAndNeverBelowItsSmallestSize) {
    // The size is set before the list is opened, since the list lays itself out for the window it
    // finds. At 1024 by 768 the panel starts at 20, 50: the table frame's 668 is 768 less 50 above
    // and below, and the detail frame ends at 355 + 629 = 984, which is 1024 less 20 on each side.
    setWindowSize(1024, 768);
    GameList* list = open();
    EXPECT_EQ(list->getTableFrameSize().width, 425);
    EXPECT_EQ(list->getTableFrameSize().height, 668);
    EXPECT_EQ(list->getDetailOrigin().x, 355);
    EXPECT_EQ(list->getDetailOrigin().y, 3);
    EXPECT_EQ(list->getDetailFrameSize().width, 629);
    EXPECT_EQ(list->getDetailFrameSize().height, 658);
    EXPECT_EQ(list->getDetailContentSize().width, 529);
    EXPECT_EQ(list->getDetailContentSize().height, 574);
    // The view is as wide as the row width set in initList. Five rows of 60 take 300 of its 460,
    // so all of them are in view.
    EXPECT_EQ(list->getTableView()->getViewSize().width, 335);
    EXPECT_EQ(list->getTableView()->getViewSize().height, 460);
    EXPECT_EQ(list->getTableView()->getPosition().x, 38);
    EXPECT_EQ(list->getTableView()->getPosition().y, 66);
    EXPECT_EQ(list->getPanelLayer()->getPosition().x, 20);
    EXPECT_EQ(list->getPanelLayer()->getPosition().y, 50);
    list->close();
    frame();

    // Margins as above would leave 860 by 600, below the smallest panel of 901 by 620. The height
    // is centred, (700 - 620) / 2 = 40, and the width, one more than the window, starts at 0.
    setWindowSize(900, 700);
    GameList* small = open();
    EXPECT_EQ(small->getPanelSize().width, 901);
    EXPECT_EQ(small->getPanelSize().height, 620);
    EXPECT_EQ(small->getPanelLayer()->getPosition().x, 0);
    EXPECT_EQ(small->getPanelLayer()->getPosition().y, 40);
}

// The new-game variant -------------------------------------------------------------

TEST_F(HalfTableTest, TheNewGameListHasNoRowActionsAndKeepsThePaneForARowWithout) {
    NewGameList* preview = NewGameList::create();
    // Added after create, whose first reload has already run, so it only affects panes asked for
    // later, such as that of row 2 below.
    preview->rowsWithoutPane.push_back("Corwin Gate");
    show(preview);
    frame();
    EXPECT_EQ(preview->getMaxTextLength(), 25);
    EXPECT_EQ(preview->getSearchPrompt(), "");

    preview->chooseCommand(4);
    preview->chooseCommand(1);
    EXPECT_TRUE(preview->commands.empty());
    // Still having a parent shows that neither command closed the list.
    EXPECT_NE(preview->getParent(), nullptr);

    tap(rowCentre(preview, 2));
    EXPECT_EQ(preview->getSelectedRow(), 2);
    EXPECT_EQ(preview->paneText(), "Arden Relay");  // the previous pane stays

    // The in-game list is opened beside it to show that the text length and the prompt differ
    // between the two bases.
    GameList* list = open();
    EXPECT_EQ(list->getMaxTextLength(), 32);
    EXPECT_EQ(list->getSearchPrompt(), "Enter a search string to further filter the list.");
}

}  // namespace
