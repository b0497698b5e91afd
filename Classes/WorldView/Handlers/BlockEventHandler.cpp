/*
 * Turns the events of blocks into sounds and debris. The constructor fills the audio table with
 * the names that Invoked and Broken later play, so a name must match in both places. Invoked sorts
 * events by their text: destruction and burning out lead to Broken, while ignition and damage just
 * make a sound. Broken picks debris and sounds by the block's type, shape and frozen state, and
 * raises the pitch with the current turn's multiplier.
 */
#include "WorldView/Handlers/BlockEventHandler.h"

#include "Presentation/ColorParticleSystem.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/TurnScore.h"
#include "WorldView/Handlers/EffectLauncher.h"

namespace Orvane
{

namespace
{

constexpr float DebrisScale = 0.03f;

bool IsFrozen(const Block& block)
{
    return block.IsFreezable() && block.GetFreezeProgress() > 0.0f;
}

} // namespace

BlockEventHandler::BlockEventHandler(Rendering::TextureManager* /*textures*/,
                                     Rendering::ParticleManager* particles, GameStats* stats)
    : particles(particles), stats(stats)
{
    const struct
    {
        const char* event;
        const char* stem;
    } breaks[] = {{"MetalBreak", "MetalBreak"}, {"MetalDamaged", "MetalDamaged"},
                  {"WoodBreak", "WoodBreak"},   {"WoodDamaged", "WoodDamaged"},
                  {"PaperBreak", "PaperBreak"}, {"PaperDamaged", "PaperDamaged"}};
    for (const auto& sound : breaks)
    {
        for (int i = 1; i <= 3; ++i)
        {
            // Three files go under each event name, such as WoodBreak1.ogg to WoodBreak3.ogg under
            // "WoodBreak". The joined file name is a temporary that lives just until AddEvent
            // returns.
            audio.AddEvent(sound.event,
                           (std::string(sound.stem) + std::to_string(i) + ".ogg").c_str());
        }
    }
    audio.AddEvent("Destroyed", "Launch.ogg");
    audio.AddEvent("Shatter", "IceShatter.ogg");
    for (const char* file : {"Fire4.ogg", "Fire1.ogg", "Fire2.ogg", "Fire3.ogg"})
    {
        audio.AddEvent("Ignited", file);
    }
}

const char* BlockEventHandler::DebrisFile(ORVBlockType type, ORVBlockShape shape, bool frozen)
{
    // Ice comes first: a frozen block gives ice debris whatever its type and shape. Of the others,
    // stone alone also depends on the shape. Null means no debris.
    if (frozen)
    {
        return "ice_01.plist";
    }
    switch (type)
    {
    case BlockWood:
        return "wood_01.plist";
    case BlockPaper:
        return "paper_01.plist";
    case BlockStone:
        switch (shape)
        {
        case Shape20x20:
            return "meccano_01.plist";
        case Shape20x40:
            return "meccano_02.plist";
        case Shape20x80:
            return "meccano_03.plist";
        case Shape20x160:
            return "meccano_04.plist";
        case Shape40x40:
            return "meccano_06.plist";
        case Shape40x80:
            return "meccano_05.plist";
        default:
            return nullptr;
        }
    default:
        return nullptr;
    }
}

float BlockEventHandler::BreakPitch(int multiplier)
{
    // Multiplier 1 plays at normal pitch and each further step adds 0.05, so 3 gives 1.1.
    return 1.0f + 0.05f * static_cast<float>(multiplier - 1);
}

void BlockEventHandler::Invoked(Block* block, const std::string& eventName, void* /*data*/)
{
    if (block == nullptr)
    {
        return;
    }
    if (eventName == "Destroyed" || eventName == "BurnedOut")
    {
        Broken(*block);
    }
    else if (eventName == "Ignited")
    {
        audio.PlayEvent("Ignited");
    }
    else if (eventName == "Damaged" && !IsFrozen(*block))
    {
        switch (block->GetType())
        {
        case BlockPaper:
            audio.PlayEvent("PaperDamaged");
            break;
        case BlockStone:
            audio.PlayEvent("MetalDamaged");
            break;
        case BlockWood:
            audio.PlayEvent("WoodDamaged");
            break;
        default:
            break;
        }
    }
}

void BlockEventHandler::Broken(Block& block)
{
    const bool frozen = IsFrozen(block);
    // The range test below relies on the order of the shape enumerators, with Shape20x20 lowest
    // and Shape40x80 highest.
    const ORVBlockShape shape = block.GetShape();
    // A stone block of unknown shape makes no debris and no sound (unless it is frozen: ice
    // needs no shape).
    if (!frozen && block.GetType() == BlockStone && (shape < Shape20x20 || shape > Shape40x80))
    {
        return;
    }
    ParticleSystems::ColorParticleSystem* system = nullptr;
    if (const char* file = DebrisFile(block.GetType(), shape, frozen))
    {
        system = ParticleSystems::ColorParticleSystem::FromFile(file);
        // A block that had begun to burn, or has burned out, leaves black debris. The system can
        // be null even when a file was named, so it is tested first.
        if (system != nullptr && block.IsFlammable() && block.GetBurnProgress() > 0.0f)
        {
            system->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        }
    }
    if (frozen)
    {
        audio.PlayEvent("Shatter");
    }
    else
    {
        // This sound plays for each unfrozen block that gets here, with the material's own sound
        // on top; a type outside the switch has this one alone.
        audio.PlayEvent("Destroyed", BreakPitch(Multiplier()), 0.0f, 0.7f, false);
        switch (block.GetType())
        {
        case BlockStone:
            audio.PlayEvent("MetalBreak");
            break;
        case BlockWood:
            audio.PlayEvent("WoodBreak");
            break;
        case BlockPaper:
            audio.PlayEvent("PaperBreak");
            break;
        default:
            break;
        }
    }
    const b2Vec2 at = block.GetPosition();
    // The system is still null here for a block without debris.
    EffectLauncher::Hand(particles, system, engine::Point(at.x, at.y), DebrisScale);
}

int BlockEventHandler::Multiplier() const
{
    // Without stats or a current turn the multiplier counts as 1, which leaves the pitch
    // unchanged.
    const TurnScore* turn = stats != nullptr ? stats->CurrentTurnScore() : nullptr;
    return turn != nullptr ? turn->GetMultiplier() : 1;
}

} // namespace Orvane
