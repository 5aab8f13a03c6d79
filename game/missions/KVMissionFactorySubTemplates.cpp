// The three generic missions that stand apart from the template families:
// the wilderness conspiracy (40), the diplomatic tour (124) and the secret
// message (1), which is also the mission of every type without a template.
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

// The second filter is the first with its sign turned, so the two change together. The number is
// also the zone type that addStep and priceStep treat as wild.
constexpr int kWildernessFilter = 9;
constexpr int kNotWilderness = -9;

}  // namespace

// The zone is added before any text is filled, because the description and the step both quote its
// planet. Action 17 makes this the survey step that priceStep pays by danger in a wild zone, and
// it counts two legs.
void KVMissionFactory::addWildernessConspiracy() {
    using T = KVMissionText;
    m_mission->setMissionType(40);
    m_mission->setMissionTitle("Wilderness Conspiracy");
    // Faction 0 is passed here, while the mission's opposing faction appears only in the
    // description.
    addZoneNearFaction(0, kWildernessFilter);
    KVEMapZoneModel* z1 = lastRouteZone();
    m_mission->setMissionDesc(T::fill("We must land on the surface of %s and search for signs of %s activity.",
                                      {z1->getPlanetName(), factionName(m_againstFactionId)}));
    addSegment(1, "Uncover Traces", "", 0);
    addStep(17,
            T::fill("The enemies of %s have been seen on %s. We must explore its surface for clues to where they "
                    "hide and what they are plotting.",
                    {contactDisplayName(), z1->getPlanetName()}),
            "While scouring the surface, uncover traces of an enemy conspiracy", 2, false, -1);
}

// Each stop follows the same order: zone, segment, step. addStep takes its destination from the
// route's last zone, and the texts read the planet from there too. The four segments add four legs
// in all, since neither action 302 nor 124 adds extra ones.
void KVMissionFactory::buildDiplomaticTour() {
    using T = KVMissionText;
    m_mission->setMissionType(124);
    // The name is drawn once and reused, so the texts, the segments and the passenger item all
    // speak of the same person.
    const std::string family = randomFamilyName(m_contact->getFactionId());
    const std::string role = "Negotiator";
    const bool female = randomCoin();
    const std::string him = female ? "her" : "him";
    const std::string negotiator = T::fill("%s %s", {role, family});
    const std::string against = factionName(m_againstFactionId);
    m_mission->setMissionTitle("Diplomatic Tour");
    m_mission->setMissionDesc(
        T::fill("The conflicts of the galaxy erode the influence of %s %s. We are to escort the %s %s to a series of "
                "worlds of the %s, where the talks should bolster the standing of the %s.",
                {contactTitle(), contactDisplayName(), role, family, against, contactTitle()}));

    addZoneNearFaction(m_againstFactionId, kNotWilderness);
    addSegment(11, "Opening Negotiation", negotiator, 0);
    addStep(302,
            T::fill("The opening negotiations begin at the palace on %s. We escort %s there.",
                    {lastRouteZone()->getPlanetName(), family}),
            "", 2, false, -1);

    addZoneNearFaction(m_againstFactionId, kNotWilderness);
    addSegment(11, "Further Negotiation", negotiator, 0);
    addStep(302,
            T::fill("One possible visit is to the palace on %s, where we assist the %s %s to the advantage of the %s.",
                    {lastRouteZone()->getPlanetName(), role, family, contactTitle()}),
            "", 1, false, -1);
    // No new segment is added, so this visit is a second step of "Further Negotiation" and adds no
    // leg. Its travel is still measured from the other visit's zone, which now stands just before
    // it on the route.
    addZoneNearFaction(m_againstFactionId, kNotWilderness);
    addStep(302,
            T::fill("Another possible visit is to the palace on %s, where we assist the %s %s as best we can.",
                    {lastRouteZone()->getPlanetName(), role, family}),
            "", 1, false, -1);

    addZoneNearFaction(m_againstFactionId, kNotWilderness);
    // The text names the faction of the zone actually chosen, not the mission's opposing faction.
    KVEMapZoneModel* z4 = lastRouteZone();
    addSegment(11, "Final Stop", negotiator, 0);
    addStep(302,
            T::fill("A visit to a world of the %s on %s is the capstone of the negotiations, to resolve the "
                    "situation in favour of the %s.",
                    {factionName(z4->getFactionId()), z4->getPlanetName(), factionName(m_contact->getFactionId())}),
            "", 1, false, -1);

    addRouteZone();
    // Type 7 lifts the guest requirement from 0 to 1. The segments of type 11 leave it alone, so
    // without this one the tour would ask for no guest.
    addSegment(7, "Return Home", negotiator, 0);
    addStep(124,
            T::fill("We are responsible for protecting the %s %s through the tour, and for bringing %s home to the "
                    "palace on %s.",
                    {role, family, him, lastRouteZone()->getPlanetName()}),
            "", 1, false, -1);

    KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
    item->setMissionId(m_mission->getId());
    item->setItemType(KVMissionItemPassenger);
    item->setAgainstFactionId(m_againstFactionId);
    item->setFactionId(m_contact->getFactionId());
    // The draw shifts the value up from 4, so a draw of 3 stores 7.
    item->setLegal(4 + randomBelow(4));
    item->setItemName(negotiator);
    item->setItemDesc(T::fill("A diplomat charged with negotiation to de-escalate the conflict between %s and %s.",
                              {factionName(m_contact->getFactionId()), against}));
    // The row is written last, once every field is set.
    getGameDb()->insertGameMissionItem(item);
}

// Builds one delivery, or on a coin a delivery and a reply, so it adds one or two legs. The type
// is set to 1 here, so a mission that falls back to this template is stored as type 1 whatever
// type was asked for.
void KVMissionFactory::buildSecretMessage() {
    using T = KVMissionText;
    m_mission->setMissionType(1);
    m_mission->setMissionTitle("Secret Message");
    m_mission->setMissionDesc(
        T::fill("A small, easy to carry data scroll must reach the agents of %s. The message is "
                "time sensitive.",
                {contactFullName()}));
    addZoneNearFaction(m_againstFactionId, kNotWilderness);
    addSegment(1, "Deliver Scroll", "", 0);
    addStep(1, T::fill("Agents will be waiting for us in the spice hall on %s.", {lastRouteZone()->getPlanetName()}),
            "", 2, false, -1);
    // Leaving here is a complete mission: the first segment and its step are already stored.
    if (!randomCoin()) return;
    // The route must grow before the step is added, so that the return is priced from the delivery
    // zone to the new one.
    addRouteZone();
    addSegment(1, "Return Missive", "", 0);
    addStep(1,
            T::fill("After exchanging messages, we return to %s to meet the agents of %s and complete the "
                    "correspondence.",
                    {lastRouteZone()->getPlanetName(), contactFullName()}),
            "", 1, false, -1);
}
