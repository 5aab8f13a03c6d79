// A launched captain's game on a headless stage with a mutiny on board: a
// crew grown to a given size (copies of a plain crewman), each member's
// morale, pay and traits set in the running game, a mutiny row in the save,
// the mutiny screen's maker installed as the game installs it, and the
// combat router pushed as the map pushes it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/map/CrewServicesRegionMap.h"
#include "tests/support/map/LaunchedGameStage.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVEGameCharacterModel;
class KVShipMutiny;

class MutinyStage : public LaunchedGameStage<CrewServicesRegionMap> {
protected:
    void TearDown() override;
    // Opens the game at a size (the named device in force; null for the
    // desktop) with a crew of crewSize members, the captain first.
    void openMutinyGame(float width, float height, const char* deviceName, int crewSize);
    // Copies of a plain crewman join until the crew has crewSize members;
    // the game is opened again in a new controller.
    void growCrew(int crewSize);
    // The same with the device already in force and a crew of ten (the
    // layout table's opening).
    void openAt(float width, float height) { openMutinyGame(width, height, nullptr, 10); }
    // The crew in crew order (the captain first).
    std::vector<KVEGameCharacterModel*> crew();
    // Sets the morale of every member: spirits[i] for the i-th, the rest keep
    // theirs; pay for every member when not negative.
    void setCrew(const std::vector<int>& spirits, int pay);
    // Gives a member a trait in the running game.
    void giveTrait(KVEGameCharacterModel* member, int traitId);
    // Gives a member a talent of the game data, ready to use; answers its row id.
    int giveTalent(KVEGameCharacterModel* member, int talentType);
    void setMoney(int money);
    // Writes the mutiny row and pushes the router; the screen on top, or null
    // when it is not the mutiny screen.
    KVShipMutiny* openMutiny();
    // Pops every scene above the map's and deletes the mutiny row.
    void closeMutiny();
    // Taps the row whose title is given; false when no row has it.
    bool tapRow(KVShipMutiny* screen, const std::string& title);
    // The titles of the screen's rows, in order.
    std::vector<std::string> rowTitles(KVShipMutiny* screen);
    engine::CCNode* topScreen();
    int pendingId = -1;
};
