#include "engine/log.h"

#include <cstdlib>
#include <iostream>

namespace tamblo {

void debugLog(std::string_view tag, std::string_view text) {
    const char* debug = std::getenv("TAMBLO_DEBUG");
    if (debug && *debug && std::string_view(debug) != "0") std::cerr << tag << ": " << text << '\n';
}

// A line that could not be written, to a full disk say, does not silence the later ones.
void warn(std::string_view text) {
    std::cerr.clear();
    std::cerr << "tamblo: " << text << '\n';
}

}  // namespace tamblo
