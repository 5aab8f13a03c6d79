// The orders of the exchange lists: by good name (either way), by price
// level and by unit price. Every comparison is a strict order, so sorting
// never depends on how the sort walks the list: names compare byte by byte
// and a name that is the start of another comes first.
#pragma once

#include <string>

class KVExchangeSort {
public:
    // True when name a comes before name b in ascending name order.
    static bool nameBefore(const std::string& a, const std::string& b);
    // The same for the goods' display names.
    static bool resourceNameBefore(int resourceA, int resourceB);
};
