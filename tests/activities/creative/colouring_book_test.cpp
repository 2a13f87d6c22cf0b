/*
 * Plays the colouring book through Game, from picking tools and painting to saving, and checks the
 * outcome in pixels, stamps, sounds, host calls and files. A stroke lays a trail of stamps in one
 * cached group, so tests count the stamps or read a pixel of a screenshot. A save has two stages:
 * the game writes a picture into its hand-over folder, then asks the host, which copies it under a
 * new number into the pictures folder. The later tests make either stage fail, or run several
 * copies of the program on one data folder, and look at what is left on disk.
 */
#include <fstream>

#include "app/host_bridge.h"
#include "common/numbered.h"
#include "engine/cached_group.h"
#include "tests/support/file_trouble.h"
#include "tests/support/game.h"
#include "tests/support/shell.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

constexpr Color kPaper{244, 241, 239};
constexpr Color kRed{225, 35, 40};
constexpr Color kBlue{68, 199, 236};
// Inside the apple, clear of its lines.
constexpr Vec2 kSpot{690, 320};
constexpr Vec2 kPreviousArrow{385, 280};
constexpr Vec2 kNextArrow{1035, 280};
constexpr const char* kToolSound = "10 - tools selcet.mp3";

std::string art(const std::string& name) { return "Coloring_Screen_" + name + ".png"; }

// There is a single move between touch and release, so the stamps come from one straight step and
// their number depends on its length alone.
void stroke(Game& game, Vec2 from, Vec2 to) {
    game.down(from);
    game.move(to);
    game.up(to);
}

// The stroke is 60 window units long whatever the window's size, which makes 60 stamps.
void paintAcross(Game& game, Vec2 point) { stroke(game, point - Vec2{30, 0}, point + Vec2{30, 0}); }

// What the spot looks like after a stroke across it.
Color colourOfAStroke(Game& game) {
    paintAcross(game, kSpot);
    return Image(game.screenshot()).at(kSpot);
}

// The list belongs to the group on screen, and opening the page again starts with an empty one, so
// fetch it anew for each check and do not hold on to it.
const auto& stampsOf(const Game& game) { return game.drawn<CachedGroup>().at(0)->children(); }

// Every save of a run uses this one name, so a later picture replaces the earlier one here. The
// numbered copies are the host's.
fs::path savedPicture(const Game& game) { return game.handOverFolder() / "screeshot.png"; }

TEST(ColouringBook, OpensFromTheHubWithTheRedPencilOut) {
    Game game;
    game.wait(3.1);
    game.forgetEvents();
    game.tap("Level_Screen_icon_8.png");
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("BannerShow_Header", "ImagePermission"));
    EXPECT_TRUE(game.shows("Fruit_Line_1.png"));
    EXPECT_THAT(game.centreOf(art("red")), IsNear({172, 475}));
    EXPECT_EQ(colourOfAStroke(game), kRed);
}

TEST(ColouringBook, EachPencilSlidesOutAndPaintsItsColour) {
    // Red comes last because it is out at the start, and a tap on the pencil that is out puts it
    // back.
    const std::pair<std::string, Color> pencils[] = {
        {"pink", {223, 34, 219}}, {"yellow", {229, 207, 49}}, {"blue", kBlue},
        {"green", {34, 223, 37}}, {"purple", {162, 77, 241}}, {"red", kRed}};
    Game game{SceneManager::OnPlayArea_Fruit};
    for (const auto& [name, colour] : pencils) {
        game.tap(art(name));
        // Nothing answers while it slides.
        game.tap(art("eraser_button"));
        game.wait(0.2);
        EXPECT_THAT(game.takeEffects(), ElementsAre("BtnSound.mp3"));
        // A pencil that was picked shows a picture with a 1 at the end of its name. Just one such
        // picture means that the pencil before it has gone back.
        EXPECT_THAT(game.pictures(art("*1")), ElementsAre(art(name + "1")));
        EXPECT_EQ(game.centreOf(art(name + "1")).x, 172);
        EXPECT_EQ(colourOfAStroke(game), colour) << name;
    }
    // 160 is the place of a pencil that is in, and 172 of one that is out.
    EXPECT_EQ(game.centreOf(art("purple")).x, 160);
}

TEST(ColouringBook, APencilPutBackPaintsNothingUntilThePageIsOpenedAgain) {
    Game game{SceneManager::OnPlayArea_Fruit};
    game.tap(art("eraser_button"));
    game.tap(art("red"));
    EXPECT_EQ(game.centreOf(art("red")).x, 160);
    paintAcross(game, kSpot);
    // The list of stamps is checked and not the colour, since paint in the colour of the paper
    // would look the same.
    EXPECT_THAT(stampsOf(game), IsEmpty());

    game.tap(art("refresh_button"));
    EXPECT_EQ(game.centreOf(art("red")).x, 160);
    // Opening the page again leaves the pencil in, yet a stroke now paints white, which can be
    // told from the paper's 244, 241, 239.
    EXPECT_EQ(colourOfAStroke(game), kWhite);
}

TEST(ColouringBook, TheEraserLeavesThePaperAsItWas) {
    Game game{SceneManager::OnPlayArea_Fruit};
    const Image blank(game.screenshot());
    // Besides the middle, these lie two units inside each corner of the paint area at the left,
    // and near its right edge, where a stroke of 30 to the right still ends inside.
    const Vec2 spots[] = {kSpot, {482, 82}, {482, 488}, {873, 82}, {873, 488}};
    for (const Vec2 spot : spots) paintAcross(game, spot);
    game.tap(art("eraser_button"));
    EXPECT_THAT(game.takeEffects(), ElementsAre(kToolSound));
    for (const Vec2 spot : spots) paintAcross(game, spot);

    const Image erased(game.screenshot());
    // The eraser covers paint with stamps of its own and removes none: 60 to paint and 60 to erase
    // at each of 5 spots make 600.
    EXPECT_EQ(stampsOf(game).size(), 2 * 60 * std::size(spots));
    for (const Vec2 spot : spots) EXPECT_EQ(erased.at(spot), blank.at(spot));

    game.tap(art("refresh_button"));
    EXPECT_THAT(stampsOf(game), IsEmpty());
    // Opening the page again also puts the eraser away, so the pencil paints once more.
    EXPECT_EQ(colourOfAStroke(game), kRed);
}

TEST(ColouringBook, OnlyAMoveThatEndsInThePaintAreaLaysStamps) {
    struct Case {
        Vec2 from, to;
        std::size_t stamps;
    };
    Game game{SceneManager::OnPlayArea_Fruit};
    // The paint area runs from 480 to 905 across and from 80 to 490 up, edges included. Moves that
    // end on an edge count even when they start outside, and those that end one unit beyond lay
    // nothing. A move lays one stamp for each unit or part of one, so half a unit gives 1 and ten
    // units give 10.
    for (const Case& each : {Case{kSpot, kSpot, 0},
                             {kSpot, kSpot + Vec2{0.5f, 0}, 1},
                             {{470, 80}, {480, 80}, 10},
                             {{905, 500}, {905, 490}, 10},
                             {kSpot, {479, 300}, 0},
                             {kSpot, {906, 300}, 0},
                             {kSpot, {700, 79}, 0},
                             {kSpot, {700, 491}, 0}}) {
        // The stamps of earlier cases stay on the page, so only the increase is compared.
        const std::size_t before = stampsOf(game).size();
        stroke(game, each.from, each.to);
        EXPECT_EQ(stampsOf(game).size() - before, each.stamps) << testing::PrintToString(each.to);
    }
}

TEST(ColouringBook, OnATallWindowThePaintStaysOnThePaper) {
    Game game{SceneManager::OnPlayArea_Fruit, {.size = {1024, 768}}};
    // The edge is taken from the frame as it is drawn, since its place depends on the window's
    // shape.
    paintAcross(game, {600, windowBox(game.sprite(art("frame"))).top() + 2});
    EXPECT_THAT(stampsOf(game), IsEmpty());
}

TEST(ColouringBook, OnEveryWindowAStrokeRunsBackToThePreviousPointAndNoFurther) {
    for (const Size window : {Size{568, 320}, Size{1024, 768}, Size{2272, 1280}}) {
        Game game{SceneManager::OnPlayArea_Fruit, {.size = window}};
        const Vec2 to = game.centreOf("Fruit_Line_1.png");
        // The step is 50 units long, from 40 across and 30 up.
        const Vec2 from = to - Vec2{40, 30};
        stroke(game, from, to);
        EXPECT_THAT(stampsOf(game).front()->position(), IsNear(to));
        // The stamps run from the new point back to the old one, a unit apart, so the last may
        // stop up to one unit short of where the stroke began.
        EXPECT_THAT(stampsOf(game).back()->position(), IsNear(from, 1.01f));
    }
}

TEST(ColouringBook, TheArrowsTurnThirteenPagesAndStopAtTheEnds) {
    Game game{SceneManager::OnPlayArea_Fruit};
    game.tap(kPreviousArrow);
    EXPECT_THAT(game.takeEffects(), IsEmpty());
    game.tap(art("blue"));
    game.wait(0.3);
    for (int page = 2; page <= 13; ++page) {
        game.tap(kNextArrow);
        // Matching the whole list also shows that the page before has gone.
        EXPECT_THAT(game.pictures("Fruit_*"), ElementsAre(numbered("Fruit_Line_%d.png", page)));
    }
    game.forgetEvents();
    game.tap(kNextArrow);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    EXPECT_EQ(game.sprite(art("next_button_2")).opacity(), 150);

    game.tap(kPreviousArrow);
    EXPECT_THAT(game.takeEffects(), ElementsAre(kToolSound));
    EXPECT_TRUE(game.shows("Fruit_Line_12.png"));
    // The chosen pencil stays out through all the page turns.
    EXPECT_EQ(game.centreOf(art("blue")).x, 172);
}

TEST(ColouringBook, APageBeyondTheEndsOpensTheNearestOne) {
    Game game;
    for (const auto& [asked, shown] : {std::pair{0, 1}, {14, 13}}) {
        Level_Index_Pic = asked;
        game.open(SceneManager::OnPlayArea_Fruit);
        EXPECT_TRUE(game.shows(numbered("Fruit_Line_%d.png", shown)));
        // The shared page number must be corrected as well as the picture, since the arrows count
        // on from it.
        EXPECT_EQ(Level_Index_Pic, shown);
    }
}

TEST(ColouringBook, SavesTheWholeWindowWithThePaintUnderTheOutlinesAndNoControls) {
    Game game{SceneManager::OnPlayArea_Fruit, {.size = {2272, 1280}}};
    // The window is twice the usual size in both directions, so places given in usual units are
    // doubled throughout.
    const Vec2 outline = Vec2{536, 275} * 2;
    paintAcross(game, outline);
    // Taken before the save and compared after it, to show that the controls hidden for the
    // picture have all come back.
    const Texts onScreen = game.pictures();
    game.forgetEvents();
    game.tap(art("share_button"));
    EXPECT_THAT(game.takeEvents(),
                ElementsAre(std::string("effect ") + kToolSound, "host ImageAddInJava"));
    EXPECT_EQ(game.pictures(), onScreen);

    const Image saved(readFile(savedPicture(game)));
    EXPECT_EQ(saved.size(), (Size{2272, 1280}));
    // The stroke ran right over this point, so black here means that the outline is drawn above
    // the paint. The red 25 units to the side, within the stroke's 30, shows that the paint was
    // there.
    EXPECT_EQ(saved.at(outline), kBlack);
    EXPECT_EQ(saved.at(outline + Vec2{25, 0}), kRed);
    EXPECT_EQ(saved.at(kSpot * 2), kPaper);

    const Image screen(game.screenshot());
    const Image desk(readFile(fs::path(TAMBLO_ASSET_FOLDER) / art("colorbook_bg")));
    std::vector<Vec2> controls{{60, 293}, {230, 290}, {137, 625}, kPreviousArrow, kNextArrow};
    for (const char* name : {"home_button", "refresh_button", "eraser_button", "share_button",
                             "red", "pink", "yellow", "blue", "green", "purple"})
        controls.push_back(game.centreOf(art(name)) * 0.5f);
    for (const Vec2 control : controls) {
        SCOPED_TRACE(testing::PrintToString(control));
        // The control has to be visible on the screen at this point, or finding the bare desk in
        // the saved picture would prove nothing.
        EXPECT_NE(screen.at(control * 2), saved.at(control * 2));
        EXPECT_NEAR(saved.at(control * 2).b, desk.at(control).b, 6);
    }
}

TEST(ColouringBook, TheHostKeepsEverySavedPicture) {
    Game game{SceneManager::OnPlayArea_Fruit};
    game.tap(art("share_button"));
    paintAcross(game, kSpot);
    game.tap(art("share_button"));

    const fs::path pictures = game.dataFolder() / "pictures";
    // The first picture was saved before the stroke, so plain paper here shows that the second
    // save did not write over it.
    EXPECT_EQ(Image(readFile(pictures / "Tamblo-1.png")).at(kSpot), kPaper);
    EXPECT_EQ(Image(readFile(pictures / "Tamblo-2.png")).at(kSpot), kRed);
}

TEST(ColouringBook, TheHostHearsNothingOfASaveIntoAFolderThatCannotBeWritten) {
    const TemporaryFolder folder;
    // An ordinary file stands where a folder is needed, so the data folder below it cannot be
    // created, not even by root.
    std::ofstream(folder.path() / "file").put('x');
    Game game{SceneManager::OnPlayArea_Fruit, {.data = folder.path() / "file" / "data"}};
    game.forgetEvents();
    game.tap(art("share_button"));
    EXPECT_THAT(game.takeHostCalls(), IsEmpty());
    // The controls must return after a failed save too.
    EXPECT_TRUE(game.shows(art("share_button")));
}

TEST(ColouringBook, ASaveThatBreaksOffLeavesTheEarlierPictureWhole) {
    Game game{SceneManager::OnPlayArea_Fruit};
    game.tap(art("share_button"));
    paintAcross(game, kSpot);
    game.forgetEvents();
    {
        // The disk is full only within this block, so the later steps and the clean-up run as
        // usual.
        const FullDisk full;
        game.tap(art("share_button"));
    }
    EXPECT_THAT(game.takeHostCalls(), IsEmpty());
    game.wait(0.5f);
    EXPECT_THAT(game.takeEffects(), ElementsAre(kToolSound, "C_sound1.mp3"));
    // Paper at the spot means that this is still the first picture, and that it can still be read
    // in full.
    EXPECT_EQ(Image(readFile(savedPicture(game))).at(kSpot), kPaper);
}

// What goes wrong in the game's folders while it lives.
using Trouble = std::function<std::shared_ptr<void>(const Game& game)>;

// Saves once in that trouble, and gives what was said of it. The child hears no, as for a wrong
// answer, and sees the camera shake.
std::string saveInTrouble(Game& game, const Trouble& trouble) {
    game.forgetEvents();
    testing::internal::CaptureStderr();
    {
        // The pointer keeps the trouble going during the tap and ends it with the block. It is
        // null for a trouble that is a change on disk, which stays until the folder is deleted.
        const std::shared_ptr<void> troubled = trouble(game);
        game.tap(art("share_button"));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(game.takeEffects(), ElementsAre(kToolSound));
    game.wait(0.5f);
    EXPECT_THAT(game.takeEffects(), ElementsAre("C_sound1.mp3"));
    // Half a second in, the camera is in the middle of its shake, and half a second later it is
    // upright again.
    EXPECT_LT(game.sprite(art("share_button")).rotation(), -5);
    game.wait(0.5f);
    EXPECT_NEAR(game.sprite(art("share_button")).rotation(), 0, 0.01);
    // Nothing was kept in part.
    if (fs::is_directory(game.dataFolder() / "pictures")) {
        // In some troubles the pictures folder is a file or a link that leads nowhere, and then
        // there is nothing to look into.
        EXPECT_TRUE(fs::is_empty(game.dataFolder() / "pictures"));
    }
    return said;
}

// The text is compared in full, line end included, so a second message or a stray one would fail
// the test.
std::string notSaved(const Game& game, const std::string& why) {
    return "tamblo: the picture could not be saved as '" + savedPicture(game).string() +
           "': " + why + "\n";
}

// This is for the second stage: the picture was written, but the host could not copy it, so the
// folder is named and not the file.
std::string notKept(const Game& game, const std::string& why) {
    return "tamblo: the picture could not be kept in '" +
           (game.dataFolder() / "pictures").string() + "': " + why + "\n";
}

TEST(ColouringBook, ASaveThatFailsAnywhereSaysNoAndWhy) {
    // The expected messages are functions because they contain paths that are known only once the
    // game of that case exists.
    const std::pair<Trouble, std::function<std::string(const Game&)>> troubles[] = {
        {[](const Game& game) { return std::make_shared<ReadOnlyFolder>(game.dataFolder()); },
         [](const Game& game) { return notSaved(game, "Permission denied"); }},
        {[](const Game& game) {
             replaceFile(game.dataFolder() / "pictures", "x");
             return nullptr;
         },
         [](const Game& game) { return notKept(game, "Not a directory"); }},
        {[](const Game& game) {
             return std::make_shared<ReadOnlyFolder>(game.dataFolder() / "pictures");
         },
         [](const Game& game) { return notKept(game, "Permission denied"); }},
        // As a pictures folder on a drive that is not plugged in.
        {[](const Game& game) {
             fs::create_symlink(game.dataFolder() / "drive", game.dataFolder() / "pictures");
             return nullptr;
         },
         [](const Game& game) {
             return notKept(game, "it is a link to a folder that is not there");
         }},
    };
    for (const auto& [trouble, said] : troubles) {
        // Each trouble gets a folder of its own, since some of them leave a file or a link behind.
        const TemporaryFolder folder;
        Game game{SceneManager::OnPlayArea_Fruit, {.data = folder.path()}};
        EXPECT_EQ(saveInTrouble(game, trouble), said(game));
    }
}

TEST(ColouringBook, AHostAskedForAPictureThatIsNotThereSaysWhichFile) {
    Game game{SceneManager::OnPlayArea_Fruit};
    testing::internal::CaptureStderr();
    // The host is called directly, with no save before it, so the hand-over folder holds no
    // picture yet.
    EXPECT_FALSE(InterfaceJNI::Saveimage());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tamblo: the picture could not be read from '" + savedPicture(game).string() +
                  "': No such file or directory\n");
}

TEST(ColouringBook, ASaveOnAFullDiskSaysNoAndThatTheDiskIsFull) {
    if (!SmallDisk::canBeMade()) GTEST_SKIP() << "only root can mount the small disk that fills up";
    // An empty place puts the small disk at the data folder itself, so the first stage has no
    // room. With "pictures" only the host's copy has none.
    for (const char* place : {"", "pictures"}) {
        const TemporaryFolder folder;
        Game game{SceneManager::OnPlayArea_Fruit, {.data = folder.path()}};
        const std::string said = saveInTrouble(game, [&](const Game&) {
            auto disk = std::make_shared<SmallDisk>(folder.path() / place);
            // This cannot be an ASSERT, which returns without a value, while this function has to
            // return the disk.
            EXPECT_TRUE(disk->isMounted()) << place;
            return disk;
        });
        // Only the end is compared, because the start of the message depends on the stage that
        // failed.
        EXPECT_THAT(said, testing::EndsWith(": the disk is full\n")) << place;
    }
}

// Names that a run's folder had before runs held theirs, planted in the data folder: one leads out
// of it, and one holds a link to a file outside it in place of the saved picture.
TEST(ColouringBook, ARunsFolderIsNeverOnePlantedBeforeIt) {
    // A run's folder might be named by its process number, and in a sandbox of its own a program
    // is process 1, so both names are taken beforehand.
    const std::string process = std::to_string(getpid());
    const std::function<void(const fs::path&, const fs::path&)> plants[] = {
        [](const fs::path& planted, const fs::path& outside) {
            fs::create_symlink(outside, planted);
        },
        [](const fs::path& planted, const fs::path& outside) {
            fs::create_directories(planted);
            fs::create_symlink(outside / "victim", planted / "screeshot.png");
            replaceFile(planted / "notes", "kept");
        },
    };
    for (const auto& plant : plants) {
        const TemporaryFolder folder;
        const fs::path data = folder.path() / "data", outside = folder.path() / "outside";
        replaceFile(outside / "victim", "mine");
        fs::create_directories(data);
        for (const std::string& number : {process, std::string("1")})
            plant(data / (".tamblo-" + number), outside);
        {
            Game game{SceneManager::OnPlayArea_Fruit, {.data = data}};
            game.tap(art("share_button"));
            EXPECT_EQ(Image(readFile(data / "pictures/Tamblo-1.png")).at(kSpot), kPaper);
        }
        // A picture written through the first link would show up here as a second name.
        EXPECT_THAT(namesIn(outside), ElementsAre("victim"));
        // The size is that of "mine", so a picture written through the second link would change
        // it.
        EXPECT_EQ(fs::file_size(outside / "victim"), 4u) << "the file outside was written over";
        for (const std::string& number : {process, std::string("1")}) {
            const fs::path planted = data / (".tamblo-" + number);
            // The game has ended by now, so this also shows that its clean-up left alone what it
            // had not made.
            EXPECT_TRUE(fs::is_symlink(planted) || readFile(planted / "notes") == "kept");
        }
    }
}

// Starts a copy of the game in the background that paints a stroke with the pencil at that height,
// or with the red one that is out already, and saves it kSaves times, by way of the launcher, such
// as a sandbox's, if there is one.
constexpr int kSaves = 150;

// Gives a piece of shell script and starts nothing itself. The name serves for the replay script
// and for its output file, so copies in one folder need different names. Each piece adds its
// process number to the shell variable copies, so that pieces can be joined and then waited for
// together.
std::string startSaving(const fs::path& folder, const std::string& name, int pencilY = 0,
                        const std::string& launcher = "") {
    std::string script = "open PlayArea_Fruit\n";
    // The pause lets the pencil finish sliding, as touches during the slide are ignored.
    if (pencilY != 0) script += "tap 160 " + std::to_string(pencilY) + "\nwait 0.5\n";
    script += "drag 660 320 720 320\n";
    for (int save = 0; save < kSaves; ++save) script += "tap 60 120\n";
    const fs::path file = folder / name;
    replaceFile(file, script);
    return launcher + " '" TAMBLO_REPLAY "' --assets '" TAMBLO_ASSET_FOLDER "' --data '" +
           (folder / "data").string() + "' '" + file.string() + "' >'" + file.string() +
           ".out' & copies=\"$copies $!\"; ";
}

// How many pictures of each kind the copies kept, fewest first.
std::vector<int> picturesKept(const fs::path& folder) {
    EXPECT_TRUE(fs::is_directory(folder / "data/pictures"));
    std::map<std::string, int> kept;
    // Pictures of the same stroke are the same byte for byte, so the content itself serves as the
    // key. Two copies should give 150 and 150. A lost picture would give 149 and 150, and a
    // damaged one would add a count of 1.
    for (const fs::directory_entry& picture : fs::directory_iterator(folder / "data/pictures"))
        ++kept[readFile(picture.path())];
    std::vector<int> counts;
    for (const auto& [bytes, count] : kept) counts.push_back(count);
    // The map is in order of the pictures' bytes, which says nothing about the counts, so they are
    // sorted to be compared.
    std::ranges::sort(counts);
    return counts;
}

// Each copy is waited for by its number, since a bare wait would hide a failure. One failure sets
// the status, but the loop still waits for the rest, so that none is writing when the pictures are
// counted.
constexpr const char* kWaitForCopies =
    "status=0; for copy in $copies; do wait $copy || status=1; done; ";

TEST(ColouringBook, TwoCopiesSavingAtOnceKeepEveryPicture) {
    const TemporaryFolder folder;
    // The different colours make the pictures of the two copies distinguishable.
    const std::string copies =
        startSaving(folder.path(), "red") + startSaving(folder.path(), "blue", 250);
    EXPECT_EQ(runInShell(copies + kWaitForCopies + "exit $status").status, 0);
    EXPECT_THAT(picturesKept(folder.path()), ElementsAre(kSaves, kSaves));
}

// As sandboxed launchers start programs: each copy sees itself as process 1, and none sees the
// others' processes.
TEST(ColouringBook, CopiesInSandboxesOfTheirOwnKeepEveryPictureWhileOthersStart) {
    const std::string sandbox = "unshare --user --map-root-user --pid --fork";
    // Tries the sandbox on a program that does nothing, since not every system lets a plain user
    // make one.
    if (runInShell(sandbox + " true").status != 0)
        GTEST_SKIP() << "this system lets no one make a sandbox of process numbers of their own";
    const TemporaryFolder folder;
    // One copy runs outside any sandbox and two run inside their own, so both kinds of process
    // number meet in one data folder.
    const std::string copies = startSaving(folder.path(), "red") +
                               startSaving(folder.path(), "blue", 250, sandbox) +
                               startSaving(folder.path(), "green", 175, sandbox);
    // An empty script makes the program start and end at once, so that many runs come and go while
    // the three copies are saving.
    const std::string starting = "'" TAMBLO_REPLAY "' --assets '" TAMBLO_ASSET_FOLDER "' --data '" +
                                 (folder.path() / "data").string() + "' /dev/null >/dev/null";
    const fs::path done = folder.path() / "done";
    // The loop of starts goes on until the file "done" appears, and that is made only after the
    // copies have ended. Its process number is therefore kept apart from theirs: waiting for it
    // among them would never end. The last wait lets it print its count before the shell leaves.
    const auto [status, output] = runInShell(
        copies + "(starts=0; until [ -e '" + done.string() + "' ]; do " + sandbox + " " + starting +
        " || exit 1; starts=$((starts + 1)); done; echo started $starts times) & " +
        "restarts=$!; " + kWaitForCopies + "touch '" + done.string() +
        "'; wait $restarts; exit $status");
    EXPECT_EQ(status, 0) << output;
    // A start that fails leaves the loop before the count is printed, so this line also shows that
    // every start went well and that there was at least one.
    EXPECT_THAT(output, testing::ContainsRegex("started [1-9][0-9]* times")) << output;
    EXPECT_THAT(picturesKept(folder.path()), ElementsAre(kSaves, kSaves, kSaves));
}

}  // namespace
}  // namespace tamblo
