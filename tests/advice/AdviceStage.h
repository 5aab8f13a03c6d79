// The advice box over a launched captain's game, headless: the director on
// a stage of the test's size with every sprite sheet, the captain's game
// open in a crew-services controller that counts the overlay closings, and
// helpers to make a box, teach lessons beforehand and read what it shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/CCGeometry.h"

#include "game/advice/KVBarkBox.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"

// Points and sizes as pairs, for comparing in expectations.
inline std::pair<float, float> xy(const engine::CCPoint& point) {
    return {point.x, point.y};
}
inline std::pair<float, float> wh(const engine::CCSize& size) {
    return {size.width, size.height};
}

// The running game of the tests: it counts the advice closings it hears of.
class AdviceRegionMap : public CrewServicesRegionMap {
public:
    void overlayClosed() override { ++closings; }

    int closings = 0;
};

class AdviceStage : public LaunchedGameFixture<AdviceRegionMap>, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the stage at this size and the game; call from SetUp or a test
    // that needs another size (before any box is made).
    void openAt(float width, float height);

    // A box over the running scene (z 26, as the region map HUD adds it),
    // told of the game as its overlay delegate.
    KVBarkBox* makeBox();
    // Writes the advice-state rows of these lessons, as if taught before.
    void teach(const std::vector<int>& stateIds);
    // Whether the save holds the advice-state row.
    bool taught(int stateId);

    // What the box shows now: the highlight's explanation while a highlight
    // page is up, the newest dialog line while a dialog page is up, else "".
    static std::string shownText(KVBarkBox* box);
    // The texts of the pages still queued, in order: a highlight's
    // explanation, and each line a dialog page will show.
    static std::vector<std::string> queuedTexts(KVBarkBox* box);

    void tapScreen();

    bool opened = false;
};
