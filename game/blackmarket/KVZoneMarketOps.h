// The black-market access screen: a contact smuggles the captain into the
// zone's criminal underground, played as one hand of the five-card game.
// Two reward cards, two risk cards and a fifth of either are dealt from the
// decks (KVBlackMarketDecks) and stored with the zone, so leaving and coming
// back shows the same hand until a card is drawn or the hand expires. A
// crew talent may change one risk card and draws at once; otherwise "Draw
// Card" draws one of the five at random. A card that grants access hands
// the level won (1 to 4, the trader permit rank the market trades like) to
// the sponsoring contact; the others cost time, reputation, influence,
// health, morale, cargo or a fight, and "Repeat" deals a new hand.
#pragma once

#include <string>
#include <vector>

#include "game/blackmarket/KVBlackMarketDecks.h"
#include "game/roller/KVZoneBaseRoller.h"

class KVEGameExplorerPendingModel;
class KVExchangeOwner;
class KVZoneDelegate;
struct KVScreenArgs;

class KVZoneMarketOps : public KVZoneBaseRoller {
public:
    // The screen of the contact's attempt at service level 0-5; null when
    // it cannot be built. The caller sets the contact details and shows it
    // in a scene of its own.
    static KVZoneMarketOps* create(KVZoneDelegate* zoneDelegate, int contactId, int serviceLevel,
                                   KVRegionMap* regionMap);
    // The screen registry's maker of the next attempt (KVScreenId::BlackMarketDraw):
    // the contact, level and exchange owner of the attempt asking (args.caller)
    // at the zone it was made for; null without one.
    static engine::CCNode* makeNextDraw(const KVScreenArgs& args);
    ~KVZoneMarketOps() override;

    // ---- The hooks of the five-card game
    // Five boxed codes (engine::CCInteger) before they are shuffled.
    engine::CCArray* dealHand() override;
    // A card of each deck (position -1); the draw also writes its odds label.
    KVEExplorerResultModel* drawRewardCard() override;
    KVEExplorerResultModel* drawRiskCard() override;
    void drawCard(engine::CCObject* sender) override;
    void proceed(engine::CCObject* sender) override;
    void useTalentOnCard(engine::CCObject* sender) override;

    virtual bool initMarketOps(KVZoneDelegate* zoneDelegate, int contactId, int serviceLevel, KVRegionMap* regionMap);

    // ---- The hand
    // The card of a code at hand position 1-5, as the game stands now.
    KVEExplorerResultModel* cardForCode(int code, int position);
    void showHand();
    // Puts a new card of the code at position 1-5, in the stored hand and on
    // the table.
    void replaceCard(int position, int code);
    // Runs when the draw's reveal has ended.
    void finishDraw();

    // ---- Properties
    virtual int getServiceLevel() const { return m_serviceLevel; }
    virtual void setServiceLevel(int level) { m_serviceLevel = level; }
    virtual int getBlackMarketLevel() const { return m_blackMarketLevel; }
    virtual void setBlackMarketLevel(int level) { m_blackMarketLevel = level; }
    virtual int getContactRiskReduction() const { return m_contactRiskReduction; }
    virtual void setContactRiskReduction(int points) { m_contactRiskReduction = points; }
    virtual int getContactAccessBonus() const { return m_contactAccessBonus; }
    virtual void setContactAccessBonus(int points) { m_contactAccessBonus = points; }
    virtual int getContactId() const { return m_contactId; }
    virtual void setContactId(int contactId) { m_contactId = contactId; }
    virtual KVZoneDelegate* getZoneDelegate() const { return m_zoneDelegate; }
    virtual void setZoneDelegate(KVZoneDelegate* delegate) { m_zoneDelegate = delegate; }
    virtual KVExchangeOwner* getContactDetails() const { return m_contactDetails; }
    virtual void setContactDetails(KVExchangeOwner* details) { m_contactDetails = details; }
    virtual KVEGameExplorerPendingModel* getPendingHand() const { return m_pendingHand; }
    virtual void setPendingHand(KVEGameExplorerPendingModel* hand);
    virtual int getAccessLevel() const { return m_accessLevel; }
    virtual void setAccessLevel(int level) { m_accessLevel = level; }

    // The drawn position (1-5); 0 before a draw.
    int getDrawnPosition() const { return m_drawnPosition; }
    // The result lines of the draw, in order.
    const std::vector<std::string>& getResultLines() const { return m_resultLines; }

    static constexpr int kPendingType = 2;
    static constexpr int kBackdropTag = 20001;

protected:
    KVZoneMarketOps();

private:
    // ---- Set-up
    int headerDanger();
    void buildFactorsPanel();
    void restoreOrDealHand();
    void readTalents();
    void addBackdrop();
    KVBlackMarketDeckInputs deckInputs();
    int handCode(int position);
    void setHandCode(int position, int code);
    KVEExplorerResultModel* cardAt(int position);

    // ---- The draw
    void resolveCode(KVEExplorerResultModel* card);
    bool resolveAccessCard(KVEExplorerResultModel* card);
    void resolveSkillTest(KVEExplorerResultModel* card);
    void resolveFailure(KVEExplorerResultModel* card);
    void resolveLostTime(KVEExplorerResultModel* card);
    void learnRumor();
    void meetContact();
    void gatherIntel(KVEExplorerResultModel* card);
    void deadlyEncounter();
    void captainInjury(KVEExplorerResultModel* card);
    void confiscate(KVEExplorerResultModel* card);
    void backroomDeals(KVEExplorerResultModel* card);
    void requestCrewCombat(int aiType, int enemyKind, int factionId);
    void grantAccess(KVEExplorerResultModel* card, bool talentEligible);
    void applyCosts(KVEExplorerResultModel* card);
    void applyCrewAftermath(KVEExplorerResultModel* card, engine::CCArray* lawfulTraits);
    void spendTime(KVEExplorerResultModel* card);
    void revealDraw(KVEExplorerResultModel* card);
    void line(const std::string& text, const char* icon, const char* font);
    void startCooldown(KVETalentModel* talent);
    void flipAway(int position);
    std::string zoneFactionName();
    int turn();
    int shipId();

    int m_serviceLevel = 1;
    int m_blackMarketLevel = 1;
    int m_contactRiskReduction = 0;
    int m_contactAccessBonus = 0;
    int m_contactId = 0;
    KVZoneDelegate* m_zoneDelegate = nullptr;              // not retained
    KVExchangeOwner* m_contactDetails = nullptr;           // not retained
    KVEGameExplorerPendingModel* m_pendingHand = nullptr;  // retained
    int m_accessLevel = -1;

    KVETalentModel* m_accessTalent = nullptr;  // retained during a draw; null none
    bool m_experienceFlag = false;
    int m_emptiedPosition = 0;  // the position a talent removed; 0 none
    int m_drawnPosition = 0;
    std::vector<std::string> m_resultLines;
};
