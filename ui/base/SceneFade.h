// Opening and leaving a screen with a fade. Opening wraps the screen in a new
// scene pushed over the running one through a fade from black. Leaving is the
// engine's plain pop of the running scene, with the scene underneath shown
// through a fade from black. The screen bases
// go back with it, and so do the galactic map, the map's HUD and the other
// screens that close themselves.
#pragma once

namespace engine {
class CCDirector;
class CCNode;
}  // namespace engine

// The time the game's screens take to fade in over the running one.
constexpr float kScreenPushFadeSeconds = 0.18f;

// Wraps screen in a new scene and pushes it over the running one, fading in
// over seconds.
void pushScreenWithFade(engine::CCNode* screen, float seconds = kScreenPushFadeSeconds);

// Wraps screen in a new scene that takes the running one's place, fading in
// over seconds.
void replaceScreenWithFade(engine::CCNode* screen, float seconds = kScreenPushFadeSeconds);

// Drops director's top scene and fades to the one below over seconds; with no
// scene left the director ends, as with the plain pop.
void popSceneWithFade(engine::CCDirector* director, float seconds);
