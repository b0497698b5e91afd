// Encodes mono samples (-1..1) as an Ogg Vorbis file.
#pragma once

#include "Synth.h"

#include <string>

namespace assetgen
{

// Throws std::runtime_error when the file cannot be written.
void WriteOgg(const std::string& path, const synth::Samples& samples, int rate);

} // namespace assetgen
