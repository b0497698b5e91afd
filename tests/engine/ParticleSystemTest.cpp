/*
 * Writes particle descriptions as property lists into a temporary asset root, creates systems from
 * them and steps them by hand. The key maps supply a working base that each test alters, so a test
 * shows just the keys it is about. The checks cover the life of a system from emission to its end,
 * the motion and colour of a particle, the quads drawn, the reading and keeping of description
 * files, and the refusal of bad ones. Warnings are counted through a recorder, since a refused
 * file must be reported as well as give null.
 */
#include "engine/ParticleSystemQuad.h"

#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include "support/LogRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{

using engine::ParticleSystemQuad;

using Keys = std::map<std::string, std::string>;

// A description with the given keys, each mapped to its value element.
std::string Plist(const Keys& keys)
{
    // Values go in unescaped, since each already carries its own element; this lets a test supply
    // a wrong type or broken number. The map sorts its keys, so the text does not depend on the
    // order they were set in.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : keys)
    {
        text += "  <key>" + key + "</key>" + value + "\n";
    }
    return text + "</dict>\n</plist>\n";
}

// `std::to_string` keeps six decimals, so 1e-30 would come out as 0.000000. Tests with extreme
// numbers write the element by hand instead.
std::string Real(double value)
{
    return "<real>" + std::to_string(value) + "</real>";
}

// 0.2 s at 150 a second makes about 30 particles, below the maximum of 40, and each lives between
// 0.6 and 1.0 s. Tests on timing depend on these figures.
Keys Burst()
{
    return {{"duration", Real(0.2)},
            {"emissionRate", Real(150)},
            {"maxParticles", "<integer>40</integer>"},
            {"life", Real(0.8)},
            {"lifeVariance", Real(0.2)},
            {"speed", Real(120)},
            {"speedVariance", Real(40)},
            {"angle", Real(90)},
            {"angleVariance", Real(180)},
            {"gravityY", Real(-300)},
            {"startSize", Real(24)},
            {"endSize", Real(4)},
            {"startColor", "<string>1 0.8 0.3 1</string>"},
            {"endColor", "<string>1 0.2 0 0</string>"},
            {"blend", "<string>additive</string>"}};
}

// A system moving straight up at 100 points a second, one particle at a time.
Keys Single()
{
    return {{"duration", Real(-1)},
            {"emissionRate", Real(1000)},
            {"maxParticles", "<integer>1</integer>"},
            {"life", Real(1)},
            {"speed", Real(100)},
            {"angle", Real(90)},
            {"startSize", Real(20)},
            {"endSize", Real(10)},
            {"startColor", "<string>1 0 0 1</string>"},
            {"endColor", "<string>0 0 1 0</string>"}};
}

class Tinted : public ParticleSystemQuad
{
public:
    // Follows the two steps of creation with the derived type: construct, then load. A failed load
    // releases the half-made object, so the caller gets either a system to release or null.
    static Tinted* FromFile(const std::string& file)
    {
        auto* system = new Tinted();
        if (!system->InitWithFile(file))
        {
            system->Release();
            return nullptr;
        }
        return system;
    }
};

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { engine::Files::SetAssetRoots({assets.path}); }
    void TearDown() override { engine::Files::SetAssetRoots({}); }

    // Writes the file and creates from it in one go; the caller releases the result. A test that
    // needs two different descriptions passes a second name, so that the first file is left as it
    // was.
    ParticleSystemQuad* Make(const Keys& keys, const std::string& name = "effect.plist")
    {
        assets.Write(name, Plist(keys));
        return ParticleSystemQuad::Create(name);
    }

    TempFolder assets;
    LogRecorder log;
};

TEST_F(ParticleSystemTest, AOneShotBurstFinishesWhenItsParticlesAreGone)
{
    ParticleSystemQuad* system = Make(Burst());
    ASSERT_NE(system, nullptr);
    const float step = 1.0f / 60.0f;
    size_t most = 0;
    float time = 0.0f;
    // Stops at 0.5 s, after emission ends at 0.2 s but before the shortest life of 0.6 s can run
    // out, so the highest count is the full number emitted.
    for (; time < 0.5f; time += step)
    {
        system->Update(step);
        most = std::max(most, system->ParticleCount());
        EXPECT_FALSE(system->IsFinished()) << time;
    }
    EXPECT_FALSE(system->IsActive());
    EXPECT_GT(system->ParticleCount(), 0u);
    EXPECT_NEAR(static_cast<double>(most), 0.2 * 150, 3.0);
    // The last particle is emitted by about 0.2 s and lives at most 1.0 s, so 1.3 s leaves a
    // margin of several frames.
    for (; time < 1.3f; time += step)
    {
        system->Update(step);
    }
    EXPECT_TRUE(system->IsFinished());
    EXPECT_EQ(system->ParticleCount(), 0u);
    system->Release();
}

TEST_F(ParticleSystemTest, AContinuousSystemNeverFinishesAndKeepsToItsMaximum)
{
    Keys keys = Burst();
    keys["duration"] = Real(-1);
    keys["emissionRate"] = Real(500);
    ParticleSystemQuad* system = Make(keys);
    ASSERT_NE(system, nullptr);
    // 1200 frames are 20 s. About 8 particles fall due in each frame, while 40 particles living
    // some 0.8 s lose only about 50 a second, so the system should sit at its maximum.
    for (int frame = 0; frame < 1200; ++frame)
    {
        system->Update(1.0f / 60.0f);
        ASSERT_LE(system->ParticleCount(), 40u);
        ASSERT_FALSE(system->IsFinished());
    }
    EXPECT_EQ(system->ParticleCount(), 40u);
    EXPECT_TRUE(system->IsActive());
    system->Release();
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndShrinkOverTheirLife)
{
    Keys keys = Single();
    keys["gravityX"] = Real(-40);
    ParticleSystemQuad* system = Make(keys);
    ASSERT_NE(system, nullptr);
    // This step only brings the particle into being. At 1000 a second ten would be due, but the
    // maximum is 1. The particle must not age or move yet, or the figures after the next step
    // would be off.
    system->Update(0.01f);
    ASSERT_EQ(system->ParticleCount(), 1u);
    system->Update(0.5f);
    const engine::Particle& particle = system->Particles()[0];
    EXPECT_NEAR(particle.velocity.x, -20.0f, 1e-3f);
    // Velocity is stepped before position: -40 * 0.5 gives -20, and -20 * 0.5 gives -10. Moving
    // with the old velocity would leave x at 0, and the exact integral would be -5.
    EXPECT_NEAR(particle.position.x, -10.0f, 1e-3f);
    EXPECT_NEAR(particle.position.y, 50.0f, 1e-3f);
    // Half of the 1 s life has passed, so size and colour are halfway: 20 to 10 gives 15, and red
    // 1 to 0 gives 0.5.
    EXPECT_NEAR(particle.size, 15.0f, 1e-3f);
    EXPECT_NEAR(particle.color[0], 0.5f, 1e-3f);
    EXPECT_NEAR(particle.color[2], 0.5f, 1e-3f);
    EXPECT_NEAR(particle.color[3], 0.5f, 1e-3f);
    system->Release();
}

TEST_F(ParticleSystemTest, DrawsOneQuadPerParticleInTheCallersTransform)
{
    ParticleSystemQuad* system = Make(Single());
    ASSERT_NE(system, nullptr);
    system->Update(0.01f);
    system->Update(0.5f);
    engine::RenderList list;
    list.EnableBlend(true);
    list.PushMatrix();
    // Translation comes first, so a point p lands at 2p + (100, 50), and (0, 50) goes to (100,
    // 150). With the two calls swapped it would land at (200, 200).
    list.Translate(100.0f, 50.0f);
    list.Scale(2.0f, 2.0f);
    system->Draw(list);
    list.PopMatrix();
    // The list's switch overrides the description: the same system then draws with no blending,
    // though its own mode is still alpha.
    list.EnableBlend(false);
    system->Draw(list);

    const auto groups = list.GroupsFrom(system);
    ASSERT_EQ(groups.size(), 2u);
    const engine::RenderGroup& group = *groups[0];
    EXPECT_EQ(group.blend, engine::BlendMode::Alpha);
    EXPECT_EQ(groups[1]->blend, engine::BlendMode::None);
    EXPECT_EQ(group.texture, system->Texture());
    ASSERT_EQ(group.quads.size(), 1u);
    // A 15-point square at (0, 50), drawn at twice the size around (100, 150).
    const engine::Point bottomLeft = group.ViewCorner(group.quads[0], 0);
    const engine::Point topRight = group.ViewCorner(group.quads[0], 2);
    EXPECT_NEAR(bottomLeft.x, 100.0f - 15.0f, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, 150.0f - 15.0f, 1e-2f);
    EXPECT_NEAR(topRight.x, 100.0f + 15.0f, 1e-2f);
    EXPECT_NEAR(topRight.y, 150.0f + 15.0f, 1e-2f);
    // Halfway, each of these channels is 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(group.quads[0].color, engine::Color4(128, 0, 128, 128));

    system->SetColor(engine::Color3(255, 0, 0));
    system->SetOpacity(0);
    list.Clear();
    system->Draw(list);
    // The node's colour and opacity multiply the particle's own: red stays 128 * 255 / 255 = 128,
    // while blue and alpha are multiplied by 0.
    EXPECT_EQ(list.Groups()[0].quads[0].color, engine::Color4(128, 0, 0, 0));
    system->Release();
}

TEST_F(ParticleSystemTest, DefaultsFillEveryOptionalKey)
{
    // Only the four required keys carry meaning here. The last two are unknown and must be skipped
    // without a warning, even when the value is an array; a whole number is accepted for the rate.
    ParticleSystemQuad* system = Make({{"duration", Real(1)},
                                       {"emissionRate", "<integer>10</integer>"},
                                       {"maxParticles", "<integer>5</integer>"},
                                       {"life", Real(2)},
                                       {"someFutureKey", "<array><real>1</real></array>"},
                                       {"flag", "<true/>"}});
    ASSERT_NE(system, nullptr);
    const engine::ParticleDescription& d = system->Description();
    EXPECT_EQ(d.startColor, (engine::ParticleDescription::Color{1, 1, 1, 1}));
    EXPECT_EQ(d.endColor, (engine::ParticleDescription::Color{1, 1, 1, 0}));
    EXPECT_EQ(d.blend, engine::BlendMode::Alpha);
    EXPECT_EQ(d.speed, 0.0f);
    EXPECT_EQ(d.gravityY, 0.0f);
    ASSERT_NE(system->Texture(), nullptr);
    EXPECT_FALSE(system->Texture()->IsEmpty()) << "the built-in soft disc";
    EXPECT_EQ(log.Count(engine::Log::Warn), 0);

    ParticleSystemQuad* other = Make(Single(), "other.plist");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Texture(), system->Texture()) << "one disc for all";
    system->Release();
    other->Release();
}

TEST_F(ParticleSystemTest, TheDescriptionCanNameATexture)
{
    engine::PixelImage image;
    image.width = 8;
    image.height = 4;
    image.rgba.assign(8 * 4 * 4, 255);
    ASSERT_TRUE(image.SavePng(assets / "spark.png"));
    Keys keys = Single();
    keys["texture"] = "<string>spark.png</string>";
    ParticleSystemQuad* system = Make(keys);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Texture()->PixelsWide(), 8);
    EXPECT_EQ(system->Texture()->PixelsHigh(), 4);

    keys["texture"] = "<string>missing.png</string>";
    ParticleSystemQuad* fallback = Make(keys, "fallback.plist");
    ASSERT_NE(fallback, nullptr);
    // 64 is the width of the built-in disc. A texture that cannot be found does not refuse the
    // description; the system just falls back.
    EXPECT_EQ(fallback->Texture()->PixelsWide(), 64);
    system->Release();
    fallback->Release();
    // Comes after both releases, so that no system still uses the picture loaded here when the
    // shared cache is cleared out.
    engine::TextureCache::Shared().RemoveUnusedTextures();
}

// A description is read once per file: a file changed in place without a new size or time
// keeps giving what was first read, and one written anew is read again.
TEST_F(ParticleSystemTest, EachDescriptionFileIsReadOnceUntilItIsWrittenAnew)
{
    Keys keys = Single();
    keys["speed"] = Real(100);
    ParticleSystemQuad* first = Make(keys, "kept.plist");
    ASSERT_NE(first, nullptr);
    const std::filesystem::file_time_type written =
        std::filesystem::last_write_time(assets / "kept.plist");

    keys["speed"] = Real(300);
    // 100.000000 and 300.000000 have the same length, so the file keeps its size. With the old
    // time put back below, nothing but the content tells the two apart.
    assets.Write("kept.plist", Plist(keys));
    std::filesystem::last_write_time(assets / "kept.plist", written);
    ParticleSystemQuad* kept = ParticleSystemQuad::Create("kept.plist");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Description().speed, 100.0f) << "taken from what was kept";

    // Moving the time by a second is enough for the file to count as new; its size is still the
    // same.
    std::filesystem::last_write_time(assets / "kept.plist", written + std::chrono::seconds(1));
    ParticleSystemQuad* anew = ParticleSystemQuad::Create("kept.plist");
    ASSERT_NE(anew, nullptr);
    EXPECT_EQ(anew->Description().speed, 300.0f);
    EXPECT_EQ(log.Count(engine::Log::Warn), 0);

    // A file that is gone gives nothing, whatever was kept of it.
    std::filesystem::remove(assets / "kept.plist");
    EXPECT_EQ(ParticleSystemQuad::Create("kept.plist"), nullptr);
    // The count runs from the start of the test, so this one warning belongs to the missing file.
    EXPECT_EQ(log.Count(engine::Log::Warn), 1);
    for (ParticleSystemQuad* system : {first, kept, anew})
    {
        system->Release();
    }
}

TEST_F(ParticleSystemTest, ExtremeValuesStillRunAndFinish)
{
    // 3e38 lies just below the largest float, about 3.4e38, so adding the variance to the speed
    // can overflow to infinity. The life is so short that a particle is over by the next real
    // step, and the colour is far outside 0 to 1.
    ParticleSystemQuad* system = Make({{"duration", Real(0.02)},
                                       {"emissionRate", "<real>3e38</real>"},
                                       {"maxParticles", "<integer>10000</integer>"},
                                       {"life", "<real>1e-30</real>"},
                                       {"speed", "<real>3e38</real>"},
                                       {"speedVariance", "<real>3e38</real>"},
                                       {"startSize", "<real>3e38</real>"},
                                       {"startColor", "<string>3e38 -3e38 1 1</string>"}});
    ASSERT_NE(system, nullptr);
    size_t most = 0;
    // Zero, negative and NaN steps are mixed with real ones and must not spoil the clock: the two
    // steps of 1/60 s pass the duration of 0.02 s, and the last second clears what is left.
    for (const float dt : {0.0f, 1.0f / 60.0f, -1.0f, std::nanf(""), 1.0f / 60.0f, 1.0f})
    {
        system->Update(dt);
        most = std::max(most, system->ParticleCount());
        EXPECT_LE(system->ParticleCount(), 10000u);
        engine::RenderList list;
        system->Draw(list);
    }
    EXPECT_EQ(most, 10000u);
    EXPECT_TRUE(system->IsFinished());
    system->Release();
}

TEST_F(ParticleSystemTest, ParticlesWithoutLifeNeverHoldUpAnUpdate)
{
    // A particle with no life never fills the single place, so the maximum cannot bound the work.
    // Some 1e28 particles fall due in each frame, and a loop handling them one by one would not
    // end.
    ParticleSystemQuad* system = Make({{"duration", Real(1.0)},
                                       {"emissionRate", "<real>1e30</real>"},
                                       {"maxParticles", "<integer>1</integer>"},
                                       {"life", Real(0.0)}});
    ASSERT_NE(system, nullptr);
    // 70 frames are about 1.17 s, just past the duration of 1 s, so the system must be finished
    // afterwards.
    for (int frame = 0; frame < 70; ++frame)
    {
        system->Update(1.0f / 60.0f);
        EXPECT_EQ(system->ParticleCount(), 0u);
    }
    EXPECT_TRUE(system->IsFinished());
    system->Release();
}

TEST_F(ParticleSystemTest, RefusedDescriptionsGiveNothingAndOneLogLine)
{
    const auto without = [](const std::string& key)
    {
        Keys keys = Burst();
        keys.erase(key);
        return Plist(keys);
    };
    const auto with = [](const std::string& key, const std::string& value)
    {
        Keys keys = Burst();
        keys[key] = value;
        return Plist(keys);
    };
    const std::string plist = Plist(Burst());
    // Broken or wrongly shaped documents come first, then missing keys, then values of the wrong
    // type, form or range. 1e999 is too large even for a double, while 1e300 fits a double but not
    // a float. The particle maximum must lie within 1 to 10000, and a key given twice is refused
    // too.
    const std::vector<std::string> refused = {
        "",
        "not xml at all",
        plist.substr(0, plist.size() / 2),
        "<plist><array/></plist>",
        "<dict><key>duration</key><real>1</real></dict>",
        "<plist><dict/><dict/></plist>",
        without("duration"),
        without("emissionRate"),
        without("maxParticles"),
        without("life"),
        with("duration", "<string>0.2</string>"),
        with("life", "<real>long</real>"),
        with("life", "<real>1e999</real>"),
        with("speed", "<real>nan</real>"),
        with("speed", "<real>12 13</real>"),
        with("angle", "<true/>"),
        with("startColor", "<string>1 0 0</string>"),
        with("endColor", "<string>1 0 0 1 1</string>"),
        with("startColor", "<string>1 0 1e300 1</string>"),
        with("blend", "<string>multiply</string>"),
        with("texture", "<integer>3</integer>"),
        with("maxParticles", "<real>2.5</real>"),
        with("maxParticles", "<integer>0</integer>"),
        with("maxParticles", "<integer>10001</integer>"),
        with("life", Real(-0.5)),
        with("emissionRate", Real(-1)),
        "<plist><dict><key>duration</key></dict></plist>",
        "<plist><dict><real>1</real><key>duration</key></dict></plist>",
        "<plist><dict><key>life</key><real>1</real><key>life</key><real>2</real></dict></plist>",
    };
    for (const std::string& text : refused)
    {
        SCOPED_TRACE(text);
        // Cleared for each text, so that the count of one below belongs to this file alone.
        log.Clear();
        assets.Write("bad.plist", text);
        EXPECT_EQ(ParticleSystemQuad::Create("bad.plist"), nullptr);
        const std::vector<std::string> warnings = log.Texts(engine::Log::Warn);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("bad.plist"), std::string::npos) << warnings[0];
    }
    log.Clear();
    EXPECT_EQ(Tinted::FromFile("missing.plist"), nullptr);
    const std::vector<std::string> warnings = log.Texts(engine::Log::Warn);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("missing.plist"), std::string::npos);
    // Only the null result is checked for a path that climbs out of the root; `warnings` was taken
    // before this call.
    EXPECT_EQ(ParticleSystemQuad::Create("../escape.plist"), nullptr);
}

TEST_F(ParticleSystemTest, ASubclassRunsLikeTheBase)
{
    assets.Write("burst.plist", Plist(Burst()));
    Tinted* system = Tinted::FromFile("burst.plist");
    ASSERT_NE(system, nullptr);
    system->Update(0.1f);
    system->Update(0.1f);
    EXPECT_GT(system->ParticleCount(), 0u);
    system->Release();
}

TEST_F(ParticleSystemTest, TheGamesRandomSequenceIsUntouched)
{
    ::srand48(7);
    const long expected[] = {::lrand48(), ::lrand48()};
    ::srand48(7);
    // Burst has variances, so the system needs random numbers while it emits. If it drew them from
    // `lrand48`, the sequence would have moved on and the first comparison below would already
    // fail.
    ParticleSystemQuad* system = Make(Burst());
    ASSERT_NE(system, nullptr);
    for (int frame = 0; frame < 30; ++frame)
    {
        system->Update(1.0f / 60.0f);
    }
    EXPECT_EQ(::lrand48(), expected[0]);
    EXPECT_EQ(::lrand48(), expected[1]);
    system->Release();
}

} // namespace
