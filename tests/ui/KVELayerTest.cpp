// The screen layer base: the dialog protocol, the back key, in-place text
// editing and the attached scroll view with its keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVELayer.h"
#include "platform/KeyCodeTable.h"

namespace uitest {
namespace {

using engine::CCLabelBMFont;
using engine::CCPoint;
using engine::CCSize;

using Result = std::pair<int, int>;

// The least a screen adds: a bare dialog node, and a record of what the
// hooks heard.
class ProbeLayer : public KVELayer {
public:
    // The layer comes back autoreleased. A caller that needs it after it leaves the stage has to
    // retain it.
    static ProbeLayer* create() {
        auto* layer = new ProbeLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }

    // Button names and texts are ignored, as the tests look only at the id and the node. Closing
    // comes first because closeDialog sets the id back to 0 and drops the current node; run later,
    // it would wipe out the new dialog.
    void showDialog(int id, const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&, engine::CCNode* parent) override {
        closeDialog();
        setDialogId(id);
        setDialogNode(engine::CCLayer::create());
        parent->addChildWithZ(getDialogNode(), 9999);
    }

    // Also notes whether touches and keys were on at the moment of the call. The three vectors
    // grow together, so the same index in each belongs to the same result.
    void onDialogResult(int dialogId, int result) override {
        results.emplace_back(dialogId, result);
        touchesOnDuringResult.push_back(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
        keysOnDuringResult.push_back(isKeyboardEnabled());
    }

    // Stores the text as it stood at each report, so the size of edits is the number of reports.
    void onTextEdited() override { edits.push_back(getEditText()); }

    std::vector<Result> results;
    std::vector<bool> touchesOnDuringResult;
    std::vector<bool> keysOnDuringResult;
    std::vector<std::string> edits;
};

// Shows a bare ProbeLayer with input switched on. The layer starts without children, which lets
// the tests use its child count to prove that something was added or removed.
class KVELayerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        layer = ProbeLayer::create();
        show(layer);
        // Switches on touches, the keyboard and the keypad together; the typed keys and the back
        // key in the tests depend on it.
        layer->setInputEnabled(true);
    }

    // A body label at (100, 200), tagged, on the layer.
    CCLabelBMFont* addLabel(const char* text, int tag, int z = 3) {
        CCLabelBMFont* label = CCLabelBMFont::create(text, "fonts/kvx_font_body.fnt");
        label->setAnchorPoint(CCPoint(0, 0));
        label->setPosition(CCPoint(100, 200));
        layer->addChild(label, z, tag);
        return label;
    }

    // A key as the platform sends it: down, then up.
    void type(int keyCode) { pressKey(keyCode); }

    ProbeLayer* layer = nullptr;
};

// Dialogs ----------------------------------------------------------------------

TEST_F(KVELayerTest, EachButtonDeliversItsResultAndClosesTheDialog) {
    struct Case {
        void (KVELayer::*button)(engine::CCObject*);
        int result;
    };
    const Case cases[] = {{&KVELayer::onDialogYes, 1}, {&KVELayer::onDialogNo, 2}, {&KVELayer::onDialogCancel, -1}};
    for (const Case& c : cases) {
        layer->results.clear();
        layer->showDialog(7, "btn_yes", "btn_no", "", "Title", "Message", "", layer);
        // ProbeLayer's showDialog has set this node, and the button handler must clear it again,
        // so it is read before the button is pressed.
        engine::CCLayer* dialog = layer->getDialogNode();
        ASSERT_NE(dialog, nullptr);
        (layer->*c.button)(nullptr);
        EXPECT_EQ(layer->results, std::vector<Result>({{7, c.result}}));
        EXPECT_EQ(layer->getDialogId(), 0);
        EXPECT_EQ(layer->getDialogNode(), nullptr);
        EXPECT_EQ(layer->getChildrenCount(), 0u) << "the dialog node left the screen";
    }
}

TEST_F(KVELayerTest, InputIsOffWhileTheScreenAnswersAndOnAfterwards) {
    layer->showDialog(3, "btn_yes", "", "", "", "", "", layer);
    layer->onDialogYes(nullptr);
    // Exactly one result has to be recorded before the first entries are read.
    ASSERT_EQ(layer->touchesOnDuringResult.size(), 1u);
    // Both switches are off inside onDialogResult, so no touch or key can arrive while the screen
    // is still dealing with the answer. They are on again by the time the button handler returns.
    EXPECT_FALSE(layer->touchesOnDuringResult[0]);
    EXPECT_FALSE(layer->keysOnDuringResult[0]);
    EXPECT_TRUE(touchesDispatched());
    EXPECT_TRUE(layer->isKeyboardEnabled());
    EXPECT_TRUE(layer->isKeypadEnabled());
}

TEST_F(KVELayerTest, WithoutAutoCloseTheDialogStaysOnScreen) {
    // Auto close governs only the node: the result is still delivered and the id still returns to
    // 0.
    layer->setDialogAutoClose(false);
    layer->showDialog(7, "btn_yes", "btn_no", "", "", "", "", layer);
    engine::CCLayer* dialog = layer->getDialogNode();
    layer->onDialogNo(nullptr);
    EXPECT_EQ(layer->results, std::vector<Result>({{7, 2}}));
    EXPECT_EQ(layer->getDialogId(), 0);
    EXPECT_EQ(layer->getDialogNode(), dialog);
    EXPECT_EQ(dialog->getParent(), layer);
    // The next dialog clears the old node away.
    layer->showDialog(8, "btn_yes", "", "", "", "", "", layer);
    frame();
    EXPECT_EQ(layer->getDialogId(), 8);
    EXPECT_NE(layer->getDialogNode(), dialog);
}

TEST_F(KVELayerTest, CloseDialogGivesNoResultEvenWithoutAutoClose) {
    layer->setDialogAutoClose(false);
    layer->showDialog(5, "btn_yes", "", "", "", "", "", layer);
    // Unlike the three buttons, this clears the id and the node without calling onDialogResult.
    layer->closeDialog();
    EXPECT_TRUE(layer->results.empty());
    EXPECT_EQ(layer->getDialogId(), 0);
    EXPECT_EQ(layer->getDialogNode(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(KVELayerTest, TheBackKeyCancelsOnlyAnOpenDialog) {
    // Of the three presses only the middle one finds a dialog open. It gives -1, the same result
    // as the cancel button, and closes the dialog, so the last press adds nothing.
    backKey();
    EXPECT_TRUE(layer->results.empty());
    layer->showDialog(4, "btn_yes", "btn_no", "", "", "", "", layer);
    backKey();
    EXPECT_EQ(layer->results, std::vector<Result>({{4, -1}}));
    backKey();
    EXPECT_EQ(layer->results.size(), 1u);
}

TEST_F(KVELayerTest, TheInputSwitchIsGlobal) {
    layer->setInputEnabled(false);
    EXPECT_FALSE(touchesDispatched());
    EXPECT_FALSE(layer->isKeyboardEnabled());
    EXPECT_FALSE(layer->isKeypadEnabled());
    layer->showDialog(2, "btn_yes", "", "", "", "", "", layer);
    backKey();
    EXPECT_TRUE(layer->results.empty()) << "the back key is off with the rest";
    // The touch switch belongs to the shared dispatcher and not to this layer, so it is turned
    // back on before the test ends.
    layer->setInputEnabled(true);
    EXPECT_TRUE(touchesDispatched());
}

// Counts the touches that reach it, behind the screen.
class CountingLayer : public engine::CCLayer {
public:
    void registerWithTouchDispatcher() override {
        // Targeted delegates are asked in rising order of priority, so 100 puts this layer behind
        // the screen. The last argument makes it swallow the touches it claims.
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 100, true);
    }
    // A hover arrives as a touch marked as such. The conditional picks which of the two counters
    // to raise.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent*) override {
        (touch->isHover() ? hovers : taps) += 1;
        return true;
    }
    int taps = 0;
    int hovers = 0;
};

TEST_F(KVELayerTest, AScreenTakingTouchesLetsHoversPass) {
    auto* below = new CountingLayer();
    below->init();
    below->autorelease();
    show(below, -1);
    below->setTouchEnabled(true);
    // One by one mode is what allows a layer to claim a single touch and keep it from the layers
    // behind.
    layer->setTouchMode(engine::kCCTouchesOneByOne);
    layer->setTouchEnabled(true);
    hover(300, 300);
    tap(300, 300);
    // The layer behind hears the hover but not the tap, so the screen has to turn hovers down
    // while it claims taps.
    EXPECT_EQ(below->hovers, 1);
    EXPECT_EQ(below->taps, 0) << "the screen claimed the tap";
}

// Text editing -----------------------------------------------------------------

TEST_F(KVELayerTest, BeginningAnEditAddsTheFrameAndTheBlinkingCursor) {
    CCLabelBMFont* label = addLabel("Kestrel", 30);
    ASSERT_TRUE(layer->beginTextEditByTag(30));
    EXPECT_TRUE(layer->isEditing());
    EXPECT_EQ(layer->getEditTag(), 30);
    EXPECT_EQ(layer->getEditText(), "Kestrel");
    // The cursor starts behind the last character, so it equals the length of the text.
    EXPECT_EQ(layer->getCursor(), 7);

    auto* frameNode = dynamic_cast<engine::extension::CCScale9Sprite*>(layer->getChildByTag(kKVEEditFrameTag));
    ASSERT_NE(frameNode, nullptr);
    EXPECT_EQ(frameNode->getZOrder(), 4);
    // The frame reaches 12 beyond the label on every side: 100 - 12 = 88, 200 - 12 = 188, and 24
    // more in width and height.
    EXPECT_FLOAT_EQ(frameNode->getPosition().x, 88);
    EXPECT_FLOAT_EQ(frameNode->getPosition().y, 188);
    EXPECT_FLOAT_EQ(frameNode->getContentSize().width, label->getContentSize().width + 24);
    EXPECT_FLOAT_EQ(frameNode->getContentSize().height, label->getContentSize().height + 24);

    auto* cursor = dynamic_cast<CCLabelBMFont*>(layer->getChildByTag(kKVECursorLabelTag));
    ASSERT_NE(cursor, nullptr);
    // The cursor is a second label that repeats the whole text with a bar at the end, in the same
    // font. That puts the bar right after the last character without measuring the text.
    EXPECT_STREQ(cursor->getString(), "Kestrel|");
    EXPECT_EQ(cursor->getZOrder(), 2);
    // Four to the right of the label's own 100.
    EXPECT_FLOAT_EQ(cursor->getPosition().x, 104);
    EXPECT_STREQ(cursor->getFontFile(), label->getFontFile());
    const int before = cursor->getOpacity();
    advance(0.3f);
    EXPECT_LT(cursor->getOpacity(), before) << "the cursor blinks";
}

// While a label is edited in place the text input is held, so the
// platform leaves Escape to the editor instead of making it the back key.
TEST_F(KVELayerTest, AnEditHoldsTheTextInputUntilItEnds) {
    engine::CCIMEDispatcher* ime = engine::CCIMEDispatcher::sharedDispatcher();
    addLabel("Kestrel", 30);
    ASSERT_EQ(ime->getAttachedDelegate(), nullptr);
    ASSERT_TRUE(layer->beginTextEditByTag(30));
    EXPECT_NE(ime->getAttachedDelegate(), nullptr);
    // Tag -1 ends the current edit, and with it the hold on the text input.
    layer->beginTextEditByTag(-1);
    EXPECT_EQ(ime->getAttachedDelegate(), nullptr);
}

TEST_F(KVELayerTest, BeginTextEditByTagRefusesWhatIsNotALabel) {
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName("clear.png");
    layer->addChild(sprite, 0, 41);
    // No node has tag 40, and the node with tag 41 is a sprite. Both are refused before a frame is
    // added.
    EXPECT_FALSE(layer->beginTextEditByTag(40));
    EXPECT_FALSE(layer->beginTextEditByTag(41));
    EXPECT_FALSE(layer->isEditing());
    EXPECT_EQ(layer->getChildByTag(kKVEEditFrameTag), nullptr);
    // Ending an edit that never began changes nothing visible.
    EXPECT_TRUE(layer->beginTextEditByTag(-1));
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(KVELayerTest, TypedKeysFollowShiftAndTheKeyTable) {
    CCLabelBMFont* label = addLabel("", 30);
    // This form takes the label and the starting text directly instead of finding them by tag.
    ASSERT_TRUE(layer->beginTextEdit(30, label, ""));
    // Shift counts for as long as it is held, so the same code 65 types A before the release and a
    // after it.
    keyDown(16);
    type(65);   // "A"
    keyUp(16);  // releases shift; types nothing
    type(65);   // "a"
    // In order these type a space, 0, 9, z, a comma, a dash and a full stop. With the two letters
    // before them that makes nine characters, which is also where the cursor ends up.
    for (int key : {32, 48, 57, 90, 188, 189, 190}) {
        type(key);
    }
    EXPECT_EQ(layer->getEditText(), "Aa 09z,-.");
    EXPECT_STREQ(label->getString(), "Aa 09z,-.");
    EXPECT_STREQ(static_cast<CCLabelBMFont*>(layer->getChildByTag(kKVECursorLabelTag))->getString(), "Aa 09z,-.|");
    EXPECT_EQ(layer->getCursor(), 9);
}

TEST_F(KVELayerTest, AnUnmappedKeyStillRedrawsAndReports) {
    CCLabelBMFont* label = addLabel("ab", 30);
    ASSERT_TRUE(layer->beginTextEditByTag(30));
    // The edit keeps its own copy of the text. A key that types nothing still writes that copy
    // back to the label and fits the frame to it, so the foreign string disappears.
    label->setString("changed behind our back");
    type(59);
    EXPECT_EQ(layer->getEditText(), "ab");
    EXPECT_STREQ(label->getString(), "ab");
    EXPECT_EQ(layer->edits, std::vector<std::string>({"ab"}));
    const CCSize frameSize = layer->getChildByTag(kKVEEditFrameTag)->getContentSize();
    EXPECT_FLOAT_EQ(frameSize.width, label->getContentSize().width + 24);
}

TEST_F(KVELayerTest, TheLimitLetTheTextEndOneOver) {
    CCLabelBMFont* label = addLabel("", 30);
    layer->setMaxTextLength(3);
    ASSERT_TRUE(layer->beginTextEdit(30, label, ""));
    // A key is taken as long as the text is not already longer than the limit. With a limit of 3,
    // d still goes in at length 3, and e and f are refused at length 4.
    for (int key : {65, 66, 67, 68, 69, 70}) {
        type(key);
    }
    EXPECT_EQ(layer->getEditText(), "abcd");
    EXPECT_EQ(layer->edits.size(), 4u) << "a refused key does not report an edit";
}

TEST_F(KVELayerTest, BackspaceErasesBeforeTheCursorAndIsSafeOnEmptyText) {
    CCLabelBMFont* label = addLabel("xyz", 30);
    ASSERT_TRUE(layer->beginTextEditByTag(30));
    // Backspace acts on the press alone, without waiting for the release.
    keyDown(8);
    EXPECT_EQ(layer->getEditText(), "xy");
    EXPECT_STREQ(label->getString(), "xy");
    EXPECT_EQ(layer->getCursor(), 2);
    keyDown(8);
    keyDown(8);
    // Four presses meet three characters, so this last one finds the text empty. The cursor stays
    // at 0 and does not fall to -1, the value that means no edit is running.
    keyDown(8);
    EXPECT_EQ(layer->getEditText(), "");
    EXPECT_EQ(layer->getCursor(), 0);
}

TEST_F(KVELayerTest, KeysDoNothingOnceTheEditEnds) {
    CCLabelBMFont* label = addLabel("Vega", 30);
    ASSERT_TRUE(layer->beginTextEditByTag(30));
    ASSERT_TRUE(layer->beginTextEditByTag(-1));
    EXPECT_FALSE(layer->isEditing());
    // Both the tag and the cursor read -1 while nothing is being edited.
    EXPECT_EQ(layer->getEditTag(), -1);
    EXPECT_EQ(layer->getCursor(), -1);
    type(65);
    keyDown(8);
    EXPECT_STREQ(label->getString(), "Vega");
    // The frame and cursor are the screen's to remove.
    EXPECT_NE(layer->getChildByTag(kKVEEditFrameTag), nullptr);
    EXPECT_NE(layer->getChildByTag(kKVECursorLabelTag), nullptr);
}

// Scroll view ------------------------------------------------------------------

class KVELayerScrollTest : public KVELayerTest {
protected:
    // Content 1000 high in a 400 x 300 area with margins 10 and 20: a view
    // of 360 x 280 whose lowest offset is -720.
    engine::CCLayer* fitContent() {
        engine::CCLayer* content = engine::CCLayer::create();
        content->setContentSize(CCSize(360, 1000));
        // The first margin is the vertical one and the second the horizontal one: 300 - 2 * 10 =
        // 280 high, 400 - 2 * 20 = 360 wide, placed at (20, 10).
        layer->fitScrollView(content, CCSize(400, 300), 10, 20);
        return content;
    }
};

TEST_F(KVELayerScrollTest, FittingAttachesOnceShowingTheTopThenResetsInPlace) {
    engine::CCLayer* content = fitContent();
    CCScrollViewHover* view = layer->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(layer->isScrollViewAttached());
    EXPECT_EQ(view->getParent(), layer);
    EXPECT_EQ(view->getContainer(), content);
    EXPECT_FLOAT_EQ(view->getViewSize().width, 360);
    EXPECT_FLOAT_EQ(view->getViewSize().height, 280);
    EXPECT_FLOAT_EQ(view->getPosition().x, 20);
    EXPECT_FLOAT_EQ(view->getPosition().y, 10);
    // The offset is the view height less the content height, 280 - 1000. Content is measured from
    // its bottom edge, so the lowest offset is the one that shows the top.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -720);

    // The second fit must keep the same view and only resize and reposition it: 400 - 500 gives
    // the new offset of -100.
    content->setContentSize(CCSize(360, 500));
    layer->fitScrollView(content, CCSize(400, 400), 0, 0);
    EXPECT_EQ(layer->getScrollView(), view);
    EXPECT_FLOAT_EQ(view->getViewSize().height, 400);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -100);
}

TEST_F(KVELayerScrollTest, ScrollKeysMoveTheAttachedViewWithinItsOffsets) {
    constexpr int kUp = platform::KeyCodeTable::kScrollUp;
    constexpr int kDown = platform::KeyCodeTable::kScrollDown;
    fitContent();
    CCScrollViewHover* view = layer->getScrollView();
    struct Case {
        int key;
        float from;
        float expected;
    };
    // A key moves the offset by 25 and the result is held between -720 and 0. Down from -10 would
    // reach 15 and stops at 0; up from -710 would reach -735 and stops at -720. Codes 13 and 33
    // are not scroll keys and move nothing.
    const Case cases[] = {
        {kDown, -10, 0},   {kDown, 0, 0},     {kDown, -100, -75}, {kUp, -100, -125},
        {kUp, -710, -720}, {kUp, -720, -720}, {13, -100, -100},   {33, -100, -100},
    };
    for (const Case& c : cases) {
        // Set without animation, so the key starts from exactly this offset.
        view->setContentOffset(CCPoint(0, c.from), false);
        type(c.key);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.expected) << "key " << c.key << " from " << c.from;
    }
}

TEST_F(KVELayerScrollTest, AViewNotMarkedAttachedIgnoresTheKeys) {
    engine::CCLayer* content = engine::CCLayer::create();
    // Attaching directly also adds the view and shows the top, 200 - 600 = -400, but leaves it
    // unmarked, and the scroll keys look at the mark. A marked view would have moved to -375.
    layer->attachScrollView(content, CCSize(300, 200), CCSize(300, 600), CCPoint(0, 0), layer);
    CCScrollViewHover* view = layer->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), layer);
    EXPECT_FALSE(layer->isScrollViewAttached());
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);
    type(platform::KeyCodeTable::kScrollDown);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);
}

// A screen that takes keys while shown has them from the end of its
// entering transition to the start of its leaving one; any other keeps
// whatever it switched itself.
TEST_F(KVELayerTest, TakesKeysWhileShownOnlyWhenSwitchedOn) {
    for (const bool takes : {true, false}) {
        ProbeLayer* screen = ProbeLayer::create();
        // Removing the screen from its parent gives up the stage's reference, and the switches are
        // read after that.
        screen->retain();
        screen->setTakesKeysWhileShown(takes);
        show(screen);
        EXPECT_EQ(screen->isKeypadEnabled(), takes) << takes;
        EXPECT_EQ(screen->isKeyboardEnabled(), takes) << takes;
        // Both are switched on by hand so that leaving has something to change. A screen that
        // takes keys while shown has them switched off as it leaves; the other keeps what was set
        // here, hence !takes below.
        screen->setKeypadEnabled(true);
        screen->setKeyboardEnabled(true);
        screen->removeFromParentAndCleanup(true);
        EXPECT_EQ(screen->isKeypadEnabled(), !takes) << takes;
        EXPECT_EQ(screen->isKeyboardEnabled(), !takes) << takes;
        screen->release();
    }
}

}  // namespace
}  // namespace uitest
