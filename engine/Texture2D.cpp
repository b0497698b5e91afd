/*
 * Moves images from a file or from memory into GL textures and keeps enough to make them again.
 * Decode fills pixels_, Name uploads them once a GL context is current, and Upload frees them if
 * there is a path to decode from again. Filtering and mipmap choices are stored, and sent at once
 * only if a GL texture exists; otherwise Upload applies them. When a context is lost, ContextLost
 * must come before Reload, which would otherwise delete an old name in the new context. A registry
 * lists the live textures for those two steps.
 */
#include "engine/Texture2D.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>

namespace engine
{

namespace
{

int defaultFormat = Texture2D::RGBA8888;
int maxTextureSizeOverride = 0;

std::vector<Texture2D*>& Registry()
{
    // Never destroyed: textures held by other statics may outlive any static here.
    static auto* textures = new std::vector<Texture2D*>();
    return *textures;
}

bool HasGlContext()
{
    return SDL_GL_GetCurrentContext() != nullptr;
}

// GL converts the 8-bit RGBA pixels given at upload to this storage; with RGB565 the alpha is
// dropped and the texture samples as opaque.
GLint InternalFormat(int format)
{
    switch (format)
    {
    case Texture2D::RGB565:
        return GL_RGB5;
    case Texture2D::RGBA4444:
        return GL_RGBA4;
    case Texture2D::RGB5A1:
        return GL_RGB5_A1;
    default:
        return GL_RGBA8;
    }
}

void GenerateMipmapsOfBound()
{
    using GenerateMipmapFunction = void (*)(GLenum);
    static auto generate =
        reinterpret_cast<GenerateMipmapFunction>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    if (generate != nullptr)
    {
        generate(GL_TEXTURE_2D);
    }
}

} // namespace

Texture2D::Texture2D() : format_(defaultFormat)
{
    Registry().push_back(this);
}

Texture2D::~Texture2D()
{
    auto& textures = Registry();
    textures.erase(std::remove(textures.begin(), textures.end(), this), textures.end());
    // Without a current context GL cannot be called, so only the object goes.
    if (name_ != 0 && HasGlContext())
    {
        GLuint name = name_;
        glDeleteTextures(1, &name);
    }
}

Texture2D* Texture2D::CreateFromFile(const std::string& path)
{
    auto* texture = new Texture2D();
    texture->path_ = path;
    // With a context the texture goes to GL at once and its decoded pixels are let go, so no
    // image is held both here and in the driver; without one it waits for the first draw.
    if (texture->Decode())
    {
        texture->Name();
    }
    return texture;
}

Texture2D* Texture2D::CreateWithImage(const PixelImage& image)
{
    auto* texture = new Texture2D();
    // The product is taken in size_t since it may not fit an int: 30000 x 30000 x 4 is
    // 3,600,000,000. A 2 x 2 image needs 16 bytes.
    if (image.IsEmpty() || image.rgba.size() < static_cast<std::size_t>(image.width) *
                                                   static_cast<std::size_t>(image.height) * 4)
    {
        // Too few bytes for the size given: keep the texture empty rather than read past them.
        Log::Print(Log::Error, "engine", "Texture from %d x %d pixels with %zu bytes is empty",
                   image.width, image.height, image.rgba.size());
        return texture;
    }
    texture->pixels_ = image;
    texture->width_ = image.width;
    texture->height_ = image.height;
    return texture;
}

bool Texture2D::Decode()
{
    std::string error;
    PixelImage image;
    if (!PixelImage::LoadPng(path_, image, error, MaxTextureSize()))
    {
        Log::Print(Log::Error, "engine", "Texture \"%s\" could not be loaded: %s", path_.c_str(),
                   error.c_str());
        // Zero sizes make IsEmpty true, so a Reload whose file has gone leaves an empty texture,
        // even if an earlier decode had worked.
        width_ = 0;
        height_ = 0;
        pixels_ = PixelImage();
        return false;
    }
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image);
    return true;
}

void Texture2D::SetDefaultAlphaPixelFormat(int format)
{
    if (format != RGBA8888 && format != RGB565 && format != RGBA4444 && format != RGB5A1)
    {
        Log::Print(Log::Warn, "engine", "Unknown pixel format %d ignored", format);
        return;
    }
    defaultFormat = format;
}

int Texture2D::DefaultAlphaPixelFormat()
{
    return defaultFormat;
}

int Texture2D::MaxTextureSize()
{
    if (maxTextureSizeOverride > 0)
    {
        return maxTextureSizeOverride;
    }
    if (!HasGlContext())
    {
        return 2048;
    }
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : 2048;
}

void Texture2D::SetMaxTextureSize(int size)
{
    maxTextureSizeOverride = size;
}

const std::vector<Texture2D*>& Texture2D::LiveTextures()
{
    return Registry();
}

void Texture2D::SetTexParameters(const TexParams& params)
{
    params_ = params;
    if (name_ != 0 && HasGlContext())
    {
        glBindTexture(GL_TEXTURE_2D, name_);
        ApplyParameters();
    }
}

void Texture2D::GenerateMipmap()
{
    mipmaps_ = true;
    if (name_ != 0 && HasGlContext())
    {
        glBindTexture(GL_TEXTURE_2D, name_);
        GenerateMipmapsOfBound();
    }
}

Size Texture2D::ContentSize() const
{
    return Size(static_cast<float>(width_), static_cast<float>(height_));
}

unsigned Texture2D::Name() const
{
    // The lost mark matters for textures made from memory: they still hold their pixels after a
    // context loss and would otherwise upload again before Reload.
    if (name_ == 0 && !lost_ && !IsEmpty() && !pixels_.IsEmpty() && HasGlContext())
    {
        Upload();
    }
    return name_;
}

void Texture2D::Upload() const
{
    GLuint name = 0;
    glGenTextures(1, &name);
    name_ = name;
    glBindTexture(GL_TEXTURE_2D, name_);
    // Rows are width x 4 bytes, so they always meet this alignment: 3 pixels take 12 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(format_), pixels_.width, pixels_.height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels_.rgba.data());
    ApplyParameters();
    if (mipmaps_)
    {
        GenerateMipmapsOfBound();
    }
    // A texture without a path has no other source, so its pixels stay for the next Reload.
    if (!path_.empty())
    {
        pixels_ = PixelImage();
    }
}

void Texture2D::ApplyParameters() const
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params_.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params_.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params_.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params_.wrapT));
}

void Texture2D::ContextLost()
{
    // A texture not uploaded yet has lost nothing: it stays unmarked, and Name may still upload
    // its pixels in the new context.
    if (name_ != 0)
    {
        name_ = 0;
        lost_ = true;
    }
}

void Texture2D::Reload()
{
    if (name_ != 0 && HasGlContext() && !lost_)
    {
        GLuint name = name_;
        glDeleteTextures(1, &name);
    }
    // Both must be reset before Name, which uploads only with no name and no lost mark. If Decode
    // fails, the texture is empty and Name uploads nothing.
    name_ = 0;
    lost_ = false;
    if (!path_.empty())
    {
        Decode();
    }
    Name();
}

} // namespace engine
