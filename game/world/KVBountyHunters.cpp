#include "game/world/KVBountyHunters.h"

#include <vector>

#include "game/world/KVHunterStoryPort.h"
#include "models/KVStoryIds.h"

namespace bountyhunters {

// The turn the last hire's cooldown ends, and the warrant's giver (_id).
constexpr int kCooldownFlag = 4101;
constexpr int kWarrantFlag = KVStoryIds::kWarrantGiverFlag;
constexpr int kCooldownTurns = 3600;
constexpr int kCooldownSpread = 2800;
constexpr int kSteelSong = 6;
constexpr int kHireWeight = 10;
// A hunter's zone row, due at once at any zone; its contact row, due from
// this turn.
constexpr int kAnyZone = -1;
constexpr int kDueNow = -1;
constexpr int kDueThisTurn = 0;

// A hunter: its block, the flag that marks it hired, the contact block it
// starts (0 none), whether the enemy becomes known, whether it refuses a
// warrant of the Steel Song, and its news after the enemy's display name,
// title and full faction name.
struct Hunter {
    int id;
    int marker;
    int contactBlock;
    bool enemyKnown;
    bool refusesSteelSong;
    const char* news;
};

// In the order the roller is given them.
const Hunter kHunters[] = {
    {4101, 4103, 4118, true, true,
     "%s, a %s of %s, has sworn a death warrant against our captain. Orrin Vashel, the famed bounty hunter, has "
     "taken it up for over $350,000."},
    {4104, 4106, 0, false, false,
     "%s, a %s of %s, has sworn a death warrant against our captain. The Quiet Lantern, an infamous assassin and "
     "bounty hunter, has taken it up for over $200,000."},
    {4102, 4104, 4142, true, false,
     "%s, a %s of %s, has sworn a death warrant against our captain. Mirra Kask, a rabid bounty hunter, has taken "
     "it up with her gang of loosely affiliated hunters for over $350,000."},
    {4103, 4105, 0, false, false,
     "%s, a %s of %s, has sworn a warrant to capture and imprison our captain. Tovan Grell, the fearsome bounty "
     "hunter who has never lost a bounty, has taken it up."},
};

const Hunter* findHunter(int id) {
    for (const Hunter& hunter : kHunters) {
        if (hunter.id == id) return &hunter;
    }
    return nullptr;
}

void hire(KVHunterStoryPort& story, const Hunter& hunter, int enemy) {
    story.addFlag(hunter.marker, 1);
    story.setFlag(kWarrantFlag, enemy);
    story.declareWanted(enemy, hunter.enemyKnown);
    story.addBlock(KVStoryBlockPlace::Zone, kAnyZone, hunter.id, kDueNow);
    if (hunter.contactBlock != 0) {
        story.addBlock(KVStoryBlockPlace::Contact, enemy, hunter.contactBlock, kDueThisTurn);
    }
    const int spread = story.randomAmountBelow(kCooldownSpread);
    story.setFlag(kCooldownFlag, story.now() + kCooldownTurns + spread);
    story.announceWarrant(hunter.news, enemy);
}

void runStep(KVHunterStoryPort& story) {
    const int enemy = story.randomEnemyContact();
    if (enemy == -1) return;
    const int turn = story.now();
    if (story.contactBlockDue(enemy)) return;
    if (story.flagSet(kCooldownFlag) && story.flagStatus(kCooldownFlag) >= turn) return;
    std::vector<int> free;
    for (const Hunter& hunter : kHunters) {
        if (story.flagSet(hunter.marker)) continue;
        if (hunter.refusesSteelSong && story.contactFaction(enemy) == kSteelSong) continue;
        free.push_back(hunter.id);
    }
    const Hunter* hired = findHunter(story.rollAmong(free, kHireWeight));
    if (hired != nullptr) hire(story, *hired, enemy);
}

}  // namespace bountyhunters

void KVBountyHunters::runStep(KVHunterStoryPort& story) {
    bountyhunters::runStep(story);
}
