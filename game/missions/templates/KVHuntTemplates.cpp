/*
 * Writes one hunt for a single opponent into the factory's current mission, with the builder
 * chosen by mission type from a table. Constructing a HuntBuild draws the opponent and puts the
 * hunting ground on the route. patrol() and confront() then add their legs there without another
 * zone, which is why the opponent is met where the patrol was flown. Hunts that take a prisoner or
 * goods finish with bringHome(), which moves the route to the home zone first; the others end with
 * the confrontation.
 */
#include "game/missions/templates/KVHuntTemplates.h"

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

constexpr int kBountyHunter = 1;
constexpr int kSmuggler = 2;
constexpr int kPirate = 3;
constexpr int kSpy = 7;
constexpr int kPatrolSegment = 9;
constexpr int kConfrontSegment = 1;
constexpr int kCustodySegment = 4;
constexpr int kDischargeSegment = 5;
constexpr int kRetrieveItemSegment = 2;
constexpr int kDeliverItemSegment = 3;
constexpr int kPatrolAction = 10;
constexpr int kBattleAction = 7;
constexpr int kNegotiateAction = 300;

// A hunt's build: the opponent's role and name, and the pronoun forms of
// one coin (none for a code name), then the hunt's zone. The mission type
// and the item, where a hunt has one, come first.
struct HuntBuild : KVTemplateBuild {
    // The base is built before this body runs, so rival() and contactFaction() can be used here. A
    // new HuntBuild always adds a zone to the route, so a hunt must make exactly one.
    HuntBuild(KVMissionFactory& f, int opponentType, bool codeName) : KVTemplateBuild(f), opponent(opponentType) {
        role = characterTypeName(opponentType);
        if (codeName) name = f.flavourWord(KVMissionIds::kCodeNamePool, 0, 0);
        // The opponent works for the other side, so the family name comes from the rival faction,
        // whereas the zone below is sought near the contact's own.
        if (!codeName) name = randomFamilyName(rival());
        // With a code name no coin is tossed and female stays false, so the pronoun helpers would
        // answer in the masculine. spyChase, the one hunt with a code name, uses none of them.
        if (!codeName) female = randomCoin();
        z1 = zoneNear(contactFaction());
    }
    // Kept for confront(), which hands it to setOpponent(); role is only the readable word for the
    // same value.
    int opponent;
    std::string role;
    std::string name;
    bool female = false;
    KVEMapZoneModel* z1 = nullptr;

    std::string himself() const { return female ? "herself" : "himself"; }
    std::string his() const { return female ? "her" : "his"; }
    std::string him() const { return female ? "her" : "him"; }
    std::string he() const { return female ? "she" : "he"; }
    std::string rivalName() const { return factionName(rival()); }
    std::string contactFactionName() const { return factionName(contactFaction()); }
    std::string planet() const { return z1->getPlanetName(); }
    std::string roleAndName() const { return role + " " + name; }
    void describe(const std::string& title, const std::string& desc) {
        mission()->setMissionTitle(title);
        mission()->setMissionDesc(desc);
    }
    // against is a parameter because the hunts differ: smugglerSnatch passes -1, the others pass
    // the rival.
    void patrol(const std::string& segmentTitle, const std::string& title, const std::string& text, int against) {
        segment(kPatrolSegment, segmentTitle, roleAndName());
        step(kPatrolAction, title, text, 2, true, against);
    }
    // The meeting with the opponent, who is written onto the step.
    void confront(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int actionId,
                  const std::string& title, const std::string& text, bool share) {
        // share is true exactly in the hunts that go on with bringHome(): pirateInIrons,
        // smugglerSnatch and forcefulInquiry. The segment text should be the same string those
        // hunts pass to bringHome(), so that what was seized is also what is delivered.
        segment(segmentType, segmentTitle, segmentText);
        step(actionId, title, text, 1, share, rival());
        // Has to follow step(), since it writes to the step just made; called earlier it would
        // mark the patrol's step.
        setOpponent(opponent);
    }
    // The last leg, back at the start zone.
    void bringHome(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int actionId,
                   const std::string& title, int against) {
        // Comes before the segment and step so that they attach to the home zone and not to the
        // hunting ground.
        homeZone();
        segment(segmentType, segmentTitle, segmentText);
        step(actionId, title, "", 1, false, against);
    }
    // Asks for the start zone directly because callers need the name while composing the title,
    // before bringHome() has run and put home on the route.
    std::string homeName() { return factory().startZone()->getName(); }
};

// Shared by the three pirate hunts. It takes the planet first and the reflexive pronoun second,
// ending in "shows himself" or "shows herself".
const char* const kPiratePatrol = "We will patrol the shipping lanes near %s until the pirate captain shows %s.";

// The plain form of a hunt: patrol, then battle at the same zone, with nothing to bring back. The
// mission type is set on the factory's mission before HuntBuild is made.
void corsairHunt(KVMissionFactory& f) {
    f.getMission()->setMissionType(100);
    HuntBuild h(f, kPirate, false);
    h.describe("Corsair Hunt",
               T::fill("The %s Pirate %s is becoming known as the terror of the skies over %s. We must end this "
                       "pirate's reign.",
                       {h.rivalName(), h.name, h.planet()}));
    h.patrol("Hunt the Hunter", T::fill(kPiratePatrol, {h.planet(), h.himself()}),
             T::fill("Captain %s is spotted attacking a merchant and we have our chance to strike", {h.name}),
             h.rival());
    h.confront(kConfrontSegment, "Swoop In", h.roleAndName(), kBattleAction,
               T::fill("Once Captain %s is spotted, we must strike and go for the kill.", {h.name}),
               T::fill("Pirate %s", {h.name}), false);
}

// Same course as corsairHunt, but the meeting uses the negotiate action in place of the battle
// action, as the pirate may be talked out of it.
void piratePersuasion(KVMissionFactory& f) {
    f.getMission()->setMissionType(101);
    HuntBuild h(f, kPirate, false);
    h.describe("Pirate Persuasion",
               T::fill("Paid by the %s, the Pirate %s raids the shipping lanes of %s. By words or by force, the "
                       "pirate must pick another target, for the sake of %s's interests.",
                       {h.rivalName(), h.name, h.planet(), f.contactDisplayName()}));
    h.patrol("Tireless Patrol", T::fill(kPiratePatrol, {h.planet(), h.himself()}),
             T::fill("Captain %s is spotted stalking a merchant and we have our chance", {h.name}), h.rival());
    h.confront(kConfrontSegment, "One Way or Another", h.roleAndName(), kNegotiateAction,
               T::fill("Once Captain %s is in hailing range, we have a chance to convince the pirate to find another "
                       "world to raid either with words or violence.",
                       {h.name}),
               T::fill("Pirate %s", {h.name}), false);
}

void pirateInIrons(KVMissionFactory& f) {
    f.getMission()->setMissionType(102);
    HuntBuild h(f, kPirate, false);
    // Built once and used as the segment text of both capture and delivery and as the text of the
    // battle step, so the prisoner is named alike throughout.
    const std::string pirate = T::fill("Pirate %s", {h.name});
    h.describe("Pirate in Irons",
               T::fill("A pirate captain out of %s space, %s, troubles the %s around %s. The pirate must be captured "
                       "and brought to justice.",
                       {h.rivalName(), h.name, h.contactFactionName(), h.planet()}));
    h.patrol("Long Arm of the Law", T::fill(kPiratePatrol, {h.planet(), h.himself()}),
             T::fill("Captain %s makes the mistake of attacking a merchant and we strike", {h.name}), h.rival());
    h.confront(kCustodySegment, "Capture Prisoner", pirate, kBattleAction,
               T::fill("Once spotted, we must defeat %s ship by any means necessary and capture Captain %s.",
                       {h.his(), h.name}),
               pirate, true);
    // The title's arguments are evaluated before bringHome() runs, which is why homeName() looks
    // at the start zone and not at the end of the route.
    h.bringHome(kDischargeSegment, "Deliver to Justice", pirate, 200,
                T::fill("It will be of great political benefit to %s to deliver Captain %s to justice in the %s "
                        "courts, demonstrating the %s's long reach of influence.",
                        {f.contactDisplayName(), h.name, h.homeName(), f.contactTitle()}),
                h.rival());
}

// Reached as type 103 but stored as 100, the same as corsairHunt. Both are patrol and battle
// without a homeward leg, so the title and the opponent tell them apart.
void spyChase(KVMissionFactory& f) {
    f.getMission()->setMissionType(100);
    // true asks for a code name from the word pool, so the texts use the bare name without a
    // gendered pronoun.
    HuntBuild h(f, kSpy, true);
    h.describe("Spy Chase",
               T::fill("A %s espionage agent known only as %s is hurting the %s in orbit of %s. %s has seized too "
                       "many of our encoded messages.",
                       {h.rivalName(), h.name, h.contactFactionName(), h.planet(), h.name}));
    h.patrol("Watchful Skies",
             T::fill("We will patrol %s, waiting and watching to catch %s in the act.", {h.planet(), h.name}),
             T::fill("Spy %s's ship is detected and we have a chance to strike", {h.name}), h.rival());
    h.confront(kConfrontSegment, "One Shot", h.roleAndName(), kBattleAction,
               T::fill("Once %s is in range, we will likely only get one good pass at making a kill.", {h.name}),
               h.name, false);
}

void smugglerSnatch(KVMissionFactory& f) {
    f.getMission()->setMissionType(104);
    // Drawn before the opponent and the zone. The word serves as the segment text of both the
    // seizure and the delivery.
    const std::string item = f.flavourWord(KVMissionIds::kCovertPackagePool, 0, 0);
    HuntBuild h(f, kSmuggler, false);
    h.describe("Smuggler Snatch",
               T::fill("The %s %s mocks %s security on %s with illicit cargo, and it is hurting the business of the "
                       "%s.",
                       {h.role, h.name, factionName(f.getForFactionId()), h.planet(), f.contactTitle()}));
    // The only patrol that passes -1 as against; the confrontation and the delivery of the same
    // mission still carry the rival.
    h.patrol("Interrupted Delivery",
             T::fill("We will establish a tight net of security by patrolling %s. The %s will eventually slip up and "
                     "we will be waiting.",
                     {h.planet(), h.role}),
             T::fill("Spotting the %s %s as %s tries to reach the planet surface, we strike", {h.role, h.name, h.he()}),
             -1);
    // Here the prize is the cargo: the segment text is the item, and the opponent's role and name
    // move to the step's text, the reverse of a capture.
    h.confront(kRetrieveItemSegment, "Illicit Freight", item, kBattleAction,
               T::fill("Once the smuggler is cornered, we must close in for the kill. Most importantly, %s has "
                       "demanded that we acquire the %s that is sure to be on board.",
                       {f.contactDisplayName(), item}),
               h.roleAndName(), true);
    // The 104 is the action id of the delivery and only happens to equal the mission type set at
    // the top.
    h.bringHome(kDeliverItemSegment, "Return Haul", item, 104,
                T::fill("Having crushed the competition, we will slake %s's curiosity by delivering the %s to %s.",
                        {f.contactDisplayName(), item, h.homeName()}),
                h.rival());
}

// Follows the pattern of piratePersuasion with another kind of opponent: a negotiation at the
// hunting ground and no leg home.
void lurkingHunter(KVMissionFactory& f) {
    f.getMission()->setMissionType(105);
    HuntBuild h(f, kBountyHunter, false);
    h.describe("Lurking Hunter",
               T::fill("Hired by enemies within %s space, the Bounty Hunter %s lies in wait over %s to catch their "
                       "political foes. Bribed or forced, the hunter must drop the contract to protect %s's "
                       "interests.",
                       {h.rivalName(), h.name, h.planet(), f.contactDisplayName()}));
    h.patrol("Hunt the Hunter",
             T::fill("We will patrol %s until we manage to track down the Bounty Hunter.", {h.planet()}),
             T::fill("Spotting the Bounty Hunter %s, we close to within hailing distance", {h.name}), h.rival());
    h.confront(kConfrontSegment, "Money or Blood", h.roleAndName(), kNegotiateAction,
               T::fill("Once the Bounty Hunter is in hailing range, we must force %s to abandon %s %s contract with "
                       "bribery, threats, or violence.",
                       {h.him(), h.his(), h.rivalName()}),
               T::fill("Hunter %s", {h.name}), false);
}

// Like pirateInIrons it captures the opponent and delivers the prisoner home, but the opponent is
// a spy with a family name and a tossed gender, unlike the code-named one in spyChase.
void forcefulInquiry(KVMissionFactory& f) {
    f.getMission()->setMissionType(106);
    HuntBuild h(f, kSpy, false);
    h.describe("Forceful Inquiry",
               T::fill("A %s spy, %s, operates over %s. The %s wants the agent captured and quietly brought in so "
                       "that we can question %s.",
                       {h.rivalName(), h.name, h.planet(), f.contactTitle(), h.him()}));
    h.patrol("Patient Trap",
             T::fill("Our persistent military patrol over %s will discover the spy captain eventually.", {h.planet()}),
             T::fill("Spy %s comes out of hiding to try to snag a transmission", {h.name}), h.rival());
    h.confront(
        kCustodySegment, "Capture Prisoner", h.roleAndName(), kBattleAction,
        T::fill("Once spotted, we must defeat %s ship by any means necessary to capture Spy %s.", {h.his(), h.name}),
        T::fill("Spy %s", {h.name}), true);
    // Differs from the delivery in pirateInIrons by its action, 201 in place of 200, and by
    // passing -1 as against where that hunt passes the rival.
    h.bringHome(kDischargeSegment, "Hushed Interrogation", h.roleAndName(), 201,
                T::fill("%s wants the prisoner delivered in secret. If the local %s authorities catch wind of our "
                        "action, they will confiscate the %s %s for their own purposes.",
                        {f.contactDisplayName(), h.contactFactionName(), h.role, h.name}),
                -1);
}

using HuntBuilder = void (*)(KVMissionFactory&);
// The position is the mission type minus 100, so 100 is corsairHunt, 103 is spyChase and 106 is
// forcefulInquiry. A new hunt belongs at the end, as inserting one would renumber those behind it.
const HuntBuilder kHuntBuilders[] = {corsairHunt,    piratePersuasion, pirateInIrons,  spyChase,
                                     smugglerSnatch, lurkingHunter,    forcefulInquiry};
constexpr int kFirstHuntType = 100;

}  // namespace

void KVHuntTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstHuntType;
    // Any type outside 100 to 106 is ignored and the mission stays as it was. The negative test
    // must come first in effect: without it, a type of 99 would read the table at index -1.
    if (index < 0 || index >= static_cast<int>(sizeof(kHuntBuilders) / sizeof(kHuntBuilders[0]))) return;
    kHuntBuilders[index](factory);
}
