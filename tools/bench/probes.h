// Start-up time and peak memory belong to a whole process, so each is measured in a fresh one: the
// benchmark starts itself again with --probe.
#pragma once

#include <string>
#include <vector>

namespace tamblo {

// In megabytes. The peak also counts the holes in the heap, which take a few tours to settle.
struct Memory {
    double peak = 0;
    double allocated = 0;
};

struct ProbeReport {
    double secondsToFirstFrame = 0;
    // One after each tour; or one before and one after the stamps.
    std::vector<Memory> memory;
};

// The names are "bare", "start", "tours" and "stamps".
ProbeReport startProbe(const std::string& name);
// The other side of it, in the fresh process.
void runProbe(const std::string& name);

}  // namespace tamblo
