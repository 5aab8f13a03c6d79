// The two decks of black-market access and the deal of a hand. A deck is
// no stored list: every draw weighs the card codes from the inputs (the
// zone, its rumors, the crew, the captain and the sponsoring contact) and
// rolls the shared generator once, writing the odds of its three grades on
// the way for the factors panel.
#pragma once

#include <string>
#include <vector>

// What the contact's service level 0-5 gives the attempt.
struct KVBlackMarketContactTerms {
    int blackMarketLevel = 1;      // permit rank the market trades like
    int contactRiskReduction = 0;  // points off the risk weights
    int contactAccessBonus = 0;    // points added to the reward weights
};

struct KVBlackMarketDeckInputs {
    int serviceLevel = 1;
    KVBlackMarketContactTerms terms;
    // The zone.
    int militaryRating = 0;
    int govRating = 0;
    int richnessRating = 0;
    int dangerRating = 0;
    int tradeLaw = 0;  // the effective trade law
    // The zone's, its world's and its quadrant's rumor types (0 none).
    int zoneRumor = 0;
    int planetRumor = 0;
    int quadrantRumor = 0;
    // The captain's own Charisma and the crew's and officers' skills.
    int captainCharisma = 0;
    int crewStealth = 0;
    int officerStealth = 0;
    int crewIntimidate = 0;
    int officerIntimidate = 0;
};

class KVBlackMarketDecks {
public:
    explicit KVBlackMarketDecks(const KVBlackMarketDeckInputs& inputs);

    static KVBlackMarketContactTerms termsForServiceLevel(int serviceLevel);

    // Five codes before they are shuffled into positions: two rewards, two
    // risks and a fifth by a weighted roll made before any deck is drawn.
    std::vector<int> dealHand();
    int drawRewardCard();
    int drawRiskCard();

    // The odds labels' texts of the last reward and risk draws.
    const std::string& rewardOdds() const { return m_rewardOdds; }
    const std::string& riskOdds() const { return m_riskOdds; }

private:
    void rewardGrades(int* common, int* good, int* rare) const;
    void riskGrades(int* low, int* medium, int* max) const;

    KVBlackMarketDeckInputs m_in;
    std::string m_rewardOdds;
    std::string m_riskOdds;
};
