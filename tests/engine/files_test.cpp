#include <sys/wait.h>

#include "engine/particle_system.h"
#include "tests/support/empty_stage.h"
#include "tests/support/file_trouble.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

TEST(SettingsFile, ValuesAreOnDiskByTheEndOfTheFrame) {
    EmptyStage stage;
    settings().setBool("flag", true);
    settings().setInteger("a=b", -7);
    stage.runFrame();
    const Settings reread(stage.dataFolder() / "settings.txt");
    EXPECT_EQ(reread.getInteger("flag"), 1);
    EXPECT_EQ(reread.getInteger("a=b"), -7);
}

TEST(SettingsFile, ADamagedOneReadsAsDefaults) {
    const TemporaryFolder folder;
    for (const char* text :
         {"count=12", "count=12\n\x01\xff\nend\n", "count=1x\nend\n", "count=99999999999\nend\n"}) {
        replaceFile(folder.path() / "settings", text);
        EXPECT_EQ(Settings(folder.path() / "settings").getInteger("count"), 0) << text;
    }
}

TEST(SettingsFile, OneThatCannotBeReadIsLeftAsItIs) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    replaceFile(file, "SoundOn=0\nend\n");
    fs::permissions(file, fs::perms::owner_write);
    {
        const ObeyingPermissions obeying;
        Settings settings(file);
        EXPECT_TRUE(settings.isLeftAlone());
        settings.setInteger("SoundOn", 1);
        settings.flush();
        EXPECT_EQ(settings.getInteger("SoundOn"), 1);
    }
    EXPECT_EQ(readFile(file), "SoundOn=0\nend\n");
}

TEST(SettingsFile, AByteOrderMarkIsPassedBy) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    replaceFile(file, "\xEF\xBB\xBFSoundOn=0\nLoadFrittime=1\nend\n");
    Settings settings(file);
    EXPECT_EQ(settings.getInteger("LoadFrittime"), 1);
    settings.setInteger("SoundOn", 1);
    settings.flush();
    EXPECT_EQ(readFile(file), "LoadFrittime=1\nSoundOn=1\nend\n");
}

TEST(SettingsFile, ValuesLastForTheRunWhereNothingCanBeWritten) {
    EmptyStage stage({.data = "/dev/null/tamblo"});
    settings().setInteger("count", 3);
    stage.wait(1);
    EXPECT_EQ(settings().getInteger("count"), 3);
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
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

TEST(LeftoverFiles, ThoseOfEndedWritersAndOldOnesAreCleared) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string living = std::to_string(getpid());
    const TemporaryFolder folder;
    const std::pair<std::string, bool> files[] = {
        {"settings.txt." + std::to_string(ended) + ".tmp", false},
        {"screeshot.png." + living + ".tmp", true},
        {"screeshot.png." + living + ".tmp.old", true},
        {"Tamblo-new.png." + living + ".tmp", false},
        {"notes.tmp", true},
        {"settings.txt", true},
    };
    for (const auto& [name, stays] : files) replaceFile(folder.path() / name, "x");
    // This one is from yesterday: its process number may well belong to another by now.
    fs::last_write_time(folder.path() / files[3].first,
                        fs::file_time_type::clock::now() - std::chrono::hours(25));

    clearLeftovers(folder.path());
    for (const auto& [name, stays] : files)
        EXPECT_EQ(fs::exists(folder.path() / name), stays) << name;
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
