#pragma once

#include "Presentation/Gui/Control.h"

#include <string>
#include <vector>

namespace Orvane
{

class PowerUp;

// One row of the heads-up display for a carried power-up: one icon per remaining use, each
// overlapping the one before by half its width. The power-up is not owned; the row follows its
// count until the row is destroyed, which must happen before the power-up goes.
class PowerUpControl : public Gui::Control
{
public:
    // The control's size is the size of one icon.
    PowerUpControl(Gui::Control* parent, engine::Point position, engine::Size iconSize,
                   PowerUp* powerUp, const std::string& design);
    ~PowerUpControl() override;

    PowerUp* GetPowerUp() const { return powerUp; }
    int IconCount() const { return static_cast<int>(images.size()); }
    Gui::Control* GetIcon(int i) const { return images[static_cast<std::size_t>(i)]; }

private:
    void CountChanged(PowerUp* changed);
    void UpdateImages(int count);

    PowerUp* powerUp = nullptr;
    std::vector<Gui::Control*> images;
    std::string design;
};

} // namespace Orvane
