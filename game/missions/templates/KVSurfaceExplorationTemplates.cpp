/*
 * Builds the mission for a type from 400 to 414 by picking one builder function from a table and
 * letting it fill the factory's mission. Each builder opens a SurfaceBuild, which stamps the type,
 * then draws its words, appends a route zone, writes the description and adds rows of segment and
 * step. A row lands on the zone appended last, so the order of zone calls and rows decides where
 * each task takes place. Words and names are drawn once and held in locals, so that the title,
 * texts and segments of one mission agree.
 */
#include "game/missions/templates/KVSurfaceExplorationTemplates.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"
#include "rules/WorldWords.h"

namespace {

using T = KVMissionText;

// Action ids stored in the steps: 17 is the exploration of the surface that opens each of these
// missions, 8 the fight against a crew on the ground and 7 the fight between ships.
constexpr int kSurfaceAction = 17;
constexpr int kSurfaceCrewBattle = 8;
constexpr int kSurfaceShipBattle = 7;
// A character type for setOpponent, not a faction id; expeditionFate passes 2 and 4 through the
// same call.
constexpr int kSurfacePirate = 3;
// Given as the against argument where the foe belongs to no faction. It differs from the default
// of -1, and both values reach addStep unchanged.
constexpr int kSurfaceNoFaction = 0;

// An exploration's build: the family name N and one coin's pronoun forms,
// drawn where a definition asks for them.
struct SurfaceBuild : KVTemplateBuild {
    // Needs the factory's mission to exist already, since the type is written at once. Each
    // builder passes its own literal, which has to agree with its place in kSurfaceBuilders: 407
    // belongs at index 7.
    SurfaceBuild(KVMissionFactory& f, int storedType) : KVTemplateBuild(f) { mission()->setMissionType(storedType); }
    // Empty until drawName runs, so a builder that puts a name in its texts must draw it first.
    std::string name;
    // Without a call to drawCoin this stays false and the pronouns come out masculine.
    bool female = false;

    // The contact's faction supplies the name for fugitives and pirates as well as for agents and
    // scientists.
    void drawName() { name = randomFamilyName(contactFaction()); }
    void drawCoin() { female = randomCoin(); }
    std::string he() const { return female ? "she" : "he"; }
    // Gives the same word as his() for a woman, but the two must stay apart because "him" and
    // "his" differ for a man.
    std::string him() const { return female ? "her" : "him"; }
    std::string his() const { return female ? "her" : "his"; }
    std::string rivalName() const { return factionName(rival()); }
    void describe(const std::string& title, const std::string& desc) {
        mission()->setMissionTitle(title);
        mission()->setMissionDesc(desc);
    }
    // One row: a segment and its first step at the zone appended last.
    void row(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int actionId,
             const std::string& title, const std::string& text, int knows, bool share, int against = -1) {
        // The segment goes in before its step. For knows, the callers pass 2 on a mission's
        // opening step, 1 on later steps and 0 on those that stay hidden after the lost
        // expedition's base camp. An against of -1 is passed on as it is; only the corsair's
        // battle and two expedition fates give another value.
        segment(segmentType, segmentTitle, segmentText);
        step(actionId, title, text, knows, share, against);
    }
    // The terrain word of the zone's planet, by the planet's type.
    std::string terrainOf(KVEMapZoneModel* zone) {
        // The zone holds just the planet's id, so the planet is read from the database to learn
        // its type. The row must exist, because its type is read straight away.
        const int type = factory().getGameDb()->readMapPlanetById(zone->getPlanetId())->getType();
        return factory().flavourWord(KVMissionIds::kTerrainPool, type, 0);
    }
};

// Raises the first letter alone, so "salt flats" becomes "Salt flats", and gives an empty word
// back unchanged. The cast to unsigned char is needed because toupper is undefined for negative
// char values.
std::string capitalised(std::string word) {
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

// Counts from 1, so stop 1 gives "First" and stop 5 "Fifth"; 0 or 6 falls outside the table and
// gives "Next".
std::string stopOrdinal(int stop) {
    const char* const kOrdinals[] = {"First", "Second", "Third", "Fourth", "Fifth"};
    return stop >= 1 && stop <= 5 ? kOrdinals[stop - 1] : "Next";
}

// The stops of a survey: a wilderness zone each, the first to be done now.
void surveyStops(SurfaceBuild& b, int stops, const char* titleFormat, const char* text, bool withContact) {
    // The zone is appended inside the loop, ahead of its row, which gives each stop its own entry
    // on the route. A count below 1 adds nothing.
    for (int k = 1; k <= stops; ++k) {
        KVEMapZoneModel* zone = b.wildZone();
        // The format must match the flag: three %s for zone, planet and contact when withContact
        // is set, otherwise two for zone and planet.
        const std::string title =
            withContact
                ? T::fill(titleFormat, {zone->getName(), zone->getPlanetName(), b.factory().contactDisplayName()})
                : T::fill(titleFormat, {zone->getName(), zone->getPlanetName()});
        // With three stops the segments read "First Stop", "Second Stop" and "Third Stop", and
        // knows is 2, 1 and 1.
        b.row(1, T::fill("%s Stop", {stopOrdinal(k)}), "", kSurfaceAction, title, text, k == 1 ? 2 : 1, false);
    }
}

// A find and a return: the record is picked up on a wilderness world and handed over at the home
// zone.
void recoverRecord(KVMissionFactory& f) {
    SurfaceBuild b(f, 400);
    const std::string record = f.flavourWord(KVMissionIds::kScoutReportPool, 0, 0);
    // Appended before the description, which names its planet, and before the first row, which
    // takes place there.
    KVEMapZoneModel* z1 = b.wildZone();
    b.describe(T::fill("Recover %s", {record}),
               T::fill("An informant's shuttle went down on the untamed surface of %s, carrying news of the %s. We "
                       "must recover the %s.",
                       {z1->getPlanetName(), b.rivalName(), record}));
    // The segment text carries the name of the thing sought. The return row repeats it, so both
    // segments speak of the same record.
    b.row(2, "Crashed Shuttle", record, kSurfaceAction,
          "We must survey and scan the surface until we find the crash site.",
          "While surveying the surface, discover the crash site", 2, true);
    // Moves the route on before the hand-over row; without it that step would fall on the crash
    // site. The zone it returns is not needed, as no text names it.
    b.homeZone();
    b.row(3, T::fill("Reunite with %s", {f.contactTitle()}), record, 104,
          T::fill("Whatever was on the lost shuttle, %s eagerly awaits its return.", {f.contactFullName()}), "", 1,
          false);
}

void quietReclamation(KVMissionFactory& f) {
    SurfaceBuild b(f, 401);
    const std::string crate = f.flavourWord(KVMissionIds::kCovertPackagePool, 0, 0);
    // The lost operative is spoken of by pronoun alone, so a coin is drawn but no family name.
    b.drawCoin();
    KVEMapZoneModel* z1 = b.wildZone();
    b.describe("Quiet Reclamation",
               T::fill("An operative was lost in the hinterlands of %s carrying a %s, and %s has not been heard from "
                       "since.",
                       {z1->getPlanetName(), crate, b.he()}));
    b.row(2, "Downed Spy Shuttle", crate, kSurfaceAction,
          T::fill("We must explore the surface of %s until we find clues to the lost spy's crash site.",
                  {z1->getPlanetName()}),
          "While surveying the surface, we discover the spy's crash site", 2, true);
    // Kept in a variable, unlike in recoverRecord, because the delivery text names the faction
    // that holds this zone.
    KVEMapZoneModel* z2 = b.homeZone();
    b.row(3, "Sneaky Reunion", crate, 105,
          T::fill("The %s wants the %s back without a sound: what it holds is illegal, and %s cannot be seen with it "
                  "by %s security.",
                  {f.contactTitle(), crate, f.contactDisplayName(), b.zoneFaction(z2)}),
          "", 1, false);
}

void searchAndReturn(KVMissionFactory& f) {
    SurfaceBuild b(f, 402);
    const std::string agent = f.flavourWord(KVMissionIds::kCovertRolePool, 0, 0);
    b.drawName();
    b.drawCoin();
    KVEMapZoneModel* z1 = b.wildZone();
    // Role and family name together label the agent in both segments, while the step texts use the
    // family name alone where they can.
    const std::string agentName = agent + " " + b.name;
    b.describe(T::fill("%s Search and Return", {agent}),
               T::fill("An agent of %s, a %s by trade, hides on the untamed surface of %s. We must find the agent "
                       "and bring %s home.",
                       {f.contactFullName(), agent, z1->getPlanetName(), b.him()}));
    b.row(6, "Hidden Cell", agentName, kSurfaceAction,
          T::fill("We must survey and scan the surface until we find where %s %s has been living.", {agent, b.name}),
          T::fill("While surveying the surface, discover %s's camp", {b.name}), 2, true);
    b.homeZone();
    // A person is brought home with segment type 7 and action 124, where goods use segment type 3.
    // The scientist of researchProtection returns the same way.
    b.row(7, "End of Tour", agentName, 124,
          T::fill("%s's long tour of duty has come to an end, and we are bringing %s home with honors.",
                  {b.name, b.him()}),
          "", 1, false);
}

void runToGround(KVMissionFactory& f) {
    SurfaceBuild b(f, 403);
    const std::string fugitive = "Fugitive";
    b.drawName();
    b.drawCoin();
    KVEMapZoneModel* z1 = b.wildZone();
    const std::string fugitiveName = fugitive + " " + b.name;
    b.describe("Run to Ground", T::fill("The intel network of %s reports that the wanted %s %s hides in the "
                                        "wilderness of %s.",
                                        {f.contactFullName(), fugitive, b.name, z1->getPlanetName()}));
    b.row(9, "Hunting Grounds", fugitiveName, kSurfaceAction,
          T::fill("Our exploration expedition must sweep the surface until we expose %s's hideaway.", {b.name}),
          T::fill("Our expedition corners %s near %s camp", {b.name, b.his()}), 2, true);
    // No zone is appended since the hunt, so the fight takes place on the same world where the
    // fugitive was cornered.
    b.row(4, "Righteous Justice", fugitiveName, kSurfaceCrewBattle,
          T::fill("The %s is protected by %s and is sure to have well-armed guards.", {fugitive, b.rivalName()}), "", 1,
          false);
    // The return text names this zone, and it must be appended after the battle row so that the
    // fight stays in the wilderness.
    KVEMapZoneModel* z2 = b.homeZone();
    b.row(5, "Long Sweep of the Law", fugitiveName, 200,
          T::fill("Returning %s in chains to %s sets an example for every outlaw who thinks %s crimes will go "
                  "unpunished.",
                  {b.name, z2->getName(), b.his()}),
          "", 1, false);
}

void unearthed(KVMissionFactory& f) {
    SurfaceBuild b(f, 404);
    const std::string crate = f.flavourWord(KVMissionIds::kCovertPackagePool, 0, 0);
    KVEMapZoneModel* z1 = b.wildZone();
    b.describe(T::fill("%s Unearthed", {crate}),
               T::fill("%s has long waited to use the contents of a hidden %s against the %s.",
                       {f.contactFullName(), crate, b.rivalName()}));
    b.row(2, "Six Feet Under", crate, kSurfaceAction,
          T::fill("The %s was buried long ago on %s. We must search the surface until we dig it up.",
                  {crate, z1->getPlanetName()}),
          T::fill("Narrow search of a the target area turns up the %s's stash", {crate}), 2, true);
    // The crate goes to a zone near the rival faction instead of home, so this route does not lead
    // back to the contact.
    KVEMapZoneModel* z2 = b.zoneNear(b.rival());
    b.row(3, T::fill("%s Dump", {crate}), crate, 107,
          T::fill("Agents wait on the %s world of %s to receive the %s and turn it to the advantage of %s.",
                  {b.rivalName(), z2->getPlanetName(), crate, f.contactFullName()}),
          "", 1, false);
}

// Repeats one step on one world by means of a segment counter, where surveyStops would add a row
// for each stop. The last pass ends the mission, as no home zone follows.
void extensiveSurvey(KVMissionFactory& f) {
    SurfaceBuild b(f, 405);
    KVEMapZoneModel* z1 = b.wildZone();
    b.describe("Extensive Survey", T::fill("%s wants the wilderness of %s surveyed from end to end.",
                                           {f.contactFullName(), z1->getPlanetName()}));
    b.segment(8, "Survey Passes", "");
    // Drawn once because the step text and the counter must show the same number: a draw of 2
    // makes 3 passes in both.
    const int passes = randomFrom1(2) + 1;
    b.step(kSurfaceAction,
           T::fill("To complete the comprehensive survey of %s, we must execute %d successful exploration passes.",
                   {z1->getPlanetName(), T::number(passes)}),
           "Our surveying expedition finishes a major swath of territory", 2, false, -1);
    // Sets the counter of the segment opened above; it has to run before another segment is begun.
    b.countTo(passes);
}

void forgottenSecrets(KVMissionFactory& f) {
    SurfaceBuild b(f, 406);
    const int drawnStops = randomFrom1(4);
    // The tier caps the draw, and one is added afterwards: a draw of 4 at tier 2 gives min(4, 2) +
    // 1 = 3 stops, and a draw of 1 gives 2 at tier 2 or above.
    const int stops = std::min(drawnStops, f.getTier()) + 1;
    const char* const kTheories[] = {
        "Perhaps, history would reveal a great xeno migration.",
        "Maybe, humans once occupied the planets orbiting these stars.",
        "Perhaps, a bioforming world could be discovered, like the original Dadirer homeworld of Mal Direx.",
        "History might reveal the birth of the xeno on these worlds.",
        "Perhaps, the origin of the Narvidians could be known.",
        "Maybe, records of an ancient xeno cult would shed light on the creatures.",
    };
    // The bound must equal the number of theories above; adding or removing one means changing the
    // 6 as well.
    const int theory = randomBelow(6);
    b.describe("Forgotten Secrets",
               T::fill("%s is convinced that there are lost signs and secrets scattered across the desolate "
                       "wildernesses of the Quadrants. %s",
                       {f.contactFullName(), kTheories[theory]}));
    // The stops append their own zones, so none is taken before the description, which names no
    // world.
    surveyStops(b, stops, "We will explore the %s on %s for evidence that would prove the theory of %s.",
                "Our expedition turns up inconclusive evidence", true);
}

void stubbornCorsair(KVMissionFactory& f) {
    SurfaceBuild b(f, 407);
    const std::string pirate = "Pirate";
    b.drawName();
    b.drawCoin();
    KVEMapZoneModel* z1 = b.wildZone();
    const std::string pirateName = pirate + " " + b.name;
    b.describe("Stubborn Corsair",
               T::fill("The %s %s raids merchants from a hideout in the wilderness of %s. We must find the %s's "
                       "landing zone and flush %s out.",
                       {pirate, b.name, z1->getPlanetName(), pirate, b.him()}));
    b.row(9, "Under Every Rock", "", kSurfaceAction,
          T::fill("We must explore the surface of %s until we find clues to the %s's secret landing zone.",
                  {z1->getPlanetName(), pirate}),
          "Our expedition uncovers signs of a hidden landing site", 2, true);
    // The battle names the rival faction as its against value instead of leaving the default,
    // though the foe himself is marked as a pirate by the next call.
    b.row(1, "Chase to Space", pirateName, kSurfaceShipBattle,
          T::fill("Once found, the %s %s will run for %s ship, and %s must be fought among the stars.",
                  {pirate, b.name, b.his(), b.he()}),
          pirateName, 1, false, b.rival());
    // Changes the step added last, so it must come directly after the battle row; one row earlier
    // it would mark the exploration step.
    b.setOpponent(kSurfacePirate);
}

// Both rows share the one wilderness zone, and the mission ends with the fight: there is nothing
// to carry home, and no opponent type is set on the battle step.
void wildernessHunt(KVMissionFactory& f) {
    SurfaceBuild b(f, 408);
    KVEMapZoneModel* z1 = b.wildZone();
    b.describe("Wilderness Hunt",
               T::fill("A criminal band has gathered in the wilderness of %s, preying on all who pass.",
                       {z1->getPlanetName()}));
    b.row(9, "Trouble in the Wilds", "", kSurfaceAction,
          "We must search the surface, ready for battle once we encounter the criminal band.",
          "Our expedition locates the criminal's camp", 2, true);
    b.row(1, "Lights Out", "", kSurfaceCrewBattle,
          "The outlaws and scavengers are sure to put up a fight, but we must wipe out their band by any means "
          "necessary.",
          "", 1, false);
}

// Begins like searchAndReturn, with an agent found on a wilderness world, but ends by planting the
// agent near the rival faction under action 127.
void wakeTheCell(KVMissionFactory& f) {
    SurfaceBuild b(f, 409);
    const std::string agent = f.flavourWord(KVMissionIds::kCovertRolePool, 0, 0);
    b.drawName();
    b.drawCoin();
    KVEMapZoneModel* z1 = b.wildZone();
    const std::string agentName = agent + " " + b.name;
    b.describe("Wake the Cell",
               T::fill("%s controls a dormant agent on the surface of %s, the %s %s. We are to wake %s and plant the "
                       "agent on a %s world.",
                       {f.contactFullName(), z1->getPlanetName(), agent, b.name, b.him(), b.rivalName()}));
    b.row(6, "Sleeper Cell", agentName, kSurfaceAction,
          T::fill("Our expedition must survey the wilderness of %s to locate %s %s's hidden dwelling.",
                  {z1->getPlanetName(), agent, b.name}),
          "Our expedition uncovers the sleeper cell's camp", 2, true);
    // Appended after the search row, so the search stays on the wild world and the smuggling step
    // falls on the rival's side.
    KVEMapZoneModel* z2 = b.zoneNear(b.rival());
    b.row(7, "Re-injection", agentName, 127,
          T::fill("The long wait of %s has ended. We must smuggle the agent out of the Vedurari district of %s to "
                  "take up the work of a %s again.",
                  {b.name, z2->getPlanetName(), agent}),
          "", 1, false);
}

void surveyTour(KVMissionFactory& f) {
    SurfaceBuild b(f, 410);
    const int drawn = randomFrom1(4);
    // Follows the same rule as the stops of forgottenSecrets: a draw of 3 at tier 1 gives min(3,
    // 1) + 1 = 2 worlds. It is settled before the description, which states the number.
    const int worlds = std::min(drawn, f.getTier()) + 1;
    b.describe("Survey Tour", T::fill("The wild zones of the Quadrants serve many as staging points and hiding "
                                      "places. %s orders a survey of %d of them.",
                                      {f.contactFullName(), T::number(worlds)}));
    // This format has two %s, so the contact's name is left out by passing false.
    surveyStops(b, worlds, "We must survey the %s on %s completely.",
                "Our surveying expedition finishes with this world", false);
}

void floraHunt(KVMissionFactory& f) {
    SurfaceBuild b(f, 411);
    const std::string flora = f.flavourWord(KVMissionIds::kFloraPool, 0, 0);
    const std::string rarity = f.flavourWord(KVMissionIds::kRarityPool, 0, 0);
    KVEMapZoneModel* z1 = b.wildZone();
    // Read here instead of through terrainOf because the type is needed twice, for the terrain
    // word and for the world's type name in the description.
    const int worldType = f.getGameDb()->readMapPlanetById(z1->getPlanetId())->getType();
    const std::string terrain = f.flavourWord(KVMissionIds::kTerrainPool, worldType, 0);
    // The terrain word keeps its own case here, while the mission title capitalises it. Both rows
    // use this one string, so the samples delivered match those gathered.
    const std::string sample = terrain + " " + flora;
    b.describe(T::fill("%s Flora Hunt", {capitalised(terrain)}),
               T::fill("%s wants samples of a flora that grows among the %s of the %s %s: the %s %s. %s pays well "
                       "for living specimens.",
                       {f.contactFullName(), terrain, worldTypeName(worldType), z1->getPlanetName(), rarity, flora,
                        f.contactDisplayName()}));
    b.row(2, "Living Sample", sample, kSurfaceAction,
          T::fill("We must painstakingly survey the surface, focusing our efforts on the %s until we gather enough "
                  "samples of the %s.",
                  {terrain, flora}),
          T::fill("While surveying the surface, we discover %s", {flora}), 2, true);
    b.homeZone();
    b.row(3, "Organic Delivery", sample, 104,
          T::fill("Whatever the purpose of study into the mysterious and %s %s, %s eagerly awaits our return with the "
                  "samples.",
                  {rarity, flora, f.contactFullName()}),
          "", 1, false);
}

void cluesToACure(KVMissionFactory& f) {
    SurfaceBuild b(f, 412);
    // Comes from the contact's own record, not from a coin: the researcher is the contact, whose
    // sex is already settled.
    const std::string possessive = f.getContact()->isMale() ? "his" : "her";
    const std::string flora = f.flavourWord(KVMissionIds::kFloraPool, 0, 0);
    const std::string rarity = f.flavourWord(KVMissionIds::kRarityPool, 0, 0);
    KVEMapZoneModel* z1 = b.wildZone();
    const std::string terrain = b.terrainOf(z1);
    b.describe("Clues to a Cure",
               T::fill("%s researches a new disease found on some colonies of the %s and hopes to synthesize a cure.",
                       {f.contactFullName(), factionShortName(b.contactFaction())}));
    const std::string floraSample = T::fill("%s %s", {capitalised(terrain), flora});
    b.row(2, floraSample, floraSample, kSurfaceAction,
          T::fill("Samples of the rare %s from the %s of %s may hold the key to a cure, and we must gather them.",
                  {flora, terrain, z1->getPlanetName()}),
          T::fill("While surveying, find the %s %s", {rarity, flora}), 2, true);
    // The second half draws its own creature, rarity, world and terrain, so the two hunts need not
    // resemble each other.
    const std::string creature = f.flavourWord(KVMissionIds::kCreaturePool, 0, 0);
    const std::string rarity2 = f.flavourWord(KVMissionIds::kRarityPool, 0, 0);
    // Must wait until the flora row is in place. Were both wild zones appended at the start, both
    // rows would land on the second world.
    KVEMapZoneModel* z2 = b.wildZone();
    const std::string terrain2 = b.terrainOf(z2);
    b.row(2, T::fill("Creature of the %s", {capitalised(terrain2)}),
          T::fill("%s %s", {capitalised(terrain2), creature}), kSurfaceAction,
          T::fill("The %s %s lives among the %s of %s. We must trap living %s samples, which %s needs for %s "
                  "research.",
                  {rarity2, creature, terrain2, z2->getPlanetName(), creature, f.contactDisplayName(), possessive}),
          T::fill("Our hunt is successful, netting multiple %ss", {creature}), 1, true);
    b.homeZone();
    // One delivery closes both hunts, so the segment text is a general label and not the flora or
    // the creature.
    b.row(3, "Research Resumed", "Biological Samples", 100,
          T::fill("%s waits for the samples to resume %s research before the disease spreads any further.",
                  {f.contactFullName(), possessive}),
          "", 1, false);
}

// The fate of the lost expedition, all hidden at its base camp's zone; the
// title and text of the report that ends the mission.
struct SurfaceReport {
    std::string title;
    std::string text;
};

// Adds the rows of one of three fates and appends no zone, which keeps them at the base camp. The
// closing report belongs at the home zone, so its words are returned for the caller to place
// there.
SurfaceReport expeditionFate(SurfaceBuild& b, KVMissionFactory& f) {
    // 0 is starvation, a single row without a fight; 1 is pirates; the remaining value, 2, runs on
    // to the xeno rows at the end. The last two each add a hunt and a battle.
    const int fate = randomBelow(3);
    if (fate == 0) {
        b.row(1, "Starvation", "", kSurfaceAction,
              "A mechanical failure stranded the expedition far from help. We must follow their trail to its end.",
              "Tracking expedition, we discover their final resting place", 0, true);
        return {"Unfortunate News",
                T::fill("%s will want to hear every detail of how the expedition starved.", {f.contactFullName()})};
    }
    if (fate == 1) {
        // The band is independent, so the against value is given as 0 instead of being left at -1;
        // the xeno hunt does the same.
        b.row(9, "Pirate Reprisal", "", kSurfaceAction,
              "An independent pirate band murdered the expedition. We must track the killers to their hideout.",
              "Cornering the pirates who wiped out the expedition", 0, true, kSurfaceNoFaction);
        b.row(1, "Just Vengeance", "", kSurfaceCrewBattle,
              "The pirates are exposed outside their hideout, and we will make them pay for the expedition.", "", 0,
              false);
        // Marks the battle step just added, not the hunt before it. The xeno fate stores 4 at the
        // same point.
        b.setOpponent(2);
        return {"Bloodstained Return",
                T::fill("The loss to piracy is hard for %s to accept, but our reprisal helps.", {f.contactFullName()})};
    }
    b.row(9, "Xeno Infestation", "", kSurfaceAction,
          "The expedition was slaughtered after finding a xeno spore. We must hunt down what killed them.",
          "Our expedition hones in on the xeno spore", 0, true, kSurfaceNoFaction);
    b.row(1, "Against the Xeno Terror", "", kSurfaceCrewBattle,
          "The xenoforms are entrenched around the spore, and we must burn them out.", "", 0, false);
    b.setOpponent(4);
    return {"Bloodstained Return",
            T::fill("The slaughter is hard for %s to accept, but our reprisal helps.", {f.contactFullName()})};
}

void lostExpedition(KVMissionFactory& f) {
    SurfaceBuild b(f, 413);
    KVEMapZoneModel* z1 = b.wildZone();
    b.describe("Lost Expedition",
               T::fill("An expedition that %s sponsored to %s never returned. We must learn its fate.",
                       {f.contactFullName(), z1->getPlanetName()}));
    b.row(1, "Base Camp", "", kSurfaceAction,
          T::fill("The records of the %s show where the expedition's base camp should be.", {f.contactTitle()}),
          "Searching the wilderness, discover the empty base camp", 2, true);
    // Has to run between the base camp row and homeZone: earlier, the fate would come before the
    // camp is found; later, its rows would land at the home zone.
    const SurfaceReport report = expeditionFate(b, f);
    b.homeZone();
    // Hidden like the rows of the fate, since its title alone would tell the captain how the
    // search ends.
    b.row(1, report.title, "", 1, report.text, "", 0, false);
}

void researchProtection(KVMissionFactory& f) {
    SurfaceBuild b(f, 414);
    const std::string scientist = "Scientist";
    b.drawName();
    b.drawCoin();
    // A draw of 1 gives 2 expeditions. The number goes into both the counter and the step text, so
    // it is drawn once.
    const int expeditions = randomFrom1(2) + 1;
    KVEMapZoneModel* z1 = b.wildZone();
    const std::string scientistName = scientist + " " + b.name;
    b.describe("Research Protection",
               T::fill("%s sponsors the %s %s in %s research on %s. The %s travels with us and will explore the %s to "
                       "complete %s work.",
                       {f.contactFullName(), scientist, b.name, b.his(), z1->getPlanetName(), scientist, z1->getName(),
                        b.his()}));
    b.segment(8, "Boots on the Surface", scientistName);
    // Set before the step here and after it in extensiveSurvey; either order reaches the same
    // segment, as no other is opened in between.
    b.countTo(expeditions);
    b.step(kSurfaceAction,
           T::fill("We must escort the %s %s and %s equipment on %d successful exploration expeditions so that %s can "
                   "complete the research.",
                   {scientist, b.name, b.his(), T::number(expeditions), b.name}),
           T::fill("%s turns up a major research victory", {b.name}), 2, true, -1);
    b.homeZone();
    b.row(7, "Return Tour", scientistName, 124,
          T::fill("With the research tour completed, %s %s is ready to return home to report %s findings to %s.",
                  {scientist, b.name, b.his(), f.contactFullName()}),
          "", 1, false);
    // Added to 7 below, so the passenger's legal value is 7, 8 or 9: a draw of 1 stores 8.
    const int legal = randomBelow(3);
    // Puts the scientist aboard as a passenger item belonging to this mission. The item's name is
    // the same string as the text of both segments.
    b.storeItem(KVMissionItemPassenger, scientistName,
                T::fill("A %s sponsored by %s, %s is set to explore %s.",
                        {scientist, f.contactFullName(), b.name, z1->getPlanetName()}),
                7 + legal);
}

using SurfaceBuilder = void (*)(KVMissionFactory&);
// The position is the type less 400, so the order matters: an entry put in the middle would shift
// each later builder to another type, at odds with the number it stamps itself. New types go at
// the end.
const SurfaceBuilder kSurfaceBuilders[] = {
    recoverRecord,   quietReclamation, searchAndReturn, runToGround,    unearthed,
    extensiveSurvey, forgottenSecrets, stubbornCorsair, wildernessHunt, wakeTheCell,
    surveyTour,      floraHunt,        cluesToACure,    lostExpedition, researchProtection,
};
constexpr int kFirstSurfaceType = 400;

}  // namespace

void KVSurfaceExplorationTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstSurfaceType;
    // The limit is taken from the table's size and grows with it. With 15 entries, type 412 gives
    // index 12 and runs cluesToACure, while 399 gives -1 and 415 gives 15, and both leave the
    // mission untouched.
    if (index < 0 || index >= static_cast<int>(sizeof(kSurfaceBuilders) / sizeof(kSurfaceBuilders[0]))) return;
    kSurfaceBuilders[index](factory);
}
