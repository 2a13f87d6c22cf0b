// What the engine reads and writes besides pictures, fonts and sounds.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace tamblo {

using PropertyList = std::map<std::string, std::string>;

class Files {
public:
    virtual ~Files() = default;

    // Empty for a missing or broken file.
    virtual PropertyList readPropertyList(const std::string& file) = 0;
    // Where the settings are kept. Two copies of the game may share it.
    virtual std::filesystem::path writableFolder() const = 0;
    // Where a saved picture waits for the host to take it. It is this run's own, so that two copies
    // of the game never hand over each other's pictures.
    virtual std::filesystem::path handOverFolder() const = 0;
    // Writes a file of that name there, whole or not at all, and never through a link.
    virtual bool handOver(const std::string& file, std::string_view bytes,
                          std::error_code& error) = 0;
};

// The whole of a regular file of at most `largest` bytes, or the reason why it cannot be read.
// Nothing else is opened, so that a pipe cannot hold the game up, nor a device fill its memory.
std::error_code readWholeFile(const std::filesystem::path& path, std::string& bytes,
                              std::size_t largest);

// The first line of the text without its line break, which it takes off the text.
std::string_view takeLine(std::string_view& text);

// Writes the file whole or not at all. A regular file, or a new one, is written beside itself under
// a temporary name and renamed; a link is written through, into its target; a device is written
// to directly. Anything else is refused, and the error names what stands there.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

// Names such as "Tamblo-7.png": a stem in its folder, a number from 1 up, and an extension.
struct NumberedNames {
    std::filesystem::path stem;
    std::string extension;
};

// Writes a file under the name that follows the highest number in the folder, whole or not at all,
// and overwrites nothing. Gives its path, or an empty one.
std::filesystem::path addNumberedFile(const NumberedNames& names, std::string_view bytes,
                                      std::error_code& error);

// A folder inside another that belongs to this run alone, under a name that no one can foresee. It
// is made when first written to, and held for as long as it lives, so that no clean-up takes it
// away, whatever process numbers the copies of the game see. It goes with its owner.
class RunFolder {
public:
    explicit RunFolder(const std::filesystem::path& parent);
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder();

    const std::filesystem::path& path() const { return path_; }
    // Writes the file in it whole or not at all, over whatever has that name and never through it.
    bool write(const std::string& file, std::string_view bytes, std::error_code& error);

private:
    // The open folder, made again where something took it away; -1 where it cannot be made.
    int open(std::error_code& error);

    std::filesystem::path path_;
    int handle_ = -1;
};

// Removes what the game's own writes and runs left in the folder once no living run holds them:
// the temporary files and run folders of runs that have ended, and on a file system that keeps no
// holds, those a day old. A file that a run had left just before it filled the name that it had
// claimed fills it now. Nothing else in the folder is touched, and no link is followed.
void clearLeftovers(const std::filesystem::path& folder);
// And in the folder of these names, the empty ones that such a run left with nothing to fill them.
void clearLeftovers(const NumberedNames& names);

// The steps by which a new file takes a name that nothing else may have, with the best ways first.
enum class NamingStep { RenameIfFree, Link, Promise, Claim, Fill };
// Learns of each step, with the name that it is for, just before it is taken. Tests count them by
// it, or end the process between two, as a kill would. It is set while nothing is being written.
void watchNaming(std::function<void(NamingStep step, const std::string& name)> watcher);

// Such as "the disk is full", or "it is a folder".
std::string describe(const std::error_code& error);

}  // namespace tamblo
