/*
 * Builds two-stage hunts: a segment to find the xeno, then a segment to destroy it, with a bonus
 * laid on the final step. One hunt takes place in the wilderness of a planet, the other in space
 * near a world of the contact's faction. Each sets the mission's against-faction before its steps
 * are added and names the planet of the zone it has just appended. The bonus must come last,
 * because it changes whichever step the factory added most recently.
 */
#include "game/missions/templates/KVXenoHuntTemplates.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kXenoFaction = 50;
constexpr int kXenoWildFilter = 9;

// The opponent and the bonus on the step added last, written back.
void payXenoBonus(KVMissionFactory& f, int opponent, int bonusBase, int bonusRange) {
    KVEGameMissionStepModel* last = f.getStep();
    last->setAltCount(opponent);
    const int bonus = randomFrom1(bonusRange);
    // The bonus is a fixed base plus a draw: a step priced at 10000 with a base of 35000 and a
    // draw of 5000 ends at 50000. The write-back stores it together with the opponent.
    last->setPayment(last->getPayment() + bonusBase + bonus);
    f.getGameDb()->updateGameMissionStep(last);
}

void xenoSpore(KVMissionFactory& f) {
    KVTemplateBuild b(f);
    b.mission()->setMissionType(340);
    b.mission()->setMissionTitle("Hunting Death Itself");
    f.setAgainstFactionId(kXenoFaction);
    // The zone has to exist before the description, which names its planet, and before the steps
    // placed there.
    f.addZoneNearFaction(0, kXenoWildFilter);
    KVEMapZoneModel* z1 = f.lastRouteZone();
    b.mission()->setMissionDesc(
        T::fill("An exploration team unearthed a xeno spore in the wilderness of %s and did not survive. Someone has "
                "to destroy the spore before it spreads.",
                {z1->getPlanetName()}));
    b.segment(9, "Isolated Spore", "");
    b.step(17, "We must carefully sweep the wilderness in search of the xeno spore that has been excavated.",
           "Our survey team pinpoints the downed spore", 2, true, kXenoFaction);
    b.segment(1, "Infestation", "");
    b.step(8, "There is only one way to end the xeno infestation and make this system safe again.", "", 1, true,
           kXenoFaction);
    payXenoBonus(f, 4, 35000, 25000);
}

void xenocraft(KVMissionFactory& f) {
    KVTemplateBuild b(f);
    b.mission()->setMissionType(341);
    KVEMapZoneModel* z1 = b.zoneNear(b.contactFaction());
    // Set before the steps below, which take their against-faction from rival().
    f.setAgainstFactionId(kXenoFaction);
    b.mission()->setMissionTitle("Lurking Terrors");
    b.mission()->setMissionDesc(
        T::fill("Ships vanish near %s, attacked by a relentless xenocraft. Someone has to destroy it to protect the "
                "interests of the %s.",
                {z1->getPlanetName(), factionName(f.getForFactionId())}));
    b.segment(9, "Wary Patrol", "");
    b.step(10, "We will patrol the dark corners of the void until the xeno strikes.",
           "The xeno is spotted in pursuit of a merchant", 2, true, b.rival());
    b.segment(1, "By Fiery Death", "");
    b.step(7,
           "We have the xeno craft in our sights and it is within striking distance. Currently, it is chasing down a "
           "slower craft and has not spotted us. We still have the option to attack or retreat.",
           "", 1, false, b.rival());
    // The opponent passed here is the faction constant, whereas the spore hunt passes 4.
    payXenoBonus(f, kXenoFaction, 125000, 50000);
}

}  // namespace

// The two tests exclude each other, and a type matching neither builds nothing.
void KVXenoHuntTemplates::build(KVMissionFactory& factory, int missionType) {
    if (missionType == KVMissionIds::kXenoSporeHunt) xenoSpore(factory);
    if (missionType == KVMissionIds::kXenocraftHunt) xenocraft(factory);
}
