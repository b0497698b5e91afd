#pragma once

#include "Core/Event.h"

#include <map>
#include <memory>
#include <string>

namespace Orvane
{
namespace Rendering
{

class Texture;

// A scene's textures by key ("Atlas", "Background", ...), owned and deleted with the registry.
// Every live registry re-applies mipmaps and texture parameters when FireResume is raised.
class TextureManager
{
public:
    TextureManager();
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // Takes the texture. A key that is taken keeps its texture and a new one is deleted at
    // once (logged), so its batches never reach the screen. A texture that is registered
    // already, under this key or another, stays under its first key only; null is not taken.
    void AddTexture(const char* key, Texture* texture);
    // The texture under key, or null (logged).
    [[nodiscard]] Texture* GetTexture(const char* key) const;

    void Resume();
    void OnResume(TextureManager* ignored);

    // Resumes every live registry; the application calls it after the engine has reloaded its
    // textures on the way back to the foreground.
    static void FireResume();
    // The shared resume event of the registries. It lives for the whole process.
    static Events::Event<TextureManager>& Resumer();

private:
    std::map<std::string, std::unique_ptr<Texture>> textures;
};

} // namespace Rendering
} // namespace Orvane
