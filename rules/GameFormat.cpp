/*
 * Turns raw game numbers into the texts and prices the player sees. Time is counted in turns, 10
 * to a week and 520 to a year, and both the duration and the date text divide by these. Price
 * levels are clamped to -10 to 10, then shifted by 10 to index the factor tables. Stored UTC
 * moments are parsed by hand, turned into seconds since 1970 and passed to the C library for the
 * local time.
 */
#include "rules/GameFormat.h"

#include "rules/RulesText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr int kResourceBasePrices[] = {10,   15,   15,   28,   20,   20,   20,   20,   30,   30,  30,   40,   40,
                                       40,   50,   50,   300,  40,   40,   60,   70,   80,   85,  120,  100,  105,
                                       110,  145,  180,  150,  150,  400,  100,  145,  500,  250, 180,  500,  320,
                                       600,  650,  2000, 700,  2750, 2500, 1400, 1600, 1800, 360, 1000, 2100, 1800,
                                       2400, 3000, 2800, 3600, 4000, 5000, 6000, 7500, 4800};
static_assert(sizeof(kResourceBasePrices) / sizeof(int) == 61, "one price per good");

// Factors by price level -10 .. 10.
constexpr double kBuyFactors[] = {1.75, 1.7, 1.6,  1.5, 1.45, 1.4,  1.3,  1.2, 1.15, 1.05, 1.0,
                                  0.95, 0.9, 0.85, 0.8, 0.77, 0.74, 0.71, 0.7, 0.69, 0.68};
// Below level 0 these equal the buy factors; from 0 up selling stays at 0.68 while buying falls
// from 1.0 to 0.68, so a good never sells above its buying price at the same level.
constexpr double kSellFactors[] = {1.75, 1.7,  1.6,  1.5,  1.45, 1.4,  1.3,  1.2,  1.15, 1.05, 0.68,
                                   0.68, 0.68, 0.68, 0.68, 0.68, 0.68, 0.68, 0.68, 0.68, 0.68};

constexpr const char* kDemandGrades[] = {"F", "D", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long daysFromCivil(int year, int month, int day) {
    // January and February count to the year before, so that a leap day ends the counted year.
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    // Days before the month, counted from March, plus the day: April is 1, and (153 + 2) / 5 = 31.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 days make 400 years; 719468 lead from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

int clampLevel(int level) {
    return std::clamp(level, -10, 10);
}

// "%0.1f" of the amount in thousands; empty when it would round up to a full
// thousand thousands, which reads better as millions.
std::string thousandsText(int amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%0.1f", amount / 1000.0f);
    // 999960 prints as 1000.0, so it comes back empty and formatMoney writes $1.0m.
    return std::strtod(text, nullptr) >= 1000.0 ? std::string() : std::string(text);
}

std::string yearsPart(int turns, bool shortForm) {
    // Anything below 1040 turns, two years, reads as one; the caller passes at least 520.
    if (turns <= 1039) {
        return shortForm ? "1 y" : "1 year";
    }
    char text[32];
    std::snprintf(text, sizeof text, shortForm ? "%dy" : "%d years", turns / 520);
    return text;
}

std::string weeksPart(int turns, bool shortForm) {
    char text[32];
    if (turns >= 20) {
        std::snprintf(text, sizeof text, shortForm ? "%dwk" : "%d weeks", turns / 10);
    } else {
        std::snprintf(text, sizeof text, shortForm ? "%dwk" : "1 week", 1);
    }
    return text;
}

std::string daysPart(int days, bool shortForm) {
    if (days == 1) {
        return shortForm ? "1d" : "1 day";
    }
    char text[32];
    std::snprintf(text, sizeof text, shortForm ? "%dd" : "%d days", days);
    return text;
}

}  // namespace

const char* formatMoney(int amount) {
    if (amount >= 10000 && amount < 1000000) {
        std::string thousands = thousandsText(amount);
        if (!thousands.empty()) {
            return frameTextFormat("$%sk", thousands.c_str());
        }
    }
    if (amount >= 10000) {
        return frameTextFormat("$%0.1fm", amount / 1000000.0f);
    }
    if (amount >= 1000) {
        return frameTextFormat("$%d,%03d", amount / 1000, amount % 1000);
    }
    return frameTextFormat("$%d", amount);
}

const char* formatDuration(int turns, bool shortForm) {
    if (turns <= 0) {
        return frameText("no time");
    }
    std::string text;
    int rest = turns;
    if (rest >= 520) {
        text = yearsPart(rest, shortForm);
        rest %= 520;
        // The comma goes in only if weeks follow; days bring their own.
        if (rest >= 10) {
            text += ", ";
        }
    }
    if (rest >= 10) {
        text += weeksPart(rest, shortForm);
        rest %= 10;
    }
    // At most 9 turns remain, so at most 6 days: 9 / 1.4 = 6.4.
    int days = static_cast<int>(rest / 1.4f);
    if (days > 0) {
        if (!text.empty()) {
            text += ", ";
        }
        text += daysPart(days, shortForm);
    }
    // A single turn is less than a day.
    return frameText(text.empty() ? std::string("hours") : text);
}

const char* formatGameDate(int turn) {
    if (turn <= 0) {
        return frameText("");
    }
    // Turn 1075 gives year 1075 / 520 + 210 = 212 and week 35 / 10 = 3: 212.03AE.
    return frameTextFormat("%d.%02dAE", turn / 520 + 210, turn % 520 / 10);
}

int resourceBasePrice(int resource) {
    if (resource < 1 || resource > 61) {
        return 0;
    }
    return kResourceBasePrices[resource - 1];
}

int priceLevelBuyFactor(int level, int price) {
    // The cast drops the fraction: 15 at level 1 is 14.25, so 14.
    return static_cast<int>(price * kBuyFactors[clampLevel(level) + 10]);
}

int priceLevelSellFactor(int level, int price) {
    return static_cast<int>(price * kSellFactors[clampLevel(level) + 10]);
}

const char* priceLevelIcon(int level) {
    return frameTextFormat("icon_exchange_price%d.png", std::abs(clampLevel(level)));
}

const char* scarcityIcon(int level) {
    // Plentiful goods all show the level 0 picture; only scarcity has steps.
    if (level >= 0) {
        return frameText("icon_exchange_price0.png");
    }
    return frameTextFormat("icon_exchange_price%d.png", std::abs(std::max(level, -10)));
}

const char* demandGrade(int grade) {
    if (grade < 0 || grade > 10) {
        return "";
    }
    return kDemandGrades[grade];
}

int shownChance(int chance) {
    return std::clamp(chance, 0, 100);
}

std::string formatCount(int count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string localDateTimeText(const std::string& utcText) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The extra %c must fail: any character after the seconds makes 7 matches, and the text is
    // returned as it came.
    if (std::sscanf(utcText.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                    &rest) != 6 ||
        month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 60) {
        return utcText;
    }
    // mktime would read these fields as local time, so the seconds are summed here.
    const std::time_t moment =
        static_cast<std::time_t>(daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second);
    std::tm local{};
    char text[32];
    if (localtime_r(&moment, &local) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) {
        return utcText;
    }
    return text;
}
