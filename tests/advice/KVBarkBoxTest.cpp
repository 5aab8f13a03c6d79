// The advice box itself over a launched captain's game: pages that show,
// cycle and close by tap, skip-all and the back key, whom the box tells when
// it closes, where a highlight puts its shades and its explanation, the tip
// memo, and the barks' timing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdviceStage.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "rules/path/KVEArray.h"

namespace {

const int kBoxKeySpace = 32;

class KVBarkBoxTest : public AdviceStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1600, 900)); }

    // Two members of the launched ship's crew.
    std::vector<KVEGameCharacterModel*> crewMembers() {
        // Gathers the whole crew, in the dictionary's order, as plain pointers that the ship's
        // crew list keeps alive. How many there are depends on the launched game, so the tests
        // check the count before they index.
        std::vector<KVEGameCharacterModel*> members;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
        }
        return members;
    }
};

}  // namespace

TEST_F(KVBarkBoxTest, ANewBoxIsClosedAndLetsTouchesThrough) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isOpen());
    EXPECT_FALSE(box->getStageLayer()->isVisible());
    EXPECT_FALSE(box->getHighlightLayer()->isVisible());
    EXPECT_EQ(box->getTopic(), -1);
    EXPECT_EQ(map->closings, 0) << "closing at creation tells nobody";
    // With no page up, a tap must neither open the box nor count as a closing.
    tapScreen();
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(map->closings, 0);
}

// Three pages take four taps or key presses, as the dialog page uses one for each of its two
// lines.
TEST_F(KVBarkBoxTest, PagesShowCycleAndClose) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->setTopic(5);
    box->addHighlightPage(100, 100, 200, 80, "First rectangle.");
    box->addLine(kKVAdviceCaptain, "Captain speaks.");
    box->addLine(kKVAdviceOfficer, "Officer answers.");
    // Claims the two lines added just before; the lines lie in one list, and a page only says how
    // many it takes.
    box->addDialogPage(2);
    box->addHighlightPage(300, 200, 200, 80, "Second rectangle.");
    box->startPages();
    ASSERT_TRUE(box->isOpen());
    EXPECT_EQ(shownText(box), "First rectangle.");
    EXPECT_FALSE(box->getStageLayer()->isVisible());

    tapScreen();
    EXPECT_EQ(shownText(box), "Captain speaks.");
    EXPECT_TRUE(box->isReady()) << "a dialog page takes taps as lines";
    EXPECT_NE(box->getLeftPortrait(), nullptr) << "the captain speaks on the left";
    pressKey(kBoxKeySpace);
    EXPECT_EQ(shownText(box), "Officer answers.");
    EXPECT_NE(box->getRightPortrait(), nullptr) << "an officer speaks on the right";

    tapScreen();
    EXPECT_EQ(shownText(box), "Second rectangle.");
    EXPECT_TRUE(box->getShownLines()->count() == 0) << "a highlight clears the speech bubbles";
    tapScreen();
    EXPECT_FALSE(box->isOpen());
    EXPECT_FALSE(box->getHighlightLayer()->isVisible());
    EXPECT_EQ(map->closings, 1) << "a dialog page was played to its end";
}

// Two things make the box tell the map in these tests: topic 1 or 2, or a dialog page played
// through, as in the test above. With topic 5, highlights alone or a dialog left by the back key
// tell nobody.
TEST_F(KVBarkBoxTest, WhomTheBoxTellsWhenItCloses) {
    struct Case {
        const char* how;
        int topic;
        bool dialog;  // a dialog page first, else highlights only
        int closings;
    };
    const Case cases[] = {
        {"highlights only, to the end", 5, false, 0},
        {"highlights only, map help", 1, false, 1},
        {"highlights only, galactic map", 2, false, 1},
        {"back key on the first dialog page", 5, true, 0},
        {"back key on the first dialog page of the map help", 1, true, 1},
    };
    for (const Case& c : cases) {
        map->closings = 0;
        KVBarkBox* box = makeBox();
        ASSERT_NE(box, nullptr);
        box->setTopic(c.topic);
        if (c.dialog) {
            box->addLine(kKVAdviceOfficer, "A line.");
            box->addLine(kKVAdviceOfficer, "Another line.");
            // Two lines, so that the back key comes while the page is still unfinished.
            box->addDialogPage(2);
            box->startPages();
            backKey();
        } else {
            box->addHighlightPage(10, 10, 50, 50, "One.");
            box->addHighlightPage(60, 10, 50, 50, "Two.");
            box->startPages();
            tapScreen();
            tapScreen();
        }
        EXPECT_FALSE(box->isOpen()) << c.how;
        EXPECT_EQ(map->closings, c.closings) << c.how;
        box->removeFromParent();
    }
}

// The call does nothing while a highlight is up; on a dialog page it closes the box and empties
// the queue.
TEST_F(KVBarkBoxTest, SkipAllClosesOnlyADialogPage) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->addHighlightPage(10, 10, 50, 50, "Look here.");
    box->addLine(kKVAdviceOfficer, "A line.");
    box->addDialogPage(1);
    box->startPages();
    box->skipAll();
    EXPECT_TRUE(box->isOpen()) << "on a highlight the skip button is hidden";
    tapScreen();
    ASSERT_EQ(shownText(box), "A line.");
    box->skipAll();
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->getPageQueue()->count(), 0u);
    backKey();
    EXPECT_FALSE(box->isOpen()) << "the back key of a closed box does nothing";
}

TEST_F(KVBarkBoxTest, ANewAdviceStartsWithoutTheLastOnesLines) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->addLine(kKVAdviceOfficer, "You can rely on us, Captain.");
    box->addDialogPage(1);
    box->startPages();
    tapScreen();
    ASSERT_FALSE(box->isOpen());
    box->addLine(kKVAdviceOfficer, "The Galaxy Map shows all of the quadrants.");
    box->addDialogPage(1);
    box->startPages();
    // A line left over from the first advice would make the count 2 here.
    ASSERT_EQ(box->getShownLines()->count(), 1u);
    EXPECT_EQ(shownText(box), "The Galaxy Map shows all of the quadrants.");
}

TEST_F(KVBarkBoxTest, ADialogPageShowsTheLinesThereAre) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->addLine(kKVAdviceOfficer, "Only line.");
    // Asks for four lines where one was added; the page shows that one, and the next tap closes
    // the box instead of waiting for the other three.
    box->addDialogPage(4);
    box->startPages();
    EXPECT_EQ(shownText(box), "Only line.");
    tapScreen();
    EXPECT_FALSE(box->isOpen());
    box->startPages();
    EXPECT_FALSE(box->isOpen()) << "an empty queue closes at once";
}

TEST_F(KVBarkBoxTest, AHighlightShadesAllButItsRectangleAndPlacesItsExplanation) {
    struct Case {
        const char* what;
        float x, y, w, h;
        float textX;
        bool above;
    };
    const float W = windowSize().width;
    const float H = windowSize().height;
    // The text is centred on the rectangle but kept 260 from either side: 0 + 120 / 2 = 60 becomes
    // 260. It stands above the rectangle, or below it when the rectangle starts in the upper half
    // of the window or its top reaches 80 percent of the height. With H = 900 the last row's top
    // is 100 + 720 - 100 = 720, just on that bound.
    const Case cases[] = {
        {"middle, low", 700, 100, 200, 100, 800, true},
        {"near the left edge", 0, 100, 120, 100, 260, true},
        {"near the right edge", W - 65, 89, 75, 404, W - 260, true},
        {"starting in the upper half", 700, H / 2, 200, 50, 800, false},
        {"reaching above 80 percent", 700, 100, 200, 0.8f * H - 100, 800, false},
    };
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        box->addHighlightPage(c.x, c.y, c.w, c.h, "Explained here.");
        box->startPages();
        engine::CCLabelBMFont* text = box->getHighlightLabel();
        EXPECT_EQ(text->getPositionX(), c.textX) << c.what;
        const float half = text->getContentSize().height / 2;
        // Positions are of the label's centre, so half its height is added to the gap of 20: above
        // a rectangle from 100 to 200 it lies at 220 + half.
        EXPECT_EQ(text->getPositionY(), c.above ? c.y + c.h + 20 + half : c.y - 20 - half) << c.what;
        // The frame rings the part of the rectangle inside the window, and
        // swollen by its pulse it still stays inside.
        const float left = std::max(c.x, 0.0f), right = std::min(c.x + c.w, W);
        // For the rectangle at the right edge, 1535 to 1610 is cut to 1600, which puts the middle
        // at 1567.5 and not at 1572.5.
        const engine::CCPoint middle((left + right) / 2, c.y + c.h / 2);
        EXPECT_EQ(xy(box->getSelectorFrame()->getPosition()), xy(middle)) << c.what;
        // The content size is that at rest; the pulse swells it to 1.1 times, and the 0.01 below
        // allows for rounding.
        const float swollen = 1.1f * box->getSelectorFrame()->getContentSize().width / 2;
        EXPECT_TRUE(middle.x - swollen >= -0.01f && middle.x + swollen <= W + 0.01f) << c.what;
        const engine::CCSize background = box->getHighlightBackground()->getContentSize();
        EXPECT_EQ(background.width, text->getContentSize().width + 40) << c.what;

        // The left shade runs the window's full height; the one above starts at the rectangle's
        // top left corner and the one below fills the strip under it.
        EXPECT_EQ(wh(box->getShadeLeft()->getContentSize()), wh(engine::CCSize(c.x, H))) << c.what;
        EXPECT_EQ(xy(box->getShadeAbove()->getPosition()), xy(engine::CCPoint(c.x, c.y + c.h))) << c.what;
        EXPECT_EQ(wh(box->getShadeBelow()->getContentSize()), wh(engine::CCSize(c.w, c.y))) << c.what;
        // A rectangle reaching past the right edge leaves an empty right shade
        // rather than one of negative width drawn over the rectangle.
        EXPECT_EQ(box->getShadeRight()->getContentSize().width, std::max(W - (c.x + c.w), 0.0f)) << c.what;
        tapScreen();
        EXPECT_FALSE(box->isOpen()) << c.what;
    }
}

TEST_F(KVBarkBoxTest, AnExplanationThatWouldLeaveTheScreenStaysOnIt) {
    // The phone's event log rectangle reaches above the screen and starts
    // near its bottom: below it there is no room for the text.
    const float H = windowSize().height;
    // With H = 900 the first rectangle ends at 810, past the 80 percent mark, so its text belongs
    // below; but 10 - 20 - half is under the window, and the text is lifted to 10 above the
    // bottom. The second, from 450 to 870, has room below and keeps the usual place.
    const struct {
        float y, h;
        bool atBottom;
    } cases[] = {{10, H - 100, true}, {H / 2, H / 2 - 30, false}};
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    for (const auto& c : cases) {
        box->addHighlightPage(700, c.y, 200, c.h,
                              "Whenever a crew member drops below 35 Morale, there is a chance that they will desert "
                              "at their next opportunity.");
        box->startPages();
        const float half = box->getHighlightLabel()->getContentSize().height / 2;
        EXPECT_EQ(box->getHighlightLabel()->getPositionY(), c.atBottom ? half + 10 : c.y - 20 - half) << c.y;
        const float bottom =
            box->getHighlightBackground()->getPositionY() - box->getHighlightBackground()->getContentSize().height / 2;
        // The background has its own position and size, so the text being on screen does not vouch
        // for it.
        EXPECT_GE(bottom, 0) << c.y;
        tapScreen();
    }
}

// markTipSeen answers true just when it teaches the tip now: not if the box remembers it, nor if
// the save holds its row.
TEST_F(KVBarkBoxTest, ATipIsTaughtOncePerSavedGame) {
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->markTipSeen(3014));
    EXPECT_TRUE(taught(3014)) << "written at once";
    EXPECT_FALSE(box->markTipSeen(3014));
    // The memo answers without the save: a row removed behind the box's back
    // does not bring the lesson back in this box.
    map->getGameDb()->deleteGameState(3014);
    EXPECT_FALSE(box->markTipSeen(3014));
    KVBarkBox* second = makeBox();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->markTipSeen(3014)) << "a new box reads the save";
    EXPECT_FALSE(second->markTipSeen(3014));
    // Written after the second box was made and still found, as the box asks the save for a tip it
    // does not remember.
    teach({3015});
    EXPECT_FALSE(second->markTipSeen(3015)) << "a lesson taught before";
}

TEST_F(KVBarkBoxTest, CrewBarksFollowOneAnotherOrCutIn) {
    const std::vector<KVEGameCharacterModel*> members = crewMembers();
    ASSERT_GE(members.size(), 2u);
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->addCrewBark(members[0], "First remark.", false);
    box->addCrewBark(members[1], "Second remark.", false);
    advance(1);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "First remark.");
    EXPECT_EQ(std::string(box->getBarkNameLabel()->getString()), members[0]->getDisplayName());
    EXPECT_EQ(box->getBarkTextLabel()->getOpacity(), 255);
    EXPECT_NE(box->getCrewPortrait(), nullptr);
    // 5.1 s in, still short of the 5.25 s of a remark; the next 0.3 s take it to 5.4 and the
    // second one follows.
    advance(4.1f);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "First remark.") << "5.25 s each";
    advance(0.3f);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "Second remark.");
    EXPECT_EQ(std::string(box->getBarkNameLabel()->getString()), members[1]->getDisplayName());

    // No frame passes before the check, so the text has to change within the call itself.
    box->speak(members[0], "Cut in.", true);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "Cut in.") << "an interrupt shows at once";
    box->speak(members[1], "", false);
    EXPECT_EQ(box->getBarkQueue()->count(), 0u) << "an empty remark is not queued";
    // Longer than one remark lasts, so the cut-in has faded out by the end.
    advance(6);
    EXPECT_FALSE(box->isBarkShowing());
    EXPECT_EQ(box->getBarkTextLabel()->getOpacity(), 0);
}

// The stranger's remark is not shown, but its turn still takes time: at 1 s the label is empty
// although the second remark is waiting, and at 6 s that one is up.
TEST_F(KVBarkBoxTest, ARemarkOfSomeoneWhoLeftIsDropped) {
    const std::vector<KVEGameCharacterModel*> members = crewMembers();
    ASSERT_GE(members.size(), 1u);
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    KVEGameCharacterModel* stranger = KVEGameCharacterModel::create();
    stranger->setGameCharacterId(987654);
    box->addCrewBark(stranger, "I am not aboard.", false);
    box->addCrewBark(members[0], "I am.", false);
    advance(1);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "") << "nothing shows for the stranger";
    advance(5);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "I am.");
}

TEST_F(KVBarkBoxTest, AContactBarkShowsTheContactsNameAndStaysLonger) {
    const std::vector<KVEGameCharacterModel*> members = crewMembers();
    ASSERT_GE(members.size(), 1u);
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setId(4);
    contact->setDisplayName("Orla Vesk");
    contact->setFaceId(3);
    box->addContactBark(contact, "Your ship lacks the cabins, captian.", false);
    box->addCrewBark(members[0], "After the contact.", false);
    advance(1);
    EXPECT_EQ(std::string(box->getBarkNameLabel()->getString()), "Orla Vesk");
    EXPECT_TRUE(box->isImageCreated());
    EXPECT_EQ(box->getContactImage()->getOpacity(), 255);
    // 6.3 s in all: past the 5.25 s of a crew remark, yet within the 6.45 s of a contact's. The
    // next 0.3 s end it at 6.6.
    advance(5.3f);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "Your ship lacks the cabins, captian.")
        << "6.45 s for a contact";
    advance(0.3f);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "After the contact.");
}

// Hiding drops the remark on screen and those queued. The label keeps its old text at opacity 0,
// so finding "One." after 6 s more proves that no other remark came up.
TEST_F(KVBarkBoxTest, HideBarksSilencesTheQueue) {
    const std::vector<KVEGameCharacterModel*> members = crewMembers();
    ASSERT_GE(members.size(), 2u);
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->addCrewBark(members[0], "One.", false);
    box->addCrewBark(members[1], "Two.", false);
    advance(1);
    box->hideBarks();
    EXPECT_FALSE(box->isBarkShowing());
    EXPECT_EQ(box->getBarkTextLabel()->getOpacity(), 0);
    advance(6);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "One.") << "the queued remark never shows";
    // With the queue silent, a new remark need not wait and shows without a frame passing.
    box->addCrewBark(members[1], "Later.", false);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "Later.");
}

TEST_F(KVBarkBoxTest, SpaceOnADialogPageKeepsTheBarksGoing) {
    // The space key advances the dialog without stopping the box's actions,
    // which time the barks: otherwise the next remark would never come.
    const std::vector<KVEGameCharacterModel*> members = crewMembers();
    ASSERT_GE(members.size(), 2u);
    KVBarkBox* box = makeBox();
    ASSERT_NE(box, nullptr);
    box->addCrewBark(members[0], "One.", false);
    box->addCrewBark(members[1], "Two.", false);
    box->addLine(kKVAdviceOfficer, "First.");
    box->addLine(kKVAdviceOfficer, "Second.");
    box->addDialogPage(2);
    box->startPages();
    advance(1);
    pressKey(kBoxKeySpace);
    EXPECT_EQ(shownText(box), "Second.");
    // 5.5 s since the first remark, so its 5.25 s are over and the second must be up.
    advance(4.5f);
    EXPECT_EQ(std::string(box->getBarkTextLabel()->getString()), "Two.");
}
