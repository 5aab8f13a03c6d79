/*
 * Turns the inputs of an expedition into weighted card codes and rolls them. A draw first derives
 * a few base figures from richness or danger, planet, crew and captain, then fills a fresh table
 * with them and lets rumors, era and traits overwrite single weights. Because later steps replace
 * earlier ones and may read back a weight already set, their order decides the result. Building a
 * table also rewrites that deck's odds line. The loot picks roll small fixed decks chosen by
 * planet type.
 */
#include "game/exploration/KVExplorationDecks.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"
#include "rules/TableRow.h"

namespace {

// Reward figures by richness 0-9; any other richness takes the last column.
constexpr int kDeckCommon[] = {70, 70, 65, 60, 55, 50, 45, 40, 40, 35, 35};
// Eleven columns are needed, because rewardFigures sends a richness outside 0 to 9 to index 10.
constexpr int kDeckGood[] = {20, 20, 22, 24, 27, 30, 32, 32, 36, 37, 38};
constexpr int kDeckRare[] = {5, 5, 8, 11, 13, 15, 17, 18, 19, 20, 21};
constexpr double kDeckArtifact[] = {4.0, 4.0, 5.0, 5.0, 6.0, 6.0, 6.0, 7.0, 8.0, 9.0, 10.0};
// Risk figures by danger 0-10; any other danger gives none.
constexpr int kDeckMax[] = {10, 15, 20, 20, 25, 25, 30, 30, 35, 40, 50};
constexpr int kDeckMedium[] = {20, 25, 30, 40, 45, 50, 55, 60, 70, 70, 70};
// Falls as danger rises while the other two rows grow: max, medium and low are 10, 20 and 70 at
// danger 0, and 50, 70 and 10 at danger 10.
constexpr int kDeckLow[] = {70, 60, 50, 40, 30, 30, 20, 20, 20, 20, 10};
// Code 5 and 29 leave the risk deck from this turn on.
constexpr int kDeckLateTurn = 2635;
// Xeno Ruins can join the reward deck from this turn on.
constexpr int kDeckRuinsTurn = 5201;

// Cuts toward zero. The figures are cut after every step, so merging steps would change results.
int deckTrunc(double value) {
    return static_cast<int>(value);
}

bool deckHarshWorld(int planetType) {
    return planetType == 10 || planetType == 11 || planetType == 12;
}

bool deckLushWorld(int planetType) {
    return planetType == 8 || planetType == 9;
}

// The harsh types without 12: type 12 gets the harsh multipliers but takes the other branch of the
// risk table's quadrant rumors.
bool deckRadiantWorld(int planetType) {
    return planetType == 10 || planetType == 11;
}

// Sets the weights in list order, which is the order new codes enter the table; a code that is
// already there gets the new weight in place of the old.
void deckSet(KVEWeightedRoller* table, std::initializer_list<std::pair<int, int>> weights) {
    for (const auto& entry : weights) table->setWeight(entry.first, entry.second);
}

// Guards against an empty total and cuts the result, so three equal parts print as 33, 33 and 33.
int deckPercent(int part, int total) {
    if (total == 0) return 0;
    return static_cast<int>(static_cast<float>(part) / static_cast<float>(total) * 100.0f);
}

// A loot deck of the planet types that share it: codes and weights in the
// order they enter the roll.
struct PlanetLootDeck {
    std::vector<int> planetTypes;
    // Pairs of code and weight. A code's chance is its weight over the deck's sum: on planet type
    // 1, raw resource 11 has 20 in 60.
    std::vector<std::pair<int, int>> weights;
};
const PlanetLootDeck kRawResourceDecks[] = {
    {{1}, {{11, 20}, {4, 20}, {5, 10}, {14, 10}}},
    {{2, 3}, {{17, 40}, {8, 30}, {11, 20}, {14, 10}}},
    {{4, 5}, {{12, 40}, {1, 40}, {15, 40}, {17, 40}, {16, 20}}},
    {{6, 7}, {{12, 40}, {16, 20}, {1, 20}, {4, 10}}},
    {{8, 9}, {{12, 40}, {1, 40}, {16, 30}, {3, 10}, {4, 10}, {5, 10}}},
    {{10, 11}, {{16, 40}, {5, 40}, {7, 10}, {10, 10}, {11, 20}, {14, 10}}},
    {{12}, {{18, 40}, {14, 40}, {5, 40}, {7, 10}, {10, 10}, {11, 10}}},
};
// Planet type 1 has a raw resource deck but no row here, so its rare goods come from
// kAnyPlanetRareGoods.
const PlanetLootDeck kRareGoodDecks[] = {
    {{2, 3}, {{51, 10}, {53, 20}, {52, 5}}}, {{4, 5}, {{51, 10}, {55, 20}, {52, 5}}},
    {{6, 7}, {{51, 10}, {55, 20}, {58, 5}}}, {{8, 9}, {{51, 10}, {55, 20}, {53, 10}, {52, 5}}},
    {{10, 11}, {{60, 30}, {58, 10}}},        {{12}, {{60, 10}, {58, 10}}},
};
// The rare goods of any other planet type.
const std::vector<std::pair<int, int>> kAnyPlanetRareGoods = {{51, 10}, {58, 10}};

// The deck of the planet type; null for a type no deck names.
template <size_t N>
const std::vector<std::pair<int, int>>* lootDeckOf(const PlanetLootDeck (&decks)[N], int planetType) {
    const PlanetLootDeck* deck = rowNaming(decks, &PlanetLootDeck::planetTypes, planetType);
    // Points into the constant tables above, so the caller neither owns nor frees it.
    return deck != nullptr ? &deck->weights : nullptr;
}

// One roll of the deck; 0 without a draw for an empty one.
int deckRoll(const std::vector<std::pair<int, int>>& weights) {
    KVEWeightedRoller* table = KVEWeightedRoller::create();
    for (const auto& entry : weights) table->setWeight(entry.first, entry.second);
    return table->roll();
}

}  // namespace

// The inputs are copied, so a later change to the caller's struct does not reach these decks.
KVExplorationDecks::KVExplorationDecks(const KVExplorationDeckInputs& inputs) : m_in(inputs) {}

// The order of the draws is part of the result, since they share one generator. No card is removed
// by a draw, so a hand can hold the same code twice.
std::vector<int> KVExplorationDecks::dealHand(bool missionStepWaiting) {
    // The floors keep both kinds possible. Danger 5 with Wisdom 10 weighs risk at 40, and a crew
    // explorer skill of 20 counts as 30 and weighs reward at 60, so the fifth card is a risk 40
    // times in 100.
    const int riskWeight = std::max(10 * m_in.dangerRating - m_in.wisdom, 30);
    const int rewardWeight = 2 * std::max(m_in.crewExplorer, 30);
    const int fifthKind = deckRoll({{1, riskWeight}, {0, rewardWeight}});
    std::vector<int> codes;
    // A waiting step puts in code 19 without a reward draw, so that hand makes one roll fewer.
    codes.push_back(missionStepWaiting ? 19 : drawRewardCard());
    codes.push_back(drawRewardCard());
    codes.push_back(drawRiskCard());
    codes.push_back(drawRiskCard());
    codes.push_back(fifthKind == 1 ? drawRiskCard() : drawRewardCard());
    return codes;
}

// Works from the richness column through planet type, then skills, and last the zone rumor, which
// overrides or doubles what came before.
KVExplorationDecks::RewardFigures KVExplorationDecks::rewardFigures() const {
    const int r = m_in.richnessRating >= 0 && m_in.richnessRating <= 9 ? m_in.richnessRating : 10;
    int z = kDeckGood[r];
    int q = kDeckRare[r];
    if (deckHarshWorld(m_in.planetType)) {
        z = deckTrunc(z * 1.3);
        q = deckTrunc(q * 1.3);
    } else if (deckLushWorld(m_in.planetType)) {
        z = deckTrunc(z * 1.2);
        q = deckTrunc(q * 1.1);
    }
    RewardFigures f;
    f.common = kDeckCommon[r];
    // Each addition is cut before the next. A base of 30 with crew tactics 15, officer tactics 3
    // and crew explorer 10 gives 31, where one cut at the end would give 32.
    f.good = deckTrunc(deckTrunc(deckTrunc(z + 0.1 * m_in.crewTactics) + 0.2 * m_in.officerTactics) +
                       0.08 * m_in.crewExplorer);
    f.rare = deckTrunc(deckTrunc(deckTrunc(deckTrunc(q + 0.12 * m_in.crewTactics) + 0.25 * m_in.officerTactics) +
                                 0.12 * m_in.crewExplorer) +
                       0.25 * m_in.officerExplorer) +
             m_in.planetDanger / 2;
    // Wisdom is divided as a whole number. At richness 0, officer explorer 7 and Wisdom 8 the
    // figure is 5 + 2 = 7.
    f.artifact = deckTrunc(kDeckArtifact[r] + 0.2 * m_in.officerExplorer) + m_in.wisdom / 3;
    // Zone rumor 11 leaves the common figure alone, and the weights that rewardTable takes as a
    // half or a third of these figures become 0.
    if (m_in.zoneRumor == 11) {
        f.good = 1;
        f.rare = 1;
        f.artifact = 1;
    } else if (m_in.zoneRumor == 10) {
        // The artifact figure is not doubled with the other two.
        f.good *= 2;
        f.rare *= 2;
    }
    return f;
}

void KVExplorationDecks::addQuadrantRuins(KVEWeightedRoller* table, int artifact) const {
    // Quadrant rumor 5 and zone rumor 13 can both lead here in one build; the second call sets the
    // same weight again and adds nothing.
    if (!m_in.state4201 && m_in.turn >= kDeckRuinsTurn) table->setWeight(40, artifact);
}

// Layers the weights: base codes, quadrant, planet and zone rumor, current era, then traits. Where
// two layers name the same code, the later one wins unless it reads the old weight first.
KVEWeightedRoller* KVExplorationDecks::rewardTable() {
    const RewardFigures f = rewardFigures();
    const int a = f.common;
    const int g = f.good;
    const int r = f.rare;
    const int b = f.artifact;
    KVEWeightedRoller* t = KVEWeightedRoller::create();
    deckSet(t, {{1, a + 10}, {21, g},     {2, r},      {3, a + 5},  {22, r},     {4, r},      {14, a},
                {52, g},     {15, g},     {16, g},     {23, g},     {31, r / 3}, {30, r / 2}, {27, r / 2},
                {47, r / 3}, {48, r / 2}, {17, g},     {18, r},     {51, r},     {24, r},     {25, b},
                {26, b / 2}, {32, b},     {53, b / 2}, {33, r / 2}, {37, r / 2}, {54, r / 2}});
    if (m_in.era4Occurred) t->setWeight(41, b);
    if (m_in.quadrantRumor == 4) {
        t->setWeight(17, g + 15);
    } else if (m_in.quadrantRumor == 5) {
        deckSet(t, {{4, a + 15}, {30, r}, {33, b}});
        addQuadrantRuins(t, b);
    }
    switch (m_in.planetRumor) {
    case 3:
        t->setWeight(30, r);
        break;
    case 4:
        // Reads the weight back, so 5 is added to what code 26 already has, while code 47 is
        // simply replaced.
        deckSet(t, {{26, t->weightOf(26) + 5}, {47, r / 2}});
        break;
    case 6:
        t->setWeight(25, t->weightOf(25) + 5);
        break;
    case 13:
        deckSet(t, {{45, r}, {41, 2 * r}, {42, r}});
        break;
    default:
        break;
    }
    switch (m_in.zoneRumor) {
    case 10:
        deckSet(t, {{4, g}, {26, b}, {30, g}, {33, b}, {32, r}, {37, r}});
        break;
    case 12:
        t->setWeight(10, a + 10);
        break;
    case 13:
        deckSet(t, {{25, t->weightOf(25) + 10}, {26, t->weightOf(26) + 10}});
        addQuadrantRuins(t, b);
        break;
    case 14:
        deckSet(t, {{5, a + 10}, {29, r}, {26, b}});
        break;
    case 22:
        deckSet(t, {{30, r}, {33, b}, {32, r}, {37, r}, {41, 2 * r}, {45, r}, {42, b}});
        break;
    default:
        break;
    }
    // Comes after the rumors, so during era 4 code 41 weighs g even where a rumor has just set it
    // to 2 * r.
    if (m_in.era == 4) deckSet(t, {{41, g}, {45, r}, {42, b}});
    // The trait factors come last so that they scale the weights the rumors and the era have left.
    if (m_in.overkeen) {
        t->setWeight(24, 2 * t->weightOf(24));
        t->setWeight(25, static_cast<int>(static_cast<float>(t->weightOf(25)) * 1.6f));
        t->setWeight(26, static_cast<int>(static_cast<float>(t->weightOf(26)) * 1.2f));
    }
    if (m_in.trait216) {
        t->setWeight(17, 2 * t->weightOf(17));
        t->setWeight(18, static_cast<int>(static_cast<float>(t->weightOf(18)) * 1.75f));
    }
    // Stacks with trait216. A weight of 30 on code 17 goes to 60 and then 90; 17 on code 18 goes
    // to 29 and then 36.
    if (m_in.trait224) {
        t->setWeight(17, deckTrunc(t->weightOf(17) * 1.5));
        t->setWeight(18, static_cast<int>(static_cast<float>(t->weightOf(18)) * 1.25f));
    }
    // The odds come from the four base figures and not from the finished table, so rumor and trait
    // changes to single codes do not show in them. Rare and artifact are shown as one share: 50
    // common, 30 good and 20 for both print as 50, 30 and 20.
    const int good = std::max(g, 0);
    const int rare = std::max(r + b, 0);
    const int total = a + good + rare;
    char text[96];
    std::snprintf(text, sizeof text, " %d%% Common / %d%% Good / %d%% Rare Reward", deckPercent(a, total),
                  deckPercent(good, total), deckPercent(rare, total));
    m_rewardOdds = text;
    return t;
}

// Low comes straight from its column; the factors below touch only max and medium. A danger
// outside 0 to 10 leaves all three at 0.
KVExplorationDecks::RiskFigures KVExplorationDecks::riskFigures() const {
    RiskFigures f{0, 0, 0};
    const int d = m_in.dangerRating;
    if (d >= 0 && d <= 10) f = {kDeckMax[d], kDeckMedium[d], kDeckLow[d]};
    // Each call cuts its result. At danger 5 on a harsh world with atmosphere 1, max goes 25, 32,
    // 41 and medium 50, 55, 71; planet size 1 then lifts max to 49 and planet rumor 2 to 73.
    auto scale = [&f](double maxFactor, double mediumFactor) {
        f.max = deckTrunc(f.max * maxFactor);
        f.medium = deckTrunc(f.medium * mediumFactor);
    };
    if (deckHarshWorld(m_in.planetType)) {
        scale(1.3, 1.1);
    } else if (deckLushWorld(m_in.planetType)) {
        scale(1.1, 1.1);
    }
    switch (m_in.planetAtmosphere) {
    case 1:
    case 10:
        scale(1.3, 1.3);
        break;
    case 2:
        scale(1.2, 1.3);
        break;
    case 3:
    case 9:
        scale(1.2, 1.2);
        break;
    case 8:
        scale(1.1, 1.2);
        break;
    default:
        break;
    }
    if (m_in.planetSize == 1 || m_in.planetSize == 5) {
        f.max = deckTrunc(f.max * 1.2);
    } else if (m_in.planetSize == 4) {
        f.max = deckTrunc(f.max * 1.1);
    }
    if (m_in.planetRumor == 2 || m_in.planetRumor == 6) f.max = deckTrunc(f.max * 1.5);
    return f;
}

// Built in layers like rewardTable: base codes, past era 4, then quadrant, zone and planet rumor,
// with the later layer winning.
KVEWeightedRoller* KVExplorationDecks::riskTable() {
    const RiskFigures f = riskFigures();
    const int t = f.max;
    const int m = f.medium;
    const int l = f.low;
    const bool radiant = deckRadiantWorld(m_in.planetType);
    KVEWeightedRoller* table = KVEWeightedRoller::create();
    deckSet(table, {{20, m}, {46, t}});
    // The turn limit covers this base entry only; the rumor steps below can still give code 5 or
    // 29 a weight on a later turn.
    if (m_in.turn < kDeckLateTurn) deckSet(table, {{5, t - 4}, {29, t / 2}});
    deckSet(table, {{6, m},
                    {28, t / 2},
                    {38, t / 4},
                    {7, l},
                    {8, l + 20},
                    {9, m + 10},
                    {10, m},
                    {11, l},
                    {12, m},
                    {13, t},
                    {49, t / 2},
                    {50, t / 3}});
    // Also raises codes 49 and 50 from t / 2 and t / 3 to t and t / 2.
    if (m_in.era4Occurred) deckSet(table, {{42, t / 4}, {43, t / 6}, {44, t / 2}, {49, t}, {50, t / 2}});
    switch (m_in.quadrantRumor) {
    case 1:
        deckSet(table, {{6, t + 10}, {28, m + 10}, {38, t}});
        break;
    case 3:
        if (radiant) {
            deckSet(table, {{5, 3 * t}, {29, 3 * t}});
        } else {
            deckSet(table, {{5, t + 10}, {29, t + 5}, {49, 2 * t}, {50, t}});
        }
        break;
    case 6:
        deckSet(table, {{49, 2 * t}, {50, t}});
        if (radiant) {
            // Two of these weights build on the low figure: at danger 5, where low is 30, code 13
            // weighs 150 and code 10 weighs 120.
            deckSet(table, {{13, 5 * l}, {10, 4 * l}, {29, 3 * t}});
        } else {
            deckSet(table, {{13, t + 10}, {10, t + 5}});
        }
        break;
    case 7:
        // Takes the weight from the pirate cards 6, 28 and 38 and brings in the Vozezeri base, 39.
        // Zone rumor 11 or planet rumor 3 can give code 6 a weight again further down.
        deckSet(table, {{6, 0}, {28, 0}, {38, 0}, {39, m}});
        break;
    case 8:
        deckSet(table, {{42, m}, {43, t}, {44, 2 * t}, {49, 2 * t}, {50, t}});
        break;
    case 9:
        deckSet(table, {{42, t}, {43, t / 2}, {44, t}, {49, 2 * t}, {50, t}});
        break;
    default:
        break;
    }
    if (m_in.zoneRumor == 13) {
        table->setWeight(5, t);
    } else if (m_in.zoneRumor == 11) {
        table->setWeight(6, t);
    }
    switch (m_in.planetRumor) {
    case 3:
        table->setWeight(6, t + 20);
        break;
    case 4:
        table->setWeight(5, t + 30);
        break;
    case 6:
        table->setWeight(13, 2 * t);
        break;
    case 13:
        deckSet(table, {{42, 2 * t}, {43, t}, {44, 2 * t}});
        break;
    default:
        break;
    }
    const int medium = std::max(m, 0);
    const int most = std::max(t, 0);
    // Low needs no clamp, as it is a column value or 0. If all three are 0, deckPercent prints
    // zeros instead of dividing.
    const int total = l + medium + most;
    char text[96];
    std::snprintf(text, sizeof text, "%d%% Low / %d%% Medium / %d%% Max Risk", deckPercent(l, total),
                  deckPercent(medium, total), deckPercent(most, total));
    m_riskOdds = text;
    return table;
}

int KVExplorationDecks::drawRewardCard() {
    return rewardTable()->roll();
}

int KVExplorationDecks::drawRiskCard() {
    return riskTable()->roll();
}

int KVExplorationDecks::pickRawResource() const {
    const std::vector<std::pair<int, int>>* deck = lootDeckOf(kRawResourceDecks, m_in.planetType);
    // Without a deck nothing is rolled, so callers must treat 0 as no resource.
    return deck != nullptr ? deckRoll(*deck) : 0;
}

int KVExplorationDecks::pickRareGood(int k) const {
    // Ignores the planet and gives 51 to 58 equal chances, in one roll.
    if (k == -1) return 51 + randomBelow(8);
    const std::vector<std::pair<int, int>>* deck = lootDeckOf(kRareGoodDecks, m_in.planetType);
    return deckRoll(deck != nullptr ? *deck : kAnyPlanetRareGoods);
}
