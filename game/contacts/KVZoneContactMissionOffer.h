// A contact's mission offers: a half table laid over the contact details
// screen, one row per offered mission with its payment, route length,
// deadline and cargo kind, the offer's steps in the pane and the Take Action
// list that accepts it (with or without a waypoint to its first step). Its
// first row, "Discuss New Missions", shows how many missions the contact
// allows at once and the goal cards through which the captain asks the
// mission factory for a new offer. Stale offers are withdrawn as the list is
// read. Closing it (Back, close, the back key) hands the contact screen
// back its controls.
#pragma once

#include <string>

#include "game/contacts/KVContactOfferAcceptance.h"
#include "game/map/KVScreenArgs.h"
#include "game/status/KVMissionAcceptDelegate.h"
#include "ui/lists/KVLayerHalfTable.h"

namespace engine {
class CCMenuItemSprite;
}

class KVEGameConflictModel;
class KVEGameContactModel;
class KVEGameContactTraitModel;
class KVEGameMissionModel;
class KVERumorPlanetModel;
class KVRegionMap;
class KVStatusMissionStepList;
class KVZoneContactDetails;
class KVZoneDelegate;

// The tag the contact screen finds the offers under.
constexpr int kKVMissionOfferTag = 9992;

class KVZoneContactMissionOffer : public KVLayerHalfTable, public KVMissionAcceptDelegate {
public:
    // ---- Creation: null when the screen cannot be built.
    static KVZoneContactMissionOffer* create(int contactId, KVRegionMap* regionMap);
    // The registry's maker (KVScreenId::MissionOffers): the offers of the
    // contact args.id over its details (args.caller), in the zone given.
    static engine::CCNode* make(const KVScreenArgs& args);
    virtual bool initWithContact(int contactId, KVRegionMap* regionMap);
    ~KVZoneContactMissionOffer() override;

    // ---- What the opener sets
    void setZoneDelegate(KVZoneDelegate* zoneDelegate) { m_zoneDelegate = zoneDelegate; }
    void setContactDetails(KVZoneContactDetails* details) { m_contactDetails = details; }

    // ---- Queries
    KVEGameContactModel* getContact() const { return m_contact; }
    int getEffectiveRep() const { return m_effectiveRep; }
    int getMissionLimit() const { return m_missionLimit; }
    int getCommittedMissions() const { return m_committedMissions; }
    KVEGameContactTraitModel* getTrait() const { return m_trait; }
    // The offer shown at a row; null for row 0 and outside the rows.
    KVEGameMissionModel* offerAt(int row);
    // The last toast the screen showed (empty none).
    const std::string& lastToast() const { return m_lastToast; }

    // ---- The list base's hooks
    void reloadRows(bool keepOffset, bool autoSelect) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    // Accept and Waypoint (command 1) and Accept Mission (command 6).
    void onRowAction(int row) override;
    void onRowCommand6(int row) override;
    void onRowPinnedTap(int) override {}
    // Event 1: an acceptance confirmed in the step pane.
    void onChildEvent(int code, int value);
    // The accept bar of the offer's step list: as event 1.
    void onStepListAccept(int code) override { onChildEvent(code, 0); }
    // The step list previewing the selected offer; null for row 0.
    KVStatusMissionStepList* getDetailStepList() const { return m_detailStepList; }
    void showToast(const std::string& text) override;

    // ---- Accepting (KVZoneContactMissionOfferAccept.cpp); true when the
    // mission was accepted.
    bool acceptOffer(int row, bool setWaypoint);
    void reviewMoreMissions(engine::CCObject* sender);

    // ---- New offers (KVZoneContactMissionOfferPane.cpp)
    KVELinearLayer* buildOfferDetail();
    engine::CCMenuItemSprite* makeGoalCard(const std::string& title, const std::string& text, bool enabled, float width,
                                           int kind);
    void requestTraitMission(engine::CCObject* sender);
    void requestConflictMission(engine::CCObject* sender);
    void requestLinkMission(engine::CCObject* sender);
    void requestQuadrantRumorMission(engine::CCObject* sender);
    void requestPlanetRumorMission(engine::CCObject* sender);
    // Asks the factory for one offer of the kind about the topic; refused
    // while more offers are listed than the limit.
    void requestMission(int kind, int topicId);

protected:
    KVZoneContactMissionOffer() = default;

    // How far up a goal card its request's toast stands: clear of its button.
    static constexpr float kGoalCardToastRise = 106;

private:
    class AskedCard;
    void buildMenus();
    void addTakeActionMenu();
    void chooseTopics();
    void countMissions();
    void fillCell(engine::extension::CCTableViewCell* cell, int row);
    void addPlanRoutesNote(engine::extension::CCTableViewCell* cell);
    void openGalacticMap(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);
    KVELinearLayer* buildStepsPane(KVEGameMissionModel* offer);
    void dropStepList();
    void addGoalCards(KVELinearLayer* pane, float width);
    void showResults(const KVContactOfferAcceptance::Outcome& outcome);
    std::string firstSegmentDesc(int missionId);
    int paneWidth();

    KVRegionMap* m_map = nullptr;                      // not retained
    KVZoneDelegate* m_zoneDelegate = nullptr;          // the host zone; null none
    KVZoneContactDetails* m_contactDetails = nullptr;  // the opener; null none
    KVEGameContactModel* m_contact = nullptr;          // retained
    int m_effectiveRep = 0;
    int m_missionLimit = 1;
    int m_committedMissions = 0;
    bool m_topicsChosen = false;
    KVEGameContactModel* m_linkedContact = nullptr;       // retained; null none
    KVEGameConflictModel* m_conflict = nullptr;           // retained; null none
    KVEGameContactTraitModel* m_trait = nullptr;          // retained; null none
    KVERumorPlanetModel* m_planetRumor = nullptr;         // retained; null none
    KVStatusMissionStepList* m_detailStepList = nullptr;  // a child while shown; null none
    engine::CCMenuItemSprite* m_acceptButton = nullptr;
    engine::CCMenuItemSprite* m_acceptWaypointButton = nullptr;
    std::string m_lastToast;
    engine::CCNode* m_askedCard = nullptr;  // the goal card whose request runs; null none
    float m_goalCardHeight = 400;           // the cards' least height on the pane being built
};
