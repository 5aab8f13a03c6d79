// The self-typing caption in a running scene: its pace, the order in which
// it reveals the text with the cursor ahead, and how it ends (fading away
// and leaving, or standing).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "ui/widgets/KWGTextWriterWidget.h"

namespace {

// Each test gets one writer of kind 0, placed in the running scene by SetUp and held there by a
// reference of the fixture's own. A test starts a caption with writeText, then moves time on by
// frame, advance or typeToTheEnd, since nothing is typed between frames. What came of it is read
// back from the text label, the cursor label and the writer's parent. FontByKind alone makes
// writers of its own and never puts them on the stage.
class KWGTextWriterWidgetTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writer = KWGTextWriterWidget::create(engine::CCSize(400, 40), 0);
        ASSERT_NE(writer, nullptr);
        // A finished caption takes itself out of the scene; this reference keeps the writer valid
        // so its parent and labels can still be read afterwards. TearDown gives it back.
        writer->retain();
        show(writer, 10);
    }

    void TearDown() override {
        writer->release();
        UiTest::TearDown();
    }

    std::string shown() { return writer->getTextLabel()->getString(); }
    std::string cursor() { return writer->getCursorLabel()->getString(); }
    bool onStage() { return writer->getParent() != nullptr; }

    // Frames until the whole text stands; the seconds that took.
    float typeToTheEnd() {
        int count = 0;
        // The 600 frames, ten seconds, stop a stuck writer from hanging the run; reaching them
        // fails nothing here, so callers must check the result. An empty text returns 0 at once.
        while (writer->getRevealed() < static_cast<int>(writer->getText().size()) && count < 600) {
            frame();
            ++count;
        }
        return static_cast<float>(count) / 60.0f;
    }

    KWGTextWriterWidget* writer = nullptr;
};

TEST_F(KWGTextWriterWidgetTest, PaceIsTheDurationSharedOutCappedAtATenth) {
    struct Case {
        double duration;
        std::string text;
        double step;
    };
    // 1.3 s over 26 letters is 0.05 s each; over 8 it would be 0.1625, so the cap gives 0.1; 13
    // letters land exactly on the cap. An empty text takes the cap too.
    const Case cases[] = {
        {1.3, std::string(26, 'a'), 0.05}, {1.3, "Boarding", 0.1}, {1.3, std::string(13, 'a'), 0.1},
        {2.0, std::string(40, 'a'), 0.05}, {1.3, "", 0.1},
    };
    for (const Case& c : cases) {
        writer->setDuration(c.duration);
        writer->writeText(c.text);
        EXPECT_DOUBLE_EQ(writer->getStepDelay(), c.step) << c.text.size() << " characters";
    }
}

TEST_F(KWGTextWriterWidgetTest, RevealsOneCharacterAtATimeWithTheCursorAhead) {
    const std::string text = "Jump gate ahead";
    writer->writeText(text);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(cursor(), "J_");
    // Starting with the empty string keeps back() valid and makes the first letter count as a
    // change.
    std::vector<std::string> seen{""};
    for (int i = 0; i < 240 && writer->getRevealed() < static_cast<int>(text.size()); ++i) {
        frame();
        if (seen.back() != shown()) {
            seen.push_back(shown());
            const int revealed = writer->getRevealed();
            // Once the whole text stands there is no next letter to run ahead to. Before that, 4
            // revealed letters of this text put "Jump _" in the cursor.
            if (revealed < static_cast<int>(text.size())) {
                EXPECT_EQ(cursor(), text.substr(0, static_cast<size_t>(revealed) + 1) + "_");
            }
        }
    }
    // The empty start and 15 prefixes make 16. Two letters revealed in one frame would skip a
    // prefix, and a longer list would send substr past the end below.
    ASSERT_EQ(seen.size(), text.size() + 1);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], text.substr(0, i));
    // The widget ends as wide as its typed text, not the 400 it was created with.
    EXPECT_FLOAT_EQ(writer->getContentSize().width, writer->getTextLabel()->getContentSize().width);
}

TEST_F(KWGTextWriterWidgetTest, TakesTheDurationToType) {
    writer->writeText(std::string(26, 'x'));
    const float took = typeToTheEnd();
    EXPECT_GE(took, 1.3f - 0.02f);
    // Each of the 26 steps may end up to a frame late, so the limit is about 1.73 s.
    EXPECT_LE(took, 1.3f + 26 / 60.0f);
    writer->setDuration(1.3);
    writer->writeText("Boarding");
    const float capped = typeToTheEnd();
    // Eight letters at the capped 0.1 s take 0.8 s, not the full duration.
    EXPECT_GE(capped, 0.8f - 0.02f);
    EXPECT_LE(capped, 0.8f + 8 / 60.0f);
}

TEST_F(KWGTextWriterWidgetTest, FadesAndLeavesAfterTheLastCharacter) {
    writer->writeText("Docked");
    typeToTheEnd();
    EXPECT_EQ(shown(), "Docked");
    // Counted from the last letter, the text is still solid at 1.3 s, mostly faded at 1.8 s and
    // gone by 2.0 s.
    advance(1.3f);
    EXPECT_EQ(writer->getTextLabel()->getOpacity(), 255);
    ASSERT_TRUE(onStage());
    advance(0.5f);
    EXPECT_LT(writer->getTextLabel()->getOpacity(), 100);
    ASSERT_TRUE(onStage());
    advance(0.2f);
    EXPECT_FALSE(onStage());
}

TEST_F(KWGTextWriterWidgetTest, StaysWhenToldTo) {
    writer->setRemoveWhenDone(false);
    writer->writeText("Hold position");
    typeToTheEnd();
    // Twice the time in which a caption that removes itself is gone.
    advance(4.0f);
    EXPECT_TRUE(onStage());
    EXPECT_EQ(shown(), "Hold position");
    EXPECT_EQ(writer->getTextLabel()->getOpacity(), 255);
    EXPECT_EQ(writer->getCursorLabel()->getOpacity(), 0);
}

// The cursor's last blink has faded it out by the time the text stands: it
// stays out while the text lingers and leaves (or stays), never flashing back.
TEST_F(KWGTextWriterWidgetTest, TheCursorStaysOutOnceTheTextStands) {
    for (bool removeWhenDone : {true, false}) {
        SCOPED_TRACE(removeWhenDone ? "removed when done" : "standing");
        writer->setRemoveWhenDone(removeWhenDone);
        // The first pass may have taken the writer off the stage, and the second needs it running
        // there again.
        if (writer->getParent() == nullptr) {
            show(writer, 10);
        }
        writer->writeText("Turn 1");
        typeToTheEnd();
        int brightest = 0;
        for (int frames = 0; frames < 120 && onStage(); ++frames) {
            frame();
            brightest = std::max(brightest, static_cast<int>(writer->getCursorLabel()->getOpacity()));
        }
        EXPECT_EQ(brightest, 0);
    }
}

TEST_F(KWGTextWriterWidgetTest, AnEmptyTextBlinksALoneCursorThenEnds) {
    writer->writeText("");
    EXPECT_EQ(cursor(), "_");
    advance(0.15f);
    // The lone cursor's step counts as one revealed, so the count can pass the text's length. That
    // is why this test advances by time and not with typeToTheEnd.
    EXPECT_EQ(writer->getRevealed(), 1);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(onStage());
    advance(1.9f);
    EXPECT_FALSE(onStage());
}

TEST_F(KWGTextWriterWidgetTest, ANewTextReplacesOneStillBeingTyped) {
    writer->writeText("Incoming transmission");
    // At 1.3 / 21, about 0.06 s a letter, some letters are out but most are still to come.
    advance(0.3f);
    writer->writeText("Red alert");
    EXPECT_EQ(shown(), "");
    typeToTheEnd();
    EXPECT_EQ(shown(), "Red alert");
    // A step left over from the first text would show within this second, which ends before fading
    // could begin.
    advance(1.0f);
    EXPECT_EQ(shown(), "Red alert");
}

// The cursor repeats the typed part from the caption's start, so its letters
// fall on the typed ones: a caption being typed is one line to the layout
// check, not two texts over each other.
TEST_F(KWGTextWriterWidgetTest, ACaptionBeingTypedIsNoLayoutFault) {
    writer->setPosition(engine::CCPoint(300, 300));
    writer->writeText("Turn 2");
    int checked = 0;
    for (int i = 0; i < 120 && writer->getRevealed() < 3; ++i) {
        frame();
        // Only frames where a typed letter and a cursor more than half opaque are drawn together
        // put the overlap to the test.
        if (writer->getRevealed() >= 1 && writer->getCursorLabel()->getOpacity() > 128) {
            const std::vector<std::string> faults =
                layoutcheck::layoutFaults(director->getRunningScene(), windowSize());
            EXPECT_TRUE(faults.empty()) << shown() << " under " << cursor() << ": " << ::testing::PrintToString(faults);
            ++checked;
        }
    }
    // Without this, a cursor that never showed would let the test pass having checked nothing.
    EXPECT_GT(checked, 0) << "the cursor never showed over a typed letter";
}

TEST_F(KWGTextWriterWidgetTest, FontByKind) {
    struct Case {
        int kind;
        const char* font;
    };
    const Case cases[] = {
        {3, "fonts/kvx_body_small_blue.fnt"},
        {28, "fonts/font_kvx_table4_title.fnt"},
        {0, "fonts/font_kvx_modal_title.fnt"},
        {7, "fonts/font_kvx_modal_title.fnt"},
    };
    for (const Case& c : cases) {
        KWGTextWriterWidget* made = KWGTextWriterWidget::create(engine::CCSize(), c.kind);
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->getTextLabel()->getFontFile(), c.font);
        EXPECT_STREQ(made->getCursorLabel()->getFontFile(), c.font);
        EXPECT_TRUE(made->getFlag());
        EXPECT_TRUE(made->getRemoveWhenDone());
        EXPECT_DOUBLE_EQ(made->getDuration(), 1.3);
    }
}

}  // namespace
