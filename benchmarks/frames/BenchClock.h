// A stopwatch of the process's CPU time (every thread, the driver's
// rasteriser threads included) and of wall time, started when made.
#pragma once

#include <chrono>
#include <ctime>

class BenchClock {
public:
    BenchClock() : cpuStart_(processCpuMs()), wallStart_(std::chrono::steady_clock::now()) {}

    double cpuMs() const { return processCpuMs() - cpuStart_; }
    double wallMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
    }

    static double processCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

private:
    double cpuStart_;
    std::chrono::steady_clock::time_point wallStart_;
};
