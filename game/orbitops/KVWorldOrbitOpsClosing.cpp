// The closing of every draw of an orbital operation: the talent and trait
// reports, the fuel scoop, the mission chance, crew experience, the fuel
// and time the operation took, the summary line, the save, and the result
// panel whose end gives the screen back to the player.
#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardCatalogue.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Closes one drawn card: bonuses and costs are settled, saved, and then shown. closeDraw runs the
// steps in a fixed order over one KVOrbitalDraw; the early steps may still change the fuel and
// turn amounts on its drawn card, and chargeOperation later takes those amounts from the ship and
// the calendar. Steps with something to tell append to m_resultLines, which showResultPanel lays
// out last. A timed action on the screen then calls onDrawShown, which turns input back on and
// starts a waiting story block.
constexpr const char* kCloseGold = kKVFontBodySmallGold;
constexpr const char* kCloseBody = kKVFontBody;
constexpr const char* kCloseItalic = kKVFontBodyItalics;
constexpr const char* kCloseGood = "icon_event_good.png";
// Floor for the game turn after an operation is charged; see chargeOperation.
constexpr int kCloseLowestTurn = 35;
constexpr int kClosePanelZ = 30;
// Component damage is a percentage, so this is its upper end.
constexpr int kCloseMostDamage = 100;

// Turns a multiplier into the percentage it adds, cut to a whole number: 1.25 gives 125 - 100 =
// 25, and 1.0 gives 0.
int closePercent(float bonus) {
    return static_cast<int>(bonus * 100.0f - 100.0f);
}

}  // namespace

// The order matters. reportTalent can add turns to the card and scoopFuel lowers its fuel, so both
// must come before chargeOperation reads these amounts. The panel comes last because it lays out
// the result lines as they stand; a line added after it would not be shown.
void KVWorldOrbitOps::closeDraw(KVOrbitalDraw& draw) {
    if (draw.runsTalentReport()) {
        reportTalent(draw);
    }
    reportTraits(draw);
    scoopFuel(draw);
    raiseMissionChance(draw);
    awardCrewXp(draw);
    chargeOperation(draw);
    getOpsMap()->refreshShipJobs();
    getOpsMap()->refreshCompartments();
    getOpsMap()->rebuildShipJobs();
    // The played hand is deleted before the commit, so the save holds the charged fuel and turns
    // without the hand. Committing first would leave the hand in the save and let it be dealt back
    // after its result was already paid out.
    getGameDb()->deleteGameOrbitalPending(m_pendingHand->getId());
    getOpsMap()->commitGame();
    showResultPanel(draw);
}

// ---- Talent report

void KVWorldOrbitOps::reportTalent(KVOrbitalDraw& draw) {
    KVETalentModel* talent = draw.getUsedTalent();
    if (talent == nullptr || talent->getId() == -1) {
        return;
    }
    KVEGameCharacterModel* member = getOpsMap()->getShipSprite()->findCrewMember(talent->getGameCharacterId());
    const std::string who = member != nullptr ? member->getDisplayName() : std::string();
    const char* name = who.c_str();
    const std::string talentName = talent->getTalentName();
    const char* verb = opActionWord();
    const std::string icon = talent->iconPath();
    const KVOrbitalClosingFlags& flags = draw.closing();
    const int result = talent->getResultType();
    const int action = talent->getActionType();
    // Takes a share, not a multiplier: 0.25 is written as 25%. Callers holding a multiplier such
    // as 1.25 therefore subtract 1 first.
    auto rewardLine = [&](float percentOf) {
        addResultLine(rowFormat("%s's %s Talent increased our %s rewards by %d%%.", name, talentName.c_str(), verb,
                                static_cast<int>(percentOf * 100.0f)),
                      icon, kCloseGold);
    };
    bool used = false;
    if (result == 3) {
        // A card graded below 1 teaches no rumor. The test stands before learnRandomRumor so that
        // nothing is learned on such a card.
        if (draw.getDrawnCard()->getGradeValue() < 1) {
            return;
        }
        KVEGenericTableItem* rumor = learnRandomRumor();
        if (rumor == nullptr || rumor->getRefId() == -1) {
            return;
        }
        // The extra turns go onto the card rather than straight onto the calendar. chargeOperation
        // then charges them with the rest, and its summary line reports the whole duration.
        KVOrbitalCardAmounts::add(draw.getDrawnCard(), KVOrbitalCardAmounts::TurnsSpent, randomFrom1(4));
        addResultLine(rowFormat("Through the crackling static of the system's traffic, our Electronic Tech %s has "
                                "decoded trace clues of faraway activity.",
                                name),
                      kCloseGood, kCloseItalic);
        addResultLine(rowFormat("%s's %s Talent helped us learn a Rumor: %s.", name, talentName.c_str(),
                                rumor->getText().c_str()),
                      "icon_event_rumor.png", kCloseGold);
        used = true;
    } else if (result == 8 && action == 54) {
        // The closing flag tells whether the drawn card really had a reward of this kind for the
        // talent to raise. Without it there is nothing to report; the branches below follow the
        // same pattern with their own flags.
        if (!flags.intelBonusApplied) return;
        rewardLine(draw.intelTalentBonus - 1.0f);
        used = true;
    } else if (result == 8 && action == KVTalentIds::kSalvageOrbitAction) {
        if (!flags.salvageRewardApplied) return;
        rewardLine(draw.salvageRewardBonus - 1.0f);
        used = true;
    } else if (result == 1 && action == KVTalentIds::kSalvageOrbitAction) {
        if (!flags.salvageCargoApplied) return;
        rewardLine(draw.salvageCargoBonus - 1.0f);
        used = true;
    } else if (result == 0 && action == KVTalentIds::kSalvageOrbitAction) {
        if (!flags.cargoBonusApplied) return;
        addResultLine(rowFormat("%s's %s Talent increased our cargo discoveries while %s by %d%%.", name,
                                talentName.c_str(), verb, static_cast<int>((draw.cargoDiscoveryBonus - 1.0f) * 100.0f)),
                      icon, kCloseGold);
        used = true;
    } else if (result == 9 && action == KVTalentIds::kSalvageOrbitAction) {
        if (!flags.reputationTalentApplied) return;
        addResultLine(
            rowFormat("%s's %s Talent increased our Reputation gain while %s by %d%%.", name, talentName.c_str(), verb,
                      static_cast<int>((draw.reputationTalentBonus - 1.0f) * 100.0f)),
            icon, kCloseGold);
        used = true;
    } else if (draw.rumorForecastTalent && result == 5) {
        // The turn is read before chargeOperation moves it on, so the forecast counts from the
        // start of the operation: an ending of 120 on turn 100 is told as 20 turns. Without a
        // planet rumor the ending counts as 0.
        const int ending = m_planetRumor != nullptr ? m_planetRumor->getTurnEnding() : 0;
        const int turn = getGameData()->getTurn();
        const char* rumorName = systemRumorName(m_planetRumor != nullptr ? m_planetRumor->getRumorType() : 0);
        std::string headline;
        if (ending < turn) {
            addResultLine(rowFormat("%s's %s Talent predicts that the %s Rumor could end any day.", name,
                                    talentName.c_str(), rumorName),
                          icon, kCloseGold);
            headline = rowFormat("%s Rumor predicted to end any day", rumorName);
        } else {
            const std::string duration = formatDuration(ending - turn, false);
            addResultLine(rowFormat("%s's %s Talent predicts that the %s Rumor will last another %s ending around %s.",
                                    name, talentName.c_str(), rumorName, duration.c_str(), formatGameDate(ending)),
                          icon, kCloseGold);
            headline = rowFormat("%s Rumor predicted to last another %s", rumorName, duration.c_str());
        }
        const std::string job = getDataDb()->readJobConfigName(talent->getJobType(), false);
        // The forecast also goes into the ship's log, so the player can find it again after the
        // result panel is gone.
        getOpsMap()->postLogEvent(KVEShipsLogModel::createTalentEntry(turn, headline, talent, job), false);
        used = true;
    } else {
        // Everything not matched above is reported with the share the draw recorded for the
        // talent, which is already a fraction and needs no subtraction.
        rewardLine(draw.talentRewardShare);
        used = true;
    }
    if (used) {
        // Stores the turn on which the talent was used. As the operation's turns are not charged
        // yet, this is the turn the operation began.
        getGameDb()->updateTalentUsedTurn(getGameData()->getTurn(), talent->getGameTalentId());
    }
}

// ---- Trait report

void KVWorldOrbitOps::reportTraits(KVOrbitalDraw& draw) {
    const int slyPercent = closePercent(draw.intelTraitBonus);
    const int terrifyingPercent = closePercent(draw.creditBonus);
    const int craftyPercent = closePercent(draw.cargoHaulBonus);
    const KVOrbitalClosingFlags& flags = draw.closing();
    KVMapShipSprite* ship = getOpsMap()->getShipSprite();
    // A trait of several members writes one summary line, then falls silent.
    auto countedLine = [this](int& count, int percent, const char* several, const std::string& one) {
        // The count is passed by reference, and -1 marks it as reported. With a count of 2 and a
        // bonus of 25%, the first member writes the shared line and sets -1; the second finds -1
        // in its case and is skipped. A count of 1 writes the member's own line and stays 1.
        if (count >= 2) {
            addResultLine(rowFormat(several, count, percent), kCloseGood, kCloseGold);
            count = -1;
        } else if (count == 1) {
            addResultLine(one, kCloseGood, kCloseGold);
        }
    };
    for (KVEGameCharacterTraitModel* trait : draw.getFiredTraits()) {
        KVEGameCharacterModel* member = ship->findCrewMember(trait->getGameCharacterId());
        // A member no longer found leaves the name empty instead of stopping the report.
        const std::string who = member != nullptr ? member->getDisplayName() : std::string();
        const std::string traitName = trait->getTraitName();
        switch (trait->getTraitId()) {
        case 84:
            // Two reasons for silence: the shared line is already written, or this card hides the
            // credit bonus. The next two cases test their flag the other way round, needing a
            // bonus that was applied.
            if (draw.terrifyingCount == -1 || flags.creditTraitHidden) break;
            countedLine(draw.terrifyingCount, terrifyingPercent,
                        "%d Terrifying crew members increased Credit rewards by %d%%.",
                        rowFormat("%s's %s Trait confiscated +10%% more Credits.", who.c_str(), traitName.c_str()));
            break;
        case 185:
            if (draw.craftyCount == -1 || !flags.cargoBonusApplied) break;
            countedLine(draw.craftyCount, craftyPercent,
                        "%d crew members with the Crafty Trait increased our cargo haul by %d%%.",
                        rowFormat("%s's %s Trait increased our cargo haul by +10%%.", who.c_str(), traitName.c_str()));
            break;
        case 54:
            if (draw.slyCount == -1 || !flags.intelBonusApplied) break;
            countedLine(draw.slyCount, slyPercent, "%d Sly crew members increased Intel rewards by %d%%.",
                        rowFormat("%s's %s Trait increased Intel rewards by 10%%.", who.c_str(), traitName.c_str()));
            break;
        case 102:
            // This trait has no count, so each member who has it writes a separate line.
            if (flags.reputationTraitShown) {
                addResultLine(
                    rowFormat("%s's %s Trait increased our Reputation gain by +25%%.", who.c_str(), traitName.c_str()),
                    kCloseGood, kCloseGold);
            }
            break;
        // Depends on no closing flag: being among the fired traits is enough. The rolled amount is
        // kept in a variable so that the Morale given and the number in the text agree.
        case 58: {
            const int amount = randomFrom1(3) + 2;
            getOpsMap()->raiseCrewSpirit(trait->getGameCharacterId(), amount, false);
            addResultLine(rowFormat("Proud to protect and serve, %s gained %d Morale from the %s Trait.", who.c_str(),
                                    amount, traitName.c_str()),
                          kCloseGood, kCloseGold);
            break;
        }
        case 184: {
            const int amount = randomFrom1(4) + 4;
            getOpsMap()->raiseCrewSpirit(trait->getGameCharacterId(), amount, false);
            addResultLine(rowFormat("Thrilled by the high-stakes risks of the salvage operation, %s gained %d Morale "
                                    "from the %s Trait.",
                                    who.c_str(), amount, traitName.c_str()),
                          kCloseGood, kCloseGold);
            break;
        }
        default:
            break;
        }
    }
}

// ---- Fuel scoop, mission chance, experience, fuel and time

void KVWorldOrbitOps::damageCompartmentBy(int compartmentId, int amount) {
    KVEShipDeckCompartmentModel* compartment = getOpsMap()->findCompartment(compartmentId);
    if (compartment == nullptr) {
        return;
    }
    // A component is never more than wholly broken.
    compartment->setComponentDamage(std::min(compartment->getComponentDamage() + amount, kCloseMostDamage));
    getGameDb()->updateShipDeckCompartmentDamage(compartmentId, compartment->getComponentDamage());
}

// Lets a fitted scoop pay part of the card's fuel at the price of damage to itself. It only
// rewrites the card's FuelSpent; the ship's tank is touched later by chargeOperation.
void KVWorldOrbitOps::scoopFuel(KVOrbitalDraw& draw) {
    const int danger = m_orbitDelegate->getPlanet()->getDanger();
    const int extra = randomFrom1(danger);
    // Whole-number division: danger 4 with an extra roll of 3 gives 7 / 3 = 2 percent damage.
    int damage = (danger + extra) / 3;
    KVEShipComponentModel* scoop =
        getGameDb()->readShipComponentForExplorer(getOpsMap()->getShipSprite()->getShip()->getId(), 60, 19);
    const int level = scoop->getSkExplorer();
    // An id of -1 means no such component was found. Levels outside 1 to 5 have no yield in the
    // switch below and are turned away as well.
    if (scoop->getId() == -1 || level < 1 || level > 5) {
        return;
    }
    // Level 1 keeps this single unit. Higher levels roll, and levels 4 and 5 add 1 to the rolls of
    // levels 2 and 3.
    int gathered = 1;
    switch (level) {
    case 2:
        gathered = randomFrom1(3);
        break;
    case 3:
        gathered = randomFrom1(4);
        break;
    case 4:
        gathered = randomFrom1(3) + 1;
        break;
    case 5:
        gathered = randomFrom1(4) + 1;
        break;
    default:
        break;
    }
    KVEExplorerResultModel* card = draw.getDrawnCard();
    const int rest = KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::FuelSpent) - gathered;
    // The operation still costs at least 1 fuel. A cost of 5 with 3 gathered leaves 2; a cost of 3
    // with 4 gathered gives -1 and is stored as 1.
    KVOrbitalCardAmounts::set(card, KVOrbitalCardAmounts::FuelSpent, rest > 1 ? rest : 1);
    // When the scoop covers the whole cost, it takes no damage. This must be settled before the
    // line below is written, since that line quotes the damage.
    if (rest <= 0) {
        damage = 0;
    }
    addResultLine(rowFormat("Our %s component collected %d fuel during the orbital operation. The component "
                            "suffered %d%% Damage and will need to be repaired at a Starport.",
                            scoop->getComponentName().c_str(), gathered, damage),
                  kCloseGood, kCloseBody);
    // The id of the component read above serves as the compartment id here.
    damageCompartmentBy(scoop->getId(), damage);
}

// Each draw that misses the mission card makes the waiting step likelier. Drawing the mission card
// itself, or having no step waiting, leaves the step unchanged.
void KVWorldOrbitOps::raiseMissionChance(KVOrbitalDraw& draw) {
    if (draw.getDrawnCard()->getCardCode() == KVOrbitalCardCatalogue::kMissionSuccessCode || !isMissionStepWaiting()) {
        return;
    }
    KVEGameMissionStepModel* step = getGameDb()->readGameMissionStep(getMissionStepId());
    if (step->getId() == -1) {
        return;
    }
    // A negative value counts as 0 before the 3 is added, so -1 becomes 3 and the next miss makes
    // it 6. Without the max the first miss would give only 2.
    step->setAltId(std::max(step->getAltId(), 0) + 3);
    getGameDb()->updateGameMissionStep(step);
}

// Gives experience when the draw's closing flags ask for it. The grade counts by its size alone,
// so a card of -4 teaches as much as one of 4.
void KVWorldOrbitOps::awardCrewXp(KVOrbitalDraw& draw) {
    if (!draw.closing().crewXpAward) {
        return;
    }
    const int value = std::abs(draw.getDrawnCard()->getGradeValue());
    // The minimum of 1 matters only for a grade of 0 with a roll of 0. With grade -4 and a roll of
    // 5 the amount is 9.
    const int amount = std::max(value + randomBelow(12), 1);
    const int picks = value + randomBelow(5);
    const int total = getOpsMap()->giveXpToRandomCrew(amount, picks);
    addResultLine(rowFormat("%d crew have gained %d total Experience while %s.", picks, total, opActionWord()),
                  "icon_prop_xp.png", kCloseGold);
}

// Takes the final fuel and turns from the card and stores ship and calendar. Changes made to the
// card's amounts after this step have no effect on either.
void KVWorldOrbitOps::chargeOperation(KVOrbitalDraw& draw) {
    KVEExplorerResultModel* card = draw.getDrawnCard();
    const int fuel = KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::FuelSpent);
    const int turns = KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::TurnsSpent);
    KVEGameShipModel* ship = getOpsMap()->getShipSprite()->getShip();
    // The tank stops at empty: 3 units with a cost of 5 leave 0.
    ship->setFuel(std::max(ship->getFuel() - fuel, 0));
    getGameDb()->updateGameShipCombat(ship);
    KVXGameDataModel* gameData = getGameData();
    // A turn below the floor is lifted to it: turn 20 plus 4 becomes 35, while turn 100 plus 4
    // becomes 104.
    gameData->setTurn(std::max(gameData->getTurn() + turns, kCloseLowestTurn));
    getGameDb()->updateGameDataPosition(gameData);
    const char* summary = nullptr;
    switch (m_pendingHand->getPendingType()) {
    case 1:
        summary = "Our military patrol took %s and consumed %d units of Water-Fuel.";
        break;
    case 2:
        summary = "Our spy sweep took %s and consumed %d units of Water-Fuel.";
        break;
    case 3:
        summary = "Our blockade action took %s and consumed %d units of Water-Fuel.";
        break;
    case 6:
        summary = "Our orbital salvage operation took %s and consumed %d units of Water-Fuel.";
        break;
    default:
        // Another pending type only goes without the summary line; its fuel and turns are already
        // charged and stored above.
        return;
    }
    addResultLine(rowFormat(summary, formatDuration(turns, false), fuel), "icon_event_warning.png", kCloseBody);
}

// ---- The result panel

void KVWorldOrbitOps::showResultPanel(KVOrbitalDraw& draw) {
    // The card speed setting chooses the whole set of delays, so every step below keeps pace with
    // the others.
    const KVResultPanelTimes& t = resultPanelTimes(getOpsMap()->isCardSpeedDouble());
    std::vector<int> fading;
    engine::CCNode* drawnMenu = getChildByTag(draw.drawnSlot);
    for (int position = 1; position <= 5; ++position) {
        if (position != draw.drawnSlot) {
            fading.push_back(position);
        }
    }
    // The four undrawn cards go in random order, one fadeStep apart: the first pick waits one
    // step, the fourth waits four. Erasing each pick keeps a card from being chosen twice and ends
    // the loop.
    for (int i = 0; !fading.empty(); ++i) {
        const unsigned pick = static_cast<unsigned>(randomBelow(static_cast<int>(fading.size())));
        const int position = fading[pick];
        fading.erase(fading.begin() + pick);
        if (engine::CCNode* menu = getChildByTag(position)) {
            menu->runAction(engine::CCSequence::create(
                engine::CCDelayTime::create(t.fadeStep * static_cast<float>(i + 1)),
                engine::CCFadeOut::create(t.fadeOut),
                engine::CCCallFuncN::create(this, callfuncN_selector(KVWorldOrbitOps::hideFadedCard)), nullptr));
            if (auto* cardMenu = dynamic_cast<engine::CCMenu*>(menu)) {
                // A fading card can still be touched until it is hidden, so its menu is switched
                // off at once.
                cardMenu->setEnabled(false);
            }
        }
    }
    // The drawn card moves to the first position; the panel takes the other four.
    engine::CCNode* firstMenu = getChildByTag(1);
    engine::CCNode* secondMenu = getChildByTag(2);
    engine::CCNode* lastMenu = getChildByTag(5);
    // Without these nodes the panel has no place to stand. The draw is then finished at once, so
    // the player still gets the follow-up button and input back.
    if (drawnMenu == nullptr || firstMenu == nullptr || secondMenu == nullptr || lastMenu == nullptr) {
        onDrawShown();
        return;
    }
    if (auto* cardMenu = dynamic_cast<engine::CCMenu*>(drawnMenu)) {
        cardMenu->setEnabled(false);
    }
    drawnMenu->runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(t.moveDelay), engine::CCMoveTo::create(t.move, firstMenu->getPosition())));
    if (!getOpsMap()->isSfxMuted()) {
        playEffect(draw.getDrawnCard()->getGradeValue() >= 1 ? 76 : 75, false);
    }
    // The distance from the first card to the last spans four card steps. With cards at x 100 and
    // 900 the pitch is 200 and the panel is 790 wide, centred at (300 - 100 + 900 + 100) / 2 =
    // 600, which covers positions 2 to 5.
    const float cardWidth = lastMenu->getPosition().x - firstMenu->getPosition().x;
    const float pitch = cardWidth / 4;
    const CCSize panelSize(pitch * 4 - 10, getCardSize().height);
    const CCPoint centre((secondMenu->getPosition().x - pitch / 2 + lastMenu->getPosition().x + pitch / 2) / 2,
                         secondMenu->getPosition().y);
    // A panel from an earlier draw is taken off first; otherwise the new one would be laid over
    // its text.
    if (m_resultPanel != nullptr) {
        removeChild(m_resultPanel, true);
    }
    m_resultPanel = engine::CCLayer::create();
    addChildWithZ(m_resultPanel, kClosePanelZ);
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_frame_base.png");
    frame->setContentSize(panelSize);
    frame->setPosition(centre);
    frame->setOpacity(0);
    frame->runAction(resultFadeInAfter(t.panelDelay, t.panelFade));
    m_resultPanel->addChildWithZ(frame, 0);
    // The lines, top down, shrunk as a whole when they would overflow the panel.
    float linesHeight = 0;
    // Fills linesHeight as it places the lines, so it must run before the scale is worked out.
    engine::CCNode* list =
        layOutResultLines(m_resultLines, panelSize.width - 100, t.panelDelay, t.lineStep, linesHeight);
    const float room = panelSize.height - 40;
    const float listScale = linesHeight > room ? room / linesHeight : 1.0f;
    list->setScale(listScale);
    list->setPosition(CCPoint(centre.x - panelSize.width / 2 + 20, centre.y + panelSize.height / 2 - 20));
    m_resultPanel->addChildWithZ(list, 1);
    // The wait grows with the number of lines, so the screen is not handed back before the last
    // line has had its turn to appear.
    const float linesTime = t.lineStep * static_cast<float>(m_resultLines.size());
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(t.panelDelay + linesTime + t.endWait),
        engine::CCCallFunc::create(this, callfunc_selector(KVWorldOrbitOps::onDrawShown))));
}

void KVWorldOrbitOps::hideFadedCard(engine::CCNode* card) {
    // The card is hidden but not removed, so getChildByTag still finds it by its position.
    card->setVisible(false);
}

// The follow-up button (Start Fight, Mission Success or Repeat) takes the
// place of Draw Card.
void KVWorldOrbitOps::onDrawShown() {
    showFollowUpButton();
    if (KVRegionMapHudEverywhere* hud = getHud()) {
        hud->setTitleDirty(true);
        hud->refreshAll();
    }
    setInputEnabled(true);
    if (getFollowUpBlockId() == 0) {
        return;
    }
    const int blockId = getFollowUpBlockId();
    // The id is copied and cleared before the block is opened, so a later call does not play the
    // same block again.
    setFollowUpBlockId(0);
    KVScreenArgs args =
        KVBlockPlayerScreen::argsFor(getOpsMap(), blockId, getOpsMap()->getCharacterRank(getFactionId()), this);
    setInputEnabled(false);
    if (!KVScreens::open(KVScreenId::BlockPlayer, args)) {
        engine::CCLog("orbital operations: the story block %d could not be played", blockId);
    }
}
