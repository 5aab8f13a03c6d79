// What the template editor's priority list offers its rows: opening the
// sub-screen of one category over the list. The priority list implements
// it; its category rows call it when tapped.
#pragma once

class KVNewGamePriorityDelegate {
public:
    virtual ~KVNewGamePriorityDelegate() = default;

    // Open a category's sub-screen.
    virtual void openContacts() = 0;
    virtual void openShipList() = 0;
    virtual void openExperience() = 0;
    virtual void openSkills() = 0;
    virtual void openAttributes() = 0;
};
