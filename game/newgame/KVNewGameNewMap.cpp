/*
 * Lets the player choose a quadrant count and a density with arrows, or paste a seed, and turns
 * the choice into a stored galaxy. init reads the saved options, builds the labels and the
 * generator box, and only then writes the settings into them; the handlers change a member first
 * and refresh its texts after. A pasted seed overwrites the settings and is kept in m_seed, and a
 * tap on an arrow clears it again. So saveMap works either from the seed or from the settings with
 * a newly drawn number. Both ways store the settings as options, pass the map id to the delegate
 * and leave the screen.
 */
#include "game/newgame/KVNewGameNewMap.h"

#include <cstdio>

#include "db/KVEOptionDefaults.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "game/galaxy/KVGalaxySeed.h"
#include "game/newgame/KVNewGameProfileDelegate.h"
#include "platform/GameAudio.h"
#include "platform/NativeInterface.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/widgets/KVECheckbox.h"
#include "ui/widgets/KWGKeyboardInput.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

const int kMapNameTag = 800;
const int kRenameTag = 502;
const int kBottomMenuTag = 9972;
const int kSeedLabelTag = 99675;
const int kQuadrantLabelTag = 515;
const int kDensityLabelTag = 516;
const int kSizeDescriptionTag = 517;
const int kDensityDescriptionTag = 518;
const int kEnterKey = 13;
const float kNewMapBottomBarWidth = 532;

// The arrows stop at 12 under either generator, while the upper limit depends on the generator
// box: 40 for version 1, 70 for version 2.
const int kFewestQuadrants = 12;
const int kMostQuadrantsV1 = 40;
const char* const kNewMapV2Caption = "Use v2 Map Generator";
const char* const kNewMapV1Caption = "Use v1 Map Generator";
const int kMostQuadrantsV2 = 70;
// The seed check accepts densities 2 to 14 only: the arrows never leave that
// range, so every galaxy made here can be pasted back as a seed.
const int kDensest = 2;
const int kSparsest = 14;
// From an even density the steps stay even, as from 4 to 2 or 6. From an odd one the arrows stop
// at 3 and 13, since 1 and 15 would leave the range.
const int kDensityStep = 2;
// Shorter seeds cannot name a galaxy; Save Map passes them over.
const size_t kShortestSeed = 17;

// Display text only: it goes into the label while m_seed stays empty, so Save Map still works from
// the settings.
const char* kSeedPlaceholder = "kv-v01-~?-????????";
const char* kNoteFont = kKVFontBodySmallBlue;
const char* kSeedFont = kKVFontTableTitle;
const float kNoteWidth = 330;
// An arrow row: arrows 64 wide 130 either side of the value, the next row
// 150 lower, its description hanging 30 below the value.
const float kArrowRowStep = 150;
// The arrows' inner edges lie 130 - 32 = 98 from the centre, which leaves 196 between them; less
// 16 of margin that is 180.
const float kArrowRowValueRoom = 2 * (130 - 32) - 16;
// Of the 150 between rows, 30 go to the drop below the value, 32 to the next row's arrows and 8 to
// a margin, which leaves 80.
const float kArrowRowNoteRoom = kArrowRowStep - 30 - 32 - 8;

// The first limit that holds decides, so a bound belongs to the smaller class: 19 is still few, 20
// is moderate, and 46 upwards gets the last text. The arrows reach that one only with version 2.
const char* sizeDescription(int count) {
    if (count <= 19) {
        return "Galaxies with few quadrants can be less forgiving and the Factions you ally with will hold less "
               "territory overall.";
    }
    if (count <= 28) {
        return "Moderate-sized galaxies have the best balance between the Factions and can be easier to play.";
    }
    if (count <= 35) {
        return "Large-sized galaxies can lead to longer travel requirements and multiple-jump missions, but can be "
               "rewarding in size and scope.";
    }
    if (count <= 45) {
        return "Galaxies with a huge number of quadrants are huge and unforgiving, at times leaving large swathes of "
               "territory dangerous, wild, or in the hands of your enemies.";
    }
    return "Galaxies with the maximum number of quadrants are vast and can be difficult to navigate. Some "
           "interstellar journeys may take years in-game to complete.";
}

// Null for a density without a text of its own (the label keeps its text).
const char* densityDescription(int density) {
    // The scale runs backwards: a smaller number is a denser galaxy. Odd values have cases too,
    // though the arrows never reach them from an even density.
    switch (density) {
    case 2:
    case 3:
        return "Maximum density galaxies feature tightly interlinked quadrants and fewer backwater places or "
               "separated clusters.";
    case 4:
        return "Packed galaxies feature tightly linked clusters of quadrants with the occasional longer corridor "
               "between them.";
    case 5:
    case 6:
        return "Standard density galaxies feature the best mix of clusters, alternate routes, and isolated "
               "quadrants.";
    case 7:
    case 8:
        return "Scattered galaxies feature small pockets of linked quadrants with longer stretches of travel in "
               "between.";
    case 9:
    case 10:
        return "Sparse galaxies can be difficult to play because they are spread out with only a few clusters of "
               "quadrants and more long corridors and isolated quadrants.";
    case 11:
    case 12:
        return "Very sparse galaxies can be difficult to play because they are spread so thin, with very limited "
               "clusters of quadrants and more long corridors and isolated quadrants.";
    case 13:
    case 14:
        return "Minimum density galaxies can be difficult to play because they are very spread out with rare "
               "clusters of quadrants, many long routes and isolated space.";
    default:
        return nullptr;
    }
}

// A button whose two states carry a text picture over the shared frame.
engine::CCMenuItemSprite* textButton(KWGInterfaceBuilder& builder, const char* prefix, const char* textPrefix,
                                     engine::CCObject* target, engine::SEL_MenuHandler selector) {
    engine::CCMenuItemSprite* item = builder.menuItem(prefix, target, selector);
    const std::string text(textPrefix);
    // The frame names grow from textPrefix: "btn_text_savemap" gives "btn_text_savemap_normal.png"
    // and "btn_text_savemap_pressed.png".
    const std::pair<CCNode*, std::string> states[] = {{item->getNormalImage(), text + "_normal.png"},
                                                      {item->getSelectedImage(), text + "_pressed.png"}};
    for (const auto& state : states) {
        // A state without an image has nothing to carry the text, so it is passed over.
        if (state.first == nullptr) {
            continue;
        }
        engine::CCSprite* overlayNewMap = engine::CCSprite::createWithSpriteFrameName(state.second.c_str());
        const CCSize size = state.first->getContentSize();
        // A child is placed from its parent's lower left corner, so half the frame's size centres
        // the text on it.
        overlayNewMap->setPosition(CCPoint(size.width / 2, size.height / 2));
        state.first->addChildKeepZ(overlayNewMap);
    }
    return item;
}

}  // namespace

// The screen comes back autoreleased, so the caller has to put it on the stage or retain it before
// the pool is drained. A failed init gives null.
KVNewGameNewMap* KVNewGameNewMap::create() {
    auto* screen = new KVNewGameNewMap();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// Nothing to release by hand: the labels and the box belong to the node tree, and the delegate is
// not retained.
KVNewGameNewMap::~KVNewGameNewMap() = default;

bool KVNewGameNewMap::init() {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    // The core database supplies the options and the map count below, and the generator is later
    // handed both databases, so they are opened before anything else is built.
    openCoreDb();
    openDataDb();
    loadOptions(getCoreDb(), 0);
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    // buildPanel reads this size back as the window's, so it has to be set before that call.
    setContentSize(win);
    setScreenSize(win);

    addCoverBackground(win, this, "tiles/Blue-planet-and-interior.jpg", -1);
    addScreenBorders(win, this);

    CCLabelBMFont* title = label("Create New Galaxy Or Enter Seed", -1, kKWGFontTitle, 600);
    title->setScale(1.2f);
    // Where it wraps, both lines stand centred under each other.
    title->setAlignment(engine::kCCTextAlignmentCenter);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(win.width / 2, win.height - 41));
    addChildWithZ(title, 2);

    char name[32];
    // The suggested name carries the present number of maps: with 4 counted it reads "Map 4". The
    // player can replace it through renameMap.
    std::snprintf(name, sizeof name, "Map %d", getCoreDb()->countMaps());
    m_mapName = name;
    m_mapNameLabel = label(m_mapName.c_str(), kMapNameTag, kKWGFontTitle, 0);
    m_mapNameLabel->setScale(1.25f);
    m_mapNameLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_mapNameLabel->setPosition(CCPoint(win.width / 2, 150));
    addChildWithZ(m_mapNameLabel, 2);
    engine::CCMenuItemSprite* rename =
        menuItemFromFrame("btn_rename_normal.png", this, menu_selector(KVNewGameNewMap::renameMap), -1, false);
    engine::CCMenu* renameMenu = engine::CCMenu::create(rename, nullptr);
    renameMenu->setTag(kRenameTag);
    // The name is drawn at scale 1.25, so half its drawn width is the content width times 0.625,
    // and the button stands 40 beyond that. A name 200 wide puts it 125 + 40 = 165 right of the
    // centre.
    renameMenu->setPosition(CCPoint(win.width / 2 + m_mapNameLabel->getContentSize().width * 0.625f + 40, 150));
    addChildWithZ(renameMenu, 2);

    engine::CCMenuItemSprite* cancelButton = textButton(*this, "btn_minigameblue2_left", "btn_text_cancelblue", this,
                                                        menu_selector(KVNewGameNewMap::cancel));
    engine::CCMenuItemSprite* saveButton =
        textButton(*this, "btn_minigameblue2_right", "btn_text_savemap", this, menu_selector(KVNewGameNewMap::saveMap));
    saveButton->attachHover(makeHover("Create New Map", "Create a new map from the seed or from the settings.", ""),
                            this);
    engine::CCMenu* bottom = engine::CCMenu::create(cancelButton, saveButton, nullptr);
    KVBottomBar::place(this, bottom, win.width / 2, kNewMapBottomBarWidth, 1, 3, kBottomMenuTag);

    // The generator box and the value labels exist only after this call, and the steps below write
    // to them.
    buildPanel();

    // A stored 0 is taken as version 2 just like a stored 2; a stored 1 leaves the box as
    // buildPanel made it.
    if (getOption(kOptionGalaxyGenerator) == 0 || getOption(kOptionGalaxyGenerator) == 2) {
        switchGenerator(true);
    }
    // Zero means there is no value to take over, so the member defaults stay: 30 quadrants here
    // and density 4 below.
    if (getOption(kOptionGalaxyQuadrants) != 0) {
        m_quadrantCount = getOption(kOptionGalaxyQuadrants);
    }
    if (getOption(kOptionGalaxyDensity) != 0) {
        m_density = getOption(kOptionGalaxyDensity);
    }
    // The rows are built with empty labels; these calls give them their first texts, once the
    // options have settled both values.
    refreshDensityTexts();
    refreshQuadrantTexts();
    return true;
}

void KVNewGameNewMap::buildPanel() {
    const CCSize win = getContentSize();
    CCNode* panel = CCNode::create();
    panel->setContentSize(win);
    addChildWithZ(panel, 2);
    // On a screen 1000 wide the arrow column is centred at 200 and the seed column at 650; both
    // hang down from 65% of the height.
    const float top = win.height * 0.65f;
    const float right = win.width * 4 / 5 - 150;
    const float left = win.width / 5;

    CCLabelBMFont* enter = label("Enter a Seed", -1, kKWGFontTitle, 0);
    enter->setScale(1.2f);
    enter->setAnchorPoint(CCPoint(0.5f, 0.5f));
    enter->setPosition(CCPoint(right, top));
    panel->addChildKeepZ(enter);
    auto* seedFrame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg8.png");
    seedFrame->setContentSize(CCSize(330, 50));
    seedFrame->setPosition(CCPoint(right, top - 60));
    panel->addChildKeepZ(seedFrame);
    m_seedLabel = label(kSeedPlaceholder, kSeedLabelTag, kSeedFont, 0);
    m_seedLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_seedLabel->setPosition(CCPoint(right, top - 60));
    // The label shares the frame's position, so it needs the higher z to be drawn over it.
    panel->addChildWithZ(m_seedLabel, 1);
    engine::CCMenu* seedMenu = engine::CCMenu::create(
        menuItemFromFrame("btn_rename_normal.png", this, menu_selector(KVNewGameNewMap::pasteSeed), -1, false),
        nullptr);
    seedMenu->setTag(kRenameTag);
    seedMenu->setPosition(CCPoint(right + 200, top - 60));
    panel->addChildWithZ(seedMenu, 1);
    addNote(panel, "Enter a map seed that you have saved or received from another Captain", right, top - 120);

    CCNode* quadrants =
        arrowRow(menu_selector(KVNewGameNewMap::fewerQuadrants), menu_selector(KVNewGameNewMap::moreQuadrants),
                 kQuadrantLabelTag, kSizeDescriptionTag, m_quadrantLabel, m_sizeDescription);
    quadrants->setPosition(CCPoint(left, top));
    panel->addChildKeepZ(quadrants);
    // The left arrow is sparser and raises the number, the right one is denser and lowers it, so
    // in both rows the right arrow stands for more.
    CCNode* density = arrowRow(menu_selector(KVNewGameNewMap::sparser), menu_selector(KVNewGameNewMap::denser),
                               kDensityLabelTag, kDensityDescriptionTag, m_densityLabel, m_densityDescription);
    density->setPosition(CCPoint(left, top - kArrowRowStep));
    panel->addChildKeepZ(density);

    // The generator box is the third row: its middle a row's step below the
    // density row's, so the density text keeps the same room above it as
    // the quadrant text keeps above the density arrows.
    m_generatorCheckbox = optionCheckbox(false, 300, this, kNewMapV2Caption, "", kNewMapV1Caption, "");
    // The box is placed by its bottom edge, so half its height comes off as well: a box 60 high
    // goes to top - 330 and has its middle at top - 300.
    const float boxBottom = top - 2 * kArrowRowStep - m_generatorCheckbox->getContentSize().height / 2;
    m_generatorCheckbox->setPosition(CCPoint(left - 150, boxBottom));
    panel->addChildKeepZ(m_generatorCheckbox);
    addNote(panel, "v2 Maps allow up to 70 quadrants and include all latest map gen improvements", left,
            boxBottom - 40);

    // Only the panel shrinks and shifts, and its children follow it. The title, the map name and
    // the bottom bar belong to the screen and keep their size.
    if (isCompactLayout(-1)) {
        panel->setScale(0.85f);
        panel->setPosition(CCPoint(-30, 0));
    }
}

// Builds a row around its own origin, so the caller has only the row to place. The two labels come
// back through the reference parameters, which set the caller's members; the row owns the labels,
// and those pointers hold only while it lives.
CCNode* KVNewGameNewMap::arrowRow(engine::SEL_MenuHandler left, engine::SEL_MenuHandler right, int labelTag,
                                  int descriptionTag, CCLabelBMFont*& valueLabel, CCLabelBMFont*& description) {
    CCNode* row = CCNode::create();
    engine::CCMenuItemSprite* less = menuItem("btn_skin_switch", this, left);
    engine::CCMenuItemSprite* more = menuItem("btn_skin_switch", this, right);
    // One arrow picture serves both sides, mirrored for the right one in both states. The cast
    // gives null for a missing image or one that is not a sprite, and such a state is left as it
    // is.
    for (CCNode* image : {more->getNormalImage(), more->getSelectedImage()}) {
        if (auto* sprite = dynamic_cast<engine::CCSprite*>(image)) {
            sprite->setFlipX(true);
        }
    }
    less->setPosition(CCPoint(-130, 0));
    more->setPosition(CCPoint(130, 0));
    engine::CCMenu* arrows = engine::CCMenu::create(less, more, nullptr);
    arrows->setPosition(CCPoint(0, 0));
    row->addChildKeepZ(arrows);
    valueLabel = label("", labelTag, kKWGFontTitle, 0);
    valueLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    row->addChildKeepZ(valueLabel);
    description = label("", descriptionTag, kNoteFont, kNoteWidth);
    // Anchored at its top edge, so a longer text grows downwards, away from the arrows, and
    // shrinking it keeps the top in place.
    description->setAnchorPoint(CCPoint(0.5f, 1));
    description->setPosition(CCPoint(0, -30));
    row->addChildKeepZ(description);
    return row;
}

void KVNewGameNewMap::addNote(CCNode* parent, const char* text, float x, float y) {
    CCLabelBMFont* note = label(text, -1, kNoteFont, kNoteWidth);
    note->setAnchorPoint(CCPoint(0.5f, 1));
    note->setPosition(CCPoint(x, y));
    parent->addChildKeepZ(note);
}

bool KVNewGameNewMap::isVersion2() const {
    // Also false before buildPanel has made the box.
    return m_generatorCheckbox != nullptr && m_generatorCheckbox->isChecked();
}

// ---- Seeds

bool KVNewGameNewMap::validateSeed(const std::string& seed) {
    KVGalaxySeed parsed;
    // The settings are touched only after the whole seed has parsed, so a bad seed leaves the
    // screen's values as they were.
    const KVGalaxySeed::Problem problem = KVGalaxySeed::parse(seed, parsed);
    if (problem != KVGalaxySeed::None) {
        showToast(KVGalaxySeed::message(problem));
        return false;
    }
    // The generator goes first, because switching to version 1 cuts the current count to 40. The
    // seed's own count is written after that and has the last word.
    switchGenerator(parsed.version == 2);
    m_quadrantCount = parsed.quadCount;
    m_density = parsed.density;
    refreshQuadrantTexts();
    refreshDensityTexts();
    return true;
}

// Takes version, count, density and number from the seed alone; the generator box is not
// consulted. On any problem it returns before generating, and the screen stays open.
void KVNewGameNewMap::generateGalaxyFromSeed(const std::string& seed) {
    KVGalaxySeed parsed;
    const KVGalaxySeed::Problem problem = KVGalaxySeed::parse(seed, parsed);
    // A missing token ends the call silently, while the other problems are shown in a toast.
    if (problem == KVGalaxySeed::MissingToken) {
        return;
    }
    if (problem != KVGalaxySeed::None) {
        showToast(KVGalaxySeed::message(problem));
        return;
    }
    m_quadrantCount = parsed.quadCount;
    m_density = parsed.density;
    KVGalaxyGenerator generator(*getCoreDb(), *getDataDb());
    const int mapId = parsed.version == 2
                          ? generator.generateGalaxyV2(m_mapName, m_quadrantCount, m_density, parsed.number)
                          : generator.generateGalaxyV1(m_mapName, m_quadrantCount, m_density, parsed.number);
    // storeSettings takes just the version as an argument and reads the count and density from the
    // members, so these must already hold the seed's values.
    storeSettings(parsed.version);
    finishWithMap(mapId);
}

// init reads these three options back the next time the screen is made.
void KVNewGameNewMap::storeSettings(int version) {
    setOption(getCoreDb(), kOptionGalaxyGenerator, version, 0);
    setOption(getCoreDb(), kOptionGalaxyQuadrants, m_quadrantCount, 0);
    setOption(getCoreDb(), kOptionGalaxyDensity, m_density, 0);
}

void KVNewGameNewMap::refreshQuadrantTexts() {
    char text[32];
    std::snprintf(text, sizeof text, "%d Quadrants", m_quadrantCount);
    m_quadrantLabel->setString(text);
    m_sizeDescription->setString(sizeDescription(m_quadrantCount));
    // The fit is measured on the new strings, so it has to follow both setString calls.
    fitArrowRowTexts(m_quadrantLabel, m_sizeDescription);
}

void KVNewGameNewMap::refreshDensityTexts() {
    const std::string text = std::string(galaxyDensityName(m_density)) + " Density";
    m_densityLabel->setString(text.c_str());
    if (const char* description = densityDescription(m_density)) {
        m_densityDescription->setString(description);
    }
    fitArrowRowTexts(m_densityLabel, m_densityDescription);
}

// The value fits between its arrows, the description above the next row.
// A label wraps at its width as drawn, so the description is measured at
// full size: shrunk from there it only wraps into fewer lines.
void KVNewGameNewMap::fitArrowRowTexts(CCLabelBMFont* value, CCLabelBMFont* description) {
    fitLabelToWidth(value, kArrowRowValueRoom);
    description->setScale(1.0f);
    const float height = description->getContentSize().height;
    // A text 100 high is drawn at 80 / 100 = 0.8; one of 80 or less keeps its full size.
    description->setScale(height > kArrowRowNoteRoom ? kArrowRowNoteRoom / height : 1.0f);
}

// ---- Controls

void KVNewGameNewMap::fewerQuadrants(engine::CCObject*) {
    // The comparison also catches a count that is already below the limit, not just one exactly on
    // it.
    if (m_quadrantCount <= kFewestQuadrants) {
        refuse("Minimum Quadrants");
    } else {
        --m_quadrantCount;
        playSfx1();
    }
    // Runs after a refusal too: any tap on this arrow gives up the pasted seed, even when the
    // count stays the same.
    dropSeed();
    refreshQuadrantTexts();
}

void KVNewGameNewMap::moreQuadrants(engine::CCObject*) {
    // Looked up at each tap, as the box may have changed in between: a count of 40 is refused
    // under version 1 but goes to 41 under version 2.
    const int most = isVersion2() ? kMostQuadrantsV2 : kMostQuadrantsV1;
    if (m_quadrantCount >= most) {
        refuse("Maximum Quadrants");
    } else {
        ++m_quadrantCount;
        playSfx1();
    }
    dropSeed();
    refreshQuadrantTexts();
}

void KVNewGameNewMap::sparser(engine::CCObject*) {
    // Tested before the step is taken: 12 still goes to 14, but from 14 the sum is 16 and the tap
    // is refused.
    if (m_density + kDensityStep > kSparsest) {
        refuse("Minimum Map Density.");
    } else {
        m_density += kDensityStep;
        playSfx1();
    }
    dropSeed();
    refreshDensityTexts();
}

void KVNewGameNewMap::denser(engine::CCObject*) {
    // The mirror of sparser: 4 still goes to 2, but from 2 the result would be 0 and the tap is
    // refused.
    if (m_density - kDensityStep < kDensest) {
        refuse("Maximum Map Density.");
    } else {
        m_density -= kDensityStep;
        playSfx1();
    }
    dropSeed();
    refreshDensityTexts();
}

// Switched as a tap does, so the box shows the button of its state; off the
// stage, where the box holds no callback, the handler is run here.
void KVNewGameNewMap::switchGenerator(bool version2) {
    // toggle flips whatever state the box has, so a call for the version already set must end here
    // or it would pick the other one.
    if (isVersion2() == version2) {
        return;
    }
    m_generatorCheckbox->toggle(nullptr);
    if (m_generatorCheckbox->getCallback() == nullptr) {
        generatorToggled();
    }
}

void KVNewGameNewMap::generatorToggled() {
    // The caption names the generator the box stands for now.
    if (engine::CCLabelBMFont* caption = m_generatorCheckbox->getTitleLabel()) {
        caption->setString(isVersion2() ? kNewMapV2Caption : kNewMapV1Caption);
    }
    // A count of 55 chosen under version 2 drops to 40 here. The other direction needs no change,
    // since version 2 allows every count that version 1 does.
    if (!isVersion2() && m_quadrantCount > kMostQuadrantsV1) {
        m_quadrantCount = kMostQuadrantsV1;
        refreshQuadrantTexts();
    }
}

void KVNewGameNewMap::pasteSeed(engine::CCObject*) {
    engine::CCString* pasted = NativeInterface().getClipboardText();
    // An empty clipboard is handled as an empty seed and goes through the same check as any other
    // text.
    const std::string text = pasted != nullptr ? pasted->getCString() : "";
    if (validateSeed(text)) {
        // The text is kept as pasted, because saveMap hands it on to be parsed once more.
        m_seed = text;
        m_seedLabel->setString(text.c_str());
    } else {
        // A failed paste also discards an earlier good seed, but the count, density and generator
        // which that seed brought stay set.
        m_seed.clear();
        showSeedPlaceholder();
    }
}

void KVNewGameNewMap::renameMap(engine::CCObject*) {
    // Mode 1 is what makes getCurrentText return the map name and onTextEntered store it, so it is
    // set before the keyboard exists.
    m_editMode = 1;
    engine::CCTouchDispatcher* touches = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    // Touches are held back only while the keyboard is being added; the last line of this method
    // turns them on again.
    touches->setDispatchEvents(false);
    m_keyboardOpen = true;
    if (KWGKeyboardInput* keyboard = KWGKeyboardInput::create()) {
        keyboard->setDelegate(this);
        keyboard->setText(m_mapName);
        addChildWithZ(keyboard, 99);
    }
    touches->setDispatchEvents(true);
}

void KVNewGameNewMap::saveMap(engine::CCObject*) {
    // A held seed decides alone. Even one that is too short ends the call here, and the settings
    // are not used in its place.
    if (!m_seed.empty()) {
        if (m_seed.size() >= kShortestSeed) {
            generateGalaxyFromSeed(m_seed);
        }
        return;
    }
    // Without a seed the number is drawn here and takes the place that parsed.number has in
    // generateGalaxyFromSeed.
    const int number = KVGalaxySeed::drawSeedNumber();
    KVGalaxyGenerator generator(*getCoreDb(), *getDataDb());
    const int version = isVersion2() ? 2 : 1;
    const int mapId = version == 2 ? generator.generateGalaxyV2(m_mapName, m_quadrantCount, m_density, number)
                                   : generator.generateGalaxyV1(m_mapName, m_quadrantCount, m_density, number);
    storeSettings(version);
    finishWithMap(mapId);
}

// Leaves with nothing kept: no map is made, no option stored and the delegate is not called.
void KVNewGameNewMap::cancel(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    navigateBack(false);
}

void KVNewGameNewMap::finishWithMap(int mapId) {
    // The generator sits below the platform shell, so the screen that asked
    // for the galaxy sends its analytics event.
    NativeInterface().logEvent("qo_event_newmap");
    // The new map is selected before the list is reopened, and both happen before this screen
    // leaves. Without a delegate the galaxy is still stored and the screen just closes.
    if (m_delegate != nullptr) {
        m_delegate->selectMap(mapId);
        m_delegate->reopenMapList();
    }
    navigateBack(false);
}

void KVNewGameNewMap::dropSeed() {
    // With no seed held the label is left alone, so the placeholder stays visible while the arrows
    // are used.
    if (!m_seed.empty()) {
        m_seed.clear();
        m_seedLabel->setString("");
    }
}

void KVNewGameNewMap::refuse(const char* message) {
    showToast(message);
    playSfx24();
}

void KVNewGameNewMap::showSeedPlaceholder() {
    m_seedLabel->setString(kSeedPlaceholder);
}

// ---- Keyboard and keys

void KVNewGameNewMap::onTextEntered(const std::string& text) {
    // Text counts as the map name only during a rename; in any other mode it is ignored.
    if (m_editMode == 1) {
        m_mapName = text;
        m_mapNameLabel->setString(text.c_str());
    }
}

std::string KVNewGameNewMap::getCurrentText() {
    return m_editMode == 1 ? m_mapName : std::string();
}

void KVNewGameNewMap::onKeyboardClosed() {
    endEditing();
}

void KVNewGameNewMap::endEditing() {
    // Clearing both fields lets keyReleased handle keys again and makes onTextEntered ignore text
    // that arrives later.
    m_keyboardOpen = false;
    m_editMode = 0;
}

void KVNewGameNewMap::keyBackClicked() {
    // Unlike cancel, the back key tells the delegate that the sub-screen is closing before it
    // leaves.
    if (m_delegate != nullptr) {
        m_delegate->closeSubScreen();
    }
    navigateBack(false);
}

void KVNewGameNewMap::keyReleased(int keyCode) {
    // While the on-screen keyboard is up no key gets through, not even to the base class.
    if (m_keyboardOpen) {
        return;
    }
    KVLayer::keyReleased(keyCode);
    if (keyCode == kEnterKey && isEditing()) {
        commitInlineEdit();
    }
}

void KVNewGameNewMap::commitInlineEdit() {
    // The text is fetched first, before the frame, the cursor and the edit itself are given up.
    onTextEntered(getEditText());
    removeChildByTag(kKVEEditFrameTag, true);
    removeChildByTag(kKVECursorLabelTag, true);
    beginTextEditByTag(-1);
}

void KVNewGameNewMap::onTextEdited() {
    // The member follows the in-place edit, so saveMap can use the typed name before Enter commits
    // it.
    m_mapName = getEditText();
}

void KVNewGameNewMap::onEnter() {
    KVLayer::onEnter();
    // The callback retains the screen; it is held only while the screen is
    // on the stage, so leaving breaks the cycle.
    m_generatorCheckbox->setCallback(
        engine::CCCallFunc::create(this, callfunc_selector(KVNewGameNewMap::generatorToggled)));
}

void KVNewGameNewMap::onExit() {
    // The counterpart of onEnter: it ends the callback's hold on the screen. From here on
    // switchGenerator finds no callback and runs generatorToggled itself.
    m_generatorCheckbox->setCallback(nullptr);
    KVLayer::onExit();
}
