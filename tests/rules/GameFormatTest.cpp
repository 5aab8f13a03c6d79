/*
 * Pins how raw game numbers become text: money, counts, chances, durations, dates, price levels,
 * grades and stored moments. Most tests are tables of an input and its exact result, with entries
 * on both sides of each switch in format or limit. The tests run on a FrameTest fixture, so
 * autoreleased texts last until the test ends. Only the last test depends on the time zone, and it
 * sets its own.
 */
#include "rules/GameFormat.h"

#include "FramePool.h"
#include "tests/support/ScopedTimeZone.h"

#include <string>

namespace {

class GameFormat : public FrameTest {};

TEST_F(GameFormat, Money) {
    // Amounts from 1000 get a comma, from 10000 one decimal and a "k". 999949 still reads $999.9k,
    // but 999950 would round to 1000.0 thousand, so millions start there. Negative amounts get
    // neither comma nor suffix.
    const struct {
        int amount;
        const char* text;
    } cases[] = {
        {999, "$999"},      {1000, "$1,000"},    {1005, "$1,005"},  {9999, "$9,999"},  {10000, "$10.0k"},
        {12345, "$12.3k"},  {999949, "$999.9k"}, {999999, "$1.0m"}, {999950, "$1.0m"}, {1000000, "$1.0m"},
        {2550000, "$2.5m"}, {-5, "$-5"},         {-5000, "$-5000"}, {0, "$0"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(formatMoney(c.amount), c.text) << c.amount;
    }
}

TEST_F(GameFormat, CountsTakeTheSingularForExactlyOne) {
    // -1 takes the plural as well: the test is for the value 1, not for its size without the sign.
    const struct {
        int count;
        const char* text;
    } cases[] = {{1, "1 Contact"}, {0, "0 Contacts"}, {2, "2 Contacts"}, {11, "11 Contacts"}, {-1, "-1 Contacts"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatCount(c.count, "Contact", "Contacts"), c.text) << c.count;
    }
}

// A chance against rolls of 1 to 100 reads as the share of rolls it passes.
TEST_F(GameFormat, ChancesReadWithinNoneAndEveryRoll) {
    const struct {
        int chance;
        int shown;
    } cases[] = {{-5, 0}, {0, 0}, {37, 37}, {100, 100}, {101, 100}, {250, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(shownChance(c.chance), c.shown) << c.chance;
    }
}

TEST_F(GameFormat, Durations) {
    // Two turns make a day, 10 a week and 520 a year, and an odd turn rounds the days up: 15 is a
    // week and 5 turns, shown as 3 days. A single turn left over after weeks or years is dropped,
    // as in 521 and 531; alone it reads "hours".
    const struct {
        int turns;
        const char* longText;
        const char* shortText;
    } cases[] = {
        {1, "hours", "hours"},
        {3, "2 days", "2d"},
        {2, "1 day", "1d"},
        {10, "1 week", "1wk"},
        {15, "1 week, 3 days", "1wk, 3d"},
        {20, "2 weeks", "2wk"},
        {520, "1 year", "1 y"},
        {521, "1 year", "1 y"},
        {525, "1 year, 3 days", "1 y, 3d"},
        {531, "1 year, 1 week", "1 y, 1wk"},
        {555, "1 year, 3 weeks, 3 days", "1 y, 3wk, 3d"},
        {1040, "2 years", "2y"},
        {0, "no time", "no time"},
        {-4, "no time", "no time"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(formatDuration(c.turns, false), c.longText) << c.turns;
        EXPECT_STREQ(formatDuration(c.turns, true), c.shortText) << c.turns;
    }
}

TEST_F(GameFormat, GameDates) {
    EXPECT_STREQ(formatGameDate(1), "210.00AE");
    EXPECT_STREQ(formatGameDate(519), "210.51AE");
    EXPECT_STREQ(formatGameDate(520), "211.00AE");
    // 1234 is two years of 520 turns and 194 more, which is 19 full weeks of 10, hence 212.19.
    EXPECT_STREQ(formatGameDate(1234), "212.19AE");
    // Turns start at 1; zero and below have no date and give an empty text.
    EXPECT_STREQ(formatGameDate(0), "");
    EXPECT_STREQ(formatGameDate(-10), "");
}

TEST_F(GameFormat, PriceLevels) {
    EXPECT_EQ(priceLevelBuyFactor(-15, 100), 175);
    // Level 0 returns the base unchanged; levels below it raise the factor and levels above it
    // lower it.
    EXPECT_EQ(priceLevelBuyFactor(0, 137), 137);
    EXPECT_EQ(priceLevelBuyFactor(5, 100), 77);
    EXPECT_EQ(priceLevelBuyFactor(99, 100), 68);
    EXPECT_EQ(priceLevelSellFactor(3, 100), 68);
    EXPECT_EQ(priceLevelSellFactor(-2, 100), 114);  // 1.15 x 100 is just below 115
    EXPECT_EQ(priceLevelSellFactor(-10, 1000), 1750);
}

TEST_F(GameFormat, PriceIconsAndGrades) {
    EXPECT_STREQ(priceLevelIcon(-7), "icon_exchange_price7.png");
    // The price icon ignores the sign and stops at 10, so 7 and -7 share a picture and -40 shows
    // the tenth.
    EXPECT_STREQ(priceLevelIcon(7), "icon_exchange_price7.png");
    EXPECT_STREQ(priceLevelIcon(-40), "icon_exchange_price10.png");
    // Scarcity counts only below zero: 5 shows icon 0, -3 shows icon 3, and -12 is held at 10.
    EXPECT_STREQ(scarcityIcon(5), "icon_exchange_price0.png");
    EXPECT_STREQ(scarcityIcon(-3), "icon_exchange_price3.png");
    EXPECT_STREQ(scarcityIcon(-12), "icon_exchange_price10.png");
    EXPECT_STREQ(demandGrade(0), "F");
    EXPECT_STREQ(demandGrade(10), "A+");
    // Grades cover 0 to 10; past the end comes an empty text.
    EXPECT_STREQ(demandGrade(11), "");
}

TEST_F(GameFormat, ResourceBasePrices) {
    EXPECT_EQ(resourceBasePrice(1), 10);
    EXPECT_EQ(resourceBasePrice(17), 300);
    EXPECT_EQ(resourceBasePrice(61), 4800);
    // The priced ids run from 1 to 61; the neighbors on both sides give 0.
    EXPECT_EQ(resourceBasePrice(0), 0);
    EXPECT_EQ(resourceBasePrice(62), 0);
}

// The stored UTC moment read on a clock nine hours ahead, across a day, a
// year and a leap day; text of another form is left as it is.
TEST_F(GameFormat, StoredMomentsReadInThePlayersTime) {
    // POSIX zone strings count westward, so -9 means nine hours ahead of UTC. The object needs a
    // name to live until the end of the test; an unnamed one would be destroyed at once.
    const ScopedTimeZone ahead("XST-9");
    // Month 13 and a trailing word count as another form too, so these texts come back unchanged
    // and are not shifted or cut.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2026-12-18 06:02:00", "2026-12-18 15:02:00"},
        {"2026-12-31 20:30:05", "2027-01-01 05:30:05"},
        {"2024-02-28 23:00:00", "2024-02-29 08:00:00"},
        {"1999-03-01 00:00:59", "1999-03-01 09:00:59"},
        {"", ""},
        {"yesterday", "yesterday"},
        {"2026-13-01 00:00:00", "2026-13-01 00:00:00"},
        {"2026-12-18 06:02:00 extra", "2026-12-18 06:02:00 extra"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localDateTimeText(c.stored), c.shown) << c.stored;
    }
}

}  // namespace
