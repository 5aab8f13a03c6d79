#include "game/orbitops/KVOrbitalDecks.h"

#include <algorithm>
#include <initializer_list>

#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"
#include "models/RowText.h"

namespace {

// Band tables indexed from 1 (entry 0 unused).
const int kRewardRare[18] = {0, 10, 10, 10, 10, 10, 10, 10, 14, 14, 14, 16, 16, 16, 18, 18, 20, 20};
const int kRewardGood[18] = {0, 20, 20, 20, 30, 30, 30, 30, 34, 34, 34, 40, 40, 40, 40, 40, 44, 44};
const int kRiskMax[18] = {0, 10, 10, 10, 15, 15, 15, 15, 20, 20, 20, 25, 25, 25, 30, 30, 35, 35};
const int kRiskMedium[18] = {0, 20, 20, 20, 25, 25, 25, 25, 30, 30, 30, 35, 35, 35, 40, 40, 45, 45};
const int kRiskLow[18] = {0, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 35, 35};
const int kBlockadeRiskMax[18] = {0, 10, 20, 20, 30, 30, 30, 30, 35, 35, 40, 40, 45, 45, 50, 50, 55, 55};
const int kBlockadeRiskMedium[18] = {0, 30, 40, 40, 50, 50, 55, 55, 53, 53, 50, 50, 48, 48, 45, 45, 40, 40};
const int kBlockadeRiskLow[18] = {0, 90, 70, 70, 60, 60, 55, 55, 52, 52, 50, 50, 47, 47, 45, 45, 45, 45};
// Band tables indexed from 0.
const int kSpyRiskMax[18] = {10, 10, 20, 20, 30, 30, 30, 30, 35, 35, 40, 40, 45, 45, 50, 50, 55, 55};
const int kSpyRiskMedium[18] = {30, 30, 40, 40, 50, 50, 55, 55, 53, 53, 50, 50, 48, 48, 45, 45, 40, 40};
const int kSpyRiskLow[18] = {80, 80, 70, 70, 60, 60, 55, 55, 52, 52, 50, 50, 45, 45, 40, 40, 38, 38};
const int kBlockadeRewardRare[13] = {20, 20, 20, 35, 20, 20, 23, 23, 25, 25, 25, 30, 30};
const int kBlockadeRewardGood[13] = {40, 40, 40, 35, 50, 50, 52, 52, 57, 57, 30, 30, 35};
const int kBlockadeRewardCommon[13] = {90, 90, 90, 50, 80, 80, 75, 75, 68, 68, 65, 60, 55};

constexpr int kDeckMissionSuccess = 39;

// A value plus factor products, each step truncated toward zero in double.
int truncStep(double value) {
    return static_cast<int>(value);
}

// A band's share of the total as the odds label prints it.
int oddsPercent(int band, int total) {
    if (total <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<float>(band) / static_cast<float>(total) * 100.0f);
}

// Sets the weight only when the condition holds.
void setWeightIf(KVEWeightedRoller* roller, bool condition, int code, int weight) {
    if (condition) {
        roller->setWeight(code, weight);
    }
}

// A card the system's conflict adds to a deck; a card whose condition fails
// is left as the deck had it.
struct ConflictCard {
    int code;
    int weight;
    bool when = true;
};

// The cards one or more conflict types add, in the order they are set: a
// new card joins the roller at its end, and that order is part of the roll.
struct ConflictCards {
    std::initializer_list<int> types;
    std::initializer_list<ConflictCard> cards;
};

// Every deck weighs the conflict the same way: the first entry that names
// the system's conflict type sets its cards; a type no entry names (0, no
// conflict) adds nothing.
void setConflictWeights(KVEWeightedRoller* roller, int conflictType, std::initializer_list<ConflictCards> entries) {
    for (const ConflictCards& entry : entries) {
        if (std::find(entry.types.begin(), entry.types.end(), conflictType) == entry.types.end()) {
            continue;
        }
        for (const ConflictCard& card : entry.cards) {
            setWeightIf(roller, card.when, card.code, card.weight);
        }
        return;
    }
}

// The Roviru Predator's and the Roviru Juggernaut's weights.
void addRoviruShips(KVEWeightedRoller* roller, int predator, int juggernaut) {
    roller->setWeight(200, predator);
    roller->setWeight(201, juggernaut);
}

void doubleWeight(KVEWeightedRoller* roller, int code) {
    roller->setWeight(code, 2 * roller->weightOf(code));
}

int atLeast(int value, int floor) {
    return value <= floor ? floor : value;
}

}  // namespace

KVOrbitalDecks::KVOrbitalDecks(const KVOrbitalDeckInputs& inputs) : m_in(inputs) {}

int KVOrbitalDecks::drawRewardCard(int opType) {
    switch (opType) {
    case 1:
        return drawPatrolRewardCard();
    case 2:
        return drawSpyRewardCard();
    case 3:
        return drawBlockadeRewardCard();
    case 6:
        return drawSalvageRewardCard();
    default:
        return 0;
    }
}

int KVOrbitalDecks::drawRiskCard(int opType) {
    switch (opType) {
    case 1:
        return drawPatrolRiskCard();
    case 2:
        return drawSpyRiskCard();
    case 3:
        return drawBlockadeRiskCard();
    case 6:
        return drawSalvageRiskCard();
    default:
        return 0;
    }
}

void KVOrbitalDecks::writeRewardOdds(int common, int good, int rare) {
    const int total = common + good + rare;
    m_rewardOdds = rowFormat(" %d%% Common / %d%% Good / %d%% Rare Reward", oddsPercent(common, total),
                             oddsPercent(good, total), oddsPercent(rare, total));
}

void KVOrbitalDecks::writeRiskOdds(int low, int medium, int max) {
    const int total = low + medium + max;
    m_riskOdds = rowFormat("%d%% Low / %d%% Medium / %d%% Max Risk", oddsPercent(low, total),
                           oddsPercent(medium, total), oddsPercent(max, total));
}

void KVOrbitalDecks::addRiskCore(KVEWeightedRoller* roller, int low, int medium, int max) {
    roller->setWeight(3, low);
    roller->setWeight(4, medium);
    roller->setWeight(10, low);
    roller->setWeight(11, medium);
    roller->setWeight(12, max);
    roller->setWeight(13, low + 20);
    roller->setWeight(14, medium);
    roller->setWeight(15, max);
    roller->setWeight(16, max);
    roller->setWeight(17, medium);
}

int KVOrbitalDecks::drawPatrolRewardCard() {
    const int i = (m_in.lawType + m_in.planetAtmosphere + m_in.starportRating) / 2;
    const bool inTable = i >= 1 && i <= 17;
    const int rareBase = inTable ? kRewardRare[i] : 22;
    const int goodBase = inTable ? kRewardGood[i] : 44;
    const int G = truncStep(
        truncStep(truncStep(m_in.populationRating + goodBase + m_in.crew.tactics * 0.1) + m_in.officers.command * 0.2) +
        m_in.officers.navigation * 0.08);
    int R = truncStep(truncStep(truncStep(rareBase - 2 * m_in.planetSize + m_in.crew.tactics * 0.12) +
                                m_in.officers.command * 0.25) +
                      m_in.officers.navigation * 0.12) +
            m_in.charisma / 3;
    if (R < 2) {
        R = 1;
    }
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(18, G);
    roller->setWeight(19, G);
    roller->setWeight(20, R);
    roller->setWeight(22, 40);
    setWeightIf(roller, m_in.coalition, 118, 40);
    roller->setWeight(23, 40);
    roller->setWeight(1, G);
    roller->setWeight(2, R / 2);
    roller->setWeight(6, 40);
    roller->setWeight(7, 40);
    roller->setWeight(9, R);
    roller->setWeight(47, R);
    switch (m_in.systemRumor) {
    case 1:
    case 7:
        roller->setWeight(22, 80);
        setWeightIf(roller, m_in.coalition, 118, 80);
        roller->setWeight(7, 80);
        setWeightIf(roller, !m_in.pinnedSmugglerSeen && m_in.turn > 5200, 4220, 2 * R);
        break;
    case 2:
    case 6:
        roller->setWeight(6, 80);
        roller->setWeight(47, 2 * R);
        break;
    case 3:
        doubleWeight(roller, 19);
        roller->setWeight(18, R);
        roller->setWeight(23, R);
        break;
    case 4:
        roller->setWeight(7, 80);
        break;
    case 5:
        roller->setWeight(22, 80);
        setWeightIf(roller, m_in.coalition, 118, 80);
        break;
    case 13:
        roller->setWeight(7, 80);
        roller->setWeight(202, R);
        break;
    default:
        break;
    }
    switch (m_in.quadrantRumor) {
    case 1:
        doubleWeight(roller, 19);
        break;
    case 3:
    case 6:
        roller->setWeight(209, R / 3);
        roller->setWeight(211, R / 3);
        break;
    case 4:
        roller->setWeight(23, 50);
        break;
    case 7:
        roller->setWeight(19, 0);
        roller->setWeight(115, 80);
        break;
    case 8:
        roller->setWeight(202, R / 2);
        break;
    case 9:
        roller->setWeight(202, R / 4);
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1, 2}, {{43, G}}},
                           {{3}, {{43, 2 * G}, {211, G}}},
                           {{4, 7}, {{43, 2 * G}}},
                       });
    writeRewardOdds(40, std::max(G, 0), R);
    if (m_in.systemRumor == 5 && !m_quarantineCardDealt && randomCoin()) {
        m_quarantineCardDealt = true;
        return m_in.systemRumorTurnEnding < m_in.turn + 260 ? 77 : 76;
    }
    return roller->roll();
}

int KVOrbitalDecks::drawPatrolRiskCard() {
    const int i = (m_in.militaryRating + m_in.planetAtmosphere + m_in.starportRating) / 2;
    const bool inTable = i >= 1 && i <= 17;
    int Max = inTable ? kRiskMax[i] : 40;
    const int medBase = inTable ? kRiskMedium[i] : 50;
    const int lowBase = inTable ? kRiskLow[i] : 30;
    const int L = lowBase + 2 * m_in.planetSize;
    int M = m_in.populationRating + medBase;
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(21, M);
    addRiskCore(roller, L, M, Max);
    if (m_in.era4Occurred) {
        addRoviruShips(roller, Max / 6, Max / 4);
    }
    switch (m_in.quadrantRumor) {
    case 1:
        roller->setWeight(19, M + 10);
        Max += 10;
        break;
    case 3:
        roller->setWeight(42, M + 10);
        roller->setWeight(15, M + 10);
        Max += 10;
        break;
    case 6:
        roller->setWeight(41, M + 10);
        roller->setWeight(210, M);
        Max += 10;
        break;
    case 7:
        roller->setWeight(19, 0);
        roller->setWeight(115, 2 * L);
        Max += 10;
        break;
    case 8:
        addRoviruShips(roller, 2 * Max, Max);
        break;
    case 9:
        addRoviruShips(roller, Max, Max / 2);
        break;
    default:
        break;
    }
    switch (m_in.systemRumor) {
    case 1:
    case 5:
    case 7:
        M += 10;
        break;
    case 2:
        roller->setWeight(40, M);
        roller->setWeight(15, 2 * Max);
        Max += 10;
        break;
    case 4:
        roller->setWeight(42, 3 * M);
        roller->setWeight(15, 2 * M);
        M += 10;
        break;
    case 6:
        roller->setWeight(41, M);
        roller->setWeight(210, M / 2);
        roller->setWeight(12, 2 * Max);
        Max += 10;
        break;
    case 13:
        addRoviruShips(roller, 2 * Max, Max);
        roller->setWeight(15, 2 * M);
        M += 10;
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1, 2, 3}, {{46, M}}},
                           {{4}, {{46, 2 * M}}},
                           {{7}, {{21, 2 * M}}},
                       });
    setWeightIf(roller, m_in.era == 3 || m_in.era == 8, 93, M);
    writeRiskOdds(std::max(L, 0), std::max(M, 0), Max);
    return roller->roll();
}

int KVOrbitalDecks::drawBlockadeRewardCard() {
    int s = m_in.econRating + m_in.starportRating - m_in.planetSize - m_in.planetAtmosphere;
    if (s < 2) {
        s = 1;
    }
    const bool inTable = s <= 64;
    const int k = s / 5;
    const int rareBase = inTable ? kBlockadeRewardRare[k] : 35;
    const int goodBase = inTable ? kBlockadeRewardGood[k] : 35;
    const int common = inTable ? kBlockadeRewardCommon[k] : 50;
    const int G = truncStep(truncStep(truncStep(m_in.populationRating + goodBase + m_in.crew.pilot * 0.1) +
                                      m_in.officers.intimidate * 0.2) +
                            m_in.crew.intimidate * 0.08) +
                  m_in.charisma / 3;
    const int R = truncStep(truncStep(truncStep(rareBase - 2 * m_in.planetSize + m_in.crew.pilot * 0.12) +
                                      m_in.officers.intimidate * 0.23) +
                            m_in.crew.intimidate * 0.1) +
                  m_in.resilience / 3;
    const bool roomy = m_in.freeHold >= 11;
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(33, common);
    roller->setWeight(35, R);
    roller->setWeight(38, G);
    roller->setWeight(8, std::max(common, G));
    roller->setWeight(1, R);
    roller->setWeight(78, R / 6);
    roller->setWeight(6, G);
    roller->setWeight(9, G);
    roller->setWeight(49, G);
    if (roomy) {
        roller->setWeight(120, G / 2);
        roller->setWeight(121, R);
        roller->setWeight(122, R / 2);
    }
    switch (m_in.quadrantRumor) {
    case 3:
    case 6:
        roller->setWeight(209, R / 3);
        roller->setWeight(211, R / 3);
        break;
    case 4:
        roller->setWeight(38, G + 20);
        if (roomy) {
            roller->setWeight(120, G);
            roller->setWeight(121, R);
            roller->setWeight(122, R);
        }
        break;
    case 8:
        roller->setWeight(202, R / 4);
        setWeightIf(roller, roomy, 122, R);
        break;
    case 9:
        roller->setWeight(202, R / 6);
        break;
    default:
        break;
    }
    switch (m_in.systemRumor) {
    case 1:
    case 7:
        roller->setWeight(33, 2 * common);
        setWeightIf(roller, !m_in.pinnedSmugglerSeen && m_in.turn > 5200, 4220, 2 * R);
        setWeightIf(roller, roomy, 121, R);
        break;
    case 2:
    case 6:
        roller->setWeight(6, 2 * common);
        roller->setWeight(49, 2 * R);
        break;
    case 4:
    case 13:
        roller->setWeight(6, 2 * common);
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1, 2},
                            {{5, G},
                             {m_in.conflictType == 1 ? 112 : 113, G},
                             {120, G, roomy},
                             {121, static_cast<int>(static_cast<float>(R) * 1.5f), roomy},
                             {122, R, roomy}}},
                           {{3}, {{5, G}, {211, G}}},
                           {{4, 7}, {{5, G}}},
                       });
    writeRewardOdds(common, std::max(G, 0), std::max(R, 0));
    return roller->roll();
}

int KVOrbitalDecks::drawBlockadeRiskCard() {
    int s = (m_in.militaryRating + m_in.govRating) / 2;
    if (s < 2) {
        s = 1;
    }
    const bool inTable = s <= 17;
    const int Max = inTable ? kBlockadeRiskMax[s] : 60;
    int M = inTable ? kBlockadeRiskMedium[s] : 40;
    const int L = inTable ? kBlockadeRiskLow[s] : 40;
    const bool factionWorld = m_in.planetFactionId != 0 && m_in.zoneFactionId != 0;
    const bool coalition = m_in.coalition;
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(34, M);
    roller->setWeight(36, M);
    setWeightIf(roller, factionWorld, 123, M);
    roller->setWeight(37, L);
    setWeightIf(roller, coalition, 119, L);
    roller->setWeight(117, M);
    addRiskCore(roller, L, M, Max);
    if (m_in.era4Occurred) {
        addRoviruShips(roller, Max / 6, Max / 4);
    }
    switch (m_in.quadrantRumor) {
    case 1:
        roller->setWeight(34, M + 15);
        break;
    case 2:
        roller->setWeight(37, L + 10);
        setWeightIf(roller, coalition, 119, L + 10);
        roller->setWeight(117, M + 10);
        break;
    case 3:
        roller->setWeight(42, M + 10);
        roller->setWeight(15, M + 10);
        break;
    case 6:
        roller->setWeight(41, M + 10);
        roller->setWeight(210, M);
        break;
    case 7:
        roller->setWeight(34, 0);
        roller->setWeight(115, 2 * L);
        roller->setWeight(37, L / 2);
        setWeightIf(roller, coalition, 119, L / 2);
        roller->setWeight(117, L / 2);
        break;
    case 8:
        addRoviruShips(roller, 2 * Max, Max / 2);
        break;
    case 9:
        addRoviruShips(roller, Max / 2, Max / 4);
        break;
    default:
        break;
    }
    switch (m_in.systemRumor) {
    case 1:
    case 7:
        roller->setWeight(37, M);
        setWeightIf(roller, coalition, 119, M);
        roller->setWeight(117, M + 10);
        break;
    case 2:
        roller->setWeight(40, M);
        roller->setWeight(15, 2 * Max);
        break;
    case 3:
        roller->setWeight(34, 2 * M);
        break;
    case 4:
        roller->setWeight(42, 3 * M);
        roller->setWeight(15, 2 * M);
        break;
    case 5:
        roller->setWeight(37, L + 20);
        setWeightIf(roller, coalition, 119, L + 20);
        roller->setWeight(117, M + 20);
        break;
    case 6:
        roller->setWeight(41, M + 10);
        roller->setWeight(12, 2 * Max);
        roller->setWeight(210, M);
        break;
    case 13:
        addRoviruShips(roller, 2 * Max, Max);
        roller->setWeight(15, 2 * M);
        M += 10;
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1, 2}, {{37, 2 * M}, {119, 2 * M, coalition}}},
                           {{3, 7}, {{36, 2 * M}}},
                           {{4}, {{37, 2 * M}}},
                       });
    setWeightIf(roller, m_in.era == 3 || m_in.era == 8, 93, M);
    writeRiskOdds(L, M, Max);
    return roller->roll();
}

int KVOrbitalDecks::drawSpyRewardCard() {
    const int s = m_in.govRating + m_in.spiceRating;
    const bool inTable = s >= 1 && s <= 17;
    const int rareBase = inTable ? kRewardRare[s] : 22;
    const int goodBase = inTable ? kRewardGood[s] : 44;
    const int G = truncStep(truncStep(truncStep(m_in.populationRating + goodBase + m_in.crew.electronics * 0.1) +
                                      m_in.officers.electronics * 0.2) +
                            m_in.officers.navigation * 0.08) +
                  m_in.resilience / 4;
    const int R = truncStep(truncStep(truncStep(rareBase - 2 * m_in.planetSize + m_in.crew.electronics * 0.12) +
                                      m_in.officers.electronics * 0.25) +
                            m_in.officers.navigation * 0.12) +
                  m_in.wisdom / 4;
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(44, 55);
    roller->setWeight(24, 55);
    roller->setWeight(25, G + 5);
    roller->setWeight(45, G);
    roller->setWeight(26, R);
    roller->setWeight(28, G);
    roller->setWeight(27, G);
    roller->setWeight(30, R);
    roller->setWeight(1, 40);
    roller->setWeight(2, G / 2);
    roller->setWeight(6, R);
    roller->setWeight(9, G);
    roller->setWeight(211, R / 3);
    switch (m_in.quadrantRumor) {
    case 3:
    case 6:
        roller->setWeight(206, R / 3);
        roller->setWeight(209, R / 3);
        roller->setWeight(211, R / 2);
        break;
    case 8:
        roller->setWeight(202, R / 4);
        break;
    case 9:
        roller->setWeight(202, R / 6);
        break;
    default:
        break;
    }
    switch (m_in.systemRumor) {
    case 1:
    case 7:
        roller->setWeight(27, G);
        roller->setWeight(45, 2 * G);
        break;
    case 2:
        roller->setWeight(6, 2 * G);
        roller->setWeight(9, G);
        break;
    case 3:
        roller->setWeight(28, R);
        roller->setWeight(27, R);
        roller->setWeight(44, 80);
        break;
    case 5:
        roller->setWeight(44, 160);
        roller->setWeight(24, 70);
        break;
    case 6:
        roller->setWeight(6, G);
        roller->setWeight(9, 2 * G);
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1, 4, 7}, {{5, G}}},
                           {{2}, {{5, G}, {111, G}}},
                           {{3}, {{5, 2 * G}, {24, 80}, {25, 2 * G}, {26, 2 * R}, {211, G}}},
                       });
    writeRewardOdds(40, std::max(G, 0), std::max(R, 0));
    return roller->roll();
}

int KVOrbitalDecks::drawSpyRiskCard() {
    const int s = m_in.militaryRating + m_in.lawType;
    const bool inTable = s >= 0 && s <= 17;
    const int Max = (inTable ? kSpyRiskMax[s] : 60) + m_in.planetAtmosphere;
    int M = inTable ? kSpyRiskMedium[s] : 40;
    const int L = inTable ? kSpyRiskLow[s] : 35;
    const bool factionWorld = m_in.planetFactionId != 0 && m_in.zoneFactionId != 0;
    const bool coalition = m_in.coalition;
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(29, L);
    roller->setWeight(32, M);
    setWeightIf(roller, factionWorld, 123, M);
    roller->setWeight(31, Max);
    setWeightIf(roller, coalition, 119, M);
    addRiskCore(roller, L, M, Max);
    if (m_in.era4Occurred) {
        addRoviruShips(roller, Max / 6, Max / 4);
    }
    switch (m_in.quadrantRumor) {
    case 2:
        roller->setWeight(32, M + 10);
        setWeightIf(roller, coalition, 119, M + 10);
        break;
    case 6:
        roller->setWeight(210, M);
        roller->setWeight(41, M + 10);
        break;
    case 8:
        addRoviruShips(roller, 2 * Max, Max);
        break;
    case 9:
        addRoviruShips(roller, Max, Max / 2);
        break;
    default:
        break;
    }
    switch (m_in.systemRumor) {
    case 1:
    case 7:
        roller->setWeight(32, 2 * M);
        setWeightIf(roller, coalition, 119, 2 * M);
        break;
    case 2:
        roller->setWeight(40, 2 * M);
        roller->setWeight(15, 2 * M);
        break;
    case 3:
        roller->setWeight(29, 2 * M);
        roller->setWeight(27, L);
        break;
    case 4:
        roller->setWeight(42, 2 * M);
        roller->setWeight(15, 2 * M);
        break;
    case 5:
        roller->setWeight(32, 2 * M);
        break;
    case 6:
        roller->setWeight(41, 2 * M);
        roller->setWeight(12, 2 * M);
        roller->setWeight(210, M);
        break;
    case 13:
        addRoviruShips(roller, 2 * Max, Max);
        roller->setWeight(15, 2 * M);
        M += 10;
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1}, {{27, 2 * M}}},
                           {{2, 3}, {{32, 2 * M}, {119, 2 * M, coalition}}},
                           {{4}, {{32, 2 * M}}},
                           {{7}, {{31, 2 * M}}},
                       });
    setWeightIf(roller, m_in.era == 10, 115, 2 * M);
    setWeightIf(roller, m_in.era == 3 || m_in.era == 8, 93, M);
    writeRiskOdds(L, M, std::max(Max, 0));
    return roller->roll();
}

int KVOrbitalDecks::drawSalvageRewardCard() {
    int s = (m_in.regionMinLevel + m_in.regionMaxLevel + m_in.planetDanger + m_in.planetAtmosphere +
             2 * m_in.starportRating) /
                2 -
            (m_in.lawType + m_in.militaryRating);
    if (s < 2) {
        s = 1;
    }
    const bool inTable = s <= 17;
    const int rareBase = inTable ? kRewardRare[s] : 22;
    const int goodBase = inTable ? kRewardGood[s] : 44;
    const int G = truncStep(
        truncStep(truncStep(m_in.populationRating + goodBase + m_in.crew.repair * 0.1) + m_in.officers.pilot * 0.2) +
        m_in.officers.explorer * 0.08);
    int R = truncStep(truncStep(truncStep(rareBase - 2 * m_in.planetSize + m_in.crew.repair * 0.12) +
                                m_in.officers.pilot * 0.25) +
                      m_in.officers.explorer * 0.12) +
            m_in.wisdom / 3;
    if (R < 2) {
        R = 1;
    }
    const bool factionWorld = m_in.planetFactionId != 0;
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    roller->setWeight(58, G);
    roller->setWeight(59, 20);
    roller->setWeight(60, R / 2);
    roller->setWeight(51, R);
    roller->setWeight(79, R);
    roller->setWeight(57, R);
    roller->setWeight(56, R);
    roller->setWeight(109, R);
    roller->setWeight(80, R);
    setWeightIf(roller, factionWorld, 104, R / 2);
    roller->setWeight(107, G);
    roller->setWeight(2, R / 2);
    roller->setWeight(6, R);
    roller->setWeight(1, 10);
    roller->setWeight(108, R);
    roller->setWeight(217, R / 2);
    roller->setWeight(207, R / 5);
    roller->setWeight(208, R / 10);
    roller->setWeight(100, R / 2);
    roller->setWeight(74, R);
    roller->setWeight(72, R);
    roller->setWeight(86, R);
    switch (m_in.quadrantRumor) {
    case 3:
    case 6:
        roller->setWeight(207, R / 3);
        roller->setWeight(208, R / 3);
        roller->setWeight(209, R / 3);
        roller->setWeight(206, R / 3);
        break;
    case 8:
        roller->setWeight(202, R / 2);
        roller->setWeight(205, 2 * R);
        break;
    case 9:
        roller->setWeight(202, R / 3);
        roller->setWeight(205, R);
        break;
    default:
        break;
    }
    switch (m_in.systemRumor) {
    case 8:
        roller->setWeight(213, R);
        roller->setWeight(212, G);
        roller->setWeight(71, R);
        roller->setWeight(73, R);
        roller->setWeight(72, 40);
        roller->setWeight(67, R);
        break;
    case 9:
        roller->setWeight(214, R);
        roller->setWeight(212, R);
        roller->setWeight(213, R);
        roller->setWeight(91, R);
        roller->setWeight(90, R);
        roller->setWeight(89, 40);
        roller->setWeight(98, R);
        break;
    case 10:
        roller->setWeight(213, R);
        roller->setWeight(212, R);
        roller->setWeight(75, R);
        roller->setWeight(74, 40);
        roller->setWeight(71, R / 2);
        roller->setWeight(95, R);
        roller->setWeight(94, R);
        roller->setWeight(98, R);
        break;
    case 11:
        roller->setWeight(212, R);
        roller->setWeight(110, R);
        roller->setWeight(98, R);
        roller->setWeight(67, 40);
        roller->setWeight(95, R);
        roller->setWeight(94, R);
        setWeightIf(roller, factionWorld, 104, R);
        break;
    case 12:
        setWeightIf(roller, factionWorld, 104, R);
        roller->setWeight(103, R);
        roller->setWeight(99, 40);
        roller->setWeight(98, R);
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1}, {{5, G}, {112, G}}},
                           {{2}, {{5, G}, {113, G}}},
                           {{3, 4, 7}, {{5, G}}},
                       });
    if (m_in.captainScholar) {
        doubleWeight(roller, 213);
        doubleWeight(roller, 212);
        doubleWeight(roller, 214);
    }
    writeRewardOdds(40, std::max(G, 0), R);
    return roller->roll();
}

int KVOrbitalDecks::drawSalvageRiskCard() {
    const int i = (m_in.militaryRating + 2 * m_in.planetSize + m_in.lawType) / 2;
    const bool inTable = i >= 1 && i <= 17;
    const int Max = inTable ? kRiskMax[i] : 40;
    const int medBase = inTable ? kRiskMedium[i] : 50;
    const int lowBase = inTable ? kRiskLow[i] : 30;
    const int L = lowBase + 2 * m_in.planetAtmosphere;
    const int M = medBase + 2 * m_in.econRating;
    const bool mines = m_in.zuchoMinesLaid;
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const int weights[][2] = {{65, L},   {82, M}, {62, L + 10}, {63, M}, {64, Max}, {13, L + 20}, {14, M}, {15, Max},
                              {16, Max}, {17, M}, {9, L + 10},  {83, L}, {81, L},   {218, M},     {52, L}, {68, M},
                              {70, L},   {69, L}, {42, L},      {54, L}, {50, L},   {53, L},      {55, L}, {66, L},
                              {84, L},   {85, L}, {41, M},      {61, M}, {105, L},  {40, L}};
    for (const auto& entry : weights) {
        roller->setWeight(entry[0], entry[1]);
    }
    if (m_in.era4Occurred) {
        addRoviruShips(roller, Max / 6, Max / 4);
        roller->setWeight(203, Max / 6);
        roller->setWeight(204, Max / 4);
    }
    switch (m_in.quadrantRumor) {
    case 1:
        roller->setWeight(19, M + 10);
        roller->setWeight(64, M + 10);
        setWeightIf(roller, mines, 215, 2 * Max);
        break;
    case 3:
        roller->setWeight(42, M + 10);
        roller->setWeight(15, M + 10);
        roller->setWeight(41, M + 10);
        break;
    case 6:
        roller->setWeight(41, 2 * M);
        roller->setWeight(210, M);
        roller->setWeight(16, 2 * Max);
        break;
    case 7:
        roller->setWeight(19, 0);
        roller->setWeight(115, Max);
        break;
    case 8:
        addRoviruShips(roller, 2 * Max, Max);
        roller->setWeight(203, 4 * Max);
        roller->setWeight(204, 2 * Max);
        setWeightIf(roller, mines, 215, 2 * Max);
        break;
    case 9:
        addRoviruShips(roller, Max, Max / 2);
        roller->setWeight(203, 2 * Max);
        roller->setWeight(204, Max);
        setWeightIf(roller, mines, 215, 2 * Max);
        break;
    default:
        break;
    }
    const int D = m_in.quadrantRumor == 6 ? 2 * M : M;
    switch (m_in.systemRumor) {
    case 8:
        roller->setWeight(86, D);
        roller->setWeight(87, M);
        roller->setWeight(88, M);
        break;
    case 9:
        roller->setWeight(86, D);
        roller->setWeight(92, M);
        setWeightIf(roller, m_in.plagueSpreading, 93, M);
        break;
    case 10:
        roller->setWeight(86, D);
        roller->setWeight(97, M);
        roller->setWeight(96, M);
        break;
    case 11:
        roller->setWeight(101, M);
        roller->setWeight(102, M);
        roller->setWeight(87, M);
        break;
    case 12:
        roller->setWeight(86, D);
        roller->setWeight(106, M);
        roller->setWeight(105, M);
        roller->setWeight(219, M);
        break;
    default:
        break;
    }
    setConflictWeights(roller, m_in.conflictType,
                       {
                           {{1}, {{46, M}}},
                           {{2}, {{46, M}, {86, M / 2}}},
                           {{3}, {{46, Max}, {86, M / 2}}},
                           {{4}, {{86, M / 2}, {46, M}, {215, 2 * Max, mines}}},
                           {{7}, {{21, M}}},
                       });
    writeRiskOdds(std::max(L, 0), std::max(M, 0), Max);
    return roller->roll();
}

std::vector<int> KVOrbitalDecks::dealHand(int opType, bool missionStepWaiting) {
    KVEWeightedRoller* fifth = KVEWeightedRoller::create();
    const KVOrbitalSkillBonus& crew = m_in.crew;
    switch (opType) {
    case 1:
        fifth->setWeight(1, atLeast(100 - 10 * m_in.lawType + 5 * m_in.starportRating - m_in.charisma, 40));
        fifth->setWeight(0, 3 * std::max(crew.tactics, 30));
        break;
    case 2:
        fifth->setWeight(1, atLeast(10 * m_in.lawType + 5 * m_in.militaryRating - m_in.wisdom, 40));
        fifth->setWeight(0, 3 * std::max(crew.electronics, 30));
        break;
    case 3:
        fifth->setWeight(1, atLeast(10 * m_in.militaryRating + m_in.govRating - m_in.resilience, 40));
        fifth->setWeight(0, 3 * std::max(crew.intimidate, 30));
        break;
    case 6:
        fifth->setWeight(1, atLeast(10 * m_in.planetDanger + 5 * m_in.planetAtmosphere, 50));
        fifth->setWeight(0, crew.tactics + 2 * std::max(crew.electronics, 30));
        break;
    default:
        break;
    }
    const bool fifthIsRisk = fifth->roll() == 1;
    std::vector<int> codes;
    codes.push_back(missionStepWaiting ? kDeckMissionSuccess : drawRewardCard(opType));
    codes.push_back(drawRewardCard(opType));
    codes.push_back(drawRiskCard(opType));
    codes.push_back(drawRiskCard(opType));
    codes.push_back(fifthIsRisk ? drawRiskCard(opType) : drawRewardCard(opType));
    return codes;
}

int KVOrbitalDecks::codeForTalent(int resultType, int opType, const std::string& skillType, int reqCraftType) {
    switch (resultType) {
    case 8:
        return 80;
    case 11: {
        const bool reward = randomCoin();
        return reward ? drawRewardCard(opType) : drawRiskCard(opType);
    }
    case 12:
        return 0;
    case 13:
        switch (opType) {
        case 1:
            return m_in.conflictExists ? 43 : 7;
        case 2:
            return 23 + randomFrom1(3);
        case 3:
            return 38;
        case 6:
            return 114;
        default:
            return -1;
        }
    case 23:
        switch (opType) {
        case 1:
            if (skillType != "SKILLS_INTIMIDATE") {
                return 19;
            }
            return m_in.era4Occurred && randomFrom1(100) <= 80 ? 200 : 42;
        case 2:
            return randomCoin() ? 44 : 45;
        case 3:
            return m_in.conflictExists ? 5 : 8;
        case 6: {
            if (skillType == "SKILLS_REPAIR") {
                return 51;
            }
            if (reqCraftType >= 1) {
                return 116;
            }
            const int roll = randomBelow(100);
            return roll < 35 ? 58 : roll < 75 ? 59 : 60;
        }
        default:
            return -1;
        }
    case 24:
        return kDeckMissionSuccess;
    case 40:
        return randomFrom1(100) <= 25 ? 213 : 212;
    default:
        return -1;
    }
}
