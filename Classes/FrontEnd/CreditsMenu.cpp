/*
 * Turns a text asset into a column of labels and scrolls it in an endless loop. The text is read
 * once, at construction; after that MoveLoop runs on updates while the page is visible, works out
 * a new offset from the time step or from the dragging finger, and hands it to MoveText. The press
 * handlers only record the start and the end of a drag, so the column itself moves in the update.
 */
#include "FrontEnd/CreditsMenu.h"

#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Orvane
{

namespace
{

const char* const LogTag = "CreditsMenu: ";

} // namespace

CreditsMenu::CreditsMenu(engine::Size size)
    : Gui::Control(engine::Point(), size), font(std::make_unique<Gui::GuiFont>()), screenSize(size)
{
    // The font has to be loaded before the text is created, because the line step depends on its
    // line height.
    font->loadFromXML("Font.xml");
    CreateText("Credits.txt");
    const float s = size.width / 1024.0f;
    backButton = new OpacityButton(this, engine::Point(50 * s, 50 * s), engine::Size());
    backButton->SetDesign("LevelSelect/back");
    backButton->Click.Hook(this, &CreditsMenu::BackButtonClicked);
    Down.Hook(this, &CreditsMenu::ScrollDown);
    Up.Hook(this, &CreditsMenu::ScrollUp);
    VisibleChanged.Hook(this, &CreditsMenu::VisibilityChanged);
    // A page that is visible from the start gets no change event, so the handler is called here to
    // start the scrolling.
    if (GetVisible())
    {
        VisibilityChanged(this);
    }
}

CreditsMenu::~CreditsMenu()
{
    // The labels' visuals go while the font they use still exists.
    Detach();
}

void CreditsMenu::CreateText(const std::string& file)
{
    const float a = screenSize.height / 768.0f;
    const float lineHeight = 70 * a;
    textLayer = new Gui::Control(this);
    const std::vector<unsigned char> bytes =
        engine::Files::ReadAsset(file, engine::Files::DataFileLimit);
    if (bytes.empty())
    {
        engine::Log::Print(engine::Log::Warn, LogTag,
                           "%s is missing, empty or too large: no credits", file.c_str());
    }
    // Starting with one empty line lets the loop append to the last entry without a check. An
    // empty file therefore still counts as one line, which gives no label but some text height.
    std::vector<std::string> lines(1);
    for (unsigned char byte : bytes)
    {
        if (byte == '\n')
        {
            lines.emplace_back();
        }
        else
        {
            lines.back() += static_cast<char>(std::tolower(byte));
        }
    }
    // Lines step by 0.8 of their height, or by the font's tallest glyph when that is taller,
    // so that neighbouring lines never overlap.
    const float step = std::max(0.8f, font->GetLineHeight()) * lineHeight;
    float y = 0.0f;
    for (std::string& line : lines)
    {
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (!line.empty())
        {
            auto* label =
                new Gui::Label(engine::Point(0, y), engine::Size(screenSize.width, lineHeight));
            label->SetDesign("Font");
            label->SetFont(font.get());
            label->SetFontSize(lineHeight);
            label->SetText(line);
            label->SetColor(254, 210, 77, 255);
            label->SetParent(textLayer);
            labels.push_back(label);
        }
        // Blank lines get no label but still take a step, so gaps in the file remain. Since y
        // falls from 0, its negative is the height: ten lines with a step of 56 give 560.
        y -= step;
    }
    textHeight = -y;
}

void CreditsMenu::VisibilityChanged(Gui::Control*)
{
    // The moving flag mirrors the hook, so repeated notifications neither hook MoveLoop twice nor
    // remove it twice.
    if (GetVisible() && !moving)
    {
        Updated.Hook(this, &CreditsMenu::MoveLoop);
        moving = true;
    }
    else if (!GetVisible() && moving)
    {
        Updated.UnHook(this, &CreditsMenu::MoveLoop);
        moving = false;
    }
}

void CreditsMenu::MoveLoop(Gui::ControlEvent* e)
{
    const float H = screenSize.height;
    const float a = H / 768.0f;
    // The loop restarts when the last line is about to leave at the top. With H = 768 and ten
    // lines of step 56 wrap is 1228; the last label, 504 below the first, is then at 724 and
    // almost faded out.
    const float wrap = H + textHeight - 100 * a;
    if (dragging)
    {
        const auto* root = dynamic_cast<Gui::GuiSystem*>(Root());
        const float y = root != nullptr ? root->GetTouchPosition(dragTouch).y : dragStart.y;
        // The offset is taken from the start of the drag and not added up per update, so the
        // wrapping below does not disturb it. A start offset of 200 and a finger moved from 300 to
        // 350 give 250.
        offset = offsetAtDragStart + (y - dragStart.y);
    }
    else
    {
        offset += e->timeStep * 100 * a;
    }
    // Into [0, wrap): a drag far down shows the end of the text, never empty space.
    offset = std::fmod(offset, wrap);
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 1198 for a wrap of
    // 1228.
    if (offset < 0)
    {
        offset += wrap;
    }
    MoveText(engine::Point(0, offset));
}

void CreditsMenu::MoveText(engine::Point p)
{
    const float H = screenSize.height;
    const float a = H / 768.0f;
    textLayer->SetPosition(p);
    for (Gui::Label* label : labels)
    {
        // The layer has to be moved first, as the global height read here depends on it. At H =
        // 768 a line at 105 gets opacity 0.5, and so does one at 703.
        const float y = label->GetGlobalPosition().y;
        if (y < 80 * a || y > H - 40 * a)
        {
            label->SetVisible(false);
            continue;
        }
        label->SetVisible(true);
        if (y < 130 * a)
        {
            label->SetOpacity((y - 80 * a) / (50 * a));
        }
        else if (y > H - 90 * a)
        {
            label->SetOpacity((H - 40 * a - y) / (50 * a));
        }
        else
        {
            label->SetOpacity(1.0f);
        }
    }
}

void CreditsMenu::ScrollDown(Gui::ControlEvent* e)
{
    // A second finger must not replace the start values of a running drag.
    if (dragging)
    {
        return;
    }
    dragging = true;
    dragStart = e->point;
    dragTouch = e->touchId;
    offsetAtDragStart = offset;
}

void CreditsMenu::ScrollUp(Gui::ControlEvent* e)
{
    // Only the finger that started the drag ends it.
    if (e->touchId == dragTouch)
    {
        dragging = false;
    }
}

void CreditsMenu::BackButtonClicked(Gui::ControlEvent* e)
{
    BackClicked.Invoke(e);
}

} // namespace Orvane
