#pragma once

// An image for drawing. It decodes its file when made and uploads it to GL then, letting the
// decoded pixels go (without a GL context it uploads the first time a backend draws it); a file
// that is missing or broken gives a valid empty (0 x 0) texture and a log line. After the GL
// context is lost, Reload decodes the file again and uploads it anew.
//
// The pixel format (codes 1 RGBA8888, 3 RGB565, 7 RGBA4444, 8 RGB5A1) is the default in force
// when the texture is made; GL stores the image in that format.

#include "engine/PixelImage.h"
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/TexParams.h"

#include <string>
#include <vector>

namespace engine
{

class Texture2D : public Ref
{
public:
    enum PixelFormat
    {
        RGBA8888 = 1,
        RGB565 = 3,
        RGBA4444 = 7,
        RGB5A1 = 8
    };

    static Texture2D* CreateFromFile(const std::string& path);
    // A texture from pixels in memory (kept, so it survives a context loss).
    static Texture2D* CreateWithImage(const PixelImage& image);

    // The format for textures made from now on. Unknown codes are logged and ignored.
    static void SetDefaultAlphaPixelFormat(int format);
    static int DefaultAlphaPixelFormat();
    // The largest texture side: the GL limit of the current context (2048 without one), or the
    // value set here when it is positive (tests force a small device).
    static int MaxTextureSize();
    static void SetMaxTextureSize(int size);
    // Every texture alive, in creation order.
    static const std::vector<Texture2D*>& LiveTextures();

    void SetTexParameters(const TexParams& params);
    const TexParams& TexParameters() const { return params_; }
    void GenerateMipmap();
    bool HasMipmaps() const { return mipmaps_; }

    Size ContentSize() const;
    int PixelsWide() const { return width_; }
    int PixelsHigh() const { return height_; }
    bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
    int Format() const { return format_; }
    const std::string& Path() const { return path_; }

    // The GL texture name, uploading first if needed; 0 for an empty texture, without a GL
    // context, or after a context loss until Reload.
    unsigned Name() const;
    // The context that held the texture is gone: forget the name without deleting it.
    void ContextLost();
    // Decodes the file again (if the texture has one) and uploads it in the current context.
    void Reload();

private:
    Texture2D();
    ~Texture2D() override;

    bool Decode();
    void Upload() const;
    void ApplyParameters() const;

    std::string path_;
    int width_ = 0;
    int height_ = 0;
    int format_ = RGBA8888;
    TexParams params_;
    bool mipmaps_ = false;
    bool lost_ = false;
    // Pixels waiting for upload; file textures drop them once uploaded.
    mutable PixelImage pixels_;
    mutable unsigned name_ = 0;
};

} // namespace engine
