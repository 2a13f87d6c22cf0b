/*
 * Takes a program's arguments apart by removal: the take functions erase from words_ what they
 * recognise, so expectNothingElse belongs last and complains of whatever is left. Options with
 * values must be taken before operands, since takeOperand would otherwise pick up an option's
 * value as the first word without a dash. Bad input is thrown as a UserError, and runProgram turns
 * standard exceptions into a message and a failing exit code.
 */
#include "platform/command_line.h"

#include <algorithm>
#include <iostream>

namespace tamblo {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// The game is laid out for landscape screens, from the squarest tablets, 4:3, to the widest
// phones, about 2.33:1. They are compared in whole numbers, so that 1024x768 passes whatever the
// rounding. Whatever is wrong with a size, the whole rule follows, so that one try is enough.
Size parseSize(const std::string& text) {
    // Only builds the error; the callers throw it.
    const auto refuse = [&](const std::string& why) {
        return UserError("'" + text + "' " + why +
                         "; give a landscape size from 4:3, like 1024x768, to 2.4:1, like "
                         "2400x1000, with each side from " +
                         std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
    };
    const auto side = [&](std::string_view digits) {
        const std::optional<int> pixels = parseNumber<int>(digits);
        if (!pixels) throw refuse("is no window size");
        if (*pixels < kShortestSide) throw refuse("is too small");
        if (*pixels > kLongestSide) throw refuse("is too large");
        return static_cast<float>(*pixels);
    };
    const std::size_t cross = text.find('x');
    // Braces evaluate from left to right, so a bad width is reported before the height is looked
    // at. Without an 'x', the height is parsed from an empty text.
    const Size size{side(text.substr(0, cross)),
                    side(cross == std::string::npos ? "" : text.substr(cross + 1))};
    if (size.height > size.width) throw refuse("is portrait");
    // The ratio is cross-multiplied: 1024x768 gives 3072 on both sides and passes, while 1000x768
    // gives 3000 against 3072 and is refused. A square, which passes the portrait check, is caught
    // here too.
    if (3 * size.width < 4 * size.height) throw refuse("is squarer than any tablet");
    if (5 * size.width > 12 * size.height) throw refuse("is wider than any phone");
    return size;
}

}  // namespace

std::filesystem::path defaultAssetFolder() {
    std::error_code error;
    // If the link cannot be read, the path is empty and the result is "assets" relative to the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

bool CommandLine::takeFlag(const std::string& name) { return std::erase(words_, name) > 0; }

std::optional<std::string> CommandLine::takeValue(const std::string& name) {
    std::optional<std::string> value;
    // Runs until no occurrence is left, so the last one wins: "--size 800x600 --size 1024x768"
    // yields 1024x768. Each round searches afresh because the erase invalidates `word`.
    for (auto word = std::ranges::find(words_, name); word != words_.end();
         word = std::ranges::find(words_, name)) {
        if (word + 1 == words_.end() || word[1].empty())
            throw UserError(name + " needs a value; see --help");
        // Such as "--data --fullscreen", where the value was left out.
        if (word[1].starts_with('-'))
            throw UserError(name + " needs a value, not the option '" + word[1] + "'; see --help");
        value = word[1];
        words_.erase(word, word + 2);
    }
    return value;
}

DeviceOptions CommandLine::takeDeviceOptions() {
    DeviceOptions options;
    if (const auto size = takeValue("--size")) {
        options.size = parseSize(*size);
        options.sizeIsNamed = true;
    }
    if (const auto assets = takeValue("--assets")) options.assets = *assets;
    if (const auto data = takeValue("--data")) options.data = *data;
    return options;
}

// A lone "-" counts as an option here, not as an operand.
std::optional<std::string> CommandLine::takeOperand() {
    const auto word = std::ranges::find_if(
        words_, [](const std::string& text) { return !text.starts_with('-'); });
    if (word == words_.end()) return std::nullopt;
    std::string operand = *word;
    words_.erase(word);
    return operand;
}

void CommandLine::expectNothingElse() const {
    if (!words_.empty()) throw UserError("'" + words_.front() + "' is not an option; see --help");
}

int runProgram(const char* name, void (*program)(CommandLine), CommandLine line) {
    try {
        program(std::move(line));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}

}  // namespace tamblo
