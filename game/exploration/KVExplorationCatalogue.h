// The catalogue of exploration cards: turns a card code of a dealt hand
// (0 Empty to 54 Contact Network) into the card the exploration screen
// shows and the draw resolves: title, pictures, effect line, component
// note, signed grade and flavour. The environmental dangers (8 to 13) take
// their title and flavour from the planet's type, Mission Success (19)
// from the mission step that waits at the zone. Codes outside 0..54 give
// the error card.
#pragma once

#include <string>

class KVEExplorerResultModel;

// What a card may read of the zone besides its code.
struct KVExplorationCardContext {
    int planetType = 0;
    bool missionStepWaiting = false;
    int missionSuccessBonus = 0;
    // The waiting step's segment title and step text (empty when gone).
    std::string segmentTitle;
    std::string stepDesc;
};

class KVExplorationCatalogue {
public:
    // The card of a code at hand slot 1-5 (autoreleased, never null).
    static KVEExplorerResultModel* buildCard(int code, int slot, const KVExplorationCardContext& context);
    // The "%d%% Success" figure of Mission Success for a success bonus.
    static int missionSuccessPercent(int bonus);

    static constexpr int kEmptyCode = 0;
    static constexpr int kMissionSuccessCode = 19;
    static constexpr int kErrorCode = -1;
    static constexpr int kLastCode = 54;
};
