/*
 * Turns combat cards into waiting fights: a ship combat or one or two crew combats are prepared
 * through the shared procedures, and the lines explain why. Nothing is fought here; the handlers
 * leave the combat for the screen to continue with and close the draw. Cards that differ only in
 * text and opponent share a handler and a table row, while those with their own rules have a
 * handler each. Xeno boardings add crew trait checks before the fight and a score count after it
 * is queued.
 */
#include "game/orbitops/KVOrbitalCombatResults.h"

#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kCombatBody = kKVFontBody;
constexpr const char* kCombatRed = kKVFontBodyRed;
constexpr const char* kCombatShipIcon = "icon_prop_shipdanger.png";
constexpr const char* kCombatBattleIcon = "icon_prop_battle.png";
constexpr const char* kCombatXenoIcon = "icon_prop_xeno.png";
// Besides naming the opponent, this value marks a crew fight as a xeno one in crewFight, which
// switches on the trait checks and the score.
constexpr int kCombatXenoFaction = 50;
constexpr int kCombatXenoBoardings = 31;
constexpr int kCombatArtifactStash = 1004;

// A ship that comes at us from a faction that hates the captain: its kind
// and the sighting line (the faction's short name, the kind's name).
struct HostileShip {
    int code;
    int aiType;
    // Needs exactly two %s, since hostileShip fills each row's line with the same two names in the
    // same order.
    const char* line;
};
const HostileShip kHostileShips[] = {
    {52, 3,
     "From a hidden orbit somewhere on the far side of the salvage site, the engines of a %s %s roar to life and the "
     "raider approaches fast and with weapons primed."},
    {69, 1,
     "As our craft approaches to anchor at the salvage site, a %s %s flashes onto our sensors -- approaching fast and "
     "weapons hot."},
    {70, 4,
     "As our ship is docking in at the salvage site, a %s %s flashes onto our sensors -- approaching fast and "
     "demanding surrender."},
};

// A single crew fight aboard: its line and the party it meets.
struct CrewFight {
    int code;
    const char* line;
    const char* icon;
    int partyKind;
    int factionId;
    int aiType;
};
// Code, line, icon, party kind, faction and opponent type. Faction 0 in the first two rows is an
// unaligned party; the last row's faction gives it the xeno treatment.
const CrewFight kCrewFights[] = {
    {50,
     "Meeting another team of scavengers inside the salvage site sets up a tense confrontation. Without any easy "
     "option to retreat, it quickly devolves into a running fire fight. Combat!",
     kCombatBattleIcon, 3, 0, 3},
    {53, "Our salvage team is ambushed by lurking pirates who were lying in wait! Combat!", kCombatBattleIcon, 2, 0, 2},
    {54,
     "As the salvage team prepares to board the orbital, alarms start going off. A xeno spore has attached itself to "
     "the outside of the ship and xenoforms have breached the airlock. Defend the ship!",
     kCombatXenoIcon, 4, kCombatXenoFaction, 4},
};

// Works for any table whose rows have a code, with the length taken from the array type. The
// pointer leads into the table itself and is null for an unknown code; of two rows with the same
// code the first wins.
template <class Row, size_t N>
const Row* combatRowFor(const Row (&rows)[N], int code) {
    for (const Row& row : rows) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

// Xenoforms aboard shake the crew before the fight.
void combatXenoAboard(KVWorldOrbitOps& screen) {
    // A null member names nobody in particular for both checks.
    screen.getOpsMap()->checkCrewTraits(nullptr, 19, false);
    screen.getOpsMap()->checkCrewTraits(nullptr, 49, false);
}

}  // namespace

// The table cards are installed by looping over their rows, so a row added there is bound to its
// shared handler without a change here.
void KVOrbitalCombatResults::install() {
    KVOrbitalCardHandlers::setHandler(42, &xenoHiveShip);
    KVOrbitalCardHandlers::setHandler(46, &conflictEnemy);
    for (const HostileShip& ship : kHostileShips) {
        KVOrbitalCardHandlers::setHandler(ship.code, &hostileShip);
    }
    KVOrbitalCardHandlers::setHandler(68, &richPirates);
    for (const CrewFight& fight : kCrewFights) {
        KVOrbitalCardHandlers::setHandler(fight.code, &crewFight);
    }
    KVOrbitalCardHandlers::setHandler(55, &runningBattle);
    KVOrbitalCardHandlers::setHandler(66, &xenoAssault);
}

// Maps a conflict's type to the opponent's ship type: 3 gives 7, 4 gives 4, and anything else
// gives 3, including the 0 that conflictEnemy passes when there is no conflict.
int KVOrbitalCombatResults::conflictEnemyKind(int conflictType) {
    switch (conflictType) {
    case 3:
        return 7;
    case 4:
        return 4;
    default:
        return 3;
    }
}

void KVOrbitalCombatResults::xenoHiveShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalCardProcedures::xenoShipAlarm(screen);
    // The 50 here is the opponent's ship type; it merely equals the xeno faction's number, which
    // is the next argument.
    KVOrbitalCardProcedures::startShipCombat(screen, 50, kCombatXenoFaction, -5);
    screen.getDraw()->closeStandard();
}

// Intercepts a ship of the side opposing the orbit zone's faction, or an unaligned one when no
// conflict is running. The reputation gain with the zone's faction is paid in both cases.
void KVOrbitalCombatResults::conflictEnemy(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    using Proc = KVOrbitalCardProcedures;
    KVEGameConflictModel* conflict = screen.getOrbitConflict();
    // A conflict object with id -1 stands for no conflict, so a null test alone is not enough.
    const bool hasConflict = conflict != nullptr && conflict->getId() != -1;
    const int own = screen.getOrbitZone()->getFactionId();
    // The opponent is taken relative to the orbit zone's faction. The 0 used without a conflict
    // also selects the shorter line below.
    const int enemy = hasConflict ? conflict->opponentOf(own) : 0;
    const int conflictType = hasConflict ? conflict->getConflictType() : 0;
    const int aiType = conflictEnemyKind(conflictType);
    Proc::startShipCombat(screen, aiType, enemy, -4);
    if (enemy != 0) {
        screen.addResultLine(
            rowFormat("Patrolling the system, we intercepted a %s who was prowling the void in support "
                      "of the %s between %s and %s.",
                      characterTypeName(aiType), conflictTypeName(conflictType), factionShortName(own),
                      factionShortName(enemy)),
            kCombatShipIcon, kCombatBody);
    } else {
        screen.addResultLine(rowFormat("Patrolling the system, we intercepted a %s %s who was prowling the void",
                                       factionShortName(0), characterTypeName(aiType)),
                             kCombatShipIcon, kCombatBody);
    }
    // The procedure returns the gain after the Protector trait, so the line shows what was stored
    // rather than the number drawn.
    const int gain = Proc::gainFactionRep(screen, own, halfPlusRandomHalf(6));
    Proc::gainLine(screen, own, gain);
    // Called without a test for enemy 0, because the procedure does nothing for a faction that has
    // no rank row.
    Proc::loseFactionRep(screen, enemy, 2);
    screen.getDraw()->closeStandard();
}

// The card's row fixes the ship type and text, while the faction is picked at play time from those
// hostile to the captain.
void KVOrbitalCombatResults::hostileShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const HostileShip* row = combatRowFor(kHostileShips, card->getCardCode());
    if (row == nullptr) {
        // A code without a row still closes the draw, with no line and no fight.
        screen.getDraw()->closeStandard();
        return;
    }
    KVECharacterRankModel* hostile = screen.getOpsMap()->pickHostileFactionRank();
    if (hostile == nullptr) {
        engine::CCLog("orbital operations: no standing row for the hostile faction; the %d comes unaligned",
                      row->aiType);
    }
    // Without a rank row the ship comes as faction 0 and the fight goes ahead all the same.
    const int faction = hostile != nullptr ? hostile->getFactionId() : 0;
    screen.addResultLine(rowFormat(row->line, factionShortName(faction), characterTypeName(row->aiType)),
                         kCombatShipIcon, kCombatBody);
    KVOrbitalCardProcedures::startShipCombat(screen, row->aiType, faction, -4);
    screen.getDraw()->closeStandard();
}

void KVOrbitalCombatResults::richPirates(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    // This faction only names the robbed merchant in the text; the ship fought belongs to faction
    // 0.
    const int planetFaction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    screen.addResultLine(
        rowFormat("We have intercepted a %s Pirate just as the ship was loading stolen goods from a %s "
                  "Merchant. The ship turns to attack, fighting to defend their salvage spoils.",
                  factionShortName(0), factionShortName(planetFaction)),
        kCombatShipIcon, kCombatBody);
    // The longer overload is needed to ask for rich cargo, so the encounter level has to be passed
    // along as well.
    KVOrbitalCardProcedures::startShipCombat(screen, 3, 0, -5, screen.getOpsMap()->getEncounterLevel(), true);
    screen.getDraw()->closeStandard();
}

void KVOrbitalCombatResults::crewFight(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const CrewFight* fight = combatRowFor(kCrewFights, card->getCardCode());
    if (fight == nullptr) {
        screen.getDraw()->closeStandard();
        return;
    }
    screen.addResultLine(fight->line, fight->icon, kCombatRed);
    // Decided by the row's faction, not by the card code, so another row with the xeno faction
    // would get the same treatment.
    const bool xeno = fight->factionId == kCombatXenoFaction;
    if (xeno) {
        // The checks come before the combat is queued, so the crew enters it with their outcome.
        combatXenoAboard(screen);
    }
    KVOrbitalCardProcedures::startCrewCombat(screen, fight->partyKind, fight->factionId, fight->aiType);
    if (xeno) {
        KVOrbitalCardProcedures::raiseScore(screen, kCombatXenoBoardings);
    }
    screen.getDraw()->closeStandard();
}

// Two identical pirate fights are queued for one card, with -1 so that neither carries an
// alternative resource type.
void KVOrbitalCombatResults::runningBattle(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    using Proc = KVOrbitalCardProcedures;
    screen.addResultLine(
        "A highly coordinated band of pirates have laid a deadly trap for our salvage team inside the "
        "orbital!",
        kCombatBattleIcon, kCombatRed);
    screen.addResultLine(
        "We must fight our way out of two back-to-back battles in order to escape the pirates and "
        "defend our ship.",
        "icon_prop_officer_danger.png", kCombatRed);
    Proc::queueCrewCombat(screen, 2, 0, 2, -1);
    Proc::queueCrewCombat(screen, 2, 0, 2, -1);
    // queueCrewCombat does not count the fight, so the counter is raised once for each of the two
    // rows. Queuing another fight would need another call.
    Proc::countCrewCombat(screen);
    Proc::countCrewCombat(screen);
    screen.getDraw()->closeStandard();
}

// Two xeno waves in a row. The crew's trait checks run once for the whole assault, while the
// boarding score is raised once per wave.
void KVOrbitalCombatResults::xenoAssault(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    using Proc = KVOrbitalCardProcedures;
    screen.addResultLine(
        "A swarm of xeno attack the airlocks as soon as our salvage team makes to leave. They are "
        "massing to come at us in waves! Defend the ship in multiple combats!",
        kCombatXenoIcon, kCombatRed);
    screen.addResultLine("We must fight our way out of two back-to-back battles in order to survive the xeno assault.",
                         "icon_prop_officer_danger.png", kCombatRed);
    screen.addResultLine("If we are victorious we will uncover the secret location of a stash of xeno artifacts.",
                         "icon_prop_stash.png", kCombatRed);
    combatXenoAboard(screen);
    // The first wave passes no resource type, which leaves that column at 0.
    Proc::startCrewCombat(screen, 4, kCombatXenoFaction, 4);
    Proc::raiseScore(screen, kCombatXenoBoardings);
    // Only the second wave carries the artifact stash type, so the find announced above is tied to
    // the last fight. Swapping the two calls would attach it to the first.
    Proc::startCrewCombat(screen, 4, kCombatXenoFaction, 4, kCombatArtifactStash);
    Proc::raiseScore(screen, kCombatXenoBoardings);
    screen.getDraw()->closeStandard();
}
