#pragma once

// A running engine scene for the game screen's GUI (see GuiScene): an "Atlas" texture whose
// every design is a cell of its own (so a drawn quad tells which design it shows), a monospaced
// "Font.xml" in a temporary asset folder, and a layer that forwards touches and runs a frame
// callback every tick. A test either shows its own GUI root (Show) or hands the callbacks to
// the owner of one. GUI coordinates have their origin at the bottom-left.
//
// The test font has a glyph for every byte 32..126, each advancing a quarter of the font size,
// so a text of n bytes is n x size / 4 wide.

#include "Presentation/ParticleManager.h"

#include "engine/KeypadDispatcher.h"
#include "support/AssetFolder.h"
#include "support/gui/AtlasPicture.h"
#include "support/gui/GuiScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class HudScene : public GuiScene
{
public:
    static constexpr float Width = 1024.0f;
    static constexpr float Height = 768.0f;
    static constexpr int Cell = 16;
    static constexpr int AtlasSize = 512;

    HudScene() : GuiScene(engine::Size(Width, Height))
    {
        WriteAtlas();
        WriteFont();
        atlas = AddAtlas(0);
        Orvane::Rendering::ParticleManager::Instance()->SetVisible(true);
    }

    ~HudScene()
    {
        Close();
        Orvane::Rendering::ParticleManager::Instance()->SetVisible(true);
    }

    // A GUI root of the test's own, shown and updated every frame.
    Orvane::Gui::GuiSystem* Show()
    {
        auto gui = std::make_unique<Orvane::Gui::GuiSystem>();
        gui->SetSize(engine::Size(Width, Height));
        Orvane::Gui::GuiSystem* shown = GuiScene::Show(std::move(gui));
        Forward(shown);
        return shown;
    }

    void Key(engine::KeypadDispatcher::Key key)
    {
        engine::Director::Shared().InjectKey(key);
        Frame(0.0f);
    }

    // The quads of the atlas's batches in the last frame, with the design each shows.
    struct Drawn
    {
        std::string design;
        engine::Quad quad;
    };
    std::vector<Drawn> DrawnQuads() const
    {
        std::vector<Drawn> drawn;
        for (engine::Node* child : device->Children())
        {
            for (const engine::Quad& quad : QuadsFrom(child))
            {
                drawn.push_back({DesignAt(quad), quad});
            }
        }
        return drawn;
    }
    // How many quads of a design were drawn in the last frame.
    int DrawnCount(const std::string& design) const
    {
        int n = 0;
        for (const Drawn& d : DrawnQuads())
        {
            n += d.design == design ? 1 : 0;
        }
        return n;
    }

    // Every design the atlas has, in cell order; "UI/Font" is the glyph sheet.
    static const std::vector<std::string>& Designs()
    {
        static const std::vector<std::string> names = {"UI/rect",
                                                       "UI/focus",
                                                       "UI/pause",
                                                       "UI/lup",
                                                       "UI/btn_mulligan",
                                                       "Help/arrow",
                                                       "UI/powerup_indicator_fire",
                                                       "UI/powerup_indicator_pins",
                                                       "Powerups/Dynamite/icon",
                                                       "UI/powerup_indicator_ice",
                                                       "UI/combo_bg",
                                                       "UI/combo_tittle_bg",
                                                       "Toys/ball_01",
                                                       "Toys/car_01",
                                                       "Toys/doll_01",
                                                       "Toys/duck_01",
                                                       "Toys/horse_01",
                                                       "Toys/sheep_01",
                                                       "Toys/teddy_01",
                                                       "UI/bulb_off",
                                                       "UI/bulb_blue",
                                                       "UI/bulb_red",
                                                       "UI/bulb_yellow",
                                                       "ComboWheel/wheel",
                                                       "ComboWheel/triangle",
                                                       "ComboWheel/text",
                                                       "ComboWheel/box",
                                                       "ComboWheel/box_highlight",
                                                       "UI/btn_resume",
                                                       "UI/btn_tips",
                                                       "UI/btn_levelselect",
                                                       "UI/btn_retry",
                                                       "UI/score_bg",
                                                       "UI/btn_left",
                                                       "UI/btn_right",
                                                       "UI/btn_close",
                                                       "UI/btn_nextlevel",
                                                       "UI/star",
                                                       "UI/star_filled",
                                                       "Powerups/Tail/icon",
                                                       "UI/point_ribbon_bg"};
        return names;
    }

    AssetFolder assets{"orvane-hud"};
    Orvane::Rendering::Texture* atlas = nullptr;

private:
    // Cells of the designs fill the top half of the atlas; the glyph sheet is the bottom half.
    static constexpr int Columns = AtlasSize / Cell;
    static constexpr int SheetTop = AtlasSize / 2;

    std::string DesignAt(const engine::Quad& quad) const
    {
        float u = 0.0f;
        float v = 0.0f;
        for (const engine::Point& p : quad.texCoords)
        {
            u += p.x / 4.0f;
            v += p.y / 4.0f;
        }
        const int x = static_cast<int>(u * AtlasSize);
        const int y = static_cast<int>(v * AtlasSize);
        if (y >= SheetTop)
        {
            return "UI/Font";
        }
        const std::size_t index = static_cast<std::size_t>((y / Cell) * Columns + x / Cell);
        return index < Designs().size() ? Designs()[index] : "";
    }

    void WriteAtlas() const
    {
        AtlasPicture picture(AtlasSize, 0xFFFFFFFFu);
        for (std::size_t i = 0; i < Designs().size(); ++i)
        {
            picture.Name(Designs()[i], static_cast<int>(i % Columns) * Cell,
                         static_cast<int>(i / Columns) * Cell, Cell, Cell);
        }
        picture.Name("UI/Font", 0, SheetTop, AtlasSize, SheetTop);
        if (!picture.Write(assets))
        {
            ADD_FAILURE() << "the test atlas could not be written";
        }
    }

    // Glyphs 10 x 20 pixels in rows of 50, line height 40: each advances a quarter of the size.
    void WriteFont() const
    {
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\"?>\n<font>\n"
            << "  <common lineHeight=\"40\" base=\"30\" scaleW=\"512\" scaleH=\"256\"/>\n"
            << "  <chars>\n";
        for (int c = 33; c < 127; ++c)
        {
            const int i = c - 33;
            xml << "    <char id=\"" << c << "\" x=\"" << (i % 50) * 10 << "\" y=\""
                << (i / 50) * 20 << "\" width=\"10\" height=\"20\" xoffset=\"0\" yoffset=\"10\""
                << " xadvance=\"10\"/>\n";
        }
        xml << "  </chars>\n</font>\n";
        assets.Write("Font.xml", xml.str());
    }
};
