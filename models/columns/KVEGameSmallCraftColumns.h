// Columns of the GameSmallCraft table, in table order (save database).
// Expanded by the row-model machinery (models/RowModel.h); no include
// guard on purpose.
TABLE_NAME(GameSmallCraft)
COLUMN_INT(_id, Id)
COLUMN_INT(shipCompartmentId, ShipCompartmentId)
COLUMN_INT(smallCraftTypeId, SmallCraftTypeId)
COLUMN_INT(craftLaunched, CraftLaunched)
COLUMN_INT(craftDamage, CraftDamage)
COLUMN_INT(actionPoints, ActionPoints)
COLUMN_INT(gameShipId, GameShipId)
COLUMN_INT(gameCharacterId, GameCharacterId)
COLUMN_INT(combatRange, CombatRange)
COLUMN_INT(craftMaintenance, CraftMaintenance)
COLUMN_INT(craftZoneId, CraftZoneId)
COLUMN_INT(craftSlot, CraftSlot)
COLUMN_INT(craftSide, CraftSide)
COLUMN_INT(combatTalentId, CombatTalentId)
