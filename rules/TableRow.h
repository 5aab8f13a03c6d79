// Reads one row of a fixed table of records: by an id, where the ids run
// without gaps from a first id, or as the first row whose list of keys names
// a key, where several keys share a row. Either answers null for a key no
// row has, so that each lookup can give its own fallback. Shared by the
// rules kit and the game's tables.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

template <class Row, size_t N>
const Row* rowAt(const Row (&table)[N], int id, int firstId) {
    long long offset = static_cast<long long>(id) - firstId;
    return offset >= 0 && static_cast<unsigned long long>(offset) < N ? &table[offset] : nullptr;
}

// The first row whose list of keys (the member keys) holds the key.
template <class Row, size_t N, class Keys>
const Row* rowNaming(const Row (&table)[N], Keys Row::*keys, int key) {
    for (const Row& row : table) {
        const Keys& list = row.*keys;
        if (std::find(std::begin(list), std::end(list), key) != std::end(list)) {
            return &row;
        }
    }
    return nullptr;
}
