#include "engine/particle_system.h"
#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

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

TEST(SettingsFile, ValuesLastForTheRunWhereNothingCanBeWritten) {
    EmptyStage stage({.data = "/dev/null/tamblo"});
    settings().setInteger("count", 3);
    stage.wait(1);
    EXPECT_EQ(settings().getInteger("count"), 3);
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
