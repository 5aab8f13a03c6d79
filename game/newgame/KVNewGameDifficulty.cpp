/*
 * Lists the difficulty presets and shows the chosen one beside the list, as fixed texts or, for
 * preset 0, as steppers that edit the owner's record. init builds only the list; buildDetailPane
 * fills the pane, and m_selectedRow decides which row is drawn as selected. Edits follow one
 * cycle: change the record, rebuild the pane from it, then put the scroll position back. The
 * steppers display the record's scales but step its percent values, so the two are converted into
 * each other around an edit. The owner must be set before row touches can take effect.
 */
#include "game/newgame/KVNewGameDifficulty.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/newgame/KVNewGameDifficultyCell.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "platform/GameAudio.h"
#include "rules/DifficultyPresets.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Row numbers double as preset ids: 0 is Custom, 1 to 7 are the fixed presets. kPresetLines holds
// one entry fewer than this count, so the two have to change together.
const int kPresetCount = 8;
// Menus with a lower number get a touch earlier, which matters for a button lying inside a
// scrolling pane.
const int kCustomizeTouchPriority = -1026;
// Banner, name and tagline of a row: 301 to 303.
const int kBannerTag = 301;
const float kPaneWidth = 500;
const int kStepperValueX = 280;
const char* kSectionFont = kKVFontTableTitle;

// What the pane says of presets 1 to 7; the same numbers as their settings.
struct PresetLines {
    const char* enemies;
    const char* risks;
    const char* combatBoost;
    const char* xp;
    const char* profits;
};

// Indexed by preset id minus one, because Custom (0) has no fixed texts.
const PresetLines kPresetLines[] = {
    {"Enemies at 60%", "Risks at 80%", "+25% Combat Boost (Ship and Crew)", "+40% Bonus XP", "+25% Bonus Profits"},
    {"Enemies at 80%", "Risks at 90%", "+20% Combat Boost (Ship and Crew)", "+25% Bonus XP", "+20% Bonus Profits"},
    {"Enemies at 80%", "Risks at 100%", "+15% Combat Boost (Ship and Crew)", "+15% Bonus XP", "+15% Bonus Profits"},
    {"Enemies at 100%", "Risks at 110%", "+15% Combat Boost (Ship and Crew)", "+10% Bonus XP", "+10% Bonus Profits"},
    {"Enemies at 110%", "Risks at 115%", "+10% Combat Boost (Ship and Crew)", "+5% Bonus XP", "+5% Bonus Profits"},
    {"Enemies at 120%", "Risks at 120%", "+10% Combat Boost (Ship and Crew)", "+0% Bonus XP", "+0% Bonus Profits"},
    {"Enemies at 140%", "Risks at 130%", "+0% Combat Boost (Ship and Crew)", "+0% Bonus XP", "+0% Bonus Profits"},
};

// Label, icon and hover help of one stepper. The entries of kSteppers must stand in the order of
// the Setting enum, since addStepper uses the setting as the index: kRisks is 5 and picks the
// sixth entry, "Risks".
struct StepperText {
    const char* name;
    const char* icon;
    const char* hover;
};

// By KVNewGameDifficulty::Setting.
const StepperText kSteppers[] = {
    {"Death Mode", "icon_prop_danger.png",
     "Determines which character type as well as any lesser type can die permanently. Crew Permadeath indicates "
     "only crew can permanently die, while Officer Permadeath includes crew and officers."},
    {"Death Save", "icon_prop_xp.png",
     "When a character is hit by a lethal wound they must pass a Death Save to survive if they are subject to "
     "permadeath. Higher increases chances of survival."},
    {"Ship Boost", "icon_prop_charisma.png",
     "Your dice in ship combat are scaled by this booster, granting additional advantage. Higher is easier while 0% "
     "grants no advantage."},
    {"Crew Boost", "icon_prop_battle.png",
     "Your dice in crew combat are scaled by this booster, granting additional advantage. Higher is easier while 0% "
     "grants no advantage."},
    {"Enemy Levels", "icon_prop_shipdanger.png",
     "Enemy captains and crew combatant levels are scaled by this booster, making them more or less dangerous. "
     "Higher is harder while 100% is standard."},
    {"Risks", "icon_prop_danger.png",
     "Environmental, traveling and all other risk factors are scaled by this setting, making the entire experience "
     "more challenging. Higher is harder while 100% is standard."},
    {"XP Boost", "icon_prop_xp.png",
     "All Experience rewards are scaled by this booster. Higher grants more XP while 0% grants no advantage."},
    {"Profit Boost", "icon_prop_credits.png",
     "All credit rewards are scaled by this booster. Higher grants more credits while 0% grants no advantage."},
};

// The whole percent a percent stepper shows, truncated toward zero.
int shownPercent(KVNewGameDifficulty::Setting setting, KVNewGameDifficultyModel* record) {
    // Three readings of a scale: the two combat boosts show the distance from 100 without its sign
    // (0.75 gives 25), enemy levels and risks show the plain percent (1.5 gives 150), and the two
    // rewards show what exceeds 100 (1.25 gives 25). The death settings are not percent steppers
    // and fall to the default.
    switch (setting) {
    case KVNewGameDifficulty::kShipBoost:
        return static_cast<int>(std::fabs(record->getCombatScale() * 100 - 100));
    case KVNewGameDifficulty::kCrewBoost:
        return static_cast<int>(std::fabs(record->getCrewCombatScale() * 100 - 100));
    case KVNewGameDifficulty::kEnemyLevels:
        return static_cast<int>(record->getLvlScale() * 100);
    case KVNewGameDifficulty::kRisks:
        return static_cast<int>(record->getHostileIndex() * 100);
    case KVNewGameDifficulty::kXpBoost:
        return static_cast<int>(record->getXpScale() * 100 - 100);
    case KVNewGameDifficulty::kProfitBoost:
        return static_cast<int>(record->getGoldScale() * 100 - 100);
    default:
        return 0;
    }
}

// A chance of 50 gives "50% + Resilience"; the doubled percent sign prints one.
std::string deathSaveText(int chance) {
    char text[64];
    std::snprintf(text, sizeof text, "%d%% + Resilience", chance);
    return text;
}

// Looks at direct children only, not deeper. Returns null when the node has no child list or no
// menu among its children.
engine::CCMenu* firstMenu(engine::CCNode* node) {
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* menu = dynamic_cast<engine::CCMenu*>(children->objectAtIndex(i))) {
            return menu;
        }
    }
    return nullptr;
}

// Reads back the setting that addStepper boxed on a button. The result is -1 when the sender is no
// node or carries no integer; 0 could not serve as that mark because it is kDeathMode.
int settingOf(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : -1;
}

}  // namespace

// The picker comes back without an owner and without a pane: the opener calls setOwner and then
// buildDetailPane with the preset to show first.
KVNewGameDifficulty* KVNewGameDifficulty::create() {
    auto* picker = new KVNewGameDifficulty();
    if (picker->init()) {
        picker->autorelease();
        return picker;
    }
    delete picker;
    return nullptr;
}

// Gives up the picker's own reference to the pane content; the pointer is still null if no pane
// was ever built.
KVNewGameDifficulty::~KVNewGameDifficulty() {
    if (m_pane != nullptr) {
        m_pane->release();
    }
}

bool KVNewGameDifficulty::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    // Has to come before the list is added, because listHeight reads the content size.
    setContentSize(win);
    // The overlay keeps touches from the profile screen underneath.
    KVNewGameKit::addTouchCover(this);
    // The picker is both data source and delegate of the table, so the list calls back into the
    // cell methods below.
    m_table =
        KVNewGameKit::addFramedList(this, this, this, static_cast<float>(m_cellWidth), listHeight(), m_tableOffsetY);
    return true;
}

// The list, the pane and the Select button all take their height from here, which keeps them
// aligned. With a screen 768 high the result is 508.
float KVNewGameDifficulty::listHeight() {
    return getContentSize().height - 260;
}

// Finds the button through the bar menu's tag on each call instead of keeping a pointer, so it
// cannot go stale when the pane is rebuilt. Null until a pane has added the menu.
engine::CCMenuItem* KVNewGameDifficulty::getSelectButton() {
    engine::CCNode* menu = getChildByTag(kKVNewGameBarMenuTag);
    engine::CCArray* items = menu != nullptr ? menu->getChildren() : nullptr;
    return items != nullptr && items->count() > 0 ? dynamic_cast<engine::CCMenuItem*>(items->objectAtIndex(0))
                                                  : nullptr;
}

// Walks the pane depth first for a button whose boxed setting matches.
engine::CCMenuItem* KVNewGameDifficulty::stepperButton(Setting setting, bool increase) {
    // The stepper's menu holds Decrease, then Increase.
    int seen = 0;
    std::function<engine::CCMenuItem*(engine::CCNode*)> find = [&](engine::CCNode* node) -> engine::CCMenuItem* {
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (auto* item = dynamic_cast<engine::CCMenuItem*>(child)) {
                // The counter moves only on a matching button, because the left test fails first
                // for others. For Increase, the first match compares 0 with 1 and is passed over,
                // and the second compares 1 with 1 and is returned.
                if (settingOf(item) == setting && seen++ == (increase ? 1 : 0)) {
                    return item;
                }
            } else if (engine::CCMenuItem* found = find(child)) {
                return found;
            }
        }
        return nullptr;
    };
    return m_pane != nullptr ? find(m_pane) : nullptr;
}

// ---- Table

CCSize KVNewGameDifficulty::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVNewGameDifficulty::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return kPresetCount;
}

// Row 3 shows preset 3 with small_banner_diff_3.png.
engine::extension::CCTableViewCell* KVNewGameDifficulty::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                          unsigned int index) {
    const int presetId = static_cast<int>(index);
    char banner[64];
    std::snprintf(banner, sizeof banner, "small_banner_diff_%d.png", presetId);
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    // Only a new cell gets its child nodes; a recycled one already has them.
    if (cell == nullptr) {
        cell = KVNewGameDifficultyCell::create();
        const CCSize size(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
        cell->setContentSize(size);
        KVNewGameKit::addBannerRow(this, cell, size, banner, kBannerTag);
    }
    // Runs for new and recycled cells alike, since a recycled cell still shows the banner, texts
    // and selection of the row it served before.
    KVNewGameKit::fillBannerRow(this, cell, kBannerTag, banner, difficultyName(presetId), difficultyTagline(presetId),
                                presetId == m_selectedRow);
    return cell;
}

void KVNewGameDifficulty::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    onRowTouched(static_cast<int>(cell->getIdx()));
}

// Rows outside 0 to 7 and touches without an owner are dropped here, so the code below may use
// m_owner unchecked.
void KVNewGameDifficulty::onRowTouched(int row) {
    if (m_owner == nullptr || row < 0 || row >= kPresetCount) {
        return;
    }
    // The preset is applied before the test for a second touch, so the owner has it whichever
    // branch follows.
    m_owner->applyDifficulty(difficultyPreset(row));
    if (row == m_selectedRow) {
        closeThroughOwner();
        playSfx1();
        return;
    }
    // Brings the percent values in line with the scales of the preset just applied, because the
    // steppers count on from the percent values.
    if (KVNewGameDifficultyModel* record = m_owner->getDifficulty()) {
        record->scalesToPercent();
    }
    // Must be set before the pane and the list are rebuilt: the reload compares each row with it
    // to draw the selection.
    m_selectedRow = row;
    playSfx20();
    buildDetailPane(row);
    reloadKeepingOffset();
}

// Used once a pane exists, so that changing the selection does not move the list under the
// player's finger.
void KVNewGameDifficulty::reloadKeepingOffset() {
    KVNewGameKit::reloadKeepingOffset(m_table, m_tableOffsetY);
}

// Uses m_owner without a check; both callers test it first.
void KVNewGameDifficulty::closeThroughOwner() {
    // The owner removes the picker while its own touch handler still runs:
    // keep it alive to the end of the frame.
    retain();
    autorelease();
    m_owner->closeSubScreen();
}

// ---- Detail pane

void KVNewGameDifficulty::buildDetailPane(int presetId) {
    // First call only: adopts the given preset as the selection and reloads, since rows drawn
    // earlier were compared with -1 and none was marked. Later callers set m_selectedRow
    // themselves.
    if (m_selectedRow == -1) {
        m_selectedRow = presetId;
        m_table->reloadData();
    }
    KVNewGameKit::clearPane(this, m_pane);
    // The old button belonged to the pane just cleared. addHeader sets the pointer again for the
    // presets that have one, and Custom leaves it null.
    m_customizeButton = nullptr;

    KVELinearLayer* column = KVELinearLayer::create();
    column->setWidth(static_cast<int>(kPaneWidth));
    addHeader(column, presetId);
    // Custom needs the owner's record to edit; without an owner or a record the pane holds just
    // the header. An id outside 0 to 7 also gets no body, which keeps addPresetTexts within its
    // table.
    if (presetId == 0) {
        if (KVNewGameDifficultyModel* record = m_owner != nullptr ? m_owner->getDifficulty() : nullptr) {
            addCustomEditor(column, record);
        }
    } else if (presetId >= 1 && presetId < kPresetCount) {
        addPresetTexts(column, presetId);
    }
    // The pane's top lines up with the list's; Select stands below it.
    const CCSize win = getContentSize();
    // Since the list is 260 shorter than the screen, the vertical position works out to 260 / 2 +
    // 40 = 170 at any screen height; only the horizontal one varies, for example 412 on a width of
    // 1024.
    KVNewGameKit::showPane(this, m_pane, column, listHeight(),
                           CCPoint(win.width / 2 - 100, (win.height - listHeight()) / 2 + 40), m_paneAttached);
    KVNewGameKit::addSelectButton(this, listHeight(), menu_selector(KVNewGameDifficulty::selectDifficulty),
                                  "Select Difficulty", "Set this difficulty and return to new game setup.");
}

// Places name and tagline by hand in a box 60 high. Both are anchored at the middle of their
// bottom edge, so 26 and 2 are the heights of their lower edges.
void KVNewGameDifficulty::addHeader(KVELinearLayer* column, int presetId) {
    engine::CCNode* header = engine::CCNode::create();
    header->setContentSize(CCSize(kPaneWidth, 60));
    engine::CCLabelBMFont* name = label(difficultyName(presetId), -1, kKWGFontTitle, 0);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setPosition(CCPoint(kPaneWidth / 2, 26));
    header->addChildKeepZ(name);
    const std::string quoted = std::string("\"") + difficultyTagline(presetId) + "\"";
    engine::CCLabelBMFont* tagline = label(quoted.c_str(), -1, kKWGFontSmallBlue, 0);
    tagline->setAnchorPoint(CCPoint(0.5f, 0));
    tagline->setPosition(CCPoint(kPaneWidth / 2, 2));
    header->addChildKeepZ(tagline);
    // Custom is already editable, so it gets no Customize button.
    if (presetId != 0) {
        engine::CCMenuItemSprite* customize =
            menuButtonWithHover("btn_customize_diff", this, menu_selector(KVNewGameDifficulty::customizeDifficulty),
                                "Customize this Difficulty",
                                "Start with the settings of this difficulty and customize from there", "", this);
        engine::CCMenu* menu = engine::CCMenu::create(customize, nullptr);
        menu->setTouchPriority(kCustomizeTouchPriority);
        // Puts the button 20 from the right edge of the 500 wide header.
        menu->setPosition(CCPoint(480, 30));
        header->addChildWithZ(menu, 5);
        m_customizeButton = customize;
    }
    column->addNode(header);
}

void KVNewGameDifficulty::addSection(KVELinearLayer* column, const char* title, const char* text) {
    column->addNode(centeredLabelBlock(title, -1, kSectionFont, kPaneWidth));
    column->addNode(label(text, -1, kKWGFontSmallWhite, kPaneWidth));
}

// Needs an id from 1 to 7, which buildDetailPane checks. Preset 3 reads entry 2 and shows "Enemies
// at 80%" and "+15% Bonus XP".
void KVNewGameDifficulty::addPresetTexts(KVELinearLayer* column, int presetId) {
    const PresetLines& lines = kPresetLines[presetId - 1];
    addSection(column, "Death Rules", difficultyRulesText(presetId));
    column->addNode(label(difficultySaveSlotText(presetId), -1, kKWGFontSmallBlue, kPaneWidth));
    addSection(column, "Challenges",
               "As time ticks by, your game gets harder. Enemy and risk levels scale against that progressing "
               "difficulty. Raising enemy levels increases cleverness of enemy crew and ship builds. Combat Boost "
               "gives your Captain raw stat bonuses in battle against enemies.");
    const CCPoint origin(0, 0);
    column->addNode(iconLabelBlock(lines.enemies, -1, "icon_prop_shipdanger.png", origin, true, 1.0f));
    column->addNode(iconLabelBlock(lines.risks, -1, "icon_prop_danger.png", origin, true, 1.0f));
    column->addNode(iconLabelBlock(lines.combatBoost, -1, "icon_prop_charisma.png", origin, true, 1.0f));
    addSection(column, "Rewards",
               "Rewards increase the credits and experience your Captain and crew gain across all their activities.");
    column->addNode(iconLabelBlock(lines.xp, -1, "icon_levelup.png", origin, true, 1.0f));
    column->addNode(iconLabelBlock(lines.profits, -1, "icon_prop_credits.png", origin, true, 1.0f));
}

// Reads the record once, while building. A changed value therefore appears only after the pane is
// built again, which stepSetting does after every step.
void KVNewGameDifficulty::addCustomEditor(KVELinearLayer* column, KVNewGameDifficultyModel* record) {
    addSection(column, "Death Rules", "Configure the permadeath and death saves. ");
    addStepper(column, kDeathMode, record);
    addStepper(column, kDeathSave, record);
    // Follows the death mode, so it changes along with the first stepper when the pane is rebuilt.
    column->addNode(label(defeatModeSaveSlotText(record->getDefeatMode()), -1, kKWGFontSmallBlue, kPaneWidth));
    addSection(column, "Challenges",
               "Configure your combat boosts, enemy levels and global galaxy hostility. Raising enemy level "
               "increases the cleverness and intelligence of enemy crew and ship builds.");
    for (Setting setting : {kShipBoost, kCrewBoost, kEnemyLevels, kRisks}) {
        addStepper(column, setting, record);
    }
    addSection(column, "Rewards", "Configure bonuses to credits and experience across all your activities.");
    addStepper(column, kXpBoost, record);
    addStepper(column, kProfitBoost, record);
}

// Builds one of three kinds of stepper: the death mode shows a name, the death save a chance with
// its suffix, and the rest a percent from shownPercent.
void KVNewGameDifficulty::addStepper(KVELinearLayer* column, Setting setting, KVNewGameDifficultyModel* record) {
    const StepperText& text = kSteppers[setting];
    const engine::SEL_MenuHandler increase = menu_selector(KVNewGameDifficulty::increaseSetting);
    const engine::SEL_MenuHandler decrease = menu_selector(KVNewGameDifficulty::decreaseSetting);
    engine::CCNode* stepper = nullptr;
    if (setting == kDeathMode) {
        stepper = textStepper(text.name, defeatModeName(record->getDefeatMode()), -1, kStepperValueX, this, increase,
                              decrease, text.icon, text.hover);
    } else if (setting == kDeathSave) {
        stepper = textStepper(text.name, deathSaveText(record->getBaseDeathChance()), -1, kStepperValueX, this,
                              increase, decrease, text.icon, text.hover);
    } else {
        stepper = percentStepper(text.name, shownPercent(setting, record), -1, kStepperValueX, this, increase, decrease,
                                 text.icon, text.hover);
    }
    // Marks both buttons of the stepper with the same setting. The direction is not stored: it
    // comes from which of the two handlers the button calls. An unmarked button would be ignored
    // by stepSender and missed by stepperButton.
    if (engine::CCMenu* menu = firstMenu(stepper)) {
        engine::CCArray* items = menu->getChildren();
        for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
            static_cast<engine::CCNode*>(items->objectAtIndex(i))->setUserObject(engine::CCInteger::create(setting));
        }
    }
    column->addNode(stepper);
}

// ---- Buttons

void KVNewGameDifficulty::customizeDifficulty(engine::CCObject*) {
    if (m_owner == nullptr) {
        return;
    }
    KVNewGameDifficultyModel* record = difficultyPreset(m_selectedRow);
    // The record comes from the selected preset but is numbered 0 before the owner gets it, so it
    // counts as Custom.
    record->setPreset(0);
    m_owner->applyDifficulty(record);
    // The steppers about to be shown step the percent values, which must first match the preset's
    // scales.
    record->scalesToPercent();
    playSfx20();
    // Moves the selection to the Custom row; the reload at the end then draws it there.
    m_selectedRow = 0;
    buildDetailPane(0);
    reloadKeepingOffset();
}

// Applies nothing itself: row touches and stepper presses have already changed the owner's record,
// so closing is all that is left.
void KVNewGameDifficulty::selectDifficulty(engine::CCObject*) {
    playSfx1();
    if (m_owner != nullptr) {
        closeThroughOwner();
    }
}

void KVNewGameDifficulty::increaseSetting(engine::CCObject* sender) {
    stepSender(sender, 1);
}

void KVNewGameDifficulty::decreaseSetting(engine::CCObject* sender) {
    stepSender(sender, -1);
}

// The range test turns away the -1 of a sender without a setting, so the cast below yields a real
// Setting.
void KVNewGameDifficulty::stepSender(engine::CCObject* sender, int direction) {
    const int setting = settingOf(sender);
    if (setting >= kDeathMode && setting <= kProfitBoost) {
        stepSetting(static_cast<Setting>(setting), direction);
    }
}

// Changes the owner's record in place, then rebuilds the Custom pane from it. Without an owner or
// a record nothing happens.
void KVNewGameDifficulty::stepSetting(Setting setting, int direction) {
    KVNewGameDifficultyModel* record = m_owner != nullptr ? m_owner->getDifficulty() : nullptr;
    if (record == nullptr) {
        return;
    }
    // Percent values and the death save move by 10 a press; the death mode moves to the
    // neighbouring mode and uses the bare direction.
    const int step = 10 * direction;
    switch (setting) {
    case kDeathMode:
        record->setDefeatMode(record->getDefeatMode() + direction);
        break;
    case kDeathSave:
        record->setBaseDeathChance(record->getBaseDeathChance() + step);
        break;
    // A boost grows as the player's dice scale shrinks.
    case kShipBoost:
        // Increase subtracts here: a combat percent of 80 goes to 70, so the boost shown rises
        // from 20 to 30, provided the clamp allows it.
        record->setCombatScalePercent(record->getCombatScalePercent() - step);
        break;
    case kCrewBoost:
        record->setCrewCombatScalePercent(record->getCrewCombatScalePercent() - step);
        break;
    case kEnemyLevels:
        record->setLvlScalePercent(record->getLvlScalePercent() + step);
        break;
    case kRisks:
        record->setHostileIndexPercent(record->getHostileIndexPercent() + step);
        break;
    case kXpBoost:
        record->setXpScalePercent(record->getXpScalePercent() + step);
        break;
    case kProfitBoost:
        record->setGoldScalePercent(record->getGoldScalePercent() + step);
        break;
    }
    // The pane displays scales, so the stepped percent value has to be carried over to them. The
    // two death settings are stepped directly and need no conversion.
    if (setting != kDeathMode && setting != kDeathSave) {
        record->percentToScales();
    }
    // The steps above check no limits, so this runs after each one and before the pane reads the
    // record.
    record->clampSettings();
    // Without a scroll view there is no offset to save, so the pane is simply built.
    if (!m_paneAttached) {
        buildDetailPane(0);
        return;
    }
    // Saved before the rebuild and put back after it without animation, so the stepper just
    // pressed stays in place for the next press.
    const CCPoint offset = getScrollView()->getContentOffset();
    buildDetailPane(0);
    getScrollView()->setContentOffset(offset, false);
}

// ---- Keys

void KVNewGameDifficulty::keyReleased(int keyCode) {
    // Passes the preset list, not the pane's scroll view, so the keys move the list.
    scrollByKey(keyCode, m_table, static_cast<float>(m_tableOffsetY), -1);
}
