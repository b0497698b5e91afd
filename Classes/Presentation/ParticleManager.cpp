/*
 * Keeps a list of particle systems, steps them in Update and draws them in Draw. Render draws
 * nothing itself: it only stores the camera that Draw reads later. One reference is taken for each
 * list entry and given back when the entry goes, whether by finishing, by removal or with the
 * manager.
 */
#include "Presentation/ParticleManager.h"

#include "Presentation/Camera.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RenderList.h"

#include <algorithm>

namespace Orvane
{
namespace Rendering
{

ParticleManager* ParticleManager::Instance()
{
    // The creator's reference is never given up.
    static ParticleManager* instance = new ParticleManager();
    return instance;
}

ParticleManager::~ParticleManager()
{
    for (engine::ParticleSystemQuad* system : systems)
    {
        system->Release();
    }
    systems.clear();
}

void ParticleManager::Update(float dt)
{
    // The index moves on only past a system that stays; after an erase the next system has slid
    // into the same place.
    for (std::size_t i = 0; i < systems.size();)
    {
        engine::ParticleSystemQuad* system = systems[i];
        system->Update(dt);
        if (system->IsFinished())
        {
            systems.erase(systems.begin() + static_cast<std::ptrdiff_t>(i));
            // Released only after it has left the list, as this may be the last reference and the
            // list must not hold a dead pointer.
            system->Release();
        }
        else
        {
            ++i;
        }
    }
}

void ParticleManager::Render(Camera* newCamera)
{
    // The pointer is kept, not owned: the camera must outlive the draws that follow, or be
    // replaced by another call first.
    camera = newCamera;
}

void ParticleManager::AddParticleSystem(engine::ParticleSystemQuad* system)
{
    // Each call adds one entry and one reference, and RemoveParticleSystem takes back one of each.
    system->Retain();
    systems.push_back(system);
}

void ParticleManager::RemoveParticleSystem(engine::ParticleSystemQuad* system)
{
    const auto found = std::find(systems.begin(), systems.end(), system);
    if (found == systems.end())
    {
        return;
    }
    systems.erase(found);
    system->Release();
}

void ParticleManager::Draw(engine::RenderList& list)
{
    const bool blendWasEnabled = list.IsBlendEnabled();
    list.EnableBlend(true);
    list.PushMatrix();
    float zoom = 1.0f;
    engine::Point origin(0.0f, 0.0f);
    if (camera != nullptr)
    {
        zoom = camera->GetZoom();
        // The point where the world's origin lands in the view. With the origin at (100, 50) and
        // zoom 2, a system at (10, 20) is drawn at (120, 90).
        origin = camera->TransformPoint(engine::Point(0.0f, 0.0f));
    }
    list.Translate(origin.x, origin.y);
    list.Scale(zoom, zoom);
    for (engine::ParticleSystemQuad* system : systems)
    {
        if (!system->IsVisible())
        {
            continue;
        }
        list.PushMatrix();
        list.Translate(system->Position().x, system->Position().y);
        list.Scale(system->Scale(), system->Scale());
        system->Draw(list);
        list.PopMatrix();
    }
    list.PopMatrix();
    list.EnableBlend(blendWasEnabled);
}

} // namespace Rendering
} // namespace Orvane
