// The main menu on a headless stage: what its creation readies (options and
// title music, the cached configuration), which buttons it shows, the
// captain-list key, child screens over it, links and the achievements button.
#include "game/map/KVScreens.h"
#include "app/KWGMainMenu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "MainMenuFixture.h"
#include "app/KVMenuBackdropDrift.h"
#include "app/KVMenuCredits.h"
#include "app/KVMenuUnlocks.h"
#include "app/KWGOptionsMenu.h"
#include "app/MainMenuLinks.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "models/KVEOptionModel.h"
#include "platform/AudioEngine.h"
#include "platform/GameAudio.h"
#include "platform/IOSHelper.h"
#include "rules/GameConfigLimits.h"
#include "rules/GameValues.h"
#include "rules/PortraitParts.h"
#include "tests/support/ChildProcesses.h"

using mainmenutest::MainMenuFixture;

namespace {

constexpr int kKeySpace = 32;

// The child screens the captain factory handed out.
std::vector<engine::CCLayer*> g_captainScreens;

// The list keeps plain pointers and takes no reference, so an entry may be followed only while its
// screen still has a parent; after that only the count is of use.
engine::CCNode* makeCaptainScreen(const KVScreenArgs&) {
    engine::CCLayer* screen = engine::CCLayer::create();
    g_captainScreens.push_back(screen);
    return screen;
}

// Rows a player left behind in the core database before the game starts.
void storeOption(int optionId, int value) {
    KVXCoreDb core;
    // The helper opens and closes a connection of its own, so the row is already stored when the
    // menu later reads the database. Call it before startMenu.
    core.open();
    KVEOptionModel* row = KVEOptionModel::create();
    row->setOptionKey(optionId);
    row->setOptionValue(value);
    row->setOptionGroup(0);
    core.insertOption(row);
    core.close();
}

// One saved game is enough for the menu to show its fifth button, so the test relies on the row
// being there and not on the values in it.
void storeCaptain() {
    KVXCoreDb core;
    core.open();
    core.insertGame(2, "Ilse Varro", 1, 0, "", "", 1, 40);
    core.close();
}

// The menu of main buttons: the one centred 30 points below the middle.
engine::CCMenu* mainButtons(KWGMainMenu* menu, const engine::CCSize& size) {
    engine::CCArray* children = menu->getContentLayer()->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* candidate = dynamic_cast<engine::CCMenu*>(children->objectAtIndex(i));
        // The size must be the design size the menu was started with, since the position is the
        // only thing that tells this menu from others in the layer. For 1920 x 1080 the centre is
        // (960, 510); a wrong size finds nothing and gives null.
        const engine::CCPoint centre(size.width / 2, size.height / 2 - 30);
        if (candidate != nullptr && candidate->getPosition().equals(centre)) {
            return candidate;
        }
    }
    return nullptr;
}

std::vector<engine::CCPoint> itemPositions(engine::CCMenu* menu) {
    std::vector<engine::CCPoint> positions;
    engine::CCArray* items = menu->getChildren();
    for (unsigned int i = 0; i < items->count(); ++i) {
        positions.push_back(static_cast<engine::CCNode*>(items->objectAtIndex(i))->getPosition());
    }
    return positions;
}

KVMenuUnlocks* findUnlocks(engine::CCNode* scene) {
    engine::CCArray* children = scene->getChildren();
    // A node without children may hand back no array at all, hence the null test in the loop
    // condition. Only direct children of the scene are looked at.
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* found = dynamic_cast<KVMenuUnlocks*>(children->objectAtIndex(i))) {
            return found;
        }
    }
    return nullptr;
}

class MainMenuTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        g_captainScreens.clear();
        // With this maker in place, opening the captain list yields a bare layer that the tests
        // can count, and no real list is needed.
        KVScreens::install(KVScreenId::CaptainList, makeCaptainScreen, KVScreens::Show::ByMaker);
    }
    void TearDown() override {
        // The maker is withdrawn before the stage goes down, so a later test with another fixture
        // does not get this one's screens.
        KVScreens::uninstall(KVScreenId::CaptainList);
        MainMenuFixture::TearDown();
    }
};

TEST_F(MainMenuTest, WithoutACaptainLoadGameIsHiddenYetSpaceOpensTheCaptainList) {
    KWGMainMenu* menu = startMenu();
    ASSERT_NE(menu, nullptr);
    engine::CCMenu* buttons = mainButtons(menu, engine::CCSize(1920, 1080));
    ASSERT_NE(buttons, nullptr);
    // Four buttons stand here against five once a captain is stored; the missing one is Load Game.
    EXPECT_EQ(buttons->getChildrenCount(), 4u);

    keyUp(kKeySpace);
    ASSERT_EQ(g_captainScreens.size(), 1u);
    EXPECT_EQ(g_captainScreens[0]->getParent(), menu);
    EXPECT_EQ(g_captainScreens[0]->getZOrder(), kMainMenuChildScreenZ);
    EXPECT_TRUE(menu->isChildScreenOpen());
    EXPECT_FALSE(menu->getContentLayer()->isVisible());

    // While the list is open, space is the list's; the back key brings the
    // menu back, built afresh.
    keyUp(kKeySpace);
    EXPECT_EQ(g_captainScreens.size(), 1u);
    // Held so that the new layer cannot take the old one's address.
    engine::CCLayer* hidden = menu->getContentLayer();
    hidden->retain();
    backKey();
    EXPECT_FALSE(menu->isChildScreenOpen());
    EXPECT_NE(menu->getContentLayer(), hidden);
    // The old layer is out of the tree by now, and only the reference taken above keeps it alive
    // for this check.
    EXPECT_EQ(hidden->getParent(), nullptr);
    EXPECT_TRUE(menu->getContentLayer()->isVisible());
    // Balances the retain. The checks in between are EXPECTs, so a failing one still reaches this
    // line.
    hidden->release();
}

TEST_F(MainMenuTest, WithACaptainAllFiveButtonsShow) {
    storeCaptain();
    KWGMainMenu* menu = startMenu();
    ASSERT_NE(menu, nullptr);
    engine::CCMenu* buttons = mainButtons(menu, engine::CCSize(1920, 1080));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getChildrenCount(), 5u);
}

// The backdrop glides slowly but stands on whole pixels, the nearest to
// where the glide has brought it, so between them the window stays the same.
TEST_F(MainMenuTest, TheBackdropDriftsOnWholePixels) {
    KWGMainMenu* menu = startMenu(1600, 900);
    ASSERT_NE(menu, nullptr);
    engine::CCNode* backdrop = menu->getContentLayer()->getChildByTag(kMainMenuBackgroundTag);
    ASSERT_NE(backdrop, nullptr);
    KVMenuBackdropDrift* drift = nullptr;
    engine::CCArray* children = menu->getContentLayer()->getChildren();
    // The drift is an untagged child, so it is found by its type; the loop ends at the first
    // match.
    for (unsigned int i = 0; drift == nullptr && i < children->count(); ++i) {
        drift = dynamic_cast<KVMenuBackdropDrift*>(children->objectAtIndex(i));
    }
    ASSERT_NE(drift, nullptr);
    // The middle of the 1600 x 900 design, where the backdrop stands with no offset. It has to
    // change together with the size passed to startMenu.
    const engine::CCPoint home(800, 450);
    for (int i = 0; i < 150; ++i) {
        frame();
        const engine::CCPoint offset = backdrop->getPosition() - home;
        const engine::CCPoint glide = drift->getGlide();
        ASSERT_EQ(offset.x, std::round(offset.x)) << "frame " << i;
        ASSERT_EQ(offset.y, std::round(offset.y)) << "frame " << i;
        // Half a pixel is the most that rounding to the nearest can add: a glide of 3.6 must show
        // as 4, which is 0.4 away. Cutting it down to 3 would be 0.6 away and fail.
        ASSERT_LE(std::fabs(offset.x - glide.x), 0.5f) << "frame " << i;
        ASSERT_LE(std::fabs(offset.y - glide.y), 0.5f) << "frame " << i;
    }
    // Without this check a backdrop that never moved would pass the whole loop, as long as its
    // glide stayed near zero.
    EXPECT_GE(backdrop->getPosition().x - home.x, 5) << "the backdrop did not drift";
}

// 1920 x 1080 is tall enough for the column; 1920 x 1000 is not.
TEST_F(MainMenuTest, ShortDesignsLayTheButtonsOutInARow) {
    struct Case {
        float width;
        float height;
        bool row;
    };
    // The last case is taller than the first and still gets a row, so height alone does not
    // decide: a narrower design leaves the column too.
    for (const Case& c : {Case{1920, 1080, false}, Case{1920, 1000, true}, Case{1700, 1200, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        KWGMainMenu* menu = startMenu(c.width, c.height);
        ASSERT_NE(menu, nullptr);
        engine::CCMenu* buttons = mainButtons(menu, engine::CCSize(c.width, c.height));
        ASSERT_NE(buttons, nullptr);
        const std::vector<engine::CCPoint> positions = itemPositions(buttons);
        ASSERT_EQ(positions.size(), 4u);
        // Sets drop equal coordinates, so a row leaves one y and several x, and a column the
        // reverse. The values are compared exactly, so buttons in one line must share the very
        // same float.
        std::set<float> xs, ys;
        for (const engine::CCPoint& p : positions) {
            xs.insert(p.x);
            ys.insert(p.y);
        }
        EXPECT_EQ(ys.size() == 1, c.row);
        EXPECT_EQ(xs.size() == 1, !c.row);
        // Each size needs a fresh stage, so the fixture is taken down and set up by hand. Setting
        // up last leaves it ready for the TearDown that the framework itself runs after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenuTest, StoredSoundOptionsApplyAtStart) {
    // Both rows must be stored before startMenu, because the options are applied while the menu is
    // created. A stored volume of 3 comes out as 0.3, and the mute leaves no track playing.
    storeOption(kOptionMusicMuted, 1);
    storeOption(kOptionMusicVolume, 3);
    ASSERT_NE(startMenu(), nullptr);
    EXPECT_TRUE(isMusicMuted());
    EXPECT_EQ(currentMusicTrack(), kMusicNone);
    EXPECT_FLOAT_EQ(platform::AudioEngine::sharedEngine()->backgroundMusicVolume(), 0.3f);
}

TEST_F(MainMenuTest, TitleMusicPlaysWithDefaultOptions) {
    ASSERT_NE(startMenu(), nullptr);
    EXPECT_FALSE(isMusicMuted());
    EXPECT_FALSE(isEffectsMuted());
    EXPECT_EQ(currentMusicTrack(), kMusicTitle);
    // The default music volume is 5 of 10.
    EXPECT_FLOAT_EQ(platform::AudioEngine::sharedEngine()->backgroundMusicVolume(), 0.5f);
}

// The configuration the rules read comes from the game data and the
// packaged graphics configuration once the menu exists.
TEST_F(MainMenuTest, CreationCachesTheConfiguration) {
    // These values are globals that an earlier test in the same process may have filled. Setting
    // them to -1 first makes sure that what is read below was put there by this menu's creation.
    maxCrewLevel = -1;
    maxJobRank = -1;
    maxOfficerJobs = -1;
    setArmorShieldCaps(-1, -1, -1, -1);
    MaleOutfits = -1;
    hatCount = -1;
    ASSERT_NE(startMenu(), nullptr);
    EXPECT_EQ(maxCrewLevel, 30);
    EXPECT_EQ(maxJobRank, 10);
    EXPECT_EQ(maxOfficerJobs, 3);
    EXPECT_EQ(armorCurveCap(), 60);
    EXPECT_EQ(armorTotalCap(), 80);
    EXPECT_EQ(shieldCurveCap(), 50);
    EXPECT_EQ(shieldTotalCap(), 70);
    // The two counts are only required to be above zero, so adding graphics to the package does
    // not break the test.
    EXPECT_GT(MaleOutfits, 0);
    EXPECT_GT(hatCount, 0);
}

TEST_F(MainMenuTest, OptionsOpenOverTheMenuAndClosingRebuildsIt) {
    KWGMainMenu* menu = startMenu();
    ASSERT_NE(menu, nullptr);
    // Held so that the rebuilt layer cannot take the old one's address.
    engine::CCLayer* before = menu->getContentLayer();
    before->retain();
    menu->onOptions(nullptr);
    KWGOptionsMenu* options = nullptr;
    engine::CCArray* children = menu->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* found = dynamic_cast<KWGOptionsMenu*>(children->objectAtIndex(i))) {
            options = found;
        }
    }
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getZOrder(), kMainMenuChildScreenZ);
    EXPECT_TRUE(menu->isChildScreenOpen());
    // The menu's layer is hidden and not removed while the options are open; it leaves the tree
    // only when closing builds a new one.
    EXPECT_FALSE(before->isVisible());

    menu->optionsClosed();
    EXPECT_FALSE(menu->isChildScreenOpen());
    EXPECT_NE(menu->getContentLayer(), before);
    EXPECT_EQ(before->getParent(), nullptr);
    EXPECT_TRUE(menu->getContentLayer()->isVisible());
    before->release();
}

// Unlocks is a scene of its own over the menu; credits lie over the menu
// and know it as their listener.
TEST_F(MainMenuTest, UnlocksAndCreditsOpenTheirScreens) {
    KWGMainMenu* menu = startMenu();
    ASSERT_NE(menu, nullptr);
    menu->onUnlocks(nullptr);
    frames(30);
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    // Two scenes on the stack mean that the menu's scene was kept underneath and not replaced,
    // which is what lets popScene return to it.
    EXPECT_EQ(director->getSceneStackCount(), 2u);
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_NE(findUnlocks(director->getRunningScene()), nullptr);
    director->popScene();
    // The director gets two frames to bring the menu's scene back before the credits are opened on
    // it.
    frames(2);

    menu->onCredits(nullptr);
    KVMenuCredits* credits = nullptr;
    engine::CCArray* children = menu->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* found = dynamic_cast<KVMenuCredits*>(children->objectAtIndex(i))) {
            credits = found;
        }
    }
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->getZOrder(), kMainMenuChildScreenZ);
    EXPECT_EQ(credits->getCloseListener(), static_cast<KVEOptionsDelegate*>(menu));
    EXPECT_TRUE(menu->isChildScreenOpen());
}

TEST_F(MainMenuTest, AchievementsButtonAppearsOnceOnStage) {
    KWGMainMenu* menu = startMenu();
    ASSERT_NE(menu, nullptr);
    // The button is looked for after a frame has run, not straight after creation; by then the
    // flag that asks for it must be cleared as well.
    frames(1);
    engine::CCNode* button = menu->getChildByTag(kMainMenuAchievementsTag);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(menu->isAchievementButtonDirty());
    frames(2);
    // The same node after two more frames shows that the button is not built again on every frame.
    EXPECT_EQ(menu->getChildByTag(kMainMenuAchievementsTag), button);
}

// A link answer of yes hands the link's address to the desktop's opener;
// any other answer or id opens nothing.
TEST_F(MainMenuTest, LinksOpenOnlyOnYes) {
    // The suffixes extend the home path itself, so both files lie beside the home directory and
    // not inside it.
    const std::string record = home() + "-opened.txt";
    const std::string opener = home() + "-opener.sh";
    {
        std::ofstream script(opener);
        // The script appends, so an address opened twice would leave two lines and fail the
        // comparison at the end. The inner block closes the stream before the script is made
        // executable and run.
        script << "#!/bin/sh\necho \"$1\" >> '" << record << "'\n";
    }
    ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
    setenv("KELVARI_URL_OPENER", opener.c_str(), 1);

    KWGMainMenu* menu = startMenu();
    ASSERT_NE(menu, nullptr);
    // Answer 1 is yes. The first call has a real link but another answer, the second says yes to
    // an id without an address, and only the third may open something.
    menu->onDialogResult(kLinkWiki, 2);
    menu->onDialogResult(4, 1);
    menu->onDialogResult(kLinkWiki, 1);

    // Every opener started has finished once no child process is left.
    EXPECT_TRUE(test_support::waitForChildProcesses()) << "an opener is still running";
    unsetenv("KELVARI_URL_OPENER");
    std::ifstream in(record);
    std::stringstream all;
    all << in.rdbuf();
    // The whole file is compared, so it must hold the wiki address once and nothing else. If no
    // opener ran, the file is missing, the text read is empty and the check fails.
    EXPECT_EQ(all.str(), std::string(mainMenuLinkAddress(kLinkWiki)) + "\n");
}

TEST(MainMenuLinks, EveryLinkIsAWebAddress) {
    for (int id : {kLinkSocialShortMessages, kLinkForum, kLinkSocialPage, kLinkCommunityChat, kLinkWiki, kLinkLoreBook,
                   kLinkStorePage}) {
        // This has to be an ASSERT, as the next line passes the address on and must not do so with
        // null.
        ASSERT_NE(mainMenuLinkAddress(id), nullptr) << id;
        EXPECT_TRUE(IOSHelper::isWebAddress(mainMenuLinkAddress(id))) << id;
    }
    // Ids without a link answer null, which a caller has to expect before using the address.
    EXPECT_EQ(mainMenuLinkAddress(4), nullptr);
    EXPECT_EQ(mainMenuLinkAddress(11), nullptr);
}

}  // namespace
