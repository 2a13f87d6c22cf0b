// Plays the game from a script, and writes down what happens. ARCHITECTURE.md lists the lines.
#pragma once

#include <iosfwd>

#include "platform/command_line.h"

namespace tamblo {

// Throws a UserError, which gives the line's number, at the first bad line.
void replay(const DeviceOptions& options, std::uint32_t seed, std::istream& script,
            std::ostream& output);

}  // namespace tamblo
