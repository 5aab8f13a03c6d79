// Stands where the region map's loading scene will be: the menus that open a
// captain's game (captain management's Launch, the new captain's launch)
// arrive here through a 0.5 s fade. It shows the galaxy backdrop with the
// captain's name and says on standard output which game it would open, so
// headless runs can tell they got this far.
#pragma once

#include "engine/CCLayer.h"

namespace engine {
class CCScene;
}

class LoadingSceneStandIn : public engine::CCLayer {
public:
    // Creation: null when init fails.
    static LoadingSceneStandIn* create(int captainId, int mode);
    // Replaces the running scene with one holding the stand-in; fits the
    // launch hooks of captain management and the captain profile.
    static void open(int captainId, int mode);

    bool init() override;

    int getCaptainId() const { return m_captainId; }
    int getMode() const { return m_mode; }

protected:
    LoadingSceneStandIn() = default;

private:
    int m_captainId = -1;  // the Games row opened; -1 = none
    int m_mode = 0;        // 0 the region map, 1 the game-over screen
};
