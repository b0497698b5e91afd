/*
 * Runs the game screen on level files written by the tests and checks what it holds after a number
 * of frames: state, object lists, textures, zoom and the physics world. A test writes a chapter,
 * calls MakeChapters, opens a level by its index in that chapter and steps time with Frames; this
 * order matters, since the level opened comes from what was written before. Loops that wait for a
 * state have a frame limit, so a screen that never gets there fails an expectation instead of
 * hanging the run. A pass ends with Close and one more frame, and tests that go through several
 * cases open the screen anew for each.
 */
#include "GameScreenScene.h"

#include "GameScreen/Menus/InGameMenu.h"

#include "Presentation/Camera.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Tutorial/Hand.h"
#include "Simulation/World/Simulation.h"
#include "engine/Texture2D.h"
#include "support/BodyStates.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using Orvane::LevelChapter;
using Orvane::OrvaneMain;

namespace
{

// Returns the bytes of the file unchanged; binary mode keeps line endings as they are. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Every level file of the test data and of the game's own levels, when they exist.
std::vector<std::filesystem::path> KnownLevelFiles()
{
    // Goes up two folders from the data folder: a/b/c gives a. The macro must not end in a slash,
    // since parent_path would then use up one step on removing it.
    const std::filesystem::path tests =
        std::filesystem::path(ORVANE_TEST_DATA_DIR).parent_path().parent_path();
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder :
         {std::filesystem::path(ORVANE_TEST_DATA_DIR) / "levels",
          tests / "simulation" / "data" / "levels", tests.parent_path() / "assets" / "levels"})
    {
        // With the error code, a folder that does not exist gives an empty range instead of an
        // exception, so it is skipped. The order of the entries is unspecified, so callers must
        // not rely on it.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        {
            // The comparison is case sensitive: a file ending in .XML is left out.
            if (entry.path().extension() == ".xml")
            {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

// Counts the node itself and all its descendants by recursion: a leaf gives 1, a node with two
// leaves gives 3. The node must not be null.
int NodeCount(const engine::Node* node)
{
    int count = 1;
    for (const engine::Node* child : node->Children())
    {
        count += NodeCount(child);
    }
    return count;
}

} // namespace

using OrvaneMainTest = GameScreenScene;

// Each file in turn becomes the sole level of the play room, so it is opened at index 0 whatever
// chapter it belongs to in the game.
TEST_F(OrvaneMainTest, EveryKnownLevelLoadsAndComesToRestWithoutAShot)
{
    const std::vector<std::filesystem::path> files = KnownLevelFiles();
    // Missing folders are skipped silently, so without this check a wrong path would let the loop
    // run zero times and the test pass.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files)
    {
        // Adds the path to failure messages, which otherwise would not tell which of the levels
        // failed.
        SCOPED_TRACE(file.string());
        WriteChapter(LevelChapter::PlayRoom, {{file.filename().string(), ReadFile(file)}});
        MakeChapters();
        OrvaneMain* main = Open(0, LevelChapter::PlayRoom);
        ASSERT_NE(main->GetLevel(), nullptr);
        EXPECT_FALSE(main->GetBlocks().empty());
        // The fly-over and the hand that brings the fish in come first.
        for (int frame = 0; frame < 60 * 30 && main->GetState() != OrvaneMain::Play; ++frame)
        {
            Frames(1);
        }
        // The loop also ends after 1800 frames, or 30 seconds; this tells a level that reached
        // play from one that ran out of time.
        EXPECT_EQ(main->GetState(), OrvaneMain::Play);
        // Ten seconds of the world: the tick runs it 1.4 times faster than the frames.
        Frames(static_cast<int>(std::ceil(10.0f / 1.4f * 60.0f)));
        // By now 10 / 1.4 * 60 = 428.57, rounded up to 429 frames, have passed in play. A single
        // body still awake, such as a block in a trembling stack, fails the level.
        EXPECT_TRUE(main->GetSimulation()->IsAllBodiesAsleep());
        EXPECT_FALSE(main->GetGameStats()->GetIsLevelFinished());
        Close();
        Frames(1);
    }
}

// Covers the overlap of two events: the fish can be at rest while the hand is still on its way
// out. The level must not count as shown, nor a tip pause the game, until the hand is done.
TEST_F(OrvaneMainTest, AFishLandingUnderTheLeavingHandIsShownInPlayWithItsFirstTip)
{
    const std::filesystem::path file =
        std::filesystem::path(ORVANE_TEST_DATA_DIR) / "levels" / "HighShelf.xml";
    WriteChapter(LevelChapter::PlayRoom, {{file.filename().string(), ReadFile(file)}});
    MakeChapters();
    OrvaneMain* main = Open(0, LevelChapter::PlayRoom);
    const b2Vec2 start = main->GetLevel()->GetStartPosition();
    // Stays true once set, since the overlap may last for just a few of the frames watched.
    bool landedUnderTheHand = false;
    for (int frame = 0; frame < 60 * 30 && !main->IsLevelShown(); ++frame)
    {
        Frames(1);
        const Orvane::Fish* fish = main->GetFish();
        // A fish whose physics is disabled does not count as landed, even if it lies still.
        landedUnderTheHand =
            landedUnderTheHand || (main->GetState() == OrvaneMain::HandIntro &&
                                   !fish->GetPhysicsDisabled() && fish->IsLyingStill());
        // Checked after each frame, because a pause that came too early could be over or look
        // normal by the time the loop ends.
        EXPECT_FALSE(main->GetInGameMenu()->GetPause() && main->GetState() != OrvaneMain::Play)
            << "frame " << frame;
    }
    // The fish came to rest on its shelf before the hand was gone; the level counted as shown
    // only after, so the tip it opens pauses the game in play.
    EXPECT_TRUE(landedUnderTheHand);
    ASSERT_TRUE(main->IsLevelShown());
    EXPECT_EQ(main->GetState(), OrvaneMain::Play);
    EXPECT_FALSE(main->GetHand()->IsAnimating());
    // The tip is expected one frame after the level counts as shown, so the pause is checked after
    // this step.
    Frames(1);
    EXPECT_TRUE(main->GetInGameMenu()->GetPause());
    // The start was read before any frame ran. Half a world unit on each axis leaves room for the
    // fish to settle, but not for it to slide off its place.
    EXPECT_NEAR(main->GetFish()->GetPosition().x, start.x, 0.5f);
    EXPECT_NEAR(main->GetFish()->GetPosition().y, start.y, 0.5f);
    Close();
    Frames(1);
}

TEST_F(OrvaneMainTest, BaseZoomFollowsTheWindowWidth)
{
    struct Case
    {
        float width;
        float zoom;
    };
    // The zoom grows in proportion to the width, 30 for 1024: 480 * 30 / 1024 = 14.0625 and 2048 *
    // 30 / 1024 = 60. The height is 600 in all three cases, so it cannot account for the
    // difference.
    for (const Case c : {Case{1024.0f, 30.0f}, Case{480.0f, 14.0625f}, Case{2048.0f, 60.0f}})
    {
        // Set before Open, so that the screen already finds this size when it works out its zoom.
        engine::Director::Shared().SetFrameSize(engine::Size(c.width, 600.0f));
        WriteChapter(LevelChapter::PlayRoom, {{"Room.xml", LevelText(RoomLines())}});
        MakeChapters();
        OrvaneMain* main = Open(0, LevelChapter::PlayRoom);
        EXPECT_FLOAT_EQ(main->GetBaseZoom(), c.zoom) << c.width;
        // No frame has run yet, so the camera must start at the base zoom and not move towards it.
        EXPECT_FLOAT_EQ(main->GetCurrentZoom(), c.zoom) << c.width;
        EXPECT_EQ(main->GetScreenSize().width, c.width);
        Close();
        Frames(1);
    }
}

TEST_F(OrvaneMainTest, OnlyTheKitchenRegistersItsWallpaperAndEveryChapterTheRoomTextures)
{
    const char* const roomKeys[] = {"Floor",   "FloorSide", "FloorTop",   "Window",
                                    "Clouds",  "Bricks",    "Background", "Foreground",
                                    "Ceiling", "Hole1",     "Hole2",      "Atlas"};
    for (LevelChapter::ChapterName chapter :
         {LevelChapter::PlayRoom, LevelChapter::LivingRoom, LevelChapter::Kitchen})
    {
        SCOPED_TRACE(chapter);
        WriteChapter(chapter, {{"Room.xml", LevelText(RoomLines())}});
        MakeChapters();
        OrvaneMain* main = Open(0, chapter);
        for (const char* key : roomKeys)
        {
            EXPECT_NE(main->GetTextures()->GetTexture(key), nullptr) << key;
        }
        const bool kitchen = chapter == LevelChapter::Kitchen;
        // Comparing with the flag checks both directions: the texture must be there in the kitchen
        // and must be absent in the other two chapters.
        EXPECT_EQ(main->GetTextures()->GetTexture("ExtraWallPaper") != nullptr, kitchen);
        EXPECT_EQ(main->GetTextures()->GetTexture("ExtraWallPaperDecor") != nullptr, kitchen);
        // Textures made later in the frame get the engine's usual format again.
        EXPECT_EQ(engine::Texture2D::DefaultAlphaPixelFormat(), engine::Texture2D::RGBA8888);
        Close();
        Frames(1);
    }
}

TEST_F(OrvaneMainTest, ALevelTheChapterDoesNotListPlaysAsAnEmptyRoomWithAFiniteCamera)
{
    WriteChapter(LevelChapter::PlayRoom, {{"Room.xml", LevelText(RoomLines())}});
    MakeChapters();
    // The chapter has one level, at index 0, so index 7 is past its end. The screen must still
    // build a level object, just one without contents.
    OrvaneMain* main = Open(7, LevelChapter::PlayRoom);
    ASSERT_NE(main->GetLevel(), nullptr);
    EXPECT_TRUE(main->GetBlocks().empty());
    EXPECT_TRUE(main->GetBowls().empty());
    EXPECT_EQ(main->GetLevel()->GetCeiling(), nullptr);
    // No level file gives a number of shots here; the screen then starts with 100 tails.
    EXPECT_EQ(main->GetGameStats()->GetTails(), 100);
    // Only the fish is in the world.
    EXPECT_EQ(main->GetSimulation()->GetObjects().size(), 1u);
    Frames(120);
    // isfinite rejects infinity as well as NaN. The check comes after 120 frames so that the
    // camera's updates in the empty room are covered, not just its starting values.
    EXPECT_TRUE(std::isfinite(main->GetCamera()->GetZoom()));
    // The far corner of the view is used because its world position depends on the zoom as well as
    // on the camera's offset.
    const engine::Point corner =
        main->GetCamera()->TransformViewToWorld(engine::Point(1024.0f, 768.0f), true);
    EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
    Close();
    Frames(1);
}

// Four blocks and two toys start below zero and must all go in the same frame. The dead blocks at
// 330, 360 and 390 are neighbours, which catches a removal loop that skips the element after the
// one it has just erased.
TEST_F(OrvaneMainTest, BlocksAndToysFallingOutInOneFrameAllLeaveAndTheOthersStay)
{
    // Dying and living objects by turns, several dying ones next to each other in the lists.
    const std::string objects =
        RoomLines() + BlockLine(300, 60, 30, 30, "wood") + BlockLine(330, -30, 30, 30, "wood") +
        BlockLine(360, -30, 30, 30, "stone") + BlockLine(390, -30, 30, 30, "paper") +
        BlockLine(420, 60, 30, 30, "stone") + BlockLine(450, -30, 30, 30, "wood") +
        ToyLine(500, -30) + ToyLine(550, -30, "ball") + ToyLine(600, 60, "car");
    WriteChapter(LevelChapter::PlayRoom, {{"Falling.xml", LevelText(objects)}});
    MakeChapters();
    OrvaneMain* main = Open(0, LevelChapter::PlayRoom);
    // Six blocks are added above; the other three come from RoomLines.
    ASSERT_EQ(main->GetBlocks().size(), 9u);
    ASSERT_EQ(main->GetToys().size(), 3u);
    std::vector<Orvane::Block*> standing;
    // The expected survivors are collected before the first frame, in list order, while the dying
    // blocks are still in the list.
    for (Orvane::Block* block : main->GetBlocks())
    {
        if (block->GetPosition().y > 0.0f)
        {
            standing.push_back(block);
        }
    }
    // The car is the third toy of the file. It is remembered by pointer, since it moves from index
    // 2 to index 0 once the two before it are gone.
    Orvane::Toy* standingToy = main->GetToys()[2];

    Frames(1);

    // Comparing the vectors checks the order too: removal must not shuffle the blocks that stay.
    EXPECT_EQ(main->GetBlocks(), standing);
    ASSERT_EQ(main->GetToys().size(), 1u);
    EXPECT_EQ(main->GetToys()[0], standingToy);
    // Walks the level's list, because the screen's own list has just the survivors by now. A block
    // that is not among them must be dead and out of the simulation.
    for (Orvane::Block* block : main->GetLevel()->GetBlocks())
    {
        const bool kept = std::find(standing.begin(), standing.end(), block) != standing.end();
        EXPECT_EQ(main->GetSimulation()->IsRegistered(block), kept);
        EXPECT_EQ(block->IsDead(), !kept);
    }
    // The two toys that fell out went into the slot machine.
    EXPECT_EQ(main->GetGameStats()->GetSlotMachine()->GetCount(), 2);
    Close();
    Frames(1);
}

// The physics must be repeatable to the last bit: nothing from an earlier run, another level or a
// repeated load may change the course of the shot.
TEST_F(OrvaneMainTest, TheSameShotTakesTheSameCourseAfterRestartsAndOtherLevels)
{
    const std::string objects =
        RoomLines() + BlockLine(520, 90, 40, 120, "wood", false, "20x80") +
        BlockLine(600, 60, 40, 60, "stone", false, "20x40") + BlockLine(680, 50, 40, 40, "paper") +
        BlockLine(560, 180, 200, 30, "wood", false, "20x160") + ToyLine(520, 170) +
        ToyLine(640, 220, "ball") + "  <FishBowl position=\"960,197\" size=\"538,333\"/>\n";
    const std::string other = RoomLines() + BlockLine(400, 45, 80, 30, "glass", false, "40x40");
    // The fifth level of a chapter starts without the hand, so the fish can be aimed at once.
    WriteChapter(LevelChapter::LivingRoom, {{"A.xml", LevelText(other)},
                                            {"B.xml", LevelText(other)},
                                            {"C.xml", LevelText(other)},
                                            {"D.xml", LevelText(other)},
                                            {"Shot.xml", LevelText(objects)}});
    MakeChapters();
    OrvaneMain* main = Open(4, LevelChapter::LivingRoom);

    // Plays one fixed shot in 90 + 30 + 240 = 360 frames and returns the state of the bodies. The
    // frame counts are part of the comparison: runs match only if each gets the same number of
    // steps between the same inputs.
    auto playShot = [&]()
    {
        Frames(90);
        Orvane::Fish* fish = main->GetFish();
        const b2Vec2 start = fish->GetPosition();
        EXPECT_TRUE(fish->BeginAim(start, 3));
        // Worked out once from the resting position, so the target stays put while the fish is
        // being pulled.
        const b2Vec2 pull = start + b2Vec2(-4.0f, -1.5f);
        for (int i = 0; i < 30; ++i)
        {
            fish->Aiming(pull, 3);
            Frames(1);
        }
        EXPECT_TRUE(fish->EndAim(pull, 3));
        Frames(240);
        return BodyStates(main->GetSimulation()->GetWorld());
    };

    const std::vector<float> first = playShot();
    // Guards the comparison below, which would prove nothing on empty or nearly empty lists.
    ASSERT_GT(first.size(), 20u);

    main->LoadLevel(4, true);
    const std::vector<float> afterRestart = playShot();
    // Another level with a glass block runs for 200 frames in between, so that anything it leaves
    // behind would show in the next shot.
    main->LoadLevel(1, false);
    Frames(200);
    main->LoadLevel(4, false);
    const std::vector<float> afterAnother = playShot();
    // Two restarts with no frame between them: the second one unloads a level that has never been
    // stepped.
    main->LoadLevel(4, true);
    main->LoadLevel(4, true);
    const std::vector<float> afterTwoRestarts = playShot();

    for (const std::vector<float>* run : {&afterRestart, &afterAnother, &afterTwoRestarts})
    {
        // Must come before memcmp, which reads first.size() floats from both runs; a shorter run
        // ends the test here.
        ASSERT_EQ(run->size(), first.size());
        // Compares bytes without any tolerance, so even a difference in the last bit of one float
        // fails.
        EXPECT_EQ(std::memcmp(run->data(), first.data(), first.size() * sizeof(float)), 0);
    }
    Close();
    Frames(1);
}

TEST_F(OrvaneMainTest, TutorialLevelsLoadRestartMoveOnAndQuitAHundredTimesWithoutGrowth)
{
    const std::string toys = RoomLines() + ToyLine(500, 60) + ToyLine(560, 60, "ball") +
                             BlockLine(700, 60, 30, 30, "wood") +
                             "  <FishBowl position=\"900,197\" size=\"538,333\"/>\n";
    const std::string rope = RoomLines() +
                             "  <Item position=\"400,600\" size=\"20,150\" type=\"hook\" "
                             "static=\"true\"/>\n"
                             "  <Item position=\"600,600\" size=\"20,150\" type=\"hook\" "
                             "static=\"true\"/>\n"
                             "  <Powerup position=\"350,300\" size=\"40,40\" type=\"fire power\" "
                             "static=\"true\"/>\n" +
                             ToyLine(700, 60) +
                             "  <FishBowl position=\"900,197\" size=\"538,333\"/>\n";
    const std::string plain = LevelText(RoomLines() + BlockLine(400, 60, 30, 30, "stone"));
    WriteChapter(
        LevelChapter::PlayRoom,
        {{"P0.xml", plain}, {"P1.xml", plain}, {"Toys.xml", LevelText(toys)}, {"P3.xml", plain}});
    WriteChapter(LevelChapter::LivingRoom, {{"L0.xml", plain},
                                            {"L1.xml", plain},
                                            {"L2.xml", plain},
                                            {"Rope.xml", LevelText(rope)},
                                            {"L4.xml", plain}});
    MakeChapters();

    // The index must not be the last of its chapter, since the loop also loads the one after it: 2
    // then 3 in the play room, 3 then 4 in the living room.
    struct Lesson
    {
        LevelChapter::ChapterName chapter;
        int index;
    };
    std::vector<int> liveTextures;
    std::vector<int> nodes;
    std::vector<int> bodies;
    std::vector<std::size_t> worldSystems;
    for (int round = 0; round < 100; ++round)
    {
        for (const Lesson lesson :
             {Lesson{LevelChapter::PlayRoom, 2}, Lesson{LevelChapter::LivingRoom, 3}})
        {
            OrvaneMain* main = Open(lesson.index, lesson.chapter);
            Frames(3);
            // A power-up carried into the restart, so one is dropped at the unload.
            main->PowerUpAdd(nullptr, Orvane::PowerUpBlock::PickUpFire, 2);
            main->LoadLevel(lesson.index, true);
            Frames(3);
            // Counted for one of the two lessons only. With both recorded, the first entry would
            // come from the play room and the last from the living room, and the check at the end
            // would compare different levels.
            if (lesson.chapter == LevelChapter::LivingRoom)
            {
                bodies.push_back(main->GetSimulation()->GetWorld()->GetBodyCount());
                nodes.push_back(NodeCount(main));
            }
            main->LoadLevel(lesson.index + 1, false);
            Frames(3);
            Close();
            Frames(1);
            // Whatever the screen followed outlives it: a subscription left behind would call
            // into the freed screen here.
            Orvane::Rendering::TextureManager::FireResume();
            Orvane::LevelManager* levels = Orvane::LevelManager::Instance();
            // Raised by one so that the value really changes on each pass.
            levels->SetThreeStarLevelCount(levels->ThreeStarLevelCount() + 1);
            engine::Director::Shared().InjectKey(engine::KeypadDispatcher::Key::Back);
            engine::Director::Shared().MainLoop(1.0f / 60.0f);
        }
        // Taken at the end of a round with both screens closed, so what the first round loads once
        // and keeps is already in the first entry and does not count as growth.
        liveTextures.push_back(static_cast<int>(engine::Texture2D::LiveTextures().size()));
        worldSystems.push_back(Orvane::Rendering::ParticleManager::Instance()->Systems().size());
        EXPECT_EQ(engine::Director::Shared().SceneCount(), 0u);
    }
    // First and last round are compared: an object left behind once per round would make a
    // difference of 99.
    EXPECT_EQ(liveTextures.front(), liveTextures.back());
    EXPECT_EQ(bodies.front(), bodies.back());
    EXPECT_EQ(nodes.front(), nodes.back());
    EXPECT_EQ(worldSystems.front(), worldSystems.back());
    // The shared world particles are not left on a torn-down render root.
    EXPECT_EQ(Orvane::Rendering::ParticleManager::Instance()->Parent(), nullptr);
}
