// The victor's Take Fuel and Ransom orders.
#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

namespace {

// Used for both the trait lookup in ransomShip and the talent lookup in negotiateRansom, so
// changing it moves both at once.
constexpr int kRansomTraitsAction = 87;
constexpr int kPrincipled = 154;
constexpr int kPrincipledCap = 30;
// Bounds the negotiated sum before the percentage bonus goes on, so the payment itself may pass
// it: with a 25% bonus, 56500 becomes 70625.
constexpr int kRansomCeiling = 56500;
constexpr int kPirateCaptain = 3;

}  // namespace

// ---- Take Fuel

void KVVictoryOutcome::stealFuel() {
    KVVictoryTally& tally = *setup.tally;
    const int each = halfPlusRandomHalf(6);
    tally.crewXpTotal += setup.game->giveXpToRandomCrew(each, 5);
    KVEGameShipModel* ours = setup.game->ourShipRow();
    KVEGameShipModel* enemy = setup.enemyShip;
    // The room left in our tanks decides the split. With 70 of 100 units aboard and 50 in the
    // enemy's tanks, 30 move over and 20 stay behind; had the enemy held 20, we would rise to 90
    // and they would drop to 0.
    const int needed = ours->getFuelMax() - ours->getFuel();
    int stolen = enemy->getFuel();
    if (stolen < needed) {
        ours->setFuel(std::min(ours->getFuel() + stolen, ours->getFuelMax()));
        enemy->setFuel(0);
    } else {
        ours->setFuel(std::min(ours->getFuel() + needed, ours->getFuelMax()));
        enemy->setFuel(stolen - needed);
        // From here on this holds the amount moved, which is the figure the report gives.
        stolen = needed;
    }
    KWGGameDb* gameDb = setup.context.gameDb;
    gameDb->updateGameShipCombat(ours);
    // The enemy's tanks are stored too, so the fuel cannot be taken twice.
    gameDb->updateGameShipCombat(enemy);
    const int faction = enemyFactionId();
    const int type = setup.pending->getAiType();
    // Stays 0 for faction 0 and for a pirate captain; any other enemy costs a roll.
    int loss = 0;
    if (faction != 0 && type != kPirateCaptain) {
        loss = randomFrom1(6);
    }
    // Called for a loss of 0 as well, since reportRankLoss below takes the change it returns.
    KVECharacterRankModel* change = setup.enemyRank->applyReputationLoss(loss);
    tally.reputationBalance -= loss;
    if (faction != 0) {
        gameDb->updateCharacterRank(setup.enemyRank);
    }
    const std::string text =
        faction != 0 && type == kPirateCaptain
            ? rowFormat("We stole %d units of Fuel. A minor theft from these pirates will not cost us any Reputation.",
                        stolen)
        : faction != 0 ? rowFormat("We stole %d units of Fuel. We lost %d Reputation.", stolen, loss)
                       : rowFormat(
                             "We stole %d units of Fuel. These indies have no authority to report this minor "
                             "theft and we lost no Reputation.",
                             stolen);
    report("Fuel Stolen", text, "clist_result_refuel.png");
    reportRankLoss(change);
}

// ---- Ransom

void KVVictoryOutcome::ransomShip() {
    KWGGameDb* gameDb = setup.context.gameDb;
    KVVictoryTally& tally = *setup.tally;
    // Rolled now but charged later: negotiateRansom takes it by reference and may add a point.
    int loss = randomFrom1(6);
    const int each = halfPlusRandomHalf(6);
    const int xp = setup.game->giveXpToRandomCrew(each, 4);
    tally.crewXpTotal += xp;
    const KVTraitHolders principled = traitHolders(kRansomTraitsAction, kPrincipled, kPrincipledCap);
    // The sum passes through four steps: this base value, the talent in negotiateRansom, the
    // ceiling, then the percentage bonus. Reordering them changes what is paid.
    int ransom = enemyComponentValue(0.04);
    std::string note;
    if (principled.count == 1) {
        note =
            rowFormat("%s's Principled Trait added +%d%% to the ransom. ", principled.name.c_str(), principled.bonus);
    } else if (principled.count > 1) {
        note = rowFormat("Our %d crew with the Principled Trait added +%d%% to the ransom. ", principled.count,
                         principled.bonus);
    }
    const int faction = enemyFactionId();
    if (!isXenoFaction(faction)) {
        note += crewConscienceNote(8, -3, true);
    }
    // Has to run before the loss is applied and the rank is stored: it can raise the loss, and it
    // can add reputation to the same rank object without storing it.
    ransom = negotiateRansom(ransom, loss);
    KVECharacterRankModel* change = setup.enemyRank->applyReputationLoss(loss);
    tally.reputationBalance -= loss;
    // The percentages are added together, not compounded. With 10 in the tally and 15 from the
    // trait, a ransom of 1000 pays 1250; the cast below drops any fraction.
    const int bonus = tally.valueBonusPercent + (principled.count > 0 ? principled.bonus : 0);
    const int paid = static_cast<int>((1 + bonus / 100.0) * std::min(ransom, kRansomCeiling));
    setup.context.gameData->addMoney(paid);
    tally.ransomPaid = paid;
    // KVVictoryRecords::orderMark turns this flag into the row's mark, and approachHonourably
    // tests it to leave a settled ship alone.
    tally.shipDealtWith = true;
    setup.pending->setResTypeId(KVVictoryRansomed);
    // The hostility a won fight ended on is read no more; the sum rides
    // there so that a continued victory tells what was paid.
    setup.pending->setHostilityIndex(paid);
    gameDb->updateCharacterRank(setup.enemyRank);
    gameDb->updateGameDataPosition(setup.context.gameData);
    report("Ship Ransomed",
           rowFormat("%s was willing to pay %s in ransom to regain the ship and crew in working condition. We have "
                     "lost %d Reputation but gained %d Experience across the crew. %s",
                     factionName(faction), formatMoney(paid), loss, xp, note.c_str()),
           "clist_result_tribute.png");
    reportRankLoss(change);
}

// A ransom talent of our crew raises the sum; the cutthroat's may cost a
// point of reputation more (added to loss).
int KVVictoryOutcome::negotiateRansom(int ransom, int& loss) {
    const int turn = setup.context.gameData->getTurn();
    const int faction = enemyFactionId();
    KVETalentModel* talent =
        setup.context.gameDb->readTalentUsableRandom(turn, kRansomTraitsAction, setup.game->ourShipId());
    KVEGameCharacterModel* holder =
        talent->getId() != -1 ? setup.game->findCrewMember(talent->getGameCharacterId()) : nullptr;
    // Covers three cases: no usable talent (id -1), a holder not found among the crew, and a
    // talent of another result type. The sum and the loss stay as they were and the talent is not
    // marked as used.
    if (holder == nullptr || talent->getResultType() != 1) {
        return ransom;
    }
    const int skill = holder->getSkillByKey(talent->getSkillType());
    // A skill of 15 adds 25%, so 1000 becomes 1250.
    ransom = static_cast<int>(ransom * (1 + (skill + 10) / 100.0));
    const std::string name = holder->getDisplayName();
    const std::string talentName = talent->getTalentName();
    std::string text;
    if (talent->getTalentType() == KVTalentIds::kRansomEscort ||
        talent->getTalentType() == KVTalentIds::kRansomNegotiation) {
        const bool escort = talent->getTalentType() == KVTalentIds::kRansomEscort;
        // The attribute works as a percent chance: 40 succeeds on rolls 0 to 39.
        const int roll = randomBelow(100);
        const int attribute = escort ? holder->getAttQuickness() : holder->getAttWisdom();
        const char* opening = escort ? "A close and protective escort ensures the ship's safe return, "
                                     : "With righteous and principled negotiation, ";
        if (roll < attribute) {
            const int extra = randomBelow(3);
            const int gain = 1 + extra;
            // Changes the rank in memory; ransomShip stores it once its own loss has been applied.
            setup.enemyRank->addReputation(gain);
            text = rowFormat(
                "%s%s's %s Talent has increased our ransom profit by %d%%. In addition, we gained %d "
                "Reputation with %s.",
                opening, name.c_str(), talentName.c_str(), skill + 10, gain, factionShortName(faction));
        } else {
            text = rowFormat("%s%s's %s Talent has increased our ransom profit by %d%%.", opening, name.c_str(),
                             talentName.c_str(), skill + 10);
        }
    } else {
        // Compounds on the skill bonus already applied: at skill 15, 1000 has become 1250 and now
        // becomes 1375.
        ransom = static_cast<int>(ransom * 1.1);
        const int cut = randomBelow(2);
        if (cut == 1) {
            loss += 1;
            text = rowFormat(
                "With cutthroat negotiation, %s's %s Talent has increased our ransom profit by %d%%. "
                "However, we have lost an additional %d Reputation with %s.",
                name.c_str(), talentName.c_str(), skill + 20, 1, factionShortName(faction));
        } else {
            text = rowFormat("With cutthroat negotiation, %s's %s Talent has increased our ransom profit by %d%%.",
                             name.c_str(), talentName.c_str(), skill + 20);
        }
    }
    report(talentName, text, talent->getPngPath());
    // Reached only after the talent has acted, so a talent that was passed over keeps its use.
    setup.context.gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    return ransom;
}
