/*
 * Lets the player press members of a beaten crew into service, one at a time, from a grid of
 * cards. The candidates are fetched once from the conscription rules; reloadCrew filters and sorts
 * them into shownCrew, and a card's index in the grid is its index in that list. The two dropdowns
 * change the filter or sort code and reload. A tap on a card stores its index and asks for
 * confirmation, and the answer passes that index on to pressMember. The grid has to exist before
 * the dropdowns, and the header buttons before the first reload.
 */
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVCrewGridCell.h"
#include "game/crew/KVCrewListRules.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResoVicDel.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "rules/RecruitTraits.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVEGridView.h"
#include "ui/widgets/KWGDropdownWidget.h"

namespace {

// The crew type that filter code 5 shuts out.
constexpr int kPlainCrew = 3;
constexpr int kPressDialog = 1;
// Lets showEmptyNotice find and remove its earlier text.
constexpr int kEmptyNoticeTag = 500;
// Clear of the tags the menu item gives its own images.
constexpr int kFilterOnTag = 77;
constexpr int kEnslaveControlPriority = -1024;
constexpr float kConscriptCellWidth = 525;
constexpr float kConscriptCellHeight = 182;

// The filters a conscript can pass: every plain crew member of the beaten
// ship is neither an officer nor one of our craft crews, so those two
// buttons of the crew manifest are not offered here.
const int kConscriptFilterCodes[] = {1, 2, 9, 6, 7, 10, 11, 12, 13, 14};
// The frames and codes of a row are matched by position, and the row's length is passed as a
// number in buildDropdowns, so all three have to change together.
const char* const kConscriptFilterRow1[] = {"btn_filter_all_normal", "btn_filter_leveling_normal",
                                            "btn_filter_injured_normal"};
const int kConscriptFilterIds1[] = {1, 2, 9};
const char* const kConscriptFilterRow2[] = {"btn_filter_fighters_normal", "btn_filter_shipops_normal"};
const int kConscriptFilterIds2[] = {6, 7};
const char* const kConscriptFilterRow3[] = {"zore_gold_normal", "zore_red_normal", "zore_blue_normal",
                                            "zore_green_normal", "zore_disabled"};
const int kConscriptFilterIds3[] = {10, 11, 12, 13, 14};
// These codes are the ones sortsBefore branches on; 1, the level order, is its default.
const char* const kConscriptSortRow1[] = {"btn_sort_level_normal", "btn_sort_name_az_normal",
                                          "btn_sort_name_za_normal"};
const int kConscriptSortIds1[] = {1, 2, 3};
const char* const kConscriptSortRow2[] = {"btn_sort_job_normal", "btn_sort_name_recruit", "btn_sort_salary_normal"};
const int kConscriptSortIds2[] = {4, 5, 6};

// Reads back the number a button carries. A sender without one gives -1, which as a filter lets
// everyone pass, as a sort means by level, and as a card index is out of range and ignored.
int boxedCode(engine::CCObject* sender) {
    auto* item = static_cast<engine::CCNode*>(sender);
    auto* boxed = dynamic_cast<engine::CCInteger*>(item->getUserObject());
    return boxed != nullptr ? boxed->getValue() : -1;
}

// Byte by byte (as signed characters) over the shorter length: below 0 when
// a comes first, 0 when equal over that length.
int comparePrefix(const std::string& a, const std::string& b) {
    const size_t length = std::min(a.size(), b.size());
    for (size_t i = 0; i < length; ++i) {
        // Signed bytes put non-ASCII letters before the Latin ones: the first UTF-8 byte of an
        // accented e is 0xC3, which counts as -61 and so comes before "A" at 65. Capitals precede
        // small letters, as "Z" is 90 and "a" is 97.
        const signed char x = static_cast<signed char>(a[i]);
        const signed char y = static_cast<signed char>(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

// Crew type goes up and experience goes down, so a type 1 member with no experience precedes a
// type 3 member with 500, who precedes a type 3 member with 200. Equal members give false both
// ways, as std::sort demands.
bool byLevel(KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
    if (a->getCrewTypeId() != b->getCrewTypeId()) {
        return a->getCrewTypeId() < b->getCrewTypeId();
    }
    return a->getExperience() > b->getExperience();
}

bool byJob(KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
    if (a->getCrewTypeId() != b->getCrewTypeId()) {
        return a->getCrewTypeId() < b->getCrewTypeId();
    }
    // Members of one type and the same title are ranked by experience, the highest first.
    if (a->getJobTitle() == b->getJobTitle()) {
        return a->getExperience() > b->getExperience();
    }
    return comparePrefix(a->getJobTitle(), b->getJobTitle()) < 0;
}

// The earliest turn comes first; members created on the same turn are ranked by experience, the
// highest first.
bool byRecruited(KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
    if (a->getCreatedTurn() != b->getCreatedTurn()) {
        return a->getCreatedTurn() < b->getCreatedTurn();
    }
    return a->getExperience() > b->getExperience();
}

// The captain first; then the higher pay, and on equal pay the lower
// experience.
bool bySalary(KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
    const bool aCaptain = a->getCrewTypeId() == 1;
    const bool bCaptain = b->getCrewTypeId() == 1;
    // Decided here only when exactly one of the two is the captain; otherwise the pay decides.
    if (aCaptain != bCaptain) {
        return aCaptain;
    }
    if (a->getPayRate() != b->getPayRate()) {
        return a->getPayRate() > b->getPayRate();
    }
    return a->getExperience() < b->getExperience();
}

// Turns the chosen code into a comparison; code 1 and any unknown code use the level order.
bool sortsBefore(int sortCode, KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
    switch (sortCode) {
    case 2:
        return comparePrefix(a->getDisplayName(), b->getDisplayName()) < 0;
    case 3:
        return comparePrefix(a->getDisplayName(), b->getDisplayName()) > 0;
    case 4:
        return byJob(a, b);
    case 5:
        return byRecruited(a, b);
    case 6:
        return bySalary(a, b);
    default:
        return byLevel(a, b);
    }
}

}  // namespace

KVCombatResolutionVictoryEnslave* KVCombatResolutionVictoryEnslave::create(KVRegionMap* map,
                                                                           KVCombatResoVicDel* victory) {
    auto* screen = new KVCombatResolutionVictoryEnslave();
    if (!screen->init(map, victory)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatResolutionVictoryEnslave::~KVCombatResolutionVictoryEnslave() {
    // These balance the retains made in loadCandidates and init; the macro passes over null.
    CC_SAFE_RELEASE(candidates);
    CC_SAFE_RELEASE(shownCrew);
}

bool KVCombatResolutionVictoryEnslave::init(KVRegionMap* map, KVCombatResoVicDel* victory) {
    setTakesKeysWhileShown(true);
    // Without a map or a victory there is nothing to draw from, so init fails and create returns
    // null.
    if (!KVLayer::init() || map == nullptr || victory == nullptr) {
        return false;
    }
    adoptGameState(map);
    regionMap = map;
    victoryDelegate = victory;
    shownCrew = engine::CCArray::create();
    // The array comes autoreleased and has to be retained to last beyond this frame.
    shownCrew->retain();
    loadCandidates();
    const engine::CCSize size = getContentSize();
    setMapTile(engine::CCPoint(static_cast<int>(size.width), static_cast<int>(size.height)));
    buildGrid();
    std::map<int, std::string> keys;
    addFloatingNav(keys, false, true, false, menu_selector(KVCombatResolutionVictoryEnslave::openShipStatus),
                   menu_selector(KVLayer::navigateBackWithTap), nullptr);
    // Comes after buildGrid, which measures the title box the dropdowns and header buttons are
    // placed by.
    buildDropdowns();
    addHeaderButtons();
    // Has to be last, as it fills the grid, switches the image on the filter button and reads the
    // candidates, all set up above.
    reloadCrew(false);
    return true;
}

// The list is retained for the life of the screen. A change of filter or sort works on it again
// without asking the rules.
void KVCombatResolutionVictoryEnslave::loadCandidates() {
    candidates = conscriptRules().candidates();
    candidates->retain();
}

void KVCombatResolutionVictoryEnslave::buildGrid() {
    engine::CCSize viewSize(0, 0);
    gridView = makeGridPanel(getContentSize(), this, this, this, "CONSCRIPT CREW",
                             engine::CCSize(kConscriptCellWidth, kConscriptCellHeight), engine::CCSize(150, 57),
                             engine::CCSize(150, 57), engine::CCSize(0, 0), viewSize);
    // The grid starts empty and gets its real count from reloadCrew at the end of init.
    gridView->setItemCount(0);
    gridView->reloadData();
    // The offset right after a reload is the top of the list, which keyReleased hands to the key
    // scrolling.
    scrollTop = static_cast<int>(gridView->getContentOffset().y);
    if (engine::CCNode* titleBox = getChildByTag(kKWGTagPanelTitleBox)) {
        titleBoxWidth = titleBox->getContentSize().width;
    }
}

// One row of the dropdowns' buttons, each carrying its code.
static engine::CCMenu* conscriptCodeRow(KVCombatResolutionVictoryEnslave* screen, const char* const* frames,
                                        const int* codes, int count, engine::SEL_MenuHandler selector,
                                        engine::CCPoint at, float spacing) {
    engine::CCArray* items = engine::CCArray::create();
    for (int i = 0; i < count; ++i) {
        engine::CCMenuItemSprite* item = screen->menuItemFromFrame(frames[i], screen, selector, -1, true);
        // The code travels with the button as a retained user object, and boxedCode takes it out
        // again in the handler.
        item->setUserObject(engine::CCInteger::create(codes[i]));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(spacing);
    menu->setTouchPriority(kEnslaveControlPriority);
    menu->setPosition(at);
    return menu;
}

void KVCombatResolutionVictoryEnslave::buildDropdowns() {
    const engine::CCSize size = getContentSize();
    const float w = static_cast<float>(static_cast<int>(size.width));
    const float h = static_cast<float>(static_cast<int>(size.height));
    const auto filterChosen = menu_selector(KVCombatResolutionVictoryEnslave::onFilterChosen);
    engine::CCNode* filters = engine::CCNode::create();
    filters->setContentSize(engine::CCSize(320, 152));
    // The rows are centred 52 apart, at 126, 74 and 22, inside a content 152 high; another row
    // would need a taller content and a taller box.
    filters->addChildKeepZ(conscriptCodeRow(this, kConscriptFilterRow1, kConscriptFilterIds1, 3, filterChosen,
                                            engine::CCPoint(160, 126), 14));
    filters->addChildKeepZ(conscriptCodeRow(this, kConscriptFilterRow2, kConscriptFilterIds2, 2, filterChosen,
                                            engine::CCPoint(160, 74), 14));
    filters->addChildKeepZ(conscriptCodeRow(this, kConscriptFilterRow3, kConscriptFilterIds3, 5, filterChosen,
                                            engine::CCPoint(160, 22), 10));
    filters->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    filterDropdown = KWGDropdownWidget::create(size, KWGDropdownWidget::kArrowTopCentre);
    filterDropdown->setContent(filters);
    filterDropdown->setTitle("Filter by:");
    // In a window of 1024 by 768 with a title box of 300, this is 150 + 512 - 100 = 562 across and
    // 768 - 278 = 490 up. The 278 is the box height of 210 plus 68, and the sort box likewise uses
    // 160 + 68 = 228, so a new box height needs a new offset.
    filterDropdown->setAnchorPosition(static_cast<int>(titleBoxWidth * 0.5f + w / 2 - 100), static_cast<int>(h - 278));
    filterDropdown->setBoxSize(320, 210);
    addChildWithZ(filterDropdown, 152);
    // Both dropdowns are built once and start hidden; the header buttons just show them.
    filterDropdown->hide();

    const auto sortChosen = menu_selector(KVCombatResolutionVictoryEnslave::onSortChosen);
    engine::CCNode* sorts = engine::CCNode::create();
    sorts->setContentSize(engine::CCSize(240, 100));
    sorts->addChildKeepZ(
        conscriptCodeRow(this, kConscriptSortRow1, kConscriptSortIds1, 3, sortChosen, engine::CCPoint(120, 74), 14));
    sorts->addChildKeepZ(
        conscriptCodeRow(this, kConscriptSortRow2, kConscriptSortIds2, 3, sortChosen, engine::CCPoint(120, 22), 14));
    sorts->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    sortDropdown = KWGDropdownWidget::create(size, KWGDropdownWidget::kArrowTopCentre);
    sortDropdown->setContent(sorts);
    sortDropdown->setTitle("Sort by:");
    sortDropdown->setAnchorPosition(static_cast<int>(titleBoxWidth * 0.5f + w / 2 - 46), static_cast<int>(h - 228));
    sortDropdown->setBoxSize(280, 160);
    // At 100 this box is drawn below the header buttons, which are at 110, while the filter box at
    // 152 is drawn above them.
    addChildWithZ(sortDropdown, 100);
    sortDropdown->hide();
}

void KVCombatResolutionVictoryEnslave::addHeaderButtons() {
    const engine::CCSize size = getContentSize();
    filterButton = menuItem("btn_filter", this, menu_selector(KVCombatResolutionVictoryEnslave::showFilterDropdown));
    engine::CCSprite* on = engine::CCSprite::createWithSpriteFrameName("btn_filter_on_normal.png");
    on->setPosition(engine::CCPoint(23, 19));
    // The lit image is a child of the filter button and stays hidden until reloadCrew finds a
    // filter other than 1.
    on->setVisible(false);
    filterButton->addChild(on, 1, kFilterOnTag);
    engine::CCMenuItemSprite* sortButton =
        menuItem("btn_sort", this, menu_selector(KVCombatResolutionVictoryEnslave::showSortDropdown));
    engine::CCMenu* menu = engine::CCMenu::create(filterButton, sortButton, nullptr);
    menu->alignItemsHorizontallyWithPadding(10);
    menu->setTouchPriority(kEnslaveControlPriority);
    // The two buttons start just right of the title box, or as far right as
    // keeps them whole inside the window, their tops at its top.
    const float buttons = filterButton->getContentSize().width + sortButton->getContentSize().width + 10;
    // The menu is placed by its centre, hence the half widths. With buttons 130 wide in all and a
    // title box of 300, a window of 1024 gives the smaller of 747 and 959, so 747. In a window of
    // 320 with a box of 200 it is the smaller of 345 and 255, so 255, and the buttons end at the
    // right edge.
    const float centre =
        std::min(titleBoxWidth * 0.5f + static_cast<int>(size.width) / 2 + 20 + buttons / 2, size.width - buttons / 2);
    menu->setPosition(engine::CCPoint(centre, size.height - sortButton->getContentSize().height / 2));
    addChildWithZ(menu, 110);
}

// Returns the table itself with its length in count; the table is static, so the pointer stays
// valid.
const int* KVCombatResolutionVictoryEnslave::filterCodes(int& count) {
    count = static_cast<int>(sizeof(kConscriptFilterCodes) / sizeof(kConscriptFilterCodes[0]));
    return kConscriptFilterCodes;
}

// ---- The list

bool KVCombatResolutionVictoryEnslave::passesFilter(KVEGameCharacterModel* member) {
    // Code 1 has no case of its own and passes everyone through the default, as does any unknown
    // code. Codes 5 and 15 are handled too, though the dropdown does not offer them.
    switch (filter) {
    case 2:
        return KVCrewListRules::isTrainingPending(member);
    case 5:
        return member->getCrewTypeId() != kPlainCrew;
    case 6:
        return KVCrewListRules::isFighter(member);
    case 7: {
        const KVEJobModel* bonus = member->getJobBonus();
        // One skill above 0 is enough; a member whose job has no bonus row fails.
        return bonus != nullptr &&
               (bonus->getSkShipOps() > 0 || bonus->getSkPilot() > 0 || bonus->getSkElectronics() > 0 ||
                bonus->getSkGunnery() > 0 || bonus->getSkRepair() > 0 || bonus->getSkNavigation() > 0);
    }
    case 9:
        // Either condition is enough. With a maximum health of 40, a member at 19 passes and one
        // at 20 does not, unless the spirit is 49 or lower.
        return member->getHealth() < member->getMaxHealth() / 2 || member->getSpirit() <= 49;
    case 10:
    case 11:
    case 12:
    case 13:
        // Codes 10 to 13 stand for the star values 1 to 4, so code 12 keeps members whose value is
        // 3; code 14 takes those with 0.
        return member->getIsStarred() == filter - 9;
    case 14:
        return member->getIsStarred() == 0;
    case 15:
        return false;
    default:
        return true;
    }
}

// Rebuilds the shown list from the candidates and refreshes what depends on it: the grid, the
// filter button's image, the credit tray and the empty notice. Indexes into the old list mean
// nothing afterwards.
void KVCombatResolutionVictoryEnslave::reloadCrew(bool keepOffset) {
    shownCrew->removeAllObjects();
    filterButton->getChildByTag(kFilterOnTag)->setVisible(filter != 1);
    // Sorting happens on plain pointers, which stay valid because the candidates array holds the
    // members throughout.
    std::vector<KVEGameCharacterModel*> passed;
    for (unsigned int i = 0; i < candidates->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(candidates->objectAtIndex(i));
        if (passesFilter(member)) {
            passed.push_back(member);
        }
    }
    // Copied so that the comparison captures just the number.
    const int code = sort;
    std::sort(passed.begin(), passed.end(),
              [code](KVEGameCharacterModel* a, KVEGameCharacterModel* b) { return sortsBefore(code, a, b); });
    for (KVEGameCharacterModel* member : passed) {
        shownCrew->addObject(member);
    }
    // Taken before the reload, which can move the grid.
    const engine::CCPoint offset = gridView->getContentOffset();
    gridView->setItemCount(static_cast<int>(shownCrew->count()));
    gridView->reloadData();
    // Read before the old offset is put back, so it is the top of the list and not the place the
    // player had scrolled to.
    scrollTop = static_cast<int>(gridView->getContentOffset().y);
    if (keepOffset) {
        gridView->setContentOffset(offset, false);
    }
    KVMapShipSprite* ours = regionMap->getShipSprite();
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(),
                     getGameDb()->sumShipCargo(ours->getShip()->getId()), ours->getComponentSummary()->getHoldsCargo());
    showEmptyNotice();
}

void KVCombatResolutionVictoryEnslave::showEmptyNotice() {
    // Removing the old notice first clears it once crew are shown again, and stops a second one
    // from being laid over it.
    removeChildByTag(kEmptyNoticeTag, true);
    if (shownCrew->count() > 0) {
        return;
    }
    engine::CCLabelBMFont* notice = label("There are no conscriptable crew in this filter selection.", kEmptyNoticeTag,
                                          "fonts/font_kvx_numbers_red.fnt", getContentSize().width - 80);
    notice->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    notice->setPosition(engine::CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(notice, 20, kEmptyNoticeTag);
}

void KVCombatResolutionVictoryEnslave::chooseFilter(int code) {
    filter = code;
    // A new filter or order changes what stands where, so the old scroll position is not kept.
    reloadCrew(false);
}

void KVCombatResolutionVictoryEnslave::chooseSort(int code) {
    sort = code;
    reloadCrew(false);
}

void KVCombatResolutionVictoryEnslave::onFilterChosen(engine::CCObject* sender) {
    // The dropdown closes before the list is rebuilt, so a choice both applies and dismisses it.
    filterDropdown->hide();
    chooseFilter(boxedCode(sender));
}

void KVCombatResolutionVictoryEnslave::onSortChosen(engine::CCObject* sender) {
    sortDropdown->hide();
    chooseSort(boxedCode(sender));
}

void KVCombatResolutionVictoryEnslave::showFilterDropdown(engine::CCObject*) {
    // Each button closes the other dropdown, so the two are not open together.
    sortDropdown->hide();
    filterDropdown->show();
}

void KVCombatResolutionVictoryEnslave::showSortDropdown(engine::CCObject*) {
    filterDropdown->hide();
    sortDropdown->show();
}

// ---- The grid

engine::CCSize KVCombatResolutionVictoryEnslave::cellSizeForTable(engine::extension::CCTableView* table) {
    auto* grid = static_cast<KVEGridView*>(table);
    // A table cell here is a whole row of cards, so it takes the view's width and a single card's
    // height.
    return engine::CCSize(grid->getViewSize().width, grid->getItemSize().height);
}

engine::CCNode* KVCombatResolutionVictoryEnslave::itemForIndex(KVEGridView*, int index, engine::CCNode* node) {
    // An index beyond the list, such as an unfilled place in the last row, gets a node without a
    // member; a node handed in is given back as it is.
    if (index < 0 || index >= static_cast<int>(shownCrew->count())) {
        return node != nullptr ? node : engine::CCNode::create();
    }
    auto* member = static_cast<KVEGameCharacterModel*>(shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
    KVCrewCellContext context;
    context.builder = this;
    context.dataDb = getDataDb();
    context.starTarget = this;
    // The star on a card reports to onZoreTapped, which expects the card's index as the number the
    // button carries.
    context.starSelector = menu_selector(KVCombatResolutionVictoryEnslave::onZoreTapped);
    // A node handed in by the grid is passed on to be filled for this member.
    return KVCrewGridCell::fill(node, member, index, KVCrewCellStyle(), context);
}

void KVCombatResolutionVictoryEnslave::onZoreTapped(engine::CCObject* sender) {
    playSfx78();
    const int index = boxedCode(sender);
    if (index < 0 || index >= static_cast<int>(shownCrew->count())) {
        return;
    }
    auto* member = static_cast<KVEGameCharacterModel*>(shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
    // The rules set the star, and the grid is then redrawn without filtering again. A card
    // therefore stays in view even if its new star falls outside the chosen filter, until the next
    // reloadCrew.
    conscriptRules().star(member);
    const engine::CCPoint offset = gridView->getContentOffset();
    gridView->reloadData();
    scrollTop = static_cast<int>(gridView->getContentOffset().y);
    // Puts the player back where the star was tapped, as the reload may have moved the grid.
    gridView->setContentOffset(offset, false);
}

bool KVCombatResolutionVictoryEnslave::hasBerth() {
    return conscriptRules().freeBerths() > 0;
}

void KVCombatResolutionVictoryEnslave::itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell*, int index) {
    // Input is off while the question is built, so a second tap cannot change the selected index
    // under it.
    setInputEnabled(false);
    // The tap is dropped without a message when the index is out of range or no berth is free.
    if (index >= 0 && index < grid->getItemCount() && index < static_cast<int>(shownCrew->count()) && hasBerth()) {
        auto* member = static_cast<KVEGameCharacterModel*>(shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
        // Kept until onDialogResult; the list must not be reloaded in between, or the index would
        // mean another member.
        selectedIndex = index;
        showDialog(kPressDialog, "btn_yes", "btn_no", "", "Conscript Crew",
                   rowFormat("Are you sure you want to press this %d Level %s to join your crew? This cannot be "
                             "undone, though you can later Dismiss %s at a landing zone.",
                             member->getLevel(), getDataDb()->readJobConfigName(member->getJobType(), false).c_str(),
                             member->getDisplayName().c_str()),
                   "", this);
        // Comes after showDialog, because it moves the dialog that call has put up.
        placeDialogBy(index);
    }
    setInputEnabled(true);
}

// The question stands under the card it asks about, or over it where the
// window has no room below, rather than at the window's foot far from it.
// The clear area that cancels a tap outside stays over the whole window.
void KVCombatResolutionVictoryEnslave::placeDialogBy(int index) {
    engine::CCLayer* dialog = getDialogNode();
    const int columns = gridView->getColumns();
    // The grid's cells are rows, so the card's index is divided by the columns: card 7 in three
    // columns is in row 2. Without columns the division is skipped, and with no row or no dialog
    // the question stays where it was shown.
    engine::extension::CCTableViewCell* row =
        columns > 0 ? gridView->cellAtIndex(static_cast<unsigned int>(index / columns)) : nullptr;
    if (dialog == nullptr || row == nullptr) {
        return;
    }
    engine::CCNode* frame = nullptr;
    engine::CCNode* area = nullptr;
    engine::CCArray* parts = dialog->getChildren();
    for (unsigned int i = 0; parts != nullptr && i < parts->count(); ++i) {
        auto* part = static_cast<engine::CCNode*>(parts->objectAtIndex(i));
        // The first scale-9 child is taken as the box to place.
        if (frame == nullptr && dynamic_cast<engine::extension::CCScale9Sprite*>(part) != nullptr) {
            frame = part;
        }
        // The child with the lowest z-order is taken as the clear area, the first one found
        // winning a tie.
        if (area == nullptr || part->getZOrder() < area->getZOrder()) {
            area = part;
        }
    }
    if (frame == nullptr) {
        return;
    }
    const engine::CCSize item = gridView->getItemSize();
    // Measured in world space, since the row moves with the scrolled grid while the dialog does
    // not.
    const float cardBottom = row->convertToWorldSpace(engine::CCPoint(0, 0)).y;
    const float cardTop = cardBottom + item.height;
    const float height = frame->getContentSize().height;
    const float window = getContentSize().height;
    const float gap = 10;
    // For a box 200 high and a card 182 high in a window of 768: a card bottom at 400 puts the box
    // at 190. A card bottom at 150 would give -60, so the box goes above the card, at 332 + 10 =
    // 342. In a window of 500 that would reach 542, past the 490 allowed, so it is centred at 150.
    float bottom = cardBottom - gap - height;
    if (bottom < gap) {
        bottom = cardTop + gap;
    }
    if (bottom + height > window - gap) {
        bottom = (window - height) / 2;
    }
    // The whole dialog moves, so the box and its buttons keep their places relative to each other.
    // With the frame at 30 and a target of 190 the shift is 160.
    const float shift = bottom - frame->getPositionY();
    dialog->setPositionY(shift);
    // Moved back by the same amount: with a shift of 160, an area at 0 goes to -160 inside the
    // dialog and so stays put in the window.
    area->setPositionY(area->getPositionY() - shift);
}

void KVCombatResolutionVictoryEnslave::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVCombatResolutionVictoryEnslave::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// ---- Input

void KVCombatResolutionVictoryEnslave::onDialogResult(int dialogId, int result) {
    // Answers to other dialogs are ignored and leave the selection alone.
    if (dialogId != kPressDialog) {
        return;
    }
    // Only a result of 1 confirms; any other answer forgets the selected card.
    if (result != 1) {
        selectedIndex = -1;
        return;
    }
    // Input stays off while the member is being taken over, so no further tap acts on a list that
    // may be changing.
    setInputEnabled(false);
    pressMember(selectedIndex);
    setInputEnabled(true);
}

void KVCombatResolutionVictoryEnslave::keyBackClicked() {
    // With a question open, the back key is left to the base layer; without one it leaves this
    // screen.
    if (getDialogNode() != nullptr) {
        KVLayer::keyBackClicked();
        return;
    }
    navigateBack(false);
}

void KVCombatResolutionVictoryEnslave::keyReleased(int keyCode) {
    // Passes the remembered top offset along, which is why scrollTop has to be renewed after each
    // reload of the grid.
    scrollByKey(keyCode, gridView, static_cast<float>(scrollTop), -1);
}

void KVCombatResolutionVictoryEnslave::openShipStatus(engine::CCObject*) {
    if (regionMap != nullptr) {
        regionMap->openStatusScreen();
    }
}
