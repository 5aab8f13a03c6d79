/*
 * Feeds short scripts to the parser and checks the commands it yields, or the exact error text
 * when it refuses. Parsing is all or nothing: one bad line makes the call return false, with the
 * line's number in the message and no commands left. Line numbers start at 1 and count comments
 * and blank lines, so they match what an editor shows. The tests stop at the parsed commands and
 * don't play them.
 */
#include "platform/InputScript.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

using platform::InputScript;
using Command = platform::InputScript::Command;

// The source covers what the reader must tolerate: a comment, a blank line, leading spaces, a
// carriage return before the newline, and numbers with a sign or an exponent.
TEST(InputScript, ReadsEveryCommand) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.parse("# a comment\n"
                     "tap 100 200.5\r\n"
                     "\n"
                     "   drag 1 2 -3 4e1\n"
                     "key Enter\n"
                     "key kp5\n"
                     "text \"Captain \\\"Vex\\\" \\\\ 7\"\n"
                     "wait 0.5\n"
                     "screenshot out/shot.png\n"
                     "screenshot \"with space.png\"\n"
                     "tap \"Launch Captain\"\n"
                     "tap \"Land\" in \"Braydon Zone\"\n"
                     "tap \"Skip All\" if shown\n"
                     "quit\n",
                     &error))
        << error;
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0].kind, Command::kTap);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_FLOAT_EQ(c[0].x1, 100);
    EXPECT_FLOAT_EQ(c[0].y1, 200.5f);
    EXPECT_EQ(c[1].kind, Command::kDrag);
    EXPECT_FLOAT_EQ(c[1].x2, -3);
    // 4e1 is read as a floating-point number, 4 * 10.
    EXPECT_FLOAT_EQ(c[1].y2, 40);
    EXPECT_EQ(c[2].key, SDLK_RETURN);
    EXPECT_EQ(c[3].key, SDLK_KP_5);
    EXPECT_EQ(c[4].kind, Command::kText);
    // Two layers of escapes are undone: the compiler turns the literal into \"Vex\" and \\, and
    // the parser turns those into plain quotes and a single backslash.
    EXPECT_EQ(c[4].text, "Captain \"Vex\" \\ 7");
    EXPECT_DOUBLE_EQ(c[5].seconds, 0.5);
    EXPECT_EQ(c[6].text, "out/shot.png");
    EXPECT_EQ(c[7].text, "with space.png");
    EXPECT_EQ(c[8].kind, Command::kTapText);
    EXPECT_EQ(c[8].text, "Launch Captain");
    // An empty within is how a caption tap without an "in" part looks to whoever runs the script.
    EXPECT_EQ(c[8].within, "");
    EXPECT_EQ(c[9].kind, Command::kTapText);
    EXPECT_EQ(c[9].text, "Land");
    EXPECT_EQ(c[9].within, "Braydon Zone");
    EXPECT_FALSE(c[9].optional);
    EXPECT_EQ(c[10].kind, Command::kTapText);
    EXPECT_EQ(c[10].text, "Skip All");
    EXPECT_TRUE(c[10].optional);
    EXPECT_EQ(c[11].kind, Command::kQuit);
    EXPECT_EQ(c[11].line, 14);
}

TEST(InputScript, RefusesMalformedLinesWithTheirNumber) {
    struct Case {
        const char* source;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1 2", "line 1: unknown command 'jump'"},
        {"quit\ntap 1", "line 2: tap needs X Y"},
        {"tap 1 2 3", "line 1: tap needs X Y"},
        {"tap one 2", "line 1: 'one' is not a number"},
        {"tap 1 nan", "line 1: 'nan' is not a number"},
        {"tap 1 \"2\"", "line 1: '2' is not a number"},
        {"tap \"\"", "line 1: tap needs a text to look for"},
        {"tap Launch", "line 1: tap needs X Y"},
        {"tap \"Land\" \"Zone\"",
         "line 1: tap by caption reads tap \"TEXT\", tap \"TEXT\" in \"TEXT\" or tap \"TEXT\" if shown"},
        {"tap \"Land\" in Zone",
         "line 1: tap by caption reads tap \"TEXT\", tap \"TEXT\" in \"TEXT\" or tap \"TEXT\" if shown"},
        {"tap \"Land\" in \"\"", "line 1: tap needs a text to look for"},
        {"drag 1 2 3", "line 1: drag needs X1 Y1 X2 Y2"},
        {"point 1", "line 1: point needs X Y"},
        {"key", "line 1: key needs one key name"},
        {"key hyperspace", "line 1: unknown key 'hyperspace'"},
        {"text hello", "line 1: text needs one quoted string"},
        {"text \"open", "line 1: unterminated quoted text"},
        {"text \"ends in escape\\", "line 1: unterminated quoted text"},
        {"wait", "line 1: wait needs a number of seconds"},
        {"wait -1", "line 1: wait needs a non-negative number of seconds"},
        {"wait 1e999", "line 1: '1e999' is not a number"},
        {"screenshot", "line 1: screenshot needs one file name"},
        {"screenshot \"\"", "line 1: screenshot needs one file name"},
        {"quit now", "line 1: quit takes nothing after it"},
        {"check now", "line 1: check takes nothing after it"},
        {"tap \"Save\" in \"Slot\" if",
         "line 1: tap by caption reads tap \"TEXT\", tap \"TEXT\" in \"TEXT\" or tap \"TEXT\" if shown"},
        {"tap \"Save\" if shown in \"Slot\"",
         "line 1: tap by caption reads tap \"TEXT\", tap \"TEXT\" in \"TEXT\" or tap \"TEXT\" if shown"},
        {"tap \"Save\" in \"Slot\" if \"shown\"",
         "line 1: tap by caption reads tap \"TEXT\", tap \"TEXT\" in \"TEXT\" or tap \"TEXT\" if shown"},
        {"burst now", "line 1: burst takes nothing after it"},
        {"tap 1 2\nend", "line 2: end without a burst"},
        {"burst\ntap 1 2\nwait 0.1\nend", "line 3: wait inside a burst"},
        {"burst\nburst\nend", "line 2: burst inside a burst"},
        {"burst\ntap 1 2\n", "line 2: a burst not closed by end"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.source, &error)) << c.source;
        EXPECT_EQ(error, c.message) << c.source;
        // Holds even where earlier lines were valid: in "quit\ntap 1" the quit is not kept.
        EXPECT_TRUE(script.commands().empty());
    }
}

TEST(InputScript, MissingFileIsAnError) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.loadFile("/nonexistent/script.txt", &error));
    // There is no line to blame, so the message names the path instead.
    EXPECT_EQ(error, "cannot read input script /nonexistent/script.txt");
}

TEST(InputScript, PointRestsThePointerWithoutPressing) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("point 12 34.5\n", &error)) << error;
    ASSERT_EQ(script.commands().size(), 1u);
    // A kind of its own, apart from kTap, though both keep their position in x1 and y1.
    EXPECT_EQ(script.commands()[0].kind, Command::kPoint);
    EXPECT_FLOAT_EQ(script.commands()[0].x1, 12);
    EXPECT_FLOAT_EQ(script.commands()[0].y1, 34.5f);
}

// A tap beside another caption may be passed over when not shown, and
// `check` stands alone on its line.
TEST(InputScript, ReadsATapBesideACaptionIfShownAndTheCheck) {
    InputScript script;
    std::string error;
    // The # inside the quotes belongs to the caption; it doesn't start a comment there. The "in"
    // and "if shown" parts can be combined in this order, filling both within and optional.
    ASSERT_TRUE(script.parse("tap \"Save\" in \"Empty Slot #1\" if shown\ncheck\n", &error)) << error;
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].kind, Command::kTapText);
    EXPECT_EQ(c[0].text, "Save");
    EXPECT_EQ(c[0].within, "Empty Slot #1");
    EXPECT_TRUE(c[0].optional);
    EXPECT_EQ(c[1].kind, Command::kCheck);
    EXPECT_EQ(c[1].line, 2);
}
