// Where a fight's result rules report what they did: each report is a
// result row (title, sentence, icon) the result screen shows under its
// orders, or a test records.
#pragma once

#include <string>

class KVOutcomeReports {
public:
    virtual ~KVOutcomeReports() = default;
    virtual void addReport(const std::string& title, const std::string& text, const std::string& icon) = 0;
};
