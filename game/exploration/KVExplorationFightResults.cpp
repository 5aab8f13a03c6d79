// The risk cards that end in a crew fight on the surface (xeno, pirates,
// scavengers, Roviru), the finds guarded by a fight (pirate treasure and
// bases, living spores), and the Xeno Ruins. A fight is not played in the
// draw: the card writes a pending crew combat and the enemy party, and
// "Start Fight" leads to the combat router.
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVExplorationResults.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/exploration/KVZoneExploreStory.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVStoryActs.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

using Style = KVExploreLineStyle;
using Results = KVExplorationResults;

// Counted for Xeno and Roviru fights alike.
constexpr int kFightXenoScore = 31;
// Counted once for a living spore, on top of the score its fight adds.
constexpr int kFightArtifactScore = 32;

// Chooses the startFight arguments in fight(). The switch there has no default, so an enemy added
// here without a case would start no fight.
enum class Enemy { Xeno, Pirates, Scavengers, Vozezeri, Roviru };

// Sets up the combat and returns, so cards may still add result lines afterwards. The encounter
// level of the region map sets the enemy's strength.
void fight(KVZoneExplore& screen, Enemy enemy) {
    const int level = screen.getRollerMap()->getEncounterLevel();
    switch (enemy) {
    case Enemy::Xeno:
        screen.startFight(4, 50, 50, 4, level);
        screen.countScore(kFightXenoScore);
        break;
    case Enemy::Pirates:
        screen.startFight(2, 0, 0, 2, level);
        break;
    case Enemy::Scavengers:
        screen.startFight(3, 0, KVZoneExplore::kRandomPartyFaction, 3, level);
        break;
    case Enemy::Vozezeri:
        // Vozezeri use the pirates' arguments with the level raised by a quarter and cut: level 10
        // becomes 12.
        screen.startFight(2, 0, 0, 2, static_cast<int>(level * 1.25));
        break;
    case Enemy::Roviru:
        screen.startFight(10, 51, 51, 10, level);
        screen.countScore(kFightXenoScore);
        break;
    }
}

// A card that is nothing but one combat line and a fight; a new one needs only a row in the table
// below.
struct PureFight {
    int code;
    const char* line;
    Enemy enemy;
};

const PureFight kPureFights[] = {
    {5, "Xeno appeared suddenly and attacked our exploration band! Combat!", Enemy::Xeno},
    {6, "Roving pirates attacked our exploration band! Combat!", Enemy::Pirates},
    {7, "Local scavengers ambushed our away team! Combat!", Enemy::Scavengers},
    {43,
     "The head-splitting whine of the Roviru is the only warning a few seconds before the Roviru burst from below and "
     "attack our exploration band! Combat!",
     Enemy::Roviru},
    {44, "A roiling mass of Roviru xeno rise from below and attack our exploration band! Combat!", Enemy::Roviru},
};

const char* const kAmbushLine = "As our expedition made to leave, returning pirates ambushed our band! Combat!";
// Takes the units first and the resource name second; the arguments of rowFormat must keep that
// order.
const char* const kRetreatLine =
    "As our combat team covers our retreat, we have deposited the %d units of %s in our own hidden Stash.";

// Takes no draw, so neither the reward factor nor the component bonus changes the sum, and the
// card adds no turns of its own.
void resolvePirateTreasure(KVZoneExplore& screen) {
    const int found = halfPlusRandomHalf(8000);
    KVXGameDataModel* game = screen.getGameData();
    // The money is added before the model goes to the database, and both happen before the fight
    // is set up, so the find does not wait for its outcome.
    game->addMoney(found);
    screen.getGameDb()->updateGameDataPosition(game);
    Results::line(screen, Style::Outlaw, "We discovered a seemingly deserted pirate base.");
    screen.addResultLine(rowFormat("Deserted or not, their treasure trove contained %s.", formatMoney(found)),
                         "icon_prop_credits.png", "fonts/kvx_body_small_white.fnt");
    Results::line(screen, Style::Combat, kAmbushLine);
    fight(screen, Enemy::Pirates);
}

// Codes 38 and 39: rare cargo taken from a pirate base, then its owners.
void resolvePirateCargo(KVZoneExplore& screen, KVExplorationDraw& draw, bool vozezeri) {
    draw.outcome.amount = halfPlusRandomHalf(vozezeri ? 20 : 16);
    // Adjusts the raw amount first; the reward factors below then work on the adjusted figure.
    screen.applyComponentBonus(draw.card, draw.outcome);
    draw.outcome.duration += randomFrom1(4);
    // Only the plain pirate base goes through rewardedAndDug; the Vozezeri base starts from the
    // larger amount but goes through rewarded alone.
    const int units =
        vozezeri ? Results::rewarded(draw, draw.outcome.amount) : Results::rewardedAndDug(draw, draw.outcome.amount);
    // Picks one of 51 to 58 with equal chances, whatever the planet type.
    const int type = randomBelow(8) + 51;
    // Uses the units after the factors, the same figure the closing line reports. The third
    // argument is 50 for type 51 and 0 for the other types.
    screen.depositStash(units, type, type == 51 ? 50 : 0, screen.zoneId());
    if (vozezeri) {
        Results::line(screen, Style::Outlaw, "Our expedition discovered a well stocked Vozezeri supply base.");
        Results::line(screen, Style::Spoils,
                      rowFormat("Rifling their stores, it is clear this base is being used to supply their raids. We "
                                "captured %s.",
                                resourceName(type)));
        Results::line(screen, Style::Combat,
                      "Before we are able to leave, the pirates in charge of the stashes spring their ambush! Combat!");
    } else {
        Results::line(screen, Style::Outlaw, "We discovered a momentarily deserted pirate base.");
        Results::line(screen, Style::Spoils,
                      rowFormat("Breaking open their buried cargo containers revealed %s.", resourceName(type)));
        Results::line(screen, Style::Combat, kAmbushLine);
    }
    fight(screen, vozezeri ? Enemy::Vozezeri : Enemy::Pirates);
    // Added after the fight is set up, so the report ends with the stash; this works because the
    // combat is only pending at this point.
    Results::line(screen, Style::Deposit, rowFormat(kRetreatLine, units, resourceName(type)), type);
}

// Codes 29 and 42: the artifacts of a living spore, then its brood.
void resolveLivingSpore(KVZoneExplore& screen, KVExplorationDraw& draw, bool roviru) {
    screen.addResultLine(roviru ? "Our expedition uncovered a Roviru spore, a living trove of Roviru Artifacts."
                                : "Our expedition uncovered a still-living xeno spore, a veritable trove of Daruru "
                                  "Artifacts.",
                         "icon_prop_explorer.png", "fonts/font_body_red.fnt");
    // Before bonuses a Roviru spore yields 5 to 10 units and a xeno spore 10 to 16.
    draw.outcome.amount = roviru ? randomFrom1(6) + 4 : randomFrom1(7) + 9;
    screen.applyComponentBonus(draw.card, draw.outcome);
    draw.outcome.duration += randomFrom1(6);
    // The type, the deposit's third argument and the enemy all hang on the same flag and must
    // change together: 61 with 51 for Roviru, 51 with 50 for xeno.
    const int type = roviru ? 61 : 51;
    const int units = Results::rewardedAndDug(draw, draw.outcome.amount);
    // The artifacts are stored before the fight below is set up, so this card does not make them
    // depend on winning it.
    screen.depositStash(units, type, roviru ? 51 : 50, screen.zoneId());
    Results::line(screen, Style::Deposit,
                  rowFormat("We have deposited %d units of %s in a Stash hidden on the surface of this world.", units,
                            resourceName(type)),
                  type);
    screen.countScore(kFightArtifactScore);
    Results::line(screen, Style::Combat,
                  roviru ? "Before the mining expedition had completed its work, it became suddenly clear that the "
                           "spore was still brooding as more void-slugs poured forth! Combat!"
                         : "But where there are spores, there are xeno. We barely finished looting before our band "
                           "was attacked by Daruru. Combat!");
    fight(screen, roviru ? Enemy::Roviru : Enemy::Xeno);
}

// Xeno Ruins: while the pirates' dig is still unknown, the Pirate Dig story
// mission is added here, accepted, and its story block plays after the card
// (KVStoryActs::exploreXenoRuins).
void resolveXenoRuins(KVZoneExplore& screen) {
    const char* story = "icon_prop_icon_contact_story.png";
    const char* white = "fonts/kvx_body_small_white.fnt";
    // Gives the story act its access to this screen; it is a local and lasts only for this card.
    KVZoneExploreStory port(screen);
    // The call both tries to add the mission and tells whether it did, so it must run once and
    // before any line is written. On false the card ends with the mirage line alone.
    if (!KVStoryActs::exploreXenoRuins(port)) {
        screen.addResultLine("It was a mirage, it was nothing.", story, white);
        return;
    }
    const char* blue = "fonts/kvx_body_small_blue.fnt";
    screen.addResultLine("Our expedition scouts have located a large dig site which is occupied by a pirate band.",
                         "icon_contact_mission.png", blue);
    screen.addResultLine("The pirates have uncovered a sprawling xeno ruin and are digging there.",
                         "icon_prop_xeno.png", blue);
    // Names the zone the screen's delegate currently holds, which is where the mission was added.
    screen.addResultLine(rowFormat("A new story mission 'Pirate Dig' has been added here in the %s. If we wish to "
                                   "interrupt, attack or parlay with the Pirates, we should continue that mission.",
                                   screen.getZoneDelegate()->getZone()->getName().c_str()),
                         story, white);
}

}  // namespace

// Works like resolveDangerCard: true when the card was resolved, false with nothing changed for a
// code that belongs elsewhere. The card must be set in the draw.
bool KVExplorationResults::resolveFightCard(KVZoneExplore& screen, KVExplorationDraw& draw) {
    const int code = draw.card->getCardCode();
    // The plain fights are tried first; their codes do not occur in the switch below, so the order
    // of the two cannot change a result.
    for (const PureFight& card : kPureFights) {
        if (card.code != code) continue;
        line(screen, Style::Combat, card.line);
        fight(screen, card.enemy);
        // Among the plain fights only the xeno attack also makes a trait check; the Roviru cards
        // 43 and 44 do not.
        if (code == 5) screen.traitGainCheck(false);
        return true;
    }
    switch (code) {
    case 28:
        resolvePirateTreasure(screen);
        return true;
    case 38:
        resolvePirateCargo(screen, draw, false);
        return true;
    case 39:
        resolvePirateCargo(screen, draw, true);
        return true;
    case 29:
        resolveLivingSpore(screen, draw, false);
        return true;
    case 42:
        resolveLivingSpore(screen, draw, true);
        return true;
    // Needs no draw: this card yields no amount, adds no turns here and starts no fight, as its
    // pirates wait in the story mission.
    case 40:
        resolveXenoRuins(screen);
        return true;
    default:
        return false;
    }
}
