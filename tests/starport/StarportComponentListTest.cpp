// The replace-component list as a rule, with no screen: in the progression
// view two cards that would read alike (one category, size and mass, both
// opening the same progression) are one row; cards that differ stay apart,
// and the full list keeps every component.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/starport/KVStarportComponentList.h"
#include "models/KVEShipDeckCompartmentModel.h"

namespace {

struct Candidate {
    int id;
    int subType;
    int size;
    int mass;
    int level;
};

KVEShipDeckCompartmentModel* candidateRow(const Candidate& c) {
    KVEShipDeckCompartmentModel* row = KVEShipDeckCompartmentModel::create();
    row->setId(c.id);
    row->setSubType(c.subType);
    row->setComponentSize(c.size);
    row->setMass(c.mass);
    row->setComponentLevel(c.level);
    row->setComponentType(4);
    return row;
}

std::vector<int> shownIds(const std::vector<Candidate>& candidates, bool progressionView) {
    engine::CCArray* rows = engine::CCArray::create();
    for (const Candidate& c : candidates) {
        rows->addObject(candidateRow(c));
    }
    KVStarportComponentList::Setting setting;
    setting.progressionView = progressionView;
    engine::CCArray* shown = KVStarportComponentList::filtered(rows, setting);
    std::vector<int> ids;
    for (unsigned int i = 0; i < shown->count(); ++i) {
        ids.push_back(static_cast<KVEShipDeckCompartmentModel*>(shown->objectAtIndex(i))->getId());
    }
    return ids;
}

TEST(StarportComponentListTest, CardsThatReadAlikeAreOneRow) {
    struct ListCase {
        const char* name;
        std::vector<Candidate> candidates;
        bool progressionView;
        std::vector<int> shown;
    };
    const ListCase cases[] = {
        {"two medium batteries of one progression", {{91, 8, 2, 60, 1}, {209, 8, 2, 60, 1}}, true, {91}},
        {"one progression in two sizes", {{74, 8, 1, 25, 1}, {91, 8, 2, 60, 1}}, true, {74, 91}},
        {"two progressions of one size and mass", {{91, 8, 2, 60, 1}, {33, 11, 2, 60, 1}}, true, {91, 33}},
        {"every level in the full list", {{91, 8, 2, 60, 1}, {209, 8, 2, 60, 1}}, false, {91, 209}},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(shownIds(c.candidates, c.progressionView), c.shown) << c.name;
    }
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
