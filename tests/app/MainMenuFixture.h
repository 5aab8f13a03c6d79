// A headless stage for the main menu's tests: a fresh player home
// (TemporaryHome, so the core database and settings are new), the shared
// headless stage opened on a window of the size a test asks for with the
// start sheets loaded, and its frames and keys.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryHome.h"

class KWGMainMenu;

namespace mainmenutest {

class MainMenuFixture : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the director on a window of this size (design points) with a
    // new main-menu scene; the menu has entered the stage and run a frame.
    // The stage stays closed (view null) until then.
    KWGMainMenu* startMenu(float width = 1920, float height = 1080);

    std::string home() const { return m_home.home(); }

private:
    TemporaryHome m_home{"menu"};
};

}  // namespace mainmenutest
