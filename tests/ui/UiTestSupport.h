// Support for tests of the UI kit on the headless director: one off-screen
// GLES context for the process (SDL's offscreen driver), a fresh director per
// test on a window of the size the test asks for (1024 x 768 unless told
// otherwise), every generated sprite sheet loaded from KELVARI_RESOURCES, a
// running scene to put screens into, and fingers, hovers and keys delivered
// at design points (origin bottom left, as nodes are placed).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCGeometry.h"
#include "engine/CCNode.h"
#include "engine/CCObject.h"

namespace engine {
class CCDirector;
class CCScene;
}  // namespace engine

namespace uitest {

// The kind argument of the view's touch entry points.
constexpr int kPlainTouch = 0;
constexpr int kAlternateTouch = 1;
constexpr int kHoverTouch = 2;

// The window a test gets unless it calls setWindowSize.
constexpr float kDefaultWidth = 1024;
constexpr float kDefaultHeight = 768;

// The process's one off-screen GL context, made current on request.
bool makeOffscreenContextCurrent();

// A view with no window behind it: counts buffer swaps and end calls.
class TestView : public engine::CCEGLViewProtocol {
public:
    void end() override { ++ends; }
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override { ++swaps; }
    void setIMEKeyboardState(bool) override {}

    int swaps = 0;
    int ends = 0;
};

// Receives menu activations and records the sender of each.
class TapListener : public engine::CCObject {
public:
    void onTap(engine::CCObject* sender) { taps.push_back(sender); }

    std::vector<engine::CCObject*> taps;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Window. Resizes the view and the director's window size; call it
    // before building nodes that size themselves to the window (layers,
    // menus).
    void setWindowSize(float width, float height);
    engine::CCSize windowSize() const;

    // Frames: one display-link tick at a fixed 1/60 s, several, or as many
    // as cover the seconds (rounded up).
    void frame();
    void frames(int count);
    void advance(float seconds);

    // Adds a node to the running scene (it enters the stage at once).
    void show(engine::CCNode* node, int zOrder = 0);

    // Fingers at design points. A tap is a plain begin and end at one point.
    void touchBegin(float x, float y, int id = 0, int kind = kPlainTouch);
    void touchMove(float x, float y, int id = 0);
    void touchEnd(float x, float y, int id = 0, int kind = kPlainTouch);
    void touchCancel(float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);
    void tap(const engine::CCPoint& point, int id = 0) { tap(point.x, point.y, id); }
    // A pointer passing without a press: a hover begin and end, as the
    // platform sends buttonless mouse motion.
    void hover(float x, float y, int id = 0);
    void hover(const engine::CCPoint& point, int id = 0) { hover(point.x, point.y, id); }

    // Keys as the game's codes: down, up, down then up, and the back key.
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void pressKey(int keyCode);
    void backKey();

    // Whether touches are delivered at all (the global input switch).
    bool touchesDispatched() const;

    // The folder the generated resources were read from (trailing '/').
    static std::string resourceFolder();
    // The sheets loaded by SetUp ("sheets/<name>.plist").
    static std::vector<std::string> sheetFiles();
    // Whether a frame of a loaded sheet or an image file of the resources
    // exists; tests use them to fail with a clear message on a missing asset.
    static bool hasFrame(const std::string& frameName);
    static bool hasResource(const std::string& relativePath);

    engine::CCDirector* director = nullptr;
    TestView* view = nullptr;
    engine::CCScene* scene = nullptr;  // the running scene; owned by the director

private:
    // GL point to view pixel (origin top left).
    float viewY(float y) const;
};

// A node's centre in world (design) points.
engine::CCPoint worldCentre(engine::CCNode* node);

// Every child of node (not deeper) of the given class, in child order.
template <class T>
std::vector<T*> childrenOf(engine::CCNode* node) {
    std::vector<T*> found;
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (T* child = dynamic_cast<T*>(children->objectAtIndex(i))) {
            found.push_back(child);
        }
    }
    return found;
}

// The first descendant of node, depth first, of the given class; null when
// there is none.
template <class T>
T* findDescendant(engine::CCNode* node) {
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (T* match = dynamic_cast<T*>(child)) {
            return match;
        }
        if (T* deeper = findDescendant<T>(child)) {
            return deeper;
        }
    }
    return nullptr;
}

}  // namespace uitest
