/*
 * Runs the screen where a captain is prepared: name, look, map, faction, difficulty and start
 * options, ending in the launch of a game. init builds the columns from the stored options and the
 * given captain record; the button handlers then change the members that hold the choices and
 * redraw the label, panel or figure concerned. Map, faction and difficulty are picked in a
 * sub-screen laid over this one while the menus underneath are disabled. launchCaptain gathers the
 * choices for KVNewGameLaunch; a refused launch leaves them in place for another try.
 */
#include "game/newgame/KVNewGameProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/newgame/KVNewGameDifficulty.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGameLaunch.h"
#include "game/newgame/KVNewGameStartingCrew.h"
#include "game/map/KVScreens.h"
#include "game/story/KVSpineManager.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMapModel.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/base/CCLog.h"
#include "rules/CharacterNames.h"
#include "rules/DifficultyPresets.h"
#include "rules/GameLabels.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "rules/StorageFailureText.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVECheckbox.h"
#include "ui/widgets/KWGKeyboardInput.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Used for the label and again for placing the rename button; the two must agree or the button
// would sit at the wrong distance from the name.
constexpr float kProfileNameScale = 1.25f;
// fitPreviewUnderTitle finds the title by this tag to learn how high the figure may reach.
constexpr int kProfileTitleTag = 14003;
// Read by buildBottomBar for the bar itself and by buildCheckboxes to keep the second column of
// boxes off the bar.
constexpr float kProfileBottomBarWidth = 532;
// The label panels under the picker buttons: tall enough for their frame
// art and one line of text.
constexpr float kPanelHeight = 36;

// Sub-screens and the keyboard lie above the screen's own parts, whose z goes up to 16, and below
// the hover layer at 1000.
constexpr int kSubScreenZ = 100;
constexpr int kKeyboardZ = 99;
constexpr int kKeyEnter = 13;
// The map chosen at the start, and the one to fall back on when the chosen map no longer exists.
constexpr int kFirstMapId = 1;
constexpr int kLaunchFailedDialog = 1;  // a launch the disk refused, with its cause
const char* const kPanelFont = kKVFontBodySmallBlue;

// Fills a pattern holding a single %s; the result is cut at 511 characters.
std::string formatProfile(const char* pattern, const std::string& value) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, value.c_str());
    return text;
}

std::string difficultyText(int preset) {
    return formatProfile("Playing on %s Difficulty", difficultyName(preset));
}

// A text image laid over one of a button's pictures.
void overlayProfile(engine::CCNode* image, const char* frame, const CCPoint& at) {
    engine::CCSprite* text = engine::CCSprite::createWithSpriteFrameName(frame);
    text->setPosition(at);
    image->addChildWithZ(text, 1);
}

// Turns the left arrow's art into a right arrow. All three state pictures are flipped, or the
// arrow would change direction when pressed; a state without a sprite is skipped.
void mirror(engine::CCMenuItemSprite* item) {
    for (engine::CCNode* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        if (auto* sprite = dynamic_cast<engine::CCSprite*>(image)) {
            sprite->setFlipX(true);
        }
    }
}

// Keeps touches from reaching any layer while a screen is swapped in.
class TouchesHeld {
public:
    // Held as a local, so touches come back on each way out of a handler, early returns included.
    // It does not count: the first one to end turns touches on, so two should not overlap.
    TouchesHeld() { dispatcher()->setDispatchEvents(false); }
    ~TouchesHeld() { dispatcher()->setDispatchEvents(true); }
    // A copy would turn touches back on at its own end, while the first holder was still in use.
    TouchesHeld(const TouchesHeld&) = delete;
    TouchesHeld& operator=(const TouchesHeld&) = delete;

private:
    static engine::CCTouchDispatcher* dispatcher() {
        return engine::CCDirector::sharedDirector()->getTouchDispatcher();
    }
};

// Whether a name has nothing but spaces in it.
bool isBlankCaptainName(const std::string& name) {
    // An empty name counts as blank too, since the search finds nothing in it.
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

KVNewGameProfile* KVNewGameProfile::create(KVEGameNewCharacterModel* captain) {
    auto* screen = new KVNewGameProfile();
    if (screen->init(captain)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

engine::CCNode* KVNewGameProfile::createScreen(KVEGameNewCharacterModel* captain) {
    return create(captain);
}

// Releases the four objects this screen retains. Any of them can still be null when init gave up
// early, for instance on a null captain.
KVNewGameProfile::~KVNewGameProfile() {
    for (engine::CCObject* held :
         {static_cast<engine::CCObject*>(m_captain), static_cast<engine::CCObject*>(m_professionConfig),
          static_cast<engine::CCObject*>(m_mapRow), static_cast<engine::CCObject*>(m_skeletons)}) {
        if (held != nullptr) {
            held->release();
        }
    }
}

// Builds the whole screen in an order the steps depend on: databases and options first, then the
// parts, then the map and faction that write into the panels, and the figure last.
bool KVNewGameProfile::init(KVEGameNewCharacterModel* captain) {
    setTakesKeysWhileShown(true);
    // Without a captain record there is nothing to prepare; create then deletes the screen and
    // returns null.
    if (captain == nullptr || !KVLayer::init()) {
        return false;
    }
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    setScreenSize(win);
    m_skeletons = KVSpineManager::create();
    m_skeletons->retain();
    openDataDb();
    openCoreDb();

    captain->retain();
    m_captain = captain;
    // The record keeps a profession id and the job table is 100 higher: profession 3 is job 103.
    // The row is held because each redraw of the figure reads its weapon from it.
    m_professionConfig = getDataDb()->readJobConfigById(captain->getProfessionId() + 100);
    m_professionConfig->retain();

    // The difficulty, the faction and two of the checkboxes below start from these options, so
    // they are loaded before any part is built.
    loadOptions(getCoreDb(), 0);
    setDifficulty(difficultyPreset(getOption(kOptionLastDifficulty)));

    addCoverBackground(win, this, "tiles/Blue-planet-and-interior.jpg", -1);
    addScreenBorders(win, this);
    // Comes before the builders, as buildTitleAndName already registers a hover with it.
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, 1000);

    buildTitleAndName(win);
    // The look is drawn before its column is built, because the column shows the gender button
    // that fits the look.
    m_looks.drawRandomLook();
    buildLookColumn(win);
    buildPickerColumn(win);
    buildCheckboxes(win);
    buildBottomBar(win);

    // readMap answers a missing map with a row whose id is -1. In that case the map and faction
    // panels keep their invitations to choose, and openFactionList asks for a map first.
    if (getCoreDb()->readMap(kFirstMapId)->getId() != -1) {
        selectMap(kFirstMapId);
        setFaction(getOption(kOptionLastFaction));
    }
    // The lists come before the figure, in the same order as in lookChanged.
    buildLookLists();
    refreshCaptainPreview();
    return true;
}

// Building ------------------------------------------------------------------------

void KVNewGameProfile::buildTitleAndName(const CCSize& win) {
    engine::CCLabelBMFont* title = label("Prepare Your Captain", -1, kKWGFontTitle, 600);
    title->setScale(1.2f);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(win.width / 2, win.height - 20));
    addChild(title, 2, kProfileTitleTag);

    const std::string name = m_captain->getName();
    engine::CCLabelBMFont* nameLabel = label(name.c_str(), kKVProfileNameTag, kKWGFontTitle, win.width / 2);
    nameLabel->setScale(kProfileNameScale);
    nameLabel->setAnchorPoint(CCPoint(0.5f, 0));
    nameLabel->setPosition(CCPoint(win.width / 2, 116));
    addChild(nameLabel, 15, kKVProfileNameTag);
    // The edited name lives apart from the record: currentName, and through it the launch, reads
    // this copy.
    setCaptainName(name);

    const char* renameTitle = "Rename Captain";
    const char* renameText = "You can change the Captain's name at any time after the game starts.";
    m_hoverLayer->addHover(nameLabel, makeHover(renameTitle, renameText, ""));
    engine::CCMenuItemSprite* rename = spriteButtonWithHover(
        "btn_rename_normal", this, menu_selector(KVNewGameProfile::renameCaptain), renameTitle, renameText, "", this);
    engine::CCMenu* menu = engine::CCMenu::create(rename, nullptr);
    menu->setPosition(CCPoint(win.width / 2, 128));
    addChild(menu, 16, kKVProfileRenameMenuTag);
    // Looks up both the label and the menu by tag, so it has to follow the two addChild calls.
    placeRenameButton();
}

// Has to run again whenever the name's text changes, since the button stands beside a label whose
// width follows the text.
void KVNewGameProfile::placeRenameButton() {
    KVNewGameKit::placeRenameBeside(dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVProfileNameTag)),
                                    getChildByTag(kKVProfileRenameMenuTag), kProfileNameScale);
}

void KVNewGameProfile::buildLookColumn(const CCSize& win) {
    const float x = win.width * 4 / 5;
    // Builds one heading with its pair of arrows. Both depths are measured down from the top of
    // the screen, and the menu is returned so that the caller can keep it.
    auto arrows = [&](const char* caption, float labelDepth, float arrowDepth, engine::SEL_MenuHandler left,
                      engine::SEL_MenuHandler right, const std::string& title, const std::string& text) {
        engine::CCSprite* heading = engine::CCSprite::createWithSpriteFrameName(caption);
        heading->setPosition(CCPoint(x, win.height - labelDepth));
        addChildWithZ(heading, 3);
        engine::CCMenuItemSprite* previous = menuButtonWithHover("btn_skin_switch", this, left, title, text, "", this);
        engine::CCMenuItemSprite* next = menuButtonWithHover("btn_skin_switch", this, right, title, text, "", this);
        // Both arrows use the same art, which points one way; the second is flipped.
        mirror(next);
        engine::CCMenu* menu = engine::CCMenu::create(previous, next, nullptr);
        menu->alignItemsHorizontallyWithPadding(40);
        menu->setPosition(CCPoint(x, win.height - arrowDepth));
        addChildWithZ(menu, 3);
        return menu;
    };
    m_faceArrows = arrows("text_label_chooseface.png", 150, 220, menu_selector(KVNewGameProfile::previousFace),
                          menu_selector(KVNewGameProfile::nextFace), "Change Captain Face",
                          "You can change the face at\nany time after the game starts");
    m_uniformArrows = arrows("text_label_chooseskin.png", 300, 370, menu_selector(KVNewGameProfile::previousUniform),
                             menu_selector(KVNewGameProfile::nextUniform), "Change Captain Uniform",
                             "You can change the uniform at\nany time after the game starts");

    // One handler serves both buttons. Each is shown for the gender the captain has now, while its
    // hover names the one a tap switches to.
    const engine::SEL_MenuHandler gender = menu_selector(KVNewGameProfile::switchGender);
    m_maleButton = menuButtonWithHover("btn_gender_male", this, gender, "Change to Female Uniforms",
                                       "Switch the Captain's gender to female", "", this);
    m_femaleButton = menuButtonWithHover("btn_gender_female", this, gender, "Change to Male Uniforms",
                                         "Switch the Captain's gender to male", "", this);
    engine::CCMenu* genderMenu = engine::CCMenu::create(m_maleButton, m_femaleButton, nullptr);
    // The two share one spot and showGenderButton hides one of them. The menu is therefore not
    // aligned, which would pull them apart.
    m_femaleButton->setPosition(m_maleButton->getPosition());
    genderMenu->setPosition(CCPoint(x, win.height - 520));
    addChildWithZ(genderMenu, 3);
    showGenderButton();

    engine::CCMenu* randomize = engine::CCMenu::create(
        spriteButtonWithHover("btn_randomize_name_normal", this, menu_selector(KVNewGameProfile::randomizeName),
                              "Randomize Name", "Try a new randomized name for your captain.", "", this),
        spriteButtonWithHover("btn_randomizeoutfit_normal", this, menu_selector(KVNewGameProfile::randomizeOutfit),
                              "Randomize Outfit", "Try out a new and randomized look for your captain.", "", this),
        nullptr);
    randomize->alignItemsVerticallyWithPadding(10);
    // 670 below the top; a short screen (a phone) lifts the pair until it
    // clears the bottom edge.
    constexpr float kPairHalfHeight = (64 + 10 + 64) / 2.0f;
    constexpr float kEdgeMargin = 10;
    // With half the pair 69 high and a margin of 10, the centre stays at 79 or above: a screen 768
    // high gives 98, one 640 high would give -30 and gets 79.
    randomize->setPosition(CCPoint(x, std::max(win.height - 670, kPairHalfHeight + kEdgeMargin)));
    addChild(randomize, 3, kKVProfileRandomizeMenuTag);
}

// Adds a framed label and returns the label. The tag goes to the label, not the frame, because
// setPanelText looks the text up by it. labelShift moves the text alone and leaves the frame
// centred.
engine::CCLabelBMFont* KVNewGameProfile::addPanel(const std::string& text, int tag, float width, const CCPoint& centre,
                                                  float labelShift) {
    auto* panel = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg8.png");
    panel->setContentSize(CCSize(360, kPanelHeight));
    panel->setPosition(centre);
    addChildWithZ(panel, 4);
    engine::CCLabelBMFont* panelLabel = label(text.c_str(), tag, kPanelFont, width);
    panelLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    panelLabel->setPosition(CCPoint(centre.x + labelShift, centre.y));
    addChild(panelLabel, 5, tag);
    return panelLabel;
}

void KVNewGameProfile::buildPickerColumn(const CCSize& win) {
    const float x = win.width / 5;
    // Each panel tells what the button above it chose. Hung at 250, 395 and
    // 540 below the top, a panel would touch the top of the next button (the
    // buttons are 56 high, 89 apart), so it rises to the middle of the gap
    // under its own button, where the faction's banner clears both buttons.
    constexpr float kPanelRise = 33;
    // The buttons' centres lie 145, 290 and 435 below the top; with the rise of 33 the panels land
    // at 217, 362 and 507, about halfway to the next button.
    const float top = win.height + kPanelRise;
    addPanel("Pick or Create a Galactic Map", kKVProfileMapLabelTag, 330, CCPoint(x, top - 250), 0);
    // The faction's label leaves room for its banner at the panel's left.
    addPanel("Pick Faction after Map", kKVProfileFactionLabelTag, 280, CCPoint(x, top - 395), 30);
    // Banner 0 holds the place until setFaction swaps in the chosen faction's picture.
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(factionBannerImage(0));
    banner->setScale(0.4f);
    // The panel is 360 wide and so begins at x - 180; the banner's centre lies 30 points inside
    // that edge.
    banner->setPosition(CCPoint(x - 150, top - 395));
    addChild(banner, 6, kKVProfileBannerTag);
    // This panel can show its final text at once, because init sets the difficulty before building
    // the column.
    addPanel(difficultyText(getDifficulty()->getPreset()), kKVProfileDifficultyLabelTag, 280, CCPoint(x, top - 540), 0);

    engine::CCMenu* menu = engine::CCMenu::create(
        spriteButtonWithHover(
            "btn_cc_map_normal", this, menu_selector(KVNewGameProfile::openMapList), "Change Map",
            "The map determines the size of the galaxy, the number of quadrants, systems and landing zones that "
            "will be available for you to explore. Larger maps can offer more diverse challenges but can be more "
            "difficult to play.",
            "", this),
        spriteButtonWithHover(
            "btn_cc_faction_normal", this, menu_selector(KVNewGameProfile::openFactionList), "Change Faction",
            "The Captain's Faction determines their first loyalty, starting location and contacts. You will be "
            "free to interact with any of the Factions as you play.",
            "", this),
        spriteButtonWithHover(
            "btn_cc_difficulty_normal", this, menu_selector(KVNewGameProfile::openDifficulty), "Change Game Difficulty",
            "Game difficulty determines the perma-death mode for this play through as well as setting the challenge "
            "levels for combat and travel risk. Experience, profit and ship boosts are also set.",
            "", this),
        nullptr);
    menu->alignItemsVerticallyWithPadding(89);
    menu->setPosition(CCPoint(x - 16, win.height - 290));
    addChild(menu, 10, kKVProfilePickerMenuTag);
}

KVECheckbox* KVNewGameProfile::addCheckbox(const std::string& title, const std::string& description, bool checked,
                                           engine::CCNode* column, float depth, int width) {
    // A box with a description shows it under its title.
    KVECheckbox* box = optionCheckbox(checked, width, this, title, description, "", "", !description.empty());
    // Each box hangs from its depth below the column's top.
    box->setPosition(CCPoint(0, -depth - box->getContentSize().height));
    column->addChildWithZ(box, 0);
    return box;
}

void KVNewGameProfile::buildCheckboxes(const CCSize& win) {
    // The column hangs from 580 points below the top, a box every 80 points.
    // A screen too short for that packs the boxes edge to edge and shrinks
    // the column until it ends above the bottom bar and its buttons. Where
    // that would shrink the boxes past reading (a phone), they stand in two
    // columns of three and two right under the picker column, left of the
    // bottom bar.
    constexpr float kTop = 580;
    constexpr float kBoxHeight = 64;
    // A single column has the room to show the longest caption at full size.
    constexpr float kWideBoxWidth = 470;
    constexpr float kBottomMargin = 90;
    constexpr float kMinScale = 0.6f;
    // Packed, a two-line box's description (it reaches a little below the
    // box) still clears the next caption.
    constexpr float kPackedSpacing = kBoxHeight + 12;
    constexpr float kPairTop = 548;  // under the difficulty panel
    constexpr float kPairGap = 20;
    constexpr float kEdgeMargin = 10;
    // A box at least this wide keeps a description of two lines readable.
    constexpr float kLeastBoxWidth = 300;
    // The window's border bar along the bottom edge, which the boxes clear.
    constexpr float kBottomBorder = 24;
    // The order matters twice: it sets which column and row a box gets, and the members at the end
    // of this method are assigned by index.
    const struct {
        const char* title;
        const char* description;
        bool checked;
    } options[] = {
        {"Luck Booster", "", true},
        {"Captain Starter Pack", "", true},
        {"Hyperwarp Upgrade", "", true},
        {"Manually Assign Talents (advanced)", "Do not train default Talents for starting Crew/Officers",
         getOption(kOptionManualTalents) == 1},
        {"Skip Intro", "Jump directly into the game without any introduction", getOption(kOptionSkipIntro) == 1},
    };
    // Comes out negative on a screen lower than 670. The scale computed from it is then negative
    // too, falls under kMinScale and is replaced in the two-column branch.
    const float room = win.height - kTop - kBottomMargin;
    float spacing = 80;
    float scale = 1;
    int perColumn = 5;
    float widths[5] = {kWideBoxWidth, kWideBoxWidth, kWideBoxWidth, kWideBoxWidth, kWideBoxWidth};
    float secondColumnX = 0;
    CCPoint origin(win.width / 5 - 190, win.height - kTop);
    // A full column needs 4 * 80 + 64 = 384 points, reached at a height of 1054. At 1024 the room
    // is 354, the packed column needs 368 and the scale becomes 0.96.
    if (room < 4 * spacing + kBoxHeight) {
        spacing = kPackedSpacing;
        scale = std::min(1.0f, room / (4 * spacing + kBoxHeight));
    }
    // Reached when the room is under about 221 points, which is a height below 891: at 768 the
    // room is 98 and the scale 0.27.
    if (scale < kMinScale) {
        // Each box as wide as its caption needs, so every caption reads at
        // the one scale of the pair; the first column as wide as its widest.
        // The second column's top box stands above the bottom bar and may
        // reach past its left end; the boxes below it may not.
        perColumn = 3;
        for (int at = 0; at < 5; ++at) widths[at] = std::max(kLeastBoxWidth, captionBoxWidth(options[at].title));
        // The first three boxes form the first column; the widest of them decides where the second
        // one begins.
        secondColumnX = std::max({widths[0], widths[1], widths[2]}) + kPairGap;
        const float barLeft = win.width / 2 - kProfileBottomBarWidth / 2;
        // The taller column has three boxes, 2 * 76 + 64 = 216 points. A height of 768 leaves 768
        // - 548 - 24 = 196, so this limit is 0.91.
        const float high = (win.height - kPairTop - kBottomBorder) / (2 * spacing + kBoxHeight);
        // Only box 4 counts for the second column's width, as box 3 is the top one that may pass
        // the bar's end. On a screen 1366 wide the bar begins at 417; with boxes of 300 the limit
        // is 397 / 620 = 0.64.
        const float wide = (barLeft - 2 * kEdgeMargin) / (secondColumnX + widths[4]);
        // The tighter of the two limits wins, and the boxes are not enlarged past their full size.
        scale = std::min(1.0f, std::min(high, wide));
        origin = CCPoint(kEdgeMargin, win.height - kPairTop);
    }
    engine::CCNode* columns[2];
    // Both columns are made in either layout; with five boxes in the first, the second stays
    // empty.
    for (int c = 0; c < 2; ++c) {
        columns[c] = engine::CCNode::create();
        // The gap is multiplied by the scale here because a node's scale acts on its children, not
        // on its own position.
        columns[c]->setPosition(CCPoint(origin.x + c * secondColumnX * scale, origin.y));
        columns[c]->setScale(scale);
        addChildWithZ(columns[c], 6);
    }
    KVECheckbox* boxes[5] = {};
    for (int at = 0; at < 5; ++at) {
        // With three to a column, box 4 goes to column 1 at depth 1 * 76; with five it goes to
        // column 0, four spacings down.
        boxes[at] =
            addCheckbox(options[at].title, options[at].description, options[at].checked, columns[at / perColumn],
                        static_cast<float>(at % perColumn) * spacing, static_cast<int>(widths[at]));
    }
    m_luckBox = boxes[0];
    m_starterPackBox = boxes[1];
    m_hyperwarpBox = boxes[2];
    m_manualTalentsBox = boxes[3];
    m_skipIntroBox = boxes[4];
}

// Measures the caption with a label that is not added to the screen. A text 237.4 wide gives 238 +
// 60 + 2 = 300. Without a label the answer is 0, which the caller raises to its least width.
float KVNewGameProfile::captionBoxWidth(const char* caption) {
    // The box keeps 60 points for its tick and margins (see KVECheckbox).
    constexpr float kBoxChrome = 60;
    engine::CCLabelBMFont* measure = engine::CCLabelBMFont::create(caption, kKVFontTableTitle);
    return measure != nullptr ? std::ceil(measure->getContentSize().width) + kBoxChrome + 2 : 0;
}

void KVNewGameProfile::buildBottomBar(const CCSize& win) {
    engine::CCMenuItemSprite* back = menuItem("btn_minigameblue2_left", this, menu_selector(KVNewGameProfile::cancel));
    // Normal and pressed pictures each carry their own text image, so the lettering changes
    // together with the button.
    overlayProfile(back->getNormalImage(), "btn_text_cancelblue_normal.png", CCPoint(148, 40));
    overlayProfile(back->getSelectedImage(), "btn_text_cancelblue_pressed.png", CCPoint(148, 40));
    engine::CCMenuItemSprite* launch =
        menuItem("btn_minigameblue2_right", this, menu_selector(KVNewGameProfile::launchCaptain));
    overlayProfile(launch->getNormalImage(), "btn_text_launch_normal.png", CCPoint(72, 40));
    overlayProfile(launch->getSelectedImage(), "btn_text_launch_pressed.png", CCPoint(72, 40));
    launch->attachHover(makeHover("Launch Captain", "Start the game! Good luck, Kelvari.", ""), this);
    engine::CCMenu* menu = engine::CCMenu::create(back, launch, nullptr);
    KVBottomBar::place(this, menu, win.width / 2, kProfileBottomBarWidth, 4, 5, kKWGTagButtonBarMenu);
}

// Panels ----------------------------------------------------------------------------

void KVNewGameProfile::bounce(engine::CCNode* label) {
    // Each hop rises and falls by the same height, so the label ends where it began; the three
    // hops of 9, 6 and 2 points die away.
    auto hop = [](float seconds, float height) {
        return engine::CCSequence::create(
            engine::CCEaseOut::create(engine::CCMoveBy::create(seconds, CCPoint(0, height)), 1),
            engine::CCEaseIn::create(engine::CCMoveBy::create(seconds, CCPoint(0, -height)), 1), nullptr);
    };
    label->runAction(engine::CCSpawn::create(engine::CCFadeIn::create(0.15f),
                                             engine::CCSequence::create(engine::CCDelayTime::create(0.2f), hop(0.2f, 9),
                                                                        hop(0.12f, 6), hop(0.12f, 2), nullptr),
                                             nullptr));
}

// Panels are found by tag, and a tag without a label is passed over. The bounce draws the eye to
// the panel that changed.
void KVNewGameProfile::setPanelText(int tag, const std::string& text) {
    if (auto* panel = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(tag))) {
        panel->setString(text.c_str());
        bounce(panel);
    }
}

// Makes a map the chosen one, but not before its galaxy has been opened successfully. On a missing
// row or a database error the former map, its row and its panel stay as they were.
void KVNewGameProfile::selectMap(int mapId) {
    KVEMapModel* row = getCoreDb()->readMap(mapId);
    if (row->getId() == -1) {
        playSfx24();
        return;
    }
    try {
        // Opened here as a trial and closed again; openFactionList opens the galaxy anew when it
        // needs data from it.
        KWGMapDb map;
        KVGalaxyGenerator(*getCoreDb(), *getDataDb()).openGalaxy(map, row->getId(), row->getMapSeed());
        map.close();
    } catch (const CppSQLite3Exception& error) {
        playSfx24();
        showGalaxyFailure(error);
        return;
    }
    // The new row is retained before the old one is released, so choosing the same row again
    // cannot free it in between.
    row->retain();
    if (m_mapRow != nullptr) {
        m_mapRow->release();
    }
    m_mapRow = row;
    // Set together with m_mapRow, so an id of 1 or more means that there is a row to read the seed
    // from.
    m_mapId = mapId;
    setPanelText(kKVProfileMapLabelTag, formatProfile("Playing on '%s'", row->getName()));
}

void KVNewGameProfile::setFaction(int factionId) {
    m_factionId = factionId;
    if (auto* banner = dynamic_cast<engine::CCSprite*>(getChildByTag(kKVProfileBannerTag))) {
        setSpriteImage(banner, factionBannerImage(factionId), true);
    }
    setPanelText(kKVProfileFactionLabelTag, formatProfile("Starting Loyalty to %s", factionName(factionId)));
}

// Takes the sub-screen's result; the panel names the preset of the new difficulty.
void KVNewGameProfile::applyDifficulty(KVNewGameDifficultyModel* difficulty) {
    setDifficulty(difficulty);
    setPanelText(kKVProfileDifficultyLabelTag, difficultyText(difficulty->getPreset()));
}

// The captain's name ----------------------------------------------------------------

void KVNewGameProfile::setName(const std::string& name) {
    // The stored name changes even if the label is not found. The button is placed last, after the
    // label has its new width.
    setCaptainName(name);
    if (auto* nameLabel = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(kKVProfileNameTag))) {
        nameLabel->setString(name.c_str());
    }
    placeRenameButton();
}

void KVNewGameProfile::renameCaptain(engine::CCObject*) {
    playSfx78();
    // While this is 1, keyReleased ignores keys and closeSubScreen will not leave for the main
    // menu. keyboardClosed sets it back to 0.
    m_keyboardOpen = 1;
    if (KWGKeyboardInput* keyboard = KWGKeyboardInput::create()) {
        // The keyboard works through this screen: it starts from currentName, and onNameEntered
        // brings the text back.
        keyboard->setDelegate(this);
        keyboard->setText(currentName());
        addChildWithZ(keyboard, kKeyboardZ);
    }
}

void KVNewGameProfile::onNameEntered(const std::string& text) {
    setName(text);
}

std::string KVNewGameProfile::currentName() {
    return getCaptainName();
}

void KVNewGameProfile::keyboardClosed() {
    m_keyboardOpen = 0;
}

// Keeps the stored name in step while the text is edited in place; label and rename button follow
// in endNameEditing.
void KVNewGameProfile::onTextEdited() {
    setCaptainName(getEditText());
}

// Ends editing in place. The text is read and stored first, before the frame and cursor are
// removed and the edit is reset with tag -1.
void KVNewGameProfile::endNameEditing() {
    onNameEntered(getEditText());
    removeChildByTag(kKVEEditFrameTag);
    removeChildByTag(kKVECursorLabelTag);
    beginTextEditByTag(-1);
}

void KVNewGameProfile::randomizeName(engine::CCObject*) {
    playSfx78();
    const std::string name = formatProfile("Captain %s", randomFamilyName(-1));
    setName(name);
    // The drawn name also goes into the record, unlike a typed one; the launch takes currentName
    // in both cases.
    m_captain->setName(name);
}

// The look ----------------------------------------------------------------------------

void KVNewGameProfile::buildLookLists() {
    m_looks.buildLookLists();
}

void KVNewGameProfile::showGenderButton() {
    m_maleButton->setVisible(m_looks.isMale());
    m_femaleButton->setVisible(!m_looks.isMale());
}

// For changes that affect which faces and uniforms are offered. The lists are rebuilt before the
// figure is drawn, because the figure takes its ids from m_looks. The arrows only step through
// existing lists and so redraw the figure alone.
void KVNewGameProfile::lookChanged() {
    showGenderButton();
    buildLookLists();
    refreshCaptainPreview();
}

void KVNewGameProfile::switchGender(engine::CCObject*) {
    playSfx78();
    m_looks.switchGender();
    lookChanged();
}

void KVNewGameProfile::randomizeOutfit(engine::CCObject*) {
    playSfx78();
    m_looks.drawRandomLook();
    // Both positions go back to the start before lookChanged rebuilds the lists for the new look.
    m_looks.setFaceIndex(0);
    m_looks.setUniformIndex(0);
    lookChanged();
}

void KVNewGameProfile::previousFace(engine::CCObject*) {
    playSfx78();
    m_looks.previousFace();
    refreshCaptainPreview();
}

void KVNewGameProfile::nextFace(engine::CCObject*) {
    playSfx78();
    m_looks.nextFace();
    refreshCaptainPreview();
}

void KVNewGameProfile::previousUniform(engine::CCObject*) {
    playSfx78();
    m_looks.previousUniform();
    refreshCaptainPreview();
}

void KVNewGameProfile::nextUniform(engine::CCObject*) {
    playSfx78();
    m_looks.nextUniform();
    refreshCaptainPreview();
}

// Replaces the figure and, from the same ids, the appearance that launchCaptain passes on, so the
// game starts with the look shown here. Every change of look has to end in this call.
void KVNewGameProfile::refreshCaptainPreview() {
    // The new figure gets the same tag, so the old one must go first or two would stand on top of
    // each other.
    removeChildByTag(kKVProfileCaptainTag);
    const KVNewGameWeapon weapon = KVNewGameLooks::weaponForProfession(m_professionConfig->getOption7());
    const int uniform = m_looks.getUniformId();
    m_appearance = KVNewGameLooks::appearanceWithProfessionWeapon(
        uniform, m_looks.getFaceId(), m_looks.getAccessoryId(), m_professionConfig->getOption7());
    spine::SkeletonAnimation* captain =
        m_skeletons->createCreatureSkeleton(1, uniform, m_looks.getFaceId(), m_looks.getAccessoryId(), weapon.weaponId,
                                            0, weapon.image, "", weapon.weaponType);
    // Without a skeleton the screen shows no figure, but m_appearance is already up to date and a
    // launch still works from it.
    if (captain == nullptr) {
        return;
    }
    const CCSize win = getContentSize();
    captain->setAnchorPoint(CCPoint(0.5f, 0));
    captain->setPosition(CCPoint(win.width / 2, isCompactLayout(-1) ? 152 : 172));
    // Sets the scale for the screen first; fitPreviewUnderTitle then multiplies whatever scale it
    // finds.
    m_skeletons->scaleAttachment(captain, win, uniform, 1);
    captain->setAnimation(0, weapon.idle, true);
    fitPreviewUnderTitle(captain);
    addChild(captain, 2, kKVProfileCaptainTag);
}

void KVNewGameProfile::fitPreviewUnderTitle(engine::CCNode* captain) {
    // The screen-fit scale leaves a tall figure reaching into the title on a
    // short screen (a phone's): the figure then shrinks, standing where it
    // stood, until it ends below the title.
    constexpr float kTitleClearance = 6;
    engine::CCNode* title = getChildByTag(kProfileTitleTag);
    if (title == nullptr) {
        return;
    }
    captain->update(0);  // the idle pose, measured
    // Title and figure are compared directly because both use the screen's coordinates as its
    // children.
    const float roof = title->boundingBox().getMinY() - kTitleClearance;
    const float base = captain->getPositionY();
    const float top = captain->boundingBox().getMaxY();
    // The second test avoids a zero or negative scale when the title hangs lower than the feet.
    // With feet at 152, roof at 552 and head at 652, the factor is 400 / 500 = 0.8.
    if (top > roof && roof > base) {
        const float shrink = (roof - base) / (top - base);
        captain->setScaleX(captain->getScaleX() * shrink);
        captain->setScaleY(captain->getScaleY() * shrink);
    }
}

// Sub-screens ----------------------------------------------------------------------------

void KVNewGameProfile::showSubScreen(engine::CCLayer* screen) {
    // A screen that could not be made changes nothing, so the menus stay usable.
    if (screen == nullptr) {
        return;
    }
    // Must come before the sub-screen is added: the walk goes through all children and would
    // disable the new screen's menus as well.
    coverOwnMenus(this);
    addChildWithZ(screen, kSubScreenZ);
    m_subScreen = screen;
    m_subScreenOpen = true;
    m_hoverLayer->setCovered(true);
}

// Walks the tree below the node and disables its menus. Only those enabled until now are noted, so
// a menu that was already off stays off afterwards. They are noted without a retain and must not
// be removed while covered.
void KVNewGameProfile::coverOwnMenus(engine::CCNode* node) {
    auto* menu = dynamic_cast<engine::CCMenu*>(node);
    if (menu != nullptr && menu->isEnabled()) {
        menu->setEnabled(false);
        m_coveredMenus.push_back(menu);
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        coverOwnMenus(static_cast<engine::CCNode*>(children->objectAtIndex(i)));
    }
}

void KVNewGameProfile::uncoverOwnMenus() {
    for (engine::CCMenu* menu : m_coveredMenus) {
        menu->setEnabled(true);
    }
    // Emptied so that the next sub-screen starts a fresh list.
    m_coveredMenus.clear();
}

void KVNewGameProfile::openMapList(engine::CCObject*) {
    playSfx1();
    TouchesHeld held;
    showSubScreen(makeSubScreen(KVScreenId::NewGameMapList, m_mapId));
}

void KVNewGameProfile::openFactionList(engine::CCObject*) {
    playSfx1();
    // No map has been chosen yet, and the factions offered depend on the map.
    if (m_mapId < 1) {
        showToast("You must first select or create a map.");
        return;
    }
    TouchesHeld held;
    engine::CCArray* factions = nullptr;
    try {
        KWGMapDb map;
        KVGalaxyGenerator(*getCoreDb(), *getDataDb()).openGalaxy(map, m_mapId, m_mapRow->getMapSeed());
        // Read before the map database is closed; the array is used after it.
        factions = map.readMapFactionsWithHoldings(9);
        map.close();
    } catch (const CppSQLite3Exception& error) {
        playSfx24();
        showGalaxyFailure(error);
        return;
    }
    // Set just while the list screen is being made, since that screen gets this one as its caller
    // and the arguments carry no list. It is cleared at once, as the array is not retained here.
    m_factionChoices = factions;
    // The list is given the faction id less 1: faction 3 is passed as 2.
    engine::CCLayer* list = makeSubScreen(KVScreenId::NewGameFactionList, m_factionId - 1);
    m_factionChoices = nullptr;
    showSubScreen(list);
}

void KVNewGameProfile::openDifficulty(engine::CCObject*) {
    playSfx1();
    TouchesHeld held;
    showSubScreen(makeSubScreen(KVScreenId::NewGameDifficulty, getDifficulty()->getPreset()));
}

// Passes the present choice and this screen as caller. The result is null when what was made is
// not a layer, which showSubScreen accepts.
engine::CCLayer* KVNewGameProfile::makeSubScreen(KVScreenId id, int chosen) {
    KVScreenArgs args;
    args.id = chosen;
    args.caller = this;
    return dynamic_cast<engine::CCLayer*>(KVScreens::make(id, args));
}

void KVNewGameProfile::removeSubScreen() {
    // The sub-screen usually asks for its own removal from one of its
    // handlers, so it must outlive this call.
    m_subScreen->retain();
    // Pairs with the retain above: the screen is let go when the autorelease pool is next emptied,
    // after the running handler has returned.
    m_subScreen->autorelease();
    m_subScreen->removeFromParentAndCleanup(true);
    m_subScreen = nullptr;
    m_subScreenOpen = false;
    m_hoverLayer->setCovered(false);
    uncoverOwnMenus();
    // The chosen map may be gone from the database when a sub-screen closes. The first map then
    // takes its place, so that m_mapRow does not describe a map that no longer exists.
    if (m_mapId != kFirstMapId && getCoreDb()->readMap(m_mapId)->getId() == -1) {
        selectMap(kFirstMapId);
    }
}

// Goes back one step: an open sub-screen closes, otherwise the player leaves for the main menu.
// With the keyboard open and no sub-screen, nothing happens.
void KVNewGameProfile::closeSubScreen() {
    if (m_subScreenOpen && m_subScreen != nullptr) {
        removeSubScreen();
    } else if (m_keyboardOpen == 0) {
        goToMainMenu();
    }
}

// Closes the list and makes a new one, so its rows are read afresh; the null stands for the tapped
// button, which openMapList does not use.
void KVNewGameProfile::reopenMapList() {
    if (m_subScreenOpen && m_subScreen != nullptr) {
        removeSubScreen();
    }
    openMapList(nullptr);
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
}

// Launch ------------------------------------------------------------------------------------

void KVNewGameProfile::showGalaxyFailure(const CppSQLite3Exception& error) {
    // The log gets the database's own message, the player a title and sentence chosen by cause.
    engine::CCLog("The galaxy could not be opened: %s", error.errorMessage());
    const StorageFailureText::Cause cause = StorageFailureText::causeOf(error.errorCode(), true);
    showDialog(kLaunchFailedDialog, "btn_continue", "", "", StorageFailureText::title(cause),
               StorageFailureText::sentence(cause, "the galaxy could not be opened", "choose it again"), "", this);
}

void KVNewGameProfile::assignStartingTraits(int characterId, KVEMapZoneModel* homeZone) {
    // Traits are written into the save database, so without one, or without a home zone, the call
    // does nothing.
    if (m_saveDb != nullptr && homeZone != nullptr) {
        KVNewGameStartingCrew::writeStartingTraits(*m_saveDb, characterId, *homeZone);
    }
}

void KVNewGameProfile::cancel(engine::CCObject* sender) {
    goToMainMenuWithTap(sender);
}

// Checks the name, collects every choice and runs the launch. The steps up to the result leave the
// screen's choices alone, so the player can correct something and tap again.
void KVNewGameProfile::launchCaptain(engine::CCObject*) {
    playSfx1();
    // The keyboard lets the player save an empty name, but a captain without
    // one would show blank on every screen of the game.
    if (isBlankCaptainName(currentName())) {
        showToast(kKVProfileNameMissing);
        return;
    }
    KVNewGameLaunchChoices choices;
    choices.captain = m_captain;
    // The row is passed only along with a valid map id; otherwise the launch receives null and has
    // to deal with it.
    choices.map = m_mapId >= 1 ? m_mapRow : nullptr;
    choices.factionId = m_factionId;
    choices.difficulty = getDifficulty();
    choices.faceId = m_looks.getFaceId();
    choices.uniformId = m_looks.getUniformId();
    choices.accessoryId = m_looks.getAccessoryId();
    // Taken from the last redraw of the figure, not computed again.
    choices.appearance = m_appearance;
    choices.captainName = currentName();
    // A box that was not built counts as unticked.
    choices.boxes.starterPack = m_starterPackBox != nullptr && m_starterPackBox->isChecked();
    choices.boxes.hyperwarp = m_hyperwarpBox != nullptr && m_hyperwarpBox->isChecked();
    choices.boxes.luckBooster = m_luckBox != nullptr && m_luckBox->isChecked();
    choices.boxes.manualTalents = m_manualTalentsBox != nullptr && m_manualTalentsBox->isChecked();
    choices.boxes.skipIntro = m_skipIntroBox != nullptr && m_skipIntroBox->isChecked();
    choices.options = this;
    const KVNewGameLaunch::Result result = KVNewGameLaunch(*getCoreDb(), *getDataDb()).launch(choices);
    if (!result.readyForLoadingScene) {
        // Two kinds of refusal: a message without a title is a short toast, one with a title
        // becomes a dialog. Either way the screen stays open.
        if (result.title.empty()) {
            showToast(result.message);
        } else {
            showDialog(kLaunchFailedDialog, "btn_continue", "", "", result.title, result.message, "", this);
        }
        return;
    }
    // The launched game opens in its loading scene (mode 0: the region map).
    setInputEnabled(false);
    KVScreenArgs args;
    // The loading scene learns by this id which game the launch has just created.
    args.id = result.gameId;
    args.mode = 0;
    args.caller = this;
    KVScreens::open(KVScreenId::LoadingScene, args);
}

// Keys and the stage ----------------------------------------------------------------------

void KVNewGameProfile::keyBackClicked() {
    // The back key therefore closes a sub-screen first, and a second press leaves for the main
    // menu.
    closeSubScreen();
}

void KVNewGameProfile::keyReleased(int keyCode) {
    // Key releases are dropped while the on-screen keyboard is open, so none of them reaches the
    // base layer's handling.
    if (m_keyboardOpen != 0) {
        return;
    }
    // Enter finishes editing in place and is not passed on; the other keys go to the base layer.
    if (isEditing() && keyCode == kKeyEnter) {
        endNameEditing();
        return;
    }
    KVLayer::keyReleased(keyCode);
}
