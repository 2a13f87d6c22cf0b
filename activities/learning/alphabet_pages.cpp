#include "activities/learning/alphabet_pages.h"

#include <string_view>

#include "common/numbered.h"

namespace tamblo {
namespace {

struct Row {
    const char* word;
    const char* soundFormat;
    // The picture's file, with "%d" where a frame's number goes.
    std::string_view picture;
    // A digit for each frame, in playing order; '-' is the frame whose file has no number.
    std::string_view frames = {};
    float secondsPerFrame = 0;
};

// Each word is spelt as the child will learn it, "Ice Cream" and "Zebra" too, whatever the older
// names of their files say.
constexpr Row kRows[kLastAlphabetPage] = {
    {"Apple", "wav", "AtoZ_Main_img1.png"},
    {"Ball", "wav", "ball%d.png", "12345", 0.15f},
    {"Cat", "mp3", "cat%d.png", "21", 0.6f},
    {"Dog", "wav", "dog%d.png", "12", 0.6f},
    {"Elephant", "wav", "elephant%d.png", "21", 0.6f},
    {"Fish", "mp3", "fish%d.png", "12", 0.6f},
    {"Goat", "mp3", "goat%d.png", "12", 0.6f},
    {"Helicopter", "wav", "Helicoter_%d.png", "12345", 0.3f},
    {"Ice Cream", "mp3", "IceCream_%d.png", "1234321", 0.3f},
    {"Jet", "mp3", "jet%d.png", "123", 0.35f},
    {"Kite", "mp3", "Kite_%d.png", "1234", 0.2f},
    {"Lion", "mp3", "Animale_9.png"},
    {"Monkey", "wav", "monkey_%d.png", "12345432", 0.15f},
    {"Nose", "mp3", "nose.png"},
    {"Orange", "wav", "Orange_%d.png", "12321", 0.3f},
    {"Pencil", "mp3", "pencil%d.png", "123", 0.35f},
    {"Queen", "mp3", "queen%d.png", "12", 0.35f},
    {"Rabbit", "mp3", "rabit%d.png", "12", 0.35f},
    {"Sun", "mp3", "sun%d.png", "234561", 0.25f},
    {"Truck", "wav", "truck%d.png", "-12", 0.3f},
    {"Umbrella", "mp3", "umb%d.png", "21", 0.5f},
    {"Van", "mp3", "van%d.png", "123", 0.35f},
    {"Watermelon", "wav", "WaterMelon_%d.png", "1234565432", 0.3f},
    {"X-ray", "mp3", "xray%d.png", "12", 0.45f},
    {"Yo Yo", "mp3", "yoyo%d.png", "21", 0.45f},
    {"Zebra", "wav", "zebra%d.png", "12", 0.45f},
};

std::vector<std::string> framesOf(const Row& row) {
    if (row.frames.empty()) return {std::string(row.picture)};
    std::vector<std::string> files;
    for (const char digit : row.frames) {
        std::string& file = files.emplace_back(row.picture);
        file.replace(file.find("%d"), 2, digit == '-' ? "" : std::string{digit});
    }
    return files;
}

}  // namespace

AlphabetPage alphabetPage(int page) {
    const Row& row = kRows[page - kFirstAlphabetPage];
    return {row.word, numbered("Alphabet_name_%d_Name.", page) + row.soundFormat, framesOf(row),
            row.secondsPerFrame};
}

}  // namespace tamblo
