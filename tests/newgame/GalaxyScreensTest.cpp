// The galaxy screens of the new-game wizard on a headless stage: the new
// galaxy screen's arrows and Save Map, the map list's rows and deletion, the
// preview's quadrant tiles on both world maps, and a generated galaxy whose
// file went missing coming back from its seed.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/galaxy/GalaxyFixture.h"
#include "WizardScreenFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCScene.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTiledMap.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/atlas/KVWorldListMapPreview.h"
#include "game/newgame/KVNewGameMapList.h"
#include "game/newgame/KVNewGameNewMap.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "game/newgame/KVQuadrantMapPreview.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/StageScreenshot.h"
#include "ui/hovers/KVHoverMap.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "platform/NativeInterface.h"
#include "platform/base/PlatformPaths.h"
#include "ui/base/KVLayer.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/widgets/KVECheckbox.h"

namespace {

using wizardtest::WizardScreenTest;

// Stands in for the captain profile screen.
struct ProfileSpy : KVNewGameProfileDelegate {
    void selectMap(int mapId) override { selected.push_back(mapId); }
    void reopenMapList() override { ++reopened; }
    void closeSubScreen() override { ++closed; }
    void setFaction(int) override {}
    void applyDifficulty(KVNewGameDifficultyModel*) override {}
    std::vector<int> selected;
    int reopened = 0;
    int closed = 0;
};

std::string mapFile(int mapId) {
    return platform::PlatformPaths::documentsPath() + "map_" + std::to_string(mapId) + ".db";
}

std::string toastText(engine::CCNode* screen) {
    auto* toast = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
    return toast != nullptr ? toast->getString() : "";
}

std::vector<std::string> dumpGalaxy(int mapId) {
    CppSQLite3DB db;
    openKeyed(db, mapFile(mapId), KVEDbKeys::map());
    std::vector<std::string> all;
    for (const char* table :
         {"MapQuadrant", "MapGate", "MapPlanet", "MapZone", "MapRouteDistance", "MapResourceQuadrant"}) {
        for (const std::string& row : rowsAsText(db, std::string("SELECT * FROM ") + table + " ORDER BY rowid;")) {
            all.push_back(std::string(table) + ":" + row);
        }
    }
    return all;
}

// A node's box in world points.
engine::CCRect galaxyWorldBox(engine::CCNode* node) {
    const engine::CCSize& size = node->getContentSize();
    return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                              node->nodeToWorldTransform());
}

// The first node under root (depth first) with the tag; null when none.
engine::CCNode* galaxyNodeWithTag(engine::CCNode* root, int tag) {
    engine::CCArray* children = root != nullptr ? root->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (child->getTag() == tag) {
            return child;
        }
        if (engine::CCNode* found = galaxyNodeWithTag(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

class GalaxyScreensTest : public WizardScreenTest {
protected:
    // A screen in a scene pushed over the stage, as its opener does, so
    // that leaving it pops back rather than ending the director.
    template <class Screen>
    Screen* pushScreen(Screen* screen) {
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(screen);
        director->pushScene(scene);
        frame();
        return screen;
    }
    // The galaxy's quadrant map preview in its own scene pushed over the
    // stage and drawn once; null, with a failure, when it is not built.
    KVQuadrantMapPreview* pushPreview(int mapId) {
        engine::CCScene* scene = KVQuadrantMapPreview::createScene(mapId);
        if (scene == nullptr) {
            ADD_FAILURE() << "no quadrant map preview of galaxy " << mapId;
            return nullptr;
        }
        director->pushScene(scene);
        frame();
        return wizardtest::findDescendant<KVQuadrantMapPreview>(scene);
    }

    // The preview's Back and the bar it stands on; nulls when not found.
    static engine::CCMenu* previewBack(engine::CCNode* scene, engine::CCNode** bar) {
        for (engine::CCNode* layer : childrenOf<engine::CCNode>(scene)) {
            if (layer->getChildByTag(kKVBottomBarTag) != nullptr) {
                *bar = layer->getChildByTag(kKVBottomBarTag);
                return dynamic_cast<engine::CCMenu*>(layer->getChildByTag(9972));
            }
        }
        return nullptr;
    }

    // A small galaxy made straight through the generator.
    int generate(int version, int quadrants, int density, int number, const char* name) {
        KVXCoreDb core;
        core.open();
        KWGDataDb data;
        data.open(false);
        KVGalaxyGenerator generator(core, data);
        const int id = version == 2 ? generator.generateGalaxyV2(name, quadrants, density, number)
                                    : generator.generateGalaxyV1(name, quadrants, density, number);
        data.close();
        core.close();
        return id;
    }
};

// ---- New galaxy screen

TEST_F(GalaxyScreensTest, QuadrantArrowsStopAtTheBoundsOfTheGenerator) {
    KVNewGameNewMap* screen = pushScreen(KVNewGameNewMap::create());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->validateSeed("kv-v01-13-4-1"));
    EXPECT_FALSE(screen->isVersion2());
    screen->fewerQuadrants(nullptr);
    EXPECT_EQ(screen->getQuadrantCount(), 12);
    screen->fewerQuadrants(nullptr);
    EXPECT_EQ(screen->getQuadrantCount(), 12);
    EXPECT_EQ(toastText(screen), "Minimum Quadrants");

    ASSERT_TRUE(screen->validateSeed("kv-v01-39-4-1"));
    screen->moreQuadrants(nullptr);
    screen->moreQuadrants(nullptr);
    EXPECT_EQ(screen->getQuadrantCount(), 40);
    EXPECT_EQ(toastText(screen), "Maximum Quadrants");

    ASSERT_TRUE(screen->validateSeed("kv-v02-69-4-1"));
    EXPECT_TRUE(screen->isVersion2());
    screen->moreQuadrants(nullptr);
    screen->moreQuadrants(nullptr);
    EXPECT_EQ(screen->getQuadrantCount(), 70);

    // Unchecking the v2 generator brings a larger count back to 40.
    ASSERT_TRUE(screen->validateSeed("kv-v02-55-4-1"));
    screen->getGeneratorCheckbox()->toggle(nullptr);
    EXPECT_FALSE(screen->isVersion2());
    EXPECT_EQ(screen->getQuadrantCount(), 40);
}

// The generator box shows the button and caption of its state whether the
// stored option, a seed or a tap switched it.
TEST_F(GalaxyScreensTest, GeneratorBoxLooksAsItsStateSays) {
    KVNewGameNewMap* screen = pushScreen(KVNewGameNewMap::create());
    ASSERT_NE(screen, nullptr);
    KVECheckbox* box = screen->getGeneratorCheckbox();
    auto expectLook = [box](bool version2) {
        EXPECT_EQ(box->isChecked(), version2);
        EXPECT_EQ(box->getCheckedMenu()->isVisible(), version2);
        EXPECT_EQ(box->getUncheckedMenu()->isVisible(), !version2);
        EXPECT_EQ(std::string(box->getTitleLabel()->getString()),
                  version2 ? "Use v2 Map Generator" : "Use v1 Map Generator");
    };
    expectLook(true);  // a fresh home asks for version 2
    box->toggle(nullptr);
    expectLook(false);
    ASSERT_TRUE(screen->validateSeed("kv-v02-30-4-1"));
    expectLook(true);
    ASSERT_TRUE(screen->validateSeed("kv-v01-30-4-1"));
    expectLook(false);
}

TEST_F(GalaxyScreensTest, DensityArrowsStayInsideWhatTheSeedCheckAccepts) {
    struct Case {
        const char* seed;
        bool sparser;
        int expected;
        const char* toast;
    };
    const Case cases[] = {
        {"kv-v01-20-12-1", true, 14, ""},
        {"kv-v01-20-14-1", true, 14, "Minimum Map Density."},
        {"kv-v01-20-13-1", true, 13, "Minimum Map Density."},  // never 15
        {"kv-v01-20-4-1", false, 2, ""},
        {"kv-v01-20-2-1", false, 2, "Maximum Map Density."},
        {"kv-v01-20-3-1", false, 3, "Maximum Map Density."},  // never 1
    };
    KVNewGameNewMap* screen = pushScreen(KVNewGameNewMap::create());
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        screen->removeChildByTag(kKVToastTag, true);
        ASSERT_TRUE(screen->validateSeed(c.seed));
        if (c.sparser) {
            screen->sparser(nullptr);
        } else {
            screen->denser(nullptr);
        }
        EXPECT_EQ(screen->getDensity(), c.expected);
        EXPECT_EQ(toastText(screen), c.toast);
    }
}

// Each density's text ends as far above the generator box under it as the
// quadrant text ends above the density arrows: 8 points at the screen's
// scale. The densities run in order, so a text also follows the same text
// (11 to 12), shrunk before.
TEST_F(GalaxyScreensTest, DensityTextKeepsTheRowGapAboveTheGeneratorBox) {
    KVNewGameNewMap* screen = pushScreen(KVNewGameNewMap::create());
    ASSERT_NE(screen, nullptr);
    KVECheckbox* box = screen->getGeneratorCheckbox();
    ASSERT_NE(box, nullptr);
    for (int density = 2; density <= 14; ++density) {
        SCOPED_TRACE(density);
        ASSERT_TRUE(screen->validateSeed("kv-v01-20-" + std::to_string(density) + "-1"));
        engine::CCNode* text = galaxyNodeWithTag(screen, 518);
        ASSERT_NE(text, nullptr);
        const engine::CCRect boxShown = galaxyWorldBox(box);
        const float scale = boxShown.size.height / box->getContentSize().height;
        EXPECT_GE(galaxyWorldBox(text).getMinY() - boxShown.getMaxY(), 8 * scale - 0.5f);
    }
}

// Back on the map list leaves it as the back key does: the profile closes
// its sub-screen, the map unchanged.
TEST_F(GalaxyScreensTest, MapListBackLeavesAsTheBackKeyDoes) {
    ProfileSpy profile;
    KVNewGameMapList* list = pushScreen(KVNewGameMapList::create());
    ASSERT_NE(list, nullptr);
    list->setDelegate(&profile);
    list->showMapDetails(1);
    auto* menu = dynamic_cast<engine::CCMenu*>(list->getChildByTag(kKVMapListBackMenuTag));
    ASSERT_NE(menu, nullptr) << "no Back button";
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    auto* back = static_cast<engine::CCMenuItem*>(menu->getChildren()->objectAtIndex(0));
    back->activate();
    EXPECT_EQ(profile.closed, 1);
    EXPECT_TRUE(profile.selected.empty());
    // Back stays where it is when another map is chosen.
    list->showMapDetails(0);
    EXPECT_NE(list->getChildByTag(kKVMapListBackMenuTag), nullptr);
}

TEST_F(GalaxyScreensTest, ArrowsDropAPastedSeed) {
    KVNewGameNewMap* screen = pushScreen(KVNewGameNewMap::create());
    ASSERT_NE(screen, nullptr);
    NativeInterface().setClipboardText("kv-v01-20-6-12345678");
    screen->pasteSeed(nullptr);
    EXPECT_EQ(screen->getSeed(), "kv-v01-20-6-12345678");
    screen->denser(nullptr);
    EXPECT_EQ(screen->getSeed(), "");

    NativeInterface().setClipboardText("KV-v01-20-6-1");
    screen->pasteSeed(nullptr);
    EXPECT_EQ(screen->getSeed(), "");
    EXPECT_EQ(toastText(screen), "Invalid Seed Format.");
}

TEST_F(GalaxyScreensTest, SaveMapAddsAMapRowAndItsFileAndTellsTheProfile) {
    KVNewGameNewMap* screen = pushScreen(KVNewGameNewMap::create());
    ASSERT_NE(screen, nullptr);
    ProfileSpy profile;
    screen->setDelegate(&profile);
    ASSERT_TRUE(screen->validateSeed("kv-v01-12-14-1"));
    screen->fewerQuadrants(nullptr);  // drops nothing: no seed was pasted
    EXPECT_EQ(screen->getMapName(), "Map 2");

    screen->saveMap(nullptr);
    advance(1.0f);  // the screen fades out and pops
    ASSERT_EQ(profile.selected.size(), 1u);
    const int mapId = profile.selected[0];
    EXPECT_EQ(profile.reopened, 1);
    EXPECT_TRUE(std::filesystem::exists(mapFile(mapId)));

    KVXCoreDb core;
    core.open();
    EXPECT_EQ(core.countMaps(), 3);
    KVEMapModel* row = core.readMap(mapId);
    EXPECT_EQ(row->getName(), "Map 2");
    EXPECT_EQ(row->getMapSeed().rfind("kv-v01-12-14-", 0), 0u) << row->getMapSeed();
    core.close();

    // The next screen starts from the settings of this galaxy.
    KVNewGameNewMap* next = pushScreen(KVNewGameNewMap::create());
    EXPECT_FALSE(next->isVersion2());
    EXPECT_EQ(next->getQuadrantCount(), 12);
    EXPECT_EQ(next->getDensity(), 14);
    EXPECT_EQ(next->getMapName(), "Map 3");
}

// ---- Galaxy map list

// The list's New and Preview open their screens as the app installs them:
// the new galaxy's settings report to the list's profile, and the preview
// shows the chosen galaxy, not another.
TEST_F(GalaxyScreensTest, MapListOpensTheNewGalaxyForItsProfileAndPreviewsTheChosenMap) {
    ProfileSpy profile;
    KVNewGameMapList* list = pushScreen(KVNewGameMapList::create());
    ASSERT_NE(list, nullptr);
    list->setDelegate(&profile);
    list->openNewMapScreen(nullptr);
    advance(1.0f);
    auto* newMap = wizardtest::findDescendant<KVNewGameNewMap>(director->getRunningScene());
    ASSERT_NE(newMap, nullptr) << "the new galaxy's settings open over the list";
    EXPECT_EQ(newMap->getDelegate(), &profile);
    director->popScene();
    advance(1.0f);

    for (int mapId : {2, 1}) {
        KVNewGameMapList* chooser = pushScreen(KVNewGameMapList::create());
        ASSERT_NE(chooser, nullptr);
        chooser->showMapDetails(mapId);
        chooser->previewChosenMap(nullptr);
        advance(1.0f);
        auto* preview = wizardtest::findDescendant<KVQuadrantMapPreview>(director->getRunningScene());
        ASSERT_NE(preview, nullptr) << mapId;
        ASSERT_NE(preview->getMapRow(), nullptr);
        EXPECT_EQ(preview->getMapRow()->getId(), mapId);
        for (int screen = 0; screen < 2; ++screen) {  // the preview, then its list
            director->popScene();
            advance(1.0f);
        }
    }
}

TEST_F(GalaxyScreensTest, MapListShowsPackagedAndGeneratedMapsAndDeletesOnlyGeneratedOnes) {
    const int generated = generate(1, 12, 14, 77, "Far Reach");
    ASSERT_GE(generated, 3);
    ASSERT_TRUE(std::filesystem::exists(mapFile(generated)));

    KVNewGameMapList* list = pushScreen(KVNewGameMapList::create());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowCount(), 4);
    EXPECT_EQ(list->rowAt(0)->getName(), "Create New Map");
    EXPECT_EQ(list->rowAt(0)->getId(), -1);
    EXPECT_EQ(list->rowAt(1)->getId(), 1);
    EXPECT_EQ(list->rowAt(2)->getId(), 2);
    EXPECT_EQ(list->rowAt(3)->getName(), "Far Reach");

    // A packaged galaxy is never deleted, even by a stray call.
    list->showMapDetails(1);
    ASSERT_EQ(list->getSelectedRow(), 1);
    list->deleteChosenMap(nullptr);
    EXPECT_EQ(list->getRowCount(), 4);

    KVNewGameMapList* second = pushScreen(KVNewGameMapList::create());
    second->showMapDetails(generated);
    ASSERT_EQ(second->getSelectedRow(), 3);
    second->deleteChosenMap(nullptr);
    EXPECT_EQ(second->getRowCount(), 3);
    EXPECT_EQ(second->getSelectedRow(), 0);
    EXPECT_EQ(second->rowAt(0)->getDesc(), KVNewGameMapList::kLongNewMapText);
    EXPECT_FALSE(std::filesystem::exists(mapFile(generated)));
    EXPECT_TRUE(std::filesystem::exists(mapFile(1)));

    KVXCoreDb core;
    core.open();
    EXPECT_EQ(core.countMaps(), 2);
    EXPECT_EQ(core.readMap(1)->getId(), 1);
    core.close();
}

// The delete button asks first: No keeps the map and its file, Yes deletes.
TEST_F(GalaxyScreensTest, DeletingAMapAsksForConfirmationFirst) {
    const int generated = generate(1, 12, 14, 77, "Far Reach");
    KVNewGameMapList* list = pushScreen(KVNewGameMapList::create());
    ASSERT_NE(list, nullptr);
    list->showMapDetails(generated);
    ASSERT_EQ(list->getSelectedRow(), 3);

    list->confirmDeleteChosenMap(nullptr);
    ASSERT_NE(list->getDialogNode(), nullptr);
    list->onDialogNo(nullptr);
    EXPECT_EQ(list->getRowCount(), 4);
    EXPECT_TRUE(std::filesystem::exists(mapFile(generated)));

    list->confirmDeleteChosenMap(nullptr);
    ASSERT_NE(list->getDialogNode(), nullptr);
    list->onDialogYes(nullptr);
    EXPECT_EQ(list->getRowCount(), 3);
    EXPECT_FALSE(std::filesystem::exists(mapFile(generated)));
}

TEST_F(GalaxyScreensTest, MapListOpenedOnAnUnknownIdSelectsTheNewMapRow) {
    KVNewGameMapList* list = pushScreen(KVNewGameMapList::create());
    ASSERT_NE(list, nullptr);
    list->showMapDetails(9999);
    EXPECT_EQ(list->getSelectedRow(), 0);
    EXPECT_NE(list->getDetails(), nullptr);
}

// ---- Quadrant map preview

TEST_F(GalaxyScreensTest, PreviewPutsEveryActiveQuadrantOnItsObjectTile) {
    struct Case {
        int mapId;
        float columns;  // of the world map the seed's version chooses
    };
    for (const Case& c : {Case{1, 80}, Case{2, 60}}) {
        SCOPED_TRACE(c.mapId);
        KVQuadrantMapPreview* preview = pushPreview(c.mapId);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->getTileMap()->getMapSize().width, c.columns);

        engine::CCArray* objects = preview->getTileMap()->objectGroupNamed("Quadrants")->getObjects();
        int placed = 0;
        for (unsigned int i = 0; i < objects->count(); ++i) {
            auto* object = static_cast<engine::CCDictionary*>(objects->objectAtIndex(i));
            const int id = object->valueForKey("name")->intValue();
            auto* quadrant = static_cast<KVEMapQuadrantModel*>(preview->getQuadrants()->objectForIntKey(id));
            if (quadrant == nullptr) {
                continue;
            }
            const engine::CCPoint tile = preview->positionToTile(
                engine::CCPoint(object->valueForKey("x")->floatValue(), object->valueForKey("y")->floatValue()));
            EXPECT_EQ(quadrant->getTileX(), static_cast<int>(tile.x)) << id;
            EXPECT_EQ(quadrant->getTileY(), static_cast<int>(tile.y)) << id;
            EXPECT_EQ(preview->quadrantAtTile(tile), id);
            EXPECT_EQ(preview->quadrantAtTile(engine::CCPoint(tile.x + 1, tile.y - 1)), id);
            const engine::CCPoint back = preview->positionToTile(preview->tileToPosition(tile));
            EXPECT_EQ(back.x, tile.x);
            EXPECT_EQ(back.y, tile.y);
            ++placed;
        }
        EXPECT_EQ(placed, static_cast<int>(preview->getQuadrants()->count()));
        EXPECT_GT(placed, 0);
        director->popScene();
        frame();
    }
}

// Dragging or key-panning far past an edge stops with the map still
// covering the screen: no black beyond it.
TEST_F(GalaxyScreensTest, PanningStopsAtTheMapsEdges) {
    KVQuadrantMapPreview* preview = pushPreview(1);
    ASSERT_NE(preview, nullptr);
    engine::CCNode* map = preview->getTileMap();
    const engine::CCSize win = preview->getContentSize();
    for (const engine::CCPoint& push : {engine::CCPoint(9000, 9000), engine::CCPoint(-9000, -9000)}) {
        for (int i = 0; i < 3; ++i) {
            preview->moveMapBy(push);
        }
        advance(0.5f);
        const float width = map->getContentSize().width * map->getScale();
        const float height = map->getContentSize().height * map->getScale();
        ASSERT_GE(width, win.width);
        ASSERT_GE(height, win.height);
        EXPECT_LE(map->getPositionX(), 0.01f) << push.x;
        EXPECT_LE(map->getPositionY(), 0.01f) << push.x;
        EXPECT_GE(map->getPositionX() + width, win.width - 0.01f) << push.x;
        EXPECT_GE(map->getPositionY() + height, win.height - 0.01f) << push.x;
    }
}

TEST_F(GalaxyScreensTest, FocusingAnInactiveQuadrantSaysSo) {
    KVQuadrantMapPreview* preview = pushPreview(2);
    ASSERT_NE(preview, nullptr);
    preview->focusQuadrant(100000);
    EXPECT_EQ(toastText(preview), "Could not locate valid Quadrant 100000");
}

// The dialog's Atlas button opens the quadrant's star atlas over the map and
// hides the bottom bar; the atlas's own close hands the map back; a second
// atlas replaces the first.
TEST_F(GalaxyScreensTest, QuadrantDialogOpensTheQuadrantsAtlas) {
    engine::CCScene* scene = KVQuadrantMapPreview::createScene(1);
    ASSERT_NE(scene, nullptr);
    director->pushScene(scene);
    frame();
    auto* preview = wizardtest::findDescendant<KVQuadrantMapPreview>(scene);
    ASSERT_NE(preview, nullptr);
    engine::CCDictElement* element = nullptr;
    int quadrantId = 0;
    std::string name;
    CCDICT_FOREACH(preview->getQuadrants(), element) {
        quadrantId = element->getIntKey();
        name = static_cast<KVEMapQuadrantModel*>(element->getObject())->getName();
        break;
    }
    ASSERT_GT(quadrantId, 0);
    preview->openQuadrantDialog(quadrantId);
    preview->onDialogResult(2, 1);
    frame();
    auto* atlas = dynamic_cast<KVWorldListMapPreview*>(preview->getAtlasLayer()->getChildByTag(9992));
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(preview->isAtlasOpen());
    EXPECT_GT(preview->getAtlasWidth(), 0);
    EXPECT_EQ(std::string(atlas->getTitleLabel()->getString()), "Zore Atlas: " + name);
    EXPECT_GT(atlas->getRowCount(), 0);
    const engine::CCSize win = preview->getContentSize();
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/newgame_MapPreviewAtlas.png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(win.width), static_cast<int>(win.height), [this] {
        frame();
    })) << shot;

    preview->openAtlas(quadrantId);
    frame();
    EXPECT_EQ(preview->getAtlasLayer()->getChildrenCount(), 1u) << "a second atlas replaces the first";

    preview->keyBackClicked();  // the atlas holds the back key; the map stays
    EXPECT_EQ(director->getRunningScene(), scene);
    auto* second = static_cast<KVWorldListMapPreview*>(preview->getAtlasLayer()->getChildByTag(9992));
    second->close();
    frame();
    EXPECT_FALSE(preview->isAtlasOpen());
    EXPECT_EQ(preview->getAtlasLayer()->getChildByTag(9992), nullptr);
}

// The quadrant summary: a resting pointer opens it and takes it down off
// the quadrants; a held finger opens it after the hold and lifting takes it
// down; a quick tap does not open it.
TEST_F(GalaxyScreensTest, PointerOrHeldFingerOpensTheQuadrantSummary) {
    KVQuadrantMapPreview* preview = pushPreview(1);
    ASSERT_NE(preview, nullptr);
    KVHoverMap* summary = preview->getQuadrantHover();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->isVisible());
    const engine::CCSize win = preview->getContentSize();
    // A quadrant whose tile lies well inside the window, clear of the HUD.
    engine::CCPoint point;
    KVEMapQuadrantModel* shown = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(preview->getQuadrants(), element) {
        auto* quadrant = static_cast<KVEMapQuadrantModel*>(element->getObject());
        const engine::CCPoint tile(static_cast<float>(quadrant->getTileX()), static_cast<float>(quadrant->getTileY()));
        const engine::CCPoint at = preview->getTileMap()->convertToWorldSpace(preview->tileToPosition(tile));
        if (at.x > 150 && at.x < win.width - 450 && at.y > 150 && at.y < win.height - 150) {
            point = at;
            shown = quadrant;
            break;
        }
    }
    ASSERT_NE(shown, nullptr);

    hover(point);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_TRUE(showsLabelText(summary, shown->getName()));
    hover(win.width / 2, 20);  // the bottom bar: no quadrant under it
    EXPECT_FALSE(summary->isVisible());

    touchBegin(point.x, point.y);
    EXPECT_FALSE(summary->isVisible());
    advance(0.5f);
    EXPECT_TRUE(summary->isVisible()) << "shown once the finger has rested";
    touchEnd(point.x, point.y);
    EXPECT_FALSE(summary->isVisible());

    touchBegin(point.x, point.y);
    touchEnd(point.x, point.y);
    advance(0.5f);
    EXPECT_FALSE(summary->isVisible()) << "a tap opens the dialog, not the summary";
}

// The bottom bar is part of the preview's frame, not of the map: a pointer
// resting on it beside Back, or a tap there, does nothing to the quadrant
// under it, while the same quadrant answers once it lies off the bar.
TEST_F(GalaxyScreensTest, TheBottomBarBesideBackIsNotTheMap) {
    setWindowSize(1742, 980);
    engine::CCScene* scene = KVQuadrantMapPreview::createScene(1);
    ASSERT_NE(scene, nullptr);
    director->pushScene(scene);
    frame();
    auto* preview = wizardtest::findDescendant<KVQuadrantMapPreview>(scene);
    ASSERT_NE(preview, nullptr);
    engine::CCNode* bar = nullptr;
    engine::CCMenu* back = previewBack(scene, &bar);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(back, nullptr);
    const engine::CCRect barBox = bar->boundingBox();
    const engine::CCRect button = static_cast<engine::CCNode*>(back->getChildren()->objectAtIndex(0))->boundingBox();
    const float buttonRight = back->convertToWorldSpace(engine::CCPoint(button.getMaxX(), 0)).x;
    const engine::CCPoint onBar((buttonRight + barBox.getMaxX()) / 2, barBox.getMaxY() - 8);
    ASSERT_GT(onBar.x, buttonRight);

    engine::CCDictElement* element = nullptr;
    KVEMapQuadrantModel* quadrant = nullptr;
    CCDICT_FOREACH(preview->getQuadrants(), element) {
        quadrant = static_cast<KVEMapQuadrantModel*>(element->getObject());
        break;
    }
    ASSERT_NE(quadrant, nullptr);
    const engine::CCPoint centre = preview->tileToPosition(
        engine::CCPoint(static_cast<float>(quadrant->getTileX()), static_cast<float>(quadrant->getTileY())));
    engine::CCTMXTiledMap* map = preview->getTileMap();
    KVHoverMap* summary = preview->getQuadrantHover();
    ASSERT_NE(summary, nullptr);
    // The quadrant's centre put under the point.
    const auto bringTo = [&](const engine::CCPoint& point) {
        map->setPosition(engine::CCPoint(point.x - centre.x * map->getScale(), point.y - centre.y * map->getScale()));
    };

    bringTo(onBar);
    hover(onBar);
    EXPECT_FALSE(summary->isVisible()) << "the pointer rests on the bar";
    tap(onBar);
    advance(0.3f);
    EXPECT_EQ(preview->getDialogNode(), nullptr) << "a tap on the bar opened the quadrant under it";

    const engine::CCPoint offBar(onBar.x, onBar.y + 200);
    bringTo(offBar);
    hover(offBar);
    EXPECT_TRUE(summary->isVisible()) << "the quadrant answers off the bar";
    tap(offBar);
    advance(0.3f);
    EXPECT_NE(preview->getDialogNode(), nullptr) << "a tap on the quadrant opens its dialog";
}

// A tap on the Back a player sees leaves the preview, with or without a
// quadrant's dialog open, and never opens the atlas of the dialog's quadrant;
// Back answers before the dialog's veil even where the dialog stands over
// the bar (a dialog too tall to stand above it).
TEST_F(GalaxyScreensTest, BackLeavesThePreviewOverTheQuadrantDialogToo) {
    enum class Dialog { None, Open, OverTheBar };
    for (const Dialog dialog : {Dialog::None, Dialog::Open, Dialog::OverTheBar}) {
        const bool dialogOpen = dialog != Dialog::None;
        SCOPED_TRACE(dialog == Dialog::None ? "no dialog" : dialog == Dialog::Open ? "dialog open" : "over the bar");
        engine::CCScene* under = director->getRunningScene();
        KVQuadrantMapPreview* preview = pushPreview(1);
        ASSERT_NE(preview, nullptr);
        engine::CCScene* scene = director->getRunningScene();
        if (dialogOpen) {
            engine::CCDictElement* element = nullptr;
            CCDICT_FOREACH(preview->getQuadrants(), element) {
                preview->openQuadrantDialog(element->getIntKey());
                break;
            }
            advance(0.3f);
            ASSERT_NE(preview->getDialogNode(), nullptr);
        }
        if (dialog == Dialog::OverTheBar) preview->getDialogNode()->setPositionY(0);
        engine::CCNode* bar = nullptr;
        engine::CCMenu* back = previewBack(scene, &bar);
        ASSERT_NE(back, nullptr);
        auto* button = static_cast<engine::CCNode*>(back->getChildren()->objectAtIndex(0));
        const engine::CCRect box = button->boundingBox();
        tap(back->convertToWorldSpace(
            engine::CCPoint(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
        EXPECT_FALSE(preview->isAtlasOpen()) << "Back opened the atlas";
        advance(0.6f);
        EXPECT_EQ(director->getRunningScene(), under) << "Back left the preview";
    }
}

// ---- A generated galaxy without its file

TEST_F(GalaxyScreensTest, AMissingGalaxyFileIsRegeneratedFromItsSeed) {
    const int mapId = generate(2, 14, 6, 424242, "Lost Arm");
    const std::vector<std::string> original = dumpGalaxy(mapId);
    ASSERT_FALSE(original.empty());
    ASSERT_TRUE(std::filesystem::remove(mapFile(mapId)));

    // Opening it for the preview makes it again, not an empty template.
    KVQuadrantMapPreview* preview = pushPreview(mapId);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getQuadrants()->count(), 14u);
    EXPECT_EQ(dumpGalaxy(mapId), original);

    KVXCoreDb core;
    core.open();
    EXPECT_EQ(core.countMaps(), 3);  // no second Map row
    core.close();
}

}  // namespace
