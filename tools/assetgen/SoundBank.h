// Every sound of the game: what synthesises it and where it is written.
#pragma once

#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen
{

struct SoundJob
{
    std::string file;
    std::function<synth::Samples()> make;
};

std::vector<SoundJob> SoundJobs();

// Synthesises the sound and writes it as Ogg Vorbis into `dir`.
void WriteSound(const SoundJob& job, const std::string& dir);

} // namespace assetgen
