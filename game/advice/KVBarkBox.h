// The officers' advice box: a transparent overlay that a screen adds over
// itself so the ship's people can talk to the player. It shows barks (short
// remarks of a crew member or a contact in a bubble near the top of the
// screen, one after another) and plays consult advice: a queue of pages,
// each either a few lines of the captain and an officer in the cinematic
// dialog box, or a highlight that darkens the screen except one rectangle
// and explains it. The region map HUD, the galactic map, the orbit and zone
// screens, the five-card rollers, the status screens, the contact details
// and both combat screens own one, made in their own initialisation.
// The pages a topic queues live in KVBarkBoxTopics.cpp and
// KVBarkBoxShipCombat.cpp.
#pragma once

#include <set>
#include <string>

#include "game/story/cinematics/KVCinemaBase.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCNode;
class CCObject;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

class KVEArray;
class KVEGameCharacterModel;
class KVEGameContactModel;
class KVEGenericTableItem;
class KVMapOverlayDelegate;
class KVRegionMap;
class KVStatusMainDelegate;

// Kinds of the queued records.
constexpr int kKVBarkCrew = 1;
constexpr int kKVBarkContact = 2;
constexpr int kKVAdvicePageDialog = 1;
constexpr int kKVAdvicePageHighlight = 2;
// Speakers of advice lines.
constexpr int kKVAdviceCaptain = 1;
constexpr int kKVAdviceOfficer = 2;
// Topics with a meaning of their own.
constexpr int kKVAdviceTopicMapHelp = 1;
constexpr int kKVAdviceTopicGalaxyMap = 2;
constexpr int kKVAdviceTopicOrbit = 3;
constexpr int kKVAdviceTopicZone = 4;
constexpr int kKVAdviceTopicDesertion = 13;
constexpr int kKVAdviceTopicShipCombat = 16;
constexpr int kKVAdviceTopicCrewCombat = 17;
// The full-screen tap button of the highlight layer.
constexpr int kKVAdviceTapMenuTag = 4241;

class KVBarkBox : public KVCinemaBase {
public:
    // ---- Creation
    // The box for a screen; the topic is not kept (showTopic brings it).
    // Null when the layer cannot be made.
    static KVBarkBox* create(int topic, KVRegionMap* regionMap);
    using KVCinemaBase::init;
    virtual bool init(KVRegionMap* regionMap);
    ~KVBarkBox() override;

    // ---- Consult advice
    // Fills the queues for a topic and starts it; answers the ship-combat
    // lesson code for topic 16 (which does not start) and 0 otherwise.
    virtual int showTopic(int topic);
    // The ship status screen's lessons; the delegate scrolls its panel.
    virtual int showShipOperatorsTopic(KVStatusMainDelegate* statusDelegate);
    // Opens the queued pages, or closes the box when there are none.
    virtual void startPages();
    virtual void addLine(int speaker, const std::string& text);
    virtual void addDialogPage(int count);
    virtual void addHighlightPage(float x, float y, float width, float height, const std::string& text);
    // True exactly once per saved game for each advice-state id (writes
    // the GameState row at once).
    virtual bool markTipSeen(int stateId);

    // Lesson builders: they only queue pages.
    void showMapHelpTopic();
    void showGalaxyMapTopic();
    void showOrbitOpsTopic();
    void showCardGameTopic(int topic);
    void showDesertionTopic();
    void showGeneralAdvice();
    int showShipCombatTopic();
    // Records topic 17 and empties the lists.
    void clearForCrewCombat();

    // ---- Barks
    virtual void addCrewBark(KVEGameCharacterModel* member, const std::string& text, bool interrupt);
    virtual void addContactBark(KVEGameContactModel* contact, const std::string& text, bool interrupt);
    // The crew member says the text; with replace it cuts off what shows.
    void speak(KVEGameCharacterModel* speaker, const std::string& text, bool replace);
    virtual void showNextBark();
    virtual void hideBarks();
    // Where a bark's bubble shows in the running window, in window points:
    // a screen keeps its own titles clear of it.
    static engine::CCRect bubbleArea();
    // How long a bark's bubble shows: its fade in, stay and fade out.
    static float barkSeconds();
    // A screen whose texts lie in that area moves the bark elsewhere: the
    // bubble's top centre to top (window points), the bark shrunk by scale.
    void placeBubble(const engine::CCPoint& top, float scale);

    // ---- The script operations of the cinema base
    // The darkened backdrop of the dialog box ("buildBackdrop").
    void buildScript() override;
    // Plays the next page; closes when none is left.
    void runCinematic() override;
    void endCinematic() override { close(); }
    virtual void close();

    // ---- Input
    virtual void onTap();
    virtual void skipAll();
    void onTapAdvance(engine::CCObject* sender) override;
    void onSkipAll(engine::CCObject* sender) override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // ---- Properties (the queue setters retain, the others store)
    virtual KVMapOverlayDelegate* getOverlayDelegate() { return m_overlayDelegate; }
    virtual void setOverlayDelegate(KVMapOverlayDelegate* delegate) { m_overlayDelegate = delegate; }
    virtual KVEArray* getBarkQueue() { return m_barkQueue; }
    virtual void setBarkQueue(KVEArray* queue);
    virtual bool isBarkShowing() { return m_barkShowing; }
    virtual void setBarkShowing(bool showing) { m_barkShowing = showing; }
    virtual bool isPortraitCreated() { return m_portraitCreated; }
    virtual bool isImageCreated() { return m_imageCreated; }
    virtual engine::CCSprite* getBubble() { return m_bubble; }
    virtual engine::CCSprite* getCrewPortrait() { return m_crewPortrait; }
    virtual engine::CCSprite* getContactImage() { return m_contactImage; }
    virtual engine::CCLabelBMFont* getBarkTextLabel() { return m_barkTextLabel; }
    virtual engine::CCLabelBMFont* getBarkNameLabel() { return m_barkNameLabel; }
    virtual bool isOpen() { return m_open; }
    virtual void setOpen(bool open) { m_open = open; }
    virtual int getTopic() { return m_topic; }
    virtual void setTopic(int topic) { m_topic = topic; }
    virtual engine::extension::CCScale9Sprite* getSelectorFrame() { return m_selectorFrame; }
    virtual engine::CCLabelBMFont* getHighlightLabel() { return m_highlightLabel; }
    virtual engine::extension::CCScale9Sprite* getHighlightBackground() { return m_highlightBackground; }
    virtual KVEArray* getPageQueue() { return m_pageQueue; }
    virtual void setPageQueue(KVEArray* queue);
    // Lines waiting for their dialog page (the dialog box's own list is
    // getLineQueue of the cinema base).
    virtual KVEArray* getPendingLines() { return m_pendingLines; }
    virtual void setPendingLines(KVEArray* lines);
    virtual engine::CCLayer* getHighlightLayer() { return m_highlightLayer; }
    virtual engine::extension::CCScale9Sprite* getShadeLeft() { return m_shades[0]; }
    virtual engine::extension::CCScale9Sprite* getShadeAbove() { return m_shades[1]; }
    virtual engine::extension::CCScale9Sprite* getShadeRight() { return m_shades[2]; }
    virtual engine::extension::CCScale9Sprite* getShadeBelow() { return m_shades[3]; }
    virtual int getXOffset() { return m_xOffset; }
    virtual void setXOffset(int offset) { m_xOffset = offset; }
    virtual int getYOffset() { return m_yOffset; }
    virtual void setYOffset(int offset) { m_yOffset = offset; }
    virtual int getPanelOffset() { return m_panelOffset; }
    virtual void setPanelOffset(int offset) { m_panelOffset = offset; }

protected:
    KVBarkBox() = default;

private:
    // Box machinery.
    void buildBarkNodes();
    void buildHighlightLayer();
    void showHighlight(float x, float y, float width, float height, const std::string& text);
    void clearSpeechBubbles();
    // The next dialog line; older lines sent up over the screen's title hide.
    void showAdviceLine();
    void playDialogPage(int count);
    void clearAdviceQueues();
    void openPages();
    void queueBark(KVEGenericTableItem* entry, bool interrupt);
    void silenceBarkNodes();
    void showContactBark(KVEGenericTableItem* entry);
    void showCrewBark(KVEGenericTableItem* entry);
    void fadeBarkNode(engine::CCNode* node);
    void scheduleNextBark(float seconds);
    void onNextBarkDue();
    // Lesson helpers.
    void captain(const std::string& text) { addLine(kKVAdviceCaptain, text); }
    void officer(const std::string& text) { addLine(kKVAdviceOfficer, text); }
    void highlight(int x, int y, int width, int height, const std::string& text);
    bool compact();
    int boxWidth();
    int boxHeight();
    void queueQuadrantRemark();
    // General advice lessons; each answers whether it queued.
    bool teachMoney();
    bool teachAlertBar();
    bool teachFuelGauge();
    bool teachCargoTrade();
    bool teachCrewTraining();
    bool teachOfficerCabins();
    bool teachInjuries();
    bool teachLowMorale();
    bool teachCargoList();
    // Ship status lessons.
    bool teachStatusLesson(int stateId, KVStatusMainDelegate* statusDelegate);
    // Ship combat lessons.
    void highlightOrderTab(const std::string& text);
    void teachCombatTurns();
    void teachCombatVictory();
    void teachCombatRange();
    void teachCombatWeapons();
    void teachCombatTalents();
    void teachCombatCraft();

    KVRegionMap* m_map = nullptr;                                  // not retained; the running game
    KVMapOverlayDelegate* m_overlayDelegate = nullptr;             // not retained; null = none
    KVEArray* m_barkQueue = nullptr;                               // retained; KVEGenericTableItem entries
    bool m_barkShowing = false;                                    // a bark is on screen or scheduled
    bool m_portraitCreated = false;                                // m_crewPortrait exists
    bool m_imageCreated = false;                                   // m_contactImage exists
    engine::CCNode* m_barkHolder = nullptr;                        // child; holds the bark's nodes
    engine::CCSprite* m_bubble = nullptr;                          // in the holder; "ui_bark.png"
    engine::CCSprite* m_crewPortrait = nullptr;                    // in the holder; null before the first crew bark
    engine::CCSprite* m_contactImage = nullptr;                    // in the holder; null before the first contact bark
    engine::CCLabelBMFont* m_barkTextLabel = nullptr;              // in the holder
    engine::CCLabelBMFont* m_barkNameLabel = nullptr;              // in the holder
    bool m_open = false;                                           // advice pages are being played
    int m_topic = -1;                                              // last topic asked for; -1 = none
    std::set<int> m_shownTips;                                     // advice-state ids handled by this box
    engine::extension::CCScale9Sprite* m_selectorFrame = nullptr;  // child of the highlight layer
    engine::CCLabelBMFont* m_highlightLabel = nullptr;             // child of the highlight layer
    engine::extension::CCScale9Sprite* m_highlightBackground = nullptr;  // child of the highlight layer
    KVEArray* m_pageQueue = nullptr;                                     // retained; KVEGenericTableItem pages
    KVEArray* m_pendingLines = nullptr;                                  // retained; KVEDialog2Model lines
    engine::CCLayer* m_highlightLayer = nullptr;                         // child
    engine::extension::CCScale9Sprite* m_shades[4] = {};                 // children: left, above, right, below
    int m_xOffset = 0;                                                   // added into the status rectangles
    int m_yOffset = 0;
    int m_panelOffset = 0;
};
