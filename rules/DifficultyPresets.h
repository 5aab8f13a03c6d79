// The eight difficulties a new captain picks from (0 custom, 1 Basic to 7
// Impossible): their preset scale factors and death rules, and the texts the
// difficulty picker and the save-slot menu show for them.
#pragma once

class KVNewGameDifficultyModel;

// A new autoreleased record of the preset; outside 0..7 only its id is set.
KVNewGameDifficultyModel* difficultyPreset(int difficulty);

// Texts by difficulty; name and tagline read "*ERROR*" outside 0..7.
const char* difficultyName(int difficulty);
const char* difficultyTagline(int difficulty);
const char* difficultyRulesText(int difficulty);
const char* difficultyBonusText(int difficulty);
const char* difficultyChallengeText(int difficulty);
const char* difficultySaveSlotText(int difficulty);

// Texts by defeat mode 0 (crew) to 2 (captain permadeath); empty otherwise.
const char* defeatModeName(int defeatMode);
const char* defeatModeSaveSlotText(int defeatMode);
