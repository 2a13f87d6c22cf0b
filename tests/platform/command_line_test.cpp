/*
 * Checks which window sizes the --size option takes and the exact words with which it refuses the
 * others. Each size goes through a real argument list, and complaintAbout turns the outcome into
 * text, empty when the size is taken.
 */
#include "platform/command_line.h"

#include "tests/support/game.h"

namespace tamblo {
namespace {

using testing::HasSubstr;

// Only a UserError becomes text; another exception would leave the helper and fail the test. The
// first word stands for the program's name.
std::string complaintAbout(const std::string& size) {
    const char* const words[] = {"tamblo", "--size", size.c_str()};
    try {
        CommandLine(3, words).takeDeviceOptions();
        return "";
    } catch (const UserError& error) {
        return error.what();
    }
}

TEST(CommandLine, ItTakesTheShapesOfPhonesAndTabletsAndRefusesOthersByName) {
    for (const char* size :
         {"1136x640", "1024x768", "2048x1536", "1920x1080", "1600x720", "2400x1080", "2400x1000"}) {
        EXPECT_EQ(complaintAbout(size), "") << size;
    }
    // Each complaint gives the whole rule, so that the next try need not fail on another part.
    const std::string rule =
        "; give a landscape size from 4:3, like 1024x768, to 2.4:1, like 2400x1000, with each side "
        "from 64 to 8192";
    // Sizes that break two rules pin down which complaint wins: 63x63 is too small before it is
    // too square, and 400x1600 is portrait. Near misses pin the limits: 1023 / 768 is just under
    // 4:3, and 2401 / 1000 just over 2.4.
    const std::pair<const char*, const char*> refused[] = {
        {"640x1136", "'640x1136' is portrait"},
        {"400x1600", "'400x1600' is portrait"},
        {"1000x1000", "'1000x1000' is squarer than any tablet"},
        {"1023x768", "'1023x768' is squarer than any tablet"},
        {"64x64", "'64x64' is squarer than any tablet"},
        {"2401x1000", "'2401x1000' is wider than any phone"},
        {"1600x400", "'1600x400' is wider than any phone"},
        {"63x63", "'63x63' is too small"},
        {"10x10", "'10x10' is too small"},
        {"9000x5000", "'9000x5000' is too large"},
        {"1136", "'1136' is no window size"},
        {"1136x640px", "'1136x640px' is no window size"},
    };
    for (const auto& [size, complaint] : refused) {
        EXPECT_EQ(complaintAbout(size), complaint + rule);
    }
}

}  // namespace
}  // namespace tamblo
