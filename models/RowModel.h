// The machinery every row class of the game stands on. A table is described
// once, as a column list in models/columns/ (one line per column, in table
// order), and that list is expanded into the class:
//
//   models/columns/KVEMapGateColumns.h:
//       TABLE_NAME(MapGate)
//       COLUMN_INT(_id, Id)
//       COLUMN_TEXT(name, Name)
//       ...
//
//   models/KVEMapGateModelBase.h:
//       class KVEMapGateModelBase : public engine::CCObject {
//       #define KVE_ROW_CLASS KVEMapGateModelBase
//       #define KVE_ROW_COLUMNS "models/columns/KVEMapGateColumns.h"
//       #include "models/RowColumnsDeclare.inc"
//       };
//
//   models/KVEMapGateModelBase.cpp: the same two defines, then
//       #include "models/RowColumnsDefine.inc"
//
// From the list the class gets a field, a getter and a setter per column
// (get/set + the column name with its first letter raised, `_id` giving
// getId/setId), init, fillFromQuery (every column read by name with its
// NULL default, through the setters), bindColumns (the write side: the
// stored values in column order) and rowTable (names and kinds for building
// SQL). Fields that no column feeds (joined, derived or display values) are
// listed the same way with FIELD_* lines and expanded by
// models/RowFieldsDeclare.inc; an init that must set them back to their
// initial values expands models/RowFieldsReset.inc. models/RowReaders.h turns a cursor into one
// row, an array or a dictionary of rows.
//
// Column lines:
//   COLUMN_INT(col, Acc)            int32; 0 after init, -1 when read NULL
//   COLUMN_INT_NULL(col, Acc, n)    int32; 0 after init, n when read NULL
//   COLUMN_REAL(col, Acc)           double; 0.0 after init, -1.0 when NULL
//   COLUMN_TEXT(col, Acc)           text; empty after init and when NULL; a
//                                   name column read longer than the game
//                                   writes is cut (KVERowNames)
//   COLUMN_TEXT_NULL(col, Acc, s)   text; empty after init, s when NULL
//   COLUMN_WIDE_NULL(col, Acc, n)   int32 read through the 64-bit reader
//   COLUMN_INT_DEFAULTS(col, Acc, initial, n)  both values named
// Field lines (initial value named; nothing reads or writes them):
//   FIELD_INT(name, Acc, initial), FIELD_REAL, FIELD_FLOAT, FIELD_TEXT, FIELD_BOOL
#pragma once

#include <string>

#include "engine/CCObject.h"
#include "models/KVERowTable.h"

class CppSQLite3Query;
class CppSQLite3Statement;

// Shorthands; each expansion defines the *_DEFAULTS forms it needs.
#define COLUMN_INT(col, Acc) COLUMN_INT_DEFAULTS(col, Acc, 0, -1)
#define COLUMN_INT_NULL(col, Acc, nullValue) COLUMN_INT_DEFAULTS(col, Acc, 0, nullValue)
#define COLUMN_REAL(col, Acc) COLUMN_REAL_DEFAULTS(col, Acc, 0.0, -1.0)
#define COLUMN_TEXT(col, Acc) COLUMN_TEXT_DEFAULTS(col, Acc, "", "")
#define COLUMN_TEXT_NULL(col, Acc, nullValue) COLUMN_TEXT_DEFAULTS(col, Acc, "", nullValue)
#define COLUMN_WIDE_NULL(col, Acc, nullValue) COLUMN_WIDE_DEFAULTS(col, Acc, 0, nullValue)

// A text cell as an owned string; SQLite may answer null for a cell it could
// not convert, which reads as the empty text.
inline std::string rowText(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

// The static create() of every row class: a new row, initialised and
// autoreleased, or null (and destroyed) when init fails.
template <class Row>
Row* createRow() {
    Row* row = new Row();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}
