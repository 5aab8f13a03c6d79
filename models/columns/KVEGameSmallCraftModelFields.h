// Fields that KVEGameSmallCraftModel adds to the GameSmallCraft columns: the
// joined SmallCraft columns, then the side it fights for (-1 the player's)
// and whether it is ordered to launch this combat turn. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
#include "models/columns/KVEGameSmallCraftModelJoined.h"
FIELD_INT(ownerPlayerId, OwnerPlayerId, -1)
FIELD_BOOL(launching, Launching, false)
