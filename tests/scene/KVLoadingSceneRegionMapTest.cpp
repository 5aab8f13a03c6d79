// The loading scene before the map: its ten steps preload bitmap fonts as
// fonts (descriptor and page image), its first blips branch from the centre
// with fixed signs, it then opens the region map, stays at "100%" for a
// screen it does not know, says so in a sentence when the map cannot be
// opened, and once gone gives back its own backdrop; the opening story's
// picture it decodes only for a save whose opening waits.
#include <string>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCPointArray.h"
#include "engine/CCScene.h"
#include "engine/CCTextureCache.h"
#include "game/scene/KVGameLoadScreens.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/db/OpenKeyed.h"

using engine::CCPoint;

namespace {

class LoadingSceneTest : public RegionMapStage {
protected:
    // The region map opens through the registry as the app installs it.
    void SetUp() override {
        RegionMapStage::SetUp();
        KVGameLoadScreens::install();
    }
    void TearDown() override {
        KVGameLoadScreens::uninstall();
        RegionMapStage::TearDown();
    }
    // Runs a loading scene for the launched captain and lets seconds pass.
    KVLoadingSceneRegionMap* runLoading(int nextScreen, float seconds) {
        KVLoadingSceneRegionMap* loading = KVLoadingSceneRegionMap::create();
        EXPECT_NE(loading, nullptr);
        loading->setGameId(gameId);
        loading->setNextScreen(nextScreen);
        engine::CCScene* holder = engine::CCScene::create();
        holder->addChildKeepZ(loading);
        runScene(holder);
        advance(seconds);
        return loading;
    }
    engine::CCScene* running() { return engine::CCDirector::sharedDirector()->getRunningScene(); }
};

}  // namespace

TEST_F(LoadingSceneTest, PreloadsBitmapFontsAsFontsWithTheirPages) {
    runLoading(2, 3.0f);
    const char* const fonts[] = {"fonts/kvx_font_body.fnt",
                                 "fonts/font_kvx_yellow.fnt",
                                 "fonts/kvx_body_yellow.fnt",
                                 "fonts/kvx_body_small_blue.fnt",
                                 "fonts/kvx_font_body_italics.fnt",
                                 "fonts/kvx_body_small_white.fnt",
                                 "fonts/font_kvx_body_small_gold.fnt",
                                 "fonts/font_body_gold.fnt",
                                 "fonts/font_kvx_white.fnt"};
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    for (const char* font : fonts) {
        engine::CCBMFontConfiguration* config = engine::loadFontConfiguration(font);
        ASSERT_NE(config, nullptr) << font;
        EXPECT_NE(textures->textureForKey(config->getAtlasName().c_str()), nullptr) << font;
        EXPECT_EQ(textures->textureForKey(font), nullptr) << font;
    }
}

TEST_F(LoadingSceneTest, TheFirstBlipsBranchFromTheCentreWithFixedSigns) {
    KVLoadingSceneRegionMap* loading = runLoading(2, 0.75f);  // steps 1 to 3
    ASSERT_GE(loading->getBlipCount(), 4);
    engine::CCPointArray* points = loading->getBlipPoints();
    const CCPoint centre = points->getControlPointAtIndex(0);
    const float signs[][2] = {{1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 3; ++i) {
        const CCPoint blip = points->getControlPointAtIndex(static_cast<unsigned int>(i + 1));
        EXPECT_GT((blip.x - centre.x) * signs[i][0], 0) << "blip " << i + 1;
        EXPECT_GT((blip.y - centre.y) * signs[i][1], 0) << "blip " << i + 1;
    }
}

TEST_F(LoadingSceneTest, AnUnknownNextScreenStaysAtAHundredPercent) {
    KVLoadingSceneRegionMap* loading = runLoading(2, 3.0f);
    EXPECT_EQ(running()->getChildren()->objectAtIndex(0), loading);
    EXPECT_STREQ(loading->getPercentLabel()->getString(), "100%");
}

TEST_F(LoadingSceneTest, OpensTheRegionMapAfterItsSteps) {
    runLoading(0, 3.0f);
    EXPECT_NE(findDescendant<KVRegionMapScene>(running()), nullptr);
}

// Once gone, the screen gives back its own backdrop and keeps what it
// decoded for the screens after it.
TEST_F(LoadingSceneTest, GivesBackItsBackdropAndKeepsItsPreloadsOnceTheMapIsUp) {
    runLoading(0, 3.0f);
    ASSERT_NE(findDescendant<KVRegionMapScene>(running()), nullptr);
    advance(0.5f);
    ASSERT_EQ(findDescendant<KVLoadingSceneRegionMap>(running()), nullptr);
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    EXPECT_EQ(textures->textureForKey("tiles/qmap_galaxy.jpg"), nullptr);
    EXPECT_NE(textures->textureForKey("tiles/rmap_galaxy_1.jpg"), nullptr);
}

// The approaching ship and the council's backdrop are the opening story's:
// decoded and kept for it while its block waits in the save, and not decoded
// for a captain whose opening has played or was skipped (the stage's save
// holds no waiting block).
class LoadingApproachTest : public LoadingSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingApproachTest, DecodesTheOpeningsPicturesOnlyWhileItWaits) {
    const bool opening = GetParam();
    if (opening) {
        openKeyed(KWGGameDb::gameDbPath(gameId), KVEDbKeys::save())
            ->execute("INSERT INTO GameBlock (regionId, blockId, turn) VALUES (-1, 5001, 9999);");
    }
    runLoading(0, 3.0f);
    ASSERT_NE(findDescendant<KVRegionMapScene>(running()), nullptr);
    advance(0.5f);
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    EXPECT_EQ(textures->textureForKey("sprites/ship_approach.png") != nullptr, opening);
    EXPECT_EQ(textures->textureForKey("tiles/Blue-planet-and-interior.jpg") != nullptr, opening);
}

INSTANTIATE_TEST_SUITE_P(Openings, LoadingApproachTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Waiting" : "PlayedOrSkipped";
                         });

TEST_F(LoadingSceneTest, SaysSoWhenTheMapCannotBeOpened) {
    changeGalaxy("UPDATE MapQuadrant SET regionId = 9999;");
    KVLoadingSceneRegionMap* loading = runLoading(0, 3.0f);
    EXPECT_EQ(running()->getChildren()->objectAtIndex(0), loading);
    EXPECT_EQ(findDescendant<KVRegionMapScene>(running()), nullptr);
    EXPECT_STREQ(loading->getPercentLabel()->getString(), "The captain's map could not be opened.");
    // Back leaves the sentence for the main menu.
    loading->keyBackClicked();
    advance(1.0f);
    EXPECT_EQ(findDescendant<KVLoadingSceneRegionMap>(running()), nullptr);
}
