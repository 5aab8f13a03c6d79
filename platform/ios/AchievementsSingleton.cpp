/*
 * Turns achievement indexes into Game Center identifiers and passes requests on to the one
 * GameCenterManager it owns. Submitting, resetting and showing lists go through
 * gameCenterManager(), which makes and signs in a manager if none is held yet, so a launch with
 * its own manager should hand it over before the first request. The list methods choose the
 * presenter by whether the manager has a delegate. Leaderboard scores, leaderboard selection and
 * refreshing return fixed values without touching the manager.
 */
#include "platform/ios/AchievementsSingleton.h"

#include <utility>

#include "platform/ios/DesktopGameCenterViews.h"
#include "platform/ios/GameCenterManager.h"

namespace {

// An entry's position is its achievement index, from 0 (RAPID_PRIVATEER) to 33 (STORY_ROVIRU), so
// reordering would report the wrong achievement. A list shorter than kAchievementCount still
// compiles and leaves null in the last slots.
const char* const kIdentifiers[AchievementsSingleton::kAchievementCount] = {
    "KVJ_UNLOCK_KEY_RAPID_PRIVATEER",
    "KVJ_UNLOCK_KEY_INT_CAPTAIN",
    "KVJ_UNLOCK_KEY_EX_CON",
    "KVJ_UNLOCK_KEY_PER_CON",
    "KVJ_UNLOCK_KEY_BIG_NET",
    "KVJ_UNLOCK_KEY_BLOCK1",
    "KVJ_UNLOCK_KEY_SPY1",
    "KVJ_UNLOCK_KEY_PATROL1",
    "KVJ_UNLOCK_KEY_ARTIFACT1",
    "KVJ_UNLOCK_KEY_ARTIFACT2",
    "KVJ_UNLOCK_KEY_EXPLORER1",
    "KVJ_UNLOCK_KEY_EXPLORER2",
    "KVJ_UNLOCK_KEY_PRESS_GANG",
    "KVJ_UNLOCK_KEY_WARRIOR",
    "KVJ_UNLOCK_KEY_WARMASTER",
    "KVJ_UNLOCK_KEY_STORY_GESTALT",
    "KVJ_UNLOCK_KEY_STORY_REVED1",
    "KVJ_UNLOCK_KEY_STORY_REVED2",
    "KVJ_UNLOCK_KEY_STORY_SONSLAYER",
    "KVJ_UNLOCK_KEY_STORY_HEIRAPPARENT",
    "KVJ_UNLOCK_KEY_STORY_TALMARILEGACY",
    "KVJ_UNLOCK_KEY_STORY_CALLOFSTRONG",
    "KVJ_UNLOCK_KEY_STORY_VELLFREEDOM",
    "KVJ_UNLOCK_KEY_STORY_WRATHFULCORSAIR",
    "KVJ_UNLOCK_KEY_STORY_CROWNEDSMUGGLER",
    "KVJ_UNLOCK_KEY_XENO1",
    "KVJ_UNLOCK_KEY_XENO2",
    "KVJ_UNLOCK_KEY_STORY_PLAGUE",
    "KVJ_UNLOCK_KEY_STORY_UCF",
    "KVJ_UNLOCK_KEY_SALVAGE",
    "KVJ_UNLOCK_KEY_RELICS",
    "KVJ_UNLOCK_KEY_RTG_SALVAGE",
    "KVJ_UNLOCK_KEY_STORY_PITFIGHT",
    "KVJ_UNLOCK_KEY_STORY_ROVIRU",
};

}  // namespace

// The constructor and destructor are defined here because the unique_ptr member needs the complete
// GameCenterManager to delete it, and the header only declares that class.
AchievementsSingleton::AchievementsSingleton() = default;

AchievementsSingleton::~AchievementsSingleton() = default;

AchievementsSingleton* AchievementsSingleton::getInstance() {
    // Kept for the life of the program, like the manager it holds.
    static AchievementsSingleton* instance = new AchievementsSingleton();
    return instance;
}

const char* AchievementsSingleton::achievementIdentifier(int index) {
    if (index < 0 || index >= kAchievementCount) return nullptr;
    return kIdentifiers[index];
}

void AchievementsSingleton::setGameCenterManager(std::unique_ptr<GameCenterManager> manager) {
    // A manager held before is destroyed here, so pointers obtained earlier from
    // gameCenterManager() must not be used afterwards.
    manager_ = std::move(manager);
}

GameCenterManager* AchievementsSingleton::gameCenterManager() {
    if (!manager_) {
        manager_ = std::make_unique<GameCenterManager>();
        // The manager is stored before sign-in begins, so a call back into this method meanwhile
        // finds it instead of making a second one. It has no delegate yet, which sends the lists
        // to the desktop views.
        manager_->authenticateLocalUser();
    }
    return manager_.get();
}

bool AchievementsSingleton::isAvailable() {
    return true;
}

bool AchievementsSingleton::submitAchievement(int index) {
    const char* identifier = achievementIdentifier(index);
    // A negative index is as invalid as one past the end.
    if (!identifier) return false;
    gameCenterManager()->submitAchievement(identifier, 100.0);
    // True means only that the index was valid, not that the report got through.
    return true;
}

bool AchievementsSingleton::hasAchievement(int) {
    return false;
}

int AchievementsSingleton::resetAchievements() {
    gameCenterManager()->resetAchievements();
    // The 0 is fixed and says nothing about how the reset went.
    return 0;
}

bool AchievementsSingleton::submitLeaderboardScore(int, long long) {
    return true;
}

bool AchievementsSingleton::selectLeaderboard(int) {
    return true;
}

// On the device path AppController, the manager's delegate, presents the
// lists; on the desktop nobody is, so the lists are presented here.
void AchievementsSingleton::showAchievements() {
    GameCenterManager* manager = gameCenterManager();
    // The delegate is read on each call, so once AppController has been destroyed and has cleared
    // itself, the lists go to the desktop views.
    if (manager->delegate() == nullptr) {
        DesktopGameCenterViews::shared()->show(GameCenterViewController::kAchievements);
        return;
    }
    manager->displayAchievementUI();
}

void AchievementsSingleton::showLeaderboards() {
    GameCenterManager* manager = gameCenterManager();
    if (manager->delegate() == nullptr) {
        DesktopGameCenterViews::shared()->show(GameCenterViewController::kLeaderboards);
        return;
    }
    manager->displayLeaderboardUI();
}

int AchievementsSingleton::refreshAchievements() {
    return 0;
}
