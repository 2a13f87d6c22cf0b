#include "engine/settings.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"

namespace tamblo {
namespace {

// The file is one "key=value" to a line and then this line. A line break may be CRLF, as some
// editors write it, and blank lines and spaces around a key or a value count for nothing.
constexpr std::string_view kLastLine = "end";

// Some editors open a file with this mark, which says that UTF-8 follows.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Far more than any settings file holds.
constexpr std::size_t kLargestFile = 64 * 1024;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) + 1 - first);
}

// A key is text that a person could have written, such as "SoundOn", and never a control byte.
bool isKey(std::string_view key) {
    return !key.empty() &&
           std::ranges::none_of(key, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// The key and the value of a line, if it is "key=value".
std::optional<std::pair<std::string, int>> entryOf(std::string_view line) {
    const std::size_t equals = line.rfind('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view number = trimmed(line.substr(equals + 1));
    const char* end = number.data() + number.size();
    int value = 0;
    const auto parsed = std::from_chars(number.data(), end, value);
    if (!isKey(key) || number.empty() || parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return std::pair{std::string(key), value};
}

struct Reading {
    std::map<std::string, int> values;
    // Whether a line was neither "key=value", blank nor the last line, or came after the last line.
    bool isDamaged = false;
};

// A file that was cut short, or has a damaged line, still holds the child's other choices. The
// game ends every file with its last line and a line break, so a line without its break, where the
// last line has not come, was cut: "position_Number=1" may have been "position_Number=12". What
// follows the last line is no part of the file, and is kept only in the copy of it.
Reading parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Reading reading;
    bool isOver = false;
    while (!text.empty()) {
        const bool hasBreak = text.find('\n') != std::string_view::npos;
        const std::string_view line = trimmed(takeLine(text));
        if (line.empty()) continue;
        if (isOver) {
            reading.isDamaged = true;
            break;
        }
        if (line == kLastLine) {
            isOver = true;
            continue;
        }
        auto entry = hasBreak ? entryOf(line) : std::nullopt;
        if (entry)
            reading.values[std::move(entry->first)] = entry->second;
        else
            reading.isDamaged = true;
    }
    return reading;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::string text;
    readError_ = readWholeFile(file_, text, kLargestFile);
    if (readError_ == std::errc::no_such_file_or_directory) readError_.clear();
    // A file that is there but cannot be read may hold the child's choices: it stays as it is.
    leftAlone_ = static_cast<bool>(readError_);
    if (readError_) return;
    Reading reading = parse(text);
    values_ = std::move(reading.values);
    if (reading.isDamaged) damaged_ = std::move(text);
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
    if (damaged_) keepDamaged();
    if (leftAlone_) return;
    std::string text;
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
    std::error_code error;
    if (replaceFile(file_, text + std::string(kLastLine) + "\n", error)) {
        isFailureSaid_ = false;
        return;
    }
    // Said as it begins, and not again at each change that follows, such as every press of a sound
    // button on a full disk.
    if (std::exchange(isFailureSaid_, true)) return;
    warn("the settings could not be kept in '" + file_.string() + "' (" + describe(error) +
         "), so they last for this run only, and the file keeps what it held");
}

void Settings::keepDamaged() {
    const std::filesystem::path stem = file_.parent_path() / (file_.stem().string() + "-damaged-");
    std::error_code error;
    const std::filesystem::path copy =
        addNumberedFile({stem, file_.extension().string()}, *damaged_, error);
    const std::string settings = "the settings in '" + file_.string() + "'";
    if (copy.empty()) {
        warn(settings + " are damaged, and no copy of them can be kept (" + describe(error) +
             "), so the game plays with the lines that it could read and leaves the file as it is");
        leftAlone_ = true;
    } else {
        warn(settings + " were damaged, so the game started without the lines that it could not " +
             "read; the file as it was is kept in '" + copy.string() + "'");
    }
    damaged_.reset();
}

}  // namespace tamblo
