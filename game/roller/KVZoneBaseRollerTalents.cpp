// The talents of the five-card screen (the grid, selection, the marks on
// the risk cards, the hovers) and the two services a subclass calls while
// resolving a card: the Skill Save and the Rep loss.
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/roller/KVZoneBaseRoller.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGridView.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// Grid cells are recycled, and talentCellAtIndex finds the parts of an earlier use by these tags.
constexpr int kTalentIconTag = 100;
constexpr int kTalentGreyIconTag = 101;
constexpr int kTalentStackTag = 301;
constexpr float kTalentCell = 110;
constexpr GLubyte kTalentDimmed = 156;
constexpr float kTalentHoverWidth = 740;
constexpr const char* kTalentGoldFont = kKVFontBodySmallGold;
// The talents that turn a risk card into Mission Success.
constexpr int kTalentMissionResult = 24;

// Ship skills that the installed components may carry instead of the crew.
bool talentIsShipSkill(int skill) {
    // For these skills skillSaveDiceOn asks the components first and falls back to the crew's job
    // skill.
    return skill == 7 || skill == 8 || skill == 9 || skill == 11 || skill == 12;
}

// "an" before Explore and Electronics, "a" before the others.
const char* talentArticle(int skill) {
    return skill == 17 || skill == 11 ? "an" : "a";
}

// The format may hold up to three %s and no other conversion. A caller with only two words ends
// its format with %s and passes "" for c. Results longer than 255 characters are cut.
std::string talentFormat(const char* format, const char* a, const char* b, const char* c) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

// ---- Skill Save and Rep loss

int KVZoneBaseRoller::skillSaveTalentAction(int skillType) {
    // Skills without a case, such as 9, give 0, and rollSkillSaveOn then goes from a failed roll
    // straight to the failure line.
    switch (skillType) {
    case 5:
        return 5;
    case 6:
        return 25;
    case 7:
        return 2;
    case 8:
        return 1;
    case 10:
        return 6;
    case 11:
        return 3;
    case 12:
        return 4;
    case 13:
        return 8;
    case 14:
        return 7;
    case 15:
        return 24;
    case 16:
        return 9;
    case 17:
        return 26;
    default:
        return 0;
    }
}

KVSkillSaveDice KVZoneBaseRoller::skillSaveDice(int skillType, int attributeType, int opposition) {
    return skillSaveDiceOn(m_map, skillType, attributeType, opposition);
}

// Works without a running game: a null map leaves all four dice at 0 apart from the opposition,
// which still counts for their standard dice. Without a ship only our side stays at 0.
KVSkillSaveDice KVZoneBaseRoller::skillSaveDiceOn(KVRegionMap* map, int skillType, int attributeType, int opposition) {
    KVSkillSaveDice dice;
    KVMapShipSprite* ship = map != nullptr ? map->getShipSprite() : nullptr;
    const int hostility = map != nullptr ? map->hostilityLevel() : 0;
    const int minLevel =
        map != nullptr && map->getCurrentRegion() != nullptr ? map->getCurrentRegion()->getMinLevel() : 0;
    if (ship != nullptr) {
        int skill = 0;
        if (talentIsShipSkill(skillType) && ship->getComponentSummary() != nullptr) {
            skill = ship->getComponentSummary()->skillBonus(skillType);
        }
        // The job skill replaces a missing component bonus and is never added to it. With
        // components 6, jobs 9 and officers 2 we roll 8 strong dice; with components 0 we roll 11.
        if (skill <= 0 && ship->getShipJobSkills() != nullptr) {
            skill = ship->getShipJobSkills()->skillBonus(skillType);
        }
        const int officers = ship->getOfficerSkills() != nullptr ? ship->getOfficerSkills()->skillBonus(skillType) : 0;
        dice.ourStrong = skill + officers;
        // Integer division drops the half: an attribute of 15 gives 7 dice.
        dice.ourStandard = ship->getCaptain() != nullptr ? ship->getCaptain()->getAttribute(attributeType) / 2 : 0;
    }
    // With region level 10, hostility 5 and opposition 4 they roll 10 + 2 = 12 strong and 5 + 4 =
    // 9 standard dice.
    dice.theirStrong = minLevel + hostility / 2;
    dice.theirStandard = hostility + opposition;
    return dice;
}

// The sink calls the virtual addLogEntry, so the lines land in the log as the subclass lays it
// out. It is used only during the call, which makes capturing this sufficient.
bool KVZoneBaseRoller::rollSkillSave(int skillType, int attributeType, int opposition) {
    return rollSkillSaveOn(m_map, skillType, attributeType, opposition,
                           [this](const std::string& text, const std::string& icon, const std::string& font) {
                               addLogEntry(text, icon, font);
                           });
}

// Writes exactly two lines to the sink: the dice, then one outcome (passed, passed by a talent, or
// failed). The sink must hold a callable, as calling an empty std::function throws.
bool KVZoneBaseRoller::rollSkillSaveOn(KVRegionMap* map, int skillType, int attributeType, int opposition,
                                       const LogSink& log) {
    const KVSkillSaveDice dice = skillSaveDiceOn(map, skillType, attributeType, opposition);
    char text[256];
    std::snprintf(text, sizeof text,
                  "[Skill Save] Rolled our Skill (%d Strong Dice) and 1/2 our Attribute (%d Standard Dice) versus "
                  "opposition's %d Strong and %d Standard Dice.",
                  dice.ourStrong, dice.ourStandard, dice.theirStrong, dice.theirStandard);
    // The roll itself is neither good nor bad: the line after it says how it went.
    log(text, "", kKWGFontBody);
    const char* skill = skillName(skillType);
    const char* attribute = attributeName(attributeType);
    // Returning here keeps the talents out of a roll that succeeded, so no cooldown is spent on
    // it.
    if (opposedDiceTest(dice.ourStrong, dice.ourStandard, dice.theirStrong, dice.theirStandard)) {
        log(talentFormat("We successfully passed a %s + %s test.%s", skill, attribute, ""), "icon_event_good.png",
            kTalentGoldFont);
        return true;
    }
    const int action = skillSaveTalentAction(skillType);
    KVMapShipSprite* ship = map != nullptr ? map->getShipSprite() : nullptr;
    KWGGameDb* gameDb = map != nullptr ? map->getGameDb() : nullptr;
    if (action != 0 && ship != nullptr && gameDb != nullptr) {
        // A ship can only have come from a map, so map is not null inside this block.
        const int turn = map->getGameData()->getTurn();
        KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, action, ship->getShip()->getId());
        // A null result and a row with id -1 both mean that no talent is ready.
        if (talent != nullptr && talent->getId() != -1) {
            // The article is built into the format first, leaving three %s for the talent, skill
            // and attribute. Skill 17 gives "%s Talent allows us to pass an %s + %s test."
            const std::string format =
                std::string("%s Talent allows us to pass ") + talentArticle(skillType) + " %s + %s test.";
            log(talentFormat(format.c_str(), talent->getTalentName().c_str(), skill, attribute), talent->iconPath(),
                kTalentGoldFont);
            // The cooldown is recorded under getGameTalentId, not under the getId tested above,
            // and with the same turn that was used to look for a ready talent.
            gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
            return true;
        }
    }
    // The closing %s takes the empty third argument of talentFormat.
    const std::string format = std::string("We failed ") + talentArticle(skillType) + " %s + %s test.%s";
    log(talentFormat(format.c_str(), skill, attribute, ""), "icon_event_warning.png", kKWGFontRed);
    return false;
}

// In change, -1 marks a grade that was lost. With amount 5, showAmount set and a permit of -1 the
// text reads "We have lost 5 Rep and one grade of our Trade Permit with" and the faction. Without
// showAmount a lost grade is still told, but a mere Rep loss gives an empty string.
std::string KVZoneBaseRoller::repLossText(const KVECharacterRankModel* change, int amount, bool showAmount,
                                          const char* faction) {
    const char* grade = nullptr;
    // Only one grade is named even if several were lost: rank goes before permit, and permit
    // before edict.
    if (change->getRank() == -1) {
        grade = "one Military Rank";
    } else if (change->getPermit() == -1) {
        grade = "one grade of our Trade Permit";
    } else if (change->getEdict() == -1) {
        grade = "one grade of our Edict";
    }
    char text[200];
    if (grade != nullptr && showAmount) {
        std::snprintf(text, sizeof text, "We have lost %d Rep and %s with %s.", amount, grade, faction);
    } else if (grade != nullptr) {
        std::snprintf(text, sizeof text, "We have lost %s with %s.", grade, faction);
    } else if (showAmount) {
        std::snprintf(text, sizeof text, "We have lost %d Rep with %s.", amount, faction);
    } else {
        return std::string();
    }
    return text;
}

void KVZoneBaseRoller::applyRepLoss(KVECharacterRankModel* rank, int amount, bool showAmount) {
    applyRepLossOn(m_map, rank, amount, showAmount,
                   [this](const std::string& text, const std::string& icon, const std::string& font) {
                       addLogEntry(text, icon, font);
                   });
}

// A null row, faction 0 and the xeno factions are left untouched: no Rep is lost, nothing is
// stored and nothing is logged.
void KVZoneBaseRoller::applyRepLossOn(KVRegionMap* map, KVECharacterRankModel* rank, int amount, bool showAmount,
                                      const LogSink& log) {
    if (rank == nullptr) return;
    const int faction = rank->getFactionId();
    if (faction == 0 || isXenoFaction(faction)) return;
    KVECharacterRankModel* change = rank->applyReputationLoss(amount);
    // The row is stored before change is looked at, so a loss with nothing to report is saved as
    // well. It has to come after applyReputationLoss, which alters the row.
    if (map != nullptr && map->getGameDb() != nullptr) map->getGameDb()->updateCharacterRank(rank);
    if (change == nullptr) return;
    const std::string text = repLossText(change, amount, showAmount, factionName(faction));
    if (text.empty()) return;
    log(text, std::string("small_") + factionBannerImage(faction), kTalentGoldFont);
}

// For resultTypes 3 and 24 the 3 comes first; within one resultType, talentType 9 comes before 4.
// Equal pairs give false both ways, as the standard sorts require.
bool KVZoneBaseRoller::compareTalents(KVETalentModel* a, KVETalentModel* b) {
    if (a->getResultType() != b->getResultType()) return a->getResultType() < b->getResultType();
    return a->getTalentType() > b->getTalentType();
}

// ---- The grid

void KVZoneBaseRoller::buildTalentGrid(const std::string& noTalentsText) {
    // The layout must be computed and m_panelLayer built before this runs, since both are used
    // without a check.
    const CCSize panel = m_layout.panelSize;
    const CCPoint left = m_layout.leftPanelOrigin;
    const CCPoint right = m_layout.rightPanelOrigin;
    const bool compact = isCompactLayout(15);
    CCSize view;
    CCPoint position;
    if (compact) {
        // The compact grid runs across both panels, starting 288 points right of the left panel's
        // edge; the clamp below cuts off what would leave the screen.
        view = CCSize(2 * panel.width - 2 * 48 + 100, panel.height - 2 * 36);
        position = CCPoint(left.x + 48 + 240, right.y + 36);
    } else {
        view = CCSize(panel.width - 96, panel.height - 72);
        position = CCPoint(right.x + 48, right.y + 36);
    }
    // The grid stays inside the screen whatever the layout left it.
    view.width = std::max(kTalentCell, std::min(view.width, getContentSize().width - position.x - 20));
    view.height = std::max(kTalentCell, view.height);
    // Only whole cells count: a view 632 wide gives 5 columns. The clamp above keeps the width at
    // one cell or more.
    const int columns = std::max(1, static_cast<int>(view.width / kTalentCell));
    m_talentGrid = KVEGridView::create(this, view, columns, CCSize(kTalentCell, kTalentCell), 2, m_talentCount);
    m_talentGrid->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    m_talentGrid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    m_talentGrid->setDelegate(this);
    m_talentGrid->setPosition(position);
    m_panelLayer->addChildWithZ(m_talentGrid, 2);
    // Cells are asked for through itemForIndex on this screen, where talentAt copes with talents
    // that have not been set yet.
    m_talentGrid->reloadData();

    const float wrap = compact ? panel.width : panel.width - 156;
    m_noTalentsLabel = label(noTalentsText.c_str(), -1, kKWGFontBody, wrap);
    m_noTalentsLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_noTalentsLabel->setPosition(compact ? CCPoint(getContentSize().width / 2, right.y + panel.height / 2)
                                          : CCPoint(right.x + panel.width / 2 - 24, right.y + panel.height / 2));
    // Hidden until showReadyTalents finds that no talent is left to show.
    m_noTalentsLabel->setVisible(false);
    m_panelLayer->addChildWithZ(m_noTalentsLabel, 3);
}

// The count is kept apart from the array, so set both before calling. An index past the end of the
// array gets a cell without a talent instead of a bad read.
void KVZoneBaseRoller::reloadTalents() {
    m_talentGrid->setItemCount(m_talentCount);
    m_talentGrid->reloadData();
}

// Gathers usability per type over the full list, then walks it backwards so that the first talent
// met of a type is the last one read. Reading types 4, 7, 4 keeps the 7 and the second 4, which
// carries a count of 2.
void KVZoneBaseRoller::showReadyTalents(engine::CCArray* read, bool hideMissionTalents) {
    std::vector<KVETalentModel*> talents;
    for (unsigned int i = 0; read != nullptr && i < read->count(); ++i) {
        talents.push_back(static_cast<KVETalentModel*>(read->objectAtIndex(i)));
    }
    KVMapShipSprite* ship = m_map != nullptr ? m_map->getShipSprite() : nullptr;
    const int shipId = ship != nullptr && ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
    std::map<int, bool> usable;  // by talent type; once usable, always
    for (KVETalentModel* talent : talents) {
        const int type = talent->getTalentType();
        bool pilots = talent->getReqCraftType() == 0;
        // The database is asked for the pilot's craft only if the holder is aboard; a wing talent
        // whose holder is not found counts as not usable.
        if (!pilots && ship != nullptr && ship->findCrewMember(talent->getGameCharacterId()) != nullptr) {
            pilots = getGameDb()->readGameSmallCraftTypeByPilot(shipId, talent->getGameCharacterId()) ==
                     talent->getReqCraftType();
        }
        // One able holder makes the whole stack usable, even if the talent kept for the type
        // belongs to someone else.
        usable[type] = usable[type] || pilots;
    }
    std::map<int, int> counts;
    std::vector<KVETalentModel*> kept;
    for (auto it = talents.rbegin(); it != talents.rend(); ++it) {
        // Counting comes before the hiding test, and the count also tells whether this is the
        // type's first talent in the backward walk.
        const int seen = ++counts[(*it)->getTalentType()];
        const bool hidden = hideMissionTalents && (*it)->getResultType() == kTalentMissionResult;
        if (seen == 1 && !hidden) kept.insert(kept.begin(), *it);
    }
    for (KVETalentModel* talent : kept) {
        talent->setStackCount(counts[talent->getTalentType()]);
        talent->setUsable(usable[talent->getTalentType()]);
    }
    // At most one talent per type is kept, so no two compare as equal and the order is fully
    // determined.
    std::stable_sort(kept.begin(), kept.end(), &KVZoneBaseRoller::compareTalents);
    engine::CCArray* list = engine::CCArray::create();
    for (KVETalentModel* talent : kept) list->addObject(talent);
    setTalents(list);
    // Array and count must both be in place before reloadTalents, which rebuilds the cells from
    // them.
    m_talentCount = static_cast<int>(kept.size());
    reloadTalents();
    m_noTalentsLabel->setVisible(kept.empty());
}

// Returns null for an index out of range, including the -1 of no selection, so callers pass
// indices unchecked and test the result. The talent stays owned by m_talents.
KVETalentModel* KVZoneBaseRoller::talentAt(int index) {
    if (m_talents == nullptr || index < 0 || index >= static_cast<int>(m_talents->count())) return nullptr;
    return static_cast<KVETalentModel*>(m_talents->objectAtIndex(static_cast<unsigned int>(index)));
}

// A table cell is a whole row of the grid: as wide as the view and one item high.
CCSize KVZoneBaseRoller::gridRowSize(KVEGridView* grid) {
    return CCSize(grid->getViewSize().width, grid->getItemSize().height);
}

CCSize KVZoneBaseRoller::cellSizeForTable(engine::extension::CCTableView* table) {
    auto* grid = dynamic_cast<KVEGridView*>(table);
    return grid != nullptr ? gridRowSize(grid) : CCSize(kTalentCell, kTalentCell);
}

// The grid callbacks only forward to the virtual talent methods, which is where a subclass changes
// the behaviour.
engine::CCNode* KVZoneBaseRoller::itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) {
    return talentCellAtIndex(grid, index, node);
}

// Takes either null, for a new cell, or a recycled node that may still show another talent;
// whatever depends on the talent is therefore set again on each call.
engine::CCNode* KVZoneBaseRoller::talentCellAtIndex(KVEGridView*, int index, engine::CCNode* node) {
    KVETalentModel* talent = talentAt(index);
    if (talent == nullptr) return node != nullptr ? node : engine::CCNode::create();
    if (node == nullptr) {
        node = engine::CCNode::create();
        node->setContentSize(CCSize(kTalentCell, kTalentCell));
    }
    const std::string icon = talent->iconPath();
    const bool usable = talent->getUsable();
    // With nothing selected the cells are fully opaque; otherwise those around the selected one
    // are dimmed to 156 of 255.
    const GLubyte opacity = m_selectedTalentIndex == -1 || m_selectedTalentIndex == index ? 255 : kTalentDimmed;
    // The coloured and the grey picture are both rebuilt and just one is visible. The old one is
    // removed before the new frame is looked up, so a missing frame cannot leave the previous
    // talent's icon behind.
    for (int tag : {kTalentIconTag, kTalentGreyIconTag}) {
        node->removeChildByTag(tag, true);
        CCSprite* picture = CCSprite::createWithSpriteFrameName(icon.c_str());
        if (picture == nullptr) continue;
        picture->setAnchorPoint(CCPoint(0, 0));
        picture->setPosition(CCPoint(5, 5));
        picture->setOpacity(opacity);
        const bool grey = tag == kTalentGreyIconTag;
        // If no shader was built, the picture of an unusable talent is shown in its normal
        // colours.
        if (grey && m_grayscaleShader != nullptr) picture->setShaderProgram(m_grayscaleShader);
        picture->setVisible(grey ? !usable : usable);
        node->addChild(picture, 1, tag);
    }
    char stack[16];
    std::snprintf(stack, sizeof stack, "x%d", talent->getStackCount());
    // The count label is made once per node and afterwards only gets new text.
    auto* count = dynamic_cast<engine::CCLabelBMFont*>(node->getChildByTag(kTalentStackTag));
    if (count == nullptr) {
        count = label(stack, kTalentStackTag, kKVFontBodyGold, 0);
        count->setAnchorPoint(CCPoint(1, 0));
        count->setPosition(CCPoint(103, 7));
        node->addChildWithZ(count, 2);
    }
    count->setString(stack);
    return node;
}

void KVZoneBaseRoller::itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) {
    talentTouched(grid, cell, index);
}

void KVZoneBaseRoller::itemAltTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) {
    talentAlternateTouched(grid, cell, index);
}

void KVZoneBaseRoller::itemPressed(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index,
                                   const CCPoint& point) {
    talentPressed(grid, cell, index, point);
}

void KVZoneBaseRoller::itemReleased(KVEGridView* grid, engine::extension::CCTableViewCell* cell) {
    talentReleased(grid, cell);
}

void KVZoneBaseRoller::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVZoneBaseRoller::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// ---- Selection

void KVZoneBaseRoller::talentTouched(KVEGridView*, engine::extension::CCTableViewCell*, int index) {
    // Once a card is drawn the selection can no longer change.
    if (m_cardDrawn) return;
    KVETalentModel* talent = talentAt(index);
    if (talent == nullptr) return;
    // A second touch on the selected talent takes the selection back, which also returns the draw
    // button.
    if (index == m_selectedTalentIndex) {
        setRiskCardSelectors(false);
        clearTalentSelection();
        playSfx20();
        return;
    }
    if (talent->getUsable()) {
        playSfx1();
        // With a talent selected the player goes on by touching a marked risk card, whose face
        // calls useTalentOnCard. Drawing is possible again after clearTalentSelection.
        m_drawButton->setVisible(false);
        m_selectedTalentIndex = index;
        setSelectedTalent(talent);
        setRiskCardSelectors(true);
        // The reload must follow the new index, as the cells read it to decide which of them are
        // dimmed.
        m_talentGrid->reloadData();
        return;
    }
    // A refused talent leaves an earlier selection as it was. showReadyTalents marks only talents
    // with a craft type as unusable, so there is a craft to name here.
    playSfx24();
    char text[160];
    std::snprintf(text, sizeof text, "This Talent requires its crew member to be assigned to a %s.",
                  smallCraftTypeName(talent->getReqCraftType()));
    sayRefusal(text);
}

// The marks on the risk cards are not touched here; talentTouched turns them off separately with
// setRiskCardSelectors. The index is reset before the reload so that the cells return to full
// opacity.
void KVZoneBaseRoller::clearTalentSelection() {
    setSelectedTalent(nullptr);
    m_selectedTalentIndex = -1;
    m_talentGrid->reloadData();
    m_drawButton->setVisible(true);
}

// Shows or hides the selector on faces whose card has a negative grade value. For a hand of 3, -2,
// 0, -5, 1 these are slots 2 and 4. A slot whose face has not been built is skipped.
void KVZoneBaseRoller::setRiskCardSelectors(bool on) {
    for (int slot = 1; slot <= 5 && m_hand != nullptr && slot <= static_cast<int>(m_hand->count()); ++slot) {
        auto* card = static_cast<KVEExplorerResultModel*>(m_hand->objectAtIndex(static_cast<unsigned int>(slot - 1)));
        if (card->getGradeValue() >= 0) continue;
        engine::CCNode* menu = getChildByTag(slot);
        // The slot tag is used twice, first for the menu on the screen and then for the face
        // inside it, as buildCardFace set them.
        engine::CCNode* face = menu != nullptr ? menu->getChildByTag(slot) : nullptr;
        engine::CCNode* selector = face != nullptr ? face->getChildByTag(kKVRollerSelectorTag) : nullptr;
        if (selector != nullptr) selector->setVisible(on);
    }
}

// Without a consult box, a ship or a working crew member the refusal is silently dropped.
void KVZoneBaseRoller::sayRefusal(const std::string& text) {
    KVMapShipSprite* ship = m_map != nullptr ? m_map->getShipSprite() : nullptr;
    if (m_barkBox == nullptr || ship == nullptr) return;
    KVEGameCharacterModel* speaker = ship->pickRandomWorkingCrew();
    if (speaker != nullptr) m_barkBox->speak(speaker, text, true);
}

// ---- Hovers

engine::CCNode* KVZoneBaseRoller::buildTalentHover(KVETalentModel* talent) {
    // The finished hover has no parent yet; showTalentHover places it and adds it to the screen.
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setWidth(600);
    layout->setSpacing(5);
    layout->addNode(label(talent->getTalentName().c_str(), -1, kKWGFontTitle, 600));
    KVMapShipSprite* ship = m_map != nullptr ? m_map->getShipSprite() : nullptr;
    KVEGameCharacterModel* holder = ship != nullptr ? ship->findCrewMember(talent->getGameCharacterId()) : nullptr;
    KWGDataDb* data = getDataDb();
    KVEEffectModel* effect = data != nullptr ? data->readEffect(talent->getEffect()) : KVEEffectModel::create();
    KVEEffectModel* target =
        data != nullptr ? data->readEffect(std::abs(talent->getTargetEffect())) : KVEEffectModel::create();
    // The sign of the target effect is dropped for the lookup above, so -12 reads effect 12. The
    // holder may be null here, when there is no ship or the crew member is not found.
    layout->addNode(label(talentDescription(talent, holder, effect, target, KVEWeaponModel::create()).c_str(), -1,
                          kKWGFontBody, 600));
    char text[256];
    if (talent->getReqCraftType() != 0) {
        std::snprintf(text, sizeof text,
                      "Wing Talents require that the crew member is assigned to a specific type of small craft. This "
                      "Talent requires the crew is assigned to a %s.",
                      smallCraftTypeName(talent->getReqCraftType()));
        layout->addNode(textArea(text, -1, kKWGFontSmallWhite, 0, "icon_prop_smallcraft.png", 570));
    }
    if (talent->getCooldown() > 0) {
        std::snprintf(text, sizeof text, "Goes on Cooldown for %d turns.", talent->getCooldown());
        layout->addNode(label(text, -1, kKWGFontBody, 600));
    }
    const float layoutHeight = static_cast<float>(layout->getTotalHeight());
    engine::CCNode* hover = engine::CCNode::create();
    // The text area counts as at least 120 high to leave room for the icon, with 20 points added
    // at each end: text 90 high gives a hover of 160, text 200 high one of 240.
    const float height = std::max(layoutHeight, 120.0f) + 40;
    hover->setContentSize(CCSize(kTalentHoverWidth, height));
    // The text column starts right of the icon at 120 and is 600 wide, which leaves 20 of the 740
    // points at the right.
    layout->setPosition(CCPoint(120, std::max(layoutHeight, 120.0f) + 20));
    hover->addChildWithZ(layout, 5);
    if (CCSprite* icon = CCSprite::createWithSpriteFrameName(talent->iconPath().c_str())) {
        icon->setAnchorPoint(CCPoint(0, 1));
        icon->setPosition(CCPoint(10, std::max(layoutHeight, 110.0f) + 10));
        hover->addChildWithZ(icon, 5);
    }
    engine::extension::CCScale9Sprite* box =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_3.png");
    box->setContentSize(hover->getContentSize());
    box->setAnchorPoint(CCPoint(0, 0));
    hover->addChildWithZ(box, 0);
    return hover;
}

// Puts the hover at the given point and, with dismissBlock, lays an invisible button over the
// screen so that a touch anywhere closes it. Only one hover is meant to be up at a time, since
// they share a tag.
void KVZoneBaseRoller::showTalentHover(engine::CCNode* hover, const CCPoint& anchor, const CCPoint& at,
                                       bool dismissBlock) {
    dismissTalentHover(nullptr);
    hover->setAnchorPoint(anchor);
    hover->setPosition(at);
    hover->setTag(kKVRollerHoverTag);
    addChildWithZ(hover, 30);
    m_talentHover = hover;
    // A hover shown while a talent is held down goes away with talentReleased and needs no block;
    // the others stay until they are dismissed.
    if (!dismissBlock) return;
    const CCSize size = getContentSize();
    engine::CCMenuItemSprite* block =
        menuItemFromFrame("block", this, menu_selector(KVZoneBaseRoller::dismissTalentHover), -1, true);
    // The block's frame is stretched to the size of the screen, whatever its own size; the lower
    // bound of 1 avoids dividing by zero.
    block->setScaleX(size.width / std::max(block->getContentSize().width, 1.0f));
    block->setScaleY(size.height / std::max(block->getContentSize().height, 1.0f));
    block->setOpacity(0);
    engine::CCMenu* menu = engine::CCMenu::create(block, nullptr);
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    // Lower priorities receive touches first, so the block takes them before the card menus at
    // priority 0. It lies at z 29, just beneath the hover.
    menu->setTouchPriority(-292);
    menu->setTag(kKVRollerDismissTag);
    addChildWithZ(menu, 29);
}

void KVZoneBaseRoller::talentPressed(KVEGridView*, engine::extension::CCTableViewCell*, int index,
                                     const CCPoint& location) {
    KVETalentModel* talent = talentAt(index);
    if (talent == nullptr) return;
    engine::CCNode* hover = buildTalentHover(talent);
    CCPoint at = convertToNodeSpace(location);
    const float width = getContentSize().width;
    // A hover that would cross the right edge is moved back to end 50 points before it: on a
    // screen 1024 wide a press at 500 puts it at 234.
    if (at.x + kTalentHoverWidth > width) at.x = width - kTalentHoverWidth - 50;
    showTalentHover(hover, CCPoint(0, 0), at, false);
}

void KVZoneBaseRoller::talentReleased(KVEGridView*, engine::extension::CCTableViewCell*) {
    // The pointer is cleared along with the removal because the screen owned the hover and the
    // node may be gone afterwards.
    if (m_talentHover != nullptr) {
        m_talentHover->removeFromParentAndCleanup(true);
        m_talentHover = nullptr;
    }
}

void KVZoneBaseRoller::showSelectedTalentInfo(engine::CCObject*) {
    dismissTalentHover(nullptr);
    // With nothing selected the index is -1 and talentAt gives null, so the call only closes an
    // open hover.
    KVETalentModel* talent = talentAt(m_selectedTalentIndex);
    if (talent == nullptr) return;
    showTalentHover(buildTalentHover(talent), CCPoint(0.5f, 0), CCPoint(getContentSize().width / 2, 120), true);
}

// Shows the information without selecting the talent, so it also works for unusable talents and
// after a card has been drawn.
void KVZoneBaseRoller::talentAlternateTouched(KVEGridView*, engine::extension::CCTableViewCell*, int index) {
    KVETalentModel* talent = talentAt(index);
    if (talent == nullptr) return;
    showTalentHover(buildTalentHover(talent), CCPoint(0.5f, 0),
                    CCPoint(getContentSize().width / 2, m_layout.leftPanelOrigin.y + 150), true);
}

// The sender is not read, so this serves both as the block's menu handler and as a direct call
// with nullptr.
void KVZoneBaseRoller::dismissTalentHover(engine::CCObject*) {
    removeChildByTag(kKVRollerHoverTag, true);
    removeChildByTag(kKVRollerDismissTag, true);
    if (m_talentHover != nullptr) {
        m_talentHover->removeFromParentAndCleanup(true);
        m_talentHover = nullptr;
    }
}
