// The layout check (engine/layoutcheck/LayoutCheck.h) over the new-game wizard's
// screens, each built headless in a fixed state from the first stored
// template, at the desktop, phone and tablet design sizes: no two labels
// overlap, none leaves the window, none escapes its panel, button or row.
// A new screen adds one row to kWizardScreens below.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "WizardScreenFixture.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCLayer.h"
#include "engine/CCLayerColor.h"
#include "engine/CCMenu.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "engine/CCScene.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/newgame/KVNewGame.h"
#include "game/newgame/KVNewGameAttributes.h"
#include "game/newgame/KVNewGameContacts.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameKit.h"
#include "ui/base/CCScrollViewHover.h"
#include "game/newgame/KVNewGameMapList.h"
#include "game/newgame/KVNewGameNewMap.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "game/newgame/KVNewGameProfession.h"
#include "game/newgame/KVNewGameProfile.h"
#include "game/newgame/KVNewGameShipList.h"
#include "game/newgame/KVNewGameSkills.h"
#include "game/newgame/KVNewGameSummary.h"
#include "game/newgame/KVQuadrantMapPreview.h"
#include "models/GameRandom.h"
#include "models/KVETemplateModel.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "rules/PortraitParts.h"
#include "tests/support/LayoutTable.h"
#include "ui/widgets/KWGKeyboardInput.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/OffscreenPicture.h"
#include "tests/support/StageScreenshot.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/widgets/KVECheckbox.h"

namespace {

class WizardScreenLayout;

// One screen of the table.
using WizardScreen = layoutcheck::TableScreen<WizardScreenLayout>;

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

    // Customize Template over a fresh record, as New Template opens it.
    engine::CCNode* freshEditor() {
        wizard.setDraft(KVEGameNewCharacterModel::create());
        return showSettled(KVNewGamePriorityList::create(&wizard));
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
    // A picker the captain profile opens over itself (its faction list or
    // difficulty screen), opened by its button's action.
    engine::CCNode* profilePicker(void (KVNewGameProfile::*openPicker)(engine::CCObject*)) {
        auto* profile = dynamic_cast<KVNewGameProfile*>(KVNewGameProfile::createScreen(draft()));
        if (profile == nullptr) return nullptr;
        pushSettled(profile);
        (profile->*openPicker)(nullptr);
        advance(0.6f);
        return profile->getSubScreen();
    }

    // A list screen the template editor opens over itself (open is the
    // editor's opener of that row), its entrance over.
    engine::CCNode* openedByEditor(void (KVNewGamePriorityList::*open)()) {
        draft();
        auto* editor = static_cast<KVNewGamePriorityList*>(showSettled(KVNewGamePriorityList::create(&wizard)));
        (editor->*open)();
        advance(0.6f);
        return editor->getSubScreen();
    }

    // The map preview of the first built-in galaxy with the star atlas of
    // its lowest-numbered quadrant open over the map, as the quadrant
    // dialog's Atlas button opens it.
    engine::CCNode* previewAtlas() {
        engine::CCNode* scene = pushSceneSettled(KVQuadrantMapPreview::createScene(1));
        auto* preview = findDescendant<KVQuadrantMapPreview>(scene);
        if (preview == nullptr) return nullptr;
        preview->openAtlas(lowestQuadrant(preview));
        advance(0.6f);
        return preview->isAtlasOpen() ? scene : nullptr;
    }
    // The same preview with the summary dialog of that quadrant open, as a
    // tap on it opens it.
    engine::CCNode* previewDialog() {
        engine::CCNode* scene = pushSceneSettled(KVQuadrantMapPreview::createScene(1));
        auto* preview = findDescendant<KVQuadrantMapPreview>(scene);
        if (preview == nullptr) return nullptr;
        preview->openQuadrantDialog(lowestQuadrant(preview));
        advance(0.6f);
        return preview->getDialogNode() != nullptr ? scene : nullptr;
    }
    static int lowestQuadrant(KVQuadrantMapPreview* preview) {
        int quadrantId = 0;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(preview->getQuadrants(), element) {
            if (quadrantId == 0 || element->getIntKey() < quadrantId) quadrantId = element->getIntKey();
        }
        return quadrantId;
    }

    // The map list the profile opens, its last row (the user galaxy, whose
    // details offer Delete) chosen.
    engine::CCNode* userMapDetails() {
        addUserMap();
        auto* list = dynamic_cast<KVNewGameMapList*>(profilePicker(&KVNewGameProfile::openMapList));
        if (list == nullptr) return nullptr;
        engine::extension::CCTableViewCell* last =
            list->getTable()->cellAtIndex(static_cast<unsigned int>(list->getRowCount() - 1));
        if (last == nullptr) return nullptr;
        list->tableCellTouched(list->getTable(), last);
        advance(0.6f);
        return list;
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
    // The template of the longest name selected: its title over the pane.
    {"TemplatesLongestTitle",
     [](WizardScreenLayout& s) {
         engine::CCNode* scene = s.pushSceneSettled(KVNewGame::scene());
         auto* list = findDescendant<KVNewGame>(scene);
         int longest = 0;
         for (int i = 0; i < list->getTemplateCount(); ++i) {
             const auto* row = static_cast<KVETemplateModel*>(list->getTemplates()->objectAtIndex(i));
             const auto* best = static_cast<KVETemplateModel*>(list->getTemplates()->objectAtIndex(longest));
             if (row->getName().size() > best->getName().size()) longest = i;
         }
         list->onCellTouched(longest);
         return scene;
     }},
    {"CustomizeTemplate",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGamePriorityList::create(&s.wizard));
     }},
    // New Template's editor over a fresh record, as the button opens it.
    {"NewTemplate", [](WizardScreenLayout& s) { return s.freshEditor(); }},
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
    // The three list screens as the editor's rows open them, their panes
    // built for the template's choice.
    {"Professions", [](WizardScreenLayout& s) { return s.openedByEditor(&KVNewGamePriorityList::openExperience); }},
    {"Ships", [](WizardScreenLayout& s) { return s.openedByEditor(&KVNewGamePriorityList::openShipList); }},
    {"Contacts", [](WizardScreenLayout& s) { return s.openedByEditor(&KVNewGamePriorityList::openContacts); }},
    {"Profile", [](WizardScreenLayout& s) { return s.pushSettled(KVNewGameProfile::createScreen(s.draft())); }},
    {"NewGalaxy", [](WizardScreenLayout& s) { return s.pushSettled(KVNewGameNewMap::create()); }},
    {"MapList",
     [](WizardScreenLayout& s) {
         s.addUserMap();
         return s.pushSettled(KVNewGameMapList::create());
     }},
    {"MapListFromProfile",
     [](WizardScreenLayout& s) {
         s.addUserMap();
         return s.profilePicker(&KVNewGameProfile::openMapList);
     }},
    {"MapListUserMap", [](WizardScreenLayout& s) { return s.userMapDetails(); }},
    {"MapPreview", [](WizardScreenLayout& s) { return s.pushSceneSettled(KVQuadrantMapPreview::createScene(1)); }},
    {"MapPreviewAtlas", [](WizardScreenLayout& s) { return s.previewAtlas(); }},
    {"MapPreviewQuadrantDialog", [](WizardScreenLayout& s) { return s.previewDialog(); }},
    {"FactionList", [](WizardScreenLayout& s) { return s.profilePicker(&KVNewGameProfile::openFactionList); }},
    {"Difficulty", [](WizardScreenLayout& s) { return s.profilePicker(&KVNewGameProfile::openDifficulty); }},
    // The name keyboard full to its limit, a refused key's note under the name.
    {"NameKeyboardAtItsLimit",
     [](WizardScreenLayout& s) -> engine::CCNode* {
         KWGKeyboardInput* keyboard = KWGKeyboardInput::create();
         if (keyboard == nullptr) return nullptr;
         engine::CCNode* root = s.pushSettled(keyboard);
         keyboard->setText("Commander Tessaly Varoune");
         keyboard->insertText("x", 1);
         return root;
     }},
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
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
    EXPECT_TRUE(faults.empty()) << screen.name << " at " << size.name << ":\n  " << ::testing::PrintToString(faults);
    // The picture, for a look by eye.
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/newgame_" + screen.name + "_" + size.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
        frame();
    })) << shot;
}

INSTANTIATE_TEST_SUITE_P(Screens, WizardScreenLayoutTest, layoutcheck::screenTable(kWizardScreens),
                         layoutcheck::TableScreenName());

// The captain profile beyond its labels: the picture buttons and panels of
// its picker column, and its option boxes, which must stay big enough to
// read on the shortest screen.
class ProfileLayoutTest : public WizardScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
public:
    static engine::CCRect worldBox(engine::CCNode* node) {
        const engine::CCSize& size = node->getContentSize();
        return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                                  node->nodeToWorldTransform());
    }

protected:
    KVNewGameProfile* openProfile() {
        open(GetParam());
        auto* profile = dynamic_cast<KVNewGameProfile*>(KVNewGameProfile::createScreen(draft()));
        if (profile != nullptr) pushSettled(profile);
        return profile;
    }

    // Overlapping or closer than gap points.
    static bool crowded(const engine::CCRect& a, const engine::CCRect& b, float gap) {
        return a.getMinX() < b.getMaxX() + gap && b.getMinX() < a.getMaxX() + gap && a.getMinY() < b.getMaxY() + gap &&
               b.getMinY() < a.getMaxY() + gap;
    }
};

TEST_P(ProfileLayoutTest, PickerPanelsKeepClearOfThePickerButtons) {
    KVNewGameProfile* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    engine::CCNode* picker = profile->getChildByTag(kKVProfilePickerMenuTag);
    ASSERT_NE(picker, nullptr);
    int panels = 0;
    engine::CCArray* children = profile->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* panel = dynamic_cast<engine::extension::CCScale9Sprite*>(children->objectAtIndex(i));
        if (panel == nullptr || panel->getContentSize().width != 360) continue;
        ++panels;
        for (unsigned int j = 0; j < picker->getChildren()->count(); ++j) {
            auto* button = static_cast<engine::CCNode*>(picker->getChildren()->objectAtIndex(j));
            EXPECT_FALSE(crowded(worldBox(panel), worldBox(button), 4))
                << "panel " << i << " touches picker button " << j;
        }
    }
    EXPECT_EQ(panels, 3);
    // The faction's banner at its panel's left stands clear of them too.
    engine::CCNode* banner = profile->getChildByTag(kKVProfileBannerTag);
    ASSERT_NE(banner, nullptr);
    for (unsigned int j = 0; j < picker->getChildren()->count(); ++j) {
        auto* button = static_cast<engine::CCNode*>(picker->getChildren()->objectAtIndex(j));
        EXPECT_FALSE(crowded(worldBox(banner), worldBox(button), 8)) << "the banner touches picker button " << j;
    }
}

TEST_P(ProfileLayoutTest, OptionBoxesStayReadableOnScreenAndApart) {
    KVNewGameProfile* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    const engine::CCSize window = windowSize();
    std::vector<engine::CCRect> taken;
    for (int tag : {kKVProfilePickerMenuTag, 9972}) {
        engine::CCNode* menu = profile->getChildByTag(tag);
        ASSERT_NE(menu, nullptr) << tag;
        for (unsigned int j = 0; j < menu->getChildren()->count(); ++j) {
            taken.push_back(worldBox(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(j))));
        }
    }
    const std::vector<KVECheckbox*> boxes = {profile->getLuckBox(), profile->getStarterPackBox(),
                                             profile->getHyperwarpBox(), profile->getManualTalentsBox(),
                                             profile->getSkipIntroBox()};
    for (size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_NE(boxes[i], nullptr);
        const engine::CCRect box = worldBox(boxes[i]);
        // A box drawn at less than 60 % is too small to read or tap.
        EXPECT_GE(box.size.height / boxes[i]->getContentSize().height, 0.6f) << "box " << i;
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= window.width &&
                    box.getMaxY() <= window.height)
            << "box " << i << " leaves the window";
        for (const engine::CCRect& other : taken) {
            EXPECT_FALSE(crowded(box, other, 0)) << "box " << i << " lies on a button";
        }
        taken.push_back(box);
    }
    // Nor do they touch the window's border bars.
    int borders = 0;
    for (engine::CCSprite* border : shownDescendantsOf<engine::CCSprite>(director->getRunningScene())) {
        if (!spriteShowsFrame(border, "ui_mainmenu_bottomborder.png") &&
            !spriteShowsFrame(border, "ui_mainmenu_topborder.png")) {
            continue;
        }
        ++borders;
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(crowded(worldBox(boxes[i]), worldBox(border), 2)) << "box " << i << " touches a border bar";
        }
    }
    EXPECT_GT(borders, 0);
}

// Whether the boxes stand in one column or two (the phone's), there is room
// for the longest caption at the size of the others.
TEST_P(ProfileLayoutTest, LongCaptionReadsAsLargeAsTheShortOnes) {
    KVNewGameProfile* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    engine::CCLabelBMFont* longCaption = findLabel(profile, "Manually Assign Talents (advanced)");
    engine::CCLabelBMFont* shortCaption = findLabel(profile, "Luck Booster");
    ASSERT_NE(longCaption, nullptr);
    ASSERT_NE(shortCaption, nullptr);
    const auto shownScale = [](engine::CCLabelBMFont* label) {
        return worldBox(label).size.height / label->getContentSize().height;
    };
    EXPECT_NEAR(shownScale(shortCaption), shownScale(longCaption), 0.01f);
}

TEST_P(ProfileLayoutTest, CaptainPreviewEndsBelowTheTitle) {
    KVNewGameProfile* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    engine::CCNode* captain = profile->getChildByTag(kKVProfileCaptainTag);
    ASSERT_NE(captain, nullptr);
    float titleBottom = -1;
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(profile, windowSize())) {
        if (label.text == "Prepare Your Captain") titleBottom = label.box.getMinY();
    }
    ASSERT_GT(titleBottom, 0);
    EXPECT_LE(captain->boundingBox().getMaxY(), titleBottom);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProfileLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Cancel and Launch of the start screen stand wholly on their bottom bar,
// not across its top edge.
TEST_P(ProfileLayoutTest, CancelAndLaunchStandOnTheirBottomBar) {
    open(GetParam());
    std::vector<std::string> faults;
    pushSceneSettled(KVNewGame::scene());
    auto* start = findDescendant<KVNewGame>(director->getRunningScene());
    ASSERT_NE(start, nullptr);
    faults =
        layoutcheck::buttonsOffBar(start->getChildByTag(kKWGTagButtonBarMenu), start->getChildByTag(kKVBottomBarTag));
    EXPECT_TRUE(faults.empty()) << "templates: " << ::testing::PrintToString(faults);
}

// The New Galaxy screen's Cancel and Save Map and the map preview's Back
// stand wholly on their screen's bottom bar at every size, the bar on the
// bottom edge of the window.
struct BarScreen {
    const char* name;
    std::function<engine::CCNode*(WizardScreenLayout&)> build;
};

void PrintTo(const BarScreen& screen, std::ostream* out) {
    *out << screen.name;
}

// The node the bottom bar and its menu (tag 9972) were placed in.
engine::CCNode* barHolder(engine::CCNode* node) {
    if (node == nullptr) return nullptr;
    if (node->getChildByTag(kKVBottomBarTag) != nullptr && node->getChildByTag(9972) != nullptr) return node;
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (engine::CCNode* found = barHolder(static_cast<engine::CCNode*>(children->objectAtIndex(i)))) return found;
    }
    return nullptr;
}

const BarScreen kBarScreens[] = {
    {"CustomizeTemplate",
     [](WizardScreenLayout& s) {
         s.draft();
         return s.showSettled(KVNewGamePriorityList::create(&s.wizard));
     }},
    {"NewGalaxy", [](WizardScreenLayout& s) { return s.pushSettled(KVNewGameNewMap::create()); }},
    {"MapPreview", [](WizardScreenLayout& s) { return s.pushSceneSettled(KVQuadrantMapPreview::createScene(1)); }},
};

class BottomBarLayoutTest : public WizardScreenLayout,
                            public ::testing::WithParamInterface<std::tuple<BarScreen, layoutcheck::DesignSize>> {};

TEST_P(BottomBarLayoutTest, ButtonsStandOnTheBarAtTheBottomEdge) {
    const BarScreen& screen = std::get<0>(GetParam());
    open(std::get<1>(GetParam()));
    engine::CCNode* holder = barHolder(screen.build(*this));
    ASSERT_NE(holder, nullptr) << screen.name << " has no bottom bar with its menu";
    engine::CCNode* bar = holder->getChildByTag(kKVBottomBarTag);
    const std::vector<std::string> faults = layoutcheck::buttonsOffBar(holder->getChildByTag(9972), bar);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    const engine::CCRect box = ProfileLayoutTest::worldBox(bar);
    EXPECT_NEAR(box.getMinY(), 0, 0.5f) << "the bar stands on the bottom edge";
    EXPECT_NEAR(box.getMinX() + box.size.width / 2, windowSize().width / 2, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BottomBarLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kBarScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         layoutcheck::TableScreenName());

// The map list's details, for a galaxy that may be deleted: no text runs
// under the copy, delete or preview button beside it.
class MapDetailsLayoutTest : public WizardScreenLayout,
                             public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(MapDetailsLayoutTest, NoTextRunsUnderTheButtonsBesideIt) {
    open(GetParam());
    auto* list = static_cast<KVNewGameMapList*>(userMapDetails());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getDetails(), nullptr);
    const std::vector<std::string> faults = layoutcheck::labelsAcrossButtons(list->getDetails(), windowSize());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The details of a map with its factions' lines below the pane's first
// screen: the pane's view ends at the top of the Back/Select bar, so none
// of its text runs under the bar or its buttons.
TEST_P(MapDetailsLayoutTest, ThePaneEndsAtTheButtonBarsTop) {
    open(GetParam());
    auto* list = dynamic_cast<KVNewGameMapList*>(profilePicker(&KVNewGameProfile::openMapList));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getScrollView(), nullptr);
    const engine::CCRect view = layoutcheck::worldBox(list->getScrollView());
    for (int tag : {kKVNewGameBarTag, kKVNewGameBarMenuTag, kKVMapListBackMenuTag}) {
        engine::CCNode* bar = list->getChildByTag(tag);
        ASSERT_NE(bar, nullptr) << tag;
        const std::vector<engine::CCNode*> pieces = tag == kKVNewGameBarTag
                                                        ? std::vector<engine::CCNode*>{bar}
                                                        : std::vector<engine::CCNode*>(childrenOf<engine::CCNode>(bar));
        for (engine::CCNode* piece : pieces) {
            EXPECT_LE(layoutcheck::worldBox(piece).getMaxY(), view.getMinY() + 1.0f)
                << "a piece tagged " << tag << " reaches into the pane";
        }
        const std::vector<std::string> crossed = layoutcheck::labelsCrossedBy(bar, list->getScrollView(), windowSize());
        EXPECT_TRUE(crossed.empty()) << ::testing::PrintToString(crossed);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapDetailsLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Customize Template's name and its rename pencil keep clear of the
// summary pane beside them, which would hide the pencil, at every size and
// for a long name too.
class TemplateNameLayoutTest : public WizardScreenLayout,
                               public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(TemplateNameLayoutTest, NameAndPencilStayLeftOfTheSummaryPane) {
    open(GetParam());
    draft();
    auto* editor = static_cast<KVNewGamePriorityList*>(showSettled(KVNewGamePriorityList::create(&wizard)));
    ASSERT_NE(editor, nullptr);
    engine::CCNode* content = editor->getContentLayer();
    engine::CCNode* pane = content->getChildByTag(kKVSummaryPaneTag);
    ASSERT_NE(pane, nullptr);
    const float paneLeft = ProfileLayoutTest::worldBox(pane).getMinX();
    for (const char* name : {"Template 4", "The Long Drift of the Hollow Star Traders"}) {
        editor->textEntered(name);
        engine::CCNode* pencil = content->getChildByTag(502);
        ASSERT_NE(pencil, nullptr);
        ASSERT_GT(pencil->getChildrenCount(), 0u);
        const engine::CCRect button =
            ProfileLayoutTest::worldBox(static_cast<engine::CCNode*>(pencil->getChildren()->objectAtIndex(0)));
        EXPECT_LE(button.getMaxX(), paneLeft) << name << ": the pencil lies under the summary pane";
        const engine::CCRect label = ProfileLayoutTest::worldBox(content->getChildByTag(kKVTemplateNameTag));
        EXPECT_LE(label.getMaxX(), button.getMinX()) << name << ": the name runs into its pencil";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TemplateNameLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Each row of Customize Template keeps its texts (a status line of one line
// or two) wholly inside the row's frame, which is a button of its own, and
// clear of the row's arrow and lock buttons.
class PriorityRowLayoutTest : public WizardScreenLayout,
                              public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(PriorityRowLayoutTest, NoRowTextRunsAcrossAFrameOrButtonEdge) {
    open(GetParam());
    draft();
    auto* editor = static_cast<KVNewGamePriorityList*>(showSettled(KVNewGamePriorityList::create(&wizard)));
    ASSERT_NE(editor, nullptr);
    const std::vector<std::string> faults = layoutcheck::labelsAcrossButtons(editor->getRowsLayer(), windowSize());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PriorityRowLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// A page the template editor opens over itself: its name and the editor's
// opener of it; a test over such pages runs each at every size.
struct EditorPage {
    const char* name;
    void (KVNewGamePriorityList::*open)();
};

void PrintTo(const EditorPage& page, std::ostream* out) {
    *out << page.name;
}

class EditorPageTest : public WizardScreenLayout,
                       public ::testing::WithParamInterface<std::tuple<EditorPage, layoutcheck::DesignSize>> {};

// The detail pane of a list the template editor opens, scrolled to its top
// as it opens: no text or picture of the pane runs past the pane's top edge,
// where no scroll ever shows it.
const EditorPage kPaneScreens[] = {
    {"Ships", &KVNewGamePriorityList::openShipList},
    {"Professions", &KVNewGamePriorityList::openExperience},
};

class PaneTopLayoutTest : public EditorPageTest {};

TEST_P(PaneTopLayoutTest, NothingRunsPastThePanesTop) {
    open(std::get<1>(GetParam()));
    auto* list = dynamic_cast<KVLayer*>(openedByEditor(std::get<0>(GetParam()).open));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getScrollView(), nullptr);
    engine::extension::CCScrollView* view = list->getScrollView();
    const float top = view->convertToWorldSpace(engine::CCPoint(0, view->getViewSize().height)).y;
    std::vector<engine::CCNode*> shown;
    for (engine::CCLabelBMFont* text : shownDescendantsOf<engine::CCLabelBMFont>(list->getScrollView())) {
        shown.push_back(text);
    }
    for (engine::CCSprite* picture : shownDescendantsOf<engine::CCSprite>(list->getScrollView())) {
        if (dynamic_cast<engine::CCLabelBMFont*>(picture->getParent()) == nullptr) shown.push_back(picture);
    }
    for (engine::CCNode* piece : shown) {
        auto* text = dynamic_cast<engine::CCLabelBMFont*>(piece);
        EXPECT_LE(layoutcheck::worldBox(piece).getMaxY(), top + 1)
            << (text != nullptr ? "\"" + std::string(text->getString()) + "\"" : std::string("a picture"))
            << " runs past the pane's top";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PaneTopLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kPaneScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         layoutcheck::TableScreenName());

// The attributes and skills editors stand over the template editor's bright
// planet: inside their frame, with their texts, sliders and buttons left
// out, what shows is dark, so their white and blue texts read.
const EditorPage kSliderScreens[] = {
    {"Attributes", &KVNewGamePriorityList::openAttributes},
    {"Skills", &KVNewGamePriorityList::openSkills},
};

class SliderBackingTest : public EditorPageTest {};

TEST_P(SliderBackingTest, TheFrameIsDarkBehindTheTexts) {
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    open(size);
    engine::CCNode* screen = openedByEditor(std::get<0>(GetParam()).open);
    ASSERT_NE(screen, nullptr);
    engine::CCNode* border = nullptr;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(screen)) {
        if (dynamic_cast<engine::extension::CCScale9Sprite*>(child) != nullptr) {
            // The frame, the largest of the screen's framed boxes.
            if (border == nullptr || child->getContentSize().width > border->getContentSize().width) border = child;
        } else if (dynamic_cast<engine::CCLayerColor*>(child) == nullptr) {
            child->setVisible(false);
        }
    }
    ASSERT_NE(border, nullptr);
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(drawOffscreenPicture(
        width, height, [this] { frame(); }, pixels));
    const engine::CCRect box = layoutcheck::worldBox(border);
    int brightest = 0;
    for (int y = static_cast<int>(box.getMinY()) + 20; y < static_cast<int>(box.getMaxY()) - 20; y += 7) {
        for (int x = static_cast<int>(box.getMinX()) + 20; x < static_cast<int>(box.getMaxX()) - 20; x += 7) {
            const unsigned char* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            brightest = std::max(brightest, (pixel[0] + pixel[1] + pixel[2]) / 3);
        }
    }
    EXPECT_LT(brightest, 60) << "the planet shows bright through the frame";
}

INSTANTIATE_TEST_SUITE_P(Screens, SliderBackingTest,
                         ::testing::Combine(::testing::ValuesIn(kSliderScreens),
                                            ::testing::ValuesIn(layoutcheck::designSizes())),
                         layoutcheck::TableScreenName());

// Each row of the Contacts picker shows its portrait whole inside the
// portrait's frame, and the frame whole inside the row, at every size.
class ContactRowLayoutTest : public WizardScreenLayout,
                             public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(ContactRowLayoutTest, PortraitsStandWholeInTheirFramesInsideTheRow) {
    open(GetParam());
    engine::CCNode* list = openedByEditor(&KVNewGamePriorityList::openContacts);
    ASSERT_NE(list, nullptr);
    const std::vector<engine::extension::CCTableViewCell*> cells =
        descendantsOf<engine::extension::CCTableViewCell>(list);
    ASSERT_FALSE(cells.empty());
    const auto inside = [](const engine::CCRect& inner, const engine::CCRect& outer) {
        return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
               inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
    };
    for (engine::extension::CCTableViewCell* cell : cells) {
        engine::CCNode* portrait = nullptr;
        engine::CCNode* frame = nullptr;
        for (engine::CCNode* child : childrenOf<engine::CCNode>(cell)) {
            if (spriteShowsFrame(child, "ui_newgame_contact1.png") ||
                spriteShowsFrame(child, "ui_newgame_contact2.png")) {
                portrait = child;
            }
            if (spriteShowsFrame(child, "ui_frame_dropout.png")) frame = child;
        }
        engine::CCNode* row = cell->getChildByTag(kKWGTagRowBackground);
        ASSERT_TRUE(portrait != nullptr && frame != nullptr && row != nullptr);
        const engine::CCRect frameBox = ProfileLayoutTest::worldBox(frame);
        EXPECT_TRUE(inside(ProfileLayoutTest::worldBox(portrait), frameBox))
            << GetParam().name << ": the portrait leaves its frame";
        EXPECT_TRUE(inside(frameBox, ProfileLayoutTest::worldBox(row)))
            << GetParam().name << ": the portrait's frame leaves its row";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ContactRowLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// Each ship card of the ship list shows its mass right of the mass icon at
// its lower left and its fuel left of the fuel icon at its lower right,
// clear of both pictures, whatever their width (they once were drawn over
// icons wider than the places assumed).
class ShipCardLayoutTest : public WizardScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(ShipCardLayoutTest, MassAndFuelStandClearOfTheirIcons) {
    open(GetParam());
    engine::CCNode* list = openedByEditor(&KVNewGamePriorityList::openShipList);
    ASSERT_NE(list, nullptr);
    const std::vector<engine::extension::CCTableViewCell*> cells =
        descendantsOf<engine::extension::CCTableViewCell>(list);
    ASSERT_FALSE(cells.empty());
    for (engine::extension::CCTableViewCell* cell : cells) {
        engine::CCNode* massIcon = nullptr;
        engine::CCNode* fuelIcon = nullptr;
        engine::CCLabelBMFont* mass = nullptr;
        engine::CCLabelBMFont* fuel = nullptr;
        for (engine::CCNode* child : childrenOf<engine::CCNode>(cell)) {
            if (spriteShowsFrame(child, "icon_prop_mass.png")) massIcon = child;
            if (spriteShowsFrame(child, "icon_prop_fuel.png")) fuelIcon = child;
            if (auto* text = dynamic_cast<engine::CCLabelBMFont*>(child)) {
                const std::string words = text->getString();
                if (words.size() > 5 && words.compare(words.size() - 5, 5, " Mass") == 0) mass = text;
                if (words.size() > 5 && words.compare(words.size() - 5, 5, " Fuel") == 0) fuel = text;
            }
        }
        ASSERT_TRUE(massIcon != nullptr && fuelIcon != nullptr && mass != nullptr && fuel != nullptr);
        const engine::CCRect massBox = ProfileLayoutTest::worldBox(mass);
        const engine::CCRect fuelBox = ProfileLayoutTest::worldBox(fuel);
        EXPECT_GE(massBox.getMinX(), ProfileLayoutTest::worldBox(massIcon).getMaxX())
            << GetParam().name << ": \"" << mass->getString() << "\" starts under its icon";
        EXPECT_LE(fuelBox.getMaxX(), ProfileLayoutTest::worldBox(fuelIcon).getMinX())
            << GetParam().name << ": \"" << fuel->getString() << "\" ends under its icon";
        EXPECT_LE(massBox.getMaxX(), fuelBox.getMinX()) << GetParam().name << ": mass and fuel run together";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShipCardLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

// The start screen's list frame: drawn whole from our frame art (its cap
// insets inside the picture, clear of the border) and holding the buttons
// that sit in it, at every size.
class TemplatesFrameTest : public WizardScreenLayout, public ::testing::WithParamInterface<layoutcheck::DesignSize> {};

TEST_P(TemplatesFrameTest, HoldsItsButtonsAndKeepsItsBorder) {
    open(GetParam());
    engine::CCNode* scene = pushSceneSettled(KVNewGame::scene());
    engine::extension::CCScale9Sprite* frame = nullptr;
    std::vector<engine::CCNode*> stack = {scene};
    while (!stack.empty() && frame == nullptr) {
        engine::CCNode* node = stack.back();
        stack.pop_back();
        auto* panel = dynamic_cast<engine::extension::CCScale9Sprite*>(node);
        if (panel != nullptr && panel->getContentSize().width == 440) frame = panel;
        for (unsigned int i = 0; node->getChildren() != nullptr && i < node->getChildren()->count(); ++i) {
            stack.push_back(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(i)));
        }
    }
    ASSERT_NE(frame, nullptr);
    const engine::CCRect insets = frame->getCapInsets();
    const engine::CCSize art = frame->getOriginalSize();
    EXPECT_TRUE(insets.getMinX() >= 8 && insets.getMinY() >= 8 && insets.getMaxX() <= art.width - 8 &&
                insets.getMaxY() <= art.height - 8)
        << "insets [" << insets.origin.x << "," << insets.origin.y << " " << insets.size.width << "x"
        << insets.size.height << "] on art " << art.width << "x" << art.height;
    const engine::CCRect box = ProfileLayoutTest::worldBox(frame);
    engine::CCNode* content = frame->getParent();
    int buttons = 0;
    for (unsigned int i = 0; i < content->getChildren()->count(); ++i) {
        auto* menu = dynamic_cast<engine::CCMenu*>(content->getChildren()->objectAtIndex(i));
        for (unsigned int j = 0; menu != nullptr && j < menu->getChildren()->count(); ++j) {
            ++buttons;
            const engine::CCRect button =
                ProfileLayoutTest::worldBox(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(j)));
            EXPECT_TRUE(button.getMinX() >= box.getMinX() && button.getMaxX() <= box.getMaxX() &&
                        button.getMinY() >= box.getMinY() && button.getMaxY() <= box.getMaxY())
                << "button " << j << " [" << button.origin.x << "," << button.origin.y << " " << button.size.width
                << "x" << button.size.height << "] crosses the frame [" << box.origin.x << "," << box.origin.y << " "
                << box.size.width << "x" << box.size.height << "]";
        }
    }
    EXPECT_EQ(buttons, 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TemplatesFrameTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         [](const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
