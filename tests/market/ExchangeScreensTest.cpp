// The exchange's screens on a launched captain's save, headless: the layout
// check of both screens in their states (Sell All panel, consignment detail,
// sale report, empty hold, both buy tabs with a selected row, a black
// market) at the desktop, phone and tablet sizes; the tabs handing over to
// each other; and the trader's road: cargo bought at one zone and sold at
// another through the screens, with money, hold and both zones' economy
// rows checked in the committed save. The road keeps a screenshot of each
// screen (market-*.png in the test's working folder).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "MarketFixture.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCTableView.h"
#include "game/market/KVExchangeOwner.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeBuyCell.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/market/KVZoneExchangeSellCell.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "platform/GameAudio.h"
#include "platform/GameAudioLastEffect.h"
#include "platform/Screenshot.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/support/HeadlessStage.h"
#include "ui/base/CCScrollViewHover.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"

namespace {

// Opens the exchange's sell and buy screens on a headless stage over a real save and drives them
// through their own handlers. The fixture brings up the stage and then the market, and its helpers
// create a screen, add it to the running scene and advance time until it has settled. One table of
// screen states feeds three parameterised suites, which check labels, buttons and trade ban
// warnings at each design size. The remaining tests set up the zone, purse or hold first, open a
// screen after that, and read back pane texts, models and saved rows. Screens take raw pointers to
// the fixture's zone and map, so those must outlive them.
constexpr int kElectronics = 26;    // made at industrial zones (5), wanted at mining zones (-3)
constexpr int kSyntheticFood9 = 9;  // wanted at mining zones
constexpr int kNarcotics = 35;      // legal 3

// Keeps what a closing black market reports, so a test can tell that the owner was called and not
// the zone hub.
class RecordingOwner : public KVExchangeOwner {
public:
    void onChildAction(int type, int value) override { actions.emplace_back(type, value); }
    std::vector<std::pair<int, int>> actions;
};

class ExchangeScreenFixture : public MarketFixture, protected HeadlessStage {
public:
    void SetUp() override {
        // An ASSERT inside a helper returns from that helper alone; the wrapper makes a failed
        // stage end SetUp too, before screens are built on it.
        ASSERT_NO_FATAL_FAILURE(openStage(1742, 980, true));
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        // The checks read the node tree and the pictures kept after a wait,
        // not the frames on the way there.
        setAdvanceUnseen(true);
        MarketFixture::SetUp();
    }
    void TearDown() override {
        // openAt sets the current device for the whole process, so it is cleared here, or the next
        // test would start with this one's profile.
        platform::Device::setCurrent(nullptr);
        // The stage goes before the market, since the screens on it were made with pointers to the
        // market's zone and map.
        closeStage();
        MarketFixture::TearDown();
    }
    // HeadlessStage is a protected base, so the state table's lambdas, which are not members,
    // reach its clock through this.
    void wait(float seconds) { advance(seconds); }
    // Call this before building a screen: the state builders lay theirs out once and do not
    // rebuild it for a later size.
    void openAt(const layoutcheck::DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        setWindowSize(size.width, size.height);
    }

    // The sell screen as the zone hub opens it, settled on the stage.
    KVZoneExchangeSell* openSell(int blackMarketLevel = 0) {
        KVZoneExchangeSell* screen = KVZoneExchangeSell::create(&zone, map.get(), blackMarketLevel);
        if (screen == nullptr) return nullptr;
        // Only a black market gets the owner. Without one, closing the screen is told to the zone,
        // as the sort button test checks.
        if (blackMarketLevel != 0) screen->setOwner(&owner);
        screen->buildHeader();
        screen->setFilter(1);
        // -1 asks for no particular order; the screen then settles on mode 3.
        screen->setSortMode(-1, false);
        engine::CCDirector::sharedDirector()->getRunningScene()->addChildWithZ(screen, 22);
        advance(0.5f);
        return screen;
    }
    KVZoneExchangeBuy* openBuy(int tab) {
        KVZoneExchangeBuy* screen = KVZoneExchangeBuy::create(&zone, map.get(), 0);
        if (screen == nullptr) return nullptr;
        // The tab is set before the header and the list are built. 1 is Purchase Cargo, with goods
        // of positive value, and 0 is Market Demand, with goods of negative value.
        screen->setTab(tab);
        screen->buildHeader();
        screen->buildResourceList(tab);
        engine::CCDirector::sharedDirector()->getRunningScene()->addChildWithZ(screen, 22);
        advance(0.5f);
        return screen;
    }
    // A touch on the row, as the table reports it.
    void touchSellRow(KVZoneExchangeSell* screen, int row) {
        // The handler is given a bare cell that carries just the row index, so the row need not be
        // scrolled into view. The row must not be negative: -1 would turn into the largest
        // unsigned index.
        KVZoneExchangeSellCell* cell = KVZoneExchangeSellCell::create();
        cell->setIdx(static_cast<unsigned int>(row));
        screen->tableCellTouched(screen->getTableView(), cell);
        advance(0.3f);
    }
    void touchBuyRow(KVZoneExchangeBuy* screen, int row) {
        KVZoneExchangeBuyCell* cell = KVZoneExchangeBuyCell::create();
        cell->setIdx(static_cast<unsigned int>(row));
        screen->tableCellTouched(screen->getTableView(), cell);
        advance(0.3f);
    }
    // Returns -1 for a good the tab does not list, which some tests expect and others must rule
    // out before they touch the row.
    int buyRowOf(KVZoneExchangeBuy* screen, int resourceId) {
        engine::CCArray* rows = screen->getResourceRows();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            if (static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i))->getId() == resourceId) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Looks for the kind of cargo, not for a consignment's own id; with two lots of one kind the
    // upper row wins.
    int sellRowOf(KVZoneExchangeSell* screen, int resourceId) {
        engine::CCArray* rows = screen->getConsignments();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            if (static_cast<KVEShipCargoModel*>(rows->objectAtIndex(i))->getCargoTypeId() == resourceId) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // The next frame drawn into an off-screen target of the window's size
    // (the test context's own surface is smaller) and written as a PNG.
    void keepScreenshot(const std::string& name) {
        const engine::CCSize size = windowSize();
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        GLuint target = 0;
        GLuint colour = 0;
        GLuint depth = 0;
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        // The default filter in OpenGL ES 2 expects mipmaps, and a window size such as 1742 x 980
        // is no power of two, so the texture is complete only with this filter and both edges
        // clamped.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // 16 bits is the depth format that plain OpenGL ES 2 guarantees for a renderbuffer.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        // An EXPECT and not an ASSERT, so that a failure still reaches the clean-up at the end.
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        // The frame is drawn and captured while the target is still bound; unbinding first would
        // picture the context's own surface instead.
        frame();
        EXPECT_TRUE(platform::Screenshot::captureFramebuffer("market-" + name + ".png", width, height));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &colour);
        glDeleteFramebuffers(1, &target);
    }
    // A trade ban between the zone's faction and another.
    void banTradeWith(int faction) {
        KVEGameConflictModel* ban = KVEGameConflictModel::create();
        ban->setFactions(zone.getZone()->getFactionId(), faction);
        ban->setTurnStarted(1);
        // A span from turn 1 to 99999 keeps the ban in force whatever turn the test has reached.
        // Type 1 is the type endEveryTradeBan looks up.
        ban->setTurnEnding(99999);
        ban->setConflictType(1);
        map->getGameDb()->insertGameConflict(ban);
    }
    // No trade ban anywhere.
    void endEveryTradeBan() {
        engine::CCArray* bans = map->getGameDb()->readGameConflictsByType(1);
        for (unsigned int i = 0; i < bans->count(); ++i) {
            map->getGameDb()->deleteGameConflict(static_cast<KVEGameConflictModel*>(bans->objectAtIndex(i))->getId());
        }
    }
    // Whether the pane shows the trade ban's warning.
    bool heldTradeBanShown(KVZoneExchangeScreen* screen) {
        for (const layoutcheck::PlacedLabel& placed :
             layoutcheck::placedLabels(screen->getPaneContent(), windowSize())) {
            // These words belong to the refusal. The warning about lost Rep speaks of the
            // \"galactic Trade Ban\" and does not match, which lets the state builders tell the
            // two apart.
            if (placed.text.find("A Trade Ban Conflict") != std::string::npos) return true;
        }
        return false;
    }
    // A hold with three kinds of cargo.
    void stockThree() {
        // The food is made wanted here, so the hold has something the zone pays well for.
        setValue(zone, kSyntheticFood9, -6);
        stock(kSyntheticFood9, 0, 6, 60);
        // Made by faction 3, so banTradeWith(3) catches this lot and leaves the other two alone.
        stock(kElectronics, 3, 2, 400);
        stock(kNarcotics, 0, 1, 100);
    }

    RecordingOwner owner;
};

// One screen state of the layout table.
struct ExchangeScreenState {
    // The name labels the test and its picture, and the narrower suites choose their states by it,
    // so renaming a state means changing their lists too.
    const char* name;
    std::function<engine::CCNode*(ExchangeScreenFixture&)> build;
};

// GoogleTest finds this through the namespace of the type; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const ExchangeScreenState& state, std::ostream* out) {
    *out << state.name;
}

class ExchangeLayoutTest
    : public ExchangeScreenFixture,
      public ::testing::WithParamInterface<std::tuple<ExchangeScreenState, layoutcheck::DesignSize>> {
public:
    // The downcast holds because each suite that runs a state passes itself, and all of them are
    // ExchangeLayoutTest or derive from it.
    static KVZoneExchangeSell* sellWithCargo(ExchangeScreenFixture& f) {
        static_cast<ExchangeLayoutTest&>(f).stockThree();
        return static_cast<ExchangeLayoutTest&>(f).openSell();
    }
};

// Each builder starts from a fresh fixture and must leave its screen on the stage. A state with a
// ban inserts it before the screen opens.
const ExchangeScreenState kExchangeStates[] = {
    {"SellAllPanel", [](ExchangeScreenFixture& f) -> engine::CCNode* { return ExchangeLayoutTest::sellWithCargo(f); }},
    {"ConsignmentDetail",
     [](ExchangeScreenFixture& f) -> engine::CCNode* {
         KVZoneExchangeSell* screen = ExchangeLayoutTest::sellWithCargo(f);
         static_cast<ExchangeLayoutTest&>(f).touchSellRow(screen, 0);
         return screen;
     }},
    // The electronics made by a faction the zone's faction bans trade with:
    // the ban's warning over the pane's Sell button.
    {"ConsignmentUnderTradeBan",
     [](ExchangeScreenFixture& f) -> engine::CCNode* {
         auto& t = static_cast<ExchangeLayoutTest&>(f);
         t.banTradeWith(3);
         KVZoneExchangeSell* screen = ExchangeLayoutTest::sellWithCargo(f);
         // The sort order decides which row holds the electronics, so the rows are touched in turn
         // until the refusal shows, and that row stays selected.
         for (int row = 0; row < 3; ++row) {
             t.touchSellRow(screen, row);
             if (t.heldTradeBanShown(screen)) break;
         }
         return screen;
     }},
    // Cargo the ban does not stop, sold at a world whose faction keeps one
    // ban: the Rep the sale costs is told over the Sell button.
    {"ConsignmentSoldUnderTradeBan",
     [](ExchangeScreenFixture& f) -> engine::CCNode* {
         auto& t = static_cast<ExchangeLayoutTest&>(f);
         // Bans already in the save could catch another lot or add to what the pane says, so the
         // one with faction 3 is made the only one.
         t.endEveryTradeBan();
         t.banTradeWith(3);
         KVZoneExchangeSell* screen = ExchangeLayoutTest::sellWithCargo(f);
         // The reverse of the search above: it stops at the first lot the ban does not refuse.
         for (int row = 0; row < 3; ++row) {
             t.touchSellRow(screen, row);
             if (!t.heldTradeBanShown(screen)) break;
         }
         return screen;
     }},
    {"SaleReport",
     [](ExchangeScreenFixture& f) -> engine::CCNode* {
         KVZoneExchangeSell* screen = ExchangeLayoutTest::sellWithCargo(f);
         screen->sellAll(nullptr);
         f.wait(0.3f);
         return screen;
     }},
    {"EmptyHold",
     [](ExchangeScreenFixture& f) -> engine::CCNode* { return static_cast<ExchangeLayoutTest&>(f).openSell(); }},
    {"PurchaseTab",
     [](ExchangeScreenFixture& f) -> engine::CCNode* {
         auto& t = static_cast<ExchangeLayoutTest&>(f);
         // An industrial zone makes goods, so the Purchase tab has a first row to touch.
         t.zone.getZone()->setZoneType(5);
         KVZoneExchangeBuy* screen = t.openBuy(1);
         t.touchBuyRow(screen, 0);
         return screen;
     }},
    {"MarketDemandTab",
     [](ExchangeScreenFixture& f) -> engine::CCNode* {
         auto& t = static_cast<ExchangeLayoutTest&>(f);
         KVZoneExchangeBuy* screen = t.openBuy(0);
         t.touchBuyRow(screen, 0);
         return screen;
     }},
    {"BlackMarket",
     [](ExchangeScreenFixture& f) -> engine::CCNode* {
         auto& t = static_cast<ExchangeLayoutTest&>(f);
         t.stockThree();
         KVZoneExchangeSell* screen = t.openSell(2);
         t.touchSellRow(screen, 0);
         return screen;
     }},
};

TEST_P(ExchangeLayoutTest, LabelsStayInsideAndApart) {
    const ExchangeScreenState& state = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    openAt(size);
    engine::CCNode* root = state.build(*this);
    ASSERT_NE(root, nullptr) << state.name;
    // The picture, for a look by eye, and the faults.
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/market", state.name, size, root,
                                           [this] { frame(); });
}

// Nine states times the number of design sizes, each pair a test of its own with its own save.
INSTANTIATE_TEST_SUITE_P(Screens, ExchangeLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kExchangeStates),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         layoutcheck::TableScreenName());

// The pane's button (Sell, Purchase, Sell All Cargo, Continue) is in sight
// as the pane opens, on the phone's short pane too, where the text over it
// is longer than the pane.
class ExchangePaneButtonTest : public ExchangeLayoutTest {};

TEST_P(ExchangePaneButtonTest, ThePanesButtonIsInSightAsItOpens) {
    const ExchangeScreenState& state = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    openAt(size);
    // The result is null both for a builder that failed and for a root that is no exchange screen;
    // either one ends the test here.
    auto* screen = dynamic_cast<KVZoneExchangeScreen*>(state.build(*this));
    ASSERT_NE(screen, nullptr) << state.name;
    const std::vector<engine::CCMenuItem*> buttons = shownDescendantsOf<engine::CCMenuItem>(screen->getPaneContent());
    // Without this a pane with no button at all would pass, as the loop would have nothing to
    // check.
    ASSERT_FALSE(buttons.empty()) << state.name << ": the pane has its button";
    for (engine::CCMenuItem* button : buttons) {
        EXPECT_EQ(layoutcheck::buttonCutOff(button, windowSize()), "") << state.name << " at " << size.name;
    }
}

// ConsignmentUnderTradeBan is left to the warning suite below; EmptyHold and MarketDemandTab are
// not checked for a button.
INSTANTIATE_TEST_SUITE_P(Panes, ExchangePaneButtonTest,
                         layoutcheck::screenTableOf(kExchangeStates, {"SellAllPanel", "ConsignmentDetail",
                                                                      "ConsignmentSoldUnderTradeBan", "SaleReport",
                                                                      "PurchaseTab", "BlackMarket"}),
                         layoutcheck::TableScreenName());

// A trade ban's warning over the Sell button says why the button is dimmed,
// or else what Rep the sale costs: it is in sight as the pane opens, at
// every size, whole with the Sell box under it (on a tablet it stood under
// the button, cut at the pane's foot; on a phone it lay wholly below it,
// and then lacked a few points, its first line cut at the pane's top).
class ExchangeWarningTest : public ExchangeLayoutTest {};

// Fragments of the two messages, searched for anywhere in a label. The first is the refusal that
// dims the Sell button, the second the loss of Rep that a permitted sale brings.
const char* const kRefusal = "Trade Ban Conflict is preventing";
const char* const kRepWarning = "will violate the galactic Trade Ban";

TEST_P(ExchangeWarningTest, ATradeBansWarningIsInSightAsThePaneOpens) {
    const ExchangeScreenState& state = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    openAt(size);
    auto* screen = dynamic_cast<KVZoneExchangeScreen*>(state.build(*this));
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::CCLabelBMFont*> texts = descendantsOf<engine::CCLabelBMFont>(screen->getPaneContent());
    const auto tells = [&texts](const char* words) {
        return std::any_of(texts.begin(), texts.end(), [words](engine::CCLabelBMFont* text) {
            return std::string(text->getString()).find(words) != std::string::npos;
        });
    };
    // Refusal comes first; if the pane tells neither, the search for the second phrase finds
    // nothing and the count at the end fails the test.
    const char* const warning = tells(kRefusal) ? kRefusal : kRepWarning;
    engine::extension::CCScrollView* pane = screen->getScrollView();
    // The pane's visible area is taken from its own coordinates into the world's, where the
    // labels' boxes are measured too, so the two can be compared at any scale.
    const engine::CCRect view = engine::CCRectApplyAffineTransform(
        engine::CCRect(0, 0, pane->getViewSize().width, pane->getViewSize().height), pane->nodeToWorldTransform());
    int warnings = 0;
    for (engine::CCLabelBMFont* text : texts) {
        if (std::string(text->getString()).find(warning) == std::string::npos) continue;
        ++warnings;
        const engine::CCRect whole = layoutcheck::worldBox(text);
        // Two points of slack on each edge allow for rounding in the transforms without letting a
        // line of text be cut.
        EXPECT_GE(whole.getMinY(), view.getMinY() - 2)
            << "\"" << text->getString() << "\" runs past the pane's foot, at " << size.name;
        EXPECT_LE(whole.getMaxY(), view.getMaxY() + 2)
            << "\"" << text->getString() << "\" is cut at the pane's top, at " << size.name;
    }
    EXPECT_GT(warnings, 0) << "the ban is told";
}

INSTANTIATE_TEST_SUITE_P(Panes, ExchangeWarningTest,
                         layoutcheck::screenTableOf(kExchangeStates,
                                                    {"ConsignmentUnderTradeBan", "ConsignmentSoldUnderTradeBan"}),
                         layoutcheck::TableScreenName());

class ExchangeScreensTest : public ExchangeScreenFixture {};

}  // namespace

TEST_F(ExchangeScreensTest, SortButtonsToggleTheirPairAndCloseTellsTheHub) {
    KVZoneExchangeSell* sell = openSell();
    ASSERT_NE(sell, nullptr);
    // The hold is empty here, so the label shows, and the order is the one the screen chose for
    // itself when openSell passed -1.
    EXPECT_EQ(sell->getSortMode(), 3);
    EXPECT_TRUE(sell->getEmptyLabel()->isVisible());
    sell->setSortMode(1, true);
    EXPECT_EQ(sell->getSortMode(), 1);
    // Asking again for the mode already on flips to its partner: 1 becomes 2, and 3 becomes 4.
    // Coming from the other pair, the mode asked for is taken as it is.
    sell->setSortMode(1, true);
    EXPECT_EQ(sell->getSortMode(), 2);
    sell->setSortMode(3, true);
    EXPECT_EQ(sell->getSortMode(), 3);
    sell->setSortMode(3, true);
    EXPECT_EQ(sell->getSortMode(), 4);
    sell->close(nullptr);
    EXPECT_EQ(zone.closedCount, 1);
}

TEST_F(ExchangeScreensTest, EachTabListsTheGoodsOfItsSignOfValue) {
    const struct {
        double value;
        bool onPurchase;
        bool onDemand;
    } cases[] = {{0.6, true, false}, {-0.4, false, true}, {0.0, false, false}};
    // A value of exactly 0 is neither stock nor demand, so the good is on neither tab.
    for (const auto& c : cases) {
        setValue(zone, kElectronics, c.value);
        // The value goes into the save before the screens open, so a screen that reads the zone's
        // economy from there sees the same figure.
        map->getGameDb()->updateGameZoneEcon(zone.getZoneEcon());
        KVZoneExchangeBuy* purchase = openBuy(1);
        KVZoneExchangeBuy* demand = openBuy(0);
        ASSERT_NE(purchase, nullptr);
        ASSERT_NE(demand, nullptr);
        EXPECT_EQ(buyRowOf(purchase, kElectronics) >= 0, c.onPurchase) << c.value;
        EXPECT_EQ(buyRowOf(demand, kElectronics) >= 0, c.onDemand) << c.value;
        if (c.onDemand) {
            // Both screens sit at the same depth of the same scene, so the other one is hidden to
            // keep it out of the picture.
            purchase->setVisible(false);
            touchBuyRow(demand, buyRowOf(demand, kElectronics));
            keepScreenshot("demand");
        }
        purchase->removeFromParentAndCleanup(true);
        demand->removeFromParentAndCleanup(true);
    }
}

// A good the zone makes, bought out, leaves the Purchase Cargo list; the
// pane then names it and says when the market restocks, and stops naming it
// once it is in stock again.
TEST_F(ExchangeScreensTest, APurchaseTabWithAGoodBoughtOutSaysWhenItReturns) {
    setValue(zone, kElectronics, 0.0);
    engine::CCArray* rows = map->getGameDb()->readResourcesByResources(zone.getZone()->getZoneType());
    int made = -1;
    for (unsigned int i = 0; i < rows->count() && made == -1; ++i) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
        // Takes the first good the zone makes that may also be traded there: a legal rating below
        // the zone's law makes a good illegal, and the note is wanted for a legal one.
        if (row->getEconWeight() > 0 && row->getLegal() >= zone.law) made = row->getId();
    }
    ASSERT_NE(made, -1) << "a good the zone makes";
    // Worked out once, before the loop: changing a good's value does not change the turn in which
    // the economy was made, so both rounds expect the same wait.
    const std::string restocks = formatDuration(KVZoneEconomy::restockTurn(*zone.getZoneEcon()) - turn(), false);
    // The same good is tried sold out and in stock, so a note that is shown regardless would fail
    // the second round.
    for (double value : {0.0, 3.0}) {
        setValue(zone, made, value);
        map->getGameDb()->updateGameZoneEcon(zone.getZoneEcon());
        KVZoneExchangeBuy* purchase = openBuy(1);
        ASSERT_NE(purchase, nullptr);
        const std::vector<std::string> texts = labelTextsUnder(purchase->getPaneContent());
        const std::string note =
            "Out of stock here: " + std::string(resourceName(made)) + ". The market restocks in " + restocks + ".";
        const bool told = std::find(texts.begin(), texts.end(), note) != texts.end();
        EXPECT_EQ(told, value == 0.0) << value << ": " << ::testing::PrintToString(texts);
        if (value == 0.0) keepScreenshot("out_of_stock");
        purchase->removeFromParentAndCleanup(true);
    }
}

TEST_F(ExchangeScreensTest, ABlackMarketTellsItsOwnerWhenItCloses) {
    stockThree();
    KVZoneExchangeSell* screen = openSell(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getPermitRank(), 1);
    keepScreenshot("blackmarket");
    screen->close(nullptr);
    ASSERT_EQ(owner.actions.size(), 1u);
    // The owner gets action 12 with no value, and the zone's own counter stays at 0: a black
    // market reports to one of them, not to both.
    EXPECT_EQ(owner.actions[0], std::make_pair(12, -1));
    EXPECT_EQ(zone.closedCount, 0);
}

TEST_F(ExchangeScreensTest, BuyHereSellThere) {
    // Zone A makes electronics; zone B, a mining zone, wants them.
    KVEMapZoneModel* here = landAt(zone, 0);
    ASSERT_NE(here, nullptr);
    // Type 5 is set before the screen opens, because the zone's type decides which goods it makes.
    here->setZoneType(5);
    const std::string zoneA = std::to_string(here->getId());
    MarketZone there;
    ASSERT_NE(landAt(there, 1), nullptr);
    setMoney(20000);
    map->getGameDb()->updateGameDataPosition(map->getGameData());

    KVZoneExchangeBuy* buy = openBuy(1);
    ASSERT_NE(buy, nullptr);
    const int row = buyRowOf(buy, kElectronics);
    ASSERT_GE(row, 0);
    touchBuyRow(buy, row);
    // Read before the purchase, as the hold, the save and the later sale are all measured against
    // the count the box offered.
    const int offered = buy->getUnitsToBuy();
    ASSERT_GT(offered, 0);
    const double stockBefore = value(zone, kElectronics);
    keepScreenshot("buy");
    buy->buySelectedCargo(nullptr);
    advance(0.3f);
    // The price is taken from the purse rather than worked out again; the saved money and the
    // consignment's cost must then agree with it.
    const int paid = 20000 - money();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(heldUnits(kElectronics), offered);
    EXPECT_LT(value(zone, kElectronics), stockBefore);
    EXPECT_EQ(saved("SELECT money FROM GameData"), 20000 - paid);
    EXPECT_EQ(saved("SELECT SUM(cargoCount) FROM ShipCargo WHERE cargoTypeId = 26"), offered);
    EXPECT_EQ(saved("SELECT cargoCost FROM ShipCargo WHERE cargoTypeId = 26"), paid);
    buy->close(nullptr);
    buy->removeFromParentAndCleanup(true);

    // Travel to zone B and sell the lot there.
    zone.setZone(there.getZone());
    zone.setPlanet(there.getPlanet());
    zone.setZoneEcon(nullptr);
    KVZoneExchangeSell* sell = openSell();
    ASSERT_NE(sell, nullptr);
    const int sellRow = sellRowOf(sell, kElectronics);
    ASSERT_GE(sellRow, 0);
    const double demandBefore = value(zone, kElectronics);
    EXPECT_LT(demandBefore, 0);
    touchSellRow(sell, sellRow);
    // The sell box starts with the whole consignment, so one press empties the lot.
    EXPECT_EQ(sell->getUnitsToSell(), offered);
    keepScreenshot("sell");
    // Asked for before the sale, since selling moves the demand and with it the price.
    const int unitPrice = sell->unitSellPrice(
        static_cast<KVEShipCargoModel*>(sell->getConsignments()->objectAtIndex(static_cast<unsigned int>(sellRow))));
    sell->onSellButton(nullptr);
    advance(0.3f);
    EXPECT_EQ(heldUnits(kElectronics), 0);
    // At least the price of the units: the difficulty's bonus on a profit can come on top.
    EXPECT_GE(money(), 20000 - paid + unitPrice * offered);
    // Demand is negative, so a sale that sates it moves the value up towards 0.
    EXPECT_GT(value(zone, kElectronics), demandBefore);
    EXPECT_EQ(saved("SELECT money FROM GameData"), money());
    EXPECT_EQ(saved("SELECT COUNT(*) FROM ShipCargo WHERE cargoTypeId = 26"), 0);
    const std::string zoneB = std::to_string(there.getZone()->getId());
    // One row for each zone shows that the sale at B neither replaced A's economy nor added a
    // second row for either.
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameZoneEcon WHERE mapZoneId IN (" + zoneA + ", " + zoneB + ")"), 2);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameZoneEcon WHERE mapZoneId = " + zoneB + " AND ElectronicComponents > " +
                    std::to_string(demandBefore)),
              1);
    keepScreenshot("sold");
}

// The purchase box against the purse: the line names the units and the price
// each, Purchase charges the total shown, and a purse that cannot pay for one
// unit says so with Purchase switched off.
TEST_F(ExchangeScreensTest, ThePurchaseBoxShowsWhatIsChargedOrWhyNothingCanBeBought) {
    KVEMapZoneModel* here = landAt(zone, 0);
    ASSERT_NE(here, nullptr);
    here->setZoneType(5);
    const struct {
        int money;
        bool canBuy;
        const char* line;  // the units line when nothing can be bought
    } cases[] = {
        {0, false, "Not enough Credits."},
        {1, false, "Not enough Credits."},
        {20000, true, nullptr},  // last: it fills the hold
    };
    // With 0 or 1 credit the pane must refuse; with 20000 the box buys what it offers. Nothing is
    // sold between rounds, which is why the case that buys has to stay last.
    for (const auto& c : cases) {
        setMoney(c.money);
        KVZoneExchangeBuy* buy = openBuy(1);
        ASSERT_NE(buy, nullptr);
        const int row = buyRowOf(buy, kElectronics);
        ASSERT_GE(row, 0);
        touchBuyRow(buy, row);
        engine::CCMenuItem* purchase = nullptr;
        std::vector<engine::CCNode*> pending{buy->getPaneContent()};
        // Walks the pane's whole tree with a stack of its own, because the button may sit at any
        // depth and is known by its caption, not by a tag.
        while (!pending.empty()) {
            engine::CCNode* node = pending.back();
            pending.pop_back();
            auto* item = dynamic_cast<engine::CCMenuItemSprite*>(node);
            if (item != nullptr && item->getCaption() == "Purchase") purchase = item;
            for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) pending.push_back(child);
        }
        ASSERT_NE(purchase, nullptr) << c.money << ::testing::PrintToString(labelTextsUnder(buy->getPaneContent()));
        EXPECT_EQ(purchase->isEnabled(), c.canBuy) << c.money;
        // Copied before the purchase, so the sum charged is compared with what the captain saw
        // when pressing the button.
        const std::vector<std::string> texts = labelTextsUnder(buy->getPaneContent());
        if (c.canBuy) {
            const int units = buy->getUnitsToBuy();
            ASSERT_GT(units, 0);
            const auto unitsLine = std::find_if(texts.begin(), texts.end(), [&](const std::string& text) {
                // rfind from position 0 tests how the text begins: for 4 units it must start with
                // \"4 Units @ $\", and the price each may follow.
                return text.rfind(std::to_string(units) + " Units @ $", 0) == 0;
            });
            EXPECT_NE(unitsLine, texts.end()) << ::testing::PrintToString(texts);
            buy->buySelectedCargo(nullptr);
            advance(0.3f);
            // The difference in the purse is formatted and must be among the texts shown earlier,
            // so a total worked out differently from the charge fails here.
            EXPECT_TRUE(std::find(texts.begin(), texts.end(), formatMoney(c.money - money())) != texts.end())
                << "charged " << c.money - money() << ", shown " << ::testing::PrintToString(texts);
            EXPECT_EQ(heldUnits(kElectronics), units);
        } else {
            EXPECT_TRUE(std::find(texts.begin(), texts.end(), c.line) != texts.end())
                << ::testing::PrintToString(texts);
            EXPECT_EQ(money(), c.money);
        }
        buy->close(nullptr);
        buy->removeFromParentAndCleanup(true);
    }
}

// A purchase the captain cannot pay for makes no purchase sound: the
// refusal's sound is the last one heard.
TEST_F(ExchangeScreensTest, ARefusedPurchaseSoundsAsARefusal) {
    KVEMapZoneModel* here = landAt(zone, 0);
    ASSERT_NE(here, nullptr);
    here->setZoneType(5);
    // The test reads the last effect played, so effects have to be on.
    setEffectsMuted(false);
    const struct {
        int money;
        int sound;
    } cases[] = {{1, 24}, {20000, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        setMoney(c.money);
        KVZoneExchangeBuy* buy = openBuy(1);
        ASSERT_NE(buy, nullptr);
        const int row = buyRowOf(buy, kElectronics);
        ASSERT_GE(row, 0);
        // Calls the purchase directly: the button is switched off for a purse this small, so a
        // press could not reach the refusal.
        buy->purchaseCargo(static_cast<KVEResourcesByResourceModel*>(buy->getResourceRows()->objectAtIndex(row)), 1);
        EXPECT_EQ(lastEffectPlayed(), c.sound);
        buy->close(nullptr);
        buy->removeFromParentAndCleanup(true);
    }
}

// The zone's Embargo and the planet's Blockade both hold: each says so.
TEST_F(ExchangeScreensTest, EveryRumorThatHoldsGivesItsHint) {
    KVEMapZoneModel* here = landAt(zone, 0);
    ASSERT_NE(here, nullptr);
    here->setZoneType(5);
    const std::string embargo = "Due to the on-going Embargo (Rumor)";
    const std::string blockade = "As Blockade runners (Rumor)";
    const struct {
        int zoneRumor;
        int planetRumor;
        bool embargoShown;
        bool blockadeShown;
    } cases[] = {{3, 1, true, true}, {3, 0, true, false}, {0, 1, false, true}, {0, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoneRumor) + " and " + std::to_string(c.planetRumor));
        KVERumorZoneModel* zoneRumor = KVERumorZoneModel::create();
        // With no rumor wanted, a model is still set but with id -1 and type 0, which the screen
        // has to treat as no rumor.
        zoneRumor->setId(c.zoneRumor != 0 ? 1 : -1);
        zoneRumor->setRumorType(c.zoneRumor);
        zone.setZoneRumor(zoneRumor);
        KVERumorPlanetModel* planetRumor = KVERumorPlanetModel::create();
        planetRumor->setId(c.planetRumor != 0 ? 1 : -1);
        planetRumor->setRumorType(c.planetRumor);
        zone.setPlanetRumor(planetRumor);
        setMoney(20000);
        KVZoneExchangeBuy* buy = openBuy(1);
        ASSERT_NE(buy, nullptr);
        const int row = buyRowOf(buy, kElectronics);
        ASSERT_GE(row, 0);
        touchBuyRow(buy, row);
        const std::vector<std::string> texts = labelTextsUnder(buy->getPaneContent());
        auto shows = [&](const std::string& start) {
            // Only the opening words are compared, since each hint goes on after them.
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& text) { return text.rfind(start, 0) == 0; });
        };
        EXPECT_EQ(shows(embargo), c.embargoShown) << ::testing::PrintToString(texts);
        EXPECT_EQ(shows(blockade), c.blockadeShown) << ::testing::PrintToString(texts);
        buy->close(nullptr);
        buy->removeFromParentAndCleanup(true);
    }
    zone.setZoneRumor(nullptr);
    zone.setPlanetRumor(nullptr);
}

// A row of the Purchase list shows the price of the level its icon shows,
// at the level before any purchase: a poor zone's opening move and a
// rumor's tariff change what the purchase charges, not the list.
TEST_F(ExchangeScreensTest, AGoodsListedPriceAndItsLevelIconAgree) {
    KVEMapZoneModel* here = landAt(zone, 0);
    ASSERT_NE(here, nullptr);
    here->setZoneType(5);
    const struct {
        int resourceId;
        double value;
        int rating;
        bool tariff;
        const char* price;
        const char* icon;
    } cases[] = {
        {kSyntheticFood9, 0.6, 20, false, "$30", "icon_exchange_price0.png"},
        {kSyntheticFood9, 6.5, 20, false, "$22", "icon_exchange_price6.png"},
        {kElectronics, 3.5, 3, false, "$89", "icon_exchange_price3.png"},
        {kElectronics, 3.5, 20, true, "$89", "icon_exchange_price3.png"},
        {25, 5.05, 20, false, "$77", "icon_exchange_price5.png"},
        {42, 10.0, 8, false, "$1360", "icon_exchange_price10.png"},
    };
    // The whole part of the value picks the level: 6.5 shows icon 6 and 5.05 icon 5. The two
    // electronics cases share the value 3.5 but differ in rating and tariff, and both must list
    // $89.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "good " << c.resourceId << " at " << c.value);
        here->setEconRating(c.rating);
        KVERumorZoneModel* tariffs = KVERumorZoneModel::create();
        tariffs->setId(4);
        tariffs->setRumorType(4);
        // The tariff model is made in each round but handed over only where the case asks for it;
        // null clears the one from the round before.
        zone.setZoneRumor(c.tariff ? tariffs : nullptr);
        setValue(zone, c.resourceId, c.value);
        map->getGameDb()->updateGameZoneEcon(zone.getZoneEcon());
        KVZoneExchangeBuy* buy = openBuy(1);
        ASSERT_NE(buy, nullptr);
        const int row = buyRowOf(buy, c.resourceId);
        ASSERT_GE(row, 0);
        // Asks the screen for the cell as its table would, so a row below the visible part can be
        // checked without scrolling.
        engine::CCNode* cell = buy->tableCellAtIndex(buy->getTableView(), static_cast<unsigned int>(row));
        auto* price = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(205));
        auto* icon = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(202));
        ASSERT_NE(price, nullptr);
        ASSERT_NE(icon, nullptr);
        EXPECT_STREQ(price->getString(), c.price);
        EXPECT_TRUE(icon->isVisible());
        // Compares the frame on display with the cached one. Visibility is checked apart from it,
        // as a hidden sprite can still hold the right frame.
        EXPECT_TRUE(
            icon->isFrameDisplayed(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(c.icon)))
            << c.icon;
        buy->close(nullptr);
        buy->removeFromParentAndCleanup(true);
    }
    zone.setZoneRumor(nullptr);
}

// An empty hold is empty "again" only after a sale on the screen emptied it.
TEST_F(ExchangeScreensTest, TheHoldIsEmptyAgainOnlyAfterASaleEmptiedIt) {
    KVZoneExchangeSell* sell = openSell();
    ASSERT_NE(sell, nullptr);
    // Nothing has been sold on this screen, so the text must not say \"again\".
    EXPECT_STREQ(sell->getEmptyLabel()->getString(), "Captain, the cargo hold is empty.");
    sell->close(nullptr);
    sell->removeFromParentAndCleanup(true);

    setValue(zone, kSyntheticFood9, -6);
    stock(kSyntheticFood9, 0, 6, 60);
    // A new screen, opened with one lot aboard, so the hold can become empty while it is open.
    sell = openSell();
    ASSERT_NE(sell, nullptr);
    ASSERT_EQ(sell->getConsignments()->count(), 1u);
    auto* cargo = static_cast<KVEShipCargoModel*>(sell->getConsignments()->objectAtIndex(0));
    // Sells the full count as an ordinary sale; the last argument, false, keeps it from counting
    // as Sell All.
    sell->sellCargo(cargo, cargo->getCargoCount(), false);
    advance(0.3f);
    ASSERT_EQ(sell->getConsignments()->count(), 0u);
    EXPECT_TRUE(sell->getEmptyLabel()->isVisible());
    EXPECT_STREQ(sell->getEmptyLabel()->getString(), "Captain, the cargo hold is empty again.");
}
