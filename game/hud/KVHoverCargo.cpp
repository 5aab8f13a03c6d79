/*
 * Draws the hold as a framed stack of rows and redraws it lazily. Showing the hover compares the
 * ship's cargo stamp with the one kept from the last build, and a difference runs buildContent,
 * which reads the cargo rows from the game database and passes each to cargoRow. Hiding it, or
 * showing it again with an equal stamp, leaves the old children in place. A region map and its
 * ship sprite are needed before anything is built.
 */
#include "game/hud/KVHoverCargo.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kCargoHoverTitleFont = kKVFontModalTitle;
const char* const kCargoHoverYellowFont = kKVFontYellow;
// Cargo types below this carry their owner's banner.
constexpr int kCargoBannerTypeLimit = 18;

// A one-line label or sprite placed in parent; null when the frame is missing.
CCLabelBMFont* placeCargoLabel(KVHover& hover, CCNode* parent, const std::string& text, int tag, const char* font,
                               float width, const CCPoint& position) {
    CCLabelBMFont* made = hover.makeLabel(text, tag, font, width);
    made->setPosition(position);
    parent->addChildWithZ(made, 1);
    return made;
}

void placeCargoSprite(CCNode* parent, const std::string& frame, int tag, const CCPoint& anchor, const CCPoint& position,
                      float scale) {
    // A null sprite leaves out just this picture; the rest of the row still appears.
    if (CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame.c_str())) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        sprite->setScale(scale);
        parent->addChild(sprite, 1, tag);
    }
}

}  // namespace

KVHoverCargo* KVHoverCargo::create(KVRegionMap* regionMap) {
    auto* hover = started(new KVHoverCargo());
    if (hover == nullptr) {
        return nullptr;
    }
    // The pointer is stored without a retain, so the region map has to outlive the hover or be
    // replaced through setRegionMap.
    hover->setRegionMap(regionMap);
    return hover;
}

KVRegionMap* KVHoverCargo::getRegionMap() {
    return m_regionMap;
}
void KVHoverCargo::setRegionMap(KVRegionMap* regionMap) {
    m_regionMap = regionMap;
}
double KVHoverCargo::getBuiltStamp() {
    return m_builtStamp;
}
void KVHoverCargo::setBuiltStamp(double stamp) {
    m_builtStamp = stamp;
}

void KVHoverCargo::setVisible(bool visible) {
    CCNode::setVisible(visible);
    // buildContent uses the region map and the ship sprite without testing them again, so this
    // check must come first.
    KVMapShipSprite* ship = m_regionMap != nullptr ? m_regionMap->getShipSprite() : nullptr;
    if (!visible || ship == nullptr) {
        return;
    }
    // Compared for inequality, so a stamp that goes back, as it may after a switch to another
    // ship, rebuilds too.
    const double stamp = ship->getCargoChangedAt();
    if (stamp != m_builtStamp) {
        buildContent(stamp);
    }
}

std::string KVHoverCargo::unitsText(KVEShipCargoModel* cargo) {
    return rowFormat(cargo->getCargoCount() < 2 ? "%d unit" : "%d units", cargo->getCargoCount());
}

std::string KVHoverCargo::legalityIcon(KVEShipCargoModel* cargo) {
    // The first match wins, so the order is the ranking: type -1 is shown as a stash whatever its
    // other values, legal 4 with permit 1 gives the illegal icon, and legal 5 with permit 1 gives
    // the restricted one.
    if (cargo->getCargoTypeId() < 0) return "btn_waypoint_normal.png";
    if (cargo->getLegal() < 5) return "icon_exchange_illegal.png";
    if (cargo->getPermit() > 0) return "icon_exchange_permitrestricted.png";
    return "icon_exchange_legal.png";
}

CCNode* KVHoverCargo::cargoRow(KVEShipCargoModel* cargo) {
    // An empty node stands in when the row's background is missing, so the caller can add the
    // result without a null check.
    CCScale9Sprite* row = CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    if (row == nullptr) {
        return CCNode::create();
    }
    row->setContentSize(CCSize(606, 66));
    placeCargoSprite(row, resourceIcon(cargo->getCargoTypeId()), 124, CCPoint(0, 0.5f), CCPoint(2, 30), 1);
    // Type 17 still gets the banner and 18 does not; negative types pass as well.
    if (cargo->getCargoTypeId() < kCargoBannerTypeLimit) {
        placeCargoSprite(row, factionBannerImage(cargo->getCargoFactionId()), 125, CCPoint(0, 0.5f), CCPoint(572, 30),
                         0.23f);
    }
    placeCargoLabel(*this, row, resourceName(cargo->getCargoTypeId()), 201, kCargoHoverTitleFont, 0, CCPoint(62, 26));
    placeCargoLabel(*this, row, unitsText(cargo), 203, kCargoHoverYellowFont, 0, CCPoint(72, 9));
    placeCargoSprite(row, legalityIcon(cargo), -1, CCPoint(0.5f, 0.5f), CCPoint(520, 30), 1);
    return row;
}

void KVHoverCargo::buildContent(double stamp) {
    removeAllChildren();
    KWGGameDb* game = m_regionMap->getGameDb();
    KVEGameShipModel* shipRow = m_regionMap->getShipSprite()->getShip();
    // Both a missing database and a missing ship row end up as a null array, which the code below
    // treats like an empty hold.
    engine::CCArray* cargos = game != nullptr && shipRow != nullptr ? game->readShipCargos(shipRow->getId()) : nullptr;
    KVELinearLayer* stack = KVELinearLayer::create();
    CCNode* header = CCNode::create();
    header->setContentSize(CCSize(600, 60));
    placeCargoLabel(*this, header, "Cargo, Mission Items and Intel", -1, kKVFontTableTitle, 600, CCPoint(10, 44));
    placeCargoLabel(*this, header, "H", -1, kCargoHoverYellowFont, 0, CCPoint(560, 44));
    placeCargoLabel(*this, header, "Browse your Cargo, hidden Stashes, Intel records and any Mission Items", -1,
                    kKVFontBodySmallWhite, 600, CCPoint(10, 0));
    stack->addNode(header);
    if (cargos == nullptr || cargos->count() == 0) {
        if (CCScale9Sprite* empty = CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png")) {
            empty->setContentSize(CCSize(600, 60));
            placeCargoLabel(*this, empty, "There is no cargo in the hold, Captain", 201, kCargoHoverTitleFont, 0,
                            CCPoint(10, 22));
            stack->addNode(empty);
        }
    }
    for (unsigned int i = 0; cargos != nullptr && i < cargos->count(); ++i) {
        if (auto* cargo = dynamic_cast<KVEShipCargoModel*>(cargos->objectAtIndex(i))) {
            stack->addNode(cargoRow(cargo));
        }
    }
    // Recorded before the framing, so a missing box frame is not tried again on each show until
    // the stamp differs once more.
    m_builtStamp = stamp;
    if (frameStack(stack, 640) == nullptr) {
        return;  // the package lacks the box's frame
    }
    setBuilt(true);
}
