// A cargo mission from offer to delivery, in process: the contact's offer
// is accepted as the offers screen accepts it, the goods are in the hold,
// and the mission run at the step's zone offers the delivery; once the
// delivery outcome is in the game, choosing it unloads the goods, pays and
// completes the mission.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "game/contacts/KVContactOfferAcceptance.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kCargoRunGoods = 5;
constexpr int kCargoRunUnits = 6;
constexpr int kCargoRunPayment = 1500;
constexpr int kCargoRunUnload = 31;

class MissionCargoRunTest : public MissionRunStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr)); }
    int shipId() { return map->getShipSprite()->getShip()->getId(); }
    int unitsAboard() {
        return committed(
            rowFormat("SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d AND "
                      "cargoTypeId = %d;",
                      shipId(), kCargoRunGoods));
    }
};

}  // namespace

TEST_F(MissionCargoRunTest, AnAcceptedCargoMissionIsDeliveredFromTheHold) {
    // The contact's offer: one segment whose step unloads the goods here,
    // its step hidden until the offer is accepted.
    const std::vector<int> steps =
        addMission(5, {{1, kCargoRunUnload, kCargoRunPayment, kCargoRunUnits, "ore", kCargoRunGoods}});
    changeSave(rowFormat("UPDATE GameMissionStep SET characterKnows = -2 WHERE missionId = %d;", missionId));
    KVContactOfferAcceptance acceptance(map.get(), nullptr, map->getGameDb()->readGameContact(contactId));
    KVContactOfferAcceptance::Offer offer;
    offer.mission = map->getGameDb()->readGameMission(missionId);
    offer.missionLimit = 3;
    offer.firstSegmentDesc = "ore";
    ASSERT_TRUE(acceptance.accept(offer).accepted);
    EXPECT_EQ(committed(rowFormat("SELECT characterKnows FROM GameMissionStep WHERE _id = %d;", steps[0])), 2);

    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(shipId());
    cargo->setCargoTypeId(kCargoRunGoods);
    cargo->setCargoCount(kCargoRunUnits + 2);
    cargo->setCargoCost(80);
    map->getGameDb()->addShipCargo(cargo);

    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(KVMissionApproachKinds::caseBuilt(kCargoRunUnload)) << "the game delivers cargo";
    const std::vector<int> offered = offeredOptions(run);
    ASSERT_EQ(offered, (std::vector<int>{kCargoRunUnload, 30}));
    EXPECT_NE(orderTexts(run).find(rowFormat("Unload %s", resourceName(kCargoRunGoods))), std::string::npos);

    const int moneyBefore = map->getGameData()->getMoney();
    setRandomSeed(41);
    run->resolveApproach(kCargoRunUnload);
    advance(0.5f);
    EXPECT_EQ(unitsAboard(), 2);
    EXPECT_GT(map->getGameData()->getMoney(), moneyBefore);
    EXPECT_TRUE(run->isMissionComplete());
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId)), 0);
    EXPECT_NE(resultTexts(run).find(rowFormat("We have successfully unloaded %d units of %s", kCargoRunUnits,
                                              resourceName(kCargoRunGoods))),
              std::string::npos)
        << resultTexts(run);
}
