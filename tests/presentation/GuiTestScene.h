#pragma once

// A running engine scene with a GUI, wired as the game's scenes wire theirs (see GuiScene): an
// "Atlas" texture, a GUI root shown through a GUI renderer, and a touch layer that forwards
// began, ended and cancelled touches to the root and runs its update and refresh every frame.
// Touches are injected through the director in GUI coordinates (origin bottom-left).
//
// The atlas (64 x 64) holds "Red" (0, 0, 32, 32), "Blue" (32, 0, 32, 32) and the glyph sheet
// "Font" (0, 32, 64, 32) of the test font data/gui/Font.xml, whose glyphs are opaque white.

#include "support/TestAssets.h"
#include "support/gui/AtlasPicture.h"
#include "support/gui/GuiScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class GuiTestScene : public GuiScene
{
public:
    static constexpr float Width = 1024.0f;
    static constexpr float Height = 768.0f;

    GuiTestScene() : GuiScene(engine::Size(Width, Height))
    {
        WriteAtlas();
        std::filesystem::copy_file(std::string(ORVANE_TEST_DATA_DIR) + "/gui/Font.xml",
                                   assets / "Font.xml");
        atlas = AddAtlas(0);
        Forward(Show());
    }

    // The atlas's normal and overlay batches.
    engine::SpriteBatchNode* Batch(bool overlay) const
    {
        return BatchAt(overlay ? Orvane::Rendering::Texture::OverlayZ : 0);
    }

    // The quads one batch drew in the last frame, in drawing order.
    std::vector<engine::Quad> DrawnQuads(const engine::Node* batch) const
    {
        return QuadsFrom(batch);
    }

    TestAssets assets;
    Orvane::Rendering::Texture* atlas = nullptr;

private:
    void WriteAtlas() const
    {
        AtlasPicture picture(64, 0x00000000u);
        picture.Fill(0, 0, 32, 32, 0xFF0000FFu);
        picture.Fill(32, 0, 32, 32, 0x0000FFFFu);
        picture.Fill(0, 32, 20, 20, 0xFFFFFFFFu);  // "a"
        picture.Fill(20, 32, 20, 30, 0xFFFFFFFFu); // "b"
        picture.Fill(40, 32, 10, 10, 0xFFFFFFFFu); // byte 233
        picture.Name("Red", 0, 0, 32, 32);
        picture.Name("Blue", 32, 0, 32, 32);
        picture.Name("Font", 0, 32, 64, 32);
        EXPECT_TRUE(picture.Write(assets));
    }
};
