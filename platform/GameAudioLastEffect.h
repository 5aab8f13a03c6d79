// The sound effect the game played last, for checks of which cue a screen
// gave (a purchase or a refusal); defined with the game's audio wrapper.
#pragma once

// The effect played last (muted ones are not played); 0 before any.
int lastEffectPlayed();
