// The star streaks of the ship fight: thirty streaks rush from the middle of
// the screen past both ships to its edges, the first sixteen to the left,
// the rest to the right, each sent off again from the middle as it fades.
// The screen builds them and hands each faded streak back (its respawn
// calls). Every run is drawn from the game's generator, the first ones as
// the screen is built and each later one as its streak fades, so a shown
// fight's rolls take turns with them frame by frame. Their actions are
// decorations: they hold up nothing a player waits for.
#pragma once

#include "engine/CCActionInstantCallFunc.h"

namespace engine {
class CCNode;
class CCSprite;
class CCSpriteBatchNode;
}  // namespace engine

class KVCombatStarStreaks {
public:
    static constexpr int kStreaks = 30;
    static constexpr int kLeftStreaks = 16;  // streaks 0 to 15 run left
    static constexpr int kZ = 6;             // the batch's depth on the screen

    // The streaks in a new batch, child of screen; screen is the screen of
    // width by height points whose respawn calls each faded streak makes.
    // Null when the sheet cannot be read.
    engine::CCSpriteBatchNode* build(engine::CCNode* screen, int width, int height, engine::SEL_CallFuncN respawnLeft,
                                     engine::SEL_CallFuncN respawnRight);
    // A faded streak sent off again from the middle.
    void respawn(engine::CCNode* star, bool left);

private:
    float leftStartX() const;
    float rightStartX() const;
    float startY() const;
    // One run from where the streak stands to its edge of the screen; it
    // starts to fade fadeAfter seconds per step of its run after it shows.
    void run(engine::CCSprite* star, bool left, double fadeAfter);

    engine::CCNode* screen = nullptr;  // not retained: the streaks' parent holds them
    int width = 0;
    int height = 0;
    engine::SEL_CallFuncN respawnLeft = nullptr;
    engine::SEL_CallFuncN respawnRight = nullptr;
};
