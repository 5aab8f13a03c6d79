// The screen registry: an installed maker's screen reaches the player as the
// install asked, with the caller's handles; a screen with no maker, or one
// that cannot be built, leaves the player in control with a toast.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/HeadlessStage.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTransitionScene.h"
#include "game/map/KVScreens.h"
#include "platform/ToastView.h"

namespace {

constexpr float kScreensStageWidth = 1024;
constexpr float kScreensStageHeight = 768;

class ScreensTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override {
        KVScreens::uninstallAll();
        ASSERT_NO_FATAL_FAILURE(openStage(kScreensStageWidth, kScreensStageHeight, true));
        runEmptyScene();
        caller = engine::CCLayer::create();
        scene->addChildKeepZ(caller);
    }
    void TearDown() override {
        KVScreens::uninstallAll();
        closeStage();
    }

    // A maker that records the arguments it was given and makes a layer.
    KVScreens::Maker recordingMaker() {
        return [this](const KVScreenArgs& args) -> engine::CCNode* {
            seen.push_back(args);
            made = engine::CCLayer::create();
            return made;
        };
    }

    bool toastShownOn(engine::CCNode* parent) const {
        return parent->getChildByTag(platform::ToastView::kToastTag) != nullptr;
    }

    engine::CCLayer* caller = nullptr;  // the screen asking; a child of the running scene
    engine::CCNode* made = nullptr;     // the maker's last screen
    std::vector<KVScreenArgs> seen;     // the maker's calls
};

TEST_F(ScreensTest, PushedScreenRunsOverTheCallerWithItsArguments) {
    KVScreens::install(KVScreenId::WorldList, recordingMaker());
    KVScreenArgs args;
    args.id = 12;
    args.mode = 2;
    args.caller = caller;
    ASSERT_TRUE(KVScreens::open(KVScreenId::WorldList, args));
    advance(1.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, 12);
    EXPECT_EQ(seen[0].mode, 2);
    engine::CCScene* running = director->getRunningScene();
    ASSERT_NE(running, scene);
    EXPECT_EQ(made->getParent(), running);
}

// A pushed or replacing screen fades in over the opener's own time when it
// names one (the combat router's quick fade), else over the usual time.
TEST_F(ScreensTest, AScreenFadesInOverItsOpenersTimeOrTheUsualOne) {
    struct Case {
        KVScreens::Show show;
        float fadeSeconds;
        float expected;
    };
    const Case cases[] = {{KVScreens::Show::PushWithFade, -1, 0.18f},
                          {KVScreens::Show::PushWithFade, 0.08f, 0.08f},
                          {KVScreens::Show::ReplaceWithFade, -1, 0.18f},
                          {KVScreens::Show::ReplaceWithFade, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        KVScreens::install(KVScreenId::ShipCombat, recordingMaker(), c.show);
        KVScreenArgs args;
        args.caller = caller;
        args.fadeSeconds = c.fadeSeconds;
        ASSERT_TRUE(KVScreens::open(KVScreenId::ShipCombat, args));
        frames(1);
        auto* fade = dynamic_cast<engine::CCTransitionScene*>(director->getRunningScene());
        ASSERT_NE(fade, nullptr) << c.fadeSeconds;
        EXPECT_FLOAT_EQ(fade->getDuration(), c.expected) << c.fadeSeconds;
        advance(1.0f);
    }
}

TEST_F(ScreensTest, OverCallerScreenIsTheCallersChildAtItsDepth) {
    KVScreens::install(KVScreenId::Options, recordingMaker(), KVScreens::Show::OverCaller, 22);
    KVScreenArgs args;
    args.caller = caller;
    ASSERT_TRUE(KVScreens::open(KVScreenId::Options, args));
    EXPECT_EQ(made->getParent(), caller);
    EXPECT_EQ(made->getZOrder(), 22);
    EXPECT_EQ(director->getRunningScene(), scene);
}

// Every way of not opening gives the player back the touches a caller
// turned off, and a toast on the caller.
struct MissingCase {
    const char* name;
    bool install;      // a maker is installed
    bool makerBuilds;  // and it builds its screen
};

class ScreensMissingTest : public ScreensTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ScreensMissingTest, PlayerKeepsControlAndReadsWhy) {
    const MissingCase& c = GetParam();
    if (c.install) {
        KVScreens::install(KVScreenId::CombatRouter, [this, &c](const KVScreenArgs& args) -> engine::CCNode* {
            seen.push_back(args);
            return c.makerBuilds ? engine::CCLayer::create() : nullptr;
        });
    }
    director->getTouchDispatcher()->setDispatchEvents(false);
    KVScreenArgs args;
    args.caller = caller;
    EXPECT_FALSE(KVScreens::open(KVScreenId::CombatRouter, args));
    EXPECT_TRUE(touchesDispatched());
    EXPECT_TRUE(toastShownOn(caller));
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(seen.size(), c.install ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreensMissingTest,
                         ::testing::Values(MissingCase{"NotInstalled", false, false},
                                           MissingCase{"MakerFails", true, false}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

TEST_F(ScreensTest, WithoutACallerTheToastIsOnTheRunningScene) {
    EXPECT_EQ(KVScreens::make(KVScreenId::GameOver, KVScreenArgs()), nullptr);
    EXPECT_TRUE(toastShownOn(scene));
}

TEST_F(ScreensTest, UninstalledScreenNoLongerOpens) {
    KVScreens::install(KVScreenId::CrewManifest, recordingMaker());
    KVScreens::uninstall(KVScreenId::CrewManifest);
    EXPECT_FALSE(KVScreens::isInstalled(KVScreenId::CrewManifest));
    EXPECT_FALSE(KVScreens::open(KVScreenId::CrewManifest, KVScreenArgs()));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
