// LaunchedStageRun's steps at a contact's mission offers, as a player takes
// an offer on.
#include "engine/CCMenuItem.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusMissionStepList.h"
#include "models/KVEGameMissionModel.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "ui/base/KVLayer.h"

int LaunchedStageRun::acceptAnOffer(KVRegionMapScene* map, KVZoneContactDetails* details, std::string& refusals,
                                    const std::function<bool(KVEGameMissionModel*)>& wanted) {
    const int missionsBefore = saved("SELECT COUNT(*) FROM GameMission WHERE acceptState = 0");
    details->showServicePanel(KVContactServiceMissions);
    advance(1.0f);
    auto* offers = dynamic_cast<KVZoneContactMissionOffer*>(details->getChildByTag(kKVMissionOfferTag));
    if (offers == nullptr) {
        ADD_FAILURE() << "the mission offers did not open";
        return -1;
    }
    keepScreenshot("23-offers");
    // The goal card's Discuss asks the contact for missions.
    for (int request = 0; request < 4 && offers->offerAt(1) == nullptr; ++request) {
        offers->requestTraitMission(nullptr);
        advance(0.5f);
    }
    if (offers->offerAt(1) == nullptr) {
        ADD_FAILURE() << "no mission offered: " << offers->lastToast();
        return -1;
    }
    keepScreenshot("24-offered");
    // The first offer the ship can take on, each taken by the accept bar of
    // its pane.
    int missionId = -1;
    std::string refused;
    offers->retain();  // an acceptance may close the screen
    for (int request = 0; missionId < 0 && request < 4; ++request) {
        for (int row = 1; missionId < 0 && offers->offerAt(row) != nullptr; ++row) {
            const int offered = offers->offerAt(row)->getId();
            if (wanted && !wanted(offers->offerAt(row))) continue;
            if (acceptByTheBar(map, offers, row)) {
                missionId = offered;
            } else {
                refused += offers->lastToast() + " ";
            }
        }
        if (missionId < 0) {
            // One more mission asked for on the first row's goal card.
            tapOfferRow(offers, 0, [offers] { return offers->getSelectedRow() == 0; });
            offers->requestTraitMission(nullptr);
            advance(0.5f);
        }
    }
    offers->release();
    if (missionId < 0) {
        refusals = refused;  // each offer refused for a stated reason
        return -1;
    }
    advance(1.0f);
    keepScreenshot("25-accepted");
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE acceptState = 0"), missionsBefore + 1);
    return missionId;
}

void LaunchedStageRun::tapOfferRow(KVZoneContactMissionOffer* offers, int row, const std::function<bool()>& shown) {
    if (shown()) return;
    // A row's cell is the table's cell size, from its lower left.
    engine::CCNode* cell = offers->getTableView()->cellAtIndex(static_cast<unsigned int>(row));
    if (cell != nullptr) {
        const engine::CCPoint at =
            cell->convertToWorldSpace(engine::CCPoint(offers->getRowWidth() / 2.0f, offers->getRowHeight() / 2.0f));
        tap(at.x * kShotScale, at.y * kShotScale);
        advance(1.0f);
    }
    if (!shown()) {
        ADD_FAILURE() << "the tap on the offers' row " << row << " did not show it (" << topName() << ")";
        offers->setSelectedRow(row);
        offers->runPaneCommand(2);
        advance(1.0f);
    }
}

bool LaunchedStageRun::acceptByTheBar(KVRegionMapScene* map, KVZoneContactMissionOffer* offers, int row) {
    const int offered = offers->offerAt(row)->getId();
    auto previewed = [offers, offered] {
        KVStatusMissionStepList* pane = offers->getDetailStepList();
        return pane != nullptr && pane->getMission()->getId() == offered;
    };
    tapOfferRow(offers, row, previewed);
    engine::CCMenuItem* accept = menuItemCaptioned(offers, "Accept Mission Offer");
    if (accept == nullptr || !accept->isEnabled()) {
        ADD_FAILURE() << "the offer's pane shows no Accept Mission Offer button";
        return offers->acceptOffer(row, false);
    }
    keepScreenshot("24a-accept-bar");
    auto accepted = [map, offered] {
        KVEGameMissionModel* mission = map->getGameDb()->readGameMission(offered);
        return mission->getId() == offered && mission->getAcceptState() == 0;
    };
    // A refusal shows a new toast; the one shown before is kept to tell.
    engine::CCNode* toastBefore = offers->getChildByTag(kKVToastTag);
    CC_SAFE_RETAIN(toastBefore);
    tapAs(
        accept, "Accept Mission Offer", [&] { return accepted() || offers->getChildByTag(kKVToastTag) != toastBefore; },
        [offers] { offers->onStepListAccept(1); });
    CC_SAFE_RELEASE(toastBefore);
    return accepted();
}
