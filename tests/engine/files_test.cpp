/*
 * Checks that the game's files survive trouble: settings that are damaged or cannot be written,
 * files replaced whole, numbered pictures, the folders of single runs, leftovers of killed saves,
 * and broken assets. Trouble is put in place by guard objects that last for a scope, and
 * afterwards the tests compare contents and the names left in the folder, so a stray temporary
 * file shows up too. Where a share has no links, a numbered save keeps its bytes in a hidden file,
 * claims a name with an empty file and then fills it; the clean-up tests rest on that order.
 */
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/particle_system.h"
#include "tests/support/empty_stage.h"
#include "tests/support/file_trouble.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

// What a settings file of that text reads as, and what the game says of it.
struct Reading {
    int soundOn;
    int loadFrittime;
    std::string said;
};

// Standard error is caught from before the file is opened until after it is written, so the text
// holds what was said by either. The values are taken before the change below, which gives flush()
// something to write and so puts Load_Fenwibble_SC into the expected files.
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
    // The key holds the sign that also parts keys from values, and it must come back whole along
    // with its negative number.
    settings().setInteger("a=b", -7);
    stage.runFrame();
    // A second Settings object reads the same file, so the values come from the disk and not from
    // the memory of the first. No flush is asked for here: the end of the frame has to do it.
    const Settings reread(stage.dataFolder() / "settings.txt");
    EXPECT_EQ(reread.getInteger("flag"), 1);
    EXPECT_EQ(reread.getInteger("a=b"), -7);
}

TEST(SettingsFile, LinesAreReadAsAPersonMeansThem) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    // Line ends of either kind, blank lines, spaces around names and numbers, and a byte order
    // mark change nothing. A missing "end" is accepted as long as the last line has its line
    // break, and so is an "end" without one.
    for (const char* text : {
             "SoundOn=0\r\nLoadFrittime=1\r\nend\r\n",
             "\nSoundOn=0\n\n\nLoadFrittime=1\n\nend\n",
             "SoundOn=0\nLoadFrittime=1\n",
             "SoundOn=0\nLoadFrittime=1\nend",
             "SoundOn=0\nLoadFrittime=1\nend\n\n \r\n",
             " SoundOn = 0\t\n\tLoadFrittime=1 \nend\n",
             "\xEF\xBB\xBFSoundOn=0\nLoadFrittime=1\nend\n",
         }) {
        replaceFile(file, text);
        const Reading reading = readSettings(file);
        EXPECT_EQ(reading.soundOn, 0) << text;
        EXPECT_EQ(reading.loadFrittime, 1) << text;
        EXPECT_EQ(reading.said, "") << text;
        // Whatever the layout was, the file is written anew in one form: a key to a line in byte
        // order, where "LoadF" comes before "Load_", and "end" last.
        EXPECT_EQ(readFile(file), "LoadFrittime=1\nLoad_Fenwibble_SC=0\nSoundOn=0\nend\n");
    }
    // Files that merely look untidy do not count as damaged, so no copy was set aside for them.
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("settings.txt"));
}

TEST(SettingsFile, ADamagedOneKeepsItsWholeLinesIsSaidAndIsKeptBesideTheNewOne) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    // Each as it was, and as it is written again.
    const std::pair<std::string, std::string> damaged[] = {
        {"LoadFrittime=1\n\x01\xff\nend\n", "LoadFrittime=1\nLoad_Fenwibble_SC=0\nend\n"},
        {"LoadFrittime=1\nSoundOn=1x\n", "LoadFrittime=1\nLoad_Fenwibble_SC=0\nend\n"},
        {"LoadFrittime=1\nSoundOn=99999999999\nend\n",
         "LoadFrittime=1\nLoad_Fenwibble_SC=0\nend\n"},
        // Cut short as it was copied, in a line or in its last number, which was 12.
        {"SoundOn=0\nposition=7\nLoadFri", "Load_Fenwibble_SC=0\nSoundOn=0\nposition=7\nend\n"},
        {"LoadFrittime=1\nSoundOn=0\nposition_Number=1",
         "LoadFrittime=1\nLoad_Fenwibble_SC=0\nSoundOn=0\nend\n"},
        // What follows the last line is no part of the file.
        {"LoadFrittime=1\nSoundOn=0\nend\nMyKey=7\n",
         "LoadFrittime=1\nLoad_Fenwibble_SC=0\nSoundOn=0\nend\n"},
        {"\x01\xff=3\n=4\nSoundOn=0\n", "Load_Fenwibble_SC=0\nSoundOn=0\nend\n"},
    };
    // A line is dropped whole if its number has other characters in it, does not fit an int, or if
    // its key is empty or unreadable. A last line with neither a line break nor an "end" after it
    // is dropped even if it looks right: position_Number=1 may be the start of 12.
    for (const auto& [text, written] : damaged) {
        replaceFile(file, text);
        EXPECT_THAT(readSettings(file).said,
                    HasSubstr("tamblo: the settings in '" + file.string() +
                              "' were damaged, so the game started without the lines that it "
                              "could not read"));
        // The lines that could be read survive along with the new value, so damage in one place
        // does not cost the others.
        EXPECT_EQ(readFile(file), written);
    }
    // No copy takes another's place.
    for (std::size_t number = 1; number <= std::size(damaged); ++number) {
        // The copies are numbered from 1 in the order of the cases, and each holds the bytes as
        // they were before the rewrite, so the seven rounds leave settings-damaged-1.txt to
        // settings-damaged-7.txt.
        EXPECT_EQ(readFile(folder.path() / ("settings-damaged-" + std::to_string(number) + ".txt")),
                  damaged[number - 1].first);
    }
}

TEST(SettingsFile, ADamagedOneThatCannotBeCopiedIsLeftAsItIs) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    replaceFile(file, "SoundOn=0\nx\n");
    // Without its write bit the folder takes no new file, so no copy can be set beside the damaged
    // one, although that file itself could still be written.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind root, so the refusals expected below depend on this guard when
    // the tests run as root.
    const ObeyingPermissions obeying;
    EXPECT_THAT(readSettings(file).said,
                HasSubstr("are damaged, and no copy of them can be kept (Permission denied)"));
    fs::permissions(folder.path(), fs::perms::owner_all);
    // readSettings() changed a value and flushed it, yet the unreadable line is still here: with
    // no copy kept, writing would have destroyed the only one.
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
    // It may be written but not read, so a write would succeed and wipe out choices that the game
    // never saw.
    fs::permissions(unreadable, fs::perms::owner_write);
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Reading this to its end would never finish, so the kind of file has to be found out through
    // the link first.
    fs::create_symlink("/dev/zero", zeros);
    // Ten bytes a line make 10,000 good lines. Nothing but the size speaks against this file.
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
        // Looks at the link itself and not at what it leads to, so a link replaced by a plain file
        // would be noticed.
        const fs::file_status before = fs::symlink_status(file);
        Settings settings(file);
        EXPECT_TRUE(settings.isLeftAlone()) << file;
        EXPECT_EQ(describe(settings.readError()), why);
        // The change is kept in memory and can be read back after the flush, while the file on
        // disk stays as it was.
        settings.setInteger("SoundOn", 1);
        settings.flush();
        EXPECT_EQ(settings.getInteger("SoundOn"), 1);
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << file;
    }
    EXPECT_EQ(fs::read_symlink(zeros), "/dev/zero");
    EXPECT_EQ(fs::file_size(large), lines.size());
    // Given its read bit back only so that the test can compare the contents.
    fs::permissions(unreadable, fs::perms::owner_read);
    EXPECT_EQ(readFile(unreadable), "SoundOn=0\nend\n");
}

// Presses the alphabet book's sound button three times while the trouble lasts, and twice once it
// is over; gives what was said.
std::string toggleSoundInTrouble(const fs::path& data,
                                 const std::function<std::shared_ptr<void>()>& trouble) {
    // Starts before the trouble does, so the settings file has been written once and there is
    // something to lose.
    Game game{SceneManager::OnLearn_Part1, {.data = data}};
    const fs::path file = data / "settings.txt";
    const auto toggle = [&game](int times) {
        for (int press = 0; press < times; ++press) {
            game.tap("Menu_Button_settings_sound*.png");
            game.wait(0.5);
        }
    };
    // Past the page's opening, during which touch is off.
    game.wait(3);
    const std::string before = readFile(file);
    EXPECT_THAT(before, HasSubstr("SoundOn=1\n"));
    // Drops what the opening of the page played, so that the music taken later comes from the
    // presses alone.
    game.forgetEvents();
    testing::internal::CaptureStderr();
    {
        // The trouble lasts as long as this pointer and ends with the block. A shared pointer to
        // void can hold a guard of any type and still destroys it properly.
        const std::shared_ptr<void> troubled = trouble();
        // Listed only once the trouble is in place, so that a file which the trouble itself may
        // bring is not taken for one left by the game.
        const std::vector<std::string> names = namesIn(data);
        // The sound was on, so three presses turn it off, on and off again. Each change fails to
        // reach the disk, and the file must still say SoundOn=1.
        toggle(3);
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(namesIn(data), names) << "something was left half-written";
    }
    // The child hears it all the same.
    EXPECT_THAT(game.takeMusic(), ElementsAre("pause", "play MainSound.mp3 loop", "pause"));
    // On and off once more: the sound ends up off, which differs from what the file held during
    // the trouble, so reading it back proves that writing works again.
    toggle(2);
    EXPECT_FALSE(Settings(file).getBool("SoundOn"));
    return testing::internal::GetCapturedStderr();
}

// The whole message with its line break. The callers compare it for equality with all that was
// said, so a second warning, or a word about the recovery, would fail the test.
std::string notKept(const fs::path& data, const std::string& why) {
    return "tamblo: the settings could not be kept in '" + (data / "settings.txt").string() +
           "' (" + why + "), so they last for this run only, and the file keeps what it held\n";
}

TEST(SettingsFile, AWriteThatFailsIsSaidOnceAndTheFileKeepsWhatItHeld) {
    const TemporaryFolder folder;
    // The guard is made inside the callback, so the folder turns read-only only when the helper
    // asks for it, after the game has started.
    EXPECT_EQ(toggleSoundInTrouble(folder.path(),
                                   [&] { return std::make_shared<ReadOnlyFolder>(folder.path()); }),
              notKept(folder.path(), "Permission denied"));

    // The skip leaves the test here, after the part that needs no root has already been checked.
    if (!SmallDisk::canBeMade()) GTEST_SKIP() << "only root can mount the small disk that fills up";
    const TemporaryFolder onDisk;
    // Declared after the folder that it is mounted on, so it is taken down first.
    const SmallDisk disk(onDisk.path());
    ASSERT_TRUE(disk.isMounted());
    EXPECT_EQ(toggleSoundInTrouble(onDisk.path(),
                                   [&] { return std::make_shared<FilledDisk>(onDisk.path()); }),
              notKept(onDisk.path(), "the disk is full"));
}

TEST(SettingsFile, ValuesLastForTheRunWhereNothingCanBeWritten) {
    // /dev/null is not a folder, so no path below it can be made, not even by root.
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
    // The folder "other" does not exist yet, and replaceFile() makes it. The link below names its
    // target relative to the folder that the link is in, not to the working folder.
    replaceFile(target, "old");
    fs::create_symlink("other/target", link);
    // Leads to a file that is not there yet. Writing through the link has to make that file and
    // leave the link in place.
    fs::create_symlink(later, dangling);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // One byte less than the room there is, so the zero at the end of the cleared array still
    // closes the path.
    socketFile.native().copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what puts the socket into the folder. Closing it later does not take the name
    // away, so it can still be checked after the writes.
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
        // An empty reason stands for a write that must succeed. Otherwise the call must return
        // false and give exactly that reason.
        EXPECT_EQ(replaceFile(path, "new", error), why.empty()) << path;
        EXPECT_EQ(error ? describe(error) : "", why) << path;
    }
    close(listening);

    for (const fs::path& path : {file, target, later, folder.path() / "new/a/b"})
        EXPECT_EQ(readFile(path), "new") << path;
    // A replacement that renamed a new file over the link would read back as "new" as well, so the
    // links themselves are looked at.
    EXPECT_EQ(fs::read_symlink(link), "other/target");
    EXPECT_EQ(fs::read_symlink(dangling), later);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_socket(socketFile));
    // Nothing half-written is left behind.
    EXPECT_THAT(namesIn(folder.path() / "other"), ElementsAre("target"));
}

TEST(WholeFiles, ADeviceIsWrittenToAndStaysADevice) {
    const TemporaryFolder folder;
    // A device made in the test's own folder, so that a wrong replacement would not harm the one
    // that the system uses.
    const fs::path device = folder.path() / "null";
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "only root can make a device of its own";
    std::error_code error;
    EXPECT_TRUE(replaceFile(device, std::string(190'000, 'x'), error)) << describe(error);
    // Putting a new file in the place of the old one would turn the device into a plain file, so
    // it has to be opened and written to instead.
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_THAT(namesIn(folder.path()), ElementsAre("null"));
}

TEST(WholeFiles, ALinkPlantedWhereATemporaryFileMightGoLeadsNowhere) {
    const TemporaryFolder folder;
    const fs::path victim = folder.path() / "victim";
    replaceFile(victim, "mine");
    // A name built from the process number alone can be foreseen. Links to the victim wait under
    // such names, and a writer that opened one of them would write into the victim.
    const std::string process = std::to_string(getpid());
    for (const char* name : {"settings.txt.", "Tamblo-new.png.", ".tamblo-"})
        fs::create_symlink(victim, folder.path() / (name + process + ".tmp"));
    std::error_code error;
    replaceFile(folder.path() / "settings.txt", "SoundOn=1\nend\n", error);
    addNumberedFile({folder.path() / "Tamblo-", ".png"}, "picture", error);
    EXPECT_FALSE(error) << describe(error);
    EXPECT_EQ(readFile(victim), "mine");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-1.png"), "picture");
    // The picture must be a file of its own; had a planted link been renamed into place, reading
    // it would still work.
    EXPECT_EQ(fs::symlink_status(folder.path() / "Tamblo-1.png").type(), fs::file_type::regular);
}

// The number goes between the two parts, so "Tamblo-" and ".png" give Tamblo-7.png.
NumberedNames picturesIn(const fs::path& folder) { return {folder / "Tamblo-", ".png"}; }

// Fails the running test if the save reports an error, so callers need only look at the path and
// the contents.
fs::path addPicture(const fs::path& folder, const std::string& bytes) {
    std::error_code error;
    const fs::path path = addNumberedFile(picturesIn(folder), bytes, error);
    EXPECT_FALSE(error) << describe(error);
    return path;
}

// Whether this system lets a thread behave as on a share without links.
bool sharesWithoutLinks() {
    return onAShareWithoutLinks([] {});
}

TEST(NumberedFiles, EachTakesTheNumberAfterTheHighestAndOverwritesNothing) {
    const TemporaryFolder folder;
    replaceFile(folder.path() / "Tamblo-1.png", "first");
    // Leaves 2 to 4 free. The next picture still gets 6, since gaps are not filled.
    replaceFile(folder.path() / "Tamblo-5.png", "fifth");
    // None of these is one of the pictures.
    for (const char* other : {"Tamblo-x.png", "Tamblo--9.png", "Tamblo-+9.png", "Tamblo-9.jpg",
                              "Other-9.png", "Tamblo-.png"})
        replaceFile(folder.path() / other, "other");
    EXPECT_EQ(addPicture(folder.path(), "sixth"), folder.path() / "Tamblo-6.png");
    EXPECT_EQ(addPicture(folder.path(), "seventh"), folder.path() / "Tamblo-7.png");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-1.png"), "first");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-5.png"), "fifth");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-6.png"), "sixth");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-7.png"), "seventh");
}

TEST(NumberedFiles, OnAShareWithoutLinksTheyStillOverwriteNothing) {
    const TemporaryFolder folder;
    replaceFile(folder.path() / "Tamblo-2.png", "kept");
    std::vector<fs::path> paths;
    int linking = 0, renaming = 0;
    const bool made = onAShareWithoutLinks([&] {
        // These two calls show that the share is really imitated, as otherwise the saves below
        // could pass in the ordinary way. Neither "absent" name exists, which would normally give
        // ENOENT, so EINVAL means that the kind of rename itself was refused.
        linking = link((folder.path() / "Tamblo-2.png").c_str(), (folder.path() / "x").c_str());
        renameat2(AT_FDCWD, "absent", AT_FDCWD, "absent too", RENAME_NOREPLACE);
        // Taken at once, before another call can change errno.
        renaming = errno;
        for (const char* bytes : {"three", "four"})
            paths.push_back(addPicture(folder.path(), bytes));
    });
    if (!made) GTEST_SKIP() << "this system lets no thread filter its own calls";
    ASSERT_EQ(linking, -1);
    ASSERT_EQ(renaming, EINVAL);
    EXPECT_THAT(paths, ElementsAre(folder.path() / "Tamblo-3.png", folder.path() / "Tamblo-4.png"));
    EXPECT_THAT(namesIn(folder.path()),
                ElementsAre("Tamblo-2.png", "Tamblo-3.png", "Tamblo-4.png"));
    EXPECT_EQ(readFile(folder.path() / "Tamblo-2.png"), "kept");
    EXPECT_EQ(readFile(folder.path() / "Tamblo-3.png"), "three");
}

// A child saves many pictures: each save names its file in a step or two, and never tries each
// name in turn.
TEST(NumberedFiles, AFullFolderIsReadOnceAndNotTriedNameByName) {
    const TemporaryFolder folder;
    for (int number = 1; number <= 2000; ++number)
        std::ofstream(folder.path() / ("Tamblo-" + std::to_string(number) + ".png")) << "x";
    std::vector<NamingStep> steps;
    // The watcher writes into a local vector, so it must be taken off again before the test ends,
    // as is done below ahead of the skip.
    watchNaming([&](NamingStep step, const std::string&) { steps.push_back(step); });
    addPicture(folder.path(), "new");
    // Where renaming without overwriting works, the first name tried is 2001 and one step is
    // enough, however many pictures there are.
    EXPECT_THAT(steps, ElementsAre(NamingStep::RenameIfFree));
    steps.clear();
    const bool made = onAShareWithoutLinks([&] { addPicture(folder.path(), "newer"); });
    watchNaming(nullptr);
    EXPECT_EQ(readFile(folder.path() / "Tamblo-2001.png"), "new");
    if (!made) GTEST_SKIP() << "this system lets no thread filter its own calls";
    // The rename and the link are refused in turn. Then the waiting file is tied to a name, the
    // name is claimed, and the claim is filled: five steps, with none repeated.
    EXPECT_THAT(steps, ElementsAre(NamingStep::RenameIfFree, NamingStep::Link, NamingStep::Promise,
                                   NamingStep::Claim, NamingStep::Fill));
    EXPECT_EQ(readFile(folder.path() / "Tamblo-2002.png"), "newer");
}

// A person may give a file any number: after it, each save takes the next in one step. One after
// which no number could follow is not counted.
TEST(NumberedFiles, AfterAPlantedHighNumberEachSaveTakesTheNextInOneStep) {
    // The largest 32-bit number is followed by 2147483648, so the count must be wider than an int.
    // The largest signed 64-bit number has no successor and the third does not fit at all, so both
    // are passed over.
    const TemporaryFolder folder;
    for (const char* planted : {"Tamblo-2147483647.png", "Tamblo-9223372036854775807.png",
                                "Tamblo-99999999999999999999.png"})
        replaceFile(folder.path() / planted, "planted");
    int steps = 0;
    watchNaming([&](NamingStep, const std::string&) { ++steps; });
    for (const char* next :
         {"Tamblo-2147483648.png", "Tamblo-2147483649.png", "Tamblo-2147483650.png"}) {
        // Counted afresh for each save, since trying taken names one by one would show here as
        // more than one step.
        steps = 0;
        EXPECT_EQ(addPicture(folder.path(), "new"), folder.path() / next);
        EXPECT_EQ(steps, 1) << next;
    }
    watchNaming(nullptr);
}

// Saves the bytes in a process of its own on a share without links, which is killed just before
// that step of naming the file, and gives the names in the folder then.
std::vector<std::string> saveKilledAt(NamingStep death, const fs::path& folder,
                                      const std::string& bytes) {
    // The save needs a process of its own because the kill ends the whole process. It cannot be
    // caught, so no destructor gets to tidy up, just as in a real crash.
    const pid_t saving = fork();
    if (saving == 0) {
        watchNaming([death](NamingStep step, const std::string&) {
            if (step == death) kill(getpid(), SIGKILL);
        });
        onAShareWithoutLinks([&] {
            std::error_code error;
            addNumberedFile(picturesIn(folder), bytes, error);
        });
        // Reached only if the chosen step never came. It leaves without running the test program's
        // own exit handlers, and the check of the status below then fails.
        _exit(0);
    }
    int status = 0;
    // The folder may be listed only once the child is dead, or the names could still change.
    waitpid(saving, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    return namesIn(folder);
}

TEST(NumberedFiles, AClaimThatASaveLeftEmptyIsFilledAtTheNextStartOrTakenAway) {
    if (!sharesWithoutLinks()) GTEST_SKIP() << "this system lets no thread filter its own calls";
    const TemporaryFolder data;
    const fs::path pictures = data.path() / "pictures";
    replaceFile(pictures / "Tamblo-1.png", "first");
    const std::string picture(100'000, 'p');
    // Killed between claiming and filling, the save leaves an empty Tamblo-2.png and a hidden file
    // with the whole picture.
    EXPECT_THAT(saveKilledAt(NamingStep::Fill, pictures, picture),
                ElementsAre(StartsWith(".tamblo-"), "Tamblo-1.png", "Tamblo-2.png"));
    EXPECT_EQ(fs::file_size(pictures / "Tamblo-2.png"), 0u);
    // This one's whole file is lost, as a clean-up that knew nothing of claims took it away.
    const std::vector<std::string> names = saveKilledAt(NamingStep::Fill, pictures, "lost");
    // Also guards the search below, whose result is used without asking whether a name was found.
    ASSERT_THAT(names, Contains(EndsWith(".Tamblo-3.png.tmp")));
    fs::remove(pictures / *std::ranges::find_if(names, [](const std::string& name) {
                   return name.ends_with("3.png.tmp");
               }));
    // Killed before it claimed a name, it leaves only a file that no one will fill.
    EXPECT_THAT(saveKilledAt(NamingStep::Claim, pictures, "unclaimed"), SizeIs(5));

    // Starting the game is what clears up. Claim 2 gets the picture that waited for it, claim 3
    // has none left and goes, and the hidden file that never had a claim goes too.
    EmptyStage starting({.data = data.path()});
    EXPECT_THAT(namesIn(pictures), ElementsAre("Tamblo-1.png", "Tamblo-2.png"));
    EXPECT_EQ(readFile(pictures / "Tamblo-2.png"), picture);
}

// A save killed as it came to fill its claim left the claim empty and the whole picture beside it.
// While another copy holds either, as its clean-up does for a moment, this one takes neither away,
// and the next fills the claim.
TEST(NumberedFiles, APictureWaitingForAClaimThatAnotherHoldsIsKept) {
    // The hidden name ends with the name that it waits for, which is how a clean-up can tell where
    // the picture belongs.
    const std::string waiting = ".tamblo-77-0badc0de.Tamblo-2.png.tmp";
    for (const std::string& held : {std::string("Tamblo-2.png"), waiting}) {
        const TemporaryFolder folder;
        replaceFile(folder.path() / "Tamblo-1.png", "first");
        replaceFile(folder.path() / "Tamblo-2.png", "");
        replaceFile(folder.path() / waiting, "second");
        // A lock of this kind belongs to the opened file and not to the process, so it stands in
        // the way of the clean-up below even though both run in one process.
        const int holding = open((folder.path() / held).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(flock(holding, LOCK_EX), 0);
        clearLeftovers(picturesIn(folder.path()));
        // Closing the descriptor gives up the lock, so the second clean-up finds both files free.
        close(holding);
        EXPECT_THAT(namesIn(folder.path()), ElementsAre(waiting, "Tamblo-1.png", "Tamblo-2.png"))
            << held;

        clearLeftovers(picturesIn(folder.path()));
        EXPECT_THAT(namesIn(folder.path()), ElementsAre("Tamblo-1.png", "Tamblo-2.png")) << held;
        // The claim was filled and not simply removed, so the second picture is not lost.
        EXPECT_EQ(readFile(folder.path() / "Tamblo-2.png"), "second") << held;
    }
}

// Three copies of the game keep pictures in one folder at once, while others start and clear up.
TEST(NumberedFiles, CopiesOnAShareWithoutLinksKeepEveryFileWhileOthersClearUp) {
    if (!sharesWithoutLinks()) GTEST_SKIP() << "this system lets no thread filter its own calls";
    constexpr int kSaves = 100;
    const TemporaryFolder folder;
    // Read by the clearing thread while this one changes it, so it has to be atomic.
    std::atomic<bool> saving = true;
    std::thread clearing([&] {
        while (saving) clearLeftovers(picturesIn(folder.path()));
    });
    std::vector<std::thread> copies;
    for (const char* bytes : {"a", "b", "c"}) {
        // The letter is copied, since the loop moves on while the thread still runs. The rest is
        // shared by reference and outlives the threads, which are joined below.
        copies.emplace_back([&, bytes] {
            onAShareWithoutLinks([&] {
                for (int save = 0; save < kSaves; ++save) addPicture(folder.path(), bytes);
            });
        });
    }
    for (std::thread& copy : copies) copy.join();
    // Set only after the last save, so the clean-up runs beside the saves until they are done. It
    // is joined before the folder is counted.
    saving = false;
    clearing.join();
    std::map<std::string, int> kept;
    // Counts files by what they hold. A picture lost or overwritten leaves a letter with less than
    // 100, and a claim left empty adds an entry of its own.
    for (const std::string& name : namesIn(folder.path())) ++kept[readFile(folder.path() / name)];
    EXPECT_THAT(kept, ElementsAre(Pair("a", kSaves), Pair("b", kSaves), Pair("c", kSaves)));
}

TEST(NumberedFiles, AWriteThatBreaksOffLeavesNothing) {
    const TemporaryFolder folder;
    std::error_code error;
    {
        // Held for this block only, so the listing afterwards no longer works under the limit.
        const FullDisk full;
        // The 5000 bytes do not fit, so the save returns an empty path, and the half-written file
        // must be gone.
        EXPECT_EQ(addNumberedFile(picturesIn(folder.path()), std::string(5000, 'x'), error),
                  fs::path());
    }
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_THAT(namesIn(folder.path()), IsEmpty());
}

TEST(RunFolders, EachIsItsRunsOwnAndIsWrittenInWithoutFollowingLinks) {
    const TemporaryFolder folder;
    const fs::path victim = folder.path() / "victim";
    replaceFile(victim, "mine");
    fs::path left;
    {
        RunFolder run(folder.path()), other(folder.path());
        EXPECT_NE(run.path(), other.path());
        // A run that writes nothing leaves no trace: the folder is made by the first write.
        EXPECT_FALSE(fs::exists(run.path()));
        std::error_code error;
        EXPECT_TRUE(run.write("screeshot.png", "first", error)) << describe(error);
        // Nobody but the owner may look into the folder or plant anything there.
        EXPECT_EQ(fs::status(run.path()).permissions(), fs::perms::owner_all);
        // Stands where the next write goes. The write must put a file in place of the link and
        // must not go through it to the victim.
        fs::create_symlink(victim, run.path() / "planted.png");
        EXPECT_TRUE(run.write("planted.png", "second", error)) << describe(error);
        EXPECT_EQ(fs::symlink_status(run.path() / "planted.png").type(), fs::file_type::regular);
        // Taken away while the run lives, it is made again.
        fs::remove_all(run.path());
        EXPECT_TRUE(run.write("screeshot.png", "third", error)) << describe(error);
        EXPECT_THAT(namesIn(run.path()), ElementsAre("screeshot.png"));
        EXPECT_EQ(readFile(run.path() / "screeshot.png"), "third");
        // Copied out of the block, because the end of the run is what removes the folder.
        left = run.path();
    }
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(readFile(victim), "mine");
}

TEST(LeftoverFiles, OnlyTheGamesOwnAreClearedOnceNoLivingRunHoldsThem) {
    const TemporaryFolder folder;
    const fs::path victim = folder.path() / "victim";
    replaceFile(victim, "mine");
    // The flag says whether the file must survive. A leftover's name has a number and a run of hex
    // digits after ".tamblo-"; names that merely come close to that may be somebody's own and
    // stay.
    const std::pair<std::string, bool> files[] = {
        {".tamblo-77-0badc0de.tmp", false},
        {".tamblo-77-0badc0de0badc0de/screeshot.png", false},
        {".tamblo-77-0badc0de.Tamblo-9.png.tmp", false},
        // The names that the game once gave its runs' folders, which a process may foresee.
        {".tamblo-1/screeshot.png", true},
        {".tamblo-77/notes", true},
        {"budget.2023.tmp", true},
        {"settings.txt.77.tmp", true},
        {".tamblo-notes", true},
        {"notes.tmp", true},
        {"settings.txt", true},
        {"Tamblo-2.png", true},
    };
    for (const auto& [name, stays] : files) replaceFile(folder.path() / name, "x");
    replaceFile(folder.path() / "Tamblo-1.png", "");
    // Named like the folder of a run but leading elsewhere. The link has to go, and what it leads
    // to must stay.
    fs::create_symlink(victim, folder.path() / ".tamblo-77-0badc0de0badc0df");
    // However old, what a living run holds is its own.
    RunFolder living(folder.path());
    std::error_code error;
    living.write("screeshot.png", "living", error);
    // Made to look more than a day old, so a clean-up that went by age alone would take it.
    fs::last_write_time(living.path(), fs::file_time_type::clock::now() - std::chrono::hours(25));
    // A clean-up in the middle of a save takes nothing of it.
    watchNaming([&](NamingStep, const std::string&) { clearLeftovers(folder.path()); });
    addNumberedFile({folder.path() / "kept-", ".txt"}, "saved", error);
    watchNaming(nullptr);
    EXPECT_FALSE(error) << describe(error);

    // No save is under way now, so the leftovers in the table must go, while the living run's
    // folder is still held.
    clearLeftovers(folder.path());
    for (const auto& [name, stays] : files)
        EXPECT_EQ(fs::exists(folder.path() / name), stays) << name;
    EXPECT_EQ(readFile(living.path() / "screeshot.png"), "living");
    EXPECT_EQ(readFile(folder.path() / "kept-1.txt"), "saved");
    // The folder itself must be gone, not just the file in it.
    EXPECT_FALSE(fs::exists(folder.path() / ".tamblo-77-0badc0de0badc0de"));
    EXPECT_FALSE(fs::is_symlink(folder.path() / ".tamblo-77-0badc0de0badc0df"));
    EXPECT_EQ(readFile(victim), "mine");
    // Only a clean-up of the pictures takes an empty one away, once no save holds it.
    EXPECT_TRUE(fs::exists(folder.path() / "Tamblo-1.png"));
    clearLeftovers(picturesIn(folder.path()));
    EXPECT_FALSE(fs::exists(folder.path() / "Tamblo-1.png"));
    // This one has contents, so it is a picture and not a claim, and the clean-up leaves it.
    EXPECT_EQ(readFile(folder.path() / "Tamblo-2.png"), "x");
}

TEST(BrokenAssets, TheyGiveEmptyNodesAndThePlatformLearnsTheirNames) {
    const TemporaryFolder assets;
    const std::string png = readFile(TAMBLO_ASSET_FOLDER "/Level_Screen_icon_1.png");
    // The first 200 bytes keep the start of a real picture, so it looks good until its pixels are
    // needed. The junk files take the same bytes from 300 on and have no header that fits their
    // kind.
    replaceFile(assets.path() / "cut.png", png.substr(0, 200));
    for (const char* name : {"junk.png", "junk.ttf", "junk.plist", "junk.mp3"})
        replaceFile(assets.path() / name, png.substr(300));
    EmptyStage stage({.assets = assets.path()});
    Node& screen = stage.screen();

    // A picture that cannot be had still gives a node, of no size, so the caller never has to ask
    // for null.
    EXPECT_EQ(screen.addSprite("absent.png", {50, 50})->contentSize(), Size{});
    EXPECT_EQ(screen.addSprite("junk.png", {50, 50})->contentSize(), Size{});
    EXPECT_EQ(screen.addChild(Label::create("text", {"junk.ttf", 20}))->contentSize(), Size{});
    screen.addChild(ParticleSystem::create("junk.plist"));
    audio().playEffect("junk.mp3");
    screen.addSprite("cut.png", {50, 50});
    stage.wait(1);
    // Named in the order in which they were asked for. cut.png is not among them yet, though it
    // was added to the screen.
    EXPECT_THAT(stage.takeMissing(),
                ElementsAre("absent.png", "junk.png", "junk.ttf", "junk.plist", "junk.mp3"));

    // Its header is whole, and nothing more is read of a picture until it is drawn.
    EXPECT_EQ(stage.pixelAt({50, 50}), kBlack);
    // Taking the names empties the list, so only the picture that failed while being drawn is new.
    EXPECT_THAT(stage.takeMissing(), ElementsAre("cut.png"));
}

TEST(BrokenAssets, WildParticleValuesAreBounded) {
    // Such a file can be read as numbers and still ruin the sums: 1e30 fits no integer and must be
    // bounded before it is turned into one, while nan and inf would spread through whatever is
    // worked out from them.
    const Emitter emitter = Emitter::from({{"maxParticles", "1e30"},
                                           {"duration", "nan"},
                                           {"speed", "inf"},
                                           {"particleLifespan", "-4"}});
    EXPECT_LE(emitter.maxParticles, 10000u);
    EXPECT_TRUE(std::isfinite(emitter.speed.mean));
    // The rate must stay finite as well, even though the lifespan given is below zero.
    EXPECT_TRUE(std::isfinite(emitter.particlesPerSecond()));
}

}  // namespace
}  // namespace tamblo
