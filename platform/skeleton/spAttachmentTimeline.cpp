/*
 * Keeps one skin key per key time, so the index locate() finds picks the name given to the
 * skeleton; alpha is ignored, since a switch cannot blend.
 */
#include "platform/skeleton/spAttachmentTimeline.h"

#include "platform/skeleton/spSkeleton.h"

namespace spine {

void spAttachmentTimeline::addKey(float time, const std::string& attachmentKey) {
    addKeyTime(time, true);
    attachmentKeys.push_back(attachmentKey);
}

void spAttachmentTimeline::apply(spSkeleton& skeleton, float, float time, std::vector<spEvent>*, float) const {
    int key = 0;
    float percent = 0;
    if (!locate(time, &key, &percent)) return;
    skeleton.setAttachment(slotIndex, attachmentKeys[size_t(key)]);
}

}  // namespace spine
