#include "game/orbitops/KVOrbitalStoryCards.h"

#include <cstddef>
#include <vector>

#include "game/orbitops/KVOrbitalStoryPort.h"
#include "models/KVMissionIds.h"

namespace {

// The smuggler's states: one marks him met (and, past it, the navy on his
// trail); the others hold the navy's faction, the orbit's and the zone he
// is brought to.
constexpr int kSmugglerState = 4220;
constexpr int kSmugglerHunterState = 4231;
constexpr int kSmugglerOrbitState = 4234;
constexpr int kSmugglerZoneState = 4235;
constexpr int kSmugglerBlock = 4220;
// The navies the hunter is drawn among when the region's other worlds
// have none: the faction before the quadrant's, the ninth before the first.
constexpr int kLastNavy = 9;

int smugglerHunter(KVOrbitalStoryPort& story, int hunter, int orbitFaction) {
    if (hunter != orbitFaction) return hunter;
    const std::vector<int> others = story.otherWorldFactions(hunter);
    if (others.empty()) return hunter < 2 ? kLastNavy : hunter - 1;
    const int pick = story.randomBelow(static_cast<int>(others.size()));
    return others[static_cast<std::size_t>(pick)];
}

}  // namespace

const std::map<int, KVOrbitalStoryCards::Rule>& KVOrbitalStoryCards::rules() {
    static const std::map<int, Rule> table = {
        {kHighYieldDeliveryCard, [](KVOrbitalStoryPort& story) { highYieldDelivery(story); }},
        {kDisasterReliefCard, [](KVOrbitalStoryPort& story) { disasterRelief(story); }},
        {kPinnedSmugglerCard, [](KVOrbitalStoryPort& story) { pinSmuggler(story); }},
    };
    return table;
}

bool KVOrbitalStoryCards::highYieldDelivery(KVOrbitalStoryPort& story) {
    return story.forceContactMission(KVMissionIds::kHighYieldDelivery);
}

bool KVOrbitalStoryCards::disasterRelief(KVOrbitalStoryPort& story) {
    return story.forceContactMission(KVMissionIds::kDisasterRelief);
}

int KVOrbitalStoryCards::pinSmuggler(KVOrbitalStoryPort& story) {
    if (story.flagSet(kSmugglerState)) return -1;
    const int quadrantFaction = story.quadrantFaction();
    const int orbitFaction = story.orbitFaction();
    const int hunter = smugglerHunter(story, quadrantFaction, orbitFaction);
    const int landing = story.orbitedWorldZone();
    story.setFlag(kSmugglerState + hunter, 1);
    story.setFlag(kSmugglerHunterState, hunter);
    story.setFlag(kSmugglerOrbitState, orbitFaction);
    story.setFlag(kSmugglerZoneState, landing);
    story.playBlockOverCard(kSmugglerBlock);
    return hunter;
}
