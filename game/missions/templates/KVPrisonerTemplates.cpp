/*
 * Builds the four prisoner missions, choosing the builder by the type's distance from 550. A
 * builder makes one PrisonerBuild, whose constructor marks the mission and draws the prisoner's
 * name and pronouns, then puts a zone on the route, writes the title and description and adds its
 * rows. Rows attach to the zone appended last, so the order of zone calls and row calls decides
 * where a step takes place. The missions without a custody row store the prisoner as an item
 * instead, after their one discharge row.
 */
#include "game/missions/templates/KVPrisonerTemplates.h"

#include <string>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

// Segment types of the rows. A mission that fetches the prisoner has a custody row and then a
// discharge row at home; one that stores the prisoner as an item has the discharge row alone.
constexpr int kTakeCustody = 4;
constexpr int kDischarge = 5;

// A prisoner build: the prisoner's word and family name, one coin's
// pronouns, in that order.
struct PrisonerBuild : KVTemplateBuild {
    // The word is chosen by the caller before this body runs; the family name and the coin follow.
    // With edict false the mission's edict setting is simply not touched.
    PrisonerBuild(KVMissionFactory& f, int type, bool edict, const std::string& prisonerWord) : KVTemplateBuild(f) {
        if (edict) mission()->setRequiresEdict(1);
        mission()->setMissionType(type);
        word = prisonerWord;
        family = randomFamilyName(contactFaction());
        female = randomCoin();
    }
    std::string word;
    std::string family;
    bool female = false;

    // Both pronouns read the same coin, so the texts of one mission agree. Two methods are needed
    // because only the female forms coincide: "her" serves for both "his" and "him".
    std::string his() const { return female ? "her" : "his"; }
    std::string him() const { return female ? "her" : "him"; }
    // The segments and the stored item both take this string, so the prisoner is named the same
    // way wherever the mission shows the name.
    std::string prisoner() const { return word + " " + family; }
    void describe(const std::string& title, const std::string& desc) {
        mission()->setMissionTitle(title);
        mission()->setMissionDesc(desc);
    }
    void row(int segmentType, const std::string& segmentTitle, int actionId, const std::string& title, int knows) {
        segment(segmentType, segmentTitle, prisoner());
        step(actionId, title, knows, false);
    }
    // The legal value is the base plus a draw below the spread: 4 and 4 give 4 to 7, while 2 and 6
    // give 2 to 7.
    void storePrisoner(const std::string& desc, int legalBase, int legalSpread) {
        const int legal = randomBelow(legalSpread);
        storeItem(KVMissionItemPrisoner, prisoner(), desc, legalBase + legal);
    }
};

void penalTransport(KVMissionFactory& f) {
    PrisonerBuild p(f, 550, true, f.flavourWord(KVMissionIds::kPrisonerPool, 0, 0));
    // The prison lies near the contact's own faction, so the description and the step can name one
    // zone for both the planet and the waiting security forces.
    KVEMapZoneModel* z1 = p.zoneNear(p.contactFaction());
    p.describe(T::fill("%s Transport", {p.word}),
               T::fill("%s needs a secure penal transport for the %s %s to a prison on the %s world of %s.",
                       {f.contactFullName(), p.word, p.family, p.zoneFaction(z1), z1->getPlanetName()}));
    p.row(kDischarge, "In Chains", 200,
          T::fill("%s security forces are waiting to drag the %s to an on world prison for a very long time.",
                  {p.zoneFaction(z1), p.word}),
          2);
    p.storePrisoner(T::fill("A dangerous prisoner bound for %s.", {z1->getPlanetName()}), 4, 4);
}

void prisonShipment(KVMissionFactory& f) {
    PrisonerBuild p(f, 551, true, f.flavourWord(KVMissionIds::kPrisonerPool, 0, 0));
    KVEMapZoneModel* z1 = p.zoneNear(p.contactFaction());
    p.describe("Prison Shipment", T::fill("%s needs the dangerous %s %s moved from %s to a local prison camp.",
                                          {f.contactFullName(), p.word, p.family, z1->getPlanetName()}));
    p.row(kTakeCustody, "Extradite", 204,
          T::fill("Transfered from the prison system on %s, the %s is 'waiting patiently' for %s transport.",
                  {z1->getPlanetName(), p.word, p.his()}),
          2);
    // Called for its effect on the route. It has to stand between the two rows: any earlier and
    // the custody row would also be placed at home, any later and the discharge would stay at the
    // first zone.
    p.homeZone();
    p.row(kDischarge, "Clamped", 200,
          T::fill("Delivered to %s, the %s will serve %s sentence for crimes against the %s.",
                  {f.contactFullName(), p.word, p.his(), factionShortName(p.contactFaction())}),
          1);
}

void prisonerExchange(KVMissionFactory& f) {
    // The word is fixed here, so no flavour word is asked for; the family name and the coin are
    // still drawn.
    PrisonerBuild p(f, 552, true, "Political Prisoner");
    KVEMapZoneModel* z1 = p.zoneNear(p.rival());
    p.describe("Prisoner Exchange",
               T::fill("%s has arranged the return of the %s %s to the %s, in exchange for dropping a legal case "
                       "against the %s.",
                       {f.contactFullName(), p.word, p.family, p.zoneFaction(z1), factionName(p.contactFaction())}));
    p.row(kDischarge, "Shackled March", 202,
          T::fill("Elements of the %s want to stop the exchange of the %s at %s. %s counts on us to outwit the %s.",
                  {p.zoneFaction(z1), p.word, z1->getName(), f.contactDisplayName(), p.zoneFaction(z1)}),
          2);
    p.storePrisoner(T::fill("A prisoner bound for %s in return for dropping a legal case.", {z1->getPlanetName()}), 2,
                    6);
}

void fetteredSpy(KVMissionFactory& f) {
    // The one build here that passes false for the edict.
    PrisonerBuild p(f, 553, false, f.flavourWord(KVMissionIds::kCovertRolePool, 0, 0));
    // The spy is held near the rival, and that zone's faction fills the description and the alert
    // in the custody row.
    KVEMapZoneModel* z1 = p.zoneNear(p.rival());
    p.describe(T::fill("Fettered %s", {p.word}),
               T::fill("The covert agents of %s caught a spy snooping at %s for the %s. We must sneak the %s out of "
                       "the controlled district, so that %s can question the %s and decide what to do with %s.",
                       {f.contactFullName(), z1->getPlanetName(), p.zoneFaction(z1), p.word, f.contactDisplayName(),
                        p.word, p.him()}));
    p.row(kTakeCustody, "Cat or Mouse?", 207,
          T::fill("Spies outside the district hold the %s %s for the hand-off. %s security may be on alert.",
                  {p.word, p.family, p.zoneFaction(z1)}),
          2);
    p.homeZone();
    p.row(kDischarge, "Hushed Return", 201,
          T::fill("%s wants this affair to end in secrecy. No one may learn that we carry the %s.",
                  {f.contactDisplayName(), p.word}),
          1);
}

using PrisonerBuilder = void (*)(KVMissionFactory&);
// Indexed by type minus 550, so the order is binding: 552 gives index 2, the exchange. A new
// builder goes at the end and takes the next type number.
const PrisonerBuilder kPrisonerBuilders[] = {penalTransport, prisonShipment, prisonerExchange, fetteredSpy};
constexpr int kFirstPrisonerType = 550;

}  // namespace

void KVPrisonerTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstPrisonerType;
    // Type 549 gives -1 and 554 gives 4, one past the last entry. Both return with the mission
    // untouched.
    if (index < 0 || index >= static_cast<int>(sizeof(kPrisonerBuilders) / sizeof(kPrisonerBuilders[0]))) return;
    kPrisonerBuilders[index](factory);
}
