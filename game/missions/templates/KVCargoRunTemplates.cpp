#include "game/missions/templates/KVCargoRunTemplates.h"
#include "game/missions/templates/KVTemplateBuild.h"

#include <string>
#include <utility>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kRetrieveSegment = 2;
constexpr int kDeliverSegment = 3;

// A cargo template's build: the package word P and the two factions.
struct CargoRun : KVTemplateBuild {
    CargoRun(KVMissionFactory& f, std::string word)
        : KVTemplateBuild(f), package(std::move(word)), own(f.getForFactionId()) {}
    std::string package;
    int own;

    std::string ownName() const { return factionName(own); }
    std::string rivalName() const { return factionName(rival()); }
    void segment(int type, const std::string& title) { KVTemplateBuild::segment(type, title, package); }
    // The package aboard from the start, bound for the zone.
    void storePackage(int legalBase, KVEMapZoneModel* destination) {
        const std::string desc =
            T::fill("Secured with gene-coded locks, bound for %s.", {destination->getPlanetName()});
        const int legal = randomBelow(3);
        storeItem(KVMissionItemPackage, package, desc, legalBase + legal);
    }
};

CargoRun startRun(KVMissionFactory& f, int type, bool covert) {
    f.getMission()->setMissionType(type);
    return CargoRun(f, f.flavourWord(covert ? KVMissionIds::kCovertPackagePool : KVMissionIds::kOpenPackagePool, 0, 0));
}

void smugglingRun(KVMissionFactory& f) {
    CargoRun r = startRun(f, 7, true);
    r.mission()->setMissionTitle("Smuggling Run");
    KVEMapZoneModel* z1 = r.zoneNear(r.own);
    r.segment(kRetrieveSegment, "Quiet Pickup");
    r.step(101,
           T::fill("%s's agent is waiting for us on %s. We have to sneak the %s past friendly %s security onto our "
                   "ship.",
                   {f.contactFullName(), z1->getPlanetName(), r.package, r.ownName()}),
           2, true);
    KVEMapZoneModel* z2 = r.zoneNear(r.rival());
    r.segment(kDeliverSegment, "Secret Hand Off");
    r.step(107,
           T::fill("Spies await our arrival on %s. Given the current climate, %s security forces will be on high "
                   "alert.",
                   {z2->getPlanetName(), r.rivalName()}),
           1, false);
    r.mission()->setMissionDesc(
        T::fill("This %s must move entirely off the books for %s. We slip it under the noses of both the %s and "
                "the %s, by stealth alone.",
                {r.package, f.contactFullName(), r.rivalName(), r.ownName()}));
}

void oneWayShipper(KVMissionFactory& f) {
    CargoRun r = startRun(f, 8, false);
    KVEMapZoneModel* z1 = r.zoneNear(r.own);
    r.mission()->setMissionTitle("One-Way Shipper");
    r.mission()->setMissionDesc(T::fill("We must carry this %s safely and securely to the %s world of %s.",
                                        {r.package, r.zoneFaction(z1), z1->getPlanetName()}));
    r.segment(kDeliverSegment, "Crate Run");
    r.step(104,
           T::fill("Well-connected allies of %s are waiting for us on %s.", {f.contactFullName(), z1->getPlanetName()}),
           2, false);
    r.storePackage(6, z1);
}

void returnShipping(KVMissionFactory& f) {
    CargoRun r = startRun(f, 9, false);
    KVEMapZoneModel* z1 = r.zoneNear(r.own);
    r.mission()->setMissionTitle("Return Shipping");
    r.mission()->setMissionDesc(
        T::fill("We're headed out to pick up a %s from a friendly %s system of %s and return it safely to %s.",
                {r.package, r.zoneFaction(z1), z1->getPlanetName(), f.contactFullName()}));
    r.segment(kRetrieveSegment, "Pickup");
    r.step(100,
           T::fill("%s dignitaries are waiting for us on %s with the %s.",
                   {r.zoneFaction(z1), z1->getPlanetName(), r.package}),
           2, true);
    f.addRouteZone();
    r.segment(kDeliverSegment, "Return");
    r.step(104, T::fill("%s eagerly awaits our return.", {f.contactFullName()}), 1, false);
}

void breakout(KVMissionFactory& f) {
    CargoRun r = startRun(f, 10, true);
    r.mission()->setMissionTitle(T::fill("%s Breakout", {r.package}));
    KVEMapZoneModel* z1 = r.zoneNear(r.rival());
    r.mission()->setMissionDesc(
        T::fill("%s is having a hard time getting a confidential %s off the %s world of %s. That is where we come "
                "in.",
                {f.contactFullName(), r.package, r.rivalName(), z1->getPlanetName()}));
    r.segment(kRetrieveSegment, "Jailbreak");
    r.step(103,
           T::fill("The %s is hidden in a stash just outside of the Kelvari's district. We will need to retrieve it "
                   "and sneak it back to our ship.",
                   {r.package}),
           2, true);
    KVEMapZoneModel* z2 = r.zoneNear(r.own);
    r.segment(kDeliverSegment, "Delivery");
    r.step(104, T::fill("The %s's agents are waiting for us on %s.", {f.contactTitle(), z2->getPlanetName()}), 1,
           false);
}

void clandestineSwitch(KVMissionFactory& f) {
    CargoRun r = startRun(f, 11, true);
    r.mission()->setMissionTitle("Clandestine Switch");
    KVEMapZoneModel* z1 = r.zoneNear(r.own);
    r.segment(kRetrieveSegment, "Quiet Pickup");
    r.step(101,
           T::fill("Agents are waiting on %s. We have to sneak the %s past friendly %s security to our ship.",
                   {z1->getPlanetName(), r.package, r.ownName()}),
           2, true);
    KVEMapZoneModel* z2 = r.zoneNear(r.own);
    r.segment(kDeliverSegment, "Secret Hand Off");
    r.step(105,
           T::fill("Once we touch down on %s, we will need to deceive friendly %s security to reach %s's waiting "
                   "agents.",
                   {z2->getPlanetName(), r.zoneFaction(z2), f.contactFullName()}),
           1, false);
    r.mission()->setMissionDesc(
        T::fill("%s asks us to move something privately between two systems of the %s, kept secret even from the "
                "%s themselves. The %s must reach the agents of %s unseen.",
                {f.contactFullName(), factionName(f.getContact()->getFactionId()), r.package, f.contactDisplayName()}));
}

void opposedTransport(KVMissionFactory& f) {
    CargoRun r = startRun(f, 12, true);
    KVEMapZoneModel* z1 = r.zoneNear(r.rival());
    r.mission()->setMissionTitle("Opposed Transport");
    r.mission()->setMissionDesc(T::fill("We are to transport this %s safely past hostile %s security on %s.",
                                        {r.package, r.zoneFaction(z1), z1->getPlanetName()}));
    r.segment(kDeliverSegment, "Delivery Run");
    r.step(107,
           T::fill("%s security will be tight, but we must get the %s to waiting agents on %s.",
                   {r.rivalName(), r.package, z1->getPlanetName()}),
           2, false);
    r.storePackage(2, z1);
}

void boldTransport(KVMissionFactory& f) {
    CargoRun r = startRun(f, 13, false);
    KVEMapZoneModel* z1 = r.zoneNear(r.rival());
    r.mission()->setMissionTitle("Bold Transport");
    r.mission()->setMissionDesc(
        T::fill("We are sanctioned to transport this legitimate cargo to some not-so-pleased recipients on the %s "
                "world of %s.",
                {r.zoneFaction(z1), z1->getPlanetName()}));
    r.segment(kDeliverSegment, "Delivery Date");
    r.step(106,
           T::fill("By lawful order, we will deliver the %s to %s dignitaries on %s, whether they like it or not.",
                   {r.package, r.rivalName(), z1->getPlanetName()}),
           2, false);
    r.storePackage(4, z1);
}

void polarizingDelivery(KVMissionFactory& f) {
    CargoRun r = startRun(f, 14, false);
    KVEMapZoneModel* z1 = r.zoneNear(r.own);
    r.mission()->setMissionTitle("Polarizing Delivery");
    const std::string dispute = f.flavourWord(KVMissionIds::kDisputePool, 0, 0);
    r.mission()->setMissionDesc(
        T::fill("We're picking up a %s from %s to deliver it to %s. This hand-off of evidence in a %s is a blatant "
                "political snub.",
                {r.package, r.ownName(), r.rivalName(), dispute}));
    r.segment(kRetrieveSegment, "Pickup");
    r.step(100,
           T::fill("%s dignitaries are waiting for us on %s with the %s.",
                   {r.zoneFaction(z1), z1->getPlanetName(), r.package}),
           2, true);
    KVEMapZoneModel* z2 = r.zoneNear(r.rival());
    r.segment(kDeliverSegment, "Snubbing Drop");
    r.step(106,
           T::fill("No one on %s is going to be happy to receive the damaging evidence in the %s.",
                   {z2->getPlanetName(), r.package}),
           1, false);
}

using CargoBuilder = void (*)(KVMissionFactory&);
const CargoBuilder kCargoBuilders[] = {smugglingRun,      oneWayShipper,    returnShipping, breakout,
                                       clandestineSwitch, opposedTransport, boldTransport,  polarizingDelivery};
constexpr int kFirstCargoType = 7;

}  // namespace

void KVCargoRunTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstCargoType;
    if (index < 0 || index >= static_cast<int>(sizeof(kCargoBuilders) / sizeof(kCargoBuilders[0]))) return;
    kCargoBuilders[index](factory);
}
