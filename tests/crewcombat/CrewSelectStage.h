// The crew fight stage with the crew selection's maker installed as the app
// installs it, and the crew and save rows the selection tests look at.
#pragma once

#include <string>
#include <vector>

#include "CrewFightStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCharacterModel.h"
#include "models/RowText.h"

class CrewSelectStage : public CrewFightStage {
protected:
    // Opens the game at a size with the crew selection's maker installed.
    void openSelectGame(float width, float height, const char* deviceName) {
        ASSERT_NO_FATAL_FAILURE(openCrewGame(width, height, deviceName));
        KVScreens::install(KVScreenId::CrewSelect, [](const KVScreenArgs& args) -> engine::CCNode* {
            auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
            return delegate != nullptr ? KVCombatCrewSelect::create(delegate, args.regionMap) : nullptr;
        });
    }
    void TearDown() override {
        KVScreens::uninstall(KVScreenId::CrewSelect);
        CrewFightStage::TearDown();
    }

    // A crew fight without our fighters, opened by the router.
    KVCombatCrewSelect* openSelection(int aiType) {
        addCrewFight(0, 2, aiType);
        openCrewFight();
        return dynamic_cast<KVCombatCrewSelect*>(topScreen());
    }

    engine::CCDictionary* crew() { return map->getShipSprite()->getCrew(); }
    std::vector<KVEGameCharacterModel*> crewMembers() {
        std::vector<KVEGameCharacterModel*> members;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(crew(), element) {
            members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
        }
        return members;
    }
    // Keeps the first `count` members of the ship's crew in memory only.
    void keepCrew(unsigned int count) {
        std::vector<KVEGameCharacterModel*> members = crewMembers();
        for (size_t i = count; i < members.size(); ++i) {
            crew()->removeObjectForIntKey(members[i]->getGameCharacterId());
        }
    }
    int ourFighterRows() {
        return committed(rowFormat(
            "SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND characterPlayerId = -1;",
            pendingId));
    }
    int rememberedSlot(int slot) {
        return committed(rowFormat("SELECT stateStatus FROM GameState WHERE stateType = %d;", 80 + slot));
    }
};
