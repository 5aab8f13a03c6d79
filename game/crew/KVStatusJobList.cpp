/*
 * Shows one crew member's jobs as a table beside a detail pane and trains the selected job for a
 * job point. reloadJobs fills the table from the save, held jobs first and open ones after them; a
 * character id of -1 marks a row as open. Choosing a row builds its pane, where skillTexts
 * compares it with its next rank and addTrainingItems picks the Train button or a note. trainJob
 * saves the new rank, updates the member's and the ship's counts, then reads the rows again and
 * finds the job by type, because its place may have moved.
 */
#include "game/crew/KVStatusJobList.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/crew/KVCrewPanelCell.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kJobTagIcon = 124;
// Room a row keeps above and below its icon.
constexpr float kJobIconMargin = 8;
// The rank stands on one line, its right end this far inside the row.
constexpr float kJobRankRightMargin = 10;
constexpr int kJobTagName = 201;
constexpr int kJobTagRank = 202;
constexpr int kJobTagBonuses = 203;
// The rank whose catalogue row decides which skills count as a job's signature skills. It serves
// that lookup alone and is not compared with m_maxRank.
constexpr int kJobSignatureLevel = 36;

// A missing job row counts as a bonus of 0, so skillTexts can work with a signature or next rank
// that the catalogue did not return.
int jobBonus(KVEJobModel* job, int skill) {
    return job != nullptr ? job->skillBonus(skill) : 0;
}

}  // namespace

KVStatusJobList* KVStatusJobList::create(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    auto* list = new KVStatusJobList();
    if (list->init(member, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

KVStatusJobList::~KVStatusJobList() {
    if (m_gameJobs != nullptr) {
        m_gameJobs->release();
    }
}

bool KVStatusJobList::init(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    if (!initPanel(member, regionMap)) {
        return false;
    }
    // Both limits must be read before the first pane is built: with m_maxRank still 0, every row
    // would be taken for a job at its highest rank.
    m_maxRank = getDataDb()->readConfig(2);
    m_maxJobs = getDataDb()->readConfig(3);
    reloadJobs();
    // Set before the panel is built, because fillCell compares its index with m_selectedRow to
    // show the highlight.
    m_selectedRow = 0;
    buildPanel(titleText(), 80, 80);
    showJobDetail(m_selectedRow);
    return true;
}

// Rebuilds the rows and m_gameJobs from the save in one step. Held jobs get the member's id and
// open ones -1, which is what isHeld tests. The rows are job models for display, while m_gameJobs
// holds the saved records that trainJob raises. A null query result counts as no jobs.
void KVStatusJobList::reloadJobs() {
    KWGGameDb* gameDb = getGameDb();
    const int id = m_member->getId();
    CCArray* rows = CCArray::create();
    CCArray* held = gameDb->readJobsActive(id);
    for (unsigned int i = 0; held != nullptr && i < held->count(); ++i) {
        auto* job = static_cast<KVEJobModel*>(held->objectAtIndex(i));
        job->setGameCharacterId(id);
        rows->addObject(job);
    }
    CCArray* open = gameDb->readJobsAvailable(id);
    for (unsigned int i = 0; open != nullptr && i < open->count(); ++i) {
        auto* job = static_cast<KVEJobModel*>(open->objectAtIndex(i));
        job->setGameCharacterId(-1);
        rows->addObject(job);
    }
    CCArray* gameJobs = gameDb->readGameJobs(id);
    if (m_gameJobs != nullptr) {
        m_gameJobs->release();
    }
    replaceRows(rows);
    m_gameJobs = gameJobs != nullptr ? gameJobs : CCArray::create();
    m_gameJobs->retain();
}

KVEJobModel* KVStatusJobList::rowAt(int row) {
    return static_cast<KVEJobModel*>(rowObject(row));
}

bool KVStatusJobList::isHeld(KVEJobModel* row) const {
    return row != nullptr && row->getGameCharacterId() != -1;
}

KVEGameJobModel* KVStatusJobList::gameJobOfType(int jobType) {
    for (unsigned int i = 0; i < m_gameJobs->count(); ++i) {
        auto* job = static_cast<KVEGameJobModel*>(m_gameJobs->objectAtIndex(i));
        if (job->getJobType() == jobType) {
            return job;
        }
    }
    return nullptr;
}

// The level's job value is a running total, not a gain per level: a level worth 5 with 3 ranks
// trained leaves 2 points.
int KVStatusJobList::pointsLeft() const {
    return m_member->getCurrentLevel()->getJob() - m_member->getJobLevelTotal();
}

std::string KVStatusJobList::titleText() const {
    const std::string name = m_member->getDisplayName();
    if (pointsLeft() > 0) {
        return rowFormat("%s's Jobs (%d Pt to Spend)", name.c_str(), pointsLeft());
    }
    return rowFormat("%s's %s", name.c_str(), m_member->getCrewTypeId() == 3 ? "Job" : "Jobs");
}

// Table -------------------------------------------------------------------------

void KVStatusJobList::fillCell(engine::extension::CCTableViewCell* cell, int index) {
    KVEJobModel* row = rowAt(index);
    if (row == nullptr) {
        return;
    }
    const float w = static_cast<float>(m_cellWidth);
    const float h = static_cast<float>(m_cellHeight);
    const bool held = isHeld(row);
    KVCrewPanelCell::part(cell, kKWGTagRowBackground, -2, [&] { return rowBackground(w, h); });
    KVCrewPanelCell::part(cell, kKWGTagRowHighlight, -1, [&] {
        return rowHighlight(w, h, false);
    })->setVisible(index == m_selectedRow);
    auto* icon = static_cast<engine::CCSprite*>(
        KVCrewPanelCell::part(cell, kJobTagIcon, 1, [] { return engine::CCSprite::create(); }));
    const std::string iconFrame = getDataDb()->readJobConfigIcon(row->getJobType());
    if (engine::CCSpriteFrame* frame =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(iconFrame.c_str())) {
        icon->setDisplayFrame(frame);
    }
    // Our icons are drawn taller than a row: one is shrunk to stand inside it.
    const float iconHeight = icon->getContentSize().height;
    // In a row 80 high the room is 72, so an icon 96 tall gets 72 / 96 = 0.75. An empty sprite has
    // height 0 and takes scale 1 without a division. The height is the unscaled content size, so a
    // scale left from an earlier row does not matter.
    icon->setScale(iconHeight > h - kJobIconMargin ? (h - kJobIconMargin) / iconHeight : 1.0f);
    icon->setPosition(CCPoint(45, h / 2));
    icon->setOpacity(held ? 255 : 128);

    auto* name = static_cast<CCLabelBMFont*>(
        KVCrewPanelCell::part(cell, kJobTagName, 3, [&] { return label("", -1, kKWGFontTitle, w - 280); }));
    name->setString(row->getJobName().c_str());
    name->setAnchorPoint(CCPoint(0, 1));
    // Clear of the icon however wide it is drawn.
    const float textX = std::max(m_compact ? 80.0f : 126.0f, 45 + icon->boundingBox().size.width / 2 + 6);
    // An icon drawn 100 wide ends at 95 and puts the text at 101 on a compact panel; on the larger
    // one 126 is already clear of it.
    name->setPosition(CCPoint(textX, 74));
    auto* rank = static_cast<CCLabelBMFont*>(
        KVCrewPanelCell::part(cell, kJobTagRank, 3, [&] { return label("", -1, kKWGFontSmallWhite, 0); }));
    rank->setString(rowFormat(held ? "Currently Level %d  " : "Train Level %d  ", row->getJobLevel()).c_str());
    rank->setAnchorPoint(CCPoint(1, 1));
    rank->setPosition(CCPoint(w - kJobRankRightMargin, 60));
    // Crew of type 3 cannot take up an open job, so its "Train Level" line is hidden from them.
    rank->setVisible(held || m_member->getCrewTypeId() != 3);
    auto* bonuses = static_cast<CCLabelBMFont*>(
        KVCrewPanelCell::part(cell, kJobTagBonuses, 3, [&] { return label("", -1, kKWGFontBody, w - 200); }));
    bonuses->setString(("Adds " + row->skillBonusText(skillName)).c_str());
    bonuses->setAnchorPoint(CCPoint(0, 1));
    // Under the name, however tall the title font draws it.
    const CCPoint below(textX, m_compact ? 42.0f : 38.0f);
    bonuses->setPosition(CCPoint(below.x, std::min(below.y, name->getPositionY() - name->getContentSize().height)));
}

// Detail ------------------------------------------------------------------------

KVJobSkillTexts KVStatusJobList::skillTexts(KVEJobModel* signature, KVEJobModel* row, KVEJobModel* next) {
    // Picks up to four skills by their bonus in the signature row, highest first. A pass takes the
    // best skill not yet picked; the strict comparison gives a tie to the lower skill number and
    // leaves out skills without a positive bonus, so a job with two such skills yields two picks.
    int picks[4] = {0, 0, 0, 0};
    int pickCount = 0;
    for (int pass = 0; pass < 4; ++pass) {
        int best = 0;
        int bestBonus = 0;
        for (int skill = 1; skill <= 17; ++skill) {
            const bool taken = std::find(picks, picks + pickCount, skill) != picks + pickCount;
            if (!taken && jobBonus(signature, skill) > bestBonus) {
                best = skill;
                bestBonus = jobBonus(signature, skill);
            }
        }
        if (best != 0) {
            picks[pickCount++] = best;
        }
    }
    KVJobSkillTexts texts;
    // A job without signature skills has no skills line at all.
    texts.skills = pickCount > 0 ? "Jobs Skills (Primary, Secondary): " : "";
    // Say the picks are Pilot and Repair, the row gives 1 and 1 and the next rank 2 and 1: totals
    // becomes "+2 Pilot, +1 Repair" and increases "+1 Pilot". When row and next are the same
    // model, increases stays empty.
    for (int i = 0; i < pickCount; ++i) {
        const int skill = picks[i];
        const char* name = skillName(skill);
        texts.skills += rowFormat(i == 0 ? "%s" : ", %s", name);
        texts.totals += rowFormat(i == 0 ? "+%d %s" : ", +%d %s", jobBonus(next, skill), name);
        // A primary skill that does not rise leaves no separator in front.
        if (jobBonus(row, skill) < jobBonus(next, skill)) {
            texts.increases += rowFormat(texts.increases.empty() ? "+%d %s" : ", +%d %s",
                                         jobBonus(next, skill) - jobBonus(row, skill), name);
        }
    }
    return texts;
}

std::string KVStatusJobList::rankGrantText(int level, const KVJobSkillTexts& texts) {
    if (texts.increases.empty() || texts.totals.empty()) {
        return std::string();
    }
    return rowFormat("Rank %d grants %s (for a total of %s)", level, texts.increases.c_str(), texts.totals.c_str());
}

void KVStatusJobList::showJobDetail(int row) {
    showPaneContent(rowAt(row) != nullptr ? detailContent(row) : nullptr);
}

void KVStatusJobList::addNote(KVELinearLayer* pane, const std::string& text, const char* icon) {
    pane->addNode(textArea(text, -1, kKWGFontItalics, 3, icon, m_geometry.paneSize.width - 34));
}

// Builds one of three panes: an open rank 1 job shows what rank 1 itself grants, another job below
// m_maxRank shows what the next rank adds, and a job at the top shows its description alone.
// Training items and the crew count follow in all three. The caller must have checked that the row
// exists.
KVELinearLayer* KVStatusJobList::detailContent(int index) {
    KVEJobModel* row = rowAt(index);
    KWGDataDb* dataDb = getDataDb();
    const float width = m_geometry.paneSize.width;
    const bool held = isHeld(row);
    KVEJobModel* signature = dataDb->readJob(row->getJobType(), kJobSignatureLevel);
    KVEJobModel* next = row;
    // An open rank 1 job is compared with itself, because training buys that very rank; a held
    // rank 3 job is compared with rank 4. At m_maxRank there is no further rank to read, so next
    // stays the row.
    if (!(row->getJobLevel() == 1 && !held) && row->getJobLevel() < m_maxRank) {
        next = dataDb->readJob(row->getJobType(), row->getJobLevel() + 1);
    }
    const KVJobSkillTexts texts = skillTexts(signature, row, next);
    std::string description = dataDb->readJobConfigDesc(row->getJobType());
    if (description.empty()) {
        description = "No description";
    }
    if (!texts.skills.empty()) {
        description = rowFormat("%s\n \n%s", description.c_str(), texts.skills.c_str());
    }

    KVELinearLayer* pane = KVELinearLayer::create();
    const float areaWidth = width - 34;
    if (!held && row->getJobLevel() == 1) {
        pane->addNode(label(row->getJobName().c_str(), -1, kKWGFontTitle, width));
        pane->addNode(textArea(description, -1, kKWGFontBody, 1, nullptr, areaWidth));
        if (!texts.totals.empty()) {
            pane->addNode(textArea(rowFormat("Rank 1 grants %s", texts.totals.c_str()), -1, kKVFontBodyYellow, 1,
                                   nullptr, areaWidth));
        }
    } else if (row->getJobLevel() < m_maxRank) {
        pane->addNode(label(rowFormat("%s (Rank %d)", row->getJobName().c_str(), row->getJobLevel()).c_str(), -1,
                            kKWGFontTitle, width));
        pane->addNode(textArea(description, -1, kKWGFontBody, 1, nullptr, areaWidth));
        const std::string grant = rankGrantText(next != nullptr ? next->getJobLevel() : 0, texts);
        if (!grant.empty()) {
            pane->addNode(textArea(grant, -1, kKVFontBodyYellow, 1, nullptr, areaWidth));
        }
    } else {
        pane->addNode(label(row->getJobName().c_str(), -1, kKWGFontTitle, width));
        pane->addNode(textArea(description, -1, kKWGFontBody, 1, nullptr, areaWidth));
    }
    addTrainingItems(pane, row);
    pane->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
    const int count =
        getGameDb()->countGameJobByType(row->getJobType(), m_regionMap->getShipSprite()->getShip()->getId());
    if (count == 0) {
        addNote(pane, "No members of the crew know this Job.", "icon_prop_fail.png");
    } else if (count == 1) {
        addNote(pane, "1 member of the crew is trained in this Job.", "icon_prop_checkmark.png");
    } else {
        addNote(pane, rowFormat("%d members of the crew are trained in this Job", count), "icon_prop_checkmark.png");
    }
    return pane;
}

// Answers the same question as addTrainingItems without building anything, so the conditions in
// the two methods must change together.
bool KVStatusJobList::offersTraining(int index) {
    KVEJobModel* row = rowAt(index);
    if (row == nullptr || row->getJobLevel() >= m_maxRank || pointsLeft() <= 0) {
        return false;
    }
    if (m_member->getCrewTypeId() == 3 && !isHeld(row)) {
        return false;
    }
    return isHeld(row) || static_cast<int>(m_gameJobs->count()) < m_maxJobs;
}

// The order of the tests decides which message wins. The highest rank and the one-job limit are
// explained even to a member without points, while a member who merely lacks points gets no note
// here.
void KVStatusJobList::addTrainingItems(KVELinearLayer* pane, KVEJobModel* row) {
    if (row->getJobLevel() >= m_maxRank) {
        addNote(pane, rowFormat("Job Rank %d is the highest possible Job Rank.", m_maxRank), "icon_prop_unlock.png");
        return;
    }
    if (m_member->getCrewTypeId() == 3 && !isHeld(row)) {
        addNote(pane,
                rowFormat("Standard crew members can only fulfill one Job on a spacing vessel. Consider promotion to "
                          "an officer position in order to train in up to %d Jobs.",
                          m_maxJobs),
                "icon_prop_officer.png");
        return;
    }
    if (pointsLeft() <= 0) {
        return;
    }
    // The job limit holds back new jobs only. With a limit of 3 and three jobs held, those three
    // can still rise in rank, while an open fourth gets the note below.
    if (isHeld(row) || static_cast<int>(m_gameJobs->count()) < m_maxJobs) {
        pane->addNode(minigameButtonBar("btn_text_train", "Train " + row->getJobName(),
                                        "Increasing this Job rank will improve your Skills and may unlock new Talents.",
                                        "", m_geometry.paneSize.width, this, menu_selector(KVStatusJobList::trainJob),
                                        -1, 2));
        pane->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
        addNote(
            pane,
            rowFormat("Note that an Officer or Captain can train in up to a maximum of %d different Jobs.", m_maxJobs),
            "icon_prop_officer.png");
    } else {
        pane->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
        addNote(pane,
                rowFormat("An Officer or Captain can train in up to %d different Jobs. You have reached your maximum.",
                          m_maxJobs),
                "icon_prop_officer.png");
    }
}

// Training ----------------------------------------------------------------------

void KVStatusJobList::trainJob(engine::CCObject*) {
    // The points are tested again against the member's current totals, since the button was built
    // before the tap.
    KVECharacterLevelModel* level = m_member->getCurrentLevel();
    if (m_member->getJobLevelTotal() >= level->getJob()) {
        showToast("Not enough Job Levels to train.");
        playSfx24();
        return;
    }
    KVEJobModel* row = rowAt(m_selectedRow);
    if (row == nullptr) {
        return;
    }
    // Copied out because reloadJobs replaces the rows, after which the row pointer must not be
    // used.
    const int jobType = row->getJobType();
    const int difficulty = getGameData()->getDifficult();
    // The held job's own row, found by its type (not by its place in the list).
    KVEGameJobModel* held = isHeld(row) ? gameJobOfType(jobType) : nullptr;
    int newRank = 1;
    if (held != nullptr) {
        // The saved record is raised and written, not the row, which is a display model and is
        // read afresh below.
        held->setJobLevel(held->getJobLevel() + 1);
        newRank = held->getJobLevel();
        getGameDb()->updateGameJob(held);
    } else {
        KVEGameJobModel* job = KVEGameJobModel::create();
        job->setGameCharacterId(m_member->getId());
        job->setJobType(jobType);
        job->setJobLevel(1);
        getGameDb()->insertGameJob(job);
        // A captain's profession is measured by the crew job it builds on.
        m_member->takeFurtherJob(jobType, getDataDb()->readGroup2JobOption3(m_member->getJobType()));
    }
    playSfx19();
    NativeInterface().logEvent("qo_event_job_level",
                               rowFormat("%d,%d,%d,%d", m_member->getLevel(), difficulty, jobType, newRank).c_str());
    // Raised before the test below, which asks whether both kinds of points are now used up. At a
    // level worth 3 job and 2 talent points, the third rank takes the member off the ship's count
    // if 2 talents are known; with 1 known the member stays counted.
    m_member->setJobLevelTotal(m_member->getJobLevelTotal() + 1);
    if (m_member->getJobLevelTotal() >= level->getJob() && m_member->getTalentCount() >= level->getTalent()) {
        KVMapShipSprite* ship = m_regionMap->getShipSprite();
        ship->setCrewWithUnspentPoints(std::max(0, ship->getCrewWithUnspentPoints() - 1));
    }
    reloadJobs();
    if (m_owner != nullptr) {
        m_owner->crewRecordsChanged(1);
    }
    m_regionMap->rebuildShipJobs();
    KVCrewPanelFrame::setTitle(m_frame, titleText(), true);
    // An open job moves up among the held ones once trained, so the old index may point at another
    // job. The search by type restores the selection; -1 remains when the job is not found.
    m_selectedRow = -1;
    for (int i = 0; i < m_rowCount; ++i) {
        if (rowAt(i)->getJobType() == jobType) {
            m_selectedRow = i;
            break;
        }
    }
    showJobDetail(m_selectedRow);
    m_table->reloadData();
    m_topOffset = m_table->getContentOffset().y;
}
