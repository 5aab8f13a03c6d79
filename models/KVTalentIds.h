// The talent rows that game code asks for by number: talent types (the
// Talent rows' talentType) whose rules differ from their kind's, and the
// talent action types (actionType) that code sorts talents by.
// Kept free of includes so that any file may take it.
#pragma once

namespace KVTalentIds {

// ---- Talent types

inline constexpr int kHamstring = 127;
inline constexpr int kCombatStims = 295;
inline constexpr int kOverwatch = 341;
inline constexpr int kSmokeAndShrapnel = 348;
inline constexpr int kExploreSwapRareGoods = 400;  // "Exploring: Swap Rare Trade Goods"
inline constexpr int kShockCounter = 693;          // braces to counter-attack every blow
// The talents that carry a ransomed ship home after a victory: a close
// escort (by quickness) or a principled negotiation (by wisdom).
inline constexpr int kRansomEscort = 478;
inline constexpr int kRansomNegotiation = 330;
// Ship talents an enemy captain never gets: "Launch Decoys", "Scramble
// Fighters", "Tractor Snare"; and "Emergency Jump", granted but never picked.
inline constexpr int kLaunchDecoys = 122;
inline constexpr int kScrambleFighters = 273;
inline constexpr int kTractorSnare = 281;
inline constexpr int kEmergencyJump = 362;
// Encounter talents the preamble offers by stance: "Skip the Void" (a
// hyperwarp away), "Stiff Salute", "Run Silent" while holding cargo, "Empty
// Holds" when not.
inline constexpr int kSkipTheVoid = 215;
inline constexpr int kStiffSalute = 101;
inline constexpr int kRunSilent = 291;
inline constexpr int kEmptyHolds = 80;
// Ship talents that send crew over: they need a full enough crew.
inline constexpr int kBoardingAssault = 92;
inline constexpr int kFullGunCrews = 318;

// ---- Talent action types

inline constexpr int kSalvageCardAction = 101;   // "SALVAGE" in the salvage card game
inline constexpr int kSalvageOrbitAction = 102;  // "SALVAGE" in an orbital operation
inline constexpr int kFlightPlanAction = 113;    // "FLIGHT PLAN": a craft launched in a ship fight
inline constexpr int kXenoBoardingVictoryAction = 121;
// The crew's talents after a won ship fight, by what the beaten ship
// allows: against a xeno, over a wreck to salvage, over a xeno wreck.
inline constexpr int kXenoVictoryAction = 105;
inline constexpr int kSalvageVictoryAction = 67;
inline constexpr int kXenoWreckVictoryAction = 116;

}  // namespace KVTalentIds
