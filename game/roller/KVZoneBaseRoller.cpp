/*
 * Builds the common screen of a zone's card draw and routes its input. initRoller sets up
 * navigation, layers, layout, panels, HUD, talent grid, buttons, bark box and links in that order,
 * since later steps read what earlier ones stored. The draw button or its hotkey leads to
 * drawCard, and showFollowUpButton then uncovers one of three buttons that lead to proceed. The
 * flag m_overlayOpen ties together openConsult, openLink, overlayClosed and the key handlers, so
 * that hotkeys rest while something lies over the screen.
 */
#include "game/roller/KVZoneBaseRoller.h"

#include <algorithm>
#include <memory>

#include "engine/CCActionFade.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCGLProgram.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccShaders.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/roller/KVLandingSheet.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "ui/lists/KVEGridView.h"

using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

// The panel, overlay and upper values are z orders among the screen's own children: the overlays
// at 100 cover the panel layer at 25 and stay below the upper layer at 102.
constexpr int kRollerPanelZ = 25;
constexpr int kRollerUpperZ = 102;
constexpr int kRollerOverlayZ = 100;
// This one counts inside the panel layer, where the HUD is added, and puts it above the frames and
// menus there at 0 to 3.
constexpr int kRollerHudZ = 23;
// The factors overlay's dim is drawn over the HUD, so it answers taps ahead
// of the HUD's buttons (its links ask at -2050 and after).
constexpr int kRollerOverlayPriority = -2051;
// Equal to the upper layer's z; the bark box is added later, so it draws over that layer.
constexpr int kRollerBarkZ = 102;
constexpr float kRollerFollowUpFade = 0.3f;
// The hotkeys the screen answers besides the draw: the links, the status
// screen and the way back to the map.
constexpr int kRollerShortcutIds[] = {kLinkTravel, kLinkMissions,   kLinkFactions,    kLinkContacts,
                                      kLinkRumors, kLinkAtlas,      kLinkGalacticMap, kLinkCrewManifest,
                                      kLinkCargo,  kLinkShipStatus, kLinkMap};
constexpr int kRollerListMode = 4;  // the lists opened over a zone's screens

// The registry's screen of each link of the roller: its lists, the galactic
// map and the crew manifest; Count where it has none.
KVScreenId rollerScreenOfLink(int linkId) {
    switch (linkId) {
    case kLinkGalacticMap:
        return KVScreenId::GalacticMap;
    case kLinkCrewManifest:
        return KVScreenId::CrewManifest;
    default:
        return listScreenOfLink(linkId);
    }
}

// Anchoring at the lower left makes origin the frame's corner. A caller that wants it centred, as
// the factors box does, sets anchor and position again afterwards.
CCScale9Sprite* rollerFrame(const CCSize& size, const CCPoint& origin, int tag) {
    CCScale9Sprite* frame = KWGInterfaceBuilder::frameWithInsets("textarea_bg6.png", engine::CCRect(210, 155, 5, 5));
    frame->setContentSize(size);
    frame->setAnchorPoint(CCPoint(0, 0));
    frame->setPosition(origin);
    frame->setTag(tag);
    return frame;
}

// Expects a menu from bottomButton, whose single item is child 0. Button and words fade in
// separately because bottomButton cleared the opacity of both, and the words are a sprite of their
// own.
void rollerShowButton(CCMenu* button, engine::CCSprite* text, bool show) {
    auto* item = static_cast<CCMenuItemSprite*>(button->getChildren()->objectAtIndex(0));
    item->setEnabled(show);
    button->setVisible(true);
    if (show) {
        item->runAction(engine::CCFadeIn::create(kRollerFollowUpFade));
        if (text != nullptr) text->runAction(engine::CCFadeIn::create(kRollerFollowUpFade));
    }
}

}  // namespace

KVZoneBaseRoller::KVZoneBaseRoller() = default;

KVZoneBaseRoller::~KVZoneBaseRoller() {
    // Gives back the references that this class retained. The layers, HUD and buttons are held by
    // the node tree as children, so releasing them here as well would drop one reference too many.
    for (engine::CCObject* held :
         {static_cast<engine::CCObject*>(m_logLabels), static_cast<engine::CCObject*>(m_logIcons),
          static_cast<engine::CCObject*>(m_hand), static_cast<engine::CCObject*>(m_selectedTalent),
          static_cast<engine::CCObject*>(m_talents), static_cast<engine::CCObject*>(m_grayscaleShader)}) {
        if (held != nullptr) held->release();
    }
}

void KVZoneBaseRoller::setHand(engine::CCArray* hand) {
    // Retaining the new array before releasing the old one keeps it alive when both are the same
    // object. Null clears the member. setSelectedTalent and setTalents keep the same order for the
    // same reason.
    if (hand != nullptr) hand->retain();
    if (m_hand != nullptr) m_hand->release();
    m_hand = hand;
}

void KVZoneBaseRoller::setSelectedTalent(KVETalentModel* talent) {
    if (talent != nullptr) talent->retain();
    if (m_selectedTalent != nullptr) m_selectedTalent->release();
    m_selectedTalent = talent;
}

void KVZoneBaseRoller::setTalents(engine::CCArray* talents) {
    if (talents != nullptr) talents->retain();
    if (m_talents != nullptr) m_talents->release();
    m_talents = talents;
}

// ---- Building

void KVZoneBaseRoller::initRoller(const std::string& title, const std::string& noTalentsText,
                                  const std::string& buttonTextPrefix, int headerReputation, int headerDanger,
                                  int headerFaction) {
    // The cast yields null if the region map is of another type. The screen is then built without
    // HUD, links, bark box and shortcut names, which is why later code tests m_map or m_hud before
    // use.
    m_map = dynamic_cast<KVRegionMap*>(getRegionMap());
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    // Both sheets have to be in the frame cache before the build steps below create sprites by
    // frame name.
    frames->addSpriteFramesWithFileOnFirstUse(kKVLandingSheet);
    frames->addSpriteFramesWithFileOnFirstUse(kKVCardSheet);
    std::map<int, std::string> keys = hotkeyTexts();
    addFloatingNav(keys, true, true, m_map != nullptr && m_map->isOrbitOpen(),
                   menu_selector(KVZoneBaseRoller::onStatusButton), menu_selector(KVLayer::navigateBackWithTap),
                   menu_selector(KVZoneBaseRoller::onReturnToOrbit));
    m_panelLayer = engine::CCLayer::create();
    addChildWithZ(m_panelLayer, kRollerPanelZ);
    m_upperLayer = engine::CCLayer::create();
    addChildWithZ(m_upperLayer, kRollerUpperZ);
    // Arrays from create are autoreleased, so without the retain they would be gone after the
    // current frame while addLogEntry still fills them.
    m_logLabels = engine::CCArray::create();
    m_logLabels->retain();
    m_logIcons = engine::CCArray::create();
    m_logIcons->retain();
    // Must come before the panels, buttons and log lines, as they take their origins and widths
    // from m_layout.
    computeLayout();
    buildShader();
    buildPanels();
    buildHud(title, headerReputation, headerDanger, headerFaction);
    // The talent state is reset to an empty list and no selection before the grid is built over
    // it.
    setTalents(engine::CCArray::create());
    m_talentCount = 0;
    m_selectedTalentIndex = -1;
    buildTalentGrid(noTalentsText);
    buildBottomButtons(buttonTextPrefix);
    if (m_map != nullptr) {
        m_barkBox = KVBarkBox::create(m_consultTopic, m_map);
    }
    if (m_barkBox != nullptr) {
        m_barkBox->setOverlayDelegate(this);
        addChildWithZ(m_barkBox, kRollerBarkZ);
    }
    // Comes after buildHud because the links menu belongs to the HUD; with no HUD the call does
    // nothing.
    buildLinks();
}

void KVZoneBaseRoller::computeLayout() {
    const CCSize size = getContentSize();
    m_layout =
        KVRollerLayout::compute(static_cast<int>(size.width), static_cast<int>(size.height), isCompactLayout(15));
}

engine::CCPoint KVZoneBaseRoller::cardPosition(int index) {
    return m_layout.cardPosition(index, static_cast<int>(getContentSize().height), isCompactLayout(15));
}

std::map<int, std::string> KVZoneBaseRoller::hotkeyTexts() {
    std::map<int, std::string> texts;
    // Without a map every listed option still gets an entry, an empty string, so a lookup by
    // option finds a key either way.
    for (int option : kRollerShortcutIds) {
        texts[option] = m_map != nullptr ? m_map->shortcutName(option) : std::string();
    }
    return texts;
}

void KVZoneBaseRoller::buildShader() {
    unsigned long length = 0;
    // getFileData hands over an array allocated with new[], and the unique_ptr frees it on every
    // way out.
    std::unique_ptr<unsigned char[]> source(
        engine::CCFileUtils::sharedFileUtils()->getFileData("shaders/shader_frag_grayscale.vsh", "rb", &length));
    if (source == nullptr || length == 0) {
        return;  // unusable talents then show in colour, dimmed
    }
    // The length is passed explicitly because file data need not end in a zero byte; c_str then
    // supplies the terminator that the shader compiler call relies on.
    const std::string fragment(reinterpret_cast<const char*>(source.get()), length);
    engine::CCGLProgram* program = engine::CCGLProgram::create();
    if (!program->initWithVertexShaderByteArray(engine::ccPositionTextureColorVertexSource, fragment.c_str())) {
        return;
    }
    // Attribute bindings take effect when the program is linked, so they must precede link.
    // Uniform locations exist only after it, which puts updateUniforms last.
    program->addAttribute(engine::kCCAttributeNamePosition, engine::kCCVertexAttrib_Position);
    program->addAttribute(engine::kCCAttributeNameColor, engine::kCCVertexAttrib_Color);
    program->addAttribute(engine::kCCAttributeNameTexCoord, engine::kCCVertexAttrib_TexCoords);
    if (!program->link()) {
        return;
    }
    program->updateUniforms();
    // Only a program that compiled and linked is retained and stored. One that failed earlier is
    // left to the autorelease pool and the member is not set.
    program->retain();
    m_grayscaleShader = program;
}

void KVZoneBaseRoller::buildPanels() {
    const CCSize size = getContentSize();
    CCScale9Sprite* backdrop = CCScale9Sprite::createWithSpriteFrameName("block2.png");
    backdrop->setContentSize(size);
    backdrop->setAnchorPoint(CCPoint(0, 0));
    backdrop->setPosition(CCPoint(0, 0));
    // At 178 of 255, about 70 percent, whatever is drawn behind the screen shows through a little.
    backdrop->setOpacity(178);
    addChildWithZ(backdrop, 0);
    if (isCompactLayout(15)) {
        buildCompactPanels();
    } else {
        buildWidePanels();
    }
}

void KVZoneBaseRoller::buildCompactPanels() {
    const CCSize size = getContentSize();
    const CCPoint left = m_layout.leftPanelOrigin;
    const CCSize panel = m_layout.panelSize;
    CCSprite* footer = CCSprite::createWithSpriteFrameName("ui_minigame_footer.png");
    footer->setAnchorPoint(CCPoint(0, 0));
    footer->setPosition(left);
    footer->setTag(kKVRollerFooterTag);
    m_panelLayer->addChildWithZ(footer, 1);
    // The frame begins where the footer ends and takes the rest of the double panel width plus
    // 108. With a panel 400 wide and a footer of 300 that is 800 - 300 + 108 = 608.
    const float footerWidth = footer->getContentSize().width;
    m_panelLayer->addChildWithZ(rollerFrame(CCSize(2 * panel.width - footerWidth + 108, panel.height),
                                            CCPoint(left.x + footerWidth, left.y), kKVRollerLeftFrameTag),
                                0);
    CCMenuItemSprite* info =
        menuButtonWithHover("btn_combatinfo", this, menu_selector(KVZoneBaseRoller::showSelectedTalentInfo),
                            "Talent Info", "Show full details for selected Talent", "", this);
    info->setPosition(CCPoint(left.x + 144, left.y + 74));
    CCMenuItemSprite* factors = menuButtonWithHover(
        "btn_riskreward", this, menu_selector(KVZoneBaseRoller::toggleFactorsOverlay), "Risk and Reward Factors",
        "Show full details about risk and reward factors determining the deck composition for this location", "", this);
    factors->setPosition(CCPoint(left.x + 67, left.y + 144));
    CCMenu* menu = CCMenu::create(info, factors, nullptr);
    // A CCMenu starts at the centre of the window. Moving it to the origin lets the button
    // positions above be read as panel layer coordinates.
    menu->setPosition(CCPoint(0, 0));
    m_panelLayer->addChildWithZ(menu, 3);

    // Built in the compact layout alone, which is why toggleFactorsOverlay checks for null. It
    // starts hidden, and the factors button and the dim both flip it.
    m_factorsOverlay = engine::CCLayer::create();
    m_factorsOverlay->setVisible(false);
    // The dim is itself a menu item stretched over the whole screen, so a tap on it runs the
    // toggle and closes the overlay.
    CCMenuItemSprite* dim =
        menuItemFromFrame("block", this, menu_selector(KVZoneBaseRoller::toggleFactorsOverlay), -1, true);
    // A frame 64 wide on a screen 1024 wide is scaled by 16. Dividing by at least 1 guards against
    // a frame of zero width.
    dim->setScaleX(size.width / std::max(dim->getContentSize().width, 1.0f));
    dim->setScaleY(size.height / std::max(dim->getContentSize().height, 1.0f));
    dim->setOpacity(225);
    CCMenu* dimMenu = CCMenu::create(dim, nullptr);
    dimMenu->setPosition(CCPoint(size.width / 2, size.height / 2));
    dimMenu->setTouchPriority(kRollerOverlayPriority);
    m_factorsOverlay->addChildWithZ(dimMenu, 0);
    CCScale9Sprite* box = rollerFrame(CCSize(896, 472), CCPoint(0, 0), -1);
    box->setAnchorPoint(CCPoint(0.5f, 0.5f));
    box->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_factorsOverlay->addChildWithZ(box, 1);
    addChildWithZ(m_factorsOverlay, kRollerOverlayZ);
}

void KVZoneBaseRoller::buildWidePanels() {
    const CCSize size = getContentSize();
    const CCPoint left = m_layout.leftPanelOrigin;
    const CCSize panel = m_layout.panelSize;
    CCSprite* box = CCSprite::createWithSpriteFrameName("ui_hanging_centerbox.png");
    box->setAnchorPoint(CCPoint(0.5f, 1));
    // The top edge is the anchor, so the box hangs from 20 below the panels' top, and the info
    // button sits 124 below that top.
    box->setPosition(CCPoint(size.width / 2, left.y + panel.height - 20));
    // The same tag as the compact footer, so a lookup by tag finds the middle piece in either
    // layout.
    box->setTag(kKVRollerFooterTag);
    m_panelLayer->addChildWithZ(box, 1);
    CCMenuItemSprite* info =
        menuButtonWithHover("btn_combatinfo", this, menu_selector(KVZoneBaseRoller::showSelectedTalentInfo),
                            "Talent Info", "Show full details for selected Talent", "", this);
    info->setPosition(CCPoint(size.width / 2, left.y + panel.height - 124));
    CCMenu* menu = CCMenu::create(info, nullptr);
    menu->setPosition(CCPoint(0, 0));
    m_panelLayer->addChildWithZ(menu, 3);
    m_panelLayer->addChildWithZ(rollerFrame(panel, left, kKVRollerLeftFrameTag), 0);
    m_panelLayer->addChildWithZ(rollerFrame(panel, m_layout.rightPanelOrigin, kKVRollerRightFrameTag), 0);
}

void KVZoneBaseRoller::buildHud(const std::string& title, int reputation, int danger, int faction) {
    if (m_map == nullptr) return;
    m_hud = KVRegionMapHudEverywhere::create();
    if (m_hud == nullptr) return;
    m_hud->setRegionMap(m_map);
    const int turn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
    const int money = getGameData() != nullptr ? getGameData()->getMoney() : 0;
    // The status bar is laid out from the header's width, so the header is built first and its
    // width kept. Turn and money read 0 when there is no game data.
    m_headerWidth = m_hud->buildHeader(m_consultTopic, title, turn, reputation, danger, faction);
    m_hud->buildStatusBar(m_headerWidth);
    m_hud->buildCreditTray(0, money);
    m_panelLayer->addChildWithZ(m_hud, kRollerHudZ);
    m_hud->refreshAll();
}

void KVZoneBaseRoller::buildBottomButtons(const std::string& buttonTextPrefix) {
    // Receives the text sprites that need no later fade. The draw button starts visible, and the
    // other buttons keep just the words they have to show again.
    engine::CCSprite* ignored = nullptr;
    m_drawButton = bottomButton(buttonTextPrefix + "_normal.png", buttonTextPrefix + "_pressed.png", "Draw Card",
                                "Pick one of the five result cards without using a Talent to change the odds",
                                menu_selector(KVZoneBaseRoller::drawCard), 2, &ignored, &ignored);
    m_repeatButton =
        bottomButton("btn_text_repeat_normal.png", "btn_text_repeat_pressed.png", "Repeat", "Draw a new set of 5 cards",
                     menu_selector(KVZoneBaseRoller::proceed), 1, &m_repeatButtonText, &m_repeatButtonPressedText);
    m_fightButton = bottomButton("btn_text_fight_normal.png", "btn_text_fight_pressed.png", "Start Fight",
                                 "An unavoidable battle awaits us -- prepare for combat!",
                                 menu_selector(KVZoneBaseRoller::proceed), 1, &m_fightButtonText, &ignored);
    m_missionButton = bottomButton("btn_text_mission_normal.png", "btn_text_mission_pressed.png", "Mission Success",
                                   "Proceed to next step of mission", menu_selector(KVZoneBaseRoller::proceed), 1,
                                   &m_missionButtonText, &ignored);
}

CCMenu* KVZoneBaseRoller::bottomButton(const std::string& normalText, const std::string& pressedText, const char* title,
                                       const char* text, engine::SEL_MenuHandler selector, int z,
                                       CCSprite** normalTextOut, CCSprite** pressedTextOut) {
    // The four buttons carry the same shortcut name because keyReleased uses that one key to draw
    // and afterwards to proceed.
    const std::string key = m_map != nullptr ? m_map->shortcutName(kKVRollerDrawHotkey) : std::string();
    CCMenuItemSprite* item = menuButtonWithHover("btn_minigame", this, selector, title, text, key, this);
    CCSprite* normal = CCSprite::createWithSpriteFrameName(normalText.c_str());
    CCSprite* pressed = CCSprite::createWithSpriteFrameName(pressedText.c_str());
    for (CCSprite* words : {normal, pressed}) {
        if (words != nullptr) words->setPosition(CCPoint(148, 40));
    }
    // The words hang on the normal and the selected image, so they switch together with the
    // button's pressed state.
    if (normal != nullptr) item->getNormalImage()->addChildWithZ(normal, 1);
    if (pressed != nullptr) item->getSelectedImage()->addChildWithZ(pressed, 1);
    *normalTextOut = normal;
    *pressedTextOut = pressed;
    CCMenu* menu = CCMenu::create(item, nullptr);
    const CCPoint left = m_layout.leftPanelOrigin;
    // The four menus share this spot; the z order alone puts "Draw Card" at 2 above the three
    // follow-up buttons at 1.
    menu->setPosition(CCPoint(getContentSize().width / 2, left.y + m_layout.panelSize.height - 8));
    m_panelLayer->addChildWithZ(menu, z);
    // The z value doubles as the mark of a follow-up button, so giving another button z 1 would
    // also make it start invisible and disabled.
    if (z == 1) {
        // The follow-up buttons wait, clear and dead, under "Draw Card".
        item->setOpacity(0);
        if (normal != nullptr) normal->setOpacity(0);
        item->setEnabled(false);
    }
    return menu;
}

void KVZoneBaseRoller::showFollowUpButton() {
    m_drawButton->setVisible(false);
    // An id of -1 means none is waiting. Combat wins over a mission step: with both ids set, the
    // fight button is the one shown. Repeat is left for when neither is set. Hiding the draw
    // button first clears the shared spot.
    if (m_pendingCombatId != -1) {
        rollerShowButton(m_fightButton, m_fightButtonText, true);
    } else if (m_successStepId != -1) {
        rollerShowButton(m_missionButton, m_missionButtonText, true);
    } else {
        rollerShowButton(m_repeatButton, m_repeatButtonText, true);
    }
}

void KVZoneBaseRoller::buildLinks() {
    if (m_hud == nullptr) return;
    m_hud->buildLinksMenu(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          menu_selector(KVZoneBaseRoller::openConsult), m_missionStepWaiting, hotkeyTexts(), this);
}

// ---- The result log and overlays

void KVZoneBaseRoller::addLogEntry(const std::string& text, const std::string& iconFrame, const std::string& font) {
    // A line without an icon (a Skill Save's roll, neither good nor bad)
    // keeps an empty place in the icons, which run beside the lines.
    CCSprite* icon = iconFrame.empty() ? CCSprite::create() : CCSprite::createWithSpriteFrameName(iconFrame.c_str());
    // If the named frame gives no sprite, the good-event icon stands in, so that icons and labels
    // keep matching indexes.
    if (icon == nullptr) icon = CCSprite::createWithSpriteFrameName("icon_event_good.png");
    if (icon != nullptr) {
        // Wide icons shrink to 50 and small ones keep their size: 100 wide gives 0.5, 40 wide
        // gives 1. The empty sprite, 0 wide, is measured as 1 and also ends at 1.
        icon->setScale(std::min(50.0f / std::max(icon->getContentSize().width, 1.0f), 1.0f));
        m_logIcons->addObject(icon);
    }
    m_logLabels->addObject(label(text.c_str(), -1, font.c_str(), m_layout.panelSize.width - 96));
}

void KVZoneBaseRoller::toggleFactorsOverlay(engine::CCObject*) {
    if (m_factorsOverlay != nullptr) m_factorsOverlay->setVisible(!m_factorsOverlay->isVisible());
}

void KVZoneBaseRoller::openConsult(engine::CCObject*) {
    if (m_hud != nullptr && m_hud->isLinksPanelOpen()) m_hud->toggleLinksPanel();
    // Leaving before the flag is set matters: with m_overlayOpen true and nothing on screen, the
    // hotkeys would be dead.
    if (m_barkBox == nullptr) return;
    m_barkBox->showTopic(m_consultTopic);
    m_overlayOpen = true;
}

void KVZoneBaseRoller::overlayClosed() {
    // Makes a repeated call harmless, since the parts below are restored once per opened overlay.
    // After a consult they were not hidden by this class, and showing them again changes nothing.
    if (!m_overlayOpen) return;
    m_overlayOpen = false;
    for (CCNode* part :
         {static_cast<CCNode*>(m_hud), static_cast<CCNode*>(m_panelLayer), static_cast<CCNode*>(m_upperLayer)}) {
        if (part != nullptr) part->setVisible(true);
    }
    showFloatingNav();
}

void KVZoneBaseRoller::overlayChanged() {
    if (m_hud != nullptr) m_hud->refreshAll();
}

void KVZoneBaseRoller::onStatusButton(engine::CCObject*) {
    if (m_map != nullptr) m_map->openStatusScreen();
}

void KVZoneBaseRoller::onReturnToOrbit(engine::CCObject* sender) {
    playSfx1();
    returnToOrbitScene(sender);
}

// ---- Input

void KVZoneBaseRoller::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Also undoes openLink, which switches input off before it opens the galactic map or the crew
    // manifest, so the screen answers again on return.
    setInputEnabled(true);
    if (m_hud != nullptr) {
        // Marking the title dirty has to precede the refresh for this same refresh to take it into
        // account.
        m_hud->setTitleDirty(true);
        m_hud->refreshAll();
    }
}

void KVZoneBaseRoller::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    // Keys are switched off as soon as the exit starts, so a press during the transition no longer
    // reaches the screen being left.
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

void KVZoneBaseRoller::keyBackClicked() {
    // With an overlay open, the back key ends the overlay state and stays on this screen;
    // navigation back happens on a press with none open.
    if (m_overlayOpen) {
        overlayClosed();
        return;
    }
    navigateBack(false);
}

void KVZoneBaseRoller::keyReleased(int keyCode) {
    if (m_overlayOpen) return;
    KVLayer::keyReleased(keyCode);
    // Without a map the hotkey is 0. The status case below uses m_map untested, so it relies on no
    // link id being 0.
    const int hotkey = m_map != nullptr ? m_map->shortcutOption(keyCode) : 0;
    switch (hotkey) {
    case kKVRollerDrawHotkey:
        // One key serves both stages: the first press draws, a later one proceeds. m_proceeding
        // stops further presses from starting the follow-up a second time.
        if (!m_cardDrawn) {
            drawCard(this);
        } else if (!m_proceeding) {
            proceed(this);
        }
        break;
    case kLinkCargo:
        if (m_hud != nullptr) m_hud->openCargoList();
        break;
    case kLinkShipStatus:
        m_map->openStatusScreen();
        break;
    case kLinkMap:
        returnToRootScene(this);
        break;
    default:
        // Keys that belong to no link end here too; openLink ignores an id without a screen.
        openLink(hotkey);
        break;
    }
}

void KVZoneBaseRoller::openLink(int linkId) {
    const KVScreenId id = rollerScreenOfLink(linkId);
    if (id == KVScreenId::Count || m_map == nullptr) {
        return;
    }
    KVScreenArgs args;
    args.regionMap = m_map;
    // With no current quadrant the screen is opened with id -1.
    args.id = m_map->getCurrentQuadrant() != nullptr ? m_map->getCurrentQuadrant()->getId() : -1;
    args.mode = kRollerListMode;
    args.caller = this;
    if (id == KVScreenId::GalacticMap || id == KVScreenId::CrewManifest) {
        // These two are opened through KVScreens::open, not laid over this screen, so
        // m_overlayOpen stays as it is. Input goes off first, which keeps a second tap from
        // opening them twice.
        setInputEnabled(false);
        KVScreens::open(id, args);
        return;
    }
    // The lists lie over the screen and tell it when they close.
    engine::CCNode* list = KVScreens::make(id, args);
    // Checked before anything is hidden, so a list that could not be made leaves the screen
    // visible and its hotkeys working.
    if (list == nullptr) {
        return;
    }
    // The list is added to the screen itself. Under one of the layers hidden next it would
    // disappear along with them.
    addChildWithZ(list, kRollerOverlayZ);
    for (CCNode* part :
         {static_cast<CCNode*>(m_hud), static_cast<CCNode*>(m_panelLayer), static_cast<CCNode*>(m_upperLayer)}) {
        if (part != nullptr) part->setVisible(false);
    }
    // From here keyReleased ignores hotkeys, and overlayClosed will accept the call that brings
    // the hidden parts back.
    m_overlayOpen = true;
}
