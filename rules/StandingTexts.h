// The words of a captain's standing: a contact's or ship's disposition,
// signed figures, reputation titles, trade permits, bounty-hunting edicts and
// faction rank titles (from a faction's CharacterRank row). Used by the
// faction, contact, encounter and surrender screens. Static texts.
#pragma once

// Dispositions -5 to 5 (and -100, the worst); "ERROR" otherwise.
const char* relationWord(int disposition);
// "+3", "0", "-2"; lives until the end of the frame.
const char* signedNumberText(int v);

// A title for any reputation, from "Legendary Crime Lord" up.
const char* reputationTitle(int reputation);
// Permits 1 to 4; "None" otherwise.
const char* permitName(int permit);
// Edicts 1 to 9; the highest edict's title is the faction's own. "None" otherwise.
const char* hunterRankName(int edict, int factionId);

// A faction's rank culture: -1 the independents, 0 the warrior factions
// (4 to 11), 1 the military ones. Two factions share a culture when their
// styles are equal.
int rankTitleStyle(int factionId);
// Ranks 0 to 21 in the warrior (style 0) or military table; "None" otherwise.
const char* factionRankTitle(int rank, int style);
