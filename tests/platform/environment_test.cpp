/*
 * Checks what the game takes from environment variables: its data folder, the user's pictures
 * folder and whether debug lines are printed. Environment changes the variables of this very
 * process and puts them back when it goes out of scope. The fixture uses one to move the home into
 * a temporary folder, and tests nest further ones inside it, which end first and so give back the
 * fixture's values.
 */
#include <pwd.h>
#include <sys/stat.h>

#include <optional>

#include "engine/log.h"
#include "platform/user_folders.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

// Sets the variables, or unsets those without a value, for as long as it lives.
class Environment {
public:
    using Values = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // Name each variable once in a list: a second entry would record the first one's value as the
    // earlier state, and the destructor, going in list order, would leave that behind.
    explicit Environment(const Values& values) {
        for (const auto& [name, value] : values) {
            // The text is copied before set() runs, since setenv and unsetenv may invalidate what
            // getenv points to.
            const char* before = std::getenv(name.c_str());
            before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            set(name, value);
        }
    }
    // A copy would put the old values back a second time, perhaps over newer ones.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : before_) set(name, value);
    }

private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        // An empty string is set as such, which differs from unset; the tests need both.
        if (value)
            setenv(name.c_str(), value->c_str(), true);
        else
            unsetenv(name.c_str());
    }

    Values before_;
};

// The folders that a desktop user has, with the home in a folder of the test's own. Only the list
// of the user's folders is read, and nothing is written.
class UserFolders : public testing::Test {
protected:
    // The order of these members matters: the environment and the list's path are made from the
    // home, and the variables are put back before the home goes.
    const TemporaryFolder home_;
    const Environment environment_{{{"HOME", home_.path().string()},
                                    {"XDG_DATA_HOME", std::nullopt},
                                    {"XDG_CONFIG_HOME", std::nullopt}}};
    const fs::path list_ = home_.path() / ".config/user-dirs.dirs";
};

TEST_F(UserFolders, OnlyWholePathsCount) {
    const fs::path& home = home_.path();
    const std::string elsewhere = (home / "elsewhere").string();
    // A relative or empty XDG_DATA_HOME counts as none. When HOME itself is relative or unset, the
    // home comes from the system's user database instead.
    const std::pair<Environment::Values, fs::path> cases[] = {
        {{}, home / ".local/share"},
        {{{"XDG_DATA_HOME", elsewhere}}, elsewhere},
        {{{"XDG_DATA_HOME", "relative/data"}}, home / ".local/share"},
        {{{"XDG_DATA_HOME", ""}}, home / ".local/share"},
        {{{"HOME", "relative/home"}}, fs::path(getpwuid(getuid())->pw_dir) / ".local/share"},
        {{{"HOME", std::nullopt}}, fs::path(getpwuid(getuid())->pw_dir) / ".local/share"},
    };
    for (const auto& [values, data] : cases) {
        const Environment environment(values);
        EXPECT_EQ(userDataFolder(), data);
    }
}

TEST_F(UserFolders, ThePicturesFolderIsTheOneThatTheDesktopNames) {
    const fs::path& home = home_.path();
    // A relative folder or a line without its closing quote counts as no entry, which gives
    // Pictures in the home. A bare $HOME is taken at its word and gives the home itself.
    const std::pair<std::string, fs::path> cases[] = {
        {"", home / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"# written by the desktop\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"$HOME\"\n",
         home},
        {"XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures"},
        {"XDG_PICTURES_DIR=\"pictures\"\n", home / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\n", home / "Pictures"},
    };
    for (const auto& [text, pictures] : cases) {
        replaceFile(list_, text);
        EXPECT_EQ(userPicturesFolder(), pictures) << text;
    }
    // The list in the home still holds the last, broken text, which would give Pictures; Bilder
    // shows that the list in XDG_CONFIG_HOME was read.
    const fs::path config = home / "config";
    replaceFile(config / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    const Environment configured({{"XDG_CONFIG_HOME", config.string()}});
    EXPECT_EQ(userPicturesFolder(), home / "Bilder");
}

TEST_F(UserFolders, AListThatIsNoFileIsPassedByAndSaidSo) {
    fs::create_directories(list_.parent_path());
    // Neither may be read like a file: opening a pipe that nobody writes to would block, and
    // /dev/zero has no end, so the test would hang.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { ASSERT_EQ(mkfifo(list_.c_str(), 0600), 0); }, "it is a named pipe"},
        {[&] { fs::create_symlink("/dev/zero", list_); }, "it is a device"},
    };
    for (const auto& [make, why] : cases) {
        // Clears what the last case made, and does nothing in the first. For the link, this
        // removes the link and not the device.
        fs::remove(list_);
        make();
        testing::internal::CaptureStderr();
        EXPECT_EQ(userPicturesFolder(), home_.path() / "Pictures");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "tamblo: '" + list_.string() + "' cannot be read (" + why +
                      "), so the pictures folder is taken to be '" +
                      (home_.path() / "Pictures").string() + "'\n");
    }
}

TEST(DebugLines, OnlyADebugValueOtherThanZeroTurnsThemOn) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true},
    };
    // The value changes between calls within one process, so a debugLog that remembered its first
    // answer would fail at "1".
    for (const auto& [value, on] : cases) {
        const Environment environment({{"TAMBLO_DEBUG", value}});
        testing::internal::CaptureStderr();
        debugLog("scene", "PlayArea_Fruit");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), on ? "scene: PlayArea_Fruit\n" : "")
            << value.value_or("unset");
    }
}

}  // namespace
}  // namespace tamblo
