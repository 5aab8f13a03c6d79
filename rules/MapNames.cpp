/*
 * Turns running numbers into display names for quadrants, systems, zones, stations and wild zones.
 * The number picks a base from a fixed table, wrapping past the table's end and falling back to a
 * stock name when negative; except for systems, random draws then add a word or a pattern around
 * it. A system's name therefore depends on its number and version alone, while the other names can
 * differ between two calls with the same arguments, so a caller that needs the same name again has
 * to keep the text. The V1 and V2 functions share tables and helpers and differ in their limits
 * and in a few replaced entries.
 */
#include "rules/MapNames.h"

#include "models/GameRandom.h"
#include "rules/RulesText.h"

#include <string>

namespace {

// The position in the list is what ties a prefix to a quadrant number, so inserting, sorting or
// removing entries renames quadrants. That includes repeated words: "Infinite" stands at 16 and
// again at 122, and dropping the second would shift everything behind it. Version 1 reads only
// entries below 228, version 2 reads the whole list.
constexpr const char* kQuadrantPrefixes[] = {
    "Leonad",      "Jade",         "Helios",       "Reeves",      "Onyx",         "Fermian",      "Ephemera",
    "Cadrino",     "Hyperion",     "Garrick",      "Fifth",       "Briens",       "Orion",        "Dixye",
    "Thog's",      "Mono",         "Infinite",     "Tenebrous",   "Sine",         "Ironforge",    "Sween",
    "Cimmerian",   "Les Ecumes",   "Minervas",     "Cthurian",    "Juhety",       "Dragon",       "Cael",
    "Starvalley",  "Dax",          "Nadello",      "Alpha Red",   "Serpent's",    "Catherine's",  "Dark",
    "Janissary",   "Brycian",      "Ghogga",       "Ruckus",      "Ryan",         "Rhein-Ruhr",   "Brython",
    "Cepheus",     "Freehold",     "Dagon's",      "Valday",      "Sam",          "Salidus",      "Cobra's",
    "Aster Asana", "Regul",        "Nova",         "Bachiev",     "Nuscarat",     "Uthar Thalal", "Farlight",
    "Hollow",      "Desava",       "Bittinger",    "Ichor",       "Fallen",       "Ellara",       "Toroid",
    "Nizzcorr",    "Arakat",       "Preatorian",   "Gurren",      "Kullo",        "Savant's",     "Hope",
    "Pareja",      "Tekapar",      "Cale",         "Nagah",       "Snasra",       "Kaicern",      "Dumutte",
    "Fortunate",   "Monkanian",    "Griscloud",    "Caylin's",    "Orrin's",      "Wenstice",     "Veerde",
    "Wolfclaas",   "Sol Quintus",  "Bourbon",      "Swillingar",  "Wavecrest",    "Aether's",     "Alcami",
    "Outer Vega",  "Firmentum",    "Nebulah",      "Pratalea",    "Emtega",       "Light's",      "Attreus",
    "Wye",         "Vau",          "Minami Teien", "Tulppen",     "Ardon's",      "Vidya",        "Zatara",
    "Shadow",      "Joliba",       "Buhit",        "Aquila",      "Sulphura",     "Uruvela",      "Kapkom",
    "Parthian",    "Jerai",        "Phaeton's",    "Fire",        "Abyssa",       "Morpheus",     "Eiran",
    "Monik",       "Raven's",      "Celadon",      "Infinite",    "Tiamat's",     "Traduun",      "Jamannaes",
    "Mentar",      "Angora",       "Confucio",     "Capsulta",    "Martyr's",     "Aentraw",      "True North",
    "Colorentian", "Fjord",        "Omega",        "Perilous",    "Thomesford",   "Lenape",       "Genesis",
    "Sovyn",       "Stafette",     "Hembree's",    "Sarna",       "Vast",         "Alize",        "Splintered",
    "Red Talon",   "Thunderous",   "Golgatah",     "Thorkals",    "Verikosa",     "Barrett",      "Solvutan",
    "Shaotlin",    "Ashtos",       "Coal Saeck",   "Oblasic",     "Luthadel",     "Gaean",        "Gemma",
    "Golden",      "Mabbec",       "Bael",         "Meamond",     "Pigdust",      "Hunter's",     "Ruba-Ki",
    "Medrian",     "Giant's Hall", "Fieldings",    "Sinndaavrin", "Hormus",       "Dragon",       "Snowsoul",
    "Hewark",      "Ikang",        "Arc",          "Silvan",      "Peurip",       "Animum Rege",  "Fenrias",
    "Dangia",      "Ogden",        "Kelshar's",    "Ushok",       "Gramlusu",     "Poteen-Lir",   "Hidden",
    "Corbin's",    "Tritus",       "Vituhiman",    "Despari",     "Prospector's", "Androitte",    "Delga",
    "Phoenix",     "Nethyl",       "Venatrix",     "Dangazza",    "Hendiady's",   "O'Brien's",    "Icemukka",
    "Pentagun",    "Upholder's",   "Kaalten",      "Langat",      "Dauntless",    "Barbaric",     "Firon",
    "Horizon",     "Shade",        "Romeo",        "Prester",     "Agamimnon",    "Mohenjo Daro", "Stacii",
    "Gninroam",    "Midgaurt",     "Nightbreak",   "Uttare",      "Oovas",        "Destruente",   "Nox",
    "Cancacer",    "Sibius",       "Neerlaend",    "Piank",       "Garsolo",      "Asnama",       "Kindred's",
    "Coronation",  "Zed South",    "Quadzi",       "Fjarn",       "Alpha",        "Delta",        "Shattered",
    "Duldroth",    "Outset",       "Fomata",       "Reith",       "Rame's",       "Jarnac",       "Hollow",
    "Echoed",      "Fractured",    "White Claw",   "Silent",      "Laesh",        "Zold's",       "Verino",
    "Tamick",      "Sholtha",      "Hvizver",      "Otrid",       "Shoal",        "Quamin",       "Thulden",
    "Glaeran",     "Rizgold",      "Silvered",     "Stained",     "Sainted",      "Mja",          "Wolfen",
    "Snake's",     "Spice-Ki",     "Gottish",
};
// The last index, 268, is written out again in quadrantNameV2. This check catches a changed list
// length but not a limit there that no longer fits.
static_assert(sizeof(kQuadrantPrefixes) / sizeof(kQuadrantPrefixes[0]) == 269, "list size");

// Indexed from 0 by system number. Version 1 takes names from entries 0 to 370 only, so a change
// behind those affects version 2 alone; a change of order before them affects both.
constexpr const char* kSystemNames[] = {
    "New Vooron",
    "Restfallen",
    "Xeen",
    "Outer Reach",
    "Nasrah Outpost",
    "Ali's Zore",
    "Jahant 6",
    "Ursae Outpost",
    "Kalflange",
    "Rift",
    "Braaz",
    "Epsilon Ring",
    "Kinngott",
    "Tennath",
    "Cellet",
    "Salveria",
    "Galattix",
    "Zionenkon",
    "Xenox",
    "Ogvidissio",
    "Marquette",
    "Leiwin",
    "Northpines",
    "Butakov Ring",
    "Kapiium",
    "Fletcher Cross",
    "Corouaari",
    "Kashtisha",
    "Dax",
    "Corelloth",
    "Sernouaan",
    "Ryeline",
    "Remcoole",
    "Manddolag",
    "Gamdolore",
    "Roavin",
    "Tundeedor",
    "Zenoch",
    "Riverton",
    "Renashia Annex",
    "Sayek Gamma",
    "Starstreak Heights",
    "Olggavan Hold",
    "Treeth Gate",
    "Munaitti Settlement",
    "Unionized Quixann",
    "Illgard Complex",
    "Ormox Gates",
    "Pandemonium IV",
    "New Titan",
    "Jotunheim",
    "G'Vorcia",
    "Qetesh Ring",
    "New Haven",
    "Athenna",
    "Bellatrix",
    "Mu Cephei",
    "Rukbakar",
    "Bothi",
    "New Canaan",
    "Perkth",
    "Beaumonde",
    "Traggath",
    "Hell's Razor",
    "Goserk",
    "Thesas",
    "Metaluna",
    "Excanium",
    "Warren's Landing",
    "Bedwyr",
    "Cyolalea",
    "D'Masharen",
    "Civitas Latens",
    "Sharlea",
    "Gravlingsgryt",
    "Heybern",
    "Minerva",
    "Jenna's Haven",
    "Nastradom",
    "Manticore-A",
    "Elyk",
    "Ralph Haven",
    "Vir Virtutis",
    "Balgairion",
    "High Sierra",
    "Savage Heart",
    "Slayer's Folly",
    "Void of Batina",
    "Theobroma C",
    "Flamesong",
    "Haley",
    "Mobius Loop",
    "Kyzan Incendium",
    "WLC Rim",
    "Voidbeard's Landing",
    "Achorth",
    "Extrerth",
    "Afcrone",
    "Druater",
    "Bomia Landing",
    "Pallavia",
    "Khafra",
    "Ivaldi Syncro",
    "Baker IV",
    "Durega",
    "Hagathrun's Haven",
    "Aurelius XVII",
    "Renvok",
    "Xarn VII",
    "Selen VI",
    "Bravo Gate",
    "Zarkon Gamma",
    "Hercules",
    "Lynx II",
    "Draco Reach",
    "Leo Major",
    "Crux 72",
    "Indux Titan",
    "Chamaeleon",
    "Taurus Reach",
    "Arae",
    "Canis VII",
    "Canis VI",
    "Hyrox Cross",
    "Allistar",
    "Tut's Valley",
    "Gould NX",
    "Kelsey's Zore",
    "Jay's Landing",
    "Sousa",
    "Jessica's Zore",
    "Devan's Landing",
    "Lesus Nocturn",
    "Calvary IV",
    "Evox III",
    "Roger's Reach",
    "Frequency",
    "Dire Lurker",
    "Swordstar",
    "New Cerberus",
    "Marvel XII",
    "Thesis Hold",
    "New Justice",
    "Knight's Rest",
    "Bendurak",
    "Shimda Shimra",
    "Dagotha",
    "Xeviat",
    "Lupinous",
    "Sigmattus",
    "Hadley's Hope",
    "Delphic Aggregate",
    "Karrak",
    "Freestar",
    "Tharkad",
    "Omega Phoenix",
    "Dat",
    "Pennii",
    "Attine",
    "New Louisiana",
    "Leilani",
    "Centaurus",
    "Meridian",
    "Thew Yin",
    "Sominum",
    "Concordant",
    "Lunar",
    "Betlegesse Prime",
    "Ouranos",
    "Wilusa",
    "Trinarian Prime",
    "Juliss",
    "Manticore",
    "Nicola's Landing",
    "Tefrod",
    "W6FG Hold",
    "Fergal",
    "Zaratte",
    "Shadowlight",
    "Husk",
    "Sorfaria",
    "Dinote's Folly",
    "Ophidas",
    "Zeconis",
    "Utica",
    "Imtiny",
    "Oberhausen",
    "Kimmeria",
    "Cepheus",
    "Zumfat",
    "Jebediah's Claim",
    "Angara",
    "Revek",
    "Commodoresse",
    "Nakvorian",
    "Riallines",
    "Woven Fire",
    "Dutch",
    "Jerr-dan",
    "Tynaeris",
    "Tath",
    "Niaundut",
    "Valdar",
    "Rubicon",
    "Reshide",
    "Casner's Hope",
    "Flash",
    "Devomara",
    "Taerminatus",
    "Rye",
    "Hokumalu",
    "Decimus Centauri",
    "Tengah Toppaw",
    "Guineo",
    "Straya",
    "Landers",
    "Paradisio",
    "Marie",
    "G-08 Funkatte",
    "Craifa",
    "Snortsky",
    "Rosserick Zore",
    "Pelagius",
    "Crest of Light",
    "Harliss",
    "Darian Cluster",
    "Chenoa",
    "Brust",
    "Blood Petal",
    "Visset",
    "Demon's Purr",
    "Flahmishir",
    "Ash",
    "Lumah",
    "Veda",
    "Kavrinski",
    "Aiste",
    "Graveyard",
    "Sol Novartis",
    "Fragula",
    "Euganeus",
    "Sedai",
    "Janus Gateway",
    "Lucitain",
    "Raykobud",
    "Criticorrum",
    "Bowden Strait",
    "Mott",
    "Mongrel",
    "Ronnellen",
    "Crystaline Cloud",
    "Lloyd",
    "Sahelia",
    "Poncis",
    "Glensanda",
    "Bavariat",
    "Wolkental",
    "Yilian",
    "Khandris",
    "Petai",
    "Balkinour",
    "Tukson",
    "Atzetus",
    "Raven",
    "Starview",
    "Tivoli",
    "Valday",
    "Ashura",
    "Aloren",
    "Haphiax Hub",
    "Melur",
    "Silverthorn",
    "Draxs",
    "Cormorant",
    "Formosa",
    "Toymota Prime",
    "Semloh",
    "Fessenden",
    "Jennet",
    "Tiation",
    "Narfland",
    "Highlands",
    "Firefly Q7",
    "Matilda",
    "Viriatus",
    "Lavetonia",
    "Icemule",
    "Wi-Cix",
    "Cheserate",
    "Strana Mechty",
    "Askew",
    "Kaori Beta",
    "Red Levitation",
    "Resistor's Shield",
    "Ilirya",
    "Xinu",
    "Voran",
    "Vingate-Rukas",
    "Melburne",
    "Taeron",
    "Purgatory",
    "Kulani Hold",
    "Manticore Q7",
    "Pax Mar",
    "Adua",
    "Alastor",
    "Port Arthur",
    "Ravenessa",
    "Harper-Bell",
    "Cammini",
    "Lytial",
    "Transition",
    "Endless",
    "Draconis",
    "Kitiara",
    "Drawngun",
    "Suricata",
    "Oriallis",
    "Lingah",
    "Ming",
    "Trent-Severn",
    "Genevous",
    "Lunker",
    "Constitution",
    "Forrest Prime",
    "Portia",
    "Animum Emundabit",
    "Dreamland",
    "Dang's Heaven",
    "Kuroon",
    "Cyol",
    "Zekoma",
    "Rohegwvi",
    "Cybetania",
    "Gigantius",
    "Cansur",
    "Tritus",
    "Savela",
    "Xenophax",
    "Black Gate",
    "Nagzonia",
    "Berkshire",
    "Starfall",
    "Tremyde",
    "Dunromyn",
    "Lazy",
    "Chiasmus",
    "SCB",
    "Landing",
    "Uranoway",
    "Nicola J2",
    "Nilsam",
    "Puchong",
    "Twin Peaks",
    "Dana's Light",
    "Nostrafar",
    "Shadow Web",
    "Dim Refuge",
    "Lasemme Peaks",
    "Anatoray",
    "Rubicante",
    "Nan Madol",
    "Maldovaax",
    "Tlasmragg",
    "Jenova",
    "Viria",
    "Ind Ego",
    "New Leaf",
    "Praesidium",
    "Arisia",
    "Pomoci",
    "Ulta Major",
    "Ulta Minor",
    "Quasar Mem",
    "Shinota Prime",
    "Zenheva Prime",
    "Olmga",
    "Ferenze Prime",
    "Janeth",
    "Triton",
    "Faaflas",
    "High Landing",
    "Shadowfox",
    "Mazdan 7",
    "Yotland 12",
    "Fiery 8",
    "Wi-Kir",
    "Wi-Zin",
    "Kheer",
    "Liona",
    "Jhavias",
    "Throll Beta",
    "Zwenn Alta",
    "Shield Major",
    "Blade Minor",
    "Ballad",
    "Voidstrok",
    "Tribate-Rukas",
    "Kultoon",
    "Tergid",
    "Holdover",
    "Yuut Fastness",
    "Gryphon Q12",
    "Pax Muun",
    "Eldua",
    "Astholt",
    "Port Ark",
    "Ivette",
    "Lomol-Bell",
    "Quinton",
    "Viath",
    "Incercept",
    "Stophold",
    "Gator",
    "Revenge",
    "Slingblade",
    "Suricisca",
    "Omghana",
    "Omgha 12",
    "Starshine",
    "Pholox Minor",
    "Dreghatte Major",
    "Bhevia",
    "Lawless",
    "Ursala Prime",
    "Prince Port",
    "Anuul",
    "Hrek's Landing",
    "Rholl's Heaven",
    "Kuthloon",
    "Cycle",
    "Eliptical",
    "Weighted M7",
    "Promise",
    "Enomo",
    "Cascur's Fastness",
    "Trivum",
    "Qurnin",
    "Xeolos",
    "Red Gate",
    "Nazute",
    "Berg",
    "Burnberg",
    "Tymed",
    "Yuln",
    "Longtrek",
    "Heights",
    "MCX",
    "KUY",
    "Dragostaan",
    "Harmonium",
};
// quadrantNameV2's counterpart for systems, systemNameV2, passes 450 as the last index. A longer
// list with the old limit would compile once this number is updated, but its new entries would
// never be picked.
static_assert(sizeof(kSystemNames) / sizeof(kSystemNames[0]) == 451, "list size");

// Indexed from 0 by zone number: zone 0 is "Ana" and zone 271 the last entry, "Alpach". Unlike
// quadrants and systems, zones have a single version, so any reordering changes the base of
// existing numbers.
constexpr const char* kZoneBases[] = {
    "Ana",       "Chastice",  "Tarmaga",      "Bulwark",    "Sanett Craz", "Orobouros",   "Lumienton",   "Fallingsteel",
    "Germaine",  "Alpha",     "Alphaiat",     "Xoria",      "Pyrexia",     "Shreveport",  "Kataja",      "Redwood",
    "Luagrette", "Orion",     "Longfall",     "Lundun",     "Morgan",      "Andyran",     "Eira",        "Tebe",
    "Xanthos",   "Andovia",   "Penrose",      "Renthik",    "Arkonia",     "Raditcyclos", "Heugmain",    "Vaelo",
    "Discordia", "Golden",    "Naledi",       "Corvane",    "Allistar",    "Tessaly",     "Huffington",  "Taeni",
    "Lirich",    "Dervent",   "Charza",       "Pendros",    "Montgomery",  "Arzamas",     "Fihi",        "Belphrie",
    "Vorains",   "Talvarius", "Magnus",       "Arnhem",     "Jayne",       "Kurbal",      "Kogan Nokor", "Xenite",
    "Eldmor",    "St. Elmo",  "Torpe",        "Irontower",  "Starwalk",    "Antonia",     "Ou-Gil",      "Hijin",
    "Inama",     "Tyrellian", "Ou-Gil-Tao",   "Malsyn",     "Knightfall",  "Zore",        "Kassads",     "Hoppees",
    "Jaron",     "Tema",      "Sek",          "Victoria",   "Semper",      "Birdsong",    "Howard",      "Stices",
    "Karls",     "Ann",       "Stice",        "Ryleeza",    "Zircrom",     "Santraka",    "Chiltz",      "Biggox",
    "Ko-Gen",    "Drewick",   "Viktorija",    "Viscane",    "Redoubt",     "Graza",       "Patavium",    "Aes",
    "Omega",     "Grimfire",  "Braydon",      "Gnolth",     "Za Watami",   "Ghoetia",     "Syntoic",     "Cuthro",
    "Lance",     "Grayson",   "Koyra Chiini", "Stournk",    "Taempi",      "Erjanti",     "Chenderra",   "Cerebus",
    "Merovia",   "Kokdiang",  "Eskild",       "Scotar",     "Erelan",      "Rassad",      "Paradise",    "Temboch",
    "Chernigov", "Gevaudan",  "Eleventh",     "Shepard",    "Dundher",     "Lekanion",    "Marion",      "Orca",
    "Taipei",    "Sandarsk",  "Mananar",      "Hadlington", "Celephais",   "Bozwell",     "Tatiana",     "Gian",
    "Desode",    "Matthews",  "Demieher",     "Suferas",    "Teras",       "Buckeye",     "Charles",     "Hesperus",
    "Evenridge", "Nampana",   "Pyrata",       "Fairblight", "Koronia",     "Zion",        "Ward",        "Rimbound",
    "Fitzroy",   "Vishalem",  "Balikmoor",    "Brosnin",    "Mote",        "Ecumenia",    "Styria",      "Mashruem",
    "Southern",  "Durania",   "Adoro",        "Kiltrox",    "Yarmahs",     "Elmers",      "Crusian",     "Borodino",
    "Slayers",   "Fell",      "Mellivora",    "Hunters",    "Bandar",      "Dracoon",     "Pale",        "Taminok",
    "Delsia",    "Hope",      "Treant",       "Technot",    "Psalm",       "Hopeav",      "Danout",      "Watch",
    "Kerwin",    "Clonakuul", "Rhyddid",      "Tri-C",      "Utopia",      "Perihelion",  "Tritus",      "Makaaberi",
    "Gatineau",  "Bruklyn",   "Pines",        "Acton",      "Cape",        "Beluria",     "Kendal",      "Losalt",
    "Polypt",    "Chevito",   "Teras",        "Arkona",     "Oruze",       "Etnad",       "IGL",         "Chisolm",
    "Margaret",  "Yorkton",   "Brouken",      "Despocit",   "Columu",      "Arrak",       "Cuchulain",   "Scottsbluff",
    "Baltimour", "Ranisse",   "Ashen",        "Centurion",  "Demontre",    "Oldhome",     "Magiki",      "Fortuna",
    "Yamato",    "Freehold",  "Felbeach",     "Freia",      "Thulm",       "Mali",        "Moor",        "Drop",
    "Quad-K",    "Byi Thiet", "Aton",         "Asya",       "Ivis",        "Quella",      "Mane",        "Gemstone",
    "Crown",     "Slia",      "Propnu",       "Urso",       "Verso",       "Times",       "Quoto",       "Cami's",
    "Falcon",    "Frusta",    "Tri",          "Quad",       "Bruna",       "Burlash",     "Wagok",       "Cambre",
    "Otrick",    "Thea",      "Welgh",        "Walgh",      "Trimbu",      "Starfall",    "Comet",       "Riser",
    "Rumna's",   "Vin",       "Log's",        "Kei's",      "Dramoth",     "Dramm",       "Yult",        "Alpach",
};
// zoneName wraps at 271, one less than this size. A shorter list with that limit left as it is
// would be read past its end.
static_assert(sizeof(kZoneBases) / sizeof(kZoneBases[0]) == 272, "list size");

// Numbered from 1, unlike the other base lists: station 1 is entry 0, "Castille", and station 271
// is entry 270, "Techna". stationName does the subtraction.
constexpr const char* kStationBases[] = {
    "Castille",  "Torga",      "Quad-G",      "Saxton",    "Adus",         "Lumin",      "Aerie",        "Saint",
    "Alpha",     "Delta",      "Gamra",       "Pyix",      "Sheven",       "KA-Brink",   "Bullet",       "Logax",
    "Tri-H",     "Faes",       "Phase",       "Moon",      "Steel",        "Murd",       "Sasha",        "Reach",
    "Sidewind",  "Eastwind",   "Overland",    "Haven",     "Niner",        "Lock",       "Keyframe",     "Circuit",
    "Volt",      "Psyframe",   "X-Frame",     "Everlast",  "Sphere",       "Sameul",     "T-X44",        "Lit",
    "T-G23",     "Longarm",    "Mainframe",   "Southpeak", "Zenith",       "Tides",      "Northpeak",    "Oak",
    "Holdover",  "Hightower",  "Emmick",      "Jayse",     "State",        "Nokor",      "Burg",         "Eldmor",
    "Porter",    "Torpe",      "Iritower",    "Walker",    "Dusk",         "Dawn",       "Djinn",        "Break",
    "Gamble",    "Gambit",     "Multesse",    "Vonfall",   "Comet",        "Skykeep",    "Skytop",       "Elevatus",
    "Etma",      "Kesk",       "Refuge",      "Fidelia",   "Lift",         "Wirewind",   "Shiftwind",    "Westrise",
    "Worldrise", "Moonbreak",  "Shadow",      "Comm",      "Commonwealth", "X-24",       "Drox",         "Ko-Gaen",
    "Helder",    "Viktorija",  "Vii",         "Campi",     "Mark",         "Flag",       "Res-A4",       "Vesta",
    "Grimmed",   "Brayox",     "Gnod",        "Zatta",     "Ghola",        "Syp",        "Voidcore",     "Voidhold",
    "Gray",      "Chiini",     "Taet",        "Toxi",      "Craesar",      "Chenderra",  "Neo",          "Merit",
    "Southrest", "Easthold",   "Solar",       "Flare",     "Aste",         "Stroke",     "Light",        "Godus",
    "Gheed",     "York",       "Plinth",      "Peer",      "Redsky",       "Bluesky",    "Orca",         "Taipei",
    "Sandarsk",  "Seek",       "Overseek",    "Overseen",  "Overkey",      "Overden",    "Radius",       "Circle",
    "Hub",       "Dester",     "Sufras",      "Terra",     "Goldeye",      "Needle",     "Edge",         "Yelloweye",
    "Cycle",     "Sickle",     "Mirror",      "Blight",    "Ziox",         "Ward",       "Rim",          "North",
    "Hiaght",    "Expedition", "Expidius",    "Mote",      "Ecumen",       "Stygia",     "Chasm",        "Southern",
    "Loft",      "Perge",      "Folly",       "Freedom",   "Folter",       "Crusade",    "Bord",         "Folly",
    "Fell",      "A-72",       "Hunter",      "Predator",  "Watcher",      "Moon",       "Taminok",      "Trajectory",
    "Hasma",     "Treant",     "Chain",       "Shadow",    "Haven",        "Longshadow", "Wutch",        "Colx",
    "Xeer",      "Rhyddid",    "Tri-C",       "Uto",       "Duran",        "Crystaline", "Edgeless",     "Gaut",
    "Neverland", "Maple",      "Rebound",     "Twelveth",  "Tenth",        "Sixth",      "Lowsalt",      "Highrise",
    "Aura",      "Mein",       "Aspect",      "Illusion",  "Construct",    "IGF",        "Emerga",       "Crossing",
    "Impresia",  "Edify",      "Tombstone",   "Traveler",  "Flagborn",     "Keyborn",    "Northborn",    "Molta",
    "Manifest",  "Destiny",    "Embers",      "Ryethin",   "Vernauk",      "Divine",     "Promise",      "Ring",
    "Rolemad",   "Oceana",     "Sidewinder",  "Felwind",   "Muul",         "Hanger",     "Light",        "Luz",
    "Byi Thok",  "Eton",       "Yasa",        "Chol",      "Midnight",     "Muorgra",    "Gemsight",     "Crowstar",
    "Leeward",   "Highward",   "Highshot",    "Longtower", "Clock",        "Cuzzo",      "Marku's",      "Eagle",
    "Angler",    "Black",      "Graystone",   "Whitestar", "Song",         "Eventide",   "Sunrise",      "Sombre",
    "Salt",      "Vhenner",    "Vhog",        "Tooka",     "Starlight",    "Gleamer",    "Consteller's", "Starholm",
    "Voidhold",  "Lastgasp",   "Lightstrike", "Striker",   "Rounder",      "Bender",     "Techna",
};
// Here the size itself is the wrap limit in stationName, because the station numbers start at 1.
static_assert(sizeof(kStationBases) / sizeof(kStationBases[0]) == 271, "list size");

// Indexed from 0 by wild zone number, from 0 "Bones" to 101 "Skrapak". The landscape word is added
// by wildZoneName according to the world type.
constexpr const char* kWildZoneBases[] = {
    "Bones",     "Gulgutux", "Ligoz",     "Rearchus",  "Di-Hydrous", "Bellix",    "Bosanyi",  "Zhaloat",   "Tucaetta",
    "Kaldorn",   "Prances",  "Kith-bhan", "Hyridian",  "Dhathame",   "Meluliqu",  "Gacthoth", "Chlehotha", "Degala",
    "Callumus",  "Kulthora", "Ghactli",   "Ihaca",     "Sothartul",  "Boeth",     "Zothokei", "Alathosol", "Thonasch",
    "Harschug",  "Fendura",  "Kilasch",   "Third",     "Seventh",    "Crystal",   "Marthuac", "Amethyst",  "Eighth",
    "Insanity",  "Edge",     "Unkox",     "Dramux",    "Hetteland",  "Har-deph",  "Thamarne", "Evox",      "Venghan",
    "Chattos",   "Oblivion", "Ironhell",  "Darkarc",   "Necrotis",   "Quishroud", "Naca",     "Ogorlit",   "Turx",
    "Kinonas",   "Opix",     "Pegasus",   "Ghett",     "Gloomdeep",  "Stonecagh", "Croan",    "Tiaxil",    "Ileigth",
    "Cathedral", "Kapteyn",  "Xanthos",   "Sorrow",    "Echostrom",  "Vorain",    "Kogan",    "Nokor",     "Pitiful",
    "Lirosa",    "Ryleeza",  "Lynmyst",   "Naha",      "Syndro",     "Ogras",     "Hhrutt",   "Mulkor",    "Dark",
    "Grimes",    "Ghevian",  "Glassid",   "Bloodhert", "Bloodfist",  "Souless",   "Shamed",   "Skull",     "Kraken",
    "Dragon",    "Giant",    "Elos",      "Enigma",    "Rudulvan",   "Nharv",     "Almaet",   "Raiz",      "Shatrass",
    "Albatrox",  "Desola",   "Skrapak",
};
// wildZoneName wraps at 101, the last index of this list.
static_assert(sizeof(kWildZoneBases) / sizeof(kWildZoneBases[0]) == 102, "list size");

// Version 1 draws from the first 28 words, version 2 from all 37.
constexpr const char* kQuadrantWords[] = {
    "Rim",     "Reach",    "Expanse", "Cluster", "Loop",      "Run",  "Corridor", "Circle",  "Drift",  "Void",
    "Sector",  "Frontier", "Spiral",  "Divide",  "Edge",      "Belt", "Arm",      "Pillars", "Gambit", "Pass",
    "Nebula",  "Abyss",    "Helix",   "Belt",    "Maelstrom", "Rift", "Spiral",   "Quarter", "Ring",   "Disk",
    "Fissure", "Gap",      "Swathe",  "Chaos",   "Vortex",    "Eddy", "Gyre"};
// The 37 is also the word count that quadrantNameV2 passes. "Belt" and "Spiral" each fill two of
// the first 28 places, so two draws lead to each of them in both versions.
static_assert(sizeof(kQuadrantWords) / sizeof(kQuadrantWords[0]) == 37, "quadrant words");

// Nineteen patterns, matched by the test r <= 18 in zoneName, which uses r directly as the index.
// Adding one needs that limit, the later limits and the size of the draw moved along with it. "%s
// Bastion" stands twice, at 9 and 14, and so takes two of the draws.
constexpr const char* kZonePatterns[] = {"New %s",     "%s Cross",   "%s City",    "%s Falls",   "%s Hive",
                                         "%s Holding", "%s Heights", "%s Prime",   "%s Capital", "%s Bastion",
                                         "%s Haven",   "%s Peak",    "%s Towers",  "Central %s", "%s Bastion",
                                         "%s Zone",    "%s North",   "%s Landing", "%s Sector"};
// Used by typedZoneName for zone types outside 1 to 3, and for type 6 when it does not become a
// fortress. The 5 in its draw is the length of this list.
constexpr const char* kFrontierPatterns[] = {"%s Gate", "%s Cen", "%s Feif", "%s Fastness", "%s Berg"};
// Eleven patterns, indexed directly by r from 0 to 10 in stationName; the three remaining draws
// there leave the base undecorated.
constexpr const char* kStationPatterns[] = {"New %s",  "%s Terminal", "%s Aeri",    "%s Station",
                                            "%s Port", "%s Landing",  "%s Haven",   "%s Prima",
                                            "%s Orb",  "%s Docks",    "%s Precinct"};

// Nine landscape patterns per kind of world, world types 1 to 12.
constexpr const char* kWildPatterns[][9] = {
    {"%s Tundra", "%s Ice Wastes", "%s Crater", "%s Spires", "%s Glacier", "%s Trench", "%s Ice Sea", "%s Flats",
     "%s Canyon"},
    {"%s Flats", "%s Dunes", "%s Mesa", "%s Basin", "%s Valley", "%s Hills", "%s Steppes", "%s Plateau", "%s Sands"},
    {"%s Forest", "%s Valley", "%s Geysers", "%s Basin", "%s Moor", "%s Hills", "%s Glades", "%s Marshes", "%s Lake"},
    {"%s Cove", "%s Shores", "%s Geysers", "%s Trench", "%s Beach", "%s Delta", "%s Sands", "%s Shoals", "%s Islands"},
    {"%s Jungles", "%s Swamps", "%s Moors", "%s Basin", "%s Tropics", "%s Floodplain", "%s Tangle", "%s Morass",
     "%s Peak"},
    {"%s Mire", "%s Moor", "%s Wastes", "%s Skull Plains", "%s Trench", "%s Rift", "%s Abyss", "%s Fissure",
     "%s Craters"},
    {"%s Bluffs", "%s Cliffs", "%s Volcano", "%s Ridge", "%s Rift", "%s Breach", "%s Trench", "%s Peak", "%s Geysers"},
};
// World type 1 to 12 -> row of kWildPatterns.
constexpr int kWildPatternRow[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};

// Puts the base name where the pattern says "%s"; patterns come from the
// tables above, never from outside.
const char* nameFromPattern(const char* pattern, const char* base) {
    // A working copy, since the pattern is a constant and the base can be longer than the two
    // characters it replaces.
    std::string text(pattern);
    size_t slot = text.find("%s");
    // A pattern without a slot would come back unchanged, without the base name.
    if (slot != std::string::npos) {
        // Plain replacement rather than formatting: only the first "%s" is filled, and a percent
        // sign in the base would stay ordinary text. Patterns that also carry a number, such as
        // "%s G-%02d", must go through frameTextFormat instead.
        text.replace(slot, 2, base);
    }
    // The local string ends with this function, so returning its own c_str() would leave the
    // caller with a dangling pointer. frameText supplies the pointer that is returned.
    return frameText(text);
}

// The running number's entry in a list of last index `last`: numbers past
// the end wrap by `last`, as the generators always have.
int wrapIndex(int n, int last) {
    // With last 271, 271 stays 271, 272 becomes 1 and 542 becomes 0. Because the remainder is
    // taken by last and not by last + 1, the final entry is reached by the number last alone,
    // never by wrapping. Negative numbers pass through unchanged, so callers must catch them
    // before using the result as an index. For other numbers the result lies in 0 to last.
    return n > last ? n % last : n;
}

// Shared body of both versions. wordCount may not exceed the length of kQuadrantWords, and
// prefixAt must answer for every index from 0 to lastPrefix. Quadrant 300 with a draw of 3 gives
// "Cale Expanse" in version 1, as 300 % 228 is 72, and "Serpent's Expanse" in version 2, as 300 %
// 268 is 32.
const char* quadrantName(int n, int wordCount, int lastPrefix, const char* (*prefixAt)(int)) {
    // The draw starts at 1, hence the - 1 for the index. It comes before the test of n, so each
    // call takes one draw whether the quadrant is numbered or not, and later draws do not depend
    // on which case it was.
    const char* word = kQuadrantWords[randomFrom1(wordCount) - 1];
    // Must come before wrapIndex, which would hand a negative number on to the table as an index.
    if (n < 0) {
        return frameTextFormat("Unknown %s", word);
    }
    return frameTextFormat("%s %s", prefixAt(wrapIndex(n, lastPrefix)), word);
}

// The prefix list as version 1 has it: the shared table with two entries replaced. Index must lie
// in 0 to 228.
const char* prefixV1(int index) {
    // The shared table has "Sine" here, which version 2 shows. Numbers that wrap to 18, such as
    // 246, get the replacement too.
    if (index == 18) {
        return "Memoria";
    }
    // Version 1 ends its list with "Gottish", while the shared table has "Garsolo" at 228 and
    // "Gottish" at its own end, 268. As a wrapped number is at most 227, only quadrant 228 itself
    // arrives here.
    if (index == 228) {
        return "Gottish";
    }
    return kQuadrantPrefixes[index];
}

// Reads the table without replacements. It exists as a function so that quadrantName can take
// either version through the same pointer.
const char* prefixV2(int index) {
    return kQuadrantPrefixes[index];
}

// Shared body of both system versions. It makes no random draw, and it passes on the pointers of
// string literals, which stay valid for the whole run, so no text has to be built.
const char* systemName(int n, int last, const char* (*nameAt)(int)) {
    // The negative case is decided first, so nameAt only sees indexes from 0 to last.
    return n < 0 ? "Unnamed System" : nameAt(wrapIndex(n, last));
}

// The shared system list with version 1's two replaced entries; index must lie in 0 to 371.
const char* systemV1(int index) {
    // Tested after wrapping, so system 299 gets this name and so does system 670, since 670 % 371
    // is 299.
    if (index == 299) {
        return "Terminus";
    }
    // The last index of version 1. Only system 371 reaches it: 372 wraps to 1, "Restfallen", and
    // 742 to 0, "New Vooron".
    if (index == 371) {
        return "Kilaak Disk";
    }
    return kSystemNames[index];
}

// No replacements: the index, 0 to 450, reads straight from the table.
const char* systemV2(int index) {
    return kSystemNames[index];
}

// r from 19 to 24 of zoneName: a pattern that suits the zone's type.
const char* typedZoneName(const char* base, int zoneType) {
    // Each path inside this block returns, so types 1 to 3 never reach the fortress or frontier
    // names below.
    if (zoneType >= 1 && zoneType <= 3) {
        // Draws 0 and 1 settle the name at once; draw 2 leaves the switch and goes on to a second
        // draw among six further forms. "Core" and "Annex" therefore come up more often than any
        // one of those six.
        switch (randomBelow(3)) {
        case 0:
            return nameFromPattern("%s Core", base);
        case 1:
            return nameFromPattern("%s Annex", base);
        default:
            break;
        }
        // A separate draw, not a continuation of the first. Changing the number or order of draws
        // changes which names follow from the same random sequence.
        switch (randomBelow(6)) {
        case 0:
            return nameFromPattern("%s Ward", base);
        case 1:
            return nameFromPattern("%s Union", base);
        case 2:
            return nameFromPattern("%s Combine", base);
        case 3:
            // A third draw supplies a number from 1 to 29, padded to two digits: base "Ana" and 7
            // give "Ana G-07".
            return frameTextFormat("%s G-%02d", base, randomFrom1(29));
        case 4:
            // The literal 0 before the padded number makes three digits: 7 gives "Ana B-007" and
            // 29 gives "Ana B-029".
            return frameTextFormat("%s B-0%02d", base, randomFrom1(29));
        default:
            return nameFromPattern("%s Complex", base);
        }
    }
    // The type is tested first, so the draw is made for type 6 only; other types use one draw
    // less. 24 of the 100 values give a fortress, and the rest fall through to the frontier
    // patterns.
    if (zoneType == 6 && randomFrom1(100) <= 24) {
        return nameFromPattern("%s Fortress", base);
    }
    // Also the way out for types that are not known here, 0 and negative ones included, so every
    // zone type yields a name.
    return nameFromPattern(kFrontierPatterns[randomBelow(5)], base);
}

}  // namespace

// 28 stops the word draw at "Quarter", and 228 is the index of the last version 1 prefix. Raising
// either would change the names version 1 can give.
const char* quadrantNameV1(int quadrant) {
    return quadrantName(quadrant, 28, 228, prefixV1);
}

// Uses both lists in full: 37 words and prefixes up to index 268. Quadrant 269 wraps to 1, "Jade".
const char* quadrantNameV2(int quadrant) {
    return quadrantName(quadrant, 37, 268, prefixV2);
}

// The limit 371 has to match the last index that systemV1 replaces; with another limit the wrapped
// numbers would land on different names.
const char* systemNameV1(int system) {
    return systemName(system, 371, systemV1);
}

// The limit is the last index of the whole list: system 450 is "Harmonium", 451 wraps to 1,
// "Restfallen", and 900 to 0, "New Vooron".
const char* systemNameV2(int system) {
    return systemName(system, 450, systemV2);
}

// One draw of 28 picks the form: 0 to 18 a general pattern, 19 to 24 a name by zone type, 25 to 27
// the bare base. Zone 300 has base 300 % 271 = 29, "Raditcyclos", and a draw of 13 makes it
// "Central Raditcyclos".
const char* zoneName(int zone, int zoneType) {
    // The sign is tested before wrapping, so only 0 to 271 can reach the table.
    const char* base = zone < 0 ? "Unama" : kZoneBases[wrapIndex(zone, 271)];
    int r = randomBelow(28);
    if (r <= 18) {
        return nameFromPattern(kZonePatterns[r], base);
    }
    // Only this band looks at zoneType; with any other draw the type has no influence on the name.
    // typedZoneName makes at least one more draw of its own.
    if (r <= 24) {
        return typedZoneName(base, zoneType);
    }
    // Draws 25 to 27. The base goes through frameText although it is a literal, so this path hands
    // out its text the same way as the patterns do.
    return frameText(base);
}

// Station 300 becomes 300 % 271 = 29, which is entry 28, "Niner"; a draw of 9 then gives "Niner
// Docks".
const char* stationName(int station) {
    // Drawn once per call, also for stations that end up with the fallback base.
    int r = randomBelow(14);
    // Wrapping can land on 0 (542, 813, ...), which has no entry: such
    // stations take the fallback base like the unnumbered ones.
    int n = wrapIndex(station, 271);
    // Testing n after wrapping catches negative numbers, which wrapIndex leaves alone, as well as
    // 0 and the multiples that wrap to 0. The index n - 1 thus stays within 0 to 270.
    const char* base = n <= 0 ? "Orza" : kStationBases[n - 1];
    // Draws 11 to 13 lie beyond the pattern list and give the base alone.
    return r <= 10 ? nameFromPattern(kStationPatterns[r], base) : frameText(base);
}

// Wild zone 150 has base 150 % 101 = 49, "Necrotis". On world type 7 the row is 3, and a draw of 0
// gives "Necrotis Cove".
const char* wildZoneName(int wildZone, int worldType) {
    const char* base = wildZone < 0 ? "Nameless" : kWildZoneBases[wrapIndex(wildZone, 101)];
    // Keeps the row lookup below within its twelve entries. This path makes no random draw, so the
    // same number yields the same text here.
    if (worldType < 1 || worldType > 12) {
        return nameFromPattern("%s Wilds", base);
    }
    // World types start at 1 and the row table at 0, hence the - 1. Several types share a row: 6
    // and 7 both use row 3. The 9 is the fixed length of each row, so a row with fewer patterns
    // would leave null pointers for this draw to hit.
    return nameFromPattern(kWildPatterns[kWildPatternRow[worldType - 1]][randomBelow(9)], base);
}
