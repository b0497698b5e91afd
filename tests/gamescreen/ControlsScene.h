#pragma once

// The touch controls on a running engine scene, wired as the game screen wires them: the real
// player's fish resting on a floor in a real world, a real camera showing it at zoom 30, the
// game state with tails, the zoom-out, and the controls as a child of a GUI root that a touch
// layer feeds with began, ended and cancelled touches. Every frame the GUI updates first (the
// controls poll the fingers), then the world steps. Points are view points (origin bottom-left).

#include "GameScreen/GameControls.h"
#include "GameScreen/LevelZoomer.h"
#include "Presentation/Camera.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Simulation/Rules/GameStats.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include "simulation/FishTestWorld.h"

#include <memory>
#include <string>
#include <vector>

class ControlsScene
{
public:
    static constexpr float Width = 1024.0f;
    static constexpr float Height = 768.0f;
    static constexpr float Zoom = 30.0f;

    ControlsScene()
    {
        world.Settle();
        camera.SetZoomLimits(1.0f, Zoom);
        camera.SetZoom(Zoom);
        camera.ResetSmoothness();
        const b2Vec2 fish = world.fish.GetPosition();
        camera.Center(engine::Point(fish.x, fish.y));
        camera.ResetSmoothness();
        camera.SetAllowedToScroll(true);
        stats.SetTails(3);

        controls = new Orvane::GameControls(&world.fish, &camera, &stats,
                                            engine::Size(Width, Height), &zoomer);
        controls->SetMaxZoom(Zoom);
        controls->SetMinZoom(5.0f);
        controls->SetZoom(Zoom);
        controls->SetParent(root.get());
        Record(controls->PullStarted, "PullStarted");
        Record(controls->PullEnded, "PullEnded");
        Record(controls->PinchStarted, "PinchStarted");
        Record(controls->PinchEnded, "PinchEnded");
        Record(controls->CameraStarted, "CameraStarted");
        Record(controls->ZoomChanged, "ZoomChanged");

        engine::Director& director = engine::Director::Shared();
        director.SetFrameSize(engine::Size(Width, Height));
        scene = engine::Scene::Create();
        director.RunWithScene(scene);
        auto* layer = new ForwardingLayer(this);
        scene->AddChild(layer);
        layer->Release();
    }

    ~ControlsScene()
    {
        scene->Release();
        engine::Director::Shared().Reset();
        root.reset();
    }

    ControlsScene(const ControlsScene&) = delete;
    ControlsScene& operator=(const ControlsScene&) = delete;

    void Frame() { engine::Director::Shared().MainLoop(FrameTime); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Frame();
        }
    }
    void Press(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchBegan(id, ToView(p));
        Frame();
    }
    void Move(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchMoved(id, ToView(p));
        Frame();
    }
    void Release(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchEnded(id, ToView(p));
        Frame();
    }
    void Cancel(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchCancelled(id, ToView(p));
        Frame();
    }

    // Where the fish is on the screen, and a point well away from it.
    engine::Point FishOnScreen() const
    {
        const b2Vec2 fish = world.fish.GetPosition();
        return camera.TransformPoint(engine::Point(fish.x, fish.y));
    }
    engine::Point Away() const { return FishOnScreen() + engine::Point(300.0f, 250.0f); }
    // The world point at the middle of the screen.
    engine::Point ViewCentre() const
    {
        return camera.TransformViewToWorld(engine::Point(Width / 2, Height / 2), true);
    }

    FishTestWorld world;
    Orvane::Rendering::Camera camera{engine::Point(Width, Height)};
    Orvane::GameStats stats;
    Orvane::LevelZoomer zoomer;
    std::unique_ptr<Orvane::Gui::GuiSystem> root = std::make_unique<Orvane::Gui::GuiSystem>();
    Orvane::GameControls* controls = nullptr;
    engine::Scene* scene = nullptr;
    std::vector<std::string> events;

private:
    class ForwardingLayer : public engine::Layer
    {
    public:
        explicit ForwardingLayer(ControlsScene* owner) : owner(owner)
        {
            SetTouchEnabled(true);
            ScheduleUpdate(
                [this](float dt)
                {
                    this->owner->root->Update(dt);
                    this->owner->world.Frame();
                });
        }
        void TouchesBegan(const engine::TouchSet& t) override { owner->root->InputBegan(t); }
        void TouchesEnded(const engine::TouchSet& t) override { owner->root->InputEnded(t); }
        void TouchesCancelled(const engine::TouchSet& t) override
        {
            owner->root->InputCancelled(t);
        }

    private:
        ControlsScene* owner = nullptr;
    };

    // Writes the event's name into events whenever it is raised.
    class Recorder
    {
    public:
        Recorder(std::vector<std::string>* events, std::string name)
            : events(events), name(std::move(name))
        {
        }
        void Raised(Orvane::GameControls*) { events->push_back(name); }

    private:
        std::vector<std::string>* events = nullptr;
        std::string name;
    };

    void Record(Orvane::Events::Event<Orvane::GameControls>& event, const std::string& name)
    {
        recorders.push_back(std::make_unique<Recorder>(&events, name));
        event.Hook(recorders.back().get(), &Recorder::Raised);
    }

    static engine::Point ToView(engine::Point p) { return engine::Point(p.x, Height - p.y); }

    std::vector<std::unique_ptr<Recorder>> recorders;
};
