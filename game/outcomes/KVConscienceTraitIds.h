// The crew traits of conscience a fight's result moves: their action type
// and the two traits, the Peacemaker and the Merciless.
#pragma once

constexpr int kConscienceTraitsAction = 86;
constexpr int kPeacemakerTrait = 45;
constexpr int kMercilessTrait = 78;
