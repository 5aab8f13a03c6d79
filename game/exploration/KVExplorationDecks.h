// The two decks of a surface expedition and the deal of a hand. A deck is
// no stored pile: every draw weighs the card codes afresh from the inputs
// (the zone, its planet, the active rumors, the era, the captain and the
// crew) and rolls the shared generator once; the order in which the codes
// enter the table is part of the rule. Each draw also writes its deck's
// odds line for the factors panel. The two loot tables that choose a raw
// resource or a rare good for a card live here too.
#pragma once

#include <string>
#include <vector>

class KVEWeightedRoller;

struct KVExplorationDeckInputs {
    // The zone.
    int richnessRating = 0;
    int dangerRating = 0;
    // Its planet.
    int planetType = 0;
    int planetSize = 0;
    int planetAtmosphere = 0;
    int planetDanger = 0;
    // The zone's, the planet's and the quadrant's rumor types (0 none).
    int zoneRumor = 0;
    int planetRumor = 0;
    int quadrantRumor = 0;
    // The captain's Wisdom and the crew's (1) and officers' (2) skills.
    int wisdom = 0;
    int crewTactics = 0;
    int crewExplorer = 0;
    int officerTactics = 0;
    int officerExplorer = 0;
    // The era and the captain's traits 166, 216 and 224.
    int era = 0;
    bool era4Occurred = false;
    bool overkeen = false;
    bool trait216 = false;
    bool trait224 = false;
    int turn = 0;
    // The game state row 4201 is in the save.
    bool state4201 = false;
};

class KVExplorationDecks {
public:
    explicit KVExplorationDecks(const KVExplorationDeckInputs& inputs);

    // Five codes in deal order, before they are shuffled into slots: card 1
    // Mission Success while a step waits, else a reward; card 2 a reward;
    // cards 3 and 4 risks; card 5 by a roll made first.
    std::vector<int> dealHand(bool missionStepWaiting);
    int drawRewardCard();
    int drawRiskCard();

    // The tables a draw rolls, in their order (for the odds and tests).
    KVEWeightedRoller* rewardTable();
    KVEWeightedRoller* riskTable();

    // The odds lines of the last reward and risk draws; empty before one.
    const std::string& rewardOdds() const { return m_rewardOdds; }
    const std::string& riskOdds() const { return m_riskOdds; }

    // A raw resource (1-18) by planet type; 0 on an unlisted type.
    int pickRawResource() const;
    // A rare good (51-60) by planet type; k -1 takes any of 51-58.
    int pickRareGood(int k) const;

private:
    struct RewardFigures {
        int common;
        int good;
        int rare;
        int artifact;
    };
    struct RiskFigures {
        int max;
        int medium;
        int low;
    };
    RewardFigures rewardFigures() const;
    RiskFigures riskFigures() const;
    void addQuadrantRuins(KVEWeightedRoller* table, int artifact) const;

    KVExplorationDeckInputs m_in;
    std::string m_rewardOdds;
    std::string m_riskOdds;
};
