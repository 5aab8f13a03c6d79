// The crew traits that game code asks for by action type and then by number:
// a rule reads the crew's traits whose Trait row carries its action type
// (actionType) and acts on the trait ids it knows, so each trait below must
// carry the action type named with it or the rule never meets it.
// Kept free of includes so that any file may take it.
#pragma once

namespace KVTraitIds {

// ---- A ship encounter

inline constexpr int kTributeAction = 85;  // a tribute demanded of a surrendered ship
inline constexpr int kBandit = 77;
inline constexpr int kXenoArrivalAction = 19;  // the crew meets a xeno ship
inline constexpr int kXenophobic = 36;
inline constexpr int kXenoFascinated = 27;

// ---- A crew victory

inline constexpr int kBoardingAction = 77;  // "BOARDING": the boarding team's sabotage
inline constexpr int kVandal = 66;

}  // namespace KVTraitIds
