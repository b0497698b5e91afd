// The desktop program end to end against what a hostile or unlucky system hands it: a progress
// store it cannot read, links and leftovers in the store folder, signals, a closed output pipe,
// scripts that are no files and screenshots that cannot be written. Each run is the real
// program, offscreen and silent, on a store in a temporary folder. The title page's music
// switch is at (767, 714) of the 1024 x 768 window.
#include "OrvaneProcess.h"

#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "support/FilePermissions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. The closed-pipe test hands it to posix_spawn, so
// that child gets this process's environment unchanged.
extern char** environ;

namespace
{

namespace fs = std::filesystem;

// The title page, a tap on its music switch (saved at the end of that frame), then the end.
const char* const SwitchTheMusic = "at 4 expect-scene MainMenu/FrontMenu\n"
                                   "at 4 down 0 767 714\nat 4.1 up 0 767 714\n"
                                   "at 4.5 quit\n";

// GoogleTest builds a new fixture for each test, so no store or script survives into the next one.
// Within a test the runs share one store, and some tests count on what the run before saved.
class ProgramFaultsTest : public ::testing::Test
{
protected:
    // Numbering the files keeps a second script of the same test from overwriting the first:
    // play1.script, then play2.script.
    std::string Script(const std::string& text)
    {
        return folder.Write("play" + std::to_string(++scripts) + ".script", text);
    }

    // Blocks until the program ends. Its output files go to the folder around the store, not into
    // the store itself, so StoreEntries does not see them.
    OrvaneProcess::Result Play(const std::string& scriptText)
    {
        return OrvaneProcess::Run({"--data-dir", store, "--script", Script(scriptText)},
                                  folder.path);
    }

    // Status 0 alone is not enough: the error output must also hold no line with the program's own
    // prefix and no sanitizer report. The link test passes this check and still finds its notice
    // in err, so that notice has to come without the prefix.
    static void ExpectCleanExit(const OrvaneProcess::Result& run)
    {
        EXPECT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("orvane:"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    }

    // A run that stopped with one line of its own holding `says`, and the status.
    static void ExpectOneLine(const OrvaneProcess::Result& run, int status, const std::string& says)
    {
        EXPECT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.err;
        EXPECT_EQ(run.status, status) << run.err;
        const std::size_t line = run.err.find("orvane: ");
        // A failed ASSERT leaves this helper but not the calling test. Here it keeps npos from
        // reaching substr below, which would throw std::out_of_range.
        ASSERT_NE(line, std::string::npos) << run.err;
        // Searching from one past the first hit finds a second message, if there is one, instead
        // of the same one again.
        EXPECT_EQ(run.err.find("orvane: ", line + 1), std::string::npos) << run.err;
        const std::size_t end = run.err.find('\n', line);
        ASSERT_NE(end, std::string::npos) << run.err;
        // The text has to stand in the program's own line; a match elsewhere in the error output
        // does not count.
        EXPECT_NE(run.err.substr(line, end - line).find(says), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    }

    // The entries of the store folder whose names hold the text.
    std::vector<std::string> StoreEntries(const std::string& text) const
    {
        std::vector<std::string> found;
        // The iterator throws when the folder is missing, so call this after a run or the test
        // itself has made the store.
        for (const auto& entry : fs::directory_iterator(store))
        {
            const std::string name = entry.path().filename().string();
            if (name.find(text) != std::string::npos)
            {
                found.push_back(name);
            }
        }
        return found;
    }

    std::string StoreFile() const { return store + "/" + engine::UserDefaults::fileName; }

    // Must stay declared before store, whose initializer uses it: members are built in order of
    // declaration.
    TempFolder folder{"orvane-faults"};
    // This is just a path. Tests that plant something in the store create the folder first.
    std::string store = folder / "store";
    int scripts = 0;
};

TEST_F(ProgramFaultsTest, AStoreThatCannotBeReadStopsTheProgramAndStaysAsItWas)
{
    // A privileged user can read a file whatever its mode bits say, and then taking the
    // permissions away below would prove nothing.
    ASSERT_TRUE(EnforceFilePermissions());
    {
        engine::UserDefaults before(store);
        before.SetBool("PlayerDataMusic", false);
        before.SetInt("Begin1Stars", 3);
        ASSERT_TRUE(before.Flush());
    }
    // Read before the permissions go, since this process could not open the file afterwards
    // either.
    const std::string bytes = ReadBytes(StoreFile());
    fs::permissions(StoreFile(), fs::perms::none);
    const auto run = Play(SwitchTheMusic);
    ExpectOneLine(run, 1, "the progress store " + StoreFile() + " cannot be read");
    EXPECT_EQ(run.out.find("scene "), std::string::npos);

    // Gives the test its own access back for the comparison. Equal bytes show that the refused run
    // neither rewrote the store nor started a new one.
    fs::permissions(StoreFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(StoreFile()), bytes);
    EXPECT_TRUE(StoreEntries(".damaged").empty());
}

TEST_F(ProgramFaultsTest, AStoreThatIsALinkIsReadThroughAndTheSaveReplacesTheLink)
{
    // The target lives outside the store folder, so a write through the link would show up there
    // and not among the store's entries.
    TempFolder outside{"orvane-faults-outside"};
    {
        engine::UserDefaults elsewhere(outside.path);
        elsewhere.SetBool("PlayerDataMusic", false);
        ASSERT_TRUE(elsewhere.Flush());
    }
    const std::string target = outside / engine::UserDefaults::fileName;
    const std::string bytes = ReadBytes(target);
    fs::create_directories(store);
    fs::create_symlink(target, StoreFile());

    const auto run = Play(SwitchTheMusic);
    ExpectCleanExit(run);
    EXPECT_NE(run.err.find("is a link: read through it"), std::string::npos) << run.err;
    // The switch was read off (through the link) and tapped on; the store is a file of its own.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(StoreFile())));
    // The default is false, so a missing key fails here just as an untouched switch would.
    EXPECT_TRUE(engine::UserDefaults(store).GetBool("PlayerDataMusic", false));
    // The save must not have gone through the link: the target still holds the switch as off.
    EXPECT_EQ(ReadBytes(target), bytes);
    EXPECT_TRUE(StoreEntries(".damaged").empty());
}

TEST_F(ProgramFaultsTest, WhateverStandsAtTheTemporaryFilesNameNeverStopsTheSaves)
{
    const std::string temporary = StoreFile() + ".tmp";
    enum Kind
    {
        Folder,
        FolderWithFiles,
        Pipe
    };
    // Tracks the switch across runs on the same store. It starts on, so the three taps leave it
    // off, on and off again.
    bool music = true;
    for (const Kind kind : {Folder, FolderWithFiles, Pipe})
    {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        fs::create_directories(store);
        switch (kind)
        {
        case Folder:
            fs::create_directory(temporary);
            break;
        case FolderWithFiles:
            // A folder with something in it can be neither removed by a plain rmdir nor replaced
            // by renaming a file over it, so this case asks more than the empty one.
            folder.Write("store/" + std::string(engine::UserDefaults::fileName) + ".tmp/a/b", "x");
            break;
        case Pipe:
            // Opening a pipe for writing normally blocks until a reader comes, so a save that
            // simply opened this name would hang.
            ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0);
            break;
        }
        ExpectCleanExit(Play(SwitchTheMusic));
        music = !music;
        // The default is the opposite of the expected value, so a save that never happened cannot
        // pass as a match.
        EXPECT_EQ(engine::UserDefaults(store).GetBool("PlayerDataMusic", !music), music);
        // symlink_status looks at the name itself, so even a dangling link left there would count
        // as existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
}

TEST_F(ProgramFaultsTest, ALockFileThatIsALinkIsRefusedAndMakesNothingAtItsTarget)
{
    TempFolder outside{"orvane-faults-outside"};
    // Nothing exists at this path. An open that creates files and follows links would make it,
    // which is what the check after the run looks for.
    const std::string target = outside / "made-by-the-lock";
    fs::create_directories(store);
    const std::string lockFile = store + "/orvane.lock";
    fs::create_symlink(target, lockFile);
    const auto run = Play(SwitchTheMusic);
    ExpectOneLine(run, 1, "the lock file " + lockFile + " is a link");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(StoreFile()));
}

TEST_F(ProgramFaultsTest, AClosedTerminalEndsTheProgramThroughItsExitPathLikeSigterm)
{
    for (const int signal : {SIGHUP, SIGTERM})
    {
        SCOPED_TRACE(signal);
        // Each signal needs a fresh store. Otherwise the second round would start with the switch
        // off, tap it on and fail the check below. Script writes into this folder, so the emptying
        // has to come first.
        folder.Empty();
        // The script quits only at 600 s, far beyond the 240 s that Wait allows, so a run that
        // ends in time was ended by the signal.
        OrvaneProcess run({"--data-dir", store, "--trace", "--script",
                           Script("at 4 down 0 767 714\nat 4.1 up 0 767 714\n"
                                  "at 5 down 0 863 604\nat 5.1 up 0 863 604\nat 600 quit\n")},
                          folder.path);
        // The second tap, at 5 s, leads to this scene. Seeing it means that the tap on the music
        // switch at 4 s is already done when the signal goes out.
        ASSERT_TRUE(run.WaitForOutput("scene MainMenu/ChapterMenu"));
        run.Signal(signal);
        const auto ended = run.Wait();
        // Requires a normal exit with status 0, so a signal left to its default action, which
        // kills the process, fails here.
        ExpectCleanExit(ended);
        // The exit path ran: its figures are printed and the store holds the tapped switch.
        EXPECT_NE(ended.out.find("peak memory"), std::string::npos) << ended.out;
        EXPECT_FALSE(engine::UserDefaults(store).GetBool("PlayerDataMusic", true));
        EXPECT_TRUE(StoreEntries(".tmp").empty());
    }
}

TEST_F(ProgramFaultsTest, AClosedTracePipeDoesNotEndTheProgram)
{
    // Standard output is a pipe whose reading end is already closed: every trace line fails.
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Closed before the child starts, so there is no moment at which a write could still succeed.
    close(pipeEnds[0]);
    const std::string errFile = folder / "err.txt";
    const std::string program = OrvaneProcess::ProgramPath();
    // argv below points into these strings, so the vector must stay unchanged and alive until the
    // spawn.
    std::vector<std::string> words = {program,      "--mute", "--offscreen", "--trace",
                                      "--data-dir", store,    "--frames",    "90"};
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        argv.push_back(word.data());
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // File actions run in the order they are added: the pipe must become descriptor 1 before its
    // original descriptor is closed.
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&files, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The child starts with the default action for a broken pipe, whatever this process has.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    // An ignored signal stays ignored across exec. Without this, a test runner that ignores
    // SIGPIPE would hide a program that does not deal with it.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The signal set above has no effect unless this flag is set.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &files, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(pipeEnds[1]);

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // With WNOHANG, waitpid returns 0 while the child runs, which lets the loop keep a deadline
    // that a blocking wait could not.
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            // Reaps the killed child and fills status, so the assertion after the loop also
            // reports the signal.
            waitpid(child, &status, 0);
            ADD_FAILURE() << "still running after 120 s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string err = ReadBytes(errFile);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status) << "\n" << err;
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
}

TEST_F(ProgramFaultsTest, AScriptThatIsNoFileOrTooLargeIsRefusedBeforeTheWindowOpens)
{
    const std::string pipe = folder / "pipe.script";
    // Nobody ever opens the writing end, so a plain open for reading would block for good.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = folder.Write("large.script", "");
    // Sets the length to 3 GiB (3,221,225,472 bytes) without writing data; file systems with
    // sparse files store next to nothing. The ull matters, as 3 << 30 does not fit a 32-bit int.
    fs::resize_file(large, 3ull << 30);
    const std::string aFolder = folder / "scripts";
    fs::create_directory(aFolder);
    const struct
    {
        std::string script;
        std::string says;
    } cases[] = {
        {aFolder, "the script " + aFolder + " is a folder"},
        {"/dev/zero", "the script /dev/zero is not a regular file"},
        {pipe, "the script " + pipe + " is not a regular file"},
        {large, "the script " + large + " is larger than 4 MB"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        // Started directly instead of through Run, so that the wait can be shorter than the
        // default.
        OrvaneProcess process({"--data-dir", store, "--trace", "--script", c.script}, folder.path);
        // A program waiting on the pipe is killed at the end of the wait and fails here.
        const auto run = process.Wait(60);
        ExpectOneLine(run, 1, c.says);
        EXPECT_EQ(run.out.find("scene "), std::string::npos);
    }
}

TEST_F(ProgramFaultsTest, AScreenshotThatCannotBeWrittenFailsTheScriptAtItsLine)
{
    const auto run = Play("# a full device\nat 2 screenshot /dev/full\nat 3 quit\n");
    ExpectOneLine(run, 3, "script line 2 at 2.000000 s: cannot save the screenshot /dev/full");

    // Here the option asks for the picture, not a script, so the expected message carries no
    // script line or time.
    const auto missing = OrvaneProcess::Run(
        {"--data-dir", store, "--frames", "3", "--screenshot", folder / "no-such-folder/last.png"},
        folder.path);
    // The / binds tighter than +, so the path is joined first and then added to the message.
    ExpectOneLine(missing, 3, "cannot save the screenshot " + folder / "no-such-folder/last.png");
}

TEST_F(ProgramFaultsTest, AnUnusableRequiredAssetStopsTheProgramWithItsReadersLine)
{
    // The game's own assets behind a folder that holds one damaged file.
    TempFolder overlay{"orvane-faults-assets"};
    // The overlay comes first in the colon-separated list, so its damaged file is found ahead of
    // the game's own, while other assets still come from the usual roots.
    std::string roots = overlay.path;
    for (const std::string& root : engine::Files::AssetRoots())
    {
        roots += ":" + root;
    }
    // Cuts the real asset off in the middle: 1001 bytes would leave the first 500. ReadAsset runs
    // in this process, which does not have the overlay among its roots.
    const auto half = [](const char* name)
    {
        const std::vector<unsigned char> bytes = engine::Files::ReadAsset(name);
        return std::string(bytes.begin(), bytes.begin() + bytes.size() / 2);
    };
    const struct
    {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"Font.xml", "\x01\x02\x03 garbage", " has no usable glyphs"},
        {"LargeFont.xml", half("LargeFont.xml"), " has no usable glyphs"},
        {"TextureCoords.xml", "<TextureAtlas/>", " hold no usable rectangle"},
        {"MenuTextureCoords.xml", half("MenuTextureCoords.xml"), " hold no usable rectangle"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before, so each run meets exactly one damaged asset.
        overlay.Empty();
        const std::string damaged = overlay.Write(c.name, c.bytes);
        const auto run = OrvaneProcess::Run({"--data-dir", store, "--frames", "3"}, folder.path,
                                            {"ORVANE_ASSETS=" + roots});
        // The message must give the full path of the overlay's copy, which also proves that this
        // copy was the one read.
        ExpectOneLine(run, 1, damaged + c.says);
    }

    // A level list that names no level is said in the reader's line; the game starts without
    // the room's levels.
    overlay.Empty();
    // The literal is split because a hex escape takes in as many hex digits as follow, and the E
    // of ELF is one.
    const std::string list = overlay.Write("Levels_Playroom.txt", "\x7f"
                                                                  "ELF\x02\x01 garbage");
    const auto run = OrvaneProcess::Run({"--data-dir", store, "--frames", "3"}, folder.path,
                                        {"ORVANE_ASSETS=" + roots});
    // Unlike the assets above, this one is not required: the run must succeed and still print a
    // message.
    EXPECT_TRUE(run.exited && run.status == 0) << run.err;
    EXPECT_NE(run.err.find("the level list " + list + " names no level file that is there"),
              std::string::npos)
        << run.err;
}

TEST_F(ProgramFaultsTest, ASurfaceBeyondTheLargestSideIsRefusedAsABadSize)
{
    const auto run =
        OrvaneProcess::Run({"--data-dir", store, "--size", "16384x16384"}, folder.path);
    // Status 2 marks a bad option here, while the refusals of stores, scripts and assets above end
    // with 1 and failed screenshots with 3.
    ExpectOneLine(run, 2, "--size wants WIDTHxHEIGHT (64 to 8192 each), not 16384x16384");
}

} // namespace
