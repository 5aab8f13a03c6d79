// The game's panel builder: the widget factory with the game's fonts, plus
// what every screen shares: framed text areas, strength comparisons, label
// pairs, faction banners, table and grid panels with their title frames, row
// backgrounds, buttons with hover popups, button bars, progress bars, the
// slider, option checkbox, steppers and the credit tray. Every game screen
// mixes it in (through the screen base), and so do dialogs, drop-downs and
// hovers. It holds no state: it builds nodes or changes the nodes it is given.
#pragma once

#include <string>

#include "ui/base/KVStyle.h"
#include "ui/builder/KVEInterfaceBuilder.h"

class KVECharacterRankModel;
class KVECheckbox;
class KVEGridView;
class KVEGridViewDataSource;
class KVEGridViewDelegate;
class KVHover;
class KVRegionMapBase;
class KVXHoverLayer;
// Crew equipment panels and talent texts.
class KVEArmorModel;
class KVEEffectModel;
class KVEGameCharacterModel;
class KVEGameCharacterTraitModel;
class KVEGearModel;
class KVEShipEffectModel;
class KVETalentModel;
class KVEWeaponModel;

namespace engine {
namespace extension {
class CCControlSlider;
class CCScale9Sprite;
class CCScrollView;
class CCTableView;
class CCTableViewDataSource;
class CCTableViewDelegate;
}  // namespace extension
}  // namespace engine

// The game's bitmap fonts.
constexpr const char* kKWGFontBody = kKVFontBody;
constexpr const char* kKWGFontTitle = kKVFontModalTitle;
constexpr const char* kKWGFontNumbers = kKVFontNumbersBold;
constexpr const char* kKWGFontItalics = kKVFontBodyItalics;
constexpr const char* kKWGFontGold = kKVFontBodySmallGold;
constexpr const char* kKWGFontRed = kKVFontBodyRed;
constexpr const char* kKWGFontSmallWhite = kKVFontBodySmallWhite;
constexpr const char* kKWGFontSmallBlue = kKVFontBodySmallBlue;

// Tags callers use to find the parts the builder makes.
constexpr int kKWGTagButtonBarPicture = 99;
constexpr int kKWGTagAreaBackground = 100;  // also a label pair's name
constexpr int kKWGTagAreaIcon = 200;        // also a label pair's value
constexpr int kKWGTagCompareIcon = 201;
constexpr int kKWGTagButtonBarMenu = 9972;
constexpr int kKWGTagRowBackground = 9986;
constexpr int kKWGTagRowHighlight = 9987;
constexpr int kKWGTagGoldRow = 9990;
constexpr int kKWGTagGoldRowSelected = 9991;
constexpr int kKWGTagFirstBanner = 14511;
constexpr int kKWGTagSecondBanner = 14512;
constexpr int kKWGTagVersusSign = 14513;
constexpr int kKWGTagPanelTitleBox = 662211;
constexpr int kKWGTagPanelTitle = 662212;
// The pieces of a list panel's foot: its centre box and its two strips.
constexpr int kKWGTagPanelFooter = 662213;
// Children of a progress bar.
constexpr int kKWGTagBarBorder = 10;
constexpr int kKWGTagBarOverflow = 100;
// The highest a hex-menu button's marker hops over where it stands.
constexpr float kKWGHexMarkerHop = 6;
constexpr int kKWGTagBarOverflowHead = 101;
constexpr int kKWGTagBarHead = 200;
constexpr int kKWGTagBarHighlight = 500;
// The credit tray at the foot of a screen, and the hex-menu marker.
constexpr int kKWGTagCreditTrayMenu = 27001;
constexpr int kKWGTagCreditTrayMoney = 27002;
constexpr int kKWGTagCreditTrayCounter = 27003;
constexpr int kKWGTagCreditTrayFooter = 27004;
constexpr int kKWGTagHexHighlight = 88888;

class KWGInterfaceBuilder : public KVEInterfaceBuilder {
public:
    ~KWGInterfaceBuilder() override;

    // The game's fonts for the factory's labels.
    engine::CCLabelBMFont* bodyLabel(const std::string& text, int tag, float width) override;
    engine::CCLabelBMFont* bodyLabel(const std::string& text, int tag) override;
    engine::CCLabelBMFont* titleLabel(const std::string& text, int tag, float width) override;
    engine::CCLabelBMFont* titleLabel(const std::string& text, int tag) override;

    // Framed text areas (background tag 100, icons 200); backgroundIndex
    // picks "textarea_bg%d.png", 9 being the header style.
    // format takes two strings: a prefix ("Dominant; ") and the phrase.
    virtual engine::CCNode* comparisonTextArea(const char* format, int tag, const char* font, int backgroundIndex,
                                               const char* iconFrame, int ours, int theirs, float width,
                                               bool combatScale);
    virtual engine::CCNode* textArea(const std::string& text, int tag, const char* font, int backgroundIndex,
                                     const char* iconFrame, float width);
    virtual engine::CCNode* textAreaTwoIcons(const std::string& text, int tag, const char* font, int backgroundIndex,
                                             const char* iconFrame1, const char* iconFrame2, float width);
    // A name (tag 100) and a value (tag 200) side by side; a backgroundIndex
    // below 1 means no frame.
    virtual engine::CCNode* labelPair(const std::string& name, const std::string& value, int tag, int backgroundIndex,
                                      float width);
    virtual void updateLabelPair(engine::CCNode* pair, const std::string& name, const std::string& value);

    // Labels in the other fonts.
    virtual engine::CCLabelBMFont* numbersLabel(const std::string& text, int tag);
    virtual engine::CCLabelBMFont* italicLabel(const std::string& text, int tag, float width);
    virtual engine::CCLabelBMFont* italicLabel(const std::string& text, int tag);
    virtual engine::CCLabelBMFont* goldLabel(const std::string& text, int tag, float width);
    virtual engine::CCLabelBMFont* goldLabel(const std::string& text, int tag);
    virtual engine::CCLabelBMFont* redLabel(const std::string& text, int tag);
    virtual engine::CCLabelBMFont* redLabel(const std::string& text, int tag, float width);

    // Labels placed into a parent, replacing its child with the same tag.
    virtual engine::CCLabelBMFont* addTitleLabel(const std::string& text, int tag, engine::CCNode* parent,
                                                 engine::CCPoint position);
    virtual engine::CCLabelBMFont* addBodyLabel(const std::string& text, int tag, engine::CCNode* parent,
                                                engine::CCPoint position);
    // Wrapped and hanging from its top-left corner.
    virtual engine::CCLabelBMFont* addBodyText(const std::string& text, int tag, engine::CCNode* parent,
                                               engine::CCPoint position, float width);
    virtual engine::CCLabelBMFont* addGoldLabel(const std::string& text, int tag, engine::CCNode* parent,
                                                engine::CCPoint position);
    virtual engine::CCLabelBMFont* addGoldText(const std::string& text, int tag, engine::CCNode* parent,
                                               engine::CCPoint position, float width);
    // Centred horizontally on position.
    virtual engine::CCLabelBMFont* addCenteredLabel(const std::string& text, int tag, engine::CCNode* parent,
                                                    engine::CCPoint position);
    virtual engine::CCLabelBMFont* addCenteredLabelScaled(const std::string& text, int tag, engine::CCNode* parent,
                                                          engine::CCPoint position, float scale);
    // A node of the given width holding the label centred at its foot.
    virtual engine::CCNode* centeredLabelBlock(const std::string& text, int tag, const char* font, float width);

    // Faction banners. With a hover layer each banner of versusBanners shows
    // the faction hover of its rank row.
    virtual void versusBanners(engine::CCNode* parent, engine::CCPoint position, int faction1, int faction2,
                               bool visible, KVXHoverLayer* hoverLayer, KVECharacterRankModel* firstRank,
                               KVECharacterRankModel* secondRank, KVRegionMapBase* regionMap);
    virtual engine::CCSprite* factionBanner(int factionId, bool withFrame);
    virtual void addBottomFrame(engine::CCNode* node);

    // Progress bars. A bar is its fill sprite; its children carry the bar
    // tags above. type picks the pictures (0 blue, 1 gold, 2 hull, 3 morale,
    // 4 and 5 the HUD's green and red). A slim bar is a holder the fill's
    // size with its track, fill and overflow beside each other.
    virtual engine::CCLabelBMFont* progressRow(const std::string& text, int tag, const char* iconFrame, int colour,
                                               engine::CCNode* parent, engine::CCPoint position, int rowWidth,
                                               bool showValues, bool showHead, float value, float maximum);
    virtual engine::extension::CCScale9Sprite* progressBar(int type, int length, bool showOverflow, bool showHead,
                                                           float value, float maximum);
    virtual engine::CCNode* slimProgressBar(int type, int length, bool showOverflow, float value, float maximum);
    // With animate the changed part flashes and the bar resizes a moment later.
    virtual void updateProgressBar(engine::extension::CCScale9Sprite* bar, int type, int length, bool showOverflow,
                                   bool showHead, bool animate, int change, float value, float maximum);
    virtual engine::CCNode* progressRowNode(const std::string& text, int tag, const char* iconFrame, int colour,
                                            int rowWidth, bool showValues, float value, float maximum);
    // The HUD's upright bars; heatMode turns a bar past half red.
    virtual void verticalBar(const std::string& text, int tag, bool heatMode, engine::CCNode* parent,
                             engine::CCPoint position, int height, bool showValues, float value, float maximum);
    // An icon with a small white (or blue) label; tags tag and tag + 1.
    virtual void addIconLabel(const std::string& text, int tag, const char* iconFrame, engine::CCNode* parent,
                              engine::CCPoint position, bool white, float scale);
    virtual engine::CCNode* iconLabelBlock(const std::string& text, int tag, const char* iconFrame,
                                           engine::CCPoint position, bool white, float scale);

    // Hover popups and buttons that carry one (group 0, no subheader).
    KVHover* makeHover(const std::string& title, const std::string& text, const std::string& corner);
    engine::CCMenuItemSprite* menuButtonWithHover(const char* prefix, engine::CCObject* target,
                                                  engine::SEL_MenuHandler selector, const std::string& title,
                                                  const std::string& text, const std::string& corner,
                                                  engine::CCNode* hoverParent);
    // A hover button whose two states carry an icon (iconPrefix + "_normal.png"
    // and "_pressed.png") at (iconX, 40).
    engine::CCMenuItemSprite* iconButtonWithHover(const char* prefix, const std::string& iconPrefix, float iconX,
                                                  engine::CCObject* target, engine::SEL_MenuHandler selector,
                                                  const std::string& title, const std::string& text,
                                                  const std::string& corner, engine::CCNode* hoverParent);
    engine::CCMenuItemSprite* spriteButtonWithHover(const char* frameName, engine::CCObject* target,
                                                    engine::SEL_MenuHandler selector, const std::string& title,
                                                    const std::string& text, const std::string& corner,
                                                    engine::CCNode* hoverParent);
    // Bars of mini-game buttons (70 high); a user value of -1 means none,
    // otherwise the item carries it as a boxed integer.
    engine::CCNode* minigameButtonBar(const char* iconPrefix, const std::string& title, const std::string& text,
                                      const std::string& corner, float width, engine::CCObject* target,
                                      engine::SEL_MenuHandler selector, int userValue, int variant);
    engine::CCNode* twoButtonBar(const char* leftIcon, const std::string& leftTitle, const std::string& leftText,
                                 const std::string& leftCorner, const char* rightIcon, const std::string& rightTitle,
                                 const std::string& rightText, const std::string& rightCorner, float width,
                                 engine::CCObject* target, engine::SEL_MenuHandler leftSelector,
                                 engine::SEL_MenuHandler rightSelector, int leftValue, int rightValue);

    // Screen backgrounds and borders. The grid covers an area of the size
    // from its lower left corner at (0, 0); the caller adds it.
    engine::CCSprite* addGridBackground(engine::CCSize size);
    // An image file scaled to cover the area, centred in it.
    void addCoverBackground(engine::CCSize size, engine::CCNode* parent, const char* imageFile, int tag);
    void addScreenBorders(engine::CCSize size, engine::CCNode* parent);

    // A text in a boxed row: the nine-slice "textarea_bg<style>.png" (style 9
    // the table header row, its text centred) behind the label wrapped at the
    // width less the icon's room, with the icon (empty for none) at the left,
    // at most min(width / 4, 75) points high. The node is as large as the box.
    engine::CCNode* textBox(const std::string& text, int tag, const char* font, int style, const std::string& icon,
                            float width);

    // Row backgrounds (tags 9986, 9987, 9990, 9991) and highlights.
    engine::CCNode* simpleRow(float width, float height, bool visible);
    engine::CCNode* simpleRowSelected(float width, float height, bool visible);
    engine::CCNode* goldRow(float width, float height, bool visible);
    engine::CCNode* goldRowSelected(float width, float height, bool visible);
    engine::CCNode* tableHeader(float width, float height);
    engine::CCNode* rowBackground(float width, float height);
    engine::CCNode* rowHighlight(float width, float height, bool visible);
    engine::CCNode* gridHighlight(float width, float height, bool visible);
    engine::CCNode* rightBoxRow(float width, float height);

    // Framed list panels filling size inside parent. A viewSize of (0, 0)
    // is replaced by size (the caller sees the change).
    engine::extension::CCTableView* makeTablePanel(engine::CCSize size, engine::CCNode* parent,
                                                   engine::extension::CCTableViewDataSource* dataSource,
                                                   engine::extension::CCTableViewDelegate* delegate,
                                                   const std::string& title, engine::CCSize cellSize,
                                                   engine::CCSize rightHeaderBoxSize, engine::CCSize leftHeaderBoxSize,
                                                   engine::CCSize centerBoxSize, engine::CCSize& viewSize);
    KVEGridView* makeGridPanel(engine::CCSize size, engine::CCNode* parent, KVEGridViewDataSource* dataSource,
                               KVEGridViewDelegate* delegate, const std::string& title, engine::CCSize cellSize,
                               engine::CCSize rightHeaderBoxSize, engine::CCSize leftHeaderBoxSize,
                               engine::CCSize centerBoxSize, engine::CCSize& viewSize);
    // Bare vertical, top-down table views; the headered one leaves room
    // for a title above and buttons below.
    engine::extension::CCTableView* makeTableView(engine::extension::CCTableViewDataSource* dataSource,
                                                  engine::CCSize size,
                                                  engine::extension::CCTableViewDelegate* delegate);
    engine::extension::CCTableView* makeHeaderedTableView(engine::extension::CCTableViewDataSource* dataSource,
                                                          engine::CCSize size,
                                                          engine::extension::CCTableViewDelegate* delegate);

    // Controls.
    engine::extension::CCControlSlider* makeSlider(int value, int minimum, int minimumAllowed, int maximum,
                                                   int maximumAllowed, int tag);
    // Empty off texts take the on texts.
    // twoLine shows the text under the title instead of in a hover.
    KVECheckbox* optionCheckbox(bool on, float width, engine::CCNode* hoverParent, const std::string& onTitle,
                                const std::string& onText, const std::string& offTitle, const std::string& offText,
                                bool twoLine = false);
    // Minus/plus steppers: a row at least 360 x 50, taller for a taller
    // button or icon and wider for a long value. From the left edge the
    // buttons, the icon and the name (shrunk rather than reach the value),
    // the value at valueX; all centred on the row's height. The value label
    // carries tag and replaces target's child with it. target also parents
    // the hovers.
    engine::CCNode* textStepper(const std::string& name, const std::string& valueText, int tag, int valueX,
                                engine::CCNode* target, engine::SEL_MenuHandler increaseSelector,
                                engine::SEL_MenuHandler decreaseSelector, const char* iconFrame,
                                const std::string& hoverText);
    engine::CCNode* percentStepper(const std::string& name, int percent, int tag, int valueX, engine::CCNode* target,
                                   engine::SEL_MenuHandler increaseSelector, engine::SEL_MenuHandler decreaseSelector,
                                   const char* iconFrame, const std::string& hoverText);
    // Builds the tray the first time; later calls only change its texts.
    // The money and the cargo count lie on the tray itself.
    void updateCreditTray(engine::CCNode* layer, float width, int money, int count, int total);
    // The tray's text of this tag (kKWGTagCreditTrayMoney or Counter) on
    // layer; null before the tray is built.
    static engine::CCLabelBMFont* creditTrayText(engine::CCNode* layer, int tag);
    // The bouncing marker of a hex-menu button (tag 88888).
    void addHexHighlight(engine::CCNode* node, bool highlight);
    // Pages a vertical scroll view on the scroll keys (kScrollUp lowers the
    // offset, kScrollDown raises it); a step of -1 pages by 190 points.
    void scrollByKey(int keyCode, engine::extension::CCScrollView* scrollView, float lowestOffset, float step);

    // The sheet of the component tiles (ShipComponent.componentPng): the
    // deck panel asks for it, so every screen that shows the deck draws them.
    static constexpr const char* kShipComponentSheet = "sheets/shipcomps.plist";

    // ---- ship panels: deck, range chart, reactor, hull and component card
    // (ui/panels/KWGInterfaceBuilderShipDeck.cpp, ...ShipFigures.cpp and
    // ...ShipComponent.cpp).
    // The deck's compartment tiles in three size boxes, with their hovers in
    // hoverGroup; loads each compartment's weapon, effect, engine and docked
    // craft. Answers the panel's height (912 with more than 7 large tiles,
    // else 792).
    virtual int shipDeckPanel(engine::CCSize size, class KWGDataDb* dataDb, engine::CCNode* parent,
                              class KVMapShipSpriteBase* ship, KVXHoverLayer* hoverLayer, int hoverGroup);
    // Weapons per combat range as five bars; reads the weapons already
    // attached to the compartments. The longer form ignores its extras.
    virtual void shipRangeChart(engine::CCNode* node, class KVMapShipSpriteBase* ship);
    virtual void shipRangeChart(engine::CCNode* node, class KVMapShipSpriteBase* ship, KVXHoverLayer* hoverLayer,
                                bool flag);
    virtual void shipPanelBackground(engine::CCNode* node);
    // Columns of explained figures of the void reactor and of the hull.
    virtual void shipReactorPanel(engine::CCNode* parent, class KVMapShipSpriteBase* ship,
                                  class KVEShipEngineModel* engine, KVXHoverLayer* hoverLayer, int unused);
    virtual void shipHullPanel(engine::CCNode* parent, class KVMapShipSpriteBase* ship, KVXHoverLayer* hoverLayer,
                               int unused);
    // The card of one component (800 x 216, compact 500 x 340). mode: 0 the
    // damage, 1 the installing price, 2 the trade-in value. A node that
    // already holds a card (tag 201) only has its contents replaced, and
    // only then are the rating hovers registered (hoverLayer may be null).
    virtual void componentPanel(engine::CCNode* node, class KVEShipDeckCompartmentModel* component, bool compact,
                                int mode, int starportRating, int militaryRating, int economyRating, float priceFactor,
                                KVXHoverLayer* hoverLayer, int hoverGroup, bool categoryCard);

    // ---- crew equipment panels and talent texts
    // Cards of one crew weapon, armour or gear item filling a node of
    // 658 x 250. Called again on the same node, a card only refreshes its
    // texts, pictures and visibilities. mode tells where the card is shown
    // (1 and 2 equipment slots, 3 buying, 4 selling, 5 lists outside buying);
    // it picks the stock text, and mode 3 adds the "Unavailable" label.
    // Hovers are registered on the first build only, in hoverGroup, so a
    // caller drops them with removeHoverGroup before building a new node.
    virtual void weaponPanel(engine::CCNode* node, KVEWeaponModel* weapon, int mode);
    virtual void armorPanel(engine::CCNode* node, KVEArmorModel* armor, int mode);
    virtual void gearPanel(engine::CCNode* node, KVEGearModel* gear, KVEEffectModel* effect, int mode);
    virtual void weaponPanel(engine::CCNode* node, KVEWeaponModel* weapon, int mode, KVXHoverLayer* hoverLayer,
                             int hoverGroup);
    virtual void armorPanel(engine::CCNode* node, KVEArmorModel* armor, int mode, KVXHoverLayer* hoverLayer,
                            int hoverGroup);
    // The gear card has no hovers; the last two arguments are ignored.
    virtual void gearPanel(engine::CCNode* node, KVEGearModel* gear, KVEEffectModel* effect, int mode,
                           KVXHoverLayer* hoverLayer, int hoverGroup);
    // The two-line header standing in for an empty equipment slot.
    virtual void titlePanel(engine::CCNode* node, const std::string& title, const std::string& subtitle);
    // Sentences of a trait with its crew effect, of ship-combat, boarding and
    // launch talents (ship effects), and of every other talent (crew effects,
    // the member's skills and the talent's weapon). Rows the caller did not
    // find may be null or carry id -1; an absent talent reads as "".
    std::string traitWithEffectText(const KVEGameCharacterTraitModel* trait, const KVEEffectModel* effect);
    std::string talentEffectText(const KVETalentModel* talent, const KVEShipEffectModel* effect,
                                 const KVEShipEffectModel* targetEffect);
    std::string talentDescription(const KVETalentModel* talent, const KVEGameCharacterModel* character,
                                  const KVEEffectModel* effect, const KVEEffectModel* targetEffect,
                                  const KVEWeaponModel* weapon);

    // ---- ship combat bonus, captain and small craft panels
    // (ui/panels/KWGInterfaceBuilderShipCaptain.cpp and ...SmallCraft.cpp).
    // The ship-combat bonuses of the ship's effects that are above zero, one
    // explained row each; answers the frame's height (10 + 30 per row).
    virtual int shipCombatBonusPanel(engine::CCNode* parent, class KVMapShipSpriteBase* ship, KVXHoverLayer* hoverLayer,
                                     int unused);
    // The captain's level and profession, the difficulty with its rules, the
    // stellar date and the turn; professionName is looked up by the caller.
    virtual void captainPanel(engine::CCNode* parent, class KVMapShipSpriteBase* ship, class KVXGameDataModel* gameData,
                              KVXHoverLayer* hoverLayer, const std::string& professionName);
    // The card of one small craft (800 x 345, compact 500 x 430): a type as
    // the starport offers it, or a craft of the ship. mode: 0 no price (the
    // craft's damage), 1 the buying price times priceFactor, 2 the plain
    // value; the ratings and rank name what a purchase lacks. A node that
    // already holds a card (tag 201) only has its contents replaced, with no
    // new hovers; hoverLayer may be null.
    virtual void craftOfferPanel(engine::CCNode* node, class KVESmallCraftModel* craftType, bool compact, int mode,
                                 int starportRating, int militaryRating, int economyRating, float priceFactor, int rank,
                                 KVXHoverLayer* hoverLayer, int hoverGroup);
    virtual void craftPanel(engine::CCNode* node, class KVEGameSmallCraftModel* craft, bool compact, int mode,
                            int starportRating, int militaryRating, int economyRating, float priceFactor, int rank,
                            KVXHoverLayer* hoverLayer, int hoverGroup);

protected:
    KWGInterfaceBuilder() = default;
};
