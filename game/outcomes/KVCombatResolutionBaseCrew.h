// The base of the two result screens of a crew fight (victory and defeat).
// It adds nothing to the result screens' base; it names their kind.
#pragma once

#include "game/outcomes/KVCombatResoBase.h"

class KVCombatResolutionBaseCrew : public KVCombatResoBase {
protected:
    KVCombatResolutionBaseCrew() = default;
};
