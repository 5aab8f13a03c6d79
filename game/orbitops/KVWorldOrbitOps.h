// The orbital operations screen: a Defensive Patrol, Covert Operations,
// Piracy or an Orbital Salvage above the world the ship orbits, played as a
// hand of five cards. The orbit screen pushes it and is its world delegate.
// The hand is stored in the save when it is dealt, so leaving and coming
// back shows the same cards until a card is drawn or the hand expires.
// Switching operations and continuing replace the screen by a new one.
#pragma once

#include <string>
#include <vector>

#include "game/roller/KVResultLines.h"
#include "game/roller/KVZoneBaseRoller.h"

namespace engine {
class CCArray;
class CCLayer;
class CCNode;
class CCObject;
}  // namespace engine

class KVOrbitalDraw;
class KVEExplorerResultModel;
class KVEGameConflictModel;
class KVEGameOrbitalPendingModel;
class KVEMapZoneModel;
class KVERumorPlanetModel;
class KVETalentModel;
class KVOrbitalDecks;
class KVRegionMap;
class KVWorldOrbitDelegate;
struct KVScreenArgs;
struct KVOrbitalCardContext;
struct KVOrbitalDeckInputs;

// One line of a draw's result panel: text, icon frame, bitmap font.
using KVOrbitalResultLine = KVResultLine;

// One line of a risk or reward factor box: text and icon frame.
struct KVOrbitalFactorLine {
    std::string text;
    const char* icon;
};

class KVWorldOrbitOps : public KVZoneBaseRoller {
public:
    // ---- Creation: the screen of one operation (1 patrol, 2 covert
    // operations, 3 piracy, 6 salvage) over the delegate's world; null when
    // it cannot be built.
    static KVWorldOrbitOps* create(KVWorldOrbitDelegate* orbitDelegate, KVRegionMap* regionMap, int opType,
                                   int rumorId);
    virtual bool build(KVWorldOrbitDelegate* orbitDelegate, KVRegionMap* regionMap, int opType, int rumorId);
    // The screen registry's maker (KVScreenId::OrbitOps): operation args.mode
    // of rumor args.id over the world of the orbit asking (args.caller, the
    // operation's delegate); null without it.
    static engine::CCNode* make(const KVScreenArgs& args);
    // The screen registry's maker (KVScreenId::OrbitOpsInPlace): operation
    // args.mode of rumor args.id over the world of the operation asking
    // (args.caller).
    static engine::CCNode* makeInPlace(const KVScreenArgs& args);
    ~KVWorldOrbitOps() override;

    // ---- The hand
    // The card of a code at a hand position, from the game state now.
    KVEExplorerResultModel* cardForCode(int code, int slot);
    // Five boxed codes of a new hand, before they are shuffled.
    engine::CCArray* dealHand() override;
    // A card from the reward or the risk deck (position -1); each draw also
    // writes its deck's odds label.
    KVEExplorerResultModel* drawRewardCard() override;
    KVEExplorerResultModel* drawRiskCard() override;
    void showHandCards();
    // The selected talent used on the tapped card (the card node's tag is
    // its position); ends in a draw or in continuing.
    void useTalentOnCard(engine::CCObject* sender) override;
    // Plays one card of the hand, picked at random, through its result's
    // handler.
    void drawCard(engine::CCObject* sender) override;
    // Repeat, Start Fight and Mission Success: the waiting fight, the
    // completed step's mission run, or a new hand of the same operation.
    void proceed(engine::CCObject* sender) override;

    // ---- The draw under way (KVWorldOrbitOpsDraw.cpp, closed in
    // KVWorldOrbitOpsClosing.cpp)
    // The draw's values; null outside a draw.
    KVOrbitalDraw* getDraw() { return m_draw; }
    // The running game (the activity's region map).
    KVRegionMap* getOpsMap();
    // Appends a line to the result panel of the draw; the base's Skill Save
    // and Rep loss write theirs here too.
    void addLogEntry(const std::string& text, const std::string& iconFrame, const std::string& font) override;
    void addResultLine(const std::string& text, const std::string& icon, const std::string& font) {
        addLogEntry(text, icon, font);
    }
    const std::vector<KVOrbitalResultLine>& getResultLines() const { return m_resultLines; }
    // The end of the result panel: input back on, the waiting story block.
    virtual void onDrawShown();
    // Action callback: a card that faded out after a draw is hidden.
    void hideFadedCard(engine::CCNode* card);
    // The operation's lower-case verb in result texts ("patrolling" …).
    static const char* opActionWord(int opType);
    const char* opActionWord() const { return opActionWord(getOpType()); }

    // ---- What the captain and the ship bring to a result
    // (KVWorldOrbitOpsModifiers.cpp)
    int applyProtectorTrait(int change);
    void applyComponentBonus(KVEExplorerResultModel* card);
    void applyJunkerTrait();
    int pickStashGoods();
    KVEMapZoneModel* findStashZone();

    // ---- Switching operations (the operation buttons and hotkeys)
    virtual void switchToPatrol(engine::CCObject* sender);
    virtual void switchToBlockade(engine::CCObject* sender);
    virtual void switchToSpy(engine::CCObject* sender);
    virtual void switchToSalvage(engine::CCObject* sender);
    // The combat router for a waiting combat; true when one waits.
    bool openPendingCombat();

    // ---- Engine hooks
    void keyReleased(int keyCode) override;
    void onEnterTransitionDidFinish() override;
    void checkPendingCombatOnEnter();

    // ---- Properties (object setters retain)
    virtual bool isQuarantineCardDealt();
    virtual void setQuarantineCardDealt(bool dealt);
    virtual KVWorldOrbitDelegate* getOrbitDelegate();
    virtual void setOrbitDelegate(KVWorldOrbitDelegate* delegate);
    virtual KVEGameOrbitalPendingModel* getPendingHand();
    virtual void setPendingHand(KVEGameOrbitalPendingModel* hand);
    virtual KVEMapZoneModel* getOrbitZone();
    virtual void setOrbitZone(KVEMapZoneModel* zone);
    virtual engine::CCArray* getOrbitalZones();
    virtual void setOrbitalZones(engine::CCArray* zones);
    virtual KVEGameConflictModel* getOrbitConflict();
    virtual void setOrbitConflict(KVEGameConflictModel* conflict);
    virtual KVERumorPlanetModel* getPlanetRumor();
    virtual void setPlanetRumor(KVERumorPlanetModel* rumor);
    virtual int getMissionZoneId();
    virtual void setMissionZoneId(int zoneId);
    virtual bool isCoalitionActive();
    virtual void setCoalitionActive(bool active);

    // The five-card table's properties under the names the operation's
    // results and draw use.
    engine::CCArray* getCards() { return getHand(); }
    bool hasMissionStep() const { return isMissionStepWaiting(); }
    int getMissionSuccessChance() const { return getMissionCardChance(); }
    int getCompletedStepId() const { return getSuccessStepId(); }
    void setCompletedStepId(int id) { setSuccessStepId(id); }
    int getPendingBlockId() const { return getFollowUpBlockId(); }
    void setPendingBlockId(int id) { setFollowUpBlockId(id); }
    bool isDrawing() const { return isCardDrawn(); }
    KVETalentModel* getActiveTalent() { return getSelectedTalent(); }

    // The operation's name in titles ("Patrolling" …, "UNKNOWN").
    static const char* operationName(int opType);
    // Loads the sheet of the cards and operation buttons (once).
    static void loadArt();

protected:
    KVWorldOrbitOps();

private:
    void readMissionStep();
    void buildOrbitZone();
    void buildScreen();
    void buildOperationMenu();
    void restoreOrDealHand();
    void buildFactorPanel();
    engine::CCNode* factorBox(const std::vector<KVOrbitalFactorLine>& lines, float width, bool risk);
    float wideFactorWidth();
    void readReadyTalents();
    void addBackdrop();
    // The removed card's face turns its edge and is gone.
    void removeCardFace(int position);
    KVOrbitalCardContext cardContext();
    KVOrbitalDeckInputs deckInputs();
    template <class Draw>
    int drawFromDecks(Draw draw);
    int drawRewardCode();
    int drawRiskCode();
    void switchTo(int opType);
    void openInPlace(int opType, int rumorId);
    int chooseDrawnSlot();
    void runTraitPass(KVOrbitalDraw& draw);
    void runTalentPass(KVOrbitalDraw& draw);
    bool applyTalent(KVOrbitalDraw& draw, KVETalentModel* talent);
    void rateOperation(KVOrbitalDraw& draw);
    void countOperation();
    void prepareDrawnCard(KVOrbitalDraw& draw);
    void resolveDrawnCard(KVOrbitalDraw& draw);
    void closeDraw(KVOrbitalDraw& draw);
    void reportTalent(KVOrbitalDraw& draw);
    void reportTraits(KVOrbitalDraw& draw);
    void scoopFuel(KVOrbitalDraw& draw);
    void raiseMissionChance(KVOrbitalDraw& draw);
    void awardCrewXp(KVOrbitalDraw& draw);
    void chargeOperation(KVOrbitalDraw& draw);
    void showResultPanel(KVOrbitalDraw& draw);
    void damageCompartmentBy(int compartmentId, int amount);
    void refuse(const std::string& text);
    int storedCode(int position);
    void storeCode(int position, int code);

    bool m_quarantineCardDealt = false;
    KVWorldOrbitDelegate* m_orbitDelegate = nullptr;      // the orbit screen; not retained
    KVEGameOrbitalPendingModel* m_pendingHand = nullptr;  // retained; null until built
    KVEMapZoneModel* m_orbitZone = nullptr;               // retained
    engine::CCArray* m_orbitalZones = nullptr;            // retained
    KVEGameConflictModel* m_orbitConflict = nullptr;      // retained; id -1 = none
    KVERumorPlanetModel* m_planetRumor = nullptr;         // retained; id -1 = none
    int m_missionZoneId = -1;
    bool m_coalitionActive = false;

    KVOrbitalDraw* m_draw = nullptr;  // during a draw only
    std::vector<KVOrbitalResultLine> m_resultLines;
    engine::CCLayer* m_resultPanel = nullptr;  // child; null until a draw
};
