#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

namespace tamblo {
namespace {

namespace fs = std::filesystem;

// Every name that the game makes for a while begins so, followed by the number of the process that
// made it, which tells whose it is and when it is no one's any more: ".tamblo-1234" for a run's
// folder, ".tamblo-1234-9f3a0c51.tmp" for a file being written.
constexpr std::string_view kOwnPrefix = ".tamblo-";
constexpr std::string_view kTemporary = ".tmp";
constexpr auto kLeftoverAge = std::chrono::hours(24);
constexpr int kLinksToFollow = 40;
constexpr int kTemporaryNamesToTry = 100;

std::error_code lastError() { return {errno, std::generic_category()}; }

// What stands where a file was wanted.
enum class Unfit { Folder = 1, Pipe, Socket, Device, Other, TooLarge };

constexpr const char* kUnfitReasons[] = {
    "",
    "it is a folder",
    "it is a named pipe",
    "it is a socket",
    "it is a device",
    "it is not a file",
    "it is larger than any such file",
};

class UnfitCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "tamblo file"; }
    std::string message(int reason) const override {
        return reason > 0 && reason < std::ssize(kUnfitReasons) ? kUnfitReasons[reason] : "";
    }
};

std::error_code unfit(Unfit reason) {
    static const UnfitCategory category;
    return {static_cast<int>(reason), category};
}

std::error_code unfitFor(mode_t mode) {
    if (S_ISDIR(mode)) return unfit(Unfit::Folder);
    if (S_ISFIFO(mode)) return unfit(Unfit::Pipe);
    if (S_ISSOCK(mode)) return unfit(Unfit::Socket);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return unfit(Unfit::Device);
    return unfit(Unfit::Other);
}

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The path that the links at `path` lead to, where the file is to be written. It need not exist.
fs::path throughLinks(fs::path path, std::error_code& error) {
    for (int links = 0; fs::is_symlink(fs::symlink_status(path, error)); ++links) {
        if (links == kLinksToFollow) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return {};
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) return {};
        path = target.is_absolute() ? target : folderOf(path) / target;
    }
    // A path that is not there has no status, which is no trouble here.
    error.clear();
    return path;
}

bool writeAll(int file, std::string_view bytes, std::error_code& error) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file in the folder, under a name that no one can foresee. It is never opened over
// anything, not even a link planted in its way. Gives the open file, or -1.
int createTemporary(const fs::path& folder, fs::path& name, std::error_code& error) {
    for (int tries = 0; tries < kTemporaryNamesToTry; ++tries) {
        std::uint32_t random = 0;
        if (getentropy(&random, sizeof random) != 0) random ^= static_cast<std::uint32_t>(tries);
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", random);
        name = folder / (std::string(kOwnPrefix) + std::to_string(getpid()) + "-" + hex +
                         std::string(kTemporary));
        const int file =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0) return file;
        if (errno != EEXIST) break;
    }
    error = lastError();
    return -1;
}

// The bytes in a new temporary file in the folder, on the disk, or an empty path.
fs::path writeTemporary(const fs::path& folder, std::string_view bytes, std::error_code& error) {
    fs::path name;
    const int file = createTemporary(folder, name, error);
    if (file < 0) return {};
    // A full disk may only show when the data reaches it.
    bool whole = writeAll(file, bytes, error);
    if (whole && fsync(file) != 0) {
        error = lastError();
        whole = false;
    }
    if (close(file) != 0 && whole) {
        error = lastError();
        whole = false;
    }
    if (whole) return name;
    unlink(name.c_str());
    return {};
}

// Only then is a new name sure to outlast a power cut. Some file systems cannot sync a folder; the
// file itself is whole all the same.
void syncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

bool writeDevice(const fs::path& path, std::string_view bytes, std::error_code& error) {
    const int device = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (device < 0) {
        error = lastError();
        return false;
    }
    const bool whole = writeAll(device, bytes, error);
    close(device);
    return whole;
}

// The ways to give a file a name that nothing has, from the best that a file system may know.
enum class Naming { RenamingIfFree, SecondName, ClaimFirst };

// Such a file system knows no such way. Network shares often refuse links as "not permitted".
bool knowsNoSuchWay(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

// Gives the file the name if nothing has it yet, and never replaces what has; 0, or the errno.
int nameIfFree(const fs::path& file, const fs::path& name, Naming& naming) {
    if (naming == Naming::RenamingIfFree) {
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (!knowsNoSuchWay(errno)) return errno;
        naming = Naming::SecondName;
    }
    if (naming == Naming::SecondName) {
        if (link(file.c_str(), name.c_str()) == 0) {
            unlink(file.c_str());
            return 0;
        }
        if (!knowsNoSuchWay(errno)) return errno;
        naming = Naming::ClaimFirst;
    }
    // An empty file holds the name against every other writer until the whole one replaces it.
    const int claim =
        open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (claim < 0) return errno;
    close(claim);
    if (rename(file.c_str(), name.c_str()) == 0) return 0;
    const int why = errno;
    unlink(name.c_str());
    return why;
}

// The process number in one of the game's own names, if it is one.
std::optional<pid_t> makerOf(std::string_view name) {
    if (!name.starts_with(kOwnPrefix)) return std::nullopt;
    name.remove_prefix(kOwnPrefix.size());
    const std::string_view digits = name.substr(0, name.find('-'));
    pid_t pid = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (failure != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

bool hasEnded(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::error_code readWholeFile(const fs::path& path, std::string& bytes, std::size_t largest) {
    bytes.clear();
    struct stat standing {};
    if (stat(path.c_str(), &standing) != 0) return lastError();
    if (!S_ISREG(standing.st_mode)) return unfitFor(standing.st_mode);
    // Should a pipe take the file's place meanwhile, opening it does not wait for a writer.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return lastError();
    std::error_code error;
    if (fstat(file, &standing) != 0)
        error = lastError();
    else if (!S_ISREG(standing.st_mode))
        error = unfitFor(standing.st_mode);
    for (char buffer[8192]; !error;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = lastError();
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > largest) error = unfit(Unfit::TooLarge);
    }
    close(file);
    if (error) bytes.clear();
    return error;
}

std::string_view takeLine(std::string_view& text) {
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, lineEnd);
    text.remove_prefix(std::min(lineEnd + 1, text.size()));
    return line;
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    return replaceFile(path, bytes, error);
}

bool replaceFile(const fs::path& path, std::string_view bytes, std::error_code& error) {
    error.clear();
    if (struct stat standing{}; stat(path.c_str(), &standing) == 0) {
        if (S_ISCHR(standing.st_mode) || S_ISBLK(standing.st_mode))
            return writeDevice(path, bytes, error);
        if (!S_ISREG(standing.st_mode)) {
            error = unfitFor(standing.st_mode);
            return false;
        }
    } else if (errno != ENOENT && errno != ENOTDIR) {
        error = lastError();
        return false;
    }
    const fs::path target = throughLinks(path, error);
    if (error) return false;
    const fs::path folder = folderOf(target);
    fs::create_directories(folder, error);
    if (error) return false;
    const fs::path temporary = writeTemporary(folder, bytes, error);
    if (temporary.empty()) return false;
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        error = lastError();
        unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

fs::path addNumberedFile(const fs::path& stem, const std::string& extension, std::string_view bytes,
                         std::error_code& error) {
    error.clear();
    const fs::path folder = folderOf(stem);
    fs::create_directories(folder, error);
    if (error) return {};
    const fs::path temporary = writeTemporary(folder, bytes, error);
    if (temporary.empty()) return {};
    Naming naming = Naming::RenamingIfFree;
    for (int number = 1; number > 0; ++number) {
        const fs::path path = stem.string() + std::to_string(number) + extension;
        // Naming the file and filling it are one step, so nothing is overwritten, not even a
        // picture that another copy of the game keeps at the same moment.
        const int why = nameIfFree(temporary, path, naming);
        if (why == 0) {
            syncFolder(folder);
            return path;
        }
        if (why != EEXIST) {
            error = {why, std::generic_category()};
            break;
        }
    }
    unlink(temporary.c_str());
    return {};
}

fs::path runFolderIn(const fs::path& folder) {
    return folder / (std::string(kOwnPrefix) + std::to_string(getpid()));
}

void clearLeftovers(const fs::path& folder) {
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - kLeftoverAge;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::optional<pid_t> maker = makerOf(entry.path().filename().native());
        if (!maker) continue;
        // A link is removed itself, never what it leads to.
        if (hasEnded(*maker) || fs::last_write_time(entry.path(), error) < oldest)
            fs::remove_all(entry.path(), error);
    }
}

std::string describe(const std::error_code& error) {
    if (error == std::errc::no_space_on_device ||
        error == std::error_condition(EDQUOT, std::generic_category()))
        return "the disk is full";
    return error.message();
}

}  // namespace tamblo
