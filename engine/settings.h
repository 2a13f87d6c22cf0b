// Integers and booleans by key, kept between runs in a small text file.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tamblo {

class Settings {
public:
    // A missing or damaged file reads as no values at all, and is replaced at the first change. A
    // file that cannot be read is left alone, and the values last for the run.
    explicit Settings(std::filesystem::path file);

    // An absent key reads as 0 or false, and a stored true as 1.
    int getInteger(const std::string& key) const;
    bool getBool(const std::string& key) const { return getInteger(key) != 0; }
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInteger(key, value ? 1 : 0); }

    // Writes what has changed. The director does so after every frame; where the file cannot be
    // written, the values last for the run.
    void flush();
    bool isLeftAlone() const { return leftAlone_; }

private:
    std::filesystem::path file_;
    std::map<std::string, int> values_;
    bool changed_ = false;
    bool leftAlone_ = false;
};

}  // namespace tamblo
