/*
 * Turns numbered career counters into sentences, in one wording for the score list and another for
 * the memoir, and picks an icon for a log entry type. scoreSentence and memoirSentence each search
 * their own table by type and pass the format they find to recordTextFormat. That step fills in
 * either a money text or a count, and puts the words after a count of one in the singular. The
 * tables are constant, and the methods can be called in any order.
 */
#include "game/status/KVStatusRecordTexts.h"

#include <cstdio>
#include <string>

#include "rules/GameFormat.h"

namespace {

// Pairs a counter type with its printf format. A format holds exactly one conversion, %s for the
// two best-trade types and %d for the others, because recordTextFormat() passes exactly one
// argument.
struct ScoreLine {
    int scoreType;
    const char* sentence;
};

// Every counter the score list shows, by its GameScore type. Types 46 to 48
// and 57 to 60 are not kept by the game and have no sentence.
constexpr ScoreLine kScoreLines[] = {
    {1, "In my galactic travels, I have visited %d new planets."},
    {2, "I have made %d Hyperwarp Jumps as my ship criss-crossed the Quadrants."},
    {3, "From among the ranks of our crew, I have promoted %d Officers to positions of command."},
    {4, "From the Spice Halls across the Quadrants, I have recruited %d new crew members."},
    {5, "During my tenure as a Kelvari, %d crew have died under my command."},
    {6, "I have had the honor of owning %d Kelvari Ships."},
    {7, "On behalf of my esteemed Contacts, I have accepted %d Missions."},
    {8, "In accordance with my promises, I have successfully completed %d Missions."},
    {9, "I have failed to meet my contractual obligations on %d Missions."},
    {10, "Across the Syndicates, Great Houses and the Independents, I have met %d Contacts."},
    {11, "As an intrepid adventurer, I have led %d expeditions onto the surface of inhospitable worlds."},
    {12, "In defense of my allies, I have conducted %d Patrols of orbital shipping lanes."},
    {13, "From a listening post in system orbit, I have conducted %d Spying runs to gather Intel Records."},
    {14, "As the terror of the shipping lanes, I have conducted %d Blockades of enemy planets."},
    {15, "I have commanded from the bridge during %d encounters with other ships in the void."},
    {16, "%d of the naval battles I have engaged in have ended in a draw."},
    {17, "I have tasted the bitter pill of defeat in naval combat %d times."},
    {18, "My enemies have suffered crushing defeat in naval combat %d times."},
    {19, "On my orders, the crew has clashed with enemy forces in %d personnel combats."},
    {20, "My crew has crushed the enemy soldiers in %d crew battles."},
    {21, "My crew has suffered bloody defeat in %d crew battles."},
    {22, "Victorious in naval combat, I have looted %d units of cargo from defeated ships."},
    {23, "Victorious in naval combat, I have conscripted %d crew from enemy vessels to join my crew."},
    {24, "I have knowingly canceled and voided the contract on %d Missions."},
    {25, "As a merchant and a trader, I have made %d profitable trades."},
    {26, "My crew has risen up against me in mutiny %d times during my command."},
    {27, "With the sponsorship of my Contact, I have successfully accessed %d Black Market trading houses."},
    {28, "I have sold %d Intel containing espionage intelligence to my Contacts."},
    {29, "As a smuggler, I have made %d profitable trades in illegal trade houses."},
    {30, "As a merchant trader, I have sold the rarest trade goods %d times."},
    {31, "At close range and blade to claw, we have faced the terror of the xeno in crew combat %d times."},
    {32, "My exploration of faraway worlds has uncovered the rarest artifacts %d times."},
    {33, "During my cycles as Captain, members of the Crew have quit %d times."},
    {34, "In the void, we have faced xeno craft %d times."},
    {35, "Under my command, we killed %d enemy crew in ship combat or in melee."},
    {36, "We have sent %d salvage expeditions aboard an abandoned or wrecked orbital."},
    {37, "By the strength of our resolve, hexshell and blades, we have defeated xeno in crew combat %d times."},
    {38, "Faced with the indomitable strength of the xeno, %d crew combat teams have died under xeno onslaught."},
    {39, "We have been victorious over %d xeno craft in ship battle, striking a blow against their kind."},
    {40, "Unable to defeat the horrors of the void, we have lost %d battles to xeno in ship combat."},
    {41, "We have escaped %d xeno craft in the void, managing to avoid deadly confrontations."},
    {42, "During our expeditions into derelict orbitals we have recovered %d salvaged relics."},
    {43, "Our expeditions into derelict orbitals we have recovered %d stashes of Rare Trade Goods."},
    {44, "During my command, the Crew have gained %d positive Traits while working aboard the ship."},
    {45, "During my command, the Crew have gained %d negative Traits while working aboard the ship."},
    {49, "I have sold %d Scientific Intel containing xeno secrets to my Contacts."},
    {50, "On my orders, our exploring expedition has clashed with enemy forces in %d ground combats."},
    {51,
     "As a smuggler, I have made %d trades over $50,000 (but less than $500,000) in value in illegal trade houses."},
    {52,
     "As a merchant and a trader, I have made %d trades over $50,000 (but less than $500,000) in the legal Exchange."},
    {53, "As a smuggler, I have made %d trades over $500,000 in value in illegal trade houses."},
    {54, "As a merchant and a trader, I have made %d trades over $500,000 in the legal Exchange."},
    {55, "Our highest profit trade in the illegal Black Market was %s."},
    {56, "Our highest profit trade in the legal Exchange was %s."},
    {61, "We changed the course of Trade Ban Conflicts by %d score as a merchant and a trader."},
    {62, "We changed the course of Trade War Conflicts by %d score as a merchant and a trader."},
    {63, "We changed the course of Spy War Conflicts by %d score as an intergalactic spy."},
    {64, "We struck blows in Solar War Conflicts and  caused %d score as a faction warrior."},
    {65, "We supported stability and peace in the galaxy by adding %d score to faction Alliances."},
    {66, "We supported economic prosperity and open trade in the galaxy by adding %d score to Trade Alliances."},
    {67,
     "Acting out of the will of the Death Court, we struck blows in Duel of Assassins and  caused %d score as a bounty "
     "hunter and assassin."},
};

// The two best-trade counters hold money, not a count.
constexpr int kBestIllegalTradeScore = 55;
// These two types and the %s in their sentences belong together, here and in memoirLines(). A
// money sentence is given a char pointer and a count sentence an int; a conversion that does not
// fit its argument is undefined behaviour in snprintf.
constexpr int kBestLegalTradeScore = 56;

// The frame name is a string literal, so captainsLogIcon() can hand out the pointer without a
// copy.
struct LogIcon {
    int entryTypeId;
    const char* frame;
};

// Types 3 and 11 share a frame, so the icon alone does not tell the entry type.
constexpr LogIcon kLogIcons[] = {
    {1, "icon_prop_morale.png"},
    {2, "icon_prop_danger.png"},
    {3, "icon_prop_officer_danger.png"},
    {4, "icon_prop_systemsize.png"},
    {5, "icon_prop_edict.png"},
    {6, "icon_prop_permit.png"},
    {7, "icon_prop_rank.png"},
    {8, "icon_prop_population.png"},
    {9, "icon_prop_trait.png"},
    {10, "icon_prop_story.png"},
    {11, "icon_prop_officer_danger.png"},
    {12, "icon_prop_rep.png"},
    {13, "icon_prop_influence.png"},
    {14, "icon_prop_mission_prisoner.png"},
    {15, "icon_prop_health.png"},
    {16, "icon_prop_rumor.png"},
};

// What follows a count of exactly one, in place of its plural.
struct SingularPhrase {
    // Compared, case included, with the text straight after "%d ", so it has to repeat the start
    // of that text exactly, up to the last word that changes.
    const char* plural;
    // Takes the place of the whole plural text, so words that stay the same, such as "from enemy
    // vessels", are repeated here.
    const char* singular;
};

// No plural in this table is the beginning of another, so at most one row fits a sentence and the
// order of rows is free. A short row such as "crew" would break that: placed first, it would catch
// "crew battles" and "crew have died". Where the verb changes with the count it is part of the
// phrase, and both wordings have a row: "crew have died" for the score list, "crew died" for the
// memoir.
constexpr SingularPhrase kSingularPhrases[] = {
    {"new planets", "new planet"},
    {"Hyperwarp Jumps", "Hyperwarp Jump"},
    {"Officers", "Officer"},
    {"new crew members", "new crew member"},
    {"crew have died", "crew member has died"},
    {"crew died", "crew member died"},
    {"Kelvari Ships", "Kelvari Ship"},
    {"Missions", "Mission"},
    {"Contacts", "Contact"},
    {"expeditions", "expedition"},
    {"Patrols", "Patrol"},
    {"Spying runs", "Spying run"},
    {"Blockades", "Blockade"},
    {"encounters", "encounter"},
    {"of the naval battles I have engaged in have", "of the naval battles I have engaged in has"},
    {"times", "time"},
    {"personnel combats", "personnel combat"},
    {"crew battles", "crew battle"},
    {"units of cargo", "unit of cargo"},
    {"crew from enemy vessels", "crew member from enemy vessels"},
    {"profitable trades", "profitable trade"},
    {"Black Market trading houses", "Black Market trading house"},
    {"salvage expeditions", "salvage expedition"},
    {"salvaged relics", "salvaged relic"},
    {"stashes", "stash"},
    {"positive Traits", "positive Trait"},
    {"negative Traits", "negative Trait"},
    {"ground combats", "ground combat"},
    {"trades over", "trade over"},
    {"battles to xeno", "battle to xeno"},
    {"crew combat teams have died", "crew combat team has died"},
    {"crew combat teams died", "crew combat team died"},
};

// The sentence's format with the words after its count in the singular.
std::string singularFormat(const std::string& format) {
    const std::size_t count = format.find("%d ");
    // A format without a count, such as the %s sentences, has no words to change and comes back as
    // it is.
    if (count == std::string::npos) {
        return format;
    }
    // Skips the three characters of "%d " to reach the first word after the count. The sentence of
    // type 16 opens with its count, so there count is 0 and words is 3. The position cannot lie
    // past the end of the format, where compare() would throw.
    const std::size_t words = count + 3;
    for (const SingularPhrase& phrase : kSingularPhrases) {
        const std::string plural = phrase.plural;
        // Looks at this one position, so plurals further on are left alone: in "%d encounters with
        // other ships" only "encounters" changes. If fewer characters remain than the plural has,
        // compare() uses what is there and finds no match.
        if (format.compare(words, plural.size(), plural) == 0) {
            // The "%d " is kept, since the count is still to be printed. For type 5, "%d crew have
            // died under my command." becomes "%d crew member has died under my command."
            return format.substr(0, words) + phrase.singular + format.substr(words + plural.size());
        }
    }
    // Reached when the words read the same for one as for many, as in "1 xeno craft", and also by
    // a plural that has no row in kSingularPhrases.
    return format;
}

// Fills the single gap of a format. A non-null money text goes into %s and value is ignored; with
// null, value goes into %d. The money pointer is read during the call and not kept, so it has to
// stay valid no longer than that.
std::string recordTextFormat(const char* format, const char* money, int value) {
    // The sentences in both tables are under 200 characters long. A text that did not fit would be
    // cut at 511 characters and still be terminated.
    char text[512];
    if (money != nullptr) {
        std::snprintf(text, sizeof text, format, money);
    } else {
        // Exactly 1 takes the singular; 0 and negative values keep the plural, as in "0 Missions".
        // The result is held in a named string because the pointer from c_str() must still be
        // valid when snprintf reads it.
        const std::string counted = value == 1 ? singularFormat(format) : std::string(format);
        std::snprintf(text, sizeof text, counted.c_str(), value);
    }
    // Converting to std::string copies the characters before the local array goes out of scope.
    return text;
}

}  // namespace

// Searches kLogIcons for the type. The result points to static text, so the caller must not free
// it.
const char* KVStatusRecordTexts::captainsLogIcon(int entryTypeId) {
    for (const LogIcon& icon : kLogIcons) {
        if (icon.entryTypeId == entryTypeId) {
            return icon.frame;
        }
    }
    // Ids outside 1 to 16, zero and negatives included, get this frame, so the caller receives a
    // usable name and never null.
    return "icon_prop_checkmark.png";
}

// Writes the score list's sentence for one counter. The types have gaps, so the table is searched
// by type and cannot be indexed with it. Type 8 with the value 3 ends in "successfully completed 3
// Missions.", and with the value 1 in "successfully completed 1 Mission."
std::string KVStatusRecordTexts::scoreSentence(int scoreType, int value) {
    for (const ScoreLine& line : kScoreLines) {
        if (line.scoreType != scoreType) {
            continue;
        }
        // True for types 55 and 56. It settles which branch recordTextFormat() takes: the
        // formatted amount for %s, or null so that value fills %d. A best trade of exactly 1
        // therefore skips the singular step.
        const bool money = scoreType == kBestIllegalTradeScore || scoreType == kBestLegalTradeScore;
        return recordTextFormat(line.sentence, money ? formatMoney(value) : nullptr, value);
    }
    // A type without a row, such as 46 or 57, gives this text and not an empty string, so testing
    // for empty does not reveal an unknown type here.
    return "ERROR";
}

// Groups the counter types under a title and an icon. Each of the 60 types in kScoreLines stands
// in exactly one category, so a new counter needs an entry in both places: listed only here, its
// sentence would be "ERROR"; listed only there, it would belong to no category.
const std::vector<KVStatusRecordTexts::ScoreCategory>& KVStatusRecordTexts::scoreCategories() {
    // Built once, on the first call, which the language keeps to a single run even with several
    // threads. The types inside a category are not in numeric order (Trading begins 56, 25, 52),
    // so sorting them would change the sequence callers receive.
    static const std::vector<ScoreCategory> categories = {
        {"Traveling Far", "icon_prop_navigation.png", {1, 10, 2, 6, 11, 32, 50}},
        {"Commanding my Crew", "icon_prop_danger.png", {3, 4, 5, 26, 33, 44, 45, 35}},
        {"Naval Battles", "icon_prop_shipdanger.png", {15, 18, 22, 23, 16, 17}},
        {"Crew Battles", "icon_prop_shipdanger.png", {19, 20, 21}},
        {"Missions", "icon_prop_missions.png", {7, 8, 9, 24}},
        {"Conflicts", "icon_prop_compare_toss.png", {64, 67, 63, 65, 66, 61, 62}},
        {"Trading", "icon_prop_trade.png", {56, 25, 52, 54, 27, 55, 29, 51, 53, 30}},
        {"In Salvage Operations", "icon_prop_salvage.png", {36, 42, 43}},
        {"In the Shipping Lanes", "icon_prop_speed.png", {12, 14}},
        {"Espionage", "icon_prop_intel.png", {13, 28}},
        {"Against the Xeno", "icon_prop_xeno.png", {34, 39, 41, 40, 31, 37, 38, 49}},
    };
    // The vector lives until the program ends, so callers can hold the reference without copying
    // it.
    return categories;
}

// The second wording of the counters. It covers 51 of the 60 types in kScoreLines; 16, 17, 21, 24,
// 27, 36, 42, 43 and 50 have no line here. Only the type links the two tables, so a change to a
// sentence in one does not reach the other.
const std::vector<KVStatusRecordTexts::MemoirLine>& KVStatusRecordTexts::memoirLines() {
    // The rows keep an order of their own: 44 and 45 follow 4, and 8 stands before 7. Each type
    // has one row; memoirSentence() stops at the first match, so a second row for a type would not
    // be used there. The formats follow the rule of kScoreLines, one conversion each with %s for
    // 55 and 56 alone, and a plural that changes for one has to stand straight after "%d ".
    static const std::vector<MemoirLine> lines = {
        {1, 1, "icon_prop_systemsize.png", "In my galactic travels, I visited %d new planets."},
        {2, 2, "icon_prop_navigation.png", "I made %d Hyperwarp Jumps as my ship criss-crossed the Quadrants."},
        {3, 1, "icon_prop_charisma.png", "During my career, I promoted %d Officers to positions of command."},
        {4, 1, "icon_prop_population.png",
         "From the Spice Halls across the Quadrants, I recruited %d new crew members."},
        {44, 1, "icon_prop_population.png",
         "During my command, the Crew have gained %d positive Traits while working aboard the ship."},
        {45, 1, "icon_prop_population.png",
         "During my command, the Crew have gained %d negative Traits while working aboard the ship."},
        {5, 1, "icon_prop_danger.png", "Before my death, %d crew died under my command."},
        {6, 2, "icon_prop_starport.png", "As a Captain, I owned %d Kelvari Ships."},
        {8, 1, "icon_prop_missions.png", "In accordance with my promises, I successfully completed %d Missions."},
        {7, 1, "icon_prop_missions.png", "On behalf of my Contacts, I accepted %d Missions."},
        {9, 1, "icon_prop_missions.png", "I failed to meet my contractual obligations on %d Missions."},
        {10, 1, "icon_prop_influence.png",
         "Across the Syndicates, Great Houses and the Independents, I knew %d Contacts."},
        {13, 2, "icon_prop_intel.png", "From listening posts in system orbit, I conducted %d Spying runs."},
        {12, 2, "icon_prop_military.png",
         "In defense of the Factions, I conducted %d Patrols of orbital shipping lanes."},
        {14, 2, "icon_prop_systemsize.png",
         "As the terror of the shipping lanes, I conducted %d Blockades of enemy planets."},
        {11, 2, "icon_prop_reward.png",
         "As an intrepid adventurer, I led %d expeditions onto the surface of inhospitable worlds."},
        {28, 1, "icon_prop_intel.png", "I sold %d Intel containing espionage intelligence to my Contacts."},
        {49, 1, "icon_prop_intel_science.png", "I sold %d Scientific Intel containing xeno secrets to my Contacts."},
        {18, 1, "icon_prop_battle.png", "My enemies suffered crushing defeat in naval combat %d times."},
        {15, 1, "icon_prop_battle.png",
         "I commanded from the bridge during %d encounters with other ships in the void."},
        {22, 1, "icon_prop_battle.png", "Victorious in naval combat, I looted %d units of cargo from defeated ships."},
        {23, 1, "icon_prop_battle.png",
         "Victorious in naval combat, I conscripted %d crew from enemy vessels to join my crew."},
        {20, 1, "icon_prop_battle.png", "My crew has crushed the enemy soldiers in %d crew battles."},
        {19, 1, "icon_prop_battle.png",
         "On my orders, the crew has clashed with enemy forces in %d personnel combats."},
        {25, 1, "icon_prop_credits.png", "As a merchant and a trader, I made %d profitable trades."},
        {52, 1, "icon_prop_credits.png",
         "As a merchant and a trader, I have made %d trades over $50,000 (but less than $500,000) in the legal "
         "Exchange."},
        {54, 1, "icon_prop_credits.png",
         "As a merchant and a trader, I have made %d trades over $500,000 in the legal Exchange."},
        {56, 1, "icon_prop_credits.png", "Our highest profit trade in the legal Exchange was %s."},
        {26, 1, "icon_prop_morale.png", "My crew has risen up against me in mutiny %d times during my command."},
        {33, 1, "icon_prop_morale.png", "During my cycles as Captain, members of the Crew quit %d times."},
        {35, 1, "icon_prop_morale.png", "Under my command, we have slain %d enemy crew in ship combat or in melee."},
        {32, 1, "icon_prop_stash.png", "My exploration of faraway worlds has uncovered the rarest artifacts %d times."},
        {30, 1, "icon_prop_stash.png", "As a merchant trader, I sold the rarest trade goods %d times."},
        {29, 1, "icon_prop_seen.png", "As a smuggler, I made %d profitable trades in illegal trade houses."},
        {51, 1, "icon_prop_seen.png",
         "As a smuggler, I have made %d trades over $50,000 (but less than $500,000) in value in illegal trade "
         "houses."},
        {53, 1, "icon_prop_seen.png",
         "As a smuggler, I have made %d trades over $500,000 in value in illegal trade houses."},
        {55, 1, "icon_prop_seen.png", "Our highest profit trade in the illegal Black Market was %s."},
        {34, 1, "icon_prop_xeno.png", "In the void, we faced xeno craft %d times."},
        {39, 1, "icon_prop_xeno.png", "We were victorious over %d xeno craft in ship battle."},
        {40, 1, "icon_prop_xeno.png",
         "Unable to defeat the horrors of the void, we lost %d battles to xeno in ship combat."},
        {41, 1, "icon_prop_xeno.png", "We escaped %d xeno craft in the void, managing to avoid deadly confrontations."},
        {31, 1, "icon_prop_xeno.png",
         "In close hand to hand melee, our combat team faced the xeno in crew combat %d times."},
        {37, 1, "icon_prop_xeno.png",
         "By the strength of our resolve, hexshell and blades, we defeated xeno in crew combat %d times."},
        {38, 1, "icon_prop_xeno.png",
         "Faced with the indomitable strength of the xeno, %d crew combat teams died under xeno onslaught."},
        {64, 1, "icon_prop_compare_toss.png",
         "We struck blows in Solar War Conflicts and caused %d score as a faction warrior."},
        {63, 1, "icon_prop_compare_toss.png",
         "We changed the course of Spy War Conflicts by %d score as an intergalactic spy."},
        {67, 1, "icon_prop_compare_toss.png",
         "Acting out of the will of the Death Court, we struck blows in Duel of Assassins and  caused %d score as a "
         "bounty hunter and assassin."},
        {65, 1, "icon_prop_compare_toss.png",
         "We supported stability and peace in the galaxy by adding %d score to faction Alliances."},
        {66, 1, "icon_prop_compare_toss.png",
         "We supported economic prosperity and open trade in the galaxy by adding %d score to Trade Alliances."},
        {61, 1, "icon_prop_compare_toss.png",
         "We changed the course of Trade Ban Conflicts by %d score as a merchant and a trader."},
        {62, 1, "icon_prop_compare_toss.png",
         "We changed the course of Trade War Conflicts by %d score as a merchant and a trader."},
    };
    // This is the same table memoirSentence() searches, so a type taken from one of these lines is
    // sure to have a sentence there.
    return lines;
}

// Writes the memoir's sentence for one counter, filled in by the same step as the score list's.
// Type 5 with the value 4 gives "Before my death, 4 crew died under my command."; with 1 it gives
// "Before my death, 1 crew member died under my command."
std::string KVStatusRecordTexts::memoirSentence(int scoreType, int value) {
    for (const MemoirLine& line : memoirLines()) {
        // Only the type decides the match, and only the sentence is used from the row; its second
        // number and its icon have no effect on the text.
        if (line.scoreType == scoreType) {
            // The same test as in scoreSentence(), and the two have to agree, because both tables
            // write 55 and 56 with %s. A further money type would need adding in both methods,
            // together with its formats.
            const bool money = scoreType == kBestIllegalTradeScore || scoreType == kBestLegalTradeScore;
            return recordTextFormat(line.sentence, money ? formatMoney(value) : nullptr, value);
        }
    }
    // Types without a memoir line, such as 16 or 24, give an empty string, so a caller can tell
    // them apart from a real sentence.
    return std::string();
}
