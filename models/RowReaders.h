// The three shapes in which the database classes hand rows to the game: one
// row (id -1 when nothing matched), an array in query order, and a
// dictionary keyed by one of the row's own integer columns. Included by the
// .cpp files of the database classes only.
#pragma once

#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"

// The cursor's current row as a new row object; a cursor already at its end
// gives an initialised row whose id is -1.
template <class Row>
Row* readRow(CppSQLite3Query& cursor) {
    Row* row = Row::create();
    if (cursor.atEnd()) {
        row->setId(-1);
    } else {
        row->fillFromQuery(cursor);
    }
    return row;
}

// Every remaining row of the cursor, in order; empty, never null, when none.
template <class Row>
engine::CCArray* readRows(CppSQLite3Query& cursor) {
    engine::CCArray* rows = engine::CCArray::create();
    for (; !cursor.atEnd(); cursor.next()) {
        Row* row = Row::create();
        row->fillFromQuery(cursor);
        rows->addObject(row);
    }
    return rows;
}

// Every remaining row under the value of its key column (for example
// &KVEOptionModel::getOptionKey); a later row with an equal key replaces
// the earlier one.
template <class Row, class Owner>
engine::CCDictionary* readRowsDict(CppSQLite3Query& cursor, int (Owner::*key)() const) {
    engine::CCDictionary* rows = engine::CCDictionary::create();
    for (; !cursor.atEnd(); cursor.next()) {
        Row* row = Row::create();
        row->fillFromQuery(cursor);
        rows->setObjectForIntKey(row, (row->*key)());
    }
    return rows;
}
