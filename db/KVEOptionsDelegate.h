// The mix-in through which a screen reads and changes the player's settings
// and keyboard shortcuts: loads the Option rows of a group over their
// defaults into a dictionary keyed by option id, answers values and writes a
// changed value back to the core database. Mixed into the main menu, the
// options screen, the region map and the new-game screens.
#pragma once

namespace engine {
class CCDictionary;
}
class KVXCoreDb;

class KVEOptionsDelegate {
public:
    KVEOptionsDelegate();
    virtual ~KVEOptionsDelegate();

    // Hooks of the screen: the options changed; a screen opened with this
    // delegate closed.
    virtual void optionsChanged() = 0;
    virtual void optionsClosed() = 0;

    // The dictionary (option id -> KVEOptionModel); null before loading.
    virtual engine::CCDictionary* getOptions();
    virtual void setOptions(engine::CCDictionary* options);

    // The settings of group 0 plus, for another group, its shortcuts; the
    // stored rows of the group and of group 0 replace the defaults.
    void loadOptions(KVXCoreDb* coreDb, int group);
    // The value of an option, 0 when unknown.
    int getOption(int optionId);
    // Sets a value and writes its row (update when stored, else insert).
    void setOption(KVXCoreDb* coreDb, int optionId, int value, int group);

private:
    engine::CCDictionary* m_options;  // retained; null until loaded
};
