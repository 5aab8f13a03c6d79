// Checks that a "comes before" rule sorts a set of items in one way only:
// never both a before b and b before a, never a before itself, transitive,
// and any two distinct items ordered one way (ties broken to the end).
// Answers the first fault found, "" when none. Header only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

template <class T, class Before>
std::string strictTotalOrderFault(const std::vector<T>& items, Before before) {
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        if (before(items[i], items[i])) return "item " + std::to_string(i) + " comes before itself";
        for (size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            const bool ij = before(items[i], items[j]);
            const bool ji = before(items[j], items[i]);
            if (ij && ji) return "items " + std::to_string(i) + " and " + std::to_string(j) + " each come first";
            if (!ij && !ji) return "items " + std::to_string(i) + " and " + std::to_string(j) + " are left unordered";
            for (size_t k = 0; k < n; ++k) {
                if (ij && before(items[j], items[k]) && !before(items[i], items[k])) {
                    return "items " + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) +
                           " are not transitive";
                }
            }
        }
    }
    return "";
}
