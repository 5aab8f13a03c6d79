// The layout check (engine/layoutcheck/LayoutCheck.h) over the starport's
// screens, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. Each screen
// also leaves a screenshot in the build's screenshots folder. A new
// starport screen adds one row to kStarportScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/extensions/CCScrollView.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/starport/KVZoneStarportRepComp.h"
#include "game/starport/KVZoneStarportRepair.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "tests/starport/StarportScreenFixture.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TextsInView.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

// The world boxes of the slot tiles (menu items) under node.
void starportCollectTiles(engine::CCNode* node, std::vector<engine::CCRect>& tiles) {
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (dynamic_cast<engine::CCMenuItem*>(child) != nullptr && child->isVisible()) {
            const engine::CCSize content = child->getContentSize();
            const engine::CCPoint low = child->convertToWorldSpace(engine::CCPoint(0, 0));
            const engine::CCPoint high = child->convertToWorldSpace(engine::CCPoint(content.width, content.height));
            tiles.push_back(engine::CCRect(low.x, low.y, high.x - low.x, high.y - low.y));
        } else {
            starportCollectTiles(child, tiles);
        }
    }
}

class StarportScreenLayout : public layoutcheck::ScreenTableTest<StarportScreenTest, StarportScreenLayout> {
public:
    // The ship as the screens show it: a damaged hull and compartment.
    void wearTheShip() {
        KVEGameShipModel* row = ship()->getShip();
        row->setHull(row->getHullMax() * 3 / 4);
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(ship()->getCompartments()->objectAtIndex(1));
        compartment->setComponentDamage(35);
        setMoney(250000);
    }
    KVZoneStarportComponents* components() {
        wearTheShip();
        auto* screen = KVZoneStarportComponents::create(zone.get(), map.get(), ship());
        pushSettled(screen);
        return screen;
    }
    // The replacement screen of the first compartment that is not locked:
    // browsing the component categories, or with the first row tapped (a
    // category opened, or a component picked in a locked type's list).
    KVZoneStarportRepComp* replaceComponent(bool tapFirstRow = true) {
        KVZoneStarportComponents* opener = components();
        engine::CCArray* compartments = opener->getCompartments();
        int id = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(0))->getId();
        for (unsigned int i = 0; i < compartments->count(); ++i) {
            auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
            if (!compartment->isLocked()) {
                id = compartment->getId();
                break;
            }
        }
        opener->openReplaceComponent(id);
        advance(0.6f);
        KVZoneStarportRepComp* screen = runningScreen<KVZoneStarportRepComp>();
        if (tapFirstRow && screen != nullptr && screen->getShownCount() > 0) {
            screen->onCellTouched(0);
        }
        return screen;
    }
    KVZoneStarportRepair* repairPanel(int mode) {
        wearTheShip();
        ship()->getShip()->setFuel(ship()->getShip()->getFuelMax() / 2);
        auto* panel = KVZoneStarportRepair::create(zone.get(), map.get());
        addSettled(panel);
        if (mode == KVZoneStarportRepair::kRepairMode) panel->showMode(mode);
        advance(0.3f);
        return panel;
    }
};

using StarportScreen = layoutcheck::TableScreen<StarportScreenLayout>;

const StarportScreen kStarportScreens[] = {
    {"Components", [](StarportScreenLayout& s) { return static_cast<engine::CCNode*>(s.components()); }},
    {"ComponentsStats",
     [](StarportScreenLayout& s) {
         KVZoneStarportComponents* screen = s.components();
         screen->showStatsTab(nullptr);
         return static_cast<engine::CCNode*>(screen);
     }},
    {"ReplaceComponent", [](StarportScreenLayout& s) { return static_cast<engine::CCNode*>(s.replaceComponent()); }},
    {"ReplaceComponentCategories",
     [](StarportScreenLayout& s) { return static_cast<engine::CCNode*>(s.replaceComponent(false)); }},
    {"Refuel",
     [](StarportScreenLayout& s) {
         return static_cast<engine::CCNode*>(s.repairPanel(KVZoneStarportRepair::kRefuelMode));
     }},
    {"Repair",
     [](StarportScreenLayout& s) {
         return static_cast<engine::CCNode*>(s.repairPanel(KVZoneStarportRepair::kRepairMode));
     }},
};

// And a list panel's foot (its centre box and strips) hangs below its list:
// it covers none of the list's rows.
TEST_P(StarportScreenLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/starport");
    for (const std::string& fault : layoutcheck::piecesOverLists(lastBuilt, kKWGTagPanelFooter)) {
        ADD_FAILURE() << fault;
    }
    // The replacement list screen's frames stand clear of the credit tray in
    // the corner.
    if (std::string(std::get<0>(GetParam()).name).rfind("ReplaceComponent", 0) == 0) {
        for (const std::string& fault : layoutcheck::framesUnderTray(lastBuilt, kKWGTagCreditTrayMenu)) {
            ADD_FAILURE() << fault;
        }
    }
}

// The turned size titles of the slot grid ("- Medium -" and the others)
// stand in the panels' margins, clear of the tiles of their rows.
class StarportSlotGridLayout : public StarportScreenLayout {};

TEST_P(StarportSlotGridLayout, DeckSideTitlesLieClearOfTheTiles) {
    const StarportScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    auto* built = dynamic_cast<KVZoneStarportComponents*>(screen.build(*this));
    ASSERT_NE(built, nullptr);
    advance(0.5f);
    std::vector<engine::CCRect> tiles;
    starportCollectTiles(built->getGridLayer(), tiles);
    ASSERT_GT(tiles.size(), 0u);
    int titles = 0;
    for (const layoutcheck::PlacedLabel& label :
         layoutcheck::placedLabels(built->getGridLayer(), engine::CCSize(size.width, 100000))) {
        const bool title = label.text == "- Large -" || label.text == "- Medium -" || label.text == "- Small -";
        if (!title || label.box.size.width < 2 || label.box.size.height < 2) {
            continue;  // another label, or one its scroll view hides
        }
        ++titles;
        const engine::CCRect ink(label.box.origin.x + 1, label.box.origin.y + 1, label.box.size.width - 2,
                                 label.box.size.height - 2);
        for (const engine::CCRect& tile : tiles) {
            EXPECT_FALSE(ink.intersectsRect(tile)) << label.text << " lies over a tile";
        }
    }
    EXPECT_GE(titles, 2);
}

// Pay is in sight as the refuel and repair panels open, on the phone too:
// a player who does not see it cannot buy fuel.
class StarportPayLayout : public StarportScreenLayout {};

TEST_P(StarportPayLayout, PayIsInSightAsThePanelOpens) {
    const StarportScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    const std::string name = screen.name;
    ASSERT_NO_FATAL_FAILURE(open(size));
    auto* panel = dynamic_cast<KVZoneStarportRepair*>(screen.build(*this));
    ASSERT_NE(panel, nullptr);
    advance(0.5f);
    ASSERT_NE(panel->getPayButton(), nullptr);
    EXPECT_EQ(layoutcheck::buttonCutOff(panel->getPayButton(), engine::CCSize(size.width, size.height)), "");
}

// Before a candidate is chosen the pane says how to choose one, and says it
// whole inside the pane as the screen opens, on the phone too: a sentence
// that runs on below the pane's edge reads as cut off.
class StarportChoosingLayout : public StarportScreenLayout {};

TEST_P(StarportChoosingLayout, TheWayToChooseACandidateReadsWholeInThePane) {
    const StarportScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* built = screen.build(*this);
    ASSERT_NE(built, nullptr);
    advance(0.5f);
    engine::CCLabelBMFont* prompt = nullptr;
    for (engine::CCLabelBMFont* label : descendantsOf<engine::CCLabelBMFont>(built)) {
        if (std::string(label->getString()).rfind("Pick a component from the right", 0) == 0) prompt = label;
    }
    ASSERT_NE(prompt, nullptr);
    engine::extension::CCScrollView* pane = nullptr;
    for (engine::CCNode* up = prompt->getParent(); up != nullptr && pane == nullptr; up = up->getParent()) {
        pane = dynamic_cast<engine::extension::CCScrollView*>(up);
    }
    ASSERT_NE(pane, nullptr);
    const engine::CCSize& view = pane->getViewSize();
    const engine::CCRect shown =
        engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, view.width, view.height), pane->nodeToWorldTransform());
    const engine::CCRect text = layoutcheck::worldBox(prompt);
    EXPECT_GE(text.getMinY(), shown.getMinY() - 1) << "the pane's foot cuts: " << prompt->getString();
    EXPECT_LE(text.getMaxY(), shown.getMaxY() + 1) << prompt->getString();
}

// The components screen's stats open with the whole panel in sight: each
// text of the figures, the meters and the skills stands inside the stats
// view (a short one takes the ship's band into a column beside them).
class StarportStatsLayout : public StarportScreenLayout {};

TEST_P(StarportStatsLayout, TheStatsOpenWholeInTheirView) {
    const StarportScreen& screen = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(std::get<1>(GetParam())));
    auto* components = dynamic_cast<KVZoneStarportComponents*>(screen.build(*this));
    ASSERT_NE(components, nullptr);
    ASSERT_NE(components->getScrollView(), nullptr);
    for (const std::string& cut : textsOutsideView(components->getDetailLayer(), components->getScrollView())) {
        ADD_FAILURE() << "\"" << cut << "\" cut by the view's edge";
    }
}

INSTANTIATE_TEST_SUITE_P(StarportScreens, StarportScreenLayout, layoutcheck::screenTable(kStarportScreens),
                         layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(StarportScreens, StarportStatsLayout,
                         layoutcheck::screenTableOf(kStarportScreens, {"ComponentsStats"}),
                         layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(StarportScreens, StarportSlotGridLayout,
                         layoutcheck::screenTableOf(kStarportScreens, {"Components"}), layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(StarportScreens, StarportPayLayout,
                         layoutcheck::screenTableOf(kStarportScreens, {"Refuel", "Repair"}),
                         layoutcheck::TableScreenName());
INSTANTIATE_TEST_SUITE_P(StarportScreens, StarportChoosingLayout,
                         layoutcheck::screenTableOf(kStarportScreens, {"ReplaceComponentCategories"}),
                         layoutcheck::TableScreenName());

}  // namespace
