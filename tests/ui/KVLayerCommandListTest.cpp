// The orders screen base: its layout for the window, rows drawn from their
// items in new and recycled cells, taps on rows and tabs (a passing pointer
// never taps), the back key with and without a dialog, the information
// column and its scroll keys, and the talent order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "models/KVETalentModel.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"
#include "platform/KeyCodeTable.h"

namespace uitest {
namespace {

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCTableView;
using engine::extension::CCTableViewCell;

// Geometry as text, so a failed comparison shows both values.
std::string str(const CCPoint& p) {
    // std::to_string prints six decimals, so two geometries count as equal when they agree to that
    // many places.
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}
std::string str(const CCSize& s) {
    return "(" + std::to_string(s.width) + " x " + std::to_string(s.height) + ")";
}
std::string str(const engine::CCRect& r) {
    return str(r.origin) + " " + str(r.size);
}

// The tab pictures the tests' screen uses, standing in for a combat screen's.
const char* const kTabPrefixes[] = {"test_tab_orders", "test_tab_ship", "test_tab_log"};
// Ids pair with the prefixes above by index. They are not positions: the menu finds a tab by its
// id as a tag, and the gaps expose code that takes one for the other.
const int kTabIds[] = {1, 3, 7};

// Registers "<prefix>_normal/_pressed/_disabled/_selected.png" for every
// tab prefix, drawn with an existing button frame.
void addTabFrames() {
    // The ASSERT below only leaves this function, so a missing model frame fails the test while
    // SetUp itself carries on.
    engine::CCSpriteFrameCache* cache = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    engine::CCSpriteFrame* model = cache->spriteFrameByName("btn_minigameblue2_normal.png");
    ASSERT_NE(model, nullptr);
    const engine::CCRect rect = model->getRect();
    // The entries imitate a sprite sheet property list of format 2, where rectangles and sizes are
    // strings. A rectangle at (10, 20) of 64 by 32 becomes "{{10,20},{64,32}}". Three prefixes
    // with four states give twelve frames, all showing the same part of one texture.
    engine::CCDictionary* frames = engine::CCDictionary::create();
    for (const char* prefix : kTabPrefixes) {
        for (const char* state : {"normal", "pressed", "disabled", "selected"}) {
            engine::CCDictionary* frame = engine::CCDictionary::create();
            frame->setObject(engine::CCString::createWithFormat(
                                 "{{%d,%d},{%d,%d}}", static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                 static_cast<int>(rect.size.width), static_cast<int>(rect.size.height)),
                             "frame");
            frame->setObject(engine::CCString::create("{0,0}"), "offset");
            frame->setObject(engine::CCString::createWithFormat("{%d,%d}", static_cast<int>(rect.size.width),
                                                                static_cast<int>(rect.size.height)),
                             "sourceSize");
            frames->setObject(frame, std::string(prefix) + "_" + state + ".png");
        }
    }
    engine::CCDictionary* metadata = engine::CCDictionary::create();
    // The format number belongs in the metadata because the loader uses it to decide how the frame
    // entries are read.
    metadata->setObject(engine::CCString::create("2"), "format");
    engine::CCDictionary* sheet = engine::CCDictionary::create();
    sheet->setObject(frames, "frames");
    sheet->setObject(metadata, "metadata");
    // The rectangles were taken from the model frame, so they are valid only together with that
    // frame's texture.
    cache->addSpriteFramesWithDictionary(sheet, model->getTexture());
}

// One command row.
struct Row {
    // Tests fill rows by position, as in {"Evade", 2, 1} for title, itemId and refId. Reordering
    // these fields would change such rows without a compile error.
    std::string title;
    int itemId = 1;  // 1 a plain command, otherwise a talent
    // -1, like an index past the end of the talents, names no talent; a tap on such a row is
    // expected to do nothing.
    int refId = -1;  // the talent's index
    int disabled = 0;
    // 0 means no badge, -1 a faint one and other values a badge at full strength.
    int talentId = 0;
    int count = 0;
    // Either a whole frame name ending in .png or a button prefix to which "_normal.png" is added.
    std::string imageName = "btn_minigameblue2";
};

// An orders screen that records what the base hands it.
class TestOrders : public KVLayerCommandList {
public:
    static TestOrders* create() {
        // After autorelease the caller owns nothing: the screen lives on only if something retains
        // it, which openScreen does by adding it to a scene in the same frame.
        auto* screen = new TestOrders();
        screen->init();
        screen->autorelease();
        CCArray* tabs = CCArray::create();
        for (int i = 0; i < 3; ++i) {
            KVEGenericTableItem* tab = KVEGenericTableItem::create();
            tab->setItemId(kTabIds[i]);
            tab->setImageName(kTabPrefixes[i]);
            tab->setTitle("Tab");
            tab->setText("A tab of the test screen.");
            tabs->addObject(tab);
        }
        // The tabs are handed over before initCommandList runs, so they are in place while the
        // base sets the screen up.
        screen->setTabs(tabs);
        screen->initCommandList("Pirate Raider");
        return screen;
    }

    void buildTabPane(int tabId) override {
        // This override only records the call and shows panes. The hiding of the other panes that
        // the tab tests expect therefore has to come from the base.
        builtTabs.push_back(tabId);
        if (tabId == kKVOrdersTab) {
            getOrdersPane()->setVisible(true);
            getHoverLayer()->setVisible(true);
        } else {
            getTabPane()->setVisible(true);
        }
    }
    // Nothing is built here because the tests supply their rows through setRows.
    void buildCommands() override {}
    // The talent is kept as a plain pointer without a retain, so it may be compared only while the
    // talents array is alive.
    void useTalent(int row, KVETalentModel* talent) override { talentUses.emplace_back(row, talent); }
    void chooseCommand(int row) override { commandChoices.push_back(row); }
    void onDialogResult(int dialogId, int result) override { dialogResults.emplace_back(dialogId, result); }

    // The talents may be null when no row refers to one. The rows' refId values are indexes into
    // that array.
    void setRows(const std::vector<Row>& rows, CCArray* talents) {
        CCArray* commands = CCArray::create();
        for (const Row& row : rows) {
            KVEGenericTableItem* item = KVEGenericTableItem::create();
            item->setTitle(row.title);
            item->setText("Text of " + row.title);
            item->setCornerText("corner");
            item->setItemId(row.itemId);
            item->setRefId(row.refId);
            item->setDisabled(row.disabled);
            item->setTalentId(row.talentId);
            item->setCount(row.count);
            item->setImageName(row.imageName);
            commands->addObject(item);
        }
        setCommands(commands);
        setTalents(talents);
        // The count is kept apart from the array and must match it. Commands, talents and count
        // are all set before reloadData, since the reload draws the cells from them.
        setCommandCount(static_cast<int>(rows.size()));
        getTableView()->reloadData();
    }

    std::vector<int> builtTabs;
    std::vector<std::pair<int, KVETalentModel*>> talentUses;
    std::vector<int> commandChoices;
    std::vector<std::pair<int, int>> dialogResults;
};

class KVLayerCommandListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The frames must be registered before a TestOrders is created, because its tabs name
        // these pictures.
        addTabFrames();
    }

    // The screen in a scene of its own above the fixture's, as a game
    // screen opens, with its transition finished.
    TestOrders* openScreen(float width = kDefaultWidth, float height = kDefaultHeight) {
        // The window size is set before the screen is created, since the panel is laid out for the
        // window it finds.
        setWindowSize(width, height);
        engine::CCScene* next = engine::CCScene::create();
        TestOrders* screen = TestOrders::create();
        next->addChildKeepZ(screen);
        // The pushed scene lies on the fixture's, so the stack holds two. Tests that open a screen
        // in a loop pop it and run a frame before the next round.
        director->pushScene(next);
        frame();
        // Input is switched on explicitly so that taps and keys reach the screen at once.
        screen->setInputEnabled(true);
        return screen;
    }

    // The cast is unchecked and an id without a button gives null, so pass only ids from kTabIds.
    static engine::CCMenuItemSprite* tabButton(TestOrders* screen, int tabId) {
        return static_cast<engine::CCMenuItemSprite*>(screen->getTabMenu()->getChildByTag(tabId));
    }

    static bool tabMarked(TestOrders* screen, int tabId) {
        // The mark is a child of the button's normal picture and is shown or hidden, so its
        // presence alone says nothing about the selection.
        return tabButton(screen, tabId)->getNormalImage()->getChildByTag(kKVCommandListTabSelectedTag)->isVisible();
    }

    static CCTableViewCell* cellOf(TestOrders* screen, unsigned int row) {
        // The table has cells only for rows in view; for other rows this is null.
        return screen->getTableView()->cellAtIndex(row);
    }

    // The row must be in view. In a 2048 by 1536 window, rows are 1454 by 110, so the local point
    // (727, 55) is converted to world coordinates for the tap.
    static CCPoint rowCentre(TestOrders* screen, unsigned int row) {
        CCTableViewCell* cell = cellOf(screen, row);
        return cell->convertToWorldSpace(
            CCPoint(static_cast<float>(screen->getRowWidth()) / 2, static_cast<float>(screen->getRowHeight()) / 2));
    }

    static CCArray* talents(int count) {
        CCArray* array = CCArray::create();
        for (int i = 0; i < count; ++i) {
            array->addObject(KVETalentModel::create());
        }
        return array;
    }
};

// Layout ------------------------------------------------------------------------

TEST_F(KVLayerCommandListTest, ThePanelIsLaidOutForTheWindow) {
    struct Case {
        float width, height;
        CCPoint panelAt;
        CCSize panel, inner;
    };
    // The expected values follow from each other: the inner size is the panel less 56 and 191, as
    // in 954 - 56 = 898 and 688 - 191 = 497. The panel's height is the window's less 80. At 600
    // that would be 520, but the panel gains 50 at each end: 620 high, with its y dropping from 34
    // to -16.
    const Case cases[] = {
        {2048, 1536, CCPoint(264, 34), CCSize(1520, 1456), CCSize(1464, 1265)},
        {1024, 768, CCPoint(35, 34), CCSize(954, 688), CCSize(898, 497)},
        // Below 700 points the panel reaches out evenly at top and bottom.
        {1024, 600, CCPoint(35, -16), CCSize(954, 620), CCSize(898, 429)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width * 10000 + c.height);
        TestOrders* screen = openScreen(c.width, c.height);
        EXPECT_EQ(str(screen->getPanel()->getPosition()), str(c.panelAt));
        EXPECT_EQ(str(screen->getPanelSize()), str(c.panel));
        EXPECT_EQ(str(screen->getInnerSize()), str(c.inner));
        EXPECT_EQ(str(screen->getInnerOrigin()), str(CCPoint(30, 52)));
        // The rows are as wide as the list that shows them.
        EXPECT_EQ(screen->getRowWidth(), static_cast<int>(c.inner.width - 10));
        EXPECT_EQ(screen->getRowHeight(), 110);
        CCTableView* table = screen->getTableView();
        // The list gives up 172 of the inner height. At 1024 by 768 that leaves 325, a little
        // under three rows of 110.
        EXPECT_EQ(str(table->getViewSize()), str(CCSize(c.inner.width - 10, c.inner.height - 172)));
        EXPECT_EQ(str(table->getPosition()), str(CCPoint(5, 4)));
        EXPECT_EQ(screen->getCurrentTab(), 1);
        director->popScene();
        frame();
    }
}

// Rows --------------------------------------------------------------------------

TEST_F(KVLayerCommandListTest, RowsShowTheirItemsInNewAndRecycledCells) {
    TestOrders* screen = openScreen();
    std::vector<Row> rows;
    // The different remainders mix the states. Row 5 is enabled with a faint badge and a count of
    // 1; row 7 is disabled with a full badge and a count of 3. Neighbours differ, so a recycled
    // cell usually has to change most of its parts.
    for (int i = 0; i < 30; ++i) {
        Row row;
        row.title = "Row " + std::to_string(i);
        row.disabled = i % 3 == 1 ? 1 : 0;
        row.talentId = i % 3 == 2 ? -1 : i % 2;
        row.count = i % 4;
        row.imageName = i % 2 == 0 ? "clist_result_loot.png" : "btn_minigameblue2";
        rows.push_back(row);
    }
    // The selection is set first because setRows ends in a reload, which draws the highlight.
    screen->setSelectedRow(4);
    screen->setRows(rows, nullptr);

    // Both the shown and the hidden parts are checked, since a recycled cell still holds the
    // children of its previous row. A part that is switched on but never off would pass in a new
    // cell and fail here.
    auto check = [&](unsigned int index) {
        SCOPED_TRACE(index);
        CCTableViewCell* cell = cellOf(screen, index);
        ASSERT_NE(cell, nullptr);
        const Row& row = rows[index];
        const bool enabled = row.disabled == 0;
        const struct {
            int tag;
            bool visible;
        } labels[] = {{kKVCommandRowTitleTag, enabled},  {kKVCommandRowDisabledTitleTag, !enabled},
                      {kKVCommandRowTextTag, enabled},   {kKVCommandRowDisabledTextTag, !enabled},
                      {kKVCommandRowCornerTag, enabled}, {kKVCommandRowCountTag, row.count > 0}};
        for (const auto& label : labels) {
            EXPECT_EQ(cell->getChildByTag(label.tag)->isVisible(), label.visible) << "tag " << label.tag;
        }
        // The enabled title's text is checked for disabled rows too, although that label is hidden
        // then: the text is set either way.
        EXPECT_EQ(std::string(static_cast<CCLabelBMFont*>(cell->getChildByTag(kKVCommandRowTitleTag))->getString()),
                  row.title);
        if (row.count > 0) {
            EXPECT_EQ(std::string(static_cast<CCLabelBMFont*>(cell->getChildByTag(kKVCommandRowCountTag))->getString()),
                      "x" + std::to_string(row.count));
        }
        auto* badge = static_cast<engine::CCSprite*>(cell->getChildByTag(kKVCommandRowBadgeTag));
        EXPECT_EQ(badge->isVisible(), row.talentId != 0);
        if (row.talentId != 0) {
            // An opacity of 92 out of 255 is roughly a third, the faint badge for a talentId of
            // -1.
            EXPECT_EQ(badge->getOpacity(), row.talentId == -1 ? 92 : 255);
        }
        EXPECT_EQ(cell->getChildByTag(kKWGTagRowHighlight)->isVisible(), index == 4u);
        // Whole frame names stay; prefixes get "_normal.png".
        const std::string frameName =
            row.imageName.find(".png") != std::string::npos ? row.imageName : row.imageName + "_normal.png";
        engine::CCSpriteFrame* frame =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
        ASSERT_NE(frame, nullptr) << frameName;
        auto* picture = static_cast<engine::CCSprite*>(cell->getChildByTag(kKVCommandRowPictureTag));
        // The picture is recognised by its rectangle in the texture, which must equal that of the
        // named frame.
        EXPECT_EQ(str(picture->getTextureRect()), str(frame->getRect()));
    };
    CCTableView* table = screen->getTableView();
    const unsigned int firstShown = table->getUsedCellCount();
    ASSERT_GT(firstShown, 2u);
    // If all 30 rows fitted, nothing would be recycled and the second half of the test would prove
    // nothing.
    ASSERT_LT(firstShown, 30u);
    std::vector<CCTableViewCell*> firstCells;
    for (unsigned int i = 0; i < firstShown; ++i) {
        check(i);
        firstCells.push_back(cellOf(screen, i));
    }
    // Scrolling to the end recycles the first cells for the last rows.
    table->setContentOffset(CCPoint(0, 0), false);
    int recycled = 0;
    // The loop begins one row after the first that the used cells could reach: with 4 cells in use
    // it checks rows 27 to 29.
    for (unsigned int i = 30 - table->getUsedCellCount() + 1; i < 30; ++i) {
        check(i);
        // A cell counts as recycled when its pointer was already among those of the first rows.
        recycled += std::count(firstCells.begin(), firstCells.end(), cellOf(screen, i)) > 0 ? 1 : 0;
    }
    EXPECT_GT(recycled, 0);
}

// The texts of one list read at one size: the size at which the longest
// keeps within its row, whichever row holds it and whether it is enabled
// (italic) or not, and full size when every text fits.
TEST_F(KVLayerCommandListTest, EveryRowsTextIsDrawnAtTheSizeTheLongestNeeds) {
    const std::string shortText = "Close to combat range!";
    std::string longText;
    for (int i = 0; i < 4; ++i) {
        longText += "We can still our engines and allow the ship to approach and board us. ";
    }
    struct Case {
        // Each case changes where the long text stands or whether its row is disabled, because the
        // shared size must come from the whole list and not from the first or the enabled rows.
        const char* name;
        std::vector<std::pair<std::string, int>> rows;  // text, disabled
        bool shrunk;
    };
    const Case cases[] = {
        {"short texts", {{shortText, 0}, {shortText, 1}}, false},
        {"the long text last", {{shortText, 0}, {longText, 0}}, true},
        {"the long text first", {{longText, 0}, {shortText, 0}, {shortText, 1}}, true},
        {"the long text disabled", {{shortText, 0}, {longText, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestOrders* screen = openScreen();
        std::vector<Row> rows;
        for (const auto& each : c.rows) {
            Row row;
            row.title = "Order";
            row.disabled = each.second;
            rows.push_back(row);
        }
        screen->setRows(rows, nullptr);
        for (unsigned int i = 0; i < rows.size(); ++i) {
            // setRows has already drawn the list with its own short texts. Replacing them on the
            // items and reloading also shows that the size is worked out again on each reload and
            // not kept from the first.
            static_cast<KVEGenericTableItem*>(screen->getCommands()->objectAtIndex(i))->setText(c.rows[i].first);
        }
        screen->getTableView()->reloadData();
        std::vector<float> scales;
        for (unsigned int i = 0; i < rows.size(); ++i) {
            CCTableViewCell* cell = cellOf(screen, i);
            ASSERT_NE(cell, nullptr);
            // Enabled and disabled rows use separate labels, so the scale is read from the one
            // that is visible.
            auto* text = static_cast<CCLabelBMFont*>(
                cell->getChildByTag(rows[i].disabled == 0 ? kKVCommandRowTextTag : kKVCommandRowDisabledTextTag));
            scales.push_back(text->getScale());
            // Drawn within the row, under the title.
            EXPECT_LE(text->getContentSize().height * text->getScale(), screen->getRowHeight() - 50) << "row " << i;
        }
        for (float scale : scales) {
            EXPECT_FLOAT_EQ(scale, scales[0]) << "texts of one list in two sizes";
        }
        // The loop above has tied every scale to the first, so checking that one settles it for
        // the whole list.
        EXPECT_EQ(scales[0] < 1.0f, c.shrunk);
        director->popScene();
        frame();
    }
}

TEST_F(KVLayerCommandListTest, RowTapsGoToTheirHooks) {
    // The large window makes the list 1265 - 172 = 1093 high, enough for nine whole rows, so all
    // five can be tapped without scrolling.
    TestOrders* screen = openScreen(2048, 1536);
    CCArray* talentRows = talents(2);
    screen->setRows({{"Attack"},             // a command
                     {"Evade", 2, 1},        // talent 1
                     {"Barred", 1, -1, 1},   // disabled
                     {"Lost talent", 2, 5},  // names no talent
                     {"No talent", 2, -1}},
                    talentRows);
    for (unsigned int row = 0; row < 5; ++row) {
        tap(rowCentre(screen, row));
        // Checked after each row, including the three whose tap leads nowhere, because those must
        // not leave the input switched off.
        EXPECT_TRUE(touchesDispatched()) << "input comes back after row " << row;
    }
    // Only row 0 reaches chooseCommand. The disabled row shares its itemId of 1 and is held back
    // by its flag alone.
    EXPECT_EQ(screen->commandChoices, std::vector<int>{0});
    ASSERT_EQ(screen->talentUses.size(), 1u);
    EXPECT_EQ(screen->talentUses[0].first, 1);
    // The talent handed over is the one at the row's refId. The rows with refId 5 and -1 lie
    // outside the array of two and must not call the hook.
    EXPECT_EQ(screen->talentUses[0].second, talentRows->objectAtIndex(1));
}

TEST_F(KVLayerCommandListTest, APassingPointerTapsNoRowAndNoTab) {
    TestOrders* screen = openScreen(2048, 1536);
    // Both rows would answer a tap, one through each hook, so the empty records below can only
    // mean that hovering triggered nothing.
    screen->setRows({{"Attack"}, {"Evade", 2, 0}}, talents(1));
    hover(rowCentre(screen, 0));
    hover(rowCentre(screen, 1));
    hover(worldCentre(tabButton(screen, 3)));
    EXPECT_TRUE(screen->commandChoices.empty());
    EXPECT_TRUE(screen->talentUses.empty());
    EXPECT_TRUE(screen->builtTabs.empty());
    EXPECT_EQ(screen->getCurrentTab(), 1);
}

// Tabs and keys -----------------------------------------------------------------

TEST_F(KVLayerCommandListTest, ATabTapSwitchesPanesAndBackReturnsToTheOrders) {
    TestOrders* screen = openScreen();
    EXPECT_EQ(screen->getOrdersTabButton(), tabButton(screen, 1));
    EXPECT_TRUE(tabMarked(screen, 1));
    EXPECT_FALSE(tabMarked(screen, 3));

    tap(worldCentre(tabButton(screen, 3)));
    // The list holds only 3: opening the screen on the orders does not go through buildTabPane.
    EXPECT_EQ(screen->builtTabs, std::vector<int>{3});
    EXPECT_EQ(screen->getCurrentTab(), 3);
    EXPECT_FALSE(screen->getOrdersPane()->isVisible());
    EXPECT_FALSE(screen->getHoverLayer()->isVisible());
    EXPECT_FALSE(tabMarked(screen, 1));
    EXPECT_TRUE(tabMarked(screen, 3));

    // From tab 3 to tab 7 the old pane is emptied.
    screen->getTabPane()->addChildKeepZ(CCNode::create());
    tap(worldCentre(tabButton(screen, 7)));
    // The test's buildTabPane adds nothing, so a child left here could only be the node put in
    // before the switch.
    EXPECT_EQ(screen->getTabPane()->getChildrenCount(), 0u);
    EXPECT_TRUE(tabMarked(screen, 7));
    EXPECT_FALSE(tabMarked(screen, 3));

    backKey();
    // The back key returns to the orders through the same hook as a tap, which adds the final 1.
    EXPECT_EQ(screen->builtTabs, (std::vector<int>{3, 7, 1}));
    EXPECT_EQ(screen->getCurrentTab(), 1);
    EXPECT_TRUE(screen->getOrdersPane()->isVisible());
    EXPECT_TRUE(tabMarked(screen, 1));
    // Still two scenes: away from the orders, the back key changes the tab and does not leave the
    // screen.
    EXPECT_EQ(director->getSceneStackCount(), 2u);

    // Back on the orders leaves the screen with a short fade.
    backKey();
    // Input is off as soon as leaving begins, so no tap can land during the fade. The scene is
    // popped only when the fade ends, within the 0.3 seconds advanced below.
    EXPECT_FALSE(touchesDispatched());
    advance(0.3f);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

TEST_F(KVLayerCommandListTest, TheBackKeyCancelsAnOpenDialogAndStays) {
    // Without a dialog the key would leave the screen from tab 1 and return to the orders from tab
    // 3. Both are tried, because the dialog must take precedence over either.
    for (int tab : {1, 3}) {
        SCOPED_TRACE(tab);
        TestOrders* screen = openScreen();
        if (tab != 1) {
            tap(worldCentre(tabButton(screen, tab)));
        }
        screen->showDialog(6, "btn_yes", "btn_no", "", "Surrender?", "The raiders demand your cargo.", "", screen);
        backKey();
        // Cancelling reports the dialog's own id, 6, with -1 as the result, and does so exactly
        // once.
        EXPECT_EQ(screen->dialogResults, (std::vector<std::pair<int, int>>{{6, -1}}));
        EXPECT_EQ(screen->getDialogId(), 0);
        EXPECT_EQ(screen->getDialogNode(), nullptr);
        EXPECT_EQ(screen->getCurrentTab(), tab);
        // This is the time in which the leaving fade would have finished, so a screen wrongly on
        // its way out would be gone by the next check.
        advance(0.3f);
        EXPECT_EQ(director->getSceneStackCount(), 2u);
        director->popScene();
        frame();
    }
}

TEST_F(KVLayerCommandListTest, TheInformationColumnScrollsOnItsKeys) {
    TestOrders* screen = openScreen();
    tap(worldCentre(tabButton(screen, 3)));
    KVELinearLayer* column = KVELinearLayer::create();
    // Twenty lines make the column taller than its view; a column that fits would have nothing to
    // scroll.
    for (int i = 0; i < 20; ++i) {
        column->addNode(engine::CCLabelBMFont::create("A line of the ship's record.", "fonts/kvx_font_body.fnt"));
    }
    screen->showInfoContent(column);
    ASSERT_TRUE(screen->isInfoScrollAttached());
    CCScrollViewHover* view = screen->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    const CCSize inner = screen->getInnerSize();
    // The width loses its fraction and the height does not: an inner size of 898 by 497 gives a
    // view of 878 by 487.
    EXPECT_EQ(str(view->getViewSize()),
              str(CCSize(static_cast<float>(static_cast<int>(inner.width - 20)), inner.height - 10)));
    // The offset runs from this negative value up to 0. A column 600 high in a view of 487 would
    // have a lowest offset of -113, and this is where the view starts.
    const float lowest = view->minContainerOffset().y;
    // The margin of 50 leaves room for more than one step of 25, so the single step tested below
    // can't be cut short by the limit at 0.
    ASSERT_LT(lowest, -50) << "the column must be taller than the view";
    EXPECT_FLOAT_EQ(view->getContentOffset().y, lowest);

    // The view is already at its lowest offset, so this key must leave it there.
    pressKey(platform::KeyCodeTable::kScrollUp);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, lowest) << "not below the lowest offset";
    pressKey(platform::KeyCodeTable::kScrollDown);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, lowest + 25);
    // Keys other than the two scroll keys do not move the column.
    pressKey(65);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, lowest + 25);
    // 200 presses of 25 add up to 5000, far beyond what twenty lines need, so the offset must stop
    // at 0.
    for (int i = 0; i < 200; ++i) {
        pressKey(platform::KeyCodeTable::kScrollDown);
    }
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0) << "not above the top";

    // A second column reuses the view; leaving the tab hides it.
    screen->showInfoContent(KVELinearLayer::create());
    EXPECT_EQ(screen->getScrollView(), view);
    // The back key goes from tab 3 to the orders here, and the information view has to be hidden
    // along with its tab.
    backKey();
    EXPECT_FALSE(view->isVisible());
}

TEST_F(KVLayerCommandListTest, TalentsSortByResultTypeThenByTalentTypeDescending) {
    struct Case {
        int resultA, typeA, resultB, typeB;
        bool aFirst;
    };
    // The lower result type wins whatever the talent types are, so 1/5 comes before 2/9. On a tie
    // the higher talent type goes first, so 3/7 comes before 3/4. Two equal talents must give
    // false, because a sort needs a strict order in which nothing precedes its equal.
    const Case cases[] = {
        {1, 5, 2, 9, true}, {2, 9, 1, 5, false}, {3, 7, 3, 4, true}, {3, 4, 3, 7, false}, {3, 4, 3, 4, false},
    };
    for (const Case& c : cases) {
        KVETalentModel* a = KVETalentModel::create();
        a->setResultType(c.resultA);
        a->setTalentType(c.typeA);
        KVETalentModel* b = KVETalentModel::create();
        b->setResultType(c.resultB);
        b->setTalentType(c.typeB);
        // talentOrder is static and depends only on the two models, so no screen is opened for it.
        EXPECT_EQ(KVLayerCommandList::talentOrder(a, b), c.aFirst)
            << c.resultA << "/" << c.typeA << " vs " << c.resultB << "/" << c.typeB;
    }
}

}  // namespace
}  // namespace uitest
