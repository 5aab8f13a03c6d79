// The tiles of a contact's Offered Services grid, in the order the screen
// shows them: the story block, Known Details, the missions, the faction
// grades, the black market, intel sales, pardons, recruits, the discount and
// the special services. Built from the contact's profile and what the
// screen read around it; reads no database itself.
#pragma once

#include <string>
#include <vector>

class KVEGameContactModel;
class KVContactServiceLevels;

struct KVContactTile {
    int kind = 0;    // a KVContactService id
    int value = -1;  // the story block's id (story tiles); -1 otherwise
    std::string title;
    std::string text;
    std::string icon;  // frame name
    int count = 0;     // missions offered (missions), the next grade's credits (grades), else 0
};

struct KVContactTileInputs {
    KVEGameContactModel* contact = nullptr;          // profile built; never null
    const KVContactServiceLevels* levels = nullptr;  // the contact's levels; never null
    int missionsOffered = 0;                         // the contact's offered missions, story ones included
    bool quadrantHasRareGoods = false;               // the current quadrant has a rare resource
    int storyBlockId = -1;                           // the story block to offer; -1 none
    std::string storyBlockName;                      // its name
    std::string recruitKinds;                        // the recruit jobs' names joined by " or "
};

class KVContactTileList {
public:
    static std::vector<KVContactTile> build(const KVContactTileInputs& in);
    // The subtitle under a tile ("(Narrative)", "2 Missions Offered",
    // "Next Rank costs $2,500"); empty for none.
    static std::string subtitle(const KVContactTile& tile);

private:
    static void addGrades(const KVContactTileInputs& in, std::vector<KVContactTile>& tiles);
    static void addIntel(int kind, std::vector<KVContactTile>& tiles);
    static void addSpecials(const KVContactTileInputs& in, std::vector<KVContactTile>& tiles);
    static KVContactTile special(int kind);
};
