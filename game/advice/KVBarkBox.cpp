/*
 * Plays advice, a queue of pages shown one at a time, and barks, short remarks that fade in and
 * out on a timer. Callers queue the lines and pages first and then start them; each page either
 * darkens all but a rectangle of the screen or hands its share of the waiting lines to the cinema
 * base. The ready flag is set on a page of lines and cleared on a highlight, and by it a tap
 * brings either the next line or the next page. Barks have their own queue, nodes and timer, so
 * closing an advice leaves them running.
 */
#include "game/advice/KVBarkBox.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "rules/path/KVEArray.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "platform/KeyCodeTable.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kBarkTextFont = kKVFontBodySmallBlue;
const char* const kBarkNameFont = kKVFontBodySmallWhite;
const char* const kAdviceHighlightFont = kKVFontTableTitle;
// The highlight's frame pulses up to this scale.
const float kAdviceSelectorSwell = 1.1f;
const char* const kAdviceShadeFrame = "block2.png";
// Out of 255: about 83 percent dark, so the screen still shows faintly through the shades.
const GLubyte kAdviceShadeOpacity = 212;
// The advice's full-window tap takes every touch while it shows, before the
// HUD's links (-2050) and their pop-out (-2049) that its shades darken.
const int kAdviceTapPriority = -2051;
// The parts of a crew portrait (face, over-chest, eyewear, hat, hat behind).
const int kBarkPortraitFirstPart = 100;
// With the first tag at 100, the parts are looked up under tags 100 to 104.
const int kBarkPortraitParts = 5;
// A bark fades in, stays and fades out; the next follows after its pause.
const float kBarkFadeSeconds = 0.6f;
const float kBarkStaySeconds = 4.25f;
// Counted from the start of the bark. A bark is gone after 0.6 + 4.25 + 0.6 = 5.45 seconds, so one
// second of quiet follows a contact's.
const float kContactBarkSeconds = 6.45f;
const float kCrewBarkSeconds = 5.25f;
// The band at the top of a screen that holds the HUD's bars and the screen's
// title: the advice's older lines are hidden once sent up into it.
const float kAdviceTitleBand = 150;

// A node that has no opacity of its own is passed over, so callers may hand in plain holders along
// with sprites and labels.
void setBarkOpacity(CCNode* node, GLubyte opacity) {
    if (auto* tinted = dynamic_cast<engine::CCRGBAProtocol*>(node)) tinted->setOpacity(opacity);
}

// Size of a window in whole points.
CCSize wholeSize(const CCSize& size) {
    // The fraction is cut off, not rounded: 1136.7 becomes 1136.
    return CCSize(static_cast<float>(static_cast<int>(size.width)), static_cast<float>(static_cast<int>(size.height)));
}

// Below this height (the phone's) a screen's panel reaches up to the HUD's
// bar, and the zone hub's round contact and mission buttons stand on its top
// left corner: there the bark rises to the bar's foot and leaves the centre
// line to the right, clear of the panel's titles and of those buttons.
const float kShortWindowHeight = 800;
const float kShortWindowBarkLift = 54;
const float kShortWindowBarkShift = 60;

// Where a bark's nodes are laid out from: the window's middle and the bark's
// base line, 50 below the window's top.
CCPoint barkOrigin() {
    const CCSize window = wholeSize(engine::CCDirector::sharedDirector()->getWinSize());
    const bool isShort = window.height < kShortWindowHeight;
    return CCPoint(window.width / 2 + (isShort ? kShortWindowBarkShift : 0),
                   window.height - 50 + (isShort ? kShortWindowBarkLift : 0));
}

}  // namespace

// Creation ----------------------------------------------------------------------

KVBarkBox* KVBarkBox::create(int, KVRegionMap* regionMap) {
    // The first argument is not used. The result is autoreleased, so a caller that keeps it must
    // add it to a parent or retain it; a null map gives a null box.
    auto* box = new KVBarkBox();
    if (!box->init(regionMap)) {
        // The action manager retains the target of a running action, so actions are stopped before
        // the release that is meant to free the box.
        box->cleanup();
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

// Gives back the references that the three setters took. The nodes are not released here: they
// belong to the node tree.
KVBarkBox::~KVBarkBox() {
    CC_SAFE_RELEASE(m_barkQueue);
    CC_SAFE_RELEASE(m_pageQueue);
    CC_SAFE_RELEASE(m_pendingLines);
    m_shownTips.clear();
}

// The order matters. The base's init already plays a first page, which runs through runCinematic
// into close, and these read the page queue and the pending lines and hide the highlight layer:
// all three must exist before it. The bark queue and the bark nodes are not touched on that path
// and can follow.
bool KVBarkBox::init(KVRegionMap* regionMap) {
    if (!engine::CCLayer::init() || !regionMap) return false;
    // Stored without a retain, and showCrewBark reads it whenever a crew bark's turn comes: the
    // map must live as long as barks may show.
    m_map = regionMap;
    setPendingLines(KVEArray::create());
    setPageQueue(KVEArray::create());
    m_highlightLayer = engine::CCLayer::create();
    addChildKeepZ(m_highlightLayer);
    // The cinema base builds the dialog box and runs the backdrop and the
    // first page, which closes the box: nothing is queued yet.
    if (!KVCinemaBase::init(0, regionMap)) return false;
    setBarkQueue(KVEArray::create());
    buildBarkNodes();
    buildHighlightLayer();
    // Shown only for a highlight page: left visible, its full-window menu would take the touches
    // meant for the screen beneath.
    m_highlightLayer->setVisible(false);
    return true;
}

// Everything starts at opacity 0 and stays in the holder for good; a bark only changes the words
// and runs the fade. The two portraits are missing here because each is built by the first bark
// that needs it.
void KVBarkBox::buildBarkNodes() {
    const CCPoint origin = barkOrigin();
    const float middle = origin.x;
    const float baseLine = origin.y;
    // The bark's nodes stand in one holder, which a screen may move.
    m_barkHolder = engine::CCNode::create();
    addChildKeepZ(m_barkHolder);
    m_bubble = CCSprite::createWithSpriteFrameName("ui_bark.png");
    m_bubble->setAnchorPoint(CCPoint(0.5f, 0));
    m_bubble->setPosition(CCPoint(middle, baseLine - 237));
    m_bubble->setOpacity(0);
    m_barkHolder->addChildKeepZ(m_bubble);

    m_barkTextLabel = label("", -1, kBarkTextFont, 340);
    // Held by its top left corner, so a longer text grows downwards inside the bubble.
    m_barkTextLabel->setAnchorPoint(CCPoint(0, 1));
    m_barkTextLabel->setPosition(CCPoint(middle - 130, baseLine - 149));
    m_barkTextLabel->setOpacity(0);
    m_barkHolder->addChildWithZ(m_barkTextLabel, 5);

    m_barkNameLabel = label("", -1, kBarkNameFont, 400);
    // Held by its bottom right corner, so a longer name grows to the left and its end stays put.
    m_barkNameLabel->setAnchorPoint(CCPoint(1, 0));
    m_barkNameLabel->setPosition(CCPoint(middle + 220, baseLine - 227));
    m_barkNameLabel->setOpacity(0);
    m_barkHolder->addChildKeepZ(m_barkNameLabel);
}

// Moves and scales the whole holder so that the middle of the bubble's top edge lands on the given
// point. If that middle lies at (500, 743) unscaled, a scale of 0.5 and a target of (300, 400) put
// the holder at (50, 28.5), and 50 + 250 and 28.5 + 371.5 give the target back.
void KVBarkBox::placeBubble(const CCPoint& top, float scale) {
    const engine::CCRect area = bubbleArea();
    const CCPoint ownTop(area.origin.x + area.size.width / 2, area.getMaxY());
    m_barkHolder->setScale(scale);
    m_barkHolder->setPosition(CCPoint(top.x - ownTop.x * scale, top.y - ownTop.y * scale));
}

// How long one bark is on screen, both fades included: 5.45 seconds. The pause before the next
// bark is a separate figure for each kind.
float KVBarkBox::barkSeconds() {
    return 2 * kBarkFadeSeconds + kBarkStaySeconds;
}

// The bubble's box before placeBubble moves or scales the holder. It repeats the 237 and the
// bottom centre anchor of buildBarkNodes, so a change to one needs the same change in the other.
engine::CCRect KVBarkBox::bubbleArea() {
    const CCPoint origin = barkOrigin();
    // Stands in when the picture's frame cannot be loaded, so that callers still get a box of a
    // usable size.
    CCSize bubble(480, 130);
    if (CCSprite* sprite = CCSprite::createWithSpriteFrameName("ui_bark.png")) bubble = sprite->getContentSize();
    return engine::CCRect(origin.x - bubble.width / 2, origin.y - 237, bubble.width, bubble.height);
}

// From back to front the layer holds the shades (0), the tap catcher (1), the text's background
// (9), then the text and the frame (10). Sizes and places set here are only a start: showHighlight
// sets them again for each rectangle.
void KVBarkBox::buildHighlightLayer() {
    const CCSize window = wholeSize(engine::CCDirector::sharedDirector()->getWinSize());
    m_selectorFrame = CCScale9Sprite::createWithSpriteFrameName("ui_combat_selector_current.png");
    m_selectorFrame->setOpacity(0);
    m_highlightLayer->addChildWithZ(m_selectorFrame, 10);
    m_highlightLabel = label("", -1, kAdviceHighlightFont, 500);
    m_highlightLabel->setOpacity(0);
    m_highlightLayer->addChildWithZ(m_highlightLabel, 10);
    m_highlightBackground = CCScale9Sprite::createWithSpriteFrameName("textarea_bg5.png");
    m_highlightBackground->setOpacity(0);
    m_highlightLayer->addChildWithZ(m_highlightBackground, 9);

    // One sprite for each state of the item, since a node can have only one parent. Stretched to
    // the window, the clear picture makes the whole window the item's touch area.
    CCSprite* images[3];
    for (CCSprite*& image : images) {
        image = CCSprite::createWithSpriteFrameName("clear.png");
        image->setContentSize(window);
    }
    engine::CCMenuItemSprite* area =
        engine::CCMenuItemSprite::create(images[0], images[1], images[2], this, menu_selector(KVBarkBox::onTapAdvance));
    engine::CCMenu* menu = engine::CCMenu::create(area, nullptr);
    menu->setPosition(CCPoint(window.width / 2, window.height / 2));
    menu->setTag(kKVAdviceTapMenuTag);
    menu->setTouchPriority(kAdviceTapPriority);
    m_highlightLayer->addChildWithZ(menu, 1);

    const CCSize screen(static_cast<float>(boxWidth()), static_cast<float>(boxHeight()));
    // Goes with the order of the panels in showHighlight: left, above, right, below. The left and
    // right panels hang by their bottom right corner, so the left one ends at the rectangle and
    // the right one at the screen's edge.
    const CCPoint anchors[4] = {CCPoint(1, 0), CCPoint(0, 0), CCPoint(1, 0), CCPoint(0, 0)};
    // The shades are a group of their own, under the explanation: its text
    // stands on its own background, not on the shade beside it.
    CCNode* shades = CCNode::create();
    m_highlightLayer->addChildWithZ(shades, 0);
    for (int i = 0; i < 4; ++i) {
        m_shades[i] = CCScale9Sprite::createWithSpriteFrameName(kAdviceShadeFrame);
        m_shades[i]->setContentSize(screen);
        m_shades[i]->setOpacity(kAdviceShadeOpacity);
        m_shades[i]->setAnchorPoint(anchors[i]);
        shades->addChildKeepZ(m_shades[i]);
    }
}

// Pages ---------------------------------------------------------------------------

void KVBarkBox::buildScript() {
    CCScale9Sprite* backdrop = CCScale9Sprite::createWithSpriteFrameName(kAdviceShadeFrame);
    backdrop->setContentSize(CCSize(static_cast<float>(boxWidth()), static_cast<float>(boxHeight())));
    backdrop->setAnchorPoint(CCPoint(0, 0));
    backdrop->setOpacity(kAdviceShadeOpacity);
    getStageLayer()->addChildWithZ(backdrop, -1);
    getStageLayer()->setVisible(false);
    setStepIndex(10);
}

// Lines wait here until a dialog page claims them by number. With two lines added and then a page
// of 2, and three more and a page of 3, each page gets its own; a highlight page claims none.
void KVBarkBox::addLine(int speaker, const std::string& text) {
    KVEDialog2Model* line = KVEDialog2Model::create();
    line->setUseCrewFace(speaker);
    line->setDiagText(text);
    m_pendingLines->addObject(line);
}

void KVBarkBox::addDialogPage(int count) {
    KVEGenericTableItem* page = KVEGenericTableItem::create();
    page->setItemId(kKVAdvicePageDialog);
    page->setCount(count);
    m_pageQueue->addObject(page);
}

void KVBarkBox::addHighlightPage(float x, float y, float width, float height, const std::string& text) {
    KVEGenericTableItem* page = KVEGenericTableItem::create();
    page->setItemId(kKVAdvicePageHighlight);
    page->setTitle(text);
    page->setValue1(static_cast<int>(x));
    page->setValue2(static_cast<int>(y));
    page->setValue3(static_cast<int>(width));
    page->setValue4(static_cast<int>(height));
    m_pageQueue->addObject(page);
}

void KVBarkBox::startPages() {
    if (m_pageQueue->count() == 0) {
        close();
        return;
    }
    openPages();
}

// Unlike startPages it does not look for an empty queue first; runCinematic then closes the box at
// once.
void KVBarkBox::openPages() {
    // The lines of an earlier advice do not belong to this one.
    clearSpeechBubbles();
    m_open = true;
    setStepIndex(0);
    runCinematic();
}

void KVBarkBox::clearAdviceQueues() {
    getLineQueue()->removeAllObjects();
    m_pageQueue->removeAllObjects();
    m_pendingLines->removeAllObjects();
}

// Moves on by one page, and closes the box when none is left. It runs from the base's init, from
// openPages and from a tap on a highlight.
void KVBarkBox::runCinematic() {
    if (m_pageQueue->count() == 0) {
        close();
        return;
    }
    auto* page = static_cast<KVEGenericTableItem*>(m_pageQueue->objectAtIndex(0));
    // Read before the page leaves the queue, which releases it.
    const int kind = page->getItemId();
    const int count = page->getCount();
    const std::string text = page->getTitle();
    const float x = static_cast<float>(page->getValue1());
    const float y = static_cast<float>(page->getValue2());
    const float width = static_cast<float>(page->getValue3());
    const float height = static_cast<float>(page->getValue4());
    m_pageQueue->removeObjectAtIndex(0);
    if (kind == kKVAdvicePageHighlight) {
        getStageLayer()->setVisible(false);
        m_highlightLayer->setVisible(true);
        // Not ready makes the next tap in onTap go on to the next page, as a highlight has no
        // further lines to show.
        setReady(false);
        showHighlight(x, y, width, height, text);
        return;
    }
    playDialogPage(count);
}

void KVBarkBox::playDialogPage(int count) {
    // A count below 0 is taken as 0 and one too large as what is waiting: asked for 5 with 3
    // pending, the page gets 3.
    const unsigned int lines = std::min(static_cast<unsigned int>(std::max(count, 0)), m_pendingLines->count());
    for (unsigned int i = 0; i < lines; ++i) {
        // Put into the line queue before it leaves the pending ones, so that one array holds the
        // line throughout. Inserting at i keeps the page's lines in order and ahead of any left
        // over in the queue.
        getLineQueue()->insertObject(m_pendingLines->objectAtIndex(0), i);
        m_pendingLines->removeObjectAtIndex(0);
    }
    getStageLayer()->setVisible(true);
    m_highlightLayer->setVisible(false);
    setReady(true);
    showAdviceLine();
}

// Brings up the next line through the base, then blanks older ones that now reach into the title
// band. With a box 768 high the ceiling is 618: a background at 300, sent up by 280 and 100 high,
// has its top at 630 and is hidden.
void KVBarkBox::showAdviceLine() {
    showNextLine();
    const float ceiling = static_cast<float>(boxHeight()) - kAdviceTitleBand;
    engine::CCArray* lines = getShownLines();
    // Starts at 1: the line at index 0 stays visible however high it reaches.
    for (unsigned int i = 1; i < lines->count(); ++i) {
        auto* line = static_cast<CCNode*>(lines->objectAtIndex(i));
        CCNode* text = line->getChildByTag(kKVCinemaLineLabelTag);
        CCNode* background = line->getChildByTag(kKVCinemaLineBackgroundTag);
        if (!text || !background) continue;
        // The line's tag holds how far it has been sent up.
        const float top = background->getPositionY() + line->getTag() + background->getContentSize().height / 2;
        if (top <= ceiling) continue;
        for (CCNode* part : {text, background}) {
            // A fade still running would set the opacity again on the next frame and bring the
            // part back.
            part->stopAllActions();
            setBarkOpacity(part, 0);
        }
    }
}

// The array holds a reference to each node, so they can leave the tree inside the loop; the array
// is emptied only afterwards.
void KVBarkBox::clearSpeechBubbles() {
    engine::CCArray* bubbles = getShownLines();
    for (unsigned int i = 0; i < bubbles->count(); ++i) {
        static_cast<CCNode*>(bubbles->objectAtIndex(i))->removeFromParent();
    }
    bubbles->removeAllObjects();
}

// On a screen of 1000 by 600 with a rectangle at (200, 100) of 300 by 150, the left panel covers x
// 0 to 200 and the right one 500 to 1000, both at full height; between them one covers y 250 to
// 600 and one y 0 to 100.
void KVBarkBox::showHighlight(float x, float y, float width, float height, const std::string& text) {
    m_highlightLayer->setVisible(true);
    getStageLayer()->setVisible(false);
    clearSpeechBubbles();

    const float screenWidth = static_cast<float>(boxWidth());
    const float screenHeight = static_cast<float>(boxHeight());
    // Together the four panels darken everything but the rectangle.
    const struct {
        CCSize size;
        CCPoint position;
    } shades[4] = {
        {CCSize(x, screenHeight), CCPoint(x, 0)},
        {CCSize(width, screenHeight - (y + height)), CCPoint(x, y + height)},
        {CCSize(screenWidth - (x + width), screenHeight), CCPoint(screenWidth, 0)},
        {CCSize(width, y), CCPoint(x, 0)},
    };
    for (int i = 0; i < 4; ++i) {
        // A rectangle reaching past an edge leaves no room for that panel.
        m_shades[i]->setContentSize(
            CCSize(std::max(shades[i].size.width, 0.0f), std::max(shades[i].size.height, 0.0f)));
        m_shades[i]->setPosition(shades[i].position);
    }

    // The frame rings the part of the rectangle inside the window, and it
    // swells as it pulses: beside an edge of the window it is drawn a little
    // smaller, so that it swells up to the edge and not past it.
    const float left = std::max(x, 0.0f), right = std::min(x + width, screenWidth);
    const float bottom = std::max(y, 0.0f), top = std::min(y + height, screenHeight);
    const CCPoint middle((left + right) / 2, (bottom + top) / 2);
    // With a screen 1000 wide and a rectangle from -20 to 200, the visible part is 0 to 200 with
    // its middle at 100: the frame is drawn 200 / 1.1 = 181.8 wide and swells to 200. A rectangle
    // from 400 to 600 has room to spare and keeps its 200.
    const float wide = std::min(right - left, 2 * std::min(middle.x, screenWidth - middle.x) / kAdviceSelectorSwell);
    const float tall = std::min(top - bottom, 2 * std::min(middle.y, screenHeight - middle.y) / kAdviceSelectorSwell);
    m_selectorFrame->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_selectorFrame->setPosition(middle);
    m_selectorFrame->setContentSize(CCSize(std::max(wide, 0.0f), std::max(tall, 0.0f)));
    m_selectorFrame->setOpacity(255);
    m_selectorFrame->stopAllActions();
    m_selectorFrame->runAction(engine::CCRepeatForever::create(
        engine::CCSequence::create(engine::CCScaleTo::create(1.0f, kAdviceSelectorSwell),
                                   engine::CCDelayTime::create(1.0f), engine::CCScaleTo::create(0.8f, 1.0f), nullptr)));

    m_highlightLabel->setString(text.c_str());
    m_highlightLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_highlightLabel->setOpacity(0);
    // Read only after the new string is set, since the place of the text and the size of its
    // background follow from it.
    const CCSize textSize = m_highlightLabel->getContentSize();
    // Keeps the text's middle at least 260 from either side: on a screen 1000 wide a rectangle
    // centred at 100 gets its text at 260, one centred at 950 at 740.
    const int centre = std::min(std::max(static_cast<int>(x + width / 2), 260), boxWidth() - 260);
    // Above the rectangle when it starts in the lower half and ends under four fifths of the
    // height, else below. On a screen 600 high with a text 60 high, a rectangle from 100 to 250
    // puts the text's middle at 300; one from 100 to 500 ends past 480 and puts it at 50.
    const bool above = y < screenHeight / 2 && y + height < 0.8f * screenHeight;
    float textY = above ? y + height + 20 + textSize.height / 2 : y - 20 - textSize.height / 2;
    // A rectangle of another layout may leave no room on its side: the
    // explanation and its background stay on the screen.
    const float margin = textSize.height / 2 + 10;
    textY = std::max(std::min(textY, screenHeight - margin), margin);
    m_highlightLabel->setPosition(CCPoint(static_cast<float>(centre), textY));
    m_highlightLabel->stopAllActions();
    m_highlightLabel->runAction(engine::CCFadeIn::create(0.55f));

    m_highlightBackground->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_highlightBackground->setOpacity(0);
    m_highlightBackground->setPosition(m_highlightLabel->getPosition());
    m_highlightBackground->setContentSize(CCSize(textSize.width + 40, textSize.height + 20));
    m_highlightBackground->stopAllActions();
    m_highlightBackground->runAction(engine::CCFadeIn::create(0.33f));
}

// Ends the advice and drops all that is queued for it, so a later one starts empty. Barks that are
// showing or waiting are left alone; hideBarks ends those.
void KVBarkBox::close() {
    m_open = false;
    setReady(false);
    clearAdviceQueues();
    // The owner learns of an advice played to its end, and of the map
    // helps however they ended.
    const bool finished = getStepIndex() >= getStepCount();
    if (m_overlayDelegate && (finished || m_topic == kKVAdviceTopicMapHelp || m_topic == kKVAdviceTopicGalaxyMap)) {
        m_overlayDelegate->overlayClosed();
    }
    getStageLayer()->setVisible(false);
    m_highlightLayer->setVisible(false);
}

// True only the first time a tip is asked for, and that call also records it. The set answers a
// repeat without asking the database, which in turn knows the tips saved earlier; a state with id
// -1 counts as not found.
bool KVBarkBox::markTipSeen(int stateId) {
    if (!m_shownTips.insert(stateId).second) return false;
    KVEGameStateModel* state = getGameDb()->readGameState(stateId);
    if (state && state->getId() != -1) return false;
    getGameDb()->insertGameState(stateId, 1);
    return true;
}

// Input ---------------------------------------------------------------------------

void KVBarkBox::onTap() {
    if (isReady()) {
        showAdviceLine();
    } else {
        runCinematic();
    }
}

// Works only on a page of lines: during a highlight nothing happens, while the back key closes the
// box on either kind of page.
void KVBarkBox::skipAll() {
    if (isReady()) close();
}

void KVBarkBox::onTapAdvance(engine::CCObject*) {
    onTap();
}

void KVBarkBox::onSkipAll(engine::CCObject*) {
    skipAll();
}

void KVBarkBox::keyBackClicked() {
    if (m_open) close();
}

void KVBarkBox::keyReleased(int keyCode) {
    // Unlike a cinematic the box keeps its actions: they time the barks.
    if (keyCode == platform::KeyCodeTable::kSpace && isReady()) showAdviceLine();
}

// Barks ---------------------------------------------------------------------------

void KVBarkBox::addCrewBark(KVEGameCharacterModel* member, const std::string& text, bool interrupt) {
    if (!member || text.empty()) return;
    KVEGenericTableItem* entry = KVEGenericTableItem::create();
    entry->setItemId(kKVBarkCrew);
    entry->setType(member->getGameCharacterId());
    entry->setText(text);
    queueBark(entry, interrupt);
}

// Copies the name, text and picture path into the entry, so the contact itself is not needed when
// the bark is shown.
void KVBarkBox::addContactBark(KVEGameContactModel* contact, const std::string& text, bool interrupt) {
    if (!contact || text.empty()) return;
    KVEGenericTableItem* entry = KVEGenericTableItem::create();
    entry->setItemId(kKVBarkContact);
    entry->setType(contact->getId());
    entry->setTitle(contact->getDisplayName());
    entry->setText(text);
    entry->setImageName(contact->portraitPath());
    queueBark(entry, interrupt);
}

void KVBarkBox::speak(KVEGameCharacterModel* speaker, const std::string& text, bool replace) {
    addCrewBark(speaker, text, replace);
}

// An idle box shows the entry at once, otherwise it waits its turn: of two crew barks added
// together the second starts after 5.25 seconds. An interrupting bark drops all that waited and
// takes the place of the one showing.
void KVBarkBox::queueBark(KVEGenericTableItem* entry, bool interrupt) {
    if (interrupt) {
        // Cancels the scheduled next bark as well.
        stopAllActions();
        m_barkShowing = false;
        m_barkQueue->removeAllObjects();
        m_barkQueue->addObject(entry);
        silenceBarkNodes();
    } else {
        m_barkQueue->addObject(entry);
    }
    if (!m_barkShowing) showNextBark();
}

// Either portrait may still be null, since each is built by its first bark. The parts of the crew
// portrait are stopped and cleared one by one because each runs a fade of its own.
void KVBarkBox::silenceBarkNodes() {
    CCNode* nodes[] = {m_crewPortrait, m_contactImage, m_bubble, m_barkTextLabel, m_barkNameLabel};
    for (CCNode* node : nodes) {
        if (!node) continue;
        node->stopAllActions();
        setBarkOpacity(node, 0);
    }
    for (int i = 0; m_crewPortrait && i < kBarkPortraitParts; ++i) {
        if (CCNode* part = m_crewPortrait->getChildByTag(kBarkPortraitFirstPart + i)) {
            part->stopAllActions();
            setBarkOpacity(part, 0);
        }
    }
}

void KVBarkBox::hideBarks() {
    // Stops the box's timer too, so no bark comes up after the hiding.
    stopAllActions();
    m_barkShowing = false;
    setReady(false);
    m_barkQueue->removeAllObjects();
    silenceBarkNodes();
}

void KVBarkBox::showNextBark() {
    if (m_barkQueue->count() == 0) {
        // The flag stays set through the pause after a bark and falls here once the timer finds
        // nothing waiting. A bark added during that pause therefore waits for the timer and does
        // not start early.
        m_barkShowing = false;
        return;
    }
    auto* entry = dynamic_cast<KVEGenericTableItem*>(m_barkQueue->objectAtIndex(0));
    if (!entry) return;
    m_barkShowing = true;
    // The entry leaves the queue while it is read.
    entry->retain();
    if (entry->getItemId() == kKVBarkContact) {
        showContactBark(entry);
    } else {
        showCrewBark(entry);
    }
    entry->release();
}

void KVBarkBox::showContactBark(KVEGenericTableItem* entry) {
    if (!m_imageCreated) {
        m_contactImage = CCSprite::create(entry->getImageName().c_str());
        // A contact without a picture file still speaks.
        if (!m_contactImage) m_contactImage = CCSprite::create();
        m_contactImage->setAnchorPoint(CCPoint(0.5f, 0));
        m_contactImage->setPosition(barkOrigin() + CCPoint(-190, -227));
        m_contactImage->setOpacity(0);
        m_contactImage->setScale(0.25f);
        m_contactImage->setFlipX(true);
        m_barkHolder->addChildKeepZ(m_contactImage);
        m_imageCreated = true;
    } else {
        // Later contacts reuse the one sprite, which keeps its place, scale and mirroring; only
        // the picture changes.
        setSpriteImage(m_contactImage, entry->getImageName().c_str(), false);
    }
    m_barkNameLabel->setString(entry->getTitle().c_str());
    m_barkTextLabel->setString(entry->getText().c_str());
    m_barkQueue->removeObjectAtIndex(0);
    for (CCNode* node : {static_cast<CCNode*>(m_bubble), static_cast<CCNode*>(m_contactImage),
                         static_cast<CCNode*>(m_barkNameLabel), static_cast<CCNode*>(m_barkTextLabel)}) {
        fadeBarkNode(node);
    }
    scheduleNextBark(kContactBarkSeconds);
}

void KVBarkBox::showCrewBark(KVEGenericTableItem* entry) {
    KVMapShipSprite* ship = m_map->getShipSprite();
    // A map without a ship sprite is treated like a member who has left.
    KVEGameCharacterModel* member = ship ? ship->findCrewMember(entry->getType()) : nullptr;
    m_barkQueue->removeObjectAtIndex(0);
    if (!member) {
        // Gone from the ship: the remark is dropped.
        scheduleNextBark(kCrewBarkSeconds);
        return;
    }
    if (!m_portraitCreated) {
        m_crewPortrait = member->buildPortrait(2, nullptr);
        m_crewPortrait->setAnchorPoint(CCPoint(0.5f, 0));
        m_crewPortrait->setPosition(barkOrigin() + CCPoint(-180, -227));
        m_crewPortrait->setScale(0.3f);
        m_barkHolder->addChildKeepZ(m_crewPortrait);
        m_portraitCreated = true;
    } else {
        // Refills the portrait already in the holder; the result is not taken up, so the node
        // keeps its place and scale.
        member->buildPortrait(2, m_crewPortrait);
    }
    m_barkNameLabel->setString(member->getDisplayName().c_str());
    m_barkTextLabel->setString(entry->getText().c_str());
    fadeBarkNode(m_bubble);
    fadeBarkNode(m_crewPortrait);
    // Done after the portrait is built, so that the fade goes to the parts this member has; one
    // without a hat, say, simply has no node under that tag.
    for (int i = 0; i < kBarkPortraitParts; ++i) {
        if (CCNode* part = m_crewPortrait->getChildByTag(kBarkPortraitFirstPart + i)) fadeBarkNode(part);
    }
    fadeBarkNode(m_barkNameLabel);
    fadeBarkNode(m_barkTextLabel);
    scheduleNextBark(kCrewBarkSeconds);
}

// Starts the node from nothing whatever its last bark was doing: full at 0.6 seconds, fading from
// 4.85, gone at 5.45. Without the stop, two fades would set the opacity against each other.
void KVBarkBox::fadeBarkNode(CCNode* node) {
    node->stopAllActions();
    setBarkOpacity(node, 0);
    node->runAction(engine::CCSequence::create(engine::CCFadeIn::create(kBarkFadeSeconds),
                                               engine::CCDelayTime::create(kBarkStaySeconds),
                                               engine::CCFadeOut::create(kBarkFadeSeconds), nullptr));
}

// The timer runs on the box and not on a bark's node, so fadeBarkNode can stop the nodes' actions
// without losing it. Only one should be pending at a time, which is why queueBark stops the box's
// actions before it interrupts.
void KVBarkBox::scheduleNextBark(float seconds) {
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(seconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVBarkBox::onNextBarkDue))));
}

void KVBarkBox::onNextBarkDue() {
    showNextBark();
}

// Properties ------------------------------------------------------------------------

void KVBarkBox::setBarkQueue(KVEArray* queue) {
    CC_SAFE_RETAIN(queue);
    CC_SAFE_RELEASE(m_barkQueue);
    m_barkQueue = queue;
}

void KVBarkBox::setPageQueue(KVEArray* queue) {
    CC_SAFE_RETAIN(queue);
    CC_SAFE_RELEASE(m_pageQueue);
    m_pageQueue = queue;
}

void KVBarkBox::setPendingLines(KVEArray* lines) {
    CC_SAFE_RETAIN(lines);
    CC_SAFE_RELEASE(m_pendingLines);
    m_pendingLines = lines;
}

// Taken from the box's own content size with the fraction cut off, so the advice is laid out by
// the box while barks are laid out by the window.
int KVBarkBox::boxWidth() {
    return static_cast<int>(getContentSize().width);
}

int KVBarkBox::boxHeight() {
    return static_cast<int>(getContentSize().height);
}

bool KVBarkBox::compact() {
    return isCompactLayout(-1);
}
