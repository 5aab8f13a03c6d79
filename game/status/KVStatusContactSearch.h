// The known contacts' text search: a query of one term, or of two terms
// joined by " or " or " and ", matched as byte substrings of each contact's
// lower-case search text. Only the letters A to Z fold to lower case on
// either side; other letters (accented, Cyrillic) match as typed.
#pragma once

#include <string>

class KVStatusContactSearch {
public:
    enum class Mode { Single, Either, Both };

    // Splits a query at its first " or ", else at its first " and "; the
    // second term is the rest, taken literally.
    explicit KVStatusContactSearch(const std::string& query);

    Mode mode() const { return m_mode; }
    const std::string& firstTerm() const { return m_first; }
    const std::string& secondTerm() const { return m_second; }
    // Whether a search text passes. An empty term (a query that starts or
    // ends with a separator) asks nothing: the other term decides alone.
    bool matches(const std::string& searchText) const;

    // A's to Z's folded to lower case, every other byte kept.
    static std::string lowered(const std::string& text);

private:
    bool occurs(const std::string& term, const std::string& text) const;

    Mode m_mode = Mode::Single;
    std::string m_first;   // lower case
    std::string m_second;  // lower case; empty for a single term
};
