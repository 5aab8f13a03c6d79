/*
 * Changes one crew member's name and looks directly on the member's model and tells the crew
 * detail so that it can follow. init builds the controls first and the choice lists second,
 * because filling the lists may switch the lock button and the piece controls. The face and outfit
 * arrows step an index into a list, turn it into an id through idAt, store that on the model and
 * end in notifyAppearanceChanged. Typed and random names meet in applyName, which writes to the
 * database itself, as a change of sex does. m_piecesMode decides whether the outfit is stepped as
 * one id or as three parts packed into one.
 */
#include "game/crew/KVStatusCrewStudio.h"

#include <algorithm>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVCrewLooks.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crew/KVStatusCrewDetailDelegate.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVSpineManager.h"
#include "models/GameRandom.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "platform/base/CCUserDefault.h"
#include "rules/CharacterNames.h"
#include "rules/PortraitParts.h"
#include "ui/hovers/KVHover.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KWGKeyboardInput.h"
#include "platform/KeyCodeTable.h"

using engine::CCArray;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

// Choices added by mods are numbered from here, apart from the built-in ids that start at 1 or
// 101, so one list can hold both kinds.
constexpr int kStudioFirstModId = 2001;
// Female faces and outfits count from this base plus one, so the first female id is 101 where the
// first male id is 1.
constexpr int kStudioFemaleBase = 100;
// Higher than the name (2) and the menus and groups (1), so the keyboard is drawn over all of
// them.
constexpr int kStudioKeyboardZ = 99;
constexpr int kStudioEditTagA = 55721;
constexpr int kStudioEditTagB = 55722;
constexpr float kStudioRenameGap = 10;
// The screen's bottom bars (credits, map and back buttons) stand this tall;
// the random name and look buttons keep above them.
constexpr float kStudioBottomBars = 90;
// The detail screen's bar of panel buttons reaches this far down from the
// top edge; the studio's controls keep under it.
constexpr float kStudioTopBar = 76;

// Reads back the number arrowPair hung on an arrow. A sender that is no node, or carries no
// number, gives 0, a value arrowPair never attaches.
int studioPiece(engine::CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    auto* value = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : 0;
}

// A frame missing from the cache gives an empty sprite instead of null, so callers can flip, fade
// and place the result without a check.
CCSprite* studioSprite(const char* frame) {
    if (engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame) != nullptr) {
        return CCSprite::createWithSpriteFrameName(frame);
    }
    return CCSprite::create();
}

// The choice list of a sex: its own pictures, then those a mod adds.
CCArray* studioList(int first, int count, const char* modKey) {
    CCArray* list = CCArray::create();
    // The number of added choices comes from the user defaults under the given key; with no such
    // key it is 0 and the list holds the built-in ids alone.
    const int extra = engine::CCUserDefault::sharedUserDefault()->getIntegerForKey(modKey, 0);
    for (int i = 0; i < count + extra; ++i) {
        KVEGenericTableItem* item = KVEGenericTableItem::create();
        // With first 101, count 10 and 2 extra, the ids run 101 to 110 and then 2001 and 2002.
        // Built-in ids come first, which randomizeOutfit relies on when it uses its draw as a list
        // index.
        item->setItemId(i < count ? first + i : kStudioFirstModId + i - count);
        list->addObject(item);
    }
    return list;
}

// The rename button stands right of the character's name, clear of it.
float renameButtonX(CCNode* screen, CCNode* button) {
    // The name is centred, so half its scaled width is added to the middle. On a screen 600 wide,
    // a name 200 wide at scale 1.25 and a button 40 wide give 300 + 125 + 10 + 20 = 455.
    float x = screen->getContentSize().width / 2;
    if (CCNode* name = screen->getChildByTag(kKVStudioNameTag)) {
        x += name->getContentSize().width * name->getScaleX() / 2 + kStudioRenameGap +
             button->getContentSize().width / 2;
    }
    return x;
}

// Puts a new list into a retained field. The new list is retained before the old one is released,
// so passing the list already held does not free it.
void studioReplace(CCArray*& field, CCArray* list) {
    list->retain();
    if (field != nullptr) {
        field->release();
    }
    field = list;
}

}  // namespace

KVStatusCrewStudio::KVStatusCrewStudio() {
    setMaxTextLength(25);
}

// Returns an autoreleased studio, or null when init refuses its arguments. init retains the member
// only after its checks, so deleting a refused studio releases nothing it does not own.
KVStatusCrewStudio* KVStatusCrewStudio::create(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    auto* studio = new KVStatusCrewStudio();
    if (studio->init(member, regionMap)) {
        studio->autorelease();
        return studio;
    }
    delete studio;
    return nullptr;
}

// A caller that is not a crew detail, or a missing region map, gives null before anything is
// built; a detail without a member is turned down by init.
engine::CCNode* KVStatusCrewStudio::make(const KVScreenArgs& args) {
    auto* detail = dynamic_cast<KVStatusCrewDetail*>(args.caller);
    KVStatusCrewStudio* studio =
        detail != nullptr && args.regionMap != nullptr ? create(detail->getCrewMember(), args.regionMap) : nullptr;
    if (studio != nullptr) {
        // The delegate is set after create, so a change notified during init reaches nobody. A
        // member who already wears separate parts therefore opens the studio without a call back
        // into the detail.
        studio->setDelegate(detail);
    }
    return studio;
}

// Releases what init and studioReplace retained. The buttons, labels and groups are held by the
// node tree, so their pointers are not released here.
KVStatusCrewStudio::~KVStatusCrewStudio() {
    for (engine::CCObject* owned : {static_cast<engine::CCObject*>(m_member), static_cast<engine::CCObject*>(m_faces),
                                    static_cast<engine::CCObject*>(m_outfits)}) {
        if (owned != nullptr) {
            owned->release();
        }
    }
}

bool KVStatusCrewStudio::init(KVEGameCharacterModel* member, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || member == nullptr || regionMap == nullptr) {
        return false;
    }
    m_regionMap = regionMap;
    adoptGameState(regionMap);
    m_member = member;
    m_member->retain();
    // Must be known before the controls and lists are built: it picks which sex button shows and
    // which ids the lists hold.
    m_male = member->isMale();
    buildControls();
    buildChoiceLists();
    return true;
}

// Controls ----------------------------------------------------------------------

CCMenu* KVStatusCrewStudio::arrowPair(engine::SEL_MenuHandler back, engine::SEL_MenuHandler next, int piece) {
    // Builds a back and a next arrow from the same pictures, the second one mirrored. Both call
    // this studio with the arrow itself as sender.
    CCMenu* menu = CCMenu::createWithArray(engine::CCArray::create());
    for (int i = 0; i < 2; ++i) {
        CCSprite* normal = studioSprite("btn_skin_switch_small_normal.png");
        CCSprite* pressed = studioSprite("btn_skin_switch_small_pressed.png");
        normal->setFlipX(i == 1);
        pressed->setFlipX(i == 1);
        CCMenuItemSprite* item = CCMenuItemSprite::createWithTwoImages(normal, pressed, this, i == 0 ? back : next);
        // Zero means the handlers need no number, as with the face and the whole outfit; otherwise
        // studioPiece reads the number from the arrow.
        if (piece != 0) {
            item->setUserObject(engine::CCInteger::create(piece));
        }
        menu->addChildKeepZ(item);
    }
    menu->alignItemsHorizontallyWithPadding(0);
    return menu;
}

CCNode* KVStatusCrewStudio::choiceLabel(const char* frame, float x, float y) {
    // Anchored at its bottom middle, so y is the label's lower edge and the arrows can be placed a
    // fixed 34 below it.
    CCSprite* sprite = studioSprite(frame);
    sprite->setAnchorPoint(CCPoint(0.5f, 0));
    sprite->setPosition(CCPoint(x, y));
    return sprite;
}

void KVStatusCrewStudio::buildControls() {
    const CCSize size = getContentSize();
    // Sizes are cut to whole numbers and the columns stand a fifth in from each side: a width of
    // 768 gives left 153 and right 615.
    const float w = static_cast<float>(static_cast<int>(size.width));
    const float half = static_cast<float>(static_cast<int>(size.height) / 2);
    const float left = static_cast<float>(static_cast<int>(w) / 5);
    const float right = w - left;

    // The name and the rename button.
    engine::CCLabelBMFont* name = label(m_member->getDisplayName().c_str(), kKVStudioNameTag, kKWGFontTitle, w / 2);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setScale(1.25f);
    name->setPosition(CCPoint(w / 2, 86));
    addChildWithZ(name, 2);
    CCSprite* renameNormal = studioSprite("btn_rename_normal.png");
    CCSprite* renamePressed = studioSprite("btn_rename_normal.png");
    // The pressed picture is the same frame at about half opacity, 128 of 255.
    renamePressed->setOpacity(128);
    CCMenuItemSprite* rename = CCMenuItemSprite::createWithTwoImages(renameNormal, renamePressed, this,
                                                                     menu_selector(KVStatusCrewStudio::beginRename));
    rename->attachHover(KVHover::create("Rename Character", "Change the name and design of this character.", "", 0, ""),
                        this);
    CCMenu* renameMenu = CCMenu::create(rename, nullptr);
    // replaceRenameButton finds the menu by this tag when the name changes width.
    renameMenu->setTag(kKVStudioRenameMenuTag);
    renameMenu->setPosition(CCPoint(renameButtonX(this, rename), 94));
    addChildWithZ(renameMenu, 1);

    // The controls sit in two groups so that a compact layout can scale and shift many of them at
    // once. Both are added to the studio at the end of this method, which keeps them alive.
    m_personGroup = CCNode::create();
    m_piecesGroup = CCNode::create();
    // Sex.
    CCMenuItemSprite* male =
        menuItemFromFrame("btn_gender_male_normal", this, menu_selector(KVStatusCrewStudio::toggleGender), -1, true);
    CCMenuItemSprite* female =
        menuItemFromFrame("btn_gender_female_normal", this, menu_selector(KVStatusCrewStudio::toggleGender), -1, true);
    m_maleButton = male;
    m_femaleButton = female;
    // Both buttons lie on the same spot and one is visible, showing the present sex. An invisible
    // menu item takes no touches, so the hidden one does not get in the way.
    male->setVisible(m_male);
    female->setVisible(!m_male);
    CCMenu* sex = CCMenu::create(male, female, nullptr);
    male->setPosition(CCPoint(0, 0));
    female->setPosition(CCPoint(0, 0));
    sex->setPosition(CCPoint(right, half + 263));
    m_personGroup->addChildKeepZ(sex);
    // Face and set outfit.
    CCNode* faceLabel = choiceLabel("text_label_chooseface.png", left, half + 280);
    m_personGroup->addChildKeepZ(faceLabel);
    CCMenu* faceArrows =
        arrowPair(menu_selector(KVStatusCrewStudio::previousFace), menu_selector(KVStatusCrewStudio::nextFace), 0);
    faceArrows->setPosition(CCPoint(left, half + 246));
    m_personGroup->addChildKeepZ(faceArrows);
    m_outfitLabel = choiceLabel("text_label_chooseskin.png", right, half + 140);
    m_personGroup->addChildKeepZ(m_outfitLabel);
    m_outfitArrows =
        arrowPair(menu_selector(KVStatusCrewStudio::previousOutfit), menu_selector(KVStatusCrewStudio::nextOutfit), 0);
    m_outfitArrows->setPosition(CCPoint(right, half + 106));
    m_personGroup->addChildKeepZ(m_outfitArrows);
    // Lock and crew uniforms.
    m_lockButton = spriteButtonWithHover(
        "btn_unlockoutfit_normal", this, menu_selector(KVStatusCrewStudio::toggleOutfitLock), "Lock/Unlock Outfit",
        "Toggle between forcing the gloves, upper and lower outfit pieces to match.", "", this);
    CCMenu* lock = CCMenu::create(m_lockButton, nullptr);
    lock->setPosition(CCPoint(right, half - 240));
    m_personGroup->addChildKeepZ(lock);
    CCMenu* uniforms = CCMenu::create(
        spriteButtonWithHover("btn_autooutfit_normal", this, menu_selector(KVStatusCrewStudio::offerUniforms),
                              "Assign Crew Uniforms",
                              "Assign this specific uniform setup across the entire crew or by this character's "
                              "specific job.",
                              "", this),
        nullptr);
    uniforms->setPosition(CCPoint(left, half - 240));
    m_personGroup->addChildKeepZ(uniforms);

    // Accessories and outfit pieces.
    struct Choice {
        const char* frame;
        float x;
        float y;
        bool piece;  // an outfit piece (else an accessory)
        // For an accessory 1 is the armband, 2 the hat and 3 the eyewear; for a piece 1 is the
        // upper part, 2 the lower part and 3 the gloves. stepAccessory and stepPiece branch on
        // these numbers, so they must change together.
        int number;
        // Fields that receive the label and arrows for showPieceControls to switch. They are null
        // for accessories, which stay visible in both outfit modes.
        CCNode** label;
        CCNode** arrows;
    };
    const Choice choices[] = {
        {"text_label_choosehat.png", left, half + 140, false, 2, nullptr, nullptr},
        {"text_label_chooseeyewear.png", left, half + 10, false, 3, nullptr, nullptr},
        {"text_label_choosearmband.png", left, half - 120, false, 1, nullptr, nullptr},
        {"text_label_chooseupper.png", right, half + 140, true, 1, &m_upperLabel, &m_upperArrows},
        {"text_label_chooselower.png", right, half + 10, true, 2, &m_lowerLabel, &m_lowerArrows},
        {"text_label_choosegloves.png", right, half - 120, true, 3, &m_glovesLabel, &m_glovesArrows},
    };
    for (const Choice& choice : choices) {
        CCNode* text = choiceLabel(choice.frame, choice.x, choice.y);
        CCMenu* arrows = choice.piece ? arrowPair(menu_selector(KVStatusCrewStudio::previousPiece),
                                                  menu_selector(KVStatusCrewStudio::nextPiece), choice.number)
                                      : arrowPair(menu_selector(KVStatusCrewStudio::previousAccessory),
                                                  menu_selector(KVStatusCrewStudio::nextAccessory), choice.number);
        arrows->setPosition(CCPoint(choice.x, choice.y - 34));
        m_piecesGroup->addChildKeepZ(text);
        m_piecesGroup->addChildKeepZ(arrows);
        if (choice.label != nullptr) {
            *choice.label = text;
            *choice.arrows = arrows;
        }
    }
    // Random name and look.
    CCSprite* nameNormal = studioSprite("btn_randomize_name_normal.png");
    CCSprite* namePressed = studioSprite("btn_randomize_name_normal.png");
    namePressed->setOpacity(128);
    CCMenuItemSprite* randomName = CCMenuItemSprite::createWithTwoImages(
        nameNormal, namePressed, this, menu_selector(KVStatusCrewStudio::randomizeName));
    randomName->attachHover(KVHover::create("Randomize Name", "Try a new randomized name for your captain.", "", 0, ""),
                            this);
    CCSprite* lookNormal = studioSprite("btn_randomizeoutfit_normal.png");
    CCSprite* lookPressed = studioSprite("btn_randomizeoutfit_normal.png");
    lookPressed->setOpacity(128);
    CCMenuItemSprite* randomLook = CCMenuItemSprite::createWithTwoImages(
        lookNormal, lookPressed, this, menu_selector(KVStatusCrewStudio::randomizeOutfit));
    randomLook->attachHover(
        KVHover::create("Randomize Outfit", "Try out a new and randomized look for your captain.", "", 0, ""), this);
    CCMenu* random = CCMenu::create(randomName, randomLook, nullptr);
    random->alignItemsVerticallyWithPadding(0);
    random->setTag(kKVStudioRandomMenuTag);
    random->setPosition(CCPoint(right, half - 350));
    // The menu is centred on its position, so it needs half its height below it. In a window 800
    // high its y would be 400 - 350 = 50; a stack of 120 needs 60, so it moves to 90 + 60 = 150.
    const float stackHeight = randomName->getContentSize().height + randomLook->getContentSize().height;
    if (half - 350 < stackHeight / 2) {
        // A short window: the stack would hang off the bottom edge. It rises
        // above the bottom bars, a column left of the lock button it would
        // otherwise cover.
        random->setPosition(
            CCPoint(right - 1.5f * randomName->getContentSize().width, kStudioBottomBars + stackHeight / 2));
    }
    addChildWithZ(random, 1);

    if (isCompactLayout(-1)) {
        // On a short window the groups sit lower, so that the face label,
        // the highest control, stays under the detail screen's top buttons.
        const float faceTop = 0.9f * (half + 280 + faceLabel->getContentSize().height);
        // For a height of 640 and a label 30 high, faceTop is 0.9 * (320 + 280 + 30) = 567 and the
        // lift is 640 - 76 - 567 = -3, so the groups move down by 3. On taller windows the lift
        // stops at 60.
        const float lift = std::min(60.0f, size.height - kStudioTopBar - faceTop);
        m_piecesGroup->setScale(0.9f);
        m_personGroup->setScale(0.9f);
        m_piecesGroup->setPosition(CCPoint(0, lift));
        m_personGroup->setPosition(CCPoint(0.1f * w, lift));
    }
    addChildWithZ(m_piecesGroup, 1);
    addChildWithZ(m_personGroup, 1);
    // Starts with the outfit as one set; buildChoiceLists switches over afterwards if the member
    // wears separate parts.
    showPieceControls(false);
}

// The whole-outfit label and arrows stand exactly where the upper part's do, so one set must be
// hidden whenever the other shows. All these fields must have been filled by buildControls.
void KVStatusCrewStudio::showPieceControls(bool pieces) {
    for (CCNode* node : {m_upperArrows, m_lowerArrows, m_glovesArrows, m_upperLabel, m_lowerLabel, m_glovesLabel}) {
        node->setVisible(pieces);
    }
    m_outfitArrows->setVisible(!pieces);
    m_outfitLabel->setVisible(!pieces);
}

// Choice lists ------------------------------------------------------------------

int KVStatusCrewStudio::idAt(CCArray* list, int index, int fallback) const {
    // An index outside the list, or no list, gives the fallback. Callers pass the id now worn, so
    // a failed lookup leaves the look as it is.
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->count())) {
        return fallback;
    }
    return static_cast<KVEGenericTableItem*>(list->objectAtIndex(static_cast<unsigned int>(index)))->getItemId();
}

// An id that is not in the list gives 0, the same as the first entry, so stepping then starts from
// the front. Callers cannot tell the two cases apart.
int KVStatusCrewStudio::indexOf(CCArray* list, int id) const {
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        if (static_cast<KVEGenericTableItem*>(list->objectAtIndex(i))->getItemId() == id) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Rebuilds both lists for the present sex and points the indexes at what the member wears. It runs
// from init and again after a change of sex, because the two sexes use different ids.
void KVStatusCrewStudio::buildChoiceLists() {
    m_faceIndex = 0;
    m_outfitIndex = 0;
    m_lowerIndex = 0;
    const int skin = m_member->getCrewSkinId();
    // Matches no list entry, so an outfit worn as one set leaves the lower index at 0 through
    // indexOf.
    int lower = -1;
    if (KVCrewLooks::isPieces(skin)) {
        m_gloves = KVCrewLooks::glovesOf(skin);
        lower = KVCrewLooks::lowerOf(skin);
    }
    const int first = m_male ? 1 : kStudioFemaleBase + 1;
    // The list must be replaced before the indexes are looked up, since they are positions in the
    // new list.
    studioReplace(m_outfits, studioList(first, m_male ? MaleOutfits : FemaleOutfits, "mod_key_armors"));
    m_outfitIndex = indexOf(m_outfits, KVCrewLooks::upperOf(skin));
    m_lowerIndex = indexOf(m_outfits, lower);
    studioReplace(m_faces, studioList(first, m_male ? MaleHeads : FemaleHeads, "mod_key_faces"));
    m_faceIndex = indexOf(m_faces, m_member->getFaceId());
    // Opens the piece controls for a member who wears separate parts. The mode is tested too,
    // because toggleOutfitLock flips it and would close controls that are already open.
    if (KVCrewLooks::isPieces(skin) && !m_piecesMode) {
        toggleOutfitLock(nullptr);
        // The lower piece's arrows start from the lower piece worn.
        m_lowerIndex = indexOf(m_outfits, lower);
    }
}

// Call this after the model has been changed, because the delegate is given no details of the
// change. Without a delegate the change stays on the model alone.
void KVStatusCrewStudio::notifyAppearanceChanged() {
    if (m_delegate != nullptr) {
        m_delegate->appearanceChanged();
    }
}

// Stepping ----------------------------------------------------------------------

void KVStatusCrewStudio::stepFace(int delta) {
    // The index moves first and the id is then read at the new position, so the two stay in step.
    m_faceIndex = KVCrewLooks::stepIndex(m_faceIndex, delta, static_cast<int>(m_faces->count()));
    m_member->setFaceId(idAt(m_faces, m_faceIndex, m_member->getFaceId()));
    notifyAppearanceChanged();
}

void KVStatusCrewStudio::stepOutfit(int delta) {
    // In this mode the stored outfit is a plain list id. The same index serves the upper part once
    // the pieces are unlocked.
    m_outfitIndex = KVCrewLooks::stepIndex(m_outfitIndex, delta, static_cast<int>(m_outfits->count()));
    m_member->setCrewSkinId(idAt(m_outfits, m_outfitIndex, m_member->getCrewSkinId()));
    notifyAppearanceChanged();
}

void KVStatusCrewStudio::stepAccessory(int piece, int delta) {
    // Accessories have no index field: the next value is worked out from the accessory id the
    // member already has. Any number other than 1 or 2 is counted as eyewear.
    const int count = static_cast<int>(piece == 1 ? armbandCount : piece == 2 ? hatCount : glassesCount);
    m_member->setSkinAccessoryId(KVCrewLooks::stepAccessory(m_member->getSkinAccessoryId(), piece, delta, count));
    notifyAppearanceChanged();
}

void KVStatusCrewStudio::stepPiece(int piece, int delta) {
    // The pieces not moved keep the values the stored outfit holds.
    const int skin = m_member->getCrewSkinId();
    int upper = KVCrewLooks::upperOf(skin);
    // A whole set can be stored while the piece arrows are showing, after a change of sex or a
    // random look. Its upper id then counts for the lower part as well.
    int lower = KVCrewLooks::isPieces(skin) ? KVCrewLooks::lowerOf(skin) : upper;
    if (KVCrewLooks::isPieces(skin)) {
        // Taken from the stored outfit, since toggleOutfitLock packs a hand style without updating
        // m_gloves.
        m_gloves = KVCrewLooks::glovesOf(skin);
    }
    const int count = static_cast<int>(m_outfits->count());
    if (piece == 1) {
        m_outfitIndex = KVCrewLooks::stepIndex(m_outfitIndex, delta, count);
        upper = idAt(m_outfits, m_outfitIndex, upper);
    } else if (piece == 2) {
        m_lowerIndex = KVCrewLooks::stepIndex(m_lowerIndex, delta, count);
        lower = idAt(m_outfits, m_lowerIndex, lower);
    } else if (piece == 3) {
        // Gloves have no list; they are stepped as a number with 1 and gloveCount as the bounds,
        // so there is no glove 0.
        m_gloves = KVCrewLooks::stepWrapped(m_gloves, delta, 1, static_cast<int>(gloveCount));
    }
    // All three parts are packed again even when one moved. With upper 3, lower 5 and gloves 2, a
    // step of the lower part packs 3, the new lower id and 2.
    m_member->setCrewSkinId(KVCrewLooks::packOutfit(upper, lower, m_gloves));
    notifyAppearanceChanged();
}

void KVStatusCrewStudio::previousFace(engine::CCObject*) {
    stepFace(-1);
}

void KVStatusCrewStudio::nextFace(engine::CCObject*) {
    stepFace(1);
}

void KVStatusCrewStudio::previousOutfit(engine::CCObject*) {
    stepOutfit(-1);
}

void KVStatusCrewStudio::nextOutfit(engine::CCObject*) {
    stepOutfit(1);
}

void KVStatusCrewStudio::previousAccessory(engine::CCObject* sender) {
    stepAccessory(studioPiece(sender), -1);
}

void KVStatusCrewStudio::nextAccessory(engine::CCObject* sender) {
    stepAccessory(studioPiece(sender), 1);
}

void KVStatusCrewStudio::previousPiece(engine::CCObject* sender) {
    stepPiece(studioPiece(sender), -1);
}

void KVStatusCrewStudio::nextPiece(engine::CCObject* sender) {
    stepPiece(studioPiece(sender), 1);
}

// Switches between one matching set and separate parts. Besides being the lock button's handler,
// it is called by buildChoiceLists with a null sender, so the sender must stay unused.
void KVStatusCrewStudio::toggleOutfitLock(engine::CCObject*) {
    m_piecesMode = !m_piecesMode;
    showPieceControls(m_piecesMode);
    setSpriteImage(static_cast<CCSprite*>(m_lockButton->getNormalImage()),
                   m_piecesMode ? "btn_lockoutfit_normal.png" : "btn_unlockoutfit_normal.png", true);
    // Both parts start from the same entry after a switch. buildChoiceLists puts its own lower
    // index back after calling this.
    m_lowerIndex = m_outfitIndex;
    const int id = idAt(m_outfits, m_outfitIndex, KVCrewLooks::upperOf(m_member->getCrewSkinId()));
    // Going back to one set keeps the upper part's id and drops the separate lower part and
    // gloves.
    if (!m_piecesMode) {
        m_member->setCrewSkinId(id);
    } else if (!KVCrewLooks::isPieces(m_member->getCrewSkinId())) {
        // Splits the set into the same id for upper and lower and the gloves that belong to it. An
        // outfit already in parts skips this step, so opening the studio does not overwrite the
        // parts worn.
        m_member->setCrewSkinId(KVCrewLooks::packOutfit(id, id, KVSpineManager::handStyleForOutfit(id)));
    }
    notifyAppearanceChanged();
}

// Ids of one sex are not in the other's lists, so the face and outfit start again at the first
// entry, id 1 for male or 101 for female.
void KVStatusCrewStudio::toggleGender(engine::CCObject*) {
    m_male = !m_male;
    const int first = m_male ? 1 : kStudioFemaleBase + 1;
    m_member->setCrewSkinId(first);
    m_member->setFaceId(first);
    m_maleButton->setVisible(m_male);
    m_femaleButton->setVisible(!m_male);
    m_faceIndex = 0;
    m_outfitIndex = 0;
    m_gloves = 1;
    m_lowerIndex = 0;
    // Written here directly, in addition to the notice to the delegate below.
    getGameDb()->updateCharacterSkinFields(m_member);
    // Crew type 1 is the captain, whose face id is also kept in the core database.
    if (m_member->getCrewTypeId() == 1) {
        getCoreDb()->updateCharacterId(m_member->getFaceId());
    }
    notifyAppearanceChanged();
    // Comes after the new ids are on the model, because the lists look up their indexes from them.
    buildChoiceLists();
}

// Draws a whole outfit and a face from the built-in choices; those added by mods are not drawn.
// Accessories keep their values.
void KVStatusCrewStudio::randomizeOutfit(engine::CCObject*) {
    const int first = m_male ? 1 : kStudioFemaleBase + 1;
    const int outfits = m_male ? MaleOutfits : FemaleOutfits;
    const int heads = m_male ? MaleHeads : FemaleHeads;
    m_outfitIndex = randomBelow(outfits);
    // A draw of 4 for a female member gives 101 + 4 = 105, which is also entry 4 of the list. With
    // no outfits to draw from, the first id is used.
    m_member->setCrewSkinId(outfits > 0 ? first + m_outfitIndex : first);
    m_faceIndex = randomBelow(heads);
    m_member->setFaceId(heads > 0 ? first + m_faceIndex : first);
    notifyAppearanceChanged();
}

void KVStatusCrewStudio::randomizeName(engine::CCObject*) {
    // The first name is drawn to match the sex, 1 for male and 0 for female, and the result is
    // saved through applyName just like a typed name.
    const std::string first = randomFirstName(m_male ? 1 : 0);
    const std::string family = randomFamilyName(-1);
    applyName(first + " " + family);
}

void KVStatusCrewStudio::offerUniforms(engine::CCObject*) {
    if (m_delegate != nullptr) {
        m_delegate->askAssignUniforms();
    }
}

// Names -------------------------------------------------------------------------

void KVStatusCrewStudio::beginRename(engine::CCObject*) {
    engine::CCTouchDispatcher* touches = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    touches->setDispatchEvents(false);
    m_renaming = true;
    if (KWGKeyboardInput* keyboard = KWGKeyboardInput::create()) {
        // The keyboard fetches and returns the text through this studio: onTextEntered passes it
        // to applyName, and onKeyboardClosed ends the renaming state.
        keyboard->setDelegate(this);
        keyboard->setText(currentName());
        addChildWithZ(keyboard, kStudioKeyboardZ);
    }
    touches->setDispatchEvents(true);
}

std::string KVStatusCrewStudio::currentName() {
    return m_member->getDisplayName();
}

void KVStatusCrewStudio::applyName(const std::string& name) {
    // An unchanged name stops here, so confirming the old text writes nothing and does not rebuild
    // the button.
    if (name == m_member->getDisplayName()) {
        return;
    }
    m_member->setDisplayName(name);
    getGameDb()->updateGameCharacterName(m_member->getId(), name.c_str());
    // The captain's name is also the title of the game, so the region map, the core data in memory
    // and its database row are all changed with it.
    if (m_member->getCrewTypeId() == 1) {
        m_regionMap->nameCaptain(name);
        if (getCoreData() != nullptr) {
            getCoreData()->setGame_title(name);
            getCoreDb()->updateGameTitle(getCoreData()->getId(), name.c_str());
        }
    }
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVStudioNameTag))) {
        label->setString(name.c_str());
    }
    // Must follow the new label text, because the button's position is worked out from the label's
    // width.
    replaceRenameButton();
    if (m_delegate != nullptr) {
        m_delegate->setDisplayedName(name);
    }
}

// Builds a new menu at the place that fits the present name. It carries the same tag as the one
// removed, so the next rename finds it again.
void KVStatusCrewStudio::replaceRenameButton() {
    if (CCNode* old = getChildByTag(kKVStudioRenameMenuTag)) {
        old->removeFromParent();
    }
    const engine::CCRect insets(12, 1, 1, 1);
    engine::extension::CCScale9Sprite* normal = frameWithInsets("btn_rename_normal.png", insets);
    engine::extension::CCScale9Sprite* pressed = frameWithInsets("btn_rename_normal.png", insets);
    pressed->setOpacity(128);
    CCMenuItemSprite* rename =
        CCMenuItemSprite::createWithTwoImages(normal, pressed, this, menu_selector(KVStatusCrewStudio::beginRename));
    CCMenu* menu = CCMenu::create(rename, nullptr);
    menu->setTag(kKVStudioRenameMenuTag);
    menu->setPosition(CCPoint(renameButtonX(this, rename), 97));
    addChildWithZ(menu, 1);
}

void KVStatusCrewStudio::onTextEntered(const std::string& text) {
    applyName(text);
}

std::string KVStatusCrewStudio::getCurrentText() {
    return currentName();
}

// Gives the back key and other key releases back to the studio, which ignores both while
// m_renaming is set.
void KVStatusCrewStudio::onKeyboardClosed() {
    m_renaming = false;
}

// Leaving and keys --------------------------------------------------------------

void KVStatusCrewStudio::onExit() {
    // Runs however the studio leaves the screen, by the back key or with its parent, so the commit
    // does not depend on how it was closed. The map is null only when init refused its arguments.
    if (m_regionMap != nullptr) {
        m_regionMap->commitGame();
    }
    KVLayer::onExit();
}

// While a name is being typed, the back key must not close the studio underneath the keyboard.
void KVStatusCrewStudio::keyBackClicked() {
    if (m_renaming) {
        return;
    }
    if (m_delegate != nullptr) {
        m_delegate->showPanel(1);
    }
    // Kept last: leaving the parent may drop the final reference to the studio, so no member may
    // be used after it.
    removeFromParent();
}

void KVStatusCrewStudio::keyReleased(int keyCode) {
    if (m_renaming) {
        return;
    }
    KVLayer::keyReleased(keyCode);
    if (keyCode == platform::KeyCodeTable::kEnter && isEditing()) {
        for (int tag : {kStudioEditTagA, kStudioEditTagB}) {
            if (CCNode* node = getChildByTag(tag)) {
                node->removeFromParent();
            }
        }
    }
}

// The studio acts on no dialog result; the question about uniforms is handed to the delegate by
// offerUniforms.
void KVStatusCrewStudio::onDialogResult(int, int) {}
