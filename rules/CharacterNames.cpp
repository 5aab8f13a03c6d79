/*
 * A generated person comes from separate draws: a first name by sex, a family name by faction and
 * a portrait number by sex and contact type. Names and faces sit in fixed tables, and two small
 * helpers turn one random index into one entry, taking the bound from the table's own length. The
 * shared generator is the only state that changes, so the number of draws a call spends matters as
 * much as its result: one more or one fewer shifts whatever is drawn from it next.
 */
#include "rules/CharacterNames.h"

#include "models/GameRandom.h"

#include <cstddef>

namespace {

// The position of a name is part of the result: index 0 gives "Andrew" and index 247 "Theo".
// Moving or inserting a name changes who comes out of a known sequence of draws. "Warren", "Trey",
// "Alexander" and "Zudozora" stand here twice, so two indices lead to each of them.
constexpr const char* kMaleFirstNames[] = {
    "Andrew",    "Ambrose",   "Khedron",  "Ajax",     "Blightvice", "Feldspar", "Constantine", "Volkhar",    "Roman",
    "Fenix",     "Alf",       "El'yek",   "Ryan",     "Schmead",    "Bozworth", "Rutger",      "Nathaen",    "John",
    "Rothman",   "Vieshka",   "Casey",    "Octavio",  "Gavain",     "Nemo",     "Jericho",     "Davin",      "Dragrom",
    "Caelius",   "Perry",     "Todd",     "Hogan",    "Jacen",      "Dvorn",    "Jet",         "Daryen",     "Dutch",
    "Xarrion",   "Ollie",     "Psilous",  "Tinwar",   "Kay",        "Ivan",     "Daniel",      "Jigsaw",     "Edwin",
    "Sergei",    "Fabian",    "Darren",   "Setenph",  "Philomel",   "Apollo",   "Sander",      "Mattekenry", "Jarrod",
    "Cacame",    "Osmedirez", "Dalton",   "Lazlo",    "Hellion",    "Brian",    "Dan",         "Ingo",       "Slacavis",
    "Navaji",    "Noremac",   "Talerion", "Oacoac",   "Stevis",     "Richard",  "Stuart",      "Corbin",     "Roland",
    "Ironious",  "Ayette",    "Ghezo",    "Stromus",  "Charikarp",  "Carbal",   "Norman",      "Griswald",   "Tinker",
    "Doug",      "Wen",       "Ralav",    "Bruce",    "Nathaniel",  "Daemian",  "Hannibal",    "Pablo",      "Merahel",
    "Darius",    "Ragnor",    "Lorn",     "Marvin",   "Matthaeus",  "Rand",     "Mataeus",     "Gobi",       "Grux",
    "Jean-Paul", "Markus",    "Marius",   "Diz",      "Trey",       "Dusty",    "Randall",     "Bakaridjan", "JJ",
    "Ken-Ji",    "Zebediah",  "Granger",  "Malfight", "Merrick",    "Fahmi",    "Gabriel",     "Barg",       "Kartan",
    "Jolly",     "Iri",       "Fidelius", "Oleg",     "Alex",       "Belcrin",  "Sedrick",     "Lars",       "Valik",
    "Mikeal",    "Jerry",     "Willy",    "Issac",    "Jimmy",      "Geoffrey", "Ayjona",      "Warren",     "Ned",
    "Hunter",    "Logan",     "Anthony",  "Felix",    "Sion",       "Zudozora", "Arus",        "Venron",     "Klaus",
    "Hurley",    "Craig",     "Greyson",  "Jackal",   "Dylan",      "Keldorn",  "Dennis",      "Alexander",  "Bazza",
    "Argent",    "Diesel",    "Jarreth",  "Lazarus",  "Tobias",     "Anchor",   "Connatic",    "Mikhail",    "Theodor",
    "Wintford",  "Mario",     "Praer",    "Caspar",   "Hawken",     "Corwal",   "Drevon",      "Stark",      "Pents",
    "Tyber",     "Elah",      "Yap",      "Terence",  "Caill",      "Ghie",     "Michael",     "Silvus",     "Kenny",
    "Judah",     "Wolf",      "Nghia",    "Corvo",    "Ternyan",    "Dogre",    "Vaulkon",     "Trent",      "Alpha",
    "Dax",       "Demek",     "Pekaafax", "Nicolas",  "Doc",        "Phord",    "Tom",         "Daljit",     "Avler",
    "Eldroth",   "Nugiat",    "Jarvus",   "Cameron",  "Zudozora",   "Mathgon",  "Alskari",     "Willem",     "Aariz",
    "Xanth",     "David",     "Mathias",  "Kaegan",   "A'ton",      "Trey",     "Alexander",   "Falcon",     "Mason",
    "Wireton",   "Droomal",   "Lee",      "Endoh",    "Jauntu",     "Heskar",   "Silas",       "Wilhelm",    "Valencio",
    "Page",      "Jagan",     "Xhriniac", "Deynes",   "Jason",      "Axel",     "Tristan",     "Amir",       "Kaiden",
    "Rowan",     "Gaelin",    "Draok",    "Paulen",   "Lucas",      "Charles",  "Fernado",     "Mahor",      "Sergio",
    "Warren",    "Jaxton",    "Rao",      "Thao",     "Theo",
};
// Adjacent string literals join silently when a comma is forgotten, which would turn two entries
// into one "AndrewAmbrose". The fixed count makes that slip, or a lost name, stop the build.
static_assert(sizeof(kMaleFirstNames) / sizeof(kMaleFirstNames[0]) == 248, "list size");

// Some entries are male names too, such as "Kay", "Rowan" and "Xanth", so a first name does not
// tell a character's sex.
constexpr const char* kFemaleFirstNames[] = {
    "Kara",       "Inna",      "Kharda",   "Revi",     "Noisome",    "Chian",     "Rafka",     "Sarina",    "Melody",
    "Starfire",   "Dajni",     "Ell'ya",   "Heather",  "Sylvia",     "Alda",      "Samantha",  "Mynthea",   "Jenna",
    "Lambentine", "Pip",       "Kasey",    "Elandora", "Keela",      "Kitty",     "Talia",     "Scylla",    "Priscilla",
    "Vereni",     "Thora",     "Sandy",    "Synfia",   "Zara",       "Elizah",    "Ivy",       "Kiara",     "Kori",
    "Soliloquy",  "Elaine",    "Psianna",  "Kay",      "Katharina",  "Gizel",     "Zoe",       "Tamerlain", "Natalya",
    "Xenia",      "Jules",     "Lizzie",   "Cassie",   "Ittara",     "Tira",      "Lucy",      "Lydia",     "Kira",
    "Amelia",     "Sylin",     "Caitryn",  "Bernaba",  "Brenna",     "Hypatia",   "Vala",      "Franka",    "Simone",
    "Eccion",     "Imot",      "Charlie",  "Leetin",   "Maheena",    "Vasilisia", "Gracey",    "Irantia",   "Rowan",
    "Jensaje",    "Ayeki",     "Gazza",    "Endril",   "Allyn",      "Shi-Anne",  "Kala",      "Kai",       "Sophie",
    "Mali",       "Ainz",      "Kixley",   "Cleo",     "Natila",     "Daedra",    "Yuki",      "Insilvra",  "Sarnia",
    "Karolina",   "Simmer",    "Ryath",    "Lia",      "Vipsania",   "Maren",     "Rebecca",   "Maya",      "Bruxan",
    "Xanth",      "Elizabeth", "Almara",   "Stilla",   "Aldianna",   "Talia",     "Jennifer",  "Salimata",  "Thundra",
    "Grace",      "Aura",      "Shylah",   "Caitlyn",  "Kashya",     "Lysithea",  "Natalia",   "Spot",      "Leandra",
    "Veronica",   "Crystal",   "Livana",   "Ksenia",   "Vishana",    "Yani",      "Aevondel",  "Linnea",    "Raven",
    "Katei",      "Melissa",   "Wilma",    "Marianne", "Sophia",     "Fess",      "Ionia",     "Hawlee",    "Binky",
    "MacKenzie",  "Amber",     "Kay",      "Grace",    "Niphel",     "Sybryna",   "Kailtor",   "Mingjun",   "Calliope",
    "Hime",       "Elise",     "Auyliah",  "Magnolia", "Polly",      "Kylie",     "Tonje",     "Tamara",    "Kitty",
    "Kara",       "Veronica",  "Lyrria",   "Dora",     "Stellatrix", "Gabby",     "Dorytha",   "Penelope",  "Phia",
    "Clarice",    "Chardelue", "Shara",    "Zoe",      "Stomp",      "Niatu",     "Dachess",   "Celardor",  "Elspeth",
    "Saphira",    "Reham",     "Chen",     "Emme",     "Mi'Tana",    "Tanna",     "Kathleene", "Sil",       "Amanda",
    "Adeline",    "Yuki",      "Nia",      "Shar",     "Endrea",     "Arohoci",   "Ursoc",     "Virginia",  "Cecilia",
    "Shea",       "Arcadia",   "Tuuliman", "Yulina",   "Tina",       "Petricia",  "Courtney",  "Annalise",  "Tassana",
    "Heelis",     "Akia",      "Amarythe", "Amae",     "Sybryna",    "Mechthild", "Journa",    "Katriana",  "Amalea",
    "Cajun",      "Margaret",  "Sooyun",   "Dawn",     "Atona",      "Megan",     "Alia",      "Flaire",    "Chloe",
    "Cordelia",   "Wardina",   "Arus",     "Vali",     "Agnus",      "Belle",     "Iyamah",    "Gae",       "Inice",
    "Valerie",    "Sonoma",    "Penelope", "Meerasko", "Blinsk",     "Theomoses", "Revelus",   "Piper",     "Nevah",
    "Aubree",     "Gianna",    "Jade",     "Liliana",  "Hadley",     "Maria",     "Isla",      "Remi",      "River",
    "Kate",       "Sage",      "Arielle",  "Dahlia",   "Sari",       "Aislin",    "Blair",     "Catriona",  "Fiona",
    "Kirstine",   "Mairi",     "Sorcha",
};
// The count is also the bound of the draw: at 255 the last index is 254, "Sorcha". Adding a name
// raises the bound and can alter draws that do not land on the new entry.
static_assert(sizeof(kFemaleFirstNames) / sizeof(kFemaleFirstNames[0]) == 255, "list size");

// Serves factions without a list of their own, and factions 1 to 9 when the coin falls false.
// Names may hold spaces and apostrophes ("von Zurich", "J'antile"), so a full name cannot be cut
// at its last space to recover the family name. "Alpha", "Wolf", "Falcon" and "Lee" are male first
// names as well, and nothing compares the two draws, so "Wolf Wolf" can occur.
constexpr const char* kGeneralFamilyNames[] = {
    "Torbog",
    "Jensen",
    "Hame",
    "Kairos",
    "Shwee",
    "Gnarsh",
    "MacKinnon",
    "DeGhool",
    "LeBraun",
    "Frostbane",
    "Alpha",
    "Neerbo",
    "Slaton",
    "von Zurich",
    "Klingbeil",
    "Mensen",
    "Corthain",
    "Whitney",
    "Rosendante",
    "Longfoot",
    "Sweeney",
    "Callavarn",
    "Stormsky",
    "Rashasu",
    "Zallatar",
    "Koraka",
    "Harkness",
    "Aurelius",
    "Zoltral",
    "Lyon",
    "Hogstras",
    "Meade",
    "Bloodbane",
    "Cassius",
    "al'Shain",
    "Dupee",
    "Marrow",
    "Saedwert",
    "Viperion",
    "Fehr",
    "Elspas",
    "Vorkraft",
    "Lee",
    "de Zorga",
    "Bacal",
    "Essing",
    "Ramins",
    "Coleman",
    "Wells",
    "Neahtim",
    "Apallas",
    "Vermeulen",
    "McGhee",
    "Arnem",
    "McUrist",
    "Desteran",
    "Everton",
    "Yun",
    "Cadaen",
    "Cade",
    "Berends",
    "Majara",
    "Matador",
    "Shar",
    "Lehcsirk",
    "Swiftbrand",
    "Propeu",
    "Drevan",
    "Musashi",
    "Holt",
    "Brannock",
    "Vietri",
    "Galther",
    "Hadjor",
    "Sneziot",
    "Vylunis",
    "Strum",
    "Gockel",
    "Morran",
    "McDervish",
    "Falston",
    "Schnur",
    "Gamma",
    "Virden",
    "Castellane",
    "Morrison",
    "Black",
    "Kinsei",
    "Estrella",
    "Dulsinstar",
    "Woudwar",
    "Sully",
    "de Havant",
    "Rhodric",
    "Lazaro",
    "Allithor",
    "Thorncroft",
    "Luxor",
    "Folk",
    "Michagorov",
    "Harrison",
    "Delogcas",
    "Tieket",
    "Daerk",
    "Jehos",
    "Joiner",
    "Kone",
    "Viza",
    "Eagles",
    "Blorstead",
    "Tschad",
    "Wu",
    "Tervus",
    "Primerose",
    "Halloran",
    "Kiniston",
    "Arkus",
    "Locke",
    "Pegason",
    "Jones",
    "Verlan",
    "Fury",
    "Indrajana",
    "J'antile",
    "Saneer",
    "Drakoson",
    "Faunce",
    "Thompson",
    "Peng",
    "Timurah",
    "Linheart",
    "Hadlington",
    "Aubade",
    "Solae",
    "Linpopo",
    "Revington",
    "Bailor",
    "Scarpitti",
    "Irving",
    "Dullanhue",
    "Rolkien",
    "Fumux",
    "Hirokawa",
    "Kuh",
    "Felink",
    "Ohgi",
    "Dominic",
    "Taron",
    "Ambroise",
    "de Straeder",
    "Haug",
    "Leahmore",
    "Barrett",
    "Tnega",
    "MacManus",
    "Solys",
    "Quillon",
    "Yardo",
    "Drummond",
    "Vance",
    "Goldson",
    "Ravo",
    "Billings",
    "Banecast",
    "Loric",
    "Starchild",
    "van Jaarsveldt",
    "Azhrei",
    "Sanginser",
    "Greavas",
    "Maedmar",
    "Rendack",
    "Dal",
    "Yaetz",
    "Gui",
    "Kiniba",
    "Edgem",
    "Laung",
    "Forrest",
    "Caniche",
    "Vigilatibus",
    "Wolf",
    "Dang",
    "Annan",
    "Falcon",
    "Povu",
    "Cortez",
    "Svenson",
    "Strongblood",
    "Flann",
    "Long",
    "Savela",
    "Brassard",
    "Aisemhern",
    "Narglesnar",
    "Smith",
    "Chatrath",
    "Obredyr",
    "Jaeger",
    "Zitovsky",
    "Temeraire",
    "Thomas",
    "Rolkien",
    "de Sievers",
    "Muras",
    "Vandee",
    "Razalli",
    "Agate",
    "Tye",
    "Foy",
    "Vidarr",
    "Delizar",
    "Valent",
    "Row",
    "Viriaga",
    "Mather",
    "Solomani",
    "Scorch",
    "Sixkill",
    "Nex",
    "Baldihah",
    "Vrix",
    "Alos",
    "Valenteur",
    "Tikalla",
    "Lederhaus",
    "O'Douglas",
    "Haulden",
    "Emry",
    "Ocelette",
    "Amos",
    "Renclier",
    "Karth",
    "Jones",
    "Tenbor",
    "Boar",
    "Bear",
    "Bladesmak",
    "Fencua",
    "Turot",
    "Vaen",
    "Selette",
    "Tormos",
    "Burn",
    "Sira",
    "Vincette",
    "Fox",
    "Mauser",
};
static_assert(sizeof(kGeneralFamilyNames) / sizeof(kGeneralFamilyNames[0]) == 248, "list size");

// The number at the end of this name and of the lists up to kFamilyNames9 is the faction, and each
// must stand at index faction - 1 in kFactionFamilyNames. These lists hold 10 to 13 names against
// the general 248, so repeats within a faction come far sooner.
constexpr const char* kFamilyNames1[] = {
    "Marquette", "de Naom", "de Rose", "de Quis",   "von Deus",   "von Crotte",   "Hyukka",
    "Hyunit",    "Ergaine", "Valotte", "Valentine", "Whitclaire", "de Vauclaire",
};
static_assert(sizeof(kFamilyNames1) / sizeof(kFamilyNames1[0]) == 13, "list size");

constexpr const char* kFamilyNames2[] = {
    "Volpane",  "Andato",  "Crass",   "Renashai",   "Cadav",     "Kisim",
    "Aftabeze", "de Call", "de Cain", "de Cottuar", "von Wraen", "de Waar",
};
static_assert(sizeof(kFamilyNames2) / sizeof(kFamilyNames2[0]) == 12, "list size");

constexpr const char* kFamilyNames3[] = {
    "Pulvinar", "Olchar",    "Sernouan", "Lockwood", "Winselet", "Goldbeze",
    "Croft",    "Abrahatte", "Sinclaur", "Alkott",   "de Moot",  "de Claar",
};
static_assert(sizeof(kFamilyNames3) / sizeof(kFamilyNames3[0]) == 12, "list size");

constexpr const char* kFamilyNames4[] = {
    "Mykial", "Mykatte", "Veltzar", "Veltatte", "Enviren", "Orgin", "Tundvaen", "Tundnaugh", "Shahin", "zer Adu",
};
static_assert(sizeof(kFamilyNames4) / sizeof(kFamilyNames4[0]) == 10, "list size");

constexpr const char* kFamilyNames5[] = {
    "Havence", "Vincenzo", "Vincatte", "Leiwin", "Lewlin",  "Lewarch",
    "Chordic", "Geed",     "Saunier",  "Saunis", "Saunich", "de Saunier",
};
static_assert(sizeof(kFamilyNames5) / sizeof(kFamilyNames5[0]) == 12, "list size");

constexpr const char* kFamilyNames6[] = {
    "Halden", "Huldane", "Sehlain", "Vurer",  "Causick", "Abbine",
    "Absyn",  "Caravor", "Saung",   "Exnigh", "Fautte",  "Daen",
};
static_assert(sizeof(kFamilyNames6) / sizeof(kFamilyNames6[0]) == 12, "list size");

constexpr const char* kFamilyNames7[] = {
    "Lumoth", "Lumian", "Razized", "Mothnaan", "Lumaan",   "Lariatte", "Luevaera",
    "Leus",   "Lemus",  "Luus",    "Mokmu",    "Moklemme", "Molmette",
};
static_assert(sizeof(kFamilyNames7) / sizeof(kFamilyNames7[0]) == 13, "list size");

constexpr const char* kFamilyNames8[] = {
    "Luek", "Haen", "Haeim", "Haek", "von Haek", "Ahmaette", "Ashlaen", "Aex", "Taette", "Mishae",
};
static_assert(sizeof(kFamilyNames8) / sizeof(kFamilyNames8[0]) == 10, "list size");

constexpr const char* kFamilyNames9[] = {
    "Iruut", "Mullen",  "Chmid", "Guurthorn", "Gholbern", "Lewsbern",
    "Urt",   "Dourbak", "Sourt", "Swert",     "Tynre",    "Claridge",
};
static_assert(sizeof(kFamilyNames9) / sizeof(kFamilyNames9[0]) == 12, "list size");

// Lists 50 and 51 stay out of the table of factions 1 to 9, where indexing by number would need
// forty empty rows in between; randomFamilyName compares for them directly.
constexpr const char* kFamilyNames50[] = {
    "K'ittzix", "Xitrix",   "Kitrrak",  "Ctrik", "Ei'ritrrix", "K'ettraex", "K'illix",
    "Hunitix",  "Kitiraok", "Kroaktix", "Kroa",  "Irkitx",     "Ir'tx'zik",
};
static_assert(sizeof(kFamilyNames50) / sizeof(kFamilyNames50[0]) == 13, "list size");

constexpr const char* kFamilyNames51[] = {
    "Jye",   "Jyeit",   "Jyeix", "Jyeleit",  "Jyei'ta", "Jyetriex", "Jyek",
    "Jyeek", "Jyeiger", "Jyeeh", "Roviruxa", "Jyeitev", "Jyeetev",
};
static_assert(sizeof(kFamilyNames51) / sizeof(kFamilyNames51[0]) == 13, "list size");

// A view that owns nothing. Arrays of different lengths have different types, so they could not
// share one table without it. The arrays behind it have static storage, so a copied view stays
// valid for the whole run.
struct NameList {
    const char* const* names;
    // Becomes the bound of the draw; a value larger than the array would let the index run past
    // the last name.
    int size;
};

// Taking the array by reference keeps its length in the type, so the compiler fills in N:
// listOf(kFamilyNames4) gives size 10. A plain pointer does not compile here, which rules out a
// count that disagrees with the list.
template <size_t N>
constexpr NameList listOf(const char* const (&names)[N]) {
    return {names, static_cast<int>(N)};
}

// Family lists of factions 1 to 9, on the coin's true side.
constexpr NameList kFactionFamilyNames[] = {listOf(kFamilyNames1), listOf(kFamilyNames2), listOf(kFamilyNames3),
                                            listOf(kFamilyNames4), listOf(kFamilyNames5), listOf(kFamilyNames6),
                                            listOf(kFamilyNames7), listOf(kFamilyNames8), listOf(kFamilyNames9)};

// Costs one draw and needs at least one name, since an empty list has no valid index. The result
// points at a string literal, so it outlives the temporary view that callers pass in.
const char* drawFrom(const NameList& list) {
    return list.names[randomBelow(list.size)];
}

// Portraits for contact types 18 and 51. The numbers 5400 to 5405 are not split in order: 5404 is
// male while 5402 and 5403 are female.
constexpr int kMaleXenoFaces[] = {5400, 5401, 5404};
constexpr int kFemaleXenoFaces[] = {5402, 5403, 5405};
// Ordinary portraits are listed one by one because the numbers do not split neatly: 1 and 2 are
// male, 3 is female, and 5, 9 and 10 are in neither list, so a draw over 1 to 87 would reach
// unlisted numbers.
constexpr int kMaleFaces[] = {1,  2,  4,  6,  12, 17, 18, 19, 20, 21, 22, 39, 43, 44, 45, 46, 51, 52, 53,
                              56, 58, 60, 62, 65, 67, 68, 69, 70, 71, 72, 73, 77, 78, 79, 80, 82, 84};
// No number stands in both lists, which ties a portrait to one sex; keep that when adding faces.
constexpr int kFemaleFaces[] = {3,  7,  8,  11, 13, 14, 23, 24, 25, 26, 27, 28, 31, 35, 40, 41, 50,
                                54, 55, 57, 59, 61, 63, 64, 66, 74, 75, 76, 81, 83, 85, 86, 87};
static_assert(sizeof(kMaleFaces) / sizeof(int) == 37, "male faces");
static_assert(sizeof(kFemaleFaces) / sizeof(int) == 33, "female faces");

// The counterpart of drawFrom for portrait numbers: kMaleXenoFaces draws among 3 entries,
// kMaleFaces among 37, and either costs one draw.
template <size_t N>
int drawFace(const int (&faces)[N]) {
    return faces[randomBelow(static_cast<int>(N))];
}

}  // namespace

// A valid sex costs exactly one draw. With index 9, sex 1 gives "Fenix" and sex 0 gives
// "Starfire".
const char* randomFirstName(int sex) {
    if (sex == 1) {
        return drawFrom(listOf(kMaleFirstNames));
    }
    if (sex == 0) {
        return drawFrom(listOf(kFemaleFirstNames));
    }
    return "ERROR";
}

// Spends one draw for factions 50 and 51 and two for the rest. For faction 3 a true coin leads to
// table row 2, kFamilyNames3, where index 0 is "Pulvinar"; a false coin leads to the general
// names. Faction 0 or 12 takes the general list on either side of the coin.
const char* randomFamilyName(int faction) {
    // Factions 50 and 51 must return before the coin is drawn; testing them later would add a draw
    // and shift the ones that follow.
    if (faction == 50) {
        return drawFrom(listOf(kFamilyNames50));
    }
    if (faction == 51) {
        return drawFrom(listOf(kFamilyNames51));
    }
    // Every other faction spends the coin, even those without a list.
    bool ownList = randomCoin();
    // The range test guards the index, since faction 0 would give -1. Drawing the coin inside this
    // condition, behind the range test, would skip the draw for faction 12 through short-circuit
    // evaluation.
    if (ownList && faction >= 1 && faction <= 9) {
        return drawFrom(kFactionFamilyNames[faction - 1]);
    }
    return drawFrom(listOf(kGeneralFamilyNames));
}

// One draw is spent whichever table is chosen. A male contact of type 18 with index 2 gets
// portrait 5404; with type 7 the same index gives 4.
int randomContactFaceId(bool male, int /*unused*/, int contactType) {
    // Contact types are a numbering apart from factions: 51 has a special case in both, but type
    // 50 gets an ordinary portrait here.
    if (contactType == 18 || contactType == 51) {
        return male ? drawFace(kMaleXenoFaces) : drawFace(kFemaleXenoFaces);
    }
    return male ? drawFace(kMaleFaces) : drawFace(kFemaleFaces);
}
