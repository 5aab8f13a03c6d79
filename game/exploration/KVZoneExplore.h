// The surface expedition of a wilderness zone, played as one hand of the
// five-card game per screen. The zone hub pushes it; the hand is dealt from
// the reward and risk decks (KVExplorationDecks) and stored with the zone,
// so leaving and coming back shows the same five cards until a card is
// drawn or the hand expires. A crew talent may change one risk card and
// draws at once; otherwise "Draw Card" draws one of the five at random.
// Proceeding opens the fight or the mission step the card left waiting, or
// a new screen with a fresh hand on the same zone.
#pragma once

#include <string>
#include <vector>

#include "game/exploration/KVExplorationCatalogue.h"
#include "game/exploration/KVExplorationDecks.h"
#include "game/roller/KVResultLines.h"
#include "game/roller/KVZoneBaseRoller.h"

namespace engine {
class CCMenuItemSprite;
}  // namespace engine

class KVEGameExplorerPendingModel;
class KVExplorationDraw;
struct KVExplorationOutcome;
class KVZoneDelegate;
struct KVScreenArgs;

// One line of a draw's results panel: text, picture frame, bitmap font.
using KVExploreResultLine = KVResultLine;

class KVZoneExplore : public KVZoneBaseRoller {
public:
    // ---- Creation: the screen over the hub's wilderness zone; null when
    // it cannot be built. The caller shows it in a scene of its own.
    static KVZoneExplore* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    // The screen registry's maker of the next hand (KVScreenId::ExpeditionNextHand)
    // at the zone args.zoneDelegate; null without it.
    static engine::CCNode* makeNextHand(const KVScreenArgs& args);
    virtual bool initWithZone(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap);
    ~KVZoneExplore() override;

    // ---- Properties (the hand's setter retains)
    virtual KVZoneDelegate* getZoneDelegate() const { return m_zoneDelegate; }
    virtual void setZoneDelegate(KVZoneDelegate* delegate) { m_zoneDelegate = delegate; }
    virtual KVEGameExplorerPendingModel* getPendingHand() const { return m_pendingHand; }
    virtual void setPendingHand(KVEGameExplorerPendingModel* hand);
    virtual engine::CCMenuItemSprite* getStashButton() const { return m_stashButton; }
    virtual void setStashButton(engine::CCMenuItemSprite* button) { m_stashButton = button; }

    // ---- The hand
    // The card of a code at hand slot 1-5 as the zone stands now.
    KVEExplorerResultModel* buildCard(int code, int slot);
    // Five boxed codes in deal order, before they are shuffled into slots.
    engine::CCArray* dealHand() override;
    // A card of each deck (slot -1); each draw rewrites its odds line.
    KVEExplorerResultModel* drawRewardCard() override;
    KVEExplorerResultModel* drawRiskCard() override;
    void refreshCardFaces();
    // The code of hand slot 1-5 in the hand on show; 0 for other slots.
    int storedCode(int slot) const;
    void storeCode(int slot, int code);

    // ---- Playing
    void useTalentOnCard(engine::CCObject* sender) override;
    void drawCard(engine::CCObject* sender) override;
    void proceed(engine::CCObject* sender) override;
    // The end of a card's panel: HUD, input back on, a waiting story block.
    void onCardResolved();
    void openStash(engine::CCObject* sender);
    // With a drawn fight waiting the back key stays and says why.
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;

    // ---- A draw's results (KVZoneExploreDraw.cpp)
    void addLogEntry(const std::string& text, const std::string& picture, const std::string& font) override;
    void addResultLine(const std::string& text, const std::string& picture, const std::string& font) {
        addLogEntry(text, picture, font);
    }
    const std::vector<KVExploreResultLine>& getResultLines() const { return m_resultLines; }
    // The slot drawn (1-5); 0 before a draw.
    int getDrawnSlot() const { return m_drawnSlot; }
    // A fitting ship component improves the drawn card's outcome and wears.
    void applyComponentBonus(KVEExplorerResultModel* card, KVExplorationOutcome& outcome);

    // ---- Services of the card results (KVZoneExploreServices.cpp)
    // A new stash row of the units on the zone (never the ship's hold).
    void depositStash(int units, int cargoTypeId, int cargoFactionId, int mapZoneId);
    // A pending crew fight against a party of the crew kind; a party
    // faction of kRandomPartyFaction is a random map faction read after the
    // pending row is stored. Raises score counters 19 and 50.
    void startFight(int crewKind, int combatFaction, int partyFaction, int aiType, int level);
    void countScore(int scoreType);
    // The crew's chance of a trait; the line when one was gained.
    void traitGainCheck(bool positive);
    int zoneId();

    // ---- What the decks and the catalogue read
    KVExplorationDeckInputs deckInputs();
    KVExplorationCardContext cardContext();
    int currentTurn();
    int shipId();

    static constexpr int kPendingType = 1;
    static constexpr int kOpType = 4;
    static constexpr int kRandomPartyFaction = -1000;

protected:
    KVZoneExplore();

private:
    // ---- Set-up (KVZoneExplore.cpp, KVZoneExploreLayout.cpp)
    void readWaitingStep();
    void buildFactorPanel();
    void buildStashMenu();
    void addBackdrop();
    void restoreOrDealHand();
    void dealNewHand(KVEGameExplorerPendingModel* hand);
    void readTalents();
    int drawRewardCode();
    int drawRiskCode();
    void showOdds(const KVExplorationDecks& decks);
    void vanishCard(int slot);
    void refreshHudHeader(KVRegionMapHudEverywhere* hud);
    void refuse(const std::string& text);

    // ---- The draw (KVZoneExploreDraw.cpp)
    int chooseSlot();
    void readDrawTraits(KVExplorationDraw& draw);
    void readRewardTalent(KVExplorationDraw& draw);
    void closeRewardEnding(KVExplorationDraw& draw);
    void addBonusLines(KVExplorationDraw& draw);
    void raiseWaitingStep(KVExplorationDraw& draw);
    void awardExploreXp(KVExplorationDraw& draw);
    void spendTime(KVExplorationDraw& draw);
    void closeDraw(KVExplorationDraw& draw);
    void showResults(KVExplorationDraw& draw);
    void showFollowUp();
    void hideFadedCard(engine::CCNode* card);

    KVZoneDelegate* m_zoneDelegate = nullptr;              // not retained
    KVEGameExplorerPendingModel* m_pendingHand = nullptr;  // retained; null until set up
    engine::CCMenuItemSprite* m_stashButton = nullptr;     // a child; null none
    int m_drawnSlot = 0;
    std::vector<KVExploreResultLine> m_resultLines;
    engine::CCLayer* m_resultPanel = nullptr;  // child; null until a draw
};
