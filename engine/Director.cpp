/*
 * Queues input and scene requests and works them off at set points of a frame. Injected events
 * wait in input_ until ProcessInput takes them, and scene requests go through RequestChange into
 * pending_, which ApplySceneChanges drains at once or, during a frame, after drawing. The update
 * and touch walks gather retained nodes first and check each again before its turn, so callbacks
 * may alter the tree. Entries of pending_, scenes_ and touches_ each hold one reference, which is
 * released or handed on when the entry leaves.
 */
#include "engine/Director.h"

#include "engine/GlView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/backend/NullBackend.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"

#include <cmath>
#include <functional>

namespace engine
{

namespace
{

// Every node of the subtree in drawing order, each retained; the caller releases them.
template <class Wanted>
void CollectRetained(Node* node, const Wanted& wanted, std::vector<Node*>& out)
{
    // The filter decides about this node alone; children are searched even when it is refused, so
    // a layer below a plain node is still found.
    if (wanted(node))
    {
        node->Retain();
        out.push_back(node);
    }
    for (Node* child : node->Children())
    {
        CollectRetained(child, wanted, out);
    }
}

void ReleaseAll(std::vector<Node*>& nodes)
{
    for (Node* node : nodes)
    {
        node->Release();
    }
    nodes.clear();
}

} // namespace

Director& Director::Shared()
{
    static Director director;
    return director;
}

// backend_ is never null from here on: SetBackend and Reset also fall back to a NullBackend, so
// its users dereference it without a check.
Director::Director() : backend_(std::make_unique<NullBackend>()) {}

Director::~Director()
{
    Reset();
}

void Director::SetOpenGLView(GlView* view)
{
    view_ = view;
    // A null view leaves the last frame size and scale in place, so WinSize does not change.
    if (view_ != nullptr)
    {
        SetFrameSize(view_->FrameSize(), contentScale_);
    }
}

void Director::SetFrameSize(const Size& pixels, float contentScaleFactor)
{
    framePixels_ = pixels;
    // WinSize divides by this, so zero, negative and NaN factors become 1 (NaN fails the
    // comparison too).
    contentScale_ = contentScaleFactor > 0.0f ? contentScaleFactor : 1.0f;
}

Size Director::WinSize() const
{
    // A frame of 960 x 640 pixels at scale 2 gives 480 x 320 points.
    return Size(framePixels_.width / contentScale_, framePixels_.height / contentScale_);
}

Point Director::ConvertToGL(const Point& viewPoint) const
{
    // In a window 320 points high, a view y of 20 becomes a GL y of 300.
    return Point(viewPoint.x, WinSize().height - viewPoint.y);
}

void Director::SetGLDefaultValues()
{
    RenderSettings settings;
    settings.depthTest = depthTest_;
    settings.alphaBlending = alphaBlending_;
    settings.clearColor = clearColor_;
    settings.viewSize = WinSize();
    settings.viewportPixels = framePixels_;
    backend_->ApplyDefaults(settings);
}

void Director::SetBackend(std::unique_ptr<RenderBackend> backend)
{
    // The previous backend is destroyed by the assignment, so a reference from Backend() must not
    // be kept across this call.
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void Director::RunWithScene(Scene* scene)
{
    RequestChange(SceneChange::Run, scene);
}

void Director::PushScene(Scene* scene)
{
    RequestChange(SceneChange::Push, scene);
}

void Director::ReplaceScene(Scene* scene)
{
    RequestChange(SceneChange::Replace, scene);
}

void Director::PopScene()
{
    RequestChange(SceneChange::Pop, nullptr);
}

Scene* Director::RunningScene() const
{
    return scenes_.empty() ? nullptr : scenes_.back();
}

void Director::RequestChange(SceneChange change, Scene* scene)
{
    if (change != SceneChange::Pop && scene == nullptr)
    {
        Log::Print(Log::Warn, "engine", "Scene change without a scene ignored");
        return;
    }
    if (scene != nullptr)
    {
        // Keeps the scene alive while it waits; the same reference later moves into scenes_
        // without a second Retain.
        scene->Retain();
    }
    pending_.push_back({change, scene});
    if (!inFrame_)
    {
        ApplySceneChanges();
    }
}

void Director::ApplySceneChanges()
{
    // Reached when a handler run by the loop below requests a change: the request is already in
    // pending_, and the outer loop picks it up.
    if (applyingChanges_)
    {
        return;
    }
    applyingChanges_ = true;
    // Replaced and popped scenes keep their reference here until the end, so before is still valid
    // when its touches are cancelled.
    std::vector<Scene*> leaving;
    while (!pending_.empty())
    {
        Scene* before = RunningScene();
        // The whole batch is applied before anyone is told. Pushing A and then B in one frame
        // notifies B only, and a push followed by a pop leaves the running scene as it was, with
        // no cancel and no notification.
        while (!pending_.empty())
        {
            const PendingChange next = pending_.front();
            pending_.pop_front();
            switch (next.change)
            {
            case SceneChange::Run:
            case SceneChange::Push:
                scenes_.push_back(next.scene);
                break;
            case SceneChange::Replace:
                if (!scenes_.empty())
                {
                    leaving.push_back(scenes_.back());
                    scenes_.back() = next.scene;
                }
                else
                {
                    scenes_.push_back(next.scene);
                }
                break;
            case SceneChange::Pop:
                if (scenes_.empty())
                {
                    Log::Print(Log::Warn, "engine", "Pop with no scene ignored");
                    break;
                }
                leaving.push_back(scenes_.back());
                scenes_.pop_back();
                if (scenes_.empty())
                {
                    Log::Print(Log::Info, "engine", "Last scene popped; nothing is running");
                }
                break;
            }
        }
        Scene* after = RunningScene();
        if (after != before)
        {
            CancelHeldTouches(before);
            if (after != nullptr)
            {
                // May request further changes, which this loop then applies.
                after->NotifySceneEntered();
            }
        }
    }
    // Cleared before the releases, so that a change requested while a scene is being destroyed
    // starts a pass of its own instead of staying in pending_.
    applyingChanges_ = false;
    for (Scene* scene : leaving)
    {
        scene->Release();
    }
}

void Director::MainLoop(float dt)
{
    if (!std::isfinite(dt) || dt < 0.0f)
    {
        dt = 0.0f;
    }
    inFrame_ = true;
    ProcessInput();
    if (!paused_)
    {
        RunScheduledUpdates(dt);
    }
    DrawScene();
    // Cleared before the scene changes, so an entering scene sees IsInFrame() false and a
    // FrameCount() that includes this frame.
    inFrame_ = false;
    ++frames_;
    ApplySceneChanges();
    // Comes last so that defaults changed by a scene entering or leaving just above are written as
    // well.
    UserDefaults::FlushShared();
}

void Director::Pause()
{
    paused_ = true;
    UserDefaults::FlushShared();
}

bool Director::IsInRunningScene(const Node* node) const
{
    return IsInScene(node, RunningScene());
}

bool Director::IsInScene(const Node* node, const Scene* scene)
{
    // Climbs the parent links, so a detached node runs out at null before it meets the scene. A
    // null scene matches nothing, because n is not null inside the loop.
    for (const Node* n = node; n != nullptr; n = n->Parent())
    {
        if (n == scene)
        {
            return true;
        }
    }
    return false;
}

void Director::RunScheduledUpdates(float dt)
{
    Scene* running = RunningScene();
    if (running == nullptr)
    {
        return;
    }
    std::vector<Node*> nodes;
    // A node not scheduled at this moment waits for the next frame, even if a callback schedules
    // it during the walk.
    CollectRetained(
        running, [](Node* n) { return n->IsUpdateScheduled(); }, nodes);
    // A callback may remove or unschedule nodes further on: check each before its turn.
    for (Node* node : nodes)
    {
        if (node->IsUpdateScheduled() && IsInRunningScene(node))
        {
            node->RunUpdate(dt);
        }
    }
    ReleaseAll(nodes);
}

void Director::DrawScene()
{
    // Clearing and rendering happen without a running scene too, so the backend still gets its
    // frame.
    renderList_.Clear(alphaBlending_);
    if (Scene* running = RunningScene())
    {
        running->Visit(renderList_);
    }
    RenderSettings settings;
    settings.viewSize = WinSize();
    settings.viewportPixels = framePixels_;
    settings.clearColor = clearColor_;
    settings.depthTest = depthTest_;
    settings.alphaBlending = alphaBlending_;
    backend_->Render(renderList_, settings);
}

void Director::InjectTouchBegan(int id, const Point& viewPoint)
{
    // The key is only a filler here; ProcessInput reads it for InputType::Key alone.
    input_.push_back({InputType::Began, id, viewPoint, KeypadDispatcher::Key::Back});
}

void Director::InjectTouchMoved(int id, const Point& viewPoint)
{
    input_.push_back({InputType::Moved, id, viewPoint, KeypadDispatcher::Key::Back});
}

void Director::InjectTouchEnded(int id, const Point& viewPoint)
{
    input_.push_back({InputType::Ended, id, viewPoint, KeypadDispatcher::Key::Back});
}

void Director::InjectTouchCancelled(int id, const Point& viewPoint)
{
    input_.push_back({InputType::Cancelled, id, viewPoint, KeypadDispatcher::Key::Back});
}

void Director::InjectKey(KeypadDispatcher::Key key)
{
    input_.push_back({InputType::Key, 0, Point(), key});
}

Touch* Director::ActiveTouch(int id) const
{
    auto found = touches_.find(id);
    return found != touches_.end() ? found->second : nullptr;
}

void Director::ProcessInput()
{
    // Input injected by a handler waits for the next frame.
    std::vector<InputEvent> events;
    // Looping over input_ itself would break when a handler injects an event, since push_back may
    // reallocate the vector.
    events.swap(input_);
    for (const InputEvent& event : events)
    {
        if (event.type == InputType::Key)
        {
            keypad_.Dispatch(event.key);
        }
        else
        {
            HandleTouch(event);
        }
    }
}

void Director::HandleTouch(const InputEvent& event)
{
    const Point glPoint = ConvertToGL(event.point);
    auto found = touches_.find(event.id);
    if (event.type == InputType::Began)
    {
        if (found != touches_.end())
        {
            // A new press on an id still down: the platform lost the old one's end.
            Touch* stale = found->second;
            // Erased before delivery, so ActiveTouch no longer reports the old touch to the
            // handlers; its reference is released after they ran.
            touches_.erase(found);
            DeliverTouches(InputType::Cancelled, stale, RunningScene());
            stale->Release();
        }
        Touch* touch = Touch::Create(event.id, event.point, glPoint);
        // No Retain here: the map takes over the reference that comes with Create. The entry is
        // made even when no scene is running.
        touches_[event.id] = touch;
        DeliverTouches(InputType::Began, touch, RunningScene());
        return;
    }
    // Also stops the later moves and end of touches that CancelHeldTouches has taken out of the
    // map.
    if (found == touches_.end())
    {
        return;
    }
    Touch* touch = found->second;
    if (touch->LocationInView() != event.point)
    {
        touch->MoveTo(event.point, glPoint);
    }
    if (event.type == InputType::Moved)
    {
        DeliverTouches(InputType::Moved, touch, RunningScene());
        return;
    }
    // The pointer was copied out first, as erase invalidates found. During the end or cancel
    // handlers ActiveTouch(id) is already null.
    touches_.erase(found);
    DeliverTouches(event.type, touch, RunningScene());
    touch->Release();
}

void Director::CancelHeldTouches(Scene* scene)
{
    // Every touch down began on the scene that was running until now (a switch forgets them
    // all), so that scene alone hears of their end.
    std::map<int, Touch*> held;
    // Emptied before the handlers run, so none of these touches is active any more while they are
    // being cancelled.
    held.swap(touches_);
    for (auto& entry : held)
    {
        // With no scene running before, the touches were never delivered to anyone and are just
        // released.
        if (scene != nullptr)
        {
            DeliverTouches(InputType::Cancelled, entry.second, scene);
        }
        entry.second->Release();
    }
}

void Director::DeliverTouches(InputType type, Touch* touch, Scene* scene)
{
    if (scene == nullptr)
    {
        return;
    }
    std::vector<Node*> layers;
    CollectRetained(
        scene,
        [](Node* n)
        {
            // This check is what makes the static_cast in the loop below valid.
            auto* layer = dynamic_cast<Layer*>(n);
            return layer != nullptr && layer->IsTouchEnabled();
        },
        layers);
    // Holds the touch across the handlers whatever happens to touches_ meanwhile; Reset, for one,
    // releases its entries.
    touch->Retain();
    // The set holds this one touch even when several fingers are down.
    const TouchSet touches{touch};
    for (Node* node : layers)
    {
        auto* layer = static_cast<Layer*>(node);
        // Tested against the given scene, not the running one, because cancels go out after the
        // stack has already changed. A handler may also have disabled or removed a later layer.
        if (!layer->IsTouchEnabled() || !IsInScene(layer, scene))
        {
            continue;
        }
        switch (type)
        {
        case InputType::Began:
            layer->TouchesBegan(touches);
            break;
        case InputType::Moved:
            layer->TouchesMoved(touches);
            break;
        case InputType::Ended:
            layer->TouchesEnded(touches);
            break;
        case InputType::Cancelled:
            layer->TouchesCancelled(touches);
            break;
        // Keys go to keypad_ in ProcessInput; the case only completes the switch.
        case InputType::Key:
            break;
        }
    }
    touch->Release();
    ReleaseAll(layers);
}

void Director::Reset()
{
    for (PendingChange& change : pending_)
    {
        if (change.scene != nullptr)
        {
            change.scene->Release();
        }
    }
    pending_.clear();
    // Tears the stack down from the top without cancelling touches or telling the scenes
    // underneath that they entered. Each scene leaves the stack before its release, so
    // RunningScene() never returns one being destroyed here.
    while (!scenes_.empty())
    {
        Scene* scene = scenes_.back();
        scenes_.pop_back();
        scene->Release();
    }
    for (auto& entry : touches_)
    {
        entry.second->Release();
    }
    touches_.clear();
    input_.clear();
    // Forgets the registered delegates without calling them; they belong to others.
    keypad_ = KeypadDispatcher();
    renderList_.Clear();
    backend_ = std::make_unique<NullBackend>();
    view_ = nullptr;
    framePixels_ = Size();
    contentScale_ = 1.0f;
    displayStats_ = false;
    animationInterval_ = 1.0 / 60.0;
    depthTest_ = false;
    alphaBlending_ = false;
    clearColor_ = Color4(0, 0, 0, 255);
    paused_ = false;
    inFrame_ = false;
    frames_ = 0;
}

} // namespace engine
