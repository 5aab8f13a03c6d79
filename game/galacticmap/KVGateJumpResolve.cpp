// Resolving a gate jump: the navigation test, the talents that change it,
// what a failure or an emergency costs, the fuel and time spent, and the
// move into the new quadrant; then the result panel.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSprite.h"
#include "game/galacticmap/KVGateJump.h"

#include <string>
#include <vector>
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionMapGateModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The same number picks the talents that cut fuel and is reported to the crew traits, so changing
// it affects both.
constexpr int kResolveJumpAction = 35;
constexpr int kResolveSaveAction = 4;
constexpr int kResolveJumpScore = 2;
constexpr int kResolveStormRumor = 6;
constexpr float kResolveIconScale = 0.6f;
const char* const kResolveRed = kKVFontBodyRed;
const char* const kResolveBlue = kKVFontBodySmallBlue;

// Moves an icon label (its label tagged `tag`, its icon `tag` + 1) so that the
// pair stands centred on the row's middle.
void centreIconLabel(engine::CCNode* row, int tag) {
    engine::CCNode* text = row->getChildByTag(tag);
    engine::CCNode* icon = row->getChildByTag(tag + 1);
    // The shift needs both ends of the pair, so a row lacking either node stays as it was laid
    // out.
    if (text == nullptr || icon == nullptr) {
        return;
    }
    const float left = icon->getPositionX();
    const float right = text->getPositionX() + text->getContentSize().width * text->getScaleX();
    // The pair runs from the icon's point to the scaled right edge of the label. With the icon at
    // 20 and a label at 60 that is 100 wide, the middle is 90; in a row 440 wide both move by 220
    // - 90 = 130 and keep their distance.
    const float shift = row->getContentSize().width / 2 - (left + right) / 2;
    icon->setPositionX(icon->getPositionX() + shift);
    text->setPositionX(text->getPositionX() + shift);
}

}  // namespace

// Gives the rows in the order the jump produced them. The fuel and duration texts join once
// showResult has appended them.
std::vector<std::string> KVGateJump::getResultTexts() const {
    std::vector<std::string> texts;
    for (const ResultRow& row : resultRows) {
        texts.push_back(row.text);
    }
    return texts;
}

// Plays the jump and settles it: effects first, then resolveJump for the numbers, showResult for
// the panel, and the HUD last, because by then fuel and damage have their final values.
void KVGateJump::performJump() {
    if (jumped) {
        return;
    }
    playEffect(37, false);
    if (skeleton != nullptr) {
        skeleton->setAnimation(0, "Jump", false);
        // Only the emission stops, so flames already in the air burn out instead of vanishing at
        // once.
        for (int tag : {kGateJumpFlameTag, kGateJumpSecondFlameTag}) {
            if (auto* flame = dynamic_cast<engine::CCParticleSystemQuad*>(skeleton->getChildByTag(tag))) {
                flame->setEmissionRate(0);
            }
        }
    }
    if (engine::CCParticleSystemQuad* burst =
            engine::CCParticleSystemQuad::create("peffs/peffect_kvx_hyperwarp_burst2.plist")) {
        burst->setAutoRemoveOnFinish(true);
        burst->setPositionType(engine::kCCPositionTypeRelative);
        burst->setPosition(warpPoint);
        addChildWithZ(burst, 2);
    }
    removeChildByTag(kGateJumpMenuTag, true);
    removeChildByTag(kGateJumpPanelTag, true);
    const KVGateJumpOutcome outcome = resolveJump();
    showResult(outcome);
    if (hud != nullptr) {
        hud->setHpDirty(true);
        hud->setHullDirty(true);
        hud->setFuelDirty(true);
        hud->refreshAll();
    }
}

// Charges everything the jump costs and moves the ship. Each step adds to outcome, and the fuel
// and time sums near the end read the totals, so a new cost has to be added before them.
KVGateJumpOutcome KVGateJump::resolveJump() {
    KVGateJumpOutcome outcome;
    if (jumped) {
        return outcome;
    }
    // Set before anything is charged: a second call returns an empty outcome and counts, spends
    // and moves nothing.
    jumped = true;
    resultRows.clear();
    KWGGameDb* gameDb = getGameDb();
    KVXGameDataModel* game = getGameData();
    KVMapShipSprite* ship = controller->getShipSprite();
    KVEGameShipModel* row = ship->getShip();
    KVEShipComponentModel* summary = ship->getComponentSummary();

    // Counted before the test, so failed and emergency jumps raise the score too.
    KVEGameScoreModel* score = gameDb->readGameScore(kResolveJumpScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    controller->checkAwards(score);
    NativeInterface().logEvent("qo_event_gamejump");

    outcome.passed = navigationTest();
    if (outcome.passed) {
        resultRows.push_back({"Hyperwarp Navigation safe and successful!", "", kResolveBlue});
        controller->checkCrewTraits(kResolveJumpAction, 1);
    } else {
        // Looked up only after a failed test; an id of -1 means no talent is ready this turn. A
        // saved jump keeps passed at false: it escapes the failure costs but does not reach the
        // fuel talent either.
        KVETalentModel* save = gameDb->readTalentUsableRandom(game->getTurn(), kResolveSaveAction, row->getId());
        if (save->getId() != -1) {
            KVEGameCharacterModel* member = ship->findCrewMember(save->getGameCharacterId());
            useTalent(save, "Unstable hyperwarp jump nearly vented hull",
                      rowFormat("%s's %s Talent prevented a Navigation Skill test failure.",
                                member != nullptr ? member->getDisplayName().c_str() : "A crew member",
                                save->getTalentName().c_str()));
            outcome.talentSaved = true;
        } else {
            failureConsequences(outcome);
        }
    }
    // An emergency jump gets no fuel talent, even when the test was passed.
    if (outcome.passed && !emergency) {
        fuelTalent(outcome);
    }
    // Follows the failure branch, so a failed emergency jump pays for both, and precedes the time
    // sum, which has to include the emergency's delay.
    if (emergency) {
        emergencyDamage(outcome);
    }

    // Extra fuel comes with a failure and the talent's change with a pass, so the two do not meet
    // in one jump. A jump cost of 10 with 4 extra needs 14; a tank holding 6 then reports 6 used
    // and ends at 0, so a short tank does not stop the jump.
    const int needed = std::max(0, summary->getJumpCost() + outcome.extraFuel + outcome.fuelChange);
    // Has to read the tank before the next line lowers it.
    outcome.fuelUsed = needed > row->getFuel() ? row->getFuel() : needed;
    row->setFuel(std::max(0, row->getFuel() - needed));
    // The ship's jump time effect is a percentage. At -25 the factor is 0.75, so a gate of length
    // 8 with 2 extra takes 7 turns, the 7.5 being cut down.
    const float factor = 1.0f + static_cast<float>(ship->getEffectTotals()->getJumpTime()) / 100.0f;
    outcome.turns = static_cast<int>(factor * static_cast<float>(gate->getLength() + outcome.extraTime));
    // Time moves on before the rumors and trait events run, so they see the turn of arrival.
    game->setTurn(game->getTurn() + outcome.turns);

    controller->runRumorLifecycle();
    controller->runRumorLifecycle();
    applyCrewTraitEvents(kResolveJumpAction);
    // The move comes last because the navigation test reads the region and rumor of the quadrant
    // being left.
    controller->enterQuadrant(destinationQuadrant->getId(), arrivalGate->getTileX(), arrivalGate->getTileY());
    return outcome;
}

// Our navigators against the gate's danger and the galaxy's hostility.
bool KVGateJump::navigationTest() {
    KVMapShipSprite* ship = controller->getShipSprite();
    const int ourStrong = ship->getShipJobSkills()->getSkNavigation();
    KVEGameCharacterModel* captain = ship->getCaptain();
    // Half the captain's resilience, rounded down; a ship without a captain brings 0 here.
    const int ourStandard = captain != nullptr ? captain->getAttResilience() / 2 : 0;
    KVERegionModel* region = controller->getCurrentRegion();
    // Danger 3 in a region of minimum level 2 gives 3 + 4 = 7. A gate longer than 10 adds the
    // danger again, making 10, and a storm rumor turns that into 56. A hostile index of 1.5 then
    // gives a strong value of 84.
    int rating = gate->getDanger() + 2 * (region != nullptr ? region->getMinLevel() : 0);
    if (gate->getLength() > 10) {
        rating += gate->getDanger();
    }
    if (controller->getQuadrantRumorType() == kResolveStormRumor) {
        rating = 4 * rating + 16;
    }
    const int theirStrong = static_cast<int>(getGameData()->getHostileIndex() * rating);
    const int theirStandard = controller->hostilityLevel() + gate->getLength() + gate->getDanger();
    return opposedDiceTest(ourStrong, ourStandard, theirStrong, theirStandard);
}

// A failed test without a saving talent: extra time and fuel, and two
// consequences drawn one after the other.
int KVGateJump::failureConsequences(KVGateJumpOutcome& outcome) {
    const int length = gate->getLength();
    const int danger = gate->getDanger();
    // Above an index of 1.0 the failure starts with extra time and fuel already set, and the draws
    // below add to them.
    if (getGameData()->getHostileIndex() > 1.0) {
        outcome.extraTime = randomFrom1(4 * length);
        outcome.extraFuel = randomFrom1(danger);
    }
    // The draws are independent, so the same consequence can come twice; fuel and time then add
    // up.
    for (int i = 0; i < 2; ++i) {
        switch (randomBelow(3)) {
        case 1:
            outcome.extraFuel += length / 2 + randomBelow(2 * danger);
            break;
        case 2:
            outcome.extraTime += danger / 2 + randomBelow(4 * length);
            break;
        default:
            // The bound is at least 24: length 6 and danger 5 give 16, which is raised to 24,
            // while length 10 and danger 9 give 28.
            outcome.lastDamage = randomFrom1(std::max(length + 2 * danger, 24));
            controller->damageCompartment(outcome.lastDamage);
            break;
        }
        // Reported with 0 once for each draw, where a passed test reports 1 a single time.
        controller->checkCrewTraits(kResolveJumpAction, 0);
    }
    // Built after both draws, because the sentence reads the summed time and fuel.
    resultRows.push_back({failureSentence(outcome), "", kResolveRed});
    return outcome.lastDamage;
}

// Names only what the failure cost: time, fuel beyond the briefing's, damage.
std::string KVGateJump::failureSentence(const KVGateJumpOutcome& outcome) {
    std::string text =
        "Failed Hyperwarp Navigation Skill test. The shredding powers of the hyperwarp have damaged our ship and "
        "crew.";
    std::vector<std::string> travel;
    if (outcome.extraTime > 0) {
        travel.push_back(rowFormat("taken an additional %s", formatDuration(outcome.extraTime, false)));
    }
    if (outcome.extraFuel > 0) {
        travel.push_back(rowFormat("cost %d more Fuel", outcome.extraFuel));
    }
    // At most two parts exist, time before fuel, so front and back cover them. The closing mark
    // depends on damage: a comma leads into the damage clause, a full stop ends the text.
    if (!travel.empty()) {
        text += " Our travel has " + travel.front();
        if (travel.size() > 1) {
            text += " and " + travel.back();
        }
        text += outcome.lastDamage > 0 ? "," : ".";
    }
    if (outcome.lastDamage > 0) {
        text += rowFormat(travel.empty() ? " Our ship components have suffered %d%% damage."
                                         : " and our ship components have suffered %d%% damage.",
                          outcome.lastDamage);
    }
    return text;
}

// A ready Hyperwarp Jump Talent cuts the fuel cost, never below 1.
void KVGateJump::fuelTalent(KVGateJumpOutcome& outcome) {
    KVMapShipSprite* ship = controller->getShipSprite();
    KVETalentModel* talent =
        getGameDb()->readTalentUsableRandom(getGameData()->getTurn(), kResolveJumpAction, ship->getShip()->getId());
    if (talent->getId() == -1) {
        return;
    }
    KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId());
    const int skill = member != nullptr ? member->getSkillByKey(talent->getSkillType()) : 0;
    // Result type 1 saves the member's skill plus 2 and type 8 the skill plus 4; any other type
    // saves 0. A talent whose owner is not found counts with skill 0.
    const int saving = talent->getResultType() == 1 ? skill + 2 : talent->getResultType() == 8 ? skill + 4 : 0;
    const int cost = ship->getComponentSummary()->getJumpCost() + outcome.extraFuel;
    // Cost 8 and saving 5 give -5, leaving 3 to pay. Cost 4 and saving 6 give 1 - 4 = -3, leaving
    // 1.
    outcome.fuelChange = saving < cost ? -saving : 1 - cost;
    const int reduced = std::abs(outcome.fuelChange);
    useTalent(talent, rowFormat("Precision jump reduced fuel cost by %d", reduced),
              rowFormat("%s's %s Talent reduced fuel cost by %d",
                        member != nullptr ? member->getDisplayName().c_str() : "A crew member",
                        talent->getTalentName().c_str(), reduced));
}

void KVGateJump::emergencyDamage(KVGateJumpOutcome& outcome) {
    const int length = gate->getLength();
    // Each random part is drawn once and kept, so that the panel can state the same totals that
    // were dealt.
    const int n = randomFrom1(15);
    const int w = randomFrom1(10);
    const int b = randomFrom1(6);
    const int t = length + n + gate->getDanger();
    const int u = 2 * controller->getShipSprite()->getComponentSummary()->getJumpCost();
    // With length 6, n 5, danger 3 and a jump cost of 8, t is 14 and u is 16. The four hits sum to
    // 60, the 2 * (t + u) shown below.
    for (int amount : {t, t, u, u}) {
        controller->damageCompartment(amount);
    }
    controller->loseSpiritRandomCrew(w + 10, 5);
    controller->woundRandomCrew(b + 8, 5, true);
    controller->refreshHud();
    resultRows.push_back({rowFormat("Ship took %d component damage while crew suffered %d Damage and lost %d Morale.",
                                    2 * (t + u), 5 * (b + 8), 5 * (w + 10)),
                          "", kResolveRed});
    // Together with the gate's own length this makes six times the normal time, before the ship's
    // jump time effect and on top of a failed test's delay.
    outcome.extraTime += 5 * length;
}

// Shared by the saving and the fuel talent. It runs before the jump's time is added, so the log
// entry and the talent's used turn both carry the turn of departure.
void KVGateJump::useTalent(KVETalentModel* talent, const std::string& logText, const std::string& panelText) {
    const int turn = getGameData()->getTurn();
    const std::string job = getDataDb()->readJobConfigName(talent->getJobType(), false);
    controller->postLogEvent(KVEShipsLogModel::createTalentEntry(turn, logText, talent, job), false);
    resultRows.push_back({panelText, talent->iconPath(), kResolveBlue});
    getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
}

void KVGateJump::showResult(const KVGateJumpOutcome& outcome) {
    // Half the screen, at most 600, with the text 160 narrower: a layer 1000 wide gives 500 and
    // 340.
    const float base = std::min(getContentSize().width / 2, 600.0f);
    const float text = base - 160;
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setSpacing(5);
    std::vector<std::string> shown;
    for (const ResultRow& row : resultRows) {
        addRow(layout, row.text, row.icon.empty() ? nullptr : row.icon.c_str(), row.font, text, shown);
    }
    if (engine::CCSprite* spacer = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png")) {
        layout->addNode(spacer);
    }
    // Only worded here: resolveJump has already worked the percentage into the turns.
    const int jumpTime = controller->getShipSprite()->getEffectTotals()->getJumpTime();
    std::string duration = formatDuration(outcome.turns, false);
    if (jumpTime < 0) {
        duration = rowFormat("%s (reduced by %d%%)", duration.c_str(), -jumpTime);
    } else if (jumpTime > 0) {
        duration = rowFormat("%s (lengthened by %d%%)", duration.c_str(), jumpTime);
    }
    const std::string fuel = rowFormat("Used %d Fuel", outcome.fuelUsed);
    const std::string took = rowFormat("Jump took %s", duration.c_str());
    // Each icon hangs from its point: two of them stacked need the row's
    // height, or the lower one hangs out of the panel's foot.
    engine::CCNode* facts = engine::CCNode::create();
    facts->setContentSize(CCSize(text, 84));
    // The labels take tags 1 and 3, because centreIconLabel looks for each icon at the label's tag
    // plus one.
    addIconLabel(fuel, 1, "icon_prop_fuel.png", facts, CCPoint(20, 82), true, kResolveIconScale);
    addIconLabel(took, 3, "icon_prop_duration.png", facts, CCPoint(20, 42), true, kResolveIconScale);
    centreIconLabel(facts, 1);
    centreIconLabel(facts, 3);
    // Added after the loop that draws the rows, so these texts reach getResultTexts without
    // appearing twice; that is why they carry no font.
    resultRows.push_back({fuel, "", nullptr});
    resultRows.push_back({took, "", nullptr});
    layout->addNode(facts);
    showPanel(layout, base, "JUMPED!");
    addButton("btn_text_continue", "Continue", "Arrive in the new quadrant after your hyperwarp jump",
              menu_selector(KVGateJump::onContinue));
}
