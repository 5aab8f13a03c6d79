/*
 * Changes a slot's attachment and its skin key in one step.
 */
#include "platform/skeleton/spSlot.h"

namespace spine {

void spSlot::setAttachment(spAttachment* newAttachment, const std::string& key) {
    attachment = newAttachment;
    attachmentName = key;
}

}  // namespace spine
