// Fields that KVEExplorerResultModel adds to a card: its pictures and texts,
// and fifteen integers the card catalogues leave as constructed (the
// eleventh starts at 1). Expanded by models/RowFieldsDeclare.inc; no include
// guard on purpose.
FIELD_TEXT(cardPicture, CardPicture, "")
FIELD_TEXT(noteIcon, NoteIcon, "")
FIELD_TEXT(cardSummary, CardSummary, "")
FIELD_TEXT(modifierNote, ModifierNote, "")
FIELD_TEXT(flavourText, FlavourText, "")
FIELD_INT(extraValue1, ExtraValue1, 0)
FIELD_INT(extraValue2, ExtraValue2, 0)
FIELD_INT(extraValue3, ExtraValue3, 0)
FIELD_INT(extraValue4, ExtraValue4, 0)
FIELD_INT(extraValue5, ExtraValue5, 0)
FIELD_INT(extraValue6, ExtraValue6, 0)
FIELD_INT(extraValue7, ExtraValue7, 0)
FIELD_INT(extraValue8, ExtraValue8, 0)
FIELD_INT(extraValue9, ExtraValue9, 0)
FIELD_INT(extraValue10, ExtraValue10, 0)
FIELD_INT(extraValue11, ExtraValue11, 1)
FIELD_INT(extraValue12, ExtraValue12, 0)
FIELD_INT(extraValue13, ExtraValue13, 0)
FIELD_INT(extraValue14, ExtraValue14, 0)
FIELD_INT(extraValue15, ExtraValue15, 0)
