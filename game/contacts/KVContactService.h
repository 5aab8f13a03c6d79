// The ids of what a contact offers: a tile's kind on the contact details
// screen, the service a panel shows and the tag of its purchase buttons;
// and the states a level of a service can be in. The contact screens, their
// panels and their tests share them.
#pragma once

enum KVContactService : int {
    KVContactServiceMissions = 1,
    KVContactServiceEdict = 2,
    KVContactServiceRank = 3,
    KVContactServicePermit = 4,
    KVContactServiceKnownDetails = 5,
    KVContactServiceBlackMarket = 6,
    KVContactServiceRecruit = 7,
    KVContactServiceEquipmentBuy = 9,
    KVContactServiceEquipmentSell = 10,
    KVContactServiceSellIntel = 15,
    KVContactServicePardon = 16,
    KVContactServiceStory = 18,
    KVContactServiceDiscount = 19,
    KVContactServiceRecruitOfficer = 20,
    KVContactServiceWeaponry = 21,
    KVContactServiceSpecialistGear = 22,
    KVContactServiceCombatArmor = 23,
    KVContactServiceMilitaryGear = 24,
    KVContactServiceIntroductions = 25,
    KVContactServiceRareGoods = 26,
    KVContactServiceTraitConditioning = 27,
    KVContactServiceSalvageRumors = 28,
    KVContactServiceEconomicRumors = 29,
    KVContactServiceSecondRecruit = 37,
    KVContactServiceSecondRecruitOfficer = 38,
    KVContactServiceUniversalPardon = 39,
    KVContactServiceWingGear = 41,
    KVContactServiceSellScience = 43,
    KVContactServiceRecruitmentRumors = 44,
};

// Why a level of a service can or cannot be bought, in the order tested.
enum KVContactLevelState : int {
    KVLevelReady = 0,
    KVLevelLacksEffectiveRep = 1,
    KVLevelLacksInfluence = 2,
    KVLevelLacksCredits = 3,
    KVLevelLacksBeds = 4,
    KVLevelAboveMax = 5,
    KVLevelBeyondZone = 6,
    KVLevelBeyondContact = 7,
    KVLevelLacksPersonalRep = 8,
};

// The equipment kinds a dealer contact trades in.
inline bool isContactEquipmentService(int service) {
    return (service >= KVContactServiceWeaponry && service <= KVContactServiceMilitaryGear) ||
           service == KVContactServiceWingGear;
}
