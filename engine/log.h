#pragma once

#include <string_view>

namespace tamblo {

// Writes "tag: text" to standard error when TAMBLO_DEBUG is set in the environment.
void debugLog(std::string_view tag, std::string_view text);

}  // namespace tamblo
