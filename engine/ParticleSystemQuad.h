#pragma once

// A particle system drawn as one textured square per particle. It is made from a particle
// description (see ParticleDescription) and advanced by Update: the emitter runs for the
// description's duration (or forever when it is continuous), giving off particles at its rate
// up to its maximum, and every particle moves, changes colour and size, and dies at the end of
// its life. Particles live in the system's own coordinates around its origin, so the node's
// position and scale place the whole effect. Draw adds one render group in the current matrix
// with the description's blend mode (while the list's blend switch is on).
//
// Its random numbers come from a generator of its own, never from the game's sequence.
// Subclasses construct through the protected constructor and call InitWithFile.

#include "engine/Node.h"
#include "engine/Particle.h"
#include "engine/ParticleDescription.h"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace engine
{

class Texture2D;

class ParticleSystemQuad : public Node
{
public:
    // A running system from the description asset; null (logged) when it cannot be read.
    [[nodiscard]] static ParticleSystemQuad* Create(const std::string& file);

    // Takes the description asset (read once per file, see ParticleDescriptionCache) and starts
    // the emitter. False when the file is missing or the description is refused: one log line
    // names the file and the reason.
    [[nodiscard]] bool InitWithFile(const std::string& file);
    // The same from a description in memory; `source` names it in the log.
    [[nodiscard]] bool InitWithData(const char* data, std::size_t length,
                                    const std::string& source);

    // Advances emitter and particles by dt seconds (a negative or non-finite dt counts as 0).
    void Update(float dt);
    // A one-shot system whose emitter has run its duration and has no particle left;
    // a continuous system never finishes by itself.
    bool IsFinished() const;
    // The emitter still gives off particles.
    bool IsActive() const { return active_; }

    const ParticleDescription& Description() const { return description_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    Texture2D* Texture() const { return texture_; }

    void Draw(RenderList& list) override;

protected:
    ParticleSystemQuad();
    ~ParticleSystemQuad() override;

private:
    void Start(const ParticleDescription& description);
    void Emit();
    float Random(); // uniform in -1..1
    void SetTexture(const std::string& file);

    ParticleDescription description_;
    std::vector<Particle> particles_;
    bool initialised_ = false;
    bool active_ = false;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
    Texture2D* texture_ = nullptr;
    std::minstd_rand random_;
};

} // namespace engine
