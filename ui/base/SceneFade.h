// The running game's one way, with the screen registry, to put a scene on the
// director. Opening and leaving a screen with a fade. Opening wraps the screen in a new
// scene pushed over the running one through a fade from black. Leaving is the
// engine's plain pop of the running scene, with the scene underneath shown
// through a fade from black. The screen bases
// go back with it, and so do the galactic map, the map's HUD and the other
// screens that close themselves.
#pragma once

namespace engine {
class CCDirector;
class CCNode;
class CCScene;
}  // namespace engine

// The time the game's screens take to fade in over the running one.
constexpr float kScreenPushFadeSeconds = 0.18f;

// Wraps screen in a new scene and pushes it over the running one, fading in
// over seconds (a screen that is a scene already is pushed as it is).
void pushScreenWithFade(engine::CCNode* screen, float seconds = kScreenPushFadeSeconds);

// Wraps screen in a new scene that takes the running one's place, fading in
// over seconds.
void replaceScreenWithFade(engine::CCNode* screen, float seconds = kScreenPushFadeSeconds);

// The same without the fade, for the screens that must be in charge at the
// next frame (a story scene over a fight, the router in an exploration's place).
void pushScreenNow(engine::CCNode* screen);
void replaceScreenNow(engine::CCNode* screen);

// For the screens that come as a scene of their own (the galactic map, the
// main menu): pushes scene, or puts it in the running one's place, fading in
// over seconds.
void pushSceneWithFade(engine::CCScene* scene, float seconds);
void replaceSceneWithFade(engine::CCScene* scene, float seconds);

// Drops director's top scene and fades to the one below over seconds; with no
// scene left the director ends, as with the plain pop.
void popSceneWithFade(engine::CCDirector* director, float seconds);
