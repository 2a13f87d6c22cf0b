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
    virtual std::filesystem::path writableFolder() const = 0;
};

// The whole file, or the reason why it cannot be read.
std::error_code readWholeFile(const std::filesystem::path& path, std::string& bytes);

// Writes a temporary file and renames it, so a write that fails leaves the earlier file whole.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

// Writes a file under the first of `stem` + "1" + `extension`, `stem` + "2" + `extension` and so
// on that is free, whole or not at all, and overwrites nothing. Gives its path, or an empty one.
std::filesystem::path addNumberedFile(const std::filesystem::path& stem,
                                      const std::string& extension, std::string_view bytes,
                                      std::error_code& error);

// Removes what writes broken off by a crash or a kill left in the folder: the temporary files of
// processes that have ended, and any that are a day old.
void clearLeftovers(const std::filesystem::path& folder);

// Such as "the disk is full".
std::string describe(const std::error_code& error);

}  // namespace tamblo
