// The story rows of the game data that game code asks for by number: the
// blocks that the story director, the era events, the cinematics and new
// games make due, remove or hand on; the "CinemaEvent" ids the block player
// plays; the crew fights, the data-driven mission group and the quest timers
// whose quest-log texts the story reads; and the story contacts, story
// fighters and votes that the era events create or count. The data test
// checks every block, cinematic, fight, group and timer here against the
// packaged game data, so code and data agree on one list.
// Kept free of includes so that any file may take it.
#pragma once

namespace KVStoryIds {

// Blocks a new game starts from ("StartingEvent") and the story director's
// own block, which carries event code 1 and is due again after every run.
inline constexpr int kStartingBlocks[] = {1, 3};
inline constexpr int kDirectorBlock = 15;
// The "EraEvent" row whose pick the director answers with the pirate
// queen's stage chain (blocks 2301, 2302, 2303, 2309, 2310) instead of
// playing the row.
inline constexpr int kPirateQueenEraRow = 10;
// The group a contact of the quadrant the Vozezeri raid offers while it asks
// for help against them: the escorts first, the champion's hunt after.
inline constexpr int kVozezeriDefenderBlock = 2340;

// The coalition's tallies, flags that the end of a conflict moves for Ve
// Vuviri and for House Vidive.
inline constexpr int kVeVuviriTallyFlag = 10003;
inline constexpr int kVidiveTallyFlag = 10004;

// The story's scores kept as flags: the crimson-pox cure's support, which a
// completed plague mission raises, and the roviru brood's progress, which a
// completed brood mission takes down.
inline constexpr int kPlagueScoreFlag = 8020;
inline constexpr int kBroodScoreFlag = 9012;

// A story mission offered once for good: the flag its completion writes, so
// that hearing its offer again later offers nothing (the arbiter's escort).
struct KVOnceOnlyMission {
    int missionType;
    int finishedFlag;
};
inline constexpr KVOnceOnlyMission kOnceOnlyMissions[] = {{5000, 5050}};
inline constexpr int finishedFlagOf(int missionType) {
    for (const KVOnceOnlyMission& once : kOnceOnlyMissions) {
        if (once.missionType == missionType) return once.finishedFlag;
    }
    return 0;
}

// Flags story blocks set that code outside the story reads: the prince's
// price named (113), the captain's word to hand Dovan Veil over to him (115)
// and that word kept or broken (125), between which the crew screen keeps
// Dovan aboard; the collector's token received (143), after which the
// director sends no other; the Zucho mines the Zucho Mil-Accord lays (144),
// which the orbital decks deal.
inline constexpr int kPrincesPriceFlag = 113;
inline constexpr int kHandOverPromisedFlag = 115;
inline constexpr int kHandOverSettledFlag = 125;
inline constexpr int kCollectorsTokenFlag = 143;
inline constexpr int kZuchoMinesFlag = 144;

// The senate votes the captain helped the arbiter hold (its status counts
// them): the arbiter's scenes, the coalition's votes and the rumor pane read it.
inline constexpr int kVotesHeldFlag = 6018;

// Single blocks that code asks for by name; the lists below hold them too.
inline constexpr int kCollectivesCourierBlock = 4032;  // a vignette the director plays itself
inline constexpr int kPleadAtCourtBlock = 5100;        // postponed, it carries quest timer 5004
inline constexpr int kLabAssaultWinBlock = 5449;       // the laboratory assault's win; fight 16 joins its step
inline constexpr int kAmendmentVoteBlock = 6064;       // postponed, it carries the vote's timers
// Blocks that only steps and pending fights name: the syndicate arc's fight
// lost in the tunnel and its steps whose win frees a prisoner, and the clan
// episodes' branches to the pirate haunt and the pirate leaders.
inline constexpr int kBeatenBackInTheTunnelBlock = 356;
// No row of the game data carries 368 as a step's win: the data test leaves it out.
inline constexpr int kPrisonerFreedBlock = 368;
inline constexpr int kPirateBranchBlocks[] = {6631, 6624};

// Blocks that code makes due, tests for or removes, by where they come from.
// A new game: the opening (or, with the intro skipped, the plain start),
// the first Highwind block at the second zone, the amendment vote.
inline constexpr int kNewGameBlocks[] = {5001, 5257, 5003, kAmendmentVoteBlock};
// The opening story's block, waiting in a new game's save until it plays.
inline constexpr int kOpeningStoryBlock = 5001;
// Each faction's story contact of a new game offers the block of its own
// story id: the way into a contact arc, or a greeting.
inline constexpr int kFactionContactBlocks[] = {6100, 6200, 6300, 6400, 6500, 6600, 6700, 6800, 6900};
inline constexpr int kDirectorBlocks[] = {
    15,   157,  158,  159,  160,  161,  162,  163,  164,
    165,  265,  333,  2048, 2200, 2301, 2302, 2303, 2309,
    2310, 3101, 3145, 3185, 3200, 4000, 4022, 4026, kCollectivesCourierBlock,
    4040, 5213, 5214, 5217, 6077, 8000, 9001,
};
inline constexpr int kEraTransitionBlocks[] = {
    2002, 6057, 6068, 6077, 9010, 9026, 9035, 9036, 9054, 9057, 9065, 9083, 10002, 10004, 10007, 10008,
};
// Blocks that the era events make due, test for or remove: the contact arcs
// of codes 100 to 205 and 303 to 320; the vignettes 4000 to 4057, warrants
// and faction fights; Highwind Orbital, courts, feuds, heirs and duels (5449:
// the laboratory assault's win, whose step code 5414's fight joins);
// the Coalition votes and clan episodes; the Coalition arc, underworld
// goals, vignette 2200 and the Vozezeri variants; the vignettes 3100 to
// 3212; the crimson pox and the roviru brood.
inline constexpr int kEraEventBlocks[] = {
    100,
    110,
    129,
    136,
    151,
    200,
    201,
    202,
    263,
    264,
    300,
    301,
    302,
    326,
    327,
    362,
    370,
    371,
    4051,
    4061,
    4105,
    4106,
    4107,
    4111,
    4118,
    4142,
    4148,
    4149,
    4150,
    4151,
    4160,
    4161,
    4162,
    4171,
    4226,
    4227,
    5000,
    5003,
    5016,
    5017,
    5049,
    5063,
    5070,
    5252,
    5201,
    5203,
    5205,
    5212,
    5226,
    5253,
    5318,
    5337,
    5373,
    5407,
    kLabAssaultWinBlock,
    6000,
    6057,
    kAmendmentVoteBlock,
    6218,
    6219,
    6220,
    6221,
    6222,
    2009,
    2011,
    2023,
    2031,
    2034,
    2122,
    2146,
    2147,
    2153,
    2154,
    10009,
    2082,
    2201,
    2311,
    2312,
    2313,
    2314,
    2315,
    2325,
    2326,
    2327,
    2328,
    2329,
    2330,
    3102,
    3105,
    3133,
    3134,
    3146,
    3150,
    3187,
    3201,
    3247,
    8021,
    8025,
    8054,
    9034,
    9094,
    9106,
    9109,
};
// Blocks the cinematics hand on when they end or plant while they play.
inline constexpr int kCinemaFollowUpBlocks[] = {4016, 2180, 2181, 9035, 9036, 9057, 9065, 9058, 9059};

// "CinemaEvent" ids of the numbered cinematic scenes, each played by one
// block of the story data.
inline constexpr int kCinemaEvents[] = {2022, 4000, 4008, 4100, 4102, 4103, 4104, 4105, 4106, 4107, 4108,
                                        4109, 5001, 5419, 5422, 5423, 6000, 8000, 9000, 9001, 10001};

// The "CinemaEvent" ids of the scenes that may end the captain's career (a
// bounty hunter's execution, each a `KVCinemaDefeat`): each is a defeat,
// played only where the captain has lost a fight or a mission.
inline constexpr int kDefeatCinemas[] = {4105, 4106, 4107, 4109};

// The blocks the court scenes ask for, one per member: the prince's court
// (event 2) and the regent's court (event 2020).
inline constexpr int kCourtMemberBlocks[] = {5032, 5033, 5034, 5035, 10103, 10104, 10105, 10106};

// BlockCrewCombat rows that era events start by number: the heirs' duels
// (codes 5413 and 5414) and the fights of vignette 2200 (codes 2219 to 2224,
// 2233 to 2235 and 2236).
inline constexpr int kCrewCombats[] = {15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

// MissionConfig groups that era events ask for with option 1.
inline constexpr int kMissionConfigGroups[] = {3161};

// Quest timers (QuestState types) that story code sets; each has its
// QuestLog2 text.
inline constexpr int kQuestTimers[] = {
    302,  2022, 2023, 2024, 2025, 2092, 2093, 2096, 2097, 2200, 2300, 2301, 2302, 2303, 3100,
    3101, 3102, 3103, 3150, 3151, 3200, 4100, 4102, 4103, 5001, 5003, 5004, 5100, 5200, 5300,
    5301, 5400, 5401, 5402, 5403, 6000, 6001, 6206, 6600, 9000, 9001, 9002, 9003, 9004,
};

// The story zone of the Coalition's headquarters, the palace its diplomacy
// sends envoys to.
inline constexpr int kCoalitionHeadquartersZone = 6000;

// Story contacts that code asks for by their story id: the Arbiter, who
// joins the Coalition once it stands; the brood era's two fleet commanders,
// the Coalition's envoy and the Dadirer officer.
inline constexpr int kArbiterHaleContact = 6000;
inline constexpr int kFleetCommanderContacts[] = {9025, 9026};
inline constexpr int kCoalitionEnvoyContact = 9027;
inline constexpr int kDadirerOfficerContact = 9037;
// The rival house of the prince's court, who also hosts the arbiter, owns
// the Highwind Orbital and fathers the heirs.
inline constexpr int kRivalHouseContact = 5004;
// The flag whose status is the contact who put a warrant out on the
// captain (a bounty hunter's hire sets it).
inline constexpr int kWarrantGiverFlag = 4102;

// Story parties and story fighters of the crew fights, by the story id their
// fight carries: the two bunker raids' parties (the second led by Vekka
// Tann) and the fighters who bring their own attributes and gear.
inline constexpr int kBadBloodParty = 2023;
inline constexpr int kEndsOverMeansParty = 2024;
inline constexpr int kMaddocHale = 3210;
inline constexpr int kMarenCastell = 4102;
inline constexpr int kDrexKolvar = 4104;
inline constexpr int kIlyaVarn = 9041;

// The flag whose status is the galaxy's current era.
inline constexpr int kCurrentEraFlag = 23;

// The flag that the senates have ratified the United Coalition: the
// underworld's goals open and the Arbiter takes the Coalition's seat.
inline constexpr int kCoalitionRatifiedFlag = 25;

// The flag that the Coalition stands, from its founding until it breaks
// apart (both story blocks): its patrols may be met on the lanes, orbits
// know it, and the brood's war sees its fleet and its envoy.
inline constexpr int kCoalitionStandsFlag = 99;

// The Coalition's votes that weigh most: they count apart and gain more
// standing.
inline constexpr int kMajorCoalitionVotes[] = {6004, 6006};

constexpr bool isMajorCoalitionVote(int code) {
    for (int vote : kMajorCoalitionVotes) {
        if (vote == code) return true;
    }
    return false;
}

}  // namespace KVStoryIds
