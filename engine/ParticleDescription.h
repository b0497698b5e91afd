#pragma once

// The emitter parameters of a particle system, read from a ".plist" description: an XML
// property list whose top-level dict maps our keys to <real>, <integer>, <string>, <true/> or
// <false/>. Units are points and seconds; angles are degrees counter-clockwise from +x.
// duration, emissionRate, maxParticles and life are required; other keys default to 0 (start
// colour 1 1 1 1, end colour 1 1 1 0, blend "alpha", no texture); unknown keys are ignored.

#include "engine/BlendMode.h"

#include <array>
#include <cstddef>
#include <string>

namespace engine
{

struct ParticleDescription
{
    using Color = std::array<float, 4>; // r, g, b, a in 0..1

    float duration = 0.0f; // seconds of emission; negative: continuous
    float emissionRate = 0.0f;
    int maxParticles = 0;
    float life = 0.0f;
    float lifeVariance = 0.0f;
    float speed = 0.0f;
    float speedVariance = 0.0f;
    float angle = 0.0f;
    float angleVariance = 0.0f;
    float gravityX = 0.0f;
    float gravityY = 0.0f;
    float positionVarianceX = 0.0f;
    float positionVarianceY = 0.0f;
    float startSize = 0.0f;
    float startSizeVariance = 0.0f;
    float endSize = 0.0f;
    float endSizeVariance = 0.0f;
    Color startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    Color startColorVariance = {0.0f, 0.0f, 0.0f, 0.0f};
    Color endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    Color endColorVariance = {0.0f, 0.0f, 0.0f, 0.0f};
    BlendMode blend = BlendMode::Alpha;
    std::string texture; // asset name; empty: the built-in soft disc

    static constexpr int MaxParticlesLimit = 10000;

    // Reads a description from the file's bytes. False, with `error` saying why, when the text
    // does not parse, has no top-level dict, lacks a required key, has a value of the wrong
    // form, maxParticles outside 1..10000, or a negative life or emission rate.
    [[nodiscard]] static bool Parse(const char* data, std::size_t length, ParticleDescription& description,
                      std::string& error);

    bool IsContinuous() const { return duration < 0.0f; }
};

} // namespace engine
