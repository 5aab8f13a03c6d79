// A captain who stalks enemy leaders passes the habit on: at the first
// initiative roll of a fight with an enemy captain or officer, every one of
// our fighters with the trait gets a stealth talent made for the fight.
#include "engine/CCArray.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr int kStalkerTrait = 190;
constexpr int kStalkerEffect = 234;
constexpr int kStalkerTurns = 3;
constexpr int kStalkerSound = 49;
constexpr int kEnemyCaptain = 1;
constexpr int kEnemyOfficer = 2;

// Each call builds a fresh talent in code, so two stalking fighters never share one object. The
// caller has to keep the result, since create hands back an autoreleased object.
KVETalentModel* makeStalkerTalent() {
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Stalker");
    talent->setEffect(kStalkerEffect);
    talent->setDuration(kStalkerTurns);
    talent->setTargets(1);
    talent->setSfx(kStalkerSound);
    talent->setPartEffect("peffs/peffect_buff_up.plist");
    talent->setCooldown(0);
    talent->setHealsType("HEALS_NONE");
    talent->setTargetType("TARGET_SELF");
    talent->setSkillType("SKILLS_STEALTH");
    talent->setResultType(0);
    return talent;
}

}  // namespace

bool KVCombatCrew::enemyLeaderPresent() {
    for (int slot = 0; slot < 4; ++slot) {
        KVCombatCharacterSprite* figure = fighterAt(kCrewSideEnemy, slot);
        // An empty slot counts as type 0, which matches neither leader type, so the scan goes on
        // to the next slot.
        const int type = figure != nullptr ? figure->getMember()->getCrewTypeId() : 0;
        if (type == kEnemyCaptain || type == kEnemyOfficer) {
            return true;
        }
    }
    return false;
}

void KVCombatCrew::grantStalkers() {
    KVEGameCharacterModel* captain = regionMap->getShipSprite()->getCaptain();
    // The enemy line is scanned last, once the captain is known to exist and to have the trait.
    // The captain's trait only opens the way: each fighter must have it too. No call is remembered
    // here, so a second one in the same fight would queue the talents again.
    if (captain == nullptr || !captain->hasTrait(kStalkerTrait) || !enemyLeaderPresent()) {
        return;
    }
    for (int slot = 0; slot < 4; ++slot) {
        KVCombatCharacterSprite* figure = fighterAt(kCrewSideOurs, slot);
        if (figure == nullptr || !figure->getMember()->hasTrait(kStalkerTrait)) {
            continue;
        }
        KVETalentModel* talent = makeStalkerTalent();
        // The array's retain keeps the talent alive while the queued action waits for its turn.
        extraTalents->addObject(talent);
        KVCrewCombatAction stalk = KVCrewCombatAction::bare(KVCrewActionBeginFriendlyTalent);
        // Actor and target are the same member, in line with the talent's TARGET_SELF.
        stalk.actor = figure->getMember();
        stalk.target = figure->getMember();
        stalk.talent = talent;
        stalk.firstId = kCrewAutomaticTalent;
        stalk.slot = figure->getSlot();
        stalk.side = kCrewSideOurs;
        pushAction(KVCrewCombatQueues::Urgent, stalk);
        showFloatingText("Stalker", figure->overHead(), kKVFontBodyGold);
    }
}
