// Runs a piece of a test that, broken, might never end or might eat the
// machine's memory (a loop that grows a string without end): in a forked
// copy of the test process, watched from the test, which stops it once it
// runs past its time or grows past its memory. The test then fails with a
// sentence instead of hanging.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace test_support {

// Runs work in the copy; empty when it returned true in time and within
// megabytes more memory than the test held, else how it ended ("ran past
// 10000 ms", "grew past 200 MB", "failed its checks", "ended by signal 6").
std::string runBounded(const std::function<bool()>& work, std::chrono::milliseconds time, long megabytes);

}  // namespace test_support
