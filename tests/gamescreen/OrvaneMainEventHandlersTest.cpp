/*
 * Opens a real game screen, raises named events by hand and watches for their effects: sounds
 * asked for, particle systems added and flashes placed in the menu. The first test does so while
 * the screen is open, the second after it has closed, when the same kinds of event must change
 * nothing. The audio engine, particle manager and event manager are shared by the whole process,
 * so the tests drain the sound list first and compare effect counts with an earlier reading
 * instead of with zero.
 */
#include "Core/EventManager.h"
#include "GameScreen/Menus/InGameMenu.h"
#include "GameScreenScene.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/ParticleManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/Rules/SlotMachine.h"
#include "WorldView/Handlers/DynamitePowerUpEventHandler.h"
#include "engine/ParticleSystemQuad.h"

#include <set>
#include <string>
#include <vector>

using Orvane::DynamitePowerUpEventHandler;
using Orvane::LevelChapter;
using Orvane::OrvaneMain;
using Orvane::Audio::AudioEngine;

namespace
{

// The named events a game screen's world and menus raise, heard by the handlers the screen
// registered, and by nobody once it is gone.
class OrvaneMainEventHandlersTest : public GameScreenScene
{
protected:
    OrvaneMainEventHandlersTest()
    {
        // A short wood effect of five particles, written to the asset folder so that breaking the
        // wood block can add a particle system.
        assets.Write("wood_01.plist",
                     "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>"
                     "<key>duration</key><real>0.5</real><key>emissionRate</key><real>10</real>"
                     "<key>maxParticles</key><integer>5</integer><key>life</key><real>0.5</real>"
                     "</dict></plist>");
        // The wood block is written after the room's own lines, which makes it the last of the
        // screen's four blocks. The first test relies on that when it takes the back of the list.
        WriteChapter(LevelChapter::PlayRoom,
                     {{"Room.xml", LevelText(RoomLines() + BlockLine(600, 200, 40, 40, "wood"))}});
        MakeChapters();
        // A long step lets the sounds left over from an earlier test expire, as the list outlives
        // the fixture.
        AudioEngine::Update(10.0f);
    }

    ~OrvaneMainEventHandlersTest() override { AudioEngine::Update(10.0f); }

    // The files the audio engine was asked for since the last call (played or not: the test's
    // asset folder has no sounds).
    static std::vector<std::string> Heard()
    {
        std::vector<std::string> heard;
        for (const AudioEngine::SoundInstance& entry : AudioEngine::RecentSounds())
        {
            heard.push_back(entry.file);
        }
        // Empties the list, so the names have to be copied out before. A call whose result is
        // ignored serves to drop whatever was heard so far.
        AudioEngine::Update(10.0f);
        return heard;
    }

    // The full-screen flashes under the control.
    static std::set<Orvane::Gui::Fader*> Flashes(const Orvane::Gui::Control* parent)
    {
        std::set<Orvane::Gui::Fader*> flashes;
        for (int i = 0; i < parent->ChildrenCount(); ++i)
        {
            auto* fader = dynamic_cast<Orvane::Gui::Fader*>(parent->GetChild(i));
            // A flash is known by its design, its width of 1.2 screens and by still fading.
            // Comparing the width exactly works because multiplying by 1024, a power of two, adds
            // no rounding.
            if (fader != nullptr && fader->GetDesign() == "UI/rect" &&
                fader->GetSize().width == 1.2f * 1024.0f && fader->IsFading())
            {
                flashes.insert(fader);
            }
        }
        return flashes;
    }

    // Remembers that the fade ended. The flash removes itself at that point, so it cannot be asked
    // afterwards.
    struct FadeWatcher
    {
        void Completed(Orvane::Gui::Fader*) { completed = true; }
        bool completed = false;
    };

    static std::size_t WorldEffects()
    {
        return Orvane::Rendering::ParticleManager::Instance()->Systems().size();
    }

    static void Raise(const char* type, void* object, const char* event)
    {
        Orvane::Utils::EventManager::Instance()->Invoke(type, object, event);
    }
};

TEST_F(OrvaneMainEventHandlersTest, TheScreensHandlersHearItsWorldAndFlashOverItsMenu)
{
    OrvaneMain* main = Open(0, LevelChapter::PlayRoom);
    EXPECT_EQ(DynamitePowerUpEventHandler::ScreenSize.width, 1024.0f);
    EXPECT_EQ(DynamitePowerUpEventHandler::ScreenSize.height, 768.0f);
    EXPECT_EQ(DynamitePowerUpEventHandler::GuiParent, main->GetInGameMenu()->GetTextParent());
    ASSERT_EQ(main->GetBlocks().size(), 4u);
    Orvane::Block* wood = main->GetBlocks().back();
    ASSERT_EQ(wood->GetType(), Orvane::BlockWood);
    // Drops the sounds made while the screen opened, so that the next reading holds those of the
    // broken block alone.
    Heard();

    const std::size_t effects = WorldEffects();
    Raise("Block", wood, "Destroyed");
    const std::vector<std::string> heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "Launch.ogg");
    // Searching backwards from position 0 can only match at the very start, so this accepts any
    // file name that begins with WoodBreak.
    EXPECT_EQ(heard[1].rfind("WoodBreak", 0), 0u) << heard[1];
    EXPECT_EQ(WorldEffects(), effects + 1);

    Orvane::Gui::Control* textParent = main->GetInGameMenu()->GetTextParent();
    // Flashes already running are noted first, and only those that appear after the explosion are
    // counted.
    const std::set<Orvane::Gui::Fader*> before = Flashes(textParent);
    Orvane::DynamitePowerUp dynamite(nullptr);
    dynamite.Activate(main->GetFish());
    Raise("Dynamite", &dynamite, "Explode");
    std::vector<Orvane::Gui::Fader*> made;
    for (Orvane::Gui::Fader* flash : Flashes(textParent))
    {
        if (before.count(flash) == 0)
        {
            made.push_back(flash);
        }
    }
    ASSERT_EQ(made.size(), 1u);
    FadeWatcher watcher;
    made[0]->FadeCompleted.Hook(&watcher, &FadeWatcher::Completed);
    // The flash fades within 0.3 s and removes itself.
    Frames(30);
    EXPECT_TRUE(watcher.completed);
    // The power-up is a local that outlives the screen, so it lets go of the fish while the fish
    // still exists.
    dynamite.Deactivate(false);
    Close();
    Frames(1);
}

TEST_F(OrvaneMainEventHandlersTest, EventsAfterTheScreenIsGoneReachNobody)
{
    Open(0, LevelChapter::PlayRoom);
    Close();
    Frames(1);
    EXPECT_EQ(DynamitePowerUpEventHandler::GuiParent, nullptr);
    Heard();

    // Real objects stand in for those of the closed screen, so a handler that was still registered
    // would have something valid to work on and would show itself by a sound or an effect.
    Orvane::Fish fish(b2Vec2(10.0f, 10.0f), 1.3f);
    Orvane::Block block(b2Vec2(5.0f, 5.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Orvane::BlockWood,
                        Orvane::Shape20x20);
    Orvane::DynamitePowerUp dynamite(nullptr);
    dynamite.Activate(&fish);
    Orvane::FireCracker cracker;
    Orvane::SlotMachine machine;
    int stars = 3;
    engine::Point point(100.0f, 100.0f);
    const std::size_t effects = WorldEffects();
    // Each would reach the camera, a particle manager or the menu of the screen that left.
    Raise("Fish", &fish, "HitHeavy");
    Raise("Block", &block, "Destroyed");
    Raise("Dynamite", &dynamite, "Explode");
    Raise("Item", &cracker, "Explode");
    Raise("SlotMachine", &machine, "Cashout");
    // These events carry data, an int for the star count and a point for the others, so they go to
    // the manager directly instead of through Raise.
    Orvane::Utils::EventManager::Instance()->Invoke("LevelComplete", nullptr, "LevelComplete",
                                                    &stars);
    Orvane::Utils::EventManager::Instance()->Invoke("LevelComplete", nullptr, "StarComplete",
                                                    &point);
    Orvane::Utils::EventManager::Instance()->Invoke("MultiplierAnimation", nullptr, "FinalScore",
                                                    &point);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(WorldEffects(), effects);
}

} // namespace
