// The layout check (engine/layoutcheck/LayoutCheck.h) over the shipyard's
// screens, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. Each screen
// also leaves a screenshot in the build's screenshots folder. A new
// shipyard screen adds one row to kShipyardScreens.
#include <gtest/gtest.h>

#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/CCSprite.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/shipyard/KVNewShipRules.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/shipyard/KVZoneStarportNewCraft.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "game/starport/KVStarportListScreen.h"
#include "tests/shipyard/ShipyardFixture.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/widgets/KWGDropdownWidget.h"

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

bool liesUnder(engine::CCNode* node, engine::CCNode* ancestor) {
    for (engine::CCNode* up = node; up != nullptr; up = up->getParent()) {
        if (up == ancestor) return true;
    }
    return false;
}

// The framed boxes of the list panel that stand wholly below its list and
// hold no text or button: boxes a player sees empty.
std::vector<std::string> emptyBoxesUnderTheList(engine::CCNode* screen) {
    std::vector<std::string> faults;
    auto* table = findDescendant<engine::extension::CCTableView>(screen);
    if (table == nullptr) return faults;
    const float listBottom = layoutcheck::worldBox(table).getMinY();
    std::vector<engine::CCRect> held;
    for (engine::CCLabelBMFont* text : shownDescendantsOf<engine::CCLabelBMFont>(screen)) {
        if (!std::string(text->getString()).empty()) held.push_back(layoutcheck::worldBox(text));
    }
    for (engine::CCMenuItem* button : shownDescendantsOf<engine::CCMenuItem>(screen)) {
        held.push_back(layoutcheck::worldBox(button));
    }
    for (auto* box : shownDescendantsOf<engine::extension::CCScale9Sprite>(table->getParent())) {
        if (liesUnder(box, table)) continue;
        const engine::CCRect frame = layoutcheck::worldBox(box);
        if (frame.getMaxY() > listBottom + 1 || frame.size.width < 1 || frame.size.height < 1) continue;
        const bool holds = std::any_of(held.begin(), held.end(), [&](const engine::CCRect& piece) {
            return frame.containsPoint(
                engine::CCPoint(piece.getMinX() + piece.size.width / 2, piece.getMinY() + piece.size.height / 2));
        });
        if (!holds) {
            faults.push_back("an empty box under the list at " + std::to_string(frame.getMinX()) + ", " +
                             std::to_string(frame.getMinY()));
        }
    }
    return faults;
}

// How far the list's foot stands over its panel's foot: a band of the bare
// backdrop under the last row a player sees, where the panel's foot pieces
// stood; zero without a list.
float bareBandUnderTheList(engine::CCNode* screen) {
    auto* table = findDescendant<engine::extension::CCTableView>(screen);
    if (table == nullptr) return 0;
    return layoutcheck::worldBox(table).getMinY() - layoutcheck::worldBox(table->getParent()).getMinY();
}

// And the list panel's foot hangs below the list: it covers none of the
// list's rows, and shows no empty box there; the list runs down to the
// panel's foot, which holds nothing else.
TEST_P(ShipyardScreenLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/shipyard");
    for (const std::string& fault : layoutcheck::piecesOverLists(lastBuilt, kKWGTagPanelFooter)) {
        ADD_FAILURE() << fault;
    }
    for (const std::string& fault : emptyBoxesUnderTheList(lastBuilt)) {
        ADD_FAILURE() << fault;
    }
    EXPECT_LE(bareBandUnderTheList(lastBuilt), 12.0f) << "a bare band under the list's last row";
    // The list screens' frames stand clear of the credit tray in the corner.
    for (const std::string& fault : layoutcheck::framesUnderTray(lastBuilt, kKWGTagCreditTrayMenu)) {
        ADD_FAILURE() << fault;
    }
    dock.reset();
}

INSTANTIATE_TEST_SUITE_P(ShipyardScreens, ShipyardScreenLayout, layoutcheck::screenTable(kShipyardScreens),
                         layoutcheck::TableScreenName());

// The filter and sort boxes of the lists with a top bar, each opened by its
// toggle as a player opens it: every choice on the box, the box on the
// window, and neither the box nor its arrow over a button of the screen's
// bars (its own toggle among them). Escape then closes the box alone.
class ShipyardDropdownLayout : public ShipyardScreenLayout {};

TEST_P(ShipyardDropdownLayout, EachBoxHangsUnderTheBarAndEscapeClosesItAlone) {
    const ShipyardScreen& row = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    auto* screen = dynamic_cast<KVStarportListScreen*>(buildRowSettled());
    ASSERT_NE(screen, nullptr);
    const engine::CCSize window = screen->getContentSize();
    const struct {
        const char* name;
        KWGDropdownWidget* box;
        void (KVStarportListScreen::*toggle)(engine::CCObject*);
    } boxes[] = {{"Filter", screen->getFilterMenu(), &KVStarportListScreen::toggleFilterMenu},
                 {"Sort", screen->getSortMenu(), &KVStarportListScreen::toggleSortMenu}};
    for (const auto& box : boxes) {
        ASSERT_NE(box.box, nullptr) << box.name;
        (screen->*box.toggle)(nullptr);
        ASSERT_TRUE(box.box->isVisible()) << box.name;
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR "/shipyard_") + row.name + "_" + box.name + "_" + size.name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height),
                                         [this] { frame(); }));
        for (const std::string& fault :
             layoutcheck::dropdownFaults(box.box, box.box->getBox(), box.box->getContentNode(), window)) {
            ADD_FAILURE() << box.name << ": " << fault;
        }
        for (engine::CCNode* drawn :
             {static_cast<engine::CCNode*>(box.box->getBox()), static_cast<engine::CCNode*>(box.box->getArrow())}) {
            const engine::CCRect shown = layoutcheck::worldBox(drawn);
            for (engine::CCMenu* bar : childrenOf<engine::CCMenu>(screen)) {
                for (engine::CCMenuItem* button : shownDescendantsOf<engine::CCMenuItem>(bar)) {
                    EXPECT_FALSE(shown.intersectsRect(layoutcheck::worldBox(button)))
                        << box.name << " lies over a button of the bar at " << worldCentre(button).x << ", "
                        << worldCentre(button).y;
                }
            }
        }
        screen->keyBackClicked();
        EXPECT_FALSE(box.box->isVisible()) << box.name << " stays open on Escape";
        EXPECT_TRUE(screen->isRunning()) << "Escape with " << box.name << " open closed the list";
        advance(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(ShipyardScreens, ShipyardDropdownLayout,
                         layoutcheck::screenTableOf(kShipyardScreens, {"NewShip", "NewCraft"}),
                         layoutcheck::TableScreenName());

}  // namespace
