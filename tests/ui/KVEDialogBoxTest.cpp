// The conversation box: its layout for the window, paging through the lines
// by taps, the crew filter, the skip button, who speaks from which side, and
// lines whose speaker is not there.
#include <algorithm>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVEDialogBox.h"
#include "ui/base/KVEDialogBoxDelegate.h"
#include "tests/support/map/QuietCrewOperations.h"
#include "tests/support/map/StubShipSprite.h"

namespace uitest {
namespace {

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;

// A region map with a ship and no save: story contacts are never found.
class FakeRegionMap : public QuietCrewOperations<KVRegionMapBase> {
public:
    KWGGameDb* getGameDb() override { return nullptr; }
    KVMapShipSpriteBase* getShipSprite() override { return &ship; }
    KVERegionModel* getCurrentRegion() override { return nullptr; }
    KVEMapQuadrantModel* getCurrentQuadrant() override { return nullptr; }
    int getLandedZoneId() override { return 0; }
    // Reports the whole amount as given without changing a crew member.
    int giveCrewXp(int, int amount) override { return amount; }
    // Answers -1 for each zone, so no route is ever planned.
    int planRouteToZone(int) override { return -1; }

    // Public so that tests can put crew aboard. getShipSprite() hands out its address, so the map
    // has to live as long as a box that uses it.
    StubShipSprite ship;
};

// Counts how often a box reports its end, which lets tests tell one report from none or from two.
// The query is answered with true each time.
class RecordingDelegate : public KVEDialogBoxDelegate {
public:
    void dialogBoxFinished() override { ++finished; }
    bool dialogBoxQuery() override { return true; }

    int finished = 0;
};

// One dialogue line; speaker fields left at 0 make a picture speaker.
struct Line {
    // The tests fill these fields by position, as in {"From contact five.", 0, 0, 0, 5}. Moving a
    // field or adding one in the middle would silently change what those lines mean.
    std::string text;
    // 1 is the captain, 2 the crew member who is working, and 3 the doctor the box picks from the
    // crew.
    int useCrewFace = 0;
    // The id of a story character who speaks the line.
    int useCharacterFace = 0;
    // Not a speaker but a condition: 7 keeps the line when character 7 is aboard, -7 keeps it when
    // character 7 is not, and 0 keeps it either way.
    int charRequiredFlag = 0;
    int useContactFace = 0;
    // 1 puts the text between "<" and ">" and keeps the arrow marker; 2 leaves the text alone and
    // shows the bubbles instead of the arrow.
    int font = 0;
    // The name shown for a picture speaker, who talks from the right side.
    std::string pngTitle = "Dock Master";
};

class KVEDialogBoxTest : public UiTest {
protected:
    // Turns the short table form into the models the box reads, in the same order. The picture
    // path is the same for all lines, so a line without another speaker still has a portrait to
    // show.
    static CCArray* linesOf(const std::vector<Line>& lines) {
        CCArray* array = CCArray::create();
        for (const Line& each : lines) {
            KVEDialog2Model* line = KVEDialog2Model::create();
            line->setDiagText(each.text);
            line->setUseCrewFace(each.useCrewFace);
            line->setUseCharacterFace(each.useCharacterFace);
            line->setCharRequiredFlag(each.charRequiredFlag);
            line->setUseContactFace(each.useContactFace);
            line->setFont(each.font);
            line->setPngPath("tiles/captain_template.png");
            line->setPngTitle(each.pngTitle);
            array->addObject(line);
        }
        return array;
    }

    // A box over the scene, as the story block player places it.
    KVEDialogBox* open(const std::vector<Line>& lines, const std::string& defaultPortrait = "",
                       const std::string& defaultName = "") {
        // create() can give null when no line is left to show. That null goes back to the test
        // unshown, so tests check the result before they use it.
        KVEDialogBox* box = KVEDialogBox::create(linesOf(lines), &delegate, &regionMap, defaultPortrait, defaultName);
        if (box != nullptr) {
            show(box, 22);
        }
        return box;
    }

    // The text of the newest line on screen.
    static std::string newestText(KVEDialogBox* box) {
        // The history runs from newest to oldest, so index 0 is the line shown last. The casts are
        // unchecked and expect a box that has shown at least one line.
        auto* entry = static_cast<CCNode*>(box->getHistory()->objectAtIndex(0));
        return static_cast<CCLabelBMFont*>(entry->getChildByTag(kKVEDialogEntryLabelTag))->getString();
    }

    static std::string pageText(KVEDialogBox* box) { return box->getPageLabel()->getString(); }

    void tapScreen() { tap(windowSize().width / 2, windowSize().height / 2); }

    FakeRegionMap regionMap;
    RecordingDelegate delegate;
};

TEST_F(KVEDialogBoxTest, SizesFollowTheWindowWidth) {
    // Full-size portraits where the window has room for them beside a line
    // column of 740 points; narrower windows shrink the portraits, not the
    // column below 740 points (or half the window). The frame picture then
    // sets the box width.
    for (const float width : {2048.0f, 1742.0f, 1476.0f, 1366.0f, 1296.0f, 1024.0f, 960.0f}) {
        SCOPED_TRACE(width);
        setWindowSize(width, 768);
        KVEDialogBox* box = open({{"Hail."}});
        ASSERT_NE(box, nullptr);
        // Half the window until that passes 740: 683 for a width of 1366, 738 for 1476, and 740
        // for 1742 and 2048.
        const int column = std::min(740, static_cast<int>(width / 2));
        EXPECT_LE(box->getPortraitScale(), 1.0);
        // One point of slack for the rounding to whole points.
        EXPECT_GE(box->getTextWidth(), column - 1);
        if (width >= 1742.0f) {
            EXPECT_EQ(box->getPortraitScale(), 1.0) << "room for full-size portraits";
        }
        const float frameWidth = box->getLeftFrame()->getContentSize().width;
        // The frame's content size is unscaled, so it is multiplied by the portrait scale before
        // the 20 points are added. The cast drops the fraction, as the box width is a whole
        // number.
        EXPECT_EQ(box->getBoxWidth(), static_cast<int>(frameWidth * static_cast<float>(box->getPortraitScale()) + 20));
        // Takes the box away before the window changes size for the next round, so that no two
        // boxes share the scene.
        box->removeFromParent();
    }
}

TEST_F(KVEDialogBoxTest, TapsPageThroughTheLinesAndTheBoxLeavesAfterTheLast) {
    KVEDialogBox* box = open({{"One."}, {"Two."}, {"Three."}});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(pageText(box), "1/3");
    EXPECT_EQ(newestText(box), "One.");

    // Taps and the skip button are ignored for the first half second.
    tapScreen();
    // The middle of the window at height 36 is where the skip button sits. The skip test taps the
    // same point after the wait and the conversation ends.
    tap(windowSize().width / 2, 36);
    EXPECT_EQ(pageText(box), "1/3");
    EXPECT_EQ(box->getParent(), static_cast<CCNode*>(scene));

    // 0.6 seconds is just past the half second in which taps are ignored.
    advance(0.6f);
    hover(windowSize().width / 2, windowSize().height / 2);
    EXPECT_EQ(pageText(box), "1/3") << "a passing pointer is not a tap";
    tapScreen();
    EXPECT_EQ(pageText(box), "2/3");
    EXPECT_EQ(newestText(box), "Two.");
    tapScreen();
    EXPECT_EQ(pageText(box), "3/3");
    // Three lines are within the limit of four, so the first two are still on screen beside the
    // newest.
    EXPECT_EQ(box->getHistory()->count(), 3u);
    EXPECT_EQ(delegate.finished, 0);

    // The next tap takes the box out of the scene, which could free it. The extra reference keeps
    // it alive for the checks that follow, and release() gives it back.
    box->retain();
    tapScreen();
    EXPECT_EQ(delegate.finished, 1);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_FALSE(box->isVisible());
    box->release();
}

TEST_F(KVEDialogBoxTest, TheSkipButtonEndsTheConversation) {
    KVEDialogBox* box = open({{"One."}, {"Two."}, {"Three."}});
    ASSERT_NE(box, nullptr);
    advance(0.6f);
    // Held for the same reason as in the paging test: the box is examined after it has left the
    // scene.
    box->retain();
    tap(windowSize().width / 2, 36);
    EXPECT_EQ(delegate.finished, 1);
    EXPECT_EQ(box->getParent(), nullptr);
    // Skipping also empties the list of lines, so nothing is left to page to.
    EXPECT_EQ(box->getLines()->count(), 0u);
    box->release();
}

TEST_F(KVEDialogBoxTest, LinesDependOnWhoIsAboard) {
    regionMap.ship.addMember("Captain Ilse", 1);
    // The third argument is the character id that the condition on a line is compared with.
    regionMap.ship.addMember("Orrin", 3, 9);
    // Character 7 is not aboard; character 9 is.
    KVEDialogBox* box = open({{"Always."},
                              {"Only with seven.", 0, 0, 7},
                              {"Only without nine.", 0, 0, -9},
                              {"Only with nine.", 0, 0, 9},
                              {"Only without seven.", 0, 0, -7}});
    ASSERT_NE(box, nullptr);
    // Two of the five lines fail their condition: character 7 is missing and character 9 is
    // present. They are gone before the first page is counted, so the total starts at 3 and not at
    // 5.
    EXPECT_EQ(pageText(box), "1/3");
    advance(0.6f);
    tapScreen();
    EXPECT_EQ(newestText(box), "Only with nine.");
    EXPECT_EQ(pageText(box), "2/3");
    tapScreen();
    EXPECT_EQ(newestText(box), "Only without seven.");
    EXPECT_EQ(pageText(box), "3/3");
}

TEST_F(KVEDialogBoxTest, ALineWhoseSpeakerIsNotThereIsPassedOver) {
    regionMap.ship.addMember("Captain Ilse", 1);
    // Nobody working, no story contact 5, no story character 7, and no
    // member but the captain to be the doctor.
    KVEDialogBox* box = open({{"First."},
                              {"From the crew.", 2},
                              {"From contact five.", 0, 0, 0, 5},
                              {"From seven.", 0, 7},
                              {"From the doctor.", 3},
                              {"Last."}});
    ASSERT_NE(box, nullptr);
    // Unlike lines with a failed condition, lines without a speaker still count at the start. The
    // box finds out that a speaker is missing when it reaches the line.
    EXPECT_EQ(pageText(box), "1/6");
    advance(0.6f);
    tapScreen();
    EXPECT_EQ(newestText(box), "Last.");
    // One tap runs through four lines that have no speaker and drops them from the list. The total
    // falls from 6 to 2, and "Last." becomes page 2.
    EXPECT_EQ(pageText(box), "2/2");
    EXPECT_EQ(box->getRightNameLabel()->getString(), std::string("Dock Master"));

    box->retain();
    tapScreen();
    EXPECT_EQ(delegate.finished, 1);
    box->release();
}

// The first line fails its condition and the second has no working crew member to speak it. The
// end is reported from within create(), so a delegate must be ready for that call before it has a
// box, and must not wait for another one afterwards.
TEST_F(KVEDialogBoxTest, NoLineToShowGivesNoBoxAndFinishesOnce) {
    EXPECT_EQ(open({{"Only with seven.", 0, 0, 7}, {"From the crew.", 2}}), nullptr);
    EXPECT_EQ(delegate.finished, 1);
}

TEST_F(KVEDialogBoxTest, TheCaptainSpeaksFromTheLeftEveryoneElseFromTheRight) {
    regionMap.ship.addMember("Captain Ilse", 1);
    // Orrin is both a member and the one at work. Adding him alone would leave crew face 2 without
    // a speaker.
    regionMap.ship.workingCrew = regionMap.ship.addMember("Orrin", 3);
    KVEDialogBox* box = open({{"Ready.", 2}, {"Go.", 1}, {"Aye.", 2}}, "", "");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isLastSpeakerRight());
    EXPECT_EQ(box->getRightNameLabel()->getString(), std::string("Orrin"));
    EXPECT_TRUE(box->getRightFrame()->isVisible());
    EXPECT_FALSE(box->getLeftFrame()->isVisible());
    // The arrow is flipped to go with a speaker on the right and unflipped for one on the left.
    EXPECT_TRUE(box->getArrow()->isFlipX());

    advance(0.6f);
    tapScreen();
    EXPECT_FALSE(box->isLastSpeakerRight());
    EXPECT_EQ(box->getLeftNameLabel()->getString(), std::string("Captain Ilse"));
    EXPECT_TRUE(box->getLeftFrame()->isVisible());
    EXPECT_FALSE(box->getArrow()->isFlipX());

    // Back to the right: the right group comes home, the left one steps out
    // and shrinks.
    tapScreen();
    // The portrait groups move over time, so their places and scale are read after half a second,
    // when they have come to rest.
    advance(0.5f);
    EXPECT_TRUE(box->isLastSpeakerRight());
    const float width = windowSize().width;
    EXPECT_FLOAT_EQ(box->getRightGroup()->getPositionX(), width - 10);
    // Home for the left group is 10 points in from the edge. Stepping out moves it 20 points left,
    // to -10.
    EXPECT_FLOAT_EQ(box->getLeftGroup()->getPositionX(), 10 - 20);
    // The 0.9 is applied on top of the portrait scale, so the group that steps out also fits a
    // narrow window where portraits are already smaller.
    EXPECT_FLOAT_EQ(box->getLeftGroup()->getScale(), static_cast<float>(box->getPortraitScale() * 0.9));
}

TEST_F(KVEDialogBoxTest, TheDefaultSpeakerWinsOnlyWithAPortrait) {
    regionMap.ship.addMember("Captain Ilse", 1);
    // The line names both the default speaker and the captain.
    struct Case {
        std::string portrait;
        bool right;
        std::string name;
    };
    // With a portrait the broker speaks from the right, although the line also names crew face 1.
    // Without one the line falls back to that crew face, and the captain speaks from the left.
    const Case cases[] = {{"tiles/captain_template.png", true, "Broker Vel"}, {"", false, "Captain Ilse"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCArray* lines = linesOf({{"Welcome aboard.", 1}});
        // Line has no field for the default speaker, so the flag is set on the finished model
        // before the box reads it.
        static_cast<KVEDialog2Model*>(lines->objectAtIndex(0))->setUseDefaultFace(1);
        KVEDialogBox* box = KVEDialogBox::create(lines, &delegate, &regionMap, c.portrait, "Broker Vel");
        ASSERT_NE(box, nullptr);
        show(box);
        EXPECT_EQ(box->isLastSpeakerRight(), c.right);
        CCLabelBMFont* name = c.right ? box->getRightNameLabel() : box->getLeftNameLabel();
        EXPECT_EQ(std::string(name->getString()), c.name);
        box->removeFromParent();
    }
}

// Both cases have the same skills, 5 for the officer and 7 for the medic, and differ in who joined
// first. A plain comparison of skills would pick the medic both times. Here the officer holds the
// place when added first, so the order of the crew matters to the choice.
TEST_F(KVEDialogBoxTest, TheDoctorIsTheBestWithAnOfficersLead) {
    struct Case {
        bool officerFirst;
        std::string expected;
    };
    const Case cases[] = {{true, "Officer Dana"}, {false, "Medic Pell"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new map for each case, as the crew of the previous one would change the choice. The
        // box is removed at the end of the round, before this map goes out of scope.
        FakeRegionMap map;
        // The captain's 20 is the highest skill aboard, yet the captain is not picked as the
        // doctor.
        map.ship.addMember("Captain Ilse", 1)->setSkDoctor(20);
        auto addOfficer = [&] { map.ship.addMember("Officer Dana", 2)->setSkDoctor(5); };
        auto addMedic = [&] { map.ship.addMember("Medic Pell", 3)->setSkDoctor(7); };
        if (c.officerFirst) {
            addOfficer();
            addMedic();
        } else {
            addMedic();
            addOfficer();
        }
        KVEDialogBox* box = KVEDialogBox::create(linesOf({{"Patched up.", 3}, {"Again.", 3}}), &delegate, &map, "", "");
        ASSERT_NE(box, nullptr);
        show(box);
        EXPECT_EQ(box->getRightNameLabel()->getString(), c.expected);
        KVEGameCharacterModel* doctor = box->getDoctorSpeaker();
        // Opens the box to taps at once, so the test can page on directly without waiting out the
        // first half second.
        box->setTapEnabled(true);
        box->advance(nullptr);
        // The second line asks for the doctor again and gets the same member, so a conversation
        // does not change doctors halfway.
        EXPECT_EQ(box->getDoctorSpeaker(), doctor) << "the choice holds for the box's life";
        box->removeFromParent();
    }
}

TEST_F(KVEDialogBoxTest, AtMostFourLinesStayWithOlderOnesFaded) {
    KVEDialogBox* box = open({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
    ASSERT_NE(box, nullptr);
    advance(0.6f);
    // The first line is shown on opening, so four taps bring up the fifth. The history then holds
    // 5, 4, 3 and 2.
    for (int i = 0; i < 4; ++i) {
        tapScreen();
    }
    ASSERT_EQ(box->getHistory()->count(), 4u);
    // Lets the fades run to their end before the opacities are read.
    advance(0.5f);
    // From newest to oldest: the newest line is fully opaque and each older one is fainter.
    const GLubyte expected[] = {255, 156, 128, 98};
    for (unsigned int i = 0; i < 4; ++i) {
        auto* entry = static_cast<CCNode*>(box->getHistory()->objectAtIndex(i));
        auto* text = static_cast<CCLabelBMFont*>(entry->getChildByTag(kKVEDialogEntryLabelTag));
        EXPECT_EQ(text->getOpacity(), expected[i]) << "entry " << i;
    }
    EXPECT_EQ(newestText(box), "5");
    // The first line's entry has left the box.
    int entries = 0;
    // Counts the nodes that are really in the box. The history's count alone would not reveal an
    // entry that was dropped from the list but left on screen.
    for (CCNode* child : childrenOf<CCNode>(box)) {
        // An entry is known by having both a label and a bubble under their tags. Asking for both
        // keeps the box's other children out of the count.
        const bool entry =
            dynamic_cast<CCLabelBMFont*>(child->getChildByTag(kKVEDialogEntryLabelTag)) != nullptr &&
            dynamic_cast<engine::extension::CCScale9Sprite*>(child->getChildByTag(kKVEDialogEntryBubbleTag)) != nullptr;
        entries += entry ? 1 : 0;
    }
    EXPECT_EQ(entries, 4);
}

TEST_F(KVEDialogBoxTest, FontsPickTheTextAndTheMarker) {
    KVEDialogBox* box = open({{"A distant hum.", 0, 0, 0, 0, 1}, {"I wonder.", 0, 0, 0, 0, 2}});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(newestText(box), "< A distant hum. >");
    EXPECT_TRUE(box->getArrow()->isVisible());
    EXPECT_FALSE(box->getBubbles()->isVisible());
    advance(0.6f);
    tapScreen();
    EXPECT_EQ(newestText(box), "I wonder.");
    EXPECT_FALSE(box->getArrow()->isVisible());
    EXPECT_TRUE(box->getBubbles()->isVisible());
}

}  // namespace
}  // namespace uitest
