// Input scripts of the end-to-end runs as text: read from beside the tests,
// their marks filled in, and the steps of a crew fight's turn as a player
// plays it by keys and taps.
#pragma once

#include <string>

// The script of that name in tests/e2e.
std::string readScript(const std::string& name);
// The script with its first mark (a word in braces, say) replaced by text.
std::string fillScript(std::string script, const std::string& mark, const std::string& text);
// The text so many times over.
std::string repeatedText(const std::string& text, int times);
// One turn of our side of a crew fight at the desktop design: each talent
// key from the second to the fifth in turn, each followed by taps on the
// enemy's four cells (front to back, at their fixed design places) and
// pressed again to let it go when it aimed at none; then the first talent
// on our own four cells; then a second passes. The first lit cell tapped
// takes the blow and the fight is busy until the next turn, so the rest
// pass unheard, as do keys and taps while the enemy acts.
std::string crewFightTurn();
