// The ShipComponent availability columns, filled only by the component-list
// reads. Expanded through the compartment's field list and its reader; no
// include guard on purpose.
FIELD_INT(minEcon, MinEcon, 0)
FIELD_INT(minMil, MinMil, 0)
FIELD_INT(minZore, MinZore, 0)
FIELD_INT(unlockId, UnlockId, 0)
