/*
 * Builds the particle effects as pairs of file name and property-list text, all in memory. An
 * effect starts from a preset (burst, continuous, debris or confetti) whose values are then
 * overridden by chained setters, and is collected in a list. At the end each collected emitter is
 * turned into text. Since setters simply assign, the last call for a group wins, which is how
 * effects adjust a preset.
 */
#include "ParticleDescriptions.h"

#include <cstdio>
#include <sstream>

namespace assetgen
{

namespace
{

// Channels from 0 to 1, opaque white by default. Also used for variances, which therefore have to
// be set to zero explicitly.
struct Colour
{
    double r = 1, g = 1, b = 1, a = 1;
};

// Emitter parameters in view points and seconds; angles in degrees counter-clockwise from +x.
// The setters change one group of parameters and return the emitter, so that an effect reads
// as one chain of the groups in which it differs from the defaults.
struct Emitter
{
    // Becomes the first half of the returned pair; it is not written into the text.
    std::string file;
    double duration = 0.1; // -1: emits until removed
    // Particles per second. Over the default duration this makes 200 * 0.1 = 20, under the limit
    // of 30 below.
    double rate = 200;
    int maxParticles = 30;
    double life = 1, lifeVariance = 0.2;
    double speed = 150, speedVariance = 50;
    double angle = 90, angleVariance = 180;
    double gravityX = 0, gravityY = -300;
    double positionVarianceX = 4, positionVarianceY = 4;
    double startSize = 16, startSizeVariance = 4;
    double endSize = 4, endSizeVariance = 0;
    // Left alone, the colours go from opaque white to transparent white, so particles fade out.
    Colour startColour, startColourVariance{0, 0, 0, 0};
    Colour endColour{1, 1, 1, 0}, endColourVariance{0, 0, 0, 0};
    bool additive = false;

    // `most` limits the particles, `perSecond` is the rate. For a burst, rate times duration
    // should reach `most` if the full number is wanted; for a continuous effect, compare rate
    // times life.
    Emitter& Emission(double perSecond, int most)
    {
        rate = perSecond;
        maxParticles = most;
        return *this;
    }
    Emitter& Life(double seconds, double variance)
    {
        life = seconds;
        lifeVariance = variance;
        return *this;
    }
    Emitter& Speed(double value, double variance)
    {
        speed = value;
        speedVariance = variance;
        return *this;
    }
    Emitter& Angle(double degrees, double variance)
    {
        angle = degrees;
        angleVariance = variance;
        return *this;
    }
    Emitter& Gravity(double x, double y)
    {
        gravityX = x;
        gravityY = y;
        return *this;
    }
    // How far from the emitter particles start, in each direction.
    Emitter& Spread(double x, double y)
    {
        positionVarianceX = x;
        positionVarianceY = y;
        return *this;
    }
    // Has no parameter for the variance of the end size, which keeps its default of 0.
    Emitter& Size(double start, double startVariance, double end)
    {
        startSize = start;
        startSizeVariance = startVariance;
        endSize = end;
        return *this;
    }
    Emitter& Colours(Colour start, Colour end)
    {
        startColour = start;
        endColour = end;
        return *this;
    }
    // Separate from Colours, so a preset's variance survives when an effect sets only its colours.
    Emitter& StartColourVariance(Colour variance)
    {
        startColourVariance = variance;
        return *this;
    }
    Emitter& Additive()
    {
        additive = true;
        return *this;
    }
};

// Up to six significant digits without trailing zeros: 0.10 gives "0.1" and 200 gives "200". From
// a million upwards the format switches to an exponent. The decimal sign follows the C locale,
// which is a point unless the program changes it.
std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Four numbers separated by spaces, in the order red, green, blue, alpha: "0.75 0.5 0.25 1".
std::string ColourText(const Colour& c)
{
    return Number(c.r) + " " + Number(c.g) + " " + Number(c.b) + " " + Number(c.a);
}

// Writes every parameter, defaults included, so the text does not rely on the reader's own
// defaults. The key names are what a reader looks up; renaming a field here must not change them.
std::string Write(const Emitter& e)
{
    std::ostringstream s;
    auto real = [&s](const char* key, double v)
    { s << "  <key>" << key << "</key><real>" << Number(v) << "</real>\n"; };
    // Inserts the value without XML escaping, so it must not contain markup characters. The values
    // passed are number lists and the two blend words.
    auto text = [&s](const char* key, const std::string& v)
    { s << "  <key>" << key << "</key><string>" << v << "</string>\n"; };
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    real("duration", e.duration);
    real("emissionRate", e.rate);
    // Written by hand because it is the one integer; the helper above always writes a real.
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

// A short burst of `duration` seconds.
Emitter Burst(const std::string& file, double duration)
{
    Emitter e;
    e.file = file;
    e.duration = duration;
    return e;
}

// Emits until removed.
Emitter Continuous(const std::string& file)
{
    return Burst(file, -1);
}

// Debris of a broken block or toy: a short burst thrown up and falling back.
Emitter Debris(const std::string& file, Colour c, int count)
{
    // The rate is ten times the count because the burst lasts 0.1 s: 30 bits give 300 per second,
    // and 300 * 0.1 = 30, just the limit. Changing the duration alone would break that match. The
    // end colour is the start colour with alpha 0, so bits fade without changing hue. The chain
    // works on a temporary, so the emitter has to be returned by value.
    return Burst(file, 0.1)
        .Emission(count * 10, count)
        .Life(0.9, 0.2)
        .Speed(180, 80)
        .Angle(90, 70)
        .Gravity(0, -900)
        .Spread(12, 12)
        .Size(14, 6, 9)
        .Colours(c, {c.r, c.g, c.b, 0})
        .StartColourVariance({0.08, 0.08, 0.08, 0});
}

// Debris with weaker gravity, wider directions and far more colour variance (0.3 against 0.08), so
// pieces differ visibly around the toy's colour. Life, spread, count and the fade to transparent
// come from Debris.
Emitter Confetti(const std::string& file, Colour c)
{
    return Debris(file, c, 30)
        .Speed(200, 80)
        .Angle(90, 180)
        .Gravity(0, -400)
        .Size(16, 6, 4)
        .StartColourVariance({0.3, 0.3, 0.3, 0});
}

} // namespace

std::vector<std::pair<std::string, std::string>> ParticleDescriptions()
{
    std::vector<Emitter> all;

    // Left and right differ only in name and angle: 150 and 30 degrees mirror each other about
    // straight up, and gravity then bends both streams down.
    for (int side = 0; side < 2; ++side)
    {
        all.push_back(Continuous(side == 0 ? "tears_L_01.plist" : "tears_R_01.plist")
                          .Emission(12, 30)
                          .Life(0.8, 0.2)
                          .Speed(60, 15)
                          .Angle(side == 0 ? 150 : 30, 15)
                          .Gravity(0, -400)
                          .Spread(2, 2)
                          .Size(10, 3, 6)
                          .Colours({0.55, 0.8, 1, 1}, {0.55, 0.8, 1, 0}));
    }
    // Few and slow: 1.5 per second living 2 s keeps about 3 alive. They grow from 10 to 28 while
    // the small sideways gravity carries them to the right.
    all.push_back(Continuous("sleep_01.plist")
                      .Emission(1.5, 6)
                      .Life(2, 0.3)
                      .Speed(30, 5)
                      .Angle(70, 15)
                      .Gravity(8, 0)
                      .Size(10, 4, 28)
                      .Colours({0.9, 0.95, 1, 0.9}, {0.8, 0.9, 1, 0}));
    // Positive vertical gravity speeds the smoke upwards as it grows to three times its size.
    // About 20 * 1.5 = 30 particles are alive, half the limit.
    all.push_back(Continuous("smoke_01.plist")
                      .Emission(20, 60)
                      .Life(1.5, 0.2)
                      .Speed(40, 10)
                      .Angle(90, 20)
                      .Gravity(0, 20)
                      .Spread(10, 4)
                      .Size(20, 6, 60)
                      .Colours({0.4, 0.4, 0.4, 0.6}, {0.5, 0.5, 0.5, 0}));
    // Shrinks from 40 to 10 while turning from orange to red. Additive blending makes overlapping
    // particles brighter, so the dense base glows most.
    all.push_back(Continuous("fire_02.plist")
                      .Emission(60, 100)
                      .Life(0.6, 0.2)
                      .Speed(60, 20)
                      .Angle(90, 15)
                      .Gravity(0, 100)
                      .Spread(20, 8)
                      .Size(40, 10, 10)
                      .Colours({1, 0.6, 0.2, 0.9}, {1, 0.2, 0, 0})
                      .Additive());
    // Speed and angle are left at the defaults; 200 per second for 0.1 s gives the 20 stars
    // allowed.
    all.push_back(Burst("stars_04.plist", 0.1)
                      .Emission(200, 20)
                      .Life(0.8, 0.2)
                      .Gravity(0, -200)
                      .Size(20, 4, 4)
                      .Colours({1, 0.95, 0.4, 1}, {1, 0.7, 0.2, 0})
                      .Additive());
    all.push_back(Debris("wood_01.plist", {0.75, 0.5, 0.25, 1}, 30));
    // Lighter than wood: gravity is -250 instead of -900 and life is longer, so the scraps sink
    // slowly. The setters after Debris replace its values; its spread and colour variance remain.
    all.push_back(Debris("paper_01.plist", {0.98, 0.96, 0.88, 1}, 25)
                      .Life(1.4, 0.2)
                      .Speed(120, 80)
                      .Angle(90, 80)
                      .Gravity(0, -250)
                      .Size(14, 6, 12));
    // Number of bits for each of the six files, in order; the loop below relies on there being six
    // entries. The first gives a rate of 80 and a limit of 8.
    const int meccanoBits[] = {8, 12, 18, 26, 20, 14};
    for (int i = 0; i < 6; ++i)
    {
        // The fixed "0" before the digit gives two-digit names only up to 9.
        all.push_back(Debris("meccano_0" + std::to_string(i + 1) + ".plist", {0.75, 0.78, 0.85, 1},
                             meccanoBits[i]));
    }
    all.push_back(Debris("ice_01.plist", {0.8, 0.95, 1, 1}, 30).Additive());
    // One confetti burst per toy, differing only in file name and base colour.
    const std::pair<const char*, Colour> toys[] = {
        {"ball_01.plist", {1, 0.4, 0.3, 1}},     {"car_01.plist", {1, 0.3, 0.25, 1}},
        {"doll_01.plist", {1, 0.55, 0.8, 1}},    {"duck_01.plist", {1, 0.88, 0.3, 1}},
        {"horse_01.plist", {0.85, 0.6, 0.4, 1}}, {"sheep_01.plist", {0.95, 0.95, 0.95, 1}},
        {"teddy_01.plist", {0.8, 0.55, 0.32, 1}}};
    for (const auto& [file, colour] : toys)
    {
        all.push_back(Confetti(file, colour));
    }
    // Uses the default rate: 200 * 0.15 = 30, exactly the default limit. The puffs double in size
    // and drift up slightly.
    all.push_back(Burst("xplosion_smoke_02.plist", 0.15)
                      .Life(1.5, 0.2)
                      .Speed(100, 40)
                      .Gravity(0, 30)
                      .Size(60, 20, 120)
                      .Colours({0.35, 0.35, 0.35, 0.8}, {0.5, 0.5, 0.5, 0}));
    // No gravity, so the sparks fly in straight lines; the short life and high speed make it a
    // flash. 400 * 0.1 gives the 40 allowed.
    all.push_back(Burst("xplosion_dynamite_01.plist", 0.1)
                      .Emission(400, 40)
                      .Life(0.5, 0.2)
                      .Speed(300, 100)
                      .Gravity(0, 0)
                      .Size(40, 4, 10)
                      .Colours({1, 0.9, 0.5, 1}, {1, 0.3, 0, 0})
                      .Additive());
    all.push_back(Burst("xplosion_fire_01.plist", 0.15)
                      .Emission(300, 45)
                      .Life(0.8, 0.2)
                      .Speed(160, 50)
                      .Gravity(0, 50)
                      .Size(50, 4, 20)
                      .Colours({1, 0.5, 0.1, 1}, {0.8, 0.1, 0, 0})
                      .Additive());
    // Life stays at the default of 1 s. 300 per second for 0.2 s fills the limit of 60.
    all.push_back(Burst("fire_explosion_01.plist", 0.2)
                      .Emission(300, 60)
                      .Speed(200, 50)
                      .Gravity(0, 80)
                      .Size(40, 4, 20)
                      .Colours({1, 0.6, 0.1, 1}, {1, 0.1, 0, 0})
                      .Additive());
    // Alpha blending here, unlike the fire effects, so overlapping flakes do not add up to a glow.
    all.push_back(Burst("snow_explosion_01.plist", 0.2)
                      .Emission(300, 60)
                      .Life(1.2, 0.2)
                      .Speed(180, 50)
                      .Gravity(0, -100)
                      .Size(20, 4, 10)
                      .Colours({0.9, 0.97, 1, 1}, {0.8, 0.9, 1, 0}));
    // A narrow upward splash pulled back by strong gravity. The end alpha is 0.2 rather than 0, so
    // drops are still faintly visible when their life ends.
    all.push_back(Burst("water_01.plist", 0.15)
                      .Life(0.9, 0.2)
                      .Speed(220, 60)
                      .Angle(90, 35)
                      .Gravity(0, -800)
                      .Spread(20, 4)
                      .Size(14, 4, 8)
                      .Colours({0.6, 0.85, 1, 1}, {0.6, 0.85, 1, 0.2}));
    all.push_back(Burst("stars_explosion.plist", 0.1)
                      .Emission(300, 30)
                      .Life(0.9, 0.2)
                      .Speed(200, 80)
                      .Gravity(0, -150)
                      .Size(24, 4, 6)
                      .Colours({1, 0.95, 0.5, 1}, {1, 0.8, 0.2, 0})
                      .Additive());

    std::vector<std::pair<std::string, std::string>> files;
    for (const Emitter& e : all)
    {
        // Keeps the order in which the effects were added above.
        files.emplace_back(e.file, Write(e));
    }
    return files;
}

} // namespace assetgen
