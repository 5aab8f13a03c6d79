#pragma once

// The names of story people whom several scenes and the story's rules call
// by name, so that every scene calls each of them the same.
namespace KVStoryNames {

// The Coalition council's two contenders: the Ve Vuviri Syndicate's
// councilor (face 10011) and House Vidive's (face 10010), by the name their
// contact carries and as the plaza's scenes title them.
inline constexpr const char* kVeVuviriCouncilor = "Tarsin De Valtos";
inline constexpr const char* kVeVuviriCouncilorTitled = "Councilor Tarsin De Valtos";
inline constexpr const char* kVidiveCouncilor = "Maelis Aurande";
inline constexpr const char* kVidiveCouncilorTitled = "Councilor Maelis Aurande";

// The arbiter of the opening's request (story contact 6000, face 6000), by
// her contact's name and as the courts and missions title her.
inline constexpr const char* kArbiter = "Ysolde Marenne";
inline constexpr const char* kArbiterTitled = "Arbiter Ysolde Marenne";

// The story's built-in contacts, who stand for the negative contact ids of
// its missions: the one name each goes by, the word put before it on the
// mission's contact, the title the mission run shows, and the faction
// (-1: the faction the story has recorded in GameState 8011).
struct BuiltInContact {
    int id;
    const char* name;
    const char* role;
    const char* title;
    int factionId;
};
inline constexpr BuiltInContact kBuiltInContacts[] = {
    {-9003, "Emrys Quill", "Xenologist", "Researcher of the Xeno", 0},
    {-8010, "Dask Tormund", "Ex-Mercenary", "Veteran in Flight", -1},
    {-6100, "Ravel Saldane", "Prince", "Prince of a Davuvo House", 9},
    {-6000, "Quenna Morrow", "Broker", "Broker of Quiet Deals", 0},
    {-5000, "Lysette Vaunt", "Heiress", "Heiress of a Zudor House", 11},
    {-4046, "Kettle Brand", "Pirate", "Corsair of the Outer Lanes", 0},
    {-4034, "Tessaly Rook", "Smuggler", "Smuggler on the Run", 0},
};
// The built-in contact of the id; null when the story has none.
inline const BuiltInContact* builtInContact(int id) {
    for (const BuiltInContact& contact : kBuiltInContacts) {
        if (contact.id == id) return &contact;
    }
    return nullptr;
}

// Every character of the story, by the one name each goes by (titles such
// as "Lady" or "Arbiter" left out), so that no two share a first name or
// read nearly alike. A new character of the story joins this list.
inline constexpr const char* kCast[] = {
    "Adela Dunsany",    "Alaric Hale",     "Aldous Rennick",    "Ambrose Rusk",        "Anselm Kovac",
    "Anwen Solace",     "Aurel Vael",      "Aveline Strand",    "Bastian Kell",        "Brannik Hode",
    "Brannoc Vell",     "Brisa Varn",      "Cadence Vael",      "Caelith Morvane",     "Casimir Vey",
    "Cassia Varrance",  "Castellan Dray",  "Corin Vask",        "Corisande Vantresse", "Corra Blacktide",
    "Corran Vey",       "Corvin Ashgrove", "Corwen Haldt",      "Corwenna Thale",      "Dace Holloran",
    "Darrek Moth",      "Dask Tormund",    "Davor Rusk",        "Dorrek Ashmantle",    "Drex Kolvar",
    "Halric Renmar",    "Edric Quarrow",   "Elias Wend",        "Emrys Quill",         "Ewan Morrow",
    "Fennick Quill",    "Ferris Vastel",   "Gaius Trent",       "Garrick Dane",        "Garrow Vane",
    "Gethin Holt",      "Gideon Marsh",    "Hadra Kell",        "Hadrun Velk",         "Halvard Vey",
    "Hedda Varro",      "Hesk Oruvane",    "Hollis Pike",       "Idris Holt",          "Ilsa Marrow",
    "Ilvara Sennet",    "Ilya Varn",       "Imra Tolvek",       "Isaveth Crane",       "Iselde Varn",
    "Iska Morrow",      "Ivo Thessaly",    "Janek Orsk",        "Jessamy Marrow",      "Jorin Halvek",
    "Jorren Vask",      "Jorun Madrake",   "Joss Tarrant",      "Kaz Orrin",           "Kesh Varro",
    "Kessa Dunmarrow",  "Kestor Bayle",    "Liesl Amberwick",   "Linus Pell",          "Lio Maskarin",
    "Liss Varrow",      "Livia Castemar",  "Lorcan Ardent",     "Lothar Hale",         "Lucan Vantresse",
    "Lune Abernay",     "Lysette Vaunt",   "Lyssa Crane",       "Maelis Aurande",      "Maren Castell",
    "Marrec Dunhollow", "Maud Thorne",     "Mirela Quorne",     "Mirelle Osk",         "Mireth Kassolan",
    "Mirra Kask",       "Moss Garrow",     "Murro Vask",        "Nel Abray",           "Nessa Corrow",
    "Neve Castellan",   "Noor Halden",     "Nyra Veck",         "Obel Tarn",           "Odile Varrick",
    "Ondine Solenne",   "Ondra Veil",      "Oren Kade",         "Orrin Vashel",        "Orvel Cantrey",
    "Oskar Bellamont",  "Osric Dane",      "Oswin Kale",        "Pell Orsaway",        "Perrin Askeld",
    "Petra Vell",       "Quenna Morrow",   "Radomir Venhale",   "Ravel Saldane",       "Rell Ostin",
    "Ressa Quill",      "Reyes Albrecht",  "Rosamund Marr",     "Rurik Dane",          "Sabine Orlow",
    "Sable Ivrin",      "Sefa Quillon",    "Sefra Anduvel",     "Sela Quint",          "Selka Roor",
    "Sella Marrow",     "Sunniva Falk",    "Tal Veradun",       "Tamsin Quarrow",      "Tarel Ondrin",
    "Tarsin De Valtos", "Teodar Vey",      "Teodric Vane",      "Teska Orvane",        "Tessaly Rook",
    "Teva Orsini",      "Tobias Rennet",   "Tobin Greaves",     "Tomas Greyvine",      "Tovan Grell",
    "Vael Orrim",       "Vashti Morr",     "Vekka Tann",        "Veshka Morrow",       "Vorn Askel",
    "Vorrek Saal",      "Wen Alder",       "Wendel Harrowgate", "Ysander Varrance",    "Ysolde Marenne",
};

}  // namespace KVStoryNames
