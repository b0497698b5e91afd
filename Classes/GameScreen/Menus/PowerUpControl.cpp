/*
 * Mirrors a power-up's count as child icons: the constructor draws the first row, and later
 * CountChanged events delete and rebuild it whole.
 */
#include "GameScreen/Menus/PowerUpControl.h"

#include "Simulation/PowerUps/PowerUp.h"

namespace Orvane
{

PowerUpControl::PowerUpControl(Gui::Control* parent, engine::Point position, engine::Size iconSize,
                               PowerUp* powerUp, const std::string& design)
    : Gui::Control(parent, position, iconSize), powerUp(powerUp), design(design)
{
    powerUp->CountChanged.Hook(this, &PowerUpControl::CountChanged);
    UpdateImages(powerUp->GetCount());
}

PowerUpControl::~PowerUpControl()
{
    powerUp->CountChanged.UnHook(this, &PowerUpControl::CountChanged);
}

void PowerUpControl::CountChanged(PowerUp* changed)
{
    UpdateImages(changed->GetCount());
}

void PowerUpControl::UpdateImages(int count)
{
    for (Gui::Control* image : images)
    {
        delete image;
    }
    // The deleted icons' pointers must leave the list, since IconCount and GetIcon read it. A
    // count of zero then leaves the row empty.
    images.clear();
    const engine::Size size = GetSize();
    for (int j = 0; j < count; ++j)
    {
        // With icons 60 wide, the third (j = 2) starts at x = 60.
        auto* image = new Gui::Control(this, engine::Point(size.width * 0.5f * j, 0.0f), size);
        image->SetDesign(design);
        images.push_back(image);
    }
}

} // namespace Orvane
