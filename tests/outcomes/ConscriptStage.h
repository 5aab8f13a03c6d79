// The conscript screen on the result screens' stage: its maker installed
// as the app installs it, a victory over a ship crewed like ours, our free
// crew berths set, and the screen opened through the victory's order.
// Header only.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ShipOutcomeStage.h"
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"
#include "models/KVEGameCharacterModel.h"

class ConscriptStage : public ShipOutcomeStage {
protected:
    // The game at a size with the result screens and the conscript screen
    // installed (the layout table's opening).
    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(width, height, nullptr));
        installConscript();
    }
    void installConscript() {
        KVScreens::install(KVScreenId::VictoryConscript, [](const KVScreenArgs& args) -> engine::CCNode* {
            auto* victory = dynamic_cast<KVCombatResolutionVictory*>(args.caller);
            return victory != nullptr ? KVCombatResolutionVictoryEnslave::create(args.regionMap, victory) : nullptr;
        });
    }
    // The victory over a ship of a faction and captain kind crewed like
    // ours, then its conscript screen; berths: the free crew berths our
    // ship is left with (0 = as it is).
    KVCombatResolutionVictoryEnslave* openConscript(int berths, int aiType = 3, int faction = kEnemyFaction) {
        openResult(2, 2, faction, aiType);
        victory = shown<KVCombatResolutionVictory>();
        if (victory == nullptr) return nullptr;
        if (berths > 0) setFreeBerths(berths);
        victory->buildCommands();
        if (!choose(victory, "Conscript Crew")) return nullptr;
        settle("the conscript screen to open");
        return shown<KVCombatResolutionVictoryEnslave>();
    }
    // Our plain crew grows or shrinks in the save (copies or removals of
    // plain crewmen) until capacity - berths are aboard.
    void setFreeBerths(int berths) {
        const int capacity = map->getShipSprite()->crewCapacity();
        const int aboard = map->getGameDb()->countGameCharacterCrewByShip(ourShipId());
        const int wanted = capacity - berths;
        if (aboard > wanted) {
            changeSave(
                rowFormat("UPDATE GameCharacter SET gameShipId = 0 WHERE _id IN (SELECT _id FROM GameCharacter "
                          "WHERE gameShipId = %d AND crewTypeId = 3 ORDER BY _id DESC LIMIT %d);",
                          ourShipId(), aboard - wanted));
        } else if (aboard < wanted) {
            // Back aboard from those an earlier case set ashore.
            changeSave(
                rowFormat("UPDATE GameCharacter SET gameShipId = %d WHERE _id IN (SELECT _id FROM GameCharacter "
                          "WHERE gameShipId = 0 AND crewTypeId = 3 ORDER BY _id LIMIT %d);",
                          ourShipId(), wanted - aboard));
        }
        ASSERT_EQ(map->getGameDb()->countGameCharacterCrewByShip(ourShipId()), wanted) << "crew capacity " << capacity;
    }
    std::vector<std::string> shownNames(KVCombatResolutionVictoryEnslave* screen) {
        std::vector<std::string> names;
        engine::CCArray* shown = screen->getShownCrew();
        for (unsigned int i = 0; i < shown->count(); ++i) {
            names.push_back(static_cast<KVEGameCharacterModel*>(shown->objectAtIndex(i))->getDisplayName());
        }
        return names;
    }
    KVEGameCharacterModel* candidate(KVCombatResolutionVictoryEnslave* screen, int i) {
        return static_cast<KVEGameCharacterModel*>(screen->getShownCrew()->objectAtIndex(static_cast<unsigned int>(i)));
    }
    int savedSpirit(int gameCharacterId) {
        return committed(rowFormat("SELECT spirit FROM Character WHERE _id = %d;", gameCharacterId));
    }

    KVCombatResolutionVictory* victory = nullptr;
};
