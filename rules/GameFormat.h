// The texts the player reads for money, spans of turns and game dates, and the
// exchange's price levels: base prices of goods, buy and sell factors by
// level, the level icons and demand grades. Used by nearly every screen.
// Formatted texts live until the end of the frame; callers copy them.
#pragma once

#include <string>

// Texts: "$1,005", "$12.5k", "1 week, 3 days", "211.00AE".
const char* formatMoney(int amount);
// A chance rolled against 1 to 100 as the player reads it: a chance above
// 100 passes every roll and reads 100, one below 0 fails every roll and
// reads 0 ("Death Save 100%").
int shownChance(int chance);
// A count and its noun, singular for exactly one: "1 Contact", "3 Contacts",
// "0 Contacts".
std::string formatCount(int count, const char* singular, const char* plural);
const char* formatDuration(int turns, bool shortForm);
const char* formatGameDate(int turn);
// A moment the databases keep in UTC ("2026-12-18 06:02:00", SQLite's
// date-time text) as the player's clock reads it, in the same form; text
// of any other form comes back unchanged.
std::string localDateTimeText(const std::string& utcText);

// Prices of goods 1 to 61 (0 outside), and a price at a level from -10
// (scarce, dear) to 10 (plentiful, cheap); levels outside are clamped.
int resourceBasePrice(int resource);
int priceLevelBuyFactor(int level, int price);
int priceLevelSellFactor(int level, int price);

// Pictures and grades of the exchange.
const char* priceLevelIcon(int level);
const char* scarcityIcon(int level);
const char* demandGrade(int grade);
