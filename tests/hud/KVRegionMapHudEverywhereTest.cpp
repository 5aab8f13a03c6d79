// The HUD bar over a launched captain's ship, headless: each warning icon and
// its badge against a table of ship states (read back from the icons' nodes),
// the fuel texts and jump-cost marker against a table of fuel states (a ship
// without tanks included), the hull and hit-point numbers, the layouts that
// show no warnings or ignore refreshes, the credit tray's second build and
// the links menu's markers and panel, and the screen its cargo and status
// buttons ask the registry for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVScreens.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "tests/hud/HudLaunchedStage.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/HostileNames.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"

namespace {

// The tests change one value on a ship whose state is fully known and read the result back from
// the bar's nodes. Map and ship come from HudLaunchedStage; bars are built by each test, because
// many of them need the ship changed before or after that moment.
class HudBarTest : public HudLaunchedStage {
protected:
    void SetUp() override {
        // The base has to run first, since it makes the map that the ship is taken from.
        HudLaunchedStage::SetUp();
        ship = map->getShipSprite();
        knownShip();
    }

    // A known ship: every post staffed, nothing wrong, every berth taken.
    void knownShip() {
        ship->setCrewWounded(0);
        ship->setCrewLowSpirit(0);
        ship->setCrewWithUnspentPoints(0);
        ship->setDamagedCompartments(0);
        ship->setSmallCraft(engine::CCArray::create());
        KVEShipComponentModel* summary = ship->getComponentSummary();
        // The berths match the members set below, 10 crew and 3 officers, so no bed is empty.
        summary->setHoldsCrew(10);
        summary->setHoldsOfficer(3);
        // A jump costs 20 of the 60 fuel aboard and the drive mass equals the ship's mass, so a
        // jump is possible in the known state.
        summary->setJumpCost(20);
        summary->setMass(100);
        summary->setDriveMass(100);
        // Both limits sit far above the people aboard, so the berth numbers alone decide the empty
        // beds in the cases.
        ship->getShipType()->setMaxLifeSupport(50);
        ship->getShipType()->setMaxOfficer(50);
        ship->getShipJobSkills()->setMemberCount(10);
        ship->getOfficerSkills()->setMemberCount(3);
        // The skill needed at each post is copied from what the crew has, not written as a number.
        // Need then equals supply exactly, and raising one need by 1 is enough to bring up that
        // post's warning.
        KVEJobModel* pool = ship->getShipJobSkills();
        summary->setSkPilot(pool->getSkPilot());
        summary->setSkGunnery(pool->getSkGunnery());
        summary->setSkElectronics(pool->getSkElectronics());
        summary->setSkShipOps(pool->getSkShipOps());
        summary->setSkNavigation(pool->getSkNavigation());
        ship->getShip()->setFuel(60);
        ship->getShip()->setFuelMax(100);
    }

    // The region map and layout mode are set before anything is built, and the status bar is
    // placed from the value buildHeader returns, so these calls must keep their order. The credit
    // tray comes last with host mode 0. The scene owns the bar returned.
    KVRegionMapHudEverywhere* buildBar(int layoutMode) {
        KVRegionMapHudEverywhere* bar = KVRegionMapHudEverywhere::create();
        bar->setRegionMap(map.get());
        bar->setLayoutMode(layoutMode);
        bar->buildStatusBar(bar->buildHeader(6, "Status", 40, 5, 3, 1));
        bar->buildCreditTray(0, -1);
        scene->addChildWithZ(bar, 23);
        return bar;
    }

    // Borrowed from the map and valid as long as the map is.
    KVMapShipSprite* ship = nullptr;
};

// A window of at least 1800 x 1024 points: the full layout.
class WideHudBarTest : public HudBarTest {
protected:
    engine::CCSize stageSize() const override { return engine::CCSize(1920, 1080); }
};

// One ship state and what the strip must show for it.
struct WarningCase {
    // The name is only printed when a check fails. The change is applied to a ship fresh from
    // knownShip, so a case lists just what differs from it.
    const char* name;
    std::function<void(KVMapShipSprite*)> change;
    KVHudWarning warning;
    bool shown;
    const char* badgeFrame;  // null: the badge is not checked
    const char* iconFrame;   // null: the icon's frame is not checked
};

// A pilot of 0 means nobody flies the craft. Damage is judged against half the hull: 10 of 40 is
// sound, while 21 of 41 is past half, since twice 21 is 42.
KVEGameSmallCraftModel* hudTestCraft(int pilot, int damage, int maxHull) {
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    craft->setGameCharacterId(pilot);
    craft->setCraftDamage(damage);
    craft->setMaxHull(maxHull);
    return craft;
}

// The table is built once and shared. Its lambdas capture nothing and work only on the ship passed
// in, so it stays valid from one test's ship to the next.
const std::vector<WarningCase>& warningCases() {
    static const std::vector<WarningCase> cases = {
        {"nothing wrong", [](KVMapShipSprite*) {}, KVHudWarning::Health, false, nullptr, nullptr},
        {"three wounded", [](KVMapShipSprite* s) { s->setCrewWounded(3); }, KVHudWarning::Health, true,
         "pc_hover_3.png", nullptr},
        {"fourteen wounded show ten", [](KVMapShipSprite* s) { s->setCrewWounded(14); }, KVHudWarning::Health, true,
         "pc_hover_10.png", nullptr},
        {"low spirits", [](KVMapShipSprite* s) { s->setCrewLowSpirit(2); }, KVHudWarning::Morale, true,
         "pc_hover_2.png", nullptr},
        {"a broken component", [](KVMapShipSprite* s) { s->setDamagedCompartments(1); }, KVHudWarning::Comps, true,
         "pc_hover_1.png", nullptr},
        {"points to spend", [](KVMapShipSprite* s) { s->setCrewWithUnspentPoints(2); }, KVHudWarning::Level, true,
         "pc_hover_2.png", nullptr},
        {"too few pilots",
         [](KVMapShipSprite* s) { s->getComponentSummary()->setSkPilot(s->getShipJobSkills()->getSkPilot() + 1); },
         KVHudWarning::Pilot, true, nullptr, nullptr},
        {"too few gunners",
         [](KVMapShipSprite* s) { s->getComponentSummary()->setSkGunnery(s->getShipJobSkills()->getSkGunnery() + 1); },
         KVHudWarning::Gunnery, true, nullptr, nullptr},
        {"too few e-techs",
         [](KVMapShipSprite* s) {
             // One more than the crew has is the smallest shortage there can be; equal values
             // count as staffed, as the "staffed posts" case shows for pilots.
             s->getComponentSummary()->setSkElectronics(s->getShipJobSkills()->getSkElectronics() + 1);
         },
         KVHudWarning::Electronics, true, nullptr, nullptr},
        {"too few crew dogs",
         [](KVMapShipSprite* s) { s->getComponentSummary()->setSkShipOps(s->getShipJobSkills()->getSkShipOps() + 1); },
         KVHudWarning::ShipOps, true, nullptr, nullptr},
        {"too few navigators",
         [](KVMapShipSprite* s) {
             s->getComponentSummary()->setSkNavigation(s->getShipJobSkills()->getSkNavigation() + 1);
         },
         KVHudWarning::Navigation, true, nullptr, nullptr},
        {"staffed posts", [](KVMapShipSprite*) {}, KVHudWarning::Pilot, false, nullptr, nullptr},
        {"two empty beds", [](KVMapShipSprite* s) { s->getShipJobSkills()->setMemberCount(8); }, KVHudWarning::Recruit,
         true, "pc_hover_2.png", nullptr},
        {"crew short but officers overfull",
         [](KVMapShipSprite* s) {
             // Crew and officers are counted together: 4 + 10 = 14 aboard against 10 + 3 = 13
             // berths leaves no bed free, so the icon stays hidden although the crew alone is 6
             // short.
             s->getShipJobSkills()->setMemberCount(4);   // 6 below capacity
             s->getOfficerSkills()->setMemberCount(10);  // 7 above holdsOfficer
         },
         KVHudWarning::Recruit, false, nullptr, nullptr},
        {"no craft", [](KVMapShipSprite*) {}, KVHudWarning::Craft, false, nullptr, nullptr},
        {"a manned sound craft", [](KVMapShipSprite* s) { s->getSmallCraft()->addObject(hudTestCraft(7, 10, 40)); },
         KVHudWarning::Craft, true, "pc_hover_1.png", "ui_hud_warning_craft_ok.png"},
        {"one craft of two without a pilot",
         [](KVMapShipSprite* s) {
             // One unmanned craft is enough to change the icon for both, and the badge reads 1,
             // not 2.
             s->getSmallCraft()->addObject(hudTestCraft(7, 10, 40));
             s->getSmallCraft()->addObject(hudTestCraft(0, 0, 40));
         },
         KVHudWarning::Craft, true, "pc_hover_1.png", "ui_hud_warning_craft.png"},
        {"a craft past half its hull",
         [](KVMapShipSprite* s) { s->getSmallCraft()->addObject(hudTestCraft(7, 21, 41)); }, KVHudWarning::Craft, true,
         "pc_hover_1.png", "ui_hud_warning_craft.png"},
    };
    return cases;
}

}  // namespace

TEST_F(HudBarTest, EachWarningIconFollowsTheShipState) {
    for (const WarningCase& c : warningCases()) {
        // The cases share one ship, so it is put back first; otherwise the wounded of one case
        // would still be aboard in the next.
        knownShip();
        KVRegionMapHudEverywhere* bar = buildBar(0);
        // The ship changes after the bar is built, so a pass shows that refreshAll picks up the
        // new state, not that the build did.
        c.change(ship);
        bar->refreshAll();
        engine::CCSprite* icon = bar->getWarningIcon(c.warning);
        ASSERT_NE(icon, nullptr) << c.name;
        EXPECT_EQ(icon->isVisible(), c.shown) << c.name;
        // A warning may have no badge node, which is accepted here. Where there is one it has to
        // appear and vanish together with its icon.
        if (engine::CCSprite* badge = bar->getWarningBadge(c.warning)) {
            EXPECT_EQ(badge->isVisible(), c.shown) << c.name;
        }
        if (c.badgeFrame != nullptr) {
            EXPECT_TRUE(showsFrame(bar->getWarningBadge(c.warning), c.badgeFrame)) << c.name;
        }
        if (c.iconFrame != nullptr) {
            EXPECT_TRUE(showsFrame(icon, c.iconFrame)) << c.name;
        }
        // Takes the bar out of the scene so that bars do not pile up over the table.
        bar->removeFromParentAndCleanup(true);
    }
}

// A jump needs fuel for its cost of 20 and a drive mass that covers the ship's 100. 19 fuel fails
// the first and a drive mass of 99 the second, while a drive mass of exactly 100 passes.
TEST_F(HudBarTest, TheHyperwarpIconTellsWhetherAJumpIsSafe) {
    struct {
        int fuel;
        int driveMass;
        const char* frame;
    } rows[] = {{60, 100, "ui_hud_warning_hyper_ok.png"},
                {19, 100, "ui_hud_warning_hyper_notok.png"},
                {60, 99, "ui_hud_warning_hyper_notok.png"}};
    KVRegionMapHudEverywhere* bar = buildBar(0);
    for (const auto& row : rows) {
        ship->getShip()->setFuel(row.fuel);
        ship->getComponentSummary()->setDriveMass(row.driveMass);
        // refreshFuel alone has to update this icon, even though the drive mass is not a fuel
        // value.
        bar->refreshFuel();
        engine::CCSprite* icon = bar->getWarningIcon(KVHudWarning::Hyperwarp);
        // Unlike the other warnings this icon stays visible in both states and only swaps its
        // frame.
        EXPECT_TRUE(icon->isVisible());
        EXPECT_TRUE(showsFrame(icon, row.frame)) << row.fuel << " fuel, drive " << row.driveMass;
    }
}

// The readout is computed by a static function from the ship, its tile, the map's size in tiles
// and the gauge's width, so no bar is needed here.
TEST_F(HudBarTest, FuelTextsAndJumpMarkerFollowTheTanks) {
    struct FuelCase {
        const char* name;
        int fuel;
        int fuelMax;
        int mapFuelCost;
        int jumpCost;
        int gauge;
        int markerOffset;
        const char* rangeText;
    };
    // The range is the fuel divided by one more than the map fuel cost, rounded down: 61 fuel at
    // cost 1 gives 61 / 2 = 30. A negative cost is treated like 0, so 60 fuel at -5 still gives
    // 60. The marker stands at the jump cost's share of the gauge: 20 of 100 on 667 is 133.4, cut
    // to 133.
    const FuelCase cases[] = {
        {"a free engine", 60, 100, 0, 20, 667, 133, "60 AU Range / 60 Fuel"},
        {"two fuel an AU", 61, 100, 1, 20, 667, 133, "30 AU Range / 61 Fuel"},
        {"a negative cost counts one", 60, 100, -5, 50, 400, 200, "60 AU Range / 60 Fuel"},
        // No tanks at all: the marker stays at the gauge's start.
        {"a ship without tanks", 0, 0, 1, 20, 667, 0, "0 AU Range / 0 Fuel"},
    };
    for (const FuelCase& c : cases) {
        ship->getShip()->setFuel(c.fuel);
        ship->getShip()->setFuelMax(c.fuelMax);
        ship->getEngine()->setMapFuelCost(c.mapFuelCost);
        ship->getComponentSummary()->setJumpCost(c.jumpCost);
        // A destination of -1, -1 stands for no waypoint, which keeps the distance out of both
        // texts.
        ship->getShip()->setDestTileX(-1);
        ship->getShip()->setDestTileY(-1);
        const KVHudFuelReadout readout =
            KVRegionMapHudEverywhere::fuelReadout(ship, engine::CCPoint(5, 5), engine::CCSize(40, 30), c.gauge);
        EXPECT_EQ(readout.markerOffset, c.markerOffset) << c.name;
        EXPECT_EQ(readout.rangeText, c.rangeText) << c.name;
        EXPECT_EQ(readout.noFuelText, "Losing Morale! / No Fuel") << c.name;
    }
    // The map fuel cost of 1 is left over from the last case, so 60 fuel gives 30 AU. From tile 5,
    // 5 to 8, 9 is 3 across and 4 up, a straight distance of 5. The waypoint also changes how the
    // two texts break into lines.
    ship->getShip()->setFuel(60);
    ship->getShip()->setDestTileX(8);
    ship->getShip()->setDestTileY(9);
    const KVHudFuelReadout toWaypoint =
        KVRegionMapHudEverywhere::fuelReadout(ship, engine::CCPoint(5, 5), engine::CCSize(40, 30), 667);
    EXPECT_EQ(toWaypoint.rangeText, "30 AU Range / 60 Fuel \n 5 AU to Waypoint");
    EXPECT_EQ(toWaypoint.noFuelText, "Losing Morale! \n No Fuel / 5 AU to Waypoint");
    // The map is only 8 tiles wide here, so its columns end at 7 and the waypoint in column 8 lies
    // just outside.
    const KVHudFuelReadout offMap =
        KVRegionMapHudEverywhere::fuelReadout(ship, engine::CCPoint(5, 5), engine::CCSize(8, 30), 667);
    EXPECT_EQ(offMap.rangeText, "30 AU Range / 60 Fuel") << "a waypoint off the map has no distance";
}

// With a tank size of 0 the jump cost has no share of the gauge to stand at. The marker must fall
// back to the bar's own start, since a division by zero would give it no usable place.
TEST_F(HudBarTest, AShipWithoutTanksKeepsTheMarkerOnTheGauge) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    ship->getShip()->setFuel(0);
    ship->getShip()->setFuelMax(0);
    bar->refreshFuel();
    EXPECT_FLOAT_EQ(bar->getJumpMarker()->getPositionX(), bar->getFuelBar()->getPositionX());
    EXPECT_TRUE(bar->getNoFuelLabel()->isVisible());
    EXPECT_FALSE(bar->getRangeLabel()->isVisible());
}

// The range and no-fuel labels take turns: one is hidden whenever the other shows. 12 fuel is
// below the jump cost of 20 and still ends the warning, so only an empty tank counts.
TEST_F(HudBarTest, ZeroFuelBlinksTheWarningUntilFuelReturns) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    ship->getShip()->setFuel(0);
    bar->refreshFuel();
    EXPECT_TRUE(bar->getNoFuelLabel()->isVisible());
    EXPECT_FALSE(bar->getRangeLabel()->isVisible());
    EXPECT_STREQ(bar->getNoFuelLabel()->getString(), "Losing Morale! / No Fuel");
    ship->getShip()->setFuel(12);
    bar->refreshFuel();
    EXPECT_FALSE(bar->getNoFuelLabel()->isVisible());
    EXPECT_TRUE(bar->getRangeLabel()->isVisible());
}

// Changing the ship does not tell the bar anything. refresh redraws only the parts marked as
// changed, so the hull bar keeps its old width until refreshAll redraws everything.
TEST_F(HudBarTest, HullAndHitPointsAreRedrawnWhenMarked) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    const float fullHull = bar->getHullBar()->getContentSize().width;
    ship->getShip()->setHull(ship->getShip()->getHullMax() / 4);
    ship->getCaptain()->setHealth(1);
    bar->refresh();
    EXPECT_FLOAT_EQ(bar->getHullBar()->getContentSize().width, fullHull) << "not marked: not redrawn";
    bar->refreshAll();
    // The expected number uses the same whole-number division as the hull set above, so it holds
    // for a maximum that 4 does not divide evenly.
    EXPECT_EQ(std::string(bar->getHullLabel()->getString()),
              std::to_string(ship->getShip()->getHullMax() / 4) + " Hull");
    EXPECT_STREQ(bar->getHpLabel()->getString(), "1 HP");
    EXPECT_LT(bar->getHullBar()->getContentSize().width, fullHull);
}

// A result that pays (a ransom on an orbital card) refreshes the whole bar:
// the tray's money reads the new sum at once.
TEST_F(HudBarTest, RefreshingEverythingRewritesTheTraysMoney) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    bar->buildCreditTray(2, -1);
    // The money changes after the tray's last build, so the new sum can reach the label only
    // through refreshAll.
    map->getGameData()->setMoney(1000);
    bar->refreshAll();
    auto* money = dynamic_cast<engine::CCLabelBMFont*>(bar->getPanel()->getChildByTag(kKWGTagCreditTrayMoney));
    ASSERT_NE(money, nullptr);
    EXPECT_STREQ(money->getString(), "$1,000");
    // The refresh rewrites the tray's money but must keep the host mode given to the last build,
    // since the cargo and status buttons depend on it.
    EXPECT_EQ(bar->getHostMode(), 2);
}

// Mode 4 leaves the warning icons out entirely, so getWarningIcon returns null and callers have to
// check it, but its bars still follow the ship.
TEST_F(HudBarTest, LayoutFourShowsBarsButNoWarningsAndLayoutThreeIgnoresRefreshes) {
    KVRegionMapHudEverywhere* noWarnings = buildBar(4);
    EXPECT_EQ(noWarnings->getWarningIcon(KVHudWarning::Health), nullptr);
    ship->setCrewWounded(4);
    ship->getCaptain()->setHealth(2);
    noWarnings->refreshAll();
    EXPECT_STREQ(noWarnings->getHpLabel()->getString(), "2 HP");

    // Mode 3 has no bars to update. refreshAll leaves the fuel mark set there instead of clearing
    // it, which shows that it did no work.
    KVRegionMapHudEverywhere* bare = buildBar(3);
    EXPECT_EQ(bare->getHpBar(), nullptr);
    bare->refreshAll();  // nothing to redraw, nothing read
    EXPECT_TRUE(bare->isFuelDirty());
}

// Building the tray again must reuse its nodes: the child count stays the same while the text
// changes. 12345 is shortened to "$12.3k", whereas the refresh test above expects 1000 in full.
TEST_F(HudBarTest, ASecondTrayBuildRewritesTheTextsAndKeepsTheHostMode) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    const unsigned int children = bar->getPanel()->getChildrenCount();
    bar->buildCreditTray(2, 12345);
    EXPECT_EQ(bar->getPanel()->getChildrenCount(), children);
    auto* money = dynamic_cast<engine::CCLabelBMFont*>(bar->getPanel()->getChildByTag(kKWGTagCreditTrayMoney));
    ASSERT_NE(money, nullptr);
    EXPECT_STREQ(money->getString(), "$12.3k");
    EXPECT_EQ(bar->getHostMode(), 2);
}

// Over the map the cargo and status buttons push their screen; on one of
// the two screens the other's button puts its screen in that one's place.
TEST_F(HudBarTest, TheCargoAndStatusButtonsAskTheRegistryForTheirScreenOrItsTab) {
    struct Case {
        int hostMode;
        bool cargo;
        KVScreenId expected;
    };
    const Case cases[] = {{0, true, KVScreenId::CargoList},
                          {0, false, KVScreenId::ShipStatus},
                          {1, true, KVScreenId::CargoListTab},
                          {2, false, KVScreenId::ShipStatusTab}};
    // All four screens are watched, not just the expected one, so a request for a wrong screen is
    // recorded too instead of going unnoticed.
    const KVScreenId asked[] = {KVScreenId::CargoList, KVScreenId::CargoListTab, KVScreenId::ShipStatus,
                                KVScreenId::ShipStatusTab};
    for (const Case& c : cases) {
        std::vector<KVScreenId> opened;
        for (KVScreenId id : asked) {
            KVScreens::install(id, [&opened, id](const KVScreenArgs&) -> engine::CCNode* {
                opened.push_back(id);
                return nullptr;
            });
        }
        KVRegionMapHudEverywhere* bar = buildBar(0);
        // buildBar leaves the host mode at 0, so the case's own mode is set after it.
        bar->setHostMode(c.hostMode);
        if (c.cargo) {
            bar->openCargoList();
        } else {
            bar->openShipStatus();
        }
        // Comparing the whole list also fails when a button asks twice or not at all.
        EXPECT_EQ(opened, std::vector<KVScreenId>{c.expected}) << "host mode " << c.hostMode << ", cargo " << c.cargo;
        // The builders refer to this round's vector, so they have to be removed before it goes out
        // of scope.
        for (KVScreenId id : asked) {
            KVScreens::uninstall(id);
        }
    }
}

// The geometry follows from the title's width. For a title 100 wide the backdrop is 448, the
// returned left edge is (1742 - 448) / 2 = 647 and the reputation stands at 871 - (50 + 130) =
// 691.
TEST_F(HudBarTest, TheHeaderWritesSignedReputationsAndPlacesTheBackdrop) {
    KVRegionMapHudEverywhere* bar = KVRegionMapHudEverywhere::create();
    bar->setRegionMap(map.get());
    scene->addChildWithZ(bar, 23);
    const int left = bar->buildHeader(6, "Status", 40, 0, 3, 1);
    auto* rep = dynamic_cast<engine::CCLabelBMFont*>(bar->getPanel()->getChildByTag(kHudBarReputationTag));
    engine::CCNode* title = bar->getPanel()->getChildByTag(kHudBarTitleTag);
    engine::CCNode* backdrop = bar->getPanel()->getChildByTag(kHudBarHeaderBackdropTag);
    ASSERT_NE(rep, nullptr);
    // Zero is written without a sign; the loop below covers the plus and the minus.
    EXPECT_STREQ(rep->getString(), "0");
    const int titleWidth = static_cast<int>(title->getContentSize().width);
    EXPECT_FLOAT_EQ(backdrop->getContentSize().width, static_cast<float>(titleWidth + 348));
    EXPECT_EQ(left, static_cast<int>((1742 - backdrop->getContentSize().width) * 0.5f));
    EXPECT_FLOAT_EQ(rep->getPositionX(), static_cast<float>(1742 / 2 - (titleWidth / 2 + 130)));
    // The same label pointer is read after each new build, so this also requires buildHeader to
    // rewrite its nodes and not replace them.
    for (const auto& row : {std::make_pair(5, "+5"), std::make_pair(-3, "-3")}) {
        bar->buildHeader(6, "Status", 41, row.first, 3, 1);
        EXPECT_STREQ(rep->getString(), row.second);
    }
    // The frame's caps fit the narrowest header (an empty title), so a short
    // world name keeps the backdrop centred and the hull text beside it.
    auto* frame = dynamic_cast<engine::extension::CCScale9Sprite*>(backdrop);
    ASSERT_NE(frame, nullptr);
    // An empty title leaves a backdrop of 0 + 348. A frame whose own size is wider than that could
    // not be drawn so narrow without its caps overlapping.
    EXPECT_LE(frame->getOriginalSize().width, 348);
}

// The bar at each design size, with the phone or tablet in force for theirs.
class HudBarSizeTest : public HudBarTest, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    engine::CCSize stageSize() const override { return engine::CCSize(GetParam().width, GetParam().height); }
    void SetUp() override {
        // The profile has to be in force before the base opens the stage and launches the ship, so
        // that whatever is laid out there already sees the right device.
        platform::Device::setCurrent(platform::DeviceProfile::named(GetParam().name));
        HudBarTest::SetUp();
    }
    void TearDown() override {
        HudBarTest::TearDown();
        // The current device is global, so it is reset after the base is torn down; a later test
        // would otherwise run with this profile.
        platform::Device::setCurrent(nullptr);
    }
};

// The captain and ship names end short of the header's frame and within the
// window, whatever the names: one too long to read shrunk is cut and ends in
// "...", names in scripts the fonts lack or with combining marks keep to the
// same room, each character the fonts lack drawn as the one replacement mark.
TEST_P(HudBarSizeTest, TheTitleKeepsLongAndHostileNamesShortOfTheHeader) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    engine::CCNode* header = bar->getPanel()->getChildByTag(kHudBarHeaderBackdropTag);
    ASSERT_NE(header, nullptr);
    const std::vector<HostileName> names = hostileNames("Wren Calder");
    for (const auto& name : names) {
        // Only one of the two names is hostile at a time, so a failure tells whether the captain's
        // or the ship's name caused it.
        for (const bool ofShip : {false, true}) {
            SCOPED_TRACE(std::string(name.name) + (ofShip ? " (ship)" : " (captain)"));
            ship->getCaptain()->setDisplayName(ofShip ? "Wren Calder" : name.text);
            ship->getShip()->setDisplayName(ofShip ? name.text : "Saltwind");
            // The names changed on the models after the bar was built, so the title has to be
            // asked to fit them again.
            bar->refreshTitle();
            engine::CCLabelBMFont* title = bar->getTitleLabel();
            const engine::CCRect box = title->boundingBox();
            EXPECT_LE(box.getMaxX(), header->boundingBox().getMinX());
            EXPECT_GE(box.getMinX(), 0);
            EXPECT_GE(title->getScale(), 0.59f) << "drawn big enough to read";
            const std::string shown = title->getString();
            // The size is checked first because it is unsigned: for a title under three characters
            // the subtraction would wrap around and compare would throw. The result must equal the
            // name's cut flag, so dots on a name that fits fail as well.
            EXPECT_EQ(shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0, name.cut);
            if (std::string(name.name) == "CJK" || std::string(name.name) == "emoji") {
                // No glyph may be missing when the label draws, so characters the fonts lack have
                // to be replaced before the text reaches it.
                EXPECT_EQ(title->getMissingGlyphs(), 0) << "the name is drawn as replacement marks";
            }
        }
    }
}

// The captain's plate holds the names under the hit points, whatever the
// names; a host that hides the names (the craft pilots' list, whose title
// stands there) keeps the plate at its own height.
TEST_P(HudBarSizeTest, TheCaptainsPlateHoldsTheNamesWhileTheyShow) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    engine::extension::CCScale9Sprite* plate = bar->getNamePlate();
    ASSERT_NE(plate, nullptr);
    for (const auto& name : hostileNames("Wren Calder")) {
        SCOPED_TRACE(name.name);
        ship->getCaptain()->setDisplayName(name.text);
        bar->refreshTitle();
        // The box starts empty and is filled only if the title is among the labels placed on
        // screen, so the width check below catches a title that is not drawn at all.
        engine::CCRect box;
        for (const layoutcheck::PlacedLabel& placed : layoutcheck::placedLabels(bar, windowSize())) {
            if (placed.node == bar->getTitleLabel()) box = placed.box;
        }
        ASSERT_GT(box.size.width, 0) << "the names are not drawn";
        // The plate is measured in world coordinates to match the placed labels; its plain
        // bounding box would be relative to its parent.
        const engine::CCRect frame = layoutcheck::worldBox(plate);
        EXPECT_TRUE(box.getMinX() >= frame.getMinX() && box.getMaxX() <= frame.getMaxX() &&
                    box.getMinY() >= frame.getMinY() && box.getMaxY() <= frame.getMaxY())
            << "the names [" << box.origin.x << "," << box.origin.y << " " << box.size.width << "x" << box.size.height
            << "] run past their plate [" << frame.origin.x << "," << frame.origin.y << " " << frame.size.width << "x"
            << frame.size.height << "]";
    }
    // With the names hidden the plate has to return to the height of its own image, after having
    // been sized for the last hostile name.
    bar->hideTitle();
    EXPECT_FLOAT_EQ(plate->getOriginalSize().height, plate->getContentSize().height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudBarSizeTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             // The size's name becomes part of the test's name, so it may hold
                             // only letters, digits and underscores and must differ between sizes.
                             return std::string(info.param.name);
                         });

// At 1920 by 1080 the links fit without a popout, so the popout's alert and the panel do not exist
// and their getters return null. The missions alert is built hidden and shows only once it is
// asked for.
TEST_F(WideHudBarTest, TheFullLinksMenuMarksMissionsAndCrewAlone) {
    KVRegionMapHudEverywhere* bar = buildBar(0);
    bar->buildLinksMenu(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, {}, bar);
    ASSERT_NE(bar->getMissionsAlert(), nullptr);
    EXPECT_FALSE(bar->getMissionsAlert()->isVisible());
    bar->setMissionsAlertVisible(true);
    EXPECT_TRUE(bar->getMissionsAlert()->isVisible());
    EXPECT_EQ(bar->getPopoutAlert(), nullptr) << "the full layout has no popout";
    EXPECT_EQ(bar->getLinksPanel(), nullptr);
}

TEST_F(HudBarTest, LeavingTheHostClosesTheCompactLinksPanel) {
    KVRegionMapHudEverywhere* bar = KVRegionMapHudEverywhere::create();
    bar->setRegionMap(map.get());
    // Compact has to be forced before anything is built, since the layout is chosen then and reads
    // back as mode 1. The bar is built by hand because buildBar has no step for this and sets a
    // mode of its own.
    bar->setForceCompact(true);
    bar->buildStatusBar(bar->buildHeader(6, "Status", 40, 5, 3, 1));
    bar->buildLinksMenu(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true, {}, bar);
    scene->addChildWithZ(bar, 23);
    ASSERT_NE(bar->getLinksPanel(), nullptr);
    EXPECT_EQ(bar->getLayoutMode(), 1);
    bar->toggleLinksPanel();
    EXPECT_TRUE(bar->getLinksPanel()->isVisible());
    // Called directly, in place of a real change of scene. Both the open flag and the panel's
    // visibility must drop, or the panel would still be open when the host comes back.
    bar->onExitTransitionDidStart();
    EXPECT_FALSE(bar->isLinksPanelOpen());
    EXPECT_FALSE(bar->getLinksPanel()->isVisible());
}

// The range and fuel texts, of one line or two (with a waypoint), and the
// blinking no-fuel warning hang under the hull bar at the top right: the bar
// covers none of them.
TEST_F(HudBarTest, TheFuelTextsHangUnderTheHullBar) {
    struct FuelCase {
        const char* name;
        int fuel;
        int waypointX;
    };
    const FuelCase cases[] = {{"range", 88, -1}, {"range to a waypoint", 88, 8}, {"no fuel", 0, -1}};
    for (const FuelCase& c : cases) {
        // The waypoint value serves as both tile coordinates: 8 means tile 8, 8 and -1 means none.
        // The waypoint case matters because its second line makes the text taller.
        ship->getShip()->setFuel(c.fuel);
        ship->getShip()->setFuelMax(100);
        ship->getShip()->setDestTileX(c.waypointX);
        ship->getShip()->setDestTileY(c.waypointX);
        KVRegionMapHudEverywhere* bar = buildBar(0);
        bar->refreshAll();
        const engine::CCRect hull = layoutcheck::worldBox(bar->getHullBar());
        for (engine::CCNode* text : {static_cast<engine::CCNode*>(bar->getRangeLabel()),
                                     static_cast<engine::CCNode*>(bar->getNoFuelLabel())}) {
            // Only one of the two labels shows at a time, and the hidden one's place does not
            // matter.
            if (!text->isVisible()) continue;
            const engine::CCRect box = layoutcheck::worldBox(text);
            // Heights grow upward, so the text's top may at most touch the hull bar's lower edge,
            // and its bottom must stay inside the window.
            EXPECT_LE(box.getMaxY(), hull.getMinY()) << c.name;
            EXPECT_GE(box.getMinY(), 0) << c.name;
        }
        // The next case builds its own bar, so this one leaves the scene first.
        bar->removeFromParent();
    }
}
