#include "platform/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace tamblo {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable, const fs::path& otherwise) {
    const char* value = std::getenv(variable);
    return value && *value ? value : otherwise;
}

fs::path home() { return fromEnvironment("HOME", "."); }

}  // namespace

fs::path userDataFolder() { return fromEnvironment("XDG_DATA_HOME", home() / ".local/share"); }

// The desktop names it in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path userPicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream folders(fromEnvironment("XDG_CONFIG_HOME", home() / ".config") /
                          "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(kKey)) continue;
        const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        if (value.starts_with(kHome)) return home() / value.substr(kHome.size());
        if (value.starts_with('/')) return value;
    }
    return home() / "Pictures";
}

}  // namespace tamblo
