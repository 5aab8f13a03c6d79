/*
 * Follows keys, text and touches to the objects that answer them, both by calling the director's
 * dispatchers directly and by feeding the view's input sink as the platform would. Layers write
 * each event to the fixture's log, and a test compares the log taken with take() against the
 * expected order. A layer can also run a callback in the middle of a delivery, which is how
 * changes to the handler list during dispatch are tested. The text-input dispatcher is shared
 * beyond a single test, so what is attached to it must be detached again.
 */
#include "engine/CCKeyboardDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "DirectorTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCEGLViewInputSink.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"

namespace enginetest {
namespace {

// A layer that logs its keys and can act from inside a delivery.
class KeyLayer : public engine::CCLayer {
public:
    // The log is held by reference and has to outlive the layer.
    KeyLayer(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // The layer is autoreleased, so the test owns no reference and must not release it.
    static KeyLayer* create(EventLog& log, const std::string& name) {
        auto* layer = new KeyLayer(log, name);
        layer->init();
        layer->autorelease();
        return layer;
    }
    void keyPressed(int code) override {
        // The entry is written before the callback runs, so a callback that throws still leaves a
        // trace of the delivery.
        m_log.push_back(m_name + " pressed " + std::to_string(code));
        if (onKey) {
            onKey();
        }
    }
    void keyReleased(int code) override { m_log.push_back(m_name + " released " + std::to_string(code)); }
    void keyBackClicked() override {
        m_log.push_back(m_name + " back");
        if (onKey) {
            onKey();
        }
    }
    void keyMenuClicked() override { m_log.push_back(m_name + " menu"); }

    // Empty unless a test sets it. Key presses and the back key run it; releases and the menu key
    // only log.
    std::function<void()> onKey;

private:
    EventLog& m_log;
    std::string m_name;
};

// Keeps what the text-input dispatcher hands over.
class TextField : public engine::CCIMEDelegate {
public:
    // Takes exactly length bytes and does not look for a terminator, so a length of 0 adds
    // nothing.
    void insertText(const char* text, int length) override { typed.append(text, static_cast<size_t>(length)); }
    void deleteBackward() override { ++deletes; }
    void keyboardDidShow(engine::CCIMEKeyboardNotificationInfo&) override { ++shows; }

    std::string typed;
    int deletes = 0;
    int shows = 0;
};

using CCKeyDispatchTest = DirectorTest;

TEST_F(CCKeyDispatchTest, KeypadKeepsOneHandlerPerAdditionAndRemovesTheFirst) {
    engine::CCKeypadDispatcher* keypad = director->getKeypadDispatcher();
    KeyLayer* a = KeyLayer::create(log, "A");
    KeyLayer* b = KeyLayer::create(log, "B");
    keypad->addDelegate(a);
    keypad->addDelegate(b);
    keypad->addDelegate(a);
    // This layer was never added, so removing it changes nothing and the count stays at 3.
    keypad->removeDelegate(KeyLayer::create(log, "stranger"));
    EXPECT_EQ(keypad->getHandlers()->count(), 3u);
    // The list goes from A, B, A to B, A: only the first entry for A is dropped. Each message then
    // visits B before A.
    keypad->removeDelegate(a);
    keypad->dispatchKeypadMSG(engine::kTypeBackClicked);
    keypad->dispatchKeypadMSG(engine::kTypeMenuClicked);
    EXPECT_EQ(take(), (EventLog{"B back", "A back", "B menu", "A menu"}));
}

TEST_F(CCKeyDispatchTest, RemovalDuringADeliveryWaitsForItsEnd) {
    engine::CCKeyboardDispatcher* keyboard = director->getKeyboardDispatcher();
    KeyLayer* a = KeyLayer::create(log, "A");
    KeyLayer* b = KeyLayer::create(log, "B");
    keyboard->addDelegate(a);
    keyboard->addDelegate(b);
    a->onKey = [&] {
        // B is still waiting for the same key press when this runs. It gets that press all the
        // same, and the removal shows only in the release that follows, which A alone receives.
        keyboard->removeDelegate(b);
        a->onKey = nullptr;
    };
    keyboard->dispatchKeyboardEvent(65, true);
    keyboard->dispatchKeyboardEvent(65, false);
    EXPECT_EQ(take(), (EventLog{"A pressed 65", "B pressed 65", "A released 65"}));
}

// A key whose answer raises (the back key saves, and the save fails): the
// changes made before the error still apply, so the screen that replaces
// the failed one hears the next key, for the keyboard and the keypad alike.
TEST_F(CCKeyDispatchTest, AnAnswerThatRaisesLeavesTheDeliveryApplyingItsChanges) {
    engine::CCKeyboardDispatcher* keyboard = director->getKeyboardDispatcher();
    engine::CCKeypadDispatcher* keypad = director->getKeypadDispatcher();
    // The first round goes through the keyboard dispatcher and the second through the keypad; the
    // three helpers below pick the dispatcher from backKey.
    for (bool backKey : {false, true}) {
        KeyLayer* failing = KeyLayer::create(log, "failing");
        KeyLayer* next = KeyLayer::create(log, "next");
        auto add = [&](KeyLayer* layer) { backKey ? keypad->addDelegate(layer) : keyboard->addDelegate(layer); };
        auto remove = [&](KeyLayer* layer) {
            backKey ? keypad->removeDelegate(layer) : keyboard->removeDelegate(layer);
        };
        auto send = [&] {
            backKey ? keypad->dispatchKeypadMSG(engine::kTypeBackClicked) : keyboard->dispatchKeyboardEvent(65, true);
        };
        add(failing);
        // The callback refers to locals of this round, so it must not run after the round ends.
        // Its own removal of the layer, made before the throw, ensures that.
        failing->onKey = [&] {
            remove(failing);
            add(next);
            throw std::runtime_error("the screen's work failed");
        };
        // The error has to reach the caller and not be swallowed. The new layer does not hear this
        // key, since its addition waits for the end of the delivery.
        EXPECT_THROW(send(), std::runtime_error);
        // Shows that the failed delivery was closed properly: the old layer is gone and the new
        // one answers. Were the dispatcher still to think itself busy, the queued changes would
        // not have been applied.
        send();
        remove(next);
        EXPECT_EQ(take(), backKey ? (EventLog{"failing back", "next back"})
                                  : (EventLog{"failing pressed 65", "next pressed 65"}));
    }
}

TEST_F(CCKeyDispatchTest, PlatformKeysAndTextArriveThroughTheViewsInputSink) {
    KeyLayer* layer = KeyLayer::create(log, "L");
    layer->setKeyboardEnabled(true);
    TextField field;
    engine::CCIMEDispatcher* ime = engine::CCIMEDispatcher::sharedDispatcher();

    platform::InputSink* sink = view->getInputSink();
    sink->insertText("lost", 4);  // nobody attached yet
    ime->attachDelegateWithIME(&field);
    sink->keyPressed(27);
    sink->keyReleased(27);
    sink->insertText("Kel", 3);
    sink->insertText("ignored", 0);
    sink->deleteBackward();
    sink->keyboardShown(true);
    // The field lives on the stack while the dispatcher is shared, so it is detached before the
    // test returns. The text sent next must not arrive, which leaves "Kel" as all that was typed.
    ime->removeDelegate(&field);
    sink->insertText("after", 5);

    EXPECT_EQ(take(), (EventLog{"L pressed 27", "L released 27"}));
    EXPECT_EQ(field.typed, "Kel");
    EXPECT_EQ(field.deletes, 1);
    EXPECT_EQ(field.shows, 1);
    // Undoes the registration made at the start, so the layer gets no keys after the test.
    layer->setKeyboardEnabled(false);
}

TEST_F(CCKeyDispatchTest, PlatformTouchesReachTheDispatcherAsOneFinger) {
    KeyLayer* layer = KeyLayer::create(log, "L");
    int began = 0;
    // A local struct cannot use the test's local variables, so it reaches the counter through a
    // pointer, which must be set before a touch arrives.
    struct Claimer : engine::CCLayer {
        int* began = nullptr;
        bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent*) override {
            *began += 1;
            // Claims the touch only if its id is 0, the id that the sink is given below.
            return touch->getID() == 0;
        }
    };
    auto* claimer = new Claimer();
    claimer->init();
    claimer->began = &began;
    director->getTouchDispatcher()->addTargetedDelegate(claimer, 0, true);
    // Gives up the reference from new, so this must come after the layer is registered; from here
    // on the dispatcher has to keep it alive.
    claimer->release();
    platform::InputSink* sink = view->getInputSink();
    sink->touchBegan(0, 5, 5, platform::InputSink::kTouchPlain);
    sink->touchMoved(0, 6, 6);
    sink->touchEnded(0, 6, 6, platform::InputSink::kTouchPlain);
    // Of the three events only the first is a beginning; the move and the end must not count as
    // new touches.
    EXPECT_EQ(began, 1);
    (void)layer;
}

}  // namespace
}  // namespace enginetest
