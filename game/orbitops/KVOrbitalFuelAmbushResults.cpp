/*
 * Plays out the cards for fuel loss, salvage ambushes and a debris collision during orbital
 * operations. install() ties card codes to static handlers, which run later with the screen and
 * the drawn card. A handler rolls its outcome, writes result lines to the screen, books turns or
 * damage on the card, and finishes with exactly one close call on the screen's draw. The ambushes
 * share one handler driven by a constant table, so their texts and fight settings are data rather
 * than code.
 */
#include "game/orbitops/KVOrbitalFuelAmbushResults.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "models/KVEGameShipModel.h"
#include "platform/base/CCLog.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kFuelAmbushItalic = kKVFontBodyItalics;
constexpr const char* kFuelAmbushRed = kKVFontBodyRed;
constexpr const char* kFuelAmbushBattle = "icon_prop_battle.png";

// An ambush at the salvage site: its lines (icon, font) and its crew fight.
struct FuelAmbushLine {
    // A null text marks an unused slot, which salvageAmbush skips; icon and font are then never
    // read.
    const char* text;
    const char* icon;
    const char* font;
};
struct FuelAmbushCard {
    int code;
    FuelAmbushLine lines[2];
    // Handed to startCrewCombat as its second argument, with aiType as the fourth. The two are
    // equal in every row of the table, but they are passed separately and can differ.
    int partyKind;
    int aiType;
    // Passed straight through as the last argument of startCrewCombat; the row for 92 gives -1.
    // The fight without a table row leaves this argument out and gets the declared default.
    int resAltTypeId;
    // Upper bound for a roll of additional turns; 0 means that no roll is made and no turns are
    // added.
    int extraTurns;
};
// One row per ambush, initialized by position, so the order of values must follow the struct.
// Codes must be unique, because the lookup stops at the first match and a second row with the same
// code would never be used.
const FuelAmbushCard kFuelAmbushCards[] = {
    {84,
     {{"A heavily armed band of orbital pirates assaulted our airlocks as our salvage team prepared for EVA. Combat!",
       kFuelAmbushBattle, kFuelAmbushRed},
      {"If we are unable to defeat them in battle, they will completely loot our cargo hold.",
       "icon_prop_mission_package.png", kKVFontBody}},
     2,
     2,
     1001,
     0},
    {85,
     {{"Competing pirates fight to defend the location of a stash from our salvage team! Combat!", kFuelAmbushBattle,
       kFuelAmbushRed},
      {"The secret location of the cargo will be ours, if we can win this battle.", "icon_prop_stash.png",
       kFuelAmbushRed}},
     2,
     2,
     1003,
     4},
    {92,
     {{"Plague ridden scavengers attacked our salvage team! Combat!", kFuelAmbushBattle, kFuelAmbushRed},
      {nullptr, nullptr, nullptr}},
     3,
     3,
     -1,
     0},
    {97,
     {{"Our salvage team have stumbled upon a band of pirates lurking in their hideout on the orbital. They "
       "immediately attack, hoping to defend their treasure.",
       kFuelAmbushBattle, kFuelAmbushRed},
      {"The secret location of their pirate loot will be ours, if we can win this battle.", "icon_prop_stash.png",
       kFuelAmbushRed}},
     2,
     2,
     1002,
     0},
};

// Scans the table for the code and returns a pointer into constant static data, which the caller
// must not free. Null is a normal answer here, not an error: it selects the paramilitary ambush.
const FuelAmbushCard* fuelAmbushCard(int code) {
    for (const FuelAmbushCard& card : kFuelAmbushCards) {
        if (card.code == code) {
            return &card;
        }
    }
    return nullptr;
}

// The check takes all nine rows as one table. The explicit size makes a longer list fail to
// compile, but a shorter one would compile and leave the last rows default-filled, so keep the
// count at nine.
const KVOrbitalSkillSaveRow kFuelAmbushCollisionSaves[9] = {{10, 4}, {8, 3},  {8, 3},  {11, 6}, {11, 6},
                                                            {11, 6}, {17, 2}, {17, 2}, {17, 2}};

}  // namespace

void KVOrbitalFuelAmbushResults::install() {
    KVOrbitalCardHandlers::setHandler(81, &difficultPassage);
    KVOrbitalCardHandlers::setHandler(100, &emergencyRefueling);
    // 96 is registered by hand because it has no table row. Giving it one would send it down the
    // table path and leave the paramilitary branch unused by the codes installed here.
    KVOrbitalCardHandlers::setHandler(96, &salvageAmbush);
    for (const FuelAmbushCard& card : kFuelAmbushCards) {
        KVOrbitalCardHandlers::setHandler(card.code, &salvageAmbush);
    }
    KVOrbitalCardHandlers::setHandler(102, &debrisField);
}

void KVOrbitalFuelAmbushResults::difficultPassage(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    const int loss = KVOrbitalCardProcedures::drainShipFuel(screen);
    screen.addResultLine(
        "Unexpected difficulties and atmospheric anomalies rapidly drained the ship's fuel while attempting to dock at "
        "the salvage site.",
        "icon_prop_duration.png", kFuelAmbushItalic);
    // Turns are booked in two parts, here and at the end of the handler. With rolls of 2 and 5 the
    // card gets 2 + 2 = 4 and then 5, so 9 turns in total.
    Amount::add(card, Amount::TurnsSpent, randomFrom1(2) + 2);
    // The drain can come to nothing, for which no loss line is shown; the turns are spent either
    // way.
    if (loss >= 1) {
        screen.addResultLine(
            rowFormat("We have lost %d units of Water-Fuel while attempting the salvage operation.", loss),
            "icon_prop_fuel.png", kFuelAmbushItalic);
    }
    Amount::add(card, Amount::TurnsSpent, randomFrom1(6));
    screen.getDraw()->closeStandard();
}

void KVOrbitalFuelAmbushResults::emergencyRefueling(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Proc = KVOrbitalCardProcedures;
    const int loss = Proc::drainShipFuel(screen);
    screen.addResultLine("Unexpected orbital opportunities consumed a heavy price in ship's fuel.",
                         "icon_event_good.png", kFuelAmbushItalic);
    if (loss >= 1) {
        screen.addResultLine(rowFormat("We have lost %d units of Water-Fuel while aiding faction operations.", loss),
                             "icon_event_good.png", kFuelAmbushItalic);
    }
    const int faction = Proc::operatingFaction(screen);
    const int n = halfPlusRandomHalf(40);
    screen.addResultLine(rowFormat("Our %s action has provided valuable orbital services to %s and they appreciate "
                                   "our sacrifice.",
                                   screen.opActionWord(), factionName(faction)),
                         "icon_event_good.png", kFuelAmbushItalic);
    // Works from the inside out: the rolled n is raised by the bonuses, the result is credited to
    // the faction, and the value gainFactionRep returns is what the line reports. Passing n to
    // gainLine instead would show a figure without the bonuses.
    Proc::gainLine(screen, faction, Proc::gainFactionRep(screen, faction, Proc::bonusedRepGain(screen, n)));
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(16));
    screen.getDraw()->closeWithTalentReport(Proc::reputationFlags());
}

void KVOrbitalFuelAmbushResults::salvageAmbush(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Proc = KVOrbitalCardProcedures;
    const FuelAmbushCard* ambush = fuelAmbushCard(card->getCardCode());
    if (ambush == nullptr) {
        // Military Sweepers: a hostile faction's paramilitaries at twice the
        // encounter level; the waiting row keeps faction 0.
        KVECharacterRankModel* hostile = screen.getOpsMap()->pickHostileFactionRank();
        // The ambush goes ahead even when no hostile rank is found; the text then uses the short
        // name of faction 0.
        const int faction = hostile != nullptr ? hostile->getFactionId() : 0;
        screen.addResultLine(rowFormat("Highly trained %s paramilitaries ambush our salvage team! Deadly combat "
                                       "begins...",
                                       factionShortName(faction)),
                             kFuelAmbushBattle, kFuelAmbushRed);
        const int id = Proc::startCrewCombat(screen, 5, 0, 5);
        engine::CCLog("orbital operations: the party of crew combat %d is of faction %d at level %d", id, faction,
                      2 * screen.getOpsMap()->getEncounterLevel());
        screen.getDraw()->closeStandard();
        return;
    }
    for (const FuelAmbushLine& line : ambush->lines) {
        if (line.text != nullptr) {
            screen.addResultLine(line.text, line.icon, line.font);
        }
    }
    // The lines are added before the fight is started, and the draw is closed only after both, as
    // in the paramilitary branch.
    Proc::startCrewCombat(screen, ambush->partyKind, 0, ambush->aiType, ambush->resAltTypeId);
    // The guard keeps randomFrom1 from being called with 0. Only the row for 85 passes it, with a
    // bound of 4.
    if (ambush->extraTurns > 0) {
        KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(ambush->extraTurns));
    }
    screen.getDraw()->closeStandard();
}

void KVOrbitalFuelAmbushResults::debrisField(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    // The opposition grows by 10 per point of difficulty, so a rating of 3 is rolled against 30.
    const int opposition = screen.getDraw()->difficultyRating * 10;
    if (KVOrbitalCardProcedures::tableSkillSave(screen, kFuelAmbushCollisionSaves, opposition)) {
        screen.addResultLine(
            "Quick thinking by the crew managed to prevent a direct collision and prevented major damage to the ship.",
            "icon_event_good.png", kFuelAmbushItalic);
        Amount::add(card, Amount::TurnsSpent, randomFrom1(10));
        // Damage goes onto the card first because applyComponentBonus works on the card. It is
        // read back afterwards, so the component damage and the text use the same final value. A
        // roll of 4 stores 14 before the bonus.
        Amount::set(card, Amount::ComponentDamage, randomBelow(10) + 10);
        screen.applyComponentBonus(card);
        KVOrbitalCardProcedures::damageComponents(screen, 1, Amount::get(card, Amount::ComponentDamage));
        screen.addResultLine(rowFormat("An orbital collision struck a glancing blow and luckily only a single ship's "
                                       "component has suffered %d%% Dmg.",
                                       Amount::get(card, Amount::ComponentDamage)),
                             "icon_event_warning.png", kFuelAmbushRed);
    } else {
        Amount::add(card, Amount::TurnsSpent, randomFrom1(14));
        // Same steps as above with a heavier hit: a roll of 4 now stores 44, and two components
        // take it instead of one. The number of components is also spelled out in the text, so
        // change both together.
        Amount::set(card, Amount::ComponentDamage, randomBelow(20) + 40);
        screen.applyComponentBonus(card);
        KVOrbitalCardProcedures::damageComponents(screen, 2, Amount::get(card, Amount::ComponentDamage));
        screen.addResultLine(rowFormat("An direct collision tore into the hull, smashed through one compartment and "
                                       "drove into the next. Two of the ship's components have suffered %d%% Dmg.",
                                       Amount::get(card, Amount::ComponentDamage)),
                             "icon_event_warning.png", kFuelAmbushRed);
    }
    screen.getDraw()->closeWithCrewXp();
}
