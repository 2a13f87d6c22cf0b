#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

// Far more than any list of a user's folders holds.
constexpr std::size_t kLargestList = 64 * 1024;

// Only a whole path counts, as the XDG rules say: a relative one would lead wherever the game
// happened to be started.
fs::path wholePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

// Without HOME, the system's list of users knows where the home is.
fs::path home() {
    if (fs::path home = wholePathIn("HOME"); !home.empty()) return home;
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (found && found->pw_dir && fs::path(found->pw_dir).is_absolute()) return found->pw_dir;
    return {};
}

fs::path inHome(const fs::path& path) {
    const fs::path folder = home();
    return folder.empty() ? folder : folder / path;
}

fs::path fromEnvironment(const char* variable, const fs::path& inHomeOtherwise) {
    const fs::path folder = wholePathIn(variable);
    return folder.empty() ? inHome(inHomeOtherwise) : folder;
}

// The desktop names it in a line such as XDG_PICTURES_DIR="$HOME/Bilder", or "$HOME" alone for
// the home itself.
fs::path picturesIn(std::string_view list) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    while (!list.empty()) {
        const std::string_view line = takeLine(list);
        const std::size_t quote = line.rfind('"');
        if (!line.starts_with(kKey) || quote < kKey.size()) continue;
        const std::string_view value = line.substr(kKey.size(), quote - kKey.size());
        if (value == kHome) return home();
        if (value.starts_with(std::string(kHome) + "/")) {
            const fs::path folder = home();
            if (!folder.empty()) return folder / value.substr(kHome.size() + 1);
        }
        if (value.starts_with('/')) return value;
    }
    return {};
}

}  // namespace

fs::path userDataFolder() { return fromEnvironment("XDG_DATA_HOME", ".local/share"); }

fs::path userPicturesFolder() {
    const fs::path usual = inHome("Pictures");
    const fs::path config = fromEnvironment("XDG_CONFIG_HOME", ".config");
    if (config.empty()) return usual;
    const fs::path listed = config / "user-dirs.dirs";
    std::string list;
    const std::error_code error = readWholeFile(listed, list, kLargestList);
    if (error && error != std::errc::no_such_file_or_directory) {
        warn("'" + listed.string() + "' cannot be read (" + describe(error) +
             "), so the pictures folder is taken to be '" + usual.string() + "'");
    }
    const fs::path named = picturesIn(list);
    return named.empty() ? usual : named;
}

}  // namespace tamblo
