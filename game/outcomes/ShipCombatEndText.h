// The clause that tells how a ship fight ended ("We were defeated when our
// hull was ruptured."), by the end reason a fight leaves in its pending row.
#pragma once

// "" for the reasons that end no ship (escapes, withdrawals) and outside 1 to 11.
const char* shipCombatEndText(int endReason);
