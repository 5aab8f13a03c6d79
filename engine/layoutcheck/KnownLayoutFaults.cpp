/*
 * Splits fault lines into known and new by their exact text and the window's design size.
 * leaveOutKnown asks knownFaultNote about each line, and the first matching row of the table
 * supplies the note.
 */
#include "engine/layoutcheck/KnownLayoutFaults.h"

#include "engine/layoutcheck/LayoutCheck.h"
#include "platform/base/CCLog.h"

namespace layoutcheck {

namespace {

struct KnownLayoutFault {
    const char* size;   // empty: every size
    const char* fault;  // the fault's line
    const char* note;   // where it is to be mended
};

const std::vector<KnownLayoutFault>& knownLayoutFaults() {
    // Built on the first call; the included rows are spliced in as initialisers, in the struct's
    // field order.
    static const std::vector<KnownLayoutFault> faults = {
#include "engine/layoutcheck/KnownLayoutFaultRows.inc"
    };
    return faults;
}

// The design size of a window of this size; empty for any other.
std::string sizeName(const engine::CCSize& window) {
    // Sizes must match exactly: 1476 x 720 is "phone", while 1476 x 721 gives an empty name and so
    // matches only rows without a size.
    for (const DesignSize& size : designSizes()) {
        if (size.width == window.width && size.height == window.height) return size.name;
    }
    return "";
}

}  // namespace

const char* knownFaultNote(const std::string& fault, const engine::CCSize& window) {
    const std::string size = sizeName(window);
    for (const KnownLayoutFault& known : knownLayoutFaults()) {
        const std::string knownSize = known.size;
        if ((knownSize.empty() || knownSize == size) && fault == known.fault) return known.note;
    }
    return nullptr;
}

std::vector<std::string> leaveOutKnown(std::vector<std::string> faults, const engine::CCSize& window) {
    std::vector<std::string> unknown;
    for (std::string& fault : faults) {
        // Only a null pointer means unknown; a row with an empty note still counts as known.
        if (const char* note = knownFaultNote(fault, window)) {
            engine::CCLog("known layout fault: %s (%s)", fault.c_str(), note);
        } else {
            unknown.push_back(std::move(fault));
        }
    }
    return unknown;
}

}  // namespace layoutcheck
