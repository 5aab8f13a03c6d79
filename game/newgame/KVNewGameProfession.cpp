/*
 * Lists the starting professions in a table beside a detail pane for the selected row, and writes
 * the chosen profession's id into the new-captain record. initWithDelegate turns the job rows of
 * group 2 into table entries once; after that the table, the pane and Save work from those entries
 * by index. The selected index is the state they share: it starts at the record's present
 * profession, can move when an unlocked row is tapped, and decides what onSave stores. Profession
 * ids are job ids less 100, so the icon lookups add the 100 back.
 */
#include "game/newgame/KVNewGameProfession.h"

#include <algorithm>

#include <cstdio>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameProfessionCell.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVETraitModel.h"
#include "rules/AwardTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/panels/KWGCardParts.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The tags link the two halves of tableCellAtIndex: the parts are added under them when a cell is
// made and found by them whenever it is filled.
constexpr int kProfessionIconTag = 124;
constexpr int kProfessionNameTag = 200;
constexpr int kMottoTag = 203;
constexpr int kProfessionCrownTag = 400;
// The side of the square a row's icon is fitted into, its left middle at
// (6, 0.7 x the row's height): clear of the name 68 points in and of the
// row's top.
constexpr float kProfessionIconSide = 56;
// The pane's header places its title and motto at x = 240, half of this width, so a change here
// has to move them too.
constexpr float kProfessionPaneWidth = 480;
// Points between the detail pane's motto and the icon beside it.
constexpr float kProfessionMottoGap = 8;
// An icon row's frame reaches 20 points past the width it is given: the
// rows are given that much less, so they end at the pane's edge.
constexpr float kProfessionRowWidth = kProfessionPaneWidth - 20;
constexpr const char* kProfessionSectionFont = kKVFontTableTitle;

// Patterns may leave out the number: printf ignores surplus arguments, so "%s" alone works with
// the default 0. Text past 511 characters is cut.
std::string formatTextProfession(const char* pattern, const char* text, int number = 0) {
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), pattern, text, number);
    return buffer;
}

std::string formatNumbersProfession(const char* pattern, int a, int b = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), pattern, a, b);
    return buffer;
}

}  // namespace

// A failed init deletes the screen here, so the destructor has to cope with a half-built object.
KVNewGameProfession* KVNewGameProfession::create(KVNewGameDelegate* delegate) {
    auto* screen = new KVNewGameProfession();
    if (screen->initWithDelegate(delegate)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

KVNewGameProfession::~KVNewGameProfession() {
    // Still null when initList failed, because readEntries had not run.
    if (m_entries != nullptr) {
        m_entries->release();
    }
}

bool KVNewGameProfession::initWithDelegate(KVNewGameDelegate* delegate) {
    if (!initList(delegate, 293, 96)) {
        return false;
    }
    // The entries come before the table, which asks this screen for their count and for cells
    // filled from them.
    readEntries();
    const CCSize win = getContentSize();
    buildTable("ui_table8.png", engine::CCRect(330, 40, 10, 10), CCSize(900, win.height - 130), win.width / 2 - 440);
    return true;
}

// Copies each job into a table entry and picks the first selection. If no entry matches the
// record's profession the selected index stays -1, for which entryAt gives null, so there is no
// pane to build and nothing to save.
void KVNewGameProfession::readEntries() {
    m_entries = engine::CCArray::create();
    // create returns an autoreleased array; this retain keeps it for the life of the screen and
    // the destructor gives it back.
    m_entries->retain();
    engine::CCArray* jobs = getDataDb()->readJobConfigsByGroup(2);
    const int professionId = getDelegate()->getDraft()->getProfessionId();
    for (unsigned int i = 0; jobs != nullptr && i < jobs->count(); ++i) {
        auto* job = static_cast<KVEJobConfigModel*>(jobs->objectAtIndex(i));
        KVEGenericTableItem* entry = KVEGenericTableItem::create();
        // Job 103 becomes profession 3, the form in which the record stores it.
        entry->setItemId(job->getId() - 100);
        entry->setTitle(job->getName());
        entry->setExtraText1(job->getDesc2());
        entry->setExtraText2(job->getName2());
        entry->setValue1(job->getOption1());
        entry->setValue2(job->getOption2());
        // -1 in both values means that no unlock is needed; the crown, the toast and the pane all
        // test for it.
        entry->setValue3(-1);
        entry->setValue4(-1);
        if (job->getOption5() != 0) {
            entry->setValue3(job->getOption5());
            // An unlock counted at least once leaves the row open (-1); a count of 0 locks it (1).
            entry->setValue4(getCoreDb()->countUnlock2(job->getOption5()) != 0 ? -1 : 1);
        }
        // The entry is not in the array yet, so the present count is the index it is about to get:
        // with two entries stored, a match selects index 2. The test for -1 keeps a selection that
        // was made earlier.
        if (entry->getItemId() == professionId && getSelectedIndex() == -1) {
            setSelectedIndex(static_cast<int>(m_entries->count()));
        }
        m_entries->addObject(entry);
    }
    m_entryCount = static_cast<int>(m_entries->count());
}

// Gives null for an index outside the list, including the -1 of an empty selection, so callers can
// pass the selected index unchecked.
KVEGenericTableItem* KVNewGameProfession::entryAt(int index) {
    if (index < 0 || index >= m_entryCount) {
        return nullptr;
    }
    return static_cast<KVEGenericTableItem*>(m_entries->objectAtIndex(static_cast<unsigned int>(index)));
}

unsigned int KVNewGameProfession::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_entryCount);
}

// Builds the parts once for a new cell, then fills them on every call. A reused cell still shows
// its former row, so whatever differs between rows has to be set in the second half, not in the
// creation branch.
engine::extension::CCTableViewCell* KVNewGameProfession::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                          unsigned int index) {
    const float width = static_cast<float>(m_cellWidth);
    const float height = static_cast<float>(m_cellHeight);
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVNewGameProfessionCell::create();
        addRowBackground(cell);
        // A placeholder picture; the filling step below replaces it with the profession's own
        // icon.
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName("icon_job_question.png");
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        icon->setPosition(CCPoint(6, 0.7f * height));
        cell->addChild(icon, 2, kProfessionIconTag);
        engine::CCLabelBMFont* name = label("", kProfessionNameTag, kKWGFontTitle, 0);
        name->setPosition(CCPoint(68, height / 2 + 2));
        cell->addChild(name, 2, kProfessionNameTag);
        engine::CCLabelBMFont* motto = label("", kMottoTag, kKWGFontSmallBlue, width - 80);
        motto->setAnchorPoint(CCPoint(0, 1));
        motto->setPosition(CCPoint(70, height / 2 - 2));
        cell->addChild(motto, 2, kMottoTag);
        engine::CCSprite* crown = engine::CCSprite::createWithSpriteFrameName("unlock_crown_stacked.png");
        crown->setScale(0.6f);
        crown->setAnchorPoint(CCPoint(0.5f, 0));
        crown->setPosition(CCPoint(31, 0));
        cell->addChild(crown, 3, kProfessionCrownTag);
    }
    KVEGenericTableItem* entry = entryAt(static_cast<int>(index));
    // Passed for unselected rows as well, so that a reused cell loses the highlight of its former
    // row.
    showHighlight(cell, static_cast<int>(index) == getSelectedIndex());
    if (auto* icon = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kProfessionIconTag))) {
        setSpriteImage(icon, getDataDb()->readJobConfigIcon(entry->getItemId() + 100).c_str(), true);
        // Fitting follows the change of picture, because the new frame may differ in size from the
        // old one.
        KWGCardParts::fitIcon(icon, kProfessionIconSide);
    }
    // The name keeps to its line over the middle of the row and the motto
    // to the half below it, so neither reaches a neighbouring row.
    if (auto* name = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kProfessionNameTag))) {
        name->setString(entry->getTitle().c_str());
        // The label starts at x = 68 and keeps 8 points free at the right: a row 300 wide leaves
        // it 224.
        fitLabelToWidth(name, width - name->getPositionX() - 8);
    }
    if (auto* motto = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kMottoTag))) {
        motto->setString(entry->getExtraText1().c_str());
        // The motto hangs from its top edge, so its y less 2 is the height it may fill. In a row
        // 96 high it hangs at 46 and has 44; a text 55 tall is scaled to 0.8. The 1.0 for shorter
        // texts also undoes the shrinking left on a reused cell.
        const float room = motto->getPositionY() - 2;
        const float tall = motto->getContentSize().height;
        motto->setScale(tall > room ? room / tall : 1.0f);
    }
    if (auto* crown = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kProfessionCrownTag))) {
        // Professions without an unlock hide the crown, so the picture set next does not show for
        // them.
        crown->setVisible(entry->getValue3() != -1);
        setSpriteImage(crown, entry->getValue4() == 1 ? "lock_crown_stacked.png" : "unlock_crown_stacked.png", true);
    }
    return cell;
}

void KVNewGameProfession::onCellTouched(int index) {
    KVEGenericTableItem* entry = entryAt(index);
    if (entry == nullptr) {
        return;
    }
    // A locked row explains itself and the selection stays where it was.
    if (entry->getValue4() == 1) {
        showToast(formatTextProfession("This starting Profession requires the \"%s\" unlock.",
                                       unlockName(entry->getValue3())));
        return;
    }
    selectRow(index);
}

// Stacks the pane from top to bottom for the selected entry. Names, texts and traits come from the
// entry; levels and ranks come from the record and so are the same whichever profession is
// selected.
void KVNewGameProfession::buildDetailPane() {
    KVEGenericTableItem* entry = entryAt(getSelectedIndex());
    if (entry == nullptr) {
        return;
    }
    KVEGameNewCharacterModel* record = getDelegate()->getDraft();
    KVELinearLayer* layout = KVELinearLayer::create();
    layout->setSpacing(10);

    engine::CCNode* header = engine::CCNode::create();
    engine::CCLabelBMFont* title =
        label(formatTextProfession("%s (%d Level)", entry->getTitle().c_str(), record->getCaptainLevel()).c_str(), -1,
              kKWGFontTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 0));
    title->setPosition(CCPoint(240, 25));
    header->addChildWithZ(title, 1);
    engine::CCLabelBMFont* motto = label(("\"" + entry->getExtraText1() + "\"").c_str(), -1, kKWGFontSmallBlue, 0);
    motto->setAnchorPoint(CCPoint(0.5f, 0));
    motto->setPosition(CCPoint(240, 0));
    header->addChildWithZ(motto, 1);
    engine::CCSprite* icon =
        engine::CCSprite::createWithSpriteFrameName(getDataDb()->readJobConfigIcon(entry->getItemId() + 100).c_str());
    // The centre set below is at most 450 but moves left for wide icons: one 80 wide gets min(450,
    // 440) = 440 and ends at 480, the pane's edge.
    icon->setAnchorPoint(CCPoint(0.5f, 0.25f));
    // Right-aligned in the header, whatever the icon's width.
    icon->setPosition(CCPoint(std::min(450.0f, kProfessionPaneWidth - icon->getContentSize().width / 2), 15));
    header->addChildWithZ(icon, 0);
    // The motto, centred under the title, keeps clear of the icon.
    const float iconLeft = icon->getPositionX() - icon->getContentSize().width / 2;
    // The motto is centred at 240, so its width is twice the free space on its right. With an icon
    // 80 wide, iconLeft is 400 and the motto gets 2 * (400 - 8 - 240) = 304, ending at 392. Both
    // positions must be set before this line.
    fitLabelToWidth(motto, 2 * (iconLeft - kProfessionMottoGap - motto->getPositionX()));
    fitPaneHeader(header, kProfessionPaneWidth);
    layout->addNode(header);

    // A locked entry can be the selected one too, as readEntries takes the record's profession
    // without looking at its lock; hence the two crown pictures.
    if (entry->getValue3() != -1) {
        engine::CCNode* crownRow = engine::CCNode::create();
        engine::CCSprite* crown = engine::CCSprite::createWithSpriteFrameName(
            entry->getValue4() == 1 ? "lock_crown.png" : "unlock_crown.png");
        // A plain node has no size of its own; this gives the layout the crown's height to
        // reserve.
        crownRow->setContentSize(CCSize(kProfessionPaneWidth, crown->getContentSize().height));
        crown->setPosition(CCPoint(kProfessionPaneWidth / 2, crown->getContentSize().height / 2));
        crownRow->addChildKeepZ(crown);
        layout->addNode(crownRow);
        layout->addNode(textArea(formatTextProfession("Requires the \"%s\" Unlock", unlockName(entry->getValue3())), -1,
                                 kKWGFontGold, 1, "icon_prop_unlock.png", kProfessionRowWidth));
    }

    layout->addNode(centeredLabelBlock("Captain's Build", -1, kProfessionSectionFont, kProfessionPaneWidth));
    layout->addNode(
        label(formatTextProfession("%s (Rank %d)", entry->getTitle().c_str(), record->getCaptainJobLevel()).c_str(), -1,
              kKWGFontSmallWhite, kProfessionPaneWidth));
    layout->addNode(label(entry->getExtraText2().c_str(), -1, kKWGFontSmallWhite, kProfessionPaneWidth));

    layout->addNode(centeredLabelBlock("Captain's Traits", -1, kProfessionSectionFont, kProfessionPaneWidth));
    for (int traitId : {entry->getValue1(), entry->getValue2()}) {
        KVETraitModel* trait = getDataDb()->readTrait(traitId);
        // A trait id that finds no trait adds no lines, so a profession may show fewer than two.
        if (trait == nullptr) {
            continue;
        }
        layout->addNode(label(trait->getTraitName().c_str(), -1, kKWGFontSmallBlue, kProfessionPaneWidth));
        layout->addNode(label(trait->getTraitDesc().c_str(), -1, kKWGFontSmallWhite, kProfessionPaneWidth));
    }

    layout->addNode(centeredLabelBlock("Starting Levels", -1, kProfessionSectionFont, kProfessionPaneWidth));
    layout->addNode(
        textArea(formatNumbersProfession("Captain will start at character level %d.", record->getCaptainLevel()), -1,
                 kKWGFontSmallWhite, 3, "table_crew_levelup.png", kProfessionRowWidth));
    layout->addNode(textArea(formatNumbersProfession("You will be joined by Level %d Officers and Level %d Crew.",
                                                     record->getOfficerLevel(), record->getCrewLevel()),
                             -1, kKWGFontSmallWhite, 3, "icon_prop_population.png", kProfessionRowWidth));
    layout->addNode(textArea(
        record->getCaptainLevel() < 5 ? "No crew members will be able to equip Gear until your Captain reaches level 5."
                                      : "One crew member will be able to equip Gear.",
        -1, kKWGFontSmallWhite, 3, "icon_prop_icon_contact_service_gear.png", kProfessionRowWidth));

    const CCSize win = getContentSize();
    showPane(layout, kProfessionPaneWidth, win.width / 2 - 100, CCSize(584, 62), CCPoint(win.width / 2 + 146, 108));
}

// Stores just the profession id in the shared record and then closes. With no entry selected it
// does nothing and the screen stays open.
void KVNewGameProfession::onSave(engine::CCObject*) {
    KVEGenericTableItem* entry = entryAt(getSelectedIndex());
    if (entry == nullptr) {
        return;
    }
    getDelegate()->getDraft()->setProfessionId(entry->getItemId());
    closeThroughOwner();
}
