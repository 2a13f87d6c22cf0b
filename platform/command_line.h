// What the game's programs share in reading their options.
#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace tamblo {

// Its text says in one line what is wrong and what to do about it.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nothing unless the whole text is one number.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The pack beside the running program.
std::filesystem::path defaultAssetFolder();

struct DeviceOptions {
    Size size{1136, 640};
    std::filesystem::path assets = defaultAssetFolder();
    // Empty where the user has named none.
    std::filesystem::path data = {};
    // Whether --size named the size. In full screen the display's shape decides otherwise.
    bool sizeIsNamed = false;
};

// Each operation takes what it asks for out of the line, and throws a UserError at a bad value.
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv) : words_(argv + 1, argv + argc) {}

    bool takeFlag(const std::string& name);
    std::optional<std::string> takeValue(const std::string& name);
    // --size, --assets and --data.
    DeviceOptions takeDeviceOptions();
    // The first word that is not an option.
    std::optional<std::string> takeOperand();
    void expectNothingElse() const;

private:
    std::vector<std::string> words_;
};

// Gives the program's exit status, having told the user of any error.
int runProgram(const char* name, void (*program)(CommandLine), CommandLine line);

}  // namespace tamblo
