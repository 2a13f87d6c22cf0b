#include "engine/settings.h"

#include <charconv>
#include <fstream>
#include <utility>

#include "engine/files.h"

namespace tamblo {
namespace {

// The file is one "key=value" to a line and then this line, which shows that none is lost.
const std::string kLastLine = "end";

std::map<std::string, int> read(const std::filesystem::path& path) {
    std::map<std::string, int> values;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line == kLastLine) return values;
        const std::size_t equals = line.rfind('=');
        if (equals == std::string::npos) break;
        const char* end = line.data() + line.size();
        const auto parsed =
            std::from_chars(line.data() + equals + 1, end, values[line.substr(0, equals)]);
        if (parsed.ec != std::errc() || parsed.ptr != end) break;
    }
    return {};
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)), values_(read(file_)) {}

int Settings::getInteger(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void Settings::setInteger(const std::string& key, int value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (std::exchange(entry->second, value) != value || isNew) changed_ = true;
}

void Settings::flush() {
    if (!std::exchange(changed_, false)) return;
    std::string text;
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
    replaceFile(file_, text + kLastLine + "\n");
}

}  // namespace tamblo
