#include "ParticleDescriptions.h"

#include <cstdio>
#include <sstream>

namespace assetgen
{

namespace
{

struct Colour
{
    double r = 1, g = 1, b = 1, a = 1;
};

// Emitter parameters in view points and seconds; angles in degrees counter-clockwise from +x.
struct Emitter
{
    std::string file;
    double duration = 0.1; // -1: emits until removed
    double rate = 200;
    int maxParticles = 30;
    double life = 1, lifeVariance = 0.2;
    double speed = 150, speedVariance = 50;
    double angle = 90, angleVariance = 180;
    double gravityX = 0, gravityY = -300;
    double positionVarianceX = 4, positionVarianceY = 4;
    double startSize = 16, startSizeVariance = 4;
    double endSize = 4, endSizeVariance = 0;
    Colour startColour, startColourVariance{0, 0, 0, 0};
    Colour endColour{1, 1, 1, 0}, endColourVariance{0, 0, 0, 0};
    bool additive = false;
};

std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string ColourText(const Colour& c)
{
    return Number(c.r) + " " + Number(c.g) + " " + Number(c.b) + " " + Number(c.a);
}

std::string Write(const Emitter& e)
{
    std::ostringstream s;
    auto real = [&s](const char* key, double v)
    { s << "  <key>" << key << "</key><real>" << Number(v) << "</real>\n"; };
    auto text = [&s](const char* key, const std::string& v)
    { s << "  <key>" << key << "</key><string>" << v << "</string>\n"; };
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    real("duration", e.duration);
    real("emissionRate", e.rate);
    s << "  <key>maxParticles</key><integer>" << e.maxParticles << "</integer>\n";
    real("life", e.life);
    real("lifeVariance", e.lifeVariance);
    real("speed", e.speed);
    real("speedVariance", e.speedVariance);
    real("angle", e.angle);
    real("angleVariance", e.angleVariance);
    real("gravityX", e.gravityX);
    real("gravityY", e.gravityY);
    real("positionVarianceX", e.positionVarianceX);
    real("positionVarianceY", e.positionVarianceY);
    real("startSize", e.startSize);
    real("startSizeVariance", e.startSizeVariance);
    real("endSize", e.endSize);
    real("endSizeVariance", e.endSizeVariance);
    text("startColor", ColourText(e.startColour));
    text("startColorVariance", ColourText(e.startColourVariance));
    text("endColor", ColourText(e.endColour));
    text("endColorVariance", ColourText(e.endColourVariance));
    text("blend", e.additive ? "additive" : "alpha");
    s << "</dict>\n</plist>\n";
    return s.str();
}

// Debris of a broken block or toy: a short burst thrown up and falling back.
Emitter Debris(const std::string& file, Colour c, int count)
{
    Emitter e;
    e.file = file;
    e.duration = 0.1;
    e.rate = count * 10;
    e.maxParticles = count;
    e.life = 0.9;
    e.speed = 180;
    e.speedVariance = 80;
    e.angle = 90;
    e.angleVariance = 70;
    e.gravityY = -900;
    e.positionVarianceX = 12;
    e.positionVarianceY = 12;
    e.startSize = 14;
    e.startSizeVariance = 6;
    e.endSize = 9;
    e.startColour = c;
    e.startColourVariance = {0.08, 0.08, 0.08, 0};
    e.endColour = {c.r, c.g, c.b, 0};
    return e;
}

Emitter Confetti(const std::string& file, Colour c)
{
    Emitter e = Debris(file, c, 30);
    e.angleVariance = 180;
    e.speed = 200;
    e.gravityY = -400;
    e.startSize = 16;
    e.endSize = 4;
    e.startColourVariance = {0.3, 0.3, 0.3, 0};
    return e;
}

Emitter Continuous(const std::string& file)
{
    Emitter e;
    e.file = file;
    e.duration = -1;
    return e;
}

} // namespace

std::vector<std::pair<std::string, std::string>> ParticleDescriptions()
{
    std::vector<Emitter> all;

    for (int side = 0; side < 2; ++side)
    {
        Emitter e = Continuous(side == 0 ? "tears_L_01.plist" : "tears_R_01.plist");
        e.rate = 12;
        e.maxParticles = 30;
        e.life = 0.8;
        e.speed = 60;
        e.speedVariance = 15;
        e.angle = side == 0 ? 150 : 30;
        e.angleVariance = 15;
        e.gravityY = -400;
        e.positionVarianceX = 2;
        e.positionVarianceY = 2;
        e.startSize = 10;
        e.startSizeVariance = 3;
        e.endSize = 6;
        e.startColour = {0.55, 0.8, 1, 1};
        e.endColour = {0.55, 0.8, 1, 0};
        all.push_back(e);
    }
    {
        Emitter e = Continuous("sleep_01.plist");
        e.rate = 1.5;
        e.maxParticles = 6;
        e.life = 2;
        e.lifeVariance = 0.3;
        e.speed = 30;
        e.speedVariance = 5;
        e.angle = 70;
        e.angleVariance = 15;
        e.gravityX = 8;
        e.gravityY = 0;
        e.startSize = 10;
        e.endSize = 28;
        e.startColour = {0.9, 0.95, 1, 0.9};
        e.endColour = {0.8, 0.9, 1, 0};
        all.push_back(e);
    }
    {
        Emitter e = Continuous("smoke_01.plist");
        e.rate = 20;
        e.maxParticles = 60;
        e.life = 1.5;
        e.speed = 40;
        e.speedVariance = 10;
        e.angleVariance = 20;
        e.gravityY = 20;
        e.positionVarianceX = 10;
        e.startSize = 20;
        e.startSizeVariance = 6;
        e.endSize = 60;
        e.startColour = {0.4, 0.4, 0.4, 0.6};
        e.endColour = {0.5, 0.5, 0.5, 0};
        all.push_back(e);
    }
    {
        Emitter e = Continuous("fire_02.plist");
        e.rate = 60;
        e.maxParticles = 100;
        e.life = 0.6;
        e.speed = 60;
        e.speedVariance = 20;
        e.angleVariance = 15;
        e.gravityY = 100;
        e.positionVarianceX = 20;
        e.positionVarianceY = 8;
        e.startSize = 40;
        e.startSizeVariance = 10;
        e.endSize = 10;
        e.startColour = {1, 0.6, 0.2, 0.9};
        e.endColour = {1, 0.2, 0, 0};
        e.additive = true;
        all.push_back(e);
    }
    {
        Emitter e;
        e.file = "stars_04.plist";
        e.maxParticles = 20;
        e.life = 0.8;
        e.gravityY = -200;
        e.startSize = 20;
        e.startColour = {1, 0.95, 0.4, 1};
        e.endColour = {1, 0.7, 0.2, 0};
        e.additive = true;
        all.push_back(e);
    }
    all.push_back(Debris("wood_01.plist", {0.75, 0.5, 0.25, 1}, 30));
    {
        Emitter e = Debris("paper_01.plist", {0.98, 0.96, 0.88, 1}, 25);
        e.life = 1.4;
        e.speed = 120;
        e.angleVariance = 80;
        e.gravityY = -250;
        e.endSize = 12;
        all.push_back(e);
    }
    const int meccanoBits[] = {8, 12, 18, 26, 20, 14};
    for (int i = 0; i < 6; ++i)
    {
        all.push_back(Debris("meccano_0" + std::to_string(i + 1) + ".plist", {0.75, 0.78, 0.85, 1},
                             meccanoBits[i]));
    }
    {
        Emitter e = Debris("ice_01.plist", {0.8, 0.95, 1, 1}, 30);
        e.additive = true;
        all.push_back(e);
    }
    const std::pair<const char*, Colour> toys[] = {
        {"ball_01.plist", {1, 0.4, 0.3, 1}},     {"car_01.plist", {1, 0.3, 0.25, 1}},
        {"doll_01.plist", {1, 0.55, 0.8, 1}},    {"duck_01.plist", {1, 0.88, 0.3, 1}},
        {"horse_01.plist", {0.85, 0.6, 0.4, 1}}, {"sheep_01.plist", {0.95, 0.95, 0.95, 1}},
        {"teddy_01.plist", {0.8, 0.55, 0.32, 1}}};
    for (const auto& [file, colour] : toys)
    {
        all.push_back(Confetti(file, colour));
    }
    {
        Emitter e;
        e.file = "xplosion_smoke_02.plist";
        e.duration = 0.15;
        e.maxParticles = 30;
        e.life = 1.5;
        e.speed = 100;
        e.speedVariance = 40;
        e.gravityY = 30;
        e.startSize = 60;
        e.startSizeVariance = 20;
        e.endSize = 120;
        e.startColour = {0.35, 0.35, 0.35, 0.8};
        e.endColour = {0.5, 0.5, 0.5, 0};
        all.push_back(e);
    }
    {
        Emitter e;
        e.file = "xplosion_dynamite_01.plist";
        e.rate = 400;
        e.maxParticles = 40;
        e.life = 0.5;
        e.speed = 300;
        e.speedVariance = 100;
        e.gravityY = 0;
        e.startSize = 40;
        e.endSize = 10;
        e.startColour = {1, 0.9, 0.5, 1};
        e.endColour = {1, 0.3, 0, 0};
        e.additive = true;
        all.push_back(e);
    }
    {
        Emitter e;
        e.file = "xplosion_fire_01.plist";
        e.duration = 0.15;
        e.rate = 300;
        e.maxParticles = 45;
        e.life = 0.8;
        e.speed = 160;
        e.gravityY = 50;
        e.startSize = 50;
        e.endSize = 20;
        e.startColour = {1, 0.5, 0.1, 1};
        e.endColour = {0.8, 0.1, 0, 0};
        e.additive = true;
        all.push_back(e);
    }
    {
        Emitter e;
        e.file = "fire_explosion_01.plist";
        e.duration = 0.2;
        e.rate = 300;
        e.maxParticles = 60;
        e.speed = 200;
        e.gravityY = 80;
        e.startSize = 40;
        e.endSize = 20;
        e.startColour = {1, 0.6, 0.1, 1};
        e.endColour = {1, 0.1, 0, 0};
        e.additive = true;
        all.push_back(e);
    }
    {
        Emitter e;
        e.file = "snow_explosion_01.plist";
        e.duration = 0.2;
        e.rate = 300;
        e.maxParticles = 60;
        e.life = 1.2;
        e.speed = 180;
        e.gravityY = -100;
        e.startSize = 20;
        e.endSize = 10;
        e.startColour = {0.9, 0.97, 1, 1};
        e.endColour = {0.8, 0.9, 1, 0};
        all.push_back(e);
    }
    {
        Emitter e;
        e.file = "water_01.plist";
        e.duration = 0.15;
        e.maxParticles = 30;
        e.life = 0.9;
        e.speed = 220;
        e.speedVariance = 60;
        e.angleVariance = 35;
        e.gravityY = -800;
        e.positionVarianceX = 20;
        e.startSize = 14;
        e.endSize = 8;
        e.startColour = {0.6, 0.85, 1, 1};
        e.endColour = {0.6, 0.85, 1, 0.2};
        all.push_back(e);
    }
    {
        Emitter e;
        e.file = "stars_explosion.plist";
        e.rate = 300;
        e.maxParticles = 30;
        e.life = 0.9;
        e.speed = 200;
        e.speedVariance = 80;
        e.gravityY = -150;
        e.startSize = 24;
        e.endSize = 6;
        e.startColour = {1, 0.95, 0.5, 1};
        e.endColour = {1, 0.8, 0.2, 0};
        e.additive = true;
        all.push_back(e);
    }

    std::vector<std::pair<std::string, std::string>> files;
    for (const Emitter& e : all)
    {
        files.emplace_back(e.file, Write(e));
    }
    return files;
}

} // namespace assetgen
