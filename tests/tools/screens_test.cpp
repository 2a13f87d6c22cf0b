#include "tools/screens.h"

#include <fstream>
#include <regex>
#include <set>

#include "tests/support/game.h"

namespace tamblo {
namespace {

// The names that lines of the file give in the pattern's first group.
std::set<std::string> namesIn(const char* file, const std::regex& line) {
    std::ifstream lines(std::string(TAMBLO_SOURCE_FOLDER "/") + file);
    std::set<std::string> names;
    std::smatch found;
    for (std::string text; std::getline(lines, text);)
        if (std::regex_search(text, found, line)) names.insert(found[1]);
    return names;
}

// The tour starts on the hub, and opens every other screen.
TEST(Screens, EachHasARowInTheArchitectureAndAStopInTheTour) {
    const auto rows = namesIn("ARCHITECTURE.md", std::regex(R"(^\|[^|]*\| `(\w+)` \|)"));
    auto stops = namesIn("tools/tour.replay", std::regex(R"(^open (\w+))"));
    stops.insert("LevelScreenScrollView");
    for (const NamedScreen& screen : allScreens()) {
        const std::string name(screen.name);
        EXPECT_TRUE(rows.contains(name)) << name << " has no row in ARCHITECTURE.md";
        EXPECT_TRUE(stops.contains(name)) << name << " has no stop in tools/tour.replay";
    }
    EXPECT_EQ(rows.size(), allScreens().size()) << "ARCHITECTURE.md has rows of other screens";
}

}  // namespace
}  // namespace tamblo
