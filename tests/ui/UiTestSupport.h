// Support for tests of the UI kit on the shared headless stage
// (HeadlessStage): a fresh director per test on a window of the size the
// test asks for (1024 x 768 unless told otherwise), every generated sprite
// sheet loaded from KELVARI_RESOURCES, a running scene to put screens into,
// and fingers, hovers and keys delivered at design points.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TapListener.h"
#include "tests/support/TemporaryHome.h"
#include "db/KWGDataDb.h"

namespace engine {
class CCLabelBMFont;
class CCNode;
}  // namespace engine

namespace uitest {

using ::childrenOf;
using ::findDescendant;
using ::worldCentre;

// The window a test gets unless it calls setWindowSize.
constexpr float kDefaultWidth = 1024;
constexpr float kDefaultHeight = 768;

using ::TapListener;

class UiTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a node to the running scene (it enters the stage at once).
    void show(engine::CCNode* node, int zOrder = 0);
    // A line of the small white body font at (x, y), in a holder of its own
    // shown at zOrder: the layout check's tests lay labels over each other.
    engine::CCLabelBMFont* heldLabel(const char* line, float x, float y, int zOrder);

    // Whether a frame of a loaded sheet or an image file of the resources
    // exists; tests use them to fail with a clear message on a missing asset.
    static bool hasFrame(const std::string& frameName);
    static bool hasResource(const std::string& relativePath);
};

// A UI test with the game data open, in a fresh player home of its own
// (named after homeTag) that the game data lives in.
class GameDataUiTest : public UiTest {
protected:
    explicit GameDataUiTest(const char* homeTag) : m_home(homeTag) {}
    void SetUp() override;
    void TearDown() override;

private:
    TemporaryHome m_home;  // first: the game data below lives in it

protected:
    KWGDataDb dataDb;
};

}  // namespace uitest
