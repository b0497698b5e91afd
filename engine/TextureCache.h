#pragma once

// Textures by full path, so every batch of one image shares one texture. The cache holds one
// reference to each; AddImage returns the cached texture without a new reference.

#include <map>
#include <string>

namespace engine
{

class Texture2D;

class TextureCache
{
public:
    static TextureCache& Shared();

    // The texture of the image at `fullPath`, loading it the first time. A missing or broken
    // image gives a valid empty texture (logged), never null.
    Texture2D* AddImage(const std::string& fullPath);
    Texture2D* TextureForPath(const std::string& fullPath) const;
    std::size_t Count() const { return textures_.size(); }

    // Drops the textures nobody but the cache uses.
    void RemoveUnusedTextures();
    void RemoveAllTextures();

    // The GL context is gone: every live texture forgets its GL name.
    void ContextLost();
    // Decodes and uploads again every live texture (cached or not), in the current context.
    void ReloadAllTextures();

private:
    TextureCache() = default;
    ~TextureCache();

    std::map<std::string, Texture2D*> textures_;
};

} // namespace engine
