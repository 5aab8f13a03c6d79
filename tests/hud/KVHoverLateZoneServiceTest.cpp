// The zone service hover: title, supplies and price by service kind, the
// singular and plural wordings, and a service that is not available showing
// only its title, text and supplies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/hud/KVHoverLateZoneService.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/map/StubRegionMap.h"

namespace {

// The fixture opens a 1280 by 720 stage with the sprite sheets loaded and an empty scene running,
// then makes the stub map that both factory calls take as a raw pointer. The tests own only the
// map; the hovers belong to the scene once added.
class ZoneServiceHoverTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(1280, 720, true));
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        map = std::make_unique<StubRegionMap>();
    }
    void TearDown() override {
        // The stage closes while the map still exists, because the hovers in its scene were built
        // with a pointer to it. The pool is popped last and lets go of what the test left
        // autoreleased.
        closeStage();
        map.reset();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    std::unique_ptr<StubRegionMap> map;
};

}  // namespace

// Cost, crew count and duration are the same in each row, so the expected lines differ only by
// kind, supplies and the enabled flag. Kinds 6 and 9 are enabled and cost 250 yet expect no price,
// so being available is not enough to show one.
TEST_F(ZoneServiceHoverTest, CrewServicesNameTheirSuppliesAndPrice) {
    struct Case {
        int kind, supplies;
        bool enabled;
        std::string title, suppliesLine, price;
    } cases[] = {
        {3, 1, true, "Medical Services", "1 Medical Supply Available", rowFormat("%s for 4 Crew", formatMoney(250))},
        {3, 5, false, "Medical Services", "5 Medical Supplies Available", ""},
        {4, 2, true, "Spice Leave", "2 Spice Rounds Available", rowFormat("%s for 4 Crew", formatMoney(250))},
        {6, 1, true, "Recruit Crew", "1 Recruit Available", ""},
        {5, 0, true, "Pay Crew Wages", "", rowFormat("%s for 4 Crew", formatMoney(250))},
        {9, 0, true, "Exchange", "", ""},
    };
    for (const Case& c : cases) {
        KVEZoneCrewResultModel* result = KVEZoneCrewResultModel::create();
        result->setServiceKind(c.kind);
        result->setCapacity(c.supplies);
        result->setEnabled(c.enabled);
        result->setCost(250);
        result->setCrewCount(4);
        result->setDuration(10);
        result->setText("The crew's needs, seen to.");
        KVHoverLateZoneService* hover = KVHoverLateZoneService::createForCrewService(map.get(), result);
        ASSERT_NE(hover, nullptr);
        EXPECT_EQ(hover->getServiceKind(), c.kind);
        scene->addChild(hover, 1, -1);
        hover->setVisible(true);
        EXPECT_TRUE(showsLabelText(hover, c.title)) << c.kind;
        EXPECT_TRUE(showsLabelText(hover, "The crew's needs, seen to.")) << c.kind;
        // The accessor is compared even when the line is empty, as for kinds 5 and 9, while the
        // label search is skipped then because there is no text to look for.
        EXPECT_EQ(hover->suppliesText(), c.suppliesLine) << c.kind;
        if (!c.suppliesLine.empty()) {
            EXPECT_TRUE(showsLabelText(hover, c.suppliesLine)) << c.kind;
        }
        EXPECT_EQ(hover->priceText(), c.price) << c.kind;
        // The duration goes with the price, not with the enabled flag alone: kind 6 is enabled,
        // has no price and so must not show "Takes" either.
        const bool takes = showsLabelText(hover, std::string("Takes ") + formatDuration(10, false));
        EXPECT_EQ(takes, !c.price.empty()) << c.kind << ": only an available service shows its offer";
    }
}

// The amount picks the wording: 1 gives "1 Item" and 3 gives "3 Items", while fuel reads "30 Fuel"
// with no plural form.
TEST_F(ZoneServiceHoverTest, ShipServicesCountFuelAndItems) {
    struct Case {
        int kind, amount;
        std::string title, price;
    } cases[] = {
        {1, 30, "Refuel", rowFormat("%s for 30 Fuel", formatMoney(90))},
        {2, 1, "Repair Ship", rowFormat("%s for 1 Item", formatMoney(90))},
        {2, 3, "Repair Ship", rowFormat("%s for 3 Items", formatMoney(90))},
    };
    for (const Case& c : cases) {
        KVEZoneShipResultModel* result = KVEZoneShipResultModel::create();
        result->setServiceKind(c.kind);
        result->setAmount(c.amount);
        result->setEnabled(true);
        result->setCost(90);
        result->setContactDiscount(10);
        KVHoverLateZoneService* hover = KVHoverLateZoneService::createForShipService(map.get(), result);
        ASSERT_NE(hover, nullptr);
        scene->addChild(hover, 1, -1);
        hover->setVisible(true);
        EXPECT_TRUE(showsLabelText(hover, c.title));
        EXPECT_TRUE(showsLabelText(hover, c.price)) << c.price;
        EXPECT_TRUE(showsLabelText(hover, "10% Discount from Contact"));
        // The child tagged 1 must be exactly 405 wide for all three rows, whatever the length of
        // their texts.
        EXPECT_FLOAT_EQ(hover->getChildByTag(1)->getContentSize().width, 405);
    }
}
