/*
 * Shows one crew member's talents, learned ones first and then those on offer, with a pane that
 * explains the selected talent, trains it or resets them all. Everything rests on readRows, which
 * builds the rows and, through appendEffects, parallel arrays of effects and weapons that the text
 * and drawing methods index by row number. A character id of -1 marks a talent not yet learned.
 * Training marks its row in place, whereas retraining and the show-all toggle read the rows again
 * and clear the selection. Training and retraining also adjust the ship's count of crew with
 * unspent points.
 */
#include "game/crew/KVStatusTalentList.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCGLProgram.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/crew/KVCrewPanelCell.h"
#include "game/crew/KVCrewTalentCounts.h"
#include "game/crew/KVGrayscaleProgram.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// The gray and the coloured icon are two children of one cell, shown one at a time, so the
// grayscale shader can stay on its own sprite when the cell is reused for a learned talent.
constexpr int kTalentTagGrayIcon = 124;
constexpr int kTalentTagIcon = 525;
constexpr int kTalentTagJobIcon = kKVTalentListJobIconTag;
constexpr int kTalentTagBadge = 126;
// The job icon's scale in a row, and the points it keeps above the rank
// line under it.
constexpr float kTalentJobIconScale = 0.85f;
constexpr float kTalentRankGap = 2;
constexpr int kTalentTagName = 201;
constexpr int kTalentTagDescription = kKVTalentListDescriptionTag;
constexpr int kTalentTagSecondLine = 204;
constexpr int kTalentTagRank = 205;
constexpr int kTalentTagAction = 301;
// fillRangefinder also computes tags 801 to 808 for the crew positions and 902 to 906 for the ship
// ranges, so new parts of a cell must stay clear of those numbers.
constexpr int kTalentTagRangefinder = 800;
constexpr int kTalentTagAreaMarker = 701;
constexpr int kTalentTagToggleLabel = 1000;

std::string talentFormat(const char* format, const std::string& a) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a.c_str());
    return buffer;
}

std::string talentFormat(const char* format, int a) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

// Tells from which catalogue a talent's effect ids are read: ship effects for these kinds, crew
// effects for the rest. appendEffects and descriptionText both ask it, so a row is described from
// the arrays that hold its real effects and not from those given a blank one.
bool isShipTalentKind(int actionType) {
    return actionType == -2 || actionType == 28 || actionType == 77 || actionType == KVTalentIds::kFlightPlanAction ||
           actionType == KVTalentIds::kXenoBoardingVictoryAction;
}

bool isCardGameKind(int actionType) {
    return actionType == 51 || actionType == 53 || actionType == 55 || actionType == 57 || actionType == 79 ||
           actionType == KVTalentIds::kSalvageCardAction;
}

// A sprite of a sheet frame, or an empty sprite when the sheet lacks it.
CCSprite* talentSprite(const std::string& frame) {
    if (engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str()) != nullptr) {
        return CCSprite::createWithSpriteFrameName(frame.c_str());
    }
    return CCSprite::create();
}

void talentSetFrame(CCNode* node, const std::string& frame) {
    auto* sprite = dynamic_cast<CCSprite*>(node);
    engine::CCSpriteFrame* picture =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str());
    if (sprite != nullptr && picture != nullptr) {
        sprite->setDisplayFrame(picture);
    }
}

// A child of cell with the tag, made by make the first time.
}  // namespace

// Creation ----------------------------------------------------------------------

KVStatusTalentList* KVStatusTalentList::create(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    auto* list = new KVStatusTalentList();
    if (list->init(member, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

KVStatusTalentList::~KVStatusTalentList() {
    for (engine::CCObject* owned :
         {static_cast<engine::CCObject*>(m_jobs), static_cast<engine::CCObject*>(m_effects),
          static_cast<engine::CCObject*>(m_targetEffects), static_cast<engine::CCObject*>(m_shipEffects),
          static_cast<engine::CCObject*>(m_shipTargetEffects), static_cast<engine::CCObject*>(m_weapons),
          static_cast<engine::CCObject*>(m_weaponEffect), static_cast<engine::CCObject*>(m_grayscale)}) {
        if (owned != nullptr) {
            owned->release();
        }
    }
}

bool KVStatusTalentList::init(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    if (!initPanel(member, regionMap)) {
        return false;
    }
    m_grayscale = KVGrayscaleProgram::create();
    if (m_grayscale != nullptr) {
        m_grayscale->retain();
    }
    // The preference is stored as the presence of a state row: an id of -1 means none was found,
    // and then all talents are shown. It has to be known before readRows, which picks its query by
    // m_showAll.
    m_showAll = getGameDb()->readGameState(kKVTalentListTrainableOnlyState)->getId() == -1;
    readRows(true);
    buildPanel(titleText(), 116, 140);
    buildDetailPane(-1);
    return true;
}

// Rows --------------------------------------------------------------------------

void KVStatusTalentList::readRows(bool withWeaponEffect) {
    // Reads learned talents, then offered ones, and rebuilds the arrays that run parallel to the
    // rows. The old arrays must be released and new ones created before the loop, since
    // appendEffects only appends. Index 4 in m_effects, m_weapons or m_craftMet then belongs to
    // row 4, a rule that descriptionText, secondLineText and fillRangefinder rely on.
    KWGGameDb* gameDb = getGameDb();
    const int id = m_member->getId();
    CCArray* rows = CCArray::create();
    rows->addObjectsFromArray(gameDb->readGameTalents(id));
    // With m_showAll the offer includes talents whose job rank the member has not reached;
    // isTrainable sorts those out later.
    CCArray* offered = m_showAll ? gameDb->readTalentsAvailableAnyLevel(id) : gameDb->readTalentsAvailable(id);
    for (unsigned int i = 0; offered != nullptr && i < offered->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(offered->objectAtIndex(i));
        talent->setGameCharacterId(-1);
        // Lies far enough back that an offered talent does not read as on cooldown: at turn 10
        // with a cooldown of 20, secondLineText compares -10 with -1000 and reports it ready.
        talent->setTalentUsedTurn(-1000);
        rows->addObject(talent);
    }
    CCArray* jobs = gameDb->readJobsActive(id);
    for (auto** slot : {&m_jobs, &m_effects, &m_targetEffects, &m_shipEffects, &m_shipTargetEffects, &m_weapons}) {
        if (*slot != nullptr) {
            (*slot)->release();
        }
        *slot = nullptr;
    }
    replaceRows(rows);
    m_jobs = jobs != nullptr ? jobs : CCArray::create();
    m_jobs->retain();
    for (auto** slot : {&m_effects, &m_targetEffects, &m_shipEffects, &m_shipTargetEffects, &m_weapons}) {
        *slot = CCArray::create();
        (*slot)->retain();
    }
    // Rows that ask for no craft count as met. The others are compared with the type of craft this
    // member is assigned to as pilot, and secondLineText reports a mismatch.
    m_craftMet.assign(static_cast<size_t>(m_rowCount), true);
    for (int i = 0; i < m_rowCount; ++i) {
        appendEffects(rowAt(i));
        KVETalentModel* talent = rowAt(i);
        if (talent->getReqCraftType() != 0) {
            m_craftMet[static_cast<size_t>(i)] =
                talent->getReqCraftType() ==
                gameDb->readGameSmallCraftTypeByPilot(m_member->getGameShipId(), m_member->getGameCharacterId());
        }
    }
    // The primary weapon's effect belongs to a full read alone; reloadTalents skips it, as listing
    // other talents does not change the weapon. A missing weapon or an effect id below 1 gives a
    // blank effect, so the field is not null once init has run.
    if (withWeaponEffect) {
        if (m_weaponEffect != nullptr) {
            m_weaponEffect->release();
        }
        KVEWeaponModel* weapon = m_member->getWeapon1();
        KVEEffectModel* effect =
            weapon != nullptr && weapon->getEffectId() >= 1 ? getDataDb()->readEffect(weapon->getEffectId()) : nullptr;
        m_weaponEffect = effect != nullptr ? effect : KVEEffectModel::create();
        m_weaponEffect->retain();
    }
}

// Appends exactly one object to each of the five arrays, a blank one where the talent has none, so
// that they stay in step with the rows. Leaving out an append in either branch would shift the
// data of all later rows by one.
void KVStatusTalentList::appendEffects(KVETalentModel* talent) {
    KWGDataDb* dataDb = getDataDb();
    engine::CCObject* weapon = nullptr;
    if (isShipTalentKind(talent->getActionType())) {
        // The sign of an id plays no part in the lookup: -12 and 12 both read effect 12.
        KVEShipEffectModel* effect = dataDb->readShipEffect(std::abs(talent->getEffect()));
        KVEShipEffectModel* target = dataDb->readShipEffect(std::abs(talent->getTargetEffect()));
        m_shipEffects->addObject(effect != nullptr ? effect : KVEShipEffectModel::create());
        m_shipTargetEffects->addObject(target != nullptr ? target : KVEShipEffectModel::create());
        m_effects->addObject(KVEEffectModel::create());
        m_targetEffects->addObject(KVEEffectModel::create());
    } else {
        KVEEffectModel* effect = dataDb->readEffect(std::abs(talent->getEffect()));
        KVEEffectModel* target = dataDb->readEffect(std::abs(talent->getTargetEffect()));
        m_effects->addObject(effect != nullptr ? effect : KVEEffectModel::create());
        m_targetEffects->addObject(target != nullptr ? target : KVEEffectModel::create());
        m_shipEffects->addObject(KVEShipEffectModel::create());
        m_shipTargetEffects->addObject(KVEShipEffectModel::create());
        // A weapon named by the talent wins. Otherwise a crew combat talent (-1) takes the one the
        // member's weaponForTalent returns, and other kinds have none.
        if (talent->getWeapon() >= 1) {
            weapon = dataDb->readWeapon(talent->getWeapon());
        } else if (talent->getActionType() == -1) {
            weapon = m_member->weaponForTalent(talent, *dataDb);
        }
    }
    // A plain object stands for "no weapon" so the array stays aligned.
    m_weapons->addObject(weapon != nullptr ? weapon : KVEEffectModel::create());
}

KVETalentModel* KVStatusTalentList::rowAt(int row) {
    return static_cast<KVETalentModel*>(rowObject(row));
}

void KVStatusTalentList::reloadTalents() {
    readRows(false);
    m_table->reloadData();
}

// The level's talent value is a running total: at a level worth 6 with 4 talents known, 2 points
// are left.
int KVStatusTalentList::pointsLeft() const {
    return m_member->getCurrentLevel()->getTalent() - m_member->getTalentCount();
}

// The price depends on difficulty and member level alone, not on how many talents are reset. The
// const_cast is there because getGameData is called on a non-const list.
int KVStatusTalentList::retrainCost() const {
    return talentRetrainCost(const_cast<KVStatusTalentList*>(this)->getGameData()->getDifficult(),
                             m_member->getLevel());
}

std::string KVStatusTalentList::titleText() const {
    const std::string name = m_member->getDisplayName();
    const int points = pointsLeft();
    if (points > 0) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%s's Talents (%d Pt to Spend)", name.c_str(), points);
        return buffer;
    }
    return talentFormat("%s's Talents", name);
}

std::string KVStatusTalentList::descriptionText(int row) {
    KVETalentModel* talent = rowAt(row);
    if (talent == nullptr) {
        return "";
    }
    const auto index = static_cast<unsigned int>(row);
    if (isShipTalentKind(talent->getActionType())) {
        return talentEffectText(talent, static_cast<KVEShipEffectModel*>(m_shipEffects->objectAtIndex(index)),
                                static_cast<KVEShipEffectModel*>(m_shipTargetEffects->objectAtIndex(index)));
    }
    // A row without a weapon holds a blank effect model in m_weapons, which dynamic_cast turns
    // into null; a static_cast would pass it off as a weapon. Talents that name no weapon are
    // described with the member's primary one.
    KVEWeaponModel* weapon = talent->getWeapon() >= 1 ? dynamic_cast<KVEWeaponModel*>(m_weapons->objectAtIndex(index))
                                                      : m_member->getWeapon1();
    return talentDescription(talent, m_member, static_cast<KVEEffectModel*>(m_effects->objectAtIndex(index)),
                             static_cast<KVEEffectModel*>(m_targetEffects->objectAtIndex(index)), weapon);
}

std::string KVStatusTalentList::secondLineText(int row) {
    KVETalentModel* talent = rowAt(row);
    if (talent == nullptr) {
        return "";
    }
    // The first matching case wins. Crew combat talents show an initiative cost and On Init
    // talents a fixed sentence, so cooldowns are worked out for the remaining kinds only, and an
    // unmet craft is reported before any cooldown.
    const int action = talent->getActionType();
    if (action == -1) {
        return talent->initiativeCostText(
            dynamic_cast<KVEWeaponModel*>(m_weapons->objectAtIndex(static_cast<unsigned int>(row))), false);
    }
    if (action == 29) {
        return m_compact ? "One On Init Talent fires each combat turn"
                         : "One team member's On Init Talent activates at the start of each combat turn";
    }
    if (talent->getReqCraftType() != 0 && !m_craftMet[static_cast<size_t>(row)]) {
        return talentFormat("Talent cannot be used, pilot must be assigned to a %s craft",
                            std::string(smallCraftTypeName(talent->getReqCraftType())));
    }
    const int turn = getGameData()->getTurn();
    const int cooldown = talent->getCooldown();
    // A talent used at turn 50 with a cooldown of 20 shows 50 + 20 - 60 = 10 remaining at turn 60.
    // At turn 70 the test compares 50 with 50, which is no longer less, and the talent is ready.
    if (turn - cooldown < talent->getTalentUsedTurn()) {
        return talentFormat("On Cooldown (%s remaining)",
                            std::string(formatDuration(talent->getTalentUsedTurn() + cooldown - turn, false)));
    }
    if (cooldown == 0) {
        return "Ready! (No Cooldown)";
    }
    return talentFormat("Ready! (%s Cooldown)", std::string(formatDuration(cooldown, false)));
}

// Needs a talent not yet learned, a point to spend and one held job of the talent's type at or
// above the asked rank: rank 5 in the right job opens a rank 5 talent but not a rank 8 one. The
// rank has to be tested because the show-all list holds talents above it.
bool KVStatusTalentList::isTrainable(int row) {
    KVETalentModel* talent = rowAt(row);
    if (talent == nullptr || talent->getGameCharacterId() != -1 || pointsLeft() <= 0) {
        return false;
    }
    for (unsigned int i = 0; i < m_jobs->count(); ++i) {
        auto* job = static_cast<KVEJobModel*>(m_jobs->objectAtIndex(i));
        if (job->getJobType() == talent->getJobType() && job->getJobLevel() >= talent->getJobLevelData()) {
            return true;
        }
    }
    return false;
}

// Table -------------------------------------------------------------------------

void KVStatusTalentList::fillCell(engine::extension::CCTableViewCell* cell, int index) {
    // The table reuses its cells, so visibility, frames, texts and scales are set again for the
    // row at hand; the make functions passed to part supply only the bare node.
    KVETalentModel* talent = rowAt(index);
    if (talent == nullptr) {
        return;
    }
    const float w = static_cast<float>(m_cellWidth);
    const float h = static_cast<float>(m_cellHeight);
    // On a compact panel the lower parts move up by 24, which keeps the rank, the action label and
    // the rangefinder above the second line, whose top is at 24.
    const float lift = m_compact ? 24.0f : 0.0f;
    const bool learned = talent->getGameCharacterId() != -1;
    const int action = talent->getActionType();
    KVCrewPanelCell::part(cell, kKWGTagRowBackground, -2, [&] { return rowBackground(w, h); });
    KVCrewPanelCell::part(cell, kKWGTagRowHighlight, -1, [&] {
        return rowHighlight(w, h, false);
    })->setVisible(index == m_selectedRow);

    for (int tag : {kTalentTagGrayIcon, kTalentTagIcon}) {
        CCNode* icon = KVCrewPanelCell::part(cell, tag, 1, [] { return CCSprite::create(); });
        talentSetFrame(icon, talent->iconPath());
        icon->setAnchorPoint(CCPoint(0, 1));
        icon->setPosition(CCPoint(4, h - 2));
        icon->setVisible(tag == kTalentTagIcon ? learned : !learned);
        if (tag == kTalentTagGrayIcon && m_grayscale != nullptr) {
            static_cast<CCSprite*>(icon)->setShaderProgram(m_grayscale);
        }
    }
    CCNode* badge = KVCrewPanelCell::part(cell, kTalentTagBadge, 2, [] { return CCSprite::create(); });
    talentSetFrame(badge, action == -2 ? "talent_badge_shipcombat.png" : "talent_badge_crewcombat.png");
    badge->setAnchorPoint(CCPoint(0, 1));
    badge->setPosition(CCPoint(4, h - 2));
    badge->setVisible(action == -2 || action == -1 || action == 29);
    auto* jobIcon =
        static_cast<CCSprite*>(KVCrewPanelCell::part(cell, kTalentTagJobIcon, 1, [] { return CCSprite::create(); }));
    talentSetFrame(jobIcon, getDataDb()->readJobConfigIcon(talent->getJobType()));
    // The full scale is restored before the icon's box is measured below, because the end of this
    // method may have shrunk the icon for an earlier row.
    jobIcon->setScale(kTalentJobIconScale);
    jobIcon->setAnchorPoint(CCPoint(1, 1));
    jobIcon->setPosition(CCPoint(w - 14, h - 8));
    jobIcon->setOpacity(learned ? 255 : 128);

    struct TextPart {
        int tag;
        std::string text;
        const char* font;
        float width;
        CCPoint anchor;
        CCPoint position;
        float scale;
    };
    // The description ends short of the job icon, however wide its picture.
    const CCPoint descriptionAt = m_compact ? CCPoint(116, 110) : CCPoint(122, 86);
    // The tighter of two limits applies. On a larger panel with w = 600 the fixed limit is 400; a
    // job picture 100 wide is drawn 85 wide, so its left edge is at 586 - 85 = 501 and leaves 501
    // - 6 - 122 = 373, which is used.
    const float descriptionWidth =
        std::min(m_compact ? w - 188 : w - 200, jobIcon->boundingBox().getMinX() - 6 - descriptionAt.x);
    // These three kinds draw markers on the rangefinder, which lies where the label would stand,
    // so their label is blank.
    const char* actionLabel =
        (action == -2 || action == -1 || action == KVTalentIds::kFlightPlanAction) ? "" : talentActionTypeLabel(action);
    const TextPart parts[] = {
        {kTalentTagName, talent->getTalentName(), kKWGFontTitle, w - 190, CCPoint(0, 1),
         m_compact ? CCPoint(112, 134) : CCPoint(118, 110), 1.0f},
        {kTalentTagDescription, descriptionText(index), kKWGFontSmallBlue, descriptionWidth, CCPoint(0, 1),
         descriptionAt, 1.0f},
        {kTalentTagSecondLine, secondLineText(index), kKWGFontSmallWhite, w - 200, CCPoint(0.5f, 1),
         CCPoint(static_cast<float>(static_cast<int>(w) / 2), 24), 1.0f},
        {kTalentTagRank, talentFormat("  Req \nRank %d", talent->getJobLevelData()), kKWGFontSmallBlue, 0,
         CCPoint(0.5f, 0), CCPoint(w - 38, 10 + lift), 1.0f},
        {kTalentTagAction, actionLabel, kKWGFontSmallBlue, 0, CCPoint(0.5f, 0), CCPoint(54, 2 + lift), 0.9f},
    };
    for (const TextPart& part : parts) {
        auto* text = static_cast<CCLabelBMFont*>(
            KVCrewPanelCell::part(cell, part.tag, 3, [&] { return label("", -1, part.font, part.width); }));
        // The width is set again on a reused label, as the description's depends on the job icon
        // of the row. Parts with width 0 are left alone.
        if (part.width > 0) {
            text->setWidth(part.width);
        }
        text->setString(part.text.c_str());
        text->setAnchorPoint(part.anchor);
        text->setPosition(part.position);
        text->setScale(part.scale);
    }
    // The job icon stands over the rank it asks for, clear of its lines.
    const float iconTall = jobIcon->getContentSize().height;
    // Measured after the loop above, when the rank label has its text and place. With a row 116
    // high and a rank label reaching up to 60, the room is 116 - 8 - 60 - 2 = 46, and an icon 64
    // tall is drawn at 46 / 64, about 0.72, instead of 0.85.
    const float iconRoom = h - 8 - cell->getChildByTag(kTalentTagRank)->boundingBox().getMaxY() - kTalentRankGap;
    if (iconTall > 0) jobIcon->setScale(std::min(kTalentJobIconScale, iconRoom / iconTall));
    // The description hangs under the name, however tall the title font draws it.
    CCNode* name = cell->getChildByTag(kTalentTagName);
    CCNode* description = cell->getChildByTag(kTalentTagDescription);
    // A name 30 tall with its top at 110 ends at 80, so the description moves down from 86 to 80;
    // a name of 24 or less leaves it in place.
    description->setPositionY(
        std::min(description->getPositionY(), name->getPositionY() - name->getContentSize().height));
    fillRangefinder(cell, talent, index, lift);
}

// Draws where a talent can be used and whom it reaches. Ship kinds use five range markers, crew
// combat talents eight position markers and, for some, an area bar. Markers that do not apply are
// hidden and not just left out, as a reused cell may still carry them from another talent.
void KVStatusTalentList::fillRangefinder(CCNode* cell, KVETalentModel* talent, int index, float lift) {
    const int action = talent->getActionType();
    CCNode* base = KVCrewPanelCell::part(cell, kTalentTagRangefinder, 2, [] { return CCSprite::create(); });
    talentSetFrame(base, action == -1 ? "ui_combat_rangefinder.png" : "ui_combat_rangefinder_empty.png");
    base->setAnchorPoint(CCPoint(0, 0));
    base->setPosition(CCPoint(4, 2 + lift));
    const std::string target = talent->getTargetType();
    // Ship ranges 5 down to 1, left to right.
    for (int i = 0; i < 5; ++i) {
        // i = 0 gives range 5 with tag 906 at x 13, and i = 4 gives range 1 with tag 902 at x 77.
        const int range = 5 - i;
        CCNode* marker = KVCrewPanelCell::part(cell, 906 - i, 3, [] { return CCSprite::create(); });
        const bool shown = action == -2 || action == KVTalentIds::kFlightPlanAction;
        marker->setVisible(shown);
        if (!shown) {
            continue;
        }
        std::string frame = "ui_combat_rangefinder_blue.png";
        // The range test comes first, so a range out of reach is gray whatever the target. With
        // use positions 2 to 4, the markers for 5 and 1 are gray and the three between take the
        // target's colour.
        if (range < talent->getUseMinPos() || range > talent->getUseMaxPos()) {
            frame = "ui_combat_rangefinder_ship_gray.png";
        } else if (target == "SELF_SHIP" || target == "FRIEND_CRAFT" || action == KVTalentIds::kFlightPlanAction) {
            frame = "ui_combat_rangefinder_ship_blue.png";
        } else if (target == "ENEMY_SHIP" || target == "ENEMY_CRAFT") {
            frame = "ui_combat_rangefinder_ship_red.png";
        }
        talentSetFrame(marker, frame);
        marker->setAnchorPoint(CCPoint(0.5f, 0));
        marker->setPosition(CCPoint(static_cast<float>(13 + 16 * i), 1 + lift));
    }
    // Crew positions: the user's 3, 2, 1, 0 then the targets'.
    std::string userFrame = "ui_combat_rangefinder_blue.png";
    std::string targetFrame = "ui_combat_rangefinder_green.png";
    bool friendly = false;
    bool targetsHidden = false;
    bool weaponAttack = false;
    // User positions in range are blue and target positions green unless the target type says
    // otherwise. Friendly targets stay green, a self talent hides the target half and turns the
    // user green, and enemy targets are red.
    if (target == "FRIEND_CREW") {
        friendly = true;
    } else if (target == "TARGET_SELF") {
        userFrame = "ui_combat_rangefinder_green.png";
        friendly = true;
        targetsHidden = true;
    } else if (target == "ENEMY_CREW") {
        targetFrame = "ui_combat_rangefinder_red.png";
        weaponAttack = talent->isWeaponAttack();
    }
    auto* weapon = dynamic_cast<KVEWeaponModel*>(m_weapons->objectAtIndex(static_cast<unsigned int>(index)));
    const float xs[] = {6, 16, 26, 36, 58, 68, 78, 88};
    for (int i = 0; i < 8; ++i) {
        CCNode* marker = KVCrewPanelCell::part(cell, 801 + i, 3, [] { return CCSprite::create(); });
        const bool user = i < 4;
        // The two halves meet at the gap between x 36 and 58. Markers 0 to 3 stand for user
        // positions 3 to 0, so position 0 is next to the gap. Enemy markers 4 to 7 stand for 0 to
        // 3 and mirror that, while friendly targets run 3 to 0 like the user's own line.
        const int position = user ? 3 - i : (friendly ? 7 - i : i - 4);
        const bool shown = action == -1 && (user || !targetsHidden);
        marker->setVisible(shown);
        if (!shown) {
            continue;
        }
        const bool inRange = user ? position >= talent->getUseMinPos() && position <= talent->getUseMaxPos()
                                  : position >= talent->getMinPos() && position <= talent->getMaxPos();
        std::string frame = inRange ? (user ? userFrame : targetFrame) : "ui_combat_rangefinder_gray.png";
        // The cross replaces the range colour, because weapon type 5 cannot fire from position 3
        // nor type 4 from position 0 even if the talent allows it. addActionNotes states the same
        // two rules in words.
        if (user && weaponAttack && weapon != nullptr &&
            ((position == 3 && weapon->getWeaponType() == 5) || (position == 0 && weapon->getWeaponType() == 4))) {
            frame = "ui_combat_rangefinder_crew_x.png";
        }
        talentSetFrame(marker, frame);
        marker->setAnchorPoint(CCPoint(0.5f, 0));
        marker->setPosition(CCPoint(xs[i], 3 + lift));
    }
    CCNode* area = KVCrewPanelCell::part(cell, kTalentTagAreaMarker, 10,
                                         [] { return talentSprite("ui_combat_rangefinder_aoe.png"); });
    const bool areaShown = action == -1 && talent->getTargets() == 2;
    area->setVisible(areaShown);
    if (areaShown) {
        const int from = talent->getMinPos();
        const int to = talent->getMaxPos();
        const bool enemy = target == "ENEMY_CREW";
        // The bar is placed by hand for a given span. Positions 0 to 1 lie left for an enemy (x
        // 67) and right for a friendly target (x 87), since the friendly line is drawn the other
        // way round; 0 to 3 covers the whole half and needs no such choice.
        float x = 65;
        if (from == 0 && to == 3) {
            x = 75;
        } else if (from == 0 && to == 1) {
            x = enemy ? 67 : 87;
        } else if (from == 0 && to == 2) {
            x = enemy ? 72 : 82;
        } else if (from == 2 && to == 3) {
            x = enemy ? 87 : 67;
        }
        // A position adds 0.5 to the scale: a span of two gives 1.0, all four give 2.0.
        area->setScaleX((to - from + 1) * 0.5f);
        area->setScaleY(0.5f);
        area->setAnchorPoint(CCPoint(0.5f, 0));
        area->setPosition(CCPoint(x, 3 + lift));
    }
}

// Detail pane -------------------------------------------------------------------

void KVStatusTalentList::buildDetailPane(int row) {
    // A negative row or one without a talent falls back to the overview, so rowContent and the
    // methods it calls can rely on the talent being there.
    showPaneContent(row < 0 || rowAt(row) == nullptr ? overviewContent() : rowContent(row));
}

void KVStatusTalentList::addNote(KVELinearLayer* pane, const std::string& text, const char* font, int style,
                                 const char* icon) {
    pane->addNode(textArea(text, -1, font, style, icon, m_geometry.paneSize.width - 34));
}

KVELinearLayer* KVStatusTalentList::overviewContent() {
    const float width = m_geometry.paneSize.width;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(label("Talents", -1, kKWGFontTitle, width));
    pane->addNode(
        label("Talents are the unique abilities a crew member can use during all types of ship, ground and "
              "combat operations. The Talents you can train are determined by the rank of your Jobs. At "
              "ranks 1, 5, 8, 11 and 15 you will gain new Talent options.",
              -1, kKWGFontSmallBlue, width));
    pane->addNode(label(m_showAll ? "You are currently viewing all Talents for this character's Jobs, even if their "
                                    "required Job rank prevents training."
                                  : "You are currently viewing only Talents that this character can Train.",
                        -1, kKWGFontSmallWhite, width));
    // The show-all toggle.
    CCNode* toggle = CCNode::create();
    toggle->setContentSize(CCSize(260, 70));
    // The box picture is fixed when the pane is built, so onShowAllTapped has to rebuild the pane
    // to show the new state.
    engine::CCMenuItemSprite* box =
        menuItemFromFrame(m_showAll ? "btn_option_checked_normal" : "btn_option_unchecked_normal", this,
                          menu_selector(KVStatusTalentList::onShowAllTapped), -1, true);
    engine::CCMenu* menu = engine::CCMenu::create(box, nullptr);
    menu->setPosition(CCPoint(30, 30));
    toggle->addChildKeepZ(menu);
    CCLabelBMFont* text = label("Show All Talents", kTalentTagToggleLabel, kKWGFontBody, 200);
    text->setScale(0.9f);
    text->setAnchorPoint(CCPoint(0, 0.5f));
    text->setPosition(CCPoint(70, 35));
    toggle->addChildKeepZ(text);
    pane->addNode(toggle);

    // With no talents known there is nothing to reset, so the whole section is left out. When the
    // current world id is below 1, the offer is explained in words but gets no button.
    if (m_member->getTalentCount() > 0) {
        const std::string cost = formatMoney(retrainCost());
        pane->addNode(label("Retrain", -1, kKWGFontTitle, width));
        if (m_regionMap->getCurrentWorldId() < 1) {
            pane->addNode(label(talentFormat("When landed on or in orbit of a system, you can retrain a crew "
                                             "member's Talents for a cost of %s.",
                                             cost)
                                    .c_str(),
                                -1, kKWGFontSmallBlue, width));
        } else {
            pane->addNode(
                label(talentFormat("You can reset all of this crew member's Talents for a cost of %s.", cost).c_str(),
                      -1, kKWGFontSmallBlue, width));
            pane->addNode(minigameButtonBar("btn_text_retrain", "Retrain Talents",
                                            talentFormat("For a cost of %s you can retrain all of your Talents.", cost),
                                            "", width, this, menu_selector(KVStatusTalentList::onRetrainTapped), -1,
                                            2));
        }
    }
    return pane;
}

KVELinearLayer* KVStatusTalentList::rowContent(int row) {
    KVETalentModel* talent = rowAt(row);
    const float width = m_geometry.paneSize.width;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(label(talent->getTalentName().c_str(), -1, kKWGFontTitle, width));
    addNote(pane, descriptionText(row), kKWGFontBody, 1, nullptr);
    // These two conditions are also the first ones isTrainable tests, so when it fails here the
    // cause can only be the job rank, which is what the red note says.
    if (talent->getGameCharacterId() == -1 && pointsLeft() > 0) {
        if (isTrainable(row)) {
            pane->addNode(minigameButtonBar("btn_text_train", "Train " + talent->getTalentName(),
                                            "Add this Talent to your character's repertoire of abilities.", "", width,
                                            this, menu_selector(KVStatusTalentList::onTrainTapped), -1, 2));
        } else {
            char buffer[512];
            std::snprintf(
                buffer, sizeof buffer, "This Talent is not available for training, as it requires rank %d %s.",
                talent->getJobLevelData(), getDataDb()->readJobConfigName(talent->getJobType(), false).c_str());
            addNote(pane, buffer, kKWGFontRed, 1, nullptr);
        }
    }
    addCrewCountNotes(pane, talent);
    if (talent->getReqCraftType() != 0) {
        const std::string craft = smallCraftTypeName(talent->getReqCraftType());
        if (talent->getActionType() == -2) {
            addNote(pane,
                    talentFormat("This Ship Combat Wing Talent can only be used if its owner is piloting a currently "
                                 "launched craft. This Talent requires the crew to be piloting a %s.",
                                 craft),
                    kKWGFontSmallWhite, 3, "icon_prop_craft_launched.png");
        } else {
            addNote(pane,
                    talentFormat("Wing Talents require that the crew member is assigned to a specific type of small "
                                 "craft. This Talent requires the crew is assigned to a %s.",
                                 craft),
                    kKWGFontSmallWhite, 3, "icon_prop_smallcraft.png");
        }
    }
    addActionNotes(pane, talent, row);
    return pane;
}

// Makes two separate counts over the ship's crew: by talent type for this exact talent, and by
// action type for talents of the same kind. The counting object is built anew for a pane and not
// kept, as training changes both numbers.
void KVStatusTalentList::addCrewCountNotes(KVELinearLayer* pane, KVETalentModel* talent) {
    KVCrewTalentCounts counts(*getGameDb(), m_regionMap->getShipSprite()->getShip()->getId());
    const int members = counts.membersKnowing(talent->getTalentType());
    if (members >= 2) {
        addNote(pane, talentFormat("%d members of the crew know this exact Talent.", members), kKWGFontItalics, 3,
                "icon_prop_checkmark.png");
    } else if (members == 1) {
        addNote(pane, "1 member of the crew knows this exact Talent.", kKWGFontItalics, 3, "icon_prop_checkmark.png");
    } else {
        addNote(pane, "No members of the crew know this exact Talent.", kKWGFontItalics, 3, "icon_prop_fail.png");
    }
    const int ofKind = counts.talentsOfAction(talent->getActionType());
    if (ofKind >= 2) {
        addNote(pane, talentFormat("Our crew knows %d Talents of this type.", ofKind), kKWGFontItalics, 3,
                "icon_prop_checkmark.png");
    } else if (ofKind == 1) {
        addNote(pane, "Our crew knows 1 Talent of this type.", kKWGFontItalics, 3, "icon_prop_checkmark.png");
    } else {
        addNote(pane, "No members of the crew know this type of Talent.", kKWGFontItalics, 3, "icon_prop_fail.png");
    }
}

// Explains the rules of the talent's kind. One branch runs per talent, and the last one catches
// the kinds not named before it. The row number is needed beside the talent to reach its entries
// in m_weapons and m_targetEffects.
void KVStatusTalentList::addActionNotes(KVELinearLayer* pane, KVETalentModel* talent, int row) {
    const int action = talent->getActionType();
    const std::string target = talent->getTargetType();
    auto note = [&](const char* icon, const char* text) { addNote(pane, text, kKWGFontSmallWhite, 3, icon); };
    if (action == 29) {
        note("icon_prop_init.png",
             "Each turn, one combatant from either team automatically activates an On Initiative Talent. These "
             "Talents can be used from any position in combat. If the Talent would double up on a buff or debuff, it "
             "is not in the potential list to be activated.");
    } else if (isCardGameKind(action)) {
        note("icon_prop_trait.png",
             talent->getResultType() == 29
                 ? "This Talent may be used to completely refresh the 5 cards drawn in a card game. This powerful "
                   "ability allows you to 'skip' the risk of bad hand and pull a completely new draw."
                 : "One Talent may be used to manipulate the cards by removing, replacing or swapping a card in a "
                   "single hand of each card game.");
    } else if ((action >= 66 && action <= 69) || action == 75 || action == 76 || action == 78) {
        note("icon_prop_shipdanger.png",
             "When defeating an enemy ship, you may use multiple Victory Talents in the "
             "aftermath.");
    } else if (action >= 70 && action <= 74) {
        note("icon_prop_battle.png",
             "When encountering a ship in the void, you may use multiple Encounter Talents. Some Encounter Talents "
             "may only be used if they match with the enemy Captain type.");
    } else if (action == 77) {
        note("icon_prop_shipdanger.png",
             "If a crew member is in a boarding party that is victorious, they may use this Talent to damage the "
             "enemy ship or crew. If the boarding attack occurs at Range 1 in ship combat, even crew members who did "
             "not join the boarding combat may use their Boarding Victory Talents.");
    } else if (action == 97) {
        note("icon_prop_shipdanger.png",
             "When defeating an enemy ship involved in a Spy War, Solar War or Trade War, we may lawfully claim it as "
             "a prize so long as there is a landing zone of the opposing faction in the quadrant. Claiming a prize "
             "ship requires tithes to the faction but strikes a great blow in the Conflict.");
        note("icon_prop_edict.png",
             "During a Spy War, we can target Pirates, Spies or Zealots enemies and we need an "
             "Edict 1.");
        note("icon_prop_rank.png",
             "During a Solar War, we can target Pirates, Zealots, Military Officers or Bounty "
             "Hunters and need Military Rank 5.");
        note("icon_prop_permit.png",
             "During a Trade War, we can target Pirates, Merchants or Smugglers and need "
             "Military Rank 5.");
    } else if (action == KVTalentIds::kFlightPlanAction) {
        note("icon_prop_shipdanger.png",
             "This Flight Plan Talent will allow the pilot to launch their craft during ship combat to defend your "
             "own ship or attack the enemy ship. Buffs and debuffs granted by craft can be stacked multiple times but "
             "it will take a craft multiple turns to complete their flight plan and land back on the carrier.");
    } else if (action == KVTalentIds::kXenoBoardingVictoryAction) {
        note("icon_prop_xeno.png",
             "When fighting xeno, if a crew member is in a boarding party that is victorious, they may use this "
             "Talent to damage the xeno ship or crew. If the boarding attack occurs at Range 1 in ship combat, even "
             "crew members who did not join the boarding combat may use their Boarding Victory Talents.");
    } else if (action == -2) {
        if (target == "SELF_SHIP") {
            note("icon_prop_shipdanger.png",
                 "This Ship Combat Talent buffs our ship immediately upon use. This Talent can only be used at the "
                 "ranges shown in blue stars, but its effects may be stacked through multiple uses.");
        } else if (target == "ENEMY_SHIP") {
            note("icon_prop_shipdanger.png",
                 "This Ship Combat Talent debuffs our enemy if we are able to successful hit with a ship weapon on "
                 "the same Turn we use the Talent. This Talent can only be used at the ranges shown in red stars, "
                 "but its effects may be stacked through multiple uses.");
        } else if (target == "ENEMY_CRAFT") {
            note("icon_prop_smallcraft_splash.png",
                 "This Ship Combat Talent debuffs any launched enemy craft immediately upon use. This Talent can "
                 "only be used at the ranges shown in red stars, but its effects may be stacked through multiple "
                 "uses.");
        } else if (target == "FRIEND_CRAFT") {
            note("icon_prop_smallcraft_splash.png",
                 "This Ship Combat Talent buffs any launched friendly craft immediately upon use. This Talent can "
                 "only be used at the ranges shown in blue stars, but its effects may be stacked through multiple "
                 "uses.");
        }
    } else if (action == -1) {
        // The initiative cost uses the weapon stored for this row, which may be the talent's own,
        // while the firing limits below look at the member's primary weapon.
        auto* weapon = dynamic_cast<KVEWeaponModel*>(m_weapons->objectAtIndex(static_cast<unsigned int>(row)));
        note("icon_prop_init.png", talent->initiativeCostText(weapon, false).c_str());
        const char* stealth = "A combat attack Talent that hits multiple targets always ends Stealth Mode.";
        if (talent->isWeaponAttack()) {
            KVEWeaponModel* primary = m_member->getWeapon1();
            const int type = primary != nullptr ? primary->getWeaponType() : 0;
            if (type == 4) {
                note("ui_combat_rangefinder_crew_x.png",
                     "Regardless of your Talents, a Sniper Rifle cannot fire "
                     "from the first position unless the crew member is the "
                     "last one standing.");
            } else if (type == 5) {
                note("ui_combat_rangefinder_crew_x.png",
                     "Regardless of your Talents, a Snubber can never fire from the fourth position.");
            }
            if (talent->getTargets() >= 2) {
                note("icon_prop_stealth.png", stealth);
            }
        } else if (target == "ENEMY_CREW" && talent->getSkillType() == "SKILLS_GRENADES" && talent->getTargets() >= 2) {
            note("icon_prop_stealth.png", stealth);
        } else if (talent->getDuration() > 0 || talent->getTargetDuration() > 0) {
            note("icon_prop_duration.png",
                 "The same instance of a Crew Combat buff or debuff does not stack multiple times. However, using the "
                 "buff or debuff again resets the duration.");
        }
        auto* targetEffect =
            static_cast<KVEEffectModel*>(m_targetEffects->objectAtIndex(static_cast<unsigned int>(row)));
        // Dereferenced without a test because appendEffects stores an object for each row, a blank
        // one if no target effect was found.
        if (hasCounterAttack(*targetEffect)) {
            note("icon_prop_dmg.png",
                 talent->getTalentType() == KVTalentIds::kShockCounter
                     ? "When counter-attacking, this Talent will use the Shock Trooper's Talent Braced Fire if it is "
                       "trained. If not, Close Blast is used."
                     : "When counter-attacking, this Talent will use the Swordsman's Talent Balanced Blade if it is "
                       "trained. If not, Slash is used.");
        }
    } else {
        note("icon_prop_checkmark.png",
             "A single Talent of this type is activated on each matching event. Only one "
             "Talent will activate from all crew who have Talents of the same type.");
    }
}

// Training ----------------------------------------------------------------------

void KVStatusTalentList::onTrainTapped(engine::CCObject*) {
    // Saves the talent first and then brings what depends on it up to date: the member's count,
    // the ship's count, the combat talents, the row, the owner and the pane. Nothing is changed
    // when a combat is pending or no point is left.
    KVETalentModel* talent = rowAt(m_selectedRow);
    if (talent == nullptr) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    if (gameDb->countGameCombatPending() >= 1) {
        showToast("Training Talents is locked during combat");
        return;
    }
    KVECharacterLevelModel* level = m_member->getCurrentLevel();
    if (m_member->getTalentCount() >= level->getTalent()) {
        return;
    }
    char arguments[128];
    std::snprintf(arguments, sizeof arguments, "%d,%d,%d,0", m_member->getLevel(), getGameData()->getDifficult(),
                  talent->getTalentType());
    NativeInterface().logEvent("qo_event_crew_talent", arguments);
    playSfx19();
    KVEGameTalentModel* row = KVEGameTalentModel::create();
    row->setGameCharacterId(m_member->getId());
    row->setTalentType(talent->getTalentType());
    row->setTalentLevel(talent->getTalentLevel());
    row->setTalentUsedTurn(-1000);
    gameDb->insertGameTalent(row);
    // Raised before the test that follows. At a level worth 3 job and 2 talent points, the second
    // talent takes the member off the ship's count if all 3 job ranks are trained; with a job
    // point open the member stays counted.
    m_member->setTalentCount(m_member->getTalentCount() + 1);
    if (level->getJob() <= m_member->getJobLevelTotal() && level->getTalent() <= m_member->getTalentCount()) {
        KVMapShipSprite* ship = m_regionMap->getShipSprite();
        ship->setCrewWithUnspentPoints(std::max(0, ship->getCrewWithUnspentPoints() - 1));
    }
    // Has to come after the insert, so that the list read from the save can include the new
    // talent.
    m_member->setTalents(gameDb->readTalentsCombat(m_member->getId()));
    // Marks the shown row as learned without reading the rows again, so their order and the
    // selected index stay valid; the pane built below then has no Train button.
    talent->setGameCharacterId(m_member->getId());
    if (m_owner != nullptr) {
        m_owner->crewRecordsChanged(3);
    }
    m_regionMap->commitGame();
    buildDetailPane(m_selectedRow);
    KVCrewPanelFrame::setTitle(m_frame, titleText(), false);
    keepScroll();
}

// One unspent point of either kind is enough. The answer follows the member's totals and changes
// as soon as setJobLevelTotal or setTalentCount moves them, which retrain makes use of. A member
// without a level has nothing to spend.
bool KVStatusTalentList::hasPointsToSpend() {
    KVECharacterLevelModel* level = m_member->getCurrentLevel();
    return level != nullptr &&
           (level->getJob() > m_member->getJobLevelTotal() || level->getTalent() > m_member->getTalentCount());
}

// Checks and asks, but changes neither money nor talents; that happens in retrain once
// onDialogResult receives result 1.
void KVStatusTalentList::onRetrainTapped(engine::CCObject*) {
    if (getGameDb()->countGameCombatPending() >= 1) {
        showToast("Retraining is locked during combat");
        return;
    }
    const int cost = retrainCost();
    const std::string money = formatMoney(cost);
    if (getGameData()->getMoney() < cost) {
        showDialog(kKVTalentListRetrainDialog, "", "", "btn_cancel", "Unable to Afford Retrain",
                   talentFormat("Retraining a crew member's Talents requires a cost of %s. You lack the funds to "
                                "retrain at this time.",
                                money),
                   "", this);
        return;
    }
    char message[512];
    std::snprintf(message, sizeof message,
                  "Are you sure you want to pay %s to retrain %s's Talents? You will be able to pick all new Talents "
                  "from those provided by your crew member's Jobs.",
                  money.c_str(), m_member->getDisplayName().c_str());
    showDialog(kKVTalentListRetrainDialog, "btn_yes", "btn_no", "", "Retrain Talents?", message, "", this);
}

void KVStatusTalentList::onDialogResult(int dialogId, int result) {
    if (dialogId == kKVTalentListRetrainDialog && result == 1) {
        retrain();
    }
}

// Takes the money, deletes the talents and rebuilds the list. The cost is worked out again from
// difficulty and level, as it was for the question, and max keeps the money from falling below 0.
void KVStatusTalentList::retrain() {
    playSfx16();
    const int cost = retrainCost();
    KVXGameDataModel* gameData = getGameData();
    gameData->setMoney(std::max(0, gameData->getMoney() - cost));
    // Asked before the talents go, so the member joins the ship's count only if not in it yet. A
    // member with an open job point is already counted and must not be counted twice; one with
    // everything spent goes from no to yes and adds 1.
    const bool counted = hasPointsToSpend();
    getGameDb()->deleteGameCharacterTalents(m_member->getId());
    m_member->setTalentCount(0);
    if (!counted && hasPointsToSpend()) {
        // Points to spend again: the member joins the crew still to train.
        KVMapShipSprite* ship = m_regionMap->getShipSprite();
        ship->setCrewWithUnspentPoints(ship->getCrewWithUnspentPoints() + 1);
    }
    getGameDb()->updateGameDataPosition(gameData);
    if (m_owner != nullptr) {
        m_owner->crewRecordsChanged(3);
    }
    m_regionMap->commitGame();
    // A full read, since the learned rows are gone and may come back as offered ones in other
    // places. For the same reason the selection is cleared below.
    readRows(true);
    KVCrewPanelFrame::setTitle(m_frame, titleText(), true);
    m_selectedRow = -1;
    buildDetailPane(-1);
    keepScroll();
    KVEGameShipModel* ship = m_regionMap->getShipSprite()->getShip();
    updateCreditTray(this, getContentSize().width, gameData->getMoney(), getGameDb()->sumShipCargo(ship->getId()),
                     m_regionMap->getShipSprite()->getComponentSummary()->getHoldsCargo());
}

void KVStatusTalentList::onShowAllTapped(engine::CCObject*) {
    m_showAll = !m_showAll;
    // The state row is deleted whichever way the toggle goes and written again only for the
    // trainable-only view. Toggling thus does not pile up rows, and the result matches init, where
    // a missing row means show all.
    getGameDb()->deleteGameState(kKVTalentListTrainableOnlyState);
    if (!m_showAll) {
        getGameDb()->insertGameState(kKVTalentListTrainableOnlyState, 1);
    }
    playSfx1();
    // Cleared before the reload because the two queries may give different lists, so an index from
    // one can mean another talent in the other.
    m_selectedRow = -1;
    reloadTalents();
    buildDetailPane(-1);
    keepScroll();
}
