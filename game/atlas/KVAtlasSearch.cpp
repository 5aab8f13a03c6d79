/*
 * Splits a search text into at most two terms joined by "or" or "and", prepares a skip table for
 * each, and tests rows' search texts against them. filterRows is the entry point: it builds one
 * search for the whole list and removes the rows that fail.
 */
#include "game/atlas/KVAtlasSearch.h"

#include "engine/CCArray.h"
#include "models/KVEMapPlanetModelAlt.h"

namespace {

const char* const kAtlasSearchOr = " or ";
const char* const kAtlasSearchAnd = " and ";

}  // namespace

KVAtlasSearch::KVAtlasSearch(const std::string& searchText) {
    // " or " wins over " and " wherever they stand; only the first operator
    // splits, the second term keeps any further one as plain text.
    const char* operators[] = {kAtlasSearchOr, kAtlasSearchAnd};
    const Mode modes[] = {Mode::Or, Mode::And};
    m_term1 = searchText;
    for (int i = 0; i < 2; ++i) {
        const std::string op = operators[i];
        const size_t at = searchText.find(op);
        if (at != std::string::npos) {
            m_mode = modes[i];
            m_term1 = searchText.substr(0, at);
            m_term2 = searchText.substr(at + op.size());
            break;
        }
    }
    // Built after the split, since a table belongs to its final term.
    m_table1 = KVLayerHalfTable::makeSkipTable(m_term1);
    m_table2 = KVLayerHalfTable::makeSkipTable(m_term2);
}

bool KVAtlasSearch::termMatches(const std::string& term, const KVLayerHalfTable::SkipTable& table,
                                const std::string& rowText) const {
    const int length = static_cast<int>(rowText.size());
    // An empty term matches everything, so "ice or " keeps all rows, while "ice and " keeps those
    // with "ice".
    if (term.empty()) {
        return true;
    }
    // A result below the text's length is the place of a match.
    return KVLayerHalfTable::findSubstring(rowText.data(), length, table, term.data(), static_cast<int>(term.size())) <
           length;
}

bool KVAtlasSearch::matches(const std::string& rowText) const {
    const bool first = termMatches(m_term1, m_table1, rowText);
    switch (m_mode) {
    case Mode::Or:
        return first || termMatches(m_term2, m_table2, rowText);
    case Mode::And:
        return first && termMatches(m_term2, m_table2, rowText);
    case Mode::Single:
        break;
    }
    return first;
}

void KVAtlasSearch::filterRows(engine::CCArray* rows, const std::string& searchText) {
    if (rows == nullptr || searchText.empty()) {
        return;
    }
    const KVAtlasSearch search(searchText);
    // Runs backwards because removal moves the last row, already tested, into the gap: dropping B
    // from A, B, C, D leaves A, D, C. This disturbs the order, so sorting belongs after it.
    for (int i = static_cast<int>(rows->count()) - 1; i >= 0; --i) {
        auto* row = static_cast<KVEMapPlanetModelAlt*>(rows->objectAtIndex(static_cast<unsigned int>(i)));
        if (!search.matches(row->getSearchText())) {
            rows->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
        }
    }
}
