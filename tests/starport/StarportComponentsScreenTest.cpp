// What the ship components screen and the replace-component screen show
// beside their lists, over a launched captain: the rename button beside the
// ship's name, the blinking instruction row and its bouncing arrow, and the
// hex strips that frame the comparison block.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScrollView.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/starport/KVStarportSlotGrid.h"
#include "game/starport/KVZoneStarportRepComp.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "tests/starport/StarportScreenFixture.h"
#include "ui/hovers/KVHoverLateBindShipComp.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

engine::CCNode* starportNodeTagged(engine::CCNode* node, int tag) {
    if (node == nullptr) {
        return nullptr;
    }
    if (node->getTag() == tag) {
        return node;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (engine::CCNode* found = starportNodeTagged(static_cast<engine::CCNode*>(children->objectAtIndex(i)), tag)) {
            return found;
        }
    }
    return nullptr;
}

class StarportComponentsScreenTest : public StarportScreenTest {
protected:
    KVZoneStarportComponents* openComponents(KVZoneDelegate* delegate) {
        auto* screen = KVZoneStarportComponents::create(delegate, map.get(), ship());
        pushSettled(screen);
        return screen;
    }
};

// A window large enough for the full layout, where the instruction line
// stands over the grid.
class StarportWideComponentsTest : public StarportComponentsScreenTest {
protected:
    void SetUp() override { openAt(1920, 1080); }
};

}  // namespace

TEST_F(StarportComponentsScreenTest, TheRenameButtonBesideTheNameOpensTheNameEntry) {
    KVZoneStarportComponents* screen = openComponents(zone.get());
    ASSERT_NE(screen, nullptr);
    auto* menu = dynamic_cast<engine::CCMenu*>(screen->getDetailLayer()->getChildByTag(kKVComponentsRenameTag));
    ASSERT_NE(menu, nullptr);
    auto* name = dynamic_cast<engine::CCLabelBMFont*>(screen->getDetailLayer()->getChildByTag(501));
    ASSERT_NE(name, nullptr);
    EXPECT_GT(menu->getPositionX(), name->getPositionX() + name->getContentSize().width / 2)
        << "the button stands right of the name, not over it";
    auto* button = dynamic_cast<engine::CCMenuItem*>(menu->getChildren()->objectAtIndex(0));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(screen->isTextEntryOpen());
    button->activate();
    EXPECT_TRUE(screen->isTextEntryOpen());
}

TEST_F(StarportWideComponentsTest, TheInstructionRowBlinksAndItsArrowBouncesTowardTheGrid) {
    auto* screen = KVZoneStarportComponents::create(zone.get(), map.get(), ship());
    ASSERT_NE(screen, nullptr);
    engine::CCScene* pushed = engine::CCScene::create();
    pushed->addChildKeepZ(screen);
    director->pushScene(pushed);
    auto* row = dynamic_cast<engine::CCNodeRGBA*>(screen->getChildByTag(kKVComponentsInstructionRowTag));
    engine::CCNode* arrow = screen->getChildByTag(kKVComponentsInstructionArrowTag);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90);
    EXPECT_LT(arrow->getPositionX(), screen->getGridLayer()->getPositionX()) << "left of the grid, pointing at it";
    advance(0.15f);
    EXPECT_LT(row->getOpacity(), 255) << "the row fades while it blinks";
    const float restX = arrow->getPositionX();
    advance(1.2f);
    EXPECT_NE(arrow->getPositionX(), restX) << "the arrow moves after its rest";
    advance(5.0f);
    EXPECT_EQ(row->getOpacity(), 255) << "the row blinks four times, then stays";
    // Still bouncing: the arrow leaves its place again within a round.
    bool moved = false;
    const float seen = arrow->getPositionX();
    for (int i = 0; i < 30 && !moved; ++i) {
        advance(0.1f);
        moved = arrow->getPositionX() != seen;
    }
    EXPECT_TRUE(moved);
}

TEST_F(StarportComponentsScreenTest, TwoHexStripsFrameTheComparisonBlock) {
    KVZoneStarportComponents* opener = openComponents(zone.get());
    ASSERT_NE(opener, nullptr);
    auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(opener->getCompartments()->objectAtIndex(0));
    opener->openReplaceComponent(compartment->getId());
    advance(0.6f);
    auto* screen = runningScreen<KVZoneStarportRepComp>();
    ASSERT_NE(screen, nullptr);
    auto* strip = dynamic_cast<engine::CCSprite*>(starportNodeTagged(screen, kKVRepCompHexStripTag));
    auto* mirrored = dynamic_cast<engine::CCSprite*>(starportNodeTagged(screen, kKVRepCompMirroredHexStripTag));
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(strip->getParent(), mirrored->getParent());
    EXPECT_FALSE(strip->isFlipX());
    EXPECT_TRUE(mirrored->isFlipX());
    EXPECT_FLOAT_EQ(strip->getContentSize().height, strip->getParent()->getContentSize().height);
}

namespace {

void starportCollectHoverLayers(engine::CCNode* node, std::vector<KVXHoverLayer*>& layers) {
    if (auto* layer = dynamic_cast<KVXHoverLayer*>(node)) {
        layers.push_back(layer);
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        starportCollectHoverLayers(static_cast<engine::CCNode*>(children->objectAtIndex(i)), layers);
    }
}

// The slot tiles: the menu items of the grid that carry a compartment _id.
std::vector<engine::CCMenuItem*> starportSlotTiles(KVZoneStarportComponents* screen) {
    std::vector<engine::CCMenuItem*> tiles;
    std::function<void(engine::CCNode*)> walk = [&](engine::CCNode* node) {
        auto* item = dynamic_cast<engine::CCMenuItem*>(node);
        if (item != nullptr && dynamic_cast<engine::CCInteger*>(item->getUserObject()) != nullptr) {
            tiles.push_back(item);
        }
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            walk(static_cast<engine::CCNode*>(children->objectAtIndex(i)));
        }
    };
    walk(screen->getGridLayer());
    return tiles;
}

}  // namespace

// A pointer resting on a slot tile shows that tile's component hover, built
// only when it first shows; the plain hover the deck made for the tile is
// gone, so no second popup answers beside it; and a tap reaches the tile.
TEST_F(StarportWideComponentsTest, ARestingPointerOnASlotTileShowsItsComponentHover) {
    KVZoneStarportComponents* screen = openComponents(zone.get());
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::CCMenuItem*> tiles = starportSlotTiles(screen);
    ASSERT_GE(tiles.size(), 2u);
    for (engine::CCMenuItem* tile : tiles) {
        auto* hover = dynamic_cast<KVHoverLateBindShipComp*>(tile->getHover());
        ASSERT_NE(hover, nullptr) << "every tile carries its component's hover";
        EXPECT_FALSE(hover->isBuilt());
        EXPECT_FALSE(hover->getCompact());
        EXPECT_EQ(hover->getCompartment()->getId(), static_cast<engine::CCInteger*>(tile->getUserObject())->getValue());
    }
    engine::CCMenuItem* tile = tiles[1];
    const engine::CCPoint at = worldCentre(tile);
    touchBegin(at.x, at.y, 0, kHoverTouch);
    frames(2);
    auto* hover = static_cast<KVHoverLateBindShipComp*>(tile->getHover());
    EXPECT_TRUE(hover->isVisible());
    EXPECT_TRUE(hover->isBuilt());
    EXPECT_GT(hover->getChildrenCount(), 0u);
    EXPECT_FALSE(static_cast<KVHoverLateBindShipComp*>(tiles[0]->getHover())->isBuilt())
        << "a tile's hover is built only when it shows";
    std::vector<KVXHoverLayer*> layers;
    starportCollectHoverLayers(screen, layers);
    for (KVXHoverLayer* layer : layers) {
        EXPECT_FALSE(layer->isShowing()) << "only the component's own hover answers";
    }
    touchEnd(at.x, at.y, 0, kHoverTouch);
    frames(2);
    // The hidden list lies over the grid and must not take the tap.
    tap(at.x, at.y);
    advance(0.6f);
    EXPECT_NE(runningScreen<KVZoneStarportRepComp>(), nullptr) << "a tap on the tile opens its replacement";
}

// Rebuilding the grid (after a component changes) keeps one hover per
// tile on the screen: the last build's hovers go with their tiles.
TEST_F(StarportWideComponentsTest, RebuildingTheGridKeepsOneHoverPerTile) {
    KVZoneStarportComponents* screen = openComponents(zone.get());
    ASSERT_NE(screen, nullptr);
    const size_t tiles = starportSlotTiles(screen).size();
    ASSERT_GT(tiles, 0u);
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        screen->reloadCompartments();
        frames(1);
    }
    size_t hovers = 0;
    engine::CCArray* children = screen->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (static_cast<engine::CCNode*>(children->objectAtIndex(i))->getTag() == kKVSlotTileHoverTag) {
            ++hovers;
        }
    }
    EXPECT_EQ(hovers, tiles);
    EXPECT_EQ(starportSlotTiles(screen).size(), tiles);
}

namespace {

// The stats tab: the first item of the compact layout's tab bar, the menu
// that stands at the foot of the screen.
engine::CCMenuItem* starportStatsTab(KVZoneStarportComponents* screen) {
    engine::CCMenuItem* tab = nullptr;
    std::function<void(engine::CCNode*)> walk = [&](engine::CCNode* node) {
        auto* menu = dynamic_cast<engine::CCMenu*>(node);
        if (tab == nullptr && menu != nullptr && menu->getPositionY() == 38 && menu->getChildrenCount() == 2) {
            tab = dynamic_cast<engine::CCMenuItem*>(menu->getChildren()->objectAtIndex(0));
        }
        for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) walk(child);
    };
    walk(screen);
    return tab;
}

engine::extension::CCScrollView* starportScrollViewOver(engine::CCNode* node) {
    for (engine::CCNode* at = node; at != nullptr; at = at->getParent()) {
        if (auto* view = dynamic_cast<engine::extension::CCScrollView*>(at)) return view;
    }
    return nullptr;
}

}  // namespace

// On the compact layout the tab bar lies over the grid's scroll view, whose
// tiles reach below its frame: a tap on the stats tab shows the stats and
// opens no replacement, a tap beside the frame on a hidden tile opens
// nothing, and a tap on a tile drawn in the frame opens it.
TEST_F(StarportComponentsScreenTest, ATapReachesTheTabOverTheGridAndTheTileDrawnInIt) {
    KVZoneStarportComponents* screen = openComponents(zone.get());
    ASSERT_NE(screen, nullptr);
    engine::CCMenuItem* tab = starportStatsTab(screen);
    ASSERT_NE(tab, nullptr);
    tap(worldCentre(tab));
    advance(0.6f);
    EXPECT_EQ(runningScreen<KVZoneStarportRepComp>(), nullptr) << "the tap fell through the tab bar";
    EXPECT_TRUE(screen->isStatsShown());
    screen->showComponentsTab(nullptr);
    advance(0.6f);
    ASSERT_FALSE(screen->isStatsShown());

    const std::vector<engine::CCMenuItem*> tiles = starportSlotTiles(screen);
    ASSERT_FALSE(tiles.empty());
    engine::extension::CCScrollView* view = starportScrollViewOver(tiles[0]);
    ASSERT_NE(view, nullptr);
    const engine::CCRect viewFrame = view->getViewRect();
    engine::CCMenuItem* hidden = nullptr;
    engine::CCMenuItem* shown = nullptr;
    for (engine::CCMenuItem* tile : tiles) {
        const engine::CCPoint centre = worldCentre(tile);
        if (viewFrame.containsPoint(centre)) {
            shown = shown != nullptr ? shown : tile;
        } else if (!tab->boundingBox().containsPoint(tab->getParent()->convertToNodeSpace(centre))) {
            hidden = hidden != nullptr ? hidden : tile;
        }
    }
    ASSERT_NE(shown, nullptr);
    if (hidden != nullptr) {
        tap(worldCentre(hidden));
        advance(0.6f);
        EXPECT_EQ(runningScreen<KVZoneStarportRepComp>(), nullptr) << "a tile clipped out of the grid answered";
    }
    // A drag that starts on a tile scrolls the grid and opens nothing.
    const engine::CCPoint start = worldCentre(shown);
    touchBegin(start.x, start.y);
    for (int step = 1; step <= 4; ++step) {
        touchMove(start.x, start.y + 20.0f * step);
        frame();
    }
    touchEnd(start.x, start.y + 80.0f);
    advance(0.6f);
    EXPECT_EQ(runningScreen<KVZoneStarportRepComp>(), nullptr) << "a drag over the grid opened a tile";
    EXPECT_NE(worldCentre(shown).y, start.y) << "the drag scrolled the grid";
    view->setContentOffset(
        engine::CCPoint(view->getContentOffset().x, view->getContentOffset().y - (worldCentre(shown).y - start.y)),
        false);
    advance(0.6f);
    tap(worldCentre(shown));
    advance(0.6f);
    EXPECT_NE(runningScreen<KVZoneStarportRepComp>(), nullptr) << "a tile drawn in the grid did not answer";
}

namespace {

// The phone's screen, where the grid scrolls under a finger.
class StarportPhoneComponentsTest : public StarportComponentsScreenTest {
protected:
    void SetUp() override {
        platform::Device::setCurrent(platform::DeviceProfile::named("phone"));
        openAt(1476, 720);
    }
    void TearDown() override {
        StarportComponentsScreenTest::TearDown();
        platform::Device::setCurrent(nullptr);
    }
};

}  // namespace

// A finger that starts on a slot tile and drags the grid along is a drag,
// however long it takes: no tile's popup opens under it, and when it lifts
// none stands over the components, whether the drag ends or the system
// cancels it.
TEST_F(StarportPhoneComponentsTest, ADragLeavesNoPopupOverTheTiles) {
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "ended");
        KVZoneStarportComponents* screen = openComponents(zone.get());
        ASSERT_NE(screen, nullptr);
        const std::vector<engine::CCMenuItem*> tiles = starportSlotTiles(screen);
        ASSERT_FALSE(tiles.empty());
        engine::CCPoint at = worldCentre(tiles[0]);
        touchBegin(at.x, at.y);
        for (int step = 0; step < 12; ++step) {
            at.y += 8;
            touchMove(at.x, at.y);
            frames(4);
        }
        EXPECT_FALSE(tiles[0]->getHover() != nullptr && tiles[0]->getHover()->isVisible())
            << "a drag is no hold: the tile's popup does not open under the moving finger";
        if (cancelled) {
            touchCancel(at.x, at.y);
        } else {
            touchEnd(at.x, at.y);
        }
        frames(30);
        for (engine::CCMenuItem* tile : starportSlotTiles(screen)) {
            EXPECT_FALSE(tile->getHover() != nullptr && tile->getHover()->isVisible()) << "a tile's popup stays up";
        }
        director->popScene();
        advance(0.6f);
    }
}
