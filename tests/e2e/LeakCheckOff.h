// Turns the leak checker off for the game runs a test starts, for the
// test's lifetime. Under the test runner the leak checker's own tracer
// crashes while it stops the device-path game's threads at exit, and fails
// the run with no leak found. The device classes are leak-checked by the
// platform tests; the device runs here only look at the pictures.
#pragma once

#include <string>

class LeakCheckOffForChildren {
public:
    LeakCheckOffForChildren();
    ~LeakCheckOffForChildren();
    LeakCheckOffForChildren(const LeakCheckOffForChildren&) = delete;
    LeakCheckOffForChildren& operator=(const LeakCheckOffForChildren&) = delete;

private:
    std::string saved_;  // the caller's ASAN_OPTIONS; meaningless when hadOptions_ is false
    bool hadOptions_ = false;
};
