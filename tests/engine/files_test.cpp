#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>

#include "engine/particle_system.h"
#include "tests/support/empty_stage.h"
#include "tests/support/file_trouble.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// What a settings file of that text reads as, and what the game says of it.
struct Reading {
    int soundOn;
    int loadFrittime;
    std::string said;
};

Reading readSettings(const fs::path& file) {
    testing::internal::CaptureStderr();
    Settings settings(file);
    const Reading reading{settings.getInteger("SoundOn"), settings.getInteger("LoadFrittime"), ""};
    settings.setInteger("Load_Fenwibble_SC", 0);
    settings.flush();
    return {reading.soundOn, reading.loadFrittime, testing::internal::GetCapturedStderr()};
}

TEST(SettingsFile, ValuesAreOnDiskByTheEndOfTheFrame) {
    EmptyStage stage;
    settings().setBool("flag", true);
    settings().setInteger("a=b", -7);
    stage.runFrame();
    const Settings reread(stage.dataFolder() / "settings.txt");
    EXPECT_EQ(reread.getInteger("flag"), 1);
    EXPECT_EQ(reread.getInteger("a=b"), -7);
}

TEST(SettingsFile, LinesAreReadAsAPersonMeansThem) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    for (const char* text : {
             "SoundOn=0\r\nLoadFrittime=1\r\nend\r\n",
             "\nSoundOn=0\n\n\nLoadFrittime=1\n\nend\n",
             "SoundOn=0\nLoadFrittime=1\n",
             "SoundOn=0\nLoadFrittime=1",
             " SoundOn = 0\t\n\tLoadFrittime=1 \nend\n",
             "\xEF\xBB\xBFSoundOn=0\nLoadFrittime=1\nend\n",
         }) {
        replaceFile(file, text);
        const Reading reading = readSettings(file);
        EXPECT_EQ(reading.soundOn, 0) << text;
        EXPECT_EQ(reading.loadFrittime, 1) << text;
        EXPECT_EQ(reading.said, "") << text;
        EXPECT_EQ(readFile(file), "LoadFrittime=1\nLoad_Fenwibble_SC=0\nSoundOn=0\nend\n");
    }
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("settings.txt"));
}

TEST(SettingsFile, ADamagedOneReadsAsDefaultsIsSaidAndIsKeptBesideTheNewOne) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    const std::string damaged[] = {
        "LoadFrittime=1\n\x01\xff\nend\n",
        "LoadFrittime=1\nSoundOn=1x\n",
        "LoadFrittime=1\nSoundOn=99999999999\nend\n",
        "LoadFrittime=1\nSoundOn\n",
    };
    for (const std::string& text : damaged) {
        replaceFile(file, text);
        const Reading reading = readSettings(file);
        EXPECT_EQ(reading.soundOn, 0) << text;
        EXPECT_EQ(reading.loadFrittime, 0) << text;
        EXPECT_THAT(reading.said, HasSubstr("tamblo: the settings in '" + file.string() +
                                            "' were damaged, so the game started without them"));
        EXPECT_EQ(readFile(file), "Load_Fenwibble_SC=0\nend\n");
    }
    // No copy takes another's place.
    for (std::size_t number = 1; number <= std::size(damaged); ++number) {
        EXPECT_EQ(readFile(folder.path() / ("settings-damaged-" + std::to_string(number) + ".txt")),
                  damaged[number - 1]);
    }
}

TEST(SettingsFile, ADamagedOneThatCannotBeCopiedIsLeftAsItIs) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    replaceFile(file, "SoundOn=0\nx\n");
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const ObeyingPermissions obeying;
    EXPECT_THAT(readSettings(file).said,
                HasSubstr("are damaged, and no copy of them can be kept (Permission denied)"));
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(readFile(file), "SoundOn=0\nx\n");
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("settings.txt"));
}

// Each of them holds the choices of another run, or is something else altogether: none is read,
// none replaced, and none holds the game up.
TEST(SettingsFile, OneThatCannotBeReadIsLeftAsItIsAndSaysWhy) {
    const TemporaryFolder folder;
    const fs::path unreadable = folder.path() / "unreadable", pipe = folder.path() / "pipe",
                   zeros = folder.path() / "zeros", large = folder.path() / "large";
    replaceFile(unreadable, "SoundOn=0\nend\n");
    fs::permissions(unreadable, fs::perms::owner_write);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", zeros);
    std::string lines;
    while (lines.size() < 100'000) lines += "SoundOn=0\n";
    replaceFile(large, lines);

    const std::pair<fs::path, std::string> cases[] = {
        {unreadable, "Permission denied"},
        {pipe, "it is a named pipe"},
        {zeros, "it is a device"},
        {folder.path(), "it is a folder"},
        {large, "it is larger than any such file"},
    };
    const ObeyingPermissions obeying;
    for (const auto& [file, why] : cases) {
        const fs::file_status before = fs::symlink_status(file);
        Settings settings(file);
        EXPECT_TRUE(settings.isLeftAlone()) << file;
        EXPECT_EQ(describe(settings.readError()), why);
        settings.setInteger("SoundOn", 1);
        settings.flush();
        EXPECT_EQ(settings.getInteger("SoundOn"), 1);
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << file;
    }
    EXPECT_EQ(fs::read_symlink(zeros), "/dev/zero");
    EXPECT_EQ(fs::file_size(large), lines.size());
    fs::permissions(unreadable, fs::perms::owner_read);
    EXPECT_EQ(readFile(unreadable), "SoundOn=0\nend\n");
}

TEST(SettingsFile, ValuesLastForTheRunWhereNothingCanBeWritten) {
    EmptyStage stage({.data = "/dev/null/tamblo"});
    settings().setInteger("count", 3);
    stage.wait(1);
    EXPECT_EQ(settings().getInteger("count"), 3);
}

TEST(WholeFiles, ALinkIsWrittenThroughAndAnythingButAFileIsKept) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "file", link = folder.path() / "link",
                   dangling = folder.path() / "dangling", pipe = folder.path() / "pipe",
                   socketFile = folder.path() / "socket", target = folder.path() / "other/target",
                   later = folder.path() / "later";
    replaceFile(target, "old");
    fs::create_symlink("other/target", link);
    fs::create_symlink(later, dangling);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    socketFile.native().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const std::pair<fs::path, std::string> written[] = {
        {file, ""},
        {link, ""},
        {dangling, ""},
        {folder.path() / "new/a/b", ""},
        {folder.path() / "other", "it is a folder"},
        {pipe, "it is a named pipe"},
        {socketFile, "it is a socket"},
    };
    for (const auto& [path, why] : written) {
        std::error_code error;
        EXPECT_EQ(replaceFile(path, "new", error), why.empty()) << path;
        EXPECT_EQ(error ? describe(error) : "", why) << path;
    }
    close(listening);

    for (const fs::path& path : {file, target, later, folder.path() / "new/a/b"})
        EXPECT_EQ(readFile(path), "new") << path;
    EXPECT_EQ(fs::read_symlink(link), "other/target");
    EXPECT_EQ(fs::read_symlink(dangling), later);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_socket(socketFile));
    // Nothing half-written is left behind.
    EXPECT_THAT(namesIn(folder.path() / "other"), ElementsAre("target"));
}

TEST(WholeFiles, ADeviceIsWrittenToAndStaysADevice) {
    const TemporaryFolder folder;
    const fs::path device = folder.path() / "null";
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "only root can make a device of its own";
    std::error_code error;
    EXPECT_TRUE(replaceFile(device, std::string(190'000, 'x'), error)) << describe(error);
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("null"));
}

TEST(WholeFiles, ALinkPlantedWhereATemporaryFileMightGoLeadsNowhere) {
    const TemporaryFolder folder;
    const fs::path victim = folder.path() / "victim";
    replaceFile(victim, "mine");
    const std::string process = std::to_string(getpid());
    for (const char* name : {"settings.txt.", "Tamblo-new.png.", ".tamblo-"})
        fs::create_symlink(victim, folder.path() / (name + process + ".tmp"));
    std::error_code error;
    replaceFile(folder.path() / "settings.txt", "SoundOn=1\nend\n", error);
    addNumberedFile(folder.path() / "Tamblo-", ".png", "picture", error);
    EXPECT_FALSE(error) << describe(error);
    EXPECT_EQ(readFile(victim), "mine");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-1.png"), "picture");
    EXPECT_EQ(fs::symlink_status(folder.path() / "Tamblo-1.png").type(), fs::file_type::regular);
}

TEST(NumberedFiles, EachTakesTheFirstFreeNameAndOverwritesNothing) {
    const TemporaryFolder folder;
    replaceFile(folder.path() / "Tamblo-2.png", "kept");
    std::error_code error;
    for (const char* bytes : {"one", "three"})
        addNumberedFile(folder.path() / "Tamblo-", ".png", bytes, error);
    EXPECT_FALSE(error);
    EXPECT_THAT(namesIn(folder.path()),
                ElementsAre("Tamblo-1.png", "Tamblo-2.png", "Tamblo-3.png"));
    EXPECT_EQ(readFile(folder.path() / "Tamblo-2.png"), "kept");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-3.png"), "three");
}

TEST(NumberedFiles, OnAShareWithoutLinksTheyStillOverwriteNothing) {
    const TemporaryFolder folder;
    replaceFile(folder.path() / "Tamblo-2.png", "kept");
    std::vector<std::string> paths;
    std::error_code error;
    int linking = 0, renaming = 0;
    const bool made = onAShareWithoutLinks([&] {
        linking = link((folder.path() / "Tamblo-2.png").c_str(), (folder.path() / "x").c_str());
        renameat2(AT_FDCWD, "absent", AT_FDCWD, "absent too", RENAME_NOREPLACE);
        renaming = errno;
        for (const char* bytes : {"one", "three"})
            paths.push_back(addNumberedFile(folder.path() / "Tamblo-", ".png", bytes, error));
    });
    if (!made) GTEST_SKIP() << "this system lets no thread filter its own calls";
    ASSERT_EQ(linking, -1);
    ASSERT_EQ(renaming, EINVAL);
    EXPECT_FALSE(error) << describe(error);
    EXPECT_THAT(paths, ElementsAre(folder.path() / "Tamblo-1.png", folder.path() / "Tamblo-3.png"));
    EXPECT_THAT(namesIn(folder.path()),
                ElementsAre("Tamblo-1.png", "Tamblo-2.png", "Tamblo-3.png"));
    EXPECT_EQ(readFile(folder.path() / "Tamblo-1.png"), "one");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-2.png"), "kept");
}

TEST(NumberedFiles, AWriteThatBreaksOffLeavesNothing) {
    const TemporaryFolder folder;
    std::error_code error;
    {
        const FullDisk full;
        EXPECT_EQ(addNumberedFile(folder.path() / "Tamblo-", ".png", std::string(5000, 'x'), error),
                  fs::path());
    }
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_THAT(namesIn(folder.path()), IsEmpty());
}

TEST(LeftoverFiles, OnlyTheGamesOwnAreClearedOnceTheirRunIsOver) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string gone = ".tamblo-" + std::to_string(ended);
    const std::string living = ".tamblo-" + std::to_string(getpid());
    const TemporaryFolder folder;
    const std::pair<std::string, bool> files[] = {
        {gone + "-0badc0de.tmp", false},  {gone + "/screeshot.png", false},
        {living + "-1234abcd.tmp", true}, {living + "/screeshot.png", true},
        {"budget.2023.tmp", true},        {"settings.txt." + std::to_string(ended) + ".tmp", true},
        {".tamblo-notes", true},          {"notes.tmp", true},
        {"settings.txt", true},           {living + "-5678abcd.tmp", false},
    };
    for (const auto& [name, stays] : files) replaceFile(folder.path() / name, "x");
    // This one is from yesterday: its process number may well belong to another by now.
    fs::last_write_time(folder.path() / files[std::size(files) - 1].first,
                        fs::file_time_type::clock::now() - std::chrono::hours(25));

    clearLeftovers(folder.path());
    for (const auto& [name, stays] : files)
        EXPECT_EQ(fs::exists(folder.path() / name), stays) << name;
    EXPECT_FALSE(fs::exists(folder.path() / gone));
}

TEST(BrokenAssets, TheyGiveEmptyNodesAndThePlatformLearnsTheirNames) {
    const TemporaryFolder assets;
    const std::string png = readFile(TAMBLO_ASSET_FOLDER "/Level_Screen_icon_1.png");
    replaceFile(assets.path() / "cut.png", png.substr(0, 200));
    for (const char* name : {"junk.png", "junk.ttf", "junk.plist", "junk.mp3"})
        replaceFile(assets.path() / name, png.substr(300));
    EmptyStage stage({.assets = assets.path()});
    Node& screen = stage.screen();

    EXPECT_EQ(screen.addSprite("absent.png", {50, 50})->contentSize(), Size{});
    EXPECT_EQ(screen.addSprite("junk.png", {50, 50})->contentSize(), Size{});
    EXPECT_EQ(screen.addChild(Label::create("text", {"junk.ttf", 20}))->contentSize(), Size{});
    screen.addChild(ParticleSystem::create("junk.plist"));
    audio().playEffect("junk.mp3");
    screen.addSprite("cut.png", {50, 50});
    stage.wait(1);
    EXPECT_THAT(stage.takeMissing(),
                ElementsAre("absent.png", "junk.png", "junk.ttf", "junk.plist", "junk.mp3"));

    // Its header is whole, and nothing more is read of a picture until it is drawn.
    EXPECT_EQ(stage.pixelAt({50, 50}), kBlack);
    EXPECT_THAT(stage.takeMissing(), ElementsAre("cut.png"));
}

TEST(BrokenAssets, WildParticleValuesAreBounded) {
    const Emitter emitter = Emitter::from({{"maxParticles", "1e30"},
                                           {"duration", "nan"},
                                           {"speed", "inf"},
                                           {"particleLifespan", "-4"}});
    EXPECT_LE(emitter.maxParticles, 10000u);
    EXPECT_TRUE(std::isfinite(emitter.speed.mean));
    EXPECT_TRUE(std::isfinite(emitter.particlesPerSecond()));
}

}  // namespace
}  // namespace tamblo
