// Whether the director is between two scenes: a scene asked for (pushed,
// replaced or popped to) that the next frame will show, or a transition
// playing. The input dispatchers drop a new touch and every key then: the
// screen it would reach is leaving and the one coming has not taken
// charge, so an input taken then could open a screen over one that is
// going, or leave one on top with its input off.
#pragma once

namespace engine {

bool isSceneChanging();

}  // namespace engine
