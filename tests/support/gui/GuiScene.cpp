/*
 * Runs a small scene under the shared director and passes its frames and touches on to hooks. An
 * injected touch is turned from GUI to view coordinates, waits in the director until the next
 * frame, reaches the ForwardingLayer and from there the hook that is set. Show has to be called
 * for a GUI root to be drawn and Forward for it to be updated and touched; neither does the
 * other's part.
 */
#include "support/gui/GuiScene.h"

#include "engine/Director.h"
#include "engine/Layer.h"

// Calls the scene's frame and touch hooks that are set.
class GuiScene::ForwardingLayer : public engine::Layer
{
public:
    explicit ForwardingLayer(GuiScene* owner) : owner(owner)
    {
        SetTouchEnabled(true);
        ScheduleUpdate(
            [this](float dt)
            {
                // The hook is looked up on each frame, so it can be set or replaced after the
                // layer is made.
                if (this->owner->onFrame)
                {
                    this->owner->onFrame(dt);
                }
            });
    }
    void TouchesBegan(const engine::TouchSet& touches) override { Call(owner->onBegan, touches); }
    void TouchesEnded(const engine::TouchSet& touches) override { Call(owner->onEnded, touches); }
    void TouchesCancelled(const engine::TouchSet& touches) override
    {
        Call(owner->onCancelled, touches);
    }

private:
    static void Call(const std::function<void(const engine::TouchSet&)>& hook,
                     const engine::TouchSet& touches)
    {
        // Calling an empty std::function would throw, and a test may leave hooks unset.
        if (hook)
        {
            hook(touches);
        }
    }

    // Not owned; the layer must get no frames or touches once the GuiScene is gone.
    GuiScene* owner = nullptr;
};

GuiScene::GuiScene(engine::Size frame) : frame(frame)
{
    engine::Director& director = engine::Director::Shared();
    director.SetFrameSize(frame);
    scene = engine::Scene::Create();
    director.RunWithScene(scene);
    device = new Orvane::Rendering::GraphicsDevice();
    scene->AddChild(device);
    auto* layer = new ForwardingLayer(this);
    scene->AddChild(layer);
    // The scene holds the layer from here on, so the creator's reference is dropped. The device's
    // is kept until Close, because the member goes on using it.
    layer->Release();
}

GuiScene::~GuiScene()
{
    Close();
}

void GuiScene::Close()
{
    // A derived fixture may have closed the scene already, and the destructor calls this again;
    // the null scene makes the second call do nothing.
    if (!scene)
    {
        return;
    }
    // The renderer goes first because it was given plain pointers to the root and the textures.
    renderer.reset();
    root.reset();
    textures.reset();
    device->Release();
    device = nullptr;
    scene->Release();
    scene = nullptr;
    engine::Director::Shared().Reset();
}

Orvane::Gui::GuiSystem* GuiScene::Show(std::unique_ptr<Orvane::Gui::GuiSystem> shown)
{
    root = std::move(shown);
    renderer = std::make_unique<Orvane::Rendering::GuiRenderer>(textures.get());
    renderer->AddRenderable(root.get());
    return root.get();
}

// The hooks keep the plain pointer, so the root must outlive them or be replaced by another
// Forward before the next frame.
void GuiScene::Forward(Orvane::Gui::GuiSystem* shown)
{
    onFrame = [shown](float dt)
    {
        shown->Update(dt);
        shown->InvokeRefresh();
    };
    onBegan = [shown](const engine::TouchSet& t) { shown->InputBegan(t); };
    onEnded = [shown](const engine::TouchSet& t) { shown->InputEnded(t); };
    onCancelled = [shown](const engine::TouchSet& t) { shown->InputCancelled(t); };
}

Orvane::Rendering::Texture* GuiScene::AddAtlas(int z)
{
    auto* atlas = new Orvane::Rendering::Texture(device, "Atlas.png", "Coords.xml", z, false, true);
    textures->AddTexture("Atlas", atlas);
    return atlas;
}

void GuiScene::Frame(float dt)
{
    engine::Director::Shared().MainLoop(dt);
}

void GuiScene::Frames(int n, float dt)
{
    for (int i = 0; i < n; ++i)
    {
        Frame(dt);
    }
}

void GuiScene::Press(int id, engine::Point p)
{
    engine::Director::Shared().InjectTouchBegan(id, ToView(p));
    // A frame of zero length delivers the touch without moving the GUI's time on.
    Frame(0.0f);
}

// Runs no frame of its own: the move waits for the next Frame, Release or Cancel.
void GuiScene::Move(int id, engine::Point p)
{
    engine::Director::Shared().InjectTouchMoved(id, ToView(p));
}

void GuiScene::Release(int id, engine::Point p)
{
    engine::Director::Shared().InjectTouchEnded(id, ToView(p));
    Frame(0.0f);
}

void GuiScene::Cancel(int id, engine::Point p)
{
    engine::Director::Shared().InjectTouchCancelled(id, ToView(p));
    Frame(0.0f);
}

// The press and the release arrive in two separate frames, as the GUI sees them from a finger.
void GuiScene::Tap(engine::Point p, int id)
{
    Press(id, p);
    Release(id, p);
}

engine::SpriteBatchNode* GuiScene::BatchAt(int z) const
{
    for (engine::Node* child : device->Children())
    {
        if (child->ZOrder() == z)
        {
            // The cast is unchecked, so the device's child at this depth has to be a batch. With
            // several at one depth the first is returned.
            return static_cast<engine::SpriteBatchNode*>(child);
        }
    }
    return nullptr;
}

std::vector<engine::Quad> GuiScene::QuadsFrom(const engine::Node* batch)
{
    std::vector<engine::Quad> quads;
    // A batch may be split into several render groups; joining them in list order keeps the
    // drawing order.
    for (const engine::RenderGroup* group :
         engine::Director::Shared().LastRenderList().GroupsFrom(batch))
    {
        quads.insert(quads.end(), group->quads.begin(), group->quads.end());
    }
    return quads;
}
