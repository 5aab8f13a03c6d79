/*
 * Builds the passenger missions, with one function for each type, picked from a table by type
 * number. Each builder creates a PassengerBuild, which sets the mission type and draws the
 * passenger, then picks a zone, writes the title and description, and adds a segment with its
 * step. Escort-out builders finish by storing the passenger as an item; the others pick a second
 * zone and add a second segment there. The order of calls matters, because the texts quote the
 * zone picked just before them.
 */
#include "game/missions/templates/KVPassengerTemplates.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

// The two segment kinds used here: kWelcomeSegment where the passenger comes aboard,
// kEscortSegment where the journey ends.
constexpr int kWelcomeSegment = 6;
constexpr int kEscortSegment = 7;
// Limits the redraws, not the draws: with the first name, up to nine are tried. If the last is
// taken as well, it is kept, so the loop always ends but uniqueness is not guaranteed.
constexpr int kNameTries = 8;

// A passenger template's build: the passenger's title T and family name F,
// and the pronoun forms of one coin.
struct PassengerBuild : KVTemplateBuild {
    // The title comes from the given word pool and is drawn once. Only the family name is drawn
    // again on a clash, and the check compares title and family together, so two passengers may
    // share a family name under different titles.
    PassengerBuild(KVMissionFactory& f, int type, int titlePool) : KVTemplateBuild(f) {
        mission()->setMissionType(type);
        title = f.flavourWord(titlePool, 0, 0);
        family = randomFamilyName(contactFaction());
        // One coin decides all the pronouns, so the texts of a mission agree with each other.
        female = randomCoin();
        // One person is one passenger: a name another mission already
        // carries or offers is drawn again.
        for (int tries = 0; tries < kNameTries && f.getGameDb()->countPassengersNamed(fullName()) > 0; ++tries) {
            family = randomFamilyName(contactFaction());
        }
    }
    std::string title;
    std::string family;
    bool female = false;

    // The object form; "her" serves here and in his(), but "him" and "his" differ, so the two are
    // not interchangeable.
    std::string him() const { return female ? "her" : "him"; }
    std::string his() const { return female ? "her" : "his"; }
    std::string he() const { return female ? "she" : "he"; }
    std::string hisCapital() const { return female ? "Her" : "His"; }
    std::string fullName() const { return title + " " + family; }
    // Names the rival faction without needing a zone, which lets a description mention the rival
    // before the rival's zone is picked.
    std::string rivalName() const { return factionName(rival()); }
    void describe(const std::string& missionTitle, const std::string& desc) {
        mission()->setMissionTitle(missionTitle);
        mission()->setMissionDesc(desc);
    }
    // Hides the base version and passes the passenger's full name along with each segment, so the
    // builders need not repeat it.
    void segment(int type, const std::string& segmentTitle) {
        KVTemplateBuild::segment(type, segmentTitle, fullName());
    }
    // The passenger aboard from the start, bound for the zone.
    void storePassenger(const std::string& desc, int legalBase, int legalSpread) {
        const int legal = randomBelow(legalSpread);
        storeItem(KVMissionItemPassenger, fullName(), desc, legalBase + legal);
    }
    // Shared by the two escort-out missions to rival worlds, types 22 and 26. The zone has to be
    // picked already, as its planet is named.
    std::string workingFor(KVEMapZoneModel* z1) const {
        return T::fill("A %s working for %s, %s is bound for %s.",
                       {title, factory().contactFullName(), family, z1->getPlanetName()});
    }
};

void escort(KVMissionFactory& f) {
    PassengerBuild p(f, 20, 4);
    // The zone comes first because both the description and the step name its faction or planet.
    KVEMapZoneModel* z1 = p.zoneNear(p.contactFaction());
    p.describe(T::fill("%s Escort", {p.title}),
               T::fill("The venerable %s %s needs safe transport to the %s world of %s.",
                       {p.title, p.family, p.zoneFaction(z1), z1->getPlanetName()}));
    p.segment(kEscortSegment, "Parting Ways");
    p.step(124, T::fill("%s dignitaries are waiting with open arms to welcome the %s.", {p.zoneFaction(z1), p.title}),
           2, false);
    p.storePassenger(T::fill("An ally and friend of %s %s, the good %s is bound for %s.",
                             {f.contactTitle(), f.contactDisplayName(), p.title, z1->getPlanetName()}),
                     4, 4);
}

void shortJumper(KVMissionFactory& f) {
    PassengerBuild p(f, 21, 4);
    KVEMapZoneModel* z1 = p.zoneNear(p.contactFaction());
    // Home is the planet of the factory's start zone. It is read up front because the description
    // and the first step mention it before homeZone() is called.
    const std::string home = f.startZone()->getPlanetName();
    p.describe("Short Jumper", T::fill("The venerable %s %s needs transport from %s to %s.",
                                       {p.title, p.family, z1->getPlanetName(), home}));
    p.segment(kWelcomeSegment, "Welcome Aboard");
    p.step(120, T::fill("Once %s is aboard, we must safeguard the good %s to %s.", {p.he(), p.title, home}), 2, false);
    // Takes the place of a second zoneNear: the trip ends at home, not at another zone of the
    // faction.
    p.homeZone();
    p.segment(kEscortSegment, "Homecoming");
    p.step(124, T::fill("%s is waiting with open arms to welcome the %s.", {f.contactFullName(), p.title}), 1, false);
}

void injection(KVMissionFactory& f) {
    PassengerBuild p(f, 22, 6);
    // Here the destination belongs to the rival, which is why the step is a covert arrival and not
    // a welcome.
    KVEMapZoneModel* z1 = p.zoneNear(p.rival());
    p.describe(T::fill("%s Injection", {p.title}),
               T::fill("Under a strict order of stealth, we must slip %s %s onto the hostile %s world of %s.",
                       {p.title, p.family, p.zoneFaction(z1), z1->getPlanetName()}));
    p.segment(kEscortSegment, "Quiet Parting");
    p.step(127,
           T::fill("Once on the surface, we must help %s escape the Vedurari' district without detection. If caught, "
                   "the %s will be arrested and summarily executed by %s.",
                   {p.family, p.title, p.zoneFaction(z1)}),
           2, false);
    p.storePassenger(p.workingFor(z1), 2, 3);
}

void artfulJumper(KVMissionFactory& f) {
    PassengerBuild p(f, 23, 6);
    KVEMapZoneModel* z1 = p.zoneNear(p.rival());
    // Uses possessive, title, family, rival and planet in the order of the placeholders; T::fill
    // gets them as a plain list, so a reworded text needs its list reordered too.
    p.describe("Artful Jumper",
               T::fill("With %s assignment complete, %s %s needs a quiet lift off the hostile %s world of %s.",
                       {p.his(), p.title, p.family, p.rivalName(), z1->getPlanetName()}));
    p.segment(kWelcomeSegment, "Sneak Aboard");
    p.step(123,
           T::fill("If %s discovers %s, they will immediately arrest and execute the %s.",
                   {p.rivalName(), p.family, p.title}),
           2, false);
    // Picked only after the first segment and its step are complete, so that those belong to the
    // rival's zone and the homecoming to this one.
    KVEMapZoneModel* z2 = p.zoneNear(p.contactFaction());
    p.segment(kEscortSegment, "Homecoming");
    p.step(124,
           T::fill("Back on friendly ground, %s %s will be free to go once we touch down on %s.",
                   {p.title, p.family, z2->getPlanetName()}),
           1, false);
}

void familySecret(KVMissionFactory& f) {
    PassengerBuild p(f, 24, 7);
    KVEMapZoneModel* z1 = p.zoneNear(p.contactFaction());
    // The second sentence opens with the pronoun, hence the capital form: "Her" or "His", then the
    // title and the family name.
    p.describe("Family Secret",
               T::fill("%s needs our help to bury a family secret. %s %s, %s, knows too much and must go to ground "
                       "far from prying eyes.",
                       {f.contactFullName(), p.hisCapital(), p.title, p.family}));
    p.segment(kWelcomeSegment, "Under Cover of Night");
    p.step(121,
           T::fill("Getting the %s out of %s will not be easy, especially since it must be done covertly.",
                   {p.title, z1->getPlanetName()}),
           2, false);
    // Both zones are asked for with the contact's faction; the secrecy lies in the steps, not in
    // crossing to a rival.
    KVEMapZoneModel* z2 = p.zoneNear(p.contactFaction());
    p.segment(kEscortSegment, "Quiet Arrival");
    p.step(125,
           T::fill("No one will be waiting for %s on %s, but the %s is being well paid to disappear into the "
                   "planet's population.",
                   {p.family, z2->getPlanetName(), p.title}),
           1, false);
}

void duskOp(KVMissionFactory& f) {
    PassengerBuild p(f, 25, 6);
    KVEMapZoneModel* z1 = p.zoneNear(p.contactFaction());
    // Names the rival through rivalName(), because the drop zone is not picked until the pickup
    // segment is done.
    p.describe("Dusk Op", T::fill("We are on the hook to pick up the %s %s and then help sneak %s into a %s zone.",
                                  {p.title, p.family, p.him(), p.rivalName()}));
    p.segment(kWelcomeSegment, "Suit Up");
    p.step(128,
           T::fill("Once our passenger is on board, we must keep the %s's identity quiet on our way to %s.",
                   {p.title, z1->getPlanetName()}),
           2, false);
    // The reverse of type 23: pickup on the contact's side, then a covert drop on the rival's.
    KVEMapZoneModel* z2 = p.zoneNear(p.rival());
    p.segment(kEscortSegment, "Dusk Drop");
    p.step(127,
           T::fill("The %s must reach the area beyond the tightly-controlled Vedurari' district in %s.",
                   {p.title, z2->getName()}),
           1, false);
}

void risk(KVMissionFactory& f) {
    PassengerBuild p(f, 26, 8);
    KVEMapZoneModel* z1 = p.zoneNear(p.rival());
    // The title is built from the passenger's own title, so it varies with the word drawn from
    // pool 8.
    p.describe(T::fill("%s's Risk", {p.title}),
               T::fill("We must safeguard the life of %s %s, who has work to do on the hostile %s world of %s.",
                       {p.title, p.family, p.zoneFaction(z1), z1->getPlanetName()}));
    p.segment(kEscortSegment, "Tight Security");
    // The host faction appears twice in the text and so twice in the list; the final pronoun is
    // the object form.
    p.step(126,
           T::fill("A public exchange places the %s under the protection of the %s. By the Accord of Hosts, the %s "
                   "must keep %s safe or answer for it.",
                   {p.title, p.zoneFaction(z1), p.zoneFaction(z1), p.him()}),
           2, false);
    p.storePassenger(p.workingFor(z1), 4, 3);
}

void disputedJudgment(KVMissionFactory& f) {
    PassengerBuild p(f, 27, 8);
    // The returned zone is not needed, as no text names it, but the call still has to precede the
    // welcome segment, just as in the other pickup missions.
    p.zoneNear(p.contactFaction());
    p.describe("Disputed Judgment",
               T::fill("We will safeguard %s %s's travel to a %s world where %s will oversee an ongoing legal "
                       "dispute.",
                       {p.title, p.family, p.rivalName(), p.he()}));
    p.segment(kWelcomeSegment, "Under our Protection");
    p.step(120,
           T::fill("Once %s is on board, we must keep the %s safe. There are many who would rather that %s never "
                   "arrive.",
                   {p.he(), p.title, p.family}),
           2, false);
    // Again called without using the result: the step speaks of the rival faction and not of a
    // planet.
    p.zoneNear(p.rival());
    p.segment(kEscortSegment, "Bodyguard Escort");
    p.step(126,
           T::fill("We must publicly deliver %s %s into the waiting hands of %s. Once %s is officially under their "
                   "protection, they will not harm %s.",
                   {p.title, p.family, p.rivalName(), p.he(), p.him()}),
           1, false);
}

using PassengerBuilder = void (*)(KVMissionFactory&);
// The order is the type order, starting at kFirstPassengerType. Each builder also writes its own
// type number into the mission, so moving an entry here would make the requested type and the
// stored one disagree.
const PassengerBuilder kPassengerBuilders[] = {escort,       shortJumper, injection, artfulJumper,
                                               familySecret, duskOp,      risk,      disputedJudgment};
constexpr int kFirstPassengerType = 20;

}  // namespace

void KVPassengerTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstPassengerType;
    // Type 23 gives index 3, artfulJumper; 19 gives -1 and 28 gives 8, one past the end. Types
    // outside the range return with the mission untouched, and the caller gets no signal. The
    // limit follows the table's length, so a builder appended at the end is reachable without a
    // change here.
    if (index < 0 || index >= static_cast<int>(sizeof(kPassengerBuilders) / sizeof(kPassengerBuilders[0]))) return;
    kPassengerBuilders[index](factory);
}
