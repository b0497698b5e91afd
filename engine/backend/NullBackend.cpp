/*
 * Records each rendered frame's list, settings and non-empty group count instead of drawing.
 */
#include "engine/backend/NullBackend.h"

namespace engine
{

void NullBackend::Render(const RenderList& list, const RenderSettings& settings)
{
    lastFrame_ = list;
    lastSettings_ = settings;
    drawCalls_ = list.NonEmptyGroupCount();
    ++frames_;
}

} // namespace engine
