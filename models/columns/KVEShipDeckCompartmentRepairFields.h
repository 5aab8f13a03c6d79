// Working fields of the repair lists on a compartment row. Expanded by
// models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(craftDamagePercent, CraftDamagePercent, 0)
FIELD_INT(craftRepairCost, CraftRepairCost, 0)
FIELD_INT(repairPrice, RepairPrice, 0)
