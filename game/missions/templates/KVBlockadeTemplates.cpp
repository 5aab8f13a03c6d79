/*
 * Builds the eight blockade missions, types 300 to 307, picked from an array by type number. Each
 * template fills a small builder object with a role, a name, a pronoun coin and a rival zone, then
 * writes the description and adds its segments in playing order. Most follow one pattern: watch
 * over the rival zone, fight the ship that shows itself, and deliver what was taken. The two
 * raiding templates have no named opponent and consist of blockade steps alone. Later segments
 * belong to the zone drawn most recently, so the order of zone draws and segments is part of each
 * mission.
 */
#include "game/missions/templates/KVBlockadeTemplates.h"

#include <string>
#include <utility>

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

constexpr int kBlockadeAction = 12;
constexpr int kBlockadeBattleAction = 7;
constexpr int kBlockadeWatchSegment = 9;
constexpr int kBlockadePlainSegment = 1;
constexpr int kBlockadeRaidSegment = 8;
// These opponent numbers go to setOpponent, and all but this one also go to characterTypeName for
// the role word. Using one constant for both keeps the wording and the opponent in step.
constexpr int kBlockadeOfficerType = 4;
constexpr int kBlockadeBountyHunter = 1;
constexpr int kBlockadeSmuggler = 2;
constexpr int kBlockadeMerchant = 5;
constexpr int kBlockadeSpy = 7;
// Passed as the faction a step is against where the template does not name the rival outright.
constexpr int kBlockadeByZone = -1;

const char* const kBlockadeRaidText = "Disrupting local commerce, we deal a significant blow to the economy";

// A blockade's build: the opponent's role and name and one coin's pronoun
// forms, drawn where a definition asks for them, and the rival zone Z1.
struct BlockadeBuild : KVTemplateBuild {
    // Writes the stored type onto the mission at once, before any draw. The role is taken by value
    // and moved into the member; the raiding templates pass an empty one because they never
    // mention an opponent.
    BlockadeBuild(KVMissionFactory& f, int storedType, std::string roleWord)
        : KVTemplateBuild(f), role(std::move(roleWord)) {
        mission()->setMissionType(storedType);
    }
    std::string role;
    std::string name;
    // Stays false until drawCoin runs, so a template that skips the coin gets the male forms.
    bool female = false;
    // Null until appendRivalZone is called. planet() follows it without a test, so the zone has to
    // be drawn before any text asks for the planet.
    KVEMapZoneModel* z1 = nullptr;

    // The name comes from the rival faction's stock, so the opponent sounds like one of theirs. It
    // is drawn once and kept, since each new draw could give a different person.
    void drawName() { name = randomFamilyName(rival()); }
    void drawCoin() { female = randomCoin(); }
    // Adds a zone to the mission as well as remembering it, so calling it twice would add a second
    // zone and lose the pointer to the first.
    void appendRivalZone() { z1 = zoneNear(rival()); }
    std::string he() const { return female ? "she" : "he"; }
    // "him" and "his" are separate functions although both give "her" for a woman: the male forms
    // differ, and a text must ask for the one its grammar needs.
    std::string him() const { return female ? "her" : "him"; }
    std::string his() const { return female ? "her" : "his"; }
    std::string himself() const { return female ? "herself" : "himself"; }
    std::string rivalName() const { return factionName(rival()); }
    std::string rivalShortName() const { return factionShortName(rival()); }
    std::string contactFactionName() const { return factionName(contactFaction()); }
    std::string planet() const { return z1->getPlanetName(); }
    // With an empty role or name the blank between them would remain, so templates without an
    // opponent pass an empty text instead of calling this.
    std::string roleAndName() const { return role + " " + name; }
    // Call it after the draws, since the texts are filled in by the caller before this runs.
    void describe(const std::string& title, const std::string& desc) {
        mission()->setMissionTitle(title);
        mission()->setMissionDesc(desc);
    }
    // The watch over Z1 that opens every blockade and capture.
    void blockade(const std::string& segmentTitle, const std::string& segmentText, const std::string& title,
                  const std::string& text, int against) {
        // The segment comes first because the step is added to it. The text parameter is what the
        // captain sees when the watch succeeds, not a description of the task.
        segment(kBlockadeWatchSegment, segmentTitle, segmentText);
        step(kBlockadeAction, title, text, 2, true, against);
    }
    // The fight with the opponent at Z1, who is written onto the step.
    void battle(int segmentType, const std::string& segmentTitle, const std::string& segmentText,
                const std::string& title, bool share, int against, int opponent) {
        segment(segmentType, segmentTitle, segmentText);
        step(kBlockadeBattleAction, title, roleAndName(), 1, share, against);
        // Must follow step(), as the opponent is written onto the step added last. Called earlier
        // it would mark the watch step instead.
        setOpponent(opponent);
    }
    // The last leg at the zone appended last.
    void deliver(int segmentType, const std::string& segmentTitle, const std::string& segmentText, int actionId,
                 const std::string& title, int against) {
        // Draws no zone itself. The caller has to add the destination first, with homeZone or
        // zoneNear; otherwise the delivery would be set at the rival zone of the fight.
        segment(segmentType, segmentTitle, segmentText);
        step(actionId, title, "", 1, false, against);
    }
};

// A watch and a kill, both at z1, with no prisoner and so no delivery leg.
void targetedOfficer(KVMissionFactory& f) {
    BlockadeBuild b(f, 300, "Commander");
    b.drawName();
    b.drawCoin();
    b.appendRivalZone();
    b.describe("Targeted Officer",
               T::fill("A rising officer of the %s military, %s %s, endangers the interests of %s. %s must be drawn "
                       "out: blockading a %s world will force the officer to come to %s people's defense.",
                       {b.rivalName(), b.role, b.name, f.contactFullName(), b.name, b.rivalName(), b.his()}));
    b.blockade("Orbital Taunts", b.roleAndName(),
               T::fill("We will blockade %s, waiting and watching until the %s comes to his planet's defense.",
                       {b.planet(), b.role}),
               T::fill("Spotting Commander %s's incoming ship, we move in for the kill", {b.name}), b.rival());
    b.segment(kBlockadePlainSegment, "Straight Fight", b.roleAndName());
    // Written out rather than sent through battle() because two values differ: the step's second
    // text is the bare name without the role, and share is false.
    b.step(
        kBlockadeBattleAction,
        T::fill("Commander %s will be gunning for a fight, and we will get a clean shot at making our kill.", {b.name}),
        b.name, 1, false, b.rival());
    b.setOpponent(kBlockadeOfficerType);
}

void economicSqueeze(KVMissionFactory& f) {
    BlockadeBuild b(f, 301, "");
    // Gives 2 or 3: the draw is 1 or 2 and one is added, so a single raid is never enough. The
    // number is kept because the segment's count and both step texts must agree.
    const int blows = randomFrom1(2) + 1;
    b.appendRivalZone();
    b.describe("Economic Squeeze",
               T::fill("We will sail under the %s as a privateer as we raid and loot %s merchants at either of two key "
                       "locations.",
                       {factionName(f.getForFactionId()), b.rivalName()}));
    // One segment holds both steps, which makes the two worlds alternatives. The roving corsair
    // below uses a segment for each world instead, because there every stop has to be made.
    b.segment(kBlockadeRaidSegment, "Dread Pirate", "");
    b.countTo(blows);
    b.step(kBlockadeAction,
           T::fill("We could blockade %s until we have scored %d blows against the %s economy there.",
                   {b.planet(), T::number(blows), b.rivalName()}),
           kBlockadeRaidText, 2, false, b.rival());
    // Drawn between the two steps so that the second one belongs to this zone and the first stays
    // with z1. Drawing both zones up front would put the two steps at the same place.
    KVEMapZoneModel* z2 = b.zoneNear(b.rival());
    b.step(kBlockadeAction,
           T::fill("Alternatively, our blockade could target %s until we have scored %d blows against the %s economy.",
                   {z2->getPlanetName(), T::number(blows), b.rivalName()}),
           kBlockadeRaidText, 2, false, b.rival());
}

// Watch and fight take place at the rival zone, then the captive goes to the home zone. Trader in
// Chains and Unexpected Counteragent have the same shape with other roles and texts.
void prisonerOfWar(KVMissionFactory& f) {
    BlockadeBuild b(f, 302, "Commander");
    b.drawName();
    b.drawCoin();
    b.appendRivalZone();
    b.describe("Prisoner of War",
               T::fill("The support of %s %s strengthens the %s on %s. %s must be captured, and we are to bring %s "
                       "to %s.",
                       {b.role, b.name, b.rivalName(), b.planet(), b.name, b.him(), f.contactDisplayName()}));
    b.blockade(
        "Orbital Challenger", b.roleAndName(),
        T::fill("We will blockade %s's shipping lanes until %s %s's ship is spotted.", {b.planet(), b.role, b.name}),
        T::fill("%s attempts to protect a vulnerable merchant and we go for the throat", {b.name}), b.rival());
    b.battle(4, "Captured Officer", b.roleAndName(),
             T::fill("%s %s will not run from a fight, so we will have one good try at capturing %s by any means "
                     "necessary.",
                     {b.role, b.name, b.him()}),
             true, b.rival(), kBlockadeOfficerType);
    // Has to stand between the fight and the delivery: it moves the mission home, and the delivery
    // takes the latest zone.
    b.homeZone();
    b.deliver(5, "Deliver for Ransom", b.roleAndName(), 200,
              T::fill("Bringing the captive %s to %s will provide a useful bargaining chip in the ongoing back and "
                      "forth of retribution justice between %s and %s.",
                      {b.name, f.contactDisplayName(), b.contactFactionName(), b.rivalName()}),
              b.rival());
}

void traderInChains(KVMissionFactory& f) {
    // The role word comes from the character type that is later set as the opponent, so the man
    // described is the one who is fought.
    BlockadeBuild b(f, 303, characterTypeName(kBlockadeMerchant));
    b.drawName();
    b.drawCoin();
    b.appendRivalZone();
    b.describe("Trader in Chains",
               T::fill("The %s %s works hand in hand with %s interests on %s, and the trade feeds their economic "
                       "power. %s needs the %s removed.",
                       {b.role, b.name, b.rivalShortName(), b.planet(), f.contactFullName(), b.role}));
    b.blockade(
        "Dragnet", b.roleAndName(),
        T::fill("We will blockade %s's shipping lanes until we locate %s %s's ship.", {b.planet(), b.role, b.name}),
        T::fill("%s %s comes and goes from %s and we catch %s in orbit", {b.role, b.name, b.planet(), b.him()}),
        b.rival());
    // The segment type and the share flag match the officer's capture in Prisoner of War; only the
    // opponent and the texts change.
    b.battle(4, "Captured Coin", b.roleAndName(),
             T::fill("Once the %s realizes our aim, %s will attempt to escape. We must pursue and capture.",
                     {b.role, b.he()}),
             true, b.rival(), kBlockadeMerchant);
    b.homeZone();
    b.deliver(5, "Political Captive", b.roleAndName(), 200,
              T::fill("Delivering the captive %s to %s will play a part in the larger dance of retribution justice "
                      "between %s and %s.",
                      {b.name, f.contactDisplayName(), b.contactFactionName(), b.rivalName()}),
              b.rival());
}

// The spy is wanted for questioning, so the delivery uses action 201 where the other two captures
// use 200. All three legs pass kBlockadeByZone rather than the rival.
void unexpectedCounteragent(KVMissionFactory& f) {
    BlockadeBuild b(f, 304, characterTypeName(kBlockadeSpy));
    b.drawName();
    b.drawCoin();
    b.appendRivalZone();
    b.describe("Unexpected Counteragent",
               T::fill("A %s %s, %s, has made a name for %s with secrets stolen from the %s. %s has ordered an end to "
                       "%s career, but %s first wants a word with the %s.",
                       {b.rivalName(), b.role, b.name, b.himself(), b.contactFactionName(), f.contactFullName(),
                        b.his(), f.contactDisplayName(), b.role}));
    b.blockade("Surprise Visit", b.roleAndName(),
               T::fill("If we are relentless in our blockade over %s, we are sure to eventually spot the %s's ship.",
                       {b.planet(), b.role}),
               T::fill("Coming and going from %s, the %s does not expect our strike", {b.planet(), b.role}),
               kBlockadeByZone);
    b.battle(4, "Captured Spy", b.roleAndName(),
             T::fill("Once spotted, we must pursue with vigor, as %s is sure to flee. We must capture the %s by any "
                     "means necessary.",
                     {b.name, b.role}),
             true, kBlockadeByZone, kBlockadeSpy);
    b.homeZone();
    b.deliver(5, "Discreet 'Talk'", b.roleAndName(), 201,
              T::fill("Before %s hands the prisoner over to the %s authorities, the %s wants a private interrogation. "
                      "If the local security forces catches wind of what is going on, they will snatch up %s %s for "
                      "their own purposes.",
                      {f.contactDisplayName(), b.contactFactionName(), f.contactTitle(), b.role, b.name}),
              kBlockadeByZone);
}

// One raid of the roving corsair: a segment of its own at a new rival zone.
void corsairStop(BlockadeBuild& b, const char* title, int knows) {
    // Each call draws a new zone and opens a segment there, so the number of calls sets the length
    // of the tour. The zone stays local: z1 keeps pointing to the first stop. The title is a
    // format string that receives the planet and then the rival's name, so it needs both
    // placeholders in that order.
    KVEMapZoneModel* zone = b.zoneNear(b.rival());
    b.segment(kBlockadePlainSegment, T::fill("Blockade %s", {zone->getPlanetName()}), "");
    b.step(kBlockadeAction, T::fill(title, {zone->getPlanetName(), b.rivalName()}), kBlockadeRaidText, knows, false,
           b.rival());
}

void rovingCorsair(KVMissionFactory& f) {
    BlockadeBuild b(f, 305, "");
    b.appendRivalZone();
    b.describe("Roving Corsair",
               T::fill("%s desires to see %s pay for past transgressions. We are to roam %s worlds and raid their "
                       "commercial shipping lanes.",
                       {f.contactFullName(), b.rivalName(), b.rivalName()}));
    // The first stop is written out because it uses the zone already drawn as z1, its title takes
    // the planet alone, and it passes 2 where the later stops pass 1.
    b.segment(kBlockadePlainSegment, T::fill("Blockade %s", {b.planet()}), "");
    b.step(kBlockadeAction,
           T::fill("Our first stop will be %s, where we can loot merchants and wreak havoc.", {b.planet()}),
           kBlockadeRaidText, 2, false, b.rival());
    corsairStop(b, "Our second stop will be %s, where we will inflict further wounds upon %s commerce.", 1);
    // Ends the mission: there is no return leg, and the raids themselves are the whole task.
    corsairStop(b, "Our third and final stop will be %s, where we will terrorize %s merchants a final time.", 1);
}

void blockadeRunner(KVMissionFactory& f) {
    // The cargo word is drawn before anything else and kept, so the loot in the fight, the
    // delivery title and the segment texts all speak of the same goods.
    const std::string cargo = f.flavourWord(KVMissionIds::kCovertPackagePool, 0, 0);
    BlockadeBuild b(f, 306, characterTypeName(kBlockadeSmuggler));
    b.drawName();
    b.drawCoin();
    b.appendRivalZone();
    b.describe("Snagging a Blockade Runner",
               T::fill("The %s %s carries cargo and vital information through the blockade. Both would serve %s "
                       "well.",
                       {b.role, b.name, f.contactFullName()}));
    b.blockade("Blockade Trap", b.roleAndName(),
               T::fill("The %s smuggler is comfortable on %s own turf, and will eventually fly into our blockade.",
                       {b.rivalName(), b.his()}),
               T::fill("Run down the %s %s as %s tries to flee to the planet's surface", {b.role, b.name, b.he()}),
               kBlockadeByZone);
    // The prize is cargo and not a person, so the segment carries the cargo word where the
    // captures carry role and name. The smuggler still appears on the step itself, which battle()
    // fills from roleAndName().
    b.battle(2, T::fill("Illicit %s", {cargo}), cargo,
             T::fill("Once the %s is cornered, we must fight our way to victory by any means necessary. Our true "
                     "mission is to retrieve the %s that is on board.",
                     {b.role, cargo}),
             true, kBlockadeByZone, kBlockadeSmuggler);
    b.homeZone();
    // This leg is against the rival, though the watch and the fight before it pass
    // kBlockadeByZone.
    b.deliver(3, "Return Shipper", cargo, 104,
              T::fill("With the ruined %s left behind us, we will earn our keep by delivering the %s to %s.",
                      {b.name, cargo, f.contactDisplayName()}),
              b.rival());
}

void betweenPrisonWorlds(KVMissionFactory& f) {
    BlockadeBuild b(f, 307, characterTypeName(kBlockadeBountyHunter));
    b.drawName();
    // A second person beside the opponent: the bounty hunter's name comes from the rival's stock,
    // the prisoner's from the contact's own faction. The pronoun coin drawn next is used for this
    // prisoner, not for the bounty hunter.
    const std::string officer = randomFamilyName(b.contactFaction());
    b.drawCoin();
    b.appendRivalZone();
    // Labels the liberation and the last leg, where the freed officer is the one carried. The
    // watch before them still shows the bounty hunter.
    const std::string officerText = T::fill("Officer %s", {officer});
    b.describe("Between Prison Worlds",
               T::fill("An officer loyal to %s, %s, sits in a rival prison awaiting %s transfer. %s is about to be "
                       "moved by the %s to a high-security prison planet, and %s sees in the move a chance for an "
                       "illegal rescue from %s.",
                       {f.contactFullName(), officer, b.his(), officer, b.rivalShortName(), f.contactDisplayName(),
                        b.planet()}));
    b.blockade("Transport Intercept", b.roleAndName(),
               T::fill("The Bounty Hunter assigned to move the prisoner %s will take off from %s soon. We will "
                       "blockade the world and wait.",
                       {officer, b.planet()}),
               "The Bounty Hunter's prison transport is spotted and we swoop in for the rescue", kBlockadeByZone);
    b.battle(6, "Liberation", officerText,
             T::fill("The Bounty Hunter is sure to put up a fight, but we must win by any means necessary and free %s.",
                     {officer}),
             true, kBlockadeByZone, kBlockadeBountyHunter);
    // The officer goes into hiding at a zone of the contact's faction, not to the home zone as in
    // the captures. It is drawn after the fight so that just the last leg belongs to it, and kept
    // in a local because the text names its planet.
    KVEMapZoneModel* z2 = b.zoneNear(b.contactFaction());
    b.deliver(7, "Disappearing Act", officerText, 124,
              T::fill("%s thinks it would be best if Officer %s simply disappears for a while, until the inevitable "
                      "political furor over %s escape dies down. We will help deliver %s to the friendly world of %s.",
                      {f.contactFullName(), officer, b.his(), b.him(), z2->getPlanetName()}),
              kBlockadeByZone);
}

using BlockadeBuilder = void (*)(KVMissionFactory&);
// The position in this array is the type number less 300, so the order is fixed: inserting a
// template in the middle would shift every later type to the wrong builder. New ones go at the
// end.
const BlockadeBuilder kBlockadeBuilders[] = {targetedOfficer, economicSqueeze,        prisonerOfWar,
                                             traderInChains,  unexpectedCounteragent, rovingCorsair,
                                             blockadeRunner,  betweenPrisonWorlds};
constexpr int kFirstBlockadeType = 300;

}  // namespace

void KVBlockadeTemplates::build(KVMissionFactory& factory, int missionType) {
    const int index = missionType - kFirstBlockadeType;
    // The bound is counted from the array, so it grows with it. Type 300 gives index 0 and 307
    // gives 7; 299 gives -1 and 308 gives 8, and both leave without building anything. The count
    // is cast to int so that the comparison stays signed.
    if (index < 0 || index >= static_cast<int>(sizeof(kBlockadeBuilders) / sizeof(kBlockadeBuilders[0]))) return;
    kBlockadeBuilders[index](factory);
}
