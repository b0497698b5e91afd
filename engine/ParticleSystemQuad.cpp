/*
 * Simulates the particles of one emitter and turns them into quads. Both Init methods end in
 * Start, which copies the description and resets the emitter; Update then ages and moves the
 * living particles before it emits new ones, and Draw only reads the result. Until Start has run,
 * Update does nothing. Each started system holds one reference to its texture, given back through
 * ReleaseTexture because the soft disc is shared through a file-level pointer.
 */
#include "engine/ParticleSystemQuad.h"

#include "engine/ParticleDescriptionCache.h"
#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

const char* const tag = "engine";
const float degreesToRadians = 3.14159265358979f / 180.0f;

// The soft white disc shared by every system whose description names no texture; it lives
// while some system uses it.
Texture2D* softDisc = nullptr;

// The caller gets a reference of its own to give back. The first user takes the one from creation,
// so softDisc itself holds none.
Texture2D* AcquireSoftDisc()
{
    if (softDisc != nullptr)
    {
        softDisc->Retain();
        return softDisc;
    }
    const int side = 64;
    PixelImage image;
    image.width = side;
    image.height = side;
    image.rgba.assign(static_cast<size_t>(side * side * 4), 255);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            // Pixel centres are mapped to -1..1 across the image: x = 0 gives about -0.98 and x =
            // 63 about 0.98.
            const float dx = (x + 0.5f) / side * 2.0f - 1.0f;
            const float dy = (y + 0.5f) / side * 2.0f - 1.0f;
            // 1 at the centre, 0 at distance 1 and beyond, so the corners are fully transparent.
            // The alpha follows a smooth curve in this value: 0.5 gives 0.25 * 2 = 0.5, stored as
            // 128.
            const float edge = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            image.rgba[static_cast<size_t>((y * side + x) * 4 + 3)] =
                static_cast<uint8_t>(std::lround(255.0f * edge * edge * (3.0f - 2.0f * edge)));
        }
    }
    softDisc = Texture2D::CreateWithImage(image);
    return softDisc;
}

void ReleaseTexture(Texture2D* texture)
{
    // A count of 1 means that this call drops the last reference. The pointer is cleared first, so
    // the next AcquireSoftDisc builds a new disc instead of using a dead one.
    if (texture == softDisc && texture->RefCount() == 1)
    {
        softDisc = nullptr;
    }
    texture->Release();
}

// Seeds depend only on how many systems were constructed before, so the same order of construction
// repeats the same effects in every run. The unsigned product may wrap.
unsigned NextSeed()
{
    static unsigned systems = 0;
    return 0x9e3779b9u * ++systems + 1u;
}

// A colour channel as a byte, held to 0..1 (a NaN from an extreme description counts as 0),
// rounded to nearest: the value is not negative, so adding a half and cutting off rounds.
uint8_t ToByte(float channel)
{
    if (!(channel > 0.0f))
    {
        return 0;
    }
    return static_cast<uint8_t>(std::min(channel, 1.0f) * 255.0f + 0.5f);
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::Create(const std::string& file)
{
    auto* system = new ParticleSystemQuad();
    if (!system->InitWithFile(file))
    {
        system->Release();
        return nullptr;
    }
    return system;
}

ParticleSystemQuad::ParticleSystemQuad() : random_(NextSeed()) {}

ParticleSystemQuad::~ParticleSystemQuad()
{
    if (texture_ != nullptr)
    {
        ReleaseTexture(texture_);
    }
}

bool ParticleSystemQuad::InitWithFile(const std::string& file)
{
    std::string error;
    const ParticleDescription* description = ParticleDescriptionCache::Shared().Find(file, error);
    if (description == nullptr)
    {
        Log::Print(Log::Warn, tag, "particle description %s refused: %s", file.c_str(),
                   error.c_str());
        return false;
    }
    // Start copies the description, as the cache's pointer is valid only until its next Find or
    // Clear.
    Start(*description);
    return true;
}

bool ParticleSystemQuad::InitWithData(const char* data, std::size_t length,
                                      const std::string& source)
{
    ParticleDescription description;
    std::string error;
    if (!ParticleDescription::Parse(data, length, description, error))
    {
        Log::Print(Log::Warn, tag, "particle description %s refused: %s", source.c_str(),
                   error.c_str());
        return false;
    }
    Start(description);
    return true;
}

void ParticleSystemQuad::Start(const ParticleDescription& description)
{
    description_ = description;
    particles_.clear();
    // Update never lets the count pass maxParticles, so emitting does not reallocate.
    particles_.reserve(static_cast<size_t>(description_.maxParticles));
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    active_ = true;
    initialised_ = true;
    SetTexture(description_.texture);
}

void ParticleSystemQuad::SetTexture(const std::string& file)
{
    if (texture_ != nullptr)
    {
        ReleaseTexture(texture_);
        texture_ = nullptr;
    }
    if (!file.empty())
    {
        const std::string path = Files::FullPath(file);
        Texture2D* texture = path.empty() ? nullptr : TextureCache::Shared().AddImage(path);
        if (texture != nullptr && !texture->IsEmpty())
        {
            // The system's own reference, which ReleaseTexture later gives back.
            texture->Retain();
            texture_ = texture;
            return;
        }
        Log::Print(Log::Warn, tag, "particle texture %s missing, using a soft disc", file.c_str());
    }
    // Reached both when no texture is named and when the named one could not be loaded.
    texture_ = AcquireSoftDisc();
}

float ParticleSystemQuad::Random()
{
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

void ParticleSystemQuad::Emit()
{
    const ParticleDescription& d = description_;
    Particle particle;
    // Each varied value is base plus variance times a number in -1..1: life 2 with variance 0.5
    // gives 1.5 to 2.5 seconds.
    particle.timeToLive = std::max(0.0f, d.life + d.lifeVariance * Random());
    // The rates of change below divide by the life, so a particle without one must not get that
    // far.
    if (particle.timeToLive <= 0.0f)
    {
        return;
    }
    particle.position = Point(d.positionVarianceX * Random(), d.positionVarianceY * Random());
    const float speed = d.speed + d.speedVariance * Random();
    const float angle = (d.angle + d.angleVariance * Random()) * degreesToRadians;
    particle.velocity = Point(std::cos(angle) * speed, std::sin(angle) * speed);
    const float startSize = std::max(0.0f, d.startSize + d.startSizeVariance * Random());
    const float endSize = std::max(0.0f, d.endSize + d.endSizeVariance * Random());
    particle.size = startSize;
    // Growing from 10 to 30 over a life of 2 seconds gives 10 points per second.
    particle.sizeDelta = (endSize - startSize) / particle.timeToLive;
    for (size_t i = 0; i < 4; ++i)
    {
        const float start =
            std::clamp(d.startColor[i] + d.startColorVariance[i] * Random(), 0.0f, 1.0f);
        const float end = std::clamp(d.endColor[i] + d.endColorVariance[i] * Random(), 0.0f, 1.0f);
        particle.color[i] = start;
        particle.colorDelta[i] = (end - start) / particle.timeToLive;
    }
    particles_.push_back(particle);
}

void ParticleSystemQuad::Update(float dt)
{
    if (!initialised_)
    {
        return;
    }
    // Written as a negated comparison so that a NaN is caught as well.
    if (!(dt > 0.0f) || !std::isfinite(dt))
    {
        dt = 0.0f;
    }
    for (size_t i = 0; i < particles_.size();)
    {
        Particle& particle = particles_[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive <= 0.0f)
        {
            // The last particle fills the gap, which makes removal cheap but does not keep the
            // order. The index stays put, because the particle moved here has not been advanced in
            // this step yet.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so the move already uses this step's gravity.
        particle.velocity += Point(description_.gravityX, description_.gravityY) * dt;
        particle.position += particle.velocity * dt;
        particle.size = std::max(0.0f, particle.size + particle.sizeDelta * dt);
        for (size_t c = 0; c < 4; ++c)
        {
            particle.color[c] =
                std::clamp(particle.color[c] + particle.colorDelta[c] * dt, 0.0f, 1.0f);
        }
        ++i;
    }
    if (!active_)
    {
        return;
    }
    // Emit only for the part of the step that lies inside the emitter's duration.
    float emitting = dt;
    if (!description_.IsContinuous())
    {
        // With a duration of 1, 0.95 elapsed and a dt of 0.1, only 0.05 seconds emit.
        emitting = std::min(dt, std::max(0.0f, description_.duration - elapsed_));
    }
    elapsed_ += dt;
    // The fraction carries over between steps: a rate of 50 with a dt of 0.01 adds 0.5, giving a
    // particle every second step.
    emitCounter_ += emitting * description_.emissionRate;
    // Every attempt spends one from the counter, also when the particle is born dead (no life),
    // and a step never attempts more than there are free places.
    const size_t limit = static_cast<size_t>(description_.maxParticles);
    // The comparison guards the unsigned subtraction against wrapping.
    const size_t freePlaces = limit > particles_.size() ? limit - particles_.size() : 0;
    // The minimum is taken before the cast, so a huge counter from an extreme rate still converts
    // to a valid size.
    const size_t due =
        static_cast<size_t>(std::min<double>(std::floor(emitCounter_), double(freePlaces)));
    for (size_t i = 0; i < due; ++i)
    {
        Emit();
    }
    // With 7.5 on the counter and 2 free places, 2 are spent and the remaining 5.5 is cut to 1.
    emitCounter_ -= static_cast<float>(due);
    // A full system does not save up particles for later.
    emitCounter_ = std::min(emitCounter_, 1.0f);
    // Tested after emitting, so the last partial step still counts. A duration of 0 ends in the
    // first Update without a particle.
    if (!description_.IsContinuous() && elapsed_ >= description_.duration)
    {
        active_ = false;
    }
}

bool ParticleSystemQuad::IsFinished() const
{
    // A system not yet started is also inactive and empty, hence the test of initialised_.
    return initialised_ && !description_.IsContinuous() && !active_ && particles_.empty();
}

void ParticleSystemQuad::Draw(RenderList& list)
{
    if (particles_.empty() || texture_ == nullptr)
    {
        return;
    }
    RenderGroup& group = list.AddGroup(texture_, list.CustomBlend(description_.blend), this);
    group.quads.reserve(particles_.size());
    const Color3& tint = Color();
    for (const Particle& particle : particles_)
    {
        const float half = particle.size * 0.5f;
        const Point& p = particle.position;
        Quad quad;
        // Corners and texture coordinates are listed in the same order; v is 1 at the smaller y
        // and 0 at the larger.
        quad.corners = {Point(p.x - half, p.y - half), Point(p.x + half, p.y - half),
                        Point(p.x + half, p.y + half), Point(p.x - half, p.y + half)};
        quad.texCoords = {Point(0.0f, 1.0f), Point(1.0f, 1.0f), Point(1.0f, 0.0f),
                          Point(0.0f, 0.0f)};
        // The node's colour and opacity scale the particle's bytes, cutting off fractions: 200
        // with a tint of 128 gives 25600 / 255 = 100.
        quad.color = Color4(static_cast<uint8_t>(ToByte(particle.color[0]) * tint.r / 255),
                            static_cast<uint8_t>(ToByte(particle.color[1]) * tint.g / 255),
                            static_cast<uint8_t>(ToByte(particle.color[2]) * tint.b / 255),
                            static_cast<uint8_t>(ToByte(particle.color[3]) * Opacity() / 255));
        group.quads.push_back(quad);
    }
}

} // namespace engine
