// A headless stage for the main menu's tests: a fresh player home
// (KELVARI_HOME in a temporary folder, so the core database and settings are
// new), one off-screen GL context for the process, a director on a window of
// the size a test asks for with the four start sheets loaded, and helpers to
// put a menu on stage, run frames and press keys.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/CCGeometry.h"

namespace engine {
class CCDirector;
class CCEGLViewProtocol;
}  // namespace engine

class KWGMainMenu;

namespace mainmenutest {

class MainMenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the director on a window of this size (design points) with a
    // new main-menu scene; the menu has entered the stage and run a frame.
    KWGMainMenu* startMenu(float width = 1920, float height = 1080);

    void frames(int count);
    void keyUp(int keyCode);
    void backKey();

    std::string home() const { return m_folder + "/home"; }

    engine::CCEGLViewProtocol* view = nullptr;  // owned; null before startMenu

private:
    std::string m_folder;      // the temporary home's parent, removed at the end
    std::string m_savedHome;   // the caller's KELVARI_HOME
    bool m_hadHome = false;
};

}  // namespace mainmenutest
