#pragma once

// A line of text in a TrueType font, drawn as one textured quad. The text is rendered white
// at the font size in pixels (one pixel per point), so the node's colour tints it; the content
// size is the rendered text's size and the anchor starts at the centre. The font is an asset
// name; when it is missing the system's DejaVu Sans stands in (logged). Without any font, or
// for an empty text, the label has no size and draws nothing.

#include "engine/Node.h"

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine
{

class Texture2D;

class LabelTTF : public Node
{
public:
    static LabelTTF* Create(const std::string& text, const std::string& fontFile, float fontSize);

    // Renders the new text (nothing happens when it is unchanged).
    void SetString(const std::string& text);
    const std::string& String() const { return text_; }
    float FontSize() const { return fontSize_; }
    // The rendered text, null when there is none.
    Texture2D* Texture() const { return texture_; }

    void Draw(RenderList& list) override;

protected:
    LabelTTF(const std::string& fontFile, float fontSize);
    ~LabelTTF() override;

private:
    void Render();

    std::string text_;
    float fontSize_ = 0.0f;
    TTF_Font* font_ = nullptr;
    Texture2D* texture_ = nullptr;
};

} // namespace engine
