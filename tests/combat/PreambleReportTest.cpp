// The preamble's Rumors and Conflicts tab on a launched captain's game: our
// standing with the quadrant's rulers, its permit, warrant and rank lines, and
// the single section when the ship flies for the quadrant's own faction.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/NodeSearch.h"
#include "ui/base/KVLayerCommandList.h"

namespace {

constexpr int kShipReportTab = 2;
constexpr int kPoliticsTab = 3;

class PreambleReportTest : public CombatStage {
protected:
    // The game's standing with each faction, as the map scene loads it.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCombatGame(1600, 980, nullptr));
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    }

    int quadrantFaction() {
        KVEMapQuadrantModel* quadrant = map->getCurrentQuadrant();
        return quadrant != nullptr ? quadrant->getFactionId() : 0;
    }
    // Some faction other than the quadrant's, and not a xeno one.
    int otherFaction() { return quadrantFaction() == 2 ? 3 : 2; }

    // The texts of the politics tab of an encounter with a ship of the faction.
    std::vector<std::string> politicsAgainst(int shipFaction) { return tabAgainst(shipFaction, kPoliticsTab); }
    std::vector<std::string> tabAgainst(int shipFaction, int tab) {
        addPending(1, -1, addEnemyShip(shipFaction, true), 1, -1);
        pushRouter();
        auto* preamble = dynamic_cast<KVCombatShipPreamble*>(topScreen());
        if (preamble == nullptr) {
            ADD_FAILURE() << "no preamble on top";
            return {};
        }
        preamble->onTabTapped(preamble->getTabMenu()->getChildByTag(tab));
        return labelTextsUnder(preamble);
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static bool hasStart(const std::vector<std::string>& texts, const std::string& start) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& each) { return each.rfind(start, 0) == 0; });
    }
};

// Each comparison row reads its sentence with the verdict filled in.
TEST_F(PreambleReportTest, TheShipReportComparesTheTwoShipsRowByRow) {
    const std::vector<std::string> texts = tabAgainst(otherFaction(), kShipReportTab);
    EXPECT_TRUE(has(texts, "Enemy Comparison"));
    const std::pair<const char*, const char*> rows[] = {
        {"Our captain's level ", " our enemy."},
        {"Our accuracy ", " our enemy's defense."},
        {"Our defense ", " our enemy's accuracy."},
        {"Our range change ability ", " our enemy."},
        {"Our escape ability ", " our enemy."},
        {"Our Engine Speed (Range 4, 5) ", " our enemy."},
        {"Our Engine Agility (Range 1-3) ", " our enemy."},
        {"Our boarding ability ", " our enemy."},
    };
    for (const auto& [start, end] : rows) {
        const bool shown = std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            const size_t at = text.find(start);
            return at != std::string::npos && text.size() > std::string(end).size() &&
                   text.compare(text.size() - std::string(end).size(), std::string::npos, end) == 0 &&
                   text.find("%s") == std::string::npos;
        });
        EXPECT_TRUE(shown) << start;
    }
    EXPECT_TRUE(has(texts, "Enemy Ship"));
}

// A ship without a gun of its own cannot hit, whatever its crew.
TEST_F(PreambleReportTest, AShipWithoutAWeaponIsOutclassedInAccuracy) {
    KVMapShipSprite* ours = map->getShipSprite();
    engine::CCArray* unarmed = engine::CCArray::create();
    engine::CCArray* fitted = ours->getCompartments();
    for (unsigned int i = 0; i < fitted->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(fitted->objectAtIndex(i));
        if (compartment->getShipWeaponId() <= 0) {
            unarmed->addObject(compartment);
        }
    }
    ASSERT_LT(unarmed->count(), fitted->count()) << "the launched ship carries a weapon";
    ours->setCompartments(unarmed);
    const std::vector<std::string> texts = tabAgainst(otherFaction(), kShipReportTab);
    const auto row = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Our accuracy ") != std::string::npos;
    });
    ASSERT_NE(row, texts.end());
    EXPECT_NE(row->find("is outclassed"), std::string::npos) << *row;
}

TEST_F(PreambleReportTest, TheQuadrantsRulersListOurPermitWarrantAndRank) {
    ASSERT_GT(quadrantFaction(), 0);
    KVECharacterRankModel* ruler = map->getCharacterRank(quadrantFaction());
    ruler->setPermit(2);
    ruler->setEdict(1);
    ruler->setRank(3);
    const std::vector<std::string> texts = politicsAgainst(otherFaction());
    EXPECT_TRUE(has(texts, "Quadrant"));
    EXPECT_TRUE(hasStart(texts, "Our Kelvari's license includes a Trade Permit with "));
    EXPECT_TRUE(hasStart(texts, "Our Kelvari's license includes a Death Warrant with "));
    EXPECT_TRUE(hasStart(texts, "We are decorated with the military rank of "));
}

TEST_F(PreambleReportTest, WithoutPermitWarrantOrRankTheQuadrantHasOnlyItsReputation) {
    KVECharacterRankModel* ruler = map->getCharacterRank(quadrantFaction());
    ruler->setPermit(0);
    ruler->setEdict(0);
    ruler->setRank(0);
    const std::vector<std::string> texts = politicsAgainst(otherFaction());
    EXPECT_TRUE(has(texts, "Quadrant"));
    EXPECT_FALSE(hasStart(texts, "Our Kelvari's license"));
    EXPECT_FALSE(hasStart(texts, "We are decorated with the military rank of "));
}

TEST_F(PreambleReportTest, AShipOfTheQuadrantsFactionGivesOneSection) {
    map->getCharacterRank(quadrantFaction())->setPermit(2);
    const std::vector<std::string> texts = politicsAgainst(quadrantFaction());
    EXPECT_TRUE(has(texts,
                    "The Ship and the Quadrant are both operated by the same faction. Our reputation with them is all "
                    "that matters here."));
    EXPECT_FALSE(has(texts, "Quadrant"));
    EXPECT_FALSE(hasStart(texts, "Our Kelvari's license"));
}

// Each tab is reached by a tap on its button, as a player reaches it: the
// pane of the tapped tab replaces the orders.
TEST_F(PreambleReportTest, ATapOnEachTabShowsItsPane) {
    addPending(1, -1, addEnemyShip(otherFaction(), true), 1, -1);
    pushRouter();
    auto* preamble = dynamic_cast<KVCombatShipPreamble*>(topScreen());
    ASSERT_NE(preamble, nullptr);
    const std::pair<int, const char*> tabs[] = {{kPoliticsTab, "Reputation"}, {kShipReportTab, "Enemy Comparison"}};
    for (const auto& [tab, title] : tabs) {
        SCOPED_TRACE(title);
        frames(2);
        tap(worldCentre(preamble->getTabMenu()->getChildByTag(tab)));
        frames(2);
        EXPECT_TRUE(has(labelTextsUnder(preamble), title));
        EXPECT_FALSE(preamble->getOrdersPane()->isVisible()) << "the orders give way";
    }
}

}  // namespace

// A member worn down is named on the Ship Report tab, the name longer than
// a short string keeps in itself, so a pointer kept past its string's
// statement would read freed memory.
TEST_F(PreambleReportTest, TheShipReportNamesAWoundedAndDemoralizedMember) {
    KVEGameCharacterModel* member = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        member = static_cast<KVEGameCharacterModel*>(element->getObject());
    }
    ASSERT_NE(member, nullptr);
    member->setDisplayName("Corwin Alastair Venn-Marlowe");
    member->setHealth(1);
    member->setSpirit(1);
    const std::vector<std::string> texts = tabAgainst(otherFaction(), kShipReportTab);
    EXPECT_TRUE(has(texts, "Corwin Alastair Venn-Marlowe is wounded and demoralized with 1 HP and 1 MP."));
}
