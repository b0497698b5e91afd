/*
 * Owns textures by key and passes the resume signal on to them. Each registry hooks itself to one
 * process-wide event on construction, so FireResume reaches the live ones without a list of them:
 * it raises the event, OnResume receives it, and Resume goes through the textures.
 */
#include "Presentation/TextureManager.h"

#include "Presentation/Texture.h"
#include "engine/base/Log.h"

namespace Orvane
{
namespace Rendering
{

namespace
{

const char* const LogTag = "ZEP LOG: ";

} // namespace

TextureManager::TextureManager()
{
    Resumer().Hook(this, &TextureManager::OnResume);
}

TextureManager::~TextureManager()
{
    for (auto& entry : textures)
    {
        entry.second.reset();
    }
    textures.clear();
    // The event outlives this registry, so a hook left behind would call a deleted object.
    Resumer().UnHook(this, &TextureManager::OnResume);
}

void TextureManager::AddTexture(const char* key, Texture* texture)
{
    if (texture == nullptr)
    {
        engine::Log::Print(engine::Log::Debug, LogTag, "TextureManager: no texture given for %s",
                           key);
        return;
    }
    // This search comes before the key check on purpose: adding a texture again under its own key
    // would otherwise reach the branch for taken keys, which would delete the texture still in
    // use.
    for (const auto& entry : textures)
    {
        // A second owner would delete the texture twice.
        if (entry.second.get() == texture)
        {
            if (entry.first != key)
            {
                engine::Log::Print(engine::Log::Debug, LogTag,
                                   "TextureManager: the texture for %s is registered as %s already",
                                   key, entry.first.c_str());
            }
            return;
        }
    }
    const auto found = textures.find(key);
    if (found != textures.end())
    {
        engine::Log::Print(engine::Log::Debug, LogTag,
                           "TextureManager: key %s is taken, the new texture is deleted", key);
        // The caller's pointer is dead after this. Code that goes on using the texture should
        // fetch the kept one with GetTexture.
        delete texture;
        return;
    }
    textures[key].reset(texture);
}

Texture* TextureManager::GetTexture(const char* key) const
{
    const auto found = textures.find(key);
    if (found == textures.end())
    {
        engine::Log::Print(engine::Log::Debug, LogTag, "No texture :%s", key);
        return nullptr;
    }
    // The pointer is borrowed: it is valid only as long as this registry lives.
    return found->second.get();
}

void TextureManager::Resume()
{
    for (auto& entry : textures)
    {
        // No null check is needed, because AddTexture refuses null and entries are not cleared
        // before the destructor.
        entry.second->Resume();
    }
}

void TextureManager::OnResume(TextureManager*)
{
    engine::Log::Print(engine::Log::Debug, LogTag,
                       "TextureManager: Trying to resume texture manager");
    Resume();
}

void TextureManager::FireResume()
{
    engine::Log::Print(engine::Log::Debug, LogTag,
                       "TextureManager: static Trying to resume texture manager");
    // The event carries no sender, as it is meant for the registries in general; OnResume
    // therefore ignores its argument.
    Resumer().Invoke(nullptr);
}

Events::Event<TextureManager>& TextureManager::Resumer()
{
    // Never destroyed, so registries that outlive static destruction can still unhook.
    static auto* resumer = new Events::Event<TextureManager>();
    return *resumer;
}

} // namespace Rendering
} // namespace Orvane
