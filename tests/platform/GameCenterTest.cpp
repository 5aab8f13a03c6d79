// The Game Center path end to end inside one process: the achievements
// facade, the manager with its cache, the local store in the documents
// folder, the main queue and AppController's answers to the player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/CCPoolManager.h"
#include "platform/GameAchievements.h"
#include "platform/LocalGameCenter.h"
#include "platform/device/MainQueue.h"
#include "platform/device/ViewController.h"
#include "platform/device/Window.h"
#include "platform/ios/AchievementsSingleton.h"
#include "platform/ios/AppController.h"
#include "platform/ios/DesktopGameCenterViews.h"
#include "platform/ios/GameCenterManager.h"
#include "platform/ios/GameCenterViewController.h"

using platform::LocalAchievement;
using platform::LocalGameCenter;
using platform::MainQueue;

namespace {

// AppController with what it would show the player written down instead.
class RecordingController : public AppController {
public:
    void showToast(const std::string& text) override { toasts.push_back(text); }
    void showAlert(const std::string& title, const std::string& message) override {
        // Joined with a bar, so one string comparison covers both the title and the message.
        alerts.push_back(title + " | " + message);
    }
    std::vector<std::string> toasts;
    std::vector<std::string> alerts;
};

// Gives each test its own home folder, a signed-out player and an empty main queue. Answers to the
// controller run only when the queue is drained, so a test must drain before it reads toasts or
// alerts.
class GameCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char dir[] = "/tmp/kelvari-gamecenter-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        home_ = dir;
        // Set before the store is used, so that its file lands in this test's folder and not in
        // the player's own.
        setenv("KELVARI_HOME", home_.c_str(), 1);
        LocalGameCenter::shared()->signOut();
        MainQueue::drain();
    }
    void TearDown() override {
        // Waiting callbacks run first, while the manager and the controller they report to still
        // exist.
        MainQueue::drain();
        // The facade outlives the test, but its manager points at controller_, which is destroyed
        // with the fixture.
        AchievementsSingleton::getInstance()->setGameCenterManager(nullptr);
        LocalGameCenter::shared()->signOut();
        engine::CCPoolManager::purgePoolManager();
        unsetenv("KELVARI_HOME");
        // Comes last, when nothing above needs the folder any more; the quotes keep the path one
        // argument for the shell.
        ASSERT_EQ(std::system(("rm -rf '" + home_ + "'").c_str()), 0);
    }
    // A fresh manager (as after a restart) in the facade, reporting to the
    // recording controller.
    GameCenterManager* freshManager() {
        auto manager = std::make_unique<GameCenterManager>();
        // Taken before the move, which empties the unique_ptr. The facade owns the manager, so
        // this pointer holds only until the next setGameCenterManager.
        GameCenterManager* kept = manager.get();
        kept->setDelegate(&controller_);
        AchievementsSingleton::getInstance()->setGameCenterManager(std::move(manager));
        return kept;
    }
    void signIn(GameCenterManager* manager) {
        manager->authenticateLocalUser();
        // The answer to the sign-in is queued, so it is delivered here before the test goes on.
        MainQueue::drain();
    }
    static std::vector<LocalAchievement> stored() {
        std::vector<LocalAchievement> list;
        // The callback fills the list by reference and has to run before loadAchievements returns,
        // since nothing is drained here. The error text is ignored, so a failed load is not
        // reported as one.
        LocalGameCenter::shared()->loadAchievements(
            [&](const std::vector<LocalAchievement>& loaded, const std::string&) { list = loaded; });
        return list;
    }

    std::string home_;
    RecordingController controller_;
};

}  // namespace

TEST_F(GameCenterTest, AnAchievementIsReportedOnceAndToastedWhenQueued) {
    signIn(freshManager());
    // True says that the report was accepted; the toast follows only with the drain.
    EXPECT_TRUE(submitAchievement(3));
    EXPECT_TRUE(controller_.toasts.empty()) << "answers wait for the main queue";
    MainQueue::drain();
    EXPECT_EQ(controller_.toasts, std::vector<std::string>{"New Achievement Earned!"});
    EXPECT_TRUE(controller_.alerts.empty());

    // A repeated report is accepted too and returns true, but it must not bring a second toast.
    EXPECT_TRUE(submitAchievement(3));
    MainQueue::drain();
    EXPECT_EQ(controller_.toasts.size(), 1u) << "the second report finds it cached at 100";
    std::vector<LocalAchievement> list = stored();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].identifier, "KVJ_UNLOCK_KEY_PER_CON");
    EXPECT_EQ(list[0].percentComplete, 100.0);
    EXPECT_FALSE(hasAchievement(3));
}

TEST_F(GameCenterTest, IndicesOutsideTheTableReportNothing) {
    signIn(freshManager());
    // The table runs from 0 to 33, so -1 and 34 are the nearest indices outside it on either side.
    EXPECT_FALSE(submitAchievement(-1));
    EXPECT_FALSE(submitAchievement(34));
    // drain returns how many callbacks it ran; 0 shows that nothing was even queued.
    EXPECT_EQ(MainQueue::drain(), 0);
    EXPECT_TRUE(controller_.toasts.empty());
    EXPECT_TRUE(stored().empty());
    EXPECT_STREQ(AchievementsSingleton::achievementIdentifier(16), "KVJ_UNLOCK_KEY_STORY_REVED1");
    EXPECT_STREQ(AchievementsSingleton::achievementIdentifier(17), "KVJ_UNLOCK_KEY_STORY_REVED2");
    EXPECT_STREQ(AchievementsSingleton::achievementIdentifier(33), "KVJ_UNLOCK_KEY_STORY_ROVIRU");
}

TEST_F(GameCenterTest, AFailedLoadCachesNothingAndTheNextReportLoadsAgain) {
    GameCenterManager* manager = freshManager();  // not signed in: loading fails
    // The report is accepted although loading will fail; the player sees neither a toast nor an
    // alert.
    EXPECT_TRUE(submitAchievement(0));
    MainQueue::drain();
    // A failed load must not leave an empty cache behind: the manager would take it as loaded and
    // not ask the store again.
    EXPECT_FALSE(manager->hasEarnedAchievementCache());
    EXPECT_TRUE(controller_.toasts.empty());
    EXPECT_TRUE(controller_.alerts.empty());

    signIn(manager);
    EXPECT_TRUE(submitAchievement(0));
    MainQueue::drain();
    EXPECT_TRUE(manager->hasEarnedAchievementCache());
    EXPECT_EQ(controller_.toasts, std::vector<std::string>{"New Achievement Earned!"});
}

TEST_F(GameCenterTest, TheStoreSurvivesARestartAndResetClearsIt) {
    signIn(freshManager());
    submitAchievement(5);
    MainQueue::drain();
    ASSERT_EQ(controller_.toasts.size(), 1u);

    // A new run: a new manager with no cache, the same documents folder.
    GameCenterManager* restarted = freshManager();
    // The new manager does not sign in again: the sign-in belongs to the shared LocalGameCenter
    // and outlives the manager.
    ASSERT_EQ(stored().size(), 1u);
    submitAchievement(5);
    MainQueue::drain();
    EXPECT_EQ(controller_.toasts.size(), 1u) << "already held at 100 in the store";

    // Reset has to clear the store and the cache together. If either still held achievement 5 at
    // 100, the report below would bring no second toast.
    restarted->resetAchievements();
    MainQueue::drain();
    EXPECT_TRUE(controller_.alerts.empty());
    EXPECT_TRUE(stored().empty());
    EXPECT_FALSE(restarted->hasEarnedAchievementCache());
    submitAchievement(5);
    MainQueue::drain();
    EXPECT_EQ(controller_.toasts.size(), 2u) << "earned again after the reset";
}

TEST_F(GameCenterTest, ADamagedStoreFailsToLoadAndResetRepairsIt) {
    GameCenterManager* manager = freshManager();
    // Signed in first, so that the failing load can only come from the damaged file.
    signIn(manager);
    // The stream is a temporary and closes at the end of the statement, so the broken text is on
    // disk before the report loads it.
    std::ofstream(LocalGameCenter::storePath()) << "<plist><dict><key>achievements</key><string>x";
    submitAchievement(1);
    MainQueue::drain();
    EXPECT_FALSE(manager->hasEarnedAchievementCache());
    EXPECT_TRUE(controller_.toasts.empty());

    // This file is well formed, so it gets past the parser and fails on its percent of 250.
    std::ofstream(LocalGameCenter::storePath())
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>achievements</key><dict>"
           "<key>KVJ_UNLOCK_KEY_XENO1</key><string>250</string></dict></dict></plist>";
    submitAchievement(1);
    MainQueue::drain();
    EXPECT_FALSE(manager->hasEarnedAchievementCache()) << "a percent above 100 is damage too";

    // Reset must work without being able to read the old store, or a damaged file could never be
    // replaced.
    manager->resetAchievements();
    MainQueue::drain();
    EXPECT_TRUE(controller_.alerts.empty());
    submitAchievement(1);
    MainQueue::drain();
    EXPECT_EQ(controller_.toasts, std::vector<std::string>{"New Achievement Earned!"});
}

TEST_F(GameCenterTest, ResettingWhileSignedOutRaisesTheResetAlert) {
    GameCenterManager* manager = freshManager();
    manager->resetAchievements();
    MainQueue::drain();
    // Checked before indexing, and only the start of the alert is compared, so the wording of the
    // reason stays free.
    ASSERT_EQ(controller_.alerts.size(), 1u);
    EXPECT_EQ(controller_.alerts[0].rfind("Achievement Reset Failed! | Reason: ", 0), 0u) << controller_.alerts[0];
}

TEST_F(GameCenterTest, ACallbackQueuedByAManagerSinceGoneIsDropped) {
    auto manager = std::make_unique<GameCenterManager>();
    manager->setDelegate(&controller_);
    manager->authenticateLocalUser();
    // The manager dies while its sign-in answer is still queued. It was never given to the facade,
    // so this reset is what destroys it.
    manager.reset();
    EXPECT_EQ(MainQueue::drain(), 1);  // logs "Missed Method", touches nothing freed
}

TEST_F(GameCenterTest, TheLaunchControllerLeavesNoDanglingDelegate) {
    {
        RecordingController launched;
        // The facade keeps the manager beyond this block, but the controller is destroyed at its
        // end, so the delegate must be cleared by then.
        freshManager()->setDelegate(&launched);
    }
    EXPECT_EQ(AchievementsSingleton::getInstance()->gameCenterManager()->delegate(), nullptr);
}

TEST(AppControllerAnswers, AchievementReportsByPercent) {
    struct Case {
        double percent;
        const char* error;
        std::vector<std::string> toasts;
        std::vector<std::string> alerts;
    };
    // Only a full 100 brings a toast, and a part such as 40 brings an alert with the percent. 0
    // stays silent, and so does an error, even at 100.
    const Case cases[] = {
        {100, "", {"New Achievement Earned!"}, {}},
        {40, "", {}, {"Achievement Progress! | Great job!  You're 40% of the way to: \"KVJ_UNLOCK_KEY_XENO1\""}},
        {0, "", {}, {}},
        {100, "The network is down.", {}, {}},
    };
    for (const Case& c : cases) {
        RecordingController controller;
        LocalAchievement achievement{"KVJ_UNLOCK_KEY_XENO1", c.percent};
        controller.achievementSubmitted(&achievement, c.error);
        EXPECT_EQ(controller.toasts, c.toasts) << c.percent;
        EXPECT_EQ(controller.alerts, c.alerts) << c.percent;
    }
    // A new controller, so that lines from the cases cannot mix with the check that a null
    // achievement shows nothing.
    RecordingController controller;
    controller.achievementSubmitted(nullptr, "");
    EXPECT_TRUE(controller.toasts.empty() && controller.alerts.empty());
}

TEST(AppControllerAnswers, ScoresResetsAndSignIn) {
    RecordingController controller;
    // A refused sign-in, a reset that worked, a failed score report and a score reload that worked
    // all stay silent.
    controller.processGameCenterAuth("refused");
    controller.achievementResetResult("");
    controller.scoreReported("refused");
    const long long best = 12;
    controller.reloadScoresComplete("board1", &best, "");
    EXPECT_TRUE(controller.alerts.empty());

    // The other outcomes do raise alerts: a failed reset or reload gives its reason, and a
    // reported score gives a title with an empty message.
    controller.achievementResetResult("gone");
    controller.reloadScoresComplete("board1", nullptr, "busy");
    controller.scoreReported("");
    EXPECT_EQ(controller.alerts,
              (std::vector<std::string>{"Achievement Reset Failed! | Reason: gone",
                                        "Score Reload Failed! | Reason: busy", "Leaderboard Score Updated! | "}));
    EXPECT_TRUE(controller.toasts.empty());
}

// On the desktop no AppController is the manager's delegate: the trophy
// button still opens the list of what the local player holds.
TEST_F(GameCenterTest, TheDesktopShowsTheListsWithoutADelegate) {
    AchievementsSingleton* achievements = AchievementsSingleton::getInstance();
    achievements->setGameCenterManager(nullptr);
    achievements->submitAchievement(25);  // signs the player in silently first
    MainQueue::drain();
    DesktopGameCenterViews* views = DesktopGameCenterViews::shared();
    // Signing in and reporting must not open a view on their own.
    ASSERT_FALSE(views->isShowing());

    achievements->showAchievements();
    ASSERT_TRUE(views->isShowing());
    // Closing takes no controller here: a null argument must still put the view away.
    views->gameCenterViewControllerDidFinish(nullptr);
    EXPECT_FALSE(views->isShowing());

    achievements->showLeaderboards();
    EXPECT_TRUE(views->isShowing());
    views->gameCenterViewControllerDidFinish(nullptr);
    // The fixture's controller was never made a delegate in this test, so it must have heard
    // nothing.
    EXPECT_TRUE(controller_.toasts.empty());
}

TEST_F(GameCenterTest, TheAchievementListNeedsASignedInPlayer) {
    platform::ViewController* root = platform::Window::keyRootViewController();
    // Signed out, each request answers with a toast and presents nothing on the root controller.
    controller_.showAchivementList();
    controller_.showLeaderboardList();
    EXPECT_EQ(controller_.toasts,
              (std::vector<std::string>{"Not signed into Game Center.", "Not signed into Game Center."}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(controller_.alerts.empty());

    signIn(freshManager());
    submitAchievement(25);
    MainQueue::drain();
    AchievementsSingleton::getInstance()->showAchievements();
    // The cast gives null both when nothing is presented and when it is another kind of
    // controller, so one assert covers the two.
    auto* list = dynamic_cast<GameCenterViewController*>(root->presentedViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->viewState(), GameCenterViewController::kAchievements);
    EXPECT_EQ(list->lines(), (std::vector<std::string>{"Achievements", "KVJ_UNLOCK_KEY_XENO1  100%", "Tap to close"}));
    // The root controller belongs to the window and not to this test, so the list is closed again
    // and the root left with nothing presented.
    list->finish();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}
