#pragma once

#include "Core/EventHandler.h"
#include "Presentation/AudioEngine.h"
#include "Simulation/Objects/Block.h"

namespace Orvane
{
class GameStats;

namespace Rendering
{
class ParticleManager;
class TextureManager;
} // namespace Rendering

// The sounds and debris of the blocks: a broken or burnt-out block throws pieces of its material
// (ice when it is frozen) and makes a break sound whose pitch rises with the turn's multiplier;
// damage and ignition have their own sounds. Owns its audio engine; keeps the particle manager
// (world units) and the game state, neither owned.
class BlockEventHandler : public Utils::EventHandler<Block>
{
public:
    // The texture manager is not used; the game state may be null (multiplier 1).
    BlockEventHandler(Rendering::TextureManager* textures, Rendering::ParticleManager* particles,
                      GameStats* stats);
    ~BlockEventHandler() override = default;

    void Invoked(Block* block, const std::string& eventName, void* data) override;

    // The debris file of a block, or null for none. Frozen blocks give ice; a stone block of an
    // unknown shape gives nothing.
    static const char* DebrisFile(ORVBlockType type, ORVBlockShape shape, bool frozen);
    // The pitch of the break sound in a turn with that multiplier.
    static float BreakPitch(int multiplier);

private:
    void Broken(Block& block);
    int Multiplier() const;

    Audio::AudioEngine audio;
    Rendering::ParticleManager* particles = nullptr;
    GameStats* stats = nullptr;
};

} // namespace Orvane
