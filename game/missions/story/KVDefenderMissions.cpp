/*
 * Builds the defender missions by filling the factory's current mission with a type, sides, zones,
 * texts and steps, in the order the captain plays them. The full builders wrap the factory in a
 * story builder, find the faction to defend, put a rumored zone on the route and then add the
 * segments and steps set there. Zones come before the texts that name them, and the sides come
 * before the steps that read their opponent from the factory. The end turn is set last.
 */
#include "game/missions/story/KVDefenderMissions.h"

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kRumorType = 7;
constexpr int kDefenceEndState = 2321;

// The faction the captain defends: the contact's own when it is one of the
// nine, else one that rules zones in the rumored region (or, with no rumor,
// in the region on screen).
int defenceFaction(KVMissionFactory& factory) {
    // With own 4 the answer is 4 and neither rumor nor region is read. With own 12 the region
    // decides, and 12 comes back when nothing could be picked there, so callers can receive a
    // number outside 1 to 9.
    const int own = factory.getContact()->getFactionId();
    if (own >= 1 && own <= 9) return own;
    KVERumorQuadrantModel* rumor = factory.getRumorQuadrant();
    const int region = rumor != nullptr ? rumor->getRegionId() : factory.getMap()->getCurrentQuadrant()->getRegionId();
    auto* picked =
        static_cast<engine::CCInteger*>(factory.getGameDb()->readMapZoneFactionsByRegion(region)->randomObject());
    return picked != nullptr ? picked->getValue() : own;
}

// The factory puts the zone on the route and the builder's last zone is then the new one, so no
// other zone may be added between the two calls. Calling this again adds a further stop, as Mobile
// Defender does for its second and third escort.
KVEMapZoneModel* rumoredZone(B& b, int faction) {
    b.factory().addRumorQuadrantZone(faction, kRumorType, B::kNoWilderness);
    return b.last();
}

// The type, no opponent faction, and the defended faction; answers it.
int startDefence(B& b, int type) {
    KVMissionFactory& factory = b.factory();
    const int faction = defenceFaction(factory);
    b.storeType(type);
    // The callers read this 0 back as the opponent of their steps, so it has to be set before the
    // first step is added.
    factory.setAgainstFactionId(0);
    factory.setForFactionId(faction);
    return faction;
}

// The end turn comes from what the factory has stored under 2321, not from a new roll, so the
// three missions that end here follow the same stored turn.
void endAtDefenceTurn(B& b) {
    b.mission()->setEndTurn(b.factory().storedEndTurn(kDefenceEndState));
}

}  // namespace

// The mission id itself becomes the type, which lets one method serve the whole group of reserved
// ids: id 663 is stored as type 663.
void KVDefenderMissions::buildReserved(KVMissionFactory& factory) {
    B(factory).storeType(factory.getMissionId());
}

void KVDefenderMissions::buildOrbitalWatchdog(KVMissionFactory& factory) {
    B b(factory);
    const int faction = startDefence(b, 661);
    KVEMapZoneModel* z1 = rumoredZone(b, faction);
    b.title("Orbital Watchdog");
    b.text(
        "The Vozezeri Pirates are striking the shipping lanes around %s, and the %s navies cannot cover them all. "
        "Every armed captain who stands watch is welcome.",
        {z1->getPlanetName(), factionName(factory.getForFactionId())});
    b.segment(8, "Shipping Defender");
    b.step(
        10,
        T::fill("Our defensive presence watching over the shipping lanes of %s will ensure the Vozezeri Pirates keep "
                "their distance.",
                {z1->getPlanetName()}),
        "", 2, false, factory.getAgainstFactionId());
    // The count applies to the segment begun last, so it must be set before another segment
    // follows.
    b.countSegment(2);
    endAtDefenceTurn(b);
}

void KVDefenderMissions::buildMobileDefender(KVMissionFactory& factory) {
    B b(factory);
    const int faction = startDefence(b, 665);
    KVEMapZoneModel* z1 = rumoredZone(b, faction);
    const std::string w1 = b.contact()->isMale() ? "his" : "her";
    b.title("Mobile Defender");
    b.text(
        "The %s need escorts at three systems, each at a different time, while the Vozezeri raid the quadrant. Our "
        "contact has staked %s name on our ship being there.",
        {factionName(factory.getForFactionId()), w1});
    // Read once after startDefence has set it, so the three escorts share the same opponent, 0.
    const int against = factory.getAgainstFactionId();
    b.segment(1, "Critical Shipment");
    b.step(10,
           T::fill("We must watch over the merchant shipping lanes at %s to ensure that %s's shipments come in safely.",
                   {z1->getPlanetName(), factory.contactFullName()}),
           "", 2, false, against);
    // The new zone goes on the route before the segment that plays there. The same faction is
    // passed again, so all three escorts are asked for on behalf of one defended faction.
    KVEMapZoneModel* z2 = rumoredZone(b, faction);
    b.segment(1, "Important Guest");
    b.step(10,
           T::fill("A passenger important to %s is expected at %s. We must hold the lanes until the guest's ship is "
                   "safely down.",
                   {factory.contactFullName(), z2->getPlanetName()}),
           "", 1, false, against);
    KVEMapZoneModel* z3 = rumoredZone(b, faction);
    b.segment(1, "Faction Defender");
    b.step(10,
           T::fill("The Vozezeri pressure on %s's holdings is worst around %s. Our guns there will ease it.",
                   {factory.contactFullName(), z3->getPlanetName()}),
           "", 1, false, against);
    endAtDefenceTurn(b);
}

void KVDefenderMissions::buildCorsairChampion(KVMissionFactory& factory) {
    B b(factory);
    // The defended faction only guides the choice of zone here, and the factory's own side is left
    // as it was. That is why startDefence is not called, and why the text takes the patrols'
    // faction from the zone.
    const int faction = defenceFaction(factory);
    b.storeType(666);
    factory.setAgainstFactionId(0);
    const std::string w1 = "Pirate";
    const std::string w2 = randomFamilyName(0);
    // One coin decides both pronouns, so "her" is paired with "she" and "him" with "he" through
    // the whole mission.
    const bool female = randomCoin();
    const std::string w4 = female ? "her" : "him";
    const std::string w5 = female ? "she" : "he";
    KVEMapZoneModel* z1 = rumoredZone(b, faction);
    b.title("Corsair Champion");
    b.text(
        "The %s %s, champion of the Vozezeri, haunts the lanes of %s and has humbled the %s patrols. %s must be "
        "captured; bring %s in alive if %s can be taken at all.",
        {w1, w2, z1->getPlanetName(), factionName(z1->getFactionId()), w2, w4, w5});
    const int against = factory.getAgainstFactionId();
    b.segment(9, "Orbital Haunt", B::pair(w1, w2));
    b.step(
        12,
        T::fill("We will blockade %s's shipping lanes until %s %s's ship is spotted. The Pirate is known to hunt this "
                "part of the void constantly.",
                {z1->getPlanetName(), w1, w2}),
        T::fill("%s pursues a vulnerable merchant and we strike", {w2}), 2, true, against);
    // No zone is added between the blockade and this fight, so both are set at z1.
    b.segment(4, "Captured Pirate", B::pair(w1, w2));
    b.step(
        7,
        T::fill("%s %s will not back down and is famous for defeating naval vessels, so we will have one good try at "
                "capturing %s by any means necessary.",
                {w1, w2, w4}),
        B::pair(w1, w2), 1, true, against);
    // The edit reaches the step added last, the capture. Moved below the next step it would mark
    // the delivery instead.
    b.editStep().altCount(B::kPirateType).write();
    // Home joins the route only after the fight, which makes it the place of delivery. It is
    // fetched before the step because the step's text names it.
    KVEMapZoneModel* z2 = b.home();
    b.segment(5, "Deliver to Execution", B::pair(w1, w2));
    b.step(200,
           T::fill("There is no question that %s is headed to a swift judgment and execution on %s. It is exactly the "
                   "type of victory %s needs against the Vozezeri.",
                   {w2, z2->getName(), factionName(b.contactFaction())}),
           "", 1, false, against);
    endAtDefenceTurn(b);
}
