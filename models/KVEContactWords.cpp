/*
 * Keeps one shared pointer to the installed words without owning it; installing null clears it
 * again.
 */
#include "models/KVEContactWords.h"

namespace {
const KVEContactWords* g_contactWords = nullptr;  // installed words; null none
}

KVEContactWords::~KVEContactWords() = default;

void KVEContactWords::install(const KVEContactWords* words) {
    g_contactWords = words;
}

const KVEContactWords* KVEContactWords::installed() {
    return g_contactWords;
}
