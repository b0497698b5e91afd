/*
 * Lets a test raise one named event and then ask what came of it. Raise() goes through the event
 * manager to the registered handlers, which act on the audio engine, the two particle managers,
 * the camera and the GUI root; Heard(), Started(), MeasureShake() and Flashes() then read these.
 * Each reader reports only what is new since its last call, so reading also clears the way for the
 * next event. The event manager, audio engine and world particle manager are shared by the whole
 * process, so a scene clears them on entry and exit, and two scenes must not live at once.
 */
#pragma once

// What the named-event handler tests share: every handler of the game screen registered with the
// real event manager, over real particle managers (the world's shared one and a GUI one), a
// real camera, game state and GUI root. Every sound and particle file the handlers use is
// written into a fresh asset folder, so plays succeed and each particle file can be told from
// the others by its particle limit. Helpers read what a reaction did: the sound files asked of
// the audio engine (its record of recent plays), the effects started in either manager, the shake
// given to the camera and the flashes made under the GUI root.

#include "Core/EventManager.h"
#include "Core/Random.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Camera.h"
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/ParticleManager.h"
#include "Simulation/Rules/GameStats.h"
#include "WorldView/Handlers/DynamitePowerUpEventHandler.h"
#include "WorldView/Handlers/WorldEventHandlers.h"
#include "engine/ParticleSystemQuad.h"
#include "support/LogRecorder.h"
#include "support/TestAssets.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace handlertest
{

// Every sound file a handler may ask for.
inline const std::vector<std::string>& SoundFiles()
{
    // Built on the first call and shared by later ones. A sound missing from this list gets no
    // file in the asset folder, so a handler that asks for it has nothing to play.
    static const std::vector<std::string> files = {"FishLaunch.ogg",
                                                   "FishHitLight1.ogg",
                                                   "FishHitLight2.ogg",
                                                   "FishHitLight3.ogg",
                                                   "FishHitHeavy1.ogg",
                                                   "FishHitHeavy2.ogg",
                                                   "FishHitHeavy3.ogg",
                                                   "Yahoo.ogg",
                                                   "Yippee.ogg",
                                                   "Whooppie.ogg",
                                                   "rattle1.ogg",
                                                   "rattle2.ogg",
                                                   "rattle3.ogg",
                                                   "rattle4.ogg",
                                                   "rattle5.ogg",
                                                   "FishInBowl.ogg",
                                                   "Cry1.ogg",
                                                   "grin1.ogg",
                                                   "grin2.ogg",
                                                   "grin3.ogg",
                                                   "uhoh1.ogg",
                                                   "uhoh2.ogg",
                                                   "uhoh3.ogg",
                                                   "uhoh4.ogg",
                                                   "uhoh5.ogg",
                                                   "snorr1.ogg",
                                                   "mad1.ogg",
                                                   "mad3.ogg",
                                                   "TailStretch.ogg",
                                                   "MetalBreak1.ogg",
                                                   "MetalBreak2.ogg",
                                                   "MetalBreak3.ogg",
                                                   "MetalDamaged1.ogg",
                                                   "MetalDamaged2.ogg",
                                                   "MetalDamaged3.ogg",
                                                   "WoodBreak1.ogg",
                                                   "WoodBreak2.ogg",
                                                   "WoodBreak3.ogg",
                                                   "WoodDamaged1.ogg",
                                                   "WoodDamaged2.ogg",
                                                   "WoodDamaged3.ogg",
                                                   "PaperBreak1.ogg",
                                                   "PaperBreak2.ogg",
                                                   "PaperBreak3.ogg",
                                                   "PaperDamaged1.ogg",
                                                   "PaperDamaged2.ogg",
                                                   "PaperDamaged3.ogg",
                                                   "Launch.ogg",
                                                   "IceShatter.ogg",
                                                   "Fire1.ogg",
                                                   "Fire2.ogg",
                                                   "Fire3.ogg",
                                                   "Fire4.ogg",
                                                   "BallBreak1.ogg",
                                                   "CarBreak1.ogg",
                                                   "DollBreak1.ogg",
                                                   "DuckBreak1.ogg",
                                                   "HorseBreak1.ogg",
                                                   "SheepBreak1.ogg",
                                                   "TeddyBreak1.ogg",
                                                   "Explosion.ogg",
                                                   "Fuse.ogg",
                                                   "swallow1.ogg",
                                                   "FishFreeze1.ogg",
                                                   "FishFreeze2.ogg",
                                                   "Freeze1.ogg",
                                                   "Freeze2.ogg",
                                                   "Freeze3.ogg",
                                                   "PinHitWall1.ogg",
                                                   "PinHitWall2.ogg",
                                                   "PinHitWall3.ogg",
                                                   "Defuse.ogg",
                                                   "IceCubeInBowl.ogg",
                                                   "PinActivate1.ogg",
                                                   "PinActivate2.ogg",
                                                   "PinActivate3.ogg",
                                                   "pinhook1.ogg",
                                                   "pinhook2.ogg",
                                                   "pinhook3.ogg",
                                                   "pinhook4.ogg",
                                                   "pinhook5.ogg",
                                                   "fireauw1.ogg",
                                                   "fireauw2.ogg",
                                                   "fireauw3.ogg",
                                                   "fireauw4.ogg",
                                                   "pinHit.ogg",
                                                   "FishBowlSplash.ogg",
                                                   "SlotMachineAddSlot.ogg",
                                                   "ComboSmall1.ogg",
                                                   "ComboMedium1.ogg",
                                                   "ComboLarge1.ogg",
                                                   "star.ogg",
                                                   "KD_fanfare_1stjerne_v2.ogg",
                                                   "KD_fanfare_2stjerner_v2.ogg",
                                                   "KD_fanfare_3stjerner_v2.ogg",
                                                   "KD_fanfare_gameover_v2.ogg"};
    return files;
}

// Every particle file a handler may start; a file's particle limit is its place here plus 1.
inline const std::vector<std::string>& ParticleFiles()
{
    // Writer and reader both go by this order, so entries may be moved or added freely. As an
    // example, ice_01.plist is the tenth entry, is written with a limit of 10, and a system with
    // that limit is reported under its name.
    static const std::vector<std::string> files = {"stars_04.plist",
                                                   "wood_01.plist",
                                                   "paper_01.plist",
                                                   "meccano_01.plist",
                                                   "meccano_02.plist",
                                                   "meccano_03.plist",
                                                   "meccano_04.plist",
                                                   "meccano_05.plist",
                                                   "meccano_06.plist",
                                                   "ice_01.plist",
                                                   "ball_01.plist",
                                                   "car_01.plist",
                                                   "doll_01.plist",
                                                   "duck_01.plist",
                                                   "horse_01.plist",
                                                   "sheep_01.plist",
                                                   "teddy_01.plist",
                                                   "xplosion_smoke_02.plist",
                                                   "xplosion_dynamite_01.plist",
                                                   "xplosion_fire_01.plist",
                                                   "fire_explosion_01.plist",
                                                   "snow_explosion_01.plist",
                                                   "water_01.plist",
                                                   "stars_explosion.plist"};
    return files;
}

// One particle system a reaction started.
struct Effect
{
    std::string file;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 0.0f;
    bool gui = false; // in the GUI manager (view units), else in the world's

    // Orders by file, then manager, then x. Height and scale are left out, so two effects that
    // differ only in those count as equivalent; the multiset still keeps both, in the order they
    // were inserted.
    bool operator<(const Effect& other) const
    {
        return file != other.file ? file < other.file
                                  : (gui != other.gui ? gui < other.gui : x < other.x);
    }
};

// A camera shake as measured: strength in world units, duration in seconds; 0, 0 for none.
struct Shake
{
    float strength = 0.0f;
    float duration = 0.0f;
};

class HandlerTestScene
{
public:
    static constexpr float Width = 1024.0f;
    static constexpr float Height = 768.0f;

    explicit HandlerTestScene(engine::Size screen = engine::Size(Width, Height)) : screen(screen)
    {
        for (const std::string& file : SoundFiles())
        {
            // The long ones are stopped by id in the tests; the rest are short.
            const bool held =
                file == "Fuse.ogg" || file == "TailStretch.ogg" || file.rfind("rattle", 0) == 0;
            // Lengths are in seconds. The rfind call with position 0 is a test for the prefix, so
            // rattle1 to rattle5 all get the long version.
            assets.WriteWav(file, held ? 3.0 : 0.05);
        }
        for (std::size_t i = 0; i < ParticleFiles().size(); ++i)
        {
            assets.WriteText(ParticleFiles()[i], Plist(static_cast<int>(i) + 1));
        }
        Orvane::Audio::AudioEngine::SetSoundEnabled(true);
        // Plays left over from an earlier test would otherwise turn up in the first Heard().
        DrainThrottle();
        ClearWorldManager();
        gui = new Orvane::Rendering::ParticleManager();
        stats.Reset(3, nullptr, nullptr);
        Orvane::DynamitePowerUpEventHandler::ScreenSize = screen;
        Orvane::DynamitePowerUpEventHandler::GuiParent = &guiRoot;
        // Registered last, when the files, both managers, the stats and the static settings are
        // ready. The handlers are given the addresses of members, so from here on the scene must
        // stay where it is.
        Orvane::WorldEventHandlers::Register(nullptr, world, gui, &camera, &stats, screen);
    }

    ~HandlerTestScene()
    {
        // The handlers go first, while the camera, the stats and the GUI manager they were given
        // still exist. An event raised during the rest of the teardown then cannot reach them.
        Orvane::WorldEventHandlers::Unregister();
        Orvane::DynamitePowerUpEventHandler::ScreenSize = engine::Size();
        ClearWorldManager();
        gui->Release();
        DrainThrottle();
    }

    // A copy would release the same GUI manager a second time, and the handlers would still point
    // at the members of the original.
    HandlerTestScene(const HandlerTestScene&) = delete;
    HandlerTestScene& operator=(const HandlerTestScene&) = delete;

    // Moves the audio engine's clock on by 10 s in one step, long enough for its record of recent
    // plays to run empty.
    static void DrainThrottle() { Orvane::Audio::AudioEngine::Update(10.0f); }

    static void Raise(const char* type, void* object, const char* event, void* data = nullptr)
    {
        Orvane::Utils::EventManager::Instance()->Invoke(type, object, event, data);
    }

    // The sound files asked of the audio engine since the last call, in order; the throttle is
    // drained.
    std::vector<std::string> Heard()
    {
        // The names are copied out first, because draining empties the record they come from.
        std::vector<std::string> heard;
        for (const Orvane::Audio::AudioEngine::SoundInstance& entry :
             Orvane::Audio::AudioEngine::RecentSounds())
        {
            heard.push_back(entry.file);
        }
        DrainThrottle();
        return heard;
    }

    // The effects started since the last call, in both managers.
    std::multiset<Effect> Started()
    {
        std::multiset<Effect> started;
        // Each manager has its own mark of how far it was read, so an effect in one cannot hide a
        // new effect in the other.
        Collect(world, false, worldSeen, started);
        Collect(gui, true, guiSeen, started);
        return started;
    }

    // Measures the shake asked of the camera since it was last measured, and ends it. The
    // camera's own random offsets are foreseen from the random sequence.
    Shake MeasureShake()
    {
        camera.SetSmoothFactors(1.0f, 1.0f);
        // With no time passed the shake has not faded yet, so this first reading is its full
        // strength.
        const float first = Offset(0.0f);
        Shake shake;
        // No offset means no shake was asked for. Leaving here also avoids dividing by zero
        // further down.
        if (first == 0.0f)
        {
            return shake;
        }
        shake.strength = first;
        Offset(Probe);
        const float later = Offset(Probe);
        // Assumes that the shake fades in a straight line and that the second probe reading shows
        // the fading of one probe step: later = strength * (1 - 0.25 / duration), solved for the
        // duration. With a strength of 0.8 and a later reading of 0.4 this gives 0.25 / 0.5 = 0.5
        // s.
        shake.duration = Probe / (1.0f - later / shake.strength);
        // Without this the rest of the same shake would be measured again by the next call.
        camera.Reset();
        return shake;
    }

    // The full-screen flashes made under the GUI root since the last call; they are deleted.
    int Flashes(std::string* design = nullptr, engine::Size* size = nullptr)
    {
        int count = 0;
        // Takes the first child each time until none are left. This relies on a deleted control
        // leaving its parent's list, or the loop would meet the same child again. Children that
        // are not faders are deleted too, but not counted.
        while (guiRoot.ChildrenCount() > 0)
        {
            Orvane::Gui::Control* child = guiRoot.GetChild(0);
            if (auto* fader = dynamic_cast<Orvane::Gui::Fader*>(child))
            {
                ++count;
                // Both outputs are optional. With several flashes they hold the values of the last
                // one, and with none they are left as the caller set them.
                if (design != nullptr)
                {
                    *design = fader->GetDesign();
                }
                if (size != nullptr)
                {
                    *size = fader->GetSize();
                }
            }
            delete child;
        }
        return count;
    }

    // Holds the handlers' log lines (debug lines included) instead of printing them.
    LogRecorder log;
    TestAssets assets;
    engine::Size screen;
    // The shared instance is only borrowed: the scene empties it but does not release it, unlike
    // the GUI manager, which the scene creates and releases itself.
    Orvane::Rendering::ParticleManager* world = Orvane::Rendering::ParticleManager::Instance();
    Orvane::Rendering::ParticleManager* gui = nullptr;
    Orvane::Rendering::Camera camera{engine::Point(Width, Height)};
    Orvane::GameStats stats;
    Orvane::Gui::Control guiRoot;

private:
    // Seconds per step when measuring a shake. The estimate needs a shake that lasts longer than
    // this, so that something is left to read after one step.
    static constexpr float Probe = 0.25f;

    // The smallest description the tests need. Only the particle limit differs between files, and
    // it survives loading, so Collect() can turn it back into a name.
    static std::string Plist(int maxParticles)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>duration</key><real>0.5</real><key>emissionRate</key><real>10</real>"
               "<key>maxParticles</key><integer>" +
               std::to_string(maxParticles) + "</integer><key>life</key><real>0.5</real>" +
               "</dict></plist>";
    }

    void ClearWorldManager()
    {
        // Walks over a copy of the list, since removing a system changes the manager's own list
        // during the loop.
        for (engine::ParticleSystemQuad* system :
             std::vector<engine::ParticleSystemQuad*>(world->Systems()))
        {
            world->RemoveParticleSystem(system);
        }
        // The list is empty now, so the reading mark has to go back to the start with it.
        worldSeen = 0;
    }

    static void Collect(Orvane::Rendering::ParticleManager* manager, bool isGui, std::size_t& seen,
                        std::multiset<Effect>& started)
    {
        const std::vector<engine::ParticleSystemQuad*>& systems = manager->Systems();
        // The mark is a count and not a set of known systems, so this holds as long as systems are
        // only added at the end between two calls. If one were removed, the later ones would move
        // down and a new one could fall below the mark.
        for (std::size_t i = seen; i < systems.size(); ++i)
        {
            Effect effect;
            const int index = systems[i]->Description().maxParticles - 1;
            // A limit of 10 gives index 9 and so ice_01.plist. A limit outside the list is
            // reported as "?", so an unknown effect still shows up in the result and makes a
            // comparison fail.
            effect.file = index >= 0 && index < static_cast<int>(ParticleFiles().size())
                              ? ParticleFiles()[static_cast<std::size_t>(index)]
                              : "?";
            effect.x = systems[i]->Position().x;
            effect.y = systems[i]->Position().y;
            effect.scale = systems[i]->Scale();
            effect.gui = isGui;
            started.insert(effect);
        }
        seen = systems.size();
    }

    // One camera update of dt from a view at rest at the origin: the shake's amplitude divided
    // by the random factor it was drawn with.
    float Offset(float dt)
    {
        const long seed = 1234;
        // Seeding twice with the same value makes the camera draw the very number already read
        // into r1. This only works if Random::Fraction() takes its values from the generator that
        // srand48 seeds, and if the camera's first draw in Update() is the one for the x offset.
        srand48(seed);
        const float r1 = Orvane::Utils::Random::Fraction();
        srand48(seed);
        camera.Update(dt);
        // World origin in view units: minus the current position times the zoom.
        const float shown = -camera.TransformPoint(engine::Point(0.0f, 0.0f)).x / camera.GetZoom();
        // The camera's random factor runs from -1 to 1. With r1 = 0.75 it is 0.5, so a shown
        // offset of 0.1 means an amplitude of 0.2. The fixed seed gives the same divisor on each
        // call, which makes readings comparable.
        return shown / (2.0f * r1 - 1.0f);
    }

    std::size_t worldSeen = 0;
    // Needs no reset, because the GUI manager is created new and empty with each scene.
    std::size_t guiSeen = 0;
};

} // namespace handlertest
