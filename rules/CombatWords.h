// Small tables shared by the combat, defeat, options and intel screens: how a
// lost fight ends for the captain, how an enemy ship was beaten, the critical
// hits of ship combat, key names, new-game priority letters, captain's log
// icons and the base prices of intel records.
#pragma once

// Lost fights: outcomes 1 to 8; deathIsFinal when the difficulty kills.
const char* defeatOutcomeText(int outcome, bool deathIsFinal);
const char* defeatOutcomeIcon(int outcome);
// The clause of "The enemy ship's %s." for reasons 1 to 11; empty otherwise.
const char* shipLossReasonText(int reason);

// Ship-combat criticals by effect id.
const char* shipCriticalName(int critical);
const char* shipCriticalIcon(int critical);
const char* shipCriticalText(int critical);

// Interface words: "Custom (%d)" for unnamed keys lives until the frame ends.
const char* hotkeyName(int keyCode);
const char* priorityLetter(int priority);
const char* captainsLogEntryIcon(int entryType);

// Base prices of intel records; xeno records are those of factions 50 and 51.
int intelAveragePrice(bool xenoRecord);
int intelPriceNoConflict(bool xenoRecord);
int intelPriceConflict(bool xenoRecord);
