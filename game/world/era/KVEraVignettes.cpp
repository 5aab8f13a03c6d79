/*
 * Turns story event codes into changes to the captain's money, goods, standing, crew and contacts,
 * with many of the handlers complete in a single step. The longer thread is the fixer, who is
 * created at the landed zone and then looked up by story id whenever a later event changes its
 * standing, places a block at its world or removes it. Fixed story ids also let a repeated event
 * see that such a contact is already there. Handlers that use the landing place check for it or
 * share a helper that does, where standing is concerned.
 */
#include "game/world/era/KVEraVignettes.h"

#include <algorithm>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"

namespace {

constexpr int kVignetteZudorId = 11;
constexpr int kFixerStoryId = 4042;
constexpr int kSiblingStoryId = 4056;
constexpr int kPirateFleetRumor = 1;
constexpr int kFixerMission = 4041;
constexpr int kFixerWorldBlock = 4051;

}  // namespace

void KVEraVignettes::install(KVStoryEvents& events) {
    events.add(4000, &zudorAgent);
    events.add(4001, &deckHit);
    events.add(4002, &salvagePayout);
    events.add(4003, &coinFlag);
    events.add(4004, &xenoSamples);
    events.add(4005, &localFavour);
    events.add(4006, &smallLocalFavour);
    events.add(4007, &localGrudge);
    events.add(4008, &smallLocalGrudge);
    events.add(4010, &boughtCargo);
    events.add(4011, &hiddenCache);
    events.add(4033, &companionJoins);
    events.add(4035, &landedGain);
    events.add(4037, &secondAgent);
    events.add(4040, &fixerAndSiblings);
    events.add(4047, &fixerGone);
    events.add(4048, &fixerCools);
    events.add(4049, &fixerWorldBlock);
    events.add(4050, &fixerMissionEnds);
    events.add(4051, &fortune);
    events.add(4055, &siblingTrusts);
    events.add(4057, &stashWeapon);
}

void KVEraVignettes::zudorAgent(KVStoryEventPort& story, int) {
    // Story id 4000 marks this agent, so a repeated event stops here. No landing is needed,
    // because the zone comes from a distance search and the faction is fixed.
    if (story.storyContactExists(4000)) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = 4000;
    sketch.templateId = 42;
    sketch.displayName = "Agent Hesk Oruvane";
    sketch.faceId = 4000;
    sketch.contactRep = 20;
    sketch.influenceScore = 30;
    sketch.influenceScoreMax = 50;
    sketch.factionId = kVignetteZudorId;
    sketch.mapZoneId = story.zoneByDistance(0, -9, 2, -1);
    sketch.traits = {{44, KVTraitKnown::Known}, {32, KVTraitKnown::OneInThree}};
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
}

void KVEraVignettes::deckHit(KVStoryEventPort& story, int) {
    story.damageCompartment(40);
}

void KVEraVignettes::salvagePayout(KVStoryEventPort& story, int) {
    story.giveMoney(4688);
    // The cargo is scaled from the free hold at this moment, so the amount varies with how full
    // the ship is.
    const int count = story.halfPlusRandomHalf(story.freeHold());
    story.giveShipCargo(26, story.localFactionId(), count, 0);
}

void KVEraVignettes::coinFlag(KVStoryEventPort& story, int) {
    // One side of the coin sets the flag; the other changes nothing, so a flag that is already set
    // stays set.
    if (story.randomCoin()) {
        story.addFlagOnce(4008);
    }
}

void KVEraVignettes::xenoSamples(KVStoryEventPort& story, int) {
    // The cap is applied after the draw: a draw of 6 gives 6 units, a draw of 30 gives 10.
    const int count = std::min(story.halfPlusRandomHalf(story.freeHold()), 10);
    story.giveShipCargo(51, 50, count, 0);
}

// The size of a local loss is passed as a positive number, with landedLoss giving its direction,
// while zudorGain carries its own sign. localFavour therefore gives the local faction 15 and takes
// 15 from Zudor. Away from a landing only the Zudor part applies. If Zudor itself owns the landed
// zone, both changes fall on it.
void KVEraVignettes::landedThenZudor(KVStoryEventPort& story, int landedChange, bool landedLoss, int zudorGain) {
    if (story.landed()) {
        if (landedLoss) {
            story.loseReputation(story.zoneFaction(), landedChange);
        } else {
            story.gainReputation(story.zoneFaction(), landedChange);
        }
    }
    story.gainReputation(kVignetteZudorId, zudorGain);
}

void KVEraVignettes::localFavour(KVStoryEventPort& story, int) {
    landedThenZudor(story, 15, false, -15);
}

void KVEraVignettes::smallLocalFavour(KVStoryEventPort& story, int) {
    landedThenZudor(story, 5, false, -10);
}

void KVEraVignettes::localGrudge(KVStoryEventPort& story, int) {
    landedThenZudor(story, 15, true, 15);
}

void KVEraVignettes::smallLocalGrudge(KVStoryEventPort& story, int) {
    landedThenZudor(story, 15, true, 5);
}

void KVEraVignettes::boughtCargo(KVStoryEventPort& story, int) {
    // The count is a fixed 25 and does not depend on the free hold, unlike the other two cargo
    // gifts here.
    story.giveShipCargo(41, 0, 25, 4000);
}

void KVEraVignettes::hiddenCache(KVStoryEventPort& story, int) {
    const int zoneId = story.zoneByDistance(0, 9, 2, -1);
    // The fixed 150 is added to the draw, so a draw of 40 stashes 190 units.
    const int count = story.halfPlusRandomHalf(50) + 150;
    story.stashCargo(zoneId, 31, 0, count);
}

void KVEraVignettes::companionJoins(KVStoryEventPort& story, int) {
    if (!story.landed()) {
        return;
    }
    // The companion gets four fifths of the captain's level, rounded down by the cast, but never
    // less than 4. A captain of level 9 gives 7.2 and so 7; one of level 4 gives 3.2, cut to 3 and
    // raised to 4.
    const int level = std::max(4, static_cast<int>(0.8 * story.captainLevel()));
    story.recruitStoryCrew(4034, level, story.zoneFaction(), false, story.landedZoneId());
}

void KVEraVignettes::landedGain(KVStoryEventPort& story, int) {
    if (story.landed()) {
        story.gainReputation(story.zoneFaction(), 8);
    }
}

// The sketch's storyId is left at its default, so there is no fixed id here on which to base the
// existence check used for the other contacts.
void KVEraVignettes::secondAgent(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.templateId = 34;
    sketch.displayName = "Agent Lio Maskarin";
    sketch.faceId = 39;
    sketch.contactRep = 8;
    sketch.influenceScore = 30;
    sketch.influenceScoreMax = 35;
    sketch.factionId = kVignetteZudorId;
    sketch.mapZoneId = story.landedZoneId();
    sketch.traits = {{50, KVTraitKnown::Known}, {32, KVTraitKnown::OneInThree}, {16, KVTraitKnown::Hidden}};
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
}

// The two contacts are checked separately, so a repeated event creates whichever one is absent.
// Both creators read the landed zone without checking it, which is why the landed test belongs
// here.
void KVEraVignettes::fixerAndSiblings(KVStoryEventPort& story, int) {
    if (!story.storyContactExists(kFixerStoryId) && story.landed()) {
        createFixer(story);
    }
    if (!story.storyContactExists(kSiblingStoryId) && story.landed()) {
        createSibling(story);
    }
}

void KVEraVignettes::createFixer(KVStoryEventPort& story) {
    KVStoryContactSketch sketch;
    sketch.storyId = kFixerStoryId;
    sketch.templateId = 2;
    sketch.displayName = "Brannoc Vell";
    sketch.contactRep = 8;
    sketch.influenceScore = 30;
    sketch.influenceScoreMax = 35;
    sketch.factionId = story.zoneFaction();
    sketch.mapZoneId = story.landedZoneId();
    sketch.traits = {
        {11, KVTraitKnown::Hidden}, {36, KVTraitKnown::Hidden}, {22, KVTraitKnown::Known}, {33, KVTraitKnown::Hidden}};
    sketch.contactBlock = 4061;
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
}

void KVEraVignettes::createSibling(KVStoryEventPort& story) {
    // One branch result picks the sibling's name. Both siblings use the same story id, so
    // siblingTrusts need not know which was created. The call is made only once the existence
    // check has passed, so a skipped creation does not flip the branch.
    const bool elder = story.flipBranchFlag(4046, 4047);
    KVStoryContactSketch sketch;
    sketch.storyId = kSiblingStoryId;
    sketch.templateId = 5;
    sketch.displayName = elder ? "Tamsin Quarrow" : "Edric Quarrow";
    sketch.characterKnows = 0;
    sketch.influenceScore = 60;
    sketch.influenceScoreMax = 65;
    sketch.factionId = story.zoneFaction();
    sketch.mapZoneId = story.landedZoneId();
    sketch.traits = {{37, KVTraitKnown::Hidden},
                     {36, KVTraitKnown::Hidden},
                     {42, KVTraitKnown::Hidden},
                     {45, KVTraitKnown::Hidden},
                     {33, KVTraitKnown::Hidden}};
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
}

// The fixer leaves: a pirate fleet rumor starts over the quadrant of the
// fixer's world (the spans drawn whether or not that world is known), the
// fixer's mission and the fixer go, and so does the block at the world.
void KVEraVignettes::fixerGone(KVStoryEventPort& story, int) {
    if (story.storyContactExists(kFixerStoryId)) {
        // The zone is looked up through the fixer's story id, so this must happen before the
        // contact is deleted below.
        const int regionId = story.regionOfZone(story.storyContactZone(kFixerStoryId));
        const int now = story.now();
        const int firstSpan = story.randomFrom1(200);
        const int secondSpan = story.randomFrom1(500);
        if (regionId != -1) {
            // The ending adds both draws to a fixed 250 turns: draws of 80 and 300 end the rumor
            // 630 turns from now.
            story.addQuadrantRumor(regionId, kPirateFleetRumor, 0, now + firstSpan + secondSpan + 250);
        } else {
            story.logLine("The fixer's quadrant is unknown; no pirate fleet rumor starts.");
        }
        story.dropMission(kFixerMission);
        story.deleteContact(story.storyContactId(kFixerStoryId));
    }
    // This stands outside the check so that the block goes even when the fixer is already gone.
    story.removeBlock(kFixerWorldBlock);
}

void KVEraVignettes::fixerCools(KVStoryEventPort& story, int) {
    story.changeStoryContactRep(kFixerStoryId, -5);
}

void KVEraVignettes::fixerWorldBlock(KVStoryEventPort& story, int) {
    if (!story.storyContactExists(kFixerStoryId)) {
        return;
    }
    // The block is tied to the planet rather than the zone, and an unknown planet is 0, whereas an
    // unknown region is -1 in fixerGone. The id placed here is the one fixerGone removes.
    const int planetId = story.planetOfZone(story.storyContactZone(kFixerStoryId));
    if (planetId == 0) {
        story.logLine("The fixer's world is unknown; its story block is not placed.");
        return;
    }
    story.addBlock(KVStoryBlockPlace::Planet, planetId, kFixerWorldBlock, -1);
}

void KVEraVignettes::fixerMissionEnds(KVStoryEventPort& story, int) {
    story.dropMission(kFixerMission);
}

void KVEraVignettes::fortune(KVStoryEventPort& story, int) {
    // When flag 4050 is set its status is part of the sum: a status of 30000 pays 80000, and a
    // status of 0 still pays 50000. The flat 274000 applies only without the flag.
    story.giveMoney(story.flagSet(4050) ? story.flagStatus(4050) + 50000 : 274000);
    story.addGear(32, 1);
}

void KVEraVignettes::siblingTrusts(KVStoryEventPort& story, int) {
    if (!story.storyContactExists(kSiblingStoryId)) {
        return;
    }
    story.changeStoryContactRep(kSiblingStoryId, 60);
    story.makeStoryContactKnown(kSiblingStoryId);
    // The faction is read from the contact, not from the landing place, so the gain reaches the
    // right faction wherever the captain is.
    story.gainReputation(story.storyContactFaction(kSiblingStoryId), 60);
}

void KVEraVignettes::stashWeapon(KVStoryEventPort& story, int) {
    story.addWeapon(201, 1);
}
