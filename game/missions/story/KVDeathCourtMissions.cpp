/*
 * Builds the death-court missions, from winning over the judge to the agents' disappearance. Each
 * method opens through openCourtMission, picks zones, and adds segments and steps, editing a step
 * straight after adding it. The missions are linked by saved state: the first one stores the
 * court's zone, and the witness and petition missions return to it. Other state rows choose
 * between two tellings of a witness mission. The helpers at the top create the judge with her
 * traits and enmities, and hold the table behind the two ambush missions.
 */
#include "game/missions/story/KVDeathCourtMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kJudgeStoryId = 5302;
constexpr int kJudgeContactType = 24;
// Holds a zone id. buildDelayedSettlement writes it, and the two witness missions and the petition
// read it through rememberedZone.
constexpr int kCourtState = 5305;
// Only its presence counts: it turns the last witness from a man to protect into a target.
constexpr int kLastWitnessState = 5308;
// Only its presence counts, and it changes just the opening text of the witness mission.
constexpr int kFirstWitnessDeadState = 5342;
constexpr int kCourtLength = 1560;
constexpr const char* kJudgeName = "Judge Ilvara Sennet";
constexpr const char* kRivalHeir = "Lord Darrek Moth";
constexpr const char* kQuartermaster = "Quartermaster Nel Abray";
constexpr const char* kOfficer = "Officer Joss Tarrant";

struct Agent {
    const char* name;
    const char* sketch;
};
// agentPair names exactly the first two rows and the landing mission asks for two guests, while
// agentItems goes through the whole table. Adding or removing an agent means changing all of these
// together.
const Agent kAgents[] = {
    {"Sable Ivrin", "A quiet infiltrator who has never once been seen arriving, only leaving."},
    {"Corin Vask", "A former court guard turned assassin, patient and unremarkable by design."},
};

std::string agentPair() {
    // The first name is made a std::string because two plain C strings cannot be joined with +.
    // The result is "Sable Ivrin and Corin Vask".
    return std::string(kAgents[0].name) + " and " + kAgents[1].name;
}

// Adds one item per agent, where agentPair gives a single label for both. The caller passes the
// opposing faction, which is 0 when the agents vanish.
void agentItems(B& b, int againstFaction) {
    for (const Agent& agent : kAgents) {
        b.item(2, std::string("Agent ") + agent.name, agent.sketch, 2, b.contactFaction(), againstFaction);
    }
}

// Every death-court mission sides with the court and lasts the same.
void openCourtMission(B& b, int type) {
    // Sides are settled first. Callers read faction ids from the factory only after this helper
    // has returned.
    b.takeCourtSides();
    b.storeType(type);
    b.endIn(kCourtLength);
}

std::string againstName(B& b) {
    return factionName(b.factory().getAgainstFactionId());
}

// Gives the judge three fixed traits and a fourth whose trait id is the opposing faction's id. The
// contact must already have its database id, because each trait row refers to it.
void judgeTraits(B& b, int judgeId, int againstFaction) {
    for (int traitId : {15, 20, 33, againstFaction}) {
        KVEGameContactTraitModel* trait = KVEGameContactTraitModel::create();
        trait->setGameContactId(judgeId);
        trait->setTraitId(traitId);
        const int known = randomBelow(3);
        // Only a roll of 2 marks the trait as known; 0 and 1 leave it hidden. Each trait rolls for
        // itself, so she may start with some known and others not.
        trait->setCharacterKnows(known == 2 ? 1 : 0);
        b.db()->insertGameContactTrait(trait);
    }
}

// One direction of the judge's enmity with the rival house: any link the
// pair had that way gives way to it.
void courtEnmity(B& b, int fromId, int toId) {
    // The old link is removed before the new one is inserted, so the pair does not end up with two
    // links in this direction.
    b.db()->deleteGameContactLink(fromId, toId);
    KVEGameContactLinkModel* link = KVEGameContactLinkModel::create();
    link->setGameContactId1(fromId);
    link->setGameContactId2(toId);
    link->setLinkTypeId(1);
    link->setCharacterKnows(1);
    link->setCreatedTurn(1);
    const int spite = randomBelow(30);
    // The score starts at -30 and only goes lower. With randomBelow(30) giving 0 to 29 it ends
    // between -30 and -59; a spite of 12 gives -42.
    link->setLinkScore(-30 - spite);
    b.db()->insertGameContactLink(link);
}

// The judge, seated at the zone the mission starts at. A judge the save
// already holds is the one the court knows: she is not made twice.
void seatJudge(B& b, KVEMapZoneModel* zone) {
    // Leaving here skips everything below, so an existing judge keeps her zone, traits and links,
    // and her enmity is not rolled again.
    if (b.hasStoryContact(kJudgeStoryId)) return;
    KVMissionFactory& factory = b.factory();
    KVEGameContactModel* judge = KVEGameContactModel::create();
    judge->setContactId(kJudgeContactType);
    judge->setCreatedTurn(1);
    judge->setFactionId(factory.getForFactionId());
    judge->setFaceId(kJudgeStoryId);
    judge->setDisplayName(kJudgeName);
    judge->setContactRep(5);
    judge->setCharacterKnows(1);
    judge->addInfluence(62);
    judge->setMapZoneId(zone->getId());
    judge->setStoryContactId(kJudgeStoryId);
    // The id exists only once the contact is inserted. It is stored on the model at once because
    // the traits, the contact block and the links below all need it.
    judge->setId(b.insertStoryContact(judge));
    judgeTraits(b, judge->getId(), factory.getAgainstFactionId());
    b.contactBlock(judge->getId(), 5312, -1);
    factory.getMap()->linkContacts(judge, factory.getForFactionId());
    // The rival house's contact is looked up by story id, as its database id differs from that
    // constant.
    const int rivalId = b.db()->lookupGameContactByStoryId(B::kRivalHouseStoryId);
    // Enmity is stored per direction, so it takes two calls. Each rolls its own spite, and the two
    // may dislike each other to different degrees.
    courtEnmity(b, judge->getId(), rivalId);
    courtEnmity(b, rivalId, judge->getId());
}

// What differs between the two ambush missions; buildWarrantAmbush supplies the rest. The share
// flags are handed unchanged to the step calls.
struct Ambush {
    int type;
    const char* title;
    const char* text;       // 1 the planet the rival heir hides on
    const char* watchText;  // 1 the two agents; empty for none
    bool watchShare;
    int watchWin;  // 0: the watch is written back unchanged
    bool servedShare;
    int servedPre;
    bool returnShare;
    // Added to the payment of the final step; 0 adds nothing.
    int returnBonus;
};

const Ambush kAmbushes[] = {
    {5315, "Blood for Blood",
     "The rival heir hides on %s behind his house's guards. We wait in space with the death warrant for the moment "
     "he shows himself.",
     "%s surface with word of his movements.", true, 5326, false, 5330, false, 10000},
    {5317, "Relentless Hunt",
     "After the failed attempt the rival heir fled to %s. Our agents will flush him out again while we wait above "
     "with the warrant.",
     "", false, 0, true, 5370, true, 0},
};

// Mission 5317 gets the second row and any other id the first, so a new ambush needs a case here
// as well as a row. The reference points into the constant table and stays valid for the whole
// build.
const Ambush& ambushOf(int type) {
    return type == kAmbushes[1].type ? kAmbushes[1] : kAmbushes[0];
}

}  // namespace

// Three talks in a row: the judge near our own faction, the court near the rival's, then the court
// heir at home. The judge is seated before the texts send the player to her.
void KVDeathCourtMissions::buildDelayedSettlement(KVMissionFactory& factory) {
    B b(factory);
    openCourtMission(b, 5310);
    KVEMapZoneModel* bench = b.near(factory.getForFactionId(), B::kNoWilderness);
    seatJudge(b, bench);
    b.title("Delayed Settlement");
    b.text(
        "The judge on %s is about to settle her case against the rival heir. We must bring her new evidence and "
        "delay the settlement.",
        {bench->getPlanetName()});
    b.segment(1, "Painful Truth");
    b.step(2, T::fill("Convince the judge on %s to extend the case.", {bench->getPlanetName()}), "", 2, false, -1);
    b.editStep().winBlock(5313).write();
    KVEMapZoneModel* court = b.near(factory.getAgainstFactionId(), B::kNoWilderness);
    // Saved while the mission is being built, not when it is won. Later missions depend on this
    // row to find the same court again.
    b.replaceState(kCourtState, court->getId());
    b.segment(1, "Declaring Evidence");
    b.step(2, T::fill("Tell the court on %s of the judge's decision.", {court->getPlanetName()}), "", 0, false, -1);
    b.editStep().winBlock(5314).write();
    KVEMapZoneModel* home = b.home();
    b.segment(1, "Return to Council");
    b.step(2, T::fill("Report to the court heir on %s.", {home->getPlanetName()}), "", 0, false, -1);
    b.editStep().winBlock(5315).write();
}

void KVDeathCourtMissions::buildMoreThanMeetsTheEye(KVMissionFactory& factory) {
    B b(factory);
    openCourtMission(b, 5311);
    // The returned zone is not used; the call only sets where the builder stands before the
    // landing zone is picked.
    b.home();
    KVEMapZoneModel* drop = b.near(factory.getAgainstFactionId(), B::kNoWilderness);
    b.title("More Than Meets the Eye");
    b.text("Two stealth agents must be slipped into a %s system. We are to land them on %s unseen.",
           {againstName(b), drop->getPlanetName()});
    b.segment(7, agentPair(), agentPair());
    b.step(127,
           T::fill("The agents must move unseen by the %s authorities. Land them quietly on %s.",
                   {againstName(b), drop->getPlanetName()}),
           "", 2, false, -1);
    b.editStep().winBlock(5316).lossBlock(5317).write();
    // Two guests, one for each agent in the table.
    b.mission()->setRequiresGuest(2);
    agentItems(b, factory.getAgainstFactionId());
}

// Pickup near our own faction, then delivery to the remembered court. The saved state changes only
// the opening text; segments, steps and payment are the same either way.
void KVDeathCourtMissions::buildWitnessProtection(KVMissionFactory& factory) {
    B b(factory);
    openCourtMission(b, 5312);
    KVEMapZoneModel* pickup = b.near(factory.getForFactionId(), B::kNoWilderness);
    b.zoneBlock(pickup->getId(), 5318, -1);
    b.title("Witness Protection");
    if (b.hasState(kFirstWitnessDeadState)) {
        b.text(
            "One witness against the %s heir is already dead. The second must be hurried to the court before the "
            "assassins find her.",
            {againstName(b)});
    } else {
        b.text("The first witness against the %s heir is to be brought safely to the court.", {againstName(b)});
    }
    b.segment(6, "Quartermaster", kQuartermaster);
    b.step(5317, T::fill("The ship's quartermaster waits on %s to be picked up.", {pickup->getPlanetName()}), "", 2,
           false, -1);
    b.editStep().payment(12400).write();
    // The court picked in the first mission, not a new one, so the witness arrives where the case
    // is being heard.
    KVEMapZoneModel* court = b.rememberedZone(kCourtState);
    b.segment(7, "Quartermaster Delivered", kQuartermaster);
    b.step(5317,
           T::fill("Escort the quartermaster to the court of the %s case on %s and hand her to its security.",
                   {againstName(b), court->getPlanetName()}),
           "", 1, false, -1);
}

// One escort with two endings. If the last-witness state is set, the officer is delivered to his
// death; otherwise he is guarded until the court takes over. The pickup is the same in both.
void KVDeathCourtMissions::buildUnderGuard(KVMissionFactory& factory) {
    B b(factory);
    const bool lastTarget = b.hasState(kLastWitnessState);
    openCourtMission(b, 5313);
    KVEMapZoneModel* pickup = b.near(factory.getForFactionId(), B::kNoWilderness);
    b.title("Under Guard");
    if (lastTarget) {
        b.text(
            "The other witnesses were murdered and the last one is the %s heir's final target. We deliver him to "
            "the court only for him to die there.",
            {factionShortName(factory.getAgainstFactionId())});
    } else {
        b.text("Only one witness remains, and he must be kept safe until he testifies.");
    }
    b.segment(6, "Officer's Tale", kOfficer);
    b.step(120,
           T::fill("The ship's officer waits under guard on %s. Escort him to the court of the %s case.",
                   {pickup->getPlanetName(), againstName(b)}),
           "", 2, false, -1);
    b.editStep().winBlock(5319).write();
    // Fetched before the branch because both endings take place at the court, even though only one
    // text names its planet.
    KVEMapZoneModel* court = b.rememberedZone(kCourtState);
    if (lastTarget) {
        b.segment(10, "Into the Waiting Jaws", kOfficer);
        b.step(5318,
               T::fill("Deliver the officer to %s, where security and our two agents wait. Beat off the %s assassins "
                       "so that the agents can do the killing.",
                       {court->getPlanetName(), againstName(b)}),
               "", 1, false, -1);
    } else {
        b.segment(10, "Safe Delivery", kOfficer);
        b.step(5318, T::fill("Guard the officer until the security of the %s court takes over.", {againstName(b)}), "",
               1, false, -1);
    }
    // Placed after the branch, so the pre block goes to whichever ending was just added.
    b.editStep().preBlock(5320).write();
}

void KVDeathCourtMissions::buildDeathCourtPetition(KVMissionFactory& factory) {
    B b(factory);
    openCourtMission(b, 5314);
    // The text names no planet, so the zone is dropped; the call moves the builder to the court
    // for the first step.
    b.rememberedZone(kCourtState);
    b.title("Death Court Petition");
    b.text("With every witness dead, the court heir and the judge accuse the rival heir before the death court.");
    // Both segments use this one string, so the warrant demanded and the warrant handed over bear
    // the same name.
    const std::string warrant = std::string("Death Warrant for ") + kRivalHeir;
    b.segment(2, "Demand Retribution", warrant);
    b.step(5319, "Stand before the death court and demand a death warrant for the rival heir.", "", 2, false, -1);
    KVEMapZoneModel* home = b.home();
    b.segment(3, "Death in Hand", warrant);
    b.step(104,
           T::fill("Our quartermaster waits on %s to take the warrant in hand and see it carried to the %s court.",
                   {home->getPlanetName(), againstName(b)}),
           "", 0, false, -1);
}

void KVDeathCourtMissions::buildWarrantAmbush(KVMissionFactory& factory) {
    B b(factory);
    // The row is chosen by mission id, and its own type is then stored. An id other than 5317 is
    // therefore stored as 5315.
    const Ambush& ambush = ambushOf(factory.getMissionId());
    openCourtMission(b, ambush.type);
    // Watch, blockade and attack all use this one hideout. No other zone is picked until the
    // return home.
    KVEMapZoneModel* hideout = b.near(factory.getAgainstFactionId(), B::kNoWilderness);
    b.title(ambush.title);
    b.text(ambush.text, {hideout->getPlanetName()});
    b.segment(1, "Warrant Watch");
    b.step(11,
           T::fill("Spy from orbit over %s for communications that betray the target's movements around %s.",
                   {hideout->getPlanetName(), hideout->getName()}),
           T::fill(ambush.watchText, {agentPair()}), 2, ambush.watchShare, -1);
    {
        B::StepEdit edit = b.editStep();
        // For 5317 the value is 0 and no win block is set; 5315 sets 5326.
        if (ambush.watchWin != 0) edit.winBlock(ambush.watchWin);
        edit.write();
    }
    b.segment(9, "Waiting Snare");
    b.step(12, T::fill("Blockade %s and catch him when he runs.", {hideout->getPlanetName()}),
           "The rival heir's ship rises from the surface!", 1, true, -1);
    b.segment(1, "Warrant Served", kRivalHeir);
    b.step(5131, "Attack at once, or wait for another blockade.", kRivalHeir, 1, ambush.servedShare, -1);
    // Both ambushes add the same 100000 here and differ only in the pre block, 5330 or 5370.
    b.editStep().altCount(4).addPayment(100000).preBlock(ambush.servedPre).write();
    b.home();
    b.segment(1, "Revenge in Blood");
    b.step(5324, "Return to the court with the rival's blood on our hands.", "", 0, ambush.returnShare, -1);
    // The win block is the same for both missions, but only 5315 adds a bonus, 10000.
    b.editStep().winBlock(5372).addPayment(ambush.returnBonus).write();
}

void KVDeathCourtMissions::buildVanishingAct(KVMissionFactory& factory) {
    B b(factory);
    openCourtMission(b, 5316);
    b.home();
    // Faction 0 stands for no house, which is why the step text can call the refuge independent.
    KVEMapZoneModel* refuge = b.near(0, B::kNoWilderness);
    b.title("Vanishing Act");
    b.text("The two agents leave the court heir's service. We are to help them disappear.");
    b.segment(7, agentPair(), agentPair());
    b.step(129,
           T::fill("Help the agents slip out of the district to %s, an independent zone.", {refuge->getPlanetName()}),
           "", 2, false, -1);
    b.editStep().winBlock(5331).lossBlock(5332).write();
    // The agents are fleeing from service and not working against a house, so their items carry 0
    // as the opposing faction.
    agentItems(b, 0);
}
