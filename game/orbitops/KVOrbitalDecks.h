// The reward and risk decks of the four orbital operations (patrol, covert
// operations, blockade, salvage), the deal of a new five-card hand and the
// codes a talent turns a risk card into. A deck is no stored list: every
// draw weighs the card codes from the inputs and rolls the shared generator
// once, writing the odds of its bands for the factor panel on the way. The
// bands are figured here; which card weighs what is in the decks' rows
// (KVOrbitalDeckRows).
#pragma once

#include <string>
#include <vector>

#include "game/orbitops/KVOrbitalDeckInputs.h"
#include "game/orbitops/KVOrbitalDeckRows.h"

class KVEWeightedRoller;

class KVOrbitalDecks {
public:
    explicit KVOrbitalDecks(const KVOrbitalDeckInputs& inputs);

    // ---- Draws (0 for an operation without decks or an empty table)
    int drawRewardCard(int opType);
    int drawRiskCard(int opType);
    // Five codes before they are shuffled into positions: Mission Success or
    // a reward, a reward, two risks, and a reward or risk by a weighted roll
    // made before any deck is drawn.
    std::vector<int> dealHand(int opType, bool missionStepWaiting);
    // The new code a talent gives a risk card; -1 when the talent leaves the
    // card as it is, 0 when it removes the card.
    int codeForTalent(int resultType, int opType, const std::string& skillType, int reqCraftType);

    // ---- The odds labels' texts of the last reward and risk draws
    const std::string& rewardOdds() const { return m_rewardOdds; }
    const std::string& riskOdds() const { return m_riskOdds; }
    // The patrol reward deck hands out one quarantine card per screen.
    bool isQuarantineCardDealt() const { return m_quarantineCardDealt; }
    void setQuarantineCardDealt(bool dealt) { m_quarantineCardDealt = dealt; }

private:
    int drawPatrolRewardCard();
    int drawPatrolRiskCard();
    int drawBlockadeRewardCard();
    int drawBlockadeRiskCard();
    int drawSpyRewardCard();
    int drawSpyRiskCard();
    int drawSalvageRewardCard();
    int drawSalvageRiskCard();
    void writeRewardOdds(int common, int good, int rare);
    void writeRiskOdds(int low, int medium, int max);
    KVOrbitalDeckBands tableRewardBands(int row, int skill, int lead, int second, int captain) const;
    // A roller with the deck's cards set by its rows.
    KVEWeightedRoller* weighDeck(const char* deck, KVOrbitalDeckBands& bands) const;

    KVOrbitalDeckInputs m_in;
    std::string m_rewardOdds;
    std::string m_riskOdds;
    bool m_quarantineCardDealt = false;
};
