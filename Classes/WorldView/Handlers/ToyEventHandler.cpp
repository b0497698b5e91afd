/*
 * Plays a toy's break sound and throws its debris when it is destroyed or collected. One table
 * drives both: the constructor registers its sounds, and Invoked uses the toy's type as the row
 * number for sound and debris alike.
 */
#include "WorldView/Handlers/ToyEventHandler.h"

#include "WorldView/Handlers/EffectLauncher.h"

#include <iterator>

namespace Orvane
{

namespace
{

// One table row: the audio event name, the sound file filed under it and the particle file for the
// pieces.
struct ToyReaction
{
    const char* event;
    const char* file;
    const char* debris;
};

// Indexed by toy type.
const ToyReaction Reactions[] = {
    {"Ball", "BallBreak1.ogg", "ball_01.plist"},    {"Car", "CarBreak1.ogg", "car_01.plist"},
    {"Doll", "DollBreak1.ogg", "doll_01.plist"},    {"Duck", "DuckBreak1.ogg", "duck_01.plist"},
    {"Horse", "HorseBreak1.ogg", "horse_01.plist"}, {"Sheep", "SheepBreak1.ogg", "sheep_01.plist"},
    {"Teddy", "TeddyBreak1.ogg", "teddy_01.plist"},
};

constexpr float DebrisScale = 0.04f;

} // namespace

ToyEventHandler::ToyEventHandler(Rendering::TextureManager* /*textures*/,
                                 Rendering::ParticleManager* particles)
    : particles(particles)
{
    for (const ToyReaction& reaction : Reactions)
    {
        audio.AddEvent(reaction.event, reaction.file);
    }
}

void ToyEventHandler::Invoked(Toy* toy, const std::string& eventName, void* /*data*/)
{
    if (toy == nullptr || (eventName != "Destroyed" && eventName != "Collected"))
    {
        return;
    }
    // The rows must stay in the order of the toy type's values: type 2 gives the third row,
    // "Doll".
    const int type = static_cast<int>(toy->GetType());
    // A type outside the table is ignored, so a new toy type stays silent until it gets a row.
    if (type < 0 || type >= static_cast<int>(std::size(Reactions)))
    {
        return;
    }
    const b2Vec2 at = toy->GetPosition();
    EffectLauncher::Start(particles, Reactions[type].debris, engine::Point(at.x, at.y),
                          DebrisScale);
    audio.PlayEvent(Reactions[type].event);
}

} // namespace Orvane
