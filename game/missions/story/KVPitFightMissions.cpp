/*
 * Builds one of four pit fight missions from a table row chosen by mission id: a bout in an arena
 * near the contact, then a return home for the purse. The arena's zone is also given a festival,
 * kept as a rumor on the zone, which sets the time frame of the mission. The festival is stored
 * after the steps are built, and its end turn then becomes the mission's end turn, or the least it
 * can be.
 */
#include "game/missions/story/KVPitFightMissions.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kArenaAction = 2214;
constexpr int kFestivalRumor = 18;
constexpr int kFestivalOverBlock = 2204;

// One row holds everything in which the bouts differ. The arena step pays nothing and the purse is
// paid on the return step, so a crew has to report back to earn it.
struct Bout {
    int type;
    const char* title;
    const char* text;
    const char* arenaSegment;
    const char* arena;  // 1 the short name of the arena's faction, 2 its planet
    int preBlock;       // 0 none
    int winBlock;
    int lossBlock;
    const char* returnSegment;
    int returnAction;
    const char* returnTitle;  // 1 the sponsor's full name
    int returnWinBlock;
    int purse;
    bool atLeastTheDeadline;  // the end turn is never before the deadline roll
};

const Bout kBouts[] = {
    {2210, "First Blood", "The spice festival has begun at %s, and %s has sent word: we fight for her in the pits.",
     "Real Savagery",
     "The pits are illegal and %s security must never learn of them. We slip into the arena on %s with our fighters.",
     2223, 2210, 2211, "Prize Fighter Returns", 2231, "We return to %s with news of our first bout.", 2218, 65000,
     false},
    {2211, "Second Blooding",
     "A new festival fills %s with spice and noise, and the pits are open again. %s's combat team is known now.",
     "Blood in the Arena",
     "Our name draws a crowd, and %s security draws closer too. We must fight our bout without being caught.", 0, 2212,
     2213, "Returning Champions", 2231, "We return to %s with news of the second bout.", 2219, 80000, true},
    {2212, "Semi-Finals Bout",
     "The festival at %s has taken over the spice halls. %s has chosen us as her combatants for the semi-finals.",
     "High Stakes Pit", "The stakes are high and %s security is everywhere. We must reach the arena unseen.", 0, 2214,
     2215, "Champions Rising", 2231, "We return to %s with news of the semi-final.", 2220, 110000, false},
    {2213, "Bloodsport Champions",
     "At %s the festival hosts the single championship fight. %s warns us: the final is where betrayals happen.",
     "Final Blood", "The championship draws every eye, %s security's among them. We enter the arena one last time.", 0,
     2216, 2217, "Badge of Honor", 2232, "We return to our sponsor as champions of the pits.", 2231, 160000, false},
};

const Bout& boutOf(int type) {
    for (const Bout& bout : kBouts) {
        if (bout.type == type) return bout;
    }
    // An unknown mission id gets the first bout, and build() then stores that bout's type, so the
    // stored type and the texts agree.
    return kBouts[0];
}

// The festival at the arena: its rumor replaces any the zone had, its
// market is forgotten, and a block plays when it is over.
void holdFestival(B& b, KVEMapZoneModel* arena, int endTurn) {
    KVERumorZoneModel* old = b.db()->readRumorZone(arena->getId());
    // A row id of -1 means that the zone had no rumor. The deletion goes by the rumor's own id,
    // not the zone's, and comes before the insert so that the new festival isn't removed with the
    // old rumor.
    if (old->getId() != -1) b.db()->deleteRumorZone(old->getId());
    KVERumorZoneModel* rumor = KVERumorZoneModel::create();
    rumor->setMapZoneId(arena->getId());
    rumor->setRumorType(kFestivalRumor);
    rumor->setTurnStarted(b.turn());
    rumor->setTurnEnding(endTurn);
    rumor->setCharacterKnows(1);
    rumor->setCharacterIgnored(0);
    rumor->setAltId(0);
    rumor->setAltCount(0);
    rumor->setGameContactId(0);
    b.db()->insertRumorZone(rumor);
    b.db()->deleteGameZoneEconByMapZone(arena->getId());
    // The block is set for the turn on which the rumor ends, so both must be given the same
    // endTurn.
    b.zoneBlock(-1, kFestivalOverBlock, endTurn);
}

}  // namespace

void KVPitFightMissions::build(KVMissionFactory& factory) {
    B b(factory);
    const Bout& bout = boutOf(factory.getMissionId());
    b.storeType(bout.type);
    // The sponsor's side is used for both factions, while the arena below belongs to a faction
    // drawn separately.
    factory.setAgainstFactionId(factory.getForFactionId());
    const int festivalFaction = randomFrom1(9);
    KVEMapZoneModel* arena = b.near(festivalFaction, B::kNoWilderness);
    b.title(bout.title);
    b.text(bout.text, {arena->getName(), factory.contactDisplayName()});
    b.segment(1, bout.arenaSegment);
    b.step(kArenaAction, T::fill(bout.arena, {factionShortName(arena->getFactionId()), arena->getPlanetName()}), "", 2,
           false, -1);
    {
        B::StepEdit edit = b.editStep();
        // A preBlock of 0 means none, so the field is left untouched; among the four bouts just
        // the first sets one.
        if (bout.preBlock != 0) edit.preBlock(bout.preBlock);
        edit.winBlock(bout.winBlock).lossBlock(bout.lossBlock).payment(0).write();
    }
    // The returned zone isn't needed because the return text names the sponsor, but the call must
    // stay: it makes home the place of the segment that follows.
    b.home();
    b.segment(1, bout.returnSegment);
    b.step(bout.returnAction, T::fill(bout.returnTitle, {factory.contactFullName()}), "", 0, false, -1);
    b.editStep().winBlock(bout.returnWinBlock).payment(bout.purse).write();
    const int spread = randomFrom1(800);
    // With a spread of 1 to 800 the festival lasts 2081 to 2880 turns. On turn 1000 a spread of
    // 300 ends it on turn 3380.
    const int festivalEnd = b.turn() + spread + 2080;
    holdFestival(b, arena, festivalEnd);
    int endTurn = festivalEnd;
    // The deadline is rolled for the second bout alone. If the festival ends on turn 3380 and the
    // roll gives 3500, the mission runs to 3500 while the festival still ends on 3380; a roll of
    // 3000 leaves both at 3380.
    if (bout.atLeastTheDeadline) endTurn = std::max(festivalEnd, factory.rollEndTurn());
    b.mission()->setEndTurn(endTurn);
}
