// The layout check (engine/layoutcheck/LayoutCheck.h) over the running game's
// region map of a launched captain at the desktop, phone and tablet design
// sizes: the world names stay apart and none leaves the map; the HUD's texts
// (header, bar, tray, event list) stay apart and inside their boxes once the
// entry banner has passed; and Escape, the
// desktop's back key, saves the game on an idle map (the way back to the
// menus goes through the system menu the app shell installs).
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCDirector.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "engine/CCSprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "tests/support/NodeSearch.h"
#include "game/map/KVScreens.h"
#include "game/map/KVPendingMapAction.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/LayoutTable.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverMap.h"
#include "ui/widgets/KWGTextWriterWidget.h"
#include "engine/CCTMXLayer.h"

namespace {

class RegionMapLayoutTest : public RegionMapStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    // The galaxy's quadrants, ids and names (read before any is entered:
    // the rows go with the frame's pool).
    std::vector<std::pair<int, std::string>> quadrants() {
        std::vector<std::pair<int, std::string>> found;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getGameDb()->readMapQuadrantsActive(), element) {
            auto* quadrant = static_cast<KVEMapQuadrantModel*>(element->getObject());
            found.emplace_back(quadrant->getId(), quadrant->getName());
        }
        return found;
    }
    // At the closest zoom, the camera put on each world of the map in turn,
    // with `visit` called there with the world's tile.
    void centreOnEachWorldZoomedIn(const std::function<void(int x, int y)>& visit) {
        map->setScale(1.2f);
        const engine::CCSize size = map->getTileMap()->getMapSize();
        for (int y = 0; y < static_cast<int>(size.height); ++y) {
            for (int x = 0; x < static_cast<int>(size.width); ++x) {
                const CCPoint tile(static_cast<float>(x), static_cast<float>(y));
                if (map->getWorldLayer()->tileGIDAt(tile) == 0) continue;
                map->centerMapOn(map->tileToPosition(tile), true, false);
                visit(x, y);
            }
        }
    }
};

std::string sizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(RegionMapLayoutTest, WorldNamesStayApart) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(map->getMarksLayer(), windowSize());
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
}

// In no quadrant of the galaxy does a world's name lie over a mark of
// another world (its ring, banner or service marks) or over a gate: once
// "Rubicon" stood on Casner's Hope's ring and banner. A name's world is the
// one it stands over or under; a mark's the world nearest to it.
TEST_P(RegionMapLayoutTest, NoWorldNameLiesOverAnotherWorld) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    const std::vector<std::pair<int, std::string>> all = quadrants();
    ASSERT_FALSE(all.empty());
    engine::CCDictElement* element = nullptr;
    for (const auto& [id, name] : all) {
        map->enterQuadrant(id, 1, 1);
        std::vector<engine::CCPoint> worlds;
        CCDICT_FOREACH(map->getRegionPlanets(), element) {
            auto* planet = static_cast<KVEMapPlanetModel*>(element->getObject());
            worlds.push_back(map->tileToPosition(
                engine::CCPoint(static_cast<float>(planet->getTileX()), static_cast<float>(planet->getTileY()))));
        }
        auto nearest = [&worlds](const engine::CCPoint& at, bool sameColumn) {
            size_t best = worlds.size();
            for (size_t i = 0; i < worlds.size(); ++i) {
                if (sameColumn && std::abs(worlds[i].x - at.x) > 1) continue;
                if (best == worlds.size() || std::hypot(worlds[i].x - at.x, worlds[i].y - at.y) <
                                                 std::hypot(worlds[best].x - at.x, worlds[best].y - at.y)) {
                    best = i;
                }
            }
            return best;
        };
        for (engine::CCLabelBMFont* label : childrenOf<engine::CCLabelBMFont>(map->getMarksLayer())) {
            const size_t own = nearest(label->getPosition(), true);
            const engine::CCRect box = label->boundingBox();
            for (engine::CCSprite* mark : childrenOf<engine::CCSprite>(map->getMapBatch())) {
                const bool gate = mark->getTag() == kRegionGateSpriteTag;
                if (!mark->isVisible() || (!gate && nearest(mark->getPosition(), false) == own)) continue;
                const engine::CCRect markBox = mark->boundingBox();
                const float across =
                    std::min(box.getMaxX(), markBox.getMaxX()) - std::max(box.getMinX(), markBox.getMinX());
                const float up =
                    std::min(box.getMaxY(), markBox.getMaxY()) - std::max(box.getMinY(), markBox.getMinY());
                EXPECT_FALSE(across > 2 && up > 2) << GetParam().name << ", " << name << ": \"" << label->getString()
                                                   << "\" lies over " << (gate ? "a gate" : "another world's mark")
                                                   << " at " << mark->getPositionX() << "," << mark->getPositionY();
            }
        }
    }
}

// In no quadrant does a world's name run past the map's edge into the
// black round it, as "Animum Emundabit" did at Monik Belt's left edge.
TEST_P(RegionMapLayoutTest, EveryWorldNameStaysOnTheMap) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    const std::vector<std::pair<int, std::string>> all = quadrants();
    ASSERT_FALSE(all.empty());
    for (const auto& [id, name] : all) {
        map->enterQuadrant(id, 1, 1);
        const engine::CCSize ground = map->getTileMap()->getContentSize();
        for (engine::CCLabelBMFont* label : childrenOf<engine::CCLabelBMFont>(map->getMarksLayer())) {
            const engine::CCRect box = label->boundingBox();
            SCOPED_TRACE(testing::Message() << GetParam().name << ", " << name << ": \"" << label->getString() << "\"");
            EXPECT_GE(box.getMinX(), -0.5f) << "past the map's left edge";
            EXPECT_LE(box.getMaxX(), ground.width + 0.5f) << "past the map's right edge";
            EXPECT_GE(box.getMinY(), -0.5f) << "past the map's foot";
            EXPECT_LE(box.getMaxY(), ground.height + 0.5f) << "past the map's top";
        }
    }
}

// The ship resting at a world hides no world's name under its hull: a hull
// three times the first template's, resting nose up at its world, as at
// the start and after a flight there.
TEST_P(RegionMapLayoutTest, TheShipAtAWorldHidesNoName) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    for (int leg = 0; leg < 2; ++leg) {
        ASSERT_NE(map->getWorldLayer()->tileGIDAt(shipTile()), 0u) << "the ship rests at a world";
        ship()->getNode()->setScale(3);
        ship()->getNode()->setRotation(-90);
        map->refreshHud();
        const engine::CCRect hull = ship()->getNode()->boundingBox();  // in the tile map, as the names
        for (engine::CCLabelBMFont* label : childrenOf<engine::CCLabelBMFont>(map->getMarksLayer())) {
            EXPECT_FALSE(hull.intersectsRect(label->boundingBox()))
                << GetParam().name << ": the ship over \"" << label->getString() << "\"";
        }
        ship()->getNode()->setScale(1);
        map->getGameData()->setHostileIndex(0);
        ship()->getShip()->setFuel(ship()->getShip()->getFuelMax());
        tapTile(worldTileAway());
        flyUntilStopped();
        advance(0.5f);
        engine::CCDirector::sharedDirector()->popToRootScene();
        advance(1.0f);
    }
}

// A crew remark covers no ship: come through a gate at the map's top (at
// Monik Belt), the ship lay under the remark's bubble at the top of the
// screen; there the bubble stands low over the bottom bar instead, and with
// the ship elsewhere it stands at the top.
TEST_P(RegionMapLayoutTest, ACrewRemarkCoversNoShip) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    auto* box = dynamic_cast<KVBarkBox*>(map->getHud()->getBarkBox());
    ASSERT_NE(box, nullptr);
    const engine::CCRect place = KVBarkBox::bubbleArea();
    const engine::CCSize window = windowSize();
    const struct {
        const char* where;
        CCPoint at;  // the ship's place on the screen
        bool atTop;  // the bubble stands at the top
    } ships[] = {
        {"under the bubble's place", CCPoint(place.origin.x + place.size.width / 2, place.getMinY() + 20), false},
        {"in the middle", CCPoint(window.width / 2, window.height / 2 - 60), true}};
    for (const auto& s : ships) {
        SCOPED_TRACE(testing::Message() << GetParam().name << ", the ship " << s.where);
        ship()->getNode()->setPosition(map->getTileMap()->convertToNodeSpace(s.at));
        map->getHud()->crewRemark("Someone has to go first. Might as well be me.");
        advance(0.5f);
        const engine::CCRect bubble = layoutcheck::worldBox(box->getBubble());
        const engine::CCRect hull = ship()->getNode()->boundingBox();
        const CCPoint low = map->getTileMap()->convertToWorldSpace(hull.origin);
        const CCPoint high = map->getTileMap()->convertToWorldSpace(CCPoint(hull.getMaxX(), hull.getMaxY()));
        EXPECT_FALSE(bubble.intersectsRect(engine::CCRect(low.x, low.y, high.x - low.x, high.y - low.y)))
            << "the remark over the ship";
        EXPECT_EQ(std::fabs(bubble.getMaxY() - place.getMaxY()) < 1, s.atTop)
            << "the bubble's top at " << bubble.getMaxY();
        EXPECT_GE(bubble.getMinY(), kHudBottom) << "the bubble under the bottom bar";
        const std::vector<std::string> faults = layoutcheck::layoutFaults(map->getHud(), window);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

// Nor does a remark cut a world's name: the names its bubble meets are out
// of sight while it stands ("Animum Emundabit" on a phone) and back once it
// has gone.
TEST_P(RegionMapLayoutTest, ACrewRemarkHidesTheNamesUnderItUntilItHasGone) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    auto* box = dynamic_cast<KVBarkBox*>(map->getHud()->getBarkBox());
    ASSERT_NE(box, nullptr);
    const engine::CCSize window = windowSize();
    const engine::CCRect tab = map->getHud()->getHudBar()->linksTabBox();
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    int covered = 0;
    centreOnEachWorldZoomedIn([&](int x, int y) {
        map->getHud()->crewRemark("Someone has to go first. Might as well be me.");
        advance(0.5f);
        const engine::CCRect bubble = layoutcheck::worldBox(box->getBubble());
        std::vector<engine::CCLabelBMFont*> under;
        for (engine::CCLabelBMFont* name : names) {
            if (!layoutcheck::worldBox(name).intersectsRect(bubble)) continue;
            under.push_back(name);
            EXPECT_FALSE(name->isVisible())
                << GetParam().name << ": the remark over \"" << name->getString() << "\", camera on " << x << "," << y;
        }
        covered += static_cast<int>(under.size());
        advance(KVBarkBox::barkSeconds());
        for (engine::CCLabelBMFont* name : under) {
            const engine::CCRect at = layoutcheck::worldBox(name);
            const bool inBand = at.getMinY() >= kHudBottom && at.getMaxY() <= window.height - kHudTop;
            if (!inBand || at.intersectsRect(tab)) continue;
            EXPECT_TRUE(name->isVisible())
                << GetParam().name << ": \"" << name->getString() << "\" still out of sight after the remark";
        }
    });
    EXPECT_GT(covered, 0) << "no remark stood over a name";
}

// Zoomed in, the map runs under the links menu's tab at the window's left,
// which was drawn over a world's name there ("Niaundut" on a tablet): with
// the camera on each world at the closest zoom, no name drawn meets the tab.
TEST_P(RegionMapLayoutTest, NoWorldNameShowsUnderTheLinksTab) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    const engine::CCRect tab = map->getHud()->getHudBar()->linksTabBox();
    ASSERT_GT(tab.size.width, 0);
    centreOnEachWorldZoomedIn([&](int x, int y) {
        for (engine::CCLabelBMFont* name : childrenOf<engine::CCLabelBMFont>(map->getMarksLayer())) {
            EXPECT_FALSE(name->isVisible() && layoutcheck::worldBox(name).intersectsRect(tab))
                << GetParam().name << ": \"" << name->getString() << "\" under the tab, camera on " << x << "," << y;
        }
    });
}

// The HUD's bar, with its strip of buttons, and its bottom tray hide no
// world's name as the map opens on the ship.
TEST_P(RegionMapLayoutTest, NoWorldNameLiesUnderTheHud) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);
    ASSERT_NE(map->getHud(), nullptr);
    for (const std::string& fault : layoutcheck::labelsCrossedBy(map->getHud(), map->getMarksLayer(), windowSize())) {
        ADD_FAILURE() << GetParam().name << ": " << fault;
    }
}

// While a banner writes the quadrant's name over the HUD's curtain, no
// world's name shows through the curtain under its words (once "Lupinous"
// lay under "Thog's Corridor"): the map moved so a name lies under them.
TEST_P(RegionMapLayoutTest, NoWorldNameShowsUnderTheQuadrantsBanner) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    map->coverHudForBanner();
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 1;
    map->runMapAction(banner);
    advance(1.8f);  // the curtain in, the words written
    const std::vector<KWGTextWriterWidget*> writers = descendantsOf<KWGTextWriterWidget>(map->getHud());
    ASSERT_FALSE(writers.empty());
    engine::CCLabelBMFont* words = findLabel(writers.back(), map->getCurrentQuadrant()->getName());
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    ASSERT_NE(words, nullptr);
    ASSERT_FALSE(names.empty());
    engine::CCNode* tiles = map->getTileMap();
    const engine::CCPoint from = tiles->getParent()->convertToNodeSpace(worldCentre(names.front()));
    const engine::CCPoint to = tiles->getParent()->convertToNodeSpace(worldCentre(words));
    tiles->setPosition(tiles->getPosition() + to - from);
    const std::vector<std::string> faults = layoutcheck::layoutFaults(map->getParent(), windowSize());
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
}

TEST_P(RegionMapLayoutTest, HudTextsStayApartAndInTheirBoxes) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);  // the entry banner's caption types, fades and leaves
    ASSERT_NE(map->getHud(), nullptr);
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(map->getHud(), windowSize());
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
}

// The captain's and ship's names at the top left end short of the alert
// bar in the middle, which is drawn over them (on a phone and a tablet they
// once ran under it).
TEST_P(RegionMapLayoutTest, TheHudTitleEndsLeftOfTheAlertBar) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);
    ASSERT_NE(map->getHud(), nullptr);
    KVRegionMapHudEverywhere* bar = map->getHud()->getHudBar();
    ASSERT_NE(bar, nullptr);
    engine::CCNode* frame = bar->getPanel()->getChildByTag(kHudBarAlertFrameTag);
    engine::CCNode* button = descendantWithTag(bar->getPanel(), kHudBarAlertButtonTag);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(button, nullptr);
    const float titleRight = layoutcheck::worldBox(bar->getTitleLabel()).getMaxX();
    for (engine::CCNode* part : {frame, button}) {
        EXPECT_LE(titleRight, layoutcheck::worldBox(part).getMinX())
            << GetParam().name << ": \"" << bar->getTitleLabel()->getString() << "\" runs under the alert bar";
    }
}

// The boxes of a world and of a gate, opened by a finger resting on them
// near the middle of the window, and the system menu's dim over the HUD:
// their texts stay apart and inside the window; a picture of each is kept.
TEST_P(RegionMapLayoutTest, TheMapsHoversAndTheMenuDimKeepTheirTextsApart) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);
    map->getHud()->overlayClosed();
    const engine::CCSize size = map->getTileMap()->getMapSize();
    bool world = false;
    bool gate = false;
    for (int y = 0; y < static_cast<int>(size.height) && !(world && gate); ++y) {
        for (int x = 0; x < static_cast<int>(size.width) && !(world && gate); ++x) {
            const engine::CCPoint tile(static_cast<float>(x), static_cast<float>(y));
            const bool isWorld = map->getWorldLayer()->tileGIDAt(tile) != 0;
            const bool isGate = !isWorld && map->getGateLayer()->tileGIDAt(tile) != 0;
            if ((isWorld && world) || (isGate && gate) || (!isWorld && !isGate)) {
                continue;
            }
            map->centerMapOn(map->tileToPosition(tile), true, false);
            const engine::CCPoint at = map->getTileMap()->convertToWorldSpace(map->tileToPosition(tile));
            touchBegin(at.x, at.y);
            advance(0.5f);
            if (map->getHoverMap()->isVisible()) {
                const char* kind = isWorld ? "WorldHover" : "GateHover";
                layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/scene", kind, GetParam(),
                                                       map->getHoverMap(), [this] { frame(); });
                (isWorld ? world : gate) = true;
            }
            touchEnd(at.x, at.y);
        }
    }
    EXPECT_TRUE(world) << "no world's box opened";
    EXPECT_TRUE(gate) << "no gate's box opened";

    // A system of two zones, the widest box, with the rule between them.
    KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
    planet->setName("Nova Tessaract Prime");
    KVEMapZoneModel* zones[2] = {KVEMapZoneModel::create(), KVEMapZoneModel::create()};
    const char* zoneNames[2] = {"Harrowgate Orbital Yards", "Saint Ilvane Deepwater"};
    for (int i = 0; i < 2; ++i) {
        zones[i]->setName(zoneNames[i]);
        zones[i]->setFactionId(2 + i);
        zones[i]->setZoneType(1);
        zones[i]->setStarportRating(6);
        zones[i]->setEconRating(10);
        zones[i]->setSpiceRating(3);
    }
    KVHoverMap* hover = map->getHoverMap();
    hover->showSystem(planet, zones[0], zones[1], 18, 1, KVECharacterRankModel::create(),
                      KVECharacterRankModel::create(), nullptr, nullptr, nullptr, nullptr, nullptr);
    const engine::CCPoint middle(windowSize().width / 2, windowSize().height / 2);
    hover->placeAtWindowPoint(hover->getParent()->convertToNodeSpace(middle), middle);
    hover->setVisible(true);
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/scene", "TwoZoneWorldHover", GetParam(), hover,
                                           [this] { frame(); });
    hover->setVisible(false);

    KVScreens::install(
        KVScreenId::GameMenu, [](const KVScreenArgs&) -> engine::CCNode* { return engine::CCLayer::create(); },
        KVScreens::Show::ByMaker);
    map->openGameMenu();
    KVScreens::uninstall(KVScreenId::GameMenu);
    ASSERT_NE(map->getHud()->getChildByTag(kRegionMenuDimTag), nullptr);
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/scene", "MenuDim", GetParam(), map->getHud(),
                                           [this] { frame(); });
}

// The system menu over the map dims it, and no world's name shows through
// the dim beside the menu's words (once a letter of one showed under
// "Options"): the menu's words over a name.
TEST_P(RegionMapLayoutTest, NoWorldNameShowsThroughTheMenusDim) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    ASSERT_FALSE(names.empty());
    static engine::CCPoint overName;
    overName = worldCentre(names.front());
    KVScreens::install(
        KVScreenId::GameMenu,
        [](const KVScreenArgs&) -> engine::CCNode* {
            engine::CCLayer* menu = engine::CCLayer::create();
            engine::CCLabelBMFont* words = engine::CCLabelBMFont::create("Options", kKVFontModalTitle);
            words->setPosition(overName);
            menu->addChildKeepZ(words);
            return menu;
        },
        KVScreens::Show::ByMaker);
    map->openGameMenu();
    KVScreens::uninstall(KVScreenId::GameMenu);
    advance(0.6f);
    const std::vector<std::string> faults = layoutcheck::layoutFaults(map->getParent(), windowSize());
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
}

// The "Ship Contact!" banner with the opponent's ship landed beside its
// title: the ship stays in the window and clear of the banner's texts; a
// picture of it is kept.
TEST_P(RegionMapLayoutTest, TheContactBannersShipStaysInTheWindowBesideItsTitle) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);
    KVRegionMapHud* hud = map->getHud();
    ASSERT_NE(hud, nullptr);
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 28;
    banner.param2 = 3;
    banner.param3 = map->getCurrentQuadrant()->getFactionId();
    banner.param4 = ship()->getShip()->getId();
    map->coverHudForBanner();  // as the encounter does
    map->runMapAction(banner);
    advance(1.2f);  // the title is written and the ship has landed
    engine::CCNode* picture = hud->getChildByTag(kHudBannerShipTag);
    ASSERT_NE(picture, nullptr);
    const engine::CCRect shipBox = picture->boundingBox();
    const engine::CCRect window(0, 0, windowSize().width, windowSize().height);
    EXPECT_TRUE(window.containsPoint(shipBox.origin) &&
                window.containsPoint(engine::CCPoint(shipBox.getMaxX(), shipBox.getMaxY())))
        << GetParam().name << ": the ship leaves the window";
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(hud, windowSize())) {
        EXPECT_FALSE(label.box.intersectsRect(shipBox)) << GetParam().name << ": the ship covers " << label.text;
    }
    layoutcheck::keepPictureAndCheckLayout(KELVARI_SCREENSHOT_DIR "/scene", "ContactBanner", GetParam(), hud,
                                           [this] { frame(); });
}

TEST_P(RegionMapLayoutTest, BackOnAnIdleMapSavesTheGame) {
    setWindowSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(openMap());
    map->getGameData()->setTurn(map->getGameData()->getTurn() + 7);
    backKey();
    EXPECT_EQ(committed("SELECT turn FROM GameData;"), map->getGameData()->getTurn());
}

// Two worlds side by side, two tiles apart on one row, with names long
// enough to reach each other's: the names keep clear of each other and of
// every other world's name.
class RegionMapWorldNamesTest : public RegionMapStage {};

TEST_F(RegionMapWorldNamesTest, NamesOfWorldsSideBySideDoNotOverlap) {
    changeGalaxy("UPDATE MapPlanet SET name = 'New Cerberus Station';");
    ASSERT_NO_FATAL_FAILURE(openMap());
    engine::CCArray* worlds = map->getWorldObjects()->getObjects();
    ASSERT_GE(worlds->count(), 2u);
    auto* first = static_cast<engine::CCDictionary*>(worlds->objectAtIndex(0));
    auto* second = static_cast<engine::CCDictionary*>(worlds->objectAtIndex(1));
    const int tile = static_cast<int>(map->getTileMap()->getTileSize().width);
    const int x = std::atoi(first->valueForKey("x")->getCString()) + 2 * tile;
    second->setObject(engine::CCString::create(std::to_string(x)), "x");
    second->setObject(engine::CCString::create(first->valueForKey("y")->getCString()), "y");
    map->refreshMapMarks();

    std::vector<engine::CCRect> names;
    engine::CCArray* marks = map->getMarksLayer()->getChildren();
    for (unsigned int i = 0; marks != nullptr && i < marks->count(); ++i) {
        if (auto* name = dynamic_cast<engine::CCLabelBMFont*>(marks->objectAtIndex(i))) {
            names.push_back(name->boundingBox());
        }
    }
    ASSERT_EQ(names.size(), worlds->count());
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(names[i].intersectsRect(names[j])) << "names " << i << " and " << j << " overlap";
        }
    }
}

// The system menu closing while a banner's curtain is still up leaves the
// world names out under the curtain, where they once faded back at once
// and showed through under the banner's words; they come back as the
// banner ends.
TEST_F(RegionMapWorldNamesTest, NamesStayOutUnderABannersCurtainWhenTheMenuClosesFirst) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    advance(4.0f);  // the entry banner has passed
    const std::vector<engine::CCLabelBMFont*> names = childrenOf<engine::CCLabelBMFont>(map->getMarksLayer());
    ASSERT_FALSE(names.empty());
    KVScreens::install(
        KVScreenId::GameMenu, [](const KVScreenArgs&) -> engine::CCNode* { return engine::CCLayer::create(); },
        KVScreens::Show::ByMaker);
    map->openGameMenu();
    KVScreens::uninstall(KVScreenId::GameMenu);
    map->coverHudForBanner();
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 1;
    map->runMapAction(banner);
    advance(0.6f);
    map->menuBoxClosed();
    advance(0.6f);
    for (engine::CCLabelBMFont* name : names) {
        EXPECT_EQ(name->getDisplayedOpacity(), 0) << "\"" << name->getString() << "\" shows under the curtain";
    }
    advance(6.0f);  // the banner ends and its curtain lifts
    for (engine::CCLabelBMFont* name : names) {
        EXPECT_EQ(name->getDisplayedOpacity(), 255) << "\"" << name->getString() << "\" did not come back";
    }
}

// A world's name as long as a galaxy's name is read (128 characters, in
// words or as one unbroken run) stays on one line in the room of a name,
// ends in "..." and lies over no other world's name, where it once ran
// across the map over the worlds beside it.
namespace {

struct LongNameCase {
    const char* name;
    std::string text;
};

std::string wordsOf128() {
    std::string words;
    while (words.size() < 128) words += "Tessaract ";
    return words.substr(0, 128);
}

const LongNameCase kLongNames[] = {{"OneRun", std::string(128, 'W')}, {"Words", wordsOf128()}};

class RegionMapLongWorldNameTest : public RegionMapStage, public ::testing::WithParamInterface<LongNameCase> {};

}  // namespace

TEST_P(RegionMapLongWorldNameTest, KeepsToTheRoomOfAName) {
    constexpr float kNameRoom = 420;  // a name's line as drawn at its largest
    const std::string& text = GetParam().text;
    changeGalaxy("UPDATE MapPlanet SET name = '" + text + "';");
    ASSERT_NO_FATAL_FAILURE(openMap());
    const float oneLine = engine::CCLabelBMFont::create("W", kKVFontModalTitle)->getContentSize().height;
    std::vector<engine::CCRect> names;
    for (engine::CCLabelBMFont* label : childrenOf<engine::CCLabelBMFont>(map->getMarksLayer())) {
        const std::string shown = label->getString();
        if (shown.rfind(text.substr(0, 8), 0) != 0) continue;
        EXPECT_EQ(shown.substr(shown.size() - 3), "...") << "\"" << shown << "\"";
        EXPECT_LE(label->boundingBox().size.width, kNameRoom);
        EXPECT_LE(label->getContentSize().height, oneLine + 1) << "the name is drawn on more than one line";
        names.push_back(label->boundingBox());
    }
    ASSERT_GE(names.size(), 2u);
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(names[i].intersectsRect(names[j])) << "names " << i << " and " << j << " overlap";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Names, RegionMapLongWorldNameTest, ::testing::ValuesIn(kLongNames),
                         [](const ::testing::TestParamInfo<LongNameCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Sizes, RegionMapLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), sizeName);
