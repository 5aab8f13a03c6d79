#include "engine/CCKeptSheetFrames.h"

#include <map>
#include <utility>

#include "engine/CCDictionary.h"

namespace engine {

namespace {

// By list; each list retained while it is here, so no other list can come
// to its address. Never destroyed: lists may be kept until the process ends.
std::map<CCDictionary*, CCSheetFramesRead>& keptReads() {
    static auto* reads = new std::map<CCDictionary*, CCSheetFramesRead>();
    return *reads;
}

}  // namespace

const CCSheetFramesRead* CCKeptSheetFrames::find(CCDictionary* sheet) {
    auto found = keptReads().find(sheet);
    return found != keptReads().end() ? &found->second : nullptr;
}

void CCKeptSheetFrames::keep(CCDictionary* sheet, CCSheetFramesRead read) {
    if (sheet == nullptr || find(sheet) != nullptr) {
        return;
    }
    sheet->retain();
    keptReads().emplace(sheet, std::move(read));
}

void CCKeptSheetFrames::forget() {
    std::map<CCDictionary*, CCSheetFramesRead> reads;
    reads.swap(keptReads());
    for (auto& kept : reads) {
        kept.first->release();
    }
}

}  // namespace engine
