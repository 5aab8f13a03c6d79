/*
 * Plays a queue of dialogue lines, one per tap. Setting up filters the queue by who is aboard,
 * builds the fixed nodes and shows the first line. Each tap then takes the front line, works out
 * its speaker, builds a text and bubble entry, places the portrait and pushes the older entries
 * up. Once the queue is empty, by tapping through or by a skip, the delegate is told and the box
 * leaves its parent. The queue and the history are retained arrays, while the nodes are plain
 * pointers kept alive by the node tree.
 */
#include "ui/base/KVEDialogBox.h"

#include <algorithm>
#include <cstdlib>

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVGameTypes.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVEDialogBoxDelegate.h"
#include "ui/base/KVStyle.h"
#include "ui/base/KVLineColumn.h"
#include "ui/base/KVSkipButton.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kLineFont = kKVFontModalTitle;
const char* const kNarrationFont = kKVFontTableTitle;
const char* const kThoughtFont = kKVFontItalics4;
const char* const kNameFont = kKVFontBodyYellow;

// The frame width the layout is drawn for; narrower windows scale it down.
const int kFullBoxWidth = 432;
// The page counter's height over the window's foot, above the tap prompt's.
const float kPageLabelY = 116;
// Shared by the tap lock and the skip button's fade-in, so the button is fully drawn at about the
// time taps begin to count.
const float kTapDelay = 0.5f;
const float kSlideSeconds = 0.3f;
// Under the prompt and page counter at 10 and the markers at 12, so these draw over an entry that
// passes them.
const int kEntryZ = 9;
// The skills that pick the doctor and the negotiator.
const int kDoctorSkill = 13;
const int kNegotiateSkill = 15;
// Line fonts.
const int kNarrationLine = 1;
// Any other font value gets the plain line font and the arrow.
const int kThoughtLine = 2;
// Older entries fade with their age (1 to 3 lines back).
const GLubyte kHistoryOpacity[] = {156, 128, 98};
// The newest entry plus the three that kHistoryOpacity dims. slideHistory indexes that table with
// i - 1, so a larger value here needs a longer table.
const unsigned int kEntriesShown = 4;

CCSprite* placedFrame(const char* frame, const CCPoint& position, const CCPoint& anchor, float scale) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

// Expects an entry built by showLine: both tagged children are looked up and cast without a check.
void setEntryOpacity(CCNode* entry, GLubyte opacity) {
    // A fade-in still running from a quick tap would undo the dimming.
    for (int tag : {kKVEDialogEntryLabelTag, kKVEDialogEntryBubbleTag}) {
        entry->getChildByTag(tag)->stopAllActions();
    }
    static_cast<CCLabelBMFont*>(entry->getChildByTag(kKVEDialogEntryLabelTag))->setOpacity(opacity);
    static_cast<CCScale9Sprite*>(entry->getChildByTag(kKVEDialogEntryBubbleTag))->setOpacity(opacity);
}

// Takes a function that makes the action, not an action, because one action instance runs on one
// target; label and bubble each need their own.
void runOnEntryParts(CCNode* entry, engine::CCAction* (*makeAction)()) {
    for (int tag : {kKVEDialogEntryLabelTag, kKVEDialogEntryBubbleTag}) {
        entry->getChildByTag(tag)->runAction(makeAction());
    }
}

// 0.1 seconds of waiting and 0.25 of fading add up to the 0.35 seconds the older entries take to
// move up.
engine::CCAction* delayedFadeIn() {
    return engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(0.1f), engine::CCFadeIn::create(0.25f));
}

engine::CCAction* quickFadeOut() {
    return engine::CCFadeOut::create(0.1f);
}

// The move is relative and the scale absolute: running it twice shifts a node twice as far but
// leaves it at the same scale.
engine::CCAction* slideAndScale(float dx, float scale) {
    return engine::CCSpawn::createWithTwoActions(engine::CCMoveBy::create(kSlideSeconds, CCPoint(dx, 0)),
                                                 engine::CCScaleTo::create(kSlideSeconds, scale));
}

}  // namespace

// What findSpeaker hands to showLine for one line. The defaults describe a speaker on the right.
// The portrait has no owner yet, so it must be added to a node before the autorelease pool drains;
// placePortrait does so within the same call.
struct KVEDialogBox::Speaker {
    bool found = true;  // false: the rule named nobody there
    std::string name;
    CCSprite* portrait = nullptr;  // autoreleased; null = none made
    bool left = false;             // only the captain speaks from the left
    const char* bubbleFrame = kKVBubbleRightFrame;
    const char* arrowFrame = kKVBubbleRightArrowFrame;
};

// Creation --------------------------------------------------------------------

KVEDialogBox* KVEDialogBox::create(CCArray* lines, KVEDialogBoxDelegate* delegate, KVRegionMapBase* regionMap,
                                   const std::string& defaultPortraitPath, const std::string& defaultName) {
    auto* box = new KVEDialogBox();
    // init shows the first line itself, so it also fails when no line is left to show. The
    // delegate has then already been told that the dialogue finished, and the caller gets null.
    if (!box->init(lines, delegate, regionMap, defaultPortraitPath, defaultName)) {
        // The fades started in init hold the box and its buttons.
        box->cleanup();
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

// Only the two arrays were retained by this class. The doctor and negotiator are borrowed pointers
// and aren't released.
KVEDialogBox::~KVEDialogBox() {
    CC_SAFE_RELEASE(m_lines);
    CC_SAFE_RELEASE(m_history);
}

// The order of the steps counts: the queue is filtered before the page counter is built from it,
// the scale is fixed before the sides use it, and the first line comes last because it needs all
// the nodes.
bool KVEDialogBox::init(CCArray* lines, KVEDialogBoxDelegate* delegate, KVRegionMapBase* regionMap,
                        const std::string& defaultPortraitPath, const std::string& defaultName) {
    if (!CCNode::init()) {
        return false;
    }
    m_delegate = delegate;
    m_regionMap = regionMap;
    m_defaultPortraitPath = defaultPortraitPath;
    m_defaultName = defaultName;
    m_tapEnabled = false;
    // The array is shared, not copied, so lines dropped, shown or skipped here disappear from the
    // caller's array as well.
    setLines(lines);
    setHistory(CCArray::create());
    dropLinesForAbsentCrew();

    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    CCSprite* grid = addGridBackground(win);
    grid->setAnchorPoint(CCPoint(0, 0));
    grid->setPosition(CCPoint(0, 0));
    addChildWithZ(grid, -1);
    addScreenBorders(win, this);

    const int third = static_cast<int>(win.width / 3);
    // A portrait side may take a third of the window. From 1296 points up (432 * 3) the scale
    // starts at 1; a 1024 point window starts at 341 / 432, about 0.79.
    m_scale = third >= kFullBoxWidth ? 1.0 : static_cast<double>(static_cast<float>(third) / kFullBoxWidth);
    m_scale = kvPortraitScaleBesideLines(static_cast<int>(win.width), m_scale, kFullBoxWidth);
    // A first figure from the nominal width, used for the text width below. buildSides then
    // replaces m_boxWidth with one measured from the frame picture, while m_textWidth keeps the
    // value worked out here.
    m_boxWidth = static_cast<int>(m_scale * kFullBoxWidth);
    // Room for both sides plus 80 points of gaps: a 1600 point window with a box width of 432
    // leaves 1600 - 864 - 80 = 656 for text.
    m_textWidth = static_cast<int>(win.width - 2 * m_boxWidth - 80);

    buildSides(win.width, win.height);
    buildTapArea(win.width, win.height);
    buildSkipButton(win.width);
    // Until this fires, advance and skipAll return at once, so the first line can't be tapped away
    // as it appears.
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kTapDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVEDialogBox::enableTaps))));
    return showLine();
}

// The flag is a story character's id with a sign. 7 keeps the line only if character 7 is aboard,
// -7 only if not, and 0 sets no condition. Without a ship nobody counts as aboard, so positive
// flags drop their lines and negative ones keep them.
void KVEDialogBox::dropLinesForAbsentCrew() {
    KVMapShipSpriteBase* ship = shipSprite();
    // Runs from the back so that a removal doesn't shift the lines still to be checked. Testing
    // before the decrement ends the unsigned index cleanly at 0, and an empty queue never enters
    // the loop.
    for (unsigned int i = m_lines->count(); i-- > 0;) {
        const int flag = static_cast<KVEDialog2Model*>(m_lines->objectAtIndex(i))->getCharRequiredFlag();
        if (flag == 0) {
            continue;
        }
        const bool aboard = ship != nullptr && ship->findCrewByStoryCharacter(std::abs(flag)) != nullptr;
        if ((flag < 0 && aboard) || (flag > 0 && !aboard)) {
            m_lines->removeObjectAtIndex(i);
        }
    }
}

// Each group's origin lies 10 points in from its window edge at mid height. Children are placed
// relative to it, so moving the group slides a whole side at once.
void KVEDialogBox::buildSides(float width, float height) {
    const float scale = static_cast<float>(m_scale);
    m_rightGroup = CCNode::create();
    m_rightGroup->setAnchorPoint(CCPoint(1, 0.5f));
    m_rightGroup->setPosition(CCPoint(width - 10, height / 2));
    m_leftGroup = CCNode::create();
    m_leftGroup->setAnchorPoint(CCPoint(0, 0.5f));
    m_leftGroup->setPosition(CCPoint(10, height / 2));
    addChildKeepZ(m_rightGroup);
    addChildKeepZ(m_leftGroup);

    m_leftFrame = placedFrame(kKVPortraitFrame, CCPoint(0, 0), CCPoint(0, 0.5f), scale);
    // Within a side the backdrop is at 9, the portrait at 10, the frame at 11 and the name at 12.
    // The portrait that placePortrait adds later therefore lies between backdrop and frame.
    m_leftGroup->addChildWithZ(m_leftFrame, 11);
    // The frame picture sets how much room a portrait takes.
    m_boxWidth = static_cast<int>(m_leftFrame->getContentSize().width * m_leftFrame->getScale() + 20);
    m_leftBackdrop = placedFrame(kKVPortraitBackdropFrame, CCPoint(23, 0), CCPoint(0, 0.5f), scale);
    m_leftGroup->addChildWithZ(m_leftBackdrop, 9);
    m_rightFrame = placedFrame(kKVPortraitFrame, CCPoint(0, 0), CCPoint(1, 0.5f), scale);
    m_rightGroup->addChildWithZ(m_rightFrame, 11);
    m_rightBackdrop = placedFrame(kKVPortraitBackdropFrame, CCPoint(-23, 0), CCPoint(1, 0.5f), scale);
    m_rightGroup->addChildWithZ(m_rightBackdrop, 9);
    // A side stays hidden until placePortrait first puts a speaker there; after that nothing in
    // the playing code hides it again.
    for (CCSprite* hidden : {m_leftFrame, m_leftBackdrop, m_rightFrame, m_rightBackdrop}) {
        hidden->setVisible(false);
    }

    CCLabelBMFont* prompt = label("<Tap to advance>", -1, kKWGFontSmallBlue, width);
    prompt->setAnchorPoint(CCPoint(0.5f, 0.5f));
    prompt->setPosition(CCPoint(width / 2, 88));
    addChildWithZ(prompt, 10);
    // Set before the label is filled, because updatePageLabel reads it.
    m_page = 1;
    m_pageLabel = label("", -1, kLineFont, width);
    m_pageLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pageLabel->setPosition(CCPoint(width / 2, kPageLabelY));
    addChildWithZ(m_pageLabel, 10);
    updatePageLabel();

    // The name hangs from its top edge below the portrait's middle, 196 points under mid height at
    // full scale. The right group uses -nameX, as its contents extend leftwards from its origin.
    const float nameX = static_cast<float>(m_boxWidth / 2 + 5);
    const float nameY = static_cast<float>(-196 * m_scale);
    m_rightNameLabel = label("", -1, kNameFont, 300);
    m_rightNameLabel->setAnchorPoint(CCPoint(0.5f, 1));
    m_rightNameLabel->setPosition(CCPoint(-nameX, nameY));
    m_rightGroup->addChildWithZ(m_rightNameLabel, 12);
    m_leftNameLabel = label("", -1, kNameFont, 300);
    m_leftNameLabel->setAnchorPoint(CCPoint(0.5f, 1));
    m_leftNameLabel->setPosition(CCPoint(nameX, nameY));
    m_leftGroup->addChildWithZ(m_leftNameLabel, 12);

    // Only a starting place: placePortrait moves both markers to the speaker's side. They share
    // one spot because showLine makes exactly one of them visible for each line.
    const CCPoint markerAt(static_cast<float>(m_boxWidth + 10), height / 2);
    m_arrow = placedFrame(kKVBubbleRightArrowFrame, markerAt, CCPoint(1, 0.5f), scale);
    addChildWithZ(m_arrow, 12);
    m_bubbles = placedFrame(kKVBubbleThinkingFrame, markerAt, CCPoint(1, 0.5f), scale);
    m_bubbles->setVisible(false);
    addChildWithZ(m_bubbles, 12);
}

void KVEDialogBox::buildTapArea(float width, float height) {
    // Three separate sprites, one per button state, since the menu item takes each as a child and
    // a node can have only one parent.
    CCSprite* images[3];
    for (CCSprite*& image : images) {
        image = CCSprite::createWithSpriteFrameName("clear.png");
        image->setContentSize(CCSize(width, height));
        // Drawn clear, so it covers nothing: the skip button answers its own
        // taps under it.
        image->setOpacity(0);
    }
    engine::CCMenuItemSprite* area =
        engine::CCMenuItemSprite::create(images[0], images[1], images[2], this, menu_selector(KVEDialogBox::advance));
    engine::CCMenu* menu = engine::CCMenu::create(area, nullptr);
    menu->setPosition(CCPoint(width / 2, height / 2));
    addChild(menu, 1, kKVEDialogTapAreaTag);
}

void KVEDialogBox::buildSkipButton(float width) {
    engine::CCMenuItemSprite* skip = menuItem("btn_minigameblue2", this, menu_selector(KVEDialogBox::skipAll));
    CCSprite* caption = placedFrame("btn_text_skipall_normal.png", CCPoint(148, 40), CCPoint(0.5f, 0.5f), 1);
    // The caption gets a fade of its own, timed like the button's below, so the two appear
    // together. The pressed caption has none, being seen only while the button is held.
    caption->setOpacity(0);
    caption->runAction(engine::CCFadeIn::create(kTapDelay));
    skip->getNormalImage()->addChildKeepZ(caption);
    skip->getSelectedImage()->addChildKeepZ(
        placedFrame("btn_text_skipall_pressed.png", CCPoint(148, 40), CCPoint(0.5f, 0.5f), 1));
    engine::CCMenu* menu = engine::CCMenu::create(skip, nullptr);
    menu->alignItemsHorizontallyWithPadding(0);
    menu->setAnchorPoint(CCPoint(0, 0));
    menu->setPosition(CCPoint(width / 2, kvSkipButtonCentreY(skip->getContentSize())));
    menu->setTag(kKVEDialogSkipMenuTag);
    // Below the default menu priority: the skip button is asked before the
    // full-window tap area.
    menu->setTouchPriority(-1025);
    addChildKeepZ(menu);
    skip->setOpacity(0);
    skip->runAction(engine::CCFadeIn::create(kTapDelay));
}

// Playing ---------------------------------------------------------------------

void KVEDialogBox::advance(engine::CCObject*) {
    if (!m_tapEnabled) {
        return;
    }
    // The counter is refreshed between the two steps: it needs the new page number, and it must
    // count the coming line before showLine takes it off the queue.
    ++m_page;
    updatePageLabel();
    showLine();
}

void KVEDialogBox::skipAll(engine::CCObject*) {
    if (!m_tapEnabled) {
        return;
    }
    // With the queue empty, showLine goes straight to finish, so a skip ends the same way as
    // tapping through, delegate call included.
    m_lines->removeAllObjects();
    showLine();
}

void KVEDialogBox::enableTaps() {
    m_tapEnabled = true;
}

// Counts the line for m_page as still queued, hence the - 1. Three lines start as 1/3 (1 + 3 - 1);
// the next tap finds two queued and gives 2/3. If one of those two is then passed over, the total
// falls to 2 + 1 - 1 = 2.
void KVEDialogBox::updatePageLabel() {
    const int total = m_page + static_cast<int>(m_lines->count()) - 1;
    m_pageLabel->setString(engine::CCString::createWithFormat("%d/%d", m_page, total)->getCString());
}

// Returns true once a line is on show and false after finish. By then the box may be freed, so
// advance and skipAll call this last and touch no member afterwards.
bool KVEDialogBox::showLine() {
    while (m_lines->count() > 0) {
        auto* line = static_cast<KVEDialog2Model*>(m_lines->objectAtIndex(0));
        const Speaker speaker = findSpeaker(line);
        if (!speaker.found) {
            // Nobody to speak it (an unknown contact, a crew member not
            // aboard): the line is passed over and the count follows.
            m_lines->removeObjectAtIndex(0);
            updatePageLabel();
            continue;
        }
        const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
        const char* font = kLineFont;
        std::string text = line->getDiagText();
        if (line->getFont() == kNarrationLine) {
            // Narration is set in angle brackets here, so the stored text must come without them.
            font = kNarrationFont;
            text = "< " + text + " >";
        } else if (line->getFont() == kThoughtLine) {
            font = kThoughtFont;
        }
        m_arrow->setVisible(line->getFont() != kThoughtLine);
        m_bubbles->setVisible(line->getFont() == kThoughtLine);

        CCLabelBMFont* textLabel = label(text.c_str(), -1, font, static_cast<float>(m_textWidth));
        textLabel->setAnchorPoint(CCPoint(0, 0.5f));
        textLabel->setPosition(CCPoint(static_cast<float>(m_boxWidth + 30), win.height / 2));
        // Label and bubble both start clear; slideHistory, called below, fades them in.
        textLabel->setOpacity(0);
        setSpriteImage(m_arrow, speaker.arrowFrame, true);
        CCScale9Sprite* bubble =
            CCScale9Sprite::createWithSpriteFrameNameAndInsets(speaker.bubbleFrame, kvBubbleInsets());
        bubble->setAnchorPoint(CCPoint(0, 0.5f));
        bubble->setPosition(CCPoint(static_cast<float>(m_boxWidth + 10), win.height / 2));
        // The text begins 20 points inside the bubble's left edge (m_boxWidth + 30 against + 10).
        // Both are centred on the same height, so a 60 point text gets a 100 point bubble with 20
        // points above and below.
        bubble->setContentSize(CCSize(static_cast<float>(m_textWidth + 24), textLabel->getContentSize().height + 40));
        bubble->setOpacity(0);

        // The entry itself stays at the box's origin and its children hold the window positions.
        // Moving the entry thus carries label and bubble together.
        CCNode* entry = CCNode::create();
        entry->addChild(textLabel, 10, kKVEDialogEntryLabelTag);
        entry->addChild(bubble, 9, kKVEDialogEntryBubbleTag);
        // slideHistory reads this height, both to work out how far to push the older entries and
        // to find an entry's top edge.
        entry->setContentSize(bubble->getContentSize());
        entry->setTag(0);  // not sent up yet
        // Newest first: index 0 is the line on show and index i is the one i lines back, an order
        // slideHistory relies on.
        m_history->insertObject(entry, 0);
        addChildWithZ(entry, kEntryZ);

        // Without a picture the step is skipped, so the previous portrait, name and marker
        // position stay on screen beside the new text.
        if (speaker.portrait != nullptr) {
            placePortrait(speaker, win.width, win.height);
        }
        slideHistory();
        // Removed only now, because line is a borrowed pointer and the array may hold the last
        // reference to it.
        m_lines->removeObjectAtIndex(0);
        return true;
    }
    finish();
    return false;
}

// The delegate is told while the box is still in its parent. A box without a parent, as when init
// finds no line to show, is only hidden here, and create then releases it.
void KVEDialogBox::finish() {
    if (m_delegate != nullptr) {
        m_delegate->dialogBoxFinished();
    }
    setVisible(false);
    // Leaving the parent may free the box: nothing follows.
    if (getParent() != nullptr) {
        removeFromParentAndCleanup(true);
    }
}

// Speakers --------------------------------------------------------------------

KVMapShipSpriteBase* KVEDialogBox::shipSprite() {
    // Null when there is no region map. The callers treat that as a ship with nobody aboard.
    return m_regionMap != nullptr ? m_regionMap->getShipSprite() : nullptr;
}

// The first rule that applies wins: default face, contact, crew role, then either a story
// character or the line's own picture and title. Crew role values other than 1 to 4 fall through
// to those last two. A rule that applies but finds nobody sets found to false and doesn't try the
// next one.
KVEDialogBox::Speaker KVEDialogBox::findSpeaker(KVEDialog2Model* line) {
    Speaker speaker;
    // A line that asks for the default face when no path was given goes on to the rules below.
    if (line->getUseDefaultFace() != 0 && !m_defaultPortraitPath.empty()) {
        speaker.portrait = CCSprite::create(m_defaultPortraitPath.c_str());
        speaker.name = m_defaultName;
        return speaker;
    }
    if (line->getUseContactFace() >= 1) {
        KWGGameDb* gameDb = m_regionMap != nullptr ? m_regionMap->getGameDb() : nullptr;
        KVEGameContactModel* contact =
            gameDb != nullptr ? gameDb->readGameContactByStoryId(line->getUseContactFace()) : nullptr;
        // An id of -1 counts as no contact, the same as null.
        if (contact == nullptr || contact->getId() == -1) {
            speaker.found = false;
            return speaker;
        }
        speaker.name = contact->getDisplayName();
        speaker.portrait = CCSprite::create(contact->portraitPath().c_str());
        return speaker;
    }
    KVMapShipSpriteBase* ship = shipSprite();
    switch (line->getUseCrewFace()) {
    case 1: {
        KVEGameCharacterModel* captain = ship != nullptr ? ship->getCaptain() : nullptr;
        if (captain == nullptr) {
            speaker.found = false;
            return speaker;
        }
        speaker.name = captain->getDisplayName();
        speaker.portrait = captain->buildPortrait(0, nullptr);
        speaker.left = true;
        speaker.bubbleFrame = kKVBubbleLeftFrame;
        speaker.arrowFrame = kKVBubbleLeftArrowFrame;
        return speaker;
    }
    case 2:
        // Picked anew for each line, so two such lines in a row may show different members.
        return crewSpeaker(ship != nullptr ? ship->pickRandomWorkingCrew() : nullptr);
    case 3:
        // Picked once and then reused, so later doctor lines keep the same face. A search that
        // finds nobody leaves null and is repeated at the next such line.
        if (m_doctorSpeaker == nullptr) {
            m_doctorSpeaker = bestCrewAt(kDoctorSkill);
        }
        return crewSpeaker(m_doctorSpeaker);
    case 4:
        // Kept like the doctor, with the other skill.
        if (m_negotiatorSpeaker == nullptr) {
            m_negotiatorSpeaker = bestCrewAt(kNegotiateSkill);
        }
        return crewSpeaker(m_negotiatorSpeaker);
    default:
        break;
    }
    // The line's own picture needs neither ship nor map, so it works where the crew rules would
    // find nobody.
    if (line->getUseCharacterFace() < 1) {
        speaker.portrait = CCSprite::create(line->getPngPath().c_str());
        speaker.name = line->getPngTitle();
        return speaker;
    }
    return crewSpeaker(ship != nullptr ? ship->findCrewByStoryCharacter(line->getUseCharacterFace()) : nullptr);
}

// Turns a failed lookup into found = false, so callers can pass null straight in.
KVEDialogBox::Speaker KVEDialogBox::crewSpeaker(KVEGameCharacterModel* member) {
    Speaker speaker;
    if (member == nullptr) {
        speaker.found = false;
        return speaker;
    }
    speaker.name = member->getDisplayName();
    speaker.portrait = member->buildPortrait(1, nullptr);
    return speaker;
}

// Looks for the highest skill among the crew other than the captain. The start value of -1 lets a
// member with skill 0 be chosen; null comes back if nobody qualifies.
KVEGameCharacterModel* KVEDialogBox::bestCrewAt(int skill) {
    KVMapShipSpriteBase* ship = shipSprite();
    KVEGameCharacterModel* chosen = nullptr;
    int best = -1;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship != nullptr ? ship->getCrew() : nullptr, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        const int value = member->getSkill(skill);
        // Equal values don't replace the choice, so the earlier member wins a tie. An officer with
        // 4 raises best to 7, and a later member then needs 8. An officer met later competes with
        // the bare skill: 4 loses to an earlier member's 5.
        if (member->getCrewTypeId() == KVCrewTypeCaptain || value <= best) {
            continue;
        }
        // An officer keeps a lead of 3 over the members after it.
        best = value + (member->getCrewTypeId() == KVCrewTypeOfficer && value > 0 ? 3 : 0);
        chosen = member;
    }
    return chosen;
}

// Needs a speaker with a portrait; showLine checks that before calling.
void KVEDialogBox::placePortrait(const Speaker& speaker, float width, float height) {
    const bool right = !speaker.left;
    const float scale = static_cast<float>(m_scale);
    // A reference to the member for this side, so the assignment further down updates the box's
    // own field. The other side's pointer is only read.
    CCSprite*& portrait = right ? m_rightPortrait : m_leftPortrait;
    CCSprite* otherPortrait = right ? m_leftPortrait : m_rightPortrait;
    CCNode* group = right ? m_rightGroup : m_leftGroup;
    CCNode* otherGroup = right ? m_leftGroup : m_rightGroup;

    // Noted before the pointer is replaced, because the slide at the end depends on whether this
    // side had been used before.
    const bool hadOld = portrait != nullptr;
    if (hadOld) {
        portrait->removeFromParent();
    }
    portrait = speaker.portrait;
    portrait->setPosition(CCPoint(right ? -12.0f : 12.0f, 11));
    portrait->setAnchorPoint(CCPoint(right ? 1.0f : 0.0f, 0.5f));
    portrait->setScale(scale);
    // Left portraits are mirrored, so the two sides face opposite ways.
    if (!right) {
        portrait->setFlipX(true);
    }
    group->addChildWithZ(portrait, 10);
    (right ? m_rightBackdrop : m_leftBackdrop)->setVisible(true);
    (right ? m_rightFrame : m_leftFrame)->setVisible(true);
    (right ? m_rightNameLabel : m_leftNameLabel)->setString(speaker.name.c_str());

    // With a 1600 point window and a box width of 452 the marker stands at x 462 for the left side
    // and 1600 - 452 - 10 = 1138 for the right. The anchors below make it extend from there
    // towards the portrait.
    const CCPoint markerAt(right ? width - static_cast<float>(m_boxWidth) - 10 : static_cast<float>(m_boxWidth + 10),
                           height / 2);
    for (CCSprite* marker : {m_arrow, m_bubbles}) {
        marker->setPosition(markerAt);
        marker->setAnchorPoint(CCPoint(right ? 0.0f : 1.0f, 0.5f));
        marker->setFlipX(right);
    }

    // A change of side brings the speaker's group home and sends the other
    // one 20 points towards its edge, a little smaller.
    const bool sideChanged = m_lastSpeakerRight != right;
    // One offset serves both groups. When the right side takes over, -20 brings the right group
    // back from its edge and also sends the left group towards the left edge; +20 does the
    // reverse.
    const float towardsLeft = right ? -20.0f : 20.0f;
    // A side speaking for the first time has not been sent away, so it has nothing to come back
    // from and stays put.
    if (sideChanged && hadOld) {
        group->runAction(slideAndScale(towardsLeft, scale));
    }
    if (sideChanged && otherPortrait != nullptr) {
        otherGroup->runAction(slideAndScale(towardsLeft, static_cast<float>(m_scale * 0.9)));
    }
    // Stored after the comparison above, ready for the next speaker.
    m_lastSpeakerRight = right;
}

void KVEDialogBox::slideHistory() {
    auto* newest = static_cast<CCNode*>(m_history->objectAtIndex(0));
    // The newest height plus a 20 point gap, but at least 150: a 100 point bubble pushes by 150, a
    // 180 point one by 200.
    const int shift = std::max(static_cast<int>(newest->getContentSize().height + 20), 150);
    runOnEntryParts(newest, delayedFadeIn);
    const float windowHeight = engine::CCDirector::sharedDirector()->getWinSize().height;
    // Starts at 1 because the newest entry stays at mid height. An entry past the limit is not
    // moved, only faded out below.
    for (unsigned int i = 1; i < std::min(m_history->count(), kEntriesShown); ++i) {
        auto* entry = static_cast<CCNode*>(m_history->objectAtIndex(i));
        entry->runAction(
            engine::CCEaseIn::create(engine::CCMoveBy::create(0.35f, CCPoint(0, static_cast<float>(shift))), 4));
        // One line back gets 156, two 128 and three 98. This runs at each new line, so an entry
        // darkens step by step as it ages.
        setEntryOpacity(entry, kHistoryOpacity[i - 1]);
        // An entry's tag holds how far it has been sent up (its moves may
        // still be running). On a short window the oldest entries would
        // reach past the top edge; they are hidden instead of cut off,
        // bubble and all.
        entry->setTag(entry->getTag() + shift);
        // In a 768 point window a 100 point entry sent up 300 has its top at 384 + 300 + 50 = 734
        // and stays. Sent up 450 it would reach 884 and is hidden.
        const float top = windowHeight / 2 + static_cast<float>(entry->getTag()) + entry->getContentSize().height / 2;
        if (top > windowHeight) entry->setVisible(false);
    }
    while (m_history->count() > kEntriesShown) {
        auto* entry = static_cast<CCNode*>(m_history->lastObject());
        runOnEntryParts(entry, quickFadeOut);
        // The wait of 0.15 seconds outlasts the 0.1 second fade, so the entry is clear before it
        // goes. It remains a child of the box meanwhile, which keeps it alive once the history
        // drops it.
        entry->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(0.15f),
                                                                  engine::CCRemoveSelf::create(true)));
        m_history->removeLastObject();
    }
}

// Fields ----------------------------------------------------------------------

CCArray* KVEDialogBox::getLines() {
    return m_lines;
}
// Retained like every array the box keeps: the destructor releases it.
void KVEDialogBox::setLines(CCArray* lines) {
    // Retained before the old array is released, so setting the array already held can't free it
    // on the way. Playing needs an array here, as showLine and updatePageLabel read it without a
    // null check.
    CC_SAFE_RETAIN(lines);
    CC_SAFE_RELEASE(m_lines);
    m_lines = lines;
}
CCArray* KVEDialogBox::getHistory() {
    return m_history;
}

// Takes entries newest first, as showLine builds them, and retains before releasing like setLines.
void KVEDialogBox::setHistory(CCArray* history) {
    CC_SAFE_RETAIN(history);
    CC_SAFE_RELEASE(m_history);
    m_history = history;
}

CCLabelBMFont* KVEDialogBox::getLeftNameLabel() {
    return m_leftNameLabel;
}
// Only swaps the pointer, as the other node setters below do: the label is neither retained nor
// added to a group, so the caller must see that it is in the tree and outlives its use here.
void KVEDialogBox::setLeftNameLabel(CCLabelBMFont* label) {
    m_leftNameLabel = label;
}
CCLabelBMFont* KVEDialogBox::getRightNameLabel() {
    return m_rightNameLabel;
}
void KVEDialogBox::setRightNameLabel(CCLabelBMFont* label) {
    m_rightNameLabel = label;
}
CCLabelBMFont* KVEDialogBox::getPageLabel() {
    return m_pageLabel;
}
void KVEDialogBox::setPageLabel(CCLabelBMFont* label) {
    m_pageLabel = label;
}
int KVEDialogBox::getPage() {
    return m_page;
}
// Changes the number only; the label follows at the next updatePageLabel.
void KVEDialogBox::setPage(int page) {
    m_page = page;
}
bool KVEDialogBox::isTapEnabled() {
    return m_tapEnabled;
}
// Can open or lock tapping at any time, but the delayed enableTaps from init still sets it to true
// when it fires.
void KVEDialogBox::setTapEnabled(bool enabled) {
    m_tapEnabled = enabled;
}
std::string KVEDialogBox::getDefaultPortraitPath() {
    return m_defaultPortraitPath;
}
// Read afresh for each line, so a change reaches the lines not yet shown. An empty path turns the
// default face off.
void KVEDialogBox::setDefaultPortraitPath(const std::string& path) {
    m_defaultPortraitPath = path;
}
std::string KVEDialogBox::getDefaultName() {
    return m_defaultName;
}
void KVEDialogBox::setDefaultName(const std::string& name) {
    m_defaultName = name;
}
KVEDialogBoxDelegate* KVEDialogBox::getDelegate() {
    return m_delegate;
}
// Not retained, so the delegate must outlive the box or be cleared; finish accepts null.
void KVEDialogBox::setDelegate(KVEDialogBoxDelegate* delegate) {
    m_delegate = delegate;
}
KVRegionMapBase* KVEDialogBox::getRegionMap() {
    return m_regionMap;
}
// A new map is used from the next speaker lookup on. A doctor or negotiator already picked stays
// until set to null.
void KVEDialogBox::setRegionMap(KVRegionMapBase* regionMap) {
    m_regionMap = regionMap;
}
KVEGameCharacterModel* KVEDialogBox::getDoctorSpeaker() {
    return m_doctorSpeaker;
}
// Setting a member ahead of time skips the skill search, and null makes the next doctor line
// search again. The member is not retained.
void KVEDialogBox::setDoctorSpeaker(KVEGameCharacterModel* member) {
    m_doctorSpeaker = member;
}
KVEGameCharacterModel* KVEDialogBox::getNegotiatorSpeaker() {
    return m_negotiatorSpeaker;
}
void KVEDialogBox::setNegotiatorSpeaker(KVEGameCharacterModel* member) {
    m_negotiatorSpeaker = member;
}
CCNode* KVEDialogBox::getRightGroup() {
    return m_rightGroup;
}
void KVEDialogBox::setRightGroup(CCNode* group) {
    m_rightGroup = group;
}
CCNode* KVEDialogBox::getLeftGroup() {
    return m_leftGroup;
}
void KVEDialogBox::setLeftGroup(CCNode* group) {
    m_leftGroup = group;
}
CCSprite* KVEDialogBox::getLeftPortrait() {
    return m_leftPortrait;
}
// At the next speaker on this side placePortrait takes this sprite out of its parent. A non-null
// value also marks the side as used, which lets its group slide.
void KVEDialogBox::setLeftPortrait(CCSprite* portrait) {
    m_leftPortrait = portrait;
}
CCSprite* KVEDialogBox::getRightPortrait() {
    return m_rightPortrait;
}
void KVEDialogBox::setRightPortrait(CCSprite* portrait) {
    m_rightPortrait = portrait;
}
CCSprite* KVEDialogBox::getLeftBackdrop() {
    return m_leftBackdrop;
}
void KVEDialogBox::setLeftBackdrop(CCSprite* backdrop) {
    m_leftBackdrop = backdrop;
}
CCSprite* KVEDialogBox::getRightBackdrop() {
    return m_rightBackdrop;
}
void KVEDialogBox::setRightBackdrop(CCSprite* backdrop) {
    m_rightBackdrop = backdrop;
}
CCSprite* KVEDialogBox::getLeftFrame() {
    return m_leftFrame;
}
void KVEDialogBox::setLeftFrame(CCSprite* frame) {
    m_leftFrame = frame;
}
CCSprite* KVEDialogBox::getRightFrame() {
    return m_rightFrame;
}
void KVEDialogBox::setRightFrame(CCSprite* frame) {
    m_rightFrame = frame;
}
CCSprite* KVEDialogBox::getArrow() {
    return m_arrow;
}
void KVEDialogBox::setArrow(CCSprite* arrow) {
    m_arrow = arrow;
}
CCSprite* KVEDialogBox::getBubbles() {
    return m_bubbles;
}
void KVEDialogBox::setBubbles(CCSprite* bubbles) {
    m_bubbles = bubbles;
}
int KVEDialogBox::getBoxWidth() {
    return m_boxWidth;
}
// Used when the next line is placed; entries and names already on screen don't move.
void KVEDialogBox::setBoxWidth(int width) {
    m_boxWidth = width;
}
int KVEDialogBox::getTextWidth() {
    return m_textWidth;
}
// Sets the wrap width of the next line's text and, with 24 points added, the width of its bubble.
void KVEDialogBox::setTextWidth(int width) {
    m_textWidth = width;
}
double KVEDialogBox::getPortraitScale() {
    return m_scale;
}
// Applies to the next portrait and slide; frames and backdrops keep the scale they were built
// with.
void KVEDialogBox::setPortraitScale(double scale) {
    m_scale = scale;
}
bool KVEDialogBox::isLastSpeakerRight() {
    return m_lastSpeakerRight;
}
// placePortrait compares the next speaker's side with this to decide whether the groups slide.
void KVEDialogBox::setLastSpeakerRight(bool right) {
    m_lastSpeakerRight = right;
}
