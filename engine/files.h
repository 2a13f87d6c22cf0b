// What the engine reads and writes besides pictures, fonts and sounds.
#pragma once

#include <filesystem>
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

// Writes a file under the first of `stem` + "1" + `extension`, `stem` + "2" + `extension` and so
// on that is free, whole or not at all, and overwrites nothing. Gives its path, or an empty one.
std::filesystem::path addNumberedFile(const std::filesystem::path& stem,
                                      const std::string& extension, std::string_view bytes,
                                      std::error_code& error);

// A folder inside `folder` that belongs to this run alone. It is made when first written to.
std::filesystem::path runFolderIn(const std::filesystem::path& folder);

// Removes what the game's own writes and runs left in the folder once they were over: the
// temporary files and run folders of processes that have ended, and any that are a day old.
// Nothing else in the folder is touched.
void clearLeftovers(const std::filesystem::path& folder);

// Such as "the disk is full", or "it is a folder".
std::string describe(const std::error_code& error);

}  // namespace tamblo
