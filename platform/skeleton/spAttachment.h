// Something a slot can show: a picture quad or a skinned mesh. Skins map
// (slot, key name) to attachments; the skeleton node draws the attachment of
// each slot; the skeleton manager replaces attachments to re-skin figures.
#pragma once

#include <string>

namespace spine {

enum class spAttachmentType { Region, SkinnedMesh };

class spAttachment {
public:
    virtual ~spAttachment() = default;
    spAttachment(const spAttachment&) = delete;
    spAttachment& operator=(const spAttachment&) = delete;

    // Queries.
    const std::string& getName() const { return name; }  // the picture's name, not the skin key
    spAttachmentType getType() const { return type; }

protected:
    spAttachment(std::string name, spAttachmentType type) : name(std::move(name)), type(type) {}

private:
    std::string name;
    spAttachmentType type;
};

}  // namespace spine
