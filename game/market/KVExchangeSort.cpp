#include "game/market/KVExchangeSort.h"

#include "rules/GameLabels.h"

bool KVExchangeSort::nameBefore(const std::string& a, const std::string& b) {
    // std::string's order is lexicographic by byte with a prefix first: a
    // strict weak order, unlike treating a prefix as equal to its longer name.
    return a.compare(b) < 0;
}

bool KVExchangeSort::resourceNameBefore(int resourceA, int resourceB) {
    return nameBefore(resourceName(resourceA), resourceName(resourceB));
}
