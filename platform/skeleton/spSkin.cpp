/*
 * Keeps a skin's entries in a singly linked list that is searched from the front, so an entry
 * added later hides an older one with the same slot and key. The skin deletes its entries, but
 * attachments only if they came in through own().
 */
#include "platform/skeleton/spSkin.h"

#include "platform/skeleton/spAttachment.h"

namespace spine {

spSkin::spSkin(std::string name) : name(std::move(name)) {}

spSkin::~spSkin() {
    // next is read before the delete, because it lives in the entry being freed.
    while (entries) {
        spSkinEntry* next = entries->next;
        delete entries;
        entries = next;
    }
}

void spSkin::addEntry(std::unique_ptr<spSkinEntry> entry) {
    entry->next = entries;
    entries = entry.release();
}

void spSkin::addAttachment(int slotIndex, const std::string& key, spAttachment* attachment) {
    auto entry = std::make_unique<spSkinEntry>();
    entry->slotIndex = slotIndex;
    entry->name = key;
    entry->attachment = attachment;
    addEntry(std::move(entry));
}

spAttachment* spSkin::own(std::unique_ptr<spAttachment> attachment) {
    ownedAttachments.push_back(std::move(attachment));
    return ownedAttachments.back().get();
}

void spSkin::copySkin(const spSkin& other) {
    // tail is the address of the link to fill next. Copying A, B into a skin that holds C gives A,
    // B, C, where repeated addEntry calls would give B, A, C.
    spSkinEntry** tail = &entries;
    for (spSkinEntry* source = other.entries; source; source = source->next) {
        auto copy = std::make_unique<spSkinEntry>();
        copy->slotIndex = source->slotIndex;
        copy->name = source->name;
        copy->attachment = source->attachment;
        copy->next = *tail;
        *tail = copy.release();
        tail = &(*tail)->next;
    }
}

spSkinEntry* spSkin::findEntry(int slotIndex, const std::string& key) const {
    for (spSkinEntry* entry = entries; entry; entry = entry->next)
        if (entry->slotIndex == slotIndex && entry->name == key) return entry;
    return nullptr;
}

spAttachment* spSkin::getAttachment(int slotIndex, const std::string& key) const {
    spSkinEntry* entry = findEntry(slotIndex, key);
    return entry ? entry->attachment : nullptr;
}

}  // namespace spine
