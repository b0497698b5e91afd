#pragma once

#include "support/TempFolder.h"

#include <string>

// A fresh folder that is the engine's only asset folder while it lives: files written into it
// are found by asset name. The engine's asset folders are emptied again when it goes.
class AssetFolder : public TempFolder
{
public:
    explicit AssetFolder(const std::string& name = "orvane-assets", const std::string& under = {});
    ~AssetFolder();
};
