/*
 * Builds a read-only screen of what the whole crew's talents can do, grouped into collapsible
 * sections. init counts the ship's talents once into two maps keyed by catalogue category, and
 * each later build reads those maps instead of the database. A header tap flips that section's
 * state and rebuilds the whole layout. The new layout goes into one content node that is kept
 * between builds, and the scroll offset is corrected for the change in height. The frames must be
 * laid out before the first build, because they set the size and position of the scrolling area.
 */
#include "game/crew/KVStatusTalentSummary.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "game/crew/KVCrewFootTabs.h"
#include "game/crew/KVGrayscaleProgram.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/crew/KVTalentCatalogue.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// Far above the HUD at 23 and the tabs at 24, so hover boxes are drawn over both.
constexpr int kSummaryHoverZ = 1000;
constexpr int kSummaryHudZ = 23;
// Lower numbers are offered a touch first, so a section header gets its tap before the scroll view
// at -9 can take it as a drag.
constexpr int kHeaderPriority = -10;
constexpr int kScrollPriority = -9;

engine::extension::CCScrollView* scrollViewOf(KVELayer* layer) {
    return layer->getScrollView();
}

// Uses find because the map is const and operator[] would insert. A category that no talent fell
// into has no key and reads as 0.
int countIn(const std::map<int, int>& counts, int category) {
    const auto found = counts.find(category);
    return found != counts.end() ? found->second : 0;
}

// The anchor at (0, 0) makes origin the lower left corner of the frame, so callers can give plain
// corner coordinates and a size.
engine::extension::CCScale9Sprite* summaryFrame(const char* frame, const CCPoint& origin, const CCSize& size) {
    auto* slice = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frame);
    slice->setContentSize(size);
    slice->setAnchorPoint(CCPoint(0, 0));
    slice->setPosition(origin);
    return slice;
}

}  // namespace

// Creation ---------------------------------------------------------------------

KVStatusTalentSummary::KVStatusTalentSummary() = default;

// Balances the retain in buildGrayscaleShader. The pointer is still null when init failed early or
// the shader was not created.
KVStatusTalentSummary::~KVStatusTalentSummary() {
    if (m_grayscale != nullptr) {
        m_grayscale->release();
    }
}

// On failure the screen has not been autoreleased yet, so it is deleted directly; doing both would
// free it twice.
KVStatusTalentSummary* KVStatusTalentSummary::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusTalentSummary();
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

bool KVStatusTalentSummary::init(engine::CCObject*, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    // The null test on regionMap must stand before getShipSprite, which is called through it. The
    // ship sprite is required because its ship's id selects the talents to count.
    if (!KVLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    // Every section starts collapsed, so the first build makes headers and no entry cells.
    for (int section = 0; section < kSectionCount; ++section) {
        m_sectionStates[section] = 0;
    }
    buildGrayscaleShader();
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, kSummaryHoverZ);
    // Sets m_contentSize and m_contentPosition, which buildContent reads through makeSectionHeader
    // and showContent, so it has to run before the build below.
    addFrames();
    addNavigation();
    addTabs();
    m_hud = KVRegionMapHudEverywhere::create();
    m_hud->setRegionMap(regionMap);
    m_hud->buildCreditTray(1, getGameData()->getMoney());
    addChildWithZ(m_hud, kSummaryHudZ);
    KVMapShipSprite* ship = regionMap->getShipSprite();
    // The counts are a snapshot of this turn. countTalents adds to the maps without clearing them,
    // so a second call with the same maps would double the totals.
    countTalents(getGameDb()->readShipTalents(ship->getShip()->getId()), getGameData()->getTurn(), m_talentCounts,
                 m_cooldownCounts);
    buildContent();
    return true;
}

// Entries without a talent are drawn gray; without the shader they keep
// their colours and the counter alone says so.
void KVStatusTalentSummary::buildGrayscaleShader() {
    m_grayscale = KVGrayscaleProgram::create();
    if (m_grayscale != nullptr) {
        m_grayscale->retain();
    }
}

// The frames are laid out for a height of at least 680. With a 1024 by 600 screen, tall is 680,
// the body is 1014 by 626 and the scrolling area is 956 by 504, while the title still hangs from
// the real top at 600.
void KVStatusTalentSummary::addFrames() {
    const CCSize size = getContentSize();
    const float w = static_cast<int>(size.width);
    const float h = static_cast<int>(size.height);
    const float tall = std::max(h, 680.0f);
    addChildWithZ(summaryFrame("ui_table4_body.png", CCPoint(5, 50), CCSize(std::max(w, 870.0f) - 10, tall - 54)), 0);
    addChildWithZ(summaryFrame("ui_table4_inner.png", CCPoint(34, 96), CCSize(w - 68, tall - 176)), 0);
    m_contentSize = CCSize(w - 68, tall - 176);
    m_contentPosition = CCPoint(34, 60);
    engine::CCLabelBMFont* title = label("TALENT MANIFEST", kKWGTagPanelTitle, kKWGFontTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    title->setPosition(CCPoint(w / 2, h - 30));
    addChildWithZ(title, 2);
    auto* box = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table6_titlebox.png");
    // The box leaves 135 for its ends but does not shrink below 255: a title 100 wide gets 255,
    // one 200 wide gets 335.
    box->setContentSize(CCSize(std::max(title->getContentSize().width + 135, 255.0f), box->getOriginalSize().height));
    box->setAnchorPoint(CCPoint(0.5f, 1));
    box->setPosition(CCPoint(w / 2, h));
    addChild(box, 1, kKWGTagPanelTitleBox);
}

void KVStatusTalentSummary::addNavigation() {
    std::map<int, std::string> keys;
    for (int option : {6002, 6003, 6004, 6008, 6011, 6044}) {
        keys[option] = m_regionMap->shortcutName(option);
    }
    // While a combat is pending both flags that depend on it are false, even if the orbit is open.
    const bool combat = m_regionMap->hasPendingCombat();
    addFloatingNav(keys, true, !combat, !combat && m_regionMap->isOrbitOpen(),
                   menu_selector(KVStatusTalentSummary::openShipStatus), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVLayer::returnToOrbitScene));
}

void KVStatusTalentSummary::addTabs() {
    engine::CCMenuItemSprite* crew = spriteButtonWithHover(
        "ui_table6_tab_crewlist_normal", this, menu_selector(KVStatusTalentSummary::openCrewManifest), "Main Crew List",
        "View your crew's vital stats, Jobs and levels", "", this);
    engine::CCMenuItemSprite* traits =
        spriteButtonWithHover("ui_table6_tab_traits_normal", this, menu_selector(KVStatusTalentSummary::openTraitList),
                              "Trait List", "View your crew's known Traits", "", this);
    // No target and no selector: this is the tab already shown, so a tap on it does nothing.
    engine::CCMenuItemSprite* talents =
        spriteButtonWithHover("ui_table6_tab_talents_normal", nullptr, nullptr, "Talent Manifest",
                              "Overview of the entire crew's Talent set", "", this);
    // The trailing nullptr ends the variadic item list and must stay last.
    engine::CCMenu* tabs = engine::CCMenu::create(crew, traits, talents, nullptr);
    tabs->setAnchorPoint(CCPoint(0, 0.5f));
    // Over the HUD's foot bar, between its credit tray and its buttons.
    addChildWithZ(tabs, kSummaryHudZ + 1);
    KVCrewFootTabs::place(this, tabs);
}

// Counting -----------------------------------------------------------------------

void KVStatusTalentSummary::countTalents(engine::CCArray* talents, int turn, std::map<int, int>& totals,
                                         std::map<int, int>& cooling) {
    // A null array counts as no talents. A talent still cooling goes into both maps, so cooling
    // cannot exceed totals for a category when both start empty.
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int category = KVTalentCatalogue::categoryOf(talent);
        totals[category] += 1;
        // The turn on which the cooldown ends already counts as ready: used on turn 100 with a
        // cooldown of 20, the talent is cooling on turn 119 and ready on 120.
        if (turn < talent->getTalentUsedTurn() + talent->getCooldown()) {
            cooling[category] += 1;
        }
    }
}

std::string KVStatusTalentSummary::counterText(int total, int cooling) {
    if (total < 1) {
        return "-";
    }
    // With 5 talents of which 2 are cooling the text is "3/5"; with all 5 cooling it is "0/5",
    // which differs from the "-" for none.
    return std::to_string(total - cooling) + "/" + std::to_string(total);
}

// Building ---------------------------------------------------------------------------

int KVStatusTalentSummary::getSectionState(int section) const {
    const auto found = m_sectionStates.find(section);
    return found != m_sectionStates.end() ? found->second : 0;
}

void KVStatusTalentSummary::toggleSection(engine::CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    // The section index travels as the CCInteger that makeSectionHeader put on the button. A
    // sender without one, or with an index outside the section count, is ignored.
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (value == nullptr || value->getValue() < 0 || value->getValue() >= kSectionCount) {
        return;
    }
    m_sectionStates[value->getValue()] = getSectionState(value->getValue()) == 0 ? 1 : 0;
    buildContent();
}

// Each build makes a fresh layout from the catalogue and the stored counts, then swaps it into the
// kept content node.
void KVStatusTalentSummary::buildContent() {
    const int width = static_cast<int>(getContentSize().width);
    KVELinearLayerColumns* layout = KVELinearLayerColumns::create();
    const std::vector<KVTalentCatalogueSection>& sections = KVTalentCatalogue::sections();
    for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
        if (s > 0) {
            layout->clear();
            layout->reset(1);
            layout->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
        }
        layout->addCell(makeSectionHeader(sections[s].title, s), -1);
        if (getSectionState(s) == 0) {
            continue;
        }
        layout->reset(3);
        // This width must match the one makeEntryCell divides by three, or the cells no longer fit
        // their columns.
        layout->setColumnsWidth(width - 90);
        for (const KVTalentCatalogueEntry& entry : sections[s].entries) {
            CCNode* cell =
                makeEntryCell(entry.title, entry.description, entry.icon, countIn(m_talentCounts, entry.category),
                              countIn(m_cooldownCounts, entry.category));
            // The entry's number picks the column: 3 gives 1, 4 gives 2, 5 gives 3.
            layout->addCell(cell, entry.number % 3 + 1);
        }
    }
    layout->clear();
    layout->reset(1);
    layout->addCell(CCSprite::createWithSpriteFrameName("small_clear_button2.png"), -1);
    m_contentLayout = layout;
    const float height = static_cast<float>(layout->getTotalHeight());
    // Made once, because the scroll view goes on using this node; later builds replace its
    // children.
    if (m_contentNode == nullptr) {
        m_contentNode = engine::CCLayer::create();
        m_contentNode->setAnchorPoint(CCPoint(0, 0));
    }
    m_contentNode->removeAllChildren();
    // The rows run downward from the layout's origin, so the origin goes to the top of the
    // content.
    layout->setPosition(CCPoint(0, height));
    m_contentNode->addChildKeepZ(layout);
    showContent(m_contentNode, height);
}

void KVStatusTalentSummary::showContent(CCNode* content, float height) {
    const CCSize contentSize(m_contentSize.width, height);
    content->setContentSize(contentSize);
    // With the 40 added to y below, the view starts at 100, 4 above the inner frame's lower edge
    // at 96, and ends 2 below its upper edge.
    const CCSize viewSize(m_contentSize.width, m_contentSize.height - 6);
    const CCPoint position(m_contentPosition.x + 20, m_contentPosition.y + 40);
    if (!m_scrollAttached) {
        attachScrollView(content, viewSize, contentSize, position, this);
        m_scrollAttached = true;
    } else {
        engine::extension::CCScrollView* view = scrollViewOf(this);
        // Read before resetScrollView, which is handed a new size and position. The offset counts
        // from the bottom of the content, so a height change needs correcting: offset -300 at
        // height 900 becomes -700 at height 1300, and the top edge stays 600 above the view's
        // origin.
        const CCPoint offset = view != nullptr ? view->getContentOffset() : CCPoint(0, 0);
        resetScrollView(content, viewSize, contentSize, position);
        if (view != nullptr) {
            // The rows above the tapped header stay where they were.
            view->setContentOffset(CCPoint(offset.x, offset.y + m_lastContentHeight - height), false);
        }
    }
    if (engine::extension::CCScrollView* view = scrollViewOf(this)) {
        view->setTouchPriority(kScrollPriority);
    }
    m_lastContentHeight = height;
}

CCNode* KVStatusTalentSummary::makeSectionHeader(const char* title, int section) {
    const float width = m_contentSize.width;
    const char* icon = getSectionState(section) != 0 ? "btn_options_minus_normal.png" : "btn_options_plus_normal.png";
    CCNode* header = textArea(title, -1, kKWGFontTitle, 14, icon, width - 75);
    // Makes a new sprite per call, since the button's normal, selected and disabled images are
    // separate nodes and a node can have one parent.
    auto makeImage = [width]() {
        auto* image = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg11.png");
        image->setContentSize(CCSize(width - 60, 72));
        return image;
    };
    auto* selected = makeImage();
    selected->setOpacity(128);
    auto* button = engine::CCMenuItemSprite::create(makeImage(), selected, makeImage(), this,
                                                    menu_selector(KVStatusTalentSummary::toggleSection));
    button->setOpacity(0);
    // toggleSection reads the section index back from here.
    button->setUserObject(engine::CCInteger::create(section));
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setTouchPriority(kHeaderPriority);
    // Centres the button over the header; 36 is half the image height of 72.
    menu->setPosition(CCPoint((width - 65) / 2, 36));
    header->addChildWithZ(menu, 5);
    return header;
}

CCNode* KVStatusTalentSummary::makeEntryCell(const char* title, const char* description, const char* icon, int total,
                                             int cooling) {
    // On a screen 1024 wide a column is 311, its texts wrap at 211 and the cell is 301 wide,
    // leaving a gap of 10.
    const int column = (static_cast<int>(getContentSize().width) - 90) / 3;
    CCNode* cell = CCNode::create();
    engine::CCLabelBMFont* text = label(description, -1, kKWGFontSmallBlue, static_cast<float>(column - 100));
    engine::CCLabelBMFont* name = label(title, -1, kKWGFontTitle, static_cast<float>(column - 100));
    engine::CCLabelBMFont* counter = label(counterText(total, cooling).c_str(), -1, kKVFontBodyGold, 100);
    const float textHeight = text->getContentSize().height;
    const float nameHeight = name->getContentSize().height;
    CCSprite* picture = CCSprite::createWithSpriteFrameName(icon);
    picture->setScale(0.7f);
    picture->setAnchorPoint(CCPoint(0, 0.5f));
    picture->setPosition(CCPoint(5, (nameHeight + textHeight + 5) / 2));
    // Gray depends on the total alone, so an entry whose talents are all cooling down keeps its
    // colours.
    if (total == 0 && m_grayscale != nullptr) {
        picture->setShaderProgram(m_grayscale);
    }
    cell->addChildKeepZ(picture);
    counter->setAnchorPoint(CCPoint(0, 0.5f));
    counter->setPosition(CCPoint(88, textHeight + 18));
    cell->addChildKeepZ(counter);
    // The name starts after the counter's real width: a counter 30 wide puts it at 124.
    name->setPosition(CCPoint(counter->getContentSize().width + 94, textHeight));
    cell->addChildKeepZ(name);
    text->setPosition(CCPoint(90, 2));
    cell->addChildKeepZ(text);
    cell->setContentSize(CCSize(static_cast<float>(column - 10), std::max(nameHeight + textHeight + 5, 60.0f)));
    return cell;
}

// Tabs, navigation and keys -----------------------------------------------------------

// The lists open with their own filter and sort, in this screen's place.
void KVStatusTalentSummary::openTab(KVScreenId tab) {
    // Stops further taps on this screen while the other one opens in its place.
    setInputEnabled(false);
    KVScreenArgs args;
    args.regionMap = m_regionMap;
    args.caller = this;
    KVScreens::open(tab, args);
}

void KVStatusTalentSummary::openCrewManifest(engine::CCObject*) {
    openTab(KVScreenId::CrewListTab);
}

void KVStatusTalentSummary::openTraitList(engine::CCObject*) {
    openTab(KVScreenId::CrewTraitsTab);
}

void KVStatusTalentSummary::openShipStatus(engine::CCObject*) {
    // The region map opens this screen itself, so it does not pass through openTab and input is
    // left on here.
    m_regionMap->openStatusScreen();
}

void KVStatusTalentSummary::keyBackClicked() {
    navigateBack(false);
}
