// The orbit screen's HUD bar: its header names the world, and the credits
// and the ship's state it shows follow the game when the screen comes back.
#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

// Opens the orbit once for each test and keeps its bar, so a test can change the game behind the
// open screen and compare the texts before and after a refresh.
class OrbitHudBarTest : public OrbitStage {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        orbit = openOrbit();
        ASSERT_NE(orbit, nullptr);
        bar = orbit->getHudBar();
        ASSERT_NE(bar, nullptr);
    }
    std::string panelText(int tag) {
        // The cast gives null both for a missing child and for one that is no bitmap label; either
        // reads as empty text, so the comparison fails without a crash.
        auto* text = dynamic_cast<engine::CCLabelBMFont*>(bar->getPanel()->getChildByTag(tag));
        return text != nullptr ? text->getString() : "";
    }
    KVWorldOrbit* orbit = nullptr;
    KVRegionMapHudEverywhere* bar = nullptr;
};

}  // namespace

TEST_F(OrbitHudBarTest, TheHeaderNamesTheWorldAndTheBarFollowsTheGame) {
    EXPECT_EQ(panelText(kHudBarTitleTag), startWorld()->getName());
    EXPECT_EQ(bar->getParent(), orbit->getContentLayer());
    // Money and hull change after the bar was built, so the new texts depend on the refresh below.
    map->getGameData()->setMoney(12345);
    map->getShipSprite()->getShip()->setHull(17);
    orbit->refreshHudBar();
    // Thousands are shown with one decimal: 12345 is 12.345 thousand, which reads "$12.3k".
    EXPECT_EQ(panelText(kKWGTagCreditTrayMoney), "$12.3k");
    EXPECT_STREQ(bar->getHullLabel()->getString(), "17 Hull");
}
