// Reads one row of a fixed table of records whose ids run without gaps from
// a first id, answering null for an id outside the table so that each
// id-to-text lookup can give its own fallback. Shared by the rules kit.
#pragma once

#include <cstddef>

template <class Row, size_t N>
const Row* rowAt(const Row (&table)[N], int id, int firstId) {
    long long offset = static_cast<long long>(id) - firstId;
    return offset >= 0 && static_cast<unsigned long long>(offset) < N ? &table[offset] : nullptr;
}
