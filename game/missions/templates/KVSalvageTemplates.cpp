/*
 * Builds the seven salvage missions around the wreck that the factory's planet rumor describes.
 * The entry point checks the type and the rumor, then calls the builder at the type's distance
 * from 440. Each builder makes a SalvageBuild, whose constructor stores type and title, puts the
 * wreck's zone on the route and reads the wreck's words; the builder then writes the description
 * and adds rows. Rows land at the wreck until a builder asks for the home zone, after which they
 * land there. Counters and opponents are written onto what was added last, so those calls come
 * directly after their row.
 */
#include "game/missions/templates/KVSalvageTemplates.h"

#include <string>

#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/templates/KVTemplateBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

using T = KVMissionText;

constexpr int kSalvageRun = 22;
// Action ids and segment types are separate number ranges. This 8 is an action, while the 8 that
// the counted salvage runs pass as their first row argument is a segment type.
constexpr int kSalvageCrewBattle = 8;
constexpr int kSalvageZudor = 11;
constexpr int kSalvageHuntSegment = 9;
constexpr int kSalvagePlainSegment = 1;

// A salvage build: the wreck's site word K and state word S, the site's
// name, and the site zone Z1 on the rumor's planet.
struct SalvageBuild : KVTemplateBuild {
    // Needs a factory that has a planet rumor, as the rumor is read here without a test; build()
    // turns the other case away before any builder runs.
    SalvageBuild(KVMissionFactory& f, int storedType, const char* title) : KVTemplateBuild(f) {
        mission()->setMissionType(storedType);
        mission()->setMissionTitle(title);
        KVERumorPlanetModel* rumor = f.getRumorPlanet();
        // The zone must be appended before it is read back: lastRouteZone gives whichever zone was
        // added last, and z1 has to be the one on the rumor's planet.
        f.addPlanetZone(rumor);
        z1 = f.lastRouteZone();
        site = f.flavourWord(KVMissionIds::kSalvageSitePool, rumor->getRumorType(), rumor->getId());
        // The site's name depends on the rumor type alone, while the site word above is chosen
        // with the rumor's id as well.
        siteName = systemRumorName(rumor->getRumorType());
    }
    KVEMapZoneModel* z1 = nullptr;
    std::string site;
    std::string state;
    std::string siteName;

    // Kept out of the constructor because the plain salvage run has no use for a state word. A
    // builder that does use it must call this before writing the description; until then state is
    // empty and the text would show a gap.
    void drawState() {
        KVERumorPlanetModel* rumor = factory().getRumorPlanet();
        state = factory().flavourWord(KVMissionIds::kSalvageStatePool, rumor->getRumorType(), rumor->getId());
    }
    std::string planet() const { return z1->getPlanetName(); }
    // One row: a segment and its first step at the zone appended last.
    void row(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int actionId,
             const std::string& title, const std::string& text, int knows, bool share, int against = -1) {
        segment(segmentType, segmentTitle, segmentText);
        // Without a named faction the step gets -1 for against. The Zudor missions name theirs row
        // by row, as nothing here takes it over from the mission.
        step(actionId, title, text, knows, share, against);
    }
    // A fight with the opponent at the site, written onto the step.
    void fight(const std::string& segmentTitle, const std::string& title, int knows, int opponent, int against = -1) {
        // A fight has neither a segment text nor a second step text, so both are passed empty. The
        // opponent is set afterwards, because the step it belongs to exists only once the row is
        // added.
        row(kSalvagePlainSegment, segmentTitle, "", kSalvageCrewBattle, title, "", knows, false, against);
        setOpponent(opponent);
    }
};

void competitiveScavs(KVMissionFactory& f) {
    SalvageBuild b(f, 440, "Competitive Scavs");
    b.drawState();
    b.mission()->setMissionDesc(
        T::fill("Armed scavengers and pirates keep the salvage teams of %s off the %s %s "
                "over %s. We are hired to put them down.",
                {f.contactFullName(), b.site, b.state, b.planet()}));
    // The hunt comes before the fight it leads to, a pairing that the military and pirate missions
    // run through twice. Across the builders the knows value starts at 2 and never rises in a
    // later row.
    b.row(kSalvageHuntSegment, "Blood Amongst the Wreck", "", kSalvageRun,
          "We must seek out and corner the scavenger and pirate band. Likely, they will know we are hunting them.",
          "Our salvage team locates the enemy position", 2, true);
    b.fight("Hired Blades", "The band has dug itself into the wreck, and only force will root them out.", 1, 3);
}

void salvageRun(KVMissionFactory& f) {
    SalvageBuild b(f, 441, "Salvage Run");
    b.mission()->setMissionDesc(
        T::fill("Over %s hangs a %s, tempting every scavenger in the system. %s, the %s, "
                "wants to know what a salvage expedition to the %s might find.",
                {b.planet(), b.site, f.contactDisplayName(), f.contactTitle(), b.siteName}));
    b.row(8, "Picking the Remains", "", kSalvageRun,
          T::fill("We must make %d salvage runs into the %s. The crew keeps whatever it finds, as long as %s hears "
                  "what we saw.",
                  {T::number(2), b.site, f.contactFullName()}),
          "Our salvage team unearths some value", 2, false);
    // Sets the counter of the segment just added. The 2 must equal the number in the step text
    // above, or the captain would be told a different number of runs than the mission counts.
    b.countTo(2);
}

void salvageSeekers(KVMissionFactory& f) {
    SalvageBuild b(f, 442, "Salvage Seekers");
    b.drawState();
    b.mission()->setMissionDesc(
        T::fill("Something happened at the %s %s over %s that %s will not discuss. The %s "
                "needs a gene-coded case retrieved from the %s.",
                {b.site, b.state, b.planet(), f.contactDisplayName(), f.contactTitle(), b.siteName}));
    b.row(2, "Seeking What is Lost", "Damaged Gene-coded Case", kSalvageRun,
          T::fill("We must pick over the %s using the tracking key %s gave us until we find the lost case.",
                  {b.site, f.contactFullName()}),
          "Our salvage team unearths the lost gene-coded case", 2, true);
    // Moves the route home, so the next row is the hand-over and not another step at the wreck.
    // Both rows carry the same segment text, which ties the case that is found to the case that is
    // delivered.
    KVEMapZoneModel* z2 = b.homeZone();
    b.row(3, "What is Found", "Damaged Gene-coded Case", 105,
          T::fill("%s needs the case smuggled back to %s past local security, and the %s forgives no mistakes.",
                  {f.contactDisplayName(), z2->getPlanetName(), f.contactTitle()}),
          "", 1, false);
}

void militaryInterference(KVMissionFactory& f) {
    SalvageBuild b(f, 443, "Undercover Military Interference");
    // Read once and kept, so the description and the later assault step name the same force.
    const std::string military = factionShortName(b.rival());
    b.drawState();
    b.mission()->setMissionDesc(
        T::fill("A unit of %s military operatives is at work in the %s %s over %s. %s hires "
                "us to end their operation.",
                {military, b.site, b.state, b.planet(), f.contactFullName()}));
    b.row(kSalvageHuntSegment, "Sentry Strike", "", kSalvageRun,
          "We must seek out and get the drop on the military unit's outer sentries before we can hope to confront the "
          "main force.",
          "Our salvage team catches the sentries flatfooted", 2, true);
    // The last two numbers are knows and the opponent, in that order, and are easily swapped: here
    // 1 and 1, in the closing battle 0 and 5.
    b.fight("Outer Perimeter", "The unit's outer perimeter can only be broken by force.", 1, 1);
    b.row(kSalvageHuntSegment, "Direct Assault", "", kSalvageRun,
          T::fill("The %s soldiers have dug in, and we must find a new approach to their position.", {military}),
          "Our salvage team lines up a direct attack vector", 0, true);
    b.fight("Pitched Battle", "Only one team will emerge alive from this battle.", 0, 5);
}

void pirateClan(KVMissionFactory& f) {
    SalvageBuild b(f, 444, "Pirate Clan");
    // Here the opposing faction is fixed. It is set on the mission and also passed to all four
    // rows, since a row left at its default would hold -1.
    f.setAgainstFactionId(kSalvageZudor);
    b.drawState();
    b.mission()->setMissionDesc(
        T::fill("A band of Zudor pirates has moved into the %s %s over %s, and it costs %s "
                "every salvage operation.",
                {b.site, b.state, b.planet(), f.contactFullName()}));
    b.row(kSalvageHuntSegment, "Zudor Hunt", "", kSalvageRun,
          T::fill("We must search the %s until we find the Zudor leadership.", {b.site}),
          "Our expedition catches a Zudor officer", 2, true, kSalvageZudor);
    b.fight("Fighting for Life", "The Zudor fight for their lives, and so must we.", 1, 6, kSalvageZudor);
    b.row(kSalvageHuntSegment, "Rebel Leadership", "", kSalvageRun,
          "The captured officer's words lead us deeper into the wreck, toward the Zudor leaders.",
          "Our salvage team finally corner the Zudor", 0, true, kSalvageZudor);
    b.fight("Final Confrontation", "Cornered, the Zudor leaders make their last stand.", 0, 5, kSalvageZudor);
}

void outlawWreckage(KVMissionFactory& f) {
    SalvageBuild b(f, 445, "Outlaw Wreckage");
    b.drawState();
    // The word comes from the pool the prisoner missions use, and with 0, 0 in place of the
    // rumor's type and id: it belongs to the outlaw and not to the wreck.
    const std::string outlaw = f.flavourWord(KVMissionIds::kPrisonerPool, 0, 0);
    const std::string name = randomFamilyName(b.rival());
    // True means male here, the reverse of the coin in PrisonerBuild. One pronoun is enough, as
    // the texts use it only as an object: capture, take or hang "him" or "her".
    const bool male = randomCoin();
    const std::string pronoun = male ? "him" : "her";
    const std::string outlawName = outlaw + " " + name;
    b.mission()->setMissionDesc(
        T::fill("The infamous %s %s hides in the %s %s over %s. %s sends us with a warrant "
                "to capture %s.",
                {outlaw, name, b.site, b.state, b.planet(), f.contactFullName(), pronoun}));
    b.row(kSalvageHuntSegment, "Fugitive Sweep", "", kSalvageRun,
          T::fill("We must pick over the %s, checking every bolthole and hideaway until we find the %s.",
                  {b.site, outlaw}),
          T::fill("Our salvage team picks up %s's trail", {name}), 2, true);
    // Written as a row and not through fight(), which would give a plain segment with no text.
    // This one needs segment type 4 and the outlaw's name.
    b.row(4, "Bodyguard Slay", outlawName, kSalvageCrewBattle,
          T::fill("A band of assassins guards the %s %s, and we must cut through them to take %s.",
                  {outlaw, name, pronoun}),
          "", 0, false);
    // Has to follow the bodyguard row at once; after the next row it would apply to the execution
    // step.
    b.setOpponent(5);
    KVEMapZoneModel* z2 = b.homeZone();
    // The same segment type and action as the discharge of the penal transport, with the outlaw's
    // full name repeated so that the person taken is the person handed over.
    b.row(5, "Long Gallows Walk", outlawName, 200,
          T::fill(
              "The %s faces execution on %s: %s will see %s handed to the %s authorities, who will hang %s.",
              {outlaw, z2->getPlanetName(), f.contactFullName(), name, factionShortName(b.contactFaction()), pronoun}),
          "", 0, false);
}

void extendedSalvage(KVMissionFactory& f) {
    SalvageBuild b(f, 446, "Extended Salvage");
    b.drawState();
    // Drawn once and kept, because the step text and the counter must show the same number. The 2
    // is added to the draw, so this mission asks for more runs than the plain salvage run.
    const int runs = randomFrom1(2) + 2;
    b.mission()->setMissionDesc(
        T::fill("The %s %s over %s draws attention. %s wants several extended salvage "
                "expeditions made quickly into the %s.",
                {b.site, b.state, b.planet(), f.contactFullName(), b.siteName}));
    b.row(8, "Longhaul Salvage", "", kSalvageRun,
          T::fill("We must make %d extended salvage runs into the %s. The crew keeps what it finds; the %s only wants "
                  "the data.",
                  {T::number(runs), b.site, f.contactTitle()}),
          "Successful expedition yields data", 2, false);
    b.countTo(runs);
    // Asked for only after the runs have their row, so they stay at the wreck and just the
    // datacore is delivered at home.
    KVEMapZoneModel* z2 = b.homeZone();
    b.row(kSalvagePlainSegment, "Salvage Distilled", "Salvage Datacore", 1,
          T::fill("The data distilled from the %s goes back to %s on %s.",
                  {b.site, f.contactDisplayName(), z2->getPlanetName()}),
          "", 1, false);
}

using SalvageBuilder = void (*)(KVMissionFactory&);
// The position is the type minus 440: 443 gives index 3, the military mission. Reordering the
// entries would pair types with the wrong builders, so new ones belong at the end.
const SalvageBuilder kSalvageBuilders[] = {competitiveScavs, salvageRun,     salvageSeekers, militaryInterference,
                                           pirateClan,       outlawWreckage, extendedSalvage};
constexpr int kFirstSalvageType = 440;

}  // namespace

void KVSalvageTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstSalvageType;
    // Type 439 gives -1 and 447 gives 7, the size of the table; both leave the factory as it was.
    if (index < 0 || index >= static_cast<int>(sizeof(kSalvageBuilders) / sizeof(kSalvageBuilders[0]))) return;
    // Tested after the range, so an unknown type builds nothing at all, while a known type without
    // a rumor still ends up with a mission.
    if (factory.getRumorPlanet() == nullptr) {
        // Only a forced type reaches here without a rumor: there is no wreck.
        factory.buildSecretMessage();
        // Going on would run a builder whose constructor reads the missing rumor.
        return;
    }
    kSalvageBuilders[index](factory);
}
