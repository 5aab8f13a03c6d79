/*
 * Chooses the component for a ship compartment, either its default or an upgrade.
 * rollCompartmentComponent takes the default, challenge level, captain mark and budget from the
 * models and passes them to rollComponent, which weighs the default against the candidates of its
 * table row. The weights come from tierWeight, so higher levels shift the odds from the default to
 * higher tiers. A changed component is charged to the shared configuration, so compartments rolled
 * earlier can use up the budget for later ones.
 */
#include "game/opponents/KVOpponentFitOut.h"

#include <vector>

#include "models/KVEShipConfigurationModel.h"
#include "models/KVEShipDataCompartmentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEWeightedRoller.h"

namespace {

struct Candidate {
    // Goes to tierWeight and picks the factor for the level. Tier 0 is kept for the default itself
    // and does not occur in the table.
    int component;
    int tier;
};

// Which captain kind marks a row serves: any, only 1, only 2, or all but 1.
enum class Marks { Any, Named, Trader, NotNamed };

struct UpgradeRow {
    int defaultComponent;
    Marks marks;
    std::vector<Candidate> candidates;
};

// Built once, on the first call, and kept until the program ends, so the row pointers that
// upgradeRow hands out stay valid.
const std::vector<UpgradeRow>& upgradeTable() {
    static const std::vector<UpgradeRow> kRows = {
        {1, Marks::Any, {{300, 1}, {301, 2}, {302, 3}}},
        {2, Marks::Any, {{9, 1}, {39, 2}, {481, 3}}},
        {3, Marks::Any, {{10, 1}, {356, 1}}},
        {4, Marks::Any, {{107, 2}, {109, 3}, {110, 3}, {111, 4}, {151, 4}}},
        {5, Marks::Any, {{288, 3}, {289, 4}, {390, 1}, {391, 4}, {12, 1}}},
        {7, Marks::Any, {{354, 1}}},
        {8, Marks::Any, {{14, 1}, {429, 3}}},
        {9, Marks::Any, {{39, 1}, {481, 3}}},
        {11, Marks::Any, {{127, 1}, {128, 2}, {130, 3}}},
        {12, Marks::Any, {{288, 2}, {289, 4}, {390, 1}, {391, 4}}},
        {13, Marks::Any, {{451, 2}}},
        {15, Marks::Any, {{6, 2}, {13, 3}}},
        {18, Marks::Named, {{27, 1}, {260, 2}, {261, 3}, {386, 2}, {387, 3}}},
        {19, Marks::Trader, {{28, 1}, {263, 2}, {264, 3}, {265, 4}}},
        {20, Marks::Any, {{496, 1}, {497, 1}}},
        {21, Marks::Any, {{230, 1}, {232, 2}, {234, 4}}},
        {22, Marks::Any, {{267, 1}, {268, 3}, {269, 4}, {265, 4}, {263, 2}}},
        {23, Marks::Any, {{273, 1}, {274, 3}, {275, 4}}},
        {24, Marks::Any, {{309, 2}}},
        {25, Marks::Any, {{321, 2}, {322, 3}, {323, 4}}},
        {27, Marks::Any, {{260, 1}, {262, 4}, {394, 4}, {391, 4}, {261, 2}}},
        {28, Marks::Any, {{264, 3}, {265, 4}, {394, 4}, {391, 4}, {388, 4}}},
        {29, Marks::Any, {{251, 2}, {253, 3}, {255, 2}, {256, 3}}},
        {30, Marks::Any, {{63, 1}, {64, 2}, {65, 3}, {378, 4}, {623, 4}}},
        {32, Marks::Any, {{521, 2}, {522, 3}}},
        {33, Marks::Any, {{294, 1}, {295, 2}, {296, 3}}},
        {35, Marks::Any, {{285, 1}, {286, 3}, {287, 4}}},
        {37, Marks::Any, {{303, 1}, {304, 2}, {305, 3}}},
        {38, Marks::Any, {{129, 2}, {131, 3}}},
        {39, Marks::Any, {{481, 2}}},
        {40, Marks::Any, {{270, 1}, {271, 3}, {272, 4}}},
        {41, Marks::Any, {{306, 1}, {307, 2}, {308, 3}}},
        {43, Marks::Any, {{310, 1}}},
        {44, Marks::Any, {{42, 1}, {45, 1}}},
        {47, Marks::Any, {{48, 1}, {357, 1}}},
        {50, Marks::Any, {{358, 1}, {359, 1}}},
        {53, Marks::Any, {{51, 1}, {360, 1}}},
        {54, Marks::Any, {{362, 1}, {363, 1}}},
        {63, Marks::Any, {{64, 2}, {65, 3}, {378, 4}, {623, 4}}},
        {65, Marks::Any, {{378, 4}, {623, 4}}},
        {70, Marks::Any, {{230, 1}, {232, 2}, {234, 4}}},
        {74, Marks::Any, {{4, 1}, {107, 3}, {110, 3}, {111, 4}, {151, 4}}},
        {90, Marks::Any, {{147, 1}, {149, 3}, {151, 4}}},
        {91, Marks::Any, {{210, 1}, {212, 2}, {420, 2}, {422, 3}, {424, 4}}},
        {92, Marks::Any, {{168, 1}, {169, 2}, {170, 2}, {171, 3}, {172, 4}}},
        {94, Marks::Any, {{421, 1}, {423, 2}, {425, 3}, {170, 3}, {152, 4}}},
        {95, Marks::Any, {{231, 2}, {233, 3}, {683, 3}, {684, 4}, {685, 4}}},
        {96, Marks::Any, {{98, 1}, {430, 3}}},
        {99, Marks::Any, {{100, 1}, {431, 3}}},
        {101, Marks::Any, {{102, 1}, {432, 3}}},
        {103, Marks::Any, {{104, 1}, {433, 3}}},
        {105, Marks::Any, {{276, 1}, {277, 2}, {278, 3}}},
        {106, Marks::Any, {{367, 2}}},
        {147, Marks::Any, {{149, 2}, {151, 3}}},
        {193, Marks::Any, {{194, 1}, {470, 1}, {471, 2}, {530, 3}, {531, 4}}},
        {209, Marks::Any, {{210, 1}, {211, 1}, {212, 2}, {213, 3}, {214, 4}}},
        {252, Marks::Any, {{389, 1}, {390, 3}, {391, 4}}},
        {254, Marks::Any, {{580, 2}, {581, 3}}},
        {257, Marks::Any, {{279, 1}, {280, 2}, {281, 3}}},
        {258, Marks::Any, {{282, 1}, {283, 2}, {284, 3}}},
        {259, Marks::Any, {{379, 2}, {440, 3}}},
        {260, Marks::Any, {{262, 2}, {394, 4}, {391, 4}, {261, 4}}},
        {263, Marks::Any, {{264, 3}, {265, 4}, {394, 4}, {391, 4}, {388, 4}}},
        {285, Marks::Any, {{286, 1}, {287, 3}}},
        {291, Marks::Any, {{292, 1}, {293, 2}, {288, 3}, {289, 4}}},
        {301, Marks::Any, {{302, 3}, {478, 4}}},
        {311, Marks::Named, {{312, 1}, {492, 1}, {369, 2}, {349, 2}, {350, 3}}},
        {311, Marks::NotNamed, {{491, 1}, {492, 1}}},
        {316, Marks::Any, {{317, 1}, {434, 3}}},
        {318, Marks::Any, {{380, 2}}},
        {330, Marks::Any, {{402, 2}}},
        {331, Marks::Any, {{403, 1}, {517, 3}}},
        {332, Marks::Any, {{404, 1}}},
        {333, Marks::Any, {{405, 1}, {514, 4}}},
        {334, Marks::Any, {{406, 1}, {504, 3}}},
        {335, Marks::Any, {{345, 1}, {407, 2}, {417, 4}, {452, 3}}},
        {336, Marks::Any, {{408, 1}, {516, 4}}},
        {337, Marks::Any, {{412, 1}, {507, 1}}},
        {338, Marks::Any, {{410, 1}, {505, 3}}},
        {339, Marks::Any, {{411, 1}, {506, 4}}},
        {340, Marks::Any, {{409, 1}, {507, 3}}},
        {341, Marks::Any, {{413, 1}, {508, 4}}},
        {342, Marks::Any, {{414, 1}, {509, 3}}},
        {343, Marks::Any, {{415, 1}}},
        {344, Marks::Any, {{416, 1}, {511, 3}}},
        {345, Marks::Any, {{407, 2}, {417, 3}, {452, 3}, {512, 4}}},
        {346, Marks::Any, {{418, 1}, {515, 3}}},
        {347, Marks::Any, {{419, 1}, {513, 4}}},
        {348, Marks::Any, {{349, 2}, {350, 3}}},
        {349, Marks::Any, {{350, 3}}},
        {351, Marks::Any, {{352, 1}, {353, 3}}},
        {371, Marks::Named, {{493, 1}, {93, 2}, {270, 2}, {271, 3}, {370, 2}}},
        {375, Marks::Any, {{374, 1}, {373, 1}}},
        {376, Marks::Any, {{377, 1}, {435, 3}}},
        {381, Marks::Any, {{481, 2}}},
        {382, Marks::Any, {{383, 1}, {384, 3}, {385, 4}}},
        {383, Marks::Any, {{384, 1}, {385, 3}, {394, 4}}},
        {403, Marks::Any, {{517, 3}}},
        {405, Marks::Any, {{514, 3}}},
        {406, Marks::Any, {{504, 3}}},
        {407, Marks::Any, {{417, 3}, {452, 3}, {512, 3}}},
        {408, Marks::Any, {{516, 3}}},
        {409, Marks::Any, {{507, 3}}},
        {410, Marks::Any, {{505, 3}}},
        {411, Marks::Any, {{506, 3}}},
        {412, Marks::Any, {{507, 1}}},
        {413, Marks::Any, {{508, 3}}},
        {414, Marks::Any, {{509, 3}}},
        {416, Marks::Any, {{511, 3}}},
        {417, Marks::Any, {{452, 3}, {512, 3}}},
        {418, Marks::Any, {{515, 3}}},
        {419, Marks::Any, {{513, 3}}},
        {426, Marks::Any, {{427, 1}}},
        {447, Marks::Any, {{448, 1}, {449, 3}, {450, 4}}},
        {472, Marks::Any, {{500, 3}}},
        {473, Marks::Any, {{474, 1}, {475, 1}, {476, 1}, {477, 3}}},
        {478, Marks::Any, {{537, 2}, {579, 3}}},
        {494, Marks::Any, {{498, 1}, {499, 1}}},
        {535, Marks::Any, {{536, 2}, {570, 3}, {571, 4}}},
        {558, Marks::Any, {{559, 1}, {560, 1}, {561, 1}, {562, 3}}},
    };
    return kRows;
}

bool serves(Marks marks, int captainMark) {
    switch (marks) {
    case Marks::Any:
        return true;
    case Marks::Named:
        return captainMark == 1;
    case Marks::Trader:
        return captainMark == 2;
    case Marks::NotNamed:
        return captainMark != 1;
    }
    return false;
}

// The row of a default for the mark; null when the default keeps itself.
const UpgradeRow* upgradeRow(int defaultComponent, int captainMark) {
    // The first row that fits wins. Default 311 has two rows whose marks exclude each other, so
    // their order does not matter; a second row with overlapping marks would never be reached.
    // Default 18 has a row for mark 1 only, so with any other mark it keeps itself.
    for (const UpgradeRow& row : upgradeTable()) {
        if (row.defaultComponent == defaultComponent && serves(row.marks, captainMark)) {
            return &row;
        }
    }
    return nullptr;
}

// The single-precision factor of tier 0 (keep the default) to 4.
float tierFactor(int tier, int level) {
    // The level is turned into a float first, so the divisions below keep their fractions.
    const float l = static_cast<float>(level);
    if (level < 10) {
        // Below level 10 tiers 3 and 4 are shut out. At level 6 the weights are 20 for the
        // default, 10 for tier 1 and 4 for tier 2.
        const float factors[] = {1.0f, 1.0f, l / 15.0f, 0.0f, 0.0f};
        return factors[tier];
    }
    if (level < 20) {
        // From here on the default loses weight and all tiers are open. Level 15 gives 12 for the
        // default (12.5 cut), then 10, 10, 6 and 5 for tiers 1 to 4.
        const float factors[] = {1.0f - (l / 20.0f) * 0.5f, 1.0f, l / 15.0f, l / 25.0f, l / 30.0f};
        return factors[tier];
    }
    if (level < 30) {
        // From level 20 the default has no weight, and tier 1 starts to fade. Level 25 gives 0, 5,
        // 10, 10 and 8 for tiers 0 to 4.
        const float factors[] = {0.0f, 1.0f - (l / 25.0f) * 0.5f, 1.0f, l / 25.0f, l / 30.0f};
        return factors[tier];
    }
    // The lower tiers stand still from level 30, while tiers 3 and 4 go on growing with the level.
    // At level 30 the weights are 0, 5, 7, 12 and 10.
    const float factors[] = {0.0f, 0.5f, 0.75f, l / 25.0f, l / 30.0f};
    return factors[tier];
}

}  // namespace

int KVOpponentFitOut::tierWeight(int tier, int challengeLevel) {
    // Keeps the tier inside the five-entry factor arrays; a tier outside them gets weight 0.
    if (tier < 0 || tier > 4) {
        return 0;
    }
    // The default counts double: at factor 1 it weighs 20 and an upgrade 10.
    const double scale = tier == 0 ? 20.0 : 10.0;
    // The float factor is widened before the product and the result is cut, not rounded. At level
    // 45 tier 3 has the factor 1.8, which a float holds slightly too low, so the weight is 17 and
    // not 18. Computing the factor in double could change such weights.
    return static_cast<int>(scale * static_cast<double>(tierFactor(tier, challengeLevel)));
}

int KVOpponentFitOut::rollComponent(int defaultComponent, int challengeLevel, int captainMark, int budget) {
    // With the budget spent, the default stays and nothing is rolled.
    if (budget < 1) {
        return defaultComponent;
    }
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    // The default always enters the roller, though with weight 0 from level 20 on.
    roller->setWeight(defaultComponent, tierWeight(0, challengeLevel));
    if (const UpgradeRow* row = upgradeRow(defaultComponent, captainMark)) {
        for (const Candidate& candidate : row->candidates) {
            // A candidate's tier may weigh nothing at this level. Default 403 has one tier 3
            // candidate, so below level 10 only the default has any weight.
            roller->setWeight(candidate.component, tierWeight(candidate.tier, challengeLevel));
        }
    }
    const int rolled = roller->roll();
    // A roll of 0 means that nothing could be drawn. This happens from level 20 on for a default
    // without a row, as its own weight is then 0, and the default is kept.
    return rolled == 0 ? defaultComponent : rolled;
}

void KVOpponentFitOut::rollCompartmentComponent(KVEShipDeckCompartmentModel* compartment,
                                                KVEShipDataCompartmentModel* dataCompartment,
                                                KVEShipConfigurationModel* config) {
    const int defaultComponent = dataCompartment->getDefaultComponent();
    // The configuration's loadout mode serves as the captain mark that the table rows are matched
    // against.
    const int component = rollComponent(defaultComponent, config->getChallengeLevel(), config->getLoadoutMode(),
                                        config->getComponentBudget());
    compartment->setShipComponentId(component);
    // Only a real change is charged; a compartment that rolls its own default leaves the budget as
    // it was.
    if (component != defaultComponent) {
        config->consumeComponent();
    }
}
