/*
 * Deals and draws black-market access cards by weighted rolls. rewardGrades and riskGrades turn
 * the zone, crew and contact numbers into three grade weights; the two draw methods spread these
 * over the card codes, let rumors overwrite some of them, write the odds text and roll. dealHand
 * first settles which deck supplies the fifth card, then draws five times. The inputs are copied
 * at construction, so a later change in the zone or crew needs a new object.
 */
#include "game/blackmarket/KVBlackMarketDecks.h"

#include <algorithm>
#include <cstdio>

#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

constexpr int kBlackMarketRiskId = 1;
constexpr int kBlackMarketRewardId = 0;

// Three grade weights as whole-percent shares of their sum (each first
// raised to at least 0); all three 0 when nothing is left to share.
std::string blackMarketOddsText(const char* format, int first, int second, int third) {
    // Raised to 0 before summing, so a negative weight cannot push another share over 100. Shares
    // are cut, not rounded: 30, 10 and 5 sum to 45 and print as 66, 22 and 11, one short of 100.
    first = std::max(first, 0);
    second = std::max(second, 0);
    third = std::max(third, 0);
    const float sum = static_cast<float>(first + second + third);
    auto share = [sum](int weight) { return sum > 0 ? static_cast<int>(weight / sum * 100) : 0; };
    char text[96];
    std::snprintf(text, sizeof text, format, share(first), share(second), share(third));
    return text;
}

bool blackMarketRumorIn(int rumor, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), rumor) != types.end();
}

}  // namespace

KVBlackMarketDecks::KVBlackMarketDecks(const KVBlackMarketDeckInputs& inputs) : m_in(inputs) {}

// The braces fill permit rank, risk reduction and access bonus in that order, so service level 4
// means rank 3, 15 points off risk and 5 onto reward. Levels 0, 1 and those outside the range
// share the default.
KVBlackMarketContactTerms KVBlackMarketDecks::termsForServiceLevel(int serviceLevel) {
    switch (serviceLevel) {
    case 2:
        return {2, 5, 0};
    case 3:
        return {2, 5, 5};
    case 4:
        return {3, 15, 5};
    case 5:
        return {4, 15, 15};
    default:
        return {1, 0, 0};
    }
}

std::vector<int> KVBlackMarketDecks::dealHand() {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    // The floor of 30 comes before the contact's points, so risk can still fall to 15. With
    // military 6, Charisma 10, crew Stealth 20 and the terms of service level 4, risk is 50 - 15 =
    // 35 and reward 60 + 5 = 65.
    roller->setWeight(kBlackMarketRiskId, std::max(30, m_in.militaryRating * 10 - m_in.captainCharisma));
    roller->setWeight(kBlackMarketRewardId, 2 * std::max(30, m_in.crewStealth));
    roller->setWeight(kBlackMarketRiskId, roller->weightOf(kBlackMarketRiskId) - m_in.terms.contactRiskReduction);
    roller->setWeight(kBlackMarketRewardId, roller->weightOf(kBlackMarketRewardId) + m_in.terms.contactAccessBonus);
    bool fifthIsRisk = roller->roll() == kBlackMarketRiskId;
    if (m_in.serviceLevel == 5) {
        // At service level 5 a rolled risk stands only if a second roll is below 26, so about
        // three in four become rewards. The second roll is skipped when the first already gave a
        // reward.
        fifthIsRisk = fifthIsRisk && randomBelow(100) < 26;
    }
    std::vector<int> codes;
    codes.push_back(drawRewardCard());
    codes.push_back(drawRewardCard());
    codes.push_back(drawRiskCard());
    codes.push_back(drawRiskCard());
    codes.push_back(fifthIsRisk ? drawRiskCard() : drawRewardCard());
    return codes;
}

// Richness picks the starting weights, then trade law shifts them by danger. With skill 10, pull
// 7, richness 8, law 9 and danger 4, common 25, good 25 and rare 17 become 17, 29 and 19. A result
// may be negative: the odds text raises it to 0, the deck weights use it unchanged.
void KVBlackMarketDecks::rewardGrades(int* common, int* good, int* rare) const {
    const int skill = (m_in.crewIntimidate + m_in.officerIntimidate) / 3;
    const int acc = m_in.terms.contactAccessBonus;
    const int pull = acc / 2 + m_in.captainCharisma / 2;
    int c = 30;
    int g = acc + 10;
    int r = 0;
    const int richness = m_in.richnessRating;
    if (richness >= 1 && richness <= 3) {
        g = skill + 5, r = 1;
    } else if (richness >= 4 && richness <= 6) {
        g = skill + 10, r = pull;
    } else if (richness == 7 || richness == 8) {
        g = skill + 15, r = pull + 10, c = 25;
    } else if (richness == 9) {
        g = skill + 20, r = pull + 15, c = 20;
    } else if (richness == 10) {
        g = skill + 25, r = pull + 20, c = 20;
    }
    const int d = m_in.dangerRating;
    const int law = m_in.tradeLaw;
    if (law >= 0 && law <= 3) {
        g -= std::max(d, 0), r -= std::max(2 * d, 0);
    } else if (law >= 4 && law <= 6) {
        c -= std::max(d, 0), r -= std::max(d, 0);
    } else if (law == 7 || law == 8) {
        c -= std::max(d, 0), g += d / 2, r += d / 2;
    } else if (law == 9 || law == 10) {
        c -= std::max(2 * d, 0), g += d, r += d / 2;
    }
    *common = c;
    *good = g;
    *rare = r;
}

int KVBlackMarketDecks::drawRewardCard() {
    int c = 0;
    int g = 0;
    int r = 0;
    rewardGrades(&c, &g, &r);
    KVEWeightedRoller* deck = KVEWeightedRoller::create();
    const int weights[][2] = {{1, g + 5},  {2, g + 5}, {3, r + 5}, {4, r}, {5, c}, {24, g},
                              {25, r + 5}, {26, r},    {6, c},     {7, r}, {8, g}, {27, r}};
    for (const auto& entry : weights) deck->setWeight(entry[0], entry[1]);
    const int quadrant = m_in.quadrantRumor;
    const int planet = m_in.planetRumor;
    const int zone = m_in.zoneRumor;
    // These blocks replace weights and do not add up; quadrant, planet and zone are tested in that
    // order and the last match decides. With common at 30, code 5 goes from 30 to 60 for quadrant
    // rumor 1, and to 80 when zone rumor 7 holds as well.
    if (blackMarketRumorIn(quadrant, {1, 3})) {
        deck->setWeight(5, c + 30), deck->setWeight(24, g + 20), deck->setWeight(25, r + 10),
            deck->setWeight(26, r + 5);
    }
    if (quadrant == 4) deck->setWeight(8, g + 15);
    if (quadrant == 5) {
        deck->setWeight(5, g + 20), deck->setWeight(24, g + 20), deck->setWeight(25, r + 15),
            deck->setWeight(26, r + 5);
    }
    if (blackMarketRumorIn(planet, {2, 4, 6, 13})) {
        deck->setWeight(5, c + 30), deck->setWeight(24, g + 25), deck->setWeight(25, r + 15),
            deck->setWeight(26, r + 10);
    }
    if (blackMarketRumorIn(zone, {7, 18, 20})) {
        deck->setWeight(5, c + 50), deck->setWeight(24, g + 20), deck->setWeight(25, r + 30),
            deck->setWeight(26, r + 15);
    }
    if (zone == 8) deck->setWeight(8, g + 15);
    // Made from the plain grades, so the extra weight a rumor gives does not show in the text.
    m_rewardOdds = blackMarketOddsText(" %d%% Common / %d%% Good / %d%% Rare Reward", c, g, r);
    return deck->roll();
}

// Stealth, Charisma, government and the contact's reduction count only for military 4 to 6 or a
// rating outside 0 to 10. The other bands replace all three weights with fixed numbers.
void KVBlackMarketDecks::riskGrades(int* low, int* medium, int* max) const {
    const int reduction = m_in.terms.contactRiskReduction;
    int l = (m_in.crewStealth + m_in.officerStealth) / 3 + 30;
    int x = 10 - std::min(6, m_in.captainCharisma / 4) - reduction;
    int m = m_in.govRating - reduction + 20;
    const int military = m_in.militaryRating;
    if (military >= 0 && military <= 3) {
        l = 40, m = 10, x = 5;
    } else if (military == 7 || military == 8) {
        l = 20, m = 30, x = 20;
    } else if (military == 9) {
        l = 20, m = 35, x = 25;
    } else if (military == 10) {
        l = 15, m = 30, x = 35;
    }
    *low = l;
    *medium = m;
    *max = x;
}

int KVBlackMarketDecks::drawRiskCard() {
    int l = 0;
    int m = 0;
    int x = 0;
    riskGrades(&l, &m, &x);
    KVEWeightedRoller* deck = KVEWeightedRoller::create();
    const int weights[][2] = {{18, m}, {17, m}, {10, l}, {16, m}, {15, m}, {21, x}, {22, m}, {23, l}, {20, l}, {19, m}};
    for (const auto& entry : weights) deck->setWeight(entry[0], entry[1]);
    if (blackMarketRumorIn(m_in.quadrantRumor, {1, 3, 6, 7, 8, 9})) {
        deck->setWeight(21, l / 2), deck->setWeight(22, l / 2), deck->setWeight(23, 0), deck->setWeight(19, 2 * m);
    }
    // Tested after the quadrant so that its zeros win: with low at 40, quadrant rumor 1 gives
    // codes 21 and 22 a weight of 20 each, and zone rumor 7 then takes both to 0.
    if (blackMarketRumorIn(m_in.zoneRumor, {7, 18, 20})) {
        deck->setWeight(23, 0), deck->setWeight(21, 0), deck->setWeight(22, 0), deck->setWeight(19, 2 * m);
    }
    if (m_in.zoneRumor == 8) deck->setWeight(19, 2 * m);
    if (blackMarketRumorIn(m_in.planetRumor, {3, 7})) deck->setWeight(19, m);
    m_riskOdds = blackMarketOddsText("%d%% Low / %d%% Medium / %d%% Max Risk", l, m, x);
    return deck->roll();
}
