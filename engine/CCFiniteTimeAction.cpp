/*
 * Starts with zero duration and, unless a subclass overrides reverse, offers no opposite.
 */
#include "engine/CCFiniteTimeAction.h"

namespace engine {

CCFiniteTimeAction::CCFiniteTimeAction() : m_duration(0.0f) {}

CCFiniteTimeAction* CCFiniteTimeAction::reverse() {
    return nullptr;
}

}  // namespace engine
