// A launched captain's game on a headless stage with the operations screen
// over its start world: a fresh player home, the captain launched from the
// first built-in template, the controller opened as the scene opens it (and
// opened again to continue the game), the generated sheets loaded, and a
// plain world delegate standing for the orbit screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/map/KeptSaveFixture.h"
#include "tests/support/map/LaunchedGameStage.h"

class KVWorldOrbitDelegate;
class KVWorldOrbitOps;

class OrbitOpsStage : public KeptSaveFixture<LaunchedGameStage<>> {
protected:
    // The world's delegate goes before the game it stands in.
    void beforeGameCloses() override { world.reset(); }
    // Opens the stage at a size (the phone or tablet in force for theirs),
    // loads the sheets, launches the captain and opens the start world.
    void openGame(float width, float height, const char* deviceName);
    // Opens the saved game again as the scene opens it.
    void continueGame();
    // The operations screen of that type on the running scene.
    KVWorldOrbitOps* openOps(int opType);
    void closeOps(KVWorldOrbitOps* ops);
    static std::vector<int> shownCodes(KVWorldOrbitOps* ops);
    // The operation's screen over a stored hand of these five codes.
    KVWorldOrbitOps* openHand(int opType, const std::vector<int>& codes);
    // Whether a result line of the last draw holds the text; the first
    // such line (empty when none); every line, for failure messages.
    static bool hasLine(KVWorldOrbitOps* ops, const std::string& part);
    static std::string lineWith(KVWorldOrbitOps* ops, const std::string& part);
    static std::string allLines(KVWorldOrbitOps* ops);

    std::unique_ptr<KVWorldOrbitDelegate> world;

private:
    // The delegate of the start world, standing for the orbit screen.
    void openStartWorld();
};
