/*
 * Maps each full path to one shared texture and owns a reference to it until a removal releases
 * it. Callers who keep a texture must retain it, since RemoveUnusedTextures drops those whose
 * count is down to the cache's own. Context loss and reload go through Texture2D's list of live
 * textures, so textures made outside the cache are covered too.
 */
#include "engine/TextureCache.h"

#include "engine/Texture2D.h"
#include "engine/base/Log.h"

#include <vector>

namespace engine
{

TextureCache& TextureCache::Shared()
{
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache()
{
    RemoveAllTextures();
}

Texture2D* TextureCache::AddImage(const std::string& fullPath)
{
    auto found = textures_.find(fullPath);
    if (found != textures_.end())
    {
        return found->second;
    }
    Texture2D* texture = Texture2D::CreateFromFile(fullPath);
    // Empty textures from failed loads are kept as well, so AddImage does not try a missing file
    // again while its entry stays.
    textures_.emplace(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::TextureForPath(const std::string& fullPath) const
{
    auto found = textures_.find(fullPath);
    return found != textures_.end() ? found->second : nullptr;
}

void TextureCache::RemoveUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();)
    {
        if (it->second->RefCount() == 1)
        {
            Log::Print(Log::Debug, "engine", "Removing unused texture \"%s\"", it->first.c_str());
            it->second->Release();
            it = textures_.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void TextureCache::RemoveAllTextures()
{
    for (auto& entry : textures_)
    {
        entry.second->Release();
    }
    textures_.clear();
}

void TextureCache::ContextLost()
{
    for (Texture2D* texture : Texture2D::LiveTextures())
    {
        texture->ContextLost();
    }
}

void TextureCache::ReloadAllTextures()
{
    const std::vector<Texture2D*> textures = Texture2D::LiveTextures();
    for (Texture2D* texture : textures)
    {
        texture->Reload();
    }
}

} // namespace engine
