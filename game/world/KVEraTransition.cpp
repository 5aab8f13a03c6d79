/*
 * Moves the story from one era to another in three stages: close the era held in the current era
 * flag, open the requested one, then record it. The closers are found in a table by that flag, the
 * openers in a switch by the argument, and both act only through the story port. The stages share
 * no state but the story's own flags, blocks, rumors and timers, so what an opener sets up is
 * often what the matching closer takes down. Recording has to come last, because closing depends
 * on the old value of the flag.
 */
#include "game/world/KVEraTransition.h"

#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "game/world/KVStoryFlags.h"
#include "models/KVGameTypes.h"
#include "models/KVStoryIds.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kPlagueDoctorStoryId = 8007;
constexpr int kBroodRegionFlag = 9011;
constexpr int kBroodAwakening = 8;
constexpr int kBroodSightings = 9;
constexpr int kLogEntryType = 10;

const char* const kSecondFoundingNews =
    "Across the galaxy, supporters of a United Coalition are pushing amendment votes into the quadrant Senates. "
    "Should they succeed, a new galactic authority would be born, owing much to the political crusade of Arbiter "
    "Ysolde Marenne.";
const char* const kEarlyCoalitionNews =
    "All the Senates have ratified a new galactic authority: the United Coalition is born. Never have the laws laid "
    "down by the lawgiver Ostrem changed so much, and the galaxy is unsure what comes next.";
const char* const kCoalitionFadesNews =
    "The United Coalitions early calming effect has begun to fade. Momentarily restrained while observing the "
    "Coalition's effect, the factions are beginning to flex their muscle once again.";
const char* const kPlagueEraNews =
    "Across the galaxy, a new killer has emerged -- the crimson pox. Fevers, chills, sweats and a hacking cough "
    "tinged with blood all warn of coming waves of fever that will steam brains and burst blood vessels in the "
    "lungs. It is spreading faster than any would like to admit. ";
const char* const kCureWithHelpNews =
    "With our captain's help, Doctor Aveline Strand has synthesized a cure for the crimson pox. The Chaesin Doctors "
    "have shared the formula publicly, and the era of the plague has ended.";
const char* const kChaesinCureNews =
    "The order of Chaesin Doctors has announced their success in synthesizing a curing agent for the crimson pox. In "
    "order to reach as many as possible, they have shared the formula publicly. While the crimson pox may hold on a "
    "little longer, the era of the plague has ended. ";
const char* const kBroodNews =
    "Swelling like a tide from hidden brood sites, the roviru xeno have awoken in another deadly cycle of breeding "
    "and destruction. At the center of their resurgence is the %s.";
const char* const kConsolidationNews =
    "As the United Coalition's influence spreads, Arbiter Ysolde Marenne leads a second push to consolidate and expand "
    "unionist power. Rumors tell of a UCF fleet preparing to launch.";
const char* const kDissensionNews =
    "With damaging evidence against Arbiter Ysolde Marenne spreading, the United Coalition is faltering. Among the "
    "Great Houses and Syndicates, Vidive and Ve Vuviri are stepping forward to lead.";

// The era closed by each closer, as the era flag holds it.
struct KVEraCloser {
    int era;
    void (*close)(KVStoryEventPort& story);
};

}  // namespace

void KVEraTransition::install(KVStoryEvents& events) {
    events.add(99, &run);
    // The stages are registered beside the whole run and must stay in the same order as the calls
    // in run, or the two ways of playing event 99 would differ.
    events.addStages(99, {&closeEra, &openEra, &recordEra});
}

void KVEraTransition::run(KVStoryEventPort& story, int era) {
    closeEra(story, era);
    openEra(story, era);
    recordEra(story, era);
}

void KVEraTransition::recordEra(KVStoryEventPort& story, int era) {
    // From here on the flag names the new era, and the next closeEra will pick its closer by it.
    story.setFlag(kCurrentEraFlag, era);
}

void KVEraTransition::writeEraNews(KVStoryEventPort& story, const std::string& text) {
    story.writeNews(text, KVNewsEra, kNewsGalaxyWide);
}

void KVEraTransition::maybeEndPause(KVStoryEventPort& story) {
    // On the other side of the coin the pause flag stays as it is, so closing an era does not by
    // itself end the pause.
    if (story.randomCoin()) {
        story.removeFlag(kEraPauseFlag);
    }
}

// ---- Closing

void KVEraTransition::closeEra(KVStoryEventPort& story, int) {
    // With no era recorded there is nothing to close, and the run goes straight on to opening.
    if (!story.flagSet(kCurrentEraFlag)) {
        return;
    }
    // The table sits inside the method because the closers are private members and could not be
    // named from the unnamed namespace above. An era without a row, such as 9, is left with no
    // closing work.
    static const KVEraCloser kClosers[] = {
        {1, &closeFirstEra}, {2, &closeCoalitionEra}, {3, &closePlagueEra},
        {4, &closeBroodEra}, {11, &closeHouseEra},    {12, &closeHouseEra},
    };
    for (const KVEraCloser& closer : kClosers) {
        if (story.flagStatusIs(kCurrentEraFlag, closer.era)) {
            closer.close(story);
            return;
        }
    }
}

void KVEraTransition::closeFirstEra(KVStoryEventPort& story) {
    story.removeBlock(2002);
}

// Shared by eras 11 and 12, both of which add block 10002 or its counterpart on opening but are
// closed by the same flag removal and coin.
void KVEraTransition::closeHouseEra(KVStoryEventPort& story) {
    story.removeFlag(10002);
    maybeEndPause(story);
}

void KVEraTransition::closeCoalitionEra(KVStoryEventPort& story) {
    // The contact may never have been made, so its faction, goal and missions are touched only if
    // it exists. Goal 0, 0 replaces the 4, 6022 given by enlistCoalitionArbiter.
    if (story.storyContactExists(KVStoryIds::kArbiterHaleContact)) {
        story.setStoryContactFaction(KVStoryIds::kArbiterHaleContact, kCoalitionFactionId);
        story.giveStoryContactGoal(KVStoryIds::kArbiterHaleContact, 0, 0);
        for (int i = 0; i < 8; ++i) {
            story.dropPendingMission(6020);
            story.dropPendingMission(6021);
        }
    }
    // openCoalitionEra adds this flag. While it is still set, closing stops here, with neither the
    // new contacts nor the news of the fading Coalition.
    if (story.flagSet(6082)) {
        return;
    }
    // Types 55 and 56 are listed twice to allow two contacts of each. A zone is drawn anew for
    // each entry, and one that finds no zone (-1) is skipped without another try, so fewer than
    // four may appear.
    for (int contactType : {55, 55, 56, 56}) {
        const int excludedType = story.randomFrom1(9);
        const int zoneId = story.randomZoneOfFaction(9, excludedType);
        if (zoneId != -1) {
            story.createContact(contactType, kCoalitionFactionId, zoneId, "", -1);
        }
    }
    writeEraNews(story, kCoalitionFadesNews);
}

void KVEraTransition::closePlagueEra(KVStoryEventPort& story) {
    maybeEndPause(story);
    story.setFlag(29, 1);
    story.giveStoryContactGoal(kPlagueDoctorStoryId, 0, 0);
    // Flag 8020 decides who gets the credit. Only the branch with the captain's help sets flag 30
    // and pays reputation; flag 29 and the cleared goal above apply to both endings.
    if (story.flagStatusAbove(8020, 99)) {
        story.setFlag(30, 1);
        writeEraNews(story, kCureWithHelpNews);
        rewardPlagueCure(story);
    } else {
        writeEraNews(story, kChaesinCureNews);
    }
}

// Pays more to factions that dislike the captain, with no jump at the borders. With r as the
// random amount, -60 gains 50 + r, -30 gains 30 + r and so reaches at least 0, and 20 gains 35 +
// r. Faction 11 is not in the list and gets nothing.
void KVEraTransition::rewardPlagueCure(KVStoryEventPort& story) {
    for (int faction : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
        // The standing is read before the gain is applied, since the middle case uses it as the
        // size of the gain.
        const int rep = story.factionReputation(faction);
        int gain = 0;
        if (rep <= -51) {
            gain = 50 + story.randomAmountBelow(10);
        } else if (rep >= 0) {
            gain = 35 + story.randomAmountBelow(10);
        } else {
            gain = -rep + story.randomAmountBelow(10);
        }
        story.gainReputation(faction, gain);
        story.writeCaptainsLog("For our part in taking on the crimson pox, we have gained " + std::to_string(gain) +
                                   " Rep with " + factionShortName(faction) + ".",
                               kLogEntryType);
    }
}

void KVEraTransition::closeBroodEra(KVStoryEventPort& story) {
    maybeEndPause(story);
    for (int timer = 9000; timer <= 9004; ++timer) {
        story.clearQuestTimer(timer);
    }
    story.removeBlock(9026);
    // openBroodEra removes this flag again, so it stands only between a brood era's end and the
    // next one's start.
    story.setFlag(32, 1);
    for (int block : {9036, 9035, 9054, 9057, 9065}) {
        story.removeBlock(block);
    }
    // This rumor was left with -1 where the sightings were given a turn, so it is taken away by
    // hand here. The sightings are not touched.
    story.dropQuadrantRumorOfType(kBroodAwakening);
}

// ---- Opening

void KVEraTransition::openEra(KVStoryEventPort& story, int era) {
    switch (era) {
    case 1:
        openFirstEra(story);
        break;
    case 2:
        openCoalitionEra(story);
        break;
    case 3:
        openPlagueEra(story);
        break;
    case 4:
        openBroodEra(story);
        break;
    // Era 9 has no news or blocks of its own; it only leaves its mark in flag 27. An era without a
    // case opens nothing, yet run still records it as the current one.
    case 9:
        story.setFlag(27, 9);
        break;
    case 11:
        openConsolidation(story);
        break;
    case 12:
        openDissension(story);
        break;
    default:
        break;
    }
}

void KVEraTransition::openFirstEra(KVStoryEventPort& story) {
    story.setFlag(24, 1);
    writeEraNews(story, kSecondFoundingNews);
    // The turn is absolute: at turn 1000 a draw of 40 gives 1000 + 40 + 2560 = 3600.
    story.addBlock(KVStoryBlockPlace::Zone, -1, 6068, story.now() + story.randomFrom1(1040) + 2560);
    story.removeBlock(6057);
}

void KVEraTransition::enlistCoalitionArbiter(KVStoryEventPort& story) {
    // Event 6011 runs only when the contact is missing. The faction and goal below are set either
    // way, so calling this for an existing contact resets it to the Coalition's goal.
    if (!story.storyContactExists(KVStoryIds::kArbiterHaleContact)) {
        story.runEvent(6011, 0);
    }
    story.setStoryContactFaction(KVStoryIds::kArbiterHaleContact, kCoalitionFactionId);
    story.giveStoryContactGoal(KVStoryIds::kArbiterHaleContact, 4, 6022);
}

void KVEraTransition::openCoalitionEra(KVStoryEventPort& story) {
    enlistCoalitionArbiter(story);
    story.addFlag(25, 1);
    writeEraNews(story, kEarlyCoalitionNews);
    story.addBlock(KVStoryBlockPlace::Zone, -1, 6077, story.now() + story.halfPlusRandomHalf(1040) + 2080);
    story.addFlag(6082, 1);
}

void KVEraTransition::openPlagueEra(KVStoryEventPort& story) {
    writeEraNews(story, kPlagueEraNews);
    story.setFlag(28, 3);
    story.setFlag(8019, 1);
    const int zoneId = story.landedZoneId();
    // Without a landed zone there is no place for the outbreak rumor. This check comes after the
    // news and flags so that the era opens all the same.
    if (zoneId <= 0) {
        return;
    }
    // Two draws are added so that middling lengths are likelier than extreme ones. At turn 1000,
    // draws of 120 and 300 give 1420, and the rumor is passed 1920.
    int ending = story.now() + story.randomFrom1(200);
    ending += story.randomFrom1(500);
    story.replaceZoneRumor(zoneId, kZoneRumorCrimsonPoxOutbreak, 1, ending + 500);
}

void KVEraTransition::openBroodEra(KVStoryEventPort& story) {
    const int now = story.now();
    // The region is the status of flag 9011, not its mere presence, so that flag must hold the
    // region's id before this era opens. The rumor, block 9026 and the name in the news all use
    // it.
    const int broodRegion = story.flagStatus(kBroodRegionFlag);
    story.leaveQuadrantRumor(broodRegion, kBroodAwakening, 1, -1);
    for (int pick = 0; pick < 3; ++pick) {
        const KVStoryQuadrant quadrant = story.randomActiveQuadrant();
        // A failed pick, or one that hits the brood's own region, is not drawn again. Anything
        // from zero to three sightings may result, and two picks may land on the same quadrant.
        if (!quadrant.found || quadrant.regionId == broodRegion) {
            continue;
        }
        story.leaveQuadrantRumor(quadrant.regionId, kBroodSightings, 0, now + story.randomFrom1(600) + 1200);
    }
    story.addBlock(KVStoryBlockPlace::Region, broodRegion, 9026, -1);
    story.setFlag(9012, 0);
    std::string news = kBroodNews;
    // The news text must keep its "%s": if find came back empty-handed, replace would throw
    // std::out_of_range.
    news.replace(news.find("%s"), 2, story.quadrantName(broodRegion));
    writeEraNews(story, news);
    story.setFlag(31, 1);
    story.removeFlag(32);
    story.removeFlag(33);
    story.setFlag(9008, 1);
    story.addBlock(KVStoryBlockPlace::Zone, -1, 9010, now + story.randomFrom1(1040) + 4160);
    story.addBlock(KVStoryBlockPlace::Region, -1, 9083, -1);
}

void KVEraTransition::openConsolidation(KVStoryEventPort& story) {
    // Flag 13 is a running balance between the two Coalition outcomes: this era adds 1 and
    // openDissension takes away 2, starting from nothing if unset. A first consolidation gives 1,
    // and a dissension after it gives -1.
    story.setFlag(13, story.flagSet(13) ? story.flagStatus(13) + 1 : 1);
    story.setFlag(KVStoryFlags::eraOccurredFlag(11), 1);
    // Both ends are included, so timers 2022, 2023, 2024 and 2025 are cleared, as in
    // openDissension.
    for (int timer = 2022; timer <= 2025; ++timer) {
        story.clearQuestTimer(timer);
    }
    writeEraNews(story, kConsolidationNews);
    // One draw serves both blocks, which keeps them 520 turns apart. At turn 1000 a draw of 300
    // puts block 10002 at 6500 and block 10008 at 5980.
    const int due = story.now() + story.randomFrom1(1500) + 5200;
    story.addBlock(KVStoryBlockPlace::Zone, -1, 10002, due);
    story.addBlock(KVStoryBlockPlace::Zone, -1, 10008, due - 520);
}

void KVEraTransition::openDissension(KVStoryEventPort& story) {
    story.setFlag(13, story.flagSet(13) ? story.flagStatus(13) - 2 : -2);
    story.setFlag(KVStoryFlags::eraOccurredFlag(12), 1);
    story.setFlag(10003, 0);
    story.setFlag(10004, 8);
    for (int timer = 2022; timer <= 2025; ++timer) {
        story.clearQuestTimer(timer);
    }
    writeEraNews(story, kDissensionNews);
    // Same timing as in openConsolidation, but with block 10004 as the later one and 10007 leading
    // it by 520 turns.
    const int due = story.now() + story.randomFrom1(1500) + 5200;
    story.addBlock(KVStoryBlockPlace::Zone, -1, 10004, due);
    story.addBlock(KVStoryBlockPlace::Zone, -1, 10007, due - 520);
}
