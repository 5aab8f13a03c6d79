/*
 * Builds special missions as chains of segments and steps on a KVStoryBuild over the caller's
 * factory. A builder stores the type and sets the factions, then picks zones and adds the segments
 * and steps played there, editing each step right after adding it. The factions and the search
 * range live in the factory, so they have to be set before the helpers and zone picks that read
 * them. The deadline comes either from endIn with a fixed length or from a closing rollEnd.
 * Builders that serve two missions choose a table row by mission id and share the rest of the
 * code.
 */
#include "game/missions/story/KVPirateClientMissions.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVEShipComponentModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kZudorBand = 11;
constexpr int kRoviruXenos = 51;
constexpr int kPirateHaunt = 7;
constexpr int kPirateLength = 1560;
constexpr int kStashRumor = 8;
constexpr int kStashRumorArea = 9;
constexpr int kStashPasses = 4;
constexpr int kDuduz = 9;

// ---- Clients in flight

struct ClientFlight {
    int type;
    const char* title;
    const char* text;  // 1 the refuge's faction name; 8009 only: 2 the refuge zone
    const char* segment;
    const char* client;
    const char* step;  // 8009: 1 planet; 9004: 1 faction name, 2 planet
    int payment;
    int winBlock;
    const char* itemDesc;
};

// buildClientFlight picks these rows by index, so 8009 must stay first and 9004 second. The slots
// differ too: the text of 8009 takes the faction name alone, that of 9004 the faction name and the
// zone, and the step texts follow the same split between one and two values.
const ClientFlight kFlights[] = {
    {8009, "Sudden Departure",
     "A client must leave his home at once, before a mysterious pox reaches him, and hires us to move him to a "
     "holding of the %s.",
     "A New Home", "Dask Tormund", "Our client starts again on %s, far from the pox.", 120000, 8016,
     "An Ex-Mercenary fleeing his home to avoid a mysterious pox."},
    {9004, "Hasty Exit",
     "A client must leave his home at once and hires us to move him and his research to a %s holding at %s.",
     "New Laboratory", "Doctor Emrys Quill",
     "Our client sets up a new laboratory under %s protection on %s and starts again.", 160000, 9013,
     "A self-proclaimed 'xenologist' and researcher of the xeno."},
};

// The holding's faction for a flight from where the ship is landed, or a
// random faction's when it is in space.
void sudden8009Factions(B& b) {
    KVMissionFactory& factory = b.factory();
    // A landed zone id of 0 stands for a ship in space, so it must not be looked up as a zone.
    const int landed = factory.getMap()->getLandedZoneId();
    int faction = 0;
    if (landed != 0) {
        faction = b.db()->readMapZone(landed)->getFactionId();
    } else {
        faction = randomFrom1(9);
    }
    // Both sides get the same faction: the refuge is sought among the for faction's zones, and
    // clientLeg marks the client with the against faction.
    factory.setAgainstFactionId(faction);
    factory.setForFactionId(faction);
}

// Adds the one segment both flights share, with the client as an item to carry. It reads the
// against faction from the factory, so the caller has to set the factions first, and the refuge
// has to be picked before the call because stepTitle names it.
void clientLeg(B& b, const ClientFlight& flight, const std::string& stepTitle) {
    b.segment(1, flight.segment, flight.client);
    b.step(124, stepTitle, "", 2, false, -1);
    // The table's payment replaces whatever the step carried, unlike the stash deliveries, which
    // add to it.
    b.editStep().payment(flight.payment).winBlock(flight.winBlock).write();
    // The draw is shifted by 4, so a draw of 0 gives 4 and a draw of 3 gives 7.
    const int legal = randomBelow(4) + 4;
    const int against = b.factory().getAgainstFactionId();
    b.item(2, flight.client, flight.itemDesc, legal, against, against);
}

// ---- The smuggler's stashes

const char* const kDeliveryTitles[kStashPasses] = {"Spoils of War", "Spoils of War", "Blood Money", "Rich Profits"};

int stashResource() {
    // All three coins are tossed before any is looked at, so each call uses the same number of
    // draws. With fair coins, 45 comes up in five cases of eight (four through c3, one when all
    // fail), 38 in two and 42 in one.
    const bool c1 = randomCoin();
    const bool c2 = randomCoin();
    const bool c3 = randomCoin();
    if (c3) return 45;
    if (c2) return 38;
    if (c1) return 42;
    return 45;
}

int cargoSpace(KVMissionFactory& factory) {
    KVMapShipSprite* ship = factory.getMap()->getShipSprite();
    // Without a ship or its component summary the hold counts as 0, and paidUnits then pays for
    // exactly the units of the stash.
    if (ship == nullptr || ship->getComponentSummary() == nullptr) return 0;
    return ship->getComponentSummary()->getHoldsCargo();
}

// Adds one stash as two segments, a pickup in the wilderness and a sale at a market. The good and
// the units are drawn once and used by both, so the load picked up is the load delivered.
void stashPass(B& b, int pass) {
    KVMissionFactory& factory = b.factory();
    const int resource = stashResource();
    KVEMapZoneModel* stash = b.near(0, B::kWilderness);
    const int units = randomFrom1(20) + 20;
    const std::string good = resourceName(resource);
    // A roomy hold raises the pay alone; the texts and both segment counts keep the plain units.
    const int paid = KVPirateClientMissions::paidUnits(units, cargoSpace(factory));
    const int price = resourceBasePrice(resource);
    b.segment(11, good + " Pickup", good);
    b.step(32,
           T::fill("The smuggler's stash of %s units of %s waits at %s. Collect it and deliver it promptly.",
                   {T::number(units), good, stash->getName()}),
           "", pass == 1 ? 2 : 0, false, -1);
    b.countSegment(units);
    B::StepEdit pickup = b.editStep();
    // The pickup keeps half of the payment that step() gave it, rounded down by the integer
    // division: 5001 becomes 2500.
    pickup.altId(resource).payment(pickup.currentPayment() / 2).write();
    // The market comes from the rumor quadrant that buildStockpiledForRiches sets before its first
    // pass. last() below fetches the zone this call added, so no other zone may be added in
    // between.
    factory.addRumorQuadrantZone(-1, kStashRumorArea, 6);
    factory.setRange(3);
    KVEMapZoneModel* market = b.last();
    b.segment(11, kDeliveryTitles[pass - 1], good);
    b.step(31,
           T::fill("The load of %s is promised to %s merchants at %s.",
                   {good, factionShortName(market->getFactionId()), market->getName()}),
           "", pass == 1 ? 1 : 0, false, -1);
    const int value = paid * price;
    // The sale brings five eighths of the goods' base value, cut to a whole number: 40 paid units
    // at a price of 100 are worth 4000 and add 2500 to the delivery's payment.
    const int sale = static_cast<int>(static_cast<float>(value) * 1.25f * 0.5f);
    B::StepEdit delivery = b.editStep();
    delivery.altId(resource).addPayment(sale).write();
    b.countSegment(units);
}

// ---- Searches that wake xenoforms

struct XenoSearch {
    int type;
    const char* title;
    const char* text;  // 1 the zone searched
    const char* searchSegment;
    const char* search;  // 1 planet
    const char* searchText;
    const char* fightSegment;
    const char* fight;
    int preBlock;
    int lossBlock;
    int winBlock;
    int floor;
    int spread;
};

// buildXenoSearch tests for the second row's type and falls back to the first, so the order of the
// rows matters. The 9013 row also decides whether the closing report is added.
const XenoSearch kSearches[] = {
    {9010, "Expedition Discovery",
     "A retired explorer lost his expedition at %s on the edge of a discovery. The xeno spores they found were not "
     "empty. Kill the killers and recover the artifacts.",
     "Spore Hunt", "Land at the last reported surface location of the camp on %s.",
     "After locating the camp, we find the spore dig", "Not So Empty Spores",
     "Boiling out of the spore hive that the expedition disturbed come xenoforms of a kind we've never before seen!",
     9018, 9019, 9020, 300000, 30000},
    {9013, "Lost Mining Crew",
     "A prospector lost contact with a veteran mining crew on the trail of a motherlode at %s. Search the zone for "
     "any trace of them.",
     "Experienced Diggers", "No exact location is known. Search the wilderness of %s thoroughly.",
     "Rigorous surveying discovers the crevasse", "Xeno Pour Forth!",
     "Boiling out of the crevasse are xenoforms of a kind we've never before seen! There is no Kambrinite here, only "
     "death.",
     9023, 9024, 9025, 150000, 10000},
};

// A payment below the floor is raised to it plus a draw of the spread.
void raiseToFloor(B::StepEdit& edit, int floor, int spread) {
    // A payment equal to the floor is left alone. With floor 300000 and spread 30000, a payment of
    // 200000 and a draw of 12000 give 312000, while 310000 stays as it is. The edit is changed but
    // not written, so the caller has to call write().
    if (edit.currentPayment() >= floor) return;
    const int extra = randomFrom1(spread);
    edit.payment(floor + extra);
}

}  // namespace

int KVPirateClientMissions::paidUnits(int units, int cargoSpace) {
    // Returning here for a hold of 0 or one no larger than the stash means the factor below is
    // worked out just for roomier holds.
    if (units >= cargoSpace) return units;
    // A tenth of the hold is left out of account and the factor stops at 1.75. For 30 units, a
    // hold of 45 gives 1.35 and 40 paid units, a hold of 80 is capped and gives 52, and a hold of
    // 32 gives 0.96, which falls back to 30.
    const float f = std::min(static_cast<float>(cargoSpace) / static_cast<float>(units) * 0.9f, 1.75f);
    return f > 1.0f ? static_cast<int>(f * static_cast<float>(units)) : units;
}

void KVPirateClientMissions::buildPiratesBehindEveryZore(KVMissionFactory& factory) {
    B b(factory);
    factory.setForFactionId(kPirateHaunt);
    factory.setAgainstFactionId(kZudorBand);
    b.storeType(6602);
    // The fixed length set here is the mission's deadline; there is no rollEnd at the end of this
    // builder.
    b.endIn(kPirateLength);
    b.title("Pirates Behind Every Zore");
    b.text(
        "A band of pirates disrupts the trading network based off %s and targets the operations of %s, the %s. We "
        "must hunt down their leadership, starting with their two raiding ships.",
        {factory.startZone()->getPlanetName(), factory.contactDisplayName(), factory.contactTitle()});
    // The range has to be set before the four near() calls that pick the campaign's zones.
    factory.setRange(2);
    // Each near() call comes before the segments set at its zone. The patrol and the ship fight
    // that follow both take place at this one, and the same pairing repeats for the second ship
    // and for the two bases.
    KVEMapZoneModel* first = b.near(kPirateHaunt, B::kNoWilderness);
    b.segment(9, "Protective Patrol");
    b.step(
        10,
        T::fill("Patrol over %s until the pirate ship is caught in the act, then fight it.", {first->getPlanetName()}),
        "Catching the Zudor in the act, we swoop in to strike", 2, true, -1);
    b.segment(10, "First Strike");
    b.step(6603, T::fill("Cornered, the pirates must fight in the void above %s.", {first->getPlanetName()}), "", 1,
           false, kZudorBand);
    b.editStep().altCount(3).write();
    KVEMapZoneModel* second = b.near(kPirateHaunt, B::kNoWilderness);
    b.segment(9, "Guard Duty");
    b.step(10,
           T::fill("The second pirate ship haunts the lanes near %s. Patrol until it is pinned down.",
                   {second->getPlanetName()}),
           "Cornering the second Zudor ship, we strike!", 1, true, -1);
    b.segment(10, "Fleet Defeat");
    b.step(6604, "Destroying the second ship ends the pirates' direct attacks on the network.", "", 1, false,
           kZudorBand);
    b.editStep().altCount(3).preBlock(6620).write();
    KVEMapZoneModel* base = b.near(kPirateHaunt, B::kWilderness);
    b.segment(9, "Ground Hunt");
    b.step(17,
           T::fill("The well-funded pirates keep a secret base on %s. Find it and raid it.", {base->getPlanetName()}),
           "Discovering the Zudor base, we strike!", 0, true, -1);
    b.segment(1, "Descending Judgment");
    b.step(8, T::fill("A ground assault on %s to wipe out the base.", {base->getPlanetName()}), "", 0, false,
           kZudorBand);
    // The payment is set to 0, so winning this raid pays nothing by itself; the final assault does
    // the same.
    b.editStep().preBlock(6621).winBlock(6622).lossBlock(6623).payment(0).altCount(5).write();
    KVEMapZoneModel* hideout = b.near(kPirateHaunt, B::kWilderness);
    b.segment(9, "Chase to Ground");
    b.step(17,
           T::fill("The first raid revealed a second base on %s, and faction agents behind the pirates.",
                   {hideout->getPlanetName()}),
           "Discover the corsair's hidden base", 0, true, -1);
    b.editStep().preBlock(6631).write();
    b.segment(1, "Final Assault");
    // The last fight is set against faction 3 and not the Zudor band, in keeping with the story:
    // the pirates turn out to be agents of a faction in disguise.
    b.step(8, "The faction agents disguised as pirates fight to the death.", "", 0, false, 3);
    b.editStep().preBlock(6624).winBlock(6625).lossBlock(6626).altCount(5).payment(0).write();
}

void KVPirateClientMissions::buildClientFlight(KVMissionFactory& factory) {
    B b(factory);
    // Just 9004 is tested for; any other mission id builds 8009.
    if (factory.getMissionId() == kFlights[1].type) {
        const ClientFlight& flight = kFlights[1];
        b.storeType(flight.type);
        // This 0 also ends up on the client's item, since clientLeg reads the against faction back
        // from the factory.
        factory.setAgainstFactionId(0);
        factory.setForFactionId(kDuduz);
        KVEMapZoneModel* refuge = b.storyZone(6104, kDuduz);
        const std::string holder = factionName(factory.getForFactionId());
        b.title(flight.title);
        b.text(flight.text, {holder, refuge->getName()});
        clientLeg(b, flight, T::fill(flight.step, {holder, refuge->getPlanetName()}));
        b.rollEnd();
        return;
    }
    const ClientFlight& flight = kFlights[0];
    b.storeType(flight.type);
    b.endIn(kPirateLength);
    // This has to come before the text, the refuge and clientLeg, which all read the faction it
    // chooses.
    sudden8009Factions(b);
    factory.setRange(2);
    b.title(flight.title);
    b.text(flight.text, {factionName(factory.getForFactionId())});
    KVEMapZoneModel* refuge = b.near(factory.getForFactionId(), B::kNoWilderness);
    clientLeg(b, flight, T::fill(flight.step, {refuge->getPlanetName()}));
}

void KVPirateClientMissions::buildStockpiledForRiches(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(9008);
    factory.setAgainstFactionId(kRoviruXenos);
    factory.setForFactionId(b.contactFaction());
    // The quadrant must be in place before the zones are added from it, here and in every stash
    // pass.
    factory.setRumorQuadrant(b.db()->readRumorQuadrantByType(kStashRumor));
    factory.addRumorQuadrantZone(-1, kStashRumorArea, B::kNoWilderness);
    factory.setRange(3);
    b.title("Stockpiled for Riches");
    b.text(
        "A smuggler stocked up on weaponry and ship components ahead of the xeno brood. She gives us her stashes "
        "to deliver at a high profit.");
    for (int pass = 1; pass <= kStashPasses; ++pass) stashPass(b, pass);
    b.rollEnd();
}

void KVPirateClientMissions::buildXenoSearch(KVMissionFactory& factory) {
    B b(factory);
    const XenoSearch& search = factory.getMissionId() == kSearches[1].type ? kSearches[1] : kSearches[0];
    b.storeType(search.type);
    factory.setAgainstFactionId(0);
    factory.setForFactionId(b.contactFaction());
    KVEMapZoneModel* site = b.near(0, B::kWilderness);
    b.title(search.title);
    b.text(search.text, {site->getName()});
    b.segment(9, search.searchSegment);
    b.step(17, T::fill(search.search, {site->getPlanetName()}), search.searchText, 2, true, -1);
    b.segment(1, search.fightSegment);
    b.step(8, search.fight, "", 0, false, kRoviruXenos);
    {
        // The block ends this edit before the next step is added, so the edit cannot be used by
        // mistake for a later step.
        B::StepEdit fight = b.editStep();
        fight.altCount(10).preBlock(search.preBlock).lossBlock(search.lossBlock).winBlock(search.winBlock);
        raiseToFloor(fight, search.floor, search.spread);
        fight.write();
    }
    // The lost mining crew has a client to report back to, so it gets a further segment at home;
    // the expedition ends with the fight.
    if (search.type == kSearches[1].type) {
        KVEMapZoneModel* home = b.home();
        b.segment(1, "False Trail");
        b.step(1,
               T::fill("Return to the prospector on %s with the truth about her crew, and say nothing of the xeno "
                       "artifacts found there.",
                       {home->getPlanetName()}),
               "", 0, true, -1);
        B::StepEdit report = b.editStep();
        // The report is written back only when its payment has to be raised. A payment of 100000
        // becomes 150000 plus a draw from 10000, and one of 150000 or more needs no edit.
        if (report.currentPayment() < 150000) {
            raiseToFloor(report, 150000, 10000);
            report.write();
        }
    }
    b.rollEnd();
}

void KVPirateClientMissions::buildVuvedozeDown(KVMissionFactory& factory) {
    B b(factory);
    factory.setRange(2);
    b.storeType(9031);
    factory.setAgainstFactionId(kRoviruXenos);
    factory.setForFactionId(b.contactFaction());
    b.title("Vuvedoze Down");
    b.text(
        "A paladin order's warship, with twelve war mechs and its support crew, has not returned from a patrol. "
        "%s sends us on a search and rescue at once.",
        {factory.contactFullName()});
    KVEMapZoneModel* lastSeen = b.storyZone(13015, 0);
    b.segment(1, "Cold Alzean Void");
    b.step(10,
           T::fill("The warship was last seen hunting a xeno raider over %s. Patrol to find it.",
                   {lastSeen->getPlanetName()}),
           "Navigation beacons point to a nearby system", 2, false, kRoviruXenos);
    b.editStep().winBlock(9086).write();
    // The second patrol, the crash site, the caverns and the final stand all follow this zone; the
    // next one is added by home() for the report.
    KVEMapZoneModel* backwater = b.storyZone(13017, 0);
    b.segment(1, "Alzean Backwater");
    b.step(10,
           T::fill("The warship headed for %s on the trail of a xeno carrier. Patrol over %s.",
                   {backwater->getPlanetName(), backwater->getPlanetName()}),
           "Orbital debris fields point at a crash site", 0, true, kRoviruXenos);
    b.editStep().winBlock(9075).write();
    b.segment(1, "Securing the Crash Site");
    b.step(8,
           T::fill("The warship crashed over %s, a total loss. Land, take the wreck and search for survivors.",
                   {backwater->getName()}),
           "", 0, true, kRoviruXenos);
    b.editStep().preBlock(9087).winBlock(9076).lossBlock(9077).altCount(10).write();
    b.segment(9, "Militant March");
    b.step(17, "The surviving mechs marched into the caverns of a xeno brood. We follow them.",
           "The trail descends into a roviru spore hive", 0, true, kRoviruXenos);
    b.segment(11, "Final Stand");
    b.step(9033, "A single wounded mech emerges from the caverns, carrying a containment case.", "", 0, true,
           kRoviruXenos);
    {
        B::StepEdit stand = b.editStep();
        // The final stand pays double what step() gave it: 50000 becomes 100000.
        stand.preBlock(9078).payment(stand.currentPayment() * 2).write();
    }
    KVEMapZoneModel* home = b.home();
    b.segment(1, "Tale of Death and Heroism");
    struct Tale {
        int action;
        const char* title;  // 1 planet
        int against;
        int winBlock;
        int payment;
    };
    // Three steps share one segment, each with its own action and win block, and they tell
    // conflicting versions of what happened. The first two pay nothing; the third pays 1240800 and
    // is set against the roviru.
    const Tale tales[] = {
        {13024, "Report a tale of death and loss to the paladin and the fleet commander on %s.", -1, 9088, 0},
        {13025, "Report a tale of heroism on %s: all twelve died to kill the xeno before it matured.", -1, 9089, 0},
        {13026, "Report a tale of heroism on %s: eleven died so that a captain of the order could kill it.",
         kRoviruXenos, 9081, 1240800},
    };
    for (const Tale& tale : tales) {
        b.step(tale.action, T::fill(tale.title, {home->getPlanetName()}), "", 0, false, tale.against);
        // Each tale is edited and written before the next step is added, because editStep() is
        // meant for the step just made.
        b.editStep().winBlock(tale.winBlock).payment(tale.payment).write();
    }
    b.rollEnd();
}
