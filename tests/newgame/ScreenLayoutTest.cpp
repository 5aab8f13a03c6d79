// The layout check (tests/support/LayoutCheck.h) over the new-game wizard's
// screens, each built headless in a fixed state from the first stored
// template, at the desktop, phone and tablet design sizes: no two labels
// overlap, none leaves the window, none escapes its panel, button or row.
// A new screen adds one row to kWizardScreens below.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "WizardScreenFixture.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/newgame/KVNewGame.h"
#include "game/newgame/KVNewGameAttributes.h"
#include "game/newgame/KVNewGameContacts.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameMapList.h"
#include "game/newgame/KVNewGameNewMap.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "game/newgame/KVNewGameProfession.h"
#include "game/newgame/KVNewGameProfile.h"
#include "game/newgame/KVNewGameShipList.h"
#include "game/newgame/KVNewGameSkills.h"
#include "game/newgame/KVQuadrantMapPreview.h"
#include "models/GameRandom.h"
#include "models/KVETemplateModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "rules/PortraitParts.h"
#include "tests/support/LayoutCheck.h"

namespace {

class WizardScreenLayout;

// One screen of the table: its name and how to build it on the stage in
// its fixed state; answers the node to check.
struct WizardScreen {
    const char* name;
    std::function<engine::CCNode*(WizardScreenLayout&)> build;
};

// The screen's name in test output.
void PrintTo(const WizardScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class LayoutWizard : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

class WizardScreenLayout : public wizardtest::WizardScreenTest {
public:
    void SetUp() override {
        WizardScreenTest::SetUp();
        MaleOutfits = 6;
        MaleHeads = 5;
        FemaleOutfits = 4;
        FemaleHeads = 3;
        setRandomSeed(424242);
        core.open();
        data.open(false);
    }
    void TearDown() override {
        director->popToRootScene();
        frames(2);
        data.close();
        core.close();
        platform::Device::setCurrent(nullptr);
        WizardScreenTest::TearDown();
    }

    // The window of the size, with the phone or tablet in force for theirs.
    void open(const layoutcheck::DesignSize& size) {
        platform::Device::setCurrent(platform::DeviceProfile::named(size.name));
        setWindowSize(size.width, size.height);
    }

    // The first stored template, read into the wizard's record.
    KVEGameNewCharacterModel* draft() {
        engine::CCArray* rows = core.readTemplates();
        if (rows->count() > 0) {
            KVCaptainTemplate::read(static_cast<KVETemplateModel*>(rows->objectAtIndex(0)), &data, &wizard);
        }
        return wizard.getDraft();
    }

    // A screen over the stage, its entrance over.
    engine::CCNode* showSettled(engine::CCNode* screen) {
        wizardtest::runningScene()->addChildWithZ(screen, 1);
        advance(0.6f);
        return screen;
    }
    // A screen in a scene pushed over the stage, as its opener does.
    engine::CCNode* pushSettled(engine::CCNode* screen) {
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(screen);
        return pushSceneSettled(scene);
    }
    engine::CCNode* pushSceneSettled(engine::CCScene* scene) {
        director->pushScene(scene);
        advance(0.6f);
        return scene;
    }

    // A user galaxy with a long name, so the map list shows both kinds.
    void addUserMap() {
        KVGalaxyGenerator generator(core, data);
        generator.generateGalaxyV2("The Long Drift of Hollow Stars", 12, 4, 1);
    }

    LayoutWizard wizard;
    KVXCoreDb core;
    KWGDataDb data;
};

const WizardScreen kWizardScreens[] = {
    {"Templates", [](WizardScreenLayout& s) { return s.pushSceneSettled(KVNewGame::scene()); }},
    {"CustomizeTemplate",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGamePriorityList::create(&s.wizard));
     }},
    {"Attributes",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGameAttributes::create(&s.wizard));
     }},
    {"Skills",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGameSkills::create(&s.wizard));
     }},
    {"Professions",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGameProfession::create(&s.wizard));
     }},
    {"Ships",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGameShipList::create(&s.wizard));
     }},
    {"Contacts",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGameContacts::create(&s.wizard));
     }},
    {"Profile", [](WizardScreenLayout& s) { return s.pushSettled(KVNewGameProfile::createScreen(s.draft())); }},
    {"NewGalaxy", [](WizardScreenLayout& s) { return s.pushSettled(KVNewGameNewMap::create()); }},
    {"MapList",
     [](WizardScreenLayout& s) {
         s.addUserMap();
         return s.pushSettled(KVNewGameMapList::create());
     }},
    {"MapPreview", [](WizardScreenLayout& s) { return s.pushSceneSettled(KVQuadrantMapPreview::createScene(1)); }},
};

class WizardScreenLayoutTest : public WizardScreenLayout,
                               public ::testing::WithParamInterface<std::tuple<WizardScreen, layoutcheck::DesignSize>> {
};

TEST_P(WizardScreenLayoutTest, LabelsStayInsideAndApart) {
    const WizardScreen& screen = std::get<0>(GetParam());
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    open(size);
    engine::CCNode* root = screen.build(*this);
    ASSERT_NE(root, nullptr) << screen.name;
    const std::vector<std::string> faults = layoutcheck::layoutFaults(root, windowSize());
    EXPECT_TRUE(faults.empty()) << screen.name << " at " << size.name << ":\n  " << ::testing::PrintToString(faults);
}

std::string wizardCaseName(const ::testing::TestParamInfo<std::tuple<WizardScreen, layoutcheck::DesignSize>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Screens, WizardScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kWizardScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         wizardCaseName);

}  // namespace
