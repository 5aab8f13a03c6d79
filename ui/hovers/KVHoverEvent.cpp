/*
 * Explains one ship's-log entry in a box that is filled from the bottom up. The first
 * setVisible(true) with an entry runs buildBox, which takes the rows from effectRows, stacks them,
 * puts the detail lines over them and sets the event's text and title on top. The region map is
 * needed only to look up a crew member's name. Once built, the box is not drawn again, even if the
 * entry or the map is replaced.
 */
#include "ui/hovers/KVHoverEvent.h"

#include <algorithm>
#include <cstdlib>

#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVStyle.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kEventHoverWhiteFont = kKVFontBodySmallWhite;

// A count of 0 is a result worth telling and gets its own sentence; only -1 means no row, and
// effectRows filters that out before calling.
std::string savingTalentsText(int count) {
    if (count == 0) return "No Saving Talents in reserve for this Skill at time of test";
    if (count == 1) return "1 Saving Talents in reserve for this Skill at time of test";
    return rowFormat("%d Saving Talents in reserve for this Skill at time of test", count);
}

}  // namespace

KVHoverEvent* KVHoverEvent::create(KVEShipsLogModel* entry, KVRegionMapBase* regionMap) {
    auto* hover = new KVHoverEvent();
    if (!hover->init(entry)) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    hover->setRegionMap(regionMap);
    // The entry's id becomes the removal group, so this hover can be removed by that id; without
    // an entry the group is -1.
    hover->setGroupId(entry != nullptr ? entry->getId() : -1);
    return hover;
}

bool KVHoverEvent::init(KVEShipsLogModel* entry) {
    if (!CCNode::init()) {
        return false;
    }
    setBuilt(false);
    setLogEntry(entry);
    setVisible(false);
    setAnchorPoint(CCPoint(0, 1));
    m_number = -1;
    return true;
}

KVHoverEvent::~KVHoverEvent() {
    if (m_entry != nullptr) {
        m_entry->release();
    }
}

int KVHoverEvent::getNumber() {
    return m_number;
}
void KVHoverEvent::setNumber(int number) {
    m_number = number;
}
KVRegionMapBase* KVHoverEvent::getRegionMap() {
    return m_regionMap;
}
void KVHoverEvent::setRegionMap(KVRegionMapBase* regionMap) {
    m_regionMap = regionMap;
}
KVEShipsLogModel* KVHoverEvent::getLogEntry() {
    return m_entry;
}
void KVHoverEvent::setLogEntry(KVEShipsLogModel* entry) {
    // Retaining before releasing matters when the same entry is set again: the other order could
    // destroy it while it is still wanted.
    if (entry != nullptr) entry->retain();
    if (m_entry != nullptr) m_entry->release();
    m_entry = entry;
}

void KVHoverEvent::setVisible(bool visible) {
    CCNode::setVisible(visible);
    // Without an entry the hover stays unbuilt, so one set later is still drawn on the next show.
    // The check also lets buildBox use m_entry without testing it.
    if (visible && !isBuilt() && m_entry != nullptr) {
        buildBox();
    }
}

std::vector<KVHoverEvent::EffectRow> KVHoverEvent::effectRows() {
    std::vector<EffectRow> rows;
    KVEShipsLogModel* e = m_entry;
    if (e == nullptr) {
        return rows;
    }
    if (e->getCrewHits() >= 1) {
        rows.push_back({rowFormat("Crew takes %d hits for up to %d damage each", e->getCrewHits(), e->getHitDamage()),
                        "icon_prop_danger.png"});
    }
    if (e->getMoraleHits() > 0) {
        rows.push_back(
            {rowFormat("Crew takes %d hits for up to %d Morale loss each", e->getMoraleHits(), e->getMoraleLoss()),
             "icon_prop_morale.png"});
    }
    // The sign tells damage from repair: -12 gives "Ship suffers 12 component damage", 12 gives
    // "Repaired 12 component damage", and 0 gives no row.
    if (e->getComponentDamage() < 0) {
        rows.push_back({rowFormat("Ship suffers %d component damage", std::abs(e->getComponentDamage())),
                        "icon_prop_shipdanger.png"});
    } else if (e->getComponentDamage() > 0) {
        rows.push_back({rowFormat("Repaired %d component damage", e->getComponentDamage()), "icon_prop_repair.png"});
    }
    if (e->getFuelCost() > 0) {
        rows.push_back({rowFormat("%d additional fuel cost", e->getFuelCost()), "icon_prop_fuel.png"});
    }
    if (e->getXpCrew() > 0) {
        rows.push_back({rowFormat("%d crew gained Experience", e->getXpCrew()), "icon_prop_xp.png"});
    }
    KVMapShipSpriteBase* ship = m_regionMap != nullptr ? m_regionMap->getShipSprite() : nullptr;
    // The name needs a character id above 0, a map with a ship and that member among its crew; if
    // one of these is lacking, the row is dropped and the others stay.
    KVEGameCharacterModel* member =
        e->getCharacterId() > 0 && ship != nullptr ? ship->findCrewMember(e->getCharacterId()) : nullptr;
    if (member != nullptr) {
        rows.push_back({member->getDisplayName(), "icon_prop_charisma.png"});
    }
    if (e->getSavingTalents() != -1) {
        rows.push_back({savingTalentsText(e->getSavingTalents()), "icon_prop_duration.png"});
    }
    return rows;
}

void KVHoverEvent::buildBox() {
    removeAllChildren();
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("ui_hoverbox_3.png");
    if (box == nullptr) {
        return;  // the package lacks the box's frame
    }
    box->setAnchorPoint(getAnchorPoint());
    CCLabelBMFont* text = makeLabel(m_entry->getSubtitle(), kKVHoverTextTag, kKVFontBodySmallBlue, 0);
    text->setScale(0.9f);
    CCLabelBMFont* title = makeLabel(m_entry->getLogEntry(), kKVHoverTitleTag, kKVFontModalTitle, 0);
    // Title and text are made before anything is placed because the widest of them sets the width
    // of the rows. A title 400 wide gives rows of 388 and a box of 420; short texts still get 320.
    const int width = std::max(
        {320, static_cast<int>(title->getContentSize().width), static_cast<int>(text->getContentSize().width)});
    // From here y is the lower edge of the next free space. Two rows of 30 and one detail line of
    // 20 bring it from 8 to 88, which puts the text at 94, the title at 114 and the top of the box
    // at 160.
    float y = 8;
    for (const EffectRow& row : effectRows()) {
        CCNode* area = addTextArea(row.text, -1, kEventHoverWhiteFont, 3, row.icon, static_cast<float>(width - 12));
        area->setPosition(CCPoint(5, y));
        box->addChildWithZ(area, 0);
        y += area->getContentSize().height;
    }
    // The second detail lands above the first, as y only grows; an empty one takes no space.
    for (const std::string& detail : {m_entry->getDetail(), m_entry->getDetail2()}) {
        if (detail.empty()) {
            continue;
        }
        CCLabelBMFont* line = makeLabel(detail, -1, kEventHoverWhiteFont, static_cast<float>(width - 12));
        line->setScale(0.9f);
        line->setPosition(CCPoint(16, y + 1));
        box->addChildWithZ(line, 1);
        y += line->getContentSize().height;
    }
    text->setPosition(CCPoint(16, y + 6));
    title->setPosition(CCPoint(8, y + 26));
    box->addChildWithZ(text, 0);
    box->addChildWithZ(title, 0);
    box->setContentSize(CCSize(static_cast<float>(width + 20), y + 72));
    box->setTag(1);
    addChildWithZ(box, 0);
    // Set only after the box is attached, so a missing frame above leaves the hover free to try
    // again on the next show.
    setBuilt(true);
}
