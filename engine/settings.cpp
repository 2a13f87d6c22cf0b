#include "engine/settings.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/files.h"

namespace tamblo {
namespace {

// The file is one "key=value" to a line and then this line, which shows that none is lost.
constexpr std::string_view kLastLine = "end";

// Some editors open a file with this mark, which says that UTF-8 follows.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::map<std::string, int> parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::map<std::string, int> values;
    while (!text.empty()) {
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(std::min(lineEnd + 1, text.size()));
        if (line == kLastLine) return values;
        const std::size_t equals = line.rfind('=');
        if (equals == std::string_view::npos) break;
        const char* end = line.data() + line.size();
        const auto parsed = std::from_chars(line.data() + equals + 1, end,
                                            values[std::string(line.substr(0, equals))]);
        if (parsed.ec != std::errc() || parsed.ptr != end) break;
    }
    return {};
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::string text;
    const std::error_code error = readWholeFile(file_, text);
    // A file that is there but cannot be read may hold the child's choices: it stays as it is.
    leftAlone_ = error && error != std::errc::no_such_file_or_directory;
    if (!error) values_ = parse(text);
}

int Settings::getInteger(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void Settings::setInteger(const std::string& key, int value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (std::exchange(entry->second, value) != value || isNew) changed_ = true;
}

void Settings::flush() {
    if (!std::exchange(changed_, false) || leftAlone_) return;
    std::string text;
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
    replaceFile(file_, text + std::string(kLastLine) + "\n");
}

}  // namespace tamblo
