// The art families: each returns the pictures it draws.
#pragma once

#include "Sprite.h"

#include <string>

namespace assetgen
{

// Game atlas.
SpriteList BlockSprites();   // blocks, letter cubes, tables, pegs, screws, kitchen furniture
SpriteList ToySprites();     // toys, hook, rope, firecracker
SpriteList FishSprites();    // fish parts, ice look, blackened look
SpriteList BowlSprites();    // the fish bowl layers (both atlases)
SpriteList PowerUpSprites(); // power-ups, pick-ups, tutorial hand and marks
SpriteList UiSprites();      // in-game interface and combo wheel
SpriteList DialogSprites();  // the two dialog buttons (both atlases)
SpriteList WhiteRectSprite(const char* name);

// A toy ("ball" ... "teddy") at its picture size times `scale`, centred on (x, y), turned by
// `angle` radians; used for the front end's toy piles.
void DrawToy(cairo_t* cr, const std::string& type, double x, double y, double scale, double angle);

// Menu atlas.
SpriteList MenuSprites(); // front end pages and the title fish's frames

// Separate files.
std::vector<ImageFile> RoomImages();   // room textures
std::vector<ImageFile> ScreenImages(); // logos, intro, polaroid, quit dialog, tip pictures
// The tips that have a picture "tip_<name>.png".
const std::vector<std::string>& TipNames();

} // namespace assetgen
