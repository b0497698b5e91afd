// Turning sprites into pixels and pixels into files.
#pragma once

#include "Sprite.h"

#include <cairo.h>
#include <string>

namespace assetgen
{

// Draws the sprite on a new transparent ARGB surface of its size (the caller destroys it).
// With `opaque` the surface has no alpha channel and starts black.
cairo_surface_t* RenderSprite(const Sprite& sprite, bool opaque = false);

// The image at exactly half its size: every pixel is the mean of a 2 x 2 block.
cairo_surface_t* HalveImage(cairo_surface_t* full);

// Writes the surface as PNG; throws std::runtime_error on failure.
void WritePng(cairo_surface_t* surface, const std::string& path);

// Writes text to a file; throws std::runtime_error on failure.
void WriteText(const std::string& path, const std::string& text);

} // namespace assetgen
