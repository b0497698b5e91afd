// The fish: a face for every mood and the body parts that the game joins into one fish. The
// composed fish is also drawn whole for the title page's animation frames.
#pragma once

#include "Paint.h"

namespace assetgen
{

enum class Eyes
{
    Open,    // round eyes, pupils placed by lookX/lookY
    Half,    // lids half down
    Closed,  // a curved line
    Squeeze, // tightly shut ">" "<"
    Happy,   // upward arcs
    Crossed, // X marks
    Dizzy,   // spirals
    Wide     // big eyes, small pupils
};

enum class Mouth
{
    Smile,
    Flat,
    Frown,
    Open,   // round "o", size by mouthSize
    Grin,   // wide with teeth
    Clench, // gritted teeth
    Laugh,  // big open smile with tongue
    Scream, // tall open mouth
    Wail    // open frown
};

struct Face
{
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    double lookX = 0.3; // pupil offset, -1..1
    double lookY = 0;
    double mouthSize = 0.5;
    double brows = 0; // > 0 angry (inner ends down), < 0 sad (inner ends up)
    int tears = 0;    // 0..3
    bool blush = false;
    bool sweat = false;
};

// A face with the given eyes and mouth, pupils at `look` and the mouth opened to `size`.
Face MakeFace(Eyes e, Mouth m, double look = 0.3, double size = 0.5);

struct FishColours
{
    Rgb top = Hex(0xff9a3c);
    Rgb bottom = Hex(0xf0621c);
    Rgb belly = Hex(0xffd27a);
    Rgb fin = Hex(0xffc44d);
    Rgb pattern = Hex(0xe0521a);
};

FishColours NormalFish();
FishColours IceFish();
FishColours BurntFish();

// Part pictures: each fills the whole picture (w x h) with the part as the game's quads expect.
void DrawHead(cairo_t* cr, double w, double h, const Face& face, const FishColours& c);
void DrawBody(cairo_t* cr, double w, double h, const FishColours& c, int stripes);
void DrawTail(cairo_t* cr, double w, double h, const FishColours& c, double droop);
void DrawFin(cairo_t* cr, double w, double h, const FishColours& c);

// The whole fish, body length `bodyLength` in fish units (0.672 at rest), with its local origin
// (where head and body meet) at (0, 0) of the current cairo space, `unit` pixels per fish unit,
// facing +x. `tailBend` turns the tail up (> 0) or down, in radians.
void DrawWholeFish(cairo_t* cr, const Face& face, double bodyLength, double tailBend, double unit,
                   const FishColours& c);

} // namespace assetgen
