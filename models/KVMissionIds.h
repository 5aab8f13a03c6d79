// The mission rows that game code asks for by number: the mission types of
// the contacts' boards, the story missions, the mission goals contacts carry,
// the step actions and approach options whose rules differ from their
// neighbours', and the word pools of mission texts. Story missions and board
// missions are numbered apart, so a number may stand for one of each.
// Kept free of includes so that any file may take it.
#pragma once

namespace KVMissionIds {

// ---- Mission types of the contacts' boards

inline constexpr int kRebelSupply = 320;
inline constexpr int kXenoSporeHunt = 340;
inline constexpr int kXenocraftHunt = 341;
inline constexpr int kUrbanBounty = 580;
inline constexpr int kWildernessBounty = 581;
// The orbital deliveries: the high-yield load and Disaster Relief, which is
// kept under the high-yield type.
inline constexpr int kHighYieldDelivery = 630;
inline constexpr int kDisasterRelief = 631;
inline constexpr int kMedicineDelivery = 641;
inline constexpr int kIntensiveTreatments = 642;  // the advanced medicines
// The missions the crimson pox brings: their steps warn of the plague.
inline constexpr int kPlagueMissions[] = {643, 644, 645, 649, 650};
// Scientific intel (700 to 706) and its titled kinds.
inline constexpr int kInquiryToSabotage = 701;
inline constexpr int kDataHoneytrap = 704;
inline constexpr int kQuestForKnowledge = 706;
// Intel of any faction: the wide net, and "Ear to the Void", gathered
// against our own faction.
inline constexpr int kWideEspionageNet = 710;
inline constexpr int kEarToTheVoid = 714;
inline constexpr int kConflictIntel = 712;
// Targeted intel (711, 715 to 718): 715 near the rival, 717 near our own.
inline constexpr int kRivalSecrets = 711;
inline constexpr int kRivalSecretsNearRival = 715;
inline constexpr int kPoliticalRetribution = 716;
inline constexpr int kRivalSecretsNearOurs = 717;
inline constexpr int kThreatSeeker = 718;

constexpr bool isPlagueMission(int type) {
    for (int plague : kPlagueMissions) {
        if (plague == type) return true;
    }
    return false;
}

// ---- Story missions

inline constexpr int kHulkingCarrierHunt = 704;
inline constexpr int kArbiterEscort = 5000;
inline constexpr int kArbiterNeutrality = 5001;
// The warrant ambushes of the death court; the second ambush meets the
// heavier ship.
inline constexpr int kWarrantAmbush = 5315;
inline constexpr int kSecondWarrantAmbush = 5317;
// The coalition's seating tour carries an Emissary or a Commander.
inline constexpr int kEmissarySeatingTour = 6020;
inline constexpr int kCommanderSeatingTour = 6021;
inline constexpr int kFalseTrail = 6026;

// ---- Mission goals a contact carries

inline constexpr int kPretenderFleetGoal = 2311;
inline constexpr int kUniteAgainstPretenderGoal = 2312;
inline constexpr int kBloodFeudGoal = 5011;
inline constexpr int kCoalitionFoundationGoal = 6022;
inline constexpr int kResearchingThePoxGoal = 8015;
// "Stemming the Brood", as the fleet commanders and as the Coalition's envoy
// ask it.
inline constexpr int kStemTheBroodFleetGoal = 9028;
inline constexpr int kStemTheBroodCoalitionGoal = 9029;

// ---- Step actions

// The searches for a trail: in the underworld, at the spice hall, and at the
// starport of a faction holding.
inline constexpr int kTrailSearchUnderworld = 700;
inline constexpr int kTrailSearchSpiceHall = 701;
// Gathering intel for a contact: wide or targeted, scientific, on a conflict.
inline constexpr int kGatherIntel = 703;
inline constexpr int kGatherScientificIntel = 704;
inline constexpr int kGatherConflictIntel = 705;
// An infiltration that offers a System Hack beside staying in the shadows.
inline constexpr int kInfiltrationWithHack = 707;
inline constexpr int kNightAttack = 1202;
// Fights "To the Death!": they offer no "Try Again Later" and, once begun,
// no leaving.
inline constexpr int kDuelToTheDeath = 3213;
inline constexpr int kBroodToTheDeath = 9033;

// ---- Approach options whose outcome differs from their neighbour's

inline constexpr int kStandOffIntimidate = 501;
inline constexpr int kStandOffNegotiate = 503;
inline constexpr int kAmongTheShadows = 706;
inline constexpr int kSystemHack = 707;
inline constexpr int kStoryBribe = 1101;
inline constexpr int kBunkerTrapRunByPanel = 2033;
inline constexpr int kBunkerGuardedTrapRunByPanel = 2035;
inline constexpr int kBunkerBetrayalEscaped = 2037;
inline constexpr int kArenaByContactInfluence = 2215;
inline constexpr int kStormTheBaronsRooms = 3105;
inline constexpr int kEscortArbiterToTalks = 5003;
inline constexpr int kRaidEnclaveStealth = 5122;
inline constexpr int kRaidEnclaveIntimidate = 5124;
inline constexpr int kLandingFieldStealth = 5408;
inline constexpr int kAcademyMedicalFacility = 5415;
// The first of the two void battles with the cornered pirates (the second
// is 6604): each opens a ship fight of its own.
inline constexpr int kCorneredPiratesFirstVoidBattle = 6603;
inline constexpr int kPrisonerPickUp = 8021;

// ---- Word pools of mission texts

// The pools the mission factory's flavourWord draws from, as the templates
// and the data-driven missions' rows (option3 and option4) name them.
inline constexpr int kOpenPackagePool = 1;    // "Sealed Crate", "Data Cube", "Transport Case"
inline constexpr int kCovertPackagePool = 2;  // "Lockbox", "Data Cube", "Smuggler's Case"
inline constexpr int kDisputePool = 3;
inline constexpr int kOfficePool = 4;  // "Consul", "Diplomat", ...
inline constexpr int kScoutReportPool = 5;
inline constexpr int kCovertRolePool = 6;  // "Sleeper", "Spy", ...
inline constexpr int kRelativePool = 7;    // "Cousin", "Outlaw", "Ex-Spy", "Refugee"
inline constexpr int kObserverPool = 8;    // "Judge", "Investigator", "Observer", "Scientist"
inline constexpr int kCodeNamePool = 9;
inline constexpr int kDocumentPool = 10;
inline constexpr int kOfficialPool = 11;  // "Officer", "Investigator", "Privateer", ...
inline constexpr int kPrisonerPool = 12;  // "Criminal", "Convict", "Prisoner", "Outlaw"
// By the contact's mission kind: a camp, a team and an operation.
inline constexpr int kSitePool = 13;
inline constexpr int kTeamPool = 14;
inline constexpr int kOperationPool = 15;
inline constexpr int kFugitivePool = 16;
inline constexpr int kRarityPool = 17;    // "exotic", "rare", "scarce"
inline constexpr int kFloraPool = 18;     // "Fungus", "Vines", ...
inline constexpr int kCreaturePool = 19;  // "Rodent", "Insect", ...
// By the planet's type, and by the system rumor's type and id.
inline constexpr int kTerrainPool = 20;
inline constexpr int kSalvageSitePool = 21;
inline constexpr int kSalvageStatePool = 22;

}  // namespace KVMissionIds
