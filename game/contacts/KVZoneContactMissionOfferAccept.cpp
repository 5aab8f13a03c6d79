// Accepting an offer on the mission offers screen: the rules run in
// KVContactOfferAcceptance; here the screen plays its sounds, shows the
// refusal or the results panel, commits and lists what is left.
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScrollView.h"
#include "game/contacts/KVContactPaneRow.h"
#include "game/contacts/KVContactOfferAcceptance.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "platform/GameAudio.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// The same number as the goal card menu's priority in the pane code, so change the two together.
constexpr int kAcceptPaneScrollPriority = -1024;

// The switch belongs to the shared dispatcher, so it covers more than this screen. Each return
// path of acceptOffer ends with it on, the last one through showResults.
void acceptTouches(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}

}  // namespace

// A mission without segments gives "", so the caller needs no null check of its own. Otherwise the
// first segment in the order the database returned them supplies the text.
std::string KVZoneContactMissionOffer::firstSegmentDesc(int missionId) {
    engine::CCArray* segments = getGameDb()->readGameMissionSegments(missionId);
    if (segments == nullptr || segments->count() == 0) return "";
    return static_cast<KVEGameMissionSegmentModel*>(segments->objectAtIndex(0))->getSegmentDesc();
}

// Returns whether the offer was accepted, which is also true when the screen has closed itself on
// the way.
bool KVZoneContactMissionOffer::acceptOffer(int row, bool setWaypoint) {
    playSfx1();
    KVContactOfferAcceptance::Offer offer;
    offer.mission = offerAt(row);
    offer.setWaypoint = setWaypoint;
    offer.missionLimit = m_missionLimit;
    offer.committedMissions = m_committedMissions;
    // Without an offer on that row the null mission still goes to accept, with the description and
    // jumps left as Offer sets them.
    if (offer.mission != nullptr) {
        offer.firstSegmentDesc = firstSegmentDesc(offer.mission->getId());
        // Negative jumps are sent as 0: a stored -1 goes in as 0, a 3 stays 3.
        offer.routeJumps = offer.mission->getRouteJumps() > 0 ? offer.mission->getRouteJumps() : 0;
    }
    KVContactOfferAcceptance acceptance(m_map, m_zoneDelegate, m_contact);
    const KVContactOfferAcceptance::Outcome outcome = acceptance.accept(offer);
    if (!outcome.accepted) {
        playSfx24();
        showToast(outcome.toast);
        acceptTouches(true);
        return false;
    }
    if (!outcome.toast.empty()) showToast(outcome.toast);
    // A refusal has returned by now, so this commit belongs to an accepted offer. It comes before
    // the details and the results panel are brought up to date.
    m_map->commitGame();
    if (outcome.closesScreen) {
        acceptTouches(true);
        close();
        return true;
    }
    if (m_contactDetails != nullptr) m_contactDetails->onChildEvent(KVContactChildMissionsChanged, 0);
    showResults(outcome);
    return true;
}

void KVZoneContactMissionOffer::showResults(const KVContactOfferAcceptance::Outcome& outcome) {
    const float w = static_cast<float>(paneWidth());
    KVELinearLayer* panel = KVELinearLayer::create();
    for (const KVContactOfferAcceptance::Line& line : outcome.lines) {
        // A line without text is a bare picture; one with text becomes a row that carries its icon
        // beside the words.
        if (line.text.empty()) {
            panel->addNode(engine::CCSprite::createWithSpriteFrameName(line.icon.c_str()));
            continue;
        }
        panel->addNode(KVContactPaneRow::make(*this, line.text, line.font, line.icon, w));
    }
    panel->addNode(minigameButtonBar("btn_text_continue", "Review More Missions",
                                     "With this mission accepted, we may want to consider additional Mission offers.",
                                     "", w, this, menu_selector(KVZoneContactMissionOffer::reviewMoreMissions), -1, 0));
    m_map->refreshMapMarks();
    engine::CCLayer* content = getCompactPane();
    // The content layer is made once and reused, so the previous results have to be cleared from
    // it below.
    if (content == nullptr) {
        content = engine::CCLayer::create();
        setCompactPane(content);
    }
    content->removeAllChildren();
    // Measured after the last node is added, since the height also sizes the content. A panel 600
    // high is placed at y = 600, the top edge of a content 600 high.
    const float height = static_cast<float>(panel->getTotalHeight());
    panel->setPosition(0, height);
    content->addChildKeepZ(panel);
    const engine::CCSize contentSize(getDetailContentSize().width, height);
    content->setContentSize(contentSize);
    const engine::CCPoint position(getDetailOrigin().x + 35, getDetailOrigin().y + 38);
    // The flag keeps the content from being attached a second time; later results just reset the
    // scroll view to the new size.
    if (!isCompactPaneAttached()) {
        attachScrollView(content, getDetailContentSize(), contentSize, position, getPanelLayer());
        setCompactPaneAttached(true);
    } else {
        resetScrollView(content, getDetailContentSize(), contentSize, position);
    }
    if (getScrollView() != nullptr) getScrollView()->setTouchPriority(kAcceptPaneScrollPriority);
    // Counted again because the next acceptOffer hands this number to the rules, and the mission
    // just accepted has changed it.
    m_committedMissions = getGameDb()->countGameMissions(m_contact->getId());
    setSelectedRow(-1);
    // The list comes back with row 0 marked, and the results stay in the
    // pane until a row is picked.
    reloadRows(false, false);
    acceptTouches(true);
}

// showResults left the selection at -1, so row 0, the discussion pane, is selected before the
// command runs.
void KVZoneContactMissionOffer::reviewMoreMissions(engine::CCObject*) {
    setSelectedRow(0);
    runPaneCommand(2);
}
