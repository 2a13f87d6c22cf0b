// What the engine reads and writes besides pictures, fonts and sounds.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tamblo {

using PropertyList = std::map<std::string, std::string>;

class Files {
public:
    virtual ~Files() = default;

    // Empty for a missing or broken file.
    virtual PropertyList readPropertyList(const std::string& file) = 0;
    virtual std::filesystem::path writableFolder() const = 0;
};

// Writes a temporary file and renames it, so a write that fails leaves the earlier file whole.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tamblo
