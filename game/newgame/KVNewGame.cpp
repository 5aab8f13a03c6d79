/*
 * Shows the saved captain templates as a list with a summary pane beside it, and leads from the
 * chosen one to launching, copying, creating or deleting. The list array, its count, the selected
 * index (-1 for none) and the draft record are shared state, and each handler must leave them
 * agreeing before it reloads the list. Touching a saved row reads its file into the draft; the
 * buttons and the pane are then judged and drawn from the draft, not from the row. One unsaved
 * entry with id -1 may stand at the end of the list, and its settings exist only in the draft.
 */
#include "game/newgame/KVNewGame.h"

#include <algorithm>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVScreens.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameCell.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGameSummary.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVETemplateModel.h"
#include "platform/GameAudio.h"
#include "ui/panels/KWGCardParts.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kDeleteDialog = 9;
// These three tags find a row's own children again when the table hands back a used cell, so they
// only need to be unique within a cell.
constexpr int kIconTag = 124;
constexpr int kNameTag = 200;
constexpr int kDescTag = 202;
// The side of the square a row's profession icon is fitted into, centred
// at (30, 42): clear of the name, which starts 60 points in.
constexpr float kRowIconSide = 52;
// These tags belong to the screen itself, not to a row: buildDetailPane takes the three sprites
// off by tag before adding new ones.
constexpr int kPortraitTag = 5200;
constexpr int kRingTag = 5201;
constexpr int kCaptainTag = 5202;

// A text image laid over one of a button's pictures.
void overlay(engine::CCNode* image, const char* frame, const CCPoint& at) {
    engine::CCSprite* text = engine::CCSprite::createWithSpriteFrameName(frame);
    text->setPosition(at);
    // The text is a child of the picture, so it appears and disappears with that state of the
    // button and needs no switching of its own.
    image->addChildWithZ(text, 1);
}

// A menu whose items stand side by side with its left edge at left; items
// too wide to end by right are shrunk together until they do.
engine::CCMenu* leftAnchoredMenu(engine::CCArray* items, float padding, const CCPoint& left, float right) {
    // Needs at least one item: the count is unsigned, so count minus one would wrap for an empty
    // array.
    float width = padding * (items->count() - 1);
    for (unsigned int i = 0; i < items->count(); ++i) {
        width += static_cast<engine::CCNode*>(items->objectAtIndex(i))->getContentSize().width;
    }
    // Never enlarges. With two items 120 wide, padding 16, left 220 and right 438, the width is
    // 256 and the room 218, so the scale is about 0.85.
    const float scale = std::min(1.0f, (right - left.x) / width);
    for (unsigned int i = 0; i < items->count(); ++i) {
        static_cast<engine::CCNode*>(items->objectAtIndex(i))->setScale(scale);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(padding * scale);
    // The menu lays its items out around its own position, so the left edge is kept by placing the
    // centre half the scaled width further right. In the example above that is 220 + 109 = 329,
    // and the row ends exactly at 438.
    menu->setPosition(CCPoint(left.x + width * scale / 2, left.y));
    return menu;
}

}  // namespace

KVNewGame* KVNewGame::create() {
    auto* screen = new KVNewGame();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    // Not yet autoreleased here, so a failed screen is deleted directly.
    delete screen;
    return nullptr;
}

// A screen that fails to initialise still yields a scene, only an empty one.
engine::CCScene* KVNewGame::scene() {
    engine::CCScene* scene = engine::CCScene::create();
    if (KVNewGame* screen = create()) {
        scene->addChildKeepZ(screen);
    }
    return scene;
}

KVNewGame::~KVNewGame() {
    if (m_templates != nullptr) {
        m_templates->release();
    }
}

void KVNewGame::setTemplates(engine::CCArray* templates) {
    // The new array is retained before the old one is released, so passing the array already held
    // cannot destroy it in between. Null is allowed and counts as an empty list.
    if (templates != nullptr) {
        templates->retain();
    }
    if (m_templates != nullptr) {
        m_templates->release();
    }
    m_templates = templates;
    // The table's row count and the index checks read this copy, not the array, so whatever adds
    // to or removes from the array must refresh it too.
    m_templateCount = templates != nullptr ? static_cast<int>(templates->count()) : 0;
}

bool KVNewGame::init() {
    if (!KVLayer::init()) {
        return false;
    }
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    setScreenSize(win);
    openCoreDb();
    openDataDb();
    addCoverBackground(win, this, "tiles/Blue-planet-and-interior.jpg", -1);
    addScreenBorders(win, this);

    engine::CCLabelBMFont* title = label("Launch, Copy or Create a Template", -1, kKWGFontTitle, 600);
    // Wrapped at 600, the title's two lines stand centred under each other.
    title->setAlignment(engine::kCCTextAlignmentCenter);
    title->setScale(1.2f);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(win.width / 2, win.height - 20 - (isCompactLayout(-1) ? 0 : 21)));
    addChildWithZ(title, 2);

    // The templates must be in place before buildList, whose first reload asks for the row count.
    // The bottom bar then follows, and a template is read only once the buttons exist, because a
    // failed read switches Copy off.
    setTemplates(getCoreDb()->readTemplates());
    buildList(win.height);
    buildBottomBar(win.width);
    if (m_templateCount > 0) {
        // Enabled before the read, not after it: readTemplate turns Copy off again when the file
        // fails, and the reverse order would undo that. The summary pane and the Launch state are
        // left to onEnterTransitionDidFinish.
        m_copyButton->setEnabled(true);
        m_deleteButton->setEnabled(true);
        m_selectedIndex = 0;
        readTemplate(static_cast<KVETemplateModel*>(m_templates->objectAtIndex(0)));
    }
    return true;
}

void KVNewGame::buildList(float screenHeight) {
    // The list takes 60 percent of the height beyond 137, plus 83, but at least 402. A screen 768
    // high gives 461 (461.6 cut to a whole number); one 640 high would give 384 and so gets 402.
    const int listHeight = std::max(402, static_cast<int>((screenHeight - 137) * 0.6 + 83));
    engine::CCLayer* content = engine::CCLayer::create();
    content->setContentSize(CCSize(460, listHeight + 153));

    m_tableView = makeTableView(this, CCSize(398, listHeight), this);
    m_tableView->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    m_tableView->setPosition(CCPoint(28, 82));
    content->addChildWithZ(m_tableView, 1);

    auto* frame = frameWithInsets("ui_table1.png", engine::CCRect(170, 208, 10, 10));
    frame->setContentSize(CCSize(440, listHeight + 153));
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(CCPoint(10, 0));
    content->addChildWithZ(frame, 0);

    m_deleteButton = menuItem("btn_delete", this, menu_selector(KVNewGame::onDelete), -1, false);
    m_deleteButton->attachHover(
        makeHover("Delete Template", "Delete pre-configured template. Templates can always be created", ""), this);
    m_copyButton = menuItem("btn_copytemplate", this, menu_selector(KVNewGame::onCopyAndEdit), -1, false);
    m_copyButton->attachHover(
        makeHover("Copy and Edit", "Make a copy of this template to quickly edit a few settings", ""), this);
    engine::CCArray* editItems = engine::CCArray::create();
    editItems->addObject(m_deleteButton);
    editItems->addObject(m_copyButton);
    // The frame's inner edge bounds the buttons it holds.
    constexpr float kFrameRight = 10 + 440 - 12;
    content->addChildWithZ(leftAnchoredMenu(editItems, 16, CCPoint(220, 45), kFrameRight), 2);

    m_newTemplateButton = menuItem("btn_newtemplate", this, menu_selector(KVNewGame::onNewTemplate), -1, true);
    m_newTemplateButton->attachHover(
        makeHover("New Template",
                  "Start a brand new template. You will use a template to create new Captains with similar settings",
                  ""),
        this);
    engine::CCArray* newItems = engine::CCArray::create();
    newItems->addObject(m_newTemplateButton);
    content->addChildWithZ(
        leftAnchoredMenu(newItems, 0, CCPoint(220, static_cast<float>(listHeight + 118)), kFrameRight), 2);

    content->setPosition(CCPoint(isCompactLayout(-1) ? 0.0f : 80.0f,
                                 static_cast<float>(static_cast<int>(screenHeight - (listHeight + 137)) / 2)));
    addChildWithZ(content, 3);

    m_tableView->reloadData();
    // Noted right after the first reload, before the player can scroll. Later reloads and
    // scrolling by key both take this value as their reference.
    m_tableOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    runFirstRowSparkle(content, static_cast<float>(listHeight));
}

void KVNewGame::runFirstRowSparkle(engine::CCNode* content, float listHeight) {
    // The sparkle starts at the table's top left corner and runs once round the first row's
    // outline: 398 right, 84 down, 398 left and 84 up, in 1.4 seconds. It then removes itself, so
    // nothing has to keep track of it.
    engine::CCSprite* sparkle = engine::CCSprite::createWithSpriteFrameName("hwjump_stars2.png");
    sparkle->setPosition(CCPoint(28, 82 + listHeight));
    content->addChildWithZ(sparkle, 4);
    sparkle->runAction(engine::CCSequence::create(
        engine::CCMoveBy::create(0.3f, CCPoint(398, 0)), engine::CCMoveBy::create(0.4f, CCPoint(0, -84)),
        engine::CCMoveBy::create(0.3f, CCPoint(-398, 0)), engine::CCMoveBy::create(0.4f, CCPoint(0, 84)),
        engine::CCRemoveSelf::create(true), nullptr));
}

void KVNewGame::buildBottomBar(float screenWidth) {
    engine::CCMenuItemSprite* back = menuItem("btn_minigameblue2_left", this, menu_selector(KVNewGame::onBack));
    overlay(back->getNormalImage(), "btn_text_cancelblue_normal.png", CCPoint(148, 40));
    overlay(back->getSelectedImage(), "btn_text_cancelblue_pressed.png", CCPoint(148, 40));
    m_launchButton = menuItem("btn_minigameblue2_right", this, menu_selector(KVNewGame::onLaunch), -1, false);
    overlay(m_launchButton->getNormalImage(), "btn_text_launch_normal.png", CCPoint(72, 40));
    overlay(m_launchButton->getSelectedImage(), "btn_text_launch_pressed.png", CCPoint(72, 40));
    overlay(m_launchButton->getDisabledImage(), "btn_text_launch_pressed.png", CCPoint(72, 40));
    m_launchButton->attachHover(
        makeHover("Launch Template", "Start a new Captain using the selected template settings", ""), this);
    engine::CCMenu* menu = engine::CCMenu::create(back, m_launchButton, nullptr);
    KVBottomBar::place(this, menu, screenWidth / 2, 532, 4, 5, kKWGTagButtonBarMenu);
}

// Reading -----------------------------------------------------------------------

bool KVNewGame::readTemplate(KVETemplateModel* row) {
    // The read fills the draft through this screen, passed as the wizard. A failure leaves an
    // empty record as the draft, so the previous template's settings cannot be copied under this
    // row. Only Copy is switched off here; Launch and Delete are left to the caller.
    const KVCaptainTemplate::Outcome outcome = KVCaptainTemplate::read(row, getDataDb(), this);
    if (outcome != KVCaptainTemplate::Loaded) {
        showNotice(KVCaptainTemplate::notice(outcome));
        m_copyButton->setEnabled(false);
    }
    return outcome == KVCaptainTemplate::Loaded;
}

void KVNewGame::showNotice(const std::string& text) {
    // The notice for a successful read is empty, and that must cause neither a sound nor a toast.
    if (text.empty()) {
        return;
    }
    playSfx24();
    showToast(text);
}

// Buttons' states ---------------------------------------------------------------

void KVNewGame::judgeLaunch() {
    // Judges the draft as it is now, so it has to run after the draft has been read or replaced.
    m_launchButton->setEnabled(KVNewGameKit::canLaunch(getDraft(), getCoreDb(), getDataDb()));
}

void KVNewGame::judgeCopy() {
    m_copyButton->setEnabled(KVNewGameKit::professionExists(getDataDb(), getDraft()->getProfessionId()));
}

// The id -1 marks an entry without a database row. Such an entry is only ever appended, so looking
// at the last one is enough; the count check keeps an empty list from being asked for index -1.
bool KVNewGame::lastIsUnsaved() {
    return m_templateCount > 0 &&
           static_cast<KVETemplateModel*>(m_templates->objectAtIndex(m_templateCount - 1))->getId() == -1;
}

void KVNewGame::dropUnsavedEntry() {
    // Does nothing when the last entry is a saved one. The selected index is not touched, so a
    // caller must set it afterwards if it pointed at the dropped entry.
    if (lastIsUnsaved()) {
        m_templates->removeObjectAtIndex(m_templateCount - 1);
        m_templateCount = static_cast<int>(m_templates->count());
    }
}

void KVNewGame::appendUnsavedEntry() {
    // The entry copies the draft's priorities and profession for the list to show, so the draft
    // must be set first. It is a snapshot: later changes to the draft do not reach it, and nothing
    // is written to the database.
    KVEGameNewCharacterModel* record = getDraft();
    KVETemplateModel* entry = KVETemplateModel::create();
    entry->setId(-1);
    entry->setName("Unsaved Template");
    entry->setDesc("");
    entry->setPriAttributes(record->getPriorityAttributes());
    entry->setPriSkills(record->getPrioritySkills());
    entry->setPriProfession(record->getPriorityProfession());
    entry->setPriShip(record->getPriorityShip());
    entry->setPriContacts(record->getPriorityContacts());
    entry->setProfessionId(record->getProfessionId());
    m_templates->addObject(entry);
    m_templateCount = static_cast<int>(m_templates->count());
}

void KVNewGame::hidePane() {
    if (engine::CCNode* pane = getChildByTag(kKVSummaryPaneTag)) {
        pane->setVisible(false);
    }
}

void KVNewGame::reloadList() {
    KVNewGameKit::reloadKeepingOffset(m_tableView, m_tableOffsetY);
}

// The list ------------------------------------------------------------------------

CCSize KVNewGame::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

unsigned int KVNewGame::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_templateCount);
}

engine::extension::CCTableViewCell* KVNewGame::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    // The row's parts are built only for a brand-new cell. A reused one already has them and still
    // shows its former entry, which is why fillCell runs in both cases.
    if (cell == nullptr) {
        cell = KVNewGameCell::create();
        const float width = static_cast<float>(m_cellWidth);
        const float height = static_cast<float>(m_cellHeight);
        cell->addChildWithZ(rowBackground(width, height), 0);
        cell->addChildWithZ(rowHighlight(width, height, false), 1);
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName("icon_job_question.png");
        icon->setPosition(CCPoint(30, 42));
        cell->addChild(icon, 2, kIconTag);
        engine::CCLabelBMFont* name = label("", kNameTag, kKWGFontTitle, 0);
        name->setAnchorPoint(CCPoint(0, 0.5f));
        name->setPosition(CCPoint(60, 42));
        cell->addChild(name, 2, kNameTag);
        engine::CCLabelBMFont* desc = label("", kDescTag, kKWGFontSmallBlue, 0);
        desc->setAnchorPoint(CCPoint(0, 0.5f));
        desc->setPosition(CCPoint(66, 14));
        cell->addChild(desc, 2, kDescTag);
    }
    fillCell(cell, static_cast<int>(index));
    return cell;
}

void KVNewGame::fillCell(engine::extension::CCTableViewCell* cell, int index) {
    auto* entry = static_cast<KVETemplateModel*>(m_templates->objectAtIndex(static_cast<unsigned int>(index)));
    if (engine::CCNode* highlight = cell->getChildByTag(kKWGTagRowHighlight)) {
        // Set both ways, since a reused cell may still carry the highlight of the row it showed
        // before.
        highlight->setVisible(index == m_selectedIndex);
    }
    // A long name or description shrinks to the row rather than run past it.
    const float width = static_cast<float>(m_cellWidth);
    if (auto* name = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kNameTag))) {
        name->setString(entry->getName().c_str());
        // The space left is measured from the label's own start, keeping 8 points free at the
        // right edge: a name starting at 60 gets the cell width less 68.
        fitLabelToWidth(name, width - name->getPositionX() - 8);
    }
    if (auto* desc = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kDescTag))) {
        desc->setString(entry->getDesc().c_str());
        fitLabelToWidth(desc, width - desc->getPositionX() - 8);
    }
    if (auto* icon = dynamic_cast<engine::CCSprite*>(cell->getChildByTag(kIconTag))) {
        // A profession's JobConfig row has the profession's id plus 100, so profession 4 takes its
        // icon from row 104. The fitting comes after the image is set, because it depends on the
        // new image's size.
        setSpriteImage(icon, getDataDb()->readJobConfigIcon(entry->getProfessionId() + 100).c_str(), true);
        KWGCardParts::fitIcon(icon, kRowIconSide);
    }
}

void KVNewGame::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    onCellTouched(static_cast<int>(cell->getIdx()));
}

void KVNewGame::onCellTouched(int index) {
    if (index < 0 || index >= m_templateCount) {
        return;
    }
    // Touching the selected row again clears the selection. An unsaved entry stays in the list and
    // its draft is kept, so another touch brings it back.
    if (index == m_selectedIndex) {
        m_selectedIndex = -1;
        m_launchButton->setEnabled(false);
        m_deleteButton->setEnabled(false);
        m_copyButton->setEnabled(false);
        hidePane();
        reloadList();
        playSfx1();
        return;
    }
    // The unsaved entry has no file to read: the draft already holds its settings, so it is only
    // judged and shown. It cannot be deleted either, having no database row.
    if (lastIsUnsaved() && index == m_templateCount - 1) {
        m_selectedIndex = index;
        playSfx20();
        judgeLaunch();
        m_deleteButton->setEnabled(false);
        judgeCopy();
        buildDetailPane();
        reloadList();
        return;
    }
    // Choosing a saved row gives up the unsaved one, whose draft the read is about to replace.
    // Only the last entry goes and it is not the touched one, so the index stays right: with the
    // unsaved entry at 3, a touch on 1 still means 1.
    dropUnsavedEntry();
    const bool read = readTemplate(static_cast<KVETemplateModel*>(m_templates->objectAtIndex(index)));
    judgeLaunch();
    m_deleteButton->setEnabled(true);
    // Both tests are needed: after a failed read the draft is an empty record, and its profession
    // alone could make Copy look possible.
    m_copyButton->setEnabled(read && KVNewGameKit::professionExists(getDataDb(), getDraft()->getProfessionId()));
    m_selectedIndex = index;
    playSfx20();
    buildDetailPane();
    reloadList();
}

// The summary pane and the captain ------------------------------------------------

void KVNewGame::buildDetailPane() {
    if (m_selectedIndex < 0 || m_selectedIndex >= m_templateCount) {
        return;
    }
    const CCSize win = getContentSize();
    const auto* entry = static_cast<KVETemplateModel*>(m_templates->objectAtIndex(m_selectedIndex));
    KVELinearLayerColumns* content = KVNewGameSummary::buildContent(this, getDraft(), getDataDb(), getCoreDb(), true);
    engine::CCLayer* pane = KVNewGameSummary::build(this, this, entry->getName(), content, m_paneContent);
    m_detailPaneBuilt = true;
    const int paneHeight = KVNewGameSummary::paneHeight(win.height);
    pane->setPosition(CCPoint(win.width - (isCompactLayout(-1) ? 430 : 510),
                              static_cast<float>(static_cast<int>(win.height - paneHeight) / 2)));
    pane->setVisible(true);

    // The pane is rebuilt at each selection, so the earlier figure, badge and ring are removed
    // first or they would pile up. Removing by tag is harmless the first time, when there are
    // none.
    removeChildByTag(kPortraitTag);
    removeChildByTag(kRingTag);
    removeChildByTag(kCaptainTag);
    engine::CCSprite* captain = engine::CCSprite::create("tiles/captain_template.png");
    captain->setFlipX(true);
    // The figure is scaled to 65 percent of the screen height whatever the image's size. The
    // content size ignores the scale, so it is multiplied in again for the badge: on a screen 768
    // high that gives 130 + 0.68 × 499.2, about 469.
    const float scale = win.height * 0.65f / captain->getContentSize().height;
    captain->setScale(scale);
    captain->setAnchorPoint(CCPoint(0.5f, 0));
    captain->setPosition(CCPoint(win.width / 2, 160));
    addChild(captain, 1, kCaptainTag);
    const CCPoint badge(win.width / 2, 130 + 0.68f * captain->getContentSize().height * scale);
    KVEJobConfigModel* job = getDataDb()->readJobConfigById(getDraft()->getProfessionId() + 100);
    // The question mark stands in when the profession has no row, when the row's id is -1, or when
    // it names no picture.
    engine::CCSprite* portrait = engine::CCSprite::createWithSpriteFrameName(
        job != nullptr && job->getId() != -1 && !job->getPngPath().empty() ? job->getPngPath().c_str()
                                                                           : "icon_job_question.png");
    portrait->setPosition(badge);
    addChild(portrait, 2, kPortraitTag);
    engine::CCSprite* ring = engine::CCSprite::createWithSpriteFrameName("gmap_selector_ring_pluse.png");
    ring->setPosition(badge);
    ring->runAction(engine::CCRepeatForever::create(engine::CCRotateBy::create(6, 360)));
    addChild(ring, 2, kRingTag);
}

// Buttons -------------------------------------------------------------------------

void KVNewGame::onLaunch(engine::CCObject*) {
    playSfx1();
    // Input goes off before the next screen opens, so a second touch cannot open it twice. It
    // comes back in onEnterTransitionDidFinish.
    setInputEnabled(false);
    KVScreenArgs args;
    args.caller = this;
    KVScreens::open(KVScreenId::NewGameProfile, args);
}

void KVNewGame::openEditor() {
    setInputEnabled(false);
    KVScreenArgs args;
    args.caller = this;
    KVScreens::open(KVScreenId::TemplateEditor, args);
}

void KVNewGame::onCopyAndEdit(engine::CCObject*) {
    playSfx1();
    // With nothing selected there is nothing to copy, so this becomes a new template. The null
    // sender tells onNewTemplate that the click has already sounded. Otherwise the editor opens on
    // the draft that the selection loaded.
    if (m_selectedIndex == -1) {
        onNewTemplate(nullptr);
        return;
    }
    openEditor();
}

void KVNewGame::onNewTemplate(engine::CCObject* sender) {
    if (sender != nullptr) {
        playSfx1();
    }
    // An unsaved entry already waiting is taken up again with its draft, so there is never more
    // than one. The draft has to be created before the entry, which copies its values.
    if (!lastIsUnsaved()) {
        setDraft(KVEGameNewCharacterModel::create());
        appendUnsavedEntry();
    }
    m_selectedIndex = m_templateCount - 1;
    judgeLaunch();
    m_deleteButton->setEnabled(false);
    judgeCopy();
    buildDetailPane();
    reloadList();
    openEditor();
}

void KVNewGame::onDelete(engine::CCObject*) {
    if (m_selectedIndex == -1) {
        return;
    }
    playSfx24();
    showDialog(kDeleteDialog, "btn_yes", "btn_no", "", "Delete Template",
               "Are you sure you want to permanently delete this Template? This cannot be undone.", "", this);
}

void KVNewGame::onDialogResult(int dialogId, int result) {
    // The answer arrives after the dialog closes, so the selection is checked again along with the
    // dialog's id and the button pressed.
    if (dialogId != kDeleteDialog || result != kKVEDialogYes || m_selectedIndex == -1) {
        return;
    }
    auto* entry = static_cast<KVETemplateModel*>(m_templates->objectAtIndex(m_selectedIndex));
    // An unsaved entry is refused before the database is asked. When no row had the id, the list
    // and the selection stay as they were.
    if (entry->getId() == -1 || !KVCaptainTemplate::remove(entry->getId(), getCoreDb())) {
        return;
    }
    m_templates->removeObjectAtIndex(m_selectedIndex);
    m_templateCount = static_cast<int>(m_templates->count());
    // The entries behind the removed one move up by one, so the old index would now mean another
    // template. Nothing is selected instead, and the buttons that act on a selection go off.
    m_selectedIndex = -1;
    hidePane();
    m_newTemplateButton->setEnabled(true);
    m_copyButton->setEnabled(false);
    m_launchButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    reloadList();
}

void KVNewGame::refreshTemplates(int) {
    // The fresh array replaces the old one together with any unsaved entry in it. The last row
    // becomes the selected one, and an empty list gives -1, which is also the mark for no
    // selection. The draft is not read again.
    setTemplates(getCoreDb()->readTemplates());
    m_selectedIndex = m_templateCount - 1;
    reloadList();
    m_newTemplateButton->setEnabled(true);
    m_launchButton->setEnabled(true);
    judgeCopy();
}

void KVNewGame::onBack(engine::CCObject*) {
    playSfx1();
    goToMainMenu();
}

// Keys and the stage ----------------------------------------------------------------

void KVNewGame::keyBackClicked() {
    goToMainMenu();
}

void KVNewGame::keyReleased(int keyCode) {
    scrollByKey(keyCode, m_tableView, static_cast<float>(m_tableOffsetY), -1);
}

void KVNewGame::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Runs on the first showing, where it completes what init left open, and on each later entry,
    // where it lifts the input block set before another screen was opened. The draft may have
    // changed meanwhile, so Launch and the pane are worked out again.
    setInputEnabled(true);
    judgeLaunch();
    if (m_selectedIndex != -1) {
        buildDetailPane();
    }
}

void KVNewGame::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    // Keys are cut off as soon as the leaving transition starts, so a late key press cannot scroll
    // the list or go to the main menu from a screen on its way out.
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}
