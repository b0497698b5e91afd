#pragma once

#include "Core/Event.h"
#include "Presentation/AudioEngine.h"
#include "engine/Layer.h"
#include "engine/Point.h"
#include "engine/Size.h"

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
class Fader;
class GuiSystem;
class TextureControl;
} // namespace Gui
namespace Rendering
{
class GraphicsDevice;
class GuiRenderer;
class Texture;
class TextureManager;
} // namespace Rendering
} // namespace Orvane

// The picture story before the first level: four full-screen pictures slide in from the right
// on a fixed 10.2 s timeline with their own music. A tap skips it. Either way it fades to white
// once and then raises Exited once; the owner replaces the intro's scene, which destroys it.
// The intro owns its own copy of the menu atlas and its GUI; at most two pictures hold an
// image at a time.
class IntroMenu : public engine::Layer
{
public:
    struct Image
    {
        Orvane::Gui::TextureControl* control = nullptr;
        engine::Point basePosition;
        engine::Size size;
        std::string fileName;
    };

    // The timeline's length: at this time the intro fades out by itself.
    static constexpr float Duration = 10.2f;

    // The menu atlas argument is not used: the intro loads its own.
    explicit IntroMenu(Orvane::Rendering::Texture* menuAtlas);
    ~IntroMenu() override;

    // A new scene holding the intro; the scene takes the caller's reference.
    static engine::Scene* scene(IntroMenu* intro);

    Orvane::Events::Event<IntroMenu> Exited;

    void Update(float dt);
    void Exit();
    void FadeInComplete(Orvane::Gui::Fader* fader);
    void FaderComplete(Orvane::Gui::Fader* fader);
    void MoveIntro(float x);

    void TouchesBegan(const engine::TouchSet& touches) override;
    void TouchesEnded(const engine::TouchSet& touches) override;
    void TouchesCancelled(const engine::TouchSet& touches) override;

    const std::vector<Image>& GetImages() const { return images; }
    int GetPage() const { return page; }
    float GetElapsed() const { return elapsed; }
    bool IsExiting() const { return exiting; }
    Orvane::Audio::AudioEngine& GetAudio() { return audio; }

private:
    void InitIntro();
    void CreateImage(engine::Point position, engine::Size size, const std::string& file);
    void FadeIn();
    Orvane::Gui::Fader* MakeFader();
    // The pictures of the page shown and of the next one hold their images, the others none.
    void ShowImagesAround(int shown);
    float MusicVolume() const;

    engine::Size screenSize;
    Orvane::Audio::AudioEngine audio;
    Orvane::Rendering::GraphicsDevice* device = nullptr;
    std::unique_ptr<Orvane::Rendering::TextureManager> textureManager;
    std::unique_ptr<Orvane::Rendering::GuiRenderer> guiRenderer;
    std::unique_ptr<Orvane::Gui::GuiSystem> root;
    std::vector<Image> images;
    float elapsed = 0.0f;
    int page = 0;
    float slide = 0.0f;
    Orvane::Gui::Fader* exitFader = nullptr;
    // Set by the first Exit: the intro ends once, whatever comes after.
    bool exiting = false;
    bool musicStarted = false;
};
