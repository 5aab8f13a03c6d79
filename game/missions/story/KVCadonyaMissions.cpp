/*
 * Builds the three stages of the search for the lost ship, each a chain of wilderness surveys that
 * ends with a trip home. Every builder starts with startSearch, which stores the type and clears
 * the mission's against-faction, and finishes by rolling the end turn. In between, a zone is
 * picked, its name is filled into the text, and the step just added is amended with its blocks and
 * pay. Because the edits act on the latest step, a step and its edit cannot be separated or
 * reordered.
 */
#include "game/missions/story/KVCadonyaMissions.h"

#include <string>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/KVEMapZoneModel.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// Serves as both the segment label and the name of the passenger item, so the two stay identical.
constexpr const char* kExplorer = "Pathfinder Hedda Varro";
constexpr int kRezaz = 2;
// The Vidive are the side worked against by the passenger item and by the two fights of the last
// mission. The other steps of the search pass -1 and name no such faction.
constexpr int kVidive = 4;
constexpr int kAssassinCrew = 5;

// Clears any against-faction already set on the factory, so the search as a whole works against
// nobody. Steps that do have an opponent pass it themselves.
void startSearch(B& b, int type) {
    b.storeType(type);
    b.factory().setAgainstFactionId(0);
}

// The explorer aboard as a passenger: one of the leader's lieutenants.
void explorerItem(B& b) {
    b.item(2, kExplorer,
           "One of the expedition leader's closest lieutenants in his Exodus research, along to guide the search.", 8,
           kRezaz, kVidive);
}

void winAndScale(B& b, int winBlock, float factor) {
    b.editStep().winBlock(winBlock).scalePayment(factor).write();
}

struct SurveySite {
    const char* title;  // 1 the zone's name
    float factor;
};

// Visited in this order within one segment, with the pay factor rising by 0.25 at each site. The
// number of rows has to agree with the count given to countSegment in buildTrackingTheSpirit.
const SurveySite kSurveySites[] = {
    {"With the explorer as our passenger, we search %s for any sign of the Spirit.", 1.25f},
    {"Only an extended survey of %s will show whether the Spirit ended its run there.", 1.5f},
    {"%s lies well within the possible navigation arc of the Spirit and is a candidate site.", 1.75f},
};

}  // namespace

void KVCadonyaMissions::buildColonyRuins(KVMissionFactory& factory) {
    B b(factory);
    startSearch(b, 3201);
    b.title("Colony Ruins");
    KVEMapZoneModel* z1 = b.near(kRezaz, B::kNoWilderness);
    b.segment(6, "Indirection", kExplorer);
    b.step(128,
           T::fill("The expedition leader fears being followed, so we first pick up his explorer discreetly in %s.",
                   {z1->getName()}),
           "", 2, false, -1);
    winAndScale(b, 3207, 1.25f);
    KVEMapZoneModel* z2 = b.wild();
    // Set only now, and not beside the title, because the text names the planet of the colony and
    // that zone has just been picked. The pick-up zone is chosen before it.
    b.text(
        "The leader found records of a colony hive that set down on %s during the Exodus and stayed in contact with "
        "the Spirit of Cadonya until the ship vanished. With the explorer we must locate, survey and excavate the "
        "site.",
        {z2->getPlanetName()});
    b.segment(1, "Lost Colony Hive", kExplorer);
    b.step(17, "With the explorer's help we comb the wilderness for what remains of the colony.",
           "Discover ancient and crumbling foundations", 0, false, -1);
    winAndScale(b, 3208, 1.5f);
    b.segment(1, "Lengthy Excavation", kExplorer);
    b.step(17,
           "Digging at the ruins will not help, but the hive must have jettisoned record pods as it landed. We search "
           "the debris field for one.",
           "Under half a mile of debris, an Exodus pod", 0, false, -1);
    winAndScale(b, 3209, 1.5f);
    KVEMapZoneModel* z3 = b.home();
    b.segment(7, "Expedition Returns", kExplorer);
    b.step(124,
           T::fill("With the pod and the explorer aboard, we bring them back to %s for the leader to examine.",
                   {z3->getName()}),
           "", 0, false, -1);
    winAndScale(b, 3210, 1.5f);
    b.rollEnd();
}

void KVCadonyaMissions::buildTrackingTheSpirit(KVMissionFactory& factory) {
    B b(factory);
    startSearch(b, 3202);
    b.title("Tracking the Spirit");
    b.text(
        "The pod's data has narrowed the search. The leader has several parties canvass the possible quadrants, and "
        "we are responsible for three survey sites.");
    b.segment(12, "Galactic Sweep", kExplorer);
    // Matches the three survey steps added by the loop below. A site added to or removed from the
    // table needs this number changed too.
    b.countSegment(3);
    for (const SurveySite& site : kSurveySites) {
        // Each pass picks its own wilderness zone. All three steps share win block 3211, so the
        // sites differ in place, text and pay but not in the block a success leads to.
        KVEMapZoneModel* zone = b.wild();
        b.step(17, T::fill(site.title, {zone->getName()}), "Survey for the Spirit is complete", 2, false, -1);
        winAndScale(b, 3211, site.factor);
    }
    KVEMapZoneModel* z4 = b.home();
    b.segment(7, "Expedition Returns", kExplorer);
    b.step(124,
           T::fill("With nothing to show, we return to %s and hope the leader's other agents found something.",
                   {z4->getName()}),
           "", 0, false, -1);
    b.editStep().winBlock(3232).write();
    explorerItem(b);
    b.rollEnd();
}

void KVCadonyaMissions::buildExpeditionInterrupted(KVMissionFactory& factory) {
    B b(factory);
    startSearch(b, 3203);
    b.title("Expedition Interrupted");
    b.text(
        "The leader's most promising expedition has gone silent. With the explorer we head to its site to learn what "
        "happened and to recover any clues about the Spirit.");
    b.segment(9, "Lost Team", kExplorer);
    // The range has to be set before wild(), because the zone is picked under it. It is 5 for the
    // missing team and is reduced to 1 before the pirate base is picked, matching the text that
    // calls the base nearby.
    factory.setRange(5);
    KVEMapZoneModel* z1 = b.wild();
    b.step(17,
           T::fill("We scour %s for the missing team or their camp. They may have fallen to the Zudor, to xeno, to "
                   "pirates or to scavengers.",
                   {z1->getName()}),
           "Discover a ransacked expedition camp", 2, false, -1);
    b.editStep().scalePayment(1.5f).write();
    // Ties block 3258 to the planet of the camp just described, so it must use the same zone as
    // the step above. The pirate base gets block 3247 in the same way.
    b.planetBlock(z1->getPlanetId(), 3258, -1);
    b.segment(1, "Vidive Ambush!", kExplorer);
    b.step(3213,
           "As our team approaches the ruins of the expedition's camp, Vidive assassins spring the trap they've set.",
           "", 0, false, kVidive);
    // The ambush and the raid on the base field the same crew count. Only the ambush sets win and
    // loss blocks; the raid sets just the block shown before it.
    b.editStep().altCount(kAssassinCrew).preBlock(3238).winBlock(3256).lossBlock(3257).write();
    b.segment(1, "Descending Vengeance");
    factory.setRange(1);
    KVEMapZoneModel* z2 = b.wild();
    b.step(3214,
           "The equipment looted from the assassins exposes the nearby wilderness base of a pirate prince's forces, "
           "where the spoils from the Spirit were most likely taken. We must strike before they prepare a defence.",
           "", 0, false, kVidive);
    b.editStep().altCount(kAssassinCrew).preBlock(3249).write();
    b.planetBlock(z2->getPlanetId(), 3247, -1);
    KVEMapZoneModel* z3 = b.home();
    b.segment(7, "Spirit Remains", kExplorer);
    b.step(124,
           T::fill("We got back only what the pirates took from the dig site. The leader waits in %s to see the Exodus "
                   "find.",
                   {z3->getName()}),
           "", 0, false, -1);
    // The final delivery adds a flat 100000 to the pay, where the earlier missions scale theirs by
    // a factor.
    b.editStep().winBlock(3253).addPayment(100000).write();
    explorerItem(b);
    b.rollEnd();
}
