/*
 * Lays out the panel of a finished level once and replays its show on request. The constructor
 * makes the controls at sizes scaled from the screen width; Display fills them from the game state
 * and hooks two per-frame loops to Updated. UpdaterLoop counts the score up on countTime,
 * StarsUpdaterLoop grows the stars in turn on starTime, so the two run side by side without
 * waiting for each other. Both read the game state again while they run, so it must stay alive and
 * keep the result until they end. Reset is the common way to stop them, used by Display and by the
 * button handlers.
 */
#include "GameScreen/Menus/LevelCompleteMenu.h"

#include "Core/EventManager.h"
#include "Core/TransitionHelper.h"
#include "GameScreen/Menus/MenuLook.h"
#include "GameScreen/Menus/StarRibbon.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextMessage.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"
#include "Simulation/Rules/GameStats.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane
{

namespace
{
// Seconds each star takes to pop in.
constexpr float StarTime = 0.5f;
} // namespace

LevelCompleteMenu::LevelCompleteMenu(engine::Size screenSize, GameStats* stats)
    : Gui::Control(engine::Point(0.0f, 0.0f), screenSize), stats(stats),
      font(std::make_unique<Gui::GuiFont>()), screenSize(screenSize),
      scale(screenSize.width / 1024.0f)
{
    // Lengths are given for a screen 1024 wide and multiplied by s. Heights scale with the width
    // too, so a taller screen only moves what is placed from h.
    const float w = screenSize.width;
    const float h = screenSize.height;
    const float s = scale;
    font->loadFromXML("Font.xml");

    ribbon = new StarRibbon(screenSize, true);
    ribbon->SetParent(this);
    ribbon->SetPosition(engine::Point(w / 2.0f, h / 2.0f));

    titleLabel = MenuLook::MakeLabel(this, engine::Point(0.0f, h - 110.0f * s),
                                     engine::Size(w, 70.0f * s), font.get(), 130.0f * s);

    // Takes the offset of the button's centre from the middle of the screen and the size of its
    // art, shown at 65 percent. At width 1024 the retry button is 0.65 * 182 = 118.3 wide and its
    // left edge is at 512 - 200 - 59.15 = 252.85.
    auto button = [&](float offset, float width, float height, const char* design)
    {
        const engine::Size size(0.65f * width * s, 0.65f * height * s);
        return MenuLook::MakeButton(
            this, engine::Point(w / 2.0f + offset * s - size.width / 2.0f, 50.0f * s), size,
            design);
    };
    retryButton = button(-200.0f, 182.0f, 204.0f, "UI/btn_retry");
    retryButton->Click.Hook(this, &LevelCompleteMenu::RetryClick);
    levelSelectButton = button(0.0f, 188.0f, 152.0f, "UI/btn_levelselect");
    levelSelectButton->Click.Hook(this, &LevelCompleteMenu::QuitClick);
    nextButton = button(230.0f, 242.0f, 193.0f, "UI/btn_nextlevel");
    nextButton->Click.Hook(this, &LevelCompleteMenu::NextClick);

    // Three slots of 129 make a row of 387, and half of that is the 193.5 that centres it. At
    // width 1024 the left edges are 318.5, 447.5 and 576.5.
    for (std::size_t i = 0; i < starSlots.size(); ++i)
    {
        starPositions[i] = engine::Point(w / 2.0f - 193.5f * s + 129.0f * static_cast<float>(i) * s,
                                         h - 250.0f * s);
        starSizes[i] = engine::Size(129.0f * s, 126.0f * s);
        starSlots[i] = new Gui::Control(this, starPositions[i], starSizes[i]);
        starSlots[i]->SetDesign("UI/star");
    }

    tailIcon = new Gui::Control(this, engine::Point(w / 2.0f - 191.25f * s, h - 350.0f * s),
                                engine::Size(127.5f * s, 117.0f * s));
    tailIcon->SetDesign("Powerups/Tail/icon");
    tailLabel = MenuLook::MakeLabel(this, engine::Point(w / 2.0f, h - 350.0f * s),
                                    engine::Size(127.5f * s, 117.0f * s), font.get(), 100.0f * s);
    tailLabel->SetColor(254, 0, 0, 255);
    // The row reads on from the icon: "  3 x 1000" starts at the label's left edge.
    tailLabel->SetHAlign(Gui::Label::HorizontalAlignment::Left);

    // Hooked for the panel's whole life, not just during a show, so the note can come before
    // Display has run.
    LevelManager::Instance()->ChapterUnlocked.Hook(this, &LevelCompleteMenu::ChapterUnlocked);
}

LevelCompleteMenu::~LevelCompleteMenu()
{
    // The level manager is shared and does not belong to the panel; a hook left behind would call
    // into a destroyed object.
    LevelManager::Instance()->ChapterUnlocked.UnHook(this, &LevelCompleteMenu::ChapterUnlocked);
    // The labels' visuals read the font: they go before it.
    Detach();
}

void LevelCompleteMenu::Display(GameStats* s)
{
    stats = s;
    // Takes both loops off before they are hooked again below, so a Display in the middle of a
    // running show does not leave a loop hooked twice.
    Reset();
    titleLabel->SetText(std::to_string(stats->GetScore() - stats->GetTailScore()));
    for (std::size_t i = 0; i < starSlots.size(); ++i)
    {
        // The filled stars of the last show are children of the slots and are deleted here, not
        // just hidden. Both filledStars and currentStar are cleared with them, since either would
        // otherwise point to a deleted control.
        delete filledStars[i];
        filledStars[i] = nullptr;
        starSlots[i]->SetVisible(false);
    }
    currentStar = nullptr;
    if (stats->GetTails() >= 1)
    {
        tailLabel->SetText("  " + std::to_string(stats->GetTails()) + " x " +
                           std::to_string(stats->GetTailBaseScore()));
    }
    else
    {
        tailLabel->SetText(" x 0");
    }
    int starCount = stats->GetStars();
    // The argument is the address of a local, so a receiver must copy the count and not keep the
    // pointer.
    Utils::EventManager::Instance()->Invoke("LevelComplete", this, "LevelComplete", &starCount);
    tailIcon->SetVisible(true);
    tailLabel->SetVisible(true);
    countTime = 0.0f;
    Updated.Hook(this, &LevelCompleteMenu::UpdaterLoop);
    DisplayStars();
    ribbon->Display(stats);
    ribbon->StartAnimation();
}

// Also runs on the first Display, when neither loop is hooked yet. The texts and stars stay as
// they are. A Reset within the first three seconds also skips the rewards notification, which is
// asked for at the end of UpdaterLoop.
void LevelCompleteMenu::Reset()
{
    Updated.UnHook(this, &LevelCompleteMenu::UpdaterLoop);
    Updated.UnHook(this, &LevelCompleteMenu::StarsUpdaterLoop);
}

void LevelCompleteMenu::DisplayStars()
{
    for (Gui::Control* slot : starSlots)
    {
        slot->SetVisible(true);
    }
    // The negative start holds the first star back for a quarter of a second; the following ones
    // start from 0 and come without a gap.
    starTime = -0.25f;
    currentStar = nullptr;
    starIndex = 0;
    starCompleteSent = false;
    // A result without stars has none to pop.
    if (stats->GetStars() > 0)
    {
        Updated.Hook(this, &LevelCompleteMenu::StarsUpdaterLoop);
    }
}

void LevelCompleteMenu::UpdaterLoop(Gui::ControlEvent* e)
{
    countTime += e->timeStep;
    if (countTime > 1.0f)
    {
        // The first second shows the base, the next one counts, and the third holds the full
        // score. With a score of 5000 and a tail score of 1000, at 1.5 s f is 0.5 and the title
        // shows 4000 + 1000 * 0.5 = 4500.
        const float f = std::min(countTime - 1.0f, 1.0f);
        const float score = static_cast<float>(stats->GetScore());
        const float base = static_cast<float>(stats->GetScore() - stats->GetTailScore());
        titleLabel->SetText(
            std::to_string(static_cast<long long>(std::ceil(base + (score - base) * f))));
    }
    if (countTime > 3.0f)
    {
        Updated.UnHook(this, &LevelCompleteMenu::UpdaterLoop);
        tailIcon->SetVisible(false);
        tailLabel->SetVisible(false);
        PlayerData::Instance()->PocketChangeShowRewardNotification();
    }
}

void LevelCompleteMenu::StarsUpdaterLoop(Gui::ControlEvent* e)
{
    const std::size_t slot = static_cast<std::size_t>(starIndex);
    // A null currentStar means that the slot at starIndex has no filled star yet. It is made as a
    // child of the slot, so its position below is relative to the slot.
    if (currentStar == nullptr)
    {
        currentStar = new Gui::Control(starSlots[slot]);
        currentStar->SetDesign("UI/star_filled");
        filledStars[slot] = currentStar;
    }
    starTime += e->timeStep;
    if (starTime >= 0.0f)
    {
        // A q of 0 gives a fifth of the slot's size and a q of 1 the full size. The time is
        // clamped to StarTime, so a long frame still ends on the same final size.
        const float q = 1.0f - Utils::TransitionHelper::punch(
                                   1.0f, std::min(std::max(starTime / StarTime, 0.0f), 1.0f));
        const engine::Size slotSize = starSizes[slot];
        const engine::Size size(0.2f * slotSize.width + 0.8f * slotSize.width * q,
                                0.2f * slotSize.height + 0.8f * slotSize.height * q);
        currentStar->SetSize(size);
        currentStar->SetPosition(engine::Point((slotSize.width - size.width) / 2.0f,
                                               (slotSize.height - size.height) / 2.0f));
    }
    // Sent once per star, halfway through its growth. The star is kept centred in its slot, so the
    // point is the same whatever size it has by now.
    if (starTime > StarTime / 2.0f && !starCompleteSent)
    {
        const engine::Point p = currentStar->GetGlobalPosition();
        const engine::Size size = currentStar->GetSize();
        engine::Point centre(p.x + size.width / 2.0f, p.y + size.height / 2.0f);
        Utils::EventManager::Instance()->Invoke("LevelComplete", this, "StarComplete", &centre);
        starCompleteSent = true;
    }
    if (starTime > StarTime)
    {
        ++starIndex;
        // The limit is the number of slots, so a result with more than three stars never indexes
        // past the arrays.
        if (starIndex < std::min(stats->GetStars(), static_cast<int>(starSlots.size())))
        {
            starCompleteSent = false;
            currentStar = nullptr;
            starTime = 0.0f;
        }
        else
        {
            Updated.UnHook(this, &LevelCompleteMenu::StarsUpdaterLoop);
        }
    }
}

void LevelCompleteMenu::RetryClick(Gui::ControlEvent*)
{
    // The loops stop before the event is raised. In the other order, a handler that calls Display
    // at once would have its new show unhooked again.
    Reset();
    RetrySelected.Invoke(this);
}

void LevelCompleteMenu::QuitClick(Gui::ControlEvent*)
{
    Reset();
    QuitSelected.Invoke(this);
}

void LevelCompleteMenu::NextClick(Gui::ControlEvent*)
{
    Reset();
    NextLevelSelected.Invoke(this);
}

// Puts a red text in the middle of the screen. It borrows the panel's font and so must hang in the
// panel's tree, which the destructor detaches before the font goes.
void LevelCompleteMenu::ChapterUnlocked(LevelChapter*)
{
    const float s = scale;
    auto* message = new TextMessage(
        engine::Point(screenSize.width / 2.0f - 25.0f * s, screenSize.height / 2.0f - 50.0f * s),
        engine::Size(50.0f * s, 50.0f * s));
    message->SetParent(this);
    message->SetDesign("UI/Font");
    message->SetFont(font.get());
    message->SetFontSize(100.0f * s);
    message->SetColor(254, 0, 0, 255);
    message->SetText("new chapter unlocked!");
    message->Start(4.0f, true);
}

} // namespace Orvane
