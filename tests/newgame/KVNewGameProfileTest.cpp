// The captain profile screen on a headless stage: what a first start shows,
// the look lists and their arrows, the appearance text, the sub-screens laid
// over it, the name keyboard, and Launch Captain from a refusal to a new
// game handed to the loading scene.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WizardScreenFixture.h"
#include "game/map/KVScreens.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/ccUTF8.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameDifficulty.h"
#include "game/newgame/KVNewGameFactionList.h"
#include "game/newgame/KVNewGameLooks.h"
#include "game/newgame/KVNewGameMapList.h"
#include "game/newgame/KVNewGameProfile.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEMapModel.h"
#include "models/KVETemplateModel.h"
#include "platform/base/CCUserDefault.h"
#include "rules/DifficultyPresets.h"
#include "rules/GameLabels.h"
#include "models/GameRandom.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "rules/PortraitParts.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVECheckbox.h"
#include "ui/widgets/KWGKeyboardInput.h"
#include "tests/support/NodeSearch.h"

namespace {

using wizardtest::WizardScreenTest;

constexpr float kWidth = 1600;
constexpr float kHeight = 980;

// The two arguments a test needs from one request for the loading scene: which captain was
// launched and in which mode.
struct LoadingCall {
    int captainId;
    int mode;
};
// Shared by recordLoading, which can reach no fixture, and the tests that read it. SetUp empties
// it, and a test that launches more than once has to empty it itself.
std::vector<LoadingCall> s_loadingCalls;

// Stands in for the loading scene's maker: it notes the call and hands back an empty node, so a
// launch runs to its end without building the real scene.
engine::CCNode* recordLoading(const KVScreenArgs& args) {
    s_loadingCalls.push_back({args.id, args.mode});
    return engine::CCNode::create();
}

// The wizard behind the profile, reduced to what these tests use: it holds the draft that
// templateCaptain fills, and a request to refresh the templates does nothing.
class WizardNewGameProfile : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

std::string labelText(engine::CCNode* screen, int tag) {
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(tag));
    return label != nullptr ? label->getString() : "<none>";
}

std::string toastTextNewGameProfile(engine::CCNode* screen) {
    return labelText(screen, kKVToastTag);
}

// Looks at direct children only, not deeper descendants. The array itself may be null, which the
// loop condition checks before asking for the count.
bool hasChildOfKind(engine::CCNode* parent, bool (*isKind)(engine::CCNode*)) {
    engine::CCArray* children = parent->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (isKind(static_cast<engine::CCNode*>(children->objectAtIndex(i)))) {
            return true;
        }
    }
    return false;
}

// The item ids in list order. The cast is unchecked, so the array must be non-null and hold
// nothing but KVEGenericTableItem rows.
std::vector<int> ids(engine::CCArray* items) {
    std::vector<int> all;
    for (unsigned int i = 0; i < items->count(); ++i) {
        all.push_back(static_cast<KVEGenericTableItem*>(items->objectAtIndex(i))->getItemId());
    }
    return all;
}

// Both ends are included: range(101, 103) gives 101, 102, 103. With last below first the result is
// empty.
std::vector<int> range(int first, int last) {
    std::vector<int> all;
    for (int id = first; id <= last; ++id) {
        all.push_back(id);
    }
    return all;
}

class ProfileTest : public WizardScreenTest {
protected:
    void SetUp() override {
        WizardScreenTest::SetUp();
        setWindowSize(kWidth, kHeight);
        // The look lists are built from these global counts, so they are set before any screen
        // opens. Four different numbers make a mix-up of gender or of heads and outfits show in
        // the ids. They are set again for each test because one test changes MaleHeads.
        MaleOutfits = 6;
        MaleHeads = 5;
        FemaleOutfits = 4;
        FemaleHeads = 3;
        // A fixed seed makes anything drawn from the game's random source repeat from run to run.
        setRandomSeed(424242);
        s_loadingCalls.clear();
        // Must be in place before a test launches a captain, or the launch would not reach
        // recordLoading. TearDown takes it out again.
        KVScreens::install(KVScreenId::LoadingScene, recordLoading, KVScreens::Show::ByMaker);
        core.open();
        data.open(false);
    }

    void TearDown() override {
        KVScreens::uninstall(KVScreenId::LoadingScene);
        // The defaults object is shared by the whole process, so a mod count left behind would
        // lengthen the look lists of later tests.
        engine::CCUserDefault::sharedUserDefault()->setIntegerForKey("mod_key_faces", 0);
        engine::CCUserDefault::sharedUserDefault()->setIntegerForKey("mod_key_armors", 0);
        // Closed in the reverse of the order in which SetUp opened them.
        data.close();
        core.close();
        WizardScreenTest::TearDown();
    }

    // The first stored template read into the wizard's record.
    KVEGameNewCharacterModel* templateCaptain() {
        engine::CCArray* rows = core.readTemplates();
        // EXPECT rather than ASSERT, because the fatal macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_GT(rows->count(), 0u);
        EXPECT_EQ(KVCaptainTemplate::read(static_cast<KVETemplateModel*>(rows->objectAtIndex(0)), &data, &wizard),
                  KVCaptainTemplate::Loaded);
        // The draft is reached through the wizard, which is a fixture member and so lives as long
        // as the test body.
        return wizard.getDraft();
    }

    // The screen in a scene of its own, as the start screen's Launch puts it.
    KVNewGameProfile* open(KVEGameNewCharacterModel* captain = nullptr) {
        // Without a captain of its own, a test gets the first template's. Options and maps a test
        // wants to change must be stored before this call, since the screen makes its first
        // choices while it opens.
        engine::CCNode* node = KVNewGameProfile::createScreen(captain != nullptr ? captain : templateCaptain());
        auto* screen = dynamic_cast<KVNewGameProfile*>(node);
        EXPECT_NE(screen, nullptr);
        // The failure above does not stop this function, so the null is passed on and each test
        // checks the result with its own ASSERT.
        if (screen != nullptr) {
            engine::CCScene* scene = engine::CCScene::create();
            scene->addChildKeepZ(screen);
            director->pushScene(scene);
            // One frame lets the director turn the pushed scene into the running one before a test
            // taps or reads anything.
            frame();
        }
        return screen;
    }

    // Writes one option through the same delegate class the game uses. The local struct exists
    // only to fill in the two callbacks, which have nothing to do here. The options are loaded
    // before one is set, so the change is made on top of the stored values.
    void storeOption(int optionId, int value) {
        struct Store : KVEOptionsDelegate {
            void optionsChanged() override {}
            void optionsClosed() override {}
        } store;
        store.loadOptions(&core, 0);
        store.setOption(&core, optionId, value, 0);
    }

    // A male captain in the first uniform and face.
    void makeMale(KVNewGameProfile* screen) {
        // The last step is a switch to male in either case: a male captain goes male, female,
        // male, and a female one goes straight to male. That final switch is what resets face and
        // uniform to the first, so a captain who is already male cannot simply be left alone.
        if (screen->getLooks().isMale()) {
            screen->switchGender(nullptr);
        }
        screen->switchGender(nullptr);
        // A fatal failure here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(screen->getLooks().isMale());
    }

    KVXCoreDb core;
    KWGDataDb data;
    WizardNewGameProfile wizard;
};

// ---- First start

struct StartCase {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores, and no two cases may share one.
    const char* name;
    // When false nothing is written, and the faction and preset below are the defaults the screen
    // is expected to find by itself.
    bool storeOptions;
    int faction;
    int preset;
    // One expectation for two boxes, manual talents and skip intro, since the stored case switches
    // both on together.
    bool talentsAndIntroBoxes;
};
// A picker covers the profile: a popup that was up goes, and the pointer
// resting on (or moving over) the button that opened it shows none of the
// profile's popups until the picker closes.
TEST_F(ProfileTest, PickerCoversTheProfilesButtonsAndTheirPopups) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    auto* pickers = dynamic_cast<engine::CCMenu*>(screen->getChildByTag(kKVProfilePickerMenuTag));
    ASSERT_NE(pickers, nullptr);
    // The difficulty button is found by its place as the last item of the picker menu, so an item
    // added after it would make this test press the wrong button.
    auto* difficulty = dynamic_cast<engine::CCMenuItem*>(pickers->getChildren()->lastObject());
    ASSERT_NE(difficulty, nullptr);
    ASSERT_TRUE(difficulty->showsHover());
    const engine::CCPoint onButton = worldCentre(difficulty);
    // A finger held on the button brings its popup up.
    touchBegin(onButton.x, onButton.y);
    // The popup does not come up at once; thirty frames give the held touch time enough.
    frames(30);
    ASSERT_TRUE(difficulty->getHover()->isVisible());

    // Called directly while the finger is still down, so the popup is known to be showing at the
    // moment the picker covers it.
    screen->openDifficulty(nullptr);
    frame();
    EXPECT_FALSE(difficulty->getHover()->isVisible());
    touchEnd(onButton.x, onButton.y);
    // An offset of 0 is the pointer resting where it was, and 2 is a small move that stays on the
    // button. Each is hovered and then held for the same thirty frames that brought the popup up
    // before.
    for (float dx : {0.0f, 2.0f}) {
        hover(onButton.x + dx, onButton.y);
        touchBegin(onButton.x + dx, onButton.y);
        frames(30);
        EXPECT_FALSE(difficulty->getHover()->isVisible());
        touchEnd(onButton.x + dx, onButton.y);
    }
    EXPECT_TRUE(screen->isSubScreenOpen());

    // Back closes the picker and not the profile, and the menu underneath must take input again
    // afterwards.
    screen->keyBackClicked();
    frame();
    EXPECT_TRUE(pickers->isEnabled());
}

// Joins the profile fixture with gtest's parameter support, so the same body runs once for each
// StartCase.
class ProfileStartTest : public ProfileTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ProfileStartTest, ShowsTheStoredChoicesOnMapOne) {
    const StartCase& c = GetParam();
    // The options have to be stored before the captain is read and the screen is opened, or the
    // screen would show the defaults.
    if (c.storeOptions) {
        storeOption(16, c.faction);
        storeOption(17, c.preset);
        // Options 18 and 22 are the pair behind talentsAndIntroBoxes: with both at 1, the manual
        // talents and skip intro boxes are expected to start checked.
        storeOption(18, 1);
        storeOption(22, 1);
    }
    KVEGameNewCharacterModel* captain = templateCaptain();
    KVNewGameProfile* screen = open(captain);
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(screen->getMapId(), 1);
    EXPECT_EQ(labelText(screen, kKVProfileMapLabelTag), "Playing on '" + core.readMap(1)->getName() + "'");
    EXPECT_EQ(screen->getFactionId(), c.faction);
    EXPECT_EQ(labelText(screen, kKVProfileFactionLabelTag),
              std::string("Starting Loyalty to ") + factionName(c.faction));
    auto* banner = dynamic_cast<engine::CCSprite*>(screen->getChildByTag(kKVProfileBannerTag));
    ASSERT_NE(banner, nullptr);
    // The banner is compared by sprite frame, so the picture itself must match the faction and not
    // only the text beside it.
    EXPECT_TRUE(banner->isFrameDisplayed(
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(factionBannerImage(c.faction))));
    EXPECT_EQ(screen->getDifficulty()->getPreset(), c.preset);
    EXPECT_EQ(labelText(screen, kKVProfileDifficultyLabelTag),
              std::string("Playing on ") + difficultyName(c.preset) + " Difficulty");

    // These three boxes start checked in both cases; only the two after them depend on what was
    // stored.
    EXPECT_TRUE(screen->getLuckBox()->isChecked());
    EXPECT_TRUE(screen->getStarterPackBox()->isChecked());
    EXPECT_TRUE(screen->getHyperwarpBox()->isChecked());
    EXPECT_EQ(screen->getManualTalentsBox()->isChecked(), c.talentsAndIntroBoxes);
    EXPECT_EQ(screen->getSkipIntroBox()->isChecked(), c.talentsAndIntroBoxes);

    EXPECT_EQ(labelText(screen, kKVProfileNameTag), captain->getName());
    EXPECT_EQ(screen->currentName(), captain->getName());
    EXPECT_FALSE(screen->isSubScreenOpen());
}

INSTANTIATE_TEST_SUITE_P(Options, ProfileStartTest,
                         ::testing::Values(StartCase{"Defaults", false, 4, 1, false},
                                           StartCase{"Stored", true, 2, 5, true}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(ProfileTest, WithoutMapOneNothingIsChosenAndTheFactionButtonOnlyWarns) {
    // Deleted before the screen opens, because the screen picks map one at its start. The result 1
    // is the number of maps removed, which proves there was one to delete.
    ASSERT_EQ(core.deleteMap(1), 1);
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    // -1 stands for no map and 0 for no faction.
    EXPECT_EQ(screen->getMapId(), -1);
    EXPECT_EQ(screen->getFactionId(), 0);
    EXPECT_EQ(labelText(screen, kKVProfileMapLabelTag), "Pick or Create a Galactic Map");
    EXPECT_EQ(labelText(screen, kKVProfileFactionLabelTag), "Pick Faction after Map");

    screen->openFactionList(nullptr);
    EXPECT_EQ(toastTextNewGameProfile(screen), "You must first select or create a map.");
    EXPECT_FALSE(screen->isSubScreenOpen());
    EXPECT_EQ(screen->getSubScreen(), nullptr);

    // An id without a row changes nothing either.
    screen->selectMap(1);
    EXPECT_EQ(screen->getMapId(), -1);
    EXPECT_EQ(labelText(screen, kKVProfileMapLabelTag), "Pick or Create a Galactic Map");
}

// ---- The look

TEST_F(ProfileTest, FaceAndUniformArrowsWrapBothWays) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    makeMale(screen);
    // A reference to the screen's own looks, not a copy, so each arrow pressed through the screen
    // shows up here.
    KVNewGameLooks& looks = screen->getLooks();
    ASSERT_EQ(looks.getFaceIndex(), 0);

    // With five male heads, index 0 steps back to index 4, whose id is 5. Male ids run one ahead
    // of the index, which is why the expected id is MaleHeads itself.
    screen->previousFace(nullptr);
    EXPECT_EQ(looks.getFaceIndex(), MaleHeads - 1);
    EXPECT_EQ(looks.getFaceId(), MaleHeads);
    screen->nextFace(nullptr);
    EXPECT_EQ(looks.getFaceIndex(), 0);
    EXPECT_EQ(looks.getFaceId(), 1);
    screen->nextFace(nullptr);
    EXPECT_EQ(looks.getFaceId(), 2);

    // The uniform has its own index: back from the first of six gives id 6, and forward again
    // wraps to 1. The face stays at 2 meanwhile.
    screen->previousUniform(nullptr);
    EXPECT_EQ(looks.getUniformId(), MaleOutfits);
    screen->nextUniform(nullptr);
    EXPECT_EQ(looks.getUniformId(), 1);
    // The preview's text follows every step.
    EXPECT_EQ(screen->getAppearance().substr(0, 4), "1-2-");
}

TEST_F(ProfileTest, SwitchingGenderTwiceComesBackToTheFirstMaleLook) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    KVNewGameLooks& looks = screen->getLooks();
    // The template's gender is not assumed; every expectation below is worked out from the one
    // found.
    const bool startedMale = looks.isMale();
    // A look away from the first, so that the reset after two switches can be told from a look
    // that never changed. Both pairs of ids exist in the lists SetUp sizes: faces 1 to 5 or 101 to
    // 103, uniforms 1 to 6 or 101 to 104.
    looks.setFaceId(startedMale ? 3 : 103);
    looks.setUniformId(startedMale ? 4 : 102);
    // Setting an id does not go through the arrows, so the lists are rebuilt to bring the indices
    // in line with it.
    screen->buildLookLists();

    screen->switchGender(nullptr);
    EXPECT_NE(looks.isMale(), startedMale);
    screen->switchGender(nullptr);
    EXPECT_EQ(looks.isMale(), startedMale);
    const int first = startedMale ? 1 : 101;
    EXPECT_EQ(looks.getUniformId(), first);
    EXPECT_EQ(looks.getFaceId(), first);
    EXPECT_EQ(looks.getFaceIndex(), 0);
    EXPECT_EQ(looks.getUniformIndex(), 0);
    EXPECT_EQ(screen->getMaleButton()->isVisible(), startedMale);
    EXPECT_EQ(screen->getFemaleButton()->isVisible(), !startedMale);

    // From a known male captain one more switch must end on the female lists, whichever gender the
    // template had.
    makeMale(screen);
    screen->switchGender(nullptr);
    EXPECT_EQ(ids(looks.getFaces()), range(101, 100 + FemaleHeads));
    EXPECT_EQ(ids(looks.getUniforms()), range(101, 100 + FemaleOutfits));
    EXPECT_TRUE(screen->getFemaleButton()->isVisible());
    EXPECT_FALSE(screen->getMaleButton()->isVisible());
}

TEST_F(ProfileTest, ModFacesFollowTheGendersOwnAndAnExtraFaceStartsAtItsIndex) {
    // Has to be set before buildLookLists reads it.
    engine::CCUserDefault::sharedUserDefault()->setIntegerForKey("mod_key_faces", 2);
    KVNewGameLooks looks;
    looks.setGender(1);
    looks.setFaceId(2002);
    looks.buildLookLists();
    std::vector<int> expected = range(1, MaleHeads);
    expected.push_back(2001);
    expected.push_back(2002);
    EXPECT_EQ(ids(looks.getFaces()), expected);
    // The five own faces take indices 0 to 4, 2001 takes 5 and 2002 takes 6, which is MaleHeads +
    // 1.
    EXPECT_EQ(looks.getFaceIndex(), MaleHeads + 1);
    // The mod faces count lengthens the faces only; the uniforms keep their six.
    EXPECT_EQ(ids(looks.getUniforms()), range(1, MaleOutfits));
    // 2002 is the last entry, so the next step wraps to the start of the gender's own faces.
    looks.nextFace();
    EXPECT_EQ(looks.getFaceId(), 1);

    // A female captain gets the same extras after her own faces.
    looks.switchGender();
    looks.buildLookLists();
    expected = range(101, 100 + FemaleHeads);
    expected.push_back(2001);
    expected.push_back(2002);
    EXPECT_EQ(ids(looks.getFaces()), expected);
}

TEST_F(ProfileTest, ArrowsOnAnEmptyListKeepTheLook) {
    // No male faces at all: there is no entry to wrap to, so both arrows must leave the id at 7
    // and the index at 0.
    MaleHeads = 0;
    KVNewGameLooks looks;
    looks.setGender(1);
    looks.setFaceId(7);
    looks.buildLookLists();
    looks.previousFace();
    looks.nextFace();
    EXPECT_EQ(looks.getFaceId(), 7);
    EXPECT_EQ(looks.getFaceIndex(), 0);
}

TEST(ProfileLookTexts, WeaponFollowsTheProfessionsOption7) {
    struct Case {
        int option7;
        std::string image;
        int weaponId;
        int weaponType;
        std::string idle;
    };
    // Options 1 to 4 each have their own weapon, and 0, 5 and -1 probe the values just outside,
    // which all fall back to the sabre. Image and idle name are separate texts: option 2 draws
    // "weapon_pistol_infantry" but stands as "weapon_pistol". Options 1 and 4 share weapon id 2
    // and differ in type.
    const std::vector<Case> cases = {
        {1, "weapon_lmg", 2, 2, "Stand weapon_lmg"},
        {2, "weapon_pistol_infantry", 4, 3, "Stand weapon_pistol"},
        {3, "weapon_blade_sabre", 1, 1, "Stand weapon_blade_sabre"},
        {4, "weapon_snubber", 2, 5, "Stand weapon_snubber"},
        {0, "weapon_blade_sabre", 1, 1, "Stand weapon_blade_sabre"},
        {5, "weapon_blade_sabre", 1, 1, "Stand weapon_blade_sabre"},
        {-1, "weapon_blade_sabre", 1, 1, "Stand weapon_blade_sabre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option7);
        const KVNewGameWeapon weapon = KVNewGameLooks::weaponForProfession(c.option7);
        EXPECT_EQ(weapon.image, c.image);
        EXPECT_EQ(weapon.weaponId, c.weaponId);
        EXPECT_EQ(weapon.weaponType, c.weaponType);
        EXPECT_EQ(weapon.idle, c.idle);
    }
}

TEST(ProfileLookTexts, AppearanceStringHasEightFieldsAndNoMinusSigns) {
    // An empty last field still gets its separator, so the text ends in a dash and the number of
    // fields stays the same.
    EXPECT_EQ(appearanceString(3, 7, 2, 2, 0, 0, "weapon_lmg", ""), "3-7-2-2-0-0-weapon_lmg-");
    // The minus sign is also the separator, so a negative number would split into an extra field;
    // -1 and -5 are written as 0.
    EXPECT_EQ(appearanceString(101, 2002, -1, 1, -5, 0, "weapon_blade_sabre", "weapon_lmg"),
              "101-2002-0-1-0-0-weapon_blade_sabre-weapon_lmg");
}

TEST_F(ProfileTest, AProfessionWithoutAKnownWeaponShowsTheSabre) {
    KVEGameNewCharacterModel* captain = KVEGameNewCharacterModel::create();
    // The draft is made bare, without a template, and given a profession id that no weapon is
    // expected for.
    captain->setProfessionId(9999);
    KVNewGameProfile* screen = open(captain);
    ASSERT_NE(screen, nullptr);
    const KVNewGameLooks& looks = screen->getLooks();
    // The two ones after the face agree with the sabre's weapon id and type, and the closing dash
    // is the empty last field.
    EXPECT_EQ(screen->getAppearance(), std::to_string(looks.getUniformId()) + "-" + std::to_string(looks.getFaceId()) +
                                           "-1-1-0-0-weapon_blade_sabre-");
}

// ---- Sub-screens

TEST_F(ProfileTest, EachPickerOpensAtZ100AndClosingRemovesIt) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    // Member function pointers let one loop drive all three pickers, and the kind check is a plain
    // function pointer so that hasChildOfKind can use it too.
    struct Opener {
        const char* name;
        void (KVNewGameProfile::*open)(engine::CCObject*);
        bool (*isRightKind)(engine::CCNode*);
    };
    const Opener openers[] = {
        {"map list", &KVNewGameProfile::openMapList,
         [](engine::CCNode* n) { return dynamic_cast<KVNewGameMapList*>(n) != nullptr; }},
        {"faction list", &KVNewGameProfile::openFactionList,
         [](engine::CCNode* n) { return dynamic_cast<KVNewGameFactionList*>(n) != nullptr; }},
        {"difficulty", &KVNewGameProfile::openDifficulty,
         [](engine::CCNode* n) { return dynamic_cast<KVNewGameDifficulty*>(n) != nullptr; }},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        (screen->*opener.open)(nullptr);
        frame();
        engine::CCLayer* sub = screen->getSubScreen();
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(opener.isRightKind(sub));
        EXPECT_TRUE(screen->isSubScreenOpen());
        EXPECT_EQ(sub->getParent(), screen);
        EXPECT_EQ(sub->getZOrder(), 100);
        // Touches must still be delivered after a picker has opened, or the player could not use
        // it.
        EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());

        screen->keyBackClicked();
        frame();
        EXPECT_FALSE(screen->isSubScreenOpen());
        EXPECT_EQ(screen->getSubScreen(), nullptr);
        // Searches the children themselves, because cleared accessors alone would not show a
        // picker that was left attached.
        EXPECT_FALSE(hasChildOfKind(screen, opener.isRightKind));
        // Closing a picker without choosing keeps the map that was set.
        EXPECT_EQ(screen->getMapId(), 1);
    }
}

TEST_F(ProfileTest, ClosingTheMapListAfterTheChosenMapWasDeletedFallsBackToMapOne) {
    int generated = -1;
    {
        // The inner block ends the generator's life before the screen opens; only the new map's id
        // is carried out.
        KVGalaxyGenerator generator(core, data);
        generated = generator.generateGalaxyV1("Far Reach", 12, 14, 77);
    }
    ASSERT_GE(generated, 3);
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->selectMap(generated);
    ASSERT_EQ(screen->getMapId(), generated);
    EXPECT_EQ(labelText(screen, kKVProfileMapLabelTag), "Playing on 'Far Reach'");

    screen->openMapList(nullptr);
    ASSERT_TRUE(screen->isSubScreenOpen());
    // The chosen map goes while the list is open, so it is the closing that has to notice the
    // missing row and fall back.
    ASSERT_EQ(core.deleteMap(generated), 1);
    screen->closeSubScreen();
    EXPECT_EQ(screen->getMapId(), 1);
    EXPECT_EQ(labelText(screen, kKVProfileMapLabelTag), "Playing on '" + core.readMap(1)->getName() + "'");

    // The new-galaxy screen's way back: a fresh list replaces the open one.
    screen->openMapList(nullptr);
    // Held so that the fresh list cannot take the old one's address.
    engine::CCLayer* first = screen->getSubScreen();
    first->retain();
    screen->reopenMapList();
    EXPECT_TRUE(screen->isSubScreenOpen());
    EXPECT_NE(screen->getSubScreen(), nullptr);
    EXPECT_NE(screen->getSubScreen(), first);
    // Balances the retain above, once the two addresses have been compared.
    first->release();
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
}

// ---- The name

TEST_F(ProfileTest, RenameTapOpensTheKeyboardAndItsSaveNamesTheCaptain) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    frame();
    // The rename button sits right of the name, clear of it.
    engine::CCNode* renameMenu = screen->getChildByTag(kKVProfileRenameMenuTag);
    ASSERT_NE(renameMenu, nullptr);
    auto* renameButton = static_cast<engine::CCNode*>(renameMenu->getChildren()->objectAtIndex(0));
    auto* nameLabel = static_cast<engine::CCNode*>(screen->getChildByTag(kKVProfileNameTag));
    // The button's box is in its menu's coordinates and the label's is in the screen's, so the
    // menu's x is added before the two are compared.
    EXPECT_GT(renameButton->boundingBox().getMinX() + renameMenu->getPositionX(), nameLabel->boundingBox().getMaxX());
    EXPECT_FLOAT_EQ(renameMenu->getPositionY(), 128);
    tap(worldCentre(renameButton));
    ASSERT_TRUE(screen->isKeyboardOpen());
    KWGKeyboardInput* keyboard = wizardtest::findDescendant<KWGKeyboardInput>(screen);
    ASSERT_NE(keyboard, nullptr);
    // One below the pickers' z order of 100.
    EXPECT_EQ(keyboard->getZOrder(), 99);

    // The back key leaves everything as it is while the keyboard is up.
    screen->keyBackClicked();
    EXPECT_TRUE(screen->isKeyboardOpen());
    // The profile's scene must still be running: back neither closed the keyboard nor left the
    // screen.
    EXPECT_EQ(director->getRunningScene(), screen->getParent());

    // Plays the keyboard's part by calling its two callbacks in order, text first and then
    // closing.
    screen->onTextEntered("Mara Voss");
    screen->onKeyboardClosed();
    EXPECT_FALSE(screen->isKeyboardOpen());
    EXPECT_EQ(screen->getCaptainName(), "Mara Voss");
    EXPECT_EQ(labelText(screen, kKVProfileNameTag), "Mara Voss");
}

// A name in other scripts, typed or pasted as text: the keyboard takes it
// whole up to 25 characters (not bytes), Launch stores it byte for byte, and
// the name line's font has a glyph for every character of it.
TEST_F(ProfileTest, ANonLatinNameTypedAsTextIsStoredAndDrawnWhole) {
    // The second name arrives as 7 and 26 characters, 33 in all, and is cut to 25, which are 50
    // bytes of UTF-8; a limit counted in bytes would cut it far shorter. In the third, the control
    // character and the lone lead byte "\xC3" are dropped, while the space between them and the
    // letters around it stay.
    const struct {
        std::vector<std::string> pieces;  // as the text events bring them
        std::string stored;
    } cases[] = {
        {{"Жанна ", "Αλέξη", " Łukasz"}, "Жанна Αλέξη Łukasz"},
        {{"Ярослав", "аЯрославаЯрославаЯрославаЯ"}, "ЯрославаЯрославаЯрославаЯ"},
        {{"Zoë\x01 ", "\xC3", "Þór"}, "Zoë Þór"},
    };
    for (const auto& c : cases) {
        KVNewGameProfile* screen = open();
        ASSERT_NE(screen, nullptr);
        frame();
        engine::CCNode* renameMenu = screen->getChildByTag(kKVProfileRenameMenuTag);
        ASSERT_NE(renameMenu, nullptr);
        static_cast<engine::CCMenuItem*>(renameMenu->getChildren()->objectAtIndex(0))->activate();
        frames(2);
        ASSERT_TRUE(screen->isKeyboardOpen());
        KWGKeyboardInput* keyboard = wizardtest::findDescendant<KWGKeyboardInput>(screen);
        ASSERT_NE(keyboard, nullptr);
        // The keyboard is emptied first, so the result holds only the pieces sent below.
        keyboard->setText("");
        for (const std::string& piece : c.pieces) {
            // The length passed is in bytes, not characters.
            engine::CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(piece.c_str(),
                                                                            static_cast<int>(piece.size()));
        }
        // Key 13 is Enter, which saves the text and closes the keyboard in one step.
        keyboard->keyPressed(13);
        ASSERT_FALSE(screen->isKeyboardOpen());
        EXPECT_EQ(screen->getCaptainName(), c.stored);
        auto* nameLabel = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVProfileNameTag));
        ASSERT_NE(nameLabel, nullptr);
        EXPECT_EQ(std::string(nameLabel->getString()), c.stored);
        // Loaded from the label's own font file, so the glyphs are checked in the font that really
        // draws the name.
        engine::CCBMFontConfiguration* font = engine::CCBMFontConfiguration::create(nameLabel->getFontFile());
        ASSERT_NE(font, nullptr);
        int units = 0;
        unsigned short* text = engine::utf8ToUtf16(c.stored.c_str(), &units);
        ASSERT_NE(text, nullptr);
        // Checks UTF-16 units one at a time. That equals one per character here, since no letter
        // in these names needs a surrogate pair.
        for (int i = 0; i < units; ++i) {
            EXPECT_NE(font->fontDefForCharacter(text[i]), nullptr) << "no glyph for U+" << std::hex << text[i];
        }
        delete[] text;
        // A launch without a faction is refused, so one is set to make the name the only thing
        // under test.
        screen->setFaction(1);
        screen->launchCaptain(nullptr);
        ASSERT_FALSE(s_loadingCalls.empty()) << toastTextNewGameProfile(screen);
        EXPECT_EQ(core.readActiveGame()->getGame_title(), c.stored);
        // Emptied so that the next pass cannot take this launch for its own, and the screen is
        // detached before another one is opened.
        s_loadingCalls.clear();
        screen->removeFromParentAndCleanup(true);
    }
}

TEST_F(ProfileTest, EnterEndsAnInPlaceEditAndKeepsTheEditedName) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->onNameEntered("Kai");
    ASSERT_TRUE(screen->beginTextEditByTag(kKVProfileNameTag));
    // Key code 79 without shift adds a small o, so "Kai" becomes "Kaio".
    screen->keyReleased(79);  // O
    const std::string edited = screen->getEditText();
    EXPECT_EQ(edited, "Kaio");
    // The captain's name already follows the edit before Enter is pressed; Enter must then end the
    // edit without changing it.
    EXPECT_EQ(screen->getCaptainName(), edited);
    screen->keyReleased(13);
    EXPECT_FALSE(screen->isEditing());
    EXPECT_EQ(screen->getCaptainName(), edited);
    EXPECT_EQ(labelText(screen, kKVProfileNameTag), screen->getCaptainName());
    // The edit frame and the cursor are children added for the edit, and both must go when it
    // ends.
    EXPECT_EQ(screen->getChildByTag(kKVEEditFrameTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(kKVECursorLabelTag), nullptr);
}

// ---- Launch Captain

TEST_F(ProfileTest, LaunchWithoutAFactionOnlyWarns) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->setFaction(0);
    // Counted before the tap, so the check does not depend on how many games the database starts
    // with.
    const int games = core.countGames();
    frame();
    // Launch Captain's design point: right of the pair centred at the foot.
    tap(kWidth / 2 + 148, 50);
    EXPECT_EQ(toastTextNewGameProfile(screen), "No Faction selected. Declare your loyalty to continue.");
    EXPECT_EQ(core.countGames(), games);
    EXPECT_TRUE(s_loadingCalls.empty());
}

// The keyboard can save an empty name; a captain launched so would show
// blank everywhere, so Launch refuses it and stores nothing.
TEST_F(ProfileTest, LaunchRefusesAnEmptyOrBlankName) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->setFaction(1);
    const int games = core.countGames();
    // A name of spaces only is refused just like an empty one. The faction is set beforehand, so
    // the missing-faction warning cannot be the one that shows.
    for (const char* name : {"", "   "}) {
        screen->onNameEntered(name);
        screen->launchCaptain(nullptr);
        EXPECT_EQ(toastTextNewGameProfile(screen), kKVProfileNameMissing) << "'" << name << "'";
    }
    EXPECT_EQ(core.countGames(), games);
    EXPECT_TRUE(s_loadingCalls.empty());
}

TEST_F(ProfileTest, LaunchOnMapOneOpensTheNewCaptainsLoadingScene) {
    KVNewGameProfile* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->onNameEntered("Ilse Brandt");
    screen->setFaction(1);
    screen->launchCaptain(nullptr);

    // Fatal, because the entry is read by index just below; the toast is printed to show why a
    // launch was refused.
    ASSERT_EQ(s_loadingCalls.size(), 1u) << toastTextNewGameProfile(screen);
    KVECoreGameModel* game = core.readActiveGame();
    // The loading scene must be given the id of the game that was just stored and made active, or
    // it would load another captain.
    EXPECT_EQ(s_loadingCalls[0].captainId, game->getId());
    EXPECT_EQ(s_loadingCalls[0].mode, 0);
    EXPECT_EQ(game->getGame_title(), "Ilse Brandt");
    // The stored game keeps the same appearance text as the preview, and the chosen face's id as
    // its character id.
    EXPECT_EQ(game->getGame_setup1(), screen->getAppearance());
    EXPECT_EQ(game->getCharacter_id(), screen->getLooks().getFaceId());
    EXPECT_EQ(game->getRegion_id(), 1);
}

}  // namespace
