// Fields of KVEZoneShipResultModel before its two links, in order. Expanded
// by models/RowFieldsDeclare.inc; no include guard on purpose.
FIELD_INT(cost, Cost, 0)
FIELD_INT(duration, Duration, 0)
FIELD_INT(serviceKind, ServiceKind, 0)
FIELD_BOOL(enabled, Enabled, false)
FIELD_TEXT(title, Title, "")
FIELD_TEXT(summary, Summary, "")
FIELD_INT(amount, Amount, 0)
FIELD_TEXT(text, Text, "")
FIELD_INT(status, Status, -100)
FIELD_TEXT(icon, Icon, "")
FIELD_INT(contactDiscount, ContactDiscount, 0)
FIELD_INT(talentDiscount, TalentDiscount, 0)
