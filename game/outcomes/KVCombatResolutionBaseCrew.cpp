#include "game/outcomes/KVCombatResolutionBaseCrew.h"
