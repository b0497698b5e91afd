#pragma once

#include "Presentation/AudioEngine.h"
#include "engine/Layer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Scene;
}

namespace Orvane
{
namespace Gui
{
class ControlEvent;
class GuiFont;
class GuiSystem;
class Label;
} // namespace Gui
namespace Rendering
{
class GraphicsDevice;
class GuiRenderer;
class TextureManager;
} // namespace Rendering
} // namespace Orvane

// The sound test screen: every sound file of the game's assets as a column of names; a tap on
// a name plays that sound once, and the in-game music loops behind them. The screen owns its
// GUI, font and menu atlas; it ages the sound throttle every frame like every scene that plays
// sounds.
class TestSoundEngine : public engine::Layer
{
public:
    // A new scene holding a new sound test screen; the scene owns it.
    static engine::Scene* scene();

    TestSoundEngine();
    ~TestSoundEngine() override;

    void Update(float dt);
    void TouchesBegan(const engine::TouchSet& touches) override;
    void TouchesEnded(const engine::TouchSet& touches) override;
    void TouchesCancelled(const engine::TouchSet& touches) override;
    void SoundClicked(Orvane::Gui::ControlEvent* e);

    // The ".ogg" files of the asset folders, sorted, each once.
    static std::vector<std::string> SoundFiles();

    const std::vector<std::string>& GetSounds() const { return sounds; }
    const std::vector<Orvane::Gui::Label*>& GetLabels() const { return labels; }
    // The id of the last sound started, 0 when it did not play.
    unsigned GetLastPlayed() const { return lastPlayed; }

private:
    std::vector<std::string> sounds;
    Orvane::Audio::AudioEngine audio;
    Orvane::Rendering::GraphicsDevice* device = nullptr;
    std::unique_ptr<Orvane::Rendering::TextureManager> textureManager;
    std::unique_ptr<Orvane::Rendering::GuiRenderer> guiRenderer;
    std::unique_ptr<Orvane::Gui::GuiSystem> root;
    std::unique_ptr<Orvane::Gui::GuiFont> font;
    std::vector<Orvane::Gui::Label*> labels;
    unsigned lastPlayed = 0;
};
