// The catalogue of black-market access cards: turns a card code of a dealt
// hand into the card the screen shows (title, pictures, effect line, signed
// grade, flavour). The trading houses show at least the grade of the
// contact's own black market; the deadly encounter names a ready
// life-saving talent. Codes outside 0..27 give the error card.
#pragma once

#include <string>

class KVEExplorerResultModel;

class KVBlackMarketCatalogue {
public:
    // The card of a code at hand position slot (autoreleased, never null);
    // lifeSaverTalent is the name of a ready life-saving talent, empty none.
    static KVEExplorerResultModel* cardForCode(int code, int slot, int blackMarketLevel,
                                               const std::string& lifeSaverTalent);
    // The house of grade max(grade, blackMarketLevel).
    static std::string tradingHouseName(int grade, int blackMarketLevel);
    static std::string permitEquivalentText(int grade, int blackMarketLevel);

    static constexpr int kEmptyCode = 0;
    static constexpr int kErrorCode = -1;
};
