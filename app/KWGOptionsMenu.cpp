/*
 * Builds the options panel and turns each tap on it into a stored setting. Creation loads the
 * option values first, because the row texts are read from them, then lays a full-window touch
 * shade with the rows of buttons above it. A button's tag carries its option id; handleOption
 * takes the tag, changes the value, relabels the row and tells the delegate. Values live in two
 * places: the option dictionary, written through the core database, and the user settings store,
 * which holds full screen, window size and UI scale. Every change is stored as it is made, so Save
 * and the back key only close the panel and differ in whether the owner hears of it.
 */
#include "app/KWGOptionsMenu.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "app/DesignResolution.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVEOptionsDelegate.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "platform/CCApplication.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEOptionModel.h"
#include "models/RowText.h"
#include "platform/base/CCUserDefault.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::CCUserDefault;

namespace {

// Read by loadPanelOptions and written by storeOption; the two must agree, or a stored change
// would not be found at the next opening.
constexpr int kOptionsGroup = 0;

// Panel geometry.
constexpr float kLayoutWidth = 930;
constexpr int kLayoutColumns = 3;
constexpr float kPanelWidth = 1000;
// Split evenly by addPanelFrame: the rows start 50 below the panel's top, which leaves room for
// the title, and 50 stay free under them.
constexpr float kPanelExtraHeight = 100;
constexpr float kOptionsMenuTitleDrop = 16;
// What the Save button keeps clear above the screen's bottom edge and its
// border strip.
constexpr float kOptionsMenuEdgeMargin = 20;
constexpr float kHexStripWidth = 256;
constexpr float kRowWidth = 260;
constexpr float kOptionsMenuRowHeight = 70;
constexpr float kRowLabelWidth = 200;
constexpr float kRowLabelScale = 0.9f;
constexpr float kMinusX = 30;
constexpr float kPlusX = 250;
constexpr float kStepperGap = 4;  // between a stepper's label and its buttons
constexpr float kMessageY = 32;
constexpr GLubyte kShadeOpacity = 32;

// Every button must beat the shade, and the shade whatever lies behind it.
constexpr int kShadeTouchPriority = engine::kCCMenuTouchPriority - 1;
// The lower number is asked first, so a button gets its tap before the shade can take it.
constexpr int kButtonTouchPriority = engine::kCCMenuTouchPriority - 2;

// Depths inside the content layer.
constexpr int kOptionsMenuPanelZ = 2;
constexpr int kLayoutZ = 4;
constexpr int kButtonZ = 5;

// Volume steps, in tenths of full volume.
constexpr int kVolumeMin = 1;
// rowText shows steps 1 to 10 as 10% to 100%. The stepper stops at 1, so silence is reached
// through the mute switches and not here.
constexpr int kVolumeMax = 10;

// The UI scale moves in steps of 10 percent between these, and is refused
// when the screen, at the new scale, would shrink below the smallest design.
constexpr int kUiScaleStep = 10;
constexpr int kUiScaleMin = 50;
constexpr int kUiScaleMax = 250;
constexpr int kUiScaleDefault = 100;
constexpr float kSmallestDesignWidth = 1048;
constexpr float kSmallestDesignHeight = 750;

// Stands in wherever the store has no value yet, in the row's text as in stepWindowSize, so the
// first tap moves from 4 to 5 or 3.
constexpr int kWindowSizeDefault = 4;
// The window sizes run 0 to the last one windowSizeName knows.
constexpr int kWindowSizeCount = 12;

// The switches: 0 becomes 1, anything else 0. Option 1 shows its first
// text when 1, its second otherwise.
struct SwitchText {
    int optionId;
    const char* on;
    const char* off;
};
// Being listed here makes an option a switch that handleOption can flip; whether it gets a row is
// decided by the row lists further down.
const SwitchText kSwitchTexts[] = {
    {kOptionSfxMuted, "SFX Muted", "SFX On"},
    {kOptionMusicMuted, "Music Muted", "Music On"},
    {kOptionLuckBooster, "Luck Booster: ON", "Luck Booster: OFF"},
    {kOptionStarterBooster, "Starter: ON", "Starter: OFF"},
    {kOptionHyperwarpBooster, "Hyperwarp: ON", "Hyperwarp: OFF"},
    {kOptionAllyBooster, "Ally: ON", "Ally: OFF"},
    {kOptionMapSpeed, "Map Speed: Double", "Map Speed: Normal"},
    {kOptionCardSpeed, "Card Speed: Double", "Card Speed: Normal"},
    {kOptionFastCrewCombat, "Crew Combat: Fast", "Crew Combat: Normal"},
    {kOptionFastShipCombat, "Ship Combat: Fast", "Ship Combat: Normal"},
    {kOptionTapSetsWaypoint, "Tap Only Sets Waypoint", "Tap to Navigate"},
    {kOptionSmallScreen, "Small Screen: Yes", "Small Screen: No"},
    {kOptionTouchScreen, "Touch Screen: Yes", "Touch Screen: No"},
};

// Null means "not a switch": rowText then goes on to its other kinds of text, and handleOption
// ignores the tap.
const SwitchText* switchText(int optionId) {
    for (const SwitchText& entry : kSwitchTexts) {
        if (entry.optionId == optionId) {
            return &entry;
        }
    }
    return nullptr;
}

// The button picture of each row; a row of minus and plus buttons has none.
struct RowButton {
    int optionId;
    const char* prefix;
};
// A switch that gets a row needs an entry here too. Without one makeRow would give it minus and
// plus buttons, and both would flip it alike.
const RowButton kRowButtons[] = {
    {kOptionMusicMuted, "btn_music"},
    {kOptionSfxMuted, "btn_sfx"},
    {kOptionMapSpeed, "btn_speed_map"},
    {kOptionCardSpeed, "btn_speed_card"},
    {kOptionFastShipCombat, "btn_speed_shipcombat"},
    {kOptionFastCrewCombat, "btn_speed_map"},
    {kOptionTapSetsWaypoint, "btn_option_maptap"},
    {kOptionFullScreen, "btn_option_fullscreen"},
};

const char* rowButtonPrefix(int optionId) {
    for (const RowButton& entry : kRowButtons) {
        if (entry.optionId == optionId) {
            return entry.prefix;
        }
    }
    return nullptr;
}

// In two columns, so each volume row sits under the switch it belongs to.
const int kSoundRows[] = {kOptionMusicMuted, kOptionSfxMuted, kOptionMusicVolume, kOptionSfxVolume};
constexpr int kSoundColumns = 2;
const int kSpeedRows[] = {kOptionMapSpeed, kOptionCardSpeed, kOptionFastShipCombat, kOptionFastCrewCombat,
                          kOptionTapSetsWaypoint};
// A desktop also shows the window rows, kept in the settings store; a phone
// or tablet has no window to size.
const int kScreenRows[] = {kOptionFullScreen, kOptionWindowSize, kOptionUiScale};
const int kHandheldScreenRows[] = {kOptionUiScale};

// A stepper row's label fits between its minus and plus buttons (at most
// at the rows' label scale); other rows are left alone.
void fitStepperLabel(CCNode* row) {
    auto* text = dynamic_cast<CCLabelBMFont*>(row->getChildByTag(kOptionsMenuRowLabelTag));
    CCMenu* buttons = nullptr;
    engine::CCArray* children = row->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count() && buttons == nullptr; ++i) {
        buttons = dynamic_cast<CCMenu*>(children->objectAtIndex(i));
    }
    engine::CCArray* items = buttons != nullptr ? buttons->getChildren() : nullptr;
    // Two items in the menu mark a stepper row; a row with one picture button leaves here with its
    // label untouched.
    if (text == nullptr || items == nullptr || items->count() != 2) {
        return;
    }
    // makeRow adds minus before plus, and this order is all that tells them apart here.
    auto* minus = static_cast<CCNode*>(items->objectAtIndex(0));
    auto* plus = static_cast<CCNode*>(items->objectAtIndex(1));
    // Positions are the buttons' centres, so half a width comes off each side. With centres at 30
    // and 250 and buttons 40 wide, 230 - 50 - 8 leaves 172 for the label.
    const float room = (plus->getPositionX() - plus->getContentSize().width / 2) -
                       (minus->getPositionX() + minus->getContentSize().width / 2) - 2 * kStepperGap;
    const float width = text->getContentSize().width;
    // The content width does not include the scale, so fitting again after each change of text
    // does not add up. With 172 free, a text 200 wide gets 0.86 and one 150 wide stays at 0.9. An
    // empty text has no width and must not be divided by.
    text->setScale(width > 0 ? std::min(kRowLabelScale, room / width) : kRowLabelScale);
}

// With no application object the target counts as Linux, so the panel shows the desktop's screen
// rows.
int platformKind() {
    return engine::CCApplication::sharedApplication() != nullptr
               ? engine::CCApplication::sharedApplication()->getTargetPlatform()
               : engine::kTargetLinux;
}

bool runsOnHandheld() {
    const int kind = platformKind();
    return kind == engine::kTargetIphone || kind == engine::kTargetIpad;
}

// Whether the next launch keeps `scale` in this window: a desktop design never
// shrinks below its smallest size, so a larger scale there is put back at
// launch. Within a percent counts as kept (the launch truncates).
bool launchKeepsScale(int scale) {
    const engine::CCSize frame = engine::CCDirector::sharedDirector()->getOpenGLView()->getFrameSize();
    const int kept = DesignResolution::scaleKeptAtLaunch(platformKind(), frame.width, frame.height, scale,
                                                         DesignResolution::kAssumedDotsPerInch);
    // When 120 is asked for, a kept scale of 119 passes and 118 is refused.
    return kept >= scale - 1;
}

// Writes through the shared option writer, so the panel's rows are stored
// exactly as every other screen stores its options.
class PanelOptionWriter : public KVEOptionsDelegate {
public:
    explicit PanelOptionWriter(engine::CCDictionary* options) { setOptions(options); }
    // Both reports stay empty because handleOption tells the panel's own delegate itself, once the
    // row shows its new text.
    void optionsChanged() override {}
    void optionsClosed() override {}
};

CCUserDefault* settings() {
    return CCUserDefault::sharedUserDefault();
}

CCSize winSize() {
    return engine::CCDirector::sharedDirector()->getWinSize();
}

}  // namespace

// Creation ---------------------------------------------------------------------

KWGOptionsMenu* KWGOptionsMenu::create() {
    auto* menu = new KWGOptionsMenu();
    if (menu->init()) {
        // The caller gets no ownership: the panel must be added to a parent, or it goes with the
        // autorelease pool.
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

KWGOptionsMenu::KWGOptionsMenu() = default;

KWGOptionsMenu::~KWGOptionsMenu() {
    if (m_options != nullptr) {
        // Balances the retain in setOptions. The delegate, the content layer, the layout and the
        // map tap row are kept as plain pointers and need no release.
        m_options->release();
    }
}

bool KWGOptionsMenu::init() {
    if (!CCLayer::init()) {
        return false;
    }
    setTakesKeysWhileShown(true);
    // The order counts: loadPanelOptions reads from the core database, and buildPanel needs the
    // loaded values for its row texts.
    openCoreDb();
    openDataDb();
    loadPanelOptions();
    addShade();
    buildPanel();
    return true;
}

void KWGOptionsMenu::loadPanelOptions() {
    engine::CCDictionary* options = engine::CCDictionary::create();
    // The defaults go in before the stored values are read, so that an option never stored still
    // has an entry. flipSwitch can only turn on an option that has one.
    buildOptionDefaults(kOptionDefaultsGame, options);
    getCoreDb()->readOptions(kOptionsGroup, options);
    setOptions(options);
}

void KWGOptionsMenu::addShade() {
    const CCSize size = winSize();
    // Two sprites, because a node can have only one parent and the menu item takes both its
    // pictures as children.
    CCSprite* normal = CCSprite::createWithSpriteFrameName("block.png");
    CCSprite* selected = CCSprite::createWithSpriteFrameName("block.png");
    for (CCSprite* image : {normal, selected}) {
        image->setScaleX(size.width / image->getContentSize().width);
        image->setScaleY(size.height / image->getContentSize().height);
        image->setOpacity(kShadeOpacity);
    }
    // Taps behind the panel end here.
    CCMenuItemSprite* shade = CCMenuItemSprite::create(normal, selected, nullptr, nullptr, nullptr);
    // Touches are tested against the item's content size, which scaling the pictures does not
    // change. Without this line only an area as large as the unscaled block would stop taps.
    shade->setContentSize(size);
    shade->setAnchorPoint(CCPoint(0, 0));
    shade->setPosition(CCPoint(0, 0));
    CCMenu* menu = CCMenu::create(shade, nullptr);
    menu->setPosition(CCPoint(0, 0));
    menu->setTouchPriority(kShadeTouchPriority);
    addChildWithZ(menu, 0);
}

void KWGOptionsMenu::buildPanel() {
    const CCSize size = winSize();
    engine::CCLayer* content = engine::CCLayer::create();
    content->setContentSize(size);
    // The centred anchor makes the scale previews, below and in stepUiScale, grow and shrink about
    // the middle of the window.
    content->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChildWithZ(content, 1);
    // Must be set before addPanelFrame, which fetches the layer to hang the panel in it.
    setContentLayer(content);
    addScreenBorders(size, content);

    KVELinearLayerColumns* layout = KVELinearLayerColumns::create();
    layout->setColumnsWidth(static_cast<int>(kLayoutWidth));
    // addSection and addPanelFrame both work on this layout, so it has to be in place before the
    // first section.
    setRowLayout(layout);
    addSection("Music and Sound", kSoundRows, static_cast<int>(std::size(kSoundRows)), kSoundColumns);
    addSection("Game Speed / Animations", kSpeedRows, static_cast<int>(std::size(kSpeedRows)), kLayoutColumns);
    if (runsOnHandheld()) {
        addSection("Screen", kHandheldScreenRows, static_cast<int>(std::size(kHandheldScreenRows)), kLayoutColumns);
    } else {
        addSection("Screen", kScreenRows, static_cast<int>(std::size(kScreenRows)), kLayoutColumns);
    }
    // Kept apart because the touch screen switch changes this option as well and has to relabel
    // its row.
    setMapTapRow(rowOfOption(kOptionTapSetsWaypoint));
    // A handheld has no window row, so the lookup answers null there. Elsewhere the row hides in
    // full screen, and flipFullScreen keeps that in step.
    if (CCNode* windowRow = rowOfOption(kOptionWindowSize)) {
        windowRow->setTag(kOptionsMenuWindowSizeRowTag);
        windowRow->setVisible(!settings()->getBoolForKey(kOptionsKeyFullScreen, false));
    }
    // The panel's height follows from the finished rows, so every section must be in the layout by
    // now.
    addPanelFrame(static_cast<float>(layout->getTotalHeight()));

    // A scale chosen since the launch shows at the size it will have.
    const int scale = settings()->getIntegerForKey(kOptionsKeyUiScale, kUiScaleDefault);
    // With no launch scale stored, the current scale stands in for it and the ratio is 1.
    const int atLaunch = settings()->getIntegerForKey(kOptionsKeyUiScaleAtLaunch, scale);
    if (atLaunch > 0) {
        // The window's design size already includes the launch scale, so only the ratio is
        // applied: launched at 100 and since set to 120, the panel shows at 1.2.
        content->setScale(static_cast<float>(scale) / static_cast<float>(atLaunch));
    }
}

void KWGOptionsMenu::addSection(const char* title, const int* optionIds, int count, int columns) {
    KVELinearLayerColumns* layout = getRowLayout();
    layout->clear();
    layout->addCell(centeredLabelBlock(title, -1, kKWGFontTitle, kLayoutWidth), 1);
    layout->reset(columns);
    for (int i = 0; i < count; ++i) {
        CCNode* row = makeRow(optionIds[i]);
        // Lets a later tap find its row by option id alone. An id listed twice would keep only its
        // last row here, and the earlier one would not be relabelled.
        m_rows[optionIds[i]] = row;
        // Columns count from 1. The four sound rows in two columns land in 1, 2, 1, 2, which puts
        // the music volume under the music switch.
        layout->addCell(row, i % columns + 1);
    }
}

CCNode* KWGOptionsMenu::makeRow(int optionId) {
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(kRowWidth, kOptionsMenuRowHeight));
    CCMenu* buttons = CCMenu::create(nullptr);
    buttons->setPosition(CCPoint(0, 0));
    // At the default priority the shade, which covers the whole window, would take the tap first.
    buttons->setTouchPriority(kButtonTouchPriority);
    row->addChildKeepZ(buttons);

    CCLabelBMFont* text = label(rowText(optionId).c_str(), kOptionsMenuRowLabelTag, kKWGFontBody, kRowLabelWidth);
    text->setScale(kRowLabelScale);
    row->addChildKeepZ(text);

    auto addButton = [&](const char* prefix, int tag, float x) {
        CCMenuItemSprite* button = menuItem(prefix, this, menu_selector(KWGOptionsMenu::onOptionButton));
        // The sign of the tag tells the minus button from the plus button.
        button->setTag(tag);
        button->setPosition(CCPoint(x, 30));
        buttons->addChildKeepZ(button);
    };
    // The picture table alone decides the kind of row: a button at the left with its label after
    // it, or a label between two buttons.
    if (const char* prefix = rowButtonPrefix(optionId)) {
        addButton(prefix, optionId, 30);
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(CCPoint(70, 35));
    } else {
        // handleOption takes the absolute value as the option and the sign as the direction, so an
        // option with id 0 could not have a stepper.
        addButton("btn_options_minus", -optionId, kMinusX);
        addButton("btn_options_plus", optionId, kPlusX);
        text->setAlignment(engine::kCCTextAlignmentCenter);
        text->setAnchorPoint(CCPoint(0.5f, 0.5f));
        text->setPosition(CCPoint((kMinusX + kPlusX) / 2, 35));
        // Comes last because the room for the label is measured from the buttons just placed.
        fitStepperLabel(row);
    }
    return row;
}

void KWGOptionsMenu::addPanelFrame(float layoutHeight) {
    const CCSize size = winSize();
    engine::CCLayer* content = getContentLayer();
    const CCSize panelSize(kPanelWidth, layoutHeight + kPanelExtraHeight);
    const CCPoint centre(size.width / 2, size.height / 2);
    const float panelTop = centre.y + panelSize.height / 2;
    const float panelBottom = centre.y - panelSize.height / 2;

    // The panel, its rows and the Save button hanging from its foot, as one
    // sheet: on a short screen (a phone's) the sheet shrinks about the
    // screen's middle until Save stands whole above the bottom edge.
    engine::CCNode* sheet = engine::CCNode::create();
    sheet->setContentSize(size);
    sheet->setAnchorPoint(CCPoint(0.5f, 0.5f));
    sheet->setPosition(centre);
    content->addChildWithZ(sheet, kOptionsMenuPanelZ);

    auto* panel = engine::extension::CCScale9Sprite::createWithSpriteFrameNameAndInsets("ui_hoverbox_1.png",
                                                                                        engine::CCRect(98, 99, 10, 2));
    panel->setContentSize(panelSize);
    panel->setPosition(centre);
    sheet->addChildWithZ(panel, kOptionsMenuPanelZ);

    CCLabelBMFont* title = label("OPTIONS", -1, kKVFontBodyYellow, 0);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(centre.x, panelTop - kOptionsMenuTitleDrop));
    sheet->addChildWithZ(title, kOptionsMenuPanelZ);

    // The rows hang from under the title, centred in the panel.
    KVELinearLayerColumns* layout = getRowLayout();
    // The layout's origin is the left end of its top edge; the rows run down from there.
    layout->setPosition(CCPoint(centre.x - kLayoutWidth / 2, panelTop - kPanelExtraHeight / 2));
    sheet->addChildWithZ(layout, kLayoutZ);

    CCMenuItemSprite* save = menuItem("btn_minigameblue", this, menu_selector(KWGOptionsMenu::onSave));
    // The word goes on both pictures, since pressing swaps one for the other and would otherwise
    // show a blank button.
    for (auto [image, word] : {std::make_pair(save->getNormalImage(), "btn_text_save_normal.png"),
                               std::make_pair(save->getSelectedImage(), "btn_text_save_pressed.png")}) {
        CCSprite* overlay = CCSprite::createWithSpriteFrameName(word);
        overlay->setPosition(CCPoint(image->getContentSize().width / 2, image->getContentSize().height / 2));
        image->addChildKeepZ(overlay);
    }
    save->setTag(kOptionsMenuSaveTag);
    CCMenu* saveMenu = CCMenu::create(save, nullptr);
    // The button's centre sits on the panel's bottom edge, so its lower half stands out below the
    // panel.
    saveMenu->setPosition(CCPoint(centre.x, panelBottom));
    saveMenu->setTouchPriority(kButtonTouchPriority);
    sheet->addChildWithZ(saveMenu, kButtonZ);
    // How far the sheet extends below the middle, counting the half of Save that stands out. A
    // panel 700 high with a button 80 high reaches 390. In a window 750 high the room is 355, so
    // the sheet is scaled to about 0.91; a sheet that fits keeps its full size.
    const float reach = panelSize.height / 2 + save->getContentSize().height / 2;
    const float room = size.height / 2 - kOptionsMenuEdgeMargin;
    if (reach > room && reach > 0) {
        sheet->setScale(room / reach);
    }

    // The hex strips run the full height of both screen edges.
    for (bool left : {false, true}) {
        CCSprite* strip = CCSprite::create("tiles/tiler_hex.png");
        strip->setScaleY(size.height / strip->getContentSize().height);
        strip->setScaleX(kHexStripWidth / strip->getContentSize().width);
        strip->setFlipX(left);
        strip->setAnchorPoint(CCPoint(left ? 0 : 1, 0));
        strip->setPosition(CCPoint(left ? 0 : size.width, 0));
        // The strips hang in the content layer and not in the sheet, so shrinking the sheet leaves
        // them at full height; one depth lower, they stay behind it.
        content->addChildWithZ(strip, kOptionsMenuPanelZ - 1);
    }
}

// Accessors --------------------------------------------------------------------

engine::CCDictionary* KWGOptionsMenu::getOptions() {
    return m_options;
}

void KWGOptionsMenu::setOptions(engine::CCDictionary* options) {
    if (options != nullptr) {
        // The new dictionary is retained before the old one is released: were both the same
        // object, the other order could destroy it in between.
        options->retain();
    }
    if (m_options != nullptr) {
        m_options->release();
    }
    m_options = options;
}

bool KWGOptionsMenu::isNotifyOnBack() {
    return m_notifyOnBack;
}
void KWGOptionsMenu::setNotifyOnBack(bool notify) {
    m_notifyOnBack = notify;
}
KVEOptionsDelegate* KWGOptionsMenu::getOptionsDelegate() {
    return m_delegate;
}
void KWGOptionsMenu::setOptionsDelegate(KVEOptionsDelegate* delegate) {
    // Not retained, so the delegate has to outlive the panel or be cleared before it goes.
    m_delegate = delegate;
}
engine::CCLayer* KWGOptionsMenu::getContentLayer() {
    return m_contentLayer;
}
void KWGOptionsMenu::setContentLayer(engine::CCLayer* layer) {
    m_contentLayer = layer;
}
CCNode* KWGOptionsMenu::getMapTapRow() {
    return m_mapTapRow;
}
void KWGOptionsMenu::setMapTapRow(CCNode* row) {
    m_mapTapRow = row;
}
KVELinearLayerColumns* KWGOptionsMenu::getRowLayout() {
    return m_rowLayout;
}
void KWGOptionsMenu::setRowLayout(KVELinearLayerColumns* layout) {
    m_rowLayout = layout;
}

int KWGOptionsMenu::optionValue(int optionId) {
    auto* option = m_options != nullptr ? static_cast<KVEOptionModel*>(m_options->objectForIntKey(optionId)) : nullptr;
    // A missing entry reads as 0, just like a switch that is off; flipSwitch therefore looks for
    // the entry itself.
    return option != nullptr ? option->getOptionValue() : 0;
}

// Texts ------------------------------------------------------------------------

std::string KWGOptionsMenu::rowText(int optionId) {
    if (const SwitchText* texts = switchText(optionId)) {
        return optionValue(optionId) == 1 ? texts->on : texts->off;
    }
    switch (optionId) {
    case kOptionSfxVolume:
    case kOptionMusicVolume:
        // Stored in tenths: 7 shows as "70% Volume".
        return rowFormat("%d%% Volume", optionValue(optionId) * 10);
    case kOptionFullScreen:
        return settings()->getBoolForKey(kOptionsKeyFullScreen, false) ? "Fullscreen Mode" : "Windowed Mode";
    case kOptionWindowSize:
        return windowSizeName(settings()->getIntegerForKey(kOptionsKeyWindowSize, kWindowSizeDefault));
    case kOptionUiScale:
        return rowFormat("Game Scaling (%d%%)", settings()->getIntegerForKey(kOptionsKeyUiScale, kUiScaleDefault));
    default:
        return "";
    }
}

CCNode* KWGOptionsMenu::rowOfOption(int optionId) {
    auto found = m_rows.find(optionId);
    return found != m_rows.end() ? found->second : nullptr;
}

void KWGOptionsMenu::relabelRow(CCNode* row, int optionId) {
    // An option without a row in this panel comes here as null, so callers need not check the
    // lookup.
    if (row == nullptr) {
        return;
    }
    if (auto* text = dynamic_cast<CCLabelBMFont*>(row->getChildByTag(kOptionsMenuRowLabelTag))) {
        text->setString(rowText(optionId).c_str());
    }
    // The new text may be wider, as "100% Volume" is after "90% Volume". For a row with one
    // picture button this does nothing.
    fitStepperLabel(row);
}

void KWGOptionsMenu::showMessage(const std::string& text) {
    const CCSize size = winSize();
    flashText(text, CCPoint(size.width / 2, kMessageY), kKWGFontBody, this);
    // The flashed label is found again by its tag to give it a wrapping width. It is a child of
    // the panel itself and not of the content layer, so a scale preview does not move or resize
    // it.
    if (auto* shown = dynamic_cast<CCLabelBMFont*>(getChildByTag(kKVEFlashTextTag))) {
        shown->setWidth(size.width / 2);
        shown->setAlignment(engine::kCCTextAlignmentCenter);
    }
}

// Taps -------------------------------------------------------------------------

void KWGOptionsMenu::onOptionButton(CCObject* sender) {
    handleOption(static_cast<CCNode*>(sender)->getTag());
}

void KWGOptionsMenu::handleOption(int tag) {
    const int optionId = std::abs(tag);
    const bool up = tag > 0;
    switch (optionId) {
    case kOptionSfxVolume:
    case kOptionMusicVolume:
        stepVolume(optionId, up);
        break;
    case kOptionTouchScreen:
        // Both are inverted, not set to the same value: with entries for both, a pair at 0 and 1
        // becomes 1 and 0.
        flipSwitch(kOptionTouchScreen);
        flipSwitch(kOptionTapSetsWaypoint);
        relabelRow(getMapTapRow(), kOptionTapSetsWaypoint);
        break;
    case kOptionFullScreen:
        flipFullScreen();
        break;
    case kOptionWindowSize:
        stepWindowSize(up);
        break;
    case kOptionUiScale:
        // A refused scale changes nothing, so it skips the relabelling, the delegate and the
        // sound; stepUiScale has already shown why.
        if (!stepUiScale(up)) {
            return;
        }
        break;
    default:
        // An id that no case and no switch text knows ends here, before anything is stored.
        if (switchText(optionId) == nullptr) {
            return;
        }
        flipSwitch(optionId);
        break;
    }
    // Shared by every accepted change and placed after the storing, because the row text is read
    // back from the stored values. The delegate is told after that too, so it can load the new
    // value. A stepper already at its limit still passes through here.
    relabelRow(rowOfOption(optionId), optionId);
    if (m_delegate != nullptr) {
        m_delegate->optionsChanged();
    }
    playSfx1();
}

void KWGOptionsMenu::flipSwitch(int optionId) {
    // An option with no entry stays off.
    const bool hasEntry = m_options != nullptr && m_options->objectForIntKey(optionId) != nullptr;
    // 0 becomes 1 and any other value becomes 0.
    storeOption(optionId, hasEntry && optionValue(optionId) == 0 ? 1 : 0);
}

void KWGOptionsMenu::stepVolume(int optionId, bool up) {
    const int value = optionValue(optionId) + (up ? 1 : -1);
    // Held within the range: 10 stepped up stays 10, and 1 stepped down stays 1. A missing entry
    // reads as 0 and ends at 1 in either direction.
    storeOption(optionId, value < kVolumeMin ? kVolumeMin : (value > kVolumeMax ? kVolumeMax : value));
}

void KWGOptionsMenu::flipFullScreen() {
    const bool fullScreen = !settings()->getBoolForKey(kOptionsKeyFullScreen, false);
    settings()->setBoolForKey(kOptionsKeyFullScreen, fullScreen);
    // Written out at once, because the new mode is only taken up by the next launch.
    settings()->flush();
    if (CCNode* windowRow = rowOfOption(kOptionWindowSize)) {
        windowRow->setVisible(!fullScreen);
    }
    showMessage(fullScreen ? "Please restart the game to engage fullscreen."
                           : "Please restart the game to engage windowed mode.");
}

void KWGOptionsMenu::stepWindowSize(bool up) {
    const int value = settings()->getIntegerForKey(kOptionsKeyWindowSize, kWindowSizeDefault) + (up ? 1 : -1);
    const int last = kWindowSizeCount - 1;
    // With twelve sizes the value stays within 0 to 11; a step past either end stores the end
    // again.
    settings()->setIntegerForKey(kOptionsKeyWindowSize, value < 0 ? 0 : (value > last ? last : value));
    settings()->flush();
    showMessage("Please restart the game to engage new screen size.");
}

bool KWGOptionsMenu::stepUiScale(bool up) {
    // Whole-number division drops a stored value to the step below before moving: 115 counts as
    // 110, so up gives 120 and down gives 100.
    const int current = settings()->getIntegerForKey(kOptionsKeyUiScale, kUiScaleDefault) / kUiScaleStep * kUiScaleStep;
    int next = 0;
    if (up) {
        // Compared before adding, so the result cannot pass the limit: 240 still goes to 250, and
        // 250 stays there.
        next = current > kUiScaleMax - kUiScaleStep ? kUiScaleMax : current + kUiScaleStep;
    } else {
        next = current < kUiScaleMin + kUiScaleStep ? kUiScaleMin : current - kUiScaleStep;
    }
    const float atLaunch = static_cast<float>(settings()->getIntegerForKey(kOptionsKeyUiScaleAtLaunch, current)) / 100;
    const float scale = static_cast<float>(next) / 100;
    const CCSize size = winSize();
    // The window's design size belongs to the launch scale, so it is converted to the new one. A
    // width of 1280 launched at 100 gives about 1067 at 120, which passes, and about 985 at 130,
    // which is refused. launchKeepsScale then asks the same of the real frame, by the rule the
    // launch applies.
    if (size.width * atLaunch / scale < kSmallestDesignWidth ||
        size.height * atLaunch / scale < kSmallestDesignHeight || !launchKeepsScale(next)) {
        showMessage("Maximum game scale achieved.");
        return false;
    }
    settings()->setIntegerForKey(kOptionsKeyUiScale, next);
    settings()->flush();
    // A preview only: the ratio is the one buildPanel uses, so reopening the panel before a
    // restart shows the same size.
    getContentLayer()->setScale(scale / atLaunch);
    showMessage("Restart the game to engage this new game scale.");
    return true;
}

void KWGOptionsMenu::storeOption(int optionId, int value) {
    if (m_options == nullptr) {
        return;
    }
    // The writer lives for this one call and works on the panel's own dictionary, under the group
    // the values were loaded from.
    PanelOptionWriter writer(m_options);
    writer.setOption(getCoreDb(), optionId, value, kOptionsGroup);
}

// Closing ----------------------------------------------------------------------

void KWGOptionsMenu::onSave(CCObject*) {
    playSfx1();
    // Nothing is left to store here, since each tap has done so; Save always reports to the owner.
    close(true);
}

void KWGOptionsMenu::keyBackClicked() {
    // The owner chooses through setNotifyOnBack whether the back key counts as closing with a
    // report.
    close(m_notifyOnBack);
}

void KWGOptionsMenu::close(bool notifyOwner) {
    // The owner may rebuild itself; this panel stays alive until it is
    // taken off its parent below.
    retain();
    // The owner is told while the panel is still in place, and its answer may already take the
    // panel off its parent.
    if (notifyOwner && m_delegate != nullptr) {
        m_delegate->optionsClosed();
    }
    removeFromParent();
    // This may drop the last reference and destroy the panel, so no member may be touched after
    // it.
    release();
}
