// What a ship fight shows beside its rules: the small craft's places, the
// callouts of a shot's dice and of a talent, and the end banner that puts
// the callouts away.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "ui/widgets/KWGTextWriterWidget.h"

namespace {

// The helpers read callouts back from the node tree: under the fight hangs one stack node per
// ship, found by its tag, each child of the stack is one callout, and the callout's own children
// are its labels and pictures. The tests run a fight action first and then look at what it left
// there.
class ShipFightEffectsTest : public ShipFightStage {
protected:
    // The texts of the callouts over a ship, oldest first: title and second line.
    std::vector<std::string> calloutTexts(int tag) {
        std::vector<std::string> texts;
        engine::CCNode* stack = fight->getChildByTag(tag);
        // A ship without a callout may have no stack node at all. That reads as no texts, so a
        // test can expect an empty list without checking for the node first.
        if (stack == nullptr) {
            return texts;
        }
        for (unsigned int i = 0; i < stack->getChildrenCount(); ++i) {
            auto* line = static_cast<engine::CCNode*>(stack->getChildren()->objectAtIndex(i));
            for (unsigned int j = 0; j < line->getChildrenCount(); ++j) {
                // A callout mixes pictures and labels, so the cast picks out the labels. An empty
                // label still adds an empty string, which keeps two entries for each callout of
                // two lines.
                if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(line->getChildren()->objectAtIndex(j))) {
                    texts.emplace_back(label->getString());
                }
            }
        }
        return texts;
    }

    // The pictures of the callouts over a ship.
    int calloutPictures(int tag) {
        int pictures = 0;
        engine::CCNode* stack = fight->getChildByTag(tag);
        // A missing stack ends the loop at once and gives 0. Only the direct children of each
        // callout are counted, not nodes nested deeper.
        for (unsigned int i = 0; stack != nullptr && i < stack->getChildrenCount(); ++i) {
            auto* line = static_cast<engine::CCNode*>(stack->getChildren()->objectAtIndex(i));
            for (unsigned int j = 0; j < line->getChildrenCount(); ++j) {
                if (dynamic_cast<engine::CCSprite*>(line->getChildren()->objectAtIndex(j)) != nullptr) {
                    ++pictures;
                }
            }
        }
        return pictures;
    }

    // Only the action type differs between the talents made here. The name is part of the titles
    // the tests expect, such as "Hammer Talent", so the two must change together.
    KVETalentModel* talent(int actionType) {
        KVETalentModel* made = KVETalentModel::create();
        made->setTalentName("Hammer");
        made->setPngPath("talent_evasive_burn");  // a picture the sheets have
        made->setActionType(actionType);
        made->setSfx(31);
        return made;
    }
};

TEST_F(ShipFightEffectsTest, AShotCallsOutItsWeaponAndItsDice) {
    ASSERT_NE(buildFight(-1), nullptr);
    KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
    weapon->setWeaponType(1);
    weapon->setWeaponName("Lance");
    weapon->setAccuracy(40);
    // The rows name their picture with its suffix.
    weapon->setPngPath("weapon_autocannon.png");
    KVShipCombatAction fire = KVShipCombatAction::make(KVShipActionFire, 5);
    fire.actorShip = fight->fightShip(fight->getEnemyShip());
    fire.targetShip = fight->fightShip(fight->getOurShip());
    fire.weapon = weapon;
    // Seeded after the fight is built and right before the shot, so that whatever dice the
    // building rolls cannot shift the ones rolled here.
    setRandomSeed(21);
    fight->fireWeapon(fire);
    const std::vector<std::string> texts = calloutTexts(KVCombatShip::kEnemyCalloutTag);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Firing Lance!!");
    engine::CCArray* log = map->getShipCombatLog();
    ASSERT_GE(log->count(), 1u);
    // The shot's line is taken to be the newest one in the log, so this must be read before
    // anything else is logged.
    const std::string line = static_cast<engine::CCString*>(log->lastObject())->getCString();
    // The dice are not pinned to fixed numbers; the callout and the log only have to agree. If the
    // second line reads "3 vs 1", the log line must contain "(3 vs 1)".
    EXPECT_NE(line.find("(" + texts[1] + ")"), std::string::npos) << line << " / " << texts[1];
    EXPECT_TRUE(calloutTexts(KVCombatShip::kOurCalloutTag).empty()) << "the callout stands over the firing ship";
    // The callout shows the weapon's picture, found in the sheets.
    EXPECT_EQ(calloutPictures(KVCombatShip::kEnemyCalloutTag), 1);
}

TEST_F(ShipFightEffectsTest, ATalentIsCalledOutByItsKind) {
    ASSERT_NE(buildFight(-1), nullptr);
    struct Case {
        int type;
        int actionType;
        const char* title;  // null: no callout
    };
    // The two plain announcements depend on the talent's action type: -2 is called out, while 0
    // and 113 stay silent. The debuff and effect announcements are called out even at action type
    // 0, and with a different title.
    const Case cases[] = {
        {KVShipActionCrewTalentAnnounce, -2, "Hammer Talent"},
        {KVShipActionCrewTalentAnnounce, 0, nullptr},
        {KVShipActionTalentAnnounce, -2, "Hammer Talent"},
        {KVShipActionTalentAnnounce, 113, nullptr},
        {KVShipActionTalentDebuffAnnounce, 0, "Hammer applied!"},
        {KVShipActionTalentEffectAnnounce, 0, "Hammer applied!"},
    };
    fight->getOurShip()->setCombatFlagB(true);
    for (const Case& c : cases) {
        // The helper gathers the texts of the whole stack, so a callout left from the case before
        // would fail a silent case and add two more texts to the next one that speaks.
        fight->removeChildByTag(KVCombatShip::kOurCalloutTag, true);
        KVShipCombatAction announce = KVShipCombatAction::make(c.type, 0);
        announce.actorShip = fight->fightShip(fight->getOurShip());
        announce.targetShip = fight->fightShip(fight->getEnemyShip());
        announce.talent = talent(c.actionType);
        fight->announceTalent(announce);
        const std::vector<std::string> texts = calloutTexts(KVCombatShip::kOurCalloutTag);
        if (c.title == nullptr) {
            EXPECT_TRUE(texts.empty()) << "type " << c.type << " action type " << c.actionType;
        } else {
            // The second line is there but empty, hence two entries rather than one.
            EXPECT_EQ(texts, (std::vector<std::string>{c.title, ""}))
                << "type " << c.type << " action type " << c.actionType;
        }
    }
}

TEST_F(ShipFightEffectsTest, TheEndBannerPutsTheCalloutsAway) {
    ASSERT_NE(buildFight(-1), nullptr);
    KVShipCombatAction announce = KVShipCombatAction::make(KVShipActionTalentDebuffAnnounce, 0);
    announce.actorShip = fight->fightShip(fight->getEnemyShip());
    announce.targetShip = fight->fightShip(fight->getOurShip());
    announce.talent = talent(0);
    fight->announceTalent(announce);
    // The same action is announced again with only the actor changed, because the callout goes to
    // the acting ship. Both ships now have a stack for the banner to hide.
    announce.actorShip = fight->fightShip(fight->getOurShip());
    fight->announceTalent(announce);
    for (int kind : {KVShipActionVictory, KVShipActionDefeat}) {
        SCOPED_TRACE(kind);
        ASSERT_NE(fight->getChildByTag(KVCombatShip::kOurCalloutTag), nullptr);
        ASSERT_NE(fight->getChildByTag(KVCombatShip::kEnemyCalloutTag), nullptr);
        // The victory pass leaves both stacks hidden. They are shown again so that the defeat pass
        // has to hide them itself.
        fight->getChildByTag(KVCombatShip::kOurCalloutTag)->setVisible(true);
        fight->getChildByTag(KVCombatShip::kEnemyCalloutTag)->setVisible(true);
        // The scan below starts at this count to see only what the banner adds, so an earlier
        // pass's banner is not counted again. It relies on new children being appended and on none
        // being removed during the call.
        const unsigned int before = fight->getChildrenCount();
        fight->showEndBanner(kind, "Victory!", "The enemy is beaten");
        EXPECT_FALSE(fight->getChildByTag(KVCombatShip::kOurCalloutTag)->isVisible());
        EXPECT_FALSE(fight->getChildByTag(KVCombatShip::kEnemyCalloutTag)->isVisible());
        // The title's height follows the window: at a height of 768 a third is 256, and the writer
        // must stand at 206.
        const float third = engine::CCDirector::sharedDirector()->getWinSize().height / 3;
        int writers = 0;
        int streaks = 0;
        for (unsigned int i = before; i < fight->getChildrenCount(); ++i) {
            auto* child = static_cast<engine::CCNode*>(fight->getChildren()->objectAtIndex(i));
            if (dynamic_cast<KWGTextWriterWidget*>(child) != nullptr) {
                ++writers;
                EXPECT_FLOAT_EQ(child->getPositionY(), third - 50);
                EXPECT_EQ(child->getZOrder(), 100);
            } else if (dynamic_cast<engine::CCSprite*>(child) != nullptr && child->getZOrder() == 98) {
                // Sprites at another depth are passed over; the streaks lie at 98, just under the
                // title at 100.
                ++streaks;
            }
        }
        EXPECT_EQ(writers, 1) << "the typed title";
        EXPECT_EQ(streaks, 2) << "two streaks";
    }
}

struct CraftPlace {
    int slot;
    int side;
    float x;    // times the layout scale; from the far edge for the enemy
    bool high;  // the upper row
};

TEST_F(ShipFightEffectsTest, SmallCraftStandAtTheirSlotsPlaces) {
    ASSERT_NE(buildFight(-1), nullptr);
    const float s = fight->getLayoutScale();
    const float base = fight->getBoardRise();
    const float width = fight->getContentSize().width;
    // Slots 1 to 4 fill the lower row and 5 to 8 the upper, with x falling as the slot rises. For
    // the enemy the end slots of each row are enough to show the mirroring.
    const CraftPlace places[] = {
        {1, -1, 606, false}, {2, -1, 434, false}, {3, -1, 263, false}, {4, -1, 98, false},
        {5, -1, 630, true},  {6, -1, 486, true},  {7, -1, 336, true},  {8, -1, 198, true},
        {1, 1, 606, false},  {4, 1, 98, false},   {5, 1, 630, true},   {8, 1, 198, true},
    };
    for (const CraftPlace& p : places) {
        const engine::CCPoint at = fight->craftSlotPosition(p.slot, p.side);
        // With a scale of 0.5 and a width of 1024, slot 4 stands at 49 on side -1 and at 1024 - 49
        // = 975 on side 1.
        const float x = p.side == -1 ? s * p.x : width - s * p.x;
        EXPECT_FLOAT_EQ(at.x, x) << "slot " << p.slot << " side " << p.side;
        EXPECT_FLOAT_EQ(at.y, base + s * (p.high ? 498.0f : 136.0f)) << "slot " << p.slot << " side " << p.side;
    }
    // Slots outside 1 to 8 give the origin on either side, tried just below the range, just above
    // it and with a negative number.
    for (const auto& [slot, side] : {std::pair{0, -1}, std::pair{9, 1}, std::pair{-1, 1}}) {
        const engine::CCPoint at = fight->craftSlotPosition(slot, side);
        EXPECT_EQ(at.x, 0) << "slot " << slot;
        EXPECT_EQ(at.y, 0) << "slot " << slot;
    }
}

}  // namespace
