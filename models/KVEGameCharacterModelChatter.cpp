// KVEGameCharacterModel: the remarks a crew member makes on the bridge --
// about its own traits, the event in the quadrant, the planet below or the
// zone the ship has landed at. Pure flavour: every line is fixed text picked
// by the dice, and nothing here changes the member. Kept apart from the
// member's rules (KVEGameCharacterModel.cpp) and looks (...Looks.cpp).
#include <cstddef>
#include <string>

#include "engine/CCArray.h"
#include "models/KVECrewDice.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEModelWords.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"

namespace {

// Job type tested in two places: trait 67 speaks from the helm instead of over a chart, and a
// planet of atmosphere 10 gets the line of someone who will fly the descent. Both choose between
// fixed lines and draw nothing.
const int kPilotJob = 24;
// For this zone type zoneStep reads the cache, explorer and danger ratings in place of economy,
// trade law, spice and garrison or docks. It is also the type that pleases trait 26 in
// zoneTraitLine.
const int kWildZone = 9;
// Counted as settled, but with station wording: zoneStep takes the kOrbital tables for it, and its
// fourth sub-step reads the starport rating without the coin that other settled zones draw.
const int kOrbitalZone = 10;
// Highest faction number with an entry in kFactionKnownFor and kFactionPeople, which hold ten
// entries each. fillFaction indexes both arrays with no check of its own, so raising this bound
// needs a new entry at the end of each array first.
const int kLastListedFaction = 9;

// A row of a sparse table: an id or rating and its remark. Several tables leave values out, and
// the gap has a meaning: where a remark has more than one topic to try, the null from lineFor is
// the cue to go on to the next one.
struct IdLine {
    int id;
    const char* line;
};

// Lines for the captain, an officer and the crew.
struct RoleLines {
    // The role sets are filled by position, so the order captain, officer, crew is part of their
    // meaning. Swapping two members here would hand the captain's words to someone else without a
    // compile error.
    const char* captain;
    const char* officer;
    const char* crew;
};

// The line of a keyed table, or null when the key has none.
template <size_t N>
const char* lineFor(const IdLine (&table)[N], int id) {
    for (const IdLine& entry : table) {
        if (entry.id == id) return entry.line;
    }
    return nullptr;
}

// For n >= 1, one from1(n) draw less one is exactly the generator's
// randomBelow(n) draw, so the remarks keep the game's sequence.
int below(KVECrewDice& dice, int n) {
    // With n = 3 the draw gives 1, 2 or 3 and the result is 0, 1 or 2, which suits both array
    // indexes and step tests that start at zero.
    return dice.from1(n) - 1;
}

// Picks one line with a single draw. N comes from the array itself, so adding a line to a table
// widens the range without another edit. It also changes the bound of the draw, and with it the
// line that a given point in the random sequence selects. The pointer returned leads to a string
// literal and stays valid for the whole run.
template <size_t N>
const char* oneOf(KVECrewDice& dice, const char* const (&lines)[N]) {
    return lines[below(dice, static_cast<int>(N))];
}

// A crew type outside 1 to 3 gets the fallback (null: no line).
const char* roleLine(int crewTypeId, const RoleLines& lines, const char* fallback) {
    // The caller decides what an unusual crew type means. Passing the set's own crew line makes
    // such a member talk like ordinary crew; passing null leaves it without a line, which
    // traitChatter turns into an empty remark and planetStep into an empty planet answer.
    switch (crewTypeId) {
    case KVCrewTypeCaptain:
        return lines.captain;
    case KVCrewTypeOfficer:
        return lines.officer;
    case KVCrewTypeCrew:
        return lines.crew;
    default:
        return fallback;
    }
}

// Constructing a std::string from a null pointer is undefined behaviour, so the results of
// traitLine and planetTypeLine pass through here. The empty string then stands for no remark,
// which quadrantChatter and orbitChatter detect with empty() and replace with a general line.
std::string text(const char* line) {
    return line != nullptr ? line : "";
}

bool rumorKnown(int rowId) {
    return rowId != -1;
}

// The pick does not come from the dice, so repeating a dice sequence does not by itself repeat the
// remark. Null covers a member without a list as well as a pick that yields nothing or an object
// of another class, since dynamic_cast passes null on. Callers test for it before asking for the
// id. The list keeps ownership of the row, so nothing here releases it.
KVEGameCharacterTraitModel* randomTrait(const KVEGameCharacterModel& member) {
    engine::CCArray* traits = member.getTraits();
    if (traits == nullptr) return nullptr;
    return dynamic_cast<KVEGameCharacterTraitModel*>(traits->randomObject());
}

// ---- Trait remarks ----

const IdLine kTraitLines[] = {
    {1, "Heard a juicy one at the last port. Ask me later, when the officers aren't listening."},
    {2, "Took a pipe wrench to the head last week. Barely felt it."},
    {3, "Every port has a back door. I make a point of knowing where it is."},
    {4, "Do the job right, get paid fair. That's all I ask of any charter."},
    {5, "My old blademaster would weep to see how spacers hold a sabre."},
    {6, "There's always an angle, Captain. Always."},
    {7, "Nobody speaks ill of this ship while I'm in earshot."},
    {8, "Give me five minutes with any dockmaster and we'll have the best berth in port."},
    {9, "Chins up, everyone. We've come through worse than this together."},
    {10, "The crew's been bickering again. I've smoothed it over, for now."},
    {11, "I pray we get through this run without drawing a weapon."},
    {12, "Funny how people always end up telling me their life stories."},
    {14, "Did I ever tell you about the time a Javat miner out-drank a Steel Song warband?"},
    {15, "Never fight fair when you can fight smart. Or dirty. Dirty works too."},
    {16, "Scratches, bruises, burns. Skin like mine was made for this work."},
    {17, "Put me at the front of the line. Nothing's getting past me."},
    {18, "Folks go quiet when I walk into a room. Saves a lot of talking."},
    {19, "Need something heavy moved? Save the loader, I'll do it."},
    {21, "When I hit something, it stays down."},
    {22, "I said no, and I meant no. Ask me again tomorrow and it'll still be no."},
    {23, "We've been sitting still too long. When do we jump?"},
    {29, "If we fly into another storm, I'm strapping myself to my bunk."},
    {31, "Don't talk to me today. Or do. I haven't decided."},
    {32, "I miss the smell of real soil. Hydroponics isn't the same."},
    {33, "Every hyperwarp jump turns my insides out. Warn me before the next one."},
    {35, "Takes more than a rough landing to knock me over."},
    {38, "Steady hands, steady ship. No need to rush."},
    {39, "Double shift? I'll be fine. I always am."},
    {40, "Fear is for people who've got something to lose."},
    {41, "Next time there's a boarding, I want to be first through the hatch."},
    {42, "I'll hold my ground. Let them come to me."},
    {43, "Breathe, think, act. Panic never fixed a hull breach."},
    {44, "I've been bent near in half by this life. Never broken."},
    {45, "There's always a way to settle things without bloodshed."},
    {46, "Someone's been moving the crates in the hold. Just an observation."},
    {47, "Give me a problem and a minute, and I'll give you a plan."},
    {48, "Found a perfectly good coupling in the scrap bin. People throw away everything."},
    {49, "Big risks, big rewards. Small risks, small life."},
    {50, "Where I come from doesn't matter. Where we're going does."},
    {51, "Whose is this? Mine now, I suppose."},
    {52, "Never pay the first price. Never pay the second one either."},
    {53, "Did anyone else hear that? That noise in the hull?"},
    {54, "Smile, nod, and never say what you're really thinking."},
    {55, "Give me a clear line of sight and the fight's already over."},
    {56, "When I'm on target, there's nothing else in the whole void."},
    {57, "Quiet, please. I'm concentrating."},
    {58, "A spacer's word should be worth more than their cargo."},
    {59, "If one more person touches my kit, I'm going to break something."},
    {60, "Nobody's ever laid a hand on me in a fight. Nobody ever will."},
    {62, "What's said on this bridge stays on this bridge."},
    {63, "Measure twice, cut once. Aim twice, shoot once."},
    {64, "Sorry! Sorry. Thought I saw something move."},
    {65, "The ship talks to me, you know. Machines are easier than people."},
    {66, "Some things just look better broken."},
    {68, "Acid, fuel, coolant. I've been splashed by all of them. Still kicking."},
    {69, "Every suit of armour has a gap. I just have to find it."},
    {70, "The dead don't need their boots. Or their credits."},
    {71, "Is that a new scanner array? Can I take it apart? Just a little bit?"},
    {72, "Six years in a faction fleet. This crew could use some proper drill."},
    {73, "Someone has to go first. Might as well be me."},
    {74, "Tough times make tough spacers."},
    {76, "Leave it to me. I've got this."},
    {77, "Back in my raiding days, a ship like this would have been a fine prize."},
    {79, "Finesse is overrated. Hit it harder."},
    {81, "Why are we waiting? Let's go now."},
    {82, "I don't threaten people. I just look at them."},
    {83, "When the red mist comes down, stay out of my way."},
    {84, "The last pirate who saw me coming jumped out the airlock himself."},
    {85, "What? I'm not tapping. I never tap."},
    {88, "Pain's just the body complaining. I stopped listening years ago."},
    {89, "A bigger share for the crew wouldn't hurt, Captain. A bigger share for me, especially."},
    {90, "I've recalibrated the cargo manifest four times. Something is still off."},
    {91, "Seen this kind of trouble a dozen times. We'll be fine."},
    {92, "Give me a moment. This old leg doesn't move like it used to."},
    {93, "I've been dead once already. It didn't take."},
    {96, "My hands won't stop shaking. Are we going to fight soon?"},
    {97, "Another day, another disaster. Wake me when it's interesting."},
    {98, "Regulations exist for a reason, Captain. Every one of them."},
    {99, "We're on the right side of this. I know it."},
    {102, "If nobody else is going to say it, I will."},
    {103, "I'd better sit this one out. Bones like mine break easy."},
    {104, "Did you know the first hyperwarp drives were powered by spice distillate? Fascinating."},
    {105, "Honestly, the company on this ship leaves a great deal to be desired."},
    {106, "Not yet. Wait for it. Now."},
    {107, "I've worked out a better fuel curve for the next jump. You're welcome."},
    {108, "I don't need advice. I need room to work."},
    {109, "I'll believe it when I see the scans myself."},
    {112, "Ve Vuviri merchants. Smiling thieves, every one of them."},
    {113, "If I never see another Rezaz uniform, it'll be too soon."},
    {114, "The Rychart sell secrets the way others sell grain. I don't trust them."},
    {130, "Nobody sings like the Steel Song. I'd follow their banners anywhere."},
    {138, "I've walked away from wrecks that killed everyone else aboard."},
    {139, "This ship, this pay, this food. Nothing is ever good enough."},
    {141, "I've weighed our options. Three of them end badly."},
    {142, "There's no problem without a solution. Only problems without enough time."},
    {143, "Where others turn back, that's where I want to go."},
    {144, "I always know where I am. Always."},
    {145, "What will come, will come. No sense worrying."},
    {146, "I think I'm coming down with something again."},
    {147, "Every detail matters. Every single one."},
    {148, "Come by the infirmary later. I want to check those stitches."},
    {149, "Solid as a bulkhead. That's me."},
    {150, "Life is short and the void is long. Might as well enjoy it."},
    {152, "One day I'll have a ship of my own. And a crew who listens."},
    {164, "We don't stop until the job's done. Not ever."},
    {170, "Stay behind me when the shooting starts."},
    {172, "Half measures get spacers killed. All or nothing."},
    {180, "Don't come too close. The pox is flaring again."},
    {181, "The scars fade. The memories don't."},
    {182, "Had the crimson pox and lived. Can't catch it twice."},
    {184, "Fumes, fire, leaking coolant. Now this is my kind of workplace."},
    {185, "Give me some wire and an hour and I'll make you anything."},
    {187, "Used to haul cargo on the docks. This is easy work by comparison."},
    {188, "A promise is a promise. I keep mine."},
    {189, "Leave the talking to me. I'll have us out of trouble in no time."},
    {190, "I can follow a trail through a crowded port without anyone knowing."},
    {195, "Does this rash look serious to you? Be honest."},
    {201, "Is that a ship out there or a smudge on the viewport?"},
    {202, "Lost the arm, kept the attitude."},
    {211, "Give me the helm of anything with an engine and I'll fly it."},
    {212, "Let's take the short route. Through the asteroid field."},
};

const RoleLines kObedientLines = {"Orders are orders, even the ones I give myself.",
                                  "Say the word, Captain, and it's done.",
                                  "I go where I'm told and do what I'm told. Keeps life simple."};
const RoleLines kTravelerLines = {"Every port is home when the ship is yours.",
                                  "One more port, one more story. I never tire of it.",
                                  "Been on a dozen ships. This one will do."};
// Trait 25, with null as the fallback in traitLine: a member whose crew type is outside 1 to 3
// gets no line from this set. Traits 75, 78, 80 and 101 are handled the same way, while 13, 24, 26
// and 110 fall back to their crew line.
const RoleLines kListenerLines = {"I hear the crew talking. They trust us, for now.",
                                  "The crew talks to me. Spirits are holding, Captain.",
                                  "I keep my ears open below decks. You hear things."};
const RoleLines kAdventurousLines = {"Somewhere out there is a world no Kelvari has charted. I mean to find it.",
                                     "Chart us somewhere new, Captain. The crew is getting soft.",
                                     "I signed on to see the void, not the inside of a cargo hold."};
const RoleLines kLoyalLines = {"A crew that stands together comes home together.",
                               "Wherever you lead, Captain, I follow.",
                               "The Captain's never steered us wrong. I'd follow them into a sun."};
const RoleLines kMercilessLines = {"Our enemies will learn that we do not forgive.",
                                   "Next time we catch them, Captain, we leave no one to talk.",
                                   "Mercy gets you a knife in the back. I don't hand it out."};
const RoleLines kFearsomeLines = {"Let them see our colours and think twice.",
                                  "The crew takes one look at me and stops complaining. Useful.",
                                  "Dockhands cross the street when they see me coming. I like that."};
// Trait 100 looks up to the officers and has no captain's entry, so it does not use RoleLines. The
// draw over these two lines is written as from1(2) in traitLine; a third line would stay unspoken
// until that number is changed too.
const char* const kReveresOfficerLines[] = {"It's an honour to serve under you, Captain.",
                                            "Command suits you, Captain. The crew sees it too."};
// Spoken for trait 100 by anyone who is neither captain nor officer, crew types outside 1 to 3
// included, and without a draw.
const char* const kReveresCrewLine = "The officers know best. I trust the chain of command.";
const RoleLines kDrivenLines = {"We'll be the greatest charter in the galaxy, or die trying.",
                                "I want a command of my own one day. Watching you is the best school.",
                                "Work hard, rise fast. One day I'll wear an officer's stripes."};
const RoleLines kHighbrowLines = {"A captain should dine well, even in the void.",
                                  "Must the mess smell quite so much of engine grease?",
                                  "The food on this ship is an insult to the palate."};

// Two lines chosen by a coin: the first on true.
struct CoinLines {
    int id;
    const char* onTrue;
    const char* onFalse;
};
// Searched by traitLine after its switch and before kThreeTraitLines and kTraitLines. An id
// belongs in one of these places alone: repeated in a later one it would have no effect, since the
// first match returns.
const CoinLines kCoinTraitLines[] = {
    {20, "I've lived on worse rocks than any we'll see.", "Hard worlds make hard people. I'm from a hard world."},
    {27, "Did you see the xeno sign on the last scan? Fascinating creatures.",
     "I'd give a month's pay to study a live xeno up close."},
    {28, "My head is still swimming from the last heavy world.", "Promise me the next world has light gravity."},
    {30, "Every time we set down, my stomach turns.", "Give me a hull and the void over solid ground any day."},
    {34, "I have friends on half the worlds in this sector.",
     "I should send word to my friends planetside. They worry."},
    {36, "Xeno are vermin. Burn them all.", "I don't trust anything with more than two eyes."},
    {37, "One task at a time. That's how the job gets done.", "Let me finish this. Then I'll talk."},
    {86, "Is there a spice hall at the next port? Asking for a friend.", "I only had a few. Maybe several."},
    {87, "My hands shake when we've been too long in the void.",
     "Just a pinch of spice to steady the nerves. Just the one."},
};

// Three lines chosen by randomFrom1(3).
struct ThreeLines {
    int id;
    const char* lines[3];
};
// Each row needs all three lines. A row with two would still compile and leave the third pointer
// null, and a draw of 3 would then make the trait fall silent.
const ThreeLines kThreeTraitLines[] = {
    {94,
     {"When I die, let it be with a blade in my hand.", "The void calls. One day I'll answer.",
      "A glorious death beats a long, dull life."}},
    {95,
     {"I dreamt of the old battle again. The screaming, the fire.",
      "Sometimes I still hear the klaxons when it's quiet.", "Don't wake me suddenly. I might not know where I am."}},
    {137,
     {"Every day alive in the void is a gift.", "I've been left for dead twice. Still here.",
      "Can't keep a good spacer down."}},
    {140,
     {"Luck's with us today. I can feel it.", "The dice always roll my way, Captain.",
      "Fortune favours this ship while I'm aboard."}},
};

const char* const kSpatialPilotLine = "At the helm I can feel the shape of the void around us.";
const char* const kSpatialLine = "Give me a chart and I'll find the shortest way anywhere.";
const char* const kAcrobaticLine = "Let me up into the rigging. I'm faster than any lift.";

// The remark one trait makes; null when the trait has none.
const char* traitLine(const KVEGameCharacterModel& member, int traitId, KVECrewDice& dice) {
    const int crewType = member.getCrewTypeId();
    // Traits whose words depend on the speaker's role or job are settled in this switch, together
    // with trait 61; the others fall to the tables after it. The number of draws differs by trait:
    // one for trait 61, for an officer with trait 100 and for the coin and three-line rows, none
    // for the role sets, trait 67 and kTraitLines. As the dice can be the game's shared generator,
    // moving a trait from one kind to another shifts what later rolls receive.
    switch (traitId) {
    case 13:
        return roleLine(crewType, kObedientLines, kObedientLines.crew);
    case 24:
        return roleLine(crewType, kTravelerLines, kTravelerLines.crew);
    case 25:
        return roleLine(crewType, kListenerLines, nullptr);
    case 26:
        return roleLine(crewType, kAdventurousLines, kAdventurousLines.crew);
    case 75:
        return roleLine(crewType, kLoyalLines, nullptr);
    case 78:
        return roleLine(crewType, kMercilessLines, nullptr);
    case 80:
        return roleLine(crewType, kFearsomeLines, nullptr);
    case 100:
        // The null becomes an empty remark in traitChatter, so in quadrant and orbit talk a
        // captain with this trait ends up with a general line.
        if (crewType == KVCrewTypeCaptain) return nullptr;
        if (crewType == KVCrewTypeOfficer) return kReveresOfficerLines[dice.from1(2) - 1];
        return kReveresCrewLine;
    case 101:
        return roleLine(crewType, kDrivenLines, nullptr);
    case 110:
        return roleLine(crewType, kHighbrowLines, kHighbrowLines.crew);
    case 67:
        return member.getJobType() == kPilotJob ? kSpatialPilotLine : kSpatialLine;
    case 61:
        // The coin is drawn and its side not used; the draw still moves the
        // sequence on.
        dice.coin();
        return kAcrobaticLine;
    default:
        break;
    }
    // The coin is tossed after the id has matched, so a trait missing from this table leaves the
    // sequence untouched. Trait 28 tosses once: true gives the line about the last heavy world,
    // false the wish for light gravity.
    for (const CoinLines& entry : kCoinTraitLines) {
        if (entry.id == traitId) return dice.coin() ? entry.onTrue : entry.onFalse;
    }
    for (const ThreeLines& entry : kThreeTraitLines) {
        // The draw runs from 1 to 3 and the array from 0: for trait 140 a draw of 2 speaks
        // lines[1], the one about the dice.
        if (entry.id == traitId) return entry.lines[dice.from1(3) - 1];
    }
    // Reached without a draw. An id that is in none of the tables, 111 for instance, gives null
    // and leaves the member with nothing to say about that trait.
    return lineFor(kTraitLines, traitId);
}

// ---- Quadrant remarks ----

const char* const kPirateQuadrantLines[] = {
    "This quadrant is crawling with pirates and privateers, all looking for a fight.",
    "A pirate fleet has descended on this quadrant and is hunting merchants and smugglers.",
    "I hope our navigators chart a safe course. We could be in for a rough time with all the pirates.",
    "Many a pirate scum has gathered in this quadrant at once.",
    "Local trade here is crumbling under the recent pirate onslaught.",
};
const char* const kMilitaryQuadrantLines[] = {
    "This quadrant is crawling with faction military, all looking for a fight.",
    "We must stay alert -- this quadrant is heavily patrolled by faction military ships.",
    "Tensions are running hot, the local military is on high alert.",
};
const char* const kXenoQuadrantLines[] = {
    "Our scans are picking up xeno sign, debris and radiation bands. This quadrant is infested.",
    "There is xeno sign everywhere on our scanners, along with bands of contaminated debris.",
    "I hope our navigators manage a safe course through this xeno infested quadrant.",
    "A plague of xeno is terrorizing both the gravs and spacers of this quadrant.",
    "If we stay here long, there will be no avoiding battle with the xeno.",
};
const char* const kTradeQuadrantLines[] = {
    "Merchant ships will be abundant in this quadrant with all the economic activity.",
    "Scans and broadcasts in this quadrant indicate merchant activity far above average levels.",
    "These trade lanes are packed, busy with ships and far more merchants than normal.",
    "Many merchants have come here to reap profits and will fight dearly to protect themselves.",
    "You can almost hear the clink of credits in the void.",
};
const char* const kOverloadedQuadrantLines[] = {
    "Cargo holds will be packed across this quadrant as it is busy with overloaded merchants.",
    "Our scans are picking up heavily loaded merchant ships throughout the quadrant.",
    "The quadrant is bustling with traders and credits.",
    "Everywhere we look -- we'll find smugglers, spies and merchants.",
    "A rush of illegal trading brings everyone, including the miltary, out to play.",
};
const char* const kStormQuadrantLines[] = {
    "Void readings are off the charts -- this radiation storm is severe and is sure to damage the ship and crew.",
    "This entire quadrant is wracked by a terrible radiation storm that could easily kill members of the crew.",
    "This radiation storm is massive, covering the entire quadrant and putting all ships in danger.",
    "In this radiation storm we must rely on our skill and resolve more than ever.",
    "It is as if the void itself is trying to tear us apart.",
    "We are in the eye of the storm, have to move quickly or suffer consequences.",
};
// Shared by rumor types 8 and 9 in quadrantLine, so wording added here has to fit both.
const char* const kBroodQuadrantLines[] = {
    "Our scanners are full of Murk sign. A brood is sleeping somewhere close.",
    "These xeno have lain dormant for ages, waiting to swarm.",
    "I hope our navigators manage a safe course through this xeno infested quadrant.",
    "The Murk wake hungry. I'd rather be three jumps away before they stir.",
    "Old spacers say a waking Murk brood can strip a freighter to the frame in minutes.",
};
// The last stop of quadrantChatter, used when neither the quadrant's event nor a trait gave a
// line. It is what keeps that method from answering with an empty string, so at least one line has
// to remain and none may be empty.
const char* const kGeneralLines[] = {
    "Always credits to be made in the exchange.",
    "Almost every important grav has something they will pay a Kelvari to do.",
    "The void has no mercy.",
    "A review of the log can be useful, from time to time.",
    "Admiral Teyo Duduz charted these lanes with nothing but a nav-slate and nerve.",
    "A life among the stars, they said.",
    "The song of death sings to all who stalk the Void.",
    "They say Admiral Duduz never left a crewman behind she could carry home.",
    "Much of the history of the human race is lost or distorted.",
};

// Maps a rumor type to its set and makes the one draw. Type 7 and types outside 1 to 9 have no
// set: null comes back before anything is drawn, and quadrantChatter goes on to the member's
// traits.
const char* quadrantLine(int rumorType, KVECrewDice& dice) {
    switch (rumorType) {
    case 1:
        return oneOf(dice, kPirateQuadrantLines);
    case 2:
        return oneOf(dice, kMilitaryQuadrantLines);
    case 3:
        return oneOf(dice, kXenoQuadrantLines);
    case 4:
        return oneOf(dice, kTradeQuadrantLines);
    case 5:
        return oneOf(dice, kOverloadedQuadrantLines);
    case 6:
        return oneOf(dice, kStormQuadrantLines);
    case 8:
    case 9:
        return oneOf(dice, kBroodQuadrantLines);
    default:
        return nullptr;
    }
}

// ---- Faction remarks (orbit and zone) ----

// How the crew speaks of each faction 0 to 9.
const char* const kFactionKnownFor[] = {
    "flying free of every charter",
    "the sharpest bargains in the galaxy",
    "their iron discipline",
    "knowing everyone's secrets",
    "their proud noble houses",
    "the deepest mines in the galaxy",
    "their war-songs",
    "caravans that never stop",
    "the finest pilots alive",
    "remembering everything",
};

// What the faction's people are called, as a crowd.
const char* const kFactionPeople[] = {
    "Indies", "Ve Vuviri", "Rezaz", "Rychart", "Vidive", "Javat", "Steel Song", "Moklumnue", "Alta Mesa", "Davuvo",
};

// Formats of the faction line sets; "%1" is the faction's short name, "%2"
// its motto, "%3" what it is known for, "%4" its people.
const char* const kOrbitOwnFactionSets[] = {
    "%1 space below us. Feels like coming home.",
    "Good to see %1 colours down there. %2, as we say.",
    "Our own people down there, known for %3. Let's make them proud.",
};
const char* const kOrbitOtherFactionSets[] = {
    "A %1 world. Mind your manners if we land.",
    "The %4 like to boast of %3. We'll see.",
    "'%2', the %4 say. Words are cheap in orbit.",
    "I don't trust %1 space. Keep the shields warm.",
};
// Said of a zone held by the member's own faction. A format may use just some of the marks and in
// any order: the first line here has %1 alone, the third puts %4 before %3.
const char* const kZoneOwnFactionSets[] = {
    "A %1 port. I can almost taste the cooking from home.",
    "Our own kind run this place. %2.",
    "Say what you like, nobody beats us %4 for %3.",
    "Good to walk among %1 folk again. Even the dock fees feel friendlier.",
};
const char* const kZoneOtherFactionSets[] = {
    "%1 territory. Keep your hands where they can see them.",
    "These %4 are famous for %3. Let's not test them.",
    "'%2'. The %4 paint it over every gate. I'll believe it when I see it.",
    "Watch the %1 dockmasters. They count every credit twice.",
};

// Requires a faction from 0 to 9, which factionLine checks first. Marks are filled in the order %1
// to %4. For faction 5 and the format "The %4 like to boast of %3. We'll see." the first two
// rounds find nothing, the third puts in "the deepest mines in the galaxy" and the fourth "Javat",
// giving "The Javat like to boast of the deepest mines in the galaxy. We'll see."
std::string fillFaction(const char* format, int faction) {
    std::string line = format;
    const KVEModelWords& words = KVEModelWords::current();
    // Kept in step with the marks: parts[0] belongs to %1 and parts[3] to %4. The loop below
    // counts to a literal 4, so a fifth mark needs both an entry here and a larger bound there.
    const std::string parts[] = {words.factionShortName(faction), words.factionMotto(faction),
                                 kFactionKnownFor[faction], kFactionPeople[faction]};
    for (int i = 0; i < 4; ++i) {
        const std::string mark = std::string("%") + static_cast<char>('1' + i);
        // Each search resumes after the text just inserted. Without moving the position on, a part
        // that contained its own mark would be found and replaced without end. A mark used twice
        // in one format is filled both times.
        for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at)) {
            line.replace(at, mark.size(), parts[i]);
            at += parts[i].size();
        }
    }
    return line;
}

// A faction outside 0 to 9 has no line in any set, and draws no set.
template <size_t N>
std::string factionLine(const char* const (&sets)[N], int faction, KVECrewDice& dice) {
    // The range test comes before the draw, so an unlisted faction leaves the sequence where it
    // was, and before fillFaction, whose arrays end at index 9. Faction 10, for example, ends here
    // with an empty string.
    if (faction < 0 || faction > kLastListedFaction) return "";
    return fillFaction(sets[dice.from1(static_cast<int>(N)) - 1], faction);
}

// ---- Orbit remarks ----

// System conditions 1, 2, 3, 5, 6, 7, 8 and 13, three lines each.
struct RumorLines {
    int rumorType;
    const char* lines[3];
};
// Searched by orbitChatter when its first draw is 0. A condition without a row, such as 4, lets
// the loop end with no answer and the remark moves on to the planet itself. The draw there uses a
// fixed 3, matching the array size in RumorLines, so the two have to change together.
const RumorLines kOrbitRumorLines[] = {
    {1,
     {"The blockade ships are watching every hull in orbit. Don't give them a reason.",
      "No cargo moves in or out of this system while the blockade holds.",
      "A blockade means hungry ports. Hungry ports pay well, if we can slip through."}},
    {2,
     {"Meteors everywhere. Shields to the bow and pray.",
      "The last rock nearly took off a sensor mast. We shouldn't linger.",
      "This meteor storm is grinding the orbit to gravel."}},
    {3,
     {"Pirates have been working this orbit. Keep the guns warm.",
      "Scans show burned-out wrecks in the low orbits. Pirate work.",
      "Every pirate in the system seems to be circling this world."}},
    {5,
     {"The whole system is under quarantine. Nobody lands without a medical seal.",
      "Quarantine beacons on every channel. Something nasty is loose down there.",
      "I don't like quarantines. Someone always sneaks out, and someone always gets sick."}},
    {6,
     {"The ion storm is scrambling half our instruments.",
      "Every panel on the bridge is sparking. This ion storm is a bad one.",
      "Navigation is guesswork in an ion storm. Steady at the helm."}},
    {7,
     {"Plague ships and blockade pickets. Nobody leaves this system healthy.",
      "The plague blockade is turning back every ship that tries to land.",
      "If the plague got past the blockade once, it can get past it again."}},
    {8,
     {"A whole pirate fleet holds this orbit. We're outgunned if they notice us.",
      "That's no raiding party, that's a pirate armada.",
      "The pirate fleet is picking off anything that slows down. Keep moving."}},
    {13,
     {"Radiation readings in the red. Nobody goes outside without shielding.",
      "The radiation storm is cooking the whole system.",
      "Keep the hull between us and that storm. The crew's already getting sick."}},
};

// Types 9, 10 and 11 have one line each and cost no draw. Together with kPlanetTypeTwoLines for 1
// to 4 and the cases of planetTypeLine for 5 to 8 and 12, they cover the whole range 1 to 12 that
// planetStep lets through.
const IdLine kPlanetTypeOneLines[] = {
    {9, "Jungle as far as the scanners reach. Anything could be hiding under that canopy."},
    {10, "Radiation world. The surface glows on the night side."},
    {11, "Another radiation world. Even the rocks down there are hot."},
};
// Types 1 to 4, two lines each.
const char* const kPlanetTypeTwoLines[4][2] = {
    {"An ice world. Cold enough to freeze the breath in your lungs.",
     "Nothing but glaciers down there. Pack the heaters."},
    {"Sand and wind, all the way to the horizon.", "A desert world. Water will be worth more than credits down there."},
    {"Dunes the size of mountains. I'd hate to crash down there.",
     "Dry, hot and dusty. Just like my last shore leave."},
    {"A garden world. Green and blue, like the old pictures of home.",
     "Look at those forests. Worth the jump just to see them."},
};
// Size 1 is missing because planetStep answers it first, with one line for captain and officers
// and another for the rest. Any other size without a row passes the remark on to the atmosphere.
const IdLine kSizeLines[] = {
    {2, "A small world. Light gravity, short days."},
    {3, "A standard-sized world. Nothing unusual in the gravity readings."},
    {4, "A large world. Our legs will feel that gravity."},
    {5, "A huge world. Landing there will be like lifting the ship with a rope."},
};
// Values 4 to 7 have no remark and pass on to the danger rating. Value 10 is answered in
// planetStep before this table is read, because its line depends on the speaker's job.
const IdLine kAtmosphereLines[] = {
    {1, "Hard vacuum down there. Suits on at all times."},
    {2, "Barely any air on that world. Check your seals twice."},
    {3, "Thin air down there. Breathers for the landing party."},
    {8, "That atmosphere is thick as soup. The landers will struggle."},
    {9, "Ultra dense air. The pressure alone could crush a careless lander."},
};
// The middle of the scale is left out: a danger of 3 to 7 finds no row, and the remark becomes one
// about the world's faction.
const IdLine kPlanetDangerLines[] = {
    {0, "Scans say very safe. Maybe we can all take a breath."},
    {1, "A safe world, by the look of it. Good place for shore leave."},
    {2, "Nothing down there that wants to kill us. Makes a change."},
    {8, "Corrosive everything. Eats through boots in a day."},
    {9, "That world is deadly. Nobody goes down without a reason."},
    {10, "Something about this world is wrong. The sensors can't pin it down."},
};
// Spoken when the planet or trait step left the line empty, for example when a member without
// traits is asked for a trait remark. At least one entry has to remain, for orbitChatter relies on
// this set to give a non-empty answer.
const char* const kOrbitGeneralLines[] = {
    "Holding orbit, Captain.",
    "Quiet up here. I like orbit.",
    "Another world turning below us.",
    "Scans are steady. No surprises yet.",
    "I never get tired of the view from orbit.",
    "Whatever's down there, we'll find it.",
};

const char* planetTypeLine(const KVEGameCharacterModel& member, int type, KVECrewDice& dice) {
    // Rows are types 1 to 4 and columns the draw, both shifted down by one. Type 3 with a draw of
    // 2 reads [2][1], the line about the last shore leave. This is the only branch of the function
    // that draws.
    if (type >= 1 && type <= 4) return kPlanetTypeTwoLines[type - 1][dice.from1(2) - 1];
    switch (type) {
    case 5:
        // The braces build a temporary RoleLines that lives until the return expression is
        // finished. The pointer handed back stays valid after that because it leads to a string
        // literal, not into the temporary. With null as the fallback, a crew type outside 1 to 3
        // has no line for planet types 5 to 8 and 12.
        return roleLine(
            member.getCrewTypeId(),
            {"Another garden world. Good place to settle a charter, someday.",
             "Fertile soil. The traders will want its harvest, Captain.", "Green hills. Wish we could stay a while."},
            nullptr);
    case 6:
        return roleLine(
            member.getCrewTypeId(),
            {"An ocean world. The charts say nothing of what lives under it.",
             "Water everywhere. Landing zones will be few, Captain.", "All that water. I could swim for a week."},
            nullptr);
    case 7:
        return roleLine(member.getCrewTypeId(),
                        {"Deep oceans and storm fronts. A hard world to rule.",
                         "The islands down there are the only ground. Choose the zone well, Captain.",
                         "Hope nobody gets seasick on the way down."},
                        nullptr);
    case 8:
        return roleLine(
            member.getCrewTypeId(),
            {"Jungle. Rich pickings for a captain with nerve.", "Thick canopy. Scans will be near useless down there.",
             "Jungle world. Bugs the size of my hand, I bet."},
            nullptr);
    case 12:
        return roleLine(member.getCrewTypeId(),
                        {"A molten world. Fortunes in ore, for anyone who can take the heat.",
                         "Lava fields, Captain. The shuttles will need fresh heat shielding.",
                         "Rivers of fire down there. No thanks."},
                        nullptr);
    default:
        return lineFor(kPlanetTypeOneLines, type);
    }
}

// The step falls through size, atmosphere and danger to the faction. False
// for a type or faction without lines, which sends the remark to the traits;
// true when the planet gave its answer (even an empty one).
bool planetStep(const KVEGameCharacterModel& member, const KVEMapPlanetModel& planet, KVECrewDice& dice,
                std::string& line) {
    // The values 0 to 4 choose where to start: type, size, atmosphere, danger or faction. Type
    // answers on its own; the other starts run on through the topics behind them until one has a
    // line. Step 2 over a world of atmosphere 5 and danger 9 finds no atmosphere row, then speaks
    // the danger line that calls the world deadly.
    const int step = below(dice, 5);
    if (step == 0) {
        const int type = planet.getType();
        // Turned away before any line is drawn. Without this test an unlisted type would get null
        // from planetTypeLine, become an empty answer and end in a general orbit line instead of a
        // trait remark.
        if (type < 1 || type > 12) return false;
        // A role set may have no words for an unusual crew type. The line is then empty and the
        // result still true, so orbitChatter skips the traits and goes to its general lines.
        line = text(planetTypeLine(member, type, dice));
        return true;
    }
    // Step 0 has already returned, so this holds for 1 alone. The tests use <= so that a start at
    // size can reach the later blocks, while starts at 2, 3 and 4 skip the earlier ones.
    if (step <= 1) {
        if (planet.getSize() == 1) {
            line = member.getCrewTypeId() == KVCrewTypeCaptain || member.getCrewTypeId() == KVCrewTypeOfficer
                       ? "A tiny world. Hardly worth a landing, unless there's something hidden there."
                       : "That rock is so small I could walk around it before dinner.";
            return true;
        }
        if (const char* found = lineFor(kSizeLines, planet.getSize())) {
            line = found;
            return true;
        }
    }
    if (step <= 2) {
        if (planet.getAtmosphere() == 10) {
            line = member.getJobType() == kPilotJob ? "Extreme atmosphere. I'll fly the descent myself, thank you."
                                                    : "Extreme atmosphere. I'd rather not fly through that.";
            return true;
        }
        if (const char* found = lineFor(kAtmosphereLines, planet.getAtmosphere())) {
            line = found;
            return true;
        }
    }
    if (step <= 3) {
        if (const char* found = lineFor(kPlanetDangerLines, planet.getDanger())) {
            line = found;
            return true;
        }
    }
    // A start at 4 comes straight here. factionLine would also stop a faction outside 0 to 9, but
    // its empty string would be returned with true and lead to a general line. Testing here gives
    // false and sends the remark to a trait.
    const int faction = planet.getFactionId();
    if (faction < 0 || faction > kLastListedFaction) return false;
    line = faction == member.getFactionId() ? factionLine(kOrbitOwnFactionSets, faction, dice)
                                            : factionLine(kOrbitOtherFactionSets, faction, dice);
    return true;
}

// Remarks where a trait reacts to the planet below. The listed traits choose their words from its
// data and leave the dice alone. Trait 72 over a faction 0 world and the unlisted traits hand over
// to traitChatter, which may draw.
std::string orbitTraitLine(const KVEGameCharacterModel& member, const KVEMapPlanetModel& planet, KVECrewDice& dice) {
    KVEGameCharacterTraitModel* trait = randomTrait(member);
    const bool known = planet.getKnownPlanetCount() > 0;
    const int type = planet.getType();
    // The 0 for a member without a usable trait matches no case, so it takes the default path and
    // leaves the missing trait to traitChatter, which has its own null test.
    switch (trait != nullptr ? trait->getTraitId() : 0) {
    case 23:
        return known ? "We've been here before. Let's find somewhere new."
                     : "A world we've never seen. This is why I fly.";
    case 26:
        return known ? "Same old world. There must be some corner of it we haven't explored."
                     : "Uncharted by us. Let me be first on the ground.";
    case 28:
        // Sizes 4 and 5 are the ones kSizeLines calls large and huge. Anything below 4 counts as
        // small for this trait, the standard size 3 included.
        return planet.getSize() >= 4 ? "A big world. My knees already ache from the gravity."
                                     : "A small world. Light gravity. I can manage this one.";
    case 29:
        return planet.getAtmosphere() >= 8 ? "That atmosphere is churning. I hate storms."
                                           : "Calm skies down there, thank the stars.";
    case 30:
        // Types 10 and 11 are the radiation worlds of the type remarks and 12 the molten one. A
        // planet type above 12 would be counted with them.
        return type >= 10 ? "Radiation or lava down there. I'm staying aboard."
                          : "Another world to be sick on. Wonderful.";
    case 32:
        // Types 4 to 9 are the garden, ocean and jungle worlds of the type remarks. To this trait
        // the ice and desert types 1 to 3 and everything from 10 up are barren.
        return type >= 4 && type <= 9 ? "Green and living. I long to feel soil between my fingers."
                                      : "No soil worth the name down there. Just rock and dust.";
    case 53:
        return planet.getAtmosphere() <= 2 ? "No air down there. One suit breach and we're done."
                                           : "Something about this world puts me on edge.";
    case 72:
        if (planet.getFactionId() == 0) return member.traitChatter(dice);
        return rowFormat("%s patrols will be watching this orbit. I know their drills.",
                         KVEModelWords::current().factionShortName(planet.getFactionId()));
    case 103:
        return planet.getDanger() >= 8 ? "That world would eat me alive. Count me out of the landing party."
                                       : "Gentle enough down there, even for me.";
    default:
        // traitChatter makes its own random pick, so the trait that speaks may differ from the one
        // tested above. A member with traits 1 and 23 can pick 1 here, land in the default, then
        // pick 23 and speak its everyday line about sitting still instead of the planet version.
        return member.traitChatter(dice);
    }
}

// ---- Zone remarks ----

// Zone rumors: 1, 2, 4, 5, 6 and 8 three lines; 3, 7, 20 and 21 four; 9 five.
const char* const kZoneRumorShortage[] = {
    "Shortages in the market. We could name our price, if we carry the right goods.",
    "Empty shelves everywhere. Someone here is desperate.", "A shortage means profit. Check the exchange, Captain."};
const char* const kZoneRumorSurplus[] = {"The market's flooded. Buy cheap while it lasts.",
                                         "Warehouses bursting. The traders will practically pay us to haul it.",
                                         "A surplus here means a shortage somewhere else."};
const char* const kZoneRumorEmbargo[] = {
    "An embargo. Legal trade is dead here.", "Embargoes breed smugglers. Just saying.",
    "The embargo has every dockmaster nervous.", "Nobody buys, nobody sells. Not openly, anyway."};
const char* const kZoneRumorTariffs[] = {"Tariffs again. The governors will bleed every trader dry.",
                                         "Those tariffs will eat our margin. Trade carefully.",
                                         "New tariffs. Someone in power needs a new palace."};
const char* const kZoneRumorPortClosed[] = {"The starport's closed. No repairs, no refuel.",
                                            "Closed starport. Hope we don't need anything fixed.",
                                            "They've shut the port. Smells like trouble."};
const char* const kZoneRumorTradeSuspended[] = {"Trade's suspended. The exchange floor is empty.",
                                                "No trading today, or any day soon by the look of it.",
                                                "Suspended trade means idle dockhands. Idle dockhands mean fights."};
const char* const kZoneRumorUnrest[] = {"There's unrest in the streets. Stay together down there.",
                                        "Smoke over the city. The locals are angry about something.",
                                        "Riot police on every corner. I don't like it.",
                                        "Civil unrest. Good time to keep our heads down and our cargo locked."};
const char* const kZoneRumorMercenaries[] = {"Mercenaries everywhere. Someone's paying for a war.",
                                             "Plenty of hired guns looking for work here.",
                                             "We could pick up a few good fighters here, if the price is right."};
const char* const kZoneRumorBoom[] = {
    "The starport's booming. Every dock is full.", "Shipwrights here are working double shifts.",
    "A starport boom. Best repairs we'll find for jumps around.",
    "Everyone's upgrading their ship here. We should too.", "Busy port, cheap parts. I love a boom."};
// Rumor types 20 and 21 stand apart from the run of 1 to 9. zoneRumorLine names each type in its
// switch, so the gap does no harm, and a new type needs both a set and a case.
const char* const kZoneRumorAntiCoalition[] = {
    "Anti-Coalition slogans on every wall.", "The locals hate the Coalition. Keep any Coalition papers hidden.",
    "Riots against the Coalition. This could turn ugly fast.", "I saw a Coalition banner burning in the square."};
const char* const kZoneRumorRecruitment[] = {"The UDF is recruiting. Half the young ones in port are signing up.",
                                             "UDF posters everywhere. They want fighters.",
                                             "A UDF recruitment drive. Fighting men and women will be scarce for us.",
                                             "The UDF recruiters look at everyone like fresh meat."};

// Types 10 to 19 and others not listed return null before any draw. zoneChatter then carries on to
// zoneStep, so an unlisted rumor uses up no dice.
const char* zoneRumorLine(int rumorType, KVECrewDice& dice) {
    switch (rumorType) {
    case 1:
        return oneOf(dice, kZoneRumorShortage);
    case 2:
        return oneOf(dice, kZoneRumorSurplus);
    case 3:
        return oneOf(dice, kZoneRumorEmbargo);
    case 4:
        return oneOf(dice, kZoneRumorTariffs);
    case 5:
        return oneOf(dice, kZoneRumorPortClosed);
    case 6:
        return oneOf(dice, kZoneRumorTradeSuspended);
    case 7:
        return oneOf(dice, kZoneRumorUnrest);
    case 8:
        return oneOf(dice, kZoneRumorMercenaries);
    case 9:
        return oneOf(dice, kZoneRumorBoom);
    case 20:
        return oneOf(dice, kZoneRumorAntiCoalition);
    case 21:
        return oneOf(dice, kZoneRumorRecruitment);
    default:
        return nullptr;
    }
}

// Wild zones.
const IdLine kWildCacheLines[] = {
    {1, "Hardly anything left to salvage here."},
    {2, "A few scraps of old caches. Slim pickings."},
    {3, "Someone's been through these caches before us."},
    {8, "Caches all over this wild ground. Worth a search."},
    {9, "The scans show buried caches everywhere. We could get rich."},
    {10, "I've never seen so many caches in one place. Who left all this?"},
};
// Holds the same ids as kWildExplorerSecondLines, and both are read with the explorer rating. A
// rating missing here is thus missing there as well, and the remark falls through to the danger
// rating.
const IdLine kWildExplorerLines[] = {
    {1, "Boring country. Rocks and more rocks."},         {2, "Looted long ago. We're late to this party."},
    {3, "Scavengers have picked this place over."},       {8, "Rich ground for explorers. I can feel it."},
    {9, "Very rich ground. The scanners can't keep up."}, {10, "Ultra rich ground! Let's get the survey gear out."},
};
// A line is spoken from here when zoneStep starts at sub-step 3. Starts at 1 or 2 can pass through
// this table too, but only with a rating that the first explorer table lacked, and this one lacks
// it as well.
const IdLine kWildExplorerSecondLines[] = {
    {1, "Not much to explore out here. Let's be quick."},
    {2, "Picked clean. Still, you never know."},
    {3, "We'll find scraps at best."},
    {8, "The survey drones are going to love this place."},
    {9, "Ruins, wrecks and caves. An explorer's dream."},
    {10, "This wilderness has secrets. Let's go find them."},
};
// Ratings 0 and 4 to 7 have no row. In a wild zone that leaves the answer to zoneTypeLine, since
// danger is the last rating asked.
const IdLine kWildDangerLines[] = {
    {1, "Very safe out here. Almost peaceful."},     {2, "Safe enough. Keep your eyes open anyway."},
    {3, "Calm country. Good for a careful survey."}, {8, "Hazardous ground. Watch every step."},
    {9, "Dangerous terrain. I want weapons drawn."}, {10, "Hostile wilds. Everything out there wants us dead."},
};

// Settled zones, by economy: values 0 to 4 and 16 to 28.
const IdLine kOrbitalEconLines[] = {
    {0, "This station's market is dead. Not a credit moving."},
    {1, "Hardly any trade on this station."},
    {2, "An awful market. The station traders look bored."},
    {3, "The station economy is in a bad way."},
    {4, "Poor trade on this station. Don't expect good prices."},
    {16, "A superior station market. Credits flow freely up here."},
    {17, "Trade is strong on this station. Everyone seems busy."},
    {18, "An outstanding station exchange. Ships queue to dock."},
    {19, "The station's market hums day and night."},
    {20, "An exceptional trade hub. This station must be worth a fortune."},
    {21, "Every merchant in the quadrant seems to pass through this station."},
    {22, "A famous station market. Traders talk of it three quadrants away."},
    {23, "The richest station exchange I've ever seen."},
    {24, "A legendary station. Fortunes are made here every day."},
    {25, "Legendary trade up here. Keep your purse close."},
    {26, "This station must move more credits than some whole systems."},
    {27, "The station market never sleeps. Neither do the thieves."},
    {28, "The greatest exchange in the sector. I feel poor just standing here."},
};
// Ratings 5 to 15 have no row here or in the station table, so such a market sends the remark on
// to trade law. The two tables hold the same ids, which keeps the fall-through alike for stations
// and other settled zones; a row added to one alone would end that.
const IdLine kZoneEconLines[] = {
    {0, "No economy to speak of. Nothing to buy, nothing to sell."},
    {1, "The market here barely exists."},
    {2, "An awful economy. The locals look hungry."},
    {3, "Trade's struggling here. Empty stalls everywhere."},
    {4, "A poor market. Don't expect a good deal."},
    {16, "A superior economy. The locals dress well."},
    {17, "Strong trade here. The exchange is buzzing."},
    {18, "An outstanding market. We should make the most of it."},
    {19, "Money everywhere you look."},
    {20, "An exceptional economy. Even the beggars wear silk."},
    {21, "The traders here could buy our ship ten times over."},
    {22, "A famous market. I've heard of it since I was a child."},
    {23, "The exchange here sets prices for the whole quadrant."},
    {24, "A legendary economy. Fortunes change hands every hour."},
    {25, "Legendary markets. Watch your pockets in the crowd."},
    {26, "They say the streets here are paved with credits."},
    {27, "The richest port I've set foot in."},
    {28, "If we can't make a profit here, we can't make one anywhere."},
};

// By trade law: values 0 to 5 and 7 to 10.
const IdLine kOrbitalLawLines[] = {
    {0, "No trade law on this station. Anything goes."},
    {1, "Almost no rules up here. The smugglers must love it."},
    {2, "Very low trade law on the station. Easy money."},
    {3, "Low trade law. The station officials won't bother us much."},
    {4, "Moderate trade law. Keep the paperwork in order."},
    {5, "High trade law on this station. Customs will want a look."},
    {7, "Restrictive station law. Every crate gets scanned."},
    {8, "Very restrictive law up here. I'd hide anything interesting."},
    {9, "Extreme trade law. The station customs are brutal."},
    {10, "Ridiculous trade law. They'd fine you for breathing wrong."},
};
// Trade law 6 is the single gap between 0 and 10. A zone that has it passes on to the spice
// rating.
const IdLine kZoneLawLines[] = {
    {0, "No trade law at all down here. Buy and sell what you like."},
    {1, "Hardly any law in this port. My kind of place."},
    {2, "Very low trade law. Contraband sells openly."},
    {3, "Low trade law. Nobody's looking too closely."},
    {4, "Moderate trade law. Follow the rules and we'll be fine."},
    {5, "High trade law. Customs inspectors on every dock."},
    {7, "Restrictive trade law. Expect long inspections."},
    {8, "Very restrictive law. Nobody smuggles here and lives free."},
    {9, "Extreme trade law. One wrong crate and we lose the ship."},
    {10, "Ridiculous trade laws. You need a permit to sneeze."},
};

// By spice: values 0 to 10.
const IdLine kOrbitalSpiceLines[] = {
    {0, "No spice on this station. Dull."},
    {1, "One spice trader on the whole station. Better than none."},
    {2, "A spice tent in the station's back corridors."},
    {3, "A few spice tents up here. The crew will find them."},
    {4, "There's a spice den on the lower ring."},
    {5, "Spice dens all over the station. Keep an eye on the crew."},
    {6, "The station has a proper spice hall. Good for morale."},
    {7, "Spice halls on every deck. The crew won't want to leave."},
    {8, "A whole spice district on this station."},
    {9, "Spice districts everywhere. We'll lose half the crew to them."},
    {10, "This station is a spice capital. Nobody will be sober for days."},
};
// There is no gap from 0 to 10, so with a rating in that range a settled zone's chain ends here
// unless it started further down. Garrison, docks and zone type are then mentioned only when the
// draw in zoneStep is 4 or 5.
const IdLine kZoneSpiceLines[] = {
    {0, "Not a grain of spice in this port."},
    {1, "There's a single spice trader here. Slim choice."},
    {2, "A spice tent by the docks. It'll do."},
    {3, "A few spice tents in the market."},
    {4, "I spotted a spice den on the way in."},
    {5, "Spice dens on every street. Good news for some of us."},
    {6, "A real spice hall! The crew will be pleased."},
    {7, "Spice halls all over town. We might need to drag the crew back."},
    {8, "A spice district. I'll see you all in the morning."},
    {9, "Whole districts of spice halls. This is a dangerous place for a thirsty crew."},
    {10, "The spice capital of the quadrant. Guard the crew's pay."},
};

// By starport: values 0 to 4 and 6 to 10.
const IdLine kOrbitalStarportLines[] = {
    {0, "No real docks on this station. We'll have to make do."},
    {1, "Primitive docking clamps. Hold on tight."},
    {2, "A frontier station. Don't expect a fine refit."},
    {3, "Poor docks up here. Repairs will be rough."},
    {4, "Standard station docks. Nothing special."},
    {6, "Great docks on this station. The shipwrights know their trade."},
    {7, "Excellent station yards. We should consider an upgrade."},
    {8, "Superior docks. I could watch the yard crews work all day."},
    {9, "Outstanding shipyards on this station."},
    {10, "Legendary yards. Half the famous ships of the galaxy were refitted here."},
};
// Rating 5 has no row. When the coin in zoneStep picks the starport and the rating is 5, nothing
// is found and the zone type speaks; the military table is not tried as a substitute.
const IdLine kZoneStarportLines[] = {
    {0, "No starport at all. Just a flat patch of ground."},
    {1, "A primitive landing field. Mind the rocks."},
    {2, "A frontier starport. Patchwork repairs only."},
    {3, "A poor starport. I wouldn't trust their fuel."},
    {4, "A standard starport. It'll do the job."},
    {6, "A great starport. Good place for repairs."},
    {7, "Excellent starport. The docks are spotless."},
    {8, "A superior starport. They have parts I've only read about."},
    {9, "Outstanding starport. We could refit the whole ship here."},
    {10, "A legendary starport. Every captain dreams of docking here."},
};
// By military: values 0 to 10.
const IdLine kZoneMilitaryLines[] = {
    {0, "No military here at all. Nobody to help if things go wrong."},
    {1, "The local military is a joke."},
    {2, "A weak garrison. Pirates must love this place."},
    {3, "Basic defences. Enough to scare off a raider or two."},
    {4, "An average garrison. Nothing to worry about."},
    {5, "A standing defence force. Keep the weapons stowed."},
    {6, "A large defence force. They're watching every ship."},
    {7, "A powerful defence force. I wouldn't want to cross them."},
    {8, "A massive defence force. This port is a fortress."},
    {9, "Warships everywhere. The military controls the whole system."},
    {10, "The military here answers for the whole quadrant. Best behaviour, everyone."},
};

// By zone type 1 to 10: the first and second line sets.
const char* const kZoneTypeFirstLines[] = {
    "So many people packed in one place. Stay together.",
    "Farmland as far as the eye can see. Fresh food, finally.",
    "Mining town. Dust in every breath.",
    "The refineries never stop. Listen to them roar.",
    "Smokestacks and factories. Everything here is made for war or trade.",
    "High tech industry. These people build the best gear in the sector.",
    "Luxury everywhere. I feel underdressed.",
    "A tradeway. Every caravan in the quadrant comes through here.",
    "Wild country. No law but what we bring.",
    "An orbital station. Mind the airlocks.",
};
// Types 2, 6, 7 and 8 choose their second line in zoneTypeLine.
const char* const kZoneTypeSecondLines[] = {
    "The crowds here make me nervous. Watch your pockets.",
    "",
    "The miners here work hard and drink harder.",
    "I can smell the refineries from the ship.",
    "The factories here could outfit a fleet.",
    "",
    "",
    "",
    "The wilds out there hide more than beasts.",
    "Station life. Recycled air and cramped corridors.",
};
// The second set for zone type 2, picked by another coin, while the pair for type 7 below is
// picked with from1(2). Keep each draw as it is written if the random sequence must not change.
const char* const kFarmingLines[] = {"Fields and silos. Simple, honest work.", "Smell that? Real soil, real crops."};
const char* const kLuxuryLines[] = {"The rich live well here. Must be nice.", "Fancy shops and fancier people."};

// Zone types 1 to 10 only.
std::string zoneTypeLine(const KVEGameCharacterModel& member, const KVEMapZoneModel& zone, KVECrewDice& dice) {
    // Types outside 1 to 10 have to be stopped by the caller, as zoneStep does: both line arrays
    // have ten entries and are indexed with type - 1, so type 1 reads index 0 and type 10 index 9.
    const int type = zone.getZoneType();
    // This coin is drawn for each type. True ends it with the first set; on false, types 2 and 7
    // draw once more and the others do not.
    if (dice.coin()) return kZoneTypeFirstLines[type - 1];
    switch (type) {
    case 2:
        return dice.coin() ? kFarmingLines[0] : kFarmingLines[1];
    case 6:
        return rowFormat("All of %s's marvelous technology is on display all around me.",
                         KVEModelWords::current().factionShortName(zone.getFactionId()));
    case 7:
        return kLuxuryLines[dice.from1(2) - 1];
    case 8: {
        const int crewType = member.getCrewTypeId();
        return crewType == KVCrewTypeCaptain || crewType == KVCrewTypeOfficer
                   ? "Tradeways mean competition. Let's get to the exchange first."
                   : "So many ships coming and going. Never seen a busier place.";
    }
    default:
        return kZoneTypeSecondLines[type - 1];
    }
}

// The settled-zone tables of a sub-step: one for orbital stations, one for
// the rest.
template <size_t A, size_t B>
const char* settledLine(bool orbital, const IdLine (&stationLines)[A], const IdLine (&zoneLines)[B], int value) {
    // A and B are separate because paired tables may differ in length; both are deduced from the
    // arrays. The value is looked up in one table alone: a station rating without a row does not
    // borrow the line of the other table.
    return orbital ? lineFor(stationLines, value) : lineFor(zoneLines, value);
}

// Sub-steps t to 5 in order, each falling on to the next without a line.
// False when even the zone type has no line, which sends the remark to the
// traits.
bool zoneStep(const KVEGameCharacterModel& member, const KVEMapZoneModel& zone, KVECrewDice& dice, std::string& line) {
    const int type = zone.getZoneType();
    const bool wild = type == kWildZone;
    const bool orbital = type == kOrbitalZone;
    // The values 1 to 5 choose the sub-step to start at. Take a settled zone that is no station,
    // with economy 10, trade law 6 and spice 4: a draw of 1 finds no economy row and no law row,
    // then speaks of the spice den on the way in. A draw of 5 skips the tables and goes straight
    // to the zone type.
    const int t = dice.from1(5);
    // Doubles as the flag that stops the chain: once it is set the later sub-steps are passed
    // over, so the first topic with a row wins.
    const char* found = nullptr;
    if (t <= 1) {
        found = wild ? lineFor(kWildCacheLines, zone.getCacheRating())
                     : settledLine(orbital, kOrbitalEconLines, kZoneEconLines, zone.getEconRating());
    }
    if (found == nullptr && t <= 2) {
        found = wild ? lineFor(kWildExplorerLines, zone.getExplorerRating())
                     : settledLine(orbital, kOrbitalLawLines, kZoneLawLines, zone.getLawType());
    }
    if (found == nullptr && t <= 3) {
        found = wild ? lineFor(kWildExplorerSecondLines, zone.getExplorerRating())
                     : settledLine(orbital, kOrbitalSpiceLines, kZoneSpiceLines, zone.getSpiceRating());
    }
    if (found == nullptr && t <= 4) {
        // The coin belongs to settled zones that are not stations, so the number of draws in this
        // sub-step depends on the zone type. A station's garrison is not remarked on here,
        // whatever its military rating.
        if (wild) {
            found = lineFor(kWildDangerLines, zone.getDangerRating());
        } else if (orbital) {
            found = lineFor(kOrbitalStarportLines, zone.getStarportRating());
        } else {
            found = dice.coin() ? lineFor(kZoneMilitaryLines, zone.getMilitaryRating())
                                : lineFor(kZoneStarportLines, zone.getStarportRating());
        }
    }
    if (found != nullptr) {
        line = found;
        return true;
    }
    // Tested this late, so a zone of an unlisted type can still be talked about through its
    // ratings, being counted as settled above. Here it has to stop, because zoneTypeLine indexes
    // its arrays by type.
    if (type < 1 || type > 10) return false;
    line = zoneTypeLine(member, zone, dice);
    return true;
}

std::string zoneFactionLine(const KVEGameCharacterModel& member, const KVEMapZoneModel& zone, KVECrewDice& dice) {
    const int faction = zone.getFactionId();
    return faction == member.getFactionId() ? factionLine(kZoneOwnFactionSets, faction, dice)
                                            : factionLine(kZoneOtherFactionSets, faction, dice);
}

std::string zoneTraitLine(const KVEGameCharacterModel& member, const KVEMapZoneModel& zone, KVECrewDice& dice) {
    // The trait picked here decides the case; an unlisted one, or none, leads to traitChatter,
    // which picks afresh. The listed traits compare ratings with a threshold instead of reading
    // tables, so apart from 3 and 105, which can hand over to the faction remark, they have an
    // answer for any value.
    KVEGameCharacterTraitModel* trait = randomTrait(member);
    switch (trait != nullptr ? trait->getTraitId() : 0) {
    case 1:
        return zone.getPopulationRating() >= 5 ? "Crowded port. I'll have three new rumours by dinner."
                                               : "Nobody out here to trade gossip with. Dull.";
    case 3:
        // Law 0 to 3 are the ratings kZoneLawLines describes as none to low. From 4 up this trait
        // has no words of its own and the faction remark takes over.
        if (zone.getLawType() <= 3) return "Low law, dark alleys. I know just the kind of place we need.";
        return zoneFactionLine(member, zone, dice);
    case 5:
        return zone.getZoneType() == 7 ? "A luxury port. There'll be a fencing salon here, mark my words."
                                       : "No one here has ever held a blade properly.";
    case 11:
        // Either rating at 8 or more is enough, so a peaceful zone with a massive garrison
        // frightens this trait as much as a deadly one.
        return zone.getDangerRating() >= 8 || zone.getMilitaryRating() >= 8
                   ? "Guns everywhere I look. I hate places like this."
                   : "A quiet place. I could almost live here.";
    case 26:
        return zone.getZoneType() == kWildZone ? "Untamed ground! Let's see what's out there."
                                               : "Another port. When do we see some wild country?";
    case 30:
        return zone.getFactionId() == member.getFactionId() ? "Home soil, at least. My stomach still hates it."
                                                            : "Solid ground again. I'll be in my bunk.";
    case 71:
        return zone.getTechType() >= 7 ? "Look at the tech in these stalls! Can I have an hour ashore?"
                                       : "Nothing here but rusted junk. Not even interesting junk.";
    case 72:
        return zone.getMilitaryRating() >= 6 ? "Heavy garrison. Old habits -- I'm already counting the guard posts."
                                             : "Sloppy defences. I could take this port with a single squad.";
    case 97:
        // 16 is where the upper group of the economy tables starts. The ratings 5 to 15, which
        // have no row there, count as poor here.
        return zone.getEconRating() >= 16 ? "Rich port, rich people. Same old crooks."
                                          : "Another dusty hole. Seen a hundred like it.";
    case 105:
        if (zone.getZoneType() == 7 || zone.getStarportRating() >= 8) return "Finally, somewhere civilized.";
        return zoneFactionLine(member, zone, dice);
    case 145:
        return zone.getDangerRating() >= 8 ? "If this place kills us, it kills us."
                                           : "Safe, they say. Nowhere is safe.";
    default:
        return member.traitChatter(dice);
    }
}

}  // namespace

std::string KVEGameCharacterModel::traitChatter(KVECrewDice& dice) const {
    // The answer is empty in two cases: no trait was picked, or the picked one has no line for
    // this member, such as trait 100 on a captain or an id that is in no table. There is no second
    // pick, so a member can stay silent on one call and speak on the next through another of its
    // traits.
    KVEGameCharacterTraitModel* trait = randomTrait(*this);
    if (trait == nullptr) return "";
    return text(traitLine(*this, trait->getTraitId(), dice));
}

std::string KVEGameCharacterModel::quadrantChatter(const KVERumorQuadrantModel* quadrantRumor,
                                                   KVECrewDice& dice) const {
    // The order matters: the pointer is tested before the id is read through it, and the id before
    // the rumor type is used. A known rumor with a listed type wins outright here; orbitChatter
    // and zoneChatter first draw to decide whether the rumor is considered.
    if (quadrantRumor != nullptr && rumorKnown(quadrantRumor->getId())) {
        if (const char* line = quadrantLine(quadrantRumor->getRumorType(), dice)) return line;
    }
    std::string line = traitChatter(dice);
    return line.empty() ? oneOf(dice, kGeneralLines) : line;
}

std::string KVEGameCharacterModel::orbitChatter(const KVEMapPlanetModel& planet, const KVERumorPlanetModel* planetRumor,
                                                KVECrewDice& dice) const {
    std::string line;
    // 0 tries the rumor and then the planet, 1 goes to the planet, 2 to the traits. A missing
    // rumor on 0 thus adds to the planet's share: without one, two of the three values lead to
    // planetStep.
    const int r = below(dice, 3);
    if (r == 0 && planetRumor != nullptr && rumorKnown(planetRumor->getId())) {
        for (const RumorLines& entry : kOrbitRumorLines) {
            // Returns at once, past the general fallback, which the three filled lines of each row
            // make unnecessary. The draw comes after the match, so an unlisted rumor type costs
            // none.
            if (entry.rumorType == planetRumor->getRumorType()) return entry.lines[below(dice, 3)];
        }
    }
    // The && keeps planetStep from running on a draw of 2, so it neither uses dice nor writes the
    // line then. When it runs and answers false, it has already made its step draw, and the trait
    // step continues from that point in the sequence.
    const bool planetSpoke = r <= 1 && planetStep(*this, planet, dice, line);
    if (!planetSpoke) line = orbitTraitLine(*this, planet, dice);
    return line.empty() ? oneOf(dice, kOrbitGeneralLines) : line;
}

std::string KVEGameCharacterModel::zoneChatter(const KVEMapZoneModel& zone, const KVERumorZoneModel* zoneRumor,
                                               KVECrewDice& dice) const {
    // 1 tries the rumor and then the zone, 2 the zone, 3 the traits, 4 the faction. The later
    // tests use <=, so a failed attempt slides on to the next: a draw of 1 with no rumor and a
    // false answer from zoneStep ends in zoneTraitLine.
    const int a = dice.from1(4);
    if (a == 1 && zoneRumor != nullptr && rumorKnown(zoneRumor->getId())) {
        if (const char* line = zoneRumorLine(zoneRumor->getRumorType(), dice)) return line;
    }
    std::string line;
    // A true answer from zoneStep means the line was set from a table or by zoneTypeLine, so it is
    // returned without the empty test that orbitChatter makes.
    if (a <= 2 && zoneStep(*this, zone, dice, line)) return line;
    if (a <= 3) return zoneTraitLine(*this, zone, dice);
    // Reached with a draw of 4 alone, since 1 to 3 have returned above. For a zone faction outside
    // 0 to 9 the result is empty, as this method has no general lines to put in its place; the
    // caller has to allow for that.
    return zoneFactionLine(*this, zone, dice);
}
