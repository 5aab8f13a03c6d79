// A headless stage for the new-game wizard's screens: a fresh player home
// (TemporaryHome, so the core database and the template files are new), the
// shared headless stage opened per test on a 1024 x 768 window with every
// generated sprite sheet and an empty running scene, and taps, hovers, drags
// and keys delivered at design points.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/CCGeometry.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"

namespace engine {
class CCNode;
}  // namespace engine

namespace wizardtest {

using ::findDescendant;

class WizardScreenTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // A tap on the centre of a node; a pointer passing over it without a
    // press.
    void tapNode(engine::CCNode* node);
    void hoverNode(engine::CCNode* node);
    // A finger put down at from, moved half way, then to to and lifted there.
    void drag(const engine::CCPoint& from, const engine::CCPoint& to);

    // The running scene's first descendant of the class (null when none).
    template <class T>
    T* onStage();

    // The player's documents folder (trailing '/').
    static std::string documents() { return TemporaryHome::documents(); }

private:
    TemporaryHome m_home{"wizard"};
};

engine::CCNode* runningScene();

template <class T>
T* WizardScreenTest::onStage() {
    return findDescendant<T>(runningScene());
}

}  // namespace wizardtest
