/*
 * Writes one negotiation or escort mission into the factory's current mission: its title and
 * description, a route of zones, and a chain of segments with one step apiece. build() picks a
 * builder from a table by mission type. The builder makes a DiplomacyBuild, draws the names it
 * needs, then alternates between putting a zone on the route and adding a row, because a row
 * belongs to the zone added last. Zones and names must be drawn before the sentence that mentions
 * them. Missions that escort a negotiator or envoy close with a leg to the home zone and an item
 * for the passenger.
 */
#include "game/missions/templates/KVDiplomacyTemplates.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "models/KVStoryIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kTalkSegment = 1;
constexpr int kSummitSegment = 11;
constexpr int kDiplomacyWelcomeSegment = 6;
constexpr int kDiplomacyEscortSegment = 7;
constexpr int kNegotiateInPerson = 301;
constexpr int kAssistNegotiator = 302;
constexpr int kAssistEnvoy = 303;
constexpr int kBringGuestHome = 124;
// Compared with the contact's id in palaceEnvoy. A match changes only the title and the
// description there; route, steps and pay stay the same.
constexpr int kConcordContactRow = 33;

// A diplomacy build: the passenger's family name N of the contact's faction,
// where a definition has one.
struct DiplomacyBuild : KVTemplateBuild {
    // storedType is the type the mission keeps, and it can differ from the type given to build():
    // mediationTour is reached as 504 but stores 503, coalitionPilgrimage is reached as 508 but
    // stores 507. Code that reads the type back from the mission cannot tell those pairs apart by
    // number, only by title.
    DiplomacyBuild(KVMissionFactory& f, int storedType, const std::string& title) : KVTemplateBuild(f) {
        mission()->setMissionType(storedType);
        mission()->setMissionTitle(title);
    }
    // Both stay empty until a builder fills them, through drawPassenger or directly as
    // ransomTransport does. passenger() called before that yields a single space, so the draw has
    // to come before any row that shows the passenger.
    std::string role;
    std::string name;

    void drawPassenger(const std::string& roleWord) {
        role = roleWord;
        name = randomFamilyName(contactFaction());
    }
    std::string passenger() const { return role + " " + name; }
    std::string rivalName() const { return factionName(rival()); }
    bool contactIsMale() const { return factory().getContact()->isMale(); }
    void describe(const std::string& desc) { mission()->setMissionDesc(desc); }
    // One row: a segment and its first step at the zone appended last.
    void row(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int actionId,
             const std::string& title, int knows) {
        // The segment is made first because the step goes into it. The zone must be on the route
        // by now: calling row() before zoneNear() or homeZone() would leave the step at the
        // previous stop.
        segment(segmentType, segmentTitle, segmentText);
        step(actionId, title, knows, false);
    }
    // The summit at a court pays a quarter more than its action's price.
    void raiseSummitPay() {
        // getStep() gives the factory's current step, so this must run straight after the summit's
        // row. Once the return leg has been added, the raise would land on that leg instead.
        KVEGameMissionStepModel* summit = factory().getStep();
        // The cast drops the fraction: a price of 1000 becomes 1250, while 999 gives 1248.75 and
        // is stored as 1248.
        summit->setPayment(static_cast<int>(summit->getPayment() * 1.25));
        // Without this update the raise would live only in the model object and not reach the game
        // database.
        factory().getGameDb()->updateGameMissionStep(summit);
    }
    // The passenger aboard from the start, 4 to 7 on the legal scale.
    void storePassenger(const std::string& desc) {
        const int legal = randomBelow(4);
        storeItem(KVMissionItemPassenger, passenger(), desc, 4 + legal);
    }
};

// The only diplomacy mission with a single row: one zone near the rival and one negotiation, with
// no passenger, item or way home. The texts take the faction name from the zone that was picked,
// through zoneFaction, and not from rival().
void dealBroker(KVMissionFactory& f) {
    DiplomacyBuild b(f, 500, "Deal Broker");
    const std::string possessive = b.contactIsMale() ? "his" : "her";
    KVEMapZoneModel* z1 = b.zoneNear(b.rival());
    b.describe(T::fill("%s requires an independent negotiator to argue for %s interests on the %s world of %s.",
                       {f.contactFullName(), possessive, b.zoneFaction(z1), z1->getPlanetName()}));
    b.row(kTalkSegment, "Assertive Deliberations", "", kNegotiateInPerson,
          T::fill("We must meet with %s dignitaries and obtain a beneficial deal for %s.",
                  {b.zoneFaction(z1), f.contactDisplayName()}),
          2);
}

// Two negotiations at two separately drawn zones. The description is composed before the second
// zone exists, so it can name only the faction of the first.
void tangledBusiness(KVMissionFactory& f) {
    DiplomacyBuild b(f, 501, "Tangled Business");
    KVEMapZoneModel* z1 = b.zoneNear(b.rival());
    b.describe(
        T::fill("The interests of %s lie exposed across the worlds of the %s, and the %s needs two deals struck "
                "to secure them.",
                {f.contactFullName(), b.zoneFaction(z1), f.contactTitle()}));
    b.row(kTalkSegment, "Opening Arbitration", "", kNegotiateInPerson,
          T::fill("Our first stop will be to sit down with %s dignitaries at %s.",
                  {b.zoneFaction(z1), z1->getPlanetName()}),
          2);
    // Drawn only after the first row is in place. Drawing both zones up front would put both
    // negotiations at the second one.
    KVEMapZoneModel* z2 = b.zoneNear(b.rival());
    b.row(kTalkSegment, "Closing Arguments", "", kNegotiateInPerson,
          T::fill("Then we meet the merchants and dignitaries of the %s on %s to close the second deal.",
                  {b.zoneFaction(z2), z2->getPlanetName()}),
          1);
}

// The negotiator's way home and the item that carries the negotiator.
void negotiatorHome(DiplomacyBuild& b, const char* title) {
    // Home has to join the route before the row below, otherwise the return step would sit at the
    // last summit's zone.
    KVEMapZoneModel* home = b.homeZone();
    // The caller's title format must hold three %s, filled in this order: role, name, home planet.
    // Both callers pass a plain string, so the compiler does not check the count.
    b.row(kDiplomacyEscortSegment, "Homecoming", b.passenger(), kBringGuestHome,
          T::fill(title, {b.role, b.name, home->getPlanetName()}), 1);
    b.storePassenger(T::fill("A diplomat charged with negotiation to de-escalate the tensions between %s and %s.",
                             {b.zoneFaction(home), b.rivalName()}));
}

void expertNegotiator(KVMissionFactory& f) {
    DiplomacyBuild b(f, 503, "Expert Negotiator");
    b.drawPassenger("Negotiator");
    // The returned zone is not kept and gets no row; the next zoneNear() call supplies the zone
    // where the summit is held and which its text names.
    b.zoneNear(b.rival());
    b.describe(
        T::fill("Tensions with the %s erode the influence of %s. We must escort %s %s to the hot spot to calm "
                "them.",
                {b.rivalName(), f.contactFullName(), b.role, b.name}));
    KVEMapZoneModel* z2 = b.zoneNear(b.rival());
    b.row(kSummitSegment, "Diplomatic Summit", b.passenger(), kAssistNegotiator,
          T::fill("%s %s leads the arbitration on %s, and we may join in.", {b.role, b.name, z2->getPlanetName()}), 2);
    // Comes last, after the summit, since it moves the end of the route to the home zone and then
    // creates the passenger's item.
    negotiatorHome(b, "Once the negotiations are complete, we must return %s %s safely to %s.");
}

// Works like expertNegotiator with two summits, each added right after its own zone. It stores the
// same mission type, 503, so the title and the second summit are what set it apart.
void mediationTour(KVMissionFactory& f) {
    DiplomacyBuild b(f, 503, "Mediation Tour");
    b.drawPassenger("Negotiator");
    // One toss fixes the negotiator's pronoun for all the texts below. contactIsMale() would not
    // do here, as it speaks of the contact.
    const bool female = randomCoin();
    const std::string he = female ? "she" : "he";
    KVEMapZoneModel* z1 = b.zoneNear(b.rival());
    b.describe(T::fill("We escort %s %s to several worlds of the %s, where %s will work to repair the standing of %s.",
                       {b.role, b.name, b.rivalName(), he, f.contactFullName()}));
    b.row(kSummitSegment, "First Mediation", b.passenger(), kAssistNegotiator,
          T::fill("%s %s says %s speaks for the %s before the %s on %s, and we may assist.",
                  {b.role, b.name, he, f.contactTitle(), b.rivalName(), z1->getPlanetName()}),
          2);
    KVEMapZoneModel* z2 = b.zoneNear(b.rival());
    b.row(kSummitSegment, "Second Mediation", b.passenger(), kAssistNegotiator,
          T::fill("%s %s continues the tour, and %s will press the case of %s once more on %s.",
                  {b.role, b.name, he, f.contactFullName(), z2->getPlanetName()}),
          1);
    negotiatorHome(b, "Once the diplomatic tour is complete, we must return %s %s safely to %s.");
}

void ransomTransport(KVMissionFactory& f) {
    DiplomacyBuild b(f, 505, "Ransom Transport");
    // The prisoner's role is drawn from a word pool, so the fields are filled here and not by a
    // fixed role word. No passenger item is stored either: unlike the negotiator and envoy, the
    // prisoner is not aboard at the start but is handed over at the first row.
    b.role = f.flavourWord(KVMissionIds::kOfficialPool, 0, 0);
    b.name = randomFamilyName(b.contactFaction());
    KVEMapZoneModel* z1 = b.zoneNear(b.rival());
    b.describe(T::fill("On %s, the %s %s is held prisoner. We must negotiate the release and bring the prisoner home.",
                       {z1->getPlanetName(), b.role, b.name}));
    b.row(kDiplomacyWelcomeSegment, "Hefty Payment", b.passenger(), kNegotiateInPerson,
          T::fill("On %s we must negotiate for the %s %s. If we succeed, the %s is handed over to us and %s pays the "
                  "ransom.",
                  {z1->getPlanetName(), b.role, b.name, b.role, f.contactFullName()}),
          2);
    b.homeZone();
    b.row(kDiplomacyEscortSegment, "Home at Last", b.passenger(), kBringGuestHome,
          T::fill("We will bring the freed prisoner, %s %s, home at last.", {b.role, b.name}), 1);
}

void settlementCollateral(KVMissionFactory& f) {
    DiplomacyBuild b(f, 506, "Settlement Collateral");
    // Drawn once and used as the segment text of both pickup and delivery, so the two legs name
    // the same goods.
    const std::string collateral = f.flavourWord(KVMissionIds::kOpenPackagePool, 0, 0);
    KVEMapZoneModel* z1 = b.zoneNear(b.rival());
    b.describe(
        T::fill("%s is closing a long negotiation with the %s, and the collateral must be fetched from the "
                "final arbitration on %s.",
                {f.contactFullName(), b.rivalName(), z1->getPlanetName()}));
    b.row(2, "Collateral Pickup", collateral, kNegotiateInPerson,
          T::fill("We will negotiate with the %s on %s for %s, and on success receive the collateral.",
                  {b.zoneFaction(z1), z1->getPlanetName(), f.contactFullName()}),
          2);
    // Needed although the zone is not used by name: it moves the end of the route home, so that
    // the delivery row does not land on the rival's world.
    b.homeZone();
    b.row(3, "Insurance Delivery", collateral, 104,
          T::fill("The %s must be returned quickly to %s.", {collateral, f.contactFullName()}), 1);
}

// The palace next to story zone s, on a coin: palaces 1 to 9 wrap around.
int neighbourPalace(int s) {
    // For s from 1 to 9 the result is again 1 to 9 and never s itself. From 9 the coin gives 1 or
    // 8, from 1 it gives 2 or 9, and from 5 it gives 6 or 4.
    const bool up = randomCoin();
    if (up) return s > 8 ? 1 : s + 1;
    return s < 2 ? 9 : s - 1;
}

// The envoy's summit and return, and the envoy aboard.
void envoyVisit(DiplomacyBuild& b, const char* segmentTitle, const std::string& summitTitle,
                const char* returnSegmentTitle, const std::string& returnFormat, const std::string& itemDesc) {
    // Expects the court to be the last zone on the route already and the passenger to be drawn;
    // both callers see to that before they compose summitTitle.
    b.row(kSummitSegment, segmentTitle, b.passenger(), kAssistEnvoy, summitTitle, 2);
    b.raiseSummitPay();
    // Taken before homeZone() moves the end of the route; read afterwards, the return text would
    // name home as the place just visited.
    const std::string court = b.factory().lastRouteZone()->getName();
    KVEMapZoneModel* home = b.homeZone();
    // returnFormat must hold four %s, in this order: court name, role, passenger's name, home
    // planet.
    b.row(kDiplomacyEscortSegment, returnSegmentTitle, b.passenger(), kBringGuestHome,
          T::fill(returnFormat, {court, b.role, b.name, home->getPlanetName()}), 1);
    b.storePassenger(itemDesc);
}

// Sends an envoy to the palace of the contact's own faction, or to a neighbouring palace when the
// mission already starts at that one. The route therefore begins with the home zone, and
// envoyVisit adds home a second time for the return.
void palaceEnvoy(KVMissionFactory& f) {
    const bool concord = f.getContact()->getId() == kConcordContactRow;
    DiplomacyBuild b(f, 507, concord ? "Prime Concord" : "Prime Intercession");
    b.drawPassenger("Envoy");
    const int own = b.contactFaction();
    // This visit has no rival side: the opposing faction is overwritten with the contact's own,
    // and none of the texts use rivalName(). coalitionPilgrimage does the same.
    f.setAgainstFactionId(own);
    KVEMapZoneModel* start = b.homeZone();
    const int startStory = start->getZoneStoryId();
    const std::string startFaction = b.zoneFaction(start);
    // Factions 1 to 9 have the palace with their own number. A contact of any other faction goes
    // to the Coalition's headquarters.
    const int palace = own >= 1 && own <= 9 ? own : KVStoryIds::kCoalitionHeadquartersZone;
    f.addStoryZone(palace, own);
    // Catches a destination equal to the start, where the envoy would go nowhere. A contact of
    // faction 4 whose home zone has story id 4 is sent on to palace 3 or 5.
    if (f.lastRouteZone()->getZoneStoryId() == startStory) {
        const int neighbour = neighbourPalace(palace);
        f.addStoryZone(neighbour, own);
    }
    // Read only after the check above, because the neighbour may have become the end of the route
    // and the texts must name the court really visited.
    KVEMapZoneModel* court = f.lastRouteZone();
    const std::string possessive = b.contactIsMale() ? "his" : "her";
    b.describe(concord ? T::fill("%s wants more influence at the palace, and %s envoy to %s can improve the ties "
                                 "between the two great factions.",
                                 {f.contactFullName(), possessive, court->getName()})
                       : T::fill("%s is concerned about %s influence at the palace, and should attend to the ruling "
                                 "prince or princess at %s through an envoy.",
                                 {f.contactFullName(), possessive, court->getName()}));
    envoyVisit(b, "Fruitful Summit",
               T::fill("In the halls of %s, %s %s meets the court on behalf of %s, and we may join in.",
                       {court->getName(), b.role, b.name, f.contactDisplayName()}),
               "Rightful Return",
               "With the time in the hallowed halls on %s having ended, we must return %s %s "
               "safely to %s.",
               T::fill("A diplomat charged with furthering %s aims at the %s seat of power.",
                       {f.contactFullName(), startFaction}));
}

void coalitionPilgrimage(KVMissionFactory& f) {
    DiplomacyBuild b(f, 507, "Coalition Pilgrimage");
    b.drawPassenger("Envoy");
    // The destination is fixed, so nothing is drawn for it, and it goes on the route first because
    // the summit row in envoyVisit attaches to the last zone.
    f.addStoryZone(KVStoryIds::kCoalitionHeadquartersZone, b.contactFaction());
    KVEMapZoneModel* headquarters = f.lastRouteZone();
    f.setAgainstFactionId(b.contactFaction());
    // Holds "he" for a male contact. It refers to the contact, not to the envoy, whose texts need
    // no pronoun.
    const std::string she = b.contactIsMale() ? "he" : "she";
    b.describe(
        T::fill("%s wants stronger ties with the United Coalition, for the economic or political gain %s can "
                "make of them.",
                {f.contactFullName(), she}));
    envoyVisit(b, "Cooperation Talks",
               T::fill("At %s, %s %s meets the Coalition on behalf of %s, and %s expects results.",
                       {headquarters->getName(), b.role, b.name, f.contactDisplayName(), she}),
               "Welcome Return",
               "%s is a busy place, and with the visit there concluded we must return %s %s safely "
               "to %s.",
               T::fill("A diplomat charged with securing %s influence or contracts with the United Coalition.",
                       {f.contactFullName()}));
}

using DiplomacyBuilder = void (*)(KVMissionFactory&);
// The position is the mission type minus 500, so the order must not change: 503 is index 3,
// expertNegotiator, and 508 is index 8, coalitionPilgrimage. The nullptr keeps the place of 502;
// removing it would shift every later type down by one.
const DiplomacyBuilder kDiplomacyBuilders[] = {dealBroker,           tangledBusiness, nullptr,
                                               expertNegotiator,     mediationTour,   ransomTransport,
                                               settlementCollateral, palaceEnvoy,     coalitionPilgrimage};
constexpr int kFirstDiplomacyType = 500;

}  // namespace

void KVDiplomacyTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstDiplomacyType;
    // A type outside 500 to 508 leaves the mission untouched and reports nothing. The bound
    // follows the table's size, so a builder appended at the end is reachable without a change
    // here.
    if (index < 0 || index >= static_cast<int>(sizeof(kDiplomacyBuilders) / sizeof(kDiplomacyBuilders[0]))) return;
    // The null test is what makes type 502 a quiet no-op and not a call through a null pointer.
    if (kDiplomacyBuilders[index] != nullptr) kDiplomacyBuilders[index](factory);
}
