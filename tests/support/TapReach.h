// The layout check's TapReach lives in the engine, where the game's script line
// `check` runs it too; tests include it from here or from there.
#pragma once

#include "engine/layoutcheck/TapReach.h"
