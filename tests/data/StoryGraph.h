// The story as a graph a new game walks: which blocks, story missions, story
// fights and courts a new game can reach, which referenced blocks are absent,
// and which arcs can reach an end.
//
// Nodes are blocks, event codes (with their argument), cinematics, missions,
// fights, eras, story contacts, contact mission goals, flags and quadrant
// rumors. An edge says "once this is reached, that can happen": a block
// reaches its group's members, its follow-up, its fight, its mission, its
// cinematic, its event codes and the flags it sets; the code's own
// behaviour (what an event code, a cinematic, a mission's steps, an era or
// the director plant) comes from the facts of
// StoryCodeFacts.h, read from the game code or written after it. A contact
// asks for a story mission through its goal: an era gives its goal to contacts of some types
// (met in every era) or to named story contacts once they exist, and a goal
// offers its missions.
//
// What "can become true" means here: a flag a block or a fact needs can
// become true once anything reached sets it, unless the way to the block
// cleared it and nothing on that way set it again (a block's -N post state,
// a handler's removal). A flag of a group the code draws one of cannot hold
// with another of the group. A flag a block needs absent (-N) is taken as
// satisfiable: every flag starts absent. The director picks one era a
// roll: a way carries the era picks taken on it, and a block (or a
// start) whose way and needed flags take two picks of which neither may come
// after the other (each sets a flag the other needs absent) never plays.
// A block for a developer's build never plays. A captain's level is asked
// from none to the data's level cap (the precondition codes' and the
// director's tests). The conditions of a block's row on money, an item, a
// story contact, story crew and standing are taken as true (the walk does
// not model them) and each block that carries one is named in the
// assumptions. A block's precondition code is tested as the map
// tests it, before the block's flags: the flags the test writes are reached
// once the block is, whether it then plays or not (each where the flag tests
// around its write hold), and the flags the test needs are the block's. A
// block a pending row makes due is "started"; it "plays" (its effects count)
// once its positive flags can become true.
//
// How a block is reached matters for its lines: the story block player shows
// a block's pre-dialog, but a plain block that comes due at a region, a zone
// or a planet, or that a fight plays, has its effects applied at once and its
// pre-dialog never shows. The walk notes every block some path applies at
// once and finds the plain ones among them that carry lines. A plain block
// with lines that is reached only by a fact that does not name its place
// is a hole too: where it plays decides whether its lines show, so a fact
// must say where (or the data must reach it as a choice or a contact's
// follow-up).
//
// What is read must be started: a flag a reached block or fact needs that
// nothing reached sets, a goal the code reads (the missions it offers, the
// goals the mission factory builds for) that nothing reached gives a
// contact, an option whose outcome the code handles that no step of a
// reached mission offers and a flag the game's code tests anywhere that
// nothing reached sets are holes, though what they lead to may be
// reached by other ways; so is a reached block that never plays (every end
// of an arc among them).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/story/KVStoryActOffers.h"

enum class StoryNodeKind {
    NewGame,
    Block,
    Code,
    Cinema,
    Mission,
    ShipFight,
    CrewFight,
    Era,
    Contact,
    Goal,
    Flag,
    Crew,
    Act,
    // A story mission step's action, as its builder gives it: what the step
    // starts is what its options start (the walk never reaches it).
    Step,
    // A quadrant's rumor of a type, as code leaves it over a quadrant.
    Rumor
};

// A node; `arg` matters for codes only (kStoryAnyArg matches every argument).
struct StoryNode {
    StoryNodeKind kind;
    int id;
    int arg;
    bool operator<(const StoryNode& other) const;
    bool operator==(const StoryNode& other) const;
};

constexpr int kStoryAnyArg = -1000000;

StoryNode storyBlock(int id);
StoryNode storyCode(int code, int arg = kStoryAnyArg);
StoryNode storyCinema(int id);
StoryNode storyMission(int id);
StoryNode storyShipFight(int id);
StoryNode storyCrewFight(int id);
StoryNode storyEra(int era);
StoryNode storyContact(int storyContactId);
StoryNode storyGoal(int goal);
StoryNode storyFlag(int flag);
// A story character aboard: its death or its leaving starts what waits on it.
StoryNode storyCrew(int storyCharacterId);
// Something a captain may do from the first turn on: orbit a world and play
// its card, explore a zone.
// The acts are numbered as the screens' offers of them are
// (KVStoryActOffers).
constexpr int kStoryActOrbitCard = KVStoryActOffers::kOrbitalCard;
constexpr int kStoryActExploration = KVStoryActOffers::kExploration;
StoryNode storyAct(int act);
StoryNode storyRumor(int rumorType);
StoryNode storyNewGame();

// Where code plants the blocks of a fact. The block player shows a block's
// lines wherever it plays: a cinematic's or a block's hand-over
// (BlockPlayer, the place a fact need not name), a story contact's waiting
// block, an orbital card's block, a mission step's pre-block and its loss
// block. A region's or a zone's pending row and a mission step's win apply a
// plain block at once; a planet's pending row and a fight's result apply an
// "Event" at once.
enum class StoryPlace {
    BlockPlayer,
    Contact,
    OrbitCard,
    MissionPre,
    MissionLoss,
    Region,
    Zone,
    Planet,
    MissionWin,
    FightResult
};

// Once `when` is reached and every flag of `needs` can become true, every
// node of `yields` is reached, at `place`.
// A fact of a roll's pick (the director picks one era a roll, and runs the
// pick's case) names the pick; kStoryAnyArg for the others.
struct StoryFact {
    StoryNode when;
    std::vector<int> needs;
    std::vector<StoryNode> yields;
    StoryPlace place = StoryPlace::BlockPlayer;
    int pick = kStoryAnyArg;
};

// The mission a "MissionEvent" block asks the factory for: its eventId, save
// the event that builds the brood mission for the player's contact.
int storyMissionOfEvent(int eventId);

// The story rows of the game data the walk reads.
struct StoryBlockRow {
    int id = 0;
    std::string eventType;
    int eventId = 0;
    std::vector<int> preStates;   // signed
    std::vector<int> postStates;  // signed
    std::vector<std::pair<int, int>> codes;
    int followUp = 0;
    int followUpType = 0;  // 1 region, 2 contact, 3 zone, 4 planet, 5 a contact's zone
    int preDialog = 0;     // the lines shown before the block, 0 for none
    int preCode = 0;       // the precondition code the map tests, 0 for none
    bool devOnly = false;  // played only in a developer's build: never in a game
    // The conditions on what the walk does not model, as "story crew 5000"
    // (signed values: -N for N absent), each taken as holding.
    std::vector<std::string> undecided = {};
};

struct StoryRows {
    // The highest level a captain reaches (the data's crew level cap).
    int highestLevel = 0;
    std::map<int, StoryBlockRow> blocks;
    std::map<int, std::vector<int>> groups;      // group -> members
    std::map<int, std::vector<int>> shipFights;  // row -> pre, win, loss, draw blocks
    std::map<int, std::vector<int>> crewFights;  // row -> pre, win, loss blocks
};

// An arc: the ids it owns (blocks, missions, fights by number), and whether
// it is a story with an end; one that is needs one of its ends, as
// StoryArcs.h reads them, to play.
struct StoryArc {
    std::string name;
    std::vector<std::pair<int, int>> blockRanges;
    std::vector<std::pair<int, int>> missionRanges;
    std::vector<int> shipFights;
    std::vector<int> crewFights;
    bool hasEnd = true;
    // The arc that brings the era this arc opens to its end: this arc ends
    // where it opens the era. Empty for an arc whose own blocks end its
    // era.
    std::string eraGoesOnIn;
};

enum class StoryHoleKind {
    AbsentBlock,
    UnreachedBlock,
    UnreachedMission,
    UnreachedFight,
    UnreachedCourt,
    NoEnd,
    UnspokenLines,
    UnplacedLines,
    UnreachedGoal,
    UnbackedStart,
    ExclusivePicks,
    UnsetFlag,
    UngivenGoal,
    UnplayedBlock,
    UnofferedOption,
    UnsetTestedFlag,
    UncarriedConditionCode,
    NeverPassingCondition,
    NeverOfferedEra,
    NeverHoldingOffer,
    DefeatWithoutLoss,
    DevOnlyBlock
};

struct StoryHole {
    std::string arc;
    StoryHoleKind kind;
    int id;
    bool operator<(const StoryHole& other) const;
};

const char* storyHoleKindName(StoryHoleKind kind);
// "arc: kind id", and a set of them one a line, each line led by a break.
std::string storyHoleText(const StoryHole& hole);
std::string storyHolesText(const std::set<StoryHole>& holes);

// Where the precondition codes no block carries are listed: a code left
// uncarried takes a test away from the blocks of its arc but leaves the
// arc's story whole, so it is no arc's hole.
constexpr const char* kStoryConditionsHoles = "story conditions";

// The goal an era gives a contact: any contact of the era's types when
// storyContacts is empty, else one of those story contacts.
struct StoryEraGoal {
    int era;
    std::vector<int> storyContacts;
    int goal;
};

// A flag a block's precondition code writes while the map tests it, with
// the flags (signed) the code's way to the write needs.
struct StoryPreCodeWrite {
    int flag;
    std::vector<int> needs;
};

// What the map's test of a block's precondition code does to the story:
// the flags every way by which the test passes needs (signed), the flags it
// writes as it tests, which it does before the block's own flags are
// tested, whether any way passes at all (a block whose code never passes
// never plays) and the flags it tests.
struct StoryPreCode {
    std::vector<int> needs;
    std::vector<StoryPreCodeWrite> writes;
    bool passes = true;
    // Every flag some way of the test asks of the save.
    std::vector<int> tested = {};
};

struct StoryCode {
    std::vector<StoryFact> facts;
    // The flags a node clears once reached (a handler's or an act's), as
    // read from the code.
    std::map<StoryNode, std::vector<int>> clearedFlags;
    std::vector<StoryEraGoal> eraGoals;
    std::vector<int> storyMissions;  // the story missions the mission factory builds
    std::vector<int> courts;         // the court cinematics
    std::vector<int> defeatScenes;   // the cinematics that may end the career
    std::vector<int> namedBlocks;    // blocks code names: each must exist
    std::vector<StoryArc> arcs;
    // The blocks the code starts, as recorded: once recorded, a fact plants
    // only these and the assumed starts, and a block a fact names that the
    // code does not start is a hole.
    bool startsRead = false;
    std::set<int> codeStarts;
    // Starts the recording cannot see (a block drawn from a table, a block
    // the data's rows hand to code), each with why it is taken as given.
    std::map<int, std::string> assumedStarts;
    // The facts written by hand rather than read, each in a few words.
    std::vector<std::string> givenFacts;
    // How the screens offer the captain's acts, as recorded from the
    // offers' table, one entry each.
    std::vector<std::string> actOffers;
    // The buttons whose guards never hold, with the act each would offer.
    std::map<std::string, int> unheldOffers;
    // Flags of which a game holds at most one (a draw among them): what
    // needs two of one group never plays.
    std::vector<std::vector<int>> exclusiveFlags;
    // The contact goals the mission factory reads: each must be given.
    std::set<int> readGoals;
    // The options whose outcome the code handles, and the options each
    // story mission's steps offer: each handled option must be offered.
    std::set<int> handledOptions;
    std::map<int, std::set<int>> missionOptions;
    // The flags the game's code tests, each with where: each must be set by
    // something reached.
    std::map<int, std::string> testedFlags;
    // Flags the game's code writes outside the story's code (a screen's
    // record, the new game's): a tested one of them is taken as set.
    std::map<int, std::string> recordedFlags;
    // The precondition codes as the map tests them, recorded from its test
    // run every way the game can go.
    std::map<int, StoryPreCode> preCodes;
    // The eras the director offers its roll by a test of its own, so
    // recorded: a pick's facts need what every way of its offer needs, and
    // a pick never offered starts nothing.
    std::map<int, StoryPreCode> eraOffers;
};

class StoryGraph {
public:
    StoryGraph(const StoryRows& rows, const StoryCode& code);

    // Walks from a new game until nothing more can be reached.
    void walk();

    bool reached(const StoryNode& node) const { return reached_.count(node) != 0; }
    // Whether the code was reached with any argument.
    bool reachedCode(int code) const;
    const std::set<StoryHole>& holes() const { return holes_; }
    // One line of counts: rows, reached, holes.
    std::string counts() const;
    // What the walk takes as given rather than deciding it, one line each.
    // Each names what it assumes and, where the data tells, the ids.
    std::vector<std::string> assumptions() const;
    // How each arc ends as read, one line each: its ends that play and its
    // walk-aways.
    std::vector<std::string> arcEndings() const;

private:
    // The flags cleared on every way to a node and not set again since, and
    // the picks taken on every way to it (each as pickMark(pick)).
    using Cleared = std::set<int>;
    // What a pick sets and what it needs absent: a pick that sets a flag
    // another needs absent comes after it, never before.
    struct PickFlags {
        std::set<int> sets;
        std::set<int> absent;
        bool first = true;
    };
    void gatherPicks();
    // Adds the picks of the ways to the positive flags of `signedFlags`;
    // false when the way then needs two picks that cannot both happen.
    bool joinPicks(const std::vector<int>& signedFlags, Cleared& cleared) const;
    bool mayFollow(int earlier, int later) const;
    // Reaches a node by a way on which `cleared` are cleared: a node reached
    // by several ways keeps the flags cleared on all of them.
    void reach(const StoryNode& node, const Cleared& cleared);
    // Reaches a block at a place where it is known whether its lines show.
    void reachPlaced(int id, const Cleared& cleared);
    // Reaches a block that is applied without the block player when plain
    // ("Event" only, for a fight's blocks and a planet's).
    void reachAtOnce(int id, bool eventOnly, const Cleared& cleared);
    // The flags cleared on every way to a reached node (of a code with any
    // argument: to every argument reached).
    Cleared clearedAt(const StoryNode& node) const;
    // Whether the signed flags can hold where `cleared` are cleared.
    bool flagsHold(const std::vector<int>& signedFlags, const Cleared& cleared) const;
    void playBlock(const StoryBlockRow& row);
    // Whether the block's precondition code passes by some way.
    bool preCodePasses(const StoryBlockRow& row) const;
    // The assumptions line of the precondition codes.
    std::string preCodesAssumed() const;
    // The blocks whose rows carry a condition the walk takes as holding,
    // each with its conditions.
    std::string undecidedConditions() const;
    // A block's needed flags: its pre states and its precondition code's.
    std::vector<int> blockNeeds(const StoryBlockRow& row) const;
    // The writes of a reached block's precondition code, made as it is tested.
    void testPreCode(const StoryBlockRow& row, const Cleared& cleared);
    void runDirector();
    // A fact's needed flags: its own and, for a pick of the director's, its
    // offer's; false when the offer never holds.
    bool factNeeds(const StoryFact& fact, std::vector<int>& needs) const;
    void runFacts();
    // A code that opens the era its argument names: each era it is reached
    // with.
    void openArgumentEras(const StoryNode& code, const Cleared& cleared);
    void giveEraGoals();
    void findHoles();
    // The flags something reached reads (a block's or a fact's needed
    // flags) that nothing reached sets.
    void findUnsetFlags();
    // The goals the code reads (the missions a goal offers, the goals the
    // mission factory builds for) that nothing reached gives a contact (an
    // era's goals are the era goals' own holes).
    void findUngivenGoals();
    // The options whose outcome the code handles that no reached mission's
    // steps offer.
    void findUnofferedOptions();
    // The flags the game's code tests that nothing reached sets.
    void findUnsetTestedFlags();
    // The reached blocks that open a defeat scene but are no fight's loss
    // and no mission's.
    void findDefeatsWithoutLoss();
    // The precondition codes the map tests that no block of the data
    // carries: their conditions and what they record never happen.
    void findUncarriedConditionCodes();
    // The arc a flag read by `reader` belongs to: the reader's, else the
    // one whose blocks' range holds the flag's number.
    std::string readerArc(const StoryNode& reader, int flag) const;
    std::string arcOf(const StoryNode& node) const;
    // The arc of the first mission a goal offers.
    std::string arcOfGoal(int goal) const;
    void referencedBlock(int id);
    // Whether the code starts the block a fact plants.
    bool codeStarts(int id);

    const StoryRows& rows_;
    const StoryCode& code_;
    std::map<StoryNode, Cleared> reached_;
    std::set<int> played_;
    std::map<int, Cleared> playedWith_;  // block -> the cleared flags it last played with
    std::set<int> referenced_;
    std::map<int, bool> atOnce_;  // block -> applied at once only as an "Event"
    std::set<int> placed_;        // blocks reached where it is known whether lines show
    std::set<StoryHole> holes_;
    std::set<int> unbacked_;  // blocks facts plant that the code does not start
    std::map<int, PickFlags> picks_;
    std::set<int> exclusive_;  // blocks and codes reached only by two picks that exclude each other
    bool changed_ = false;
};
