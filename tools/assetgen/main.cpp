// assetgen OUTPUT_DIR: writes every generated asset of the game into OUTPUT_DIR.
// assetgen --contact-sheet FILE: writes a PNG showing every atlas rectangle with its name.

#include "AtlasWriter.h"
#include "ContactSheet.h"
#include "Families.h"
#include "FontSheet.h"
#include "ImageIo.h"
#include "Paint.h"
#include "Parallel.h"
#include "ParticleDescriptions.h"
#include "SoundBank.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace assetgen;

namespace
{

const int AtlasSize = 2048;

// The sprite lists are moved out by Generate, whereas the font descriptions stay here and are read
// later by the writing jobs.
struct Atlases
{
    SpriteList game;
    SpriteList menu;
    std::string fontDescription;
    std::string largeFontDescription;
};

// Serves both modes, so the contact sheet shows the same sprites that Generate packs. The small
// font goes into both atlases from one sheet, under the names "UI/Font" and "Font", and a single
// description covers both. The sheets end with this function while their sprites live on, so a
// sprite must not depend on its sheet.
Atlases BuildAtlasLists()
{
    // A narrow bold face, so that the longest texts fit where the layouts put them.
    FontSheet font(ASSETGEN_GUI_FONT_FILE, 60, 3, 768, FontSheet::PrintableAscii());
    // The large font only shows lower-cased titles.
    FontSheet largeFont(ASSETGEN_GUI_FONT_FILE, 90, 4, 1024,
                        " !\"'(),-./0123456789:?abcdefghijklmnopqrstuvwxyz");
    Atlases a;
    // This name is plain text, separate from the font file the sheets load. Whoever changes the
    // file has to change the name in both calls.
    a.fontDescription = font.Description("Liberation Sans Narrow Bold");
    a.largeFontDescription = largeFont.Description("Liberation Sans Narrow Bold");

    Append(a.game, BlockSprites());
    Append(a.game, ToySprites());
    Append(a.game, FishSprites());
    Append(a.game, BowlSprites());
    Append(a.game, PowerUpSprites());
    Append(a.game, UiSprites());
    Append(a.game, DialogSprites());
    Append(a.game, WhiteRectSprite("UI/rect"));
    a.game.push_back(font.MakeSprite("UI/Font"));
    a.game.push_back(largeFont.MakeSprite("UI/LargeFont"));

    Append(a.menu, MenuSprites());
    Append(a.menu, BowlSprites());
    Append(a.menu, DialogSprites());
    Append(a.menu, WhiteRectSprite("rect"));
    a.menu.push_back(font.MakeSprite("Font"));
    return a;
}

// Works in a fixed order: collect the lists, draw everything in parallel, compose the atlases,
// then write them. The jobs hold references to the locals here, so these have to outlive the
// ParallelFor call that runs them.
void Generate(const std::string& dir)
{
    auto start = std::chrono::steady_clock::now();
    std::filesystem::create_directories(dir);
    Atlases lists = BuildAtlasLists();
    // Only the sprite lists are moved away; the two descriptions in `lists` remain usable for the
    // jobs below.
    AtlasWriter game(std::move(lists.game), AtlasSize);
    AtlasWriter menu(std::move(lists.menu), AtlasSize);
    std::vector<ImageFile> images = RoomImages();
    for (ImageFile& f : ScreenImages())
    {
        images.push_back(std::move(f));
    }
    std::vector<SoundJob> sounds = SoundJobs();

    // Every picture, file and sound is independent: one pool draws them all.
    std::vector<std::function<void()>> jobs;
    for (size_t i = 0; i < game.SpriteCount(); ++i)
    {
        jobs.emplace_back([&game, i] { game.DrawSprite(i); });
    }
    for (size_t i = 0; i < menu.SpriteCount(); ++i)
    {
        jobs.emplace_back([&menu, i] { menu.DrawSprite(i); });
    }
    // From here on `images` must not grow: the jobs keep references to its elements, and a
    // push_back could move them. The same holds for `sounds`.
    for (const ImageFile& f : images)
    {
        jobs.emplace_back(
            [&f, &dir]
            {
                cairo_surface_t* s = RenderSprite(f.picture, f.opaque);
                WritePng(s, dir + "/" + f.file);
                cairo_surface_destroy(s);
            });
    }
    for (const SoundJob& s : sounds)
    {
        jobs.emplace_back([&s, &dir] { WriteSound(s, dir); });
    }
    jobs.emplace_back(
        [&dir]
        {
            for (const auto& [file, text] : ParticleDescriptions())
            {
                WriteText(dir + "/" + file, text);
            }
        });
    jobs.emplace_back([&dir, &lists] { WriteText(dir + "/Font.xml", lists.fontDescription); });
    jobs.emplace_back([&dir, &lists]
                      { WriteText(dir + "/LargeFont.xml", lists.largeFontDescription); });
    ParallelFor(jobs.size(), [&jobs](size_t i) { jobs[i](); });

    // Composing needs the finished sprites, so it has to wait until the jobs above are done. The
    // two atlases are independent, which is why their files can be written in parallel afterwards.
    game.Compose();
    menu.Compose();
    std::vector<std::function<void()>> writes = {
        [&] { game.Write(dir, "Atlas1", "TextureCoords.xml"); },
        [&] { menu.Write(dir, "MenuAtlas1", "MenuTextureCoords.xml"); }};
    ParallelFor(writes.size(), [&writes](size_t i) { writes[i](); });

    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Written after all the other output. An exception in an earlier step skips this line, so a
    // failed run writes no new stamp.
    WriteText(dir + "/.assetgen-stamp", "generated\n");
    std::printf("assetgen: %zu game rectangles, %zu menu rectangles, %zu images, %zu sounds in "
                "%.1f s\n",
                game.Regions().size(), menu.Regions().size(), images.size(), sounds.size(),
                seconds);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 3 && std::string(argv[1]) == "--contact-sheet"))
    {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR | assetgen --contact-sheet FILE\n");
        return 2;
    }
    // The text face is loaded before either mode starts, because sprites such as the tips button
    // and the combo text draw with it. The exit status is 2 for wrong arguments, 1 for a failure
    // and 0 for success.
    if (!LoadTextFace(ASSETGEN_FONT_FILE))
    {
        std::fprintf(stderr, "assetgen: cannot read %s\n", ASSETGEN_FONT_FILE);
        return 1;
    }
    int status = 0;
    try
    {
        if (argc == 3)
        {
            Atlases lists = BuildAtlasLists();
            WriteContactSheet(argv[2], {{"Atlas1", &lists.game}, {"MenuAtlas1", &lists.menu}});
        }
        else
        {
            Generate(argv[1]);
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        status = 1;
    }
    // Reached after success and after a caught exception alike. The lists and atlas writers were
    // local to the try block, so they are gone before the face is released.
    ReleaseTextFace();
    return status;
}
