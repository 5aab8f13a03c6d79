// The explanation lines under a rumor or a conflict: what it changes for the
// captain (prices, trade law, encounters, hostility, recruits, exploration,
// reputation, contacts' influence), one line with a small icon each, in the
// order the screens and the HUD event hover list them.
// Types and names are those of RumorTexts. Texts and icons are static.
#pragma once

#include <vector>

// One line: its text and the sheet frame of its icon.
struct KVEEffectListLine {
    const char* text;
    const char* imageName;
};

// The lines of a type in display order; none for a type outside the table.
std::vector<KVEEffectListLine> conflictEffectsList(int conflictType);
std::vector<KVEEffectListLine> zoneRumorEffectsList(int rumorType);
std::vector<KVEEffectListLine> systemRumorEffectsList(int rumorType);
std::vector<KVEEffectListLine> quadrantRumorEffectsList(int rumorType);
