/*
 * Supplies an action whose update and step change nothing, so it can join a composite without
 * effect; its reverse is simply another fresh, autoreleased one.
 */
#include "engine/ExtraAction.h"

namespace engine {

ExtraAction* ExtraAction::create() {
    ExtraAction* action = new ExtraAction();
    action->autorelease();
    return action;
}

CCObject* ExtraAction::copyWithZone(CCZone* zone) {
    ExtraAction* copy = copyTargetOf<ExtraAction>(zone);
    CCZone inner(copy);
    CCFiniteTimeAction::copyWithZone(&inner);
    return copy;
}

CCFiniteTimeAction* ExtraAction::reverse() {
    return ExtraAction::create();
}

void ExtraAction::update(float) {}

void ExtraAction::step(float) {}

}  // namespace engine
