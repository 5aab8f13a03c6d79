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

namespace {

constexpr const char* kInfluenceGold = "fonts/font_kvx_body_small_gold.fnt";
constexpr const char* kInfluenceItalic = "fonts/kvx_font_body_italics.fnt";
constexpr int kInfluenceWarhawkTrait = 178;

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

// The impact a ready conflict talent adds; its line and cooldown with it.
int influenceTalentExtra(KVWorldOrbitOps& screen, int impact, int backed) {
    const int turn = screen.getGameData()->getTurn();
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KVETalentModel* talent = screen.getGameDb()->readTalentUsableRandom(turn, 88, ship->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return 0;
    }
    KVECharacterRankModel* rank = backed < 0 ? nullptr : screen.getOpsMap()->getCharacterRank(backed);
    const int percent = (rank != nullptr ? rank->getRank() : 0) + 10;
    const int extra = std::max(impact * percent / 100, 1);
    KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
    const std::string who = owner != nullptr ? owner->getDisplayName() : std::string();
    screen.addResultLine(rowFormat("%s's %s Talent has increased our impact to the Conflict Score by %d%%.",
                                   who.c_str(), talent->getTalentName().c_str(), percent),
                         talent->iconPath(), kInfluenceGold);
    screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    return extra;
}

int influenceWarhawkExtra(KVWorldOrbitOps& screen) {
    KVEGameCharacterModel* captain = screen.getOpsMap()->getShipSprite()->getCaptain();
    if (captain == nullptr || !captain->hasTrait(kInfluenceWarhawkTrait)) {
        return 0;
    }
    const int xp = static_cast<int>(screen.getGameData()->getXpScale() * static_cast<double>(halfPlusRandomHalf(12)));
    screen.getOpsMap()->giveCrewXp(captain->getGameCharacterId(), xp);
    const int plus = randomFrom1(2) + 1;
    screen.addResultLine(
        rowFormat("%s's Warhawk Trait has increased our impact to the Conflict Score by +%d and earned "
                  "%d personal XP.",
                  captain->getDisplayName().c_str(), plus, xp),
        "icon_prop_captain.png", kInfluenceGold);
    return plus;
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
    if (conflict == nullptr || conflict->getId() == -1) {
        draw->closeWithCrewXp();
        return;
    }
    const int pendingType = screen.getPendingHand()->getPendingType();
    const int base = influenceBase(pendingType, screen.getOrbitZone());
    const int planetFaction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    const bool patrol = pendingType == 1;
    int backed = -1;
    int opposed = -1;
    if (conflict->getFactionId() == planetFaction || conflict->getFactionId2() == planetFaction) {
        const int own = planetFaction;
        const int other =
            conflict->getFactionId() == planetFaction ? conflict->getFactionId2() : conflict->getFactionId();
        backed = patrol ? own : other;
        opposed = patrol ? other : own;
    }
    int impact = static_cast<int>(draw->talentRewardBonus * static_cast<float>(base));
    impact += influenceTalentExtra(screen, impact, backed);
    impact += influenceWarhawkExtra(screen);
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
    const int backedGain = static_cast<int>(
        draw->talentRewardBonus * static_cast<float>(static_cast<int>(draw->reputationBonus * static_cast<float>(h))));
    if (patrol && alliance) {
        const int gainBacked = Proc::gainFactionRep(screen, backed, backedGain);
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
        int penalty = std::max(1, static_cast<int>(h * 0.75));
        const int gain = Proc::gainFactionRep(screen, backed, backedGain);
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
