/*
 * Shows the current game turn as a calendar date and as a career turn count, above a fixed
 * explanation. The first setVisible(true) builds the box and remembers the two changing labels,
 * the date as node B and the count in m_turnLabel. Later shows read the turn again and only
 * replace those two strings, so the box keeps the size measured on the first show.
 */
#include "ui/hovers/KVHoverDate.h"

#include <algorithm>

#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVStyle.h"

using engine::CCLabelBMFont;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

// The turn a career's count starts from.
constexpr int kDateHoverTurnOffset = 35;

const char* const kDateHoverExplanation =
    "The solar date format is YEAR.WEEK. There are 52 weeks in a year and 7 days in a week. A year is 520 Turns, a "
    "week is 10 Turns and a day is 1.4 Turns. Your career started at 210.03 or Turn 40.";

}  // namespace

KVHoverDate* KVHoverDate::create(int unused, KVRegionMapBase* regionMap) {
    auto* hover = new KVHoverDate();
    if (!hover->init(unused, regionMap)) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    return hover;
}

bool KVHoverDate::init(int, KVRegionMapBase* regionMap) {
    // Goes straight to CCNode::init, as the texts of the base class are not used: every string
    // here is made from the turn.
    if (!CCNode::init()) {
        return false;
    }
    setBuilt(false);
    m_regionMap = regionMap;
    setVisible(false);
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

engine::CCNode* KVHoverDate::getTurnLabel() {
    return m_turnLabel;
}
void KVHoverDate::setTurnLabel(engine::CCNode* label) {
    m_turnLabel = label;
}
KVRegionMapBase* KVHoverDate::getRegionMap() {
    return m_regionMap;
}
void KVHoverDate::setRegionMap(KVRegionMapBase* regionMap) {
    m_regionMap = regionMap;
}

std::string KVHoverDate::dateText(int turn) {
    // Ten turns make a week of seven days, hence 1.4 turns a day, and the cast cuts off the
    // fraction. Days run from 0 to 6: turn 75 leaves 5, and 5 / 1.4 = 3.57 gives Day 3; a
    // remainder of 9 gives Day 6.
    const int day = static_cast<int>((turn % 10) / 1.4);
    return rowFormat("%s, Day %d", formatGameDate(turn), day);
}

std::string KVHoverDate::turnText(int turn) {
    // Game turn 75 reads as "Turn 40", the career start that the explanation names.
    return rowFormat("Turn %d", turn - kDateHoverTurnOffset);
}

int KVHoverDate::currentTurn() {
    // Without a running game the turn counts as 0, so the labels can still be made.
    KVXGameDataModel* data = m_regionMap != nullptr ? m_regionMap->getGameData() : nullptr;
    return data != nullptr ? data->getTurn() : 0;
}

void KVHoverDate::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (!visible) {
        return;
    }
    const int turn = currentTurn();
    if (!isBuilt()) {
        buildBox(turn);
        return;
    }
    if (auto* date = dynamic_cast<CCLabelBMFont*>(getNodeB())) {
        date->setString(dateText(turn).c_str());
    }
    if (auto* count = dynamic_cast<CCLabelBMFont*>(m_turnLabel)) {
        count->setString(turnText(turn).c_str());
    }
}

void KVHoverDate::buildBox(int turn) {
    removeAllChildren();
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_3.png");
    if (box == nullptr) {
        // The hover stays unbuilt here, so the next show tries again.
        return;  // the package lacks the box's frame
    }
    box->setAnchorPoint(getAnchorPoint());
    CCLabelBMFont* text = makeLabel(kDateHoverExplanation, kKVHoverTextTag, kKVFontBodySmallWhite, 550);
    text->setScale(0.9f);
    text->setPosition(CCPoint(16, 12));
    box->addChildWithZ(text, 1);
    const CCSize textSize = text->getContentSize();
    CCLabelBMFont* date = makeLabel(dateText(turn), kKVHoverTitleTag, kKVFontTableTitle, 0);
    date->setPosition(CCPoint(16, textSize.height + 12));
    box->addChildWithZ(date, 1);
    setNodeB(date);
    CCLabelBMFont* count = makeLabel(turnText(turn), kKVHoverCornerTag, kKVFontYellow, 0);
    count->setAnchorPoint(CCPoint(1, 0));
    // The 52 leaves a gap of 36 between date and count, since the date starts at 16. With a date
    // 200 wide and a count 80 wide the header is 332; over a text 550 wide the count's right edge
    // moves out to 550 and the box becomes 582 wide.
    const float header = date->getContentSize().width + count->getContentSize().width + 52;
    count->setPosition(CCPoint(header > textSize.width ? header : textSize.width, textSize.height + 12));
    box->addChildWithZ(count, 1);
    m_turnLabel = count;
    box->setContentSize(CCSize(std::max(header, textSize.width) + 32,
                               std::max(60.0f, date->getContentSize().height + textSize.height + 16)));
    addChildWithZ(box, 0);
    setBuilt(true);
}
