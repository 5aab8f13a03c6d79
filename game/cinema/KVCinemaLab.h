// The raid on the hidden laboratory on an icy world, in three scenes of
// several steps each: dialogue runs with animation between them (the
// approach, the vat room, the collapse). They share the lab's caption, the
// animation steps (the dialogue display hidden while the pictures play on
// the backdrop, which carries tag 2000) and the skips: the space key skips
// the current step, the skip-all button ends every remaining step. The
// scenes only tell; they read story flags to pick their caption and lines.
#pragma once

#include <string>

#include "game/cinema/KVCinemaDialogueScene.h"

class KVCinemaLab : public KVCinemaDialogueScene {
public:
    // Ends the scene once every step is done, else plays the current step.
    void runCinematic() override;
    // Ends every remaining step at once.
    void onSkipAll(engine::CCObject* sender) override;
    // Space skips the current step.
    void keyReleased(int keyCode) override;
    // Drops what is left of the current step and plays the next one.
    void skipStep();

    // The backdrop's tag; the pictures on it take the tags after it.
    static constexpr int kBackdropTag = 2000;

protected:
    KVCinemaLab() = default;
    // Stages step (0 is the first).
    virtual void playStep(int step) = 0;

    // The caption of the lab's title, naming the zone of story flag 5448.
    std::string labCaption(const char* title);
    // Writes the caption in the table title font over duration seconds and
    // shows the first line 3.5 s later.
    void writeLabCaption(const std::string& text, float duration);
    // Hides the dialogue display and gives the step an empty animation layer.
    void startAnimationStep();
    // Moves the step index on now and plays that step after delay seconds.
    void nextStepAfter(float delay);
    // Hides the animation layer and drops the lines still queued.
    void startDialogueStep();
    void showLinesAfter(float delay);
    engine::CCNode* backdrop();
    // A picture on the backdrop, in its own pixel coordinates.
    engine::CCSprite* addBackdropPicture(const char* file, const engine::CCPoint& anchor,
                                         const engine::CCPoint& position, int tag, int z);

private:
    void runCinematicLater(float delay);
};
