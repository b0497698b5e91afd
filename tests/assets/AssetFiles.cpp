#include "AssetFiles.h"

#include <SDL_image.h>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <tinyxml2.h>

namespace AssetFiles
{

namespace
{

bool Begins(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

void ReadPair(const char* text, float& a, float& b)
{
    std::vector<std::string> pieces;
    std::stringstream s(text);
    std::string piece;
    while (std::getline(s, piece, ','))
    {
        if (!piece.empty())
        {
            pieces.push_back(piece);
        }
    }
    if (!pieces.empty())
    {
        std::sscanf(pieces[0].c_str(), "%f", &a);
    }
    if (pieces.size() > 1)
    {
        std::sscanf(pieces[1].c_str(), "%f", &b);
    }
}

template <typename Visit> void Walk(const tinyxml2::XMLNode* node, const Visit& visit)
{
    for (const tinyxml2::XMLNode* n = node->FirstChild(); n != nullptr; n = n->NextSibling())
    {
        if (const tinyxml2::XMLElement* e = n->ToElement())
        {
            visit(e);
        }
        Walk(n, visit);
    }
}

} // namespace

std::string Generated(const std::string& name)
{
    return std::string(ORVANE_GENERATED_ASSETS_DIR) + "/" + name;
}

std::string Authored(const std::string& name)
{
    return std::string(ORVANE_SOURCE_ASSETS_DIR) + "/" + name;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, Rect> ReadAtlas(const std::string& path)
{
    std::map<std::string, Rect> regions;
    std::string text = Read(path);
    tinyxml2::XMLDocument doc;
    doc.Parse(text.data(), text.size());
    Walk(&doc,
         [&](const tinyxml2::XMLElement* e)
         {
             if (!Begins(e->Name(), "Image"))
             {
                 return;
             }
             std::string name;
             Rect r;
             for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a != nullptr;
                  a = a->Next())
             {
                 if (Begins(a->Name(), "name"))
                 {
                     name = a->Value();
                 }
                 else if (Begins(a->Name(), "position"))
                 {
                     ReadPair(a->Value(), r.x, r.y);
                 }
                 else if (Begins(a->Name(), "size"))
                 {
                     ReadPair(a->Value(), r.w, r.h);
                 }
             }
             regions[name] = r;
         });
    return regions;
}

Font ReadFont(const std::string& path)
{
    Font font;
    std::string text = Read(path);
    tinyxml2::XMLDocument doc;
    doc.Parse(text.data(), text.size());
    Walk(&doc,
         [&](const tinyxml2::XMLElement* e)
         {
             if (Begins(e->Name(), "common"))
             {
                 e->QueryIntAttribute("lineHeight", &font.lineHeight);
             }
             else if (std::strcmp(e->Name(), "char") == 0)
             {
                 int id = 0;
                 Glyph g;
                 e->QueryIntAttribute("id", &id);
                 e->QueryIntAttribute("x", &g.x);
                 e->QueryIntAttribute("y", &g.y);
                 e->QueryIntAttribute("width", &g.width);
                 e->QueryIntAttribute("height", &g.height);
                 e->QueryIntAttribute("xadvance", &g.xadvance);
                 if (id >= 0 && id <= 255)
                 {
                     font.glyphs[id] = g;
                 }
             }
         });
    return font;
}

Image LoadRgba(const std::string& path, bool* hasAlpha)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
    {
        return Image(nullptr, SDL_FreeSurface);
    }
    if (hasAlpha != nullptr)
    {
        *hasAlpha = loaded->format->Amask != 0;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Image(rgba, SDL_FreeSurface);
}

std::array<int, 4> Pixel(const SDL_Surface* image, int x, int y)
{
    const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace AssetFiles
