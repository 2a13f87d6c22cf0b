#include "platform/command_line.h"

#include "tests/support/game.h"

namespace tamblo {
namespace {

using testing::HasSubstr;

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
    const std::pair<const char*, const char*> refused[] = {
        {"640x1136", "'640x1136' is portrait; give a landscape size from 4:3"},
        {"400x1600", "'400x1600' is portrait"},
        {"1000x1000", "'1000x1000' is squarer than any tablet"},
        {"1023x768", "'1023x768' is squarer than any tablet"},
        {"2401x1000", "'2401x1000' is wider than any phone"},
        {"1600x400", "'1600x400' is wider than any phone"},
        {"63x63", "'63x63' is no window size"},
    };
    for (const auto& [size, complaint] : refused) {
        EXPECT_THAT(complaintAbout(size), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace tamblo
