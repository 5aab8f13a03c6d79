#include "game/world/era/KVEraVignette2200.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kFixerId = 2202;
constexpr int kSecondFightsCounter = 31;
constexpr int kSmallReward = 60000;
constexpr int kLargeReward = 130000;
const char* const kAcquaintanceNames[2] = {"Tomas Greyvine", "Sella Marrow"};

}  // namespace

void KVEraVignette2200::install(KVEraEvents& events) {
    events.setHandler(2201, &fixerAppears);
    events.setHandler(2203, &fixerBlockRemoved);
    events.setHandler(2204, &fixerMissionsDropped);
    events.setHandler(2219, &crewFight<2219, 19>);
    events.setHandler(2220, &crewFight<2220, 20>);
    events.setHandler(2221, &crewFight<2221, 21>);
    events.setHandler(2222, &crewFight<2222, 22>);
    events.setHandler(2223, &crewFight<2223, 23>);
    events.setHandler(2224, &crewFight<2224, 24>);
    events.setHandler(2225, &firstReward);
    for (int code : {2226, 2227, 2228, 2230}) {
        events.setHandler(code, &favour);
    }
    events.setHandler(2229, &secondReward);
    events.setHandler(2233, &crewFight<2233, 25>);
    events.setHandler(2234, &crewFight<2234, 26>);
    events.setHandler(2235, &crewFight<2235, 27>);
    events.setHandler(2236, &crewFight<2236, 28>);
    // Codes 2231 and 2232 close story branches that change nothing here.
    events.setHandler(2231, &noChange);
    events.setHandler(2232, &noChange);
    events.setHandler(2237, &twoAcquaintances);
}

void KVEraVignette2200::fixerAppears(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEMapZoneModel* zone = kit.landedZone();
    if (kit.storyContactId(kFixerId) != 0 || zone == nullptr) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kFixerId;
    sketch.templateId = 46;
    sketch.createdNow = true;
    sketch.displayName = "Marrec Dunhollow";
    sketch.faceId = kFixerId;
    sketch.contactRep = 5;
    sketch.influenceGain = 38;
    sketch.factionId = zone->getFactionId();
    sketch.mapZoneId = zone->getId();
    sketch.traits = {{12, KVTraitKnown::Known},
                     {16, KVTraitKnown::OneInThree},
                     {50, KVTraitKnown::OneInThree},
                     {49, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 2201;
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
    kit.flags.startQuestTimer(2200, kit.now() + 2040);
}

void KVEraVignette2200::fixerBlockRemoved(KVRegionMap& map, int) {
    KVStoryEffects(map).removeBlock(2201);
}

void KVEraVignette2200::fixerMissionsDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({2210, 2211, 2212, 2213});
}

void KVEraVignette2200::startCrewFight(KVRegionMap& map, int row, bool countSecond) {
    const int pendingId = KVEraRequests(map).crewCombat(row, 0);
    if (countSecond && pendingId > 0) {
        KVStoryEffects(map).raiseScore(kSecondFightsCounter, 1);
    }
}

void KVEraVignette2200::rewardThenFavour(KVRegionMap& map, int smallFlag, int largeFlag) {
    KVEraStoryKit kit(map);
    if (kit.flags.isSet(smallFlag)) {
        kit.giveMoney(kSmallReward);
    } else if (kit.flags.isSet(largeFlag)) {
        kit.giveMoney(kLargeReward);
    }
    favour(map, 0);
}

void KVEraVignette2200::firstReward(KVRegionMap& map, int) {
    rewardThenFavour(map, 2207, 2208);
}

void KVEraVignette2200::secondReward(KVRegionMap& map, int) {
    rewardThenFavour(map, 2215, 2216);
}

void KVEraVignette2200::noChange(KVRegionMap&, int) {}

void KVEraVignette2200::favour(KVRegionMap& map, int) {
    KVStoryEffects(map).changeStoryContact(kFixerId, [](KVEGameContactModel* fixer) {
        fixer->addInfluence(10);
        fixer->setContactRep(fixer->getContactRep() + 10);
    });
}

void KVEraVignette2200::twoAcquaintances(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    for (int sex = 1; sex >= 0; --sex) {
        const int factionId = randomFrom1(9);
        KVEMapZoneModel* zone = map.pickZoneByFactionDistance(factionId, -9, 4, -1);
        if (zone == nullptr || zone->getId() <= 0) {
            engine::CCLog("No zone of faction %d for a new acquaintance.", factionId);
            continue;
        }
        const int contactId =
            map.createContact(38, zone->getFactionId(), zone->getId(), kAcquaintanceNames[1 - sex], sex);
        KVEGameContactModel* contact = kit.db.readGameContact(contactId);
        if (contact->getId() != -1) {
            contact->setCharacterKnows(1);
            kit.writeContact(contact);
        }
    }
}
