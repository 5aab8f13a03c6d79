// What the captain's record book says in words: the icon of each kind of
// captain's log entry, the career sentence of each score counter, and the
// score list's categories with the counters under each, in the order the
// list shows them. Read by the record book's screens and their tests.
#pragma once

#include <string>
#include <vector>

class KVStatusRecordTexts {
public:
    // One header of the score list and the counters listed under it.
    struct ScoreCategory {
        const char* title;
        const char* icon;
        std::vector<int> scoreTypes;
    };

    // The sprite frame of a log entry's kind ("icon_prop_checkmark.png" for
    // kinds without one of their own).
    static const char* captainsLogIcon(int entryTypeId);
    // The career sentence of a score counter with its value; the two
    // best-trade counters show the value as money. "ERROR" for a counter the
    // list does not show.
    static std::string scoreSentence(int scoreType, int value);
    // The eleven categories in list order.
    static const std::vector<ScoreCategory>& scoreCategories();

    // One line of the fallen captain's career summary: shown when the
    // counter reaches its minimum.
    struct MemoirLine {
        int scoreType;
        int minimum;
        const char* icon;
        const char* sentence;  // "%d" the value; "%s" the value as money
    };
    // The summary's lines in the order it shows them.
    static const std::vector<MemoirLine>& memoirLines();
    // A summary line's sentence with the counter's value; empty for a
    // counter the summary does not show.
    static std::string memoirSentence(int scoreType, int value);
};
