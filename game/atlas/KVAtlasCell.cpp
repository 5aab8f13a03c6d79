/*
 * Makes the rows of an atlas table in two steps, so that a cell can be reused for different rows.
 * The build step creates every node a row could need, with empty texts, and fill later finds those
 * nodes by tag and sets their text, image and visibility. Tags are the only link between the two,
 * so a cell must be built before it is filled, and a tag changed in one step must change in the
 * other. Both zone halves run through the same loops, with the second half's tags and positions
 * derived from the first's. Filling sets or hides each node of a half, so nothing of the previous
 * row stays visible.
 */
#include "game/atlas/KVAtlasCell.h"

#include <string>

#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableViewCell.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVLayerHalfTableBase.h"

using engine::CCPoint;

namespace {

constexpr float kCellWidth = 560;
constexpr float kCellHeight = 160;
constexpr float kMarkY = 28;
constexpr float kMarkScale = 0.8f;
constexpr int kCellSeenTag = 999;
constexpr int kCellSeparatorTag = 1000;
constexpr int kCellTitleTag = 201;
constexpr int kCellDistanceTag = 205;
// Counted in bytes of the string, before the three dots are added.
constexpr int kCellTitleBytes = 30;
constexpr float kCellTitleRoom = 360;

// Tags of one zone half: zone one's, plus 1000 for zone two's.
constexpr int kBannerTag = 1001;
constexpr int kStarTag = 1002;
constexpr int kZoneNameTag = 1003;
constexpr int kZoneKindTag = 1004;
constexpr int kExploreTag = 1006;
constexpr int kContactTag = 1007;
constexpr int kMissionTag = 1008;
constexpr int kStashTag = 1012;
// Denied marks are 2000 above the available ones; empty marks from 7010.
constexpr int kDeniedOffset = 2000;
// The ranges in use must stay apart: 1001 to 1012 for zone one, 2001 to 2012 for zone two, 3005 to
// 3011 and 4005 to 4011 for their denied marks, 7010 to 7013 and 8010 to 8013 for the empty marks.
constexpr int kEmptyMarkTag = 7010;

struct CellServiceMark {
    int tag;  // the available mark's, zone one
    float x;  // from the zone's outer edge
    const char* available;
    const char* denied;
};

// The order matters: fillZoneHalf pairs each entry with the state at the same index, and the loops
// there and in build count four entries.
const CellServiceMark kCellServiceMarks[] = {
    {1005, 80, "mapmark_refuel.png", "mapmark_refuel_denied.png"},
    {1009, 115, "mapmark_repair.png", "mapmark_repair_denied.png"},
    {1010, 150, "mapmark_doctor.png", "mapmark_doctor_denied.png"},
    {1011, 185, "mapmark_spice.png", "mapmark_spice_denied.png"},
};

// A tag of zone one moved to zone two's range.
int halfTag(int tag, int half) {
    return half == 0 ? tag : tag + 1000;
}

// x of a mark, measured from the cell's left edge for zone one and from its
// right edge for zone two.
float halfX(float x, int half) {
    // An x of 80 stays 80 in zone one and becomes 560 - 80 = 480 in zone two.
    return half == 0 ? x : kCellWidth - x;
}

// The frame must name a loaded sprite frame. Available and denied marks take the default z of 3,
// above the empty marks at 2.
engine::CCSprite* cellMark(engine::CCNode* cell, const char* frame, int tag, float x, int z = 3) {
    engine::CCSprite* mark = engine::CCSprite::createWithSpriteFrameName(frame);
    mark->setScale(kMarkScale);
    mark->setPosition(CCPoint(x, kMarkY));
    cell->addChild(mark, z, tag);
    return mark;
}

// A tag that is not in the cell is passed over silently.
void showTagged(engine::CCNode* cell, int tag, bool visible) {
    if (engine::CCNode* child = cell->getChildByTag(tag)) {
        child->setVisible(visible);
    }
}

// Which of a service's marks shows: 1 available, -1 denied, 0 none.
int serviceState(bool offered, bool allowed) {
    // A service that is not offered gives 0 whatever the rank allows, so a denied mark appears
    // only for a service that exists there.
    return !offered ? 0 : (allowed ? 1 : -1);
}

}  // namespace

// Runs once for a new cell and reads no row data. All marks start out visible, available and
// denied ones on top of each other, until fill chooses among them.
void KVAtlasCell::build(engine::extension::CCTableViewCell* cell, KVLayerHalfTableBase& list, const Options& options) {
    cell->addChildKeepZ(list.rowBackground(kCellWidth, kCellHeight));
    cell->addChildKeepZ(list.rowHighlight(kCellWidth, kCellHeight, false));
    engine::CCSprite* seen = engine::CCSprite::createWithSpriteFrameName("icon_prop_seen.png");
    seen->setScale(0.5f);
    seen->setPosition(CCPoint(18, kCellHeight - 18));
    cell->addChild(seen, 3, kCellSeenTag);
    engine::CCLabelBMFont* title = list.label("", kCellTitleTag, kKVFontModalTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(kCellWidth / 2, 156));
    cell->addChild(title, 3, kCellTitleTag);
    engine::CCLabelBMFont* distance = list.label("", kCellDistanceTag, kKVFontTableTitle, 0);
    distance->setAnchorPoint(CCPoint(1, 1));
    distance->setPosition(CCPoint(kCellWidth - 16, 154));
    cell->addChild(distance, 3, kCellDistanceTag);
    auto* separator = engine::CCSprite::createWithSpriteFrameName("ui_separator.png");
    separator->setScaleX(4 / separator->getContentSize().width);
    separator->setScaleY((kCellHeight - 60) / separator->getContentSize().height);
    separator->setAnchorPoint(CCPoint(0.5f, 0));
    separator->setPosition(CCPoint(kCellWidth / 2, 10));
    cell->addChild(separator, 2, kCellSeparatorTag);

    for (int half = 0; half < 2; ++half) {
        engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName("small_banner_0.png");
        banner->setAnchorPoint(CCPoint(half == 0 ? 0 : 1, 0));
        banner->setPosition(CCPoint(half == 0 ? 14 : kCellWidth - 14, 50));
        cell->addChild(banner, 3, halfTag(kBannerTag, half));
        engine::CCMenuItemSprite* star =
            list.menuItemFromFrame("zore_disabled", options.starTarget, options.starSelector, -1, true);
        // The null pointer ends the variadic list of menu items.
        engine::CCMenu* starMenu = engine::CCMenu::create(star, nullptr);
        starMenu->setPosition(CCPoint(half == 0 ? 32 : kCellWidth - 34, kMarkY));
        // The tag goes on the menu, not on the star inside it, so fillZoneHalf reaches the star as
        // the menu's first child.
        cell->addChild(starMenu, 4, halfTag(kStarTag, half));
        engine::CCLabelBMFont* name = list.label("", halfTag(kZoneNameTag, half), kKVFontBodyYellow, 0);
        name->setAnchorPoint(CCPoint(0, 0));
        // Texts are not mirrored as the marks are: both halves read from the left, and zone two's
        // start 220 further right. At 200 wide the names end at 264 and 484, on their own side of
        // the separator at 280.
        name->setPosition(CCPoint(half == 0 ? 64 : 284, 92));
        cell->addChild(name, 3, halfTag(kZoneNameTag, half));
        engine::CCLabelBMFont* kind = list.label("", halfTag(kZoneKindTag, half), kKVFontBodySmallWhite, 200);
        kind->setAnchorPoint(CCPoint(0, 1));
        kind->setPosition(CCPoint(half == 0 ? 70 : 290, 88));
        cell->addChild(kind, 3, halfTag(kZoneKindTag, half));
        for (int i = 0; i < 4; ++i) {
            const CellServiceMark& mark = kCellServiceMarks[i];
            // Three sprites share each service's place. The empty one lies beneath at half opacity
            // and is what remains when neither of the others shows.
            cellMark(cell, mark.available, halfTag(mark.tag, half), halfX(mark.x, half));
            cellMark(cell, mark.denied, halfTag(mark.tag, half) + kDeniedOffset, halfX(mark.x, half));
            engine::CCSprite* empty =
                cellMark(cell, "mapmark_empty.png", kEmptyMarkTag + i + 1000 * half, halfX(mark.x, half), 2);
            empty->setOpacity(128);
        }
        // The explore and stash marks reuse the places of the refuel and repair marks at 80 and
        // 115. This works because fillZoneHalf shows them only for zones whose service marks it
        // hides.
        cellMark(cell, "mapmark_explore.png", halfTag(kExploreTag, half), halfX(80, half));
        cellMark(cell, "mapmark_stash.png", halfTag(kStashTag, half), halfX(115, half));
        cellMark(cell, "mapmark_contact.png", halfTag(kContactTag, half), halfX(220, half));
        cellMark(cell, "mapmark_mission.png", halfTag(kMissionTag, half), halfX(255, half));
    }
}

// Has to reset whatever the cell showed before, so each property is set on every call, including
// the hidden ones.
void KVAtlasCell::fill(engine::extension::CCTableViewCell* cell, KVLayerHalfTableBase& list, KVEMapPlanetModelAlt* row,
                       int index, engine::CCArray* zones, const Options& options) {
    showTagged(cell, kKWGTagRowHighlight, index == options.selectedRow);
    showTagged(cell, kCellSeenTag, options.full && row->getIsKnown());
    std::string title = row->getListText();
    if (options.full && options.jumpFilterActive) {
        title = rowFormat("%s - %s", title.c_str(), row->getQuadName().c_str());
        // Only a title with the added quad name is cut: 34 bytes become the first 30 plus dots,
        // while exactly 30 stay whole.
        if (title.size() > kCellTitleBytes) {
            title = title.substr(0, kCellTitleBytes) + "...";
        }
    }
    auto* titleLabel = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kCellTitleTag));
    titleLabel->setString(title.c_str());
    // Comes after setString because the fit depends on the new text, and is repeated for each row
    // since the label is reused.
    KVEInterfaceBuilder::fitLabelToWidth(titleLabel, kCellTitleRoom);

    std::string distance;
    // A distance of -1 means there is none in AU, and the jump distance is used instead.
    if (row->getDistance() != -1) {
        distance = rowFormat("%d AU", row->getDistance());
    } else if (row->getJumpDistance() < 1) {
        // A system the gate network does not reach from here.
        distance = "No Route";
    } else {
        // The stored value is one higher than the number shown: 1 reads "0 Jumps", 2 reads "1
        // Jump" and 4 reads "3 Jumps".
        const int jumps = row->getJumpDistance() - 1;
        distance = rowFormat(jumps == 1 ? "%d Jump" : "%d Jumps", jumps);
    }
    auto* distanceLabel = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kCellDistanceTag));
    distanceLabel->setString(distance.c_str());
    distanceLabel->setVisible(options.full);

    const bool twoZones = row->getZoneCount() >= 2;
    showTagged(cell, kCellSeparatorTag, twoZones);
    for (int half = 0; half < 2; ++half) {
        // A row's zones lie next to each other in the shared array: a first index of 7 with two
        // zones takes entries 7 and 8. A half beyond the row's count or the array's end gets a
        // null zone, which blanks it.
        const int zoneIndex = row->getFirstZoneIndex() + half;
        const bool shown = half < row->getZoneCount() && zoneIndex < static_cast<int>(zones->count());
        KVEMapZoneModel* zone =
            shown ? static_cast<KVEMapZoneModel*>(zones->objectAtIndex(static_cast<unsigned int>(zoneIndex))) : nullptr;
        fillZoneHalf(cell, list, zone, zoneIndex, half, options);
    }
}

// A null zone is valid and empties the half. The zone may be read only after the early return
// below, or behind a check of shown or wild.
void KVAtlasCell::fillZoneHalf(engine::extension::CCTableViewCell* cell, KVLayerHalfTableBase& list,
                               KVEMapZoneModel* zone, int zoneIndex, int half, const Options& options) {
    auto* name = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(halfTag(kZoneNameTag, half)));
    auto* kind = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(halfTag(kZoneKindTag, half)));
    name->setString(zone != nullptr ? zone->getName().c_str() : "");
    KVEInterfaceBuilder::fitLabelToWidth(name, 200);
    kind->setString(
        zone != nullptr
            ? rowFormat("%s %s", factionShortName(zone->getFactionId()), zoneTypeName(zone->getZoneType())).c_str()
            : "");
    const bool shown = zone != nullptr;
    showTagged(cell, halfTag(kBannerTag, half), shown);
    showTagged(cell, halfTag(kStarTag, half), shown && options.full);
    for (int i = 0; i < 4; ++i) {
        showTagged(cell, kEmptyMarkTag + i + 1000 * half, shown);
    }
    // Type 9 switches the half from service marks to the explore mark, plus the stash mark when
    // stash cargo is counted.
    const bool wild = shown && zone->getZoneType() == 9;
    showTagged(cell, halfTag(kExploreTag, half), wild);
    showTagged(cell, halfTag(kStashTag, half), wild && zone->getStashCargoCount() > 0);
    showTagged(cell, halfTag(kContactTag, half), shown && zone->getKnownContactCount() > 0);
    showTagged(cell, halfTag(kMissionTag, half), shown && zone->getKnownMissionStepCount() > 0);
    // The banner and star keep their old images here, which does no harm while they are hidden;
    // the next zone shown replaces them.
    if (!shown) {
        for (const CellServiceMark& mark : kCellServiceMarks) {
            showTagged(cell, halfTag(mark.tag, half), false);
            showTagged(cell, halfTag(mark.tag, half) + kDeniedOffset, false);
        }
        return;
    }
    auto* banner = static_cast<engine::CCSprite*>(cell->getChildByTag(halfTag(kBannerTag, half)));
    list.setSpriteImage(banner, factionSmallBannerImage(zone->getFactionId()), true);
    auto* starMenu = cell->getChildByTag(halfTag(kStarTag, half));
    auto* star = static_cast<engine::CCMenuItemSprite*>(starMenu->getChildren()->objectAtIndex(0));
    const std::string starFrame = std::string(zoreMarkImage(zone->getBookmarkTypeId())) + ".png";
    // All three images of the item need the new frame, or the star would change back to an earlier
    // row's mark when pressed or disabled.
    for (engine::CCNode* image : {star->getNormalImage(), star->getSelectedImage(), star->getDisabledImage()}) {
        list.setSpriteImage(static_cast<engine::CCSprite*>(image), starFrame.c_str(), true);
    }
    // Ties the star to its zone by index in the shared array. It is renewed on each fill because
    // the same star serves other zones as the cell is reused.
    star->setUserObject(engine::CCInteger::create(zoneIndex));

    // The caller may supply its own rank lookup, which must not return null since the result is
    // dereferenced below. Without one, a rank is made for the faction on every call.
    KVECharacterRankModel* rank = options.rank ? options.rank(zone->getFactionId())
                                               : KVECharacterRankModel::createForFaction(zone->getFactionId());
    const KVERumorZoneModelBase* rumor = zone->getZoneRumor();
    // Stands in for a zone without a rumor, so the refuel and repair checks can take a reference
    // in either case.
    const KVERumorZoneModel* none = KVERumorZoneModel::create();
    const KVERumorZoneModelBase& zoneRumor = rumor != nullptr ? *rumor : *none;
    const int states[] = {serviceState(zone->offersRefuel(zoneRumor), KVECharacterRankModel::allowsRefuel(*rank)),
                          serviceState(zone->offersRepair(zoneRumor), KVECharacterRankModel::allowsRepair(*rank)),
                          serviceState(zone->hasDoctor(), KVECharacterRankModel::allowsDoctor(*rank)),
                          serviceState(zone->hasSpiceHall(), KVECharacterRankModel::allowsSpiceHall(*rank))};
    // For refuel in zone one, state 1 shows tag 1005, state -1 shows 3005, and state 0 hides both
    // so that the empty mark is seen. In a wild zone both stay hidden whatever the state.
    for (int i = 0; i < 4; ++i) {
        const int tag = halfTag(kCellServiceMarks[i].tag, half);
        showTagged(cell, tag, !wild && states[i] == 1);
        showTagged(cell, tag + kDeniedOffset, !wild && states[i] == -1);
    }
}
