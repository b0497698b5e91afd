#pragma once

// Draws a frame's render list. Implementations: the null backend (keeps the list, for tests
// and headless runs) and the SDL2 + OpenGL backend.

#include "engine/Color4.h"
#include "engine/Size.h"

namespace engine
{

class RenderList;

struct RenderSettings
{
    Size viewSize;       // points: the projection covers (0, 0) to this, y up
    Size viewportPixels; // the GL viewport
    Color4 clearColor = Color4(0, 0, 0, 255);
    bool depthTest = false;
    bool alphaBlending = false;
};

class RenderBackend
{
public:
    virtual ~RenderBackend() = default;

    virtual void Render(const RenderList& list, const RenderSettings& settings) = 0;
    // Sets the GL state that follows from the settings (after a new GL context).
    virtual void ApplyDefaults(const RenderSettings&) {}
    // Draw calls issued by the last Render.
    virtual int DrawCalls() const = 0;
};

} // namespace engine
