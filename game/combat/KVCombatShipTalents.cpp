// The talents of a ship fight as the screen shows them; the fight announces
// and resolves them.
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"
#include "game/combat/KVFightCraft.h"

namespace {

constexpr float kTalentPause = 0.66f;

}  // namespace

// ---- Announcements (35, 37, 26, 28) and the ship talents (36, 38)

void KVCombatShip::announceTalent(KVShipCombatAction action) {
    shipFight->announceTalent(action);
}

void KVCombatShip::talentAnnounced(const KVShipCombatAction& announce) {
    pauseFor(kTalentPause);
    announceTalentEffects(announce);
}

void KVCombatShip::talentShown(KVFightShip* ship, const std::string& text) {
    showFloatingText(text, shipPoint(figureOf(ship)), kKVFontBodyGold);
}

void KVCombatShip::resolveShipTalent(const KVShipCombatAction& action) {
    shipFight->resolveShipTalent(action);
}

void KVCombatShip::resolveStrikeTalent(const KVShipCombatAction& action) {
    shipFight->resolveStrikeTalent(action);
}
