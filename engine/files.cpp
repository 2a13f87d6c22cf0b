#include "engine/files.h"

#include <unistd.h>

#include <cstdio>

namespace tamblo {
namespace {

bool writeWhole(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    // The process number keeps two running copies of the game out of each other's file.
    const std::filesystem::path temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    if (writeWhole(temporary, bytes)) {
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace tamblo
