// Start-up time and peak memory belong to a whole process, so each is measured in a fresh one: the
// benchmark starts itself again with --probe.
#pragma once

#include <string>
#include <vector>

#include "platform/command_line.h"

namespace tamblo {

// In megabytes. The peak also counts the holes in the heap, which take a few tours to settle.
struct Memory {
    double peak = 0;
    double resident = 0;
    double allocated = 0;
};

struct ProbeReport {
    double secondsToFirstFrame = 0;
    // One after each tour; before and after the stamps; or after the warm-up and after the hour
    // of play.
    std::vector<Memory> memory;
};

// The names are "bare", "start", "tours", "stamps" and "play". The game is laid out for `size`.
ProbeReport startProbe(const std::string& name, Size size = DeviceOptions().size);
// The other side of it, in the fresh process.
void runProbe(const std::string& name, Size size);

}  // namespace tamblo
