#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

namespace tamblo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporary = ".tmp";
constexpr auto kLeftoverAge = std::chrono::hours(24);

std::error_code lastError() { return {errno, std::generic_category()}; }

// The process number keeps two running copies of the game out of each other's file, and tells
// whose it was once the process has ended.
fs::path temporaryFor(const fs::path& path) {
    return path.string() + "." + std::to_string(getpid()) + std::string(kTemporary);
}

bool writeWhole(const fs::path& path, std::string_view bytes, std::error_code& error) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        error = lastError();
        return false;
    }
    bool whole = true;
    while (whole && !bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        whole = written > 0;
        if (whole) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // A full disk may only show when the data reaches it.
    whole = whole && fsync(file) == 0;
    if (!whole) error = lastError();
    if (close(file) != 0 && whole) {
        error = lastError();
        whole = false;
    }
    return whole;
}

// The process number in a name such as "settings.txt.1234.tmp", if it is one of ours.
std::optional<pid_t> writerOf(const std::string& name) {
    if (!name.ends_with(kTemporary)) return std::nullopt;
    const std::string_view rest(name.data(), name.size() - kTemporary.size());
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    pid_t pid = 0;
    const auto [end, failure] =
        std::from_chars(rest.data() + dot + 1, rest.data() + rest.size(), pid);
    if (failure != std::errc() || end != rest.data() + rest.size() || pid <= 0) return std::nullopt;
    return pid;
}

bool hasEnded(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::error_code readWholeFile(const fs::path& path, std::string& bytes) {
    bytes.clear();
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return lastError();
    std::error_code error;
    for (char buffer[8192];;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = lastError();
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(file);
    return error;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    return replaceFile(path, bytes, error);
}

bool replaceFile(const fs::path& path, std::string_view bytes, std::error_code& error) {
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = temporaryFor(path);
    if (writeWhole(temporary, bytes, error)) {
        fs::rename(temporary, path, error);
        if (!error) return true;
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

fs::path addNumberedFile(const fs::path& stem, const std::string& extension, std::string_view bytes,
                         std::error_code& error) {
    fs::create_directories(stem.parent_path(), error);
    const fs::path temporary = temporaryFor(stem.string() + "new" + extension);
    if (writeWhole(temporary, bytes, error)) {
        for (int number = 1; number > 0; ++number) {
            const fs::path path = stem.string() + std::to_string(number) + extension;
            // Naming the file and filling it are one step, so nothing is overwritten, not even a
            // picture that another copy of the game keeps at the same moment.
            if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) ==
                0)
                return path;
            // Some file systems know no such renaming; a second name for the file does as well.
            if ((errno == EINVAL || errno == ENOSYS) &&
                link(temporary.c_str(), path.c_str()) == 0) {
                unlink(temporary.c_str());
                return path;
            }
            if (errno != EEXIST) {
                error = lastError();
                break;
            }
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return {};
}

void clearLeftovers(const fs::path& folder) {
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - kLeftoverAge;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = writerOf(entry.path().filename().string());
        if (!writer || !entry.is_regular_file(error)) continue;
        if (hasEnded(*writer) || entry.last_write_time(error) < oldest) fs::remove(entry, error);
    }
}

std::string describe(const std::error_code& error) {
    if (error == std::errc::no_space_on_device ||
        error == std::error_condition(EDQUOT, std::generic_category()))
        return "the disk is full";
    return error.message();
}

}  // namespace tamblo
