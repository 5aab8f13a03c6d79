// A named set of attachments keyed by (slot index, key name): the looks of
// one ship type, creature or selector. The skeleton manager builds its own
// skins for characters and craft by copying a base skin's entries and
// putting replacements at the front of the entry list, where lookups find
// them first.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace spine {

class spAttachment;

// One (slot, key) -> attachment mapping in a skin's singly linked list.
struct spSkinEntry {
    int slotIndex = 0;
    std::string name;                    // the key, e.g. the slot's own name
    spAttachment* attachment = nullptr;  // not owned by the entry
    spSkinEntry* next = nullptr;         // owned by the skin; null at the end
};

class spSkin {
public:
    // Creation.
    explicit spSkin(std::string name);
    ~spSkin();
    spSkin(const spSkin&) = delete;
    spSkin& operator=(const spSkin&) = delete;

    // Changes: put an entry at the front of the list (the skin takes it over).
    void addEntry(std::unique_ptr<spSkinEntry> entry);
    void addAttachment(int slotIndex, const std::string& key, spAttachment* attachment);
    // Keeps an attachment alive as long as the skin (those read from a file).
    spAttachment* own(std::unique_ptr<spAttachment> attachment);
    // Adds every entry of other, in its order, in front of this skin's own
    // entries; the attachments stay other's.
    void copySkin(const spSkin& other);

    // Queries.
    const std::string& getName() const { return name; }
    spSkinEntry* getEntries() const { return entries; }                        // front first; null when empty
    spAttachment* getAttachment(int slotIndex, const std::string& key) const;  // null when absent
    spSkinEntry* findEntry(int slotIndex, const std::string& key) const;       // first match or null

private:
    std::string name;
    spSkinEntry* entries = nullptr;                               // front of the list; null when empty
    std::vector<std::unique_ptr<spAttachment>> ownedAttachments;  // read from the file
};

}  // namespace spine
