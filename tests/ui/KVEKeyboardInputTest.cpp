// The on-screen keyboard in a running scene: keys tapped on screen and
// typed on the real keyboard, the length limit, shift, delete, save and
// cancel, and the touches it must not take as taps.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "ui/widgets/KVETextInputDelegate.h"
#include "ui/widgets/KWGKeyboardInput.h"
#include "platform/KeyCodeTable.h"

namespace {

using engine::CCMenu;
using engine::CCMenuItemSprite;

// Key codes as pressKey takes them. Letters and digits are passed as their upper-case characters,
// so pressKey('M') types m unless shift is on.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;
constexpr int kSpace = 32;

// Records what the keyboard tells the screen, in order.
class RecordingDelegateKeyboardInput : public KVETextInputDelegate {
public:
    // The text goes into the event itself, so a single comparison of events checks both what was
    // reported and in which order.
    void onTextEntered(const std::string& text) override { events.push_back("entered " + text); }
    std::string getCurrentText() override { return std::string(); }
    void onKeyboardClosed() override { events.push_back("closed"); }

    std::vector<std::string> events;
};

// Puts a fresh keyboard on the stage for each test and holds its own reference to it. Closing
// takes the keyboard off the stage, and that reference is what lets a test still read its text and
// parent afterwards.
class KVEKeyboardInputTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        keyboard = KWGKeyboardInput::create();
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs,
        // which is why TearDown checks for null.
        ASSERT_NE(keyboard, nullptr) << "the keyboard's pictures or fonts are missing";
        keyboard->retain();
        // The recorder is a member of the fixture, so it outlives the keyboard's time on stage.
        keyboard->setDelegate(&screen);
        show(keyboard, 99);
        frame();
    }

    void TearDown() override {
        if (keyboard != nullptr) keyboard->release();
        UiTest::TearDown();
    }

    // The visible key whose caption reads caption; null when none.
    CCMenuItemSprite* key(const std::string& caption) {
        // Looks exactly two levels down: menus on the keyboard, items in a menu, labels on an
        // item. Hidden menus are skipped and the comparison is case-sensitive, so "q" is found
        // only while the lower-case rows show and "Q" only while the upper-case ones do.
        for (CCMenu* menu : uitest::childrenOf<CCMenu>(keyboard)) {
            if (!menu->isVisible()) continue;
            for (CCMenuItemSprite* item : uitest::childrenOf<CCMenuItemSprite>(menu)) {
                for (engine::CCLabelBMFont* label : uitest::childrenOf<engine::CCLabelBMFont>(item)) {
                    if (caption == label->getString()) return item;
                }
            }
        }
        return nullptr;
    }

    // The assertion returns from this helper only. A missing key fails the test and sends no tap,
    // but the test body carries on.
    void tapKey(const std::string& caption) {
        CCMenuItemSprite* item = key(caption);
        ASSERT_NE(item, nullptr) << "no visible key " << caption;
        tap(uitest::worldCentre(item));
    }

    std::string text() { return keyboard->currentText(); }

    // Shift swaps three pairs of rows whose tags run on from the two base tags. In each pair
    // exactly one row may be visible, and once that is checked the first upper row answers for all
    // three.
    bool upperCaseShown() {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(keyboard->getChildByTag(KVEKeyboardInput::kLowerRowTag + i)->isVisible(),
                      keyboard->getChildByTag(KVEKeyboardInput::kUpperRowTag + i)->isVisible());
        }
        return keyboard->getChildByTag(KVEKeyboardInput::kUpperRowTag)->isVisible();
    }

    bool onStage() { return keyboard->getParent() != nullptr; }

    RecordingDelegateKeyboardInput screen;
    KWGKeyboardInput* keyboard = nullptr;
};

TEST_F(KVEKeyboardInputTest, TappedKeysTypeTheirCharacters) {
    for (const char* caption : {"k", "7", "-", "'", "."}) tapKey(caption);
    tapKey("SPACE");
    tapKey("z");
    EXPECT_EQ(text(), "k7-'. z");
}

// The digit uses up the shift although it has no upper case, so the first shift affects only "4".
// The second gives "Q" and is spent before "q". The third is undone by tapping the key again, now
// captioned "SHIFT", so "e" stays lower-case.
TEST_F(KVEKeyboardInputTest, ShiftHoldsForOneKeyOfAnyKind) {
    tapKey("shift");
    EXPECT_TRUE(upperCaseShown());
    EXPECT_EQ(keyboard->getShiftState(), KVEKeyboardInput::kShiftUpper);
    tapKey("4");
    EXPECT_FALSE(upperCaseShown());
    EXPECT_EQ(keyboard->getShiftState(), KVEKeyboardInput::kShiftLower);
    tapKey("shift");
    tapKey("Q");
    tapKey("q");
    tapKey("shift");
    tapKey("SHIFT");
    EXPECT_FALSE(upperCaseShown());
    tapKey("e");
    EXPECT_EQ(text(), "4Qqe");
    // The reported shift key has to be the one visible now, since key() passes over hidden menus.
    EXPECT_EQ(keyboard->getShiftKey(), key("shift"));
}

TEST_F(KVEKeyboardInputTest, DeleteDropsTheLastCharacterAndNothingWhenEmpty) {
    keyboard->setText("ab");
    tapKey("DEL");
    EXPECT_EQ(text(), "a");
    tapKey("DEL");
    // This third delete meets an empty text and must leave it empty.
    tapKey("DEL");
    EXPECT_EQ(text(), "");
}

// The limit is exact: a text at the limit takes nothing more, whichever way
// the character comes.
TEST_F(KVEKeyboardInputTest, TextNeverGrowsPastTheLimit) {
    // The table below is written for this default limit, so a different one stops the test here.
    ASSERT_EQ(keyboard->getMaxLength(), 25);
    struct Case {
        int startLength;
        const char* how;
        size_t expected;
        bool noted;  // the refused key says the limit where the name is typed
    };
    // Only added characters are limited: setText may exceed the limit, and a text of 26 stays at
    // 26. A typed run is cut rather than refused whole: 23 characters plus "abc" take a and b to
    // reach 25, and the refused c brings up the note.
    const Case cases[] = {
        {24, "key", 25, false},     {25, "key", 25, true},   {26, "key", 26, true},
        {24, "space", 25, false},   {25, "space", 25, true}, {24, "hardware", 25, false},
        {25, "hardware", 25, true}, {23, "typed", 25, true}, {25, "typed", 25, true},
    };
    for (const Case& c : cases) {
        // The cases share one keyboard. A case that expects no note may follow one that raised it,
        // so the note also has to disappear again.
        keyboard->setText(std::string(static_cast<size_t>(c.startLength), 'x'));
        const std::string how = c.how;
        if (how == "key") tapKey("m");
        if (how == "space") tapKey("SPACE");
        if (how == "hardware") pressKey('M');
        if (how == "typed") engine::CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("abc", 3);
        EXPECT_EQ(text().size(), c.expected) << c.startLength << " then " << c.how;
        engine::CCNode* note = keyboard->getChildByTag(KVEKeyboardInput::kLengthNoteTag);
        // The note may be absent or present but hidden; both count as not noted.
        EXPECT_EQ(note != nullptr && note->isVisible(), c.noted) << c.startLength << " then " << c.how;
        if (note != nullptr) {
            EXPECT_STREQ(static_cast<engine::CCLabelBMFont*>(note)->getString(), "At most 25 characters.");
        }
    }
}

TEST_F(KVEKeyboardInputTest, NoLimitWhenTheLimitIsNotPositive) {
    // The limit is lifted before the text is set, and 40 characters plus one give 41, well past
    // the default of 25.
    keyboard->setMaxLength(-1);
    keyboard->setText(std::string(40, 'x'));
    tapKey("y");
    EXPECT_EQ(text().size(), 41u);
}

TEST_F(KVEKeyboardInputTest, HardwareKeysTypeLikeTheKeysOnScreen) {
    // Ten codes give eight characters. 96 + 2 types 2 just as the digit key would, 189, 190 and
    // 186 type the dash, the full stop and the apostrophe, and 37 and the scroll key type nothing.
    const int codes[] = {'H', 'I', kSpace, '4', 96 + 2, 189, 190, 186, 37, platform::KeyCodeTable::kScrollUp};
    for (int code : codes) pressKey(code);
    EXPECT_EQ(text(), "hi 42-.'");
    pressKey(kBackspace);
    EXPECT_EQ(text(), "hi 42-.");
    // Shift tapped on screen applies to the next hardware key as well, and that key uses it up.
    tapKey("shift");
    pressKey('J');
    EXPECT_EQ(text(), "hi 42-.J");
    EXPECT_FALSE(upperCaseShown());
}

TEST_F(KVEKeyboardInputTest, TypedTextKeepsItsCaseAndSkipsWhatTheKeysCannotType) {
    engine::CCIMEDispatcher* ime = engine::CCIMEDispatcher::sharedDispatcher();
    EXPECT_EQ(ime->getAttachedDelegate(), keyboard);
    // Typed text brings its own case, so A stays upper-case with shift off. The two marks at the
    // end are dropped without losing the characters before them.
    ime->dispatchInsertText("Ab c!?", 6);
    EXPECT_EQ(text(), "Ab c");
    ime->dispatchDeleteBackward();
    EXPECT_EQ(text(), "Ab ");
}

// On a desktop a key comes as its key code and then, in the same frame, as
// its text: one character. Text with no key (another script, a paste) types
// whole; the limit counts characters, not bytes; delete takes a whole one.
TEST_F(KVEKeyboardInputTest, TypedTextOfAnyScriptTypesOnceWithinTheLimit) {
    engine::CCIMEDispatcher* ime = engine::CCIMEDispatcher::sharedDispatcher();
    // In the first two cases the key code types the character and the text event must add nothing.
    // In the "bad" case a UTF-8 sequence cut short after two bytes and a trailing control
    // character are both dropped. The run of Я stops at 25 characters, which is 50 bytes.
    const struct {
        int key;           // pressed first in the same frame; 0 = none
        const char* text;  // the text event
        const char* typed;
    } cases[] = {
        {'A', "a", "a"},
        {kSpace, " ", " "},
        {0, "Жук", "Жук"},
        {0, "Ζωή Ørsted", "Ζωή Ørsted"},
        {0, "bad\xE2\x82 end\x7F", "bad end"},
        {0, "ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ", "ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ"},
    };
    // No frame() separates the cases, so a text event already matched to its key must not cost the
    // next case its own text.
    for (const auto& c : cases) {
        keyboard->setText("");
        keyboard->setMaxLength(25);
        if (c.key != 0) pressKey(c.key);
        // The length passed here is in bytes, unlike the keyboard's limit.
        ime->dispatchInsertText(c.text, static_cast<int>(std::strlen(c.text)));
        EXPECT_EQ(text(), c.typed) << c.text;
    }
    // Both letters take two bytes in UTF-8, so a delete that removed a single byte would leave
    // half a letter behind.
    keyboard->setText("Łó");
    pressKey(kBackspace);
    EXPECT_EQ(text(), "Ł");
    // A key's text in a later frame is a second character.
    keyboard->setText("");
    pressKey('A');
    frame();
    ime->dispatchInsertText("a", 1);
    EXPECT_EQ(text(), "aa");
}

// With the system keyboard up every key comes twice, as text and as a key
// code; it must be typed once.
TEST_F(KVEKeyboardInputTest, KeyCodesDoNotTypeTwiceWhileTheSystemKeyboardShows) {
    engine::CCIMEDispatcher* ime = engine::CCIMEDispatcher::sharedDispatcher();
    engine::CCIMEKeyboardNotificationInfo info{};
    // From here until the hide notice only the text events count: "a" is typed and deleted, "b" is
    // typed, and the key codes sent after each of them are ignored. After the notice the key code
    // for C types again, giving "bc".
    ime->dispatchKeyboardDidShow(info);
    ime->dispatchInsertText("a", 1);
    pressKey('A');
    ime->dispatchDeleteBackward();
    pressKey(kBackspace);
    ime->dispatchInsertText("b", 1);
    pressKey('B');
    EXPECT_EQ(text(), "b");
    ime->dispatchKeyboardDidHide(info);
    pressKey('C');
    EXPECT_EQ(text(), "bc");
}

TEST_F(KVEKeyboardInputTest, SaveReportsTheTextThenTheCloseAndLeaves) {
    keyboard->setText("Vega");
    tapKey("save");
    EXPECT_EQ(screen.events, (std::vector<std::string>{"entered Vega", "closed"}));
    EXPECT_FALSE(onStage());
    // Gone from the stage, it hears no more keys.
    pressKey('X');
    EXPECT_EQ(text(), "Vega");
    // Leaving the stage also gives up the text input, which the keyboard holds while it is shown.
    EXPECT_EQ(engine::CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
}

TEST_F(KVEKeyboardInputTest, EveryWayToCloseReportsOnce) {
    struct Case {
        const char* how;
        std::vector<std::string> expected;
    };
    // Enter acts like the save key and reports the text first. The other three drop the text and
    // report only the close.
    const Case cases[] = {
        {"cancel", {"closed"}},
        {"back", {"closed"}},
        {"escape", {"closed"}},
        {"enter", {"entered Io", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case closes the keyboard, so the next one needs a new one. The old reference is
        // given up first and the new one retained, which leaves TearDown exactly one to release.
        if (!onStage()) {
            keyboard->release();
            keyboard = KWGKeyboardInput::create();
            keyboard->retain();
            keyboard->setDelegate(&screen);
            show(keyboard, 99);
        }
        screen.events.clear();
        keyboard->setText("Io");
        const std::string how = c.how;
        if (how == "cancel") tapKey("cancel");
        if (how == "back") backKey();
        if (how == "escape") pressKey(kEscape);
        if (how == "enter") pressKey(kEnter);
        EXPECT_EQ(screen.events, c.expected);
        EXPECT_FALSE(onStage());
    }
}

TEST_F(KVEKeyboardInputTest, ClosesWithoutADelegate) {
    keyboard->setDelegate(nullptr);
    tapKey("save");
    EXPECT_FALSE(onStage());
}

TEST_F(KVEKeyboardInputTest, KeysWithoutACodeChangeNothing) {
    keyboard->setText("ok");
    // Covers a null sender, then a sender with no user object, then one whose user object is a
    // sprite. None of them may type, close the keyboard or crash.
    keyboard->onKeyTapped(nullptr);
    keyboard->onSpecialKeyTapped(nullptr);
    engine::CCNode* bare = engine::CCNode::create();
    keyboard->onKeyTapped(bare);
    bare->setUserObject(engine::CCSprite::create());
    keyboard->onSpecialKeyTapped(bare);
    EXPECT_EQ(text(), "ok");
    EXPECT_TRUE(onStage());
}

TEST_F(KVEKeyboardInputTest, HoversAreNotTaps) {
    // Covers a character key, a key that would close the keyboard and one that would swap the
    // rows, because each would leave a different trace if a hover counted as a tap.
    hover(uitest::worldCentre(key("a")));
    hover(uitest::worldCentre(key("save")));
    hover(uitest::worldCentre(key("shift")));
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(upperCaseShown());
    EXPECT_TRUE(onStage());
    EXPECT_TRUE(screen.events.empty());
}

// The backdrop takes the taps the keys leave, so the screen below never
// sees them.
TEST_F(KVEKeyboardInputTest, TapsBesideTheKeysDoNotReachTheScreenBelow) {
    uitest::TapListener listener;
    CCMenuItemSprite* button =
        CCMenuItemSprite::create(engine::CCSprite::createWithSpriteFrameName("clear.png"), nullptr, nullptr, &listener,
                                 menu_selector(uitest::TapListener::onTap));
    // The button is stretched over the whole 1024 by 768 screen, so a tap the backdrop let through
    // would land on it wherever it fell.
    button->setContentSize(engine::CCSize(1024, 768));
    CCMenu* below = CCMenu::create(button, nullptr);
    show(below, 0);
    frame();
    // Two points near opposite corners, clear of the keys.
    tap(20, 20);
    tap(1000, 740);
    EXPECT_TRUE(listener.taps.empty());
    EXPECT_TRUE(onStage());
}

}  // namespace
