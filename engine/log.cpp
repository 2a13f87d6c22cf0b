#include "engine/log.h"

#include <cstdlib>
#include <iostream>

namespace tamblo {

void debugLog(std::string_view tag, std::string_view text) {
    if (std::getenv("TAMBLO_DEBUG")) std::cerr << tag << ": " << text << '\n';
}

}  // namespace tamblo
