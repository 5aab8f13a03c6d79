// A headless stage for the new-game wizard's screens: a fresh player home
// (KELVARI_HOME in a temporary folder, so the core database and the
// template files are new), the one off-screen GLES context of the process,
// a fresh director per test on a window of the test's size, the generated
// sprite sheets, and taps and keys delivered at design points.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/CCArray.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

namespace engine {
class CCDirector;
class CCScene;
}  // namespace engine

namespace wizardtest {

// A view with no window behind it.
class TestView : public engine::CCEGLViewProtocol {
public:
    void end() override {}
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool) override {}
};

class WizardScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames at a fixed 1/60 s: one, or as many as cover the seconds.
    void frame();
    void advance(float seconds);
    // A tap at a design point, or on the centre of a node; the back key.
    void tap(float x, float y);
    void tapNode(engine::CCNode* node);
    // A pointer passing over the node's centre without a press.
    void hoverNode(engine::CCNode* node);
    // A finger put down at from, moved to to and lifted there.
    void drag(const engine::CCPoint& from, const engine::CCPoint& to);
    // Resizes the window; call it before building screens.
    void setWindowSize(float width, float height);
    void backKey();

    // The running scene's first descendant of the class (null when none).
    template <class T>
    T* onStage();

    // The player's documents folder (trailing '/').
    static std::string documents();

    engine::CCDirector* director = nullptr;
    TestView* view = nullptr;

private:
    std::string m_root;       // the temporary home's parent
    std::string m_savedHome;  // the caller's KELVARI_HOME
    bool m_hadHome = false;
};

// The first descendant of node, depth first, of the given class.
template <class T>
T* findDescendant(engine::CCNode* node)
{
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

engine::CCNode* runningScene();

template <class T>
T* WizardScreenTest::onStage()
{
    return findDescendant<T>(runningScene());
}

}  // namespace wizardtest
