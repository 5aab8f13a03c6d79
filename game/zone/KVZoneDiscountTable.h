// The best discount that the known contacts of a landing zone grant for
// each service kind (KVContactDiscountKind), with the full name of the
// contact who grants it. Kinds without a slot (37 to 39, any other) give 0
// and "". The hub rebuilds it with its contact tiles.
#pragma once

#include <array>
#include <string>

class KVZoneDiscountTable {
public:
    // Slots in the order 32, 31, 33, 34, 35, 36, 40; -1 for other kinds.
    static int slotOf(int kind);

    void clear();
    // Keeps the offer when it beats the kind's current best (the first of
    // equal offers stays).
    void offer(int kind, int percent, const std::string& source);

    int percent(int kind) const;
    std::string source(int kind) const;

private:
    std::array<int, 7> percents{};
    std::array<std::string, 7> sources;
};
