// What a ship fight says over the ships as things happen: the dice of a
// shot and the talent a ship uses.
#include <cstdint>

#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCSequence.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVFightBanner.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

namespace {

constexpr int kNamedCrewTalentType = -2;
constexpr float kTalentSoundWait = 0.3f;

}  // namespace

void KVCombatShip::showFiringCallout(KVMapShipSprite* attacker, KVEShipWeaponModel* weapon, int attack, int defence) {
    showShipCallout(attacker, rowFormat("%s.png", weapon->getPngPath().c_str()),
                    rowFormat("Firing %s!!", weapon->getWeaponName().c_str()), rowFormat("%d vs %d", attack, defence));
}

// A ship's own talents are named only when a crew member gives them; one
// that strikes the enemy or its craft is always named.
void KVCombatShip::announceTalentEffects(const KVShipCombatAction& action) {
    KVETalentModel* talent = action.talent;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kTalentSoundWait),
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::playSoundCallback),
                                     reinterpret_cast<void*>(static_cast<intptr_t>(talent->getSfx())))));
    const std::string icon = rowFormat("%s_normal.png", talent->getPngPath().c_str());
    const bool ownTalent = action.type == KVShipActionCrewTalentAnnounce || action.type == KVShipActionTalentAnnounce;
    if (!ownTalent) {
        showShipCallout(action.actorShip, icon, rowFormat("%s applied!", talent->getTalentName().c_str()), "");
    } else if (talent->getActionType() == kNamedCrewTalentType) {
        showShipCallout(action.actorShip, icon, rowFormat("%s Talent", talent->getTalentName().c_str()), "");
    }
}

// The callouts would stand over the banner; they are put away for it.
void KVCombatShip::showEndBanner(int kind, const std::string& title, const std::string& subtitle) {
    for (int tag : {kOurCalloutTag, kEnemyCalloutTag}) {
        if (engine::CCNode* callouts = getChildByTag(tag)) {
            callouts->setVisible(false);
        }
    }
    const float third = engine::CCDirector::sharedDirector()->getWinSize().height / 3;
    KVFightBanner::show(this, {third - 50, third, 1.3f, third - 100, third - 135, third}, kind == KVShipActionDefeat,
                        title, subtitle, [this](const char* file, const engine::CCPoint& at, float rotation) {
                            playParticleEffect(0.8f, rotation, file, at, 100);
                        });
}
