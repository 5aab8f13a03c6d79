// The layout check (engine/layoutcheck/LayoutCheck.h) over the shipyard's
// screens, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. Each screen
// also leaves a screenshot in the build's screenshots folder. A new
// shipyard screen adds one row to kShipyardScreens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "game/shipyard/KVNewShipRules.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/shipyard/KVZoneStarportNewCraft.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "tests/shipyard/ShipyardFixture.h"
#include "tests/support/LayoutTable.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

class ShipyardScreenLayout : public layoutcheck::ScreenTableTest<ShipyardTest, ShipyardScreenLayout> {
public:
    engine::CCNode* newShip() {
        setMoney(400000);
        return pushSettled(KVZoneStarportNewShip::create(zone.get(), map.get()));
    }
    // The list heaviest first: the big hulls' pictures, none of them ours.
    engine::CCNode* newShipHeaviestFirst() {
        auto* screen = static_cast<KVZoneStarportNewShip*>(newShip());
        if (screen != nullptr) screen->onSortTapped(keyedSender(KVNewShipRules::kSortMassHigh));
        return screen;
    }
    engine::CCNode* dryDock() {
        buyDockedHull(kCarrierHull);
        return pushSettled(KVZoneStarportDryDock::create(zone.get(), map.get()));
    }
    engine::CCNode* newCraft() {
        const int docked = buyDockedHull(kCarrierHull);
        dock = std::make_unique<KVDryDockRules>(map.get(), zone.get());
        dock->loadShips();
        auto* screen = KVZoneStarportNewCraft::create(zone.get(), map.get(), dock->spriteAt(0), hangarOf(docked));
        pushSettled(screen);
        if (screen != nullptr && screen->getShownCount() > 0) screen->selectRow(0);
        return screen;
    }

    std::unique_ptr<KVDryDockRules> dock;
};

using ShipyardScreen = layoutcheck::TableScreen<ShipyardScreenLayout>;

const ShipyardScreen kShipyardScreens[] = {
    {"NewShip", [](ShipyardScreenLayout& s) { return s.newShip(); }},
    {"NewShipHeaviestFirst", [](ShipyardScreenLayout& s) { return s.newShipHeaviestFirst(); }},
    {"DryDock", [](ShipyardScreenLayout& s) { return s.dryDock(); }},
    {"NewCraft", [](ShipyardScreenLayout& s) { return s.newCraft(); }},
};

// And the list panel's foot (its centre box and strips) hangs below the
// list: it covers none of the list's rows.
TEST_P(ShipyardScreenLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/shipyard");
    for (const std::string& fault : layoutcheck::piecesOverLists(lastBuilt, kKWGTagPanelFooter)) {
        ADD_FAILURE() << fault;
    }
    // The list screens' frames stand clear of the credit tray in the corner.
    for (const std::string& fault : layoutcheck::framesUnderTray(lastBuilt, kKWGTagCreditTrayMenu)) {
        ADD_FAILURE() << fault;
    }
    dock.reset();
}

INSTANTIATE_TEST_SUITE_P(ShipyardScreens, ShipyardScreenLayout, layoutcheck::screenTable(kShipyardScreens),
                         layoutcheck::TableScreenName());

}  // namespace
