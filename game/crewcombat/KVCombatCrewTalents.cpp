// The crew fight's talents that are not weapon attacks (heals, cures,
// buffs, escape, morale attacks and effects on fighters), the rule that
// puts an effect on a fighter, and the player's choice of talent and
// target.
#include <algorithm>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/CrewCombatRolls.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECharacterEffectModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kHealsNoHealthKind = 7;
constexpr int kRipchordResult = 32;
constexpr int kProcActionType = 29;
constexpr int kTalentCellSize = 110;

}  // namespace

// ---- Effects

void KVCombatCrew::applyEffect(int effectId, int turns, KVCombatCharacterSprite* fighter) {
    if (effectId <= 0 || turns <= 0 || fighter == nullptr) {
        return;
    }
    KVEGameCharacterModel* member = fighter->getMember();
    KVEEffectModel* effect = getDataDb()->readEffect(effectId);
    if (effect == nullptr) {
        return;
    }
    effect->setActiveTurns(turns);
    if (effect->getEffectType() == 2) {
        const int roll = randomBelow(100);
        if (roll < member->getEffectSum()->getPurgeChance()) {
            floatText(fighter, "Resisted!", kKVFontBodyGold, 18);
            return;
        }
    }
    KVECharacterEffectModel* row = KVECharacterEffectModel::create();
    if (row == nullptr) {
        return;
    }
    row->setGameCharacterId(member->getGameCharacterId());
    row->setEffectType(effect->getId());
    row->setActiveTurns(turns);
    int deleted = 0;
    if (effect->getEffectType() >= 9) {
        deleted =
            getGameDb()->deleteCharacterEffectsByEffectType(member->getGameCharacterId(), effect->getEffectType());
    }
    const bool renewed = getGameDb()->replaceCharacterEffect(row) > 0 && deleted == 0 && [&]() {
        engine::CCArray* effects = member->getEffects();
        for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
            if (static_cast<KVEEffectModel*>(effects->objectAtIndex(i))->getId() == effect->getId()) {
                return true;
            }
        }
        return false;
    }();
    engine::CCArray* effects = member->getEffects();
    if (renewed) {
        for (unsigned int i = 0; i < effects->count(); ++i) {
            auto* held = static_cast<KVEEffectModel*>(effects->objectAtIndex(i));
            if (held->getId() == effect->getId()) {
                held->setActiveTurns(turns);
            }
        }
    } else if (deleted == 0) {
        if (effect->getEffectType() == 2 && effect->getInitBonus() < 0 && member->getInitScore() > 0) {
            reduceInitiative(fighter, -effect->getInitBonus());
            saveSlot(fighter);
        }
        member->addEffect(effect);
    } else {
        bool replaced = false;
        for (unsigned int i = 0; effects != nullptr && i < effects->count() && !replaced; ++i) {
            if (static_cast<KVEEffectModel*>(effects->objectAtIndex(i))->getEffectType() == effect->getEffectType()) {
                effects->replaceObjectAtIndex(i, effect);
                replaced = true;
            }
        }
        reloadCharacterEffects(fighter);
    }
    fighter->refreshStats();
}

// ---- Action 7 and 8

void KVCombatCrew::beginFriendlyTalent(const KVCrewCombatAction& entry) {
    if (entry.actor == nullptr || entry.talent == nullptr) {
        return;
    }
    holdQueue(0.66f, 0.1f);
    showFloatingText(entry.talent->getTalentName(), entry.actor->overHead(), kKVFontBodyGold);
    KVCrewCombatAction next = entry;
    next.type = KVCrewActionResolveFriendlyTalent;
    pushAction(KVCrewCombatQueues::Urgent, next);
    showSelectors(true);
    for (int tag = 1; tag <= 4; ++tag) {
        if (engine::CCNode* node = uiLayer->getChildByTag(100 + tag)) {
            node->setVisible(false);
        }
    }
}

void KVCombatCrew::healTarget(const KVCrewCombatAction& entry, KVCombatCharacterSprite* target, bool& shown) {
    KVETalentModel* talent = entry.talent;
    KVEGameCharacterModel* member = target->getMember();
    const std::string& kind = talent->getHealsType();
    const int v = talentHealAmount(talent->getHeals(), entry.actor->getMember()->getSkillByKey(talent->getSkillType()),
                                   talent->getTalentType(), pending()->getCombatTurn());
    const int h = member->getCharacterId() == kHealsNoHealthKind ? 0 : v;
    std::string text;
    if (kind == "HEALS_BOTH") {
        member->heal(h);
        member->setSpirit(std::min(member->getMaxSpirit(), member->getSpirit() + v));
        text = rowFormat("Restores +%d", h);
    } else if (kind == "HEALS_HP") {
        member->heal(h);
        text = rowFormat("+%d HP", h);
    } else if (kind == "HEALS_MP") {
        member->setSpirit(std::min(member->getMaxSpirit(), member->getSpirit() + v));
        text = rowFormat("+%d Morale", v);
    } else {
        return;
    }
    showFloatingText(text, target->overHead(), kKVFontModalTitle);
    target->refreshStats();
    shown = true;
}

void KVCombatCrew::applyResultCures(KVETalentModel* talent, KVCombatCharacterSprite* actor,
                                    KVCombatCharacterSprite* target) {
    switch (talent->getResultType()) {
    case 5:
        deleteEffectKinds(target, {2});
        reloadCharacterEffects(target);
        break;
    case 7:
        deleteEffectKinds(target, {2, 1, 8});
        reloadCharacterEffects(target);
        break;
    case 6:
        deleteEffectKinds(target, {1, 8});
        reloadCharacterEffects(target);
        break;
    case 10:
        deleteEffectKinds(actor, {8});
        reloadCharacterEffects(actor);
        break;
    default:
        break;
    }
}

// A talent that would cost nothing would hand the fighter its turn again
// and again; such a talent spends what initiative is left.
void KVCombatCrew::spendTalentInitiative(KVCombatCharacterSprite* actor, KVETalentModel* talent, bool capAtScore) {
    KVEGameCharacterModel* member = actor->getMember();
    int cost = talent->initiativeCost(talent->isWeaponAttack() ? weaponFor(actor, talent) : nullptr);
    if (capAtScore) {
        cost = std::min(cost, member->getInitScore());
    }
    if (cost < 1) {
        cost = member->getInitScore();
    }
    reduceInitiative(actor, cost);
}

void KVCombatCrew::resolveFriendlyTalent(const KVCrewCombatAction& entry) {
    KVCombatCharacterSprite* actor = entry.actor;
    KVETalentModel* talent = entry.talent;
    engine::CCArray* targets = targetsOf(entry);
    for (unsigned int i = 0; i < targets->count(); ++i) {
        auto* target = static_cast<KVCombatCharacterSprite*>(targets->objectAtIndex(i));
        bool shown = false;
        healTarget(entry, target, shown);
        applyResultCures(talent, actor, target);
        bool granted = false;
        if (talent->getActionType() == kProcActionType && talent->getEffect() > 0) {
            KVEEffectModel* effect = getDataDb()->readEffect(talent->getEffect());
            if (effect != nullptr && effect->getInitBonus() != 0) {
                target->getMember()->setInitScore(target->getMember()->getInitScore() + effect->getInitBonus());
                granted = true;
            }
        }
        if (talent->getEffect() > 0 && talent->getDuration() > 0) {
            applyEffect(talent->getEffect(), talent->getDuration(), target);
        }
        if (shown || granted) {
            getGameDb()->updateCharacterHealthSpirit(target->getMember());
        }
    }
    if (entry.firstId != kCrewAutomaticTalent) {
        spendTalentInitiative(actor, talent, talent->getTalentType() == 295);
        saveSlot(actor);
    }
    if (talent->getPosChange() != 0 && pushPositionChange(actor, talent->getPosChange(), actor->getSide(), false)) {
        return;
    }
    if (talent->getTargetPosChange() != 0 && entry.target != nullptr &&
        pushPositionChange(entry.target, talent->getTargetPosChange(), entry.side, true)) {
        return;
    }
    if (talent->getResultType() == kRipchordResult && entry.target != nullptr) {
        KVCrewCombatAction escape = KVCrewCombatAction::bare(KVCrewActionRemoveFighter);
        escape.target = entry.target;
        escape.secondId = 0;
        escape.side = entry.side;
        pushAction(KVCrewCombatQueues::Urgent, escape);
        showFloatingText("Ripchord!", entry.target->overHead(), kKVFontNumbersRed);
        addLogLine(rowFormat("%s fled combat in a shuttle but survived to fight another day.",
                             entry.target->getMember()->getDisplayName().c_str()),
                   0);
    }
    if (entry.firstId != kCrewAutomaticTalent) {
        holdQueue(0.8f, 0.2f);
        KVCrewCombatAction next = KVCrewCombatAction::bare(KVCrewActionTurnEffects);
        next.secondId = 0;
        pushAction(KVCrewCombatQueues::Main, next);
    }
}

// ---- Action 9 and 10

void KVCombatCrew::beginMoraleTalent(const KVCrewCombatAction& entry) {
    if (entry.actor == nullptr || entry.talent == nullptr || entry.target == nullptr) {
        pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
        return;
    }
    showFloatingText(entry.talent->getTalentName(), entry.target->overHead(), kKVFontBodyGold);
    holdQueue(0.4f, 0.1f);
    KVCrewCombatAction next = entry;
    next.type = KVCrewActionResolveMoraleTalent;
    pushAction(KVCrewCombatQueues::Urgent, next);
}

void KVCombatCrew::resolveMoraleTalent(const KVCrewCombatAction& entry) {
    KVCombatCharacterSprite* actor = entry.actor;
    KVETalentModel* talent = entry.talent;
    engine::CCArray* targets = targetsOf(entry);
    for (unsigned int i = 0; i < targets->count(); ++i) {
        auto* target = static_cast<KVCombatCharacterSprite*>(targets->objectAtIndex(i));
        if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0) {
            applyEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
        }
        if (talent->getHealsType() == "HEALS_MP" && talent->getHeals() < 0) {
            const int skill = actor->getMember()->getSkillByKey(talent->getSkillType());
            const int loss = dealMoraleDamage(target, std::abs(talent->getHeals() - skill));
            queueLogLine(rowFormat("  > %d Morale Dmg", loss), 1);
        }
        applyResultCures(talent, actor, target);
    }
    spendTalentInitiative(actor, talent, false);
    saveSlot(actor);
    if (talent->getTargetPosChange() != 0 && entry.target != nullptr &&
        pushPositionChange(entry.target, talent->getTargetPosChange(), entry.side, true)) {
        return;
    }
    if (talent->getPosChange() != 0 && pushPositionChange(actor, talent->getPosChange(), actor->getSide(), false)) {
        return;
    }
    if (entry.firstId == kCrewAutomaticTalent) {
        return;
    }
    holdQueue(0.8f, 0.2f);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
}

// ---- The player's turn

bool KVCombatCrew::friendlyTalent(KVETalentModel* talent) const {
    return talent->getTargetType() == "TARGET_SELF" || talent->getTargetType() == "FRIEND_CREW";
}

void KVCombatCrew::showTalentButtons(KVCombatCharacterSprite* fighter) {
    shownTalents->removeAllObjects();
    if (moveTalent == nullptr) {
        moveTalent = KVETalentModel::create();
        moveTalent->retain();
        moveTalent->setTalentType(1);
        moveTalent->setUseMinPos(0);
        moveTalent->setUseMaxPos(3);
        moveTalent->setCooldown(8);
        moveTalent->setTargetType("TARGET_SELF");
        moveTalent->setPngPath("talent_move");
        moveTalent->setTalentName("Move");
    }
    shownTalents->addObject(moveTalent);
    if (engine::CCArray* talents = fighter->getMember()->getTalents()) {
        shownTalents->addObjectsFromArray(talents);
    }
    uiLayer->removeChildByTag(kCrewTalentMenuTag, true);
    const CCSize size = getContentSize();
    const int width = static_cast<int>(std::min(size.width - 100, 1750.0f)) - 400;
    const int columns = std::max(1, width / kTalentCellSize);
    engine::CCMenu* menu = engine::CCMenu::createWithArray(engine::CCArray::create());
    const unsigned int shown = std::min<unsigned int>(shownTalents->count(), static_cast<unsigned int>(columns));
    for (unsigned int i = 0; i < shown; ++i) {
        auto* talent = static_cast<KVETalentModel*>(shownTalents->objectAtIndex(i));
        std::string frame = talent->getPngPath() + "_normal";
        if (engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName((frame + ".png").c_str()) ==
            nullptr) {
            frame = "talent_aimed_shot_normal";  // a talent without a picture of its own
        }
        engine::CCMenuItemSprite* button = spriteButtonWithHover(
            frame.c_str(), this, menu_selector(KVCombatCrew::onTalentTapped), talent->getTalentName(),
            talent->initiativeCostText(talent->isWeaponAttack() ? weaponFor(fighter, talent) : nullptr, false), "",
            hoverLayer);
        button->setTag(static_cast<int>(i));
        button->setPosition(CCPoint(static_cast<float>(i) * kTalentCellSize + kTalentCellSize / 2.0f, 0));
        menu->addChildKeepZ(button);
    }
    menu->setPosition(CCPoint(size.width / 2 - static_cast<float>(width / 2) + 45, 211 - 196 + 66));
    uiLayer->addChild(menu, 19, kCrewTalentMenuTag);
}

void KVCombatCrew::clearTalentSelection() {
    selectedTalent = nullptr;
    for (int tag = 1; tag <= 8; ++tag) {
        if (engine::CCNode* node = uiLayer->getChildByTag(100 + tag)) {
            node->setVisible(false);
        }
    }
    if (currentFighter == nullptr || currentFighter->getSide() != kCrewSideOurs || autoCombat) {
        uiLayer->removeChildByTag(kCrewTalentMenuTag, true);
    }
}

// Lights the selectors of the positions the chosen talent can aim at.
void KVCombatCrew::showSelectors(bool friendly) {
    for (int tag = 1; tag <= 8; ++tag) {
        if (engine::CCNode* node = uiLayer->getChildByTag(100 + tag)) {
            node->setVisible(false);
        }
    }
    if (selectedTalent == nullptr || currentFighter == nullptr) {
        return;
    }
    const int side = friendly ? kCrewSideOurs : kCrewSideEnemy;
    int lo = selectedTalent->getMinPos();
    int hi = selectedTalent->getMaxPos();
    if (selectedTalent == moveTalent) {
        lo = currentFighter->getSlot() - 1;
        hi = currentFighter->getSlot() + 1;
    }
    const int count = fighterCount(side);
    if (count < 4) {
        hi = std::min(hi, count - 1);
        lo = std::min(lo, hi);
    }
    for (int slot = std::max(lo, 0); slot <= std::min(hi, 3); ++slot) {
        if (fighterAt(side, slot) == nullptr) {
            continue;
        }
        if (selectedTalent == moveTalent && slot == currentFighter->getSlot()) {
            continue;
        }
        if (selectedTalent->getTargetType() == "TARGET_SELF" && selectedTalent != moveTalent &&
            slot != currentFighter->getSlot()) {
            continue;
        }
        const int tag = kCrewSelectorFirstTag + (friendly ? slot : 4 + slot);
        if (engine::CCNode* node = uiLayer->getChildByTag(100 + tag)) {
            node->setVisible(true);
        }
    }
}

void KVCombatCrew::chooseTalent(int index) {
    if (busy || currentFighter == nullptr || currentFighter->getSide() != kCrewSideOurs || autoCombat || index < 0 ||
        index >= static_cast<int>(shownTalents->count())) {
        return;
    }
    auto* talent = static_cast<KVETalentModel*>(shownTalents->objectAtIndex(static_cast<unsigned int>(index)));
    if (talent == selectedTalent) {
        clearTalentSelection();
        return;
    }
    const int slot = currentFighter->getSlot();
    if (slot < talent->getUseMinPos() || slot > talent->getUseMaxPos()) {
        showCombatToast("CANNOT USE TALENT", "Not usable from this position");
        return;
    }
    selectedTalent = talent;
    showSelectors(friendlyTalent(talent));
}

void KVCombatCrew::onTalentTapped(engine::CCObject* sender) {
    if (auto* node = dynamic_cast<engine::CCNode*>(sender)) {
        chooseTalent(node->getTag());
    }
}

void KVCombatCrew::onTargetTapped(engine::CCObject* sender) {
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    if (node == nullptr) {
        return;
    }
    const int index = node->getTag() - kCrewSelectorFirstTag;
    chooseTarget(index < 4 ? kCrewSideOurs : kCrewSideEnemy, index % 4);
}

void KVCombatCrew::chooseTarget(int side, int slot) {
    KVCombatCharacterSprite* target = fighterAt(side, slot);
    if (busy || selectedTalent == nullptr || currentFighter == nullptr || target == nullptr) {
        return;
    }
    KVETalentModel* talent = selectedTalent;
    KVCrewCombatAction action;
    action.actor = currentFighter;
    action.target = target;
    action.talent = talent;
    action.slot = slot;
    action.side = side;
    if (talent == moveTalent) {
        action.talent = nullptr;
        action.type = KVCrewActionStartMove;
        action.target = target;
    } else if (friendlyTalent(talent)) {
        action.type = KVCrewActionBeginFriendlyTalent;
    } else if (talent->isWeaponAttack() || talent->getSkillType() == "SKILLS_GRENADES") {
        action.type = KVCrewActionBeginAttack;
    } else {
        action.type = KVCrewActionBeginMoraleTalent;
    }
    clearTalentSelection();
    uiLayer->removeChildByTag(kCrewTalentMenuTag, true);
    setInputEnabled(false);
    pushAction(KVCrewCombatQueues::Main, action);
}
