/*
 * Builds the SQL text for a table from its column descriptions; values are left as question marks
 * for the caller to bind in column order.
 */
#include "models/KVERowTable.h"

#include <cstring>

namespace {

// Quoting lets a column bear an SQL keyword such as order as its name.
std::string quoted(const char* name) {
    return std::string("\"") + name + "\"";
}

}  // namespace

// Matches case exactly; -1 means no such column.
int KVERowTable::columnIndex(const char* name) const {
    for (int i = 0; i < m_count; ++i) {
        if (std::strcmp(m_columns[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

std::string KVERowTable::columnList(int firstColumn) const {
    std::string list;
    for (int i = firstColumn; i < m_count; ++i) {
        if (!list.empty()) {
            list += ", ";
        }
        list += quoted(m_columns[i].name);
    }
    return list;
}

std::string KVERowTable::placeholders(int firstColumn) const {
    std::string list;
    for (int i = firstColumn; i < m_count; ++i) {
        list += list.empty() ? "?" : ", ?";
    }
    return list;
}

// Both lists start at the same firstColumn, so names and placeholders match: three columns from 1
// give two of each.
std::string KVERowTable::insertSql(int firstColumn) const {
    return "INSERT INTO " + quoted(m_name) + " (" + columnList(firstColumn) + ") VALUES (" + placeholders(firstColumn) +
           ")";
}

// The id is bound last: with three columns from 1, the values are parameters 1 and 2 and the id is
// 3.
std::string KVERowTable::updateByIdSql(int firstColumn) const {
    std::string assignments;
    for (int i = firstColumn; i < m_count; ++i) {
        if (!assignments.empty()) {
            assignments += ", ";
        }
        assignments += quoted(m_columns[i].name) + " = ?";
    }
    return "UPDATE " + quoted(m_name) + " SET " + assignments + " WHERE \"_id\" = ?";
}
