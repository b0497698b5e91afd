/*
 * Drives the panel from three machine events: an added toy is recorded and slides the panel in, a
 * cash-out starts the banner show, and a reset clears the record. Three loops hang on the
 * control's own Updated event, the slide, the flash and the cash-out timer, and each has a flag
 * that says whether it is hooked. The flash draws the show from its own clock, while the timer
 * decides when it is over, hides the panel and raises PointsAdded a last time. While cashingOut is
 * set, icons are not rebuilt and a reset does not hide the panel, so the show outlives the
 * emptying of the machine.
 */
#include "GameScreen/Menus/SlotMachineControl.h"

#include "Core/TransitionHelper.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Rules/ComboManager.h"
#include "Simulation/Rules/SlotMachine.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Orvane
{

namespace
{
constexpr float Pi = 3.14159265358979f;
// Slightly longer than the 4.45 s flash, so the banner has closed before the timer takes the panel
// away.
constexpr float ShowLength = 4.5f;

// The callers here keep u within 0 to 1, clamping it first where it comes from a clock.
float H1(float u)
{
    return Utils::TransitionHelper::HermiteInterpolate(u, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

float Punch(float u)
{
    return Utils::TransitionHelper::punch(1.0f, u);
}

float Clamp01(float v)
{
    return std::min(std::max(v, 0.0f), 1.0f);
}

// BuildIcons uses just the ratio of width to height, so the numbers need not match the size on
// screen.
struct ToyIcon
{
    const char* design;
    float width;
    float height;
};

// By ORVToyType.
const ToyIcon toyLooks[] = {
    {"Toys/ball_01", 70.0f, 71.0f},    {"Toys/car_01", 106.0f, 62.0f},
    {"Toys/doll_01", 76.0f, 75.0f},    {"Toys/duck_01", 68.0f, 68.0f},
    {"Toys/horse_01", 121.0f, 103.0f}, {"Toys/sheep_01", 74.0f, 70.0f},
    {"Toys/teddy_01", 70.0f, 84.0f},
};
// Taken from the table, so the range check in BuildIcons and the count in CashOut follow when a
// row is added.
constexpr int ToyTypes = sizeof(toyLooks) / sizeof(toyLooks[0]);
} // namespace

// Sizes are written for a panel 321 wide and multiplied by scale. The machine's events are hooked
// after the children exist, because the handlers use them.
SlotMachineControl::SlotMachineControl(Gui::Control* parent, engine::Point position,
                                       engine::Size size, SlotMachine* machine, Gui::GuiFont* font)
    : Gui::Control(parent, position, size), scale(size.width / 321.0f), slotMachine(machine),
      font(font), homePosition(position)
{
    const float x = scale;
    background = new Gui::Control(this, engine::Point(0.0f, 0.0f), size);
    background->SetDesign("UI/combo_bg");

    // The banner is wider than the panel and centred on it: at scale 1 it starts at 160.5 - 233 =
    // -72.5. Its y is the panel's height, so it sits on the upper edge.
    titleBackground =
        new Gui::Control(this, engine::Point(size.width / 2.0f - 466.0f * x / 2.0f, size.height),
                         engine::Size(466.0f * x, 90.0f * x));
    titleBackground->SetDesign("UI/combo_tittle_bg");
    titleBackground->SetVisible(false);

    comboLabel = new Gui::Label(engine::Point(0.0f, 0.0f), titleBackground->GetSize());
    comboLabel->SetParent(titleBackground);
    comboLabel->SetDesign("UI/Font");
    comboLabel->SetFont(font);
    comboLabel->SetFontSize(110.0f * x);
    comboLabel->SetColor(254, 0, 0, 255);
    comboLabel->SetHAlign(Gui::Label::HorizontalAlignment::Center);
    comboLabel->SetVAlign(Gui::Label::VerticalAlignment::Center);

    // The largest layout in StartFlash needs 3 + 12 + 3 = 18 bulbs. They are made once and reused
    // by later shows.
    for (int i = 0; i < 18; ++i)
    {
        auto* bulb = new Gui::Control(titleBackground, engine::Point(0.0f, 0.0f),
                                      engine::Size(79.2f * x, 80.3f * x));
        bulb->SetAnchor(engine::Point(0.5f, 0.5f));
        bulb->SetDesign("UI/bulb_off");
        bulb->SetVisible(false);
        bulbs.push_back(bulb);
    }

    slotMachine->SlotAdded.Hook(this, &SlotMachineControl::SlotAdded);
    slotMachine->CashOut.Hook(this, &SlotMachineControl::CashOut);
    slotMachine->WasReset.Hook(this, &SlotMachineControl::Reset);
    // Progress 0 places the panel out of view until a toy arrives.
    UpdateShowHide(0.0f);
    SetDirty();
}

SlotMachineControl::~SlotMachineControl()
{
    Detach();
    // The machine outlives the panel, so its events must stop pointing here.
    slotMachine->SlotAdded.UnHook(this, &SlotMachineControl::SlotAdded);
    slotMachine->CashOut.UnHook(this, &SlotMachineControl::CashOut);
    slotMachine->WasReset.UnHook(this, &SlotMachineControl::Reset);
}

void SlotMachineControl::SlotAdded(SlotMachine* machine)
{
    // The newest toy sits in the last slot, at count - 1. A null there records no type, yet the
    // panel is still shown.
    if (const Toy* toy = machine->GetSlot(machine->GetCount() - 1))
    {
        collected.push_back(toy->GetType());
    }
    SetDirty();
    Show();
}

// Freezes what the show needs (icons, types, name, score text) before it starts, since the machine
// may be emptied while it plays.
void SlotMachineControl::CashOut(SlotMachine* machine)
{
    // SlotAdded merely marks the panel dirty, and Refresh does nothing once cashingOut is set.
    // Building here makes sure the last toy has its icon.
    BuildIcons();
    cashingOut = true;
    hideTime = 0.0f;

    for (std::size_t i = 0; i < slotTypes.size(); ++i)
    {
        // Slots without a recorded toy count as ToyBall, so the combo lookup gets three types
        // whatever was collected.
        slotTypes[i] = i < collected.size() ? collected[i] : ToyBall;
    }
    int multiplier = 1;
    std::string name = ComboManager::Instance()->GetComboName(slotTypes[0], slotTypes[1],
                                                              slotTypes[2], &multiplier);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char above 127 can become.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A combination that names no toy at all matches any three and counts 0: it is shown like
    // three different toys.
    comboMultiplier = std::min(std::max(multiplier, 1), 3);

    const float x = scale;
    comboLabel->SetText(name);
    comboLabel->SetVisible(false);
    // The name is measured at 80, the size it settles at, with 60 added for margins. At scale 1 a
    // name 500 wide gives a banner of 560, while one 300 wide gets the minimum of 466.
    const float bannerWidth = std::max(font->GetTextWidth(name, 80.0f * x) + 60.0f * x, 466.0f * x);
    // Height starts at 0 because FlashLoop opens the banner. The width set here is kept for the
    // whole show and also spaces the bulbs.
    titleBackground->SetSize(engine::Size(bannerWidth, 0.0f));
    titleBackground->SetPosition(
        engine::Point(GetSize().width / 2.0f - bannerWidth / 2.0f, GetSize().height));
    comboLabel->SetSize(engine::Size(bannerWidth, comboLabel->GetSize().height));

    // Kept as text because FlashLoop shows it more than two seconds later, when the machine may
    // have been reset.
    scoreText = std::to_string(machine->GetScore());

    // A second cash-out during a show restarts the clock through hideTime, but must not hook the
    // loop twice.
    if (!timerRunning)
    {
        timerRunning = true;
        Updated.Hook(this, &SlotMachineControl::UpdaterLoop);
    }

    // With multiplier 2, the most frequent type is the one whose icons blink. For duck, car, duck
    // the car leads with 1 until the duck's 2 replaces it. The strict comparison keeps the lower
    // type on a tie.
    pairCombo = comboMultiplier == 2;
    if (pairCombo)
    {
        int best = 0;
        for (int type = 0; type < ToyTypes; ++type)
        {
            const int n = static_cast<int>(std::count(slotTypes.begin(), slotTypes.end(), type));
            if (n > best)
            {
                best = n;
                pairType = static_cast<ORVToyType>(type);
            }
        }
    }
    // Comes last because it lays out the bulbs from the multiplier and banner width set above.
    StartFlash();
}

void SlotMachineControl::Reset(SlotMachine*)
{
    collected.clear();
    SetDirty();
    // During a show the panel stays up, and UpdaterLoop hides it when the time is over. Otherwise
    // it leaves at once: progress is zeroed first, so the slide that Hide starts has no distance
    // to cover.
    if (!cashingOut)
    {
        showProgress = 0.0f;
        Hide();
        UpdateShowHide(0.0f);
    }
}

void SlotMachineControl::Refresh()
{
    if (!cashingOut)
    {
        BuildIcons();
    }
}

void SlotMachineControl::BuildIcons()
{
    for (Gui::Control* icon : toyIcons)
    {
        delete icon;
    }
    toyIcons.clear();
    // The cells are laid out for a panel 428 wide, not the 321 behind scale. At a width of 321, c
    // is 0.75 and a cell is 81.75 by 83.25.
    const float c = GetSize().width / 428.0f;
    const engine::Size cell(109.0f * c, 111.0f * c);
    for (std::size_t i = 0; i < collected.size() && i < 3; ++i)
    {
        const int type = collected[i];
        // Guards the table lookup; a type outside it gets no icon and its cell stays empty.
        if (type < 0 || type >= ToyTypes)
        {
            continue;
        }
        const ToyIcon& look = toyLooks[type];
        // The longer side fills the cell and the other follows in proportion. With c = 1 the car,
        // 106 by 62, becomes 109 by about 63.8.
        const engine::Size size =
            look.width > look.height
                ? engine::Size(cell.width, look.height * cell.width / look.width)
                : engine::Size(look.width * cell.height / look.height, cell.height);
        // Cells repeat every 125 with a width of 109, which leaves gaps of 16, all times c. The
        // icon is then centred in its cell.
        const engine::Point cellOrigin(32.0f * c + 125.0f * c * static_cast<float>(i), 22.0f * c);
        auto* icon =
            new Gui::Control(this,
                             engine::Point(cellOrigin.x + (cell.width - size.width) / 2.0f,
                                           cellOrigin.y + (cell.height - size.height) / 2.0f),
                             size);
        icon->SetDesign(look.design);
        toyIcons.push_back(icon);
    }
}

void SlotMachineControl::Show()
{
    showTarget = true;
    StartSlide();
}

// A running flash ends here too, so the banner never stays up while the panel slides away.
void SlotMachineControl::Hide()
{
    showTarget = false;
    StartSlide();
    StopFlash();
    // Toys that entered during the show bring the panel straight back. Their icons were held up by
    // cashingOut, which UpdaterLoop clears before it calls this, so the dirty mark can now rebuild
    // them.
    if (slotMachine->GetCount() >= 1)
    {
        SetDirty();
        Show();
    }
}

// Sets the hidden state directly instead of calling Hide, which would show the panel again while
// the machine still holds toys. PointsAdded is not raised.
void SlotMachineControl::Stop()
{
    StopFlash();
    StopShow();
    showProgress = 0.0f;
    showTarget = false;
    UpdateShowHide(0.0f);
    StopCashOutTimer();
    cashingOut = false;
    // Marked after cashingOut is cleared, since Refresh would otherwise skip the rebuild.
    SetDirty();
}

void SlotMachineControl::SetTransparency(float a)
{
    background->SetOpacity(a);
    titleBackground->SetOpacity(a);
    comboLabel->SetOpacity(a);
    for (Gui::Control* icon : toyIcons)
    {
        icon->SetOpacity(a);
    }
}

void SlotMachineControl::UpdaterLoop(Gui::ControlEvent* e)
{
    if (!timerRunning)
    {
        return;
    }
    hideTime += e->timeStep;
    if (hideTime > ShowLength)
    {
        // Must precede Hide, which may ask for a rebuild of the icons.
        cashingOut = false;
        Hide();
        StopCashOutTimer();
        // Guarantees one raise even when a long frame skips the end of the flash. It comes last,
        // so handlers find the show already over.
        PointsAdded.Invoke(this);
    }
}

void SlotMachineControl::StopCashOutTimer()
{
    if (timerRunning)
    {
        timerRunning = false;
        Updated.UnHook(this, &SlotMachineControl::UpdaterLoop);
    }
}

// Progress is left alone, so changing direction in mid-slide continues from the current place.
void SlotMachineControl::StartSlide()
{
    if (!sliding)
    {
        sliding = true;
        Updated.Hook(this, &SlotMachineControl::UpdateShow);
    }
}

void SlotMachineControl::UpdateShow(Gui::ControlEvent* e)
{
    if (!sliding)
    {
        return;
    }
    // Two units a second make a full slide last half a second. The clamp yields exactly 0 or 1,
    // which ends the loop below.
    showProgress = Clamp01(showProgress + e->timeStep * (showTarget ? 2.0f : -2.0f));
    UpdateShowHide(showProgress);
    if (showProgress <= 0.0f || showProgress >= 1.0f)
    {
        StopShow();
    }
}

// Maps p = 1 to the home position and p = 0 to two panel heights below it, 236 units for a panel
// 118 high.
void SlotMachineControl::UpdateShowHide(float p)
{
    SetPosition(
        engine::Point(homePosition.x, homePosition.y - 2.0f * GetSize().height * H1(1.0f - p)));
}

void SlotMachineControl::StopShow()
{
    if (sliding)
    {
        sliding = false;
        Updated.UnHook(this, &SlotMachineControl::UpdateShow);
    }
}

void SlotMachineControl::StartFlash()
{
    // The clock is reset before the flag is tested, so a call during a flash restarts it without a
    // second subscription.
    flashDuration = 4.45f;
    flashTime = 0.0f;
    if (flashing)
    {
        return;
    }
    flashing = true;
    Updated.Hook(this, &SlotMachineControl::FlashLoop);
    titleBackground->SetVisible(true);
    RemoveLights();
    comboLabel->SetPosition(engine::Point(0.0f, 0.0f));
    // Multiplier 1 shows the banner without bulbs.
    if (comboMultiplier == 1)
    {
        return;
    }
    const float x = scale;
    const float w = titleBackground->GetSize().width;
    const float h = 90.0f * x;
    nextBulb = 0;
    // Lights are added up the left side, along the top and down the right. FlashLoop colours them
    // by list index, so this order makes the colours run round the banner. Multiplier 2 uses 6
    // bulbs, 3 uses 18.
    CreateLight(engine::Point(-6.5f * x, 0.25f * h), 0.0f);
    CreateLight(engine::Point(-10.0f * x, 0.65f * h), 0.0f);
    CreateLight(engine::Point(-10.0f * x, h + 10.0f * x), 45.0f);
    if (comboMultiplier == 3)
    {
        // Twelve equal parts of the width inside margins of 10, with a bulb in the middle of each.
        // At scale 1 and width 466, d is about 37.2 and the first bulb stands at about 28.6.
        const float d = (w - 20.0f * x) / 12.0f;
        for (int i = 0; i < 12; ++i)
        {
            CreateLight(
                engine::Point(10.0f * x + d / 2.0f + static_cast<float>(i) * d, h + 20.0f * x),
                90.0f);
        }
    }
    CreateLight(engine::Point(w + 10.0f * x, h + 10.0f * x), 135.0f);
    CreateLight(engine::Point(w + 10.0f * x, 0.65f * h), 180.0f);
    CreateLight(engine::Point(w + 6.5f * x, 0.25f * h), 180.0f);
}

void SlotMachineControl::CreateLight(engine::Point position, float rotation)
{
    // When the pool is used up, further lights are dropped without notice.
    if (nextBulb >= static_cast<int>(bulbs.size()))
    {
        return;
    }
    Gui::Control* bulb = bulbs[static_cast<std::size_t>(nextBulb++)];
    bulb->SetAnchor(engine::Point(0.5f, 0.5f));
    bulb->SetRotation(rotation);
    bulb->SetPosition(position);
    bulb->SetSize(engine::Size(79.2f * scale, 80.3f * scale));
    bulb->SetDesign("UI/bulb_off");
    bulb->SetVisible(false);
    lights.push_back(bulb);
}

// Hides the bulbs without deleting them; the pool in bulbs keeps them for the next show.
void SlotMachineControl::RemoveLights()
{
    for (Gui::Control* light : lights)
    {
        light->SetVisible(false);
    }
    lights.clear();
}

void SlotMachineControl::StopFlash()
{
    if (!flashing)
    {
        return;
    }
    flashing = false;
    Updated.UnHook(this, &SlotMachineControl::FlashLoop);
    flashTime = 0.0f;
    titleBackground->SetVisible(false);
    RemoveLights();
}

// Stages follow a, the elapsed share of the show: the banner opens until 0.05, the name pops in
// until 0.15, the score replaces it from 0.6 to 0.7 and rises until 0.95, then the banner closes.
// Between 0.15 and 0.6 the name simply stands.
void SlotMachineControl::FlashLoop(Gui::ControlEvent* e)
{
    if (!flashing)
    {
        return;
    }
    const float x = scale;
    const float t = (flashTime += e->timeStep);
    const float a = t / flashDuration;
    const float bannerWidth = titleBackground->GetSize().width;

    titleBackground->SetSize(engine::Size(bannerWidth, 90.0f * x * H1(Clamp01(a / 0.05f))));
    if (a > 0.05f && a < 0.15f)
    {
        comboLabel->SetVisible(true);
        comboLabel->SetColor(254, 210, 77, 255);
        comboLabel->SetFontSize(80.0f * x * (1.0f - Punch(Clamp01((a - 0.05f) / 0.1f))));
    }
    // The upper bound lies just above 0.7f, so a value of exactly 0.7f still belongs here; the
    // next stage starts strictly above it.
    if (a > 0.6f && a < 0.70000005f)
    {
        comboLabel->SetFontSize(80.0f * x * (1.0f - Punch(Clamp01((a - 0.6f) / 0.1f))));
        comboLabel->SetText(scoreText);
        comboLabel->SetColor(254, 0, 0, 255);
    }
    if (a > 0.7f && a < 0.95f)
    {
        const float g = H1(Clamp01((a - 0.7f) / 0.25f));
        // The value rises 550 of 768 parts of the screen's height (scaled by the width as well
        // it would leave the top of a screen wider than 4:3), and never past the screen's top.
        const float room =
            768.0f * heightScale - titleBackground->GetGlobalPosition().y - 90.0f * x;
        // At 1024 by 768 with the banner at y = 120, room is 558 and the rise is the full 550. At
        // 1366 by 768 the banner is at about 160, so room limits the rise to about 488.
        comboLabel->SetPosition(engine::Point(0.0f, std::min(550.0f * heightScale, room) * g));
        // The sine term goes from 0 to 1 and back as g runs from 0 to 1, so the text grows from 80
        // to 150 at half way and ends at 80.
        comboLabel->SetFontSize(80.0f * x +
                                (150.0f * x - 80.0f * x) *
                                    (std::sin(2.0f * Pi * g - Pi / 2.0f) * 0.5f + 0.5f));
    }
    // Replaces the full height set earlier in this call, closing the banner over the last
    // twentieth.
    if (a > 0.95f)
    {
        comboLabel->SetVisible(false);
        titleBackground->SetSize(
            engine::Size(bannerWidth, 90.0f * x * H1(1.0f - Clamp01((a - 0.95f) / 0.05f))));
    }

    const bool lit = a >= 0.05f && a <= 0.95f;
    for (std::size_t i = 0; i < lights.size(); ++i)
    {
        Gui::Control* light = lights[i];
        light->SetVisible(lit);
        if (a <= 0.05f)
        {
            continue;
        }
        const float fi = static_cast<float>(i);
        if (comboMultiplier == 3)
        {
            // Colours move along the row at six steps a second. At t = 0.25 light 0 gets 1.5, cut
            // to index 1, and light 1 gets 2.5, index 2.
            light->SetDesign(
                bulbDesigns[static_cast<std::size_t>(std::fmod(fi + 6.0f * t, 3.0f)) % 3]);
        }
        else if (comboMultiplier == 2)
        {
            // All bulbs blink together four times a second, each keeping its own colour while on.
            light->SetDesign(std::fmod(t, 0.25f) < 0.125f ? bulbDesigns[i % 3] : "UI/bulb_off");
        }
    }
    if (a > 0.05f)
    {
        for (std::size_t i = 0; i < toyIcons.size(); ++i)
        {
            // For a pair, the odd toy out does not blink.
            if (pairCombo && (i >= slotTypes.size() || slotTypes[i] != pairType))
            {
                continue;
            }
            // Five blinks a second, each icon a quarter of a cycle ahead of the one before, so
            // they do not flash in step.
            const float phase = 10.0f * Pi * t + static_cast<float>(i) * Pi / 2.0f;
            toyIcons[i]->SetOpacity(std::sin(phase) < 0.0f ? 1.0f : 0.0f);
        }
    }

    // Raised last: a handler may stop the show.
    if (a > 0.95f)
    {
        PointsAdded.Invoke(this);
    }
}

} // namespace Orvane
