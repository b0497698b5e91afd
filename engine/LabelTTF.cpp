/*
 * Turns a string into a texture once and draws that texture on each visit. The constructor opens
 * the font, SetString stores the text and calls Render, and Render renews the texture and content
 * size that Draw reads. Failures are logged and leave font_ or texture_ null, which the later
 * steps test for. The label owns both until its destructor.
 */
#include "engine/LabelTTF.h"

#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Texture2D.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{

namespace
{

const char* const tag = "engine";
const char* const fallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool FontLibraryReady()
{
    // Evaluated once per process: after a failed TTF_Init, later labels get the same answer
    // without another try.
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

} // namespace

LabelTTF* LabelTTF::Create(const std::string& text, const std::string& fontFile, float fontSize)
{
    auto* label = new LabelTTF(fontFile, fontSize);
    label->SetString(text);
    return label;
}

LabelTTF::LabelTTF(const std::string& fontFile, float fontSize) : fontSize_(fontSize)
{
    SetAnchorPoint(Point(0.5f, 0.5f));
    if (!FontLibraryReady())
    {
        Log::Print(Log::Error, tag, "no TrueType fonts: %s", TTF_GetError());
        return;
    }
    // The negated comparison also catches NaN, and isfinite catches infinity; font_ then stays
    // null.
    if (!(fontSize > 0.0f) || !std::isfinite(fontSize))
    {
        Log::Print(Log::Warn, tag, "label font %s: size %g shows nothing", fontFile.c_str(),
                   static_cast<double>(fontSize));
        return;
    }
    // Capping first keeps the conversion to int in range. A size of 12.5 rounds to 13, and 0.3
    // rounds to 0 and is raised to 1.
    const int points = std::max(1, static_cast<int>(std::lround(std::min(fontSize, 4096.0f))));
    const std::string path = Files::FullPath(fontFile);
    font_ = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), points);
    if (font_ == nullptr)
    {
        Log::Print(Log::Warn, tag, "label font %s not found, using %s", fontFile.c_str(),
                   fallbackFont);
        font_ = TTF_OpenFont(fallbackFont, points);
    }
    if (font_ == nullptr)
    {
        Log::Print(Log::Error, tag, "no font for labels: %s", TTF_GetError());
    }
}

LabelTTF::~LabelTTF()
{
    if (texture_ != nullptr)
    {
        texture_->Release();
    }
    if (font_ != nullptr)
    {
        TTF_CloseFont(font_);
    }
}

void LabelTTF::SetString(const std::string& text)
{
    // Equal text is skipped only if its texture exists, so setting it again after a failed
    // rendering tries once more.
    if (text == text_ && (texture_ != nullptr || text.empty()))
    {
        return;
    }
    text_ = text;
    Render();
}

void LabelTTF::Render()
{
    if (texture_ != nullptr)
    {
        texture_->Release();
        texture_ = nullptr;
    }
    // Reset before the early returns, so a label without a texture has no size either.
    SetContentSize(Size());
    if (font_ == nullptr || text_.empty())
    {
        return;
    }
    // SDL_ttf stops at a NUL; so does the label.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font_, text_.c_str(), SDL_Color{255, 255, 255, 255});
    // RGBA32 means the bytes lie in the order R, G, B, A on any byte order of the machine.
    SDL_Surface* surface = rendered != nullptr
                               ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr;
    // Does nothing for null, so the failure path needs no branch of its own.
    SDL_FreeSurface(rendered);
    if (surface == nullptr)
    {
        Log::Print(Log::Warn, tag, "label \"%s\" cannot be rendered: %s", text_.c_str(),
                   TTF_GetError());
        return;
    }
    PixelImage image;
    image.width = surface->w;
    image.height = surface->h;
    image.rgba.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4);
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row)
    {
        // Copied row by row because pitch may exceed the row's own bytes: a row 5 pixels wide has
        // 20 bytes to copy, and any padding after them is left out.
        std::memcpy(image.rgba.data() + static_cast<size_t>(row) * surface->w * 4,
                    static_cast<const unsigned char*>(surface->pixels) +
                        static_cast<size_t>(row) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    texture_ = Texture2D::CreateWithImage(image);
    SetContentSize(Size(static_cast<float>(image.width), static_cast<float>(image.height)));
}

void LabelTTF::Draw(RenderList& list)
{
    if (texture_ == nullptr || texture_->IsEmpty())
    {
        return;
    }
    const Size& size = ContentSize();
    Quad quad;
    quad.corners = {Point(0.0f, 0.0f), Point(size.width, 0.0f), Point(size.width, size.height),
                    Point(0.0f, size.height)};
    // The image's first row is the top of the text, so v is 0 at the upper corners and 1 at the
    // lower ones.
    quad.texCoords = {Point(0.0f, 1.0f), Point(1.0f, 1.0f), Point(1.0f, 0.0f), Point(0.0f, 0.0f)};
    quad.color = Color4(Color().r, Color().g, Color().b, Opacity());
    list.AddGroup(texture_, BlendMode::Alpha, this).quads.push_back(quad);
}

} // namespace engine
