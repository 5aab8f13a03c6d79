// The words and pictures of a captain's honours: the 79 awards (ids 1 to 79),
// the 34 earned unlocks they grant (ids 0 to 33; kept across captains and
// reported as platform achievements) and the captain's memoirs, the score
// counters read back as first-person sentences. Used by the award and unlock
// screens, the new-game wizard, the world simulation and In Memoriam.
// Texts are static except the memoir lines, which live until the frame ends.
#pragma once

// Awards: "ERROR", -1 and "ui_frame_dropout.png" outside 1 to 79. The
// requirement reads as a goal until achieved, then as an accomplishment.
const char* awardName(int award);
const char* awardRequirementText(int award, bool achieved);
int awardUnlockId(int award);
const char* awardIcon(int award);

// Earned unlocks: "ERROR" or "icon_event_travel_good.png" outside 0 to 33.
const char* unlockName(int unlock);
const char* unlockRequirementText(int unlock);
const char* unlockDifficultyText(int unlock);
const char* unlockRewardText(int unlock);
const char* unlockIcon(int unlock);
const char* unlockPicture(int unlock);
// Whether an unlock can still be earned (statuses 2 to 5); empty otherwise.
const char* unlockStatusText(int status);

// Memoirs: one sentence per GameScore type, present perfect while the
// captain lives, past tense after death; "ERROR" for unknown types. The two
// best-trade types show the count as money.
const char* captainMemoirLine(int scoreType, int count);
const char* captainMemoirLinePast(int scoreType, int count);
