// The game's shared code types and ids: the values stored in the columns of
// pending combats, service records, dealt card hands and crew rows, which
// the models, the database queries and the screens all test. Kept free of
// includes so that any file may take it.
#pragma once

// What a pending combat row (GameCombatPending.combatType) asks for.
enum KVCombatType {
    KVCombatTypeShip = 1,
    KVCombatTypeCrew = 2,
    KVCombatTypeMutiny = 3,
};

// Where a pending combat stands (combatState). Crew fights use fighting,
// defeat and victory; a mutiny is open (fighting) or resolved (victory).
enum KVCombatState {
    KVCombatStateEncounter = -1,  // ship fight whose encounter is not yet resolved
    KVCombatStateFighting = 0,
    KVCombatStateDefeat = 1,
    KVCombatStateVictory = 2,
    KVCombatStateDraw = 3,  // draw or withdrawal
    KVCombatStateSurrender = 4,
};

// The distance between two ships in combat (combatRange): 1 closest to 5
// farthest; 6 means one side has left the other's range (an escape).
enum KVCombatRange {
    KVCombatRangeClosest = 1,
    KVCombatRangeFarthest = 5,
    KVCombatRangeEscaped = 6,
};

// The encountered captain's kind (aiType of a ship fight, aiTypeId of the
// hull rollers).
enum KVCaptainType {
    KVCaptainTypeBountyHunter = 1,
    KVCaptainTypeSmuggler = 2,
    KVCaptainTypePirate = 3,
    KVCaptainTypeMilitaryOfficer = 4,
    KVCaptainTypeMerchant = 5,
    KVCaptainTypeExplorer = 6,
    KVCaptainTypeSpy = 7,
    KVCaptainTypeZealot = 8,
    KVCaptainTypeXeno = 50,
    KVCaptainTypeXenoOther = 51,
};

// Why a ship fight ended (resAltTypeId of its pending row).
enum KVShipCombatEndReason {
    KVShipCombatEndHullRuptured = 1,
    KVShipCombatEndEngineDead = 2,
    KVShipCombatEndPilotingFailed = 3,
    KVShipCombatEndShipOpsFailed = 4,
    KVShipCombatEndTooFewCrew = 5,
    KVShipCombatEndCaptainDown = 6,
    KVShipCombatEndWeEscaped = 7,
    KVShipCombatEndEnemyEscaped = 8,
    KVShipCombatEndBothWithdrew = 9,
    KVShipCombatEndWinBlock = 10,
    KVShipCombatEndCrewSurrendered = 11,
    KVShipCombatEndParted = 12,  // the ships parted after an acknowledgement
};

// What a zone service's evaluation found (status of a service record).
enum KVServiceStatus {
    KVServiceStatusNotEvaluated = -100,
    KVServiceStatusNeedsRank = -2,
    KVServiceStatusDenied = -1,
    KVServiceStatusNotOffered = 0,
    KVServiceStatusNotNeeded = 1,
    KVServiceStatusNeeded = 2,
};

// The services a known contact can discount (a contact's offerDiscount).
enum KVContactDiscountKind {
    KVContactDiscountRepairs = 31,
    KVContactDiscountFuel = 32,
    KVContactDiscountComponents = 33,
    KVContactDiscountNewShips = 34,
    KVContactDiscountSpiceLeave = 35,
    KVContactDiscountMedical = 36,
    KVContactDiscountSmallCraft = 40,
};

// The operations of the five-card game (pendingType of a dealt hand).
enum KVRollerOpType {
    KVRollerOpPatrol = 1,
    KVRollerOpSpy = 2,
    KVRollerOpBlockade = 3,
    KVRollerOpExploration = 4,
    KVRollerOpBlackMarket = 5,
    KVRollerOpSalvage = 6,
};

// A crew member's place aboard (GameCharacter.crewTypeId).
enum KVCrewType {
    KVCrewTypeCaptain = 1,
    KVCrewTypeOfficer = 2,
    KVCrewTypeCrew = 3,
};

// Weapon kinds (the kind of a weapon row) that the crew rules and the
// characters' looks tell apart.
enum KVWeaponKind {
    KVWeaponBlade = 1,
    KVWeaponRifle = 2,
    KVWeaponPistol = 3,
    KVWeaponSniper = 4,
    KVWeaponSnubGun = 5,
    KVWeaponOffHand = 6,
    KVWeaponGrenade = 7,
};

// The side of the exchange the zone hub's "Buy cargo" and "Sell cargo"
// buttons open (the value they carry to it).
constexpr int kExchangeBuySide = 9;
constexpr int kExchangeSellSide = 10;

// The GameScore row counting the captain's failed missions.
constexpr int kScoreMissionsFailed = 9;

// The status of a Character row whose bearer has died.
constexpr int kCharacterStatusDead = 5;

// Compartment types (componentType) that the rules single out; the repair
// lists add made-up rows for the hull and for stowed small craft.
enum KVCompartmentType {
    KVCompartmentBridge = 1,
    KVCompartmentCargo = 2,
    KVCompartmentEngine = 3,
    KVCompartmentWeapon = 4,
    KVCompartmentLaunchBay = 7,
    KVCompartmentHyperwarpDrive = 9,
    KVCompartmentWeaponsLocker = 10,
    KVCompartmentOrbitalCargo = 24,  // an orbital profit booster; counts as a cargo hold
    KVCompartmentHullRow = -10,
    KVCompartmentCraftRow = -11,
};

// What a galaxy news row tells (SystemLog.entryTypeId).
enum KVNewsEntryType {
    KVNewsRumor = 1,             // a rumor ended, or moved contacts' influence
    KVNewsContactDied = 2,       // a contact was killed or died of old age
    KVNewsConflictBegan = 3,     // a conflict or alliance began
    KVNewsConflictResolved = 4,  // a conflict or alliance was resolved
    KVNewsInfluenceGrows = 5,    // a contact's influence grows
    KVNewsDeathWarrant = 6,      // a death warrant against the captain
    KVNewsContactAct = 7,        // a contact's act, or an outbreak
    KVNewsEra = 8,               // a new era of the galaxy
};

// News of the whole galaxy rather than of one quadrant (SystemLog.regionId).
constexpr int kNewsGalaxyWide = -1;

// The United Coalition's faction id.
constexpr int kCoalitionFactionId = 12;

// The zone rumor of a crimson pox outbreak (RumorZone.rumorType).
constexpr int kZoneRumorCrimsonPoxOutbreak = 16;

// The star atlas's filter buttons (the filter keys its lists store in
// GameState rows 46, 66 and 76). 9, 19 to 29 and 43 to 45 are unused.
enum KVAtlasFilter {
    KVAtlasFilterAll = 1,            // resets the set to the default
    KVAtlasFilterLocalQuadrant = 2,  // in the atlas quadrant
    KVAtlasFilterRefuel = 3,
    KVAtlasFilterVisited = 4,
    KVAtlasFilterContacts = 5,
    KVAtlasFilterMissions = 6,
    KVAtlasFilterWild = 7,
    KVAtlasFilterNotVisited = 8,
    KVAtlasFilterGoldStar = 10,  // to 13: gold, red, blue, green
    KVAtlasFilterGreenStar = 13,
    KVAtlasFilterNoStar = 14,
    KVAtlasFilterDoctor = 15,
    KVAtlasFilterSpice = 16,
    KVAtlasFilterRepair = 17,
    KVAtlasFilterUpgrade = 18,
    KVAtlasFilterFirstFaction = 30,  // 30 + faction id, 30 (Indie) to 42
    KVAtlasFilterLastFaction = 42,
    KVAtlasFilterOneJump = 46,  // to 49: within 1 to 4 jumps
    KVAtlasFilterFourJumps = 49,
};

// The star atlas's sort modes (GameState row 45); others leave the order.
enum KVAtlasSort {
    KVAtlasSortType = 1,      // higher planet type first
    KVAtlasSortName = 2,      // display name, byte order
    KVAtlasSortDistance = 5,  // known distance, then route length
    KVAtlasSortRep = 6,       // higher faction reputation first
    KVAtlasSortFaction = 7,   // higher faction id first
};

// What a mission request is about (the factory's request kind).
enum KVMissionRequestKind {
    KVMissionRequestTrait = 1,          // id: the contact's trait id
    KVMissionRequestConflict = 2,       // id: the GameConflict _id
    KVMissionRequestLink = 3,           // id: the linked contact's _id
    KVMissionRequestFixed = 4,          // id: a fixed story or special mission id
    KVMissionRequestQuadrantRumor = 5,  // id: the RumorQuadrant _id
    KVMissionRequestPlanetRumor = 6,    // id: the rumored planet's _id
    KVMissionRequestConfig = 7,         // id: a MissionConfig groupId
};

// GameMission.acceptState.
enum KVMissionAcceptState {
    KVMissionAccepted = 0,
    KVMissionOffered = 1,
};

// GameMissionItem.itemType.
enum KVMissionItemType {
    KVMissionItemPackage = 1,
    KVMissionItemPassenger = 2,
    KVMissionItemPrisoner = 3,
};
