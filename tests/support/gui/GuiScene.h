#pragma once

#include "Presentation/GraphicsDevice.h"
#include "Presentation/Gui/GuiRenderer.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A running engine scene wired as the game's scenes wire their GUI: a render root with a texture
// manager, a GUI root shown through a GUI renderer (Show), and a touch layer that calls the frame
// and touch hooks, which Forward points at a GUI root. Touches are injected through the director
// in GUI coordinates (origin bottom-left). Close tears the scene down in the game's order (the
// GUI renderer and root, the textures, the render root, the scene, the director); a fixture that
// has more to undo after that calls it first in its own destructor.
class GuiScene
{
public:
    explicit GuiScene(engine::Size frame);
    ~GuiScene();

    GuiScene(const GuiScene&) = delete;
    GuiScene& operator=(const GuiScene&) = delete;

    // Shows the GUI root through a GUI renderer of the textures; the scene keeps it.
    Orvane::Gui::GuiSystem* Show(
        std::unique_ptr<Orvane::Gui::GuiSystem> shown = std::make_unique<Orvane::Gui::GuiSystem>());
    // Every frame runs the root's update and refresh; began, ended and cancelled touches reach
    // its input.
    void Forward(Orvane::Gui::GuiSystem* shown);

    // Registers the test atlas written as "Atlas.png" and "Coords.xml" under "Atlas" at depth z.
    Orvane::Rendering::Texture* AddAtlas(int z);

    // One frame of the director: queued input, the frame hook, drawing.
    void Frame(float dt = 1.0f / 60.0f);
    void Frames(int n, float dt = 1.0f / 60.0f);

    void Press(int id, engine::Point p);
    void Move(int id, engine::Point p);
    void Release(int id, engine::Point p);
    void Cancel(int id, engine::Point p);
    void Tap(engine::Point p, int id = 0);

    // The render root's batch at depth z, or null.
    engine::SpriteBatchNode* BatchAt(int z) const;
    // The quads one batch drew in the last frame, in drawing order.
    static std::vector<engine::Quad> QuadsFrom(const engine::Node* batch);

    engine::Scene* scene = nullptr;
    Orvane::Rendering::GraphicsDevice* device = nullptr;
    std::unique_ptr<Orvane::Rendering::TextureManager> textures =
        std::make_unique<Orvane::Rendering::TextureManager>();
    std::unique_ptr<Orvane::Gui::GuiSystem> root;
    std::unique_ptr<Orvane::Rendering::GuiRenderer> renderer;
    std::function<void(float)> onFrame;
    std::function<void(const engine::TouchSet&)> onBegan;
    std::function<void(const engine::TouchSet&)> onEnded;
    std::function<void(const engine::TouchSet&)> onCancelled;

protected:
    void Close();

private:
    class ForwardingLayer;

    engine::Point ToView(engine::Point p) const { return engine::Point(p.x, frame.height - p.y); }

    engine::Size frame;
};
