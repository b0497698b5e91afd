#pragma once

#include "support/AssetFolder.h"

#include <string>

// A fresh folder that is the engine's only asset folder while it lives, with helpers that write
// the files tests read back by asset name: text and the short sounds the audio tests play.
class TestAssets : public AssetFolder
{
public:
    TestAssets() : AssetFolder("orvane-test-assets") {}

    std::string Path(const std::string& name) const { return *this / name; }
    void WriteText(const std::string& name, const std::string& text) const { Write(name, text); }

    // A mono 16-bit 22050 Hz tone of the given length.
    void WriteWav(const std::string& name, double seconds) const;
};
