// Runs a fight's queued actions the way its screen would, one at a time,
// until one of a given type has run.
#pragma once

// `step` pops and runs one action into its argument and answers false when
// both queues are empty. True once an action of `type` has run; false when
// the queues ran dry or 200 actions ran without one (a fight that loops).
template <class Action, class Step>
bool runActionsUntil(int type, Step step) {
    Action action;
    for (int i = 0; i < 200 && step(action); ++i) {
        if (action.type == type) {
            return true;
        }
    }
    return false;
}
