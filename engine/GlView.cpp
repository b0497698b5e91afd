/*
 * Holds one shared frame size and forwards each change, with the content scale unchanged, to a
 * director using this view.
 */
#include "engine/GlView.h"

#include "engine/Director.h"

namespace engine
{

GlView& GlView::Shared()
{
    static GlView view;
    return view;
}

void GlView::SetFrameSize(const Size& pixels)
{
    frameSize_ = pixels;
    Director& director = Director::Shared();
    if (director.OpenGLView() == this)
    {
        director.SetFrameSize(pixels, director.ContentScaleFactor());
    }
}

} // namespace engine
