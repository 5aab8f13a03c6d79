/*
 * Formats SQL into one owned text, valid until the next format, clear or destruction.
 */
#include "db/storage/CppSQLite3FormattedSql.h"

#include <cstdarg>

#include <sqlite3.h>

CppSQLite3FormattedSql::~CppSQLite3FormattedSql() {
    clear();
}

const char* CppSQLite3FormattedSql::format(const char* fmt, ...) {
    // The old text goes first, so no argument may point into it.
    clear();
    va_list args;
    va_start(args, fmt);
    m_text = sqlite3_vmprintf(fmt, args);
    va_end(args);
    return m_text;
}

void CppSQLite3FormattedSql::clear() {
    sqlite3_free(m_text);
    m_text = nullptr;
}
