/*
 * Works out what a finished sale does beyond its money: standing with factions, influence with
 * contacts, scores in running conflicts and the course of an epidemic. The sale first runs the
 * faction effects and then the epidemic delivery. Both change rank objects in memory, and such a
 * change is stored only when the object goes through writeRank. Most results reach the player as
 * log entries posted to the zone, while a lost rank is posted through the region map.
 */
#include "game/market/KVSaleConsequences.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVTradeTalents.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVESystemLogModel.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVETalentModel.h"
#include "models/KVStoryIds.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/KVEShipsLogModel.h"

namespace {

constexpr int kConflictEntryKind = 33;
constexpr int kRareGoodsEntryKind = 39;
constexpr int kEpidemicEntryKind = 18;

// The result is added to the delivery's chance of ending the outbreak; -1 marks a good that does
// nothing against it, and the caller tests for the sign.
int epidemicBonus(int resourceId) {
    switch (resourceId) {
    case 43:
        return 15;
    case 57:
        return 20;
    case 27:
        return 10;
    default:
        return -1;
    }
}

}  // namespace

KVSaleConsequences::KVSaleConsequences(const KVExchangeContext& context) : m_context(context) {}

// Does nothing on a black market or in a zone without a faction, so such a sale touches neither
// standing nor conflicts.
void KVSaleConsequences::applyFactionEffects(int resourceId, int cargoFaction, int unitsLeft, int total) {
    if (m_context.isBlackMarket() || m_context.zoneFaction() == 0) {
        return;
    }
    KVECharacterRankModel* rank = m_context.zone->getFactionRank();
    // Without a rank row only the reputation steps are skipped; the conflicts below still run.
    if (rank != nullptr) {
        const bool rumored = applyRumorReputation(rank, total);
        if (resourceId > 50) {
            applyRareGoods(rank, resourceId, unitsLeft);
        }
        // The rumor step leaves its change unwritten, and the rare goods step writes the rank only
        // when it adds something, so the rumor's gain has to be stored here.
        if (rumored) {
            writeRank(rank);
        }
    }
    applyConflicts(cargoFaction, total);
}

// Returns whether the rank was changed, and leaves the writing to the caller. The zone's rumor and
// the planet's rumor are separate, so one sale can earn from both.
bool KVSaleConsequences::applyRumorReputation(KVECharacterRankModel* rank, int total) {
    bool applied = false;
    if (m_context.zoneRumorType() == 3) {
        rank->addReputation(std::min(randomFrom1(total / 1500), 50));
        applied = true;
    }
    int cap = 0;
    switch (m_context.planetRumorType()) {
    case 1:
    case 7:
        // The cap grows with the permit: 10 up to permit 1, 20 at permit 2 and 25 from permit 3.
        cap = rank->getPermit() >= 3 ? 25 : rank->getPermit() > 1 ? 20 : 10;
        break;
    case 3:
        cap = rank->getEdict() >= 4 ? 20 : rank->getPermit() > 1 ? 15 : 5;
        break;
    case 4:
    case 13:
        // Edict and rank each add 15 on their own, so the cap is 20, 35 or 50.
        cap = 20 + (rank->getEdict() > 1 ? 15 : 0) + (rank->getRank() > 1 ? 15 : 0);
        break;
    default:
        return applied;
    }
    rank->addReputation(std::min(randomFrom1(total / 1000), cap));
    return true;
}

// Pays twice for a rare good: influence with the contacts of its home region and reputation with
// this zone's faction. Both grow with the distance from the good's home quadrant.
void KVSaleConsequences::applyRareGoods(KVECharacterRankModel* rank, int resourceId, int unitsLeft) {
    KWGGameDb* gameDb = m_context.gameDb();
    KVEMapResourceQuadrantModel* origin = gameDb->readMapResourceQuadrantByResource(resourceId);
    const bool hasOrigin = origin != nullptr && origin->getId() != -1;
    KVEMapQuadrantModel* home = hasOrigin ? gameDb->readMapQuadrant(origin->getQuadrantId()) : nullptr;
    KVEMapQuadrantModel* here = m_context.regionMap != nullptr ? m_context.regionMap->getCurrentQuadrant() : nullptr;
    int distance = 0;
    if (hasOrigin && home != nullptr && here != nullptr && here->getId() != home->getId()) {
        // One less than the route's distance, so a quadrant at route distance 1 counts like the
        // home quadrant itself. It also stays 0 when either quadrant is unknown.
        distance = gameDb->readMapRouteDistance(here->getId(), home->getId()) - 1;
    }
    const int a = std::min(randomFrom1(unitsLeft), 4);
    int influence = a;
    // At distance 0 a good of known origin earns no influence, up to 2 the plain roll, and beyond
    // that a third of the roll per step: a roll of 4 at distance 6 gives 8. A good without an
    // origin keeps the plain roll.
    if (hasOrigin) {
        influence = distance == 0 ? 0 : distance <= 2 ? a : static_cast<int>(distance / 3.0f * a);
    }
    // Influence is written before the reputation is worked out, so the contacts gain even when the
    // reputation comes to nothing and no entry is posted.
    const int changed =
        hasOrigin && home != nullptr ? gameDb->updateGameContactInfluenceByRegion(home->getRegionId(), influence) : 0;
    // Drawn in a statement of its own because C++ does not fix which operand of a sum is evaluated
    // first; two calls in one expression could draw in either order.
    const int firstRep = randomFrom1(10);
    const int b = firstRep + randomFrom1(unitsLeft / 2);
    int rep = b;
    if (hasOrigin) {
        // Near home the gain is capped, at 4 for distance 1 and 8 for distance 2; farther away it
        // is scaled, so a b of 12 at distance 6 gives 24.
        rep = distance == 0   ? 0
              : distance == 1 ? std::min(b, 4)
              : distance == 2 ? std::min(b, 8)
                              : static_cast<int>(distance / 3.0f * b);
    }
    // A faction that dislikes us gives half, rounded down: 7 becomes 3.
    if (rank->getRep() < 0) {
        rep /= 2;
    }
    const int ceiling = factionRepCap(m_context.zoneFaction(), 92);
    // Trims the gain to what still fits. With a ceiling of 92 and a standing of 90, a gain of 5
    // shrinks to 2; a standing already above the ceiling gains 0 and is not pulled down.
    if (rank->getRep() + rep > ceiling) {
        rep = rank->getRep() > ceiling ? 0 : ceiling - rank->getRep();
    }
    if (rep <= 0) {
        return;
    }
    rank->addReputation(rep);
    postEntry(rowFormat("Sold Rare Trade Good: %s", resourceName(resourceId)), kRareGoodsEntryKind,
              rowFormat("+%d %s Rep", rep, factionShortName(m_context.zoneFaction())),
              rowFormat("%d %s Contacts in %s gained up to %d Influence from this sale of rare trade goods.", changed,
                        factionShortName(home != nullptr ? home->getFactionId() : 0),
                        home != nullptr ? home->getName().c_str() : "", influence));
    writeRank(rank);
}

// Goes through three kinds of conflict: trade wars of the cargo's faction, trade bans of the
// zone's faction and, for a total above 5000, its trade alliances. In the first two the sale can
// cost standing with the other side; an alliance only adds score.
void KVSaleConsequences::applyConflicts(int cargoFaction, int total) {
    KWGGameDb* gameDb = m_context.gameDb();
    const int zoneFaction = m_context.zoneFaction();
    // One point per full 1000 of the total, clamped by the calls below. A total of 12000 weighs 12
    // in a war and 10 in a ban, and one of 800 still weighs 1.
    const int pressure = total / 1000;
    // Cargo of the zone's own faction takes no side in a war here.
    if (cargoFaction != zoneFaction) {
        engine::CCArray* wars = gameDb->readGameConflicts(cargoFaction, 2);
        for (unsigned int i = 0; i < wars->count(); ++i) {
            applyTradeConflict(static_cast<KVEGameConflictModel*>(wars->objectAtIndex(i)), cargoFaction,
                               std::clamp(pressure, 1, 20), total, true);
        }
    }
    engine::CCArray* bans = gameDb->readGameConflicts(zoneFaction, 1);
    for (unsigned int i = 0; i < bans->count(); ++i) {
        applyTradeConflict(static_cast<KVEGameConflictModel*>(bans->objectAtIndex(i)), zoneFaction,
                           std::clamp(pressure, 1, 10), total, false);
    }
    if (total <= 5000) {
        return;
    }
    engine::CCArray* alliances = gameDb->readGameConflicts(zoneFaction, 6);
    for (unsigned int i = 0; i < alliances->count(); ++i) {
        auto* alliance = static_cast<KVEGameConflictModel*>(alliances->objectAtIndex(i));
        const int score = randomBelow(2) + 1;
        if (m_context.regionMap != nullptr) {
            m_context.regionMap->addConflictScore(alliance, zoneFaction, score);
        }
        gameDb->updateGameConflict(alliance);
        postEntry(rowFormat("Supported %s in Trade Alliance", factionShortName(zoneFaction)), kConflictEntryKind,
                  rowFormat("+%d Score for %s in Trade Alliance", score, factionShortName(zoneFaction)),
                  rowFormat("Executing a trade over $5,000 increases the economic boom for of the ongoing Trade "
                            "Alliance in the favor of %s.",
                            factionShortName(zoneFaction)));
    }
}

// Has two effects with different thresholds: side gains score only from a total of 5001, while the
// reputation loss with its opponent applies to smaller sales too.
void KVSaleConsequences::applyTradeConflict(KVEGameConflictModel* conflict, int side, int base, int total, bool war) {
    int score = 0;
    if (total >= 5001) {
        score = randomBelow(3) + 1;
        if (m_context.regionMap != nullptr) {
            m_context.regionMap->addConflictScore(conflict, side, score);
        }
        // Stored before the opponent's rank is looked up, so the score survives when there is no
        // rank to lower.
        m_context.gameDb()->updateGameConflict(conflict);
    }
    const int opponent = conflict->opponentOf(side);
    KVECharacterRankModel* opponentRank =
        m_context.regionMap != nullptr ? m_context.regionMap->getCharacterRank(opponent) : nullptr;
    if (opponentRank == nullptr) {
        return;
    }
    const char* kind = war ? "Trade War" : "Trade Ban";
    const std::string scoreText = rowFormat("+%d Score for %s in %s", score, factionShortName(side), kind);
    const std::string detail =
        war ? rowFormat(
                  "Selling more than $5,000 of %s cargo more economic pressure into the ongoing Trade War in "
                  "their favor.",
                  factionShortName(side))
            : rowFormat(
                  "Executing a trade over $5,000 puts more economic pressure into the ongoing Trade Ban in "
                  "favor of %s.",
                  factionShortName(side));
    // A standing below -27 is not lowered further, and the sale is then mentioned only if it
    // scored. At exactly -27 the loss still applies.
    if (opponentRank->getRep() < -27) {
        if (score >= 1) {
            postEntry(rowFormat("No Rep lost with %s", factionShortName(opponent)), kConflictEntryKind, scoreText,
                      detail);
        }
        return;
    }
    bool prevented = false;
    // The floor of 1 also lifts the 0 of a fully prevented loss, so the talent has to report
    // prevention through its own flag.
    const int loss = std::max(applyConflictTalent(side, opponent, base, war, &prevented), 1);
    if (prevented) {
        return;
    }
    // The returned object tells which steps on the ladder were lost with the reputation;
    // postRankLoss reads it once the rank is stored and the loss is posted.
    KVECharacterRankModel* delta = opponentRank->applyReputationLoss(loss);
    writeRank(opponentRank);
    postEntry(rowFormat("Lost %d Rep with %s", loss, factionShortName(opponent)), kConflictEntryKind,
              score == 0 ? std::string(war ? "Conflict: Trade War" : "Conflict: Trade Ban") : scoreText, detail);
    postRankLoss(delta, opponent);
}

// Returns the loss that remains after one usable talent has acted, or the full base when none
// does. Prevented is set only when nothing at all is to be lost.
int KVSaleConsequences::applyConflictTalent(int side, int opponent, int base, bool war, bool* prevented) {
    KVMapShipSprite* ship = m_context.ship();
    if (ship == nullptr || ship->getShip() == nullptr) {
        return base;
    }
    KVETalentModel* talent = m_context.gameDb()->readTalentUsableRandom(m_context.turn(), 96, ship->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1) {
        return base;
    }
    KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId());
    // A talent whose owner is not found among the crew still works, with skill 0.
    const int skill = member != nullptr ? member->getSkillByKey(talent->getSkillType()) : 0;
    const int characterId = talent->getGameCharacterId();
    if (talent->getResultType() == 8) {
        // Full prevention exists only in a trade war; in a ban even a skilled member merely
        // reduces the loss.
        if (war && member != nullptr && member->skillForTalent(talent) >= 35) {
            *prevented = true;
            KVTradeTalents::post(
                m_context, talent,
                rowFormat("Prevented all Rep loss with %s, reduced by %d ", factionShortName(opponent), base), "",
                characterId, false);
            return 0;
        }
        // With skill 20 and a base of 10, a war takes off 70 percent and leaves 3, a ban takes off
        // 50 percent and leaves 5. In a ban a skill above 70 passes 100 percent, and the caller's
        // floor of 1 then holds.
        const int reduction = static_cast<int>((war ? 2 * skill + 30 : skill + 30) / 100.0 * base);
        KVTradeTalents::post(m_context, talent,
                             rowFormat("Reduced Rep Loss with %s by %d ", factionShortName(opponent), reduction), "",
                             characterId, true);
        return base - reduction;
    }
    if (talent->getResultType() == 9 && m_context.regionMap != nullptr) {
        const int skillRoll = randomFrom1(skill);
        const int skillGain = randomBelow(skillRoll);
        // This talent does not soften the loss: it earns standing with the favoured side, never
        // less than the roll on base, and the full base is still returned.
        const int gain = std::max(skillGain, halfPlusRandomHalf(base));
        KVECharacterRankModel* sideRank = m_context.regionMap->getCharacterRank(side);
        if (sideRank != nullptr) {
            sideRank->addReputation(gain);
            writeRank(sideRank);
        }
        KVTradeTalents::post(m_context, talent, rowFormat("Gained +%d Rep with %s", gain, factionShortName(side)), "",
                             characterId, true);
    }
    return base;
}

// Posts at most one line: a lost rank hides a lost permit, and a lost permit hides a lost edict.
// Without any of them nothing is posted.
void KVSaleConsequences::postRankLoss(KVECharacterRankModel* delta, int opponent) {
    if (delta == nullptr || m_context.regionMap == nullptr) {
        return;
    }
    std::string text;
    if (delta->getRank() == -1) {
        text = rowFormat("We lost one Rank with %s.", factionName(opponent));
    } else if (delta->getPermit() == -1) {
        text = rowFormat("We lost one Permit with %s.", factionName(opponent));
    } else if (delta->getEdict() == -1) {
        text = rowFormat("We lost one Edict with %s.", factionName(opponent));
    } else {
        return;
    }
    m_context.regionMap->postLogEvent(
        KVEShipsLogModel::createEntry(m_context.turn(), "Illegal Trade Rank Loss", kConflictEntryKind, text), true);
}

// Unlike the faction effects it also runs on a black market. It takes at least 10 units of a good
// that epidemicBonus knows, in a zone under rumor 15 or 16.
void KVSaleConsequences::applyEpidemicDelivery(int resourceId, int units, int total) {
    const int zoneRumor = m_context.zoneRumorType();
    const int bonus = epidemicBonus(resourceId);
    if ((zoneRumor != 15 && zoneRumor != 16) || units < 10 || bonus < 0) {
        return;
    }
    // Read as a percentage and held to 75 below: 40 units of good 57 give 20 + 20 = 40, while 120
    // units give 80 and count as 75.
    const int chance = units / 2 + bonus;
    const int share = total / 1500;
    const int faction = m_context.zoneFaction();
    KVECharacterRankModel* rank = faction != 0 ? m_context.zone->getFactionRank() : nullptr;
    KWGGameDb* gameDb = m_context.gameDb();
    // Only rumor 15 can be ended by a delivery; under 16, or after a failed roll, the smaller
    // reward at the end applies.
    if (zoneRumor == 15 && randomBelow(100) < std::min(chance, 75)) {
        KVEGameStateModel* state = gameDb->readGameState(KVServiceStoryFlags::kPlagueScore);
        const int before = state->getId() != -1 ? state->getStateStatus() : 0;
        const int growth = randomFrom1(6) + 8;
        // Removing the old row first makes the insert replace the score and not add a second row.
        gameDb->deleteGameState(KVStoryIds::kPlagueScoreFlag);
        gameDb->insertGameState(KVStoryIds::kPlagueScoreFlag, before + growth);
        const std::string plague = rowFormat(
            "Our efforts to help in the fight against the crimson pox are paying off. The plague score has "
            "advanced by %d to %d/100.",
            growth, before + growth);
        KVECaptainsLogModel* log = KVECaptainsLogModel::create();
        log->setGameTurn(m_context.turn());
        log->setEntryTypeId(10);
        KVERegionModel* region = m_context.regionMap != nullptr ? m_context.regionMap->getCurrentRegion() : nullptr;
        log->setRegionId(region != nullptr ? region->getId() : 0);
        log->setLogEntry(plague);
        gameDb->insertCaptainsLog(log);
        KVERumorZoneModel* rumor = m_context.zone->getZoneRumor();
        gameDb->deleteRumorZone(rumor->getId());
        KVESystemLogModel* system = KVESystemLogModel::create();
        system->setGameTurn(m_context.turn());
        system->setEntryTypeId(1);
        system->setRegionId(rumor->getRegionId());
        system->setLogEntry(rowFormat(
            "Our medical deliveries have broken the crimson pox infection on %s and prevented a full on outbreak.",
            m_context.zone->getZone()->getName().c_str()));
        gameDb->insertSystemLog(system);
        // Reads the zone's rumor again after the deletion, so the delegate does not go on showing
        // the outbreak that has just ended.
        m_context.zone->setZoneRumor(gameDb->readRumorZone(m_context.zone->getZone()->getId()));
        std::string text = "Celebrations abound among the indies";
        if (rank != nullptr) {
            const int firstGain = randomFrom1(15);
            // At least 5 is added to the rolls and the sum is held to 30. The first roll again has
            // its own statement to keep the order of the draws fixed.
            const int gain = std::min(firstGain + randomBelow(share) + 5, 30);
            rank->addReputation(gain);
            writeRank(rank);
            text = rowFormat("Celebrations abound, +%d Rep with %s", gain, factionShortName(faction));
        }
        postEntry("Our delivery has broken the outbreak.", kEpidemicEntryKind, text, plague);
        return;
    }
    if (rank != nullptr) {
        // Held between 2 and 25, so a low roll still earns something.
        const int gain = std::clamp(randomBelow(share), 2, 25);
        rank->addReputation(gain);
        writeRank(rank);
        postEntry("Our delivery of medical supplies is celebrated.", kEpidemicEntryKind,
                  rowFormat("+%d Rep with %s", gain, factionShortName(faction)), "");
    } else {
        postEntry("Our delivery of medical supplies is welcomed.", kEpidemicEntryKind, "Celebrations among the indies",
                  "");
    }
}

void KVSaleConsequences::postEntry(const std::string& title, int kind, const std::string& text,
                                   const std::string& detail) {
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(m_context.turn(), title, kind, text);
    // An empty detail leaves the new entry's detail as createEntry made it.
    if (!detail.empty()) {
        entry->setDetail(detail);
    }
    m_context.zone->addHudEvent(entry);
}

void KVSaleConsequences::writeRank(KVECharacterRankModel* rank) {
    m_context.gameDb()->updateCharacterRank(rank);
}
