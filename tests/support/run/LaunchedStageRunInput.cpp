// LaunchedStageRun's random input, for the runs under a hail of taps and keys.
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/ScriptDice.h"

namespace {

float randomAlong(ScriptDice& dice, float length) {
    return static_cast<float>(dice.below(static_cast<int>(length)));
}

}  // namespace

void LaunchedStageRun::randomInput(ScriptDice& dice, const std::vector<int>& keys) {
    const int kind = dice.below(10);
    if (kind < 6) {
        const float x = randomAlong(dice, kRunWidth);
        const float y = randomAlong(dice, kRunHeight);
        tap(x * kShotScale, y * kShotScale);
    } else if (kind < 7) {
        const float x1 = randomAlong(dice, kRunWidth);
        const float y1 = randomAlong(dice, kRunHeight);
        const float x2 = randomAlong(dice, kRunWidth);
        const float y2 = randomAlong(dice, kRunHeight);
        touchBegin(x1 * kShotScale, y1 * kShotScale);
        advanceUnseen(0.1f);
        touchMove(x2 * kShotScale, y2 * kShotScale);
        advanceUnseen(0.1f);
        touchEnd(x2 * kShotScale, y2 * kShotScale);
    } else {
        const int key = keys[dice.below(static_cast<int>(keys.size()))];
        if (key == 27) {
            backKey();
        } else {
            pressKey(key);
        }
    }
    // Thousands of steps, and a run looks at the screen only at its end: no
    // step's frame is painted whole.
    const int pause = dice.below(4);
    advanceUnseen(pause == 0 ? 0.5f : 0.1f);
}
