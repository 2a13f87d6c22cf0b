#include "engine/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tamblo {
namespace {

namespace fs = std::filesystem;

// Every name that the game makes for a while begins so, followed by the number of the process that
// made it, for whoever looks, and a part that no one can foresee: ".tamblo-1234-9f3a0c51d2e4b687"
// for a run's folder, and that with ".tmp" after it for a file being written. Process numbers say
// nothing of whose it is: copies of the game in sandboxes of their own may all be process 1. What
// says so is the hold that a run keeps on each for as long as it needs it.
constexpr std::string_view kOwnPrefix = ".tamblo-";
constexpr std::string_view kTemporary = ".tmp";
constexpr auto kLeftoverAge = std::chrono::hours(24);
constexpr int kLinksToFollow = 40;
constexpr int kTemporaryNamesToTry = 100;
// Far more than the copies of the game that might take numbers at the same moment.
constexpr int kNumbersToTry = 10'000;
// A name of a higher number leaves no numbers to try after it, and is not counted.
constexpr std::int64_t kHighestNumber = std::numeric_limits<std::int64_t>::max() - kNumbersToTry;
// Even a clean-up that takes each new folder at once lets one be made in a few goes.
constexpr int kFoldersToMake = 10;

std::error_code lastError() { return {errno, std::generic_category()}; }
std::error_code errorOf(int why) { return {why, std::generic_category()}; }

// What stands where a file was wanted.
enum class Unfit { Folder = 1, Pipe, Socket, Device, Other, TooLarge, LinkToNothing };

constexpr const char* kUnfitReasons[] = {
    "",
    "it is a folder",
    "it is a named pipe",
    "it is a socket",
    "it is a device",
    "it is not a file",
    "it is larger than any such file",
    "it is a link to a folder that is not there",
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

std::function<void(NamingStep, const std::string&)>& namingWatcher() {
    static std::function<void(NamingStep, const std::string&)> watcher;
    return watcher;
}

void watch(NamingStep step, const std::string& name) {
    if (namingWatcher()) namingWatcher()(step, name);
}

// An open file or folder, closed with its owner, which lets go of any hold on it.
class Handle {
public:
    Handle() = default;
    explicit Handle(int handle) : handle_(handle) {}
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Handle() {
        if (handle_ >= 0) close(handle_);
    }

    int get() const { return handle_; }
    int release() { return std::exchange(handle_, -1); }
    explicit operator bool() const { return handle_ >= 0; }

private:
    int handle_ = -1;
};

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

Handle openFolder(const fs::path& folder, std::error_code& error) {
    Handle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle) error = lastError();
    return handle;
}

// Whether the name still stands for the open file: a clean-up may have taken it, and something
// else may have come in its place.
bool isStill(int folder, const char* name, int handle) {
    struct stat opened {};
    struct stat named {};
    return fstat(handle, &opened) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Holds what this run has just made under the name, for as long as the handle is open. A clean-up
// may take it in the moment before it is held, and then it is gone, or another's. On a file system
// that keeps no holds it is only made.
bool holdMade(int folder, const char* name, int handle) {
    while (flock(handle, LOCK_EX) != 0) {
        if (errno != EINTR) return isStill(folder, name, handle);
    }
    return isStill(folder, name, handle);
}

// Whether no living run holds the open file or folder, which this one then does. Where the file
// system keeps no holds, only its age can tell.
bool isOver(int handle) {
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) return true;
    struct stat standing {};
    if (errno == EWOULDBLOCK || fstat(handle, &standing) != 0) return false;
    const auto written = std::chrono::system_clock::from_time_t(standing.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - written > kLeftoverAge;
}

// The names in the open folder, read once.
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int listed = dup(folder);
    DIR* const listing = listed < 0 ? nullptr : fdopendir(listed);
    if (!listing) {
        if (listed >= 0) close(listed);
        return names;
    }
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(listing);
    return names;
}

// One of the game's own names, new: the process number and a part that no one can foresee.
std::string newOwnName() {
    static std::atomic<std::uint64_t> made = 0;
    std::uint64_t random = 0;
    if (getentropy(&random, sizeof random) != 0) {
        random = static_cast<std::uint64_t>(
                     std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 made << 48;
    }
    ++made;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(random));
    return std::string(kOwnPrefix) + std::to_string(getpid()) + "-" + hex;
}

// What one of the game's own names stands for.
struct OwnName {
    enum class Kind { RunFolder, Temporary, Filling } kind;
    // The name that a filling file is for.
    std::string claimed;
};

// Takes the characters that the test passes off the front of the text; gives whether there were
// any.
bool skipWhile(std::string_view& text, int (*passes)(int)) {
    std::size_t count = 0;
    while (count < text.size() && passes(static_cast<unsigned char>(text[count])) != 0) ++count;
    text.remove_prefix(count);
    return count > 0;
}

std::optional<OwnName> ownNameOf(std::string_view name) {
    if (!name.starts_with(kOwnPrefix)) return std::nullopt;
    name.remove_prefix(kOwnPrefix.size());
    if (!skipWhile(name, isdigit) || !name.starts_with('-')) return std::nullopt;
    name.remove_prefix(1);
    if (!skipWhile(name, isxdigit)) return std::nullopt;
    if (name.empty()) return OwnName{OwnName::Kind::RunFolder, {}};
    if (name == kTemporary) return OwnName{OwnName::Kind::Temporary, {}};
    if (!name.starts_with('.') || !name.ends_with(kTemporary)) return std::nullopt;
    const std::string_view claimed = name.substr(1, name.size() - 1 - kTemporary.size());
    if (claimed.empty() || claimed == "." || claimed == ".." || claimed.starts_with(kOwnPrefix))
        return std::nullopt;
    return OwnName{OwnName::Kind::Filling, std::string(claimed)};
}

// The number in such a name, if it is one of them. Numbers are read as far as a name can take
// them, so that after any that a person may have given a file, the next is found in one step.
std::optional<std::int64_t> numberIn(std::string_view name, std::string_view stem,
                                     std::string_view extension) {
    if (!name.starts_with(stem) || !name.ends_with(extension)) return std::nullopt;
    const std::string_view digits = name.substr(
        stem.size(), name.size() - std::min(name.size(), stem.size() + extension.size()));
    std::int64_t number = 0;
    const char* end = digits.data() + digits.size();
    if (digits.empty() || !isdigit(static_cast<unsigned char>(digits.front()))) return std::nullopt;
    const auto parsed = std::from_chars(digits.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end || number < 1 || number > kHighestNumber)
        return std::nullopt;
    return number;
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

// Makes the folder and those above it where they are missing. Where one of them is a link that
// leads nowhere, that is what is said, not that something is in the way.
bool makeFolders(const fs::path& folder, std::error_code& error) {
    fs::create_directories(folder, error);
    if (error != std::errc::file_exists) return !error;
    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        std::error_code ignored;
        if (fs::is_symlink(fs::symlink_status(above, ignored)) && !fs::exists(above, ignored)) {
            error = unfit(Unfit::LinkToNothing);
            break;
        }
        if (above == above.parent_path()) break;
    }
    return false;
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

// Only then is a new name sure to outlast a power cut. Some file systems cannot sync a folder; the
// file itself is whole all the same.
void syncFolder(int folder) { fsync(folder); }

// A whole file on the disk under one of the game's own names, held until it has its real one.
struct Temporary {
    Handle file;
    // Its own name without the ending.
    std::string own;
    std::string name;

    explicit operator bool() const { return static_cast<bool>(file); }
};

// A new file in the folder, under a name that no one can foresee. It is never opened over
// anything, not even a link planted in its way.
Temporary createTemporary(int folder, std::error_code& error) {
    for (int tries = 0; tries < kTemporaryNamesToTry; ++tries) {
        Temporary made;
        made.own = newOwnName();
        made.name = made.own + std::string(kTemporary);
        made.file = Handle(openat(folder, made.name.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!made.file && errno != EEXIST) break;
        if (made.file && holdMade(folder, made.name.c_str(), made.file.get())) return made;
    }
    error = lastError();
    return {};
}

// The bytes in a new temporary file in the folder, on the disk, or nothing.
Temporary writeTemporary(int folder, std::string_view bytes, std::error_code& error) {
    Temporary temporary = createTemporary(folder, error);
    if (!temporary) return {};
    // A full disk may only show when the data reaches it.
    if (writeAll(temporary.file.get(), bytes, error)) {
        if (fsync(temporary.file.get()) == 0) return temporary;
        error = lastError();
    }
    unlinkat(folder, temporary.name.c_str(), 0);
    return {};
}

// Writes the file whole under the name in the open folder, in place of whatever has it.
bool replaceIn(int folder, const std::string& name, std::string_view bytes,
               std::error_code& error) {
    const Temporary temporary = writeTemporary(folder, bytes, error);
    if (!temporary) return false;
    if (renameat(folder, temporary.name.c_str(), folder, name.c_str()) != 0) {
        error = lastError();
        unlinkat(folder, temporary.name.c_str(), 0);
        return false;
    }
    syncFolder(folder);
    return true;
}

bool writeDevice(const fs::path& path, std::string_view bytes, std::error_code& error) {
    const Handle device(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!device) {
        error = lastError();
        return false;
    }
    return writeAll(device.get(), bytes, error);
}

// The ways to give a file a name that nothing has, from the best that a file system may know.
enum class Naming { RenamingIfFree, SecondName, ClaimFirst };

// Such a file system knows no such way. Network shares often refuse links as "not permitted".
bool knowsNoSuchWay(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

// An empty file holds the name against every other writer until the whole one replaces it. Before
// that the whole one takes a name that says which claim it is for, so that should the run end in
// between, the next clean-up fills the claim with it. 0, or the errno.
int claimAndFill(int folder, Temporary& temporary, const std::string& name) {
    const std::string filling = temporary.own + "." + name + std::string(kTemporary);
    watch(NamingStep::Promise, name);
    if (renameat(folder, temporary.name.c_str(), folder, filling.c_str()) != 0) return errno;
    temporary.name = filling;
    watch(NamingStep::Claim, name);
    const Handle claim(
        openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!claim) return errno;
    // A clean-up has just filled it with the file of a run that had claimed it before.
    if (!holdMade(folder, name.c_str(), claim.get())) return EEXIST;
    watch(NamingStep::Fill, name);
    if (renameat(folder, temporary.name.c_str(), folder, name.c_str()) == 0) return 0;
    const int why = errno;
    unlinkat(folder, name.c_str(), 0);
    return why;
}

// Gives the file the name if nothing has it yet, and never replaces what has; 0, or the errno.
int nameIfFree(int folder, Temporary& temporary, const std::string& name, Naming& naming) {
    if (naming == Naming::RenamingIfFree) {
        watch(NamingStep::RenameIfFree, name);
        if (renameat2(folder, temporary.name.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (!knowsNoSuchWay(errno)) return errno;
        naming = Naming::SecondName;
    }
    if (naming == Naming::SecondName) {
        watch(NamingStep::Link, name);
        if (linkat(folder, temporary.name.c_str(), folder, name.c_str(), 0) == 0) {
            unlinkat(folder, temporary.name.c_str(), 0);
            return 0;
        }
        if (!knowsNoSuchWay(errno)) return errno;
        naming = Naming::ClaimFirst;
    }
    return claimAndFill(folder, temporary, name);
}

// The highest number of such a name in the folder, or 0.
std::int64_t highestNumber(int folder, const NumberedNames& names) {
    const std::string stem = names.stem.filename();
    std::int64_t highest = 0;
    for (const std::string& name : namesIn(folder))
        highest = std::max(highest, numberIn(name, stem, names.extension).value_or(0));
    return highest;
}

// The open file, if it is a regular file or a folder, and no living run holds it: this one then
// does. Nothing is opened that might hold the game up. Where it is there and another may hold it,
// `isHeld` says so.
Handle openIfOver(int folder, const std::string& name, struct stat& standing, bool& isHeld) {
    isHeld = false;
    if (fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0 ||
        !(S_ISREG(standing.st_mode) || S_ISDIR(standing.st_mode)))
        return {};
    Handle handle(
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!handle) return {};
    isHeld = !isOver(handle.get());
    if (isHeld || !isStill(folder, name.c_str(), handle.get()) ||
        fstat(handle.get(), &standing) != 0)
        return {};
    return handle;
}

Handle openIfOver(int folder, const std::string& name, struct stat& standing) {
    bool isHeld = false;
    return openIfOver(folder, name, standing, isHeld);
}

// What became of a file that waits to fill the name that its run had claimed.
enum class Filling { Filled, Waiting, Unclaimed };

// A run that ended between claiming a name and filling it left the claim empty, and the whole file
// beside it under a name that says so. Where another holds the claim, such as the clean-up of
// another copy of the game that is just then looking at it, the file waits for the next clean-up.
Filling fillClaim(int folder, const std::string& filling, const std::string& claimed) {
    struct stat standing {};
    bool isHeld = false;
    const Handle claim = openIfOver(folder, claimed, standing, isHeld);
    if (isHeld) return Filling::Waiting;
    if (!claim || !S_ISREG(standing.st_mode) || standing.st_size != 0) return Filling::Unclaimed;
    if (renameat(folder, filling.c_str(), folder, claimed.c_str()) != 0) return Filling::Waiting;
    syncFolder(folder);
    return Filling::Filled;
}

void clearIfOver(const fs::path& path, int folder, const std::string& name, const OwnName& own) {
    struct stat standing {};
    // Nothing that the game makes is a link: one under its names is taken away, never followed.
    if (fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(standing.st_mode)) {
        unlinkat(folder, name.c_str(), 0);
        return;
    }
    const Handle handle = openIfOver(folder, name, standing);
    const bool isRunFolder = own.kind == OwnName::Kind::RunFolder;
    if (!handle || S_ISDIR(standing.st_mode) != isRunFolder) return;
    if (own.kind == OwnName::Kind::Filling &&
        fillClaim(folder, name, own.claimed) != Filling::Unclaimed)
        return;
    std::error_code ignored;
    if (isRunFolder)
        fs::remove_all(path / name, ignored);
    else
        unlinkat(folder, name.c_str(), 0);
}

}  // namespace

std::error_code readWholeFile(const fs::path& path, std::string& bytes, std::size_t largest) {
    bytes.clear();
    struct stat standing {};
    if (stat(path.c_str(), &standing) != 0) return lastError();
    if (!S_ISREG(standing.st_mode)) return unfitFor(standing.st_mode);
    // Should a pipe take the file's place meanwhile, opening it does not wait for a writer.
    const Handle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return lastError();
    std::error_code error;
    if (fstat(file.get(), &standing) != 0)
        error = lastError();
    else if (!S_ISREG(standing.st_mode))
        error = unfitFor(standing.st_mode);
    for (char buffer[8192]; !error;) {
        const ssize_t got = read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = lastError();
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > largest) error = unfit(Unfit::TooLarge);
    }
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
    if (error || !makeFolders(folderOf(target), error)) return false;
    const Handle folder = openFolder(folderOf(target), error);
    return folder && replaceIn(folder.get(), target.filename(), bytes, error);
}

fs::path addNumberedFile(const NumberedNames& names, std::string_view bytes,
                         std::error_code& error) {
    error.clear();
    const fs::path folderPath = folderOf(names.stem);
    if (!makeFolders(folderPath, error)) return {};
    const Handle folder = openFolder(folderPath, error);
    if (!folder) return {};
    Temporary temporary = writeTemporary(folder.get(), bytes, error);
    if (!temporary) return {};
    // The next picture sorts after every earlier one, and the folder is read only once however
    // many there are.
    const std::int64_t highest = highestNumber(folder.get(), names);
    Naming naming = Naming::RenamingIfFree;
    int why = EEXIST;
    for (int tries = 1; tries <= kNumbersToTry && why == EEXIST; ++tries) {
        const std::string name =
            names.stem.filename().string() + std::to_string(highest + tries) + names.extension;
        // Naming the file and filling it are one step, so nothing is overwritten, not even a
        // picture that another copy of the game keeps at the same moment.
        why = nameIfFree(folder.get(), temporary, name, naming);
        if (why == 0) {
            syncFolder(folder.get());
            return folderPath / name;
        }
    }
    error = errorOf(why);
    unlinkat(folder.get(), temporary.name.c_str(), 0);
    return {};
}

RunFolder::RunFolder(const fs::path& parent)
    : path_(parent.empty() ? parent : parent / newOwnName()) {}

RunFolder::~RunFolder() {
    if (handle_ < 0) return;
    // Only this run's own, even should something else have taken its name meanwhile.
    std::error_code ignored;
    if (isStill(AT_FDCWD, path_.c_str(), handle_)) fs::remove_all(path_, ignored);
    close(handle_);
}

int RunFolder::open(std::error_code& error) {
    if (handle_ >= 0 && isStill(AT_FDCWD, path_.c_str(), handle_)) return handle_;
    if (handle_ >= 0) close(std::exchange(handle_, -1));
    if (path_.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return -1;
    }
    if (!makeFolders(path_.parent_path(), error)) return -1;
    for (int tries = 0; tries < kFoldersToMake; ++tries) {
        if (mkdir(path_.c_str(), 0700) != 0) {
            error = lastError();
            return -1;
        }
        Handle made(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (made && holdMade(AT_FDCWD, path_.c_str(), made.get())) return handle_ = made.release();
    }
    error = std::make_error_code(std::errc::resource_unavailable_try_again);
    return -1;
}

bool RunFolder::write(const std::string& file, std::string_view bytes, std::error_code& error) {
    error.clear();
    const int folder = open(error);
    return folder >= 0 && replaceIn(folder, file, bytes, error);
}

void clearLeftovers(const fs::path& folder) {
    std::error_code error;
    const Handle handle = openFolder(folder, error);
    if (!handle) return;
    for (const std::string& name : namesIn(handle.get())) {
        if (const std::optional<OwnName> own = ownNameOf(name))
            clearIfOver(folder, handle.get(), name, *own);
    }
}

void clearLeftovers(const NumberedNames& names) {
    const fs::path folder = folderOf(names.stem);
    clearLeftovers(folder);
    std::error_code error;
    const Handle handle = openFolder(folder, error);
    if (!handle) return;
    const std::string stem = names.stem.filename();
    const std::vector<std::string> present = namesIn(handle.get());
    // A claim that a file still waits to fill, as while the clean-up of another copy of the game
    // holds that file, is left to it.
    std::set<std::string> awaited;
    for (const std::string& name : present) {
        if (const std::optional<OwnName> own = ownNameOf(name);
            own && own->kind == OwnName::Kind::Filling)
            awaited.insert(own->claimed);
    }
    for (const std::string& name : present) {
        if (!numberIn(name, stem, names.extension) || awaited.contains(name)) continue;
        struct stat standing {};
        const Handle claim = openIfOver(handle.get(), name, standing);
        if (claim && S_ISREG(standing.st_mode) && standing.st_size == 0)
            unlinkat(handle.get(), name.c_str(), 0);
    }
}

void watchNaming(std::function<void(NamingStep step, const std::string& name)> watcher) {
    namingWatcher() = std::move(watcher);
}

std::string describe(const std::error_code& error) {
    if (error == std::errc::no_space_on_device ||
        error == std::error_condition(EDQUOT, std::generic_category()))
        return "the disk is full";
    return error.message();
}

}  // namespace tamblo
