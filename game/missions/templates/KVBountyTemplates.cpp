#include "game/missions/templates/KVBountyTemplates.h"

#include <string>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kBountyWildernessFilter = 9;
constexpr int kAssaultAction = 8;

// A bounty's build: the capture coin, the fugitive's label and name and the
// pronoun coin, drawn in that order after the type and the edict.
struct BountyBuild : KVTemplateBuild {
    BountyBuild(KVMissionFactory& f, int type) : KVTemplateBuild(f) {
        mission()->setMissionType(type);
        mission()->setRequiresEdict(1);
        capture = randomCoin();
        label = f.flavourWord(KVMissionIds::kFugitivePool, 0, 0);
        name = randomFamilyName(rival());
        female = randomCoin();
    }
    bool capture = false;
    std::string label;
    std::string name;
    bool female = false;

    std::string he() const { return female ? "she" : "he"; }
    std::string him() const { return female ? "her" : "him"; }
    std::string his() const { return female ? "her" : "his"; }
    std::string wanted() const { return label + " " + name; }
    std::string rivalShort() const { return factionShortName(rival()); }
    std::string contactShort() const { return factionShortName(contactFaction()); }
    void describe(const std::string& title, const std::string& desc) {
        mission()->setMissionTitle(title);
        mission()->setMissionDesc(desc);
    }
    void add(int segmentType, const std::string& segmentTitle, int actionId, const std::string& title,
             const std::string& text, int knows, int against) {
        segment(segmentType, segmentTitle, wanted());
        step(actionId, title, text, knows, false, against);
    }
    // The capture's last leg: the fugitive delivered at the start zone.
    void returnToJustice() {
        homeZone();
        add(5, "Returned to Justice", 200,
            T::fill("%s will learn the full reach of retribution justice as %s is brought back to %s in chains to "
                    "face %s justice. Retribution justice knows little mercy.",
                    {name, he(), factory().contactFullName(), contactShort()}),
            "", 1, rival());
    }
};

void urbanBounty(KVMissionFactory& f) {
    BountyBuild b(f, 580);
    KVEMapZoneModel* z1 = b.zoneNear(b.rival());
    const std::string opening =
        T::fill("The known %s %s has been spotted hiding in and around the spice hall in the %s faction holding of %s.",
                {b.label, b.name, b.rivalShort(), z1->getName()});
    if (b.capture) {
        b.describe("Urban Catch",
                   opening + T::fill(" We must apprehend the criminal and bring %s back to face justice.", {b.him()}));
    } else {
        b.describe("Urban Tombstone",
                   opening + T::fill(" The death warrant is signed and we must put %s in an early grave to show the "
                                     "strength of %s justice.",
                                     {b.name, b.contactShort()}));
    }
    b.add(1, "Among the Habs", 700,
          T::fill("Clearly out of options, %s is lurking among the shadows of the spice hall and hab stacks on %s. We "
                  "need to pinpoint %s location without tipping our hand.",
                  {b.name, z1->getPlanetName(), b.his()}),
          T::fill("the name of the disreputable boarding house where %s is camping", {b.name}), 2, -1);
    if (b.capture) {
        b.add(4, "Chains Descending", kAssaultAction,
              T::fill("%s %s has managed to hire some local muscle for protection. Such scum are not likely to blink "
                      "when shown an Edict and warrant, but we have every right to gun them down if they stand in our "
                      "way. ",
                      {b.label, b.name}),
              "", 0, b.rival());
        b.returnToJustice();
        return;
    }
    b.add(1, "Death Comes to Call", kAssaultAction,
          T::fill("%s %s has managed to hire some local muscle for protection. Edict and death warrant in hand, we are "
                  "within our rights to go in shooting. Killing %s and %s bodyguards will set the best example.",
                  {b.label, b.name, b.name, b.his()}),
          "", 0, b.rival());
}

void wildernessBounty(KVMissionFactory& f) {
    BountyBuild b(f, 581);
    KVEMapZoneModel* z1 = b.zoneNear(b.rival());
    const std::string opening = T::fill(
        "The wanted %s %s has gone to ground and disappeared somewhere into the wilderness. But a trace of a "
        "trail has been reported in the %s faction holding of %s.",
        {b.label, b.name, b.rivalShort(), z1->getName()});
    if (b.capture) {
        b.describe("Wilds Bolthole", opening + T::fill(" We must relentlessly hunt down the criminal and bring %s back "
                                                       "to face justice.",
                                                       {b.him()}));
    } else {
        b.describe("Wilderness Tombstone",
                   opening + T::fill(" We must relentlessly hunt down the criminal and carry out a merciless execution "
                                     "to show the strength of %s justice.",
                                     {b.contactShort()}));
    }
    b.add(1, "Nose to the Ground", 702,
          T::fill("%s spent some time hiding in the shadows of the spice hall on %s. We need to pick up %s trail from "
                  "the faction holding's underbelly.",
                  {b.name, z1->getPlanetName(), b.his()}),
          T::fill("the destination of the smuggler ship %s left on", {b.name}), 2, -1);
    KVEMapZoneModel* z2 = b.zoneNear(b.rival());
    b.add(1, "Grim Hunt", 700,
          T::fill("%s headed to %s aboard a smuggler's ship. We have picked %s trail and now need to follow it to "
                  "completion. Someone in the spice hall, starport or criminal underground can reveal %s' next "
                  "destination.",
                  {b.name, z2->getPlanetName(), b.his(), b.name}),
          T::fill("the tell-tale wilderness charts %s bought before leaving port", {b.name}), 0, -1);
    f.addZoneNearFaction(0, kBountyWildernessFilter);
    KVEMapZoneModel* z3 = f.lastRouteZone();
    b.add(1, "Wilderness Seek", 17,
          T::fill("%s are sprawling wilderness. It will take time to survey the area to pinpoint %s's location, but %s "
                  "will not escape our search.",
                  {z3->getName(), b.name, b.he()}),
          T::fill("Uncover %s's wilderness haunt", {b.name}), 0, -1);
    if (b.capture) {
        b.add(4, "Binding", kAssaultAction,
              T::fill("%s %s has hired some indie muscle for protection. Out here in the wilds, an edict and capture "
                      "warrant are meaningless, so this will come to a bloody conclusion.",
                      {b.label, b.name}),
              "", 0, b.rival());
        b.returnToJustice();
        return;
    }
    b.add(1, "Feral Killing", kAssaultAction,
          T::fill("%s %s has hired some indie muscle for protection. Out here in the wilds, an edict and death warrant "
                  "may be meaningless, but have the right to kill %s and %s bodyguards to set the best example.",
                  {b.label, b.name, b.name, b.his()}),
          "", 0, b.rival());
}

}  // namespace

void KVBountyTemplates::build(KVMissionFactory& factory, int missionType) {
    if (missionType == KVMissionIds::kUrbanBounty) {
        urbanBounty(factory);
    } else if (missionType == KVMissionIds::kWildernessBounty) {
        wildernessBounty(factory);
    } else if (missionType >= 582 && missionType <= 585) {
        // Marked only: with no step the mission is never offered.
        factory.getMission()->setMissionType(missionType);
        factory.getMission()->setRequiresEdict(1);
    }
}
