#include "game/newgame/KVNewGameStory.h"

namespace newgamestory {

// The story's opening row, due at turn 1560.
constexpr int kOpeningBlock = 15;
constexpr int kOpeningBlockTurn = 1560;
// Which of the rivals opens the feud: a coin.
constexpr int kFeudHeadsFlag = 5007;
constexpr int kFeudTailsFlag = 5008;
// The first story contact's block and the story goal he carries.
constexpr int kFirstContactBlock = 5000;
constexpr int kStoryGoalType = 4;
constexpr int kFirstContactGoal = 5012;
// The rival faction's flag is this plus the faction; the rival's second
// zone is this flag's status.
constexpr int kRivalFactionFlagBase = 5020;
constexpr int kRivalSecondZoneFlag = 5030;
// The intro, or its skipped form: the flags it would have set and the
// block that follows it.
constexpr int kIntroBlock = 5001;
constexpr int kIntroSeenFlag = 19;
constexpr int kIntroDoneFlag = 3001;
constexpr int kSkippedIntroBlock = 5257;
// The station's talk at the arbiter's zone, and the block due at turn
// 7280 at any zone.
constexpr int kStationBlock = 5003;
constexpr int kLateZoneBlock = 6064;
constexpr int kLateZoneBlockTurn = 7280;
constexpr int kArbiterBlock = 5002;
// A row due at once, and a zone row any zone may play.
constexpr int kDueNow = -1;
constexpr int kAnyZone = -1;

void addRegionBlock(KVNewGameStoryPort& game, int blockId, int turn) {
    game.addBlock(KVStoryBlockPlace::Region, kAnyZone, blockId, turn);
}

void addContactBlock(KVNewGameStoryPort& game, int gameContactId, int blockId) {
    game.addBlock(KVStoryBlockPlace::Contact, gameContactId, blockId, kDueNow);
}

void writeIntro(KVNewGameStoryPort& game) {
    if (game.skipsIntro()) {
        game.setFlag(kIntroSeenFlag, 1);
        game.setFlag(kIntroDoneFlag, 1);
        addRegionBlock(game, kSkippedIntroBlock, kDueNow);
    } else {
        addRegionBlock(game, kIntroBlock, kDueNow);
    }
    game.addBlock(KVStoryBlockPlace::Zone, game.arbiterZone(), kStationBlock, kDueNow);
    game.addBlock(KVStoryBlockPlace::Zone, kAnyZone, kLateZoneBlock, kLateZoneBlockTurn);
}

void write(KVNewGameStoryPort& game) {
    addRegionBlock(game, kOpeningBlock, kOpeningBlockTurn);
    for (int block : game.startingBlocks()) addRegionBlock(game, block, kDueNow);
    const int rival = game.findRivals();
    game.flipBranchFlag(kFeudHeadsFlag, kFeudTailsFlag);
    const int first = game.makeFirstStoryContact(kStoryGoalType, kFirstContactGoal);
    addContactBlock(game, first, kFirstContactBlock);
    game.setFlag(kRivalFactionFlagBase + rival, 1);
    game.setFlag(kRivalSecondZoneFlag, game.makeSecondStoryContact());
    writeIntro(game);
    addContactBlock(game, game.makeThirdStoryContact(), kArbiterBlock);
    for (const KVNewGameFactionContact& contact : KVNewGameStory::factionContacts()) {
        addContactBlock(game, game.makeFactionStoryContact(contact), contact.storyId);
    }
}

}  // namespace newgamestory

void KVNewGameStory::write(KVNewGameStoryPort& game) {
    newgamestory::write(game);
}

const std::vector<KVNewGameFactionContact>& KVNewGameStory::factionContacts() {
    static const std::vector<KVNewGameFactionContact> contacts = {
        {6100, 5, 9, true, 5, 6102, 66, {19, 22, 6, 27}, false, "Bastian Kell"},
        {6200, 5, 2, true, 5, 6202, 62, {23, 34, 4, 27}, false, "Dace Holloran"},
        {6300, 43, 8, false, 43, 6301, 60, {20, 45, 2, 33}, true, "Sela Quint"},
        {6400, 5, 6, false, 5, 6401, 60, {30, 41, 2, 48}, true, "Imra Tolvek"},
        {6500, 44, 3, true, 44, 6501, 50, {25, 31, 4, 15}, true, "Kestor Bayle"},
        {6600, 5, 7, true, 5, 6601, 50, {35, 33, 3, 23}, true, "Jorun Madrake"},
        {6700, 45, 5, false, 45, 6701, 50, {47, 28, 7, 41}, true, "Veyla Strand"},
        {6800, 5, 4, false, 5, 6801, 60, {23, 27, 1, 16}, true, "Nessa Corrow"},
        {6900, 5, 1, true, 5, 6901, 60, {47, 29, 4, 32}, true, "Tarel Ondrin"},
    };
    return contacts;
}
