/*
 * Draws the reward and risk cards of an orbital operation and deals its hand of five. Each draw
 * turns the inputs into a table row, works out the bands from it with skills and world ratings,
 * and has weighDeck() run the matching deck rows onto a new roller. The odds label is written
 * after that step, because raise rows may have changed the bands. dealHand() and codeForTalent()
 * go through the same draws, so they also rewrite the labels and share the quarantine card's
 * one-time flag. Operation types other than 1, 2, 3 and 6 have no decks and draw 0.
 */
#include "game/orbitops/KVOrbitalDecks.h"

#include <algorithm>

#include "game/orbitops/KVOrbitalDeckRows.h"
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
// Thirteen entries, reached by a score divided by 5, so scores up to 64 fit (64 / 5 = 12).
const int kBlockadeRewardRare[13] = {20, 20, 20, 35, 20, 20, 23, 23, 25, 25, 25, 30, 30};
const int kBlockadeRewardGood[13] = {40, 40, 40, 35, 50, 50, 52, 52, 57, 57, 30, 30, 35};
const int kBlockadeRewardCommon[13] = {90, 90, 90, 50, 80, 80, 75, 75, 68, 68, 65, 60, 55};

constexpr int kDeckMissionSuccess = 39;

// A value plus factor products, each step truncated toward zero in double.
int truncStep(double value) {
    // Dropping the fraction at each step can give less than one cut at the end, so merging the
    // steps would shift the bands.
    return static_cast<int>(value);
}

// A band's share of the total as the odds label prints it.
int oddsPercent(int band, int total) {
    // Keeps an empty or negative total from being divided by; the label then shows 0%.
    if (total <= 0) {
        return 0;
    }
    // Each share is cut on its own, so a label may add up to less than 100: bands 40, 64 and 14
    // print 33, 54 and 11.
    return static_cast<int>(static_cast<float>(band) / static_cast<float>(total) * 100.0f);
}

int atLeast(int value, int floor) {
    return value <= floor ? floor : value;
}

}  // namespace

// Draws read the inputs stored here; a change in the game after this point needs a new object to
// be seen.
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

// The good and rare bands of the patrol's and the salvage's reward decks:
// the band tables at the row, the population, the crew's skill, two
// officers' and a third of one of the captain's attributes.
KVOrbitalDeckBands KVOrbitalDecks::tableRewardBands(int row, int skill, int lead, int second, int captain) const {
    // Rows 1 to 17 are in the tables; any other row takes the fixed bases 22 and 44.
    const bool inTable = row >= 1 && row <= 17;
    const int rareBase = inTable ? kRewardRare[row] : 22;
    const int goodBase = inTable ? kRewardGood[row] : 44;
    KVOrbitalDeckBands bands;
    // Row 8, population 5, skill 33, lead 12 and second 9: 5 + 34 + 3.3 is cut to 42, plus 2.4 to
    // 44, plus 0.72 to 44. One cut at the end would give 45.
    bands.good =
        truncStep(truncStep(truncStep(m_in.populationRating + goodBase + skill * 0.1) + lead * 0.2) + second * 0.08);
    // With the same numbers, planet size 5 and a captain's value of 10: 14 - 10 + 3.96 is cut to
    // 7, plus 3 is 10, plus 1.08 to 11, plus 10 / 3 = 3 gives 14.
    bands.rare =
        truncStep(truncStep(truncStep(rareBase - 2 * m_in.planetSize + skill * 0.12) + lead * 0.25) + second * 0.12) +
        captain / 3;
    // Rare does not leave here below 1, however large the planet. Good has no such floor, so the
    // callers clamp it for the label.
    if (bands.rare < 2) {
        bands.rare = 1;
    }
    return bands;
}

int KVOrbitalDecks::drawPatrolRewardCard() {
    const int i = (m_in.lawType + m_in.planetAtmosphere + m_in.starportRating) / 2;
    KVOrbitalDeckBands bands =
        tableRewardBands(i, m_in.crew.tactics, m_in.officers.command, m_in.officers.navigation, m_in.charisma);
    KVEWeightedRoller* roller = weighDeck("patrol.reward", bands);
    // The common share in the label is the fixed 40, since this deck's bands carry no common value
    // of their own.
    writeRewardOdds(40, std::max(bands.good, 0), bands.rare);
    // In system condition 5 a coin may put a quarantine card in place of the roll, at most once
    // per object. The coin comes last in the test, so it is tossed only while the card can still
    // be dealt. On turn 1000 a condition ending on 1259 gives 77, one ending on 1260 gives 76.
    if (m_in.systemRumor == 5 && !m_quarantineCardDealt && randomCoin()) {
        m_quarantineCardDealt = true;
        return m_in.systemRumorTurnEnding < m_in.turn + 260 ? 77 : 76;
    }
    return roller->roll();
}

int KVOrbitalDecks::drawPatrolRiskCard() {
    const int i = (m_in.militaryRating + m_in.planetAtmosphere + m_in.starportRating) / 2;
    const bool inTable = i >= 1 && i <= 17;
    KVOrbitalDeckBands bands;
    bands.max = inTable ? kRiskMax[i] : 40;
    bands.medium = m_in.populationRating + (inTable ? kRiskMedium[i] : 50);
    // The planet's size is added to low after the lookup, so it applies to the fixed base 30 as
    // well.
    bands.low = (inTable ? kRiskLow[i] : 30) + 2 * m_in.planetSize;
    KVEWeightedRoller* roller = weighDeck("patrol.risk", bands);
    writeRiskOdds(std::max(bands.low, 0), std::max(bands.medium, 0), bands.max);
    return roller->roll();
}

int KVOrbitalDecks::drawBlockadeRewardCard() {
    // Economy 12, starport 8, size 5 and atmosphere 4 give 11, so entry 2: rare 20, good 40,
    // common 90. The floor of 1 keeps a negative score from indexing before the tables.
    int s = m_in.econRating + m_in.starportRating - m_in.planetSize - m_in.planetAtmosphere;
    if (s < 2) {
        s = 1;
    }
    const bool inTable = s <= 64;
    const int k = s / 5;
    const int rareBase = inTable ? kBlockadeRewardRare[k] : 35;
    const int goodBase = inTable ? kBlockadeRewardGood[k] : 35;
    KVOrbitalDeckBands bands;
    bands.common = inTable ? kBlockadeRewardCommon[k] : 50;
    // Good leans on charisma and rare on resilience, and the intimidate factors differ slightly
    // between the two.
    bands.good = truncStep(truncStep(truncStep(m_in.populationRating + goodBase + m_in.crew.pilot * 0.1) +
                                     m_in.officers.intimidate * 0.2) +
                           m_in.crew.intimidate * 0.08) +
                 m_in.charisma / 3;
    bands.rare = truncStep(truncStep(truncStep(rareBase - 2 * m_in.planetSize + m_in.crew.pilot * 0.12) +
                                     m_in.officers.intimidate * 0.23) +
                           m_in.crew.intimidate * 0.1) +
                 m_in.resilience / 3;
    KVEWeightedRoller* roller = weighDeck("blockade.reward", bands);
    writeRewardOdds(bands.common, std::max(bands.good, 0), std::max(bands.rare, 0));
    return roller->roll();
}

int KVOrbitalDecks::drawBlockadeRiskCard() {
    int s = (m_in.militaryRating + m_in.govRating) / 2;
    // Row 0 is the unused entry of these tables, so the score is lifted to 1 and only the upper
    // end needs a test.
    if (s < 2) {
        s = 1;
    }
    const bool inTable = s <= 17;
    KVOrbitalDeckBands bands;
    bands.max = inTable ? kBlockadeRiskMax[s] : 60;
    bands.medium = inTable ? kBlockadeRiskMedium[s] : 40;
    bands.low = inTable ? kBlockadeRiskLow[s] : 40;
    KVEWeightedRoller* roller = weighDeck("blockade.risk", bands);
    writeRiskOdds(bands.low, bands.medium, bands.max);
    return roller->roll();
}

int KVOrbitalDecks::drawSpyRewardCard() {
    const int s = m_in.govRating + m_in.spiceRating;
    // Uses the same two tables as tableRewardBands(), but adds two different captain's attributes,
    // a quarter of each, and sets no floor on rare.
    const bool inTable = s >= 1 && s <= 17;
    const int rareBase = inTable ? kRewardRare[s] : 22;
    const int goodBase = inTable ? kRewardGood[s] : 44;
    KVOrbitalDeckBands bands;
    bands.good = truncStep(truncStep(truncStep(m_in.populationRating + goodBase + m_in.crew.electronics * 0.1) +
                                     m_in.officers.electronics * 0.2) +
                           m_in.officers.navigation * 0.08) +
                 m_in.resilience / 4;
    bands.rare = truncStep(truncStep(truncStep(rareBase - 2 * m_in.planetSize + m_in.crew.electronics * 0.12) +
                                     m_in.officers.electronics * 0.25) +
                           m_in.officers.navigation * 0.12) +
                 m_in.wisdom / 4;
    KVEWeightedRoller* roller = weighDeck("spy.reward", bands);
    writeRewardOdds(40, std::max(bands.good, 0), std::max(bands.rare, 0));
    return roller->roll();
}

int KVOrbitalDecks::drawSpyRiskCard() {
    const int s = m_in.militaryRating + m_in.lawType;
    // These tables start at 0, so a score of 0 is a real row. Military 3 and law 4 give row 7: max
    // 30 before the atmosphere is added, medium 55, low 55.
    const bool inTable = s >= 0 && s <= 17;
    KVOrbitalDeckBands bands;
    bands.max = (inTable ? kSpyRiskMax[s] : 60) + m_in.planetAtmosphere;
    bands.medium = inTable ? kSpyRiskMedium[s] : 40;
    bands.low = inTable ? kSpyRiskLow[s] : 35;
    KVEWeightedRoller* roller = weighDeck("spy.risk", bands);
    writeRiskOdds(bands.low, bands.medium, std::max(bands.max, 0));
    return roller->roll();
}

int KVOrbitalDecks::drawSalvageRewardCard() {
    // Danger, region levels and starport raise the score, law and military lower it: (10 + 20 + 4
    // + 6 + 10) / 2 - (4 + 3) = 18, which is past the table and takes the fixed bases. Low scores
    // are lifted to 1, so they stay in the table.
    int s = (m_in.regionMinLevel + m_in.regionMaxLevel + m_in.planetDanger + m_in.planetAtmosphere +
             2 * m_in.starportRating) /
                2 -
            (m_in.lawType + m_in.militaryRating);
    if (s < 2) {
        s = 1;
    }
    KVOrbitalDeckBands bands =
        tableRewardBands(s, m_in.crew.repair, m_in.officers.pilot, m_in.officers.explorer, m_in.wisdom);
    KVEWeightedRoller* roller = weighDeck("salvage.reward", bands);
    writeRewardOdds(40, std::max(bands.good, 0), bands.rare);
    return roller->roll();
}

int KVOrbitalDecks::drawSalvageRiskCard() {
    const int i = (m_in.militaryRating + 2 * m_in.planetSize + m_in.lawType) / 2;
    const bool inTable = i >= 1 && i <= 17;
    KVOrbitalDeckBands bands;
    bands.max = inTable ? kRiskMax[i] : 40;
    bands.low = (inTable ? kRiskLow[i] : 30) + 2 * m_in.planetAtmosphere;
    bands.medium = (inTable ? kRiskMedium[i] : 50) + 2 * m_in.econRating;
    // Fixed before the deck is weighed, so a raise of the medium band does not carry over. Row 8
    // with an economy of 5 has medium 40, and doubled is 80 under quadrant event 6, otherwise 40.
    bands.doubled = m_in.quadrantRumor == 6 ? 2 * bands.medium : bands.medium;
    KVEWeightedRoller* roller = weighDeck("salvage.risk", bands);
    writeRiskOdds(std::max(bands.low, 0), std::max(bands.medium, 0), bands.max);
    return roller->roll();
}

// A new roller for every draw, so weights from one draw do not leak into the next. The bands go in
// and come back with any raises applied.
KVEWeightedRoller* KVOrbitalDecks::weighDeck(const char* deck, KVOrbitalDeckBands& bands) const {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    KVOrbitalDeckRows::shared().weigh(deck, m_in, bands, roller);
    return roller;
}

// Deals two reward cards, two risk cards and a fifth of either kind, in that order. A waiting
// mission step takes the first reward place without a draw. As each draw rewrites its label, the
// odds left at the end are those of the last draw of each kind.
std::vector<int> KVOrbitalDecks::dealHand(int opType, bool missionStepWaiting) {
    KVEWeightedRoller* fifth = KVEWeightedRoller::create();
    const KVOrbitalSkillBonus& crew = m_in.crew;
    switch (opType) {
    case 1:
        // Outcome 1 makes the fifth card a risk, 0 a reward. Law 3, starport 4 and charisma 10
        // weigh risk at 100 - 30 + 20 - 10 = 80; tactics 20 counts as 30 and weighs reward at 90.
        // The floors keep both outcomes possible.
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

// Maps a talent's result to a card code for the current operation. Two of the outcomes need care
// from the caller: 0, given for result 12, and -1, given when no card fits the result or the
// operation.
int KVOrbitalDecks::codeForTalent(int resultType, int opType, const std::string& skillType, int reqCraftType) {
    switch (resultType) {
    case 8:
        return 80;
    case 11: {
        // A real draw from either deck, so it can use up the quarantine card and rewrites that
        // deck's odds label.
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
            // The percentage roll is made only once era 4 has occurred; before that the answer is
            // 42 straight away.
            return m_in.era4Occurred && randomFrom1(100) <= 80 ? 200 : 42;
        case 2:
            return randomCoin() ? 44 : 45;
        case 3:
            return m_in.conflictExists ? 5 : 8;
        case 6: {
            // The repair skill is tested before the craft requirement, so a repair talent gives 51
            // even when a craft type is set.
            if (skillType == "SKILLS_REPAIR") {
                return 51;
            }
            if (reqCraftType >= 1) {
                return 116;
            }
            const int roll = randomBelow(100);
            // A roll of 34 gives 58, 35 to 74 give 59, and 75 upward gives 60.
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
