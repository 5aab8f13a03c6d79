/*
 * Range-checks a fight's end reason, then uses it directly as the index into a fixed table of
 * clauses.
 */
#include "game/outcomes/ShipCombatEndText.h"

namespace {

// Entry order is the end reason's number; 7 to 9 stay empty to keep 10 and 11 in place.
const char* const kEndClauses[] = {
    "",
    "hull was ruptured",
    "engines were destroyed",
    "piloting capability was reduced to nothing",
    "operation capability was utterly destroyed",
    "crew was defeated",
    "Captain was incapacitated",
    "",
    "",
    "",
    "hull was ruptured, but the Captain fled in an escape shuttle",
    "crew surrendered",
};

}  // namespace

const char* shipCombatEndText(int endReason) {
    if (endReason < 1 || endReason > 11) {
        return "";
    }
    return kEndClauses[endReason];
}
