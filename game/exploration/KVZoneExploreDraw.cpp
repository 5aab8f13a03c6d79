// Drawing an exploration card: the slot, the crew's traits and reward
// talent, the card's own result, and the closing every card shares (bonus
// lines, the waiting mission step, experience, time, the zone's remaining
// expeditions, the saves) with the reveal and the results panel.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVExplorationResults.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Slots are numbered 1 to 5 and also serve as the tags of the card menus, while the hand array and
// cardPosition count from 0.
constexpr int kDrawHand = 5;
constexpr int kDrawAction = 52;
// Re-rolls of an emptied slot before the first slot holding a card is
// taken: the random pick ends long before this on any real hand.
constexpr int kDrawSlotRetries = 1000;
constexpr int kDrawExploreScore = 11;
// One trait moves its factor by this step. The cap and the floor below stop the sum, so a factor
// starting at 1.0 gains nothing more after three traits of the same kind.
constexpr float kDrawTraitStep = 0.1f;
constexpr float kDrawRewardCap = 1.3f;
constexpr float kDrawDamageFloor = 0.7f;
constexpr int kDrawFirstTurn = 35;
constexpr int kDrawPanelZ = 40;
// Points between the result panel's foot and the draw button's top.
constexpr float kResultPanelGap = 6;
constexpr const char* kDrawBonusPicture = "icon_event_good.png";
constexpr const char* kDrawBonusFont = "fonts/font_kvx_body_small_gold.fnt";

// The top of a menu's buttons in its parent; none (a menu left out, or
// empty) is below every panel.
float menuTop(engine::CCMenu* menu) {
    // The start value lies far below the screen, so a missing or empty menu loses the max in
    // showResults and the panel keeps its full card height.
    float top = -1e6f;
    engine::CCArray* items = menu != nullptr ? menu->getChildren() : nullptr;
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        auto* item = static_cast<engine::CCNode*>(items->objectAtIndex(i));
        top = std::max(top, menu->getPositionY() + item->boundingBox().getMaxY());
    }
    return top;
}

}  // namespace

// Lines are kept in the order they are added, and the results panel lays them out in that order.
// drawCard empties the list before a new draw.
void KVZoneExplore::addLogEntry(const std::string& text, const std::string& picture, const std::string& font) {
    m_resultLines.push_back({text, picture, font});
}

// ---- The draw

void KVZoneExplore::drawCard(engine::CCObject*) {
    // The drawn flag stops a second draw from the same hand, and without a pending hand there are
    // no slots to choose from.
    if (isCardDrawn() || m_pendingHand == nullptr) return;
    playSfx1();
    playSfx27();
    // Input stays off through the whole reveal; onCardResolved turns it on again after the timed
    // actions. The early return for an empty hand has no reveal, so it must restore input itself.
    setInputEnabled(false);
    const int slot = chooseSlot();
    if (slot == 0) {
        // Every card of the hand is gone: nothing to draw, and the player is told.
        engine::CCLog("exploration: hand %d holds no card to draw", m_pendingHand->getId());
        showToast("There is nothing left to draw in this hand.");
        setInputEnabled(true);
        return;
    }
    setCardDrawn(true);
    getDrawButton()->setVisible(false);
    setRiskCardSelectors(false);
    m_resultLines.clear();
    m_drawnSlot = slot;
    // The slots not drawn are emptied at once, leaving the chosen card as the hand's one stored
    // code.
    for (int other = 1; other <= kDrawHand; ++other) {
        if (other != slot) storeCode(other, 0);
    }
    KVExplorationDraw draw;
    draw.drawnSlot = slot;
    // Traits come before the talent because the trait code clamps the reward factor at 1.3. The
    // talent's share is added on top without a cap; in the reverse order the clamp would cut it
    // off.
    readDrawTraits(draw);
    readRewardTalent(draw);
    KVEGameCharacterModel* captain = getRollerMap()->getShipSprite()->getCaptain();
    const int danger = m_zoneDelegate->getZone()->getDangerRating();
    // Four times the zone's danger must exceed the captain's level, and then a coin decides.
    // Danger 5 leaves a level 19 captain a chance of experience but not a level 20 one; without a
    // captain the level counts as 0.
    draw.experience = 4 * danger > (captain != nullptr ? captain->getLevel() : 0) && randomCoin();
    getRollerMap()->runRumorLifecycle();
    countScore(kDrawExploreScore);
    draw.card = static_cast<KVEExplorerResultModel*>(getHand()->objectAtIndex(static_cast<unsigned int>(slot - 1)));
    // The base length is a roll of up to 4 plus 2, so at most 6. It is set before resolve, which
    // receives the same draw, and spendTime reads the final value.
    draw.outcome.duration = randomFrom1(4) + 2;
    const int grade = draw.card->getGradeValue();
    // Grades from -4 to 4 pass without a trait check. Beyond them the last argument tells a strong
    // success, such as 5, from a strong failure, such as -5.
    if (grade > 4 || grade < -4) getRollerMap()->checkCrewTraits(nullptr, kDrawAction, grade > 4);
    KVExplorationResults::resolve(*this, draw);
    // This runs ahead of closeDraw so that the talent's line stands above the trait, experience
    // and time lines, and its used turn is stored before the commit.
    if (draw.rewardEnding) closeRewardEnding(draw);
    closeDraw(draw);
}

int KVZoneExplore::chooseSlot() {
    int firstHeld = 0;
    // Counting down leaves the lowest slot that holds a card in firstHeld. A result of 0 means the
    // hand is empty, which also guarantees that the re-roll loop below can end.
    for (int slot = kDrawHand; slot >= 1; --slot) {
        if (storedCode(slot) != 0) firstHeld = slot;
    }
    if (firstHeld == 0) return 0;
    int slot = randomFrom1(kDrawHand);
    engine::CCArray* cards = getHand();
    // A waiting mission step gets an extra roll that can steer the draw to the Mission Success
    // card. The test is strict, so a chance of 30 passes on 29 and fails on 30. If the hand holds
    // several such cards, the last one wins.
    if (isMissionStepWaiting() && randomFrom1(100) < getMissionCardChance() && cards->count() > 0) {
        for (unsigned int i = 0; i < cards->count(); ++i) {
            auto* card = dynamic_cast<KVEExplorerResultModel*>(cards->objectAtIndex(i));
            if (card != nullptr && card->getCardCode() == KVExplorationCatalogue::kMissionSuccessCode) {
                slot = static_cast<int>(i) + 1;
            }
        }
    }
    // An empty slot is rolled again, including one picked by the mission roll. After 1000 tries
    // the loop takes firstHeld, whose code is known not to be 0, and stops.
    for (int tries = 0; storedCode(slot) == 0; ++tries) {
        slot = tries < kDrawSlotRetries ? randomFrom1(kDrawHand) : firstHeld;
    }
    return slot;
}

// Fills the draw with what the crew's traits change: listed traits feed addBonusLines later, the
// counts choose between a personal and a joint line, and the factors are there for the card's
// result.
void KVZoneExplore::readDrawTraits(KVExplorationDraw& draw) {
    KVMapShipSprite* ship = getRollerMap()->getShipSprite();
    engine::CCArray* traits = getGameDb()->readGameCharacterTraitsByAction(kDrawAction, shipId());
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait == nullptr) continue;
        KVEGameCharacterModel* member = ship->findCrewMember(trait->getGameCharacterId());
        switch (trait->getTraitId()) {
        case 26:
            // Trait 26 is listed when a roll falls below the member's attribute 6 and spirit is
            // not yet full. The morale itself is given later, in addBonusLines, which relies on
            // this listing and does not roll again.
            if (member != nullptr && randomFrom1(100) < member->getAttribute(6) &&
                member->getSpirit() < member->getMaxSpirit()) {
                draw.listTrait(trait);
            }
            break;
        // Trait 46 is the Observant of the result lines, 48 the Scrounger and 204 the Diggermind.
        // Their counts keep rising after the factor has reached its limit.
        case 46:
            draw.listTrait(trait);
            ++draw.observantCount;
            draw.damageFactor = std::max(draw.damageFactor - kDrawTraitStep, kDrawDamageFloor);
            break;
        case 48:
            draw.listTrait(trait);
            ++draw.scroungerCount;
            draw.rewardFactor = std::min(draw.rewardFactor + kDrawTraitStep, kDrawRewardCap);
            break;
        case 204:
            draw.listTrait(trait);
            ++draw.diggermindCount;
            draw.digFactor = std::min(draw.digFactor + kDrawTraitStep, kDrawRewardCap);
            break;
        default:
            break;
        }
    }
}

// The first ready reward talent that qualifies adds its share to the
// reward factor; its cooldown starts only on a reward ending.
void KVZoneExplore::readRewardTalent(KVExplorationDraw& draw) {
    KVMapShipSprite* ship = getRollerMap()->getShipSprite();
    engine::CCArray* talents = getGameDb()->readTalentsUsableByAction(currentTurn(), kDrawAction, shipId());
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = dynamic_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent == nullptr || talent->getId() == -1) continue;
        KVEGameCharacterModel* holder = ship->findCrewMember(talent->getGameCharacterId());
        // A holder who is not found counts as skill 0, so the talent still qualifies with its
        // fixed share alone.
        const int m = holder != nullptr ? holder->getSkillByKey(talent->getSkillType()) : 0;
        int sum = 0;
        // The cases are tried in order: result type 1 with no craft needed adds 10 to the skill,
        // the same type with the pilot's matching craft adds 20, and type 8 adds 30. A skill of 25
        // with the right craft gives 45, a bonus of 0.45.
        if (talent->getResultType() == 1 && talent->getReqCraftType() == 0) {
            sum = m + 10;
        } else if (talent->getResultType() == 1 &&
                   talent->getReqCraftType() ==
                       getGameDb()->readGameSmallCraftTypeByPilot(shipId(), talent->getGameCharacterId())) {
            sum = m + 20;
        } else if (talent->getResultType() == 8) {
            sum = m + 30;
        } else {
            // A talent that does not fit is passed over, so a later one in the list can still be
            // applied.
            continue;
        }
        draw.talentSkillSum = sum;
        draw.talentBonus = static_cast<float>(sum) / 100.0f;
        draw.rewardFactor += draw.talentBonus;
        // Storing the talent lets closeRewardEnding name it and mark it as used. The return keeps
        // a second talent from stacking on the first.
        draw.setAppliedTalent(talent);
        return;
    }
}

void KVZoneExplore::closeRewardEnding(KVExplorationDraw& draw) {
    KVETalentModel* talent = draw.getAppliedTalent();
    // No talent qualified in readRewardTalent, so there is no line to write and no cooldown to
    // start.
    if (talent == nullptr) return;
    KVEGameCharacterModel* holder = getRollerMap()->getShipSprite()->findCrewMember(talent->getGameCharacterId());
    const int percent = static_cast<int>(draw.talentBonus * 100.0f);
    addResultLine(
        rowFormat("%s's %s Talent increased rewards by %d%%.",
                  holder != nullptr ? holder->getDisplayName().c_str() : "", talent->getTalentName().c_str(), percent),
        talent->getPngPath() + "_normal.png", kDrawBonusFont);
    getGameDb()->updateTalentUsedTurn(currentTurn(), talent->getGameTalentId());
}

// ---- The end of every draw

void KVZoneExplore::closeDraw(KVExplorationDraw& draw) {
    // The order of these calls is also the order of their lines on the panel: traits first, then
    // experience, with the time spent at the end.
    addBonusLines(draw);
    raiseWaitingStep(draw);
    if (draw.experience) awardExploreXp(draw);
    // This must come before the game data is written, or the save would hold the old turn.
    spendTime(draw);
    KWGGameDb* gameDb = getGameDb();
    // The days go into the save with the loot, so a kill keeps neither alone.
    gameDb->updateGameDataPosition(getGameData());
    KVEGameZoneStateModel* state = m_zoneDelegate->getZoneState();
    // The zone loses one remaining expedition per draw, except while a mission step is waiting;
    // those draws leave the count alone.
    if (!isMissionStepWaiting() && state != nullptr) {
        state->setExplorerRuns(state->getExplorerRuns() - 1);
        gameDb->updateGameZoneState(state);
    }
    KVRegionMap* map = getRollerMap();
    if (KVEGameShipModel* ship = map->getShipSprite()->getShip()) gameDb->updateGameShipCombat(ship);
    map->refreshShipJobs();
    map->refreshCompartments();
    map->rebuildShipJobs();
    // The pending hand is removed before the commit, so the save that holds the loot no longer
    // holds the hand that gave it.
    gameDb->deleteGameExplorerPending(m_pendingHand->getId());
    map->commitGame();
    // The panel comes after the commit and is display alone: leaving during the animation does not
    // undo the result.
    showResults(draw);
}

void KVZoneExplore::addBonusLines(KVExplorationDraw& draw) {
    KVMapShipSprite* ship = getRollerMap()->getShipSprite();
    for (KVEGameCharacterTraitModel* trait : draw.listedTraits()) {
        KVEGameCharacterModel* member = ship->findCrewMember(trait->getGameCharacterId());
        const std::string name = member != nullptr ? member->getDisplayName() : std::string();
        // The listed traits are walked one by one, but two or more of a kind share one line. The
        // first writes it and sets the count to -1, which makes the others of that kind break out.
        // The flags on the draw switch a kind's lines off altogether.
        switch (trait->getTraitId()) {
        case 46:
            if (!draw.observantLines || draw.observantCount == -1) break;
            if (draw.observantCount >= 2) {
                // Adding 0.5 rounds to the nearest percent, since repeated float steps of 0.1 may
                // end just short of it and would be cut to the number below. A factor of 0.8
                // prints as 20%.
                const int reduction = static_cast<int>((1.0f - draw.damageFactor) * 100.0f + 0.5f);
                addResultLine(
                    rowFormat("%d Observant crew members reduced damage by %d%%.", draw.observantCount, reduction),
                    kDrawBonusPicture, kDrawBonusFont);
                draw.observantCount = -1;
            } else {
                addResultLine(
                    rowFormat("%s's %s Trait reduced damage by 10%%.", name.c_str(), trait->getTraitName().c_str()),
                    kDrawBonusPicture, kDrawBonusFont);
            }
            break;
        case 204:
            if (!draw.diggermindLines || draw.diggermindCount == -1) break;
            if (draw.diggermindCount >= 2) {
                addResultLine(rowFormat("%d Diggermind crew members increased any raw resource, rare and artifact "
                                        "rewards by %d%%.",
                                        draw.diggermindCount, 10 * draw.diggermindCount),
                              kDrawBonusPicture, kDrawBonusFont);
                draw.diggermindCount = -1;
            } else {
                addResultLine(rowFormat("%s's %s Trait increased  any raw resource, rare and artifact rewards by 10%%.",
                                        name.c_str(), trait->getTraitName().c_str()),
                              kDrawBonusPicture, kDrawBonusFont);
            }
            break;
        case 48:
            if (!draw.scroungerLines || draw.scroungerCount == -1) break;
            if (draw.scroungerCount >= 2) {
                addResultLine(rowFormat("%d Scrounger crew members increased rewards by %d%%.", draw.scroungerCount,
                                        10 * draw.scroungerCount),
                              kDrawBonusPicture, kDrawBonusFont);
                draw.scroungerCount = -1;
            } else {
                addResultLine(
                    rowFormat("%s's %s Trait increased rewards by 10%%.", name.c_str(), trait->getTraitName().c_str()),
                    kDrawBonusPicture, kDrawBonusFont);
            }
            break;
        case 26: {
            const int morale = randomFrom1(3) + 2;
            // The spirit is raised here, during the closing and before the commit, so the morale
            // is part of the same save as the line that reports it.
            if (member != nullptr) getRollerMap()->raiseCrewSpirit(member->getId(), morale, false);
            addResultLine(rowFormat("Exhilarated by the risk, %s gained %d Morale from the %s Trait.", name.c_str(),
                                    morale, trait->getTraitName().c_str()),
                          kDrawBonusPicture, kDrawBonusFont);
            break;
        }
        default:
            break;
        }
    }
}

// Every card but Mission Success raises the waiting step's success bonus
// for the next hand.
void KVZoneExplore::raiseWaitingStep(KVExplorationDraw& draw) {
    if (draw.card->getCardCode() == KVExplorationCatalogue::kMissionSuccessCode || !isMissionStepWaiting()) return;
    KVEGameMissionStepModel* step = getGameDb()->readGameMissionStep(getMissionStepId());
    if (step == nullptr || step->getId() == -1) return;
    // A negative alt id counts as 0, so a step at -1 goes to 3, then to 6 with the next card that
    // is not Mission Success.
    step->setAltId(std::max(step->getAltId(), 0) + 3);
    getGameDb()->updateGameMissionStep(step);
}

void KVZoneExplore::awardExploreXp(KVExplorationDraw& draw) {
    // The absolute value makes a bad card teach as much as a good one. Grade -5 counts as 5,
    // giving 5 plus a roll of up to 15 picks, and 5 plus a roll of up to 5 experience for each
    // pick.
    const int grade = std::abs(draw.card->getGradeValue());
    const int picks = std::max(grade + randomFrom1(15), 1);
    const int each = grade + randomFrom1(5);
    const int total = getRollerMap()->giveXpToRandomCrew(each, picks);
    addResultLine(rowFormat("%d crew have gained %d total Experience while Exploring.", picks, total),
                  "icon_prop_xp.png", kDrawBonusFont);
}

// The running game's turn moves on; closeDraw writes it with the rest.
void KVZoneExplore::spendTime(KVExplorationDraw& draw) {
    KVXGameDataModel* game = getGameData();
    // The turn never ends below 35: turn 20 with a duration of 5 goes to 35, while turn 100 goes
    // to 105.
    game->setTurn(std::max(game->getTurn() + draw.outcome.duration, kDrawFirstTurn));
    addResultLine(rowFormat("Our exploration mission took %s.", formatDuration(draw.outcome.duration, false)),
                  "icon_event_warning.png", kKWGFontBody);
}

// ---- The reveal and the results panel

void KVZoneExplore::showResults(KVExplorationDraw& draw) {
    // Starts the whole reveal and returns at once. The delayed callbacks use members of the screen
    // and not the draw, which is a local of drawCard and is gone by the time they run.
    const KVResultPanelTimes& t = resultPanelTimes(getRollerMap()->isCardSpeedDouble());
    std::vector<int> fading;
    for (int slot = 1; slot <= kDrawHand; ++slot) {
        if (slot != draw.drawnSlot && slot != getFlippingSlot()) fading.push_back(slot);
    }
    // Picking a random remaining slot and erasing it makes the cards fade in random order, one
    // fadeStep apart, without taking a slot twice. The menu passes its opacity on to its children,
    // otherwise the card image would not fade with it.
    for (int i = 0; !fading.empty(); ++i) {
        const unsigned int pick = static_cast<unsigned int>(randomBelow(static_cast<int>(fading.size())));
        const int slot = fading[pick];
        fading.erase(fading.begin() + pick);
        if (auto* menu = dynamic_cast<engine::CCMenu*>(getChildByTag(slot))) {
            menu->setEnabled(false);
            menu->setCascadeOpacityEnabled(true);
            menu->runAction(engine::CCSequence::create(
                engine::CCDelayTime::create(t.fadeStep * static_cast<float>(i + 1)),
                engine::CCFadeOut::create(t.fadeOut),
                engine::CCCallFuncN::create(this, callfuncN_selector(KVZoneExplore::hideFadedCard)), nullptr));
        }
    }
    // The drawn card moves to the first position, and the panel covers the other four, from the
    // left edge of position 1 to the right edge of position 4.
    if (auto* drawn = dynamic_cast<engine::CCMenu*>(getChildByTag(draw.drawnSlot))) {
        drawn->setEnabled(false);
        drawn->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(t.moveDelay),
                                                                  engine::CCMoveTo::create(t.move, cardPosition(0))));
    }
    // Grade 0 counts with the failures here: effect 76 needs a grade of at least 1.
    if (!getRollerMap()->isSfxMuted()) playEffect(draw.card->getGradeValue() >= 1 ? 76 : 75, false);

    const CCSize card = getCardSize();
    const CCPoint second = cardPosition(1);
    const CCPoint last = cardPosition(4);
    const float left = second.x - card.width / 2;
    // The panel hangs from the cards' top (lower on a compact screen) and
    // ends above the draw button, which stays under it to repeat the draw.
    const float top = second.y - (isCompactLayout(15) ? 40 : 0) + card.height / 2;
    const float bottom = std::max(top - card.height, menuTop(getDrawButton()) + kResultPanelGap);
    const CCSize panelSize(last.x + card.width / 2 - left, top - bottom);
    const float centreY = (top + bottom) / 2;
    // A repeated draw would otherwise stack a new panel over the last one; passing true also stops
    // the old panel's running actions.
    if (m_resultPanel != nullptr) removeChild(m_resultPanel, true);
    m_resultPanel = engine::CCLayer::create();
    addChildWithZ(m_resultPanel, kDrawPanelZ);
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_frame_base.png");
    frame->setContentSize(panelSize);
    frame->setAnchorPoint(CCPoint(0, 0.5f));
    frame->setPosition(CCPoint(left, centreY));
    frame->setOpacity(0);
    frame->runAction(resultFadeInAfter(t.panelDelay, t.panelFade));
    m_resultPanel->addChildWithZ(frame, 0);
    // The lines, top down, shrunk as a whole when they would overflow the panel.
    float linesHeight = 0;
    engine::CCNode* list =
        layOutResultLines(m_resultLines, panelSize.width - 100, t.panelDelay, t.lineStep, linesHeight);
    const float room = panelSize.height - 30;
    list->setScale(linesHeight > room ? room / linesHeight : 1.0f);
    list->setPosition(CCPoint(left + 20, centreY + panelSize.height / 2 - 10));
    m_resultPanel->addChildWithZ(list, 1);
    // Both timers grow with the number of lines, so the follow-up button and the return of input
    // wait for a long list to appear.
    const float linesTime = t.lineStep * static_cast<float>(m_resultLines.size());
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(t.panelDelay + linesTime),
        engine::CCCallFunc::create(this, callfunc_selector(KVZoneExplore::showFollowUp))));
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(t.endWait + linesTime),
        engine::CCCallFunc::create(this, callfunc_selector(KVZoneExplore::onCardResolved))));
}

void KVZoneExplore::hideFadedCard(engine::CCNode* card) {
    card->setVisible(false);
}

void KVZoneExplore::showFollowUp() {
    showFollowUpButton();
}

// The draw spent time: the header's date catches up with the turn. The
// figure beside it stays our standing with the zone's faction, as it was
// when the screen opened.
void KVZoneExplore::refreshHudHeader(KVRegionMapHudEverywhere* hud) {
    KVEMapPlanetModel* planet = m_zoneDelegate->getPlanet();
    // A zone without a faction rank shows a standing of 0.
    KVECharacterRankModel* rank = m_zoneDelegate->getFactionRank();
    hud->buildHeader(getConsultTopic(), planet->getName(), currentTurn(), rank != nullptr ? rank->getRep() : 0,
                     planet->getDanger(), planet->getFactionId());
}

// Last step of a draw: the HUD takes over the new turn and money, input returns, and a story block
// left by the card is opened.
void KVZoneExplore::onCardResolved() {
    KVRegionMap* map = getRollerMap();
    if (KVRegionMapHudEverywhere* hud = getHud()) {
        refreshHudHeader(hud);
        hud->buildCreditTray(0, getGameData()->getMoney());
        hud->setTitleDirty(true);
        hud->refreshAll();
    }
    setInputEnabled(true);
    const int blockId = getFollowUpBlockId();
    if (blockId <= 0) return;
    // The id is cleared before the block opens, so the next resolved card does not play the same
    // story again.
    setFollowUpBlockId(0);
    KVScreenArgs args = KVBlockPlayerScreen::argsFor(map, blockId, map->getCharacterRank(0), this);
    args.zoneDelegate = m_zoneDelegate;
    setInputEnabled(false);
    if (!KVScreens::open(KVScreenId::BlockPlayer, args)) {
        engine::CCLog("exploration: the story block %d could not be played", blockId);
    }
}
