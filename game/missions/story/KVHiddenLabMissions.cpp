/*
 * Builds the two missions that lead from a secret informant to a hidden laboratory. They share an
 * opening that sets the sides, the type and the length, and then return to the zone where the
 * informant's channel is reached. States left by earlier play steer the route, while the lab and
 * the meeting place are stored for later use. Which ending the second mission gets is settled
 * while it is being built.
 */
#include "game/missions/story/KVHiddenLabMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryIds.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// This state and the double agent's are only read here, while the next two, for the lab and the
// meeting place, are only written.
constexpr int kOrbitalState = 5030;
constexpr int kDoubleAgentState = 5413;
constexpr int kHiddenLabZoneState = 5448;
constexpr int kMeetingZoneState = 5453;
constexpr int kSponsorStoryId = 5001;
constexpr int kHigherFeeId = 5404;
constexpr int kHigherFee = 100000;
constexpr int kLabLength = 1560;
constexpr const char* kInformantAlias = "Greywake";
constexpr const char* kHiddenLabScientist = "Chief Scientist Orvel Cantrey";

// Both missions side with the court and last the same; neither has a step at
// the start zone it first puts on the route.
void openLabMission(B& b, int type) {
    // The sides come first: the builders later ask for the faction worked for, and the zone that
    // replaces an unknown orbital depends on the sides too.
    b.takeCourtSides();
    b.storeType(type);
    b.endIn(kLabLength);
    b.home();
}

}  // namespace

void KVHiddenLabMissions::buildPullingTheThread(KVMissionFactory& factory) {
    B b(factory);
    openLabMission(b, 5402);
    // The zone is fetched before the text, which names its planet. Both listening steps are set
    // there, since the next zone is added only for the meeting.
    KVEMapZoneModel* source = b.rememberedZone(kOrbitalState);
    b.title("Pulling the Thread");
    b.text(
        "Our sponsor's intelligence comes from a mysterious source on %s. We are to arrange a meeting with this "
        "turncoat, though it may be a trap.",
        {source->getPlanetName()});
    b.segment(1, "Monitoring Chatter");
    b.step(11,
           T::fill("Spy over %s on the informant's channel to establish who he is and win his trust.",
                   {source->getPlanetName()}),
           T::fill("We intercept the messages signed %s.", {kInformantAlias}), 2, false, -1);
    b.editStep().winBlock(5410).write();
    b.segment(1, "Encrypted Channel");
    b.step(11, "Keep monitoring the vague messages until their meaning comes together.", "Secretly arrange a meeting",
           0, false, -1);
    b.editStep().winBlock(5411).write();
    // The meeting place is chosen with faction 0 instead of one of the mission's two sides, and
    // wilderness is ruled out because the step needs a spice hall.
    KVEMapZoneModel* hall = b.near(0, B::kNoWilderness);
    b.segment(11, "Across the Spice Plate");
    b.step(5405, T::fill("Meet the informant casually in the spice hall of %s.", {hall->getName()}), "", 0, false, -1);
    b.editStep().winBlock(5412).preBlock(5413).write();
    b.segment(1, "Weighty Bargain");
    // The sponsor's zone is added after the segment has begun but before the step, so the report
    // is still set there.
    b.contactZone(kSponsorStoryId, factory.getForFactionId());
    b.step(400, "Report to our sponsor: the informant promised the intelligence, perhaps at too high a price.", "", 0,
           false, -1);
    // Win and loss share one block, so the story goes on the same way however the report ends.
    b.editStep().winBlock(5415).lossBlock(5415).write();
}

void KVHiddenLabMissions::buildUndisclosedLocation(KVMissionFactory& factory) {
    B b(factory);
    // Id 5404 is the same mission with a better bargain. Both ids are stored as type 5403, so this
    // bonus, 100000 or 0, and the extra sentence are all that tell them apart.
    const int bonus = factory.getMissionId() == kHigherFeeId ? kHigherFee : 0;
    openLabMission(b, 5403);
    // The informant's blocks wait where the channel is reached: the remembered
    // orbital's zone, or the zone that stands in for it when none is known.
    KVEMapZoneModel* channel = b.rememberedZone(kOrbitalState);
    b.zoneBlock(channel->getId(), 5427, -1);
    b.planetBlock(channel->getPlanetId(), 5414, -1);
    b.title("Undisclosed Location");
    std::string text =
        "Against his own conditioning, a technologist risks everything to break the hold that the scientist and the "
        "rival princess have over a young woman he regards as his daughter. We must find the secret laboratory and "
        "hope the scientist is there.";
    if (bonus != 0) {
        // The sum is written out in the text, so it has to be changed together with kHigherFee.
        text += " By holding out on letting the scientist live, we negotiated a fee higher by 100,000.";
    }
    b.text(text);
    b.segment(1, "Encrypted Channel");
    b.step(11,
           T::fill("Spy over %s to send our sponsor's promise over the secret channel, and hope for the laboratory's "
                   "location in return.",
                   {channel->getPlanetName()}),
           T::fill("We puzzle out %s's cryptic answer.", {kInformantAlias}), 2, false, -1);
    b.editStep().winBlock(5416).write();
    KVEMapZoneModel* wilds = b.near(0, B::kWilderness);
    // Stores the lab's zone at building time. The sweep, the pinpointing and the assault all take
    // place there, as no zone is added until the ending.
    b.replaceState(kHiddenLabZoneState, wilds->getId());
    b.segment(1, "Sweeping Expedition");
    b.step(17, "Explore the surface until the laboratory is found.", "Discover clues of lab", 0, true, -1);
    b.editStep().winBlock(5418).write();
    b.segment(9, "Pinpoint Location");
    b.step(17, "The search narrows to the polar regions.",
           T::fill("We pinpoint the laboratory of %s.", {kHiddenLabScientist}), 0, true, -1);
    b.editStep().write();
    b.segment(1, "Lab Assault", kHiddenLabScientist);
    b.step(5406, "Lead a ground assault on the well-defended laboratory. It will be a battle of many stages.", "", 0,
           true, -1);
    // This win block is taken from the shared story ids and not written as a number, so it stays
    // equal to the value used under that name elsewhere.
    b.editStep().preBlock(5419).winBlock(KVStoryIds::kLabAssaultWinBlock).write();
    // The state is tested while the mission is being built, so a captain who turns double agent
    // afterwards still has the route to the sponsor.
    if (!b.hasState(kDoubleAgentState)) {
        KVEMapZoneModel* meeting = b.near(factory.getForFactionId(), B::kNoWilderness);
        b.replaceState(kMeetingZoneState, meeting->getId());
        b.segment(1, "Brilliance Still Burns");
        b.step(5415,
               T::fill("The scientist cannot be taken to the court heir's homeworld. Meet our sponsor at %s to decide "
                       "his fate.",
                       {meeting->getName()}),
               "", 0, false, -1);
        // Adds the bargained fee: 100000 for id 5404, and 0 for the plain mission, which leaves
        // the step's pay unchanged.
        b.editStep().winBlock(5423).addPayment(bonus).write();
    } else {
        KVEMapZoneModel* court = b.contactZone(kSponsorStoryId, factory.getForFactionId());
        b.segment(5, "Double Agent");
        b.step(5416,
               T::fill("Bring the scientist to the prince's court at %s instead, turning against our sponsor.",
                       {court->getName()}),
               "", 0, false, -1);
        // The prince's court pays the higher fee whichever id was asked for. The bonus is not
        // added to it, so a double agent who came through 5404 gets 100000 and not 200000.
        b.editStep().winBlock(5442).addPayment(kHigherFee).write();
    }
}
