// The three music pieces. The two loops are built on a fixed number of bars and every note that
// rings past the end continues at the start, so they loop without a seam.
#pragma once

#include "Synth.h"

namespace assetgen
{

synth::Samples MenuMusic();
synth::Samples IngameMusic();
synth::Samples IntroMusic(); // about 10.6 s, fading out at the end

} // namespace assetgen
