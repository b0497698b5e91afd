/*
 * Lays a label's text out as one sprite per glyph and keeps the sprites in step with the label.
 * Font, font size, text, alignment and size changes end in TextChanged, which destroys the sprites
 * and builds them anew: it places glyphs from a pen at (0, 0) with y falling line by line, shifts
 * each line, shifts the block, then turns it about the anchor. The lists sprites, rectangles and
 * offsets run in parallel, and PositionChanged adds the finished offsets to the label's global
 * position.
 */
#include "Presentation/Gui/LabelVisualizer.h"

#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Orvane
{
namespace Rendering
{

LabelVisualizer::~LabelVisualizer()
{
    DestroySprites();
}

void LabelVisualizer::InitVisualizer(TextureManager* textures, Gui::Control* control)
{
    // The cast is unchecked, so this visual may only be given a Label.
    label = static_cast<Gui::Label*>(control);
    texture = textures != nullptr ? textures->GetTexture("Atlas") : nullptr;
    // A z order of 0 counts as unset and the index stands in for it. The value is read only here,
    // and later layouts reuse it.
    z = label->GetZOrder() != 0 ? label->GetZOrder() : label->GetIndex();
    label->FontChanged.Hook(this, &LabelVisualizer::FontChanged);
    label->FontSizeChanged.Hook(this, &LabelVisualizer::FontSizeChanged);
    label->TextChanged.Hook(this, &LabelVisualizer::TextChanged);
    label->HAlignChanged.Hook(this, &LabelVisualizer::TextChanged);
    label->VAlignChanged.Hook(this, &LabelVisualizer::TextChanged);
    TextChanged(label);
}

void LabelVisualizer::DestroyVisualizer(TextureManager*, Gui::Control*)
{
    label->FontChanged.UnHook(this, &LabelVisualizer::FontChanged);
    label->FontSizeChanged.UnHook(this, &LabelVisualizer::FontSizeChanged);
    label->TextChanged.UnHook(this, &LabelVisualizer::TextChanged);
    label->HAlignChanged.UnHook(this, &LabelVisualizer::TextChanged);
    label->VAlignChanged.UnHook(this, &LabelVisualizer::TextChanged);
    DestroySprites();
}

void LabelVisualizer::DestroySprites()
{
    // The texture can't be null while the list has entries, since TextChanged makes no sprite
    // without one.
    for (engine::Sprite* sprite : sprites)
    {
        texture->DestroySprite(sprite, overlay);
    }
    sprites.clear();
}

void LabelVisualizer::FontChanged(Gui::Label* l)
{
    TextChanged(l);
}

void LabelVisualizer::FontSizeChanged(Gui::Label* l)
{
    TextChanged(l);
}

void LabelVisualizer::SizeChanged(Gui::Control*)
{
    TextChanged(label);
}

void LabelVisualizer::PositionChanged(Gui::Control*)
{
    const engine::Point g = label->GetGlobalPosition();
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        sprites[i]->SetPosition(g + offsets[i]);
    }
}

void LabelVisualizer::VisibleChanged(Gui::Control*)
{
    const bool visible = label->GetGlobalVisible();
    for (engine::Sprite* sprite : sprites)
    {
        sprite->SetVisible(visible);
    }
}

void LabelVisualizer::ColorChanged(Gui::Control*)
{
    const Gui::Control::Color& c = label->GetColor();
    for (engine::Sprite* sprite : sprites)
    {
        sprite->SetColor(engine::Color3(ColorByte(c.r), ColorByte(c.g), ColorByte(c.b)));
        sprite->SetOpacity(ColorByte(c.a));
    }
}

void LabelVisualizer::TextChanged(Gui::Label*)
{
    DestroySprites();
    rectangles.clear();
    offsets.clear();
    const Gui::GuiFont* font = label->GetFont();
    const float s = label->GetFontSize();
    // Tested after the clearing above, so a label that loses its font also loses its old glyphs.
    if (font == nullptr || s <= 0.0f || texture == nullptr)
    {
        return;
    }
    // Read only after DestroySprites, which needs the flag the old sprites were made with.
    overlay = label->overlay;
    const engine::Size box = label->GetSize();
    const float lineHeight = static_cast<float>(font->GetPixelLineHeight());
    const float space = font->GetSpace() * s;
    const engine::Rect design = texture->GetTextureRectangle(label->GetDesign().c_str());

    const std::vector<std::string> words = label->GetWordWrap()
                                               ? split(label->GetText(), ' ')
                                               : std::vector<std::string>{label->GetText()};
    float x = 0.0f;
    float y = 0.0f;
    const float lineStep = font->GetLineHeight() * s;
    std::vector<Line> lines;
    int start = 0;
    // Both limits start far outside the layout so that the first glyph replaces them.
    float top = -10000000.0f;
    float bottom = 10000000.0f;
    auto endLine = [&](float width)
    {
        const int count = static_cast<int>(sprites.size());
        lines.push_back(Line{start, count, width});
        x = 0.0f;
        y -= lineStep;
        start = count;
    };

    for (std::size_t k = 0; k < words.size(); ++k)
    {
        const std::string& word = words[k];
        // With a box 100 wide and a word 30 wide, a pen at 75 is past 70 and starts a new line.
        // The pen already includes the space after the previous word, which is taken off the
        // finished line's width. The first word stays where it is even if it is wider than the
        // box.
        if (k > 0 && x > box.width - font->GetTextWidth(word, s))
        {
            endLine(x - space);
        }
        for (const char byte : word)
        {
            // A plain char may be signed, and bytes above 127 would then turn into negative codes.
            const auto c = static_cast<unsigned char>(byte);
            // Met only without word wrap, as split has already taken the spaces out.
            if (c == ' ')
            {
                x += space;
                continue;
            }
            if (c == '\n')
            {
                endLine(x);
                continue;
            }
            const Gui::GuiFont::FontCharacter* g = font->GetGlyph(c);
            // Without a line height no glyph has a size: the text shows as spaces only.
            if (g == nullptr || lineHeight <= 0.0f)
            {
                continue;
            }
            // A font size of 20 on a line height of 40 gives 0.5, so an xadvance of 24 moves the
            // pen by 12.
            const float scale = s / lineHeight;
            const engine::Rect rect(design.origin.x + g->x, design.origin.y + g->y,
                                    static_cast<float>(g->width), static_cast<float>(g->height));
            engine::Sprite* sprite = texture->CreateSprite(rect, z, overlay);
            // Anchored at the top left, so the offset's y is the glyph's top edge and its bottom
            // lies the scaled height below.
            sprite->SetAnchorPoint(engine::Point(0.0f, 1.0f));
            sprite->SetScale(scale);
            sprite->SetRotation(label->GetRotation());
            const engine::Point offset(x + g->xoffset * scale, y - g->yoffset * scale);
            sprites.push_back(sprite);
            rectangles.push_back(rect);
            offsets.push_back(offset);
            top = std::max(top, offset.y);
            bottom = std::min(bottom, offset.y - g->height * scale);
            x += g->xadvance * scale;
        }
        x += space;
    }
    lines.push_back(Line{start, static_cast<int>(sprites.size()), x - space});

    for (const Line& line : lines)
    {
        AlignLine(line, label->GetHAlign(), box);
    }
    if (!sprites.empty())
    {
        // For a box 100 high with top -4 and bottom -34, the height is 30 and Center gives 50 + 15
        // = 65. Less top that is a shift of 69, which puts the text between 65 and 35, centred in
        // the box.
        const float height = top - bottom;
        float base = 0.0f;
        switch (label->GetVAlign())
        {
        case Gui::Label::VerticalAlignment::Top:
            base = box.height;
            break;
        case Gui::Label::VerticalAlignment::Center:
            base = box.height / 2 + height / 2;
            break;
        case Gui::Label::VerticalAlignment::Bottom:
            base = height;
            break;
        }
        base -= top;
        for (engine::Point& offset : offsets)
        {
            offset.y += base;
        }
    }

    const engine::Point g = label->GetGlobalPosition();
    const engine::Point pivot(label->GetAnchor().x * box.width, label->GetAnchor().y * box.height);
    // Degrees become radians with the sign turned: a rotation of 90 takes the point (10, 0) to (0,
    // -10).
    const double angle = -label->GetRotation() * 0.017453292519943295;
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        const engine::Point o = offsets[i] - pivot;
        const engine::Point p =
            engine::Point(o.x * cosine - o.y * sine, o.x * sine + o.y * cosine) + g;
        // Kept relative to the global position, already turned, so that a move needs only an
        // addition.
        offsets[i] = p - g;
        sprites[i]->SetPosition(p);
    }
    // The sprites are new and have not yet been given the label's visibility and colour.
    VisibleChanged(label);
    ColorChanged(label);
}

void LabelVisualizer::AlignLine(const Line& line, Gui::Label::HorizontalAlignment align,
                                engine::Size size)
{
    float shift = 0.0f;
    switch (align)
    {
    case Gui::Label::HorizontalAlignment::Left:
        return;
    case Gui::Label::HorizontalAlignment::Center:
        shift = size.width / 2 - line.width / 2;
        break;
    case Gui::Label::HorizontalAlignment::Right:
        shift = size.width - line.width;
        break;
    }
    for (int i = line.first; i < line.end; ++i)
    {
        offsets[static_cast<std::size_t>(i)].x += shift;
    }
}

std::vector<std::string> LabelVisualizer::split(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter))
    {
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace Rendering
} // namespace Orvane
