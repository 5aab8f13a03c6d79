/*
 * Turns a court's list of people into a screen of tappable portraits. init adopts the game state,
 * makes an empty member list, lets the derived court fill it through buildMembers and lays it out
 * with buildCourt, in that order. Each candidate goes through its state flag and a search of block
 * groups before it gets a place, so the block id kept in a button has already met the block rules.
 * A tap hands that id to the delegate; taps and both back paths then end in leaveCourt.
 */
#include "game/story/KVCinemaCourtBase.h"

#include <algorithm>
#include <map>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVCourts.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

const char* const kCourtNameFont = kKVFontBodyYellow;
const char* const kCourtSubtitleFont = kKVFontModalTitle;
const int kCourtMembersZ = 6;
const int kCourtBannerZ = 5;
const int kCourtTitleZ = 100;
const int kCourtHintZ = 10;
const int kCourtLabelZ = 12;
const GLubyte kCourtPressedOpacity = 128;
// Members of a block group the court looks at.
const int kCourtGroupMembers = 13;
// Width of a member's portrait column and of its name.
const float kCourtMemberWidth = 400;
const float kCourtTextWidth = 300;
// Leaves 10 points on either side of the 300 point text.
const float kCourtPanelWidth = 320;
// How far the portrait stands in from its frame's left edge.
const float kCourtFrameInset = 16;

// Stands for "nothing to play". It carries the id -1 and is never null, so callers can test
// getId() without a null check.
KVEBlock2Model* emptyCourtBlock() {
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setId(-1);
    return block;
}

// The member's portrait; a plain frame-sized picture when the file is missing.
CCSprite* courtPortrait(const std::string& path) {
    CCSprite* portrait = CCSprite::create(path.c_str());
    if (!portrait) {
        portrait = CCSprite::create();
        portrait->setContentSize(CCSize(366, 360));
    }
    return portrait;
}

}  // namespace

// Creation --------------------------------------------------------------------

KVCinemaCourtBase::~KVCinemaCourtBase() {
    // Still null when init failed before the list was made, hence the null-tolerant release.
    CC_SAFE_RELEASE(m_members);
}

bool KVCinemaCourtBase::init(int, KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine) {
    setTakesKeysWhileShown(true);
    // The region map is tested before adoptGameState uses it. On false, the derived court's create
    // releases the half-made screen and returns null.
    if (!KVLayer::init() || !regionMap) return false;
    const CCSize size = getContentSize();
    const float w = static_cast<float>(static_cast<int>(size.width));
    adoptGameState(regionMap);
    m_blockEngine = blockEngine;
    // The list must exist before buildMembers runs, since addMember appends to it directly.
    setMembers(engine::CCArray::create());

    CCLabelBMFont* watching = label("<Remember, in a court, everyone is watching>", -1, kKWGFontSmallWhite, w);
    watching->setAnchorPoint(CCPoint(0.5f, 0.5f));
    watching->setPosition(CCPoint(w / 2, 82));
    addChildWithZ(watching, kCourtHintZ);
    // The ship's status is reached from the map: the court offers map,
    // back and orbit.
    std::map<int, std::string> noHotkeys;
    addFloatingNav(noHotkeys, true, true, true, nullptr, menu_selector(KVCinemaCourtBase::onBackTapped),
                   menu_selector(KVLayer::returnToOrbitScene));
    CCLabelBMFont* hint = label("<Tap to visit a contact>", -1, kKWGFontSmallBlue, w);
    hint->setAnchorPoint(CCPoint(0.5f, 0.5f));
    hint->setPosition(CCPoint(w / 2, 42));
    addChildWithZ(hint, kCourtHintZ);

    // buildCourt reads the title, the banner faction and the members once, so they have to be set
    // by now. Changing them through the setters later does not redraw the screen.
    buildMembers();
    buildCourt();
    return true;
}

// Retains the new array before releasing the old one, so that passing the array already held does
// not destroy it.
void KVCinemaCourtBase::setMembers(engine::CCArray* members) {
    CC_SAFE_RETAIN(members);
    CC_SAFE_RELEASE(m_members);
    m_members = members;
}

// Members ---------------------------------------------------------------------

void KVCinemaCourtBase::takeCourtTitle(const char* title) {
    m_title = title;
    KVMapShipSpriteBase* ship = getRegionMap()->getShipSprite();
    KVEGameCharacterModel* captain = ship ? ship->getCaptain() : nullptr;
    m_bannerFaction = captain ? captain->getFactionId() : 0;
}

void KVCinemaCourtBase::addMembersOf(int court) {
    for (const KVCourts::Member& member : KVCourts::kMembers) {
        if (member.court == court) addMember(member.stateType, member.portrait, member.name, member.blockId);
    }
}

// Two tests can keep a person out: a required state row that is missing (id -1), and a block that
// resolves to nothing. State type 0 skips the first test and its database read.
void KVCinemaCourtBase::addMember(int stateType, const char* portraitPath, const char* name, int blockId) {
    if (stateType != 0 && getGameDb()->readGameState(stateType)->getId() == -1) return;
    KVEBlock2Model* block = resolveMemberBlock(blockId);
    if (block->getId() == -1) return;
    KVEGenericTableItem* member = KVEGenericTableItem::create();
    // This is the id of the resolved block, not of the group block listed for the member; the tap
    // hands it on unchanged.
    member->setItemId(block->getId());
    member->setImageName(portraitPath);
    member->setTitle(name);
    member->setText(block->getBlockName());
    m_members->addObject(member);
}

// No rank or contact is at hand here, so a block whose tests need either one fails. The check can
// also write: a failed test may delete the block's pending rows, so merely opening the court can
// change the save.
bool KVCinemaCourtBase::blockMayRun(KVEBlock2Model* block) {
    return blockPreconditionsMet(block, gameContext(), m_blockEngine, nullptr, nullptr);
}

// Looks for the first playable block behind a member's group block. The block itself must pass the
// rules, be one of the two group types and point at a group whose runMultiple is 0. Places are
// tried in order and the first hit wins. For example, with places 0, 51 and 52, where 51 fails its
// tests, the result is 52.
KVEBlock2Model* KVCinemaCourtBase::resolveMemberBlock(int blockId) {
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    if (!blockMayRun(block)) return emptyCourtBlock();
    const std::string type = block->getEventType();
    const bool nested = type == "BlockGroupEventNested";
    if (type != "BlockGroupEvent" && !nested) return emptyCourtBlock();
    KVEBlockGroupModel* group = getDataDb()->readBlockGroup(block->getEventId());
    if (group->getRunMultiple() != 0) return emptyCourtBlock();
    for (int i = 0; i < kCourtGroupMembers; ++i) {
        const int memberId = blockGroupMember(group, i);
        // 0 is an empty place, -1 a NULL one.
        if (memberId < 1) continue;
        KVEBlock2Model* member = getDataDb()->readBlock2(memberId);
        if (!blockMayRun(member)) continue;
        // A plain group returns its member as it is, even when that member is a group too. Only a
        // nested group opens such a member and looks inside.
        if (member->getEventType() != "BlockGroupEvent" || !nested) return member;
        KVEBlock2Model* inner = firstEligibleMember(member->getEventId());
        // An inner group with nothing eligible does not end the search; the next place of the
        // outer group is tried.
        if (inner->getId() != -1) return inner;
    }
    return emptyCourtBlock();
}

// Returns what it finds without opening it further, so the search goes one group deep at most. A
// missing group (id -1) never enters the loop and gives the empty block.
KVEBlock2Model* KVCinemaCourtBase::firstEligibleMember(int groupId) {
    KVEBlockGroupModel* group = getDataDb()->readBlockGroup(groupId);
    for (int i = 0; i < kCourtGroupMembers && group->getId() != -1; ++i) {
        const int memberId = blockGroupMember(group, i);
        if (memberId < 1) continue;
        KVEBlock2Model* member = getDataDb()->readBlock2(memberId);
        if (blockMayRun(member)) return member;
    }
    return emptyCourtBlock();
}

// The screen ----------------------------------------------------------------------

void KVCinemaCourtBase::buildCourt() {
    const CCSize size = getContentSize();
    const float w = static_cast<float>(static_cast<int>(size.width));
    const float h = static_cast<float>(static_cast<int>(size.height));
    KWGTextWriterWidget* title = KWGTextWriterWidget::create(size, 0);
    title->setPosition(CCPoint(w / 2, h / 2 + 300));
    title->setAnchorPoint(CCPoint(0.5f, 0));
    title->setScale(1.5f);
    addChildWithZ(title, kCourtTitleZ);
    title->writeText(m_title);

    addCoverBackground(size, this, m_backdropPath.c_str(), -1);
    addScreenBorders(size, this);
    CCSprite* banner = CCSprite::createWithSpriteFrameName(factionBannerImage(m_bannerFaction));
    if (banner) {
        banner->setPosition(CCPoint(w / 2, h / 2 + 116));
        banner->setAnchorPoint(CCPoint(0.5f, 0.5f));
        banner->setScale(1.2f);
        addChildWithZ(banner, kCourtBannerZ);
    }

    const unsigned int count = m_members->count();
    // Must be measured before the loop, because memberImage reads it to place each portrait.
    m_subtitleHeight = tallestSubtitle();
    // One or two members keep full size. From three on they shrink with the width: 1536 gives 307
    // / 400, about 0.77, and from 2000 upwards the limit of 1 holds.
    const float scale = count < 3 ? 1.0f : std::min(static_cast<float>(static_cast<int>(w) / 5) / 400.0f, 1.0f);
    engine::CCArray* leftItems = engine::CCArray::create();
    engine::CCArray* rightItems = engine::CCArray::create();
    for (unsigned int n = 0; n < count; ++n) {
        auto* member = static_cast<KVEGenericTableItem*>(m_members->objectAtIndex(n));
        const int index = static_cast<int>(n);
        // The two states are built as separate node trees, since a node can have only one parent.
        CCNode* normal = memberImage(member->getImageName(), member->getTitle(), member->getText(), index, false);
        CCNode* pressed = memberImage(member->getImageName(), member->getTitle(), member->getText(), index, true);
        engine::CCMenuItemSprite* item = engine::CCMenuItemSprite::create(
            normal, pressed, nullptr, this, menu_selector(KVCinemaCourtBase::onMemberTapped));
        item->setScale(scale);
        // The button carries its block id along, so onMemberTapped needs no index into the member
        // list.
        item->setUserObject(engine::CCInteger::create(member->getItemId()));
        (n % 2 == 0 ? leftItems : rightItems)->addObject(item);
    }
    m_leftMenu = engine::CCMenu::createWithArray(leftItems);
    m_leftMenu->alignItemsHorizontallyWithPadding(30);
    m_leftMenu->setPosition(CCPoint(0.25f * w - 50 * scale, h / 2));
    addChildWithZ(m_leftMenu, kCourtMembersZ);
    m_rightMenu = engine::CCMenu::createWithArray(rightItems);
    m_rightMenu->alignItemsHorizontallyWithPadding(30);
    m_rightMenu->setPosition(CCPoint(0.75f * w + 50 * scale, h / 2));
    addChildWithZ(m_rightMenu, kCourtMembersZ);
}

// Measures with the same font and wrap width as memberImage; the two must stay alike or the panels
// no longer fit their text. The labels are never added to the screen. With no members the result
// is 0.
float KVCinemaCourtBase::tallestSubtitle() {
    float tallest = 0;
    for (unsigned int n = 0; n < m_members->count(); ++n) {
        auto* member = static_cast<KVEGenericTableItem*>(m_members->objectAtIndex(n));
        CCLabelBMFont* subtitle = label(member->getText().c_str(), -1, kCourtSubtitleFont, kCourtTextWidth);
        tallest = std::max(tallest, subtitle->getContentSize().height);
    }
    return tallest;
}

// One state of a member's button: the framed portrait with the member's
// name under it and the block's name on a panel below that. The parts stand
// inside the button's box, so a tap on the name counts too.
CCNode* KVCinemaCourtBase::memberImage(const std::string& portraitPath, const std::string& name,
                                       const std::string& subtitle, int index, bool selected) {
    const GLubyte opacity = selected ? kCourtPressedOpacity : 255;
    CCLabelBMFont* nameLabel = label(name.c_str(), -1, kCourtNameFont, kCourtTextWidth);
    CCLabelBMFont* subtitleLabel = label(subtitle.c_str(), -1, kCourtSubtitleFont, kCourtTextWidth);
    const float panelHeight = std::max(subtitleLabel->getContentSize().height, m_subtitleHeight) + 40;
    // The portrait stands above the name and the panel, as high as every
    // other member's: a subtitle of two lines lengthens the panel below.
    const float lift = panelHeight + 46;

    CCSprite* portrait = courtPortrait(portraitPath);
    const CCSize picture = portrait->getContentSize();
    CCSprite* frame = CCSprite::createWithSpriteFrameName(kKVPortraitFrame);
    // The frame, and the portrait in it, stand whole inside the button.
    const float frameWidth = frame->getContentSize().width;
    // A picture 366 wide needs 382 with the inset, so the 400 minimum applies if the frame is no
    // wider than that. frameX is then 9 for a frame of up to 382, and the portrait starts at 25.
    const float width = std::max({picture.width + kCourtFrameInset, frameWidth, kCourtMemberWidth});
    const float frameX = (width - std::max(frameWidth, picture.width + kCourtFrameInset)) / 2;
    const float middle = width / 2;
    CCSprite* image = CCSprite::create();
    // The box ends exactly at the portrait's top edge, as the portrait's lower edge stands at
    // lift.
    image->setContentSize(CCSize(width, picture.height + lift));
    portrait->setAnchorPoint(CCPoint(0, 0));
    portrait->setPosition(CCPoint(frameX + kCourtFrameInset, lift));
    portrait->setOpacity(opacity);
    // Members alternate the way they face.
    portrait->setFlipX(index % 2 == 0);
    image->addChildKeepZ(portrait);
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(CCPoint(frameX, lift - 42));
    frame->setOpacity(opacity);
    image->addChildKeepZ(frame);

    nameLabel->setAnchorPoint(CCPoint(0.5f, 0));
    nameLabel->setPosition(CCPoint(middle, lift - 36));
    nameLabel->setOpacity(opacity);
    image->addChildWithZ(nameLabel, kCourtLabelZ);
    engine::extension::CCScale9Sprite* panel =
        engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets(kKVBubbleRightFrame, kvBubbleInsets());
    panel->setContentSize(CCSize(kCourtPanelWidth, panelHeight));
    panel->setAnchorPoint(CCPoint(0.5f, 1));
    panel->setPosition(CCPoint(middle, lift - 46));
    panel->setOpacity(opacity);
    // One step below the labels, so that the subtitle is drawn over its panel.
    image->addChildWithZ(panel, kCourtLabelZ - 1);
    subtitleLabel->setAnchorPoint(CCPoint(0.5f, 1));
    subtitleLabel->setPosition(CCPoint(middle, lift - 66));
    subtitleLabel->setOpacity(opacity);
    image->addChildWithZ(subtitleLabel, kCourtLabelZ);
    return image;
}

void KVCinemaCourtBase::onMemberTapped(engine::CCObject* sender) {
    // Once the court is leaving, a second tap must not hand over another block.
    if (m_leaving) return;
    setInputEnabled(false);
    auto* item = dynamic_cast<engine::CCMenuItem*>(sender);
    auto* blockId = item ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    // The block is handed over before the screen is popped. A sender without a block id, or a
    // missing delegate, still closes the court.
    if (blockId && m_blockDelegate) m_blockDelegate->blockSelected(blockId->getValue());
    leaveCourt();
}

void KVCinemaCourtBase::close(engine::CCObject*) {
    setInputEnabled(false);
    leaveCourt();
}

void KVCinemaCourtBase::onBackTapped(engine::CCObject* sender) {
    playSfx1();
    close(sender);
}

// The device's back key leaves without the tap sound and without switching input off; m_leaving
// alone guards against a repeat.
void KVCinemaCourtBase::keyBackClicked() {
    leaveCourt();
}

void KVCinemaCourtBase::leaveCourt() {
    if (m_leaving) return;
    // Set before navigating, so that a call arriving while the screen is being popped returns at
    // the test above.
    m_leaving = true;
    navigateBack(false);
}
