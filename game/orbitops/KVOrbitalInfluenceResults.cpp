/*
 * Scores a faction conflict for one side and moves the player's standing with both. The kind of
 * pending operation decides which side is backed and which zone rating feeds the score, while the
 * type of conflict decides whether the other side is also pleased or takes offence. The conflict
 * is updated in memory and then written to the game database, and reputation follows after that.
 * Both card codes run the same handler, which leaves the card itself untouched.
 */
#include "game/orbitops/KVOrbitalInfluenceResults.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kInfluenceGold = kKVFontBodySmallGold;
constexpr const char* kInfluenceItalic = kKVFontBodyItalics;

// Gives the conflict score before bonuses. Types 1, 2 and 3 read the zone, so it must not be null
// for them; type 6 ignores it. A rating roll of 15 is cut to 12, and an unlisted type gives 0, to
// which the talent terms may still add.
int influenceBase(int pendingType, KVEMapZoneModel* zone) {
    switch (pendingType) {
    case 1:
    case 3:
        return std::min(halfPlusRandomHalf(zone->getEconRating()), 12);
    case 2:
        return std::min(halfPlusRandomHalf(zone->getGovRating()), 12);
    case 6:
        return halfPlusRandomHalf(12);
    default:
        return 0;
    }
}

}  // namespace

void KVOrbitalInfluenceResults::install() {
    KVOrbitalCardHandlers::setHandler(5, &influenceConflict);
    KVOrbitalCardHandlers::setHandler(43, &influenceConflict);
}

void KVOrbitalInfluenceResults::influenceConflict(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    using Proc = KVOrbitalCardProcedures;
    KVOrbitalDraw* draw = screen.getDraw();
    KVEGameConflictModel* conflict = screen.getOrbitConflict();
    // No conflict, or one with id -1, ends the card at once: no score, reputation or result line,
    // only the closing with crew experience.
    if (conflict == nullptr || conflict->getId() == -1) {
        draw->closeWithCrewXp();
        return;
    }
    const int pendingType = screen.getPendingHand()->getPendingType();
    const int base = influenceBase(pendingType, screen.getOrbitZone());
    const int planetFaction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    const bool patrol = pendingType == 1;
    // -1 means that no side is taken; it stays in both variables when the planet's faction is in
    // neither slot of the conflict.
    int backed = -1;
    int opposed = -1;
    if (conflict->getFactionId() == planetFaction || conflict->getFactionId2() == planetFaction) {
        const int own = planetFaction;
        const int other =
            conflict->getFactionId() == planetFaction ? conflict->getFactionId2() : conflict->getFactionId();
        // Type 1 backs the planet's own faction and other types back its opponent. With factions 4
        // and 7 at odds over a planet of faction 4, type 1 backs 4 against 7, and type 2 backs 7
        // against 4.
        backed = patrol ? own : other;
        opposed = patrol ? other : own;
    }
    // The cast drops the fraction: a base of 9 with a bonus of 1.25 gives 11. The talent term is
    // then worked out from this already raised score, so the order of these lines matters.
    int impact = static_cast<int>(draw->talentRewardBonus * static_cast<float>(base));
    impact += Proc::conflictTalentImpact(screen, impact, backed);
    impact += Proc::warhawkImpact(screen, 1);
    if (backed >= 0) {
        // A conflict the world's faction takes no part in has no side to score for.
        screen.getOpsMap()->addConflictScore(conflict, backed, impact);
        screen.getGameDb()->updateGameConflict(conflict);
    }
    const int type = conflict->getConflictType();
    const bool alliance = type == 5 || type == 6;
    const char* war = conflictTypeName(type);
    screen.addResultLine(rowFormat(alliance ? "With our %s action, we have supported one side of the ongoing %s."
                                            : "With our %s action, we have taken sides in the ongoing %s.",
                                   screen.opActionWord(), war),
                         "icon_event_good.png", kInfluenceItalic);
    const int h = halfPlusRandomHalf(6);
    // Rounds down twice, once after each bonus. With h = 5, a reputation bonus of 1.5 gives 7, and
    // a talent bonus of 1.25 then gives 8; a single rounding at the end would give 9.
    const int backedGain = static_cast<int>(
        draw->talentRewardBonus * static_cast<float>(static_cast<int>(draw->reputationBonus * static_cast<float>(h))));
    if (patrol && alliance) {
        const int gainBacked = Proc::gainFactionRep(screen, backed, backedGain);
        // The other side gains half of the plain roll, without bonuses and never less than 1: h =
        // 5 gives 2, and h = 1 gives 1.
        const int gainOpposed = Proc::gainFactionRep(screen, opposed, std::max(1, static_cast<int>(h * 0.5)));
        screen.addResultLine(rowFormat("Our actions have added +%d Conflict Score for %s, strengthening their position "
                                       "in the %s with %s.",
                                       impact, factionName(backed), war, factionName(opposed)),
                             "icon_event_good.png", kInfluenceGold);
        if (backed >= 0) {
            Proc::gainLine(screen, backed, gainBacked);
            Proc::gainLine(screen, opposed, gainOpposed);
        }
    } else {
        // Three quarters of the plain roll, at least 1: h = 5 costs 3.
        int penalty = std::max(1, static_cast<int>(h * 0.75));
        const int gain = Proc::gainFactionRep(screen, backed, backedGain);
        // The type is tested first, so the save is rolled only for type 2. Success sets the
        // penalty to 0, which skips the reputation loss below.
        if (pendingType == 2 && screen.rollSkillSave(11, 4, draw->riskRating)) {
            screen.addResultLine(
                rowFormat("Covering our actions carefully, we have avoided angering %s.", factionName(opposed)),
                "icon_prop_electronics.png", kInfluenceItalic);
            penalty = 0;
        }
        screen.addResultLine(rowFormat("Our actions have added +%d Conflict Score for %s in their %s against %s.",
                                       impact, factionName(backed), war, factionName(opposed)),
                             "icon_event_good.png", kInfluenceGold);
        if (backed >= 0) {
            Proc::gainLine(screen, backed, gain);
        }
        if (penalty > 0) {
            Proc::loseFactionRep(screen, opposed, penalty);
        }
    }
    KVOrbitalClosingFlags flags;
    flags.reputationTraitShown = true;
    flags.crewXpAward = true;
    draw->closeWithTalentReport(flags);
}
