// Every text the game shows fits where its menu or page puts it, at its size, with the game's
// own generated fonts and atlases: the menus and pages are built for real on the smallest and
// the two common screen shapes, given the longest texts and largest numbers they can show, and
// the glyphs their labels draw are measured in the render list.

#include "AssetFiles.h"
#include "AuthoredText.h"

#include "FrontEnd/ChapterItem.h"
#include "FrontEnd/ChapterMenu.h"
#include "FrontEnd/CreditsMenu.h"
#include "FrontEnd/LevelItem.h"
#include "FrontEnd/LevelSelector.h"
#include "GameScreen/Menus/DisplayMenu.h"
#include "GameScreen/Menus/GameOverMenu.h"
#include "GameScreen/Menus/LevelCompleteMenu.h"
#include "GameScreen/Menus/PauseMenu.h"
#include "GameScreen/Menus/StarRibbon.h"
#include "GameScreen/Menus/TipsMenu.h"
#include "GameScreen/Menus/TurnScoreMenu.h"
#include "Presentation/Gui/DialogBox.h"
#include "Presentation/Gui/GridList.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Rules/ComboManager.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/SlotMachine.h"
#include "Simulation/Tutorial/TipInfo.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "support/QuietStandardOutput.h"
#include "support/TempFolder.h"
#include "support/gui/GuiScene.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using engine::Point;
using engine::Rect;
using engine::Size;
using Orvane::Gui::Control;
using Orvane::Gui::Label;

// A text as drawn: the label, its text and the box around its glyphs in GUI coordinates.
struct Drawn
{
    Label* label = nullptr;
    std::string text;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    // The corners of every glyph quad.
    std::vector<Point> corners;
};

std::string Describe(const Drawn& d)
{
    std::ostringstream s;
    s << "\"" << d.text << "\" (glyphs " << d.left << ".." << d.right << " x " << d.bottom << ".."
      << d.top << ")";
    return s.str();
}

void CollectLabels(Control* c, std::vector<Label*>& labels)
{
    if (auto* label = dynamic_cast<Label*>(c))
    {
        if (label->GetGlobalVisible() && !label->GetText().empty())
        {
            labels.push_back(label);
        }
    }
    for (int i = 0; i < c->ChildrenCount(); ++i)
    {
        CollectLabels(c->GetChild(i), labels);
    }
}

// A test-only colour per label, told apart from the game's colours by its blue.
engine::Color4 Probe(std::size_t i)
{
    return engine::Color4{static_cast<uint8_t>(4 * (i % 60) + 2),
                          static_cast<uint8_t>(4 * (i / 60) + 2), 201, 255};
}

bool Near(int a, int b)
{
    return std::abs(a - b) <= 1;
}

// A rectangle of the game's atlas and the image it lies in.
struct AtlasImage
{
    AtlasImage(const char* image, const char* coords)
        : pixels(AssetFiles::LoadRgba(AssetFiles::Generated(image))),
          regions(AssetFiles::ReadAtlas(AssetFiles::Generated(coords)))
    {
    }
    // The alpha at a point of a rectangle given as fractions of its width and height from its
    // bottom-left corner; 0 outside it.
    int AlphaAt(const std::string& name, float fx, float fy) const
    {
        const Rect& r = regions.at(name);
        if (fx < 0.0f || fy < 0.0f || fx > 1.0f || fy > 1.0f || !pixels)
        {
            return 0;
        }
        const int x = static_cast<int>(r.origin.x + fx * (r.size.width - 1));
        const int y = static_cast<int>(r.origin.y + (1.0f - fy) * (r.size.height - 1));
        return AssetFiles::Pixel(pixels.get(), x, y)[3];
    }
    // How high, as a fraction of its height, a rectangle's opaque pixels reach within the
    // columns from fx0 to fx1 (fractions of its width); 0 when none is opaque there.
    float OpaqueTop(const std::string& name, float fx0, float fx1) const
    {
        const Rect& r = regions.at(name);
        const int w = static_cast<int>(r.size.width);
        const int h = static_cast<int>(r.size.height);
        const int x0 = std::max(0, static_cast<int>(fx0 * static_cast<float>(w)));
        const int x1 = std::min(w, static_cast<int>(std::ceil(fx1 * static_cast<float>(w))));
        for (int y = 0; y < h; ++y)
        {
            for (int x = x0; x < x1; ++x)
            {
                const int px = static_cast<int>(r.origin.x) + x;
                const int py = static_cast<int>(r.origin.y) + y;
                if (AssetFiles::Pixel(pixels.get(), px, py)[3] > 128)
                {
                    return 1.0f - static_cast<float>(y) / static_cast<float>(h);
                }
            }
        }
        return 0.0f;
    }

    AssetFiles::Image pixels;
    Orvane::Rendering::AtlasDescription::Regions regions;
};

// A GUI scene of the given size drawing from one of the game's generated atlases, with a level
// file of the longest shipped name and the largest targets in an asset folder searched first.
class TextScene : public GuiScene
{
public:
    TextScene(Size size, const char* image, const char* coords) : GuiScene(size), size(size)
    {
        engine::Files::SetAssetRoots({});
        std::vector<std::string> roots = engine::Files::AssetRoots();
        roots.insert(roots.begin(), levels.path);
        engine::Files::SetAssetRoots(roots);
        textures->AddTexture("Atlas",
                             new Orvane::Rendering::Texture(device, image, coords, 0, false, true));
        root = Show();
        Forward(root);
        root->SetSize(size);
    }
    ~TextScene()
    {
        Close();
        engine::Files::SetAssetRoots({});
    }

    // The level file shows the longest name of the shipped levels as the last of fifteen.
    std::unique_ptr<Orvane::Level> LongestLevel(int twoStars, int threeStars)
    {
        std::string longest;
        for (const std::string& name : AuthoredText::LevelNames())
        {
            longest = name.size() > longest.size() ? name : longest;
        }
        levels.Write("longest.xml", "<Level name=\"" + longest +
                                        "\" shots=\"99\" pointsFor2Stars=\"" +
                                        std::to_string(twoStars) + "\" pointsFor3Stars=\"" +
                                        std::to_string(threeStars) + "\"/>");
        const QuietStandardOutput quiet;
        auto level = std::make_unique<Orvane::Level>("longest.xml");
        level->SetLevelNo(14);
        return level;
    }

    // Every visible label under the root with its glyphs' box, measured in a drawn frame.
    // A label whose text draws no glyph fails unless `mayBeEmpty` (a text shrunk to nothing
    // by an animation).
    std::vector<Drawn> Texts(bool mayBeEmpty = false)
    {
        Frame(0.0f);
        std::vector<Label*> labels;
        CollectLabels(root, labels);
        std::vector<Control::Color> colours;
        for (std::size_t i = 0; i < labels.size(); ++i)
        {
            colours.push_back(labels[i]->GetColor());
            const engine::Color4 p = Probe(i);
            labels[i]->SetColor(static_cast<int>(p.r), static_cast<int>(p.g), static_cast<int>(p.b),
                                255);
        }
        Frame(0.0f);
        std::vector<Drawn> drawn;
        for (std::size_t i = 0; i < labels.size(); ++i)
        {
            Drawn d;
            d.label = labels[i];
            d.text = labels[i]->GetText();
            d.left = d.bottom = 1e9f;
            d.right = d.top = -1e9f;
            const engine::Color4 p = Probe(i);
            for (engine::Node* batch : device->Children())
            {
                for (const engine::Quad& q : QuadsFrom(batch))
                {
                    if (!Near(q.color.r, p.r) || !Near(q.color.g, p.g) || !Near(q.color.b, p.b))
                    {
                        continue;
                    }
                    for (const Point& c : q.corners)
                    {
                        d.corners.push_back(c);
                        d.left = std::min(d.left, c.x);
                        d.right = std::max(d.right, c.x);
                        d.bottom = std::min(d.bottom, c.y);
                        d.top = std::max(d.top, c.y);
                    }
                }
            }
            labels[i]->SetColor(colours[i]);
            if (d.left < d.right)
            {
                drawn.push_back(d);
            }
            else
            {
                EXPECT_TRUE(mayBeEmpty) << "\"" << d.text << "\" draws no glyph";
            }
        }
        return drawn;
    }

    // Every text lies inside the screen.
    void ExpectOnScreen(const std::vector<Drawn>& texts) const
    {
        for (const Drawn& d : texts)
        {
            ExpectInside(d, 0.0f, 0.0f, size.width, size.height, "the screen");
        }
    }

    static void ExpectInside(const Drawn& d, float left, float bottom, float right, float top,
                             const std::string& where)
    {
        const float slack = 0.5f;
        EXPECT_TRUE(d.left >= left - slack && d.right <= right + slack &&
                    d.bottom >= bottom - slack && d.top <= top + slack)
            << Describe(d) << " does not fit " << where << " (" << left << ".." << right << " x "
            << bottom << ".." << top << ")";
    }

    static void ExpectInside(const Drawn& d, const Control* c, const std::string& where)
    {
        const Point p = c->GetGlobalPosition();
        ExpectInside(d, p.x, p.y, p.x + c->GetSize().width, p.y + c->GetSize().height, where);
    }

    static const Drawn& Find(const std::vector<Drawn>& texts, const std::string& text)
    {
        for (const Drawn& d : texts)
        {
            if (d.text == text)
            {
                return d;
            }
        }
        ADD_FAILURE() << "no text \"" << text << "\" is shown";
        static const Drawn none;
        return none;
    }

    Size size;
    TempFolder levels;
    Orvane::Gui::GuiSystem* root = nullptr;
};

Control* ChildWithDesign(Control* c, const std::string& design)
{
    for (int i = 0; i < c->ChildrenCount(); ++i)
    {
        if (c->GetChild(i)->GetDesign() == design)
        {
            return c->GetChild(i);
        }
    }
    return nullptr;
}

// The largest target a shipped level can be given in as many digits as its largest target.
int LargestTarget()
{
    int largest = 0;
    for (int t : AuthoredText::LevelTargets())
    {
        largest = std::max(largest, t);
    }
    int all9 = 9;
    while (all9 < largest)
    {
        all9 = all9 * 10 + 9;
    }
    return all9;
}

std::string LongestTipTitle()
{
    std::string longest;
    for (const auto& tip : AuthoredText::Tips())
    {
        longest = tip.title.size() > longest.size() ? tip.title : longest;
    }
    return longest;
}

class TextsFit : public ::testing::TestWithParam<Size>
{
protected:
    TextsFit() { engine::Log::SetDebugEnabled(false); }
    ~TextsFit() override { engine::Log::SetDebugEnabled(true); }

    Size screen = GetParam();
    float s = GetParam().width / 1024.0f;
};

TEST_P(TextsFit, HeadsUpDisplayShowsTailsScoreAndTheLongestLevelName)
{
    // The menus go first, then the game state and the level they follow.
    std::unique_ptr<Orvane::Level> level;
    Orvane::GameStats stats;
    TextScene scene(screen, "Atlas1.png", "TextureCoords.xml");
    level = scene.LongestLevel(999999, 999999);
    stats.Reset(99, nullptr, level.get());
    (new Orvane::DisplayMenu(screen, &stats))->SetParent(scene.root);
    auto* turns = new Orvane::TurnScoreMenu(screen, &stats);
    turns->SetParent(scene.root);
    stats.StartLevel();
    scene.Frames(2);
    std::vector<Drawn> texts = scene.Texts();
    scene.ExpectOnScreen(texts);
    TextScene::Find(texts, " x 99");

    // The name goes after five seconds and the score line shows the largest score.
    scene.Frames(330);
    stats.SetScore(999999);
    stats.StartTurn();
    scene.Frames(300);
    texts = scene.Texts();
    scene.ExpectOnScreen(texts);
    TextScene::Find(texts, "999999");

    // A turn that leaves two tails warns.
    stats.SetTails(2);
    stats.TurnCompleted(true, false);
    scene.Frames(30);
    texts = scene.Texts();
    scene.ExpectOnScreen(texts);
    TextScene::Find(texts, "two shots left!");
}

TEST_P(TextsFit, SlotMachineShowsEveryComboNameAndItsValueOnScreen)
{
    const std::string combos = AssetFiles::Read(AssetFiles::Authored("ComboDefinitions.xml"));
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(combos.data(), combos.size()), tinyxml2::XML_SUCCESS);
    Orvane::ComboManager::Instance()->loadXml(&document);
    // The menus go first, then the game state, the toys and the level they follow.
    std::vector<std::unique_ptr<Orvane::Toy>> toys;
    std::unique_ptr<Orvane::Level> level;
    Orvane::GameStats stats;
    TextScene scene(screen, "Atlas1.png", "TextureCoords.xml");
    level = scene.LongestLevel(900, 1700);
    stats.Reset(3, nullptr, level.get());
    (new Orvane::TurnScoreMenu(screen, &stats))->SetParent(scene.root);
    static const char* const toyNames[] = {"ball",  "car",   "doll", "duck",
                                           "horse", "sheep", "teddy"};
    auto toyType = [](const std::string& name)
    {
        for (int t = 0; t < 7; ++t)
        {
            if (AuthoredText::Lower(name) == toyNames[t])
            {
                return static_cast<Orvane::ORVToyType>(t);
            }
        }
        return Orvane::ToyBall;
    };
    for (const AuthoredText::ComboEntry& combo : AuthoredText::ReadCombos().combos)
    {
        if (combo.first.empty() || combo.second.empty() || combo.third.empty())
        {
            continue;
        }
        SCOPED_TRACE(combo.name);
        for (const std::string& name : {combo.first, combo.second, combo.third})
        {
            toys.push_back(std::make_unique<Orvane::Toy>(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f),
                                                         0.0f, false, toyType(name)));
            stats.GetSlotMachine()->AddSlot(toys.back().get());
        }
        // Through the whole show: the name on its banner, then the value swelling as it rises.
        bool nameShown = false;
        bool valueShown = false;
        for (int frame = 0; frame < 280; frame += 10)
        {
            scene.Frames(10);
            for (const Drawn& d : scene.Texts(true))
            {
                scene.ExpectOnScreen({d});
                nameShown = nameShown || d.text == AuthoredText::Lower(combo.name);
                valueShown =
                    valueShown || d.text == "25000" || d.text == "10000" || d.text == "5000";
            }
        }
        EXPECT_TRUE(nameShown);
        EXPECT_TRUE(valueShown);
    }
}

TEST_P(TextsFit, PauseMenuShowsTheTitleAndTheTargetsOnTheirPanel)
{
    // The menus go first, then the game state and the level they follow.
    std::unique_ptr<Orvane::Level> level;
    Orvane::GameStats stats;
    TextScene scene(screen, "Atlas1.png", "TextureCoords.xml");
    const int target = LargestTarget();
    level = scene.LongestLevel(target, target);
    stats.Reset(3, nullptr, level.get());
    auto* menu = new Orvane::PauseMenu(screen);
    menu->SetParent(scene.root);
    menu->Display(&stats);
    const std::vector<Drawn> texts = scene.Texts();
    scene.ExpectOnScreen(texts);
    ASSERT_EQ(texts.size(), 3u);
    // Both targets stand on the panel's inner field, clear of its rim.
    Control* panel = ChildWithDesign(menu, "UI/score_bg");
    ASSERT_NE(panel, nullptr);
    const Point p = panel->GetGlobalPosition();
    const Size ps = panel->GetSize();
    const float rim = 0.05f * ps.height;
    for (const Drawn& d : texts)
    {
        if (d.text == std::to_string(target))
        {
            TextScene::ExpectInside(d, p.x + rim, p.y + rim, p.x + ps.width - rim,
                                    p.y + ps.height - rim, "the pause menu's target panel");
        }
        else
        {
            // The title stays above the panel.
            EXPECT_GE(d.bottom, p.y + ps.height) << Describe(d) << " runs into the panel";
        }
    }
}

TEST_P(TextsFit, GameOverTitlesFitAcrossTheScreen)
{
    // The menus go first, then the game state and the level they follow.
    std::unique_ptr<Orvane::Level> level;
    Orvane::GameStats stats;
    TextScene scene(screen, "Atlas1.png", "TextureCoords.xml");
    level = scene.LongestLevel(900, 1700);
    stats.Reset(0, nullptr, level.get());
    auto* menu = new Orvane::GameOverMenu(screen);
    menu->SetParent(scene.root);
    for (bool outOfBounds : {false, true})
    {
        stats.SetFishOutOfBounds(outOfBounds);
        menu->Display(&stats);
        const std::vector<Drawn> texts = scene.Texts();
        ASSERT_EQ(texts.size(), 1u);
        scene.ExpectOnScreen(texts);
    }
}

TEST_P(TextsFit, LevelCompleteShowsScoreTailsAndTargetsOnTheRibbonBand)
{
    // The menus go first, then the game state and the level they follow.
    std::unique_ptr<Orvane::Level> level;
    Orvane::GameStats stats;
    TextScene scene(screen, "Atlas1.png", "TextureCoords.xml");
    const int target = LargestTarget();
    level = scene.LongestLevel(target, target);
    stats.Reset(99, nullptr, level.get());
    stats.SetScore(999999);
    auto* menu = new Orvane::LevelCompleteMenu(screen, &stats);
    menu->SetParent(scene.root);
    menu->Display(&stats);
    Orvane::LevelChapter* chapter =
        Orvane::LevelManager::Instance()->GetChapter(Orvane::LevelChapter::LivingRoom);
    Orvane::LevelManager::Instance()->ChapterUnlocked.Invoke(chapter);
    scene.Frames(45);
    const std::vector<Drawn> texts = scene.Texts();
    scene.ExpectOnScreen(texts);
    TextScene::Find(texts, "new chapter unlocked!");
    // The tail row stays right of its icon.
    Control* tailIcon = ChildWithDesign(menu, "Powerups/Tail/icon");
    ASSERT_NE(tailIcon, nullptr);
    const Drawn& tails = TextScene::Find(texts, "  99 x 1000");
    EXPECT_GE(tails.left, tailIcon->GetGlobalPosition().x + tailIcon->GetSize().width)
        << Describe(tails) << " covers the tail icon";

    // Every glyph corner of the two targets lies on the ribbon's band: in the ribbon's turned
    // frame, on an opaque pixel of its picture.
    const AtlasImage atlas("Atlas1.png", "TextureCoords.xml");
    Control* ribbon = nullptr;
    for (int i = 0; i < menu->ChildrenCount(); ++i)
    {
        ribbon = dynamic_cast<Orvane::StarRibbon*>(menu->GetChild(i)) ? menu->GetChild(i) : ribbon;
    }
    ASSERT_NE(ribbon, nullptr);
    const Point origin = ribbon->GetGlobalPosition();
    const float c = std::cos(30.0f * 3.14159265f / 180.0f);
    const float sn = std::sin(30.0f * 3.14159265f / 180.0f);
    int targets = 0;
    for (const Drawn& d : texts)
    {
        if (d.label->GetParent() != ribbon)
        {
            continue;
        }
        ++targets;
        int off = 0;
        for (const Point& corner : d.corners)
        {
            // The ribbon's frame is turned 30 degrees clockwise about its origin; its picture
            // spans (-150 s, 0) to (600 s, 119 s) there.
            const float dx = corner.x - origin.x;
            const float dy = corner.y - origin.y;
            const float u = dx * c - dy * sn;
            const float v = dx * sn + dy * c;
            const float fx = (u + 150.0f * s) / (750.0f * s);
            const float fy = v / (119.0f * s);
            off += atlas.AlphaAt("UI/point_ribbon_bg", fx, fy) > 128 ? 0 : 1;
        }
        EXPECT_EQ(off, 0) << Describe(d) << " leaves the ribbon's band with " << off << " of "
                          << d.corners.size() << " glyph corners";
    }
    EXPECT_EQ(targets, 2);
}

TEST_P(TextsFit, TipTitlesStayAboveTheirPicture)
{
    TextScene scene(screen, "Atlas1.png", "TextureCoords.xml");
    auto* menu = new Orvane::TipsMenu(screen);
    menu->SetParent(scene.root);
    Orvane::TipInfo tip;
    tip.title = LongestTipTitle();
    tip.index = 98;
    menu->DisplayTip(tip);
    const std::vector<Drawn> texts = scene.Texts();
    ASSERT_EQ(texts.size(), 1u);
    scene.ExpectOnScreen(texts);
    const float a = screen.height / 768.0f;
    EXPECT_GE(texts[0].bottom, 512.0f * a) << Describe(texts[0]) << " runs into the picture";
}

TEST_P(TextsFit, QuitDialogButtonsHoldTheirWords)
{
    TextScene scene(screen, "MenuAtlas1.png", "MenuTextureCoords.xml");
    auto* dialog = new Orvane::DialogBox(screen, false);
    dialog->SetParent(scene.root);
    dialog->Show("", "Yes", "No", "dialog_quit.png", "");
    const std::vector<Drawn> texts = scene.Texts();
    scene.ExpectOnScreen(texts);
    for (const Drawn& d : texts)
    {
        TextScene::ExpectInside(d, d.label->GetParent(), "its button");
    }
}

TEST_P(TextsFit, ChapterTilesShowTheirCountsAndLocks)
{
    TextScene scene(screen, "MenuAtlas1.png", "MenuTextureCoords.xml");
    {
        const QuietStandardOutput quiet;
        Orvane::LevelManager::Instance()->AddGameChapters();
    }
    auto* levels = new Orvane::LevelSelector(screen);
    auto* page = new Orvane::ChapterMenu(screen, levels);
    page->SetParent(scene.root);
    page->GetTotalStarsLabel()->SetText("999");
    std::vector<Orvane::ChapterItem*> tiles;
    Control* layer = page->GetGrid()->GetLayer();
    for (int i = 0; i < layer->ChildrenCount(); ++i)
    {
        auto* tile = dynamic_cast<Orvane::ChapterItem*>(layer->GetChild(i));
        if (tile != nullptr && tile != page->GetSupportTile())
        {
            tiles.push_back(tile);
        }
    }
    ASSERT_EQ(tiles.size(), 3u);
    for (bool locked : {false, true})
    {
        for (Orvane::ChapterItem* tile : tiles)
        {
            Orvane::LevelChapter* chapter =
                Orvane::LevelManager::Instance()->GetChapter(tile->GetChapter());
            tile->SetStars(chapter->GetTotalStars(), chapter->GetTotalStars());
            tile->SetLocked(locked);
            tile->SetStarsToUnlock(0, 99);
        }
        // Each tile shows what it holds inside its own page, the total on the screen.
        scene.Frames(2);
        for (const Drawn& d : scene.Texts())
        {
            Control* tile = d.label->GetParent();
            while (tile != nullptr && dynamic_cast<Orvane::ChapterItem*>(tile) == nullptr)
            {
                tile = tile->GetParent();
            }
            if (tile == nullptr)
            {
                scene.ExpectOnScreen({d});
            }
            else
            {
                TextScene::ExpectInside(d, tile, "its chapter tile");
            }
        }
    }
    delete levels;
}

TEST_P(TextsFit, LevelTilesHoldTheirNumbersAndKeepClearOfEachOtherAndTheToys)
{
    TextScene scene(screen, "MenuAtlas1.png", "MenuTextureCoords.xml");
    {
        const QuietStandardOutput quiet;
        Orvane::LevelManager::Instance()->AddGameChapters();
    }
    auto* page = new Orvane::LevelSelector(screen);
    page->SetParent(scene.root);
    const AtlasImage atlas("MenuAtlas1.png", "MenuTextureCoords.xml");
    // The toys stand on the floor at the page's bottom corners (the main menu's layout).
    struct Toys
    {
        const char* design;
        float x, y, w, h;
    };
    const Toys toys[] = {
        {"LevelSelect/toys_left", 100 * s, 30 * s, 305 * s, 170 * s},
        {"LevelSelect/toys_right", screen.width - 387 * s, 30 * s, 337 * s, 204 * s}};
    for (auto chapter : {Orvane::LevelChapter::PlayRoom, Orvane::LevelChapter::LivingRoom,
                         Orvane::LevelChapter::Kitchen})
    {
        page->Display(chapter);
        scene.Frames(2);
        const std::vector<Orvane::LevelItem*> tiles = page->GetTiles();
        ASSERT_FALSE(tiles.empty());
        for (const Drawn& d : scene.Texts())
        {
            TextScene::ExpectInside(d, d.label->GetParent(), "its level tile");
        }
        for (std::size_t i = 0; i < tiles.size(); ++i)
        {
            const Point p = tiles[i]->GetGlobalPosition();
            const Size size = tiles[i]->GetSize();
            if (p.x >= screen.width || p.x + size.width <= 0.0f)
            {
                continue; // on another page of the grid
            }
            for (std::size_t j = i + 1; j < tiles.size(); ++j)
            {
                const Point q = tiles[j]->GetGlobalPosition();
                const float gap = 0.1f * size.height;
                const bool apart = q.x >= p.x + size.width || q.x + size.width <= p.x ||
                                   q.y >= p.y + size.height + gap || q.y + size.height + gap <= p.y;
                EXPECT_TRUE(apart) << "level tiles " << i + 1 << " and " << j + 1
                                   << " are closer than a tenth of a tile";
            }
            for (const Toys& t : toys)
            {
                const float fx0 = (p.x - t.x) / t.w;
                const float fx1 = (p.x + size.width - t.x) / t.w;
                if (fx1 <= 0.0f || fx0 >= 1.0f)
                {
                    continue;
                }
                const float top = t.y + atlas.OpaqueTop(t.design, fx0, fx1) * t.h;
                EXPECT_GE(p.y, top) << "level tile " << i + 1 << " covers " << t.design;
            }
        }
    }
}

TEST_P(TextsFit, CreditLinesFitAcrossTheScreenAndNeverOverlap)
{
    TextScene scene(screen, "MenuAtlas1.png", "MenuTextureCoords.xml");
    auto* page = new Orvane::CreditsMenu(screen);
    page->SetParent(scene.root);
    // Every line at once, without the scroll's fading: the column stands on the root.
    page->SetVisible(false);
    page->GetTextLayer()->SetParent(scene.root);
    for (Label* l : page->GetLabels())
    {
        l->SetVisible(true);
        l->SetOpacity(1.0f);
    }
    const std::vector<Drawn> texts = scene.Texts();
    ASSERT_EQ(texts.size(), page->GetLabels().size());
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_GE(texts[i].left, 0.0f) << Describe(texts[i]) << " is cut at the left";
        EXPECT_LE(texts[i].right, screen.width) << Describe(texts[i]) << " is cut at the right";
        if (i > 0)
        {
            EXPECT_LE(texts[i].top, texts[i - 1].bottom)
                << Describe(texts[i]) << " overlaps " << Describe(texts[i - 1]);
        }
    }
}

// The smallest surface the layouts are made for, and the two common screen shapes.
INSTANTIATE_TEST_SUITE_P(Screens, TextsFit,
                         ::testing::Values(Size(800.0f, 480.0f), Size(1024.0f, 768.0f),
                                           Size(1280.0f, 720.0f)),
                         [](const ::testing::TestParamInfo<Size>& info)
                         {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
