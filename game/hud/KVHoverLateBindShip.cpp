/*
 * Fills one frame with a captain's line, combat figures and active effects for one of two opposed
 * ships. m_mode picks the content on each show: 1 describes the enemy ship by comparing it with
 * ours, -1 describes our ship through its dice pools and what they are made of, and another value
 * builds nothing. buildContent first has both ships compute their pools for the pending combat's
 * range, then lets addDiceLines or addComparisonRows and last addEffects add to one layout, whose
 * final height sizes the frame.
 */
#include "game/hud/KVHoverLateBindShip.h"

#include <algorithm>
#include <string>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/hud/KVShipComparisonRows.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowText.h"
#include "rules/EffectDescriptions.h"
#include "rules/ShipCombatOdds.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

const char* const kShipHoverTitleFont = kKVFontModalTitle;
const char* const kShipHoverPoolFont = kKVFontTableTitle;
const char* const kShipHoverSourceFont = kKVFontBodySmallBlue;
const char* const kShipHoverWhiteFont = kKVFontBodySmallWhite;

// Whether the ship holds everything its dice pools are made from.
bool readyForCombat(KVMapShipSprite* ship) {
    // The null test on the ship must stay first, as the others call through it. The ship row and
    // ship type are not required here, which is why buildContent tests them itself.
    return ship != nullptr && ship->getCaptain() != nullptr && ship->getComponentSummary() != nullptr &&
           ship->getShipJobSkills() != nullptr && ship->getOfficerSkills() != nullptr &&
           ship->getEffectTotals() != nullptr && ship->getEngine() != nullptr;
}

int shipEngineValue(KVMapShipSprite* ship, bool longRange) {
    KVEShipEngineModel* engine = ship->getEngine();
    if (engine == nullptr) return 0;
    // Speed is the figure at long range and agility at short range, so both ships have to be asked
    // with the same longRange to be comparable.
    return longRange ? engine->getShipSpeed() : engine->getShipAgile();
}

// A pool line: with its bonus, or in its shorter form without one.
std::string poolLine(const char* withBonus, const char* without, int strong, int standard, int bonus) {
    // The two formats differ in their number of %d, so each has its own call. A bonus of zero
    // drops the third figure, while a negative one is printed.
    return bonus != 0 ? rowFormat(withBonus, strong, standard, bonus) : rowFormat(without, strong, standard);
}

}  // namespace

KVHoverLateBindShip* KVHoverLateBindShip::create(KVMapShipSprite* ourShip, KVMapShipSprite* enemyShip,
                                                 KVEGameCombatPendingModel* pendingCombat, int mode) {
    auto* hover = new KVHoverLateBindShip();
    if (!hover->init(ourShip, enemyShip, pendingCombat, mode)) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    return hover;
}

bool KVHoverLateBindShip::init(KVMapShipSprite* ourShip, KVMapShipSprite* enemyShip,
                               KVEGameCombatPendingModel* pendingCombat, int mode) {
    if (!CCNode::init()) {
        return false;
    }
    m_ourShip = ourShip;
    m_enemyShip = enemyShip;
    m_pendingCombat = pendingCombat;
    m_mode = mode;
    // Reaches the override below, which stops right after hiding, so nothing is built during init.
    setVisible(false);
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

int KVHoverLateBindShip::getMode() {
    return m_mode;
}
// Storing the mode redraws nothing; the new content appears at the next setVisible(true). The same
// goes for the other setters.
void KVHoverLateBindShip::setMode(int mode) {
    m_mode = mode;
}
KVMapShipSprite* KVHoverLateBindShip::getOurShip() {
    return m_ourShip;
}
void KVHoverLateBindShip::setOurShip(KVMapShipSprite* ship) {
    m_ourShip = ship;
}
KVMapShipSprite* KVHoverLateBindShip::getEnemyShip() {
    return m_enemyShip;
}
void KVHoverLateBindShip::setEnemyShip(KVMapShipSprite* ship) {
    m_enemyShip = ship;
}
KVEGameCombatPendingModel* KVHoverLateBindShip::getPendingCombat() {
    return m_pendingCombat;
}
void KVHoverLateBindShip::setPendingCombat(KVEGameCombatPendingModel* pending) {
    m_pendingCombat = pending;
}
float KVHoverLateBindShip::getEnemyScale() {
    return m_enemyScale;
}
void KVHoverLateBindShip::setEnemyScale(float scale) {
    m_enemyScale = scale;
}

void KVHoverLateBindShip::setVisible(bool visible) {
    CCNode::setVisible(visible);
    // A ship or captain missing: an earlier content stays.
    if (!visible || !readyForCombat(m_ourShip) || !readyForCombat(m_enemyShip)) {
        return;
    }
    // The order of the arguments decides who is described: first the ship the frame is about, then
    // its opponent.
    if (m_mode == 1) {
        buildContent(m_enemyShip, m_ourShip);
    } else if (m_mode == -1) {
        buildContent(m_ourShip, m_enemyShip);
    }
}

void KVHoverLateBindShip::buildContent(KVMapShipSprite* described, KVMapShipSprite* other) {
    removeAllChildren();
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_frame_dropout_highlight.png");
    if (frame == nullptr) {
        return;  // the package lacks the frame
    }
    KVELinearLayerColumns* layout = KVELinearLayerColumns::create();
    layout->setSpacing(5);
    KVEGameCharacterModel* captain = described->getCaptain();
    const std::string shipName = described->getShip() != nullptr ? described->getShip()->getDisplayName() : "";
    layout->addNode(makeLabel(
        rowFormat("%s (Level %d) of the %s", captain->getDisplayName().c_str(), captain->getLevel(), shipName.c_str()),
        -1, kShipHoverTitleFont, 900));
    // Without a pending combat the ships are taken to be at range 1. Long range starts at 4, so 3
    // still counts as short.
    const int range = m_pendingCombat != nullptr ? m_pendingCombat->getCombatRange() : 1;
    const bool longRange = range > 3;
    // The pools depend on the range, so both ships recompute them on each build before the lines
    // below print them.
    described->computeCombatPools(longRange);
    other->computeCombatPools(longRange);
    if (m_mode == -1) {
        addDiceLines(layout, described, shipEngineValue(described, longRange), shipEngineValue(other, longRange),
                     longRange, range);
    } else {
        // In mode 1 the enemy is the described ship, so the arguments swap here to hand over our
        // ship as ours.
        addComparisonRows(layout, other, described, longRange);
    }
    if (engine::CCSprite* spacer = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png")) {
        layout->addNode(spacer);
    }
    addEffects(layout, described);

    // Measured after the last node is in. With a height of 300 the layout sits at 320 in a frame
    // 340 high, 20 points below its top edge; shorter content is held at 120.
    const float height = static_cast<float>(std::max({120, layout->getHeight(), layout->getTotalHeight()}));
    layout->setPosition(CCPoint(16, height + 20));
    frame->addChildWithZ(layout, 5);
    frame->setContentSize(CCSize(1080, height + 40));
    // Only our own ship gets its picture: half size, mirrored and hung by its upper right corner
    // 20 points in from the frame's right edge. A missing image is left out.
    if (m_mode == -1 && described->getShipType() != nullptr) {
        if (engine::CCSprite* picture = engine::CCSprite::create(described->getShipType()->imagePath().c_str())) {
            picture->setAnchorPoint(CCPoint(1, 1));
            picture->setFlipX(true);
            picture->setScale(0.5f);
            picture->setPosition(CCPoint(1060, height - 10));
            frame->addChildWithZ(picture, 5);
        }
    }
    frame->setAnchorPoint(getAnchorPoint());
    frame->setPosition(CCPoint(0, 0));
    addChildWithZ(frame, 0);
}

void KVHoverLateBindShip::addDiceLines(KVELinearLayerColumns* layout, KVMapShipSprite* ship, int engine,
                                       int otherEngine, bool longRange, int range) {
    KVEShipComponentModel* summary = ship->getComponentSummary();
    KVEJobModel* crew = ship->getShipJobSkills();
    KVEJobModel* officers = ship->getOfficerSkills();
    KVEShipEffectModel* effects = ship->getEffectTotals();
    if (summary == nullptr || crew == nullptr || officers == nullptr || effects == nullptr) {
        return;
    }
    // Crew skill beyond the ship's need adds nothing: a need of 8 with 12 points of skill gives 8,
    // with 5 points it gives 5. Tactics and command have no such cap and add the officers' skill
    // to the crew's.
    const int pilot = std::min(summary->getSkPilot(), crew->getSkPilot());
    const int nav = std::min(summary->getSkNavigation(), crew->getSkNavigation());
    const int elec = std::min(summary->getSkElectronics(), crew->getSkElectronics());
    const int gunnery = std::min(summary->getSkGunnery(), crew->getSkGunnery());
    const int tactics = crew->getSkTactics() + officers->getSkTactics();
    const int command = crew->getSkCommand() + officers->getSkCommand();
    const bool understaffed = crew->getSkGunnery() < summary->getSkGunnery();
    const int move = effects->getMoveBonus();
    const int rangeBonus = ratioBonusPercentByRange(engine, otherEngine, range);
    // The skill paired with the engine figure: navigation with speed at long range, piloting with
    // agility at short range.
    const int skill = longRange ? nav : pilot;
    // Defense takes as its strong skill the one the ship has more need of. Needs of 4 Pilot and 6
    // Electronics make Electronics strong; a tie goes to Pilot.
    const bool electronicsStrong = summary->getSkPilot() < summary->getSkElectronics();
    auto add = [this, layout](const std::string& text, const char* font) {
        layout->addNode(makeLabel(text, -1, font, 900));
    };

    // Each pool takes two lines: the totals the ship has computed, then in the source font the
    // parts that go into them. The parts are gathered here only for display, so a change in how
    // the ship computes its pools has to be repeated in this method.
    add(poolLine("Accuracy = (Weapon + %d) Strong + %d Standard Dice x %d%% Bonus",
                 "Accuracy = (Weapon + %d Strong) + %d Standard Dice", ship->getAccuracyStrong(),
                 ship->getAccuracyStandard(), effects->getRangedAttackBonus() + ratioBonusPercent(engine, otherEngine)),
        kShipHoverPoolFont);
    // Too few gunners cost the ship its tactics in this line, so the understaffed formats have
    // three figures and the full ones four. The call below has to choose with the same flag, or
    // the arguments would not match.
    const char* accuracySource =
        understaffed ? (longRange ? "Strong(%d Speed + %d Nav) + Standard(Understaffed %d Gunnery + No Tactics)"
                                  : "Strong(%d Agility + %d Pilot) + Standard(Understaffed %d Gunnery + No Tactics)")
                     : (longRange ? "Strong(%d Speed + %d Nav) + Standard(%d Gunnery + %d Tactics)"
                                  : "Strong(%d Agility + %d Pilot) + Standard(%d Gunnery + %d Tactics)");
    add(understaffed ? rowFormat(accuracySource, engine, skill, gunnery)
                     : rowFormat(accuracySource, engine, skill, gunnery, tactics),
        kShipHoverSourceFont);

    add(poolLine("Defense = %d Strong + %d Standard Dice x %d%% Bonus", "Defense = %d Strong + %d Standard Dice",
                 ship->getDefenseStrong(), ship->getDefenseStandard(),
                 effects->getDefensiveBonus() + inverseRatioBonusPercent(otherEngine, engine, range)),
        kShipHoverPoolFont);
    add(rowFormat(longRange ? "Strong(%d Speed + %d %s) + Standard(%d %s + %d Command)"
                            : "Strong(%d Agility + %d %s) + Standard(%d %s + %d Command)",
                  engine, electronicsStrong ? elec : pilot, electronicsStrong ? "Electronics" : "Pilot",
                  electronicsStrong ? pilot : elec, electronicsStrong ? "Pilot" : "Electronics", command),
        kShipHoverSourceFont);

    add(poolLine("Range Change = %d Strong + %d Standard Dice x %d%% Bonus",
                 "Range Change = %d Strong + %d Standard Dice", ship->getRangeChangeStrong(),
                 ship->getRangeChangeStandard(), rangeBonus),
        kShipHoverPoolFont);
    add(rowFormat(longRange ? "Strong(%d Speed + %d Nav + %d Range Change Bonus) + Standard(%d Electronics + %d "
                              "Tactics)"
                            : "Strong(%d Agility + %d Pilot + %d Range Change) + Standard(%d Electronics + %d Tactics)",
                  engine, skill, move, elec, tactics),
        kShipHoverSourceFont);

    add(poolLine("Escape = %d Strong + %d Standard Dice x %d%% Bonus", "Escape = %d Strong + %d Standard Dice",
                 ship->getEscapeStrong(), ship->getEscapeStandard(), rangeBonus),
        kShipHoverPoolFont);
    add(rowFormat("Strong(%d Speed + %d Nav + %d Escape/Range Change) + Standard(%d Electronics + %d Command)", engine,
                  nav, move + effects->getEscapeBonus(), elec, command),
        kShipHoverSourceFont);

    add(poolLine("Boarding = %d Strong + %d Standard Dice x %d%% Bonus", "Boarding = %d Strong + %d Standard Dice",
                 ship->getBoardingStrong(), ship->getBoardingStandard(), rangeBonus),
        kShipHoverPoolFont);
    // The move bonus counts toward boarding too, added to the ship's boarding bonus and shown as
    // one figure.
    add(rowFormat(longRange ? "Strong(%d Speed + %d Nav + %d Boarding/Range Change) + Standard(%d Command + %d "
                              "Tactics)"
                            : "Strong(%d Agility + %d Pilot + %d Boarding/Range Change) + Standard(%d Command + %d "
                              "Tactics)",
                  engine, skill, move + effects->getBoardingBonus(), command, tactics),
        kShipHoverSourceFont);
}

void KVHoverLateBindShip::addComparisonRows(KVELinearLayerColumns* layout, KVMapShipSprite* ours,
                                            KVMapShipSprite* theirs, bool longRange) {
    const KVShipComparisonSizes sizes{480, 880, 1040};
    // Fixes the tag, font and other constant settings once, so the shared row helpers supply just
    // what varies from row to row.
    const KVComparisonRowMaker row = [this](const char* format, const char* icon, int mine, int enemy, float width,
                                            bool dice) {
        return addCompareRow(format, -1, kShipHoverWhiteFont, 3, icon, mine, enemy, width, dice);
    };
    layout->addNode(captainComparisonRow(ours, theirs, 1000, row));
    // The enemy scale multiplies a rating and drops the fraction: 15 at a scale of 0.5 gives 7.
    addShipComparisonRows(
        layout, ours, theirs, longRange, sizes, [this](int rating) { return static_cast<int>(rating * m_enemyScale); },
        row);
}

void KVHoverLateBindShip::addEffects(KVELinearLayerColumns* layout, KVMapShipSprite* ship) {
    engine::CCArray* effects = ship->getShipEffects();
    if (effects == nullptr || effects->count() == 0) {
        layout->addNode(makeLabel("No Buffing or Crippling Effects active", -1, kShipHoverTitleFont, 900));
        return;
    }
    layout->addNode(makeLabel("Active Effects", 900, kShipHoverTitleFont, 0));
    layout->setColumnsWidth(1080);
    // Set up before the first cell, since addCell is given column numbers 1 and 2.
    layout->reset(2);
    int column = 1;
    for (unsigned int i = 0; i < effects->count(); ++i) {
        auto* effect = dynamic_cast<KVEShipEffectModel*>(effects->objectAtIndex(i));
        // Skipped before the column changes, so it leaves no hole in the pairs.
        if (effect == nullptr) continue;
        CCLabelBMFont* description = makeLabel(shipEffectDescription(*effect), -1, kShipHoverSourceFont, 430);
        CCLabelBMFont* name = makeLabel(shipEffectOwnerLabel(*effect), -1, kShipHoverWhiteFont, 430);
        const float descriptionHeight = description->getContentSize().height;
        // Short texts still get a cell 60 high. A description of 40 and a name of 24 need 69, and
        // the icon is then centred at 34.
        const float height = std::max(60.0f, descriptionHeight + 5 + name->getContentSize().height);
        CCNode* cell = CCNode::create();
        cell->setContentSize(CCSize(490, height));
        if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(effect->getPngPath().c_str())) {
            icon->setAnchorPoint(CCPoint(0, 0.5f));
            icon->setPosition(CCPoint(5, static_cast<float>(static_cast<int>(height) / 2)));
            cell->addChildWithZ(icon, 0);
        }
        // The name goes above the description, so its position depends on how tall the wrapped
        // description turned out.
        name->setPosition(CCPoint(60, descriptionHeight + 5));
        description->setPosition(CCPoint(60, 2));
        cell->addChildWithZ(name, 1);
        cell->addChildWithZ(description, 1);
        layout->addCell(cell, column);
        column = column == 1 ? 2 : 1;
    }
    layout->clear();
}
