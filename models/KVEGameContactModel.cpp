/*
 * Turns a contact's row and its traits into the figures and texts the game shows and charges.
 * buildProfile runs once per contact: it sets the starting mission weights, then lets each trait
 * change weights, factors and extra offers through applyTrait. The scaling, influence and discount
 * methods read those factors, and offersText and buildSearchText read the extra offers, so the
 * profile has to be built before them for trait effects to show. Words come from the installed
 * KVEContactWords, recruit names from the KWGDataDb passed in.
 */
#include "models/KVEGameContactModel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "models/KVEContactWords.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVGameTypes.h"

namespace {

const int kNoRankFaction = 10;  // its contacts sell no rank and no recruits
// An OfferService value that buildProfile splits into the two services 24 and 22.
const int kMilitaryGearPair = 42;
const int kRareTradeGoods = 26;
const int kSalvageRumors = 28;

// Slots left out of a settings array are zero-filled, and weight 0 marks them as unused.
struct WeightSetting {
    int weight;  // 1 to 26
    int value;
};

// Mission family weights that each mission kind starts from; families not
// named stay 0.
struct KindWeights {
    int kind;
    WeightSetting settings[14];
};

// Kinds 1 to 16 appear once each, so another mission kind leaves the weights as they are. A row
// holds at most 14 pairs. A negative start such as {5, -1} is what Floor0 later lifts to 0.
const KindWeights kKindWeights[] = {
    {1, {{1, 1}, {4, 1}, {5, -1}, {7, 1}, {8, 1}, {11, 1}, {19, 1}}},
    {2, {{4, 1}, {5, 1}, {7, 1}, {8, 1}, {16, 1}, {17, 1}}},
    {3, {{4, 1}, {7, 1}, {10, 1}, {11, 1}, {16, 1}, {17, 1}, {18, 1}}},
    {4, {{2, 1}, {6, 4}, {9, 2}, {20, 1}, {21, 1}}},
    {5, {{2, 1}, {4, 1}, {6, 3}, {9, 3}, {17, 1}, {20, 2}}},
    {6, {{1, 2}, {2, 2}, {5, -1}, {7, 1}, {12, 1}, {13, 1}, {19, 1}, {20, 1}, {21, 1}}},
    {7, {{2, 2}, {5, 3}, {9, 1}, {12, 1}, {15, 1}, {20, 1}, {21, 1}}},
    {8, {{1, 1}, {2, 1}, {5, -1}, {7, 1}, {11, 1}, {14, 3}, {19, 1}}},
    {9, {{1, 1}, {7, 1}, {8, 1}, {9, 1}, {13, 1}, {19, 1}}},
    {10,
     {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}, {12, 1}, {15, 1}, {16, 1}, {17, 1}, {20, 1}, {21, 1}}},
    {11, {{5, -1}, {7, 1}, {11, 1}, {14, 1}, {22, 3}}},
    {12, {{4, 1}, {7, 1}, {10, 5}, {18, 1}}},
    {13, {{1, 2}, {2, 2}, {5, -1}, {7, 1}, {12, 1}, {13, 1}, {19, 1}, {20, 1}, {21, 1}, {23, 5}}},
    {14, {{2, 1}, {14, 2}, {15, 1}, {20, 1}, {21, 1}, {24, 5}}},
    {15, {{1, 1}, {5, -1}, {11, 1}, {14, 1}, {19, 1}}},
    {16, {{11, 1}, {14, 1}, {26, 3}}},
};

// How a trait reshapes one mission weight.
enum WeightOp { Double, Raise, Cap, Halve, Floor0, Floor1 };

// From 3, Double and Raise give 6, Cap and Halve give 1, and both floors leave 3. From 0, Raise
// and Floor1 give 1 and the others 0. From -1, Raise and Floor1 give 1, Double and Cap give -2,
// Halve and Floor0 give 0.
int reshapeWeight(int value, int op) {
    switch (op) {
    case Double:
        return value * 2;
    case Raise:
        return std::max(2 * value, 1);
    case Cap:
        return std::min(2 * value, 1);
    case Halve:
        return value / 2;
    case Floor0:
        return std::max(value, 0);
    // Floor1 lands here, as would a value outside the enum.
    default:
        return std::max(value, 1);
    }
}

// Face ids that isMale looks up with a linear search, so a new id can go anywhere in the list. A
// face left out can receive the female titles in title.
const int kMaleFaces[] = {1,    2,    4,    6,    12,   17,   18,   19,   20,   21,   22,   39,   43,   44,   45,
                          46,   51,   52,   53,   56,   58,   60,   62,   65,   67,   68,   69,   70,   71,   72,
                          73,   77,   78,   79,   80,   82,   84,   90,   91,   101,  200,  201,  300,  301,  311,
                          400,  2000, 2028, 2050, 3150, 3200, 3210, 4003, 5001, 5003, 5005, 5400, 5401, 5404, 5480,
                          6100, 6200, 6500, 6600, 6900, 9003, 9009, 9025, 9026, 9037, 10011};

// Calls the given KVEContactWords method on the installed object. With none installed it yields an
// empty string, so callers can build their text without a check of their own.
std::string word(std::string (KVEContactWords::*name)(int) const, int id) {
    const KVEContactWords* words = KVEContactWords::installed();
    return words != nullptr ? (words->*name)(id) : std::string();
}

// Text of an intel kind bought; empty for none.
const char* buyDataText(int kind) {
    if (kind == 1) {
        return "to Buy Intel";
    }
    // The wording continues "Offers" in OfferList, as in "Offers to Buy Intel".
    return kind == 2 ? "to Buy Scientific Intel" : "";
}

const char* pardonText(int kind) {
    if (kind == 1) {
        return "Pardons";
    }
    return kind == 2 ? "Universal Pardons" : "";
}

// Builds "Offers a, b, c": the first item follows a space, the rest ", ".
class OfferList {
public:
    // The separator changes after the first item, so no trailing comma has to be removed. With no
    // item added the text stays "Offers".
    void add(const std::string& item) {
        m_text += m_separator + item;
        m_separator = ", ";
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text = "Offers";
    std::string m_separator = " ";
};

}  // namespace

KVEGameContactModel* KVEGameContactModel::create() {
    return createRow<KVEGameContactModel>();
}

KVEGameContactModel::~KVEGameContactModel() {
    // Gives up the reference that setTraits took.
    if (m_traits != nullptr) {
        m_traits->release();
    }
}

// The contact keeps its own reference and adds none for the caller, who must retain the array to
// use it past the next setTraits or the contact's end.
engine::CCArray* KVEGameContactModel::getTraits() const {
    return m_traits;
}

void KVEGameContactModel::setTraits(engine::CCArray* traits) {
    // The new array is retained before the old one is released, so passing the array already held
    // cannot destroy it in between. Null just drops the old array.
    if (traits != nullptr) {
        traits->retain();
    }
    if (m_traits != nullptr) {
        m_traits->release();
    }
    m_traits = traits;
}

std::string KVEGameContactModel::getSearchText() const {
    return m_searchText;
}

void KVEGameContactModel::setSearchText(const std::string& text) {
    m_searchText = text;
}

std::string KVEGameContactModel::getTypeName() const {
    return m_typeName;
}

void KVEGameContactModel::setTypeName(const std::string& typeName) {
    m_typeName = typeName;
}

namespace {
using WeightField = int KVEGameContactModel::*;
}

// Maps a weight number from 1 to 26 to its column, so that the tables and traits can address
// weights by number. The entries must stay in number order, since n picks entry n - 1; other
// numbers give null.
int* KVEGameContactModel::missionWeightField(int n) {
    static const WeightField kFields[26] = {
        &KVEGameContactModel::m_missionWeight1,  &KVEGameContactModel::m_missionWeight2,
        &KVEGameContactModel::m_missionWeight3,  &KVEGameContactModel::m_missionWeight4,
        &KVEGameContactModel::m_missionWeight5,  &KVEGameContactModel::m_missionWeight6,
        &KVEGameContactModel::m_missionWeight7,  &KVEGameContactModel::m_missionWeight8,
        &KVEGameContactModel::m_missionWeight9,  &KVEGameContactModel::m_missionWeight10,
        &KVEGameContactModel::m_missionWeight11, &KVEGameContactModel::m_missionWeight12,
        &KVEGameContactModel::m_missionWeight13, &KVEGameContactModel::m_missionWeight14,
        &KVEGameContactModel::m_missionWeight15, &KVEGameContactModel::m_missionWeight16,
        &KVEGameContactModel::m_missionWeight17, &KVEGameContactModel::m_missionWeight18,
        &KVEGameContactModel::m_missionWeight19, &KVEGameContactModel::m_missionWeight20,
        &KVEGameContactModel::m_missionWeight21, &KVEGameContactModel::m_missionWeight22,
        &KVEGameContactModel::m_missionWeight23, &KVEGameContactModel::m_missionWeight24,
        &KVEGameContactModel::m_missionWeight25, &KVEGameContactModel::m_missionWeight26};
    return n >= 1 && n <= 26 ? &(this->*kFields[n - 1]) : nullptr;
}

// The cast only lets this const method share the lookup; the field is read and not changed. A
// number outside 1 to 26 reads as 0.
int KVEGameContactModel::missionWeight(int n) const {
    const int* field = const_cast<KVEGameContactModel*>(this)->missionWeightField(n);
    return field != nullptr ? *field : 0;
}

void KVEGameContactModel::setMissionWeight(int n, int weight) {
    int* field = missionWeightField(n);
    // A number outside 1 to 26 is ignored.
    if (field != nullptr) {
        *field = weight;
    }
}

// Takes a WeightOp as its mode and writes the reshaped value back, so repeated calls compound:
// Double twice turns 1 into 4.
void KVEGameContactModel::scaleWeight(int n, int mode) {
    setMissionWeight(n, reshapeWeight(missionWeight(n), mode));
}

// ---- Profile

void KVEGameContactModel::buildProfile(engine::CCArray* traits) {
    // Trait effects add to the factors and reshape the weights in place, so a second run would
    // apply them twice. Once the flag is set, later calls do nothing, even with another trait
    // array.
    if (getProfileBuilt()) {
        return;
    }
    setProfileBuilt(true);
    setTraits(traits);
    std::string known;
    // The pair becomes two single services, and the texts below name only the one in OfferService.
    if (getOfferService() == kMilitaryGearPair) {
        setOfferService(24);
        setSecondService(22);
    }
    // The starting weights must be in place before the traits, which reshape what they find:
    // setting them afterwards would overwrite the trait effects.
    setWeightsForMissionKind();
    if (traits != nullptr) {
        for (unsigned int i = 0; i < traits->count(); ++i) {
            auto* trait = dynamic_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(i));
            // Null entries and objects of another type are skipped.
            if (trait == nullptr) {
                continue;
            }
            bool isKnown = trait->getCharacterKnows() == 1;
            if (isKnown) {
                known += trait->getName() + ", ";
                // A known trait's score serves as a second recruit kind. One equal to the first
                // kind is skipped, so recruitKindsText doesn't name the same kind twice. If
                // several known traits qualify, the last one stays.
                if (trait->getTraitScore() != 0 && trait->getTraitScore() != getOfferRecruit()) {
                    setSecondRecruitKind(trait->getTraitScore());
                }
            }
            // Unknown traits are applied as well: they change payments, prices and weights before
            // the captain learns of them, and only the effects tied to the known flag are held
            // back.
            applyTrait(trait->getTraitId(), isKnown);
        }
    }
    // Removes the ", " left after the last name; with no known trait the text is empty and nothing
    // is cut.
    if (known.size() >= 2) {
        known.erase(known.size() - 2);
    }
    setKnownTraitsText(known);
    // This comes after the trait loop because a known trait may have set a second recruit kind,
    // which has to go as well.
    if (getFactionId() == kNoRankFaction) {
        setOfferRecruit(0);
        setSecondRecruitKind(0);
        setOfferRank(0);
    }
}

// Writes only the weights listed for the contact's mission kind and leaves the others untouched.
void KVEGameContactModel::setWeightsForMissionKind() {
    for (const KindWeights& entry : kKindWeights) {
        if (entry.kind != getOfferMission()) {
            continue;
        }
        for (const WeightSetting& setting : entry.settings) {
            // Skips the zero-filled slots at the end of a shorter list.
            if (setting.weight != 0) {
                setMissionWeight(setting.weight, setting.value);
            }
        }
    }
}

// The trait effects: factors add in single precision; weights are reshaped
// in place; "known" effects need the captain to have learned the trait.
void KVEGameContactModel::applyTrait(int traitId, bool known) {
    auto addPayment = [this](float step) { setMissionPaymentFactor(getMissionPaymentFactor() + step); };
    auto addPrice = [this](float step) { setPriceFactor(getPriceFactor() + step); };
    auto addRepWeight = [this](float step) { setFactionRepWeight(getFactionRepWeight() + step); };
    auto addPardon = [this](float step) { setPardonPriceFactor(getPardonPriceFactor() + step); };
    auto addWeight = [this](int n, int step) { setMissionWeight(n, missionWeight(n) + step); };
    // The bonus alone opens no market: offersText also wants getOfferMarket() to be at least 1.
    auto knownBlackMarket = [this, known]() {
        if (known) {
            setBlackMarketBonus(getBlackMarketBonus() + 1);
        }
    };
    auto knownRecruitBonus = [this, known](int step) {
        if (known) {
            setRecruitLevelBonus(getRecruitLevelBonus() + step);
        }
    };
    // Fills the second slot only while it is empty and only with a kind not offered already. A
    // contact that offers kind 1 gains nothing from trait 46 but gets kind 2 from trait 51; of two
    // suitable known traits, the first one wins.
    auto knownBuyData = [this, known](int kind) {
        if (known && getSecondBuyData() == 0 && getOfferBuyData() != kind) {
            setSecondBuyData(kind);
        }
    };
    // These trait ids are stored directly as the preferred faction's id, and have no other effect.
    if (traitId >= 1 && traitId <= 9) {
        setPreferredFactionId(traitId);
        return;
    }
    // Trait order matters for weights. If weight 2 starts at 2, trait 27 then 28 gives 4 and then
    // 1, while 28 then 27 gives 1 and then 2.
    switch (traitId) {
    case 12:
        addPayment(0.1f);
        // Raise also brings in a family the mission kind left at 0, while Double would leave it at
        // 0.
        scaleWeight(1, Raise);
        break;
    case 13:
        addPayment(-0.15f);
        scaleWeight(3, Double);
        scaleWeight(1, Raise);
        break;
    case 14:
        addPayment(0.1f);
        scaleWeight(20, Double);
        // Later traits can only double weight 21, so once it is 0 it stays 0.
        setMissionWeight(21, 0);
        break;
    case 15:
        addPayment(0.2f);
        setMissionDeadlineFactor(getMissionDeadlineFactor() - 0.2f);
        break;
    case 16:
        addPrice(0.15f);
        scaleWeight(7, Double);
        scaleWeight(11, Double);
        scaleWeight(19, Raise);
        break;
    case 17:
        addPrice(0.15f);
        scaleWeight(8, Double);
        scaleWeight(19, Raise);
        break;
    case 18:
        scaleWeight(2, Double);
        scaleWeight(14, Raise);
        addWeight(24, 1);
        if (known) {
            // A fixed 2, not a step: traits 18 and 26 together still give weight 25 a value of 2,
            // while weight 24 grows by 1 for each.
            setMissionWeight(25, 2);
        }
        break;
    case 19:
        setRepFactor(getRepFactor() + 0.3f);
        addRepWeight(0.3f);
        addPrice(-0.1f);
        // Floor0 lifts the -1 that some mission kinds give family 5 to 0 and leaves positive
        // weights alone.
        scaleWeight(5, Floor0);
        scaleWeight(6, Floor0);
        scaleWeight(2, Raise);
        break;
    case 20:
        addPayment(0.15f);
        setInfluenceFactor(getInfluenceFactor() - 0.2f);
        scaleWeight(16, Raise);
        scaleWeight(17, Raise);
        break;
    case 21: {
        addPardon(-0.25f);
        // Sets the weight outright: steps from earlier traits are lost, and later traits add to
        // 0.5.
        setFactionRepWeight(0.5f);
        const KVEContactWords* words = KVEContactWords::installed();
        // The preferred faction becomes the contact's own only when drawCoin returns true.
        // Otherwise a value set by an earlier trait stays.
        if (words != nullptr && words->drawCoin()) {
            setPreferredFactionId(getFactionId());
        }
        scaleWeight(3, Raise);
        scaleWeight(1, Raise);
        break;
    }
    case 22:
        addRepWeight(0.1f);
        scaleWeight(16, Double);
        break;
    case 23:
        addPayment(-0.1f);
        scaleWeight(17, Raise);
        scaleWeight(15, Double);
        break;
    case 24:
        addPayment(0.1f);
        scaleWeight(1, Raise);
        scaleWeight(13, Raise);
        break;
    case 25:
        setConflictImpactFactor(getConflictImpactFactor() + 0.25f);
        scaleWeight(2, Raise);
        break;
    case 26:
        addRepWeight(-0.25f);
        scaleWeight(1, Raise);
        scaleWeight(2, Raise);
        scaleWeight(3, Raise);
        scaleWeight(14, Double);
        addWeight(24, 1);
        if (known) {
            setMissionWeight(25, 2);
        }
        break;
    case 27:
        addPayment(0.1f);
        scaleWeight(5, Floor0);
        scaleWeight(6, Floor0);
        scaleWeight(2, Raise);
        scaleWeight(15, Double);
        break;
    case 28:
        addPayment(-0.1f);
        scaleWeight(6, Floor1);
        // Cap holds weight 2 at 1 at most: a start of 2 ends at 1, and a start of 0 stays 0.
        scaleWeight(2, Cap);
        scaleWeight(20, Double);
        scaleWeight(21, Double);
        break;
    case 29:
        addPayment(-0.1f);
        scaleWeight(2, Cap);
        scaleWeight(12, Cap);
        break;
    case 30:
        addPayment(0.1f);
        scaleWeight(6, Floor1);
        scaleWeight(2, Cap);
        scaleWeight(21, Double);
        setMissionWeight(20, 0);
        // Only Double is used on weight 20 in the other traits, so this 0 is final.
        break;
    case 31:
        addPayment(0.1f);
        addRepWeight(0.25f);
        scaleWeight(17, Double);
        scaleWeight(4, Double);
        break;
    case 32:
        scaleWeight(1, Cap);
        scaleWeight(12, Cap);
        scaleWeight(13, Cap);
        break;
    case 33:
        addRepWeight(0.1f);
        scaleWeight(16, Raise);
        scaleWeight(17, Double);
        setMissionWeight(21, 0);
        break;
    case 34:
        addPardon(0.2f);
        addPayment(-0.1f);
        setInfluenceFactor(getInfluenceFactor() - 0.1f);
        addPrice(0.2f);
        setRepFactor(getRepFactor() - 0.1f);
        scaleWeight(12, Double);
        knownBlackMarket();
        break;
    case 35:
        addPayment(0.1f);
        scaleWeight(4, Double);
        break;
    case 36:
        addPayment(-0.1f);
        addPardon(-0.1f);
        scaleWeight(3, Double);
        scaleWeight(1, Raise);
        knownBlackMarket();
        break;
    case 37:
        // Clears a preference set by an earlier trait; a trait from 1 to 9 later in the array
        // would set one again.
        setPreferredFactionId(0);
        break;
    case 41:
        scaleWeight(1, Raise);
        scaleWeight(19, Raise);
        knownBlackMarket();
        break;
    case 42:
        setInfluenceLossFactor(0.5f);
        break;
    case 44:
        addPayment(0.1f);
        addWeight(23, 1);
        knownBlackMarket();
        break;
    case 45:
        // Avoids listing the same rumor service twice when the contact already offers it as its
        // main one.
        if (known && getOfferBuyRumor() != kSalvageRumors) {
            setSecondRumorService(kSalvageRumors);
        }
        break;
    case 46:
        addPayment(0.1f);
        scaleWeight(1, Cap);
        scaleWeight(13, Cap);
        knownBuyData(1);
        break;
    case 47:
        addPayment(-0.1f);
        setRepFactor(getRepFactor() + 0.1f);
        setInfluenceFactor(getInfluenceFactor() + 0.25f);
        addRepWeight(-0.25f);
        scaleWeight(16, Double);
        scaleWeight(17, Double);
        break;
    case 48:
        scaleWeight(2, Raise);
        scaleWeight(21, Double);
        break;
    case 49:
        setMissionWeight(4, 0);
        scaleWeight(6, Floor1);
        scaleWeight(2, Cap);
        scaleWeight(21, Double);
        setMissionWeight(20, 0);
        break;
    case 50:
        knownRecruitBonus(2);
        break;
    case 51:
        // Halving drops the remainder, so a weight of 1 becomes 0 and 3 becomes 1.
        scaleWeight(2, Halve);
        addWeight(24, 1);
        knownBuyData(2);
        break;
    case 52:
        knownBuyData(1);
        break;
    case 53:
        scaleWeight(2, Halve);
        if (known) {
            // Undoes the 2 that trait 18 or 26 gave, but only if that trait came earlier in the
            // array.
            setMissionWeight(25, 0);
        }
        break;
    case 54:
        addRepWeight(0.5f);
        scaleWeight(5, Floor0);
        scaleWeight(6, Floor0);
        scaleWeight(2, Raise);
        break;
    case 55:
        addPayment(0.1f);
        knownRecruitBonus(1);
        break;
    case 56:
        addPrice(0.1f);
        knownRecruitBonus(1);
        break;
    case 57:
        addPrice(0.1f);
        scaleWeight(3, Double);
        scaleWeight(1, Raise);
        knownBlackMarket();
        break;
    case 58:
        addRepWeight(0.25f);
        addPayment(0.1f);
        scaleWeight(5, Floor0);
        scaleWeight(6, Floor0);
        scaleWeight(2, Raise);
        break;
    case 59:
        scaleWeight(2, Halve);
        addPardon(-0.2f);
        break;
    case 60:
        addRepWeight(0.25f);
        knownRecruitBonus(1);
        break;
    case 61:
        scaleWeight(14, Raise);
        break;
    case 62:
        addPayment(0.1f);
        knownRecruitBonus(1);
        break;
    case 63:
        addPrice(0.15f);
        knownRecruitBonus(1);
        break;
    case 64:
        knownBuyData(2);
        break;
    case 65:
        addPrice(-0.2f);
        setRepFactor(getRepFactor() - 0.2f);
        // Replaces the changes that earlier traits made to the influence factor instead of adding
        // to them.
        setInfluenceFactor(1.0f);
        break;
    case 66:
        addPayment(-0.1f);
        knownBlackMarket();
        break;
    case 67:
        addPayment(0.1f);
        scaleWeight(2, Raise);
        scaleWeight(21, Double);
        addRepWeight(0.25f);
        break;
    case 68:
        addPardon(1.0f);
        addRepWeight(-0.5f);
        break;
    case 69:
        addPrice(0.1f);
        knownBuyData(2);
        break;
    case 70:
        addPrice(0.1f);
        knownBuyData(1);
        break;
    default:
        break;
    }
}

// The fraction is dropped, not rounded: 250 at a factor of 1.25 is 312.5 and becomes 312.
int KVEGameContactModel::scalePrice(int amount) {
    return static_cast<int>(static_cast<float>(amount) * getPriceFactor());
}

// The influence score can't pass 100, so a higher requirement could never be met. With a factor of
// 1.25, 90 becomes 112 and is cut to 100.
int KVEGameContactModel::scaleInfluenceRequirement(int amount) {
    return std::min(static_cast<int>(static_cast<float>(amount) * getInfluenceFactor()), 100);
}

// Has no upper cap, unlike scaleInfluenceRequirement.
int KVEGameContactModel::scaleRepRequirement(int amount) {
    return static_cast<int>(static_cast<float>(amount) * getRepFactor());
}

// ---- Influence and standing

void KVEGameContactModel::clampInfluence() {
    // Brings stored scores back to the range that addInfluence keeps. The maximum ends up no lower
    // than the score and no higher than 100: a score of 120 with a maximum of 130 becomes 100 and
    // 100, and a score of 40 with a maximum of 30 raises the maximum to 40.
    int influence = std::clamp(getInfluenceScore(), -10, 100);
    setInfluenceScore(influence);
    setInfluenceScoreMax(std::max(influence, std::min(getInfluenceScoreMax(), 100)));
}

// Returns the change really made, after scaling and limits, which can differ from delta. At
// influence 50, a delta of 10 gives 50 / -100 * 10 + 10 = 5, so the score becomes 55.
int KVEGameContactModel::addInfluence(int delta) {
    // The loss factor applies to losses alone; with 0.5, a delta of -10 enters the formula as -10
    // * 0.5 = -5.
    int z = delta < 0 ? static_cast<int>(getInfluenceLossFactor() * static_cast<float>(delta)) : delta;
    int before = getInfluenceScore();
    // Gains shrink as influence grows; losses shrink with positive influence
    // and grow with negative influence.
    int x = static_cast<int>(static_cast<double>(before) / -100.0 * delta + z);
    int change = x;
    if (delta >= 1) {
        // Below 75 a gain is worth at least 1 point. From 75 up it may be worth nothing: at 80, a
        // delta of 4 gives -3.2 + 4 = 0.8, cut to 0.
        change = before < 75 ? std::max(x, 1) : x;
    } else if (delta < 0 && before > -10) {
        // Keeps a loss from turning into a gain. At 80 with a loss factor of 0.5, a delta of -10
        // gives 8 - 5 = 3, which becomes -1.
        change = std::min(x, -1);
    }
    int after = before + change;
    // Past a limit, the change is reduced to the distance that was left: at -5, a computed change
    // of -10 would reach -15, so the score stops at -10 and -5 is returned.
    if (after < -10) {
        after = -10;
        change = -10 - before;
    } else if (after > 100) {
        after = 100;
        change = 100 - before;
    }
    setInfluenceScore(after);
    // The maximum records the highest score reached, so losses leave it alone.
    if (getInfluenceScoreMax() < after) {
        setInfluenceScoreMax(after);
    }
    return change;
}

// Adds a share of the weighted faction reputation to the contact's own and stores the result as
// well as returning it. With weight 1, faction reputation 60 and contact reputation 15, the share
// is 0.33 + 0.1, so 60 * 0.43 + 15 = 40.8 gives 40.
int KVEGameContactModel::computeEffectiveRep(int factionRep) {
    // The weight counts as 0.5 at least, so traits that lower it can't switch the faction's
    // reputation off or reverse its sign.
    int x = static_cast<int>(std::max(getFactionRepWeight(), 0.5f) * static_cast<float>(factionRep));
    float c = 0.18f;
    if (getContactRep() > 20) {
        c = 0.48f;
    } else if (getContactRep() >= 10) {
        c = 0.33f;
    }
    // The share grows by 0.25 from -51 down, and by 0.1 from -50 to -1 and above 50. From 0 to 50
    // it stays at the base.
    if (x <= -51) {
        c += 0.25f;
    } else if (x < 0 || x > 50) {
        c += 0.1f;
    }
    int effective = static_cast<int>(static_cast<float>(x) * c + static_cast<float>(getContactRep()));
    setEffectiveRep(effective);
    return effective;
}

// Also refreshes the stored effective reputation through computeEffectiveRep. With a reputation
// factor of 1, an effective reputation of 12 makes 12 / 5 = 2 steps, which is 4 for new ships, 10
// for fuel and 6 for other kinds.
int KVEGameContactModel::discountPercent(int factionRep) {
    int effective = computeEffectiveRep(factionRep);
    int step = static_cast<int>(5.0f * getRepFactor());
    // A reputation factor between 0 and 0.2 makes the step 0; the check avoids dividing by it and
    // gives no discount.
    int steps = step != 0 ? effective / step : 0;
    // A disliked contact gives no discount; a negative one would raise the
    // price the services charge.
    return scaleByDiscountKind(std::clamp(steps, 0, 5));
}

// As discountPercent passes 5 steps at most, the discounts end at 10 for new ships, 25 for fuel
// and 15 for the rest.
int KVEGameContactModel::scaleByDiscountKind(int value) const {
    if (getOfferDiscount() == KVContactDiscountNewShips) {
        return value * 2;
    }
    return getOfferDiscount() == KVContactDiscountFuel ? value * 5 : value * 3;
}

// ---- Texts and looks

std::string KVEGameContactModel::title() const {
    // The special titles depend on both the face and the contact id. Everyone else gets the type
    // name, so setTypeName has to be called before this or any text built on it.
    if (!isMale()) {
        switch (getContactId()) {
        case 5:
            return "Princess";
        case 45:
            return "Duchess";
        case 33:
            return "High Princess";
        case 38:
            return "Smuggler Princess";
        case 61:
            return "Widow of the Nine Gates";
        default:
            break;
        }
    }
    return m_typeName;
}

std::string KVEGameContactModel::fullName() const {
    return title() + " " + getDisplayName();
}

std::string KVEGameContactModel::residenceText() const {
    return "Living in " + getZoneName() + " on " + getPlanetName() + " in " + getQuadName();
}

// Calls straight through dataDb, so it must not be null when a recruit kind is to be named.
std::string KVEGameContactModel::recruitKindName(KWGDataDb* dataDb, int kind) const {
    return dataDb->readJobConfigName(kind, false);
}

// Gives "A or B" for two kinds, and one name when only one is set. The second may stand alone,
// because a known trait can add it to a contact that offered no recruits itself.
std::string KVEGameContactModel::recruitKindsText(KWGDataDb* dataDb) const {
    std::string text;
    if (getOfferRecruit() >= 1) {
        text = recruitKindName(dataDb, getOfferRecruit());
        if (getSecondRecruitKind() != 0) {
            text += " or ";
        }
    }
    if (getSecondRecruitKind() >= 1) {
        text += recruitKindName(dataDb, getSecondRecruitKind());
    }
    return text;
}

// The fixed order of the checks is the order of the text. Extra offers from traits appear only
// after buildProfile has run.
std::string KVEGameContactModel::offersText(KWGDataDb* dataDb) const {
    OfferList offers;
    if (getOfferMission() >= 1) {
        offers.add(word(&KVEContactWords::missionKindName, getOfferMission()));
    }
    if (getOfferRank() >= 1) {
        offers.add("Faction Rank");
    }
    if (getOfferPermit() >= 1) {
        offers.add("Trade Permits");
    }
    if (getOfferRecruit() >= 1 || getSecondRecruitKind() >= 1) {
        offers.add(recruitKindsText(dataDb) + " Recruits");
    }
    if (getOfferService() == kRareTradeGoods) {
        // A resource of -1 means there is no good to sell, so the whole service is left out of the
        // text.
        if (getRareGoodResource() != -1) {
            offers.add(word(&KVEContactWords::specialServiceName, kRareTradeGoods) + " (" +
                       word(&KVEContactWords::resourceName, getRareGoodResource()) + ")");
        }
    } else if (getOfferService() >= 1) {
        offers.add(word(&KVEContactWords::specialServiceName, getOfferService()));
    }
    // The two slots hold different kinds when filled by buildProfile, so neither phrase is
    // repeated.
    for (int kind : {getOfferBuyData(), getSecondBuyData()}) {
        if (kind == 1 || kind == 2) {
            offers.add(buyDataText(kind));
        }
    }
    // Needs a market value of at least 1 and a total of 2: 1 with a bonus of 1 qualifies, while 0
    // with a bonus of 3 does not.
    if (getOfferMarket() >= 1 && getOfferMarket() + getBlackMarketBonus() >= 2) {
        offers.add("Black Market");
    }
    if (getOfferPardon() == 1 || getOfferPardon() == 2) {
        offers.add(pardonText(getOfferPardon()));
    }
    if (getOfferDiscount() >= 1) {
        offers.add(word(&KVEContactWords::specialDiscountName, getOfferDiscount()));
    }
    if (getSecondRumorService() >= 1) {
        offers.add(word(&KVEContactWords::specialServiceName, getSecondRumorService()));
    }
    if (getOfferBuyRumor() >= 1) {
        offers.add(word(&KVEContactWords::specialServiceName, getOfferBuyRumor()));
    }
    return offers.text();
}

// Collects names, places, offers and known traits into one string. Most offer conditions match
// those in offersText, so a change to one belongs in the other too, or a search would find offers
// that the text doesn't list.
void KVEGameContactModel::buildSearchText(KWGDataDb* dataDb, const std::string& prefix) {
    std::string text = prefix + " " + fullName() + " " + word(&KVEContactWords::factionShortName, getFactionId());
    text += " " + getZoneName() + " " + getPlanetName() + " " + getQuadName();
    auto append = [&text](const std::string& item) { text += " " + item; };
    if (getOfferMission() >= 1) {
        append(word(&KVEContactWords::missionKindName, getOfferMission()));
    }
    if (getOfferRank() >= 1) {
        append("Rank");
    }
    if (getOfferPermit() >= 1) {
        append("Trade Permits");
    }
    // Each recruit kind gets its own "recruits" entry here, where offersText joins both with "or".
    for (int kind : {getOfferRecruit(), getSecondRecruitKind()}) {
        if (kind >= 1) {
            append(recruitKindName(dataDb, kind) + " recruits");
        }
    }
    // Edicts can be searched for, although offersText doesn't list them.
    if (getOfferEdict() >= 1) {
        append("Edicts");
    }
    if (getOfferService() == kRareTradeGoods && getRareGoodResource() != -1) {
        append(word(&KVEContactWords::specialServiceName, kRareTradeGoods) + " Sells " +
               word(&KVEContactWords::resourceName, getRareGoodResource()));
    } else if (getOfferService() >= 1 && getOfferService() != kRareTradeGoods) {
        append(word(&KVEContactWords::specialServiceName, getOfferService()));
    }
    for (int kind : {getOfferBuyData(), getSecondBuyData()}) {
        if (kind == 1) {
            append("Buys Intel");
        } else if (kind == 2) {
            append("Buys Scientific Intel");
        }
    }
    if (getOfferMarket() >= 1 && getOfferMarket() + getBlackMarketBonus() >= 2) {
        append("Black Market");
    }
    if (getOfferPardon() == 1 || getOfferPardon() == 2) {
        append(pardonText(getOfferPardon()));
    }
    if (getOfferDiscount() >= 1) {
        append(word(&KVEContactWords::specialDiscountName, getOfferDiscount()));
    }
    if (getSecondRumorService() >= 1) {
        append(word(&KVEContactWords::specialServiceName, getSecondRumorService()));
    }
    if (getOfferBuyRumor() >= 1) {
        append(word(&KVEContactWords::specialServiceName, getOfferBuyRumor()));
    }
    // Uses the array kept by setTraits; without one, the text simply has no trait names.
    if (m_traits != nullptr) {
        for (unsigned int i = 0; i < m_traits->count(); ++i) {
            auto* trait = dynamic_cast<KVEGameContactTraitModel*>(m_traits->objectAtIndex(i));
            // Only learned traits are added, so a search can't reveal one the captain hasn't
            // discovered.
            if (trait != nullptr && trait->getCharacterKnows() == 1) {
                append(trait->getName());
            }
        }
    }
    // The stored text is lower case throughout, so a case-sensitive comparison needs a lower-case
    // search term. The unsigned char parameter matters because std::tolower is undefined for
    // negative values, which bytes of non-ASCII names can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    setSearchText(text);
}

std::string KVEGameContactModel::portraitPath() const {
    char path[48];
    // The longest result, with an 11-character number, takes 32 bytes including the end mark, so
    // the 48-byte buffer doesn't cut it.
    std::snprintf(path, sizeof(path), "dialogs/contact_%d.jpg", getFaceId());
    return path;
}

// Decided by the face alone, so changing the face id can also change the title.
bool KVEGameContactModel::isMale() const {
    return std::find(std::begin(kMaleFaces), std::end(kMaleFaces), getFaceId()) != std::end(kMaleFaces);
}

bool KVEGameContactModel::isMedicalConditioner() const {
    return getContactId() == 19 || getContactId() == 65;
}

// Finds a trait whether or not the captain knows it. Without a trait array the answer is false, so
// setTraits or buildProfile must come first.
bool KVEGameContactModel::hasTrait(int traitId) const {
    if (m_traits == nullptr) {
        return false;
    }
    for (unsigned int i = 0; i < m_traits->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameContactTraitModel*>(m_traits->objectAtIndex(i));
        if (trait != nullptr && trait->getTraitId() == traitId) {
            return true;
        }
    }
    return false;
}
