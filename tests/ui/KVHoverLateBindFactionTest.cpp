// The faction hover and the versus banners that carry it: which banners
// show, the standing of one conflict, the independents' line, a build that
// happens once, and the hovers the panel builder registers for its banners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "rules/GameLabels.h"
#include "rules/path/KVEArray.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVHoverLateBindFactionByModel.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace uitest {
namespace {

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;

// Every label text under node, depth first.
void collectFactionHoverTexts(CCNode* node, std::vector<std::string>& texts) {
    // A label's own text is recorded before its children are visited, and the walk goes on below
    // labels too, so text nested in a label is found as well.
    if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) {
        texts.push_back(label->getString());
    }
    for (CCNode* child : childrenOf<CCNode>(node)) {
        collectFactionHoverTexts(child, texts);
    }
}

// Compares whole label texts, not parts of them, so "Rank 0" is not satisfied by a longer line
// that contains it.
bool factionHoverShows(CCNode* node, const std::string& text) {
    std::vector<std::string> texts;
    collectFactionHoverTexts(node, texts);
    for (const std::string& each : texts) {
        if (each == text) return true;
    }
    return false;
}

class KVHoverLateBindFactionTest : public UiTest {};

class FactionBannerBuilder : public KWGInterfaceBuilder {};

// The three nodes are made in each case and hidden as needed, never left out. When both factions
// are the same the second banner alone stays visible, and a false visible flag hides all three.
TEST_F(KVHoverLateBindFactionTest, VersusBannersHideTheFirstBannerAndSignForOneFaction) {
    struct Case {
        int a, b;
        bool visible;
        bool first, sign, second;
    } cases[] = {
        {3, 5, true, true, true, true},
        {3, 3, true, false, false, true},
        {3, 5, false, false, false, false},
    };
    // One node serves all the cases, so a call that added banners without removing the old ones
    // would reach six children in the second case.
    CCNode* node = CCNode::create();
    for (const Case& c : cases) {
        KVHoverLateBindFaction::placeVersusBanners(node, CCPoint(10, 20), c.a, c.b, c.visible);
        ASSERT_EQ(node->getChildrenCount(), 3u) << "refilled, not added to";
        EXPECT_EQ(node->getChildByTag(kKWGTagFirstBanner)->isVisible(), c.first) << c.a << c.b;
        EXPECT_EQ(node->getChildByTag(kKWGTagVersusSign)->isVisible(), c.sign) << c.a << c.b;
        EXPECT_EQ(node->getChildByTag(kKWGTagSecondBanner)->isVisible(), c.second) << c.a << c.b;
        // The second banner stays 85 to the right of the given x, 10 + 85 = 95, even when it is
        // the one banner visible or is itself hidden. It does not move into the place of the
        // first.
        EXPECT_FLOAT_EQ(node->getChildByTag(kKWGTagSecondBanner)->getPositionX(), 95);
    }
}

// The line names the faction with the higher score and the size of the lead: 12 to 7 puts faction
// 2 ahead by 5, and 7 to 12 puts faction 6 ahead by the same 5, not by -5. Equal scores have a
// wording of their own.
TEST_F(KVHoverLateBindFactionTest, ConflictPanelNamesTheFactionAhead) {
    struct Case {
        int score, score2;
        std::string standing;
    } cases[] = {
        {12, 7, std::string(factionShortName(2)) + " is winning by 5 pts"},
        {7, 12, std::string(factionShortName(6)) + " is winning by 5 pts"},
        {9, 9, "Factions locked in a tie"},
    };
    KVHoverLateBindFaction* hover = KVHoverLateBindFaction::create(2, nullptr);
    ASSERT_NE(hover, nullptr);
    for (const Case& c : cases) {
        KVEGameConflictModel* conflict = KVEGameConflictModel::create();
        conflict->setFactionId(2);
        conflict->setFactionId2(6);
        conflict->setConflictType(4);
        conflict->setFactionScore(c.score);
        conflict->setFactionScore2(c.score2);
        // The panel is built directly, without showing the hover, so one hover can serve all the
        // cases and its build at first show plays no part.
        CCNode* panel = hover->buildConflictRow(conflict);
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->getContentSize().width, 450);
        EXPECT_TRUE(factionHoverShows(panel, c.standing)) << c.standing;
    }
}

// Faction 0 gets one fixed sentence in place of standing figures. Another faction gets rank,
// permit and edict lines, which read 0 here since no standing was supplied.
TEST_F(KVHoverLateBindFactionTest, FirstShowBuildsTheStandingOnce) {
    struct Case {
        int faction;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {std::string(factionName(0)) + " (Rep 0)", "Indies are too disorganized to retain Rep"}},
        {3, {std::string(factionName(3)) + " (Rep 0)", "Rank 0", "Permit 0", "Edict 0"}},
    };
    for (const Case& c : cases) {
        KVHoverLateBindFaction* hover = KVHoverLateBindFaction::create(c.faction, nullptr);
        ASSERT_NE(hover, nullptr);
        show(hover);
        // Being on screen does not make the hover visible. It stays hidden and empty until
        // setVisible(true), so hovers that are never opened cost no nodes.
        EXPECT_FALSE(hover->isVisible());
        EXPECT_EQ(hover->getChildrenCount(), 0u) << "nothing is built before the first show";
        hover->setVisible(true);
        EXPECT_EQ(hover->getWidth(), 450);
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(factionHoverShows(hover, line)) << line;
        }
        // The box is compared by pointer after hiding and showing again. A rebuild that produced
        // the same texts would pass the label checks but not this one.
        CCNode* box = childrenOf<CCNode>(hover).at(0);
        hover->setVisible(false);
        hover->setVisible(true);
        EXPECT_EQ(childrenOf<CCNode>(hover).at(0), box) << "built once";
    }
}

// It is the rank, not the faction id, that decides whether a banner gets a hover. Factions 3 and 5
// are passed in every case, yet a null first rank leaves the hover for 5 alone.
TEST_F(KVHoverLateBindFactionTest, BuilderRegistersOneFactionHoverPerBannerWithARank) {
    FactionBannerBuilder builder;
    KVECharacterRankModel* first = KVECharacterRankModel::createForFaction(3);
    KVECharacterRankModel* second = KVECharacterRankModel::createForFaction(5);
    struct Case {
        KVECharacterRankModel* firstRank;
        KVECharacterRankModel* secondRank;
        std::vector<int> factions;
    } cases[] = {
        {first, second, {3, 5}},
        {nullptr, second, {5}},
        {nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        // A fresh layer for each case keeps the count to the hovers registered by this one call.
        KVXHoverLayer* layer = KVXHoverLayer::create();
        CCNode* parent = CCNode::create();
        builder.versusBanners(parent, CCPoint(10, 20), 3, 5, true, layer, c.firstRank, c.secondRank, nullptr);
        KVEArray* hovers = layer->getHovers();
        // The count has to match before the loop starts, since the loop uses the same index into
        // the expected factions. Hovers are expected in banner order, first before second.
        ASSERT_EQ(hovers->count(), c.factions.size());
        for (unsigned int i = 0; i < hovers->count(); ++i) {
            auto* hover = dynamic_cast<KVHoverLateBindFaction*>(hovers->objectAtIndex(i));
            ASSERT_NE(hover, nullptr);
            EXPECT_EQ(hover->getFactionId(), c.factions[i]);
            EXPECT_FALSE(hover->isVisible());
        }
    }
}

// Without a running game the hover shows the row it was given, never lists
// conflicts, and keeps the row alive for as long as it lives.
TEST_F(KVHoverLateBindFactionTest, ByModelShowsTheGivenStandingOnly) {
    struct Case {
        int faction, rep, rank, permit, edict;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 4, 0, 0, 0, {std::string(factionName(0)) + " (Rep 4)", "Indies are too disorganized to retain Rep"}},
        {3,
         -12,
         2,
         1,
         3,
         {std::string(factionName(3)) + " (Rep -12)", std::string("\"") + factionMotto(3) + "\"", "Rank 2", "Permit 1",
          "Edict 3"}},
    };
    KVXHoverLayer* layer = KVXHoverLayer::create();
    for (const Case& c : cases) {
        KVECharacterRankModel* row = KVECharacterRankModel::createForFaction(c.faction);
        row->setRep(c.rep);
        row->setRank(c.rank);
        row->setPermit(c.permit);
        row->setEdict(c.edict);
        // The count is taken before the hover exists, so the check measures the one hold the hover
        // adds, whoever else holds the row.
        const unsigned int before = row->retainCount();
        // The layer returns a more general type, and the cast also checks that the by-model kind
        // was made. A plain faction hover would give null here.
        auto* hover = dynamic_cast<KVHoverLateBindFactionByModel*>(layer->makeFactionHoverByModel(row));
        ASSERT_NE(hover, nullptr);
        EXPECT_EQ(row->retainCount(), before + 1) << "the row is kept";
        EXPECT_EQ(hover->getFactionId(), c.faction);
        show(hover);
        EXPECT_EQ(hover->getChildrenCount(), 0u);
        hover->setVisible(true);
        EXPECT_EQ(hover->getWidth(), 450);
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(showsLabelText(hover, line)) << line;
        }
        // Both words occur in the lines of a conflict panel, so no label may contain them
        // anywhere. This is a search within the text, unlike the whole-text check above.
        for (const std::string& text : labelTextsUnder(hover)) {
            EXPECT_EQ(text.find("winning"), std::string::npos) << "no conflict panels";
            EXPECT_EQ(text.find("For "), std::string::npos) << "no conflict panels";
        }
        CCNode* box = childrenOf<CCNode>(hover).at(0);
        hover->setVisible(false);
        hover->setVisible(true);
        EXPECT_EQ(childrenOf<CCNode>(hover).at(0), box) << "built once";
        // Setting the row already held must leave the count unchanged. A setter that retained
        // without letting go of the old row would end at before + 2, and the row would outlive the
        // hover.
        hover->setRank(row);
        EXPECT_EQ(row->retainCount(), before + 1) << "setting the same row again keeps one hold";
    }
}

}  // namespace
}  // namespace uitest
