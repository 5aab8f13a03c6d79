/*
 * Prepares a query once, on construction, so that testing many contacts costs just the substring
 * searches. The caller's search text must already be lower case, since only the query is folded
 * here.
 */
#include "game/status/KVStatusContactSearch.h"

#include "ui/lists/KVLayerHalfTable.h"

KVStatusContactSearch::KVStatusContactSearch(const std::string& query) {
    const std::string text = lowered(query);
    const struct {
        const char* separator;
        Mode mode;
    } separators[] = {{" or ", Mode::Either}, {" and ", Mode::Both}};
    // The order of the table decides, not the order in the query: "a and b or c" splits at " or "
    // into "a and b" and "c".
    for (const auto& separator : separators) {
        const size_t at = text.find(separator.separator);
        if (at == std::string::npos) continue;
        m_mode = separator.mode;
        m_first = text.substr(0, at);
        m_second = text.substr(at + std::char_traits<char>::length(separator.separator));
        return;
    }
    m_first = text;
}

std::string KVStatusContactSearch::lowered(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool KVStatusContactSearch::occurs(const std::string& term, const std::string& text) const {
    const KVLayerHalfTable::SkipTable table = KVLayerHalfTable::makeSkipTable(term);
    // The search reports a miss by returning the text's length, so any other result is a hit.
    const int length = static_cast<int>(text.size());
    return KVLayerHalfTable::findSubstring(text.data(), length, table, term.data(), static_cast<int>(term.size())) !=
           length;
}

bool KVStatusContactSearch::matches(const std::string& searchText) const {
    const bool hasFirst = !m_first.empty();
    const bool hasSecond = m_mode != Mode::Single && !m_second.empty();
    if (!hasFirst && !hasSecond) return true;
    // An empty term never reaches occurs(): here the one filled term decides, and an empty query
    // has already passed.
    if (!hasFirst || !hasSecond) return occurs(hasFirst ? m_first : m_second, searchText);
    if (m_mode == Mode::Either) return occurs(m_first, searchText) || occurs(m_second, searchText);
    return occurs(m_first, searchText) && occurs(m_second, searchText);
}
