/*
 * Raises game events by type and event name and checks what the registered handlers make of them:
 * sounds, particle effects, camera shake and screen flashes. Most tests list Reaction rows and
 * pass them to RunReactions, which raises one event at a time and reads the scene after each. That
 * works because a read of the scene yields what has come up since the previous read, so sounds
 * made while objects are set up are read and dropped before the rows run. The last tests cover the
 * window's width, repeated registration and unregistering.
 */
#include "WorldView/Handlers/WorldEventHandlers.h"

#include "Presentation/ColorParticleSystem.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Hook.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/Rules/SlotMachine.h"
#include "Simulation/Rules/TurnScore.h"
#include "worldview/HandlerTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

using handlertest::Effect;
using handlertest::HandlerTestScene;
using handlertest::Shake;
using Orvane::Block;
using Orvane::Toy;

namespace
{

// In order, one file of each group is heard (the variants of one sound event), and nothing else.
using SoundGroups = std::vector<std::vector<std::string>>;

// "Stem1.ogg" .. "Stem<n>.ogg": the variants of one sound event.
std::vector<std::string> Variants(const std::string& stem, int count)
{
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i)
    {
        files.push_back(stem + std::to_string(i) + ".ogg");
    }
    return files;
}

// One event and all it may cause. An empty list is a demand as well: a sound, effect or flash the
// row does not name fails the test.
struct Reaction
{
    const char* what;
    // Runs when RunReactions reaches the row, not when the table is built, so a row can change its
    // object just before the event.
    std::function<void()> raise;
    SoundGroups sounds;
    std::vector<Effect> effects;
    Shake shake;
    int flashes = 0;
};

// The sizes are compared first because the loop indexes both lists with i. The ASSERT leaves just
// this helper, so RunReactions goes on to check the effects, shake and flashes of the same row. A
// group must not be empty, as its first file is named in the failure message.
void ExpectSounds(const std::vector<std::string>& heard, const SoundGroups& groups)
{
    ASSERT_EQ(heard.size(), groups.size()) << "first heard: " << (heard.empty() ? "" : heard[0]);
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        // Which variant plays is not fixed, so a match with any file of the group at this position
        // will do.
        EXPECT_NE(std::find(groups[i].begin(), groups[i].end(), heard[i]), groups[i].end())
            << heard[i] << " is not a variant of " << groups[i].front();
    }
}

// Takes its expectations by value in order to sort them. The multiset is already sorted, so both
// sides can be walked in step and the order in which a handler starts its effects does not matter.
// Equal effects stay separate entries, so two identical ones have to be expected twice.
void ExpectEffects(const std::multiset<Effect>& started, std::vector<Effect> expected)
{
    std::sort(expected.begin(), expected.end());
    // Must stop here on a mismatch; the iterator below would otherwise run past the end of the
    // set.
    ASSERT_EQ(started.size(), expected.size());
    auto it = started.begin();
    for (const Effect& want : expected)
    {
        EXPECT_EQ(it->file, want.file);
        EXPECT_EQ(it->gui, want.gui) << want.file;
        EXPECT_NEAR(it->x, want.x, 1e-4f) << want.file;
        EXPECT_NEAR(it->y, want.y, 1e-4f) << want.file;
        EXPECT_NEAR(it->scale, want.scale, 1e-5f) << want.file;
        ++it;
    }
}

// Rows run in the order given and share one scene, so a lasting change made by one row is seen by
// those after it.
void RunReactions(HandlerTestScene& scene, const std::vector<Reaction>& reactions)
{
    for (const Reaction& reaction : reactions)
    {
        // Puts the row's name into each failure reported from the helpers, which by themselves do
        // not know which event was raised.
        SCOPED_TRACE(reaction.what);
        reaction.raise();
        ExpectSounds(scene.Heard(), reaction.sounds);
        ExpectEffects(scene.Started(), reaction.effects);
        // Measured for quiet rows too, so an unwanted shake is noticed at the event that caused it
        // and does not carry over into the next row.
        const Shake shake = scene.MeasureShake();
        EXPECT_NEAR(shake.strength, reaction.shake.strength, 1e-3f);
        EXPECT_NEAR(shake.duration, reaction.shake.duration, 1e-3f);
        EXPECT_EQ(scene.Flashes(), reaction.flashes);
    }
}

Effect World(const char* file, float x, float y, float scale)
{
    Effect effect;
    effect.file = file;
    effect.x = x;
    effect.y = y;
    effect.scale = scale;
    return effect;
}

// Same fields as World, with the flag turned on. ExpectEffects compares the flag, so an effect at
// the right numbers but on the wrong layer still fails.
Effect Gui(const char* file, float x, float y, float scale)
{
    Effect effect = World(file, x, y, scale);
    effect.gui = true;
    return effect;
}

class WorldEventHandlersTest : public ::testing::Test
{
protected:
    // Each block stands at (4, 5), which is where the debris rows expect their effects. The size
    // stays 1 by 2 whatever the shape, because the shape is passed on its own and the debris is
    // picked by it.
    std::unique_ptr<Block> MakeBlock(Orvane::ORVBlockType type, Orvane::ORVBlockShape shape)
    {
        return std::make_unique<Block>(b2Vec2(4.0f, 5.0f), b2Vec2(1.0f, 2.0f), 0.0f, false, type,
                                       shape);
    }

    // The returned function copies the pointers, not what they point to. Objects and data
    // therefore have to stay alive, at the same address, until RunReactions has finished.
    std::function<void()> Raise(const char* type, void* object, const char* event,
                                void* data = nullptr)
    {
        return [=] { HandlerTestScene::Raise(type, object, event, data); };
    }

    HandlerTestScene scene;
};

TEST_F(WorldEventHandlersTest, FishReactions)
{
    Orvane::Fish fish(b2Vec2(2.0f, 3.0f), 1.3f);
    void* f = &fish;
    // Events of the fish that must stay silent. The last two are no events of its own: an unknown
    // name, and "fired" in lower case, which shows that names are matched with their case.
    const char* ignored[] = {"Hit",       "BecameIdle",     "IdleStateChanged", "Blinked",
                             "GrinEnded", "ScreamingEnded", "AngryEnded",       "GrinStarted",
                             "IsPulling", "PullEnded",      "Unknown",          "fired"};
    // The order of the two OutOfTails rows counts: the first needs a fish that still has tails,
    // and the second takes them away for good.
    std::vector<Reaction> reactions = {
        {"Fired", Raise("Fish", f, "Fired"), {{"FishLaunch.ogg"}}, {}, {}, 0},
        // Nothing has hit the fish in this flight yet: it cheers.
        {"BecameFlying",
         Raise("Fish", f, "BecameFlying"),
         {{"Yahoo.ogg", "Yippee.ogg", "Whooppie.ogg"}},
         {},
         {},
         0},
        {"HitLight", Raise("Fish", f, "HitLight"), {Variants("FishHitLight", 3)}, {}, {}, 0},
        {"HitHeavy",
         Raise("Fish", f, "HitHeavy"),
         {Variants("FishHitHeavy", 3)},
         {World("stars_04.plist", 2.0f, 3.0f, 0.04f)},
         {},
         0},
        {"Jumped",
         Raise("Fish", f, "Jumped"),
         {{"Yahoo.ogg", "Yippee.ogg", "Whooppie.ogg"}},
         {},
         {},
         0},
        {"InBowl", Raise("Fish", f, "InBowl"), {{"FishInBowl.ogg"}}, {}, {}, 0},
        {"Poke", Raise("Fish", f, "Poke"), {{"FishHitHeavy3.ogg"}}, {}, {}, 0},
        {"SnorrEmitted", Raise("Fish", f, "SnorrEmitted"), {{"snorr1.ogg"}}, {}, {}, 0},
        // The fish still has tails: no crying.
        {"OutOfTails with tails", Raise("Fish", f, "OutOfTails"), {}, {}, {}, 0},
        {"OutOfTails",
         [&fish]
         {
             // Done inside the function so that it happens when this row is raised. Set while the
             // table is being built, it would make the row before it cry as well.
             fish.SetOutOfTails(true);
             HandlerTestScene::Raise("Fish", &fish, "OutOfTails");
         },
         {{"Cry1.ogg"}},
         {},
         {},
         0},
        {"PullStarted", Raise("Fish", f, "PullStarted"), {{"TailStretch.ogg"}}, {}, {}, 0},
    };
    for (const char* name : ignored)
    {
        reactions.push_back({name, Raise("Fish", f, name), {}, {}, {}, 0});
    }
    RunReactions(scene, reactions);
}

TEST_F(WorldEventHandlersTest, BlockReactions)
{
    using namespace Orvane;
    auto wood = MakeBlock(BlockWood, Shape20x40);
    auto paper = MakeBlock(BlockPaper, Shape40x40);
    auto glass = MakeBlock(BlockGlass, Shape20x20);
    auto odd = MakeBlock(BlockStone, ShapeUnknown);
    auto frozen = MakeBlock(BlockStone, Shape20x80);
    auto frozenOdd = MakeBlock(BlockStone, ShapeUnknown);
    auto burning = MakeBlock(BlockWood, Shape20x20);
    // Two frozen blocks, one with a shape and one without, and a burning one: the state at the
    // time of the event decides which sound and debris follow.
    frozen->Freeze(0.1f);
    frozenOdd->Freeze(0.1f);
    burning->Burn(0.1f);
    // Drops whatever freezing and burning have already played, which would otherwise count towards
    // the first row.
    scene.Heard();
    scene.stats.CurrentTurnScore()->SetMultiplier(3);

    // A group with a single file, heard before the material's own breaking sound. The frozen
    // blocks and the stone without a shape go without it.
    const std::vector<std::string> launch = {"Launch.ogg"};
    // The same Destroyed event splits by material and state. Wood and paper give launch, break
    // sound and debris, glass gives the launch sound alone, stone without a shape gives nothing,
    // and frozen stone shatters as ice. Damage to frozen stone is silent although plain stone
    // sounds like metal.
    std::vector<Reaction> reactions = {
        {"wood destroyed",
         Raise("Block", wood.get(), "Destroyed"),
         {launch, Variants("WoodBreak", 3)},
         {World("wood_01.plist", 4.0f, 5.0f, 0.03f)},
         {},
         0},
        {"paper destroyed",
         Raise("Block", paper.get(), "Destroyed"),
         {launch, Variants("PaperBreak", 3)},
         {World("paper_01.plist", 4.0f, 5.0f, 0.03f)},
         {},
         0},
        {"glass destroyed", Raise("Block", glass.get(), "Destroyed"), {launch}, {}, {}, 0},
        {"stone of no shape destroyed", Raise("Block", odd.get(), "Destroyed"), {}, {}, {}, 0},
        {"frozen stone destroyed",
         Raise("Block", frozen.get(), "Destroyed"),
         {{"IceShatter.ogg"}},
         {World("ice_01.plist", 4.0f, 5.0f, 0.03f)},
         {},
         0},
        // Ice needs no shape: a frozen stone block of no shape still shatters.
        {"frozen stone of no shape destroyed",
         Raise("Block", frozenOdd.get(), "Destroyed"),
         {{"IceShatter.ogg"}},
         {World("ice_01.plist", 4.0f, 5.0f, 0.03f)},
         {},
         0},
        {"burnt out",
         Raise("Block", burning.get(), "BurnedOut"),
         {launch, Variants("WoodBreak", 3)},
         {World("wood_01.plist", 4.0f, 5.0f, 0.03f)},
         {},
         0},
        {"ignited",
         Raise("Block", wood.get(), "Ignited"),
         {{"Fire1.ogg", "Fire2.ogg", "Fire3.ogg", "Fire4.ogg"}},
         {},
         {},
         0},
        {"wood damaged",
         Raise("Block", wood.get(), "Damaged"),
         {Variants("WoodDamaged", 3)},
         {},
         {},
         0},
        {"paper damaged",
         Raise("Block", paper.get(), "Damaged"),
         {Variants("PaperDamaged", 3)},
         {},
         {},
         0},
        {"stone damaged",
         Raise("Block", odd.get(), "Damaged"),
         {Variants("MetalDamaged", 3)},
         {},
         {},
         0},
        {"frozen stone damaged", Raise("Block", frozen.get(), "Damaged"), {}, {}, {}, 0},
        {"glass damaged", Raise("Block", glass.get(), "Damaged"), {}, {}, {}, 0},
        {"freeze begins", Raise("Block", frozen.get(), "FreezeBegin"), {}, {}, {}, 0},
        {"frozen", Raise("Block", frozen.get(), "Frozen"), {}, {}, {}, 0},
    };
    // Stone debris by shape; the two large shapes have each other's files.
    const struct
    {
        ORVBlockShape shape;
        const char* file;
    } stones[] = {{Shape20x20, "meccano_01.plist"}, {Shape20x40, "meccano_02.plist"},
                  {Shape20x80, "meccano_03.plist"}, {Shape20x160, "meccano_04.plist"},
                  {Shape40x40, "meccano_06.plist"}, {Shape40x80, "meccano_05.plist"}};
    // Owns the blocks until the rows have run. The vector may move its pointers as it grows, but
    // the blocks stay where they are, so the addresses held by the rows remain valid.
    std::vector<std::unique_ptr<Block>> stoneBlocks;
    for (const auto& stone : stones)
    {
        stoneBlocks.push_back(MakeBlock(BlockStone, stone.shape));
        // The debris file doubles as the row's name, so a failure shows which shape went wrong.
        reactions.push_back({stone.file,
                             Raise("Block", stoneBlocks.back().get(), "Destroyed"),
                             {launch, Variants("MetalBreak", 3)},
                             {World(stone.file, 4.0f, 5.0f, 0.03f)},
                             {},
                             0});
    }
    RunReactions(scene, reactions);
}

TEST_F(WorldEventHandlersTest, BurntDebrisIsDarkenedAndOtherDebrisIsNot)
{
    using namespace Orvane;
    // Both blocks have the same material and shape, so the fire is the one thing that can account
    // for a difference in colour.
    auto burning = MakeBlock(BlockWood, Shape20x20);
    auto whole = MakeBlock(BlockWood, Shape20x20);
    burning->Burn(0.1f);
    const struct
    {
        Block* block;
        const char* event;
        bool darkened;
    } cases[] = {{burning.get(), "BurnedOut", true}, {whole.get(), "Destroyed", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.event);
        HandlerTestScene::Raise("Block", c.block, c.event);
        // Guards the call to back() below, which has no meaning on an empty list.
        ASSERT_FALSE(scene.world->Systems().empty());
        // The newest system is the debris of this case, so that of the case before can stay in the
        // list. The cast is needed because the colour belongs to ColorParticleSystem; null would
        // mean the debris was made as a plain system.
        auto* debris =
            dynamic_cast<ParticleSystems::ColorParticleSystem*>(scene.world->Systems().back());
        ASSERT_NE(debris, nullptr);
        // Both outcomes are checked: the burnt block must have a colour set and the whole one must
        // have none, which leaves its debris with the colours of its file.
        EXPECT_EQ(debris->IsColorSet(), c.darkened);
        if (c.darkened)
        {
            const ParticleSystems::ColorParticleSystem::Color black = {0.0f, 0.0f, 0.0f, 1.0f};
            EXPECT_EQ(debris->GetColor(), black);
        }
    }
}

TEST_F(WorldEventHandlersTest, ToyReactions)
{
    const struct
    {
        Orvane::ORVToyType type;
        const char* sound;
        const char* debris;
    } toys[] = {{Orvane::ToyBall, "BallBreak1.ogg", "ball_01.plist"},
                {Orvane::ToyCar, "CarBreak1.ogg", "car_01.plist"},
                {Orvane::ToyDoll, "DollBreak1.ogg", "doll_01.plist"},
                {Orvane::ToyDuck, "DuckBreak1.ogg", "duck_01.plist"},
                {Orvane::ToyHorse, "HorseBreak1.ogg", "horse_01.plist"},
                {Orvane::ToySheep, "SheepBreak1.ogg", "sheep_01.plist"},
                {Orvane::ToyTeddy, "TeddyBreak1.ogg", "teddy_01.plist"}};
    // Keeps every toy alive until RunReactions, as the rows hold bare pointers to them.
    std::vector<std::unique_ptr<Toy>> made;
    std::vector<Reaction> reactions;
    for (const auto& toy : toys)
    {
        made.push_back(
            std::make_unique<Toy>(b2Vec2(-1.0f, 7.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, toy.type));
        // A collected toy breaks apart just like a destroyed one, with the same sound and debris
        // at the toy's position. All toys raise their events under the type name "Doll", so the
        // handler has to tell them apart by the toy's own type.
        for (const char* event : {"Destroyed", "Collected"})
        {
            reactions.push_back({toy.debris,
                                 Raise("Doll", made.back().get(), event),
                                 {{toy.sound}},
                                 {World(toy.debris, -1.0f, 7.0f, 0.04f)},
                                 {},
                                 0});
        }
        // A toy has no reaction to these, unlike a block, which sounds when it is damaged or
        // catches fire.
        for (const char* event : {"Damaged", "Ignited", "BurnedOut"})
        {
            reactions.push_back({event, Raise("Doll", made.back().get(), event), {}, {}, {}, 0});
        }
    }
    RunReactions(scene, reactions);
}

TEST_F(WorldEventHandlersTest, PowerUpReactions)
{
    Orvane::Fish fish(b2Vec2(6.0f, 2.0f), 1.3f);
    Orvane::DynamitePowerUp dynamite(nullptr);
    Orvane::FirePowerUp fire(nullptr);
    Orvane::IcePowerUp ice(nullptr);
    Orvane::PinChusionPowerUp pins(nullptr);
    // Gives the dynamite its fish, so that the explosion rows have a place to expect: the fish's
    // (6, 2).
    dynamite.Activate(&fish);
    scene.Heard();
    // The dynamite uses the firecracker's three effects 1.4 times as large: 0.04 becomes 0.056,
    // 0.06 becomes 0.084 and 0.08 becomes 0.112.
    const float k = 1.4f;
    // The first rows go out under each kind's own type name, the "in bowl" rows under the common
    // "PowerUp", where the handler must find the kind from the object: fire and dynamite share a
    // sound, ice has its own and pins have none. The explosion also shakes the camera and flashes
    // once.
    const std::vector<Reaction> reactions = {
        {"dynamite activated",
         Raise("Dynamite", &dynamite, "Activated"),
         {{"swallow1.ogg"}},
         {},
         {},
         0},
        {"dynamite explodes",
         Raise("Dynamite", &dynamite, "Explode"),
         {{"Explosion.ogg"}},
         {World("xplosion_smoke_02.plist", 6.0f, 2.0f, k * 0.04f),
          World("xplosion_dynamite_01.plist", 6.0f, 2.0f, k * 0.06f),
          World("xplosion_fire_01.plist", 6.0f, 2.0f, k * 0.08f)},
         {1.0f, 0.75f},
         1},
        {"dynamite deactivated", Raise("Dynamite", &dynamite, "Deactivated"), {}, {}, {}, 0},
        {"dynamite picked up", Raise("Dynamite", &dynamite, "Pickup"), {}, {}, {}, 0},
        {"ice activated", Raise("Ice", &ice, "Activated"), {Variants("FishFreeze", 2)}, {}, {}, 0},
        {"ice freezes", Raise("Ice", &ice, "FreezeStarted"), {Variants("Freeze", 3)}, {}, {}, 0},
        {"ice deactivated", Raise("Ice", &ice, "Deactivated"), {}, {}, {}, 0},
        {"pins hit", Raise("PinCushion", &pins, "Hit"), {Variants("PinHitWall", 3)}, {}, {}, 0},
        {"fire in bowl", Raise("PowerUp", &fire, "InBowl"), {{"Defuse.ogg"}}, {}, {}, 0},
        {"dynamite in bowl", Raise("PowerUp", &dynamite, "InBowl"), {{"Defuse.ogg"}}, {}, {}, 0},
        {"ice in bowl", Raise("PowerUp", &ice, "InBowl"), {{"IceCubeInBowl.ogg"}}, {}, {}, 0},
        {"pins in bowl", Raise("PowerUp", &pins, "InBowl"), {}, {}, {}, 0},
    };
    RunReactions(scene, reactions);
}

TEST_F(WorldEventHandlersTest, PickUpItemAndBowlReactions)
{
    using Orvane::PowerUpBlock;
    // The rows below pick their block by its index in this list, from 0 for fire to 4 for the
    // tail, so a change of order here has to be made there too.
    const PowerUpBlock::PowerUpType types[] = {
        PowerUpBlock::PickUpFire, PowerUpBlock::PickUpPinCushion, PowerUpBlock::PickUpDynamite,
        PowerUpBlock::PickUpIce, PowerUpBlock::PickUpTail};
    std::vector<std::unique_ptr<PowerUpBlock>> pickUps;
    for (PowerUpBlock::PowerUpType type : types)
    {
        pickUps.push_back(
            std::make_unique<PowerUpBlock>(b2Vec2(1.0f, 1.0f), b2Vec2(1.0f, 1.0f), true, type, ""));
    }
    Orvane::FireCracker cracker;
    // Away from the origin, so an explosion that ignored the cracker's position would be noticed.
    cracker.SetPosition(b2Vec2(-3.0f, 8.0f));
    Orvane::Hook hook;
    Orvane::FishBowl bowl(b2Vec2(5.0f, 6.0f), b2Vec2(4.0f, 4.0f), true);
    // Far from the bowl on purpose: an effect placed by this point could not be mistaken for the
    // expected one at (5, 11), which is straight above the bowl's (5, 6).
    b2Vec2 splashPoint(100.0f, 100.0f);
    // Fire and pins each play two sounds, and the order of the groups is the order in which they
    // must be heard. The other three pick-ups are silent here. The firecracker shakes the camera
    // like the dynamite, though with 0.5 in place of 0.75, and does not flash.
    const std::vector<Reaction> reactions = {
        {"fire taken",
         Raise("PowerUpBlock", pickUps[0].get(), "Picked up"),
         {Variants("Fire", 3), Variants("fireauw", 4)},
         {},
         {},
         0},
        {"pins taken",
         Raise("PowerUpBlock", pickUps[1].get(), "Picked up"),
         {Variants("PinActivate", 3), Variants("pinhook", 5)},
         {},
         {},
         0},
        {"dynamite taken", Raise("PowerUpBlock", pickUps[2].get(), "Picked up"), {}, {}, {}, 0},
        {"ice taken", Raise("PowerUpBlock", pickUps[3].get(), "Picked up"), {}, {}, {}, 0},
        {"tail taken", Raise("PowerUpBlock", pickUps[4].get(), "Picked up"), {}, {}, {}, 0},
        {"firecracker",
         Raise("Item", &cracker, "Explode"),
         {{"Explosion.ogg"}},
         {World("xplosion_smoke_02.plist", -3.0f, 8.0f, 0.04f),
          World("xplosion_dynamite_01.plist", -3.0f, 8.0f, 0.06f),
          World("xplosion_fire_01.plist", -3.0f, 8.0f, 0.08f)},
         {1.0f, 0.5f},
         0},
        {"hook", Raise("Item", &hook, "Hook"), {{"pinHit.ogg"}, Variants("pinhook", 5)}, {}, {}, 0},
        // The spray rises above the bowl, not where the fish went in.
        {"splash",
         Raise("FishBowl", &bowl, "Splash", &splashPoint),
         {{"FishBowlSplash.ogg"}},
         {World("water_01.plist", 5.0f, 11.0f, 0.04f)},
         {},
         0},
    };
    RunReactions(scene, reactions);
}

TEST_F(WorldEventHandlersTest, SlotMachineAndMenuReactions)
{
    Orvane::SlotMachine machine;
    // The rows pass addresses of these elements as event data, so the array has to outlive
    // RunReactions. 0 and 7 lie outside the one to three stars that have a fanfare and must take
    // the nearest one.
    int stars[] = {0, 1, 2, 3, 7};
    engine::Point starCentre(300.0f, 400.0f);
    engine::Point finalScore(100.0f, 200.0f);
    // One burst made of three effects, on the GUI layer at a fixed place; the machine has no
    // position in the world to put it at.
    const std::vector<Effect> fireworks = {Gui("stars_04.plist", 512.0f, 200.0f, 2.0f),
                                           Gui("xplosion_dynamite_01.plist", 512.0f, 200.0f, 2.0f),
                                           Gui("xplosion_fire_01.plist", 512.0f, 200.0f, 2.0f)};
    // Star effects appear 20 above the point they are given: 400 becomes 420 and 200 becomes 220.
    // The rows without data check that a null pointer is accepted and leads to no sound and no
    // effect.
    const std::vector<Reaction> reactions = {
        {"slot added",
         Raise("SlotMachine", &machine, "SlotAdded"),
         {{"SlotMachineAddSlot.ogg"}},
         {},
         {},
         0},
        // A machine that is not full has no combo: only the fireworks.
        {"cash-out of no kind", Raise("SlotMachine", &machine, "Cashout"), {}, fireworks, {}, 0},
        {"no stars",
         Raise("LevelComplete", nullptr, "LevelComplete", &stars[0]),
         {{"KD_fanfare_1stjerne_v2.ogg"}},
         {},
         {},
         0},
        {"one star",
         Raise("LevelComplete", nullptr, "LevelComplete", &stars[1]),
         {{"KD_fanfare_1stjerne_v2.ogg"}},
         {},
         {},
         0},
        {"two stars",
         Raise("LevelComplete", nullptr, "LevelComplete", &stars[2]),
         {{"KD_fanfare_2stjerner_v2.ogg"}},
         {},
         {},
         0},
        {"three stars",
         Raise("LevelComplete", nullptr, "LevelComplete", &stars[3]),
         {{"KD_fanfare_3stjerner_v2.ogg"}},
         {},
         {},
         0},
        {"more stars than there are",
         Raise("LevelComplete", nullptr, "LevelComplete", &stars[4]),
         {{"KD_fanfare_3stjerner_v2.ogg"}},
         {},
         {},
         0},
        {"level complete without a count",
         Raise("LevelComplete", nullptr, "LevelComplete"),
         {},
         {},
         {},
         0},
        {"star lands",
         Raise("LevelComplete", nullptr, "StarComplete", &starCentre),
         {{"star.ogg"}},
         {Gui("stars_explosion.plist", 300.0f, 420.0f, 2.0f)},
         {},
         0},
        {"game over",
         Raise("GameOver", nullptr, "GameOver"),
         {{"KD_fanfare_gameover_v2.ogg"}},
         {},
         {},
         0},
        {"final score",
         Raise("MultiplierAnimation", nullptr, "FinalScore", &finalScore),
         {{"star.ogg"}},
         {Gui("stars_explosion.plist", 100.0f, 220.0f, 2.0f)},
         {},
         0},
        {"final score without a point",
         Raise("MultiplierAnimation", nullptr, "FinalScore"),
         {},
         {},
         {},
         0},
    };
    RunReactions(scene, reactions);
}

// A full machine cashes out with the combo sound of its kind, raised by the machine itself.
TEST_F(WorldEventHandlersTest, CashOutPlaysTheComboOfItsKind)
{
    using Orvane::ORVToyType;
    // Three different toys, a pair and three alike, which are the small, the medium and the large
    // combo.
    const struct
    {
        ORVToyType a, b, c;
        const char* combo;
    } cases[] = {{Orvane::ToyBall, Orvane::ToyCar, Orvane::ToyDuck, "ComboSmall1.ogg"},
                 {Orvane::ToyBall, Orvane::ToyBall, Orvane::ToyDuck, "ComboMedium1.ogg"},
                 {Orvane::ToyTeddy, Orvane::ToyTeddy, Orvane::ToyTeddy, "ComboLarge1.ogg"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.combo);
        // A new machine for each case, so that its slots start empty.
        Orvane::SlotMachine machine;
        std::vector<std::unique_ptr<Toy>> toys;
        for (ORVToyType type : {c.a, c.b, c.c})
        {
            toys.push_back(
                std::make_unique<Toy>(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, type));
        }
        machine.AddSlot(toys[0].get());
        machine.AddSlot(toys[1].get());
        // Drops the sounds of the first two slots. Their effects are not read, so the count at the
        // end would also show any that a machine not yet full had started.
        scene.Heard();
        // The third toy fills the machine, which then raises its own cash-out; the test raises no
        // event itself.
        machine.AddSlot(toys[2].get());
        ExpectSounds(scene.Heard(), {{"SlotMachineAddSlot.ogg"}, {c.combo}});
        EXPECT_EQ(scene.Started().size(), 3u);
    }
}

TEST_F(WorldEventHandlersTest, FishHandlerLogsItsConstruction)
{
    // No event is raised here: building the scene has to be enough to log all five numbered steps.
    for (int step = 1; step <= 5; ++step)
    {
        EXPECT_TRUE(scene.log.Logged("FishEventHandler #" + std::to_string(step))) << step;
    }
}

// The window's width sets the view-unit layout of the GUI effects.
TEST(WorldEventHandlersLayoutTest, GuiEffectsFollowTheWindowWidth)
{
    // Makes its own scene at twice the width, which is why this test does not use the fixture and
    // its ready-made scene.
    HandlerTestScene scene(engine::Size(2048.0f, 1536.0f));
    Orvane::SlotMachine machine;
    engine::Point star(1024.0f, 600.0f);
    HandlerTestScene::Raise("SlotMachine", &machine, "Cashout");
    HandlerTestScene::Raise("LevelComplete", nullptr, "StarComplete", &star);
    HandlerTestScene::Raise("MultiplierAnimation", nullptr, "FinalScore", &star);
    // Everything laid out in view units doubles with the window: the height 200 becomes 400, the
    // scale 2 becomes 4, and the offset above a star grows from 20 to 40, so 600 becomes 640. The
    // last entry appears twice because the landing star and the final score each start one.
    ExpectEffects(scene.Started(), {Gui("stars_04.plist", 1024.0f, 400.0f, 4.0f),
                                    Gui("xplosion_dynamite_01.plist", 1024.0f, 400.0f, 4.0f),
                                    Gui("xplosion_fire_01.plist", 1024.0f, 400.0f, 4.0f),
                                    Gui("stars_explosion.plist", 1024.0f, 640.0f, 4.0f),
                                    Gui("stars_explosion.plist", 1024.0f, 640.0f, 4.0f)});
}

TEST_F(WorldEventHandlersTest, DynamiteFlashCoversTheScreenUnderTheGuiParent)
{
    Orvane::Fish fish(b2Vec2(0.0f, 0.0f), 1.3f);
    Orvane::DynamitePowerUp dynamite(nullptr);
    // The dynamite was never activated, so it has no fish, and the flash must come all the same.
    HandlerTestScene::Raise("Dynamite", &dynamite, "Explode");
    std::string design;
    engine::Size size;
    // Also fills in design and size, so the checks below make sense only if there was a flash.
    ASSERT_EQ(scene.Flashes(&design, &size), 1);
    EXPECT_EQ(design, "UI/rect");
    // The flash is a fifth larger than the screen both ways, so an exact fit would fail here.
    EXPECT_FLOAT_EQ(size.width, 1.2f * HandlerTestScene::Width);
    EXPECT_FLOAT_EQ(size.height, 1.2f * HandlerTestScene::Height);
}

TEST_F(WorldEventHandlersTest, RegisteringAgainReplacesEveryHandler)
{
    // The scene has registered the handlers once already; this is a second round with the same
    // targets.
    Orvane::WorldEventHandlers::Register(nullptr, scene.world, scene.gui, &scene.camera,
                                         &scene.stats, scene.screen);
    Orvane::Fish fish(b2Vec2(2.0f, 3.0f), 1.3f);
    engine::Point point(10.0f, 10.0f);
    // One event for a world effect and one for a GUI effect, so handlers of both sorts are checked
    // for doubling.
    HandlerTestScene::Raise("Fish", &fish, "HitHeavy");
    HandlerTestScene::Raise("MultiplierAnimation", nullptr, "FinalScore", &point);
    // Effects are not throttled: a doubled handler would start two of each.
    ExpectEffects(scene.Started(), {World("stars_04.plist", 2.0f, 3.0f, 0.04f),
                                    Gui("stars_explosion.plist", 10.0f, 30.0f, 2.0f)});
}

// After the game screen has taken its handlers out, no event reaches the camera, the particle
// managers or the flash parent it is about to delete.
TEST_F(WorldEventHandlersTest, EventsAfterUnregisteringDoNothing)
{
    Orvane::Fish fish(b2Vec2(2.0f, 3.0f), 1.3f);
    Orvane::DynamitePowerUp dynamite(nullptr);
    // With a fish, the dynamite has all it needs to explode, so silence later can come only from
    // the missing handler.
    dynamite.Activate(&fish);
    auto block = MakeBlock(Orvane::BlockWood, Orvane::Shape20x20);
    Orvane::Toy toy(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Orvane::ToyDuck);
    Orvane::FireCracker cracker;
    Orvane::FishBowl bowl(b2Vec2(5.0f, 6.0f), b2Vec2(4.0f, 4.0f), true);
    Orvane::SlotMachine machine;
    engine::Point point(10.0f, 10.0f);
    int stars = 2;
    // Drops the sounds made by the setup, since the check at the end wants none at all.
    scene.Heard();
    Orvane::WorldEventHandlers::Unregister();
    // The flash parent is held in a static pointer, which would outlive the screen and dangle if
    // it were not cleared.
    EXPECT_EQ(Orvane::DynamitePowerUpEventHandler::GuiParent, nullptr);

    // These events all cause a sound or an effect in the tests above, with valid objects and data,
    // so a handler that was left behind would show itself.
    HandlerTestScene::Raise("Fish", &fish, "HitHeavy");
    HandlerTestScene::Raise("Block", block.get(), "Destroyed");
    HandlerTestScene::Raise("Doll", &toy, "Collected");
    HandlerTestScene::Raise("Dynamite", &dynamite, "Explode");
    HandlerTestScene::Raise("Item", &cracker, "Explode");
    HandlerTestScene::Raise("FishBowl", &bowl, "Splash", &point);
    HandlerTestScene::Raise("SlotMachine", &machine, "Cashout");
    HandlerTestScene::Raise("LevelComplete", nullptr, "LevelComplete", &stars);
    HandlerTestScene::Raise("LevelComplete", nullptr, "StarComplete", &point);
    HandlerTestScene::Raise("GameOver", nullptr, "GameOver");
    HandlerTestScene::Raise("MultiplierAnimation", nullptr, "FinalScore", &point);
    // Moves the event manager on by a second, so that a reaction put off to a later update would
    // be caught too.
    Orvane::Utils::EventManager::Instance()->Update(1.0f);

    EXPECT_TRUE(scene.Heard().empty());
    EXPECT_TRUE(scene.Started().empty());
    // Compared exactly, because without a handler the camera must not move at all.
    EXPECT_EQ(scene.MeasureShake().strength, 0.0f);
    EXPECT_EQ(scene.Flashes(), 0);
}

} // namespace
