/*
 * Checks the in-game interface: the tail icon in the corner and the score numbers that rise and
 * fade where points are won. GameStats is the source; adding a scoreable during a turn makes a
 * label at once, and later frames move it, fade it and remove it after a second. The visualizer
 * has to follow the running turn, so the last tests change turns, restart, remove the visualizer
 * and add it in mid-turn. Start is kept apart from the constructor so that a test can score before
 * anything is listening.
 */
#include "WorldView/Interface/InterfaceVisualizer.h"

#include "OverlayTestScene.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Rules/GameStats.h"

#include <gtest/gtest.h>

#include <memory>

using Orvane::Block;
using Orvane::GameStats;
using Orvane::Gui::Label;
using Orvane::Rendering::InterfaceVisualizer;

namespace
{

// A level's game state drawn by the game screen's interface renderer, with a turn running and
// points allowed, and blocks worth points placed in the room.
class InterfaceVisualizerTest : public ::testing::Test
{
protected:
    InterfaceVisualizerTest()
    {
        stats.Reset(3, nullptr, nullptr);
        stats.UseTail();
    }

    void Start()
    {
        // Not done in the constructor, because one test needs points scored before the visualizer
        // exists and another sets the screen size first.
        renderer = std::make_unique<Orvane::Rendering::Renderer<GameStats, InterfaceVisualizer>>(
            scene.textures.get());
        renderer->AddRenderable(&stats);
    }

    Block* AddBlock(const b2Vec2& position, int score)
    {
        // The fixture owns the blocks through pointers, so the raw pointers handed out stay valid
        // when the vector grows.
        blocks.push_back(std::make_unique<Block>(position, b2Vec2(1.0f, 1.0f), 0.0f, false,
                                                 Orvane::BlockWood, Orvane::Shape20x20));
        blocks.back()->SetScore(score, 0);
        return blocks.back().get();
    }

    // One frame of the game screen for the interface: update, then render and draw.
    void Frame(float dt)
    {
        renderer->Update(dt);
        renderer->Render(&scene.camera);
        scene.Draw();
    }

    int Labels() const { return scene.textLayer->ChildrenCount(); }
    // The cast is unchecked: it relies on the text layer holding nothing but labels, and the index
    // must be below Labels().
    Label* LabelAt(int i) const { return static_cast<Label*>(scene.textLayer->GetChild(i)); }

    OverlayTestScene scene;
    GameStats stats;
    std::vector<std::unique_ptr<Block>> blocks;
    // Declared last so that it is destroyed first, while the stats, blocks and scene it draws from
    // still exist.
    std::unique_ptr<Orvane::Rendering::Renderer<GameStats, InterfaceVisualizer>> renderer;
};

TEST_F(InterfaceVisualizerTest, TailIconHangsTenDesignPixelsBelowTheTopLeftCorner)
{
    struct Case
    {
        float width;
        float height;
    };
    for (const Case& c : {Case{1024.0f, 768.0f}, Case{2048.0f, 1536.0f}, Case{800.0f, 480.0f}})
    {
        // The size is a static that must be set before the visualizer is made, since the icon is
        // placed when it is added and no frame runs here.
        InterfaceVisualizer::ScreenSize = engine::Size(c.width, c.height);
        GameStats own;
        Orvane::Rendering::Renderer<GameStats, InterfaceVisualizer> interface(scene.textures.get());
        const std::size_t before = scene.SpritesOf("UI/tail").size();
        interface.AddRenderable(&own);
        ASSERT_EQ(scene.SpritesOf("UI/tail").size(), before + 1);
        engine::Sprite* icon = scene.SpritesOf("UI/tail").back();
        // The factor comes from the width alone. At 800 by 480 it is 0.78125, so the icon's top
        // lies at 480 - 7.8125 = 472.1875.
        const float m = c.width / 1024.0f;
        EXPECT_EQ(icon->ZOrder(), 1000);
        EXPECT_EQ(icon->AnchorPoint(), engine::Point(0.0f, 1.0f));
        EXPECT_FLOAT_EQ(icon->Position().x, 0.0f);
        EXPECT_FLOAT_EQ(icon->Position().y, c.height - 10.0f * m);
        EXPECT_FLOAT_EQ(icon->ScaleX(), m);
        EXPECT_FLOAT_EQ(icon->ScaleY(), m);
        EXPECT_EQ(Orvane::Rendering::PointVisualizer::ScreenSize, engine::Size(c.width, c.height));
    }
}

TEST_F(InterfaceVisualizerTest, ScoredObjectShowsItsOrangeNumberRisingAndFadingForOneSecond)
{
    Start();
    const b2Vec2 where(5.0f, 3.0f);
    stats.AddScoreable(AddBlock(where, 100));
    ASSERT_EQ(Labels(), 1);
    Label* label = LabelAt(0);
    EXPECT_EQ(label->GetText(), "100");
    EXPECT_EQ(label->GetDesign(), "UI/Font");
    EXPECT_EQ(label->GetFont(), &scene.font);
    EXPECT_EQ(label->GetZOrder(), 1);
    EXPECT_FLOAT_EQ(label->GetFontSize(), 80.0f);
    EXPECT_NEAR(label->GetColor().r, 233.0f / 255.0f, 1e-4);
    EXPECT_NEAR(label->GetColor().g, 82.0f / 255.0f, 1e-4);
    EXPECT_NEAR(label->GetColor().b, 34.0f / 255.0f, 1e-4);

    // Rise (2p)^2 world units, opacity 1 - p^2, p the part of the second gone.
    float age = 0.0f;
    for (float p : {0.0f, 0.25f, 0.5f, 0.75f})
    {
        // Frame takes a step, so the age reached so far is subtracted. At p = 0.5 the number has
        // risen 1 unit with alpha 0.75; at 0.75 it has risen 2.25 with alpha 0.4375.
        Frame(p - age);
        age = p;
        ASSERT_EQ(Labels(), 1) << p;
        const engine::Point expected = scene.T(b2Vec2(where.x, where.y + 4.0f * p * p));
        EXPECT_NEAR(label->GetPosition().x, expected.x, 1e-3) << p;
        EXPECT_NEAR(label->GetPosition().y, expected.y, 1e-3) << p;
        EXPECT_NEAR(label->GetColor().a, 1.0f - p * p, 1e-4) << p;
    }
    // Brings the age to 1.01, just past the end of the number's second.
    Frame(0.26f);
    EXPECT_EQ(Labels(), 0);
}

TEST_F(InterfaceVisualizerTest, ObjectWithoutPointsShowsNothing)
{
    Start();
    Block* block = AddBlock(b2Vec2(1.0f, 1.0f), 100);
    // Two separate reasons for no number: this block is worth 100 but has scoring switched off,
    // and the next has it on but is worth 0.
    block->SetScoreEnabled(false);
    stats.AddScoreable(block);
    stats.AddScoreable(AddBlock(b2Vec2(2.0f, 1.0f), 0));
    Frame(0.1f);
    EXPECT_EQ(Labels(), 0);
}

TEST_F(InterfaceVisualizerTest, NumbersExpireInCreationOrderInOnePass)
{
    Start();
    stats.AddScoreable(AddBlock(b2Vec2(1.0f, 1.0f), 10));
    Frame(0.5f);
    stats.AddScoreable(AddBlock(b2Vec2(2.0f, 1.0f), 20));
    stats.AddScoreable(AddBlock(b2Vec2(3.0f, 1.0f), 30));
    ASSERT_EQ(Labels(), 3);
    Frame(0.6f); // the first is over
    ASSERT_EQ(Labels(), 2);
    // The first label's removal shifts the rest down, so index 0 now holds the second number made.
    EXPECT_EQ(LabelAt(0)->GetText(), "20");
    EXPECT_EQ(LabelAt(1)->GetText(), "30");
    // Both reach an age of 1.1 together, so the pass must go on correctly after removing an entry.
    Frame(0.5f); // both others in the same pass
    EXPECT_EQ(Labels(), 0);
}

TEST_F(InterfaceVisualizerTest, EveryNewTurnAndEveryRestartKeepsMakingNumbers)
{
    Start();
    stats.AddScoreable(AddBlock(b2Vec2(1.0f, 1.0f), 10));
    stats.TurnCompleted(true, false);
    // No UseTail comes between, so completing a turn must leave a new one running that the
    // visualizer already follows.
    stats.AddScoreable(AddBlock(b2Vec2(2.0f, 1.0f), 20));
    // A restart drops its turn without a word and begins a new one.
    stats.Reset(3, nullptr, nullptr);
    stats.UseTail();
    stats.AddScoreable(AddBlock(b2Vec2(3.0f, 1.0f), 30));
    // No frame has run, so no number has aged; the earlier ones must survive both the turn change
    // and the restart.
    ASSERT_EQ(Labels(), 3);
    EXPECT_EQ(LabelAt(0)->GetText(), "10");
    EXPECT_EQ(LabelAt(1)->GetText(), "20");
    EXPECT_EQ(LabelAt(2)->GetText(), "30");
}

TEST_F(InterfaceVisualizerTest, ARunningTurnOutlivingTheVisualizerNoLongerReachesIt)
{
    Start();
    stats.AddScoreable(AddBlock(b2Vec2(1.0f, 1.0f), 10));
    ASSERT_EQ(Labels(), 1);
    renderer->RemoveRenderable(&stats);
    // The living number went with the visualizer, and the turn raises into nothing.
    EXPECT_EQ(Labels(), 0);
    // The same turn is still running and still accepts points, so a handler left on it would call
    // into a destroyed visualizer.
    stats.AddScoreable(AddBlock(b2Vec2(2.0f, 1.0f), 20));
    EXPECT_EQ(Labels(), 0);
}

TEST_F(InterfaceVisualizerTest, GameStatsAddedDuringATurnShowsThatTurnsNumbers)
{
    // Scored before the visualizer exists, so it never gets a number. The next one shows only if
    // the visualizer attaches to the turn already running instead of waiting for a new one.
    stats.AddScoreable(AddBlock(b2Vec2(1.0f, 1.0f), 10));
    Start();
    stats.AddScoreable(AddBlock(b2Vec2(2.0f, 1.0f), 20));
    ASSERT_EQ(Labels(), 1);
    EXPECT_EQ(LabelAt(0)->GetText(), "20");
}

} // namespace
