// The screen that plays story blocks whose events need more than a change of
// state: dialogues, choices, cinematics and courts, recruits, story
// contacts, ship and crew fights and missions (a fight or mission whose
// builder is not installed is passed over). A screen that wants a block
// played opens it through the screen registry (KVScreenId::BlockPlayer),
// which pushes it over that screen; the player shows a backdrop, takes one
// entry of its two queues every 0.2 s, opens dialogue boxes over itself and
// the selection box, courts and cinematics over its scene, and pops itself
// when the closing entry comes up. Everything a played block adds goes into
// the same queues, so one player plays a whole story sequence.
#pragma once

#include <functional>

#include "game/story/KVBlockQueue.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVEDialogBoxDelegate.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCObject;
class CCScene;
}  // namespace engine
class KVEBlock2Model;
class KVEBlockGroupModel;
class KVECharacterRankModel;
class KVEDialogBox;
class KVBlockZoneHost;
class KVEGameContactModel;
class KVRegionMapBase;
class KVXBlockEngineDelegate;

class KVBlockPlayer : public KVLayer,
                      public KVMapGameActivity,
                      public KVESelectBlockBoxDelegate,
                      public KVEDialogBoxDelegate {
public:
    // Creation: the region map's form and a contact's form (contact may be
    // null). The region map lends its databases and game rows; blockEngine is
    // the running game's side of the block rules (the region map). Null when
    // the layer cannot be made.
    static KVBlockPlayer* create(KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                                 KVECharacterRankModel* rank);
    static KVBlockPlayer* create(KVEGameContactModel* contact, KVRegionMapBase* regionMap,
                                 KVXBlockEngineDelegate* blockEngine, int blockId, KVECharacterRankModel* rank);
    // The forms of a landing zone (zoneHost, not retained), and of a
    // contact's screen in a zone.
    static KVBlockPlayer* create(KVBlockZoneHost* zoneHost, KVRegionMapBase* regionMap,
                                 KVXBlockEngineDelegate* blockEngine, int blockId, KVECharacterRankModel* rank);
    static KVBlockPlayer* create(KVEGameContactModel* contact, KVBlockZoneHost* zoneHost, KVRegionMapBase* regionMap,
                                 KVXBlockEngineDelegate* blockEngine, int blockId, KVECharacterRankModel* rank);
    // Every part at once, for the screen registry's maker: owner (the
    // opening screen) is kept for the opener and never read; zoneHost and
    // contact may be null.
    static KVBlockPlayer* create(engine::CCObject* owner, KVBlockZoneHost* zoneHost, KVEGameContactModel* contact,
                                 KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                                 KVECharacterRankModel* rank);
    using KVLayer::init;
    virtual bool init(engine::CCObject* owner, KVBlockZoneHost* zoneHost, KVEGameContactModel* contact,
                      KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockId,
                      KVECharacterRankModel* rank);
    ~KVBlockPlayer() override;

    // Whether the game has what the block's event needs (its fight, mission
    // or cinematic); a block it cannot play yet is passed over by the player,
    // and whoever scheduled it keeps it due.
    static bool canPlayEvent(KVEBlock2Model* block);

    // How a scene the player has ready for a block (a cinematic, a court, the
    // choice of a block group) reaches the stage: the game installs the
    // screen registry's opener with the player's maker, tests a stand-in of
    // their own. The opener takes the scene with takeReadyScene() and says
    // whether it is shown; without one a block's scene is passed over.
    using SceneOpener = std::function<bool(KVBlockPlayer* player)>;
    static void installSceneOpener(SceneOpener opener);
    // The scene waiting for the opener, autoreleased and handed over once;
    // null when none waits.
    engine::CCNode* takeReadyScene();

    // Queries.
    int getFirstBlockId() const { return m_firstBlockId; }
    engine::CCObject* getOwner() const { return m_owner; }
    KVBlockZoneHost* getZoneHost() const { return m_zoneHost; }
    KVEGameContactModel* getContact() const { return m_contact; }
    bool isPaused() const { return m_paused; }
    KVEDialogBox* getCurrentDialogBox() const { return m_currentDialogBox; }
    std::size_t pendingEntries() const { return m_blockQueue.size() + m_dialogQueue.size(); }

    // Tests the block again and queues it (with its pre-dialogue) when it may run.
    void blockSelected(int blockId) override;
    // Lets the queue go on.
    void selectBlockBoxClosed() override;
    void resume();
    void dialogBoxFinished() override;
    bool dialogBoxQuery() override { return true; }

    // The pump: one entry every 0.2 s while nothing covers the player.
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Space, Enter and Escape alike turn the card on screen over.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int, int) override {}

private:
    void takeEntry();
    void playBlock(const KVBlockQueueEntry& entry);
    void showDialogEntry(const KVBlockQueueEntry& entry);
    // Shows the lines of the group over the player; false when none is left.
    bool showDialogGroup(int groupId);
    bool showDialogLines(engine::CCArray* lines);
    // After a chosen block has played: a narrator's card with what it did
    // (its log entry), unless its event showed a screen of its own.
    void showChoiceOutcome(KVEBlock2Model* block);
    void turnCard();
    void applyEffects(KVEBlock2Model* block, KVEGameContactModel* contact);
    void playBlockGroup(KVEBlock2Model* block);
    // Opens the cinematic or court of a "CinemaEvent" block over the player.
    void playCinematic(KVEBlock2Model* block);
    // The numbered scenes, made by the installed cinema factory.
    void playNumberedCinematic(KVEBlock2Model* block);
    // The block's event needs a builder that is not installed.
    void skipUnplayableEvent(KVEBlock2Model* block);
    // Asks for the block's crew fight; false when it cannot be set up.
    bool requestCrewCombat(KVEBlock2Model* block);
    // Hands screen to the installed opener; false when nothing showed it.
    bool showOverPlayer(engine::CCNode* screen);
    void openSelectionBox(KVEBlock2Model* block, KVEBlockGroupModel* group, engine::CCArray* choices);
    void queueBlockWithDialog(KVEBlock2Model* block, int priority);
    bool blockMayRun(KVEBlock2Model* block);

    engine::CCObject* m_owner = nullptr;              // not retained; the opener's; null = none
    KVBlockZoneHost* m_zoneHost = nullptr;            // not retained; the zone played in; null = none
    KVXBlockEngineDelegate* m_blockEngine = nullptr;  // not retained; null = no game veto or effects
    KVEGameContactModel* m_contact = nullptr;         // not retained; null = none
    KVECharacterRankModel* m_rank = nullptr;          // retained; null = none
    KVEDialogBox* m_currentDialogBox = nullptr;       // on screen; null = none
    engine::CCNode* m_readyScene = nullptr;           // retained while the opener runs; null = none
    int m_firstBlockId = -1;                          // the block the player was made for
    int m_chosenBlockId = -1;                         // the choice to tell the outcome of; -1 = none
    bool m_awaitingChoice = false;                    // a choice box is open
    bool m_paused = false;                            // no entry is taken while set
    float m_pumpTimer = 0;                            // seconds since the last entry
    KVBlockQueue m_blockQueue;
    KVBlockQueue m_dialogQueue;
};
