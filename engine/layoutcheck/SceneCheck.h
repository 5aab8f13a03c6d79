// The layout check of the running scene as drawn, for a scripted run's
// `check` line: the layout faults of the scene in the window (LayoutCheck.h:
// texts, pictures and buttons hidden under what is drawn over them; the
// taps of TapReach.h put fingers down, which a road playing on would feel,
// and are left to the layout tables), then every sprite frame, texture or glyph asked for and
// not found since the last check (CCMissingAsset.h). A fault the known
// list holds (KnownLayoutFaults.h) is logged as known and left out.
#pragma once

#include <string>
#include <vector>

namespace layoutcheck {

// The faults of the running scene, one line each; empty when it is clean
// or no scene runs.
std::vector<std::string> checkRunningScene();

}  // namespace layoutcheck
