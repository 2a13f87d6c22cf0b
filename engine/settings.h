// Integers and booleans by key, kept between runs in a small text file.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace tamblo {

class Settings {
public:
    // A missing file reads as no values at all. A damaged one, or one cut short, reads as the lines
    // of it that are whole, and is kept beside the new one once that is written. A file that cannot
    // be read is left alone, and the values last for the run.
    explicit Settings(std::filesystem::path file);

    // An absent key reads as 0 or false, and a stored true as 1.
    int getInteger(const std::string& key) const;
    bool getBool(const std::string& key) const { return getInteger(key) != 0; }
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInteger(key, value ? 1 : 0); }

    // Writes what has changed. The director does so after every frame; where the file cannot be
    // written, the values last for the run, the file keeps what it held, and whoever started the
    // game is told once.
    void flush();
    // For where they have been told already that the file cannot be written.
    void sayNothingOfFailedWrites() { isFailureSaid_ = true; }
    const std::filesystem::path& file() const { return file_; }
    bool isLeftAlone() const { return leftAlone_; }
    // Why the file could not be read, if it could not.
    const std::error_code& readError() const { return readError_; }

private:
    // Keeps a copy of the damaged file, or leaves it alone where none can be kept.
    void keepDamaged();

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    // The text of a damaged file, until a copy of it is kept.
    std::optional<std::string> damaged_;
    std::error_code readError_;
    bool changed_ = false;
    bool leftAlone_ = false;
    // Whether a failed write has been said, since the last one that worked.
    bool isFailureSaid_ = false;
};

}  // namespace tamblo
