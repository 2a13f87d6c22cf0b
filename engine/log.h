#pragma once

#include <string_view>

namespace tamblo {

// Writes "tag: text" to standard error when TAMBLO_DEBUG is set to anything but "" or "0".
void debugLog(std::string_view tag, std::string_view text);

// Writes "tamblo: text" to standard error, for whoever started the game: what is lost and why. The
// child hears of it otherwise, or not at all.
void warn(std::string_view text);

}  // namespace tamblo
