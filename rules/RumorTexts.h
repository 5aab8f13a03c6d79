// The words of the galaxy's changing news: the names and sentences of rumors
// at a landing zone, a star system and a whole quadrant, of the conflicts
// between two factions, and the names of the galaxy's eras. Read by the rumor
// list, hovers, the orbit and zone screens, the ship's log and mission texts.
// Zone rumor names live with the other labels (zoneRumorName, GameLabels.h).
// Formatted sentences live until the end of the frame; callers copy them.
#pragma once

// Zone rumors 1 to 23: the sentence with the zone's name; "ERROR" outside.
const char* zoneRumorText(int type, const char* zoneName);

// System rumors 1 to 13: name, short title and sentence; "ERROR" outside.
const char* systemRumorName(int type);
const char* systemRumorTitle(int type, const char* systemName);
const char* systemRumorText(int type, const char* systemName);

// Quadrant rumors 1 to 9: name and sentence; "ERROR" outside.
const char* quadrantRumorName(int type);
const char* quadrantRumorText(int type, const char* quadrantName);

// Conflicts 1 to 7 between two factions, the first named first. The icon of
// any unknown type is the last type's; the sentence reads
// "Unknown conflict type..." and the name "ERROR".
const char* conflictTypeName(int type);
const char* conflictTypeIcon(int type);
const char* conflictTypeText(int type, const char* firstFaction, const char* secondFaction);

// Eras 1 to 12; "UNKNOWN" for the unnamed ones and any other id.
const char* eraName(int era);
