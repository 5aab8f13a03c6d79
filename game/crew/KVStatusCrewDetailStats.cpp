// The personal file of KVStatusCrewDetail (panel 1): the left table
// (level, hit points, morale, attributes, skills, traits and background)
// and the right table (training due, piloting, jobs and talents, salary,
// promotion, combat lines, effects) in one scroll view across the screen.
// It only reads: the death save is looked at, never met.
#include <algorithm>
#include <cstdio>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "game/crew/KVCrewStatsSheet.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/map/KVCrewCondition.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/EffectDescriptions.h"
#include "ui/base/CCScrollViewHover.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kStatsRowSpacing = 5;
// Points under the panes for the sign that more of the stats lies below.
constexpr float kStatsMoreBelowRoom = 26;
// A key for readConfig, not the limit itself: the number of jobs allowed is whatever the
// configuration holds under it.
constexpr int kStatsMostJobsConfig = 3;
constexpr int kStatsCrewType = 3;
constexpr int kStatsOfficerType = 2;
constexpr int kStatsCaptainType = 1;

// One attribute's place and help text: the column its label goes into, then the title and body of
// its hover.
struct StatsAttribute {
    int column;
    const char* title;
    const char* text;
};

// Matched by position with the labels of KVCrewStatsSheet::attributeLabels. Both lists must keep
// the same order, and there may be no more labels than the six entries here, because
// buildLeftColumn uses the label's index directly.
const StatsAttribute kStatsAttributes[] = {
    {1, "Strength Attribute",
     "Strength is the measure of your physical power and is used for heavy ranged and melee attack accuracy and is a "
     "factor in maximum hit points."},
    {2, "Charisma Attribute",
     "Charisma is the measure of your social intelligence and leadership ability and is tested in missions, during "
     "ship command and with Talents."},
    {1, "Quickness Attribute",
     "Quickness is the measure of your reaction speed and hand-eye coordination and influences ranged attack "
     "accuracy, initiative score and defense in crew combat."},
    {2, "Wisdom Attribute",
     "Wisdom is the measure of your mental dexterity and is used for crew combat initiative and is a factor in "
     "maximum morale and is tested in missions as well as spying and exploring. If Wisdom exceeds Quickness, it is "
     "used in ranged defense."},
    {1, "Fortitude Attribute",
     "Fortitude is the measure of your physical toughness and resistance to damage and is a factor in maximum hit "
     "points."},
    {2, "Resilience Attribute",
     "Resilience is the measure of your mental toughness and is used determine the character's chance to survive a "
     "fatal blow and is a factor in maximum morale."},
};

// The format takes the text first and the number second. A format with a single %s ignores the
// number, as the calls in this file do. The result is cut at 511 characters.
std::string statsText(const char* format, const std::string& a, int b = 0) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a.c_str(), b);
    return buffer;
}

// A row's icon at its right end, at most 36 points wide so it keeps clear of
// the row's title and rank.
void addRowIcon(CCNode* row, const std::string& frame, const CCPoint& at) {
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(frame.c_str())) {
        // The icon is drawn at three quarters at most and shrinks further when it is wide. A
        // picture 40 points wide gets 0.75 and takes 30 points; one of 72 gets 0.5 and takes 36.
        // The lower bound of 1 keeps a picture without width from dividing by zero.
        icon->setScale(std::min(0.75f, 36.0f / std::max(icon->getContentSize().width, 1.0f)));
        icon->setPosition(at);
        row->addChildWithZ(icon, 2);
    }
}

// An empty node that borrows only the size of a button picture; the sprite is measured and never
// added. If the frame is missing, the gap is 10 by 10.
CCNode* statsSpacer(KVLayer& screen) {
    CCNode* spacer = CCNode::create();
    if (engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png")) {
        spacer->setContentSize(picture->getContentSize());
    } else {
        spacer->setContentSize(CCSize(10, 10));
    }
    (void)screen;
    return spacer;
}

}  // namespace

void KVStatusCrewDetail::hover(CCNode* target, const std::string& title, const std::string& text) {
    m_hoverLayer->addHover(target, makeHover(title, text, ""));
}

// A section title, 34 points narrower than the pane. An empty hover title means no hover is
// registered, so hover text given without a title would not appear.
CCNode* KVStatusCrewDetail::head(const std::string& text, const std::string& hoverTitle, const std::string& hoverText) {
    CCNode* box = textBox(text, -1, kKVFontModalTitle, 2, "", m_innerSize.width - 34);
    if (!hoverTitle.empty()) {
        hover(box, hoverTitle, hoverText);
    }
    return box;
}

CCNode* KVStatusCrewDetail::line(const std::string& text, const char* font, float width) {
    return label(text.c_str(), -1, font, static_cast<int>(width));
}

// Builds the panel from nothing each time, also when promote calls it again. Both columns are
// filled before placeStats runs, because their heights set the size of the scrolled content.
void KVStatusCrewDetail::buildStatsPanel() {
    for (int tag = 13000; tag <= 13003; ++tag) {
        removeChildByTag(tag, true);
    }
    // hover() registers the rows themselves as targets and every rebuild registers new ones, so
    // the group is emptied before the old rows are removed.
    m_hoverLayer->removeHoverGroup(0);
    // On a rebuild the layer stays, since the scroll view already holds it, and only its rows go.
    // The first time the layer is made. If it exists but was not placed yet, it is used as it is.
    if (m_statsBuilt && m_statsContent != nullptr) {
        m_statsContent->removeAllChildren(true);
    } else if (m_statsContent == nullptr) {
        m_statsContent = engine::CCLayer::create();
        // create() hands back an autoreleased object. The screen keeps the layer in a member
        // between rebuilds, so it needs a reference of its own.
        m_statsContent->retain();
    }
    KVELinearLayerColumns* left = KVELinearLayerColumns::create();
    left->setTag(kKVCrewDetailLeftColumnTag);
    left->setSpacing(kStatsRowSpacing);
    left->setColumnsWidth(static_cast<int>(m_innerSize.width));
    KVELinearLayer* right = KVELinearLayer::create();
    right->setTag(kKVCrewDetailRightColumnTag);
    right->setSpacing(kStatsRowSpacing);
    buildLeftColumn(left);
    buildRightColumn(right);
    placeStats(left, right);
}

// The left table -------------------------------------------------------------------

void KVStatusCrewDetail::buildLeftColumn(KVELinearLayerColumns* column) {
    const float inner = m_innerSize.width;
    KVECharacterLevelModel* level = m_member->getCurrentLevel();
    // The level record may be missing; the heading then falls back on the level stored on the
    // member.
    column->addCell(
        head(KVCrewStatsSheet::levelHead(level != nullptr ? level->getLevel() : m_member->getLevel()), "", ""), 1);
    // The maximum is raised to at least 1, here and for morale, so that a member with a maximum of
    // 0 gives an empty bar instead of a division by zero.
    CCNode* hp = progressRowNode("HP (", 20000, "", 1, static_cast<int>(inner - 120), true,
                                 static_cast<float>(m_member->getHealth()),
                                 static_cast<float>(std::max(m_member->getMaxHealth(), 1)));
    hover(hp, "Hit Points",
          "Hit Points are a measure of a Characters physical health and endurance reserves. A character with high Hit "
          "Points is healthy, hale and can survive combat or accidental wounds without risk of death. A character "
          "with low Hit Points is injured, nursing wounds, and may be near death if forced into combat or caught in "
          "an accident.");
    column->addCell(hp, 1);
    CCNode* morale = progressRowNode("Morale (", 21000, "", 0, static_cast<int>(inner - 120), true,
                                     static_cast<float>(m_member->getSpirit()),
                                     static_cast<float>(std::max(m_member->getMaxSpirit(), 1)));
    hover(morale, "Morale Points",
          "Morale is a measure of a Characters mental health and reserves. A character with high Morale is a happy, "
          "contributing member of the crew. A character with low Morale is unhappy and angry, considering abandoning "
          "ship or worse.");
    column->addCell(morale, 1);
    column->addCell(head("Attributes", "Character Attributes",
                         "Attributes are a measure of the innate characteristics of a given crew member. Attributes "
                         "are assigned to a character when they are created and may range between 8 and 30. They do "
                         "not change over the course of a character's life except in the case of Trait Mutation. "),
                    1);
    // The attributes stand side by side between reset(2) and clear(), each label half a pane wide.
    // The cells before and after this stretch go into column 1 alone.
    column->reset(2);
    const std::vector<std::string> attributes = KVCrewStatsSheet::attributeLabels(*m_member);
    for (size_t i = 0; i < attributes.size(); ++i) {
        // The same index picks the label, its hover and its column. Label 0 gets the Strength text
        // in column 1, label 1 the Charisma text in column 2.
        CCNode* attribute = line(attributes[i], kKWGFontBody, inner / 2);
        hover(attribute, kStatsAttributes[i].title, kStatsAttributes[i].text);
        column->addCell(attribute, kStatsAttributes[i].column);
    }
    column->clear();
    column->addCell(statsSpacer(*this), 1);
    column->addCell(
        head("Skills", "Skills",
             "Crew gains skills from Job Ranks and innate abilities. When a character has an innate Skill Bonus, their "
             "total Skill is displayed in parentheses after the Job Skill, such as 4 (8). In the case of combat Skills "
             "such as Rifles, Pistols and Evasion these Bonus Skills are always used. For all other Skills, these "
             "Bonuses are only used if the character is an officer or the captain."),
        1);
    addSkillRows(column);
    column->addCell(statsSpacer(*this), 1);
    column->addCell(head("Traits and Background", "Character Traits",
                         "Traits are special aspects or quirks that a character possesses. A newly recruited crew "
                         "member starts with 3 Traits, and may gain, lose or change Traits through story events, which "
                         "is called Trait Mutation."),
                    1);
    // The captain has no homeworld or recruiting date here. For the others the homeworld is left
    // out when no planet is loaded or its id is -1, while the recruiting date is still shown.
    if (m_member->getCrewTypeId() != kStatsCaptainType) {
        if (m_homePlanet != nullptr && m_homePlanet->getId() != -1) {
            column->addCell(line("Homeworld: " + m_homePlanet->getName(), kKWGFontSmallWhite, inner - 34), 1);
        }
        column->addCell(line(std::string("Recruited: ") + formatGameDate(m_member->getCreatedTurn()),
                             kKWGFontSmallWhite, inner - 34),
                        1);
    }
    addTraitRows(column);
    column->addCell(line("\n ", kKWGFontBody, inner - 10), 1);
}

// The sheet decides text, column and hover of each row; this method only lays them out, in two
// columns like the attributes.
void KVStatusCrewDetail::addSkillRows(KVELinearLayerColumns* column) {
    column->reset(2);
    for (const KVCrewSkillRow& row : KVCrewStatsSheet::skillRows(*m_member)) {
        CCNode* skill = line(row.text + "\n", kKWGFontBody, m_innerSize.width / 2);
        hover(skill, row.title, row.hover);
        column->addCell(skill, row.column);
    }
    column->clear();
}

// Lists name and effect of the traits the character knows and merely counts the rest. With five
// traits, two of them unknown, three pairs of lines appear and a count of 2 goes to the closing
// sentence, so the player learns no names of hidden traits.
void KVStatusCrewDetail::addTraitRows(KVELinearLayerColumns* column) {
    const float inner = m_innerSize.width;
    int hidden = 0;
    for (unsigned int i = 0; m_traits != nullptr && i < m_traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(m_traits->objectAtIndex(i));
        if (trait->getCharacterKnows() != 1) {
            ++hidden;
            continue;
        }
        column->addCell(line(trait->getTraitName(), kKVFontWhite, inner), 1);
        KVEEffectModel* effect = getDataDb()->readEffect(trait->getCharacterEffectId());
        column->addCell(line(traitWithEffectText(trait, effect), kKWGFontBody, inner - 10), 1);
    }
    const std::string unknown =
        KVCrewStatsSheet::hiddenTraitsText(m_member->getDisplayName(), m_member->getFaceId(), hidden);
    // An empty text means there is nothing to tell, and the row is left out.
    if (!unknown.empty()) {
        column->addCell(line(unknown, kKVFontBodyItalics, inner - 10), 1);
    }
}

// The right table ------------------------------------------------------------------

void KVStatusCrewDetail::buildRightColumn(KVELinearLayer* column) {
    addTrainingRows(column);
    // A record with id 0 or below stands for no craft, so having an object is not enough to show
    // the piloting rows.
    if (m_pilotedCraft != nullptr && m_pilotedCraft->getId() > 0) {
        addPilotingRows(column);
    }
    addJobRows(column);
    if (m_member->getCrewTypeId() != kStatsCaptainType) {
        addSalaryRows(column);
    }
    if (m_member->getCrewTypeId() == kStatsCrewType) {
        addPromotionRows(column);
    }
    addCombatRows(column);
    addEffectsRows(column);
}

// Compares what the member has with what the level grants. With 3 job ranks of 4 and 2 talents of
// 2, only the jobs are due. Without a level record both grants are 0 and nothing is due. After a
// promotion the totals restart at 1 and 0, so the row appears as soon as the officer's level
// grants more.
void KVStatusCrewDetail::addTrainingRows(KVELinearLayer* column) {
    KVECharacterLevelModel* level = m_member->getCurrentLevel();
    const int levelJobs = level != nullptr ? level->getJob() : 0;
    const int levelTalents = level != nullptr ? level->getTalent() : 0;
    const bool jobsDue = m_member->getJobLevelTotal() < levelJobs;
    const bool talentsDue = m_member->getTalentCount() < levelTalents;
    if (!jobsDue && !talentsDue) {
        return;
    }
    const float inner = m_innerSize.width;
    CCNode* training = head("Ready for Training", "", "");
    addRowIcon(training, "icon_levelup.png", CCPoint(inner - 42, 24));
    column->addNode(training);
    // The number of different jobs, which is not the rank total: two jobs at ranks 3 and 2 make 2
    // here and 5 in getJobLevelTotal. The text needs both, next to the most jobs allowed.
    const int jobsHeld = m_jobs != nullptr ? static_cast<int>(m_jobs->count()) : 0;
    column->addNode(
        line(KVCrewStatsSheet::trainingText(m_member->getJobLevelTotal(), levelJobs, m_member->getTalentCount(),
                                            levelTalents, m_member->getCrewTypeId() == kStatsCrewType, jobsHeld,
                                            getDataDb()->readConfig(kStatsMostJobsConfig)),
             kKVFontTableTitle, inner));
    const char* jobsTitle = "Train New Job";
    const char* jobsText =
        "Each Job a character has increases their Skills pools and the Talents from which you can select.";
    const char* talentsTitle = "Train New Talents";
    const char* talentsText =
        "Talents grant specific active and passive bonuses. Talents can be used to avoid disaster, capitalize on "
        "success or expand the available actions possible in combat, missions or during operations.";
    // One button for each kind of training due. The last branch can only mean talents, because the
    // method has already returned when neither is due.
    if (jobsDue && talentsDue) {
        column->addNode(twoButtonBar("btn_text_jobs", jobsTitle, jobsText, "", "btn_text_talents", talentsTitle,
                                     talentsText, "", inner, this, menu_selector(KVStatusCrewDetail::toggleJobsPanel),
                                     menu_selector(KVStatusCrewDetail::toggleTalentsPanel), -1, -1));
    } else if (jobsDue) {
        column->addNode(minigameButtonBar("btn_text_jobs", jobsTitle, jobsText, "", inner, this,
                                          menu_selector(KVStatusCrewDetail::toggleJobsPanel), -1, 2));
    } else {
        column->addNode(minigameButtonBar("btn_text_talents", talentsTitle, talentsText, "", inner, this,
                                          menu_selector(KVStatusCrewDetail::toggleTalentsPanel), -1, 2));
    }
    column->addNode(statsSpacer(*this));
}

void KVStatusCrewDetail::addPilotingRows(KVELinearLayer* column) {
    const float inner = m_innerSize.width;
    CCNode* piloting = head(statsText("Piloting %s", m_pilotedCraft->getCraftName()), "", "");
    addRowIcon(piloting, "icon_prop_smallcraft_filled.png", CCPoint(inner - 40, 26));
    column->addNode(piloting);
    CCNode* pools = CCNode::create();
    // The bars are placed by hand inside this node at heights 90, 60 and 30. A further bar needs
    // another 30 points of height here, since the column goes by the node's content size.
    pools->setContentSize(CCSize(inner - 34, 120));
    struct Pool {
        const char* name;
        int tag;
        float y;
        int skill;
        int pool;
        const char* title;
        const char* text;
    };
    // Each row pairs a skill of the member with the pool of the craft that limits it: skill 7 with
    // the pilot pool, 9 with gunnery and 11 with electronics. Member and craft must be loaded
    // before this table is filled.
    const Pool rows[] = {
        {"Pilot", 22000, 90, m_member->getSkill(7), m_pilotedCraft->getSkPilot(), "Pilot Skill Pool",
         "The wing specialist who pilots this craft can gain Pilot Skill bonuses up to the craft's Pilot Skill Pool, "
         "gaining +2% Evasion per point of Pilot. If the wing specialist's Skill exceeds the craft's Skill Pool no "
         "additional bonuses are granted as the wing specialist would be better suited to a more advanced craft."},
        {"Gunnery", 24000, 60, m_member->getSkill(9), m_pilotedCraft->getSkGunnery(), "Gunnery Skill Pool",
         "The wing specialist who pilots this craft can gain Gunnery Skill bonuses up to the craft's Gunnery Skill "
         "Pool, gaining +2% Craft Hit Chance per point of Gunnery. If the wing specialist's Skill exceeds the "
         "craft's Skill Pool no additional bonuses are granted as the wing specialist would be better suited to a "
         "more advanced craft."},
        {"Electronics", 25000, 30, m_member->getSkill(11), m_pilotedCraft->getSkElectronics(), "Electronics Skill Pool",
         "The wing specialist who pilots this craft can gain Electronics Skill bonuses up to the craft's Electronics "
         "Skill Pool, gaining +2% Craft Hit Chance or Boarding Chance per point of Electronics. If the wing "
         "specialist's Skill exceeds the craft's Skill Pool no additional bonuses are granted as the wing specialist "
         "would be better suited to a more advanced craft."},
    };
    for (const Pool& row : rows) {
        // Shows the skill against the craft's pool, such as 5 of 8. The skill is handed over
        // uncapped, so 9 against a pool of 8 arrives as 9. A pool of 0 is drawn as 1 to avoid a
        // division by zero.
        CCNode* bar = progressRowNode(std::string(row.name) + " (", row.tag, "", 0, static_cast<int>(inner - 244), true,
                                      static_cast<float>(row.skill), static_cast<float>(std::max(row.pool, 1)));
        bar->setPosition(CCPoint(110, row.y));
        pools->addChildWithZ(bar, 0);
        hover(bar, row.title, row.text);
    }
    column->addNode(pools);
}

// Each job gets a heading with rank and icon, then the member's talents of that job type. A talent
// whose job type matches none of the jobs held is not listed.
void KVStatusCrewDetail::addJobRows(KVELinearLayer* column) {
    const float inner = m_innerSize.width;
    const int turn = getGameData()->getTurn();
    for (unsigned int i = 0; m_jobs != nullptr && i < m_jobs->count(); ++i) {
        auto* job = static_cast<KVEJobModel*>(m_jobs->objectAtIndex(i));
        const std::string name =
            isCompactLayout(-1) ? getDataDb()->readJobConfigName(job->getJobType(), false) : job->getJobName();
        CCNode* jobHead = head(name, name, job->skillBonusText(skillName));
        char rank[32];
        std::snprintf(rank, sizeof rank, "[Rank %d]", job->getJobLevel());
        engine::CCLabelBMFont* rankLabel = label(rank, -1, kKVFontModalTitle, 0);
        // Anchored at its right edge, the rank ends 60 points before the pane's width. The icon is
        // centered at 40 and at most 36 wide, so it begins at 58 and leaves 2 points between them,
        // however long the rank text grows.
        rankLabel->setAnchorPoint(CCPoint(1, 0.5f));
        rankLabel->setPosition(CCPoint(inner - 60, jobHead->getContentSize().height / 2));
        jobHead->addChildWithZ(rankLabel, 2);
        addRowIcon(jobHead, getDataDb()->readJobConfigIcon(job->getJobType()), CCPoint(inner - 40, 26));
        column->addNode(jobHead);
        bool anyTalent = false;
        for (unsigned int t = 0; m_talents != nullptr && t < m_talents->count(); ++t) {
            auto* talent = static_cast<KVETalentModel*>(m_talents->objectAtIndex(t));
            if (talent->getJobType() != job->getJobType()) {
                continue;
            }
            anyTalent = true;
            std::string text;
            // A talent is cooling down while fewer turns than its cooldown have passed since its
            // use. Used on turn 90 with a cooldown of 20, it shows 90 + 20 - 100 = 10 turns left
            // on turn 100. On turn 110 the comparison is 90 < 90, so it is ready.
            if (turn - talent->getCooldown() < talent->getTalentUsedTurn()) {
                const char* left = formatDuration(talent->getTalentUsedTurn() + talent->getCooldown() - turn, false);
                text = " [ ] " + talent->getTalentName() + " (" + left + " cooldown)";
            } else {
                text = " [*] " + talent->getTalentName();
            }
            column->addNode(line(text, kKVFontBodyItalics, inner));
        }
        // Keeps a job without talents from showing as a bare heading.
        if (!anyTalent) {
            column->addNode(line(statsText(" No %s Talents known yet", job->getJobName()), kKVFontBodyItalics, inner));
        }
        column->addNode(statsSpacer(*this));
    }
}

void KVStatusCrewDetail::addSalaryRows(KVELinearLayer* column) {
    const float inner = m_innerSize.width;
    column->addNode(
        head(m_member->getCrewTypeId() == kStatsOfficerType ? "Officer's Salary" : "Crew's Salary", "", ""));
    column->addNode(line(KVCrewStatsSheet::earningsText(m_member->getPayRate()), kKWGFontSmallWhite, inner));
    // Worked out from the present turn and the turn of the last pay, so the line ages with each
    // turn even though the member does not change.
    column->addNode(line(KVCrewStatsSheet::lastPaidText(getGameData()->getTurn(), m_member->getPayTurn()),
                         kKWGFontSmallBlue, inner));
    column->addNode(statsSpacer(*this));
}

void KVStatusCrewDetail::addPromotionRows(KVELinearLayer* column) {
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    const int officers = getGameDb()->countGameCharacterOfficersByShip(ship->getShip()->getId());
    // With every officer's place taken, the whole section is left out: 4 officers on a ship with a
    // capacity of 4 return here, 3 go on.
    if (officers >= ship->officerCapacity()) {
        return;
    }
    bool forbidden = false;
    for (unsigned int i = 0; m_jobs != nullptr && i < m_jobs->count(); ++i) {
        KVEJobConfigModel* config =
            getDataDb()->readJobConfig(static_cast<KVEJobModel*>(m_jobs->objectAtIndex(i))->getJobType());
        // A single job whose configuration has option 5 set to 1 bars the member, whatever the
        // other jobs allow. A job without configuration bars nothing.
        forbidden = forbidden || (config != nullptr && config->getOption5() == 1);
    }
    const float inner = m_innerSize.width;
    KVEShipTypeModel* type = ship->getShipType();
    const int free = (type != nullptr ? type->getMaxOfficer() : 0) - officers;
    column->addNode(
        line(KVCrewStatsSheet::promotionText(m_member->getDisplayName(), free, forbidden), kKWGFontSmallBlue, inner));
    // A barred member still gets the text, which is told of the bar, but not the button that leads
    // to askPromote.
    if (!forbidden) {
        column->addNode(minigameButtonBar(
            "btn_text_promote", "Promote to Officer",
            "Giving a crew member a promotion allows them to train in up to 3 Jobs and increases the number of Job "
            "ranks and Talent points gained for their Character Level.",
            "", inner, this, menu_selector(KVStatusCrewDetail::askPromote), -1, 2));
    }
    column->addNode(statsSpacer(*this));
}

void KVStatusCrewDetail::addCombatRows(KVELinearLayer* column) {
    const float inner = m_innerSize.width;
    column->addNode(head("Combat Stats", "", ""));
    // Looking at the chance must not meet it: no draw, the luck stays.
    const int chance = KVCrewCondition(*m_regionMap).deathSaveChance(m_member->getGameCharacterId());
    column->addNode(line(KVCrewStatsSheet::deathSaveText(chance), kKWGFontSmallWhite, inner));
    KVEWeaponModel* weapon = m_member->getWeapon1();
    // Without a primary weapon the line stays, with nothing after the colon.
    column->addNode(line(statsText("Weapon: %s", weapon != nullptr ? weapon->getWeaponName() : std::string()),
                         kKWGFontSmallWhite, inner));
    column->addNode(line(KVCrewStatsSheet::positionText(m_member->computeOptimalSlot()), kKWGFontSmallWhite, inner));
    // A textBox and not a plain line, because the row carries an icon, and it also serves as the
    // target of the hover below.
    CCNode* initiative =
        textBox(KVCrewStatsSheet::initiativeText(m_member->getInitiativeMin(), m_member->getInitiativeMax(),
                                                 m_member->getInitiativeBonus()),
                -1, kKWGFontSmallWhite, 3, "icon_prop_init.png", inner - 34);
    hover(initiative, "Crew Combat Initiative",
          "Initiative determines who acts first and how many actions you can take in a Turn of crew combat. "
          "Initiative range is an average of your Quickness and Wisdom Attributes plus any bonuses or penalties");
    column->addNode(initiative);
}

void KVStatusCrewDetail::addEffectsRows(KVELinearLayer* column) {
    column->addNode(head("Effects Summary", "", ""));
    // An empty effect used as a running total. Traits, armor and gear are added to it, and one
    // description is written from the sum, so a bonus and a penalty on the same value are shown
    // together.
    KVEEffectModel* sum = KVEEffectModel::create();
    // Reads the effects of known traits only, in keeping with addTraitRows: a summary with hidden
    // traits in it would give them away.
    engine::CCArray* traits = getGameDb()->readTraitEffectsKnown(m_member->getId());
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        sum->accumulate(static_cast<KVEEffectModel*>(traits->objectAtIndex(i)));
    }
    // An empty slot gives 0 and is skipped below. Weapons have no place in this list. Two pieces
    // of gear with the same effect id are both added, so their effect counts twice.
    const int ids[] = {m_member->getArmor() != nullptr ? m_member->getArmor()->getEffectId() : 0,
                       m_member->getGear1() != nullptr ? m_member->getGear1()->getEffectId() : 0,
                       m_member->getGear2() != nullptr ? m_member->getGear2()->getEffectId() : 0,
                       m_member->getGear3() != nullptr ? m_member->getGear3()->getEffectId() : 0};
    for (int id : ids) {
        if (id > 0) {
            KVEEffectModel* effect = getDataDb()->readEffect(id);
            // An effect without a positive id is treated as not found and adds nothing to the sum.
            if (effect != nullptr && effect->getId() > 0) {
                sum->accumulate(effect);
            }
        }
    }
    column->addNode(line(characterEffectDescription(*sum, false), kKWGFontSmallWhite, m_innerSize.width - 20));
}

// Placing ------------------------------------------------------------------------

void KVStatusCrewDetail::placeStats(KVELinearLayerColumns* left, KVELinearLayer* right) {
    const float w = getContentSize().width;
    // The taller column sets the height. Both columns are then placed with their origin at that
    // height, so their tops line up and the shorter one leaves its gap at the bottom.
    const float h = static_cast<float>(std::max(left->getTotalHeight(), right->getTotalHeight()));
    right->setPosition(CCPoint(m_rightInnerOrigin.x, h));
    left->setPosition(CCPoint(m_leftInnerOrigin.x, h));
    m_statsContent->addChildWithZ(right, 0);
    m_statsContent->addChildWithZ(left, 0);
    // Stats taller than the panes leave room under them for the sign that
    // more lies below.
    const bool more = h > m_innerSize.height;
    // With panes 400 high and columns of 380 and 520, the content is 520 high and does not fit.
    // The view then shrinks to 374 and moves up by 26, which frees a strip for the sign. With
    // columns of 400 or less the view fills the pane.
    const float room = more ? kStatsMoreBelowRoom : 0;
    const CCSize view(w, m_innerSize.height - room);
    const CCSize content(w, h);
    const CCPoint position(0, m_leftInnerOrigin.y + room);
    // The scroll view is attached once; later builds only give it the new sizes. m_statsBuilt is
    // set after this choice, and buildStatsPanel goes by it to empty the layer on the next build.
    if (!m_statsBuilt) {
        attachScrollView(m_statsContent, view, content, position, this);
    } else {
        resetScrollView(m_statsContent, view, content, position);
    }
    m_statsBuilt = true;
    placeMoreBelowSigns(more);
    // The signs must exist before this call. No scrolling has happened yet, so the handler is
    // called by hand to give them the right visibility from the start.
    if (getScrollView() != nullptr) {
        getScrollView()->setDelegate(this);
        scrollViewDidScroll(getScrollView());
    }
}

void KVStatusCrewDetail::placeMoreBelowSigns(bool more) {
    // Both signs carry the same tag and a lookup by tag returns one node, so the search repeats
    // until none is left. Removing just one would leave an old sign behind on each rebuild.
    while (CCNode* old = m_frameLayer->getChildByTag(kKVCrewDetailMoreBelowTag)) {
        old->removeFromParent();
    }
    if (!more) {
        return;
    }
    for (float x : {m_leftInnerOrigin.x, m_rightInnerOrigin.x}) {
        engine::CCLabelBMFont* sign =
            label("More below: scroll the panel", kKVCrewDetailMoreBelowTag, kKWGFontSmallBlue, 0);
        sign->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // The panes' origins are the screen's points; the sign stands on the frames.
        const CCPoint at(x + m_innerSize.width / 2, m_leftInnerOrigin.y + kStatsMoreBelowRoom / 2);
        // The point is computed in this screen's coordinates, but the sign is a child of the frame
        // layer. Going through world coordinates keeps it in the middle of the strip, 13 points
        // above the pane's origin, wherever that layer stands.
        sign->setPosition(m_frameLayer->convertToNodeSpace(convertToWorldSpace(at)));
        // Only ever shrinks the text: a sign 400 wide in a pane of 300 is scaled to 0.75, and a
        // narrower one keeps its size.
        sign->setScale(std::min(1.0f, m_innerSize.width / std::max(1.0f, sign->getContentSize().width)));
        m_frameLayer->addChildWithZ(sign, 1);
    }
}

// Hides or shows the signs as the view moves and never removes them, so they return when the
// player scrolls back up. It walks through all children because a lookup by tag would reach only
// one of the two.
void KVStatusCrewDetail::scrollViewDidScroll(engine::extension::CCScrollView* view) {
    const bool below = leavesMoreBelow(view);
    engine::CCArray* children = m_frameLayer->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (child->getTag() == kKVCrewDetailMoreBelowTag) child->setVisible(below);
    }
}
