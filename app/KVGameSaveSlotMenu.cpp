/*
 * Builds the save slot screen in two steps: init lays the fixed parts once, and buildGrid fills
 * the content layer with whatever depends on the slot files. A card's button leads to writeSlot,
 * which hands the running game to the slot writer and turns the result into a notice. Only a
 * successful write builds the grid again, so the cards are read afresh from disk. The spot for
 * notices is worked out by buildGrid from the grid's height, so a grid has to be built before a
 * notice is shown. Both ways of closing end in removeFromScreen.
 */
#include "app/KVGameSaveSlotMenu.h"

#include <algorithm>
#include <string>

#include "app/KVGameExit.h"
#include "app/KVSaveSlotCard.h"
#include "app/KVSaveSlotSummary.h"
#include "app/KVSaveSlots.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECoreDataModel.h"
#include "platform/GameAudio.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Shares the content layer with the Back menu's tag and the flash text's tag, so it must differ
// from both: writeSlot removes by this tag.
constexpr int kSlotFailureTag = 5612;
constexpr float kFrameWidth = 780;
// The band under the Back button where the notices show, and the margin
// the whole screen keeps from the top and bottom edges.
constexpr float kNoticeBand = 80;
constexpr float kEdgeMargin = 12;
constexpr float kNoticeWidth = 700;

}  // namespace

KVGameSaveSlotMenu::KVGameSaveSlotMenu() = default;

KVGameSaveSlotMenu::~KVGameSaveSlotMenu() = default;

// The screen returned is autoreleased: the caller has to add it to a node soon, or it is freed
// with the pool. One whose init failed was never autoreleased, so it is deleted directly.
KVGameSaveSlotMenu* KVGameSaveSlotMenu::create(KVMapOverlayDelegate* overlayDelegate, KVRegionMap* regionMap) {
    auto* screen = new KVGameSaveSlotMenu();
    if (screen->init(overlayDelegate, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// The order matters: buildGrid reads the region map, the screen size and the content layer, so all
// three are set before it is called.
bool KVGameSaveSlotMenu::init(KVMapOverlayDelegate* overlayDelegate, KVRegionMap* regionMap) {
    if (!CCLayer::init()) {
        return false;
    }
    setTakesKeysWhileShown(true);
    setOverlayDelegate(overlayDelegate);
    setRegionMap(regionMap);
    openCoreDb();
    openDataDb();
    const CCSize size = engine::CCDirector::sharedDirector()->getWinSize();
    setScreenSize(size);

    // A backdrop that takes every touch, so nothing reaches the map below.
    engine::CCSprite* blockSprite = engine::CCSprite::createWithSpriteFrameName("block2.png");
    blockSprite->setOpacity(192);
    // With no target or selector a tap on the item does nothing; it is there to swallow the touch.
    auto* backdrop = engine::CCMenuItemSprite::create(blockSprite, nullptr, nullptr, nullptr, nullptr);
    backdrop->setScaleX(size.width / blockSprite->getContentSize().width);
    backdrop->setScaleY(size.height / blockSprite->getContentSize().height);
    engine::CCMenu* backdropMenu = engine::CCMenu::create(backdrop, nullptr);
    backdropMenu->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChildWithZ(backdropMenu, 0);

    setContentLayer(engine::CCLayer::create());
    addChildWithZ(m_contentLayer, 1);
    addScreenBorders(size, this);
    buildGrid();

    // The plain strip hangs from the top right corner, the mirrored one stands on the bottom left
    // corner.
    for (bool flipped : {false, true}) {
        engine::CCSprite* hex = tiledSprite("tiles/tiler_hex.png", 256, size.height);
        hex->setFlipX(flipped);
        hex->setAnchorPoint(flipped ? CCPoint(0, 0) : CCPoint(1, 1));
        hex->setPosition(flipped ? CCPoint(0, 0) : CCPoint(size.width, size.height));
        addChildWithZ(hex, 1);
    }
    return true;
}

void KVGameSaveSlotMenu::buildGrid() {
    const CCSize size(static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
    // A rebuild starts from an empty layer: the old cards, frame, Back menu and any notice go
    // together.
    m_contentLayer->removeAllChildren(true);

    KVELinearLayerColumns* grid = KVELinearLayerColumns::create();
    grid->setSpacing(10);
    grid->addCell(label("Pick a save slot to overwrite with your game's state. You can keep up to 4 separate saves "
                        "for this game and choose to restore one from the Load Captain menu.",
                        -1, kKWGFontSmallWhite, 710),
                  1);
    grid->addCell(label("If you are playing with permadeath active, slots can only be written before 210.15 AE "
                        "(Turn 120).",
                        -1, kKWGFontSmallBlue, 710),
                  1);
    grid->setColumnsWidth(740);
    grid->reset(2);
    KVECoreDataModel* captain = m_regionMap != nullptr ? m_regionMap->getCoreData() : nullptr;
    // Without a map or a captain the path is made for id -1.
    const std::string savePath = KWGGameDb::gameDbPath(captain != nullptr ? captain->getId() : -1);
    for (int slot = KVSaveSlots::kFirstSlot; slot <= KVSaveSlots::kLastSlot; ++slot) {
        const KVSaveSlotSummary summary = KVSaveSlotSummary::read(KVSaveSlots::slotPath(savePath, slot));
        // Odd slots fill column 1 and even ones column 2: 1 and 3 in the first, 2 and 4 in the
        // second. The heading and its card take the same column, so they stay together.
        const int column = slot % 2 == 1 ? 1 : 2;
        // Any state other than Empty gets the overwrite button, not just a slot that reads well.
        const char* button = summary.getState() == KVSaveSlotSummary::State::Empty ? "btn_newgame_save_normal"
                                                                                   : "btn_newgame_overwrite_normal";
        grid->addCell(KVSaveSlotCard::heading(summary, slot, *this), column);
        grid->addCell(
            KVSaveSlotCard::card(summary, slot, button, this, menu_selector(KVGameSaveSlotMenu::writeSlot), *this),
            column);
    }
    engine::CCMenuItemSprite* back = menuItem("btn_minigameblue", this, menu_selector(KVGameSaveSlotMenu::close));
    const float gridHeight = static_cast<float>(grid->getHeight());
    const CCSize frameSize(kFrameWidth, gridHeight + 100);
    // The frame, its Back button and the notices' band below it, centred
    // together and shrunk as one where the screen is too low for them (a
    // phone): nothing is cut by an edge.
    const float backHalf = back->getContentSize().height / 2;
    // Example: a grid 500 high gives a frame of 600; with a Back button 80 high the whole is 600 +
    // 40 + 80 = 720. On a screen 768 high frameY is 384 + 60 = 444, so the frame spans 144 to 744,
    // the notices centre on 64, and 24 is left at both ends. The scale stays 1; at a height of 640
    // it is 616 / 720, about 0.86.
    const float whole = frameSize.height + backHalf + kNoticeBand;
    const float frameY = size.height / 2 + (whole - frameSize.height) / 2;
    m_contentLayer->setScale(std::min(1.0f, (size.height - 2 * kEdgeMargin) / whole));
    m_noticeCentre = CCPoint(size.width / 2, frameY - frameSize.height / 2 - backHalf - kNoticeBand / 2);

    // This height is 50 below the frame's top edge, half of the 100 added to the grid's height,
    // which leaves room for the title.
    grid->setPosition(CCPoint(size.width / 2 - 345, gridHeight / 2 + frameY));
    m_contentLayer->addChildWithZ(grid, 5);
    setSlotGrid(grid);

    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets("ui_hoverbox_1.png",
                                                                                        engine::CCRect(98, 99, 10, 2));
    frame->setContentSize(frameSize);
    frame->setPosition(CCPoint(size.width / 2, frameY));
    // Added after the grid but with a lower z, so the frame is drawn behind the cards.
    m_contentLayer->addChildWithZ(frame, 2);
    engine::CCLabelBMFont* title = label("SAVE SLOTS", -1, kKVFontBodyYellow, 0);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(frameSize.width / 2, frameSize.height - 16));
    frame->addChildKeepZ(title);

    // Each state's image carries its own word, so the text changes with the button when it is
    // pressed.
    for (auto [image, text] : {std::make_pair(back->getNormalImage(), "btn_text_backblue_normal.png"),
                               std::make_pair(back->getSelectedImage(), "btn_text_backblue_pressed.png")}) {
        engine::CCSprite* word = engine::CCSprite::createWithSpriteFrameName(text);
        word->setPosition(CCPoint(148, 40));
        image->addChildKeepZ(word);
    }
    engine::CCMenu* backMenu = engine::CCMenu::create(back, nullptr);
    // Centred on the frame's bottom edge, the button hangs half below it; that half is the
    // backHalf counted above.
    backMenu->setPosition(CCPoint(size.width / 2, frameY - frameSize.height / 2));
    m_contentLayer->addChild(backMenu, 5, kSaveSlotBackMenuTag);
}

void KVGameSaveSlotMenu::writeSlot(engine::CCObject* sender) {
    // Read before anything else, because a rebuild removes the card that sent the tap; sender must
    // not be used after buildGrid.
    const int slot = KVSaveSlotCard::slotOf(sender);
    KWGGameDb* game = m_regionMap != nullptr ? m_regionMap->getGameDb() : nullptr;
    if (slot == 0 || game == nullptr) {
        return;
    }
    KVSaveSlots::Failure failure;
    // A refusal does not rebuild the grid, so without this an earlier failure would stay under the
    // new notice, and a second failure would lie over the first.
    m_contentLayer->removeChildByTag(kSlotFailureTag, true);
    switch (KVSaveSlots::writeSlot(*game, slot, &failure)) {
    case KVSaveSlots::WriteResult::Written:
        // Rebuild first, then notify: buildGrid empties the layer and would take the notice with
        // it.
        buildGrid();
        showNotice("Slot Saved");
        break;
    case KVSaveSlots::WriteResult::Refused:
        playSfx24();
        showNotice("Save Slots are disabled for games featuring captain permadeath after 210.15 AE (Turn 120).");
        break;
    case KVSaveSlots::WriteResult::Failed:
        playSfx24();
        showFailure(failure);
        break;
    }
}

// A notice wider than the band is shrunk into it.
void KVGameSaveSlotMenu::showNotice(const char* text) {
    flashText(text, m_noticeCentre, kKVFontBodyGold, m_contentLayer);
    if (engine::CCNode* flashed = m_contentLayer->getChildByTag(kKVEFlashTextTag)) {
        // A text 1000 wide is scaled to 0.7, one of 500 keeps its size. The inner max avoids a
        // division by zero for an empty width.
        flashed->setScale(std::min(1.0f, kNoticeWidth / std::max(1.0f, flashed->getContentSize().width)));
    }
}

// A failed write stays on the screen until the next write, with its cause:
// what went wrong and what to do is more than a passing notice can say.
void KVGameSaveSlotMenu::showFailure(const KVSaveSlots::Failure& failure) {
    const StorageFailureText::Cause cause = KVGameExit::causeInPlay(failure.code, failure.systemErrno);
    const std::string text =
        "Slot saved failed! " + StorageFailureText::sentence(cause, "the slot was not written", "save the slot again",
                                                             "The game itself is kept.");
    // The tag lets the next writeSlot find and remove this label.
    engine::CCLabelBMFont* shown = label(text.c_str(), kSlotFailureTag, kKWGFontSmallWhite, kNoticeWidth);
    shown->setAnchorPoint(CCPoint(0.5f, 0.5f));
    shown->setPosition(m_noticeCentre);
    m_contentLayer->addChildWithZ(shown, 6);
}

void KVGameSaveSlotMenu::close(engine::CCObject*) {
    playSfx1();
    removeFromScreen();
}

void KVGameSaveSlotMenu::keyBackClicked() {
    removeFromScreen();
}

// The delegate is told while the screen is still in the tree. Removal comes last because it can
// drop the final reference and free this object, so no member may be touched after it.
void KVGameSaveSlotMenu::removeFromScreen() {
    if (m_overlayDelegate != nullptr) {
        m_overlayDelegate->overlayClosed();
    }
    removeFromParentAndCleanup(true);
}

engine::CCLayer* KVGameSaveSlotMenu::getContentLayer() {
    return m_contentLayer;
}
void KVGameSaveSlotMenu::setContentLayer(engine::CCLayer* layer) {
    m_contentLayer = layer;
}
KVMapOverlayDelegate* KVGameSaveSlotMenu::getOverlayDelegate() {
    return m_overlayDelegate;
}
void KVGameSaveSlotMenu::setOverlayDelegate(KVMapOverlayDelegate* delegate) {
    m_overlayDelegate = delegate;
}
KVELinearLayerColumns* KVGameSaveSlotMenu::getSlotGrid() {
    return m_slotGrid;
}
// Stores the pointer only; the content layer keeps the grid alive, and each buildGrid sets it
// anew.
void KVGameSaveSlotMenu::setSlotGrid(KVELinearLayerColumns* grid) {
    m_slotGrid = grid;
}
KVRegionMap* KVGameSaveSlotMenu::getRegionMap() {
    return m_regionMap;
}
// A new map does not redraw the cards: they change at the next buildGrid, while writeSlot uses the
// new map at once.
void KVGameSaveSlotMenu::setRegionMap(KVRegionMap* regionMap) {
    m_regionMap = regionMap;
}
