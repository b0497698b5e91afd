#pragma once

// Runs the game: the scene stack, the per-frame loop, input and settings.
//
// MainLoop(dt) runs one frame: queued input (touches to the running scene's layers, keys to
// the key dispatcher), scheduled updates of the running scene's nodes (not while paused),
// drawing (render list, then the backend), and last the scene-stack changes requested during
// the frame, releasing the scenes that left the stack only then, and the user defaults are
// written if the frame changed them. Outside a frame a change
// takes effect at once. Only the running scene (the top of the stack) gets ticks and touches;
// a scene that becomes the running one is told so through Node::OnSceneEntered. When the
// running scene changes, the touches still down reach the scene they began on as cancelled,
// before the new scene is told it entered; their later moves and end reach no scene.

#include "engine/KeypadDispatcher.h"
#include "engine/Point.h"
#include "engine/RenderBackend.h"
#include "engine/RenderList.h"
#include "engine/Size.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace engine
{

class GlView;
class Layer;
class Node;
class Scene;
class Touch;

class Director
{
public:
    static Director& Shared();

    // The view drawn on; the window size follows its frame size. Null until the host sets it.
    void SetOpenGLView(GlView* view);
    GlView* OpenGLView() const { return view_; }
    // The window's drawable size in pixels and how many pixels make a point.
    void SetFrameSize(const Size& pixels, float contentScaleFactor = 1.0f);
    Size WinSize() const;
    Size WinSizeInPixels() const { return framePixels_; }
    float ContentScaleFactor() const { return contentScale_; }
    // From view coordinates (origin top-left, y down) to GL coordinates (origin bottom-left,
    // y up), in points.
    Point ConvertToGL(const Point& viewPoint) const;

    void SetDisplayStats(bool enabled) { displayStats_ = enabled; }
    bool IsDisplayStats() const { return displayStats_; }
    void SetAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double AnimationInterval() const { return animationInterval_; }
    void SetDepthTest(bool enabled) { depthTest_ = enabled; }
    bool IsDepthTest() const { return depthTest_; }
    // Blending for custom drawing; sprite batches blend by alpha regardless.
    void SetAlphaBlending(bool enabled) { alphaBlending_ = enabled; }
    bool IsAlphaBlending() const { return alphaBlending_; }
    void SetClearColor(const Color4& color) { clearColor_ = color; }
    // Applies the GL state of the settings again (after the GL context was re-created).
    void SetGLDefaultValues();

    // The director owns its backend; it starts with a null backend.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Backend() { return *backend_; }
    // The render list of the last frame drawn.
    const RenderList& LastRenderList() const { return renderList_; }

    // Scene stack. The director retains the scenes it is given. RunWithScene starts the first
    // scene (with scenes already on the stack it pushes); Pop of the last scene leaves none.
    void RunWithScene(Scene* scene);
    void PushScene(Scene* scene);
    void ReplaceScene(Scene* scene);
    void PopScene();
    Scene* RunningScene() const;
    std::size_t SceneCount() const { return scenes_.size(); }

    // Pausing (the application going to the background) also writes the user defaults.
    void Pause();
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }

    // One frame; a negative or non-finite dt counts as 0.
    void MainLoop(float dt);
    bool IsInFrame() const { return inFrame_; }
    unsigned FrameCount() const { return frames_; }

    // Input, queued for the next frame. Points are view coordinates in points.
    void InjectTouchBegan(int id, const Point& viewPoint);
    void InjectTouchMoved(int id, const Point& viewPoint);
    void InjectTouchEnded(int id, const Point& viewPoint);
    void InjectTouchCancelled(int id, const Point& viewPoint);
    void InjectKey(KeypadDispatcher::Key key);
    KeypadDispatcher& Keypad() { return keypad_; }
    // The touch of a finger that is down, or null.
    Touch* ActiveTouch(int id) const;

    // Back to the state at start: no scenes, no input, default settings, a null backend.
    void Reset();

private:
    enum class InputType
    {
        Began,
        Moved,
        Ended,
        Cancelled,
        Key
    };
    struct InputEvent
    {
        InputType type = InputType::Began;
        int id = 0;
        Point point;
        KeypadDispatcher::Key key = KeypadDispatcher::Key::Back;
    };
    enum class SceneChange
    {
        Run,
        Push,
        Replace,
        Pop
    };
    struct PendingChange
    {
        SceneChange change = SceneChange::Push;
        Scene* scene = nullptr; // retained while pending
    };

    Director();
    ~Director();

    void RequestChange(SceneChange change, Scene* scene);
    void ApplySceneChanges();
    void ProcessInput();
    void HandleTouch(const InputEvent& event);
    // To the touch-enabled layers of scene, which need not be the running one.
    void DeliverTouches(InputType type, Touch* touch, Scene* scene);
    void CancelHeldTouches(Scene* scene);
    void RunScheduledUpdates(float dt);
    void DrawScene();
    bool IsInRunningScene(const Node* node) const;
    static bool IsInScene(const Node* node, const Scene* scene);

    GlView* view_ = nullptr;
    Size framePixels_;
    float contentScale_ = 1.0f;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60.0;
    bool depthTest_ = false;
    bool alphaBlending_ = false;
    Color4 clearColor_ = Color4(0, 0, 0, 255);

    std::unique_ptr<RenderBackend> backend_;
    RenderList renderList_;

    std::vector<Scene*> scenes_;
    std::deque<PendingChange> pending_;
    bool applyingChanges_ = false;

    bool paused_ = false;
    bool inFrame_ = false;
    unsigned frames_ = 0;

    std::vector<InputEvent> input_;
    std::map<int, Touch*> touches_;
    KeypadDispatcher keypad_;
};

} // namespace engine
