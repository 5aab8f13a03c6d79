// The crew selection's list rows, their star buttons and the detail pane of
// a member: combat place and initiative, arms and armor, level, health and
// morale, attributes, skills, combat and boarding talents, and traits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/crew/KVCrewGridCell.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/crewcombat/KVCrewSelectRules.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVLayerHalfTableCell.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCArray;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// Passed through the cell style to the star buttons KVCrewGridCell::fill builds for this list;
// their taps arrive at onZoreTapped.
constexpr int kRowsStarPriority = -998;
// Modulus of the star cycle: stored values run from 0 to 4, and a tap on 4 wraps to 0.
constexpr int kRowsStarCount = 5;
constexpr int kRowsHpTag = 20000;
constexpr int kRowsMoraleTag = 21000;
// The four action types the pane lists. This one and type 29 are described from character effects,
// the other two from ship effects; talentRow and talentStatusLine branch on them, so a new type
// needs a case in isListedTalent, talentRow and talentStatusLine.
constexpr int kRowsCrewCombatTalent = -1;
constexpr int kRowsOnInitTalent = 29;
constexpr int kRowsBoardingTalent = 77;
constexpr int kRowsFurtherTalent = 121;
// Weapon types that cross out one user position in addTalentPips: type 5 crosses position 3, the
// leftmost pip, and type 4 crosses position 0, the pip beside the gap.
constexpr int kRowsRangedOnlyWeapon = 5;
constexpr int kRowsMeleeOnlyWeapon = 4;
const char* const kRowsSpacer = "small_clear_button2.png";

// Gate used by addPaneTalents, so talents of other action types never reach talentRow.
bool isListedTalent(int actionType) {
    return actionType == kRowsCrewCombatTalent || actionType == kRowsOnInitTalent ||
           actionType == kRowsBoardingTalent || actionType == kRowsFurtherTalent;
}

// The format may hold at most three int conversions and no other kind, since the arguments are
// fixed as ints. Text beyond 159 characters is cut off, not overflowed.
std::string rowsFormat(const char* format, int a, int b, int c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Fills the "must be assigned to a %s craft" line of talentStatusLine. An unlisted type gets the
// general name, so the result is never null.
const char* craftTypeName(int craftType) {
    switch (craftType) {
    case 1:
        return "Interdictor";
    case 2:
        return "Bomber";
    case 3:
        return "Shuttle";
    default:
        return "Small Craft";
    }
}

// Adds one range marker to a talent row, placed by its lower left corner. Z-order 10 keeps it
// above the finder sprite, which talentRow adds at 1. A marker that should not show is still
// created, just hidden, so its tag exists in each row.
CCSprite* rowsPip(CCNode* row, int tag, const char* frame, const CCPoint& at, bool visible) {
    CCSprite* pip = CCSprite::createWithSpriteFrameName(frame);
    pip->setAnchorPoint(CCPoint(0, 0));
    pip->setPosition(at);
    pip->setVisible(visible);
    row->addChild(pip, 10, tag);
    return pip;
}

}  // namespace

// Rows -----------------------------------------------------------------------

KVEGameCharacterModel* KVCombatCrewSelect::rowMember(int row) {
    // Bounds check for callers that pass a raw row number. A negative row, such as the -1
    // onZoreTapped uses for a missing index, gives null, as does a row past the end of the
    // filtered list. The check comes before the cast to unsigned, which would turn -1 into a huge
    // index.
    CCArray* rows = getRows();
    if (rows == nullptr || row < 0 || row >= static_cast<int>(rows->count())) {
        return nullptr;
    }
    return static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(static_cast<unsigned int>(row)));
}

// Rebuilds the visible rows from m_candidates and hands them to the base class. The order matters:
// the row count, the rows and the selection must agree before the base reload runs.
void KVCombatCrewSelect::reloadRows(bool keepOffset, bool autoSelect) {
    CCArray* rows = CCArray::create();
    // Filtering and sorting work on this copy. Done on m_candidates itself, a filter would remove
    // members for good, and clearing it could not bring them back.
    rows->addObjectsFromArray(m_candidates);
    // The count stays at zero while the new rows are made, so it never promises rows that the
    // shorter, filtered list lacks.
    setRowCount(0);
    KVCrewSelectRules::filterRows(rows, getActiveFilters(), getDataDb());
    KVCrewSelectRules::sortRows(rows, getSortKey());
    // Prepares the members left after filtering, before a cell can draw them.
    for (unsigned int i = 0; i < rows->count(); ++i) {
        prepareMember(static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i)));
    }
    setRows(rows);
    setRowCount(static_cast<int>(rows->count()));
    // A row number means nothing after a new filter or sort, because the same index may now hold
    // another member.
    setSelectedRow(-1);
    KVLayerHalfTable::reloadRows(keepOffset, autoSelect);
}

// Fills a recycled or new cell with the shared crew card, then adjusts that card for this screen.
// The adjustments follow each fill, for recycled cards as well as new ones, so a card looks the
// same either way.
engine::extension::CCTableViewCell* KVCombatCrewSelect::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                         unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVLayerHalfTableCell::create();
    }
    KVEGameCharacterModel* member = rowMember(static_cast<int>(index));
    // An index without a member returns the cell without filling it; a cell must still be handed
    // back to the table.
    if (member == nullptr) {
        return cell;
    }
    KVCrewCellStyle style;
    style.width = static_cast<float>(getRowWidth());
    style.height = static_cast<float>(getRowHeight());
    style.craftRow = true;
    style.compact = isCompactLayout(-1);
    style.selected = static_cast<int>(index) == getSelectedRow();
    style.starPriority = kRowsStarPriority;
    KVCrewCellContext context;
    context.builder = this;
    context.dataDb = getDataDb();
    context.starTarget = this;
    context.starSelector = menu_selector(KVCombatCrewSelect::onZoreTapped);
    // Null for a new cell. In that case fill's result is added below under the same tag, so the
    // next reuse of the cell finds the card here and refills it instead of stacking a second one.
    CCNode* card = cell->getChildByTag(kKVEGridItemTagBase);
    CCNode* filled = KVCrewGridCell::fill(card, member, static_cast<int>(index), style, context);
    if (card == nullptr) {
        cell->addChild(filled, 0, kKVEGridItemTagBase);
    }
    // This list's row: the preferred slot in the subtitle, no craft marker,
    // the level-up marker beside the portrait and a smaller banner.
    KWGDataDb* data = getDataDb();
    // Job type 0 means the member has no such job; the name is then left empty and the database is
    // not asked.
    const std::string second = member->getJob2Type() != 0 ? data->readJobConfigName(member->getJob2Type(), true) : "";
    const std::string third = member->getJob3Type() != 0 ? data->readJobConfigName(member->getJob3Type(), true) : "";
    const std::string subtitle =
        KVCrewSelectRules::rowSubtitle(member, data->readJobConfigName(member->getJobType(), true), second, third);
    // The cast gives null both when the child is missing and when it is no bitmap label, so the
    // subtitle is set only on a real label.
    if (auto* role = dynamic_cast<engine::CCLabelBMFont*>(filled->getChildByTag(KVCrewCellRole))) {
        role->setString(subtitle.c_str());
    }
    if (CCNode* marker = filled->getChildByTag(KVCrewCellCraftMarker)) {
        marker->setVisible(false);
    }
    if (CCNode* levelUp = filled->getChildByTag(KVCrewCellLevelMarker)) {
        // Cocos2d measures y from the bottom, so this sits 34 below the row's top whatever the row
        // height.
        levelUp->setPosition(CCPoint(130, style.height - 34));
    }
    if (CCNode* banner = filled->getChildByTag(KVCrewCellBanner)) {
        banner->setScale(0.4f);
    }
    return cell;
}

// The row action and the pinned tap have no effect in this list; the empty bodies override the
// base class hooks.
void KVCombatCrewSelect::onRowAction(int) {}

void KVCombatCrewSelect::onRowPinnedTap(int) {}

// Advances a member's star mark by one step. The tapped node carries its row index as a CCInteger
// user object; a sender without one becomes row -1, for which rowMember gives null, and nothing is
// changed.
void KVCombatCrewSelect::onZoreTapped(engine::CCObject* sender) {
    playSfx78();
    auto* node = dynamic_cast<CCNode*>(sender);
    auto* value = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    KVEGameCharacterModel* member = rowMember(value != nullptr ? value->getValue() : -1);
    if (member == nullptr) {
        return;
    }
    // Steps 0, 1, 2, 3, 4 and back to 0: a member at 4 gets (4 + 1) % 5 = 0. The model is changed
    // first, because the next line stores the value read back from it.
    member->setIsStarred((member->getIsStarred() + 1) % kRowsStarCount);
    getGameDb()->updateCharacterStarred(member->getId(), member->getIsStarred());
    // Refreshes the list after the change is stored, keeping the scroll position so the tapped row
    // does not jump away.
    refreshKeepingOffset();
}

// The detail pane --------------------------------------------------------------

CCNode* KVCombatCrewSelect::paneHeader(const std::string& text, float width) {
    return textArea(text, -1, kKVFontModalTitle, 9, "", width - 50);
}

// Builds the pane from top to bottom: combat position and initiative, arms and armor, then
// figures, talents and traits from the addPane methods. Cells are stacked in the order they are
// added, so moving a call moves its section. A row without a member gives null instead of a pane.
KVELinearLayer* KVCombatCrewSelect::buildDetailPane(int row) {
    KVEGameCharacterModel* member = rowMember(row);
    if (member == nullptr) {
        return nullptr;
    }
    // Comes before the reads of the optimal slot, initiative, weapons and armor below, so the pane
    // does not depend on the preparation done in reloadRows.
    prepareMember(member);
    const float width = getDetailContentSize().width;
    KVELinearLayerColumns* pane = KVELinearLayerColumns::create();
    pane->addCell(paneHeader("Combat Position", width), -1);
    // The face id picks the pronoun: 100 gives "his", 101 gives "her". Both texts must keep the
    // same order of %s and %d, since one call fills either.
    const char* slotFormat =
        member->getFaceId() < 101
            ? "With his set of Talents and armaments, %s would be optimally positioned in slot %d."
            : "With her set of Talents and armaments, %s would be optimally positioned in slot %d.";
    char text[320];
    // Slots are counted from 0 in the model but from 1 on the screen, so optimal slot 0 reads
    // "slot 1".
    std::snprintf(text, sizeof text, slotFormat, member->getDisplayName().c_str(), member->getOptimalSlot() + 1);
    pane->addCell(label(text, -1, kKVFontBody, width - 50), -1);
    std::snprintf(text, sizeof text, "%s has an Initiative roll between %d and %d with a fixed bonus of +%d.",
                  member->getDisplayName().c_str(), member->getInitiativeMin(), member->getInitiativeMax(),
                  member->getInitiativeBonus());
    pane->addCell(label(text, -1, kKVFontBody, width - 50), -1);
    struct Panel {
        bool shown;
        int kind;  // 1 weapon 1, 2 weapon 2, 3 armor
    };
    // A second weapon can be present as a model with id -1, which counts as no weapon and gets no
    // panel. The first weapon and the armor are tested for null only.
    const Panel panels[] = {
        {member->getWeapon1() != nullptr, 1},
        {member->getWeapon2() != nullptr && member->getWeapon2()->getId() != -1, 2},
        {member->getArmor() != nullptr, 3},
    };
    for (const Panel& panel : panels) {
        if (!panel.shown) continue;
        CCNode* node = CCNode::create();
        // A plain CCNode has no size of its own, so without this the pane would have no height to
        // reserve for the panel.
        node->setContentSize(CCSize(768, 200));
        if (panel.kind == 1) {
            // The last argument depends on the member's stored weapon id, not on the model: the
            // model can be there while the id is 0, and that case passes 1. The second weapon and
            // the armor follow the same pattern.
            weaponPanel(node, member->getWeapon1(), member->getWeapon1Id() != 0 ? 2 : 1);
        } else if (panel.kind == 2) {
            weaponPanel(node, member->getWeapon2(), member->getWeapon2Id() != 0 ? 2 : 1);
        } else {
            armorPanel(node, member->getArmor(), member->getArmorId() != 0 ? 2 : 1);
        }
        pane->addCell(node, -1);
    }
    addPaneFigures(pane, member, width);
    addPaneTalents(pane, member, width);
    addPaneTraits(pane, member, width);
    return pane;
}

void KVCombatCrewSelect::addPaneFigures(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width) {
    const KVECharacterLevelModel* level = member->getCurrentLevel();
    // A member without a level model is shown as level 0.
    pane->addCell(paneHeader("Character Level " + std::to_string(level != nullptr ? level->getLevel() : 0), width), -1);
    pane->addCell(progressRowNode("HP (", kRowsHpTag, "", 2, static_cast<int>(width - 100), true,
                                  static_cast<float>(member->getHealth()), static_cast<float>(member->getMaxHealth())),
                  -1);
    pane->addCell(progressRowNode("Morale (", kRowsMoraleTag, "", 3, static_cast<int>(width - 100), true,
                                  static_cast<float>(member->getSpirit()), static_cast<float>(member->getMaxSpirit())),
                  -1);
    pane->addCell(paneHeader("Attributes", width), -1);
    // Switches the pane to two columns; cells then name column 1 or 2. The clear() after the two
    // labels must follow, or the full-width cells added next would still fall under the column
    // layout. The skills below repeat the same sequence.
    pane->reset(2);
    pane->setColumnsWidth(static_cast<int>(width));
    // %2d pads to two places, so 7 and 12 take the same number of characters and the names start
    // at the same character.
    const std::string body = rowsFormat("%2d Strength\n%2d Quickness\n%2d Fortitude", member->getAttStrength(),
                                        member->getAttQuickness(), member->getAttFortitude());
    const std::string soul = rowsFormat("%2d Charisma\n%2d Wisdom\n%2d Resilience", member->getAttCharisma(),
                                        member->getAttWisdom(), member->getAttResilience());
    pane->addCell(label(body.c_str(), -1, kKVFontBody, width / 2), 1);
    pane->addCell(label(soul.c_str(), -1, kKVFontBody, width / 2), 2);
    pane->clear();
    pane->addCell(CCSprite::createWithSpriteFrameName(kRowsSpacer), -1);
    pane->addCell(paneHeader("Skills", width), -1);
    std::string left;
    std::string right;
    // Fills both strings, one per column; they are passed by reference.
    KVStatusCraftCrewSelect::skillTexts(member, left, right);
    pane->reset(2);
    pane->setColumnsWidth(static_cast<int>(width));
    pane->addCell(label(left.c_str(), -1, kKVFontBody, width / 2), 1);
    pane->addCell(label(right.c_str(), -1, kKVFontBody, width / 2), 2);
    pane->clear();
    pane->addCell(CCSprite::createWithSpriteFrameName(kRowsSpacer), -1);
}

// Talents are read from the game database each time the pane is built. The header appears even
// when no talent passes the filter, and a null list simply ends the loop.
void KVCombatCrewSelect::addPaneTalents(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width) {
    pane->addCell(paneHeader("Combat and Boarding Talents", width), -1);
    CCArray* talents = getGameDb()->readGameTalents(member->getId());
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (isListedTalent(talent->getActionType())) {
            pane->addCell(talentRow(talent, member, width), -1);
        }
    }
}

// Picks the one line shown at the foot of a talent row: initiative cost for crew combat talents, a
// fixed sentence for On Init talents, and for the others either an unmet craft requirement or the
// cooldown.
std::string KVCombatCrewSelect::talentStatusLine(KVETalentModel* talent, KVEGameCharacterModel* member) {
    const int action = talent->getActionType();
    if (action == kRowsCrewCombatTalent) {
        return talent->initiativeCostText(member->weaponForTalent(talent, *getDataDb()), false);
    }
    if (action == kRowsOnInitTalent) {
        return isCompactLayout(-1) ? "One On Init Talent fires each combat turn"
                                   : "One team member's On Init Talent activates at the start of each combat turn";
    }
    // A value below 1 means no craft is required. Otherwise the craft the member pilots on the
    // current ship must match: a talent asking for 2 while the pilot flies 1 returns "must be
    // assigned to a Bomber craft", and the cooldown is not reported.
    const int craftType = talent->getReqCraftType();
    if (craftType >= 1) {
        const int flown = getGameDb()->readGameSmallCraftTypeByPilot(m_regionMap->getShipSprite()->getShip()->getId(),
                                                                     member->getGameCharacterId());
        if (flown != craftType) {
            char text[160];
            std::snprintf(text, sizeof text, "Talent cannot be used, pilot must be assigned to a %s craft",
                          craftTypeName(craftType));
            return text;
        }
    }
    return KVStatusCraftCrewSelect::cooldownLine(talent, getGameData()->getTurn());
}

// Builds one talent row with fixed positions measured from the bottom left. In the compact layout
// the row is 24 higher, and v lifts the finder, its pips and the texts by that amount, leaving a
// strip at the bottom for the status line.
CCNode* KVCombatCrewSelect::talentRow(KVETalentModel* talent, KVEGameCharacterModel* member, float width) {
    const bool compact = isCompactLayout(-1);
    const float height = compact ? 140 : 116;
    const float w = width - 25;
    const float v = compact ? 24 : 0;
    const int action = talent->getActionType();
    const bool crewTalent = action == kRowsCrewCombatTalent;
    // Decides which effect table the description uses: character effects when true, ship effects
    // when false. It also shows the crew combat badge.
    const bool personal = crewTalent || action == kRowsOnInitTalent;
    CCNode* row = rowBackground(w, height);
    row->setContentSize(CCSize(w, height));
    if (CCSprite* icon = CCSprite::createWithSpriteFrameName(talent->iconPath().c_str())) {
        icon->setAnchorPoint(CCPoint(0, 1));
        icon->setPosition(CCPoint(4, height - 2));
        row->addChild(icon, 0, 124);
    }
    CCSprite* badge = CCSprite::createWithSpriteFrameName("talent_badge_crewcombat.png");
    badge->setAnchorPoint(CCPoint(0, 1));
    badge->setPosition(CCPoint(4, height - 2));
    badge->setVisible(personal);
    row->addChild(badge, 1, 126);
    CCSprite* job = CCSprite::createWithSpriteFrameName(getDataDb()->readJobConfigIcon(talent->getJobType()).c_str());
    job->setAnchorPoint(CCPoint(1, 1));
    job->setScale(0.85f);
    job->setPosition(CCPoint(w, height - 8));
    row->addChild(job, 1, 125);
    CCSprite* finder = CCSprite::createWithSpriteFrameName(crewTalent ? "ui_combat_rangefinder.png"
                                                                      : "ui_combat_rangefinder_empty.png");
    finder->setAnchorPoint(CCPoint(0, 0));
    finder->setPosition(CCPoint(4, v + 2));
    row->addChild(finder, 1, 800);
    // Crew combat talents get an empty label here, because the range pips occupy the same spot
    // over the finder.
    const bool labelled = action == kRowsOnInitTalent || action == kRowsBoardingTalent || action == kRowsFurtherTalent;
    engine::CCLabelBMFont* kind = label(labelled ? talentActionTypeLabel(action) : "", 301, kKVFontBodySmallBlue, 0);
    kind->setAnchorPoint(CCPoint(0.5f, 0));
    kind->setScale(0.9f);
    kind->setPosition(CCPoint(54, v + 2));
    row->addChildWithZ(kind, 2);
    engine::CCLabelBMFont* name = label(talent->getTalentName().c_str(), 201, kKVFontModalTitle, 0);
    name->setAnchorPoint(CCPoint(0, 1));
    // Both layouts put the name 6 below the row's top: 24 + 110 = 134 of 140 when compact, 110 of
    // 116 otherwise. The description likewise starts 30 below the top.
    name->setPosition(compact ? CCPoint(112, v + 110) : CCPoint(118, 110));
    row->addChildWithZ(name, 2);
    KWGDataDb* data = getDataDb();
    std::string description;
    KVEWeaponModel* weapon = nullptr;
    if (personal) {
        // A weapon fixed by the talent wins over the member's own. An On Init talent without one
        // keeps null, and so do ship talents; the weapon found here also goes to addTalentPips, so
        // text and pips speak of the same one.
        if (talent->getWeapon() >= 1) {
            weapon = data->readWeapon(talent->getWeapon());
        } else if (crewTalent) {
            weapon = member->weaponForTalent(talent, *data);
        }
        // Effect ids can be negative, so the sign is dropped for the lookup. The talent itself is
        // passed along with the effects.
        description = talentDescription(talent, member, data->readEffect(std::abs(talent->getEffect())),
                                        data->readEffect(std::abs(talent->getTargetEffect())), weapon);
    } else {
        description = talentEffectText(talent, data->readShipEffect(std::abs(talent->getEffect())),
                                       data->readShipEffect(std::abs(talent->getTargetEffect())));
    }
    engine::CCLabelBMFont* text = label(description.c_str(), 203, kKVFontBodySmallBlue, compact ? w - 188 : w - 200);
    text->setAnchorPoint(CCPoint(0, 1));
    text->setPosition(compact ? CCPoint(116, v + 86) : CCPoint(122, 86));
    row->addChildWithZ(text, 2);
    engine::CCLabelBMFont* status =
        label(talentStatusLine(talent, member).c_str(), 204, kKVFontBodySmallWhite, w - 200);
    status->setAnchorPoint(CCPoint(0.5f, 1));
    // The line hangs down from y 24. With the compact layout the finder starts at 26, so the line
    // runs below it.
    status->setPosition(CCPoint(w / 2, 24));
    row->addChildWithZ(status, 2);
    addTalentPips(row, talent, weapon, v);
    return row;
}

// Draws the range display of a crew combat talent: four pips for the user's positions, a gap, then
// four for the targets'. Other talents get the same nodes, all hidden.
void KVCombatCrewSelect::addTalentPips(CCNode* row, KVETalentModel* talent, KVEWeaponModel* weapon, float v) {
    const bool crewTalent = talent->getActionType() == kRowsCrewCombatTalent;
    const bool area = crewTalent && talent->getTargets() == 2;
    rowsPip(row, 701, "ui_combat_rangefinder_aoe.png", CCPoint(55, v + 3), area);
    // The second area marker needs a target range reaching position 3; a shorter range shows just
    // the first.
    rowsPip(row, 702, "ui_combat_rangefinder_aoe.png", CCPoint(70, v + 3), area && talent->getMaxPos() == 3);
    const std::string target = talent->getTargetType();
    const bool self = target == "TARGET_SELF";
    const char* userColour = self ? "ui_combat_rangefinder_green.png" : "ui_combat_rangefinder_blue.png";
    const char* targetColour =
        target == "ENEMY_CREW" ? "ui_combat_rangefinder_red.png" : "ui_combat_rangefinder_green.png";
    // Stays 0, which crosses out nothing, unless the talent is a weapon attack and a weapon was
    // found.
    const int weaponType = talent->isWeaponAttack() && weapon != nullptr ? weapon->getWeaponType() : 0;
    for (int j = 0; j < 8; ++j) {
        // Ten units per pip, with 12 more after the fourth: j 0 to 3 stand at 6, 16, 26 and 36, j
        // 4 to 7 at 58, 68, 78 and 88.
        const float x = 10.0f * j + 6 + (j >= 4 ? 12 : 0);
        std::string frame = "ui_combat_rangefinder_gray.png";
        bool shown = crewTalent;
        if (j < 4) {
            // The user's side runs backward, so position 0, the front, is next to the gap. A
            // talent usable from 0 to 1 colours j = 3 and j = 2, at x 36 and 26.
            const int position = 3 - j;
            if (talent->getUseMinPos() <= position && position <= talent->getUseMaxPos()) frame = userColour;
            // Tested after the colour so that the cross replaces it, even for a position inside
            // the talent's use range.
            if ((position == 3 && weaponType == kRowsRangedOnlyWeapon) ||
                (position == 0 && weaponType == kRowsMeleeOnlyWeapon)) {
                frame = "ui_combat_rangefinder_crew_x.png";
            }
        } else {
            // Enemy positions count away from the gap, so the two fronts face each other; friends
            // keep the order of the user's side. A range of 0 to 1 colours x 58 and 68 for
            // enemies, but 88 and 78 for FRIEND_CREW.
            const int position = target == "FRIEND_CREW" ? 7 - j : j - 4;
            if (talent->getMinPos() <= position && position <= talent->getMaxPos()) frame = targetColour;
            // A talent on oneself has no target side to show; its user pips are green instead of
            // blue.
            shown = shown && !self;
        }
        rowsPip(row, 801 + j, frame.c_str(), CCPoint(x, v + 3), shown);
    }
}

void KVCombatCrewSelect::addPaneTraits(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width) {
    pane->addCell(CCSprite::createWithSpriteFrameName(kRowsSpacer), -1);
    pane->addCell(paneHeader("Traits", width), -1);
    CCArray* traits = member->getTraits();
    int unknown = 0;
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        // A trait counts as known only when this value is 1. Others are just counted, so their
        // names and effects are not revealed in the pane.
        if (trait->getCharacterKnows() != 1) {
            ++unknown;
            continue;
        }
        pane->addCell(label(trait->getTraitName().c_str(), -1, kKVFontWhite, width - 50), -1);
        const std::string text = traitWithEffectText(trait, getDataDb()->readEffect(trait->getCharacterEffectId()));
        pane->addCell(label(text.c_str(), -1, kKVFontBody, width - 50), -1);
    }
    // Works from the number of traits held back above. An empty result means there is nothing to
    // say, and no cell is added.
    const std::string unknownText = KVStatusCraftCrewSelect::unknownTraitsText(member, unknown);
    if (!unknownText.empty()) {
        pane->addCell(label(unknownText.c_str(), -1, kKVFontBodyItalics, width - 50), -1);
    }
    pane->addCell(CCSprite::createWithSpriteFrameName(kRowsSpacer), -1);
    pane->addCell(CCSprite::createWithSpriteFrameName(kRowsSpacer), -1);
}
