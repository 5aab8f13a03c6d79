#pragma once

// The names of story people whom several scenes and the story's rules call
// by name, so that every scene calls each of them the same.
namespace KVStoryNames {

// The Coalition council's two contenders: the Ve Vuviri Syndicate's
// councilor (face 10011) and House Vidive's (face 10010), by the name their
// contact carries and as the plaza's scenes title them.
inline constexpr const char* kVeVuviriCouncilor = "Tarsin De Valtos";
inline constexpr const char* kVeVuviriCouncilorTitled = "Councilor Tarsin De Valtos";
inline constexpr const char* kVidiveCouncilor = "Maelis Aurande";
inline constexpr const char* kVidiveCouncilorTitled = "Councilor Maelis Aurande";

}  // namespace KVStoryNames
