/*
 * Writes one covert mission into the factory's current mission, choosing the builder by mission
 * type from a table. A builder makes a SpyBuild, which stores the type, then draws goods or a
 * person and lays out the route. Each add() makes a segment with one step at the zone most
 * recently put on the route, so zones and add() calls must stay interleaved; two add() calls in a
 * row share one place. A person or item is drawn once and repeated in the texts of all legs, which
 * is what ties a pickup to its delivery.
 */
#include "game/missions/templates/KVEspionageTemplates.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"

namespace {

using T = KVMissionText;

constexpr int kWildFaction = 0;
constexpr int kWildZoneFilter = 9;
constexpr int kAnyZoneFilter = 0;
constexpr int kSpyAction = 11;
constexpr int kBunkerAction = 8;

// An espionage build: the role word, the name and one coin's pronouns,
// drawn where a definition asks for them.
struct SpyBuild : KVTemplateBuild {
    // storedType can differ from the type that selected the builder: timedExport is reached as 207
    // but stores 204, the same as timedSnatch.
    SpyBuild(KVMissionFactory& f, int storedType) : KVTemplateBuild(f) { mission()->setMissionType(storedType); }
    std::string role;
    std::string name;
    // Stays false when no coin is asked for, so the pronoun helpers then answer with the masculine
    // forms.
    bool female = false;

    // nameFaction decides which faction's family names are used: the contact's for agents, victims
    // and the traitor, the rival's for the outlaw. Pass coin as true whenever the texts use him(),
    // his() or he(). Until this has run, roleAndName() is just a single space.
    void drawPerson(const std::string& roleWord, int nameFaction, bool coin) {
        role = roleWord;
        name = randomFamilyName(nameFaction);
        if (coin) female = randomCoin();
    }
    std::string him() const { return female ? "her" : "him"; }
    std::string his() const { return female ? "her" : "his"; }
    std::string he() const { return female ? "she" : "he"; }
    std::string rivalName() const { return factionName(rival()); }
    std::string contactFactionName() const { return factionName(contactFaction()); }
    std::string roleAndName() const { return role + " " + name; }
    KVEMapZoneModel* rivalZone() { return zoneNear(rival()); }
    KVEMapZoneModel* wildZone() {
        // The new zone is read back as the end of the route, so nothing else may be added between
        // these two lines.
        factory().addZoneNearFaction(kWildFaction, kWildZoneFilter);
        return factory().lastRouteZone();
    }
    void describe(const std::string& title, const std::string& desc) {
        mission()->setMissionTitle(title);
        mission()->setMissionDesc(desc);
    }
    // share and against are left to the caller because they vary from leg to leg. Most legs pass
    // the rival as against; two legs of exposedCache pass -1 in place of a faction.
    void add(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int actionId,
             const std::string& title, const std::string& text, int knows, bool share, int against) {
        segment(segmentType, segmentTitle, segmentText);
        step(actionId, title, text, knows, share, against);
    }
};

// Two legs: intercept the document over a rival world, then carry it home. The document word is
// the segment text of both legs, so they name the same thing.
void dataScoop(KVMissionFactory& f) {
    SpyBuild s(f, 200);
    const std::string doc = f.flavourWord(KVMissionIds::kDocumentPool, 0, 0);
    KVEMapZoneModel* z1 = s.rivalZone();
    s.describe("Data Scoop",
               T::fill("Undercover agents on %s have told %s that parts of a %s will pass between %s ships and the "
                       "planet.",
                       {z1->getPlanetName(), f.contactFullName(), doc, s.rivalName()}));
    s.add(2, "Espionage Edge", doc, kSpyAction,
          T::fill("Over %s, we will catch snippets of the transmission until we can assemble enough intel for the "
                  "%s's needs.",
                  {z1->getPlanetName(), f.contactTitle()}),
          T::fill("Intercepting transmissions, we assemble the %s", {doc}), 2, true, s.rival());
    KVEMapZoneModel* z2 = s.homeZone();
    s.add(3, "Intel Yield", doc, 104,
          T::fill("We must safeguard the %s on our return to %s, where %s will be waiting with open arms.",
                  {doc, z2->getPlanetName(), f.contactFullName()}),
          "", 1, false, s.rival());
}

// Three stops: board the codebreaker near the contact's own faction, spy over a rival world,
// return home. Title and description are set apart from each other because the description names
// the second world, which must not be drawn until the boarding leg has been placed at the first.
void codebreakerEscort(KVMissionFactory& f) {
    SpyBuild s(f, 201);
    s.drawPerson("Codebreaker", s.contactFaction(), true);
    s.mission()->setMissionTitle("Codebreaker Escort");
    KVEMapZoneModel* z1 = s.zoneNear(s.contactFaction());
    s.add(6, "Covert Boarding", s.roleAndName(), 128,
          T::fill("Our %s is waiting on %s. We will bring %s on board while attracting as little notice as possible.",
                  {s.role, z1->getPlanetName(), s.him()}),
          "", 2, false, s.rival());
    // Goes to the factory directly and not through rivalZone(), because this leg passes its own
    // zone filter.
    f.addZoneNearFaction(s.rival(), kAnyZoneFilter);
    KVEMapZoneModel* z2 = f.lastRouteZone();
    s.mission()->setMissionDesc(
        T::fill("For %s, the data of the %s world of %s is of great interest. We are to escort the %s %s into orbit "
                "of %s and stay there until %s has finished %s work.",
                {f.contactDisplayName(), s.zoneFaction(z2), z2->getPlanetName(), s.role, s.name, z2->getPlanetName(),
                 s.name, s.his()}));
    // The number of spying passes is drawn here and becomes the decrypt segment's counter limit
    // below.
    const int passes = randomFrom1(2);
    s.add(8, "Decrypt from Above", s.roleAndName(), kSpyAction,
          T::fill("With the %s on board, we must run spying passes over %s until we have stolen what data we need.",
                  {s.role, z2->getPlanetName()}),
          T::fill("%s %s hits pay dirt and decrypts a valuable transmission", {s.role, s.name}), 1, true, s.rival());
    // getSegment() gives the segment just made by add(). The counter has to be set now, before the
    // homeward leg makes a newer segment that would receive it instead.
    KVEGameMissionSegmentModel* decrypt = f.getSegment();
    decrypt->setCounterMax(passes);
    decrypt->setCounter(0);
    // The counter fields were changed on the model after the segment was made, so they need this
    // update to reach the game database.
    f.getGameDb()->updateGameMissionSegment(decrypt);
    s.homeZone();
    s.add(7, "Intel Haul", s.roleAndName(), 124,
          T::fill("With %s work complete, the %s must return to %s to report on %s findings.",
                  {s.his(), s.role, f.contactDisplayName(), s.his()}),
          "", 1, false, s.rival());
}

// A trail in three legs: listen over a rival world, free the prisoner from a bunker in a wild
// zone, bring the prisoner home. The first leg has an empty segment text; the prisoner's role and
// name appear as segment text only from the bunker onwards.
void mysteriousAbduction(KVMissionFactory& f) {
    SpyBuild s(f, 202);
    const std::string office = f.flavourWord(KVMissionIds::kOfficePool, 0, 0);
    s.drawPerson(office, s.contactFaction(), true);
    KVEMapZoneModel* z1 = s.rivalZone();
    s.describe("Mysterious Abduction",
               T::fill("The %s %s was abducted from %s home. %s believes agents hold %s in secret for the %s.",
                       {office, s.name, s.his(), f.contactDisplayName(), s.name, s.rivalName()}));
    s.add(1, "Spying a Trail", "", kSpyAction,
          T::fill("The last clues in the investigation point to %s. By maintaining a listening post over the %s "
                  "world, we are sure to eventually catch wind of where %s is being held.",
                  {z1->getPlanetName(), s.zoneFaction(z1), s.name}),
          T::fill("A stolen data snippet reveals a %s's location", {s.name}), 2, true, s.rival());
    // Drawn after the listening leg is placed. The description, written earlier, therefore cannot
    // mention where the prisoner is held.
    KVEMapZoneModel* z2 = s.wildZone();
    s.add(6, "Surprise Escape", s.roleAndName(), kBunkerAction,
          T::fill("Even though the prisoner is isolated in the %s, %s is sure to be tightly guarded in the hidden "
                  "bunker.",
                  {z2->getName(), s.name}),
          "", 0, true, s.rival());
    KVEMapZoneModel* z3 = s.homeZone();
    s.add(7, "Homecoming", s.roleAndName(), 124,
          T::fill("Bringing %s back to %s will be a victory and sure to be the beginning of another cycle of "
                  "retribution justice between %s and %s.",
                  {s.name, z3->getPlanetName(), s.contactFactionName(), s.rivalName()}),
          "", 1, false, s.rival());
}

// Three spying legs over three zones drawn one at a time, each followed by its own add(). There is
// no person, item or homeward leg, so the mission ends over the third world.
void espionageTour(KVMissionFactory& f) {
    SpyBuild s(f, 203);
    KVEMapZoneModel* z1 = s.rivalZone();
    // The contact's pronoun in the object form, "him" or "her"; it does not stand for several
    // people.
    const std::string them = f.getContact()->isMale() ? "him" : "her";
    s.describe("Espionage Tour",
               T::fill("%s knows that elements within %s are plotting against %s. We must spy on three %s worlds to "
                       "uncover specifics about the vague threat.",
                       {f.contactFullName(), s.rivalName(), them, s.rivalName()}));
    // Shared by the three legs, which differ only in their titles and in the zone they attach to.
    const std::string intel = T::fill("Intercepting %s transmissions, we gain valuable Intel", {s.rivalName()});
    s.add(1, "Spying Pass", "", kSpyAction,
          T::fill("Our first stop will be %s, where the %s believes the plot has originated.",
                  {z1->getPlanetName(), f.contactTitle()}),
          intel, 2, false, s.rival());
    KVEMapZoneModel* z2 = s.rivalZone();
    s.add(1, "Intel Sweep", "", kSpyAction,
          T::fill("The trail leads us to %s, where we will gather more clues as to the nature of the threat.",
                  {z2->getPlanetName()}),
          intel, 0, false, s.rival());
    KVEMapZoneModel* z3 = s.rivalZone();
    s.add(1, "Final Pass", "", kSpyAction,
          T::fill("Our third and final stop will be %s, where we we believe %s agents are planning their strike "
                  "against the %s now.",
                  {z3->getPlanetName(), s.rivalName(), f.contactTitle()}),
          intel, 0, false, s.rival());
}

// Uses two places for three legs. The signal and the extraction both happen at z1, because no zone
// is added between them, and only the return leg moves on.
void timedSnatch(KVMissionFactory& f) {
    SpyBuild s(f, 204);
    const std::string covert = f.flavourWord(KVMissionIds::kCovertRolePool, 0, 0);
    s.drawPerson(covert, s.contactFaction(), true);
    KVEMapZoneModel* z1 = s.rivalZone();
    s.describe("Timed Snatch",
               T::fill("An undercover %s, %s, will soon steal intelligence from the %s. Then %s will need an "
                       "immediate extraction from the surface of %s.",
                       {covert, s.name, s.rivalName(), s.he(), z1->getPlanetName()}));
    s.add(1, "Spying for Signal", s.roleAndName(), kSpyAction,
          T::fill("Holding to our listening post over %s, we will wait for the %s's encoded signal to go in for "
                  "extraction.",
                  {z1->getPlanetName(), covert}),
          T::fill("%s signals us to move in for extraction", {s.name}), 2, true, s.rival());
    // Must stay directly after the spying leg: a zone added in between would move the extraction
    // away from the world where the agent signals.
    s.add(6, "Immediate Extraction", s.roleAndName(), 123,
          T::fill("Every day on %s will increase the risk. We must get %s onto our ship secretly and quickly, with "
                  "the intelligence in hand.",
                  {z1->getPlanetName(), s.name}),
          "", 1, false, s.rival());
    // The returned zone is not needed for the text, but the call still has to be made so that the
    // last leg is placed at home.
    s.homeZone();
    s.add(7, "Quick Retreat", s.roleAndName(), 124,
          T::fill("We must waste no time bringing %s %s back to %s, where the intelligence can be placed in the "
                  "right hands.",
                  {covert, s.name, f.contactDisplayName()}),
          "", 1, false, s.rival());
}

void outlawsWeb(KVMissionFactory& f) {
    SpyBuild s(f, 205);
    // Of the builders in this table, this is the only one that sets the edict requirement.
    s.mission()->setRequiresEdict(1);
    // The outlaw belongs to the other side, so the family name comes from the rival faction and
    // not from the contact's.
    s.drawPerson("Outlaw", s.rival(), true);
    KVEMapZoneModel* z1 = s.rivalZone();
    s.describe("Outlaw's Web",
               T::fill("The %s %s hides near %s under the protection of the %s. %s must not escape: we are to find "
                       "%s and bring %s back to the %s for justice.",
                       {s.role, s.name, z1->getPlanetName(), s.rivalName(), s.name, s.him(), s.him(),
                        s.contactFactionName()}));
    s.add(1, "Dragnet", "", kSpyAction,
          T::fill("By spying over %s, we will eventually snatch a transmission that will expose %s's location.",
                  {z1->getPlanetName(), s.name}),
          T::fill("A stolen data snippet reveals a %s's location", {s.name}), 2, true, s.rival());
    s.wildZone();
    // Seizes the outlaw with segment type 4 and hands the prisoner over with type 5, where the
    // rescue in mysteriousAbduction uses 6 and 7 for the same bunker action and the way home.
    s.add(4, "Descending Justice", s.roleAndName(), kBunkerAction,
          T::fill("With %s's location in hand, we will descend upon %s as the long arm of %s justice. The %s is "
                  "sure to have armed guards.",
                  {s.name, s.him(), s.contactFactionName(), s.role}),
          "", 0, true, s.rival());
    KVEMapZoneModel* z3 = s.homeZone();
    // The 200 here is an action id; it has nothing to do with mission type 200, which selects
    // dataScoop.
    s.add(5, "Gallows' Call", s.roleAndName(), 200,
          T::fill("We will deliver the prisoner %s to justice on %s, under the watchful eye of %s.",
                  {s.name, z3->getPlanetName(), f.contactDisplayName()}),
          "", 0, false, s.rival());
}

// Spy out a cache, raid it in a wild zone, bring the item home. The item word is drawn before the
// zones and reused in the raid and the delivery, so both legs speak of the same goods.
void exposedCache(KVMissionFactory& f) {
    SpyBuild s(f, 206);
    const std::string item = f.flavourWord(KVMissionIds::kCovertPackagePool, 0, 0);
    KVEMapZoneModel* z1 = s.rivalZone();
    s.describe("Exposed Cache",
               T::fill("The %s move illicit cargo through %s by a network of agents. We are to find one of their "
                       "hiding places and raid it for a %s for %s.",
                       {s.rivalName(), z1->getPlanetName(), item, f.contactDisplayName()}));
    // This leg and the raid pass -1 as against, while the delivery passes the rival, so the legs
    // of one mission do not share a single value.
    s.add(1, "Spy Net", "", kSpyAction,
          T::fill("We must go to %s and spy on the planet from orbit to reveal their cache locations.",
                  {z1->getPlanetName()}),
          "Intercepting a transmission which reveals a cache's location", 2, true, -1);
    s.wildZone();
    s.add(2, "Hidden Cache", item, kBunkerAction,
          T::fill("With a location of one of the drop sites in hand, we have the opportunity to steal directly from "
                  "the %s agents. %s demands that we specifically recover a %s.",
                  {s.rivalName(), f.contactFullName(), item}),
          "", 1, true, -1);
    s.homeZone();
    s.add(3, "Dusk Shipper", item, 105,
          T::fill("Once we have plundered the hidden cache, we must return the %s to %s with full secrecy. Whatever "
                  "is contained within the %s must be kept under wraps.",
                  {item, f.contactDisplayName(), item}),
          "", 1, false, s.rival());
}

// A smuggling variant of timedSnatch: the signal and the pickup share z1, but the goods leave and
// the traitor stays behind. The first leg's segment text is therefore the person, and the other
// two carry the item.
void timedExport(KVMissionFactory& f) {
    SpyBuild s(f, 204);
    const std::string item = f.flavourWord(KVMissionIds::kCovertPackagePool, 0, 0);
    // No coin is tossed, so the texts below avoid pronouns and repeat the role and name instead.
    s.drawPerson("traitor", s.contactFaction(), false);
    KVEMapZoneModel* z1 = s.rivalZone();
    s.describe("Timed Export",
               T::fill("A %s within the %s trades intelligence with %s for large sums. Now a %s must be smuggled off "
                       "the %s world of %s.",
                       {s.role, s.rivalName(), f.contactFullName(), item, s.zoneFaction(z1), z1->getPlanetName()}));
    s.add(1, "Spying in Wait", s.roleAndName(), kSpyAction,
          T::fill("We must complete spying runs over %s, waiting for %s %s's encoded signal that it is time for our "
                  "extraction.",
                  {z1->getPlanetName(), s.role, s.name}),
          T::fill("Receive the signal from %s, cues the extraction", {s.name}), 2, true, s.rival());
    // The item becomes part of the segment title as well, so a drawn word such as "parcel" would
    // read "parcel Breakout".
    s.add(2, T::fill("%s Breakout", {item}), item, 103,
          T::fill("Once the %s is in %s's hands, every day will only increase the risk of exposure. We must get the "
                  "%s offworld immediately.",
                  {item, s.name, item}),
          "", 1, false, s.rival());
    s.homeZone();
    s.add(3, "Hasty Return", item, 104,
          T::fill("As soon as we have the %s in hand, we must return to %s and hand over the intelligence, while %s "
                  "%s stays in place undercover.",
                  {item, f.contactDisplayName(), s.role, s.name}),
          "", 1, false, s.rival());
}

using SpyBuilder = void (*)(KVMissionFactory&);
// The position is the mission type minus 200: 200 is dataScoop, 204 is timedSnatch and 207 is
// timedExport. Reordering the entries would hand out different missions for the same type.
const SpyBuilder kSpyBuilders[] = {dataScoop,   codebreakerEscort, mysteriousAbduction, espionageTour,
                                   timedSnatch, outlawsWeb,        exposedCache,        timedExport};
constexpr int kFirstSpyType = 200;

}  // namespace

void KVEspionageTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstSpyType;
    // Types below 200 or above 207 return without touching the mission. The table has no empty
    // places, so the call below needs no null test; an entry of nullptr would require one.
    if (index < 0 || index >= static_cast<int>(sizeof(kSpyBuilders) / sizeof(kSpyBuilders[0]))) return;
    kSpyBuilders[index](factory);
}
