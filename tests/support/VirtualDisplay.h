// A virtual X server (Xvfb) of the test's own, on the first free display,
// for the tests that open a real window: DISPLAY names it from construction
// to destruction, and the server ends with the object.
#pragma once

#include <sys/types.h>

#include <string>

#include "SavedVariable.h"

class VirtualDisplay {
public:
    // A screen of width x height pixels at 24 bits; without shared memory,
    // the server offers no MIT-SHM, as a remote one cannot.
    VirtualDisplay(int width, int height, bool sharedMemory = true);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Whether the server started and took a display (":N"); empty when not.
    bool isRunning() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;  // -1 = not started
    std::string name_;
    SavedVariable savedDisplay_;
};
