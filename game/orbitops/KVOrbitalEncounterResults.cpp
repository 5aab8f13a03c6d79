/*
 * Turns three cards into meetings in space: two roll an opponent from a weight table and start a
 * ship fight, the third rolls one of four distress outcomes. For the fights, the rolled type
 * settles the hostility and whether rich cargo is aboard, and a random faction is used unless the
 * type brings its own. Each handler writes its lines to the screen and closes the draw before
 * returning, since the fight is only started here.
 */
#include "game/orbitops/KVOrbitalEncounterResults.h"

#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kEncounterBody = kKVFontBody;
constexpr const char* kEncounterItalic = kKVFontBodyItalics;
constexpr const char* kEncounterShipIcon = "icon_prop_shipdanger.png";

struct EncounterWeight {
    int aiType;
    int weight;
};
const EncounterWeight kUnexpectedWeights[] = {{2, 20}, {5, 20}, {6, 20}, {7, 20}, {1, 20}, {3, 20}, {4, 20}, {8, 20}};
// Types 1 and 4 weigh 30 against 20 for the others, 180 in all, so each of the two has a share of
// one in six.
const EncounterWeight kPowerfulWeights[] = {{2, 20}, {5, 20}, {6, 20}, {7, 20}, {1, 30}, {3, 20}, {4, 30}, {8, 20}};
// Indexed by type less one, not by the order of the weight tables above: type 4 reads the fourth
// entry, -3.
const int kUnexpectedHostility[] = {-2, -1, -3, -3, -1, -1, -2, -2};

// Types without a case, such as 1, 4, 7 and 8, get -3.
int powerfulHostility(int aiType) {
    switch (aiType) {
    case 2:
    case 5:
    case 6:
        return -2;
    case 3:
        return -4;
    case 50:
    case 51:
        return -5;
    default:
        return -3;
    }
}

// The blockade's talent that finds the richest merchant, for codes 3 and 4.
bool encounterRichCargo(KVWorldOrbitOps& screen, int aiType) {
    bool rich = screen.getOpsMap()->isRumorEncounter();
    // The tests run left to right, so pickRichMerchant is called only for type 5 in operation 3.
    // It is called even when a rumor has already made the cargo rich.
    if (screen.getOpType() == 3 && aiType == 5 && KVOrbitalCardProcedures::pickRichMerchant(screen)) {
        rich = true;
    }
    return rich;
}

}  // namespace

void KVOrbitalEncounterResults::install() {
    KVOrbitalCardHandlers::setHandler(3, &unexpectedShip);
    KVOrbitalCardHandlers::setHandler(4, &powerfulShip);
    KVOrbitalCardHandlers::setHandler(9, &distressSignal);
}

void KVOrbitalEncounterResults::unexpectedShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const EncounterWeight& w : kUnexpectedWeights) {
        roller->setWeight(w.aiType, w.weight);
    }
    const int aiType = roller->roll();
    const int faction = KVOrbitalCardProcedures::randomFaction(screen);
    // A type outside 1 to 8 would read past the table, so it gets -1 instead.
    const int hostility = aiType >= 1 && aiType <= 8 ? kUnexpectedHostility[aiType - 1] : -1;
    const char* where = randomCoin() ? "edge" : "core";
    screen.addResultLine(rowFormat("As our ship sweeps through the %s of the system, a %s %s suddenly lights up our "
                                   "sensors.",
                                   where, factionShortName(faction), characterTypeName(aiType)),
                         kEncounterShipIcon, kEncounterBody);
    const bool rich = encounterRichCargo(screen, aiType);
    KVOrbitalCardProcedures::startShipCombat(screen, aiType, faction, hostility,
                                             screen.getOpsMap()->getEncounterLevel(), rich);
    screen.getDraw()->closeStandard();
}

void KVOrbitalEncounterResults::powerfulShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (const EncounterWeight& w : kPowerfulWeights) {
        roller->setWeight(w.aiType, w.weight);
    }
    // From turn 501 on, type 50 joins with a weight of 5, raising the total from 180 to 185, a
    // share of about 2.7 percent. It has to be set before the roll below.
    if (screen.getGameData()->getTurn() > 500) {
        roller->setWeight(50, 5);
    }
    int faction = KVOrbitalCardProcedures::randomFaction(screen);
    const int aiType = roller->roll();
    const int hostility = powerfulHostility(aiType);
    // For these two the type number is also the faction number, so it replaces the random faction.
    // This must come before the fight starts and before the text is chosen, as both use the
    // faction.
    if (aiType == 50 || aiType == 51) {
        faction = aiType;
    }
    const bool rich = encounterRichCargo(screen, aiType);
    // One level above the map's encounter level, where the unexpected ship is met at that level
    // itself.
    KVOrbitalCardProcedures::startShipCombat(screen, aiType, faction, hostility,
                                             screen.getOpsMap()->getEncounterLevel() + 1, rich);
    const char* where = randomCoin() ? "edge" : "core";
    if (isXenoFaction(faction)) {
        screen.addResultLine(
            rowFormat("As our ship sweeps through the %s of the system, the sickening blur of a %s ship "
                      "suddenly lights up our sensors.",
                      where, factionName(faction)),
            "icon_prop_xeno.png", kEncounterBody);
    } else {
        screen.addResultLine(rowFormat("As our ship sweeps through the %s of the system, a hostile %s %s suddenly "
                                       "lights up our sensors.",
                                       where, factionShortName(faction), characterTypeName(aiType)),
                             kEncounterShipIcon, kEncounterBody);
    }
    screen.getDraw()->closeStandard();
}

// Card 9 has its own outcomes, with no pay and no salvage. Only the lost ship closes with crew
// experience, and it returns so that the closeStandard at the end does not undo the award.
void KVOrbitalEncounterResults::distressSignal(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    switch (randomFrom1(4)) {
    case 1:
        screen.addResultLine("We arrived too late; the distressed ship had already broken up. All hands were lost.",
                             "icon_event_warning.png", kEncounterItalic);
        screen.addResultLine("5 Crew have lost Morale.", "icon_event_warning.png", kEncounterBody);
        // The numbers are the loss and the picks, in that order; the 5 is also written into the
        // text above, so change both together.
        screen.getOpsMap()->loseSpiritRandomCrew(10, 5);
        draw->closeWithCrewXp();
        return;
    case 2:
        screen.addResultLine("It was a pirate trap!", "icon_event_good.png", kEncounterItalic);
        KVOrbitalCardProcedures::startShipCombat(screen, 3, KVOrbitalCardProcedures::randomFaction(screen), -4);
        break;
    case 3:
        screen.addResultLine(
            "We arrived too late; the distressed ship had already been rescued. Many were saved by "
            "other ships.",
            "icon_event_warning.png", kEncounterItalic);
        screen.addResultLine("5 Crew have gained Morale.", "icon_event_good.png", kEncounterBody);
        screen.getOpsMap()->raiseLowestSpirit(10, 5, false);
        break;
    default: {
        screen.addResultLine("It was a Bounty Hunter trick!", "icon_event_good.png", kEncounterItalic);
        int faction = screen.getOrbitZone()->getFactionId();
        // Zone factions above 9 are not sent as Bounty Hunters; a random faction takes their
        // place.
        if (faction > 9) {
            faction = KVOrbitalCardProcedures::randomFaction(screen);
        }
        KVOrbitalCardProcedures::startShipCombat(screen, 1, faction, -3);
        break;
    }
    }
    draw->closeStandard();
}
