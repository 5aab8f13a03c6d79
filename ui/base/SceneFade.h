// Leaving a screen with a fade: the engine's plain pop of the running scene,
// with the scene underneath shown through a fade from black. The screen bases
// go back with it, and so do the galactic map, the map's HUD and the other
// screens that close themselves.
#pragma once

namespace engine {
class CCDirector;
}  // namespace engine

// Drops director's top scene and fades to the one below over seconds; with no
// scene left the director ends, as with the plain pop.
void popSceneWithFade(engine::CCDirector* director, float seconds);
