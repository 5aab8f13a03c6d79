// The star atlas's typed search: a lower-case search text is one term, or two
// terms joined by the first " or " (either matches) or, when there is none,
// by the first " and " (both match). A term matches a row when it occurs as a
// byte substring of the row's search text; an empty term (a search that
// starts or ends with an operator) matches every row. The star atlas and the
// new-game preview run it on the rows their filters kept.
#pragma once

#include <string>

#include "ui/lists/KVLayerHalfTable.h"

namespace engine {
class CCArray;
}

class KVAtlasSearch {
public:
    enum class Mode { Single, Or, And };

    // Parses the search text once; the skip tables are built here.
    explicit KVAtlasSearch(const std::string& searchText);

    // Queries.
    Mode getMode() const { return m_mode; }
    const std::string& getTerm1() const { return m_term1; }
    const std::string& getTerm2() const { return m_term2; }
    bool matches(const std::string& rowText) const;

    // Removes the rows (KVEMapPlanetModelAlt) whose search text does not
    // match, walking from the last row and moving the last row into a gap.
    // An empty search text keeps every row.
    static void filterRows(engine::CCArray* rows, const std::string& searchText);

private:
    bool termMatches(const std::string& term, const KVLayerHalfTable::SkipTable& table,
                     const std::string& rowText) const;

    Mode m_mode = Mode::Single;
    std::string m_term1;
    std::string m_term2;  // empty in Single mode
    KVLayerHalfTable::SkipTable m_table1{};
    KVLayerHalfTable::SkipTable m_table2{};
};
