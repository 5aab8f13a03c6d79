/*
 * Builds the Coalition's story missions: tours that seat an official, tours by a negotiator, and a
 * few single errands. The tours are table driven: a row is chosen by mission id, its people and
 * factions are drawn, and its formats are filled stop by stop. Stops are picked through near(),
 * and the tour texts read the planet back through last(), so a stop must be picked before its text
 * is filled. The names and factions drawn at the start are passed along to every later step, label
 * and passenger item, which keeps one mission consistent.
 */
#include "game/missions/story/KVCoalitionMissions.h"

#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEWeightedRoller.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

constexpr int kCoalition = 12;
constexpr int kSeatingAction = 6022;
// Paid on top of the final seating step alone; the earlier stops of a tour add no bonus.
constexpr int kSeatingBonus = 100000;

// The words a tour step's title may name, in the order its format asks.
enum class TourWord { Planet, Role, Name, ContactTitle, FirstFaction, SecondFaction };

// The words list must hold one entry for each %s in the title, in the same order. For "%s
// officials meet the %s on %s" that is SecondFaction, Role, Planet.
struct TourStep {
    int segmentType;
    const char* segmentTitle;
    int action;
    const char* title;
    std::vector<TourWord> words;
    int altId;  // -1: left as added
};

// A tour visits one faction for each entry in steps and then one more, where the official is
// installed. The last stop has its own fields because its text takes seven arguments and it alone
// carries a win block and the bonus.
struct SeatingTour {
    int type;
    const char* title;
    const char* role;
    const char* text;   // 1 the role, 2 the name, 3 the start zone
    int firstNameSex;   // of the first draw
    bool redrawOnCoin;  // a "she" draws a new first and family name
    // The last step does not use this value: it is always against the Coalition.
    int againstEarly;   // the against-faction of the steps before the last
    std::vector<TourStep> steps;
    const char* lastSegment;
    // 1 role, 2 name, 3 possessive, 4 object, 5 planet, 6 name, 7 the last
    // tour faction's short name
    const char* lastTitle;
    int lastWin;
    const char* itemDesc;
};

using TW = TourWord;

// The first row doubles as the fallback for an unknown mission id. FirstFaction and SecondFaction
// mean the first and second factions drawn, not the faction of the current stop, so a title that
// means its own stop may use FirstFaction only in the first step and SecondFaction only in the
// second.
const SeatingTour kSeatingTours[] = {
    {6020,
     "Seating an Emissary",
     "Emissary",
     "The United Coalition will place its %s, %s, permanently at a palace. The tour begins from %s.",
     1,
     true,
     -1,
     {{11,
       "Coalition Summit",
       302,
       "A summit at the palace of %s begins the tour of the %s, %s. The local faction will not be pleased.",
       {TW::Planet, TW::Role, TW::Name},
       -1},
      {11,
       "Tightening Grip",
       302,
       "A second summit at the palace of %s. The %s, %s, negotiates to the advantage of the %s.",
       {TW::Planet, TW::Role, TW::Name, TW::ContactTitle},
       -1},
      {11,
       "Spreading Network",
       302,
       "A third and final summit at the palace of %s. The %s, %s, negotiates to the advantage of the %s.",
       {TW::Planet, TW::Role, TW::Name, TW::ContactTitle},
       -1}},
     "Permanent Installment",
     "We protect the %s, %s, through the tour and see %s post made permanent. We install %s at the palace of %s, "
     "where %s will speak for the Coalition to the %s.",
     6078,
     "A United Coalition Emissary charged with helping maintain support and good will for the new Coalition."},
    {6021,
     "United Defense Force",
     "Military Adviser",
     "The United Defense Force will place its %s, %s, permanently at a military base. The tour begins from %s.",
     0,
     false,
     kCoalition,
     {{11,
       "Ranking Commanders",
       303,
       "A military summit at the defense headquarters on %s lets the %s network with the %s commanders.",
       {TW::Planet, TW::Role, TW::FirstFaction},
       -1},
      {11,
       "All the Brass",
       303,
       "High-ranking %s officials meet the %s at the headquarters on %s.",
       {TW::SecondFaction, TW::Role, TW::Planet},
       -1}},
     "Permanent Position",
     "We protect the %s, %s, through the tour and see %s post made permanent. We install %s at the military base on "
     "%s, where %s will advise the %s.",
     6079,
     "A United Coalition Military Adviser charged with advocating for a united military under the Coalition flag."},
    {10023,
     "Ranking Commander",
     "Military Commander",
     "The United Defense Force will place its %s, %s, permanently at a military base. The tour begins from %s.",
     0,
     false,
     kCoalition,
     {{11,
       "Urging Recruitment",
       305,
       "A military council: the %s, %s, urges on %s that the %s commit to a recruitment drive.",
       {TW::Role, TW::Name, TW::Planet, TW::FirstFaction},
       21},
      {11,
       "Garrison Arrangements",
       303,
       "%s officials meet the %s on %s to settle garrisons and supply.",
       {TW::SecondFaction, TW::Role, TW::Planet},
       -1}},
     "Permanent Command",
     "We protect the %s, %s, through the tour and see %s command made permanent. We install %s at the military base "
     "on %s, where %s will lead the %s garrison.",
     6079,
     "A United Coalition Commander charged overseeing the growth of the UDF under the Coalition flag."},
};

// An id without a row yields the first tour, and buildSeatingTour then stores that row's type,
// 6020, instead of the id asked for.
const SeatingTour& seatingTourOf(int type) {
    for (const SeatingTour& tour : kSeatingTours) {
        if (tour.type == type) return tour;
    }
    return kSeatingTours[0];
}

// Distinct factions among the nine, each drawn once.
std::vector<int> drawTourFactions(size_t count) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (int faction = 1; faction <= 9; ++faction) roller->setWeight(faction, 10);
    std::vector<int> factions;
    for (size_t i = 0; i < count; ++i) {
        const int faction = roller->roll();
        // A weight of 0 takes the faction out of later rolls, which is what makes the draws
        // distinct. With nine weights of 10 the first roll gives each faction 1 in 9, and the next
        // gives each remaining one 1 in 8. The count must not exceed nine, or no weight would be
        // left; the tours ask for four at most.
        roller->setWeight(faction, 0);
        factions.push_back(faction);
    }
    return factions;
}

// The pronouns start as "his" and "him" and are replaced together when the coin falls the other
// way.
struct Envoy {
    std::string name;
    bool female = false;
    const char* possessive = "his";
    const char* object = "him";
};

// Draws a first name, a family name and then the coin, in that order. Changing the order would
// change which random values each of them receives.
Envoy drawEnvoy(const SeatingTour& tour, int contactFaction) {
    Envoy envoy;
    const std::string first = randomFirstName(tour.firstNameSex);
    const std::string family = randomFamilyName(contactFaction);
    envoy.name = B::pair(first, family);
    envoy.female = randomCoin();
    if (envoy.female) {
        envoy.possessive = "her";
        envoy.object = "her";
    }
    // Only the emissary's tour takes this branch. Both names drawn above are discarded and two new
    // ones drawn, so this outcome uses five draws where the others use three. On the other tours
    // the coin changes the pronouns and the name stands.
    if (envoy.female && tour.redrawOnCoin) {
        const std::string herFirst = randomFirstName(0);
        const std::string herFamily = randomFamilyName(contactFaction);
        envoy.name = B::pair(herFirst, herFamily);
    }
    return envoy;
}

// Turns one word of a step's title into text. The planet is that of the zone picked last, so the
// result depends on when this is called. The faction words use at(), which throws if fewer
// factions were drawn; even the shortest tour draws three.
std::string tourWord(TourWord word, B& b, const SeatingTour& tour, const Envoy& envoy,
                     const std::vector<int>& factions) {
    switch (word) {
    case TourWord::Planet:
        return b.last()->getPlanetName();
    case TourWord::Role:
        return tour.role;
    case TourWord::Name:
        return envoy.name;
    case TourWord::ContactTitle:
        return b.factory().contactTitle();
    case TourWord::FirstFaction:
        return factionShortName(factions.at(0));
    case TourWord::SecondFaction:
        return factionShortName(factions.at(1));
    }
    return "";
}

void tourStep(B& b, const SeatingTour& tour, const Envoy& envoy, const std::vector<int>& factions, size_t index) {
    const TourStep& step = tour.steps[index];
    b.segment(step.segmentType, step.segmentTitle, B::pair(tour.role, envoy.name));
    // The returned zone is not needed here because tourWord reads it through last(). This call
    // must therefore come before the words are collected, or the title would name the previous
    // stop's planet.
    b.near(factions[index], B::kNoWilderness);
    std::vector<std::string> words;
    for (TourWord word : step.words) words.push_back(tourWord(word, b, tour, envoy, factions));
    // The first stop passes 2 and every later one 1.
    b.step(step.action, T::fill(step.title, words), "", index == 0 ? 2 : 1, false, tour.againstEarly);
    if (step.altId != -1) b.editStep().altId(step.altId).write();
}

struct NegotiatorTour {
    int type;
    const char* title;
    const char* aim;  // what the factions are pressed to commit to
};

// buildNegotiatorTour picks these rows by position, the second for 10022 and the first otherwise,
// so their order matters.
const NegotiatorTour kNegotiatorTours[] = {
    {10021, "Driving Recruitment", "recruit battalions for the new defense force"},
    {10022, "Birth of a Fleet", "share in building a new Coalition navy"},
};

// Takes the planet, the negotiator's title and the family name, in that order. The keel offer
// below uses the same order, which lets negotiatorStop fill either one.
const char kRecruitmentStop[] =
    "The next stop could be the palace of %s, where the %s %s calls for recruitment. Success begins a recruitment "
    "drive.";
const char kKeelOffer[] =
    "A highly profitable offer: build Coalition vessels at the starport and palace of %s. If the %s %s succeeds, a "
    "starport boom begins.";

// A stop near the faction worked against, with its step.
void negotiatorStop(B& b, const char* format, const std::string& negotiator, const std::string& family, int knows,
                    int altId) {
    // Every call makes its own pick, so calling this twice in a segment adds two steps with
    // separately chosen stops.
    KVEMapZoneModel* stop = b.near(b.factory().getAgainstFactionId(), B::kNoWilderness);
    b.step(305, T::fill(format, {stop->getPlanetName(), negotiator, family}), "", knows, false, -1);
    b.editStep().altId(altId).write();
}

}  // namespace

// Draws the official first and the factions second, then adds one step for each early stop and a
// last step at the post. The name, the pronouns and the role come from that single draw
// throughout.
void KVCoalitionMissions::buildSeatingTour(KVMissionFactory& factory) {
    B b(factory);
    const SeatingTour& tour = seatingTourOf(factory.getMissionId());
    b.storeType(tour.type);
    factory.setForFactionId(kCoalition);
    factory.setAgainstFactionId(kCoalition);
    const Envoy envoy = drawEnvoy(tour, b.contactFaction());
    b.title(tour.title);
    // last() is read before the tour has picked any stop, so it still gives the starting zone. Set
    // after the loop, the text would name a stop on the tour as its beginning.
    b.text(tour.text, {tour.role, envoy.name, b.last()->getName()});
    // One faction more than there are steps: the emissary's three steps need four, with entries 0
    // to 2 for the summits and the last for the permanent post. As all are distinct, the post is
    // never with a faction already visited.
    const std::vector<int> factions = drawTourFactions(tour.steps.size() + 1);
    for (size_t i = 0; i < tour.steps.size(); ++i) tourStep(b, tour, envoy, factions, i);
    b.segment(7, tour.lastSegment, B::pair(tour.role, envoy.name));
    KVEMapZoneModel* post = b.near(factions.back(), B::kNoWilderness);
    b.step(kSeatingAction,
           T::fill(tour.lastTitle, {tour.role, envoy.name, envoy.possessive, envoy.object, post->getPlanetName(),
                                    envoy.name, factionShortName(factions.back())}),
           "", 1, false, kCoalition);
    b.editStep().winBlock(tour.lastWin).addPayment(kSeatingBonus).write();
    // The passenger's value, 7 or 8, follows the same coin as the pronouns, and the item is
    // against no faction.
    b.item(2, envoy.name, tour.itemDesc, envoy.female ? 7 : 8, b.contactFaction(), 0);
    b.rollEnd();
}

// Id 10022 builds the fleet tour and any other id the recruitment tour. Recruitment has an opening
// palace visit and two stops in a second segment, while the fleet tour has two stops in a single
// segment. Both then share the return home and the passenger.
void KVCoalitionMissions::buildNegotiatorTour(KVMissionFactory& factory) {
    B b(factory);
    const NegotiatorTour& tour = factory.getMissionId() == 10022 ? kNegotiatorTours[1] : kNegotiatorTours[0];
    b.storeType(tour.type);
    const std::string family = randomFamilyName(b.contactFaction());
    const std::string negotiator = "Negotiator";
    const std::string label = B::pair(negotiator, family);
    b.title(tour.title);
    // The aim is joined into the format before it is filled, so it must not contain a %s of its
    // own. The five arguments then cover the contact's title and name, the negotiator's title and
    // family name, and the faction to be pressed.
    b.text(std::string("The %s %s wants the factions to ") + tour.aim +
               ". The %s %s will travel to press the leaders of the %s.",
           {factory.contactTitle(), factory.contactDisplayName(), negotiator, family,
            factionName(factory.getAgainstFactionId())});
    if (tour.type == 10021) {
        b.segment(11, "Initial Pressure", label);
        KVEMapZoneModel* palace = b.near(factory.getAgainstFactionId(), B::kNoWilderness);
        b.step(303,
               T::fill("At the palace of %s the first diplomatic pressure is applied. We escort Negotiator %s there.",
                       {palace->getPlanetName(), family}),
               "", 2, false, -1);
        b.segment(11, "Recruitment Negotiation", label);
        // Both stops have the same text and alternative id 21, and differ only in the zone picked.
        // They pass 1 where the opening visit passed 2; the fleet tour, which has no opening
        // visit, passes 2 for both of its stops.
        negotiatorStop(b, kRecruitmentStop, negotiator, family, 1, 21);
        negotiatorStop(b, kRecruitmentStop, negotiator, family, 1, 21);
    } else {
        b.segment(11, "Keel Negotiation", label);
        negotiatorStop(b, kKeelOffer, negotiator, family, 2, 9);
        negotiatorStop(b, kKeelOffer, negotiator, family, 2, 9);
    }
    KVEMapZoneModel* home = b.home();
    b.segment(7, "Return Home", label);
    b.step(124,
           T::fill("Protect the %s %s through the tour and bring him home again to %s.",
                   {negotiator, family, home->getPlanetName()}),
           "", 1, false, -1);
    // Gives 4 to 7, the same range as the negotiator in the embassy missions.
    const int legal = randomBelow(4) + 4;
    b.item(2, label, "A diplomat charged with drumming up UDF recruitment commitments.", legal, b.contactFaction(),
           factory.getAgainstFactionId());
    b.rollEnd();
}

// One delivery to a station found through a story contact. The step's text leaves the station
// unnamed, so the player reads its planet from the scroll's description, which is why the zone is
// kept until the item is added.
void KVCoalitionMissions::buildDadirerMissive(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(6025);
    const std::string scroll = "Data Scroll";
    KVEMapZoneModel* station = b.storyZone(13023, 7);
    b.title("Dadirer Missive");
    b.text("On the arbiter's behalf, we carry a sealed data scroll to a veteran paladin on an orbital station.");
    // Sets the faction on the mission itself; the factory's for and against sides are left as they
    // were.
    b.mission()->setFactionId(kCoalition);
    b.segment(3, "Overshadowed Delivery", scroll);
    b.step(104, "The paladin is a war hero, but the arbiter's seal clears the way to her.", "", 2, false, kCoalition);
    b.editStep().winBlock(10024).addPayment(100000).write();
    b.rollEnd();
    b.item(1, scroll, T::fill("Secured with gene-coded locks, bound for %s.", {station->getPlanetName()}), 8,
           b.contactFaction(), kCoalition);
}

// Five starport stops with the same text and an extra 50000 each, 250000 over the whole trail.
// Only the first and last hops have a win block, so the three between them pass without one.
void KVCoalitionMissions::buildFalseTrail(KVMissionFactory& factory) {
    struct Hop {
        const char* title;
        int winBlock;  // 0 none
    };
    static const Hop kHops[] = {
        {"First Hop", 10025}, {"Sidestep", 0}, {"Backtrack", 0}, {"Feint", 0}, {"Doubleback", 10026},
    };
    B b(factory);
    b.storeType(6026);
    b.title("False Trail");
    b.text(
        "The arbiter sends six captains out at once, each logging the same passenger. We are paid to lead one of "
        "the false chases.");
    b.mission()->setFactionId(kCoalition);
    for (const Hop& hop : kHops) {
        // Each hop draws its faction anew from the nine, so the trail may come back to a faction
        // it has already visited, unlike the seating tours.
        const int faction = randomFrom1(9);
        b.near(faction, B::kNoWilderness);
        b.segment(1, hop.title);
        b.step(6027,
               "Criss-crossing the void we will leave a false trail for the Arbiter with another stop at a starport.",
               "", 2, false, kCoalition);
        // Held in a variable, not chained, because the win block is set only for hops that have
        // one. write() has to remain the last call so that it includes both changes.
        B::StepEdit edit = b.editStep();
        edit.addPayment(50000);
        if (hop.winBlock != 0) edit.winBlock(hop.winBlock);
        edit.write();
    }
    b.rollEnd();
}

// A visit to the augur and a trip back with her answer. Faction 9 stands on both sides of the
// mission and also locates the court, though the steps themselves pass -1 as their
// against-faction. The duration is fixed with endIn, where the other Coalition missions roll
// theirs.
void KVCoalitionMissions::buildDuduzGuidance(KVMissionFactory& factory) {
    B b(factory);
    factory.setForFactionId(9);
    factory.setAgainstFactionId(9);
    KVEMapZoneModel* court = b.storyZone(9, 9);
    b.storeType(6105);
    b.endIn(1560);
    b.title("Duduz Guidance");
    b.text("A prince asks us to consult a famous augur on %s about backing the Coalition.", {court->getPlanetName()});
    b.segment(2, "Face to Face", "Data Cube");
    b.step(
        2,
        T::fill("The augur lives at a high prince's court on %s. She must not be lied to.", {court->getPlanetName()}),
        "", 2, false, -1);
    b.editStep().winBlock(6116).write();
    KVEMapZoneModel* home = b.home();
    b.segment(3, "Return to Council", "Data Cube");
    b.step(2, T::fill("The prince waits on %s for word of the meeting.", {home->getPlanetName()}), "", 0, false, -1);
    b.editStep().winBlock(6117).write();
}
