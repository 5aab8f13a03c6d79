// The layout check's LayoutCheck lives in the engine, where the game's script line
// `check` runs it too; tests include it from here or from there.
#pragma once

#include "engine/layoutcheck/LayoutCheck.h"
