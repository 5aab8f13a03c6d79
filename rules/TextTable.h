// Reads one entry of a fixed word table with a fallback for ids outside it,
// so that the game's id-to-text tables never fail. Shared by the rules kit.
#pragma once

#include <cstddef>

template <size_t N>
const char* textAt(const char* const (&table)[N], int index, const char* fallback) {
    return static_cast<unsigned>(index) < N ? table[index] : fallback;
}

// One entry of a sparse id-to-text table.
struct IdText {
    int id;
    const char* text;
};

template <size_t N>
const char* textFor(const IdText (&table)[N], int id, const char* fallback) {
    for (const IdText& entry : table) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return fallback;
}
