/*
 * Turns clan story event codes into calls on the story port. install binds each code to a static
 * handler, and the handlers keep no state of their own: what one event starts, such as a timer or
 * a zone block, a later event finds again by its number.
 */
#include "game/world/era/KVEraClanEpisodes.h"

#include <algorithm>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kClanDavuvoContact = 6100;
constexpr int kClanDavuvo = 9;
constexpr int kSpecialistContact = 6200;
constexpr int kSpecialistCharacter = 6201;
constexpr int kSpecialistTimer = 6206;
// Pairs of block number and delay from the moment the specialist joins. Joining and cancelling
// both walk this table, so a block added here is also removed on cancellation.
constexpr int kSpecialistBlocks[][2] = {{6218, 150}, {6219, 420}, {6220, 620}, {6221, 1040}, {6222, 1580}};
constexpr int kClanMoklumnue = 7;
constexpr int kSyndicateRychart = 3;
constexpr int kSolarWar = 4;

}  // namespace

void KVEraClanEpisodes::install(KVStoryEvents& events) {
    events.add(6107, &davuvoFavour);
    events.add(6108, &smallDavuvoFavour);
    events.add(6200, &specialistJoins);
    events.add(6201, &specialistCancelled);
    events.add(6605, &branchesCut);
    events.add(6606, &solarWar);
    events.add(6607, &quarrelEnds);
}

void KVEraClanEpisodes::favourDavuvo(KVStoryEventPort& story, int influence, int rep) {
    story.favourStoryContact(kClanDavuvoContact, influence, rep);
    story.gainReputation(kClanDavuvo, 10);
}

void KVEraClanEpisodes::davuvoFavour(KVStoryEventPort& story, int) {
    favourDavuvo(story, 10, 20);
}

// The contact's influence goes down by 5 here, yet its regard and the clan's standing still rise
// by 10 each.
void KVEraClanEpisodes::smallDavuvoFavour(KVStoryEventPort& story, int) {
    favourDavuvo(story, -5, 10);
}

void KVEraClanEpisodes::specialistJoins(KVStoryEventPort& story, int) {
    const int now = story.now();
    story.startQuestTimer(kSpecialistTimer, now + 1040);
    // Half the captain's level, cut to a whole number, but at least 4: level 11 gives 5, level 6
    // gives 3 and so 4.
    const int level = std::max(4, static_cast<int>(0.5 * story.captainLevel()));
    story.recruitStoryCrew(kSpecialistCharacter, level, 2, false, story.storyContactZone(kSpecialistContact));
    for (const auto& block : kSpecialistBlocks) {
        story.addBlock(KVStoryBlockPlace::Zone, -1, block[0], now + block[1]);
    }
}

void KVEraClanEpisodes::specialistCancelled(KVStoryEventPort& story, int) {
    story.clearQuestTimer(kSpecialistTimer);
    for (const auto& block : kSpecialistBlocks) {
        story.removeBlock(block[0]);
    }
}

void KVEraClanEpisodes::branchesCut(KVStoryEventPort& story, int) {
    for (int block : KVStoryIds::kPirateBranchBlocks) {
        story.dropStepsOpeningWith(block);
    }
}

void KVEraClanEpisodes::solarWar(KVStoryEventPort& story, int) {
    const int now = story.now();
    // Each draw has its own statement because C++ leaves the order of evaluating call arguments
    // open.
    const int ending = now + story.randomFrom1(500) + 1024;
    const int moklumnueScore = story.halfPlusRandomHalf(30) + 40;
    const int rychartScore = story.randomFrom1(10);
    story.startStoryConflict(kClanMoklumnue, kSyndicateRychart, kSolarWar, moklumnueScore, rychartScore, ending);
}

// The timer is cleared for every outcome; only outcome 3 costs standing.
void KVEraClanEpisodes::quarrelEnds(KVStoryEventPort& story, int outcome) {
    story.clearQuestTimer(6600);
    if (outcome == 3) {
        story.loseReputation(kSyndicateRychart, 25);
    }
}
