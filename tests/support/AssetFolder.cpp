/*
 * Swaps the engine's asset roots for the lifetime of a TempFolder, which is built first and
 * destroyed last.
 */
#include "support/AssetFolder.h"

#include "engine/base/Files.h"

AssetFolder::AssetFolder(const std::string& name, const std::string& under)
    : TempFolder(name, under)
{
    engine::Files::SetAssetRoots({path});
}

AssetFolder::~AssetFolder()
{
    engine::Files::SetAssetRoots({});
}
