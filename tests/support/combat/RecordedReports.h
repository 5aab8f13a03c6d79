// A fight's result rows recorded as the screen lists them, "title: text" a
// line. Header only.
#pragma once

#include <string>

#include "game/combat/KVOutcomeReports.h"

class RecordedReports : public KVOutcomeReports {
public:
    std::string rows;
    void addReport(const std::string& title, const std::string& text, const std::string&) override {
        rows += title + ": " + text + "\n";
    }
};
