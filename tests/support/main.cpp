// The tests' entry point. A run has a home, XDG folders and a temporary folder of its own, which go
// with it, so that no test reads or writes the player's settings, caches or pictures, whatever the
// game and the libraries under it look for. Run from ctest, each test is a run of its own.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/temporary_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const tamblo::TemporaryFolder own;
    constexpr std::pair<const char*, const char*> kFolders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_STATE_HOME", "state"},
        {"XDG_RUNTIME_DIR", "runtime"},
        {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, name] : kFolders) {
        const std::filesystem::path folder = own.path() / name;
        std::filesystem::create_directory(folder);
        setenv(variable, folder.c_str(), true);
    }
    std::filesystem::permissions(own.path() / "runtime", std::filesystem::perms::owner_all);
    return RUN_ALL_TESTS();
}
