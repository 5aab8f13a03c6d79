/*
 * Turns a story number into the line that a teller's tale leaves in the ship's log. The write
 * method draws the number, looks the title up in a fixed table, fills in the morale and hands the
 * title and any detail to the entry it is given. The title and detail lookups read the same table
 * by one-based number and answer an empty string outside it. The table is constant and nothing is
 * kept between calls. Only the wording of the bonus is made here: no morale is changed.
 */
#include "game/zone/KVZoneStorytellerStories.h"

#include "engine/CCString.h"
#include "models/GameRandom.h"
#include "rules/KVEShipsLogModel.h"

namespace {

// One row of the table. A row's place is its story number less one, and write relies on the order:
// stories 1 to 8 have no detail, those from 9 on have one.
struct StorytellerStory {
    // A printf format, not plain text: write passes exactly one int, so a title needs one %d, and
    // a literal percent sign would have to be doubled.
    const char* title;
    // Passed on unformatted; an empty literal, not a null pointer, marks a story without detail.
    const char* detail;
};

// Stories 11 and 12 are one tale, told twice as often as the others.
const StorytellerStory kStorytellerStories[] = {
    {"Lurid stories add extra +%d Morale", ""},
    {"Epic stories add extra +%d Morale", ""},
    {"War stories add extra +%d Morale", ""},
    {"Guild War stories add extra +%d Morale", ""},
    {"Exodus stories add extra +%d Morale", ""},
    {"Tales of the Grey Wanderer add extra +%d Morale", ""},
    {"The saga of Old Ironhand adds extra +%d Morale", ""},
    {"Daring pirate tales add extra +%d Morale", ""},
    {"Legends of Captain Rosamund Marr add extra +%d Morale",
     "Captain Marr lost a hand pulling a Dadirer ship from the jaws of a xeno space hive. The one knight who "
     "survived swore her a life debt."},
    {"Riotous tales of Captain Fennick Quill add extra +%d Morale",
     "A silver-tongued pirate, Quill always talked his way clear of whatever he had done."},
    {"Legends of Captain Ferris Vastel's expeditions add extra +%d Morale",
     "A stubborn explorer, Vastel was rebuilt again and again by the Gestalt vats and never once turned back."},
    {"Legends of Captain Ferris Vastel's expeditions add extra +%d Morale",
     "A stubborn explorer, Vastel was rebuilt again and again by the Gestalt vats and never once turned back."},
    {"Legends of Captain Ewan Morrow's bloody blade add extra +%d Morale",
     "Captain Morrow led every boarding action with a longsword in hand."},
    {"Whispers of the Black Lantern add extra +%d Morale",
     "A long-dead captain's black ship that shields smugglers and pirates from faction navies."},
    {"Cautionary tales of crossing Nyra Veck add extra +%d Morale",
     "A bounty hunter known for traps so elaborate that her quarry admired them on the way in."},
    {"Legends of the fall of Maud Thorne add extra +%d Morale",
     "An explorer drawn into a xeno cult who lured others into deadly traps."},
    {"Expedition stories of Alaric Hale add extra +%d Morale",
     "An explorer who went ever farther into the void until one day he did not return."},
    {"Fighting stories of Captain Rurik Dane add extra +%d Morale",
     "A captain who joined his boarding parties in person and came back first every time."},
    {"Riotous tales of Tobin Greaves add extra +%d Morale",
     "The cruel and slapstick fates of the crews that the explorer Greaves dragged along."},
    {"Rousing stories of Captain Hadra Kell add extra +%d Morale",
     "Remembered both as a scourge of the factions and as their hero."},
    {"Tales of the rise and fall of Vorn Askel add extra +%d Morale",
     "A Steel Song pirate stripped of his ranks and killed by his own clan."},
    {"Tense tales of xeno hunting add extra +%d Morale", "A captain who hunts xeno craft for a living, and for joy."},
    {"Accounts of a famous colony rescue add extra +%d Morale",
     "A trader captain who saved a colony ship from xeno attackers with nothing but a cargo hauler."},
    {"Whispers of the Iron Warden add extra +%d Morale",
     "A long-dead bounty hunter whose ship still brings criminals in."},
    {"Warnings of Lord Cassel's deadly expeditions add extra +%d Morale",
     "A relic hunter whose arrogant leadership cost hundreds of lives."},
    {"Tales of the fearsome Red Mags add extra +%d Morale",
     "A pirate captain who raided merchants in every system she could reach."},
    {"Martyr tales of Captain Elias Wend add extra +%d Morale",
     "Captain Wend rammed a Ve Vuviri flagship so that the others could escape."},
    {"Captivating stories of Scarred Jessa add extra +%d Morale",
     "A celebrated fighter, later found to belong to a xeno cult."},
    {"Drinking stories of Captain Moss Garrow add extra +%d Morale",
     "Garrow's legendary drinking and his even more legendary improprieties."},
    {"Daring covert operations of Linus Pell add extra +%d Morale",
     "A spy for Clan Javat who posed as a merchant for twenty years."},
    {"Accounts of the Bane of Pirates add extra +%d Morale",
     "A captain whose mere presence made the shipping lanes safe."},
    {"Accounts of the Pirate's Daughter add extra +%d Morale",
     "The daughter of a righteous pirate, who fought the factions as her father had."},
    {"Fighting stories of the hunter Kaz Orrin add extra +%d Morale",
     "A fanatical xeno hunter who came to live in the void itself."},
    {"Hilarious stories of Captain Lune Abernay add extra +%d Morale",
     "A captain who held court in spice halls from one end of the quadrant to the other."},
    {"Morality tales of a Rezaz officer add extra +%d Morale",
     "A fierce but magnanimous military captain who spared every enemy who asked."},
    {"Exodus accounts of Ondine Solenne add extra +%d Morale", "The explorer who found a lost Ve Vuviri colony ship."},
    {"Smuggler stories add extra +%d Morale",
     "A smuggler who ran medical supplies through blockades to dying communities."},
};

// Taken from the table, now 37 rows, so an added row widens the draw and both range checks
// together. The 9 in write does not follow: adding or removing a row among the first eight means
// changing it too.
constexpr int kStorytellerStoryCount = static_cast<int>(sizeof kStorytellerStories / sizeof kStorytellerStories[0]);

}  // namespace

// Counts from 1: title(1) reads row 0 and title(37) row 36, while title(0) and title(38) give the
// empty string. The pointer is to a literal, so it stays valid and must not be freed.
const char* KVZoneStorytellerStories::title(int k) {
    return k >= 1 && k <= kStorytellerStoryCount ? kStorytellerStories[k - 1].title : "";
}

// An empty answer has two meanings here, a number out of range or one of the eight stories without
// detail; title(k) is empty only for the first.
const char* KVZoneStorytellerStories::detail(int k) {
    return k >= 1 && k <= kStorytellerStoryCount ? kStorytellerStories[k - 1].detail : "";
}

void KVZoneStorytellerStories::write(KVEShipsLogModel* entry, int tellers) {
    const int k = randomFrom1(kStorytellerStoryCount);
    // The bonus is two per teller: three tellers and story 9 give "Legends of Captain Rosamund
    // Marr add extra +6 Morale".
    entry->setLogEntry(engine::CCString::createWithFormat(title(k), 2 * tellers)->getCString());
    // For stories 1 to 8 the entry's detail is left as it was, not cleared, so a text the caller
    // set earlier stays.
    if (k >= 9) entry->setDetail(detail(k));
}
