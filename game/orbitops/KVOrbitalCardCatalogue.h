// The catalogue of orbital operation cards: turns a stored card code into
// the card the operations screen shows and a draw resolves. Most codes have
// fixed texts; a dozen fill them from the world, the conflict, ready
// talents or the waiting mission step. Unknown codes give the error card.
#pragma once

#include <vector>

struct KVOrbitalCardContext;
class KVEExplorerResultModel;

class KVOrbitalCardCatalogue {
public:
    // The card of that code at that hand position (autoreleased, never null).
    static KVEExplorerResultModel* cardForCode(int code, int slot, const KVOrbitalCardContext& context);
    // Whether the catalogue knows the code (0 included, the error code not).
    static bool knowsCode(int code);
    // Every code the catalogue knows, ascending.
    static std::vector<int> knownCodes();

    // Card codes with a meaning of their own.
    static constexpr int kEmptyCode = 0;
    static constexpr int kMissionSuccessCode = 39;
    static constexpr int kErrorCode = -1;
    static constexpr int kMajorSetbackCode = 105;  // names the world's faction short
    static constexpr int kTradeBanCoercionCode = 112;
    static constexpr int kRareTradeLootCode = 114;
    static constexpr int kRareGoodsHeistCode = 122;
    static constexpr int kRoviruPredatorCode = 200;
    static constexpr int kRoviruBroodCode = 204;
    static constexpr int kMajorScoreCode = 206;
    static constexpr int kSpiceMemoriesCode = 208;
};
