// Fields that KVEGameContactTraitModel adds: the trait type's columns that
// the trait reader joins in. Expanded by models/RowFieldsDeclare.inc; no
// include guard on purpose.
FIELD_TEXT(name, Name, "")
FIELD_TEXT(traitDesc, TraitDesc, "")
FIELD_TEXT(traitIcon, TraitIcon, "")
FIELD_INT(traitGroupId, TraitGroupId, 0)
FIELD_INT(traitScore, TraitScore, 0)
