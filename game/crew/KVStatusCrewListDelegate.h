// What a crew member's detail screen asks of the crew list it was opened
// from: to refresh the list after a change, and the members before and after
// one in the list's order, for paging. The crew manifest and the trait list
// answer it.
#pragma once

class KVEGameCharacterModel;

class KVStatusCrewListDelegate {
public:
    virtual ~KVStatusCrewListDelegate() = default;

    virtual void reloadCrewList(bool keepScroll) = 0;
    // By the member's GameCharacter row id; wraps around the list.
    virtual KVEGameCharacterModel* crewMemberAfter(int crewId) = 0;
    virtual KVEGameCharacterModel* crewMemberBefore(int crewId) = 0;
};
