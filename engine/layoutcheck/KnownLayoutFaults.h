// The layout faults known and not mended yet: each the design size it is
// seen at ("desktop", "phone", "tablet"; empty for every size), the fault's
// line as the check writes it, and where it is to be mended. The check
// logs a fault on this list as known ("known layout fault: ...") and
// leaves it out of what it answers, so the tables and the script line
// `check` fail for every other fault; a mend takes its row out. The list
// is meant to be empty.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace layoutcheck {

// The note of the known fault this line is in a window of this size; null
// when the fault is not known (then it fails).
const char* knownFaultNote(const std::string& fault, const engine::CCSize& window);

// The faults not known, in order; each known one is logged with its note.
std::vector<std::string> leaveOutKnown(std::vector<std::string> faults, const engine::CCSize& window);

}  // namespace layoutcheck
