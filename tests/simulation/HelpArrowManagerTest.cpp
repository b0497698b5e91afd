/*
 * Checks the life of help arrows: one arrow per target, announcements when arrows come and go, and
 * the phase that drives where an arrow points. A target double stands in for the pointed-at object
 * and a journal records the manager's two events in order. The tests drive the manager through
 * adding, removing and updating, then compare the journal, the lookup by target and what the
 * target was last asked. The journal also checks the manager's map from inside the callbacks, so
 * the moment of an announcement is tested along with its content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Simulation/Tutorial/HelpArrow.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/World/IPointable.h"

using Orvane::HelpArrow;
using Orvane::HelpArrowManager;

namespace
{

// Points an arrow at a spot above itself that rises with the phase, and remembers what it was
// asked.
class PointTarget : public Orvane::IPointable
{
public:
    // The height follows the phase one to one, so a test can read the phase back from the arrow's
    // position. The image is left untouched, which is why the arrow's image stays empty.
    b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                     std::string* /*image*/) override
    {
        lastPhase = phase;
        lastType = arrowType;
        *rotation = 1.5f;
        return b2Vec2(7.0f, 2.0f + phase);
    }

    float lastPhase = -1.0f;
    // A value no test uses as an arrow type, so it shows that the target has not been asked yet.
    std::string lastType = "unasked";
};

struct ArrowEvent
{
    bool added;
    HelpArrow* arrow;
    std::string type;
};

// Writes down every announcement of a manager, in order.
class ArrowJournal
{
public:
    explicit ArrowJournal(HelpArrowManager* manager) : manager(manager)
    {
        // These hooks are not taken back, so the journal has to exist for as long as the manager
        // can still raise events.
        manager->ArrowAdded.Hook(this, &ArrowJournal::Added);
        manager->ArrowRemoved.Hook(this, &ArrowJournal::Removed);
    }

    std::vector<ArrowEvent> events;
    HelpArrowManager* manager;

private:
    void Added(HelpArrowManager::EventData* data)
    {
        EXPECT_EQ(data->sender, manager);
        // When an addition is announced, the lookup by target must already give the new arrow.
        EXPECT_EQ(manager->GetArrow(data->arrow->GetTarget()), data->arrow);
        events.push_back({true, data->arrow, data->arrow->GetType()});
    }
    void Removed(HelpArrowManager::EventData* data)
    {
        EXPECT_EQ(data->sender, manager);
        // Already out of the map, still alive.
        EXPECT_NE(manager->GetArrow(data->arrow->GetTarget()), data->arrow);
        // The type is copied because the arrow may be gone when the test looks at the entry. The
        // stored pointer is afterwards compared, not followed.
        events.push_back({false, data->arrow, data->arrow->GetType()});
    }
};

} // namespace

TEST(HelpArrowManagerTest, NewArrowForATargetReplacesItsOldOne)
{
    HelpArrowManager manager;
    ArrowJournal journal(&manager);
    PointTarget fish;

    manager.Add(&fish, "");
    HelpArrow* plain = manager.GetArrow(&fish);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetText(), "");
    // Without a text the manager passes on size 0, unlike the constructor's own default of 10
    // checked further down.
    EXPECT_FLOAT_EQ(plain->GetTextSize(), 0.0f);

    // The second arrow for the same target gives two entries: the old one's removal first, then
    // the new one's addition. With the first addition that makes three.
    manager.Add(&fish, "click", "tap", 100.0f);
    ASSERT_EQ(journal.events.size(), 3u);
    EXPECT_TRUE(journal.events[0].added);
    EXPECT_FALSE(journal.events[1].added);
    EXPECT_EQ(journal.events[1].arrow, plain);
    EXPECT_EQ(journal.events[1].type, "");
    EXPECT_TRUE(journal.events[2].added);
    EXPECT_EQ(journal.events[2].type, "click");
    EXPECT_EQ(manager.GetArrowCount(), 1);
    HelpArrow* ring = manager.GetArrow(&fish);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GetText(), "tap");
    EXPECT_FLOAT_EQ(ring->GetTextSize(), 100.0f);

    // No target, no arrow.
    manager.Add(nullptr, "");
    EXPECT_EQ(manager.GetArrowCount(), 1);
    EXPECT_EQ(journal.events.size(), 3u);
}

TEST(HelpArrowManagerTest, RemovalsAreAnnouncedButTheDestructorIsSilent)
{
    PointTarget a, b, c, stranger;
    auto manager = std::make_unique<HelpArrowManager>();
    ArrowJournal journal(manager.get());
    manager->Add(&a, "");
    manager->Add(&b, "");
    manager->Add(&c, "click");

    // Removing a target that has no arrow is allowed and announces nothing.
    manager->Remove(&stranger);
    EXPECT_EQ(journal.events.size(), 3u);

    manager->Remove(&b);
    ASSERT_EQ(journal.events.size(), 4u);
    EXPECT_FALSE(journal.events[3].added);
    EXPECT_EQ(manager->GetArrow(&b), nullptr);
    manager->Remove(&b);
    EXPECT_EQ(journal.events.size(), 4u);

    // One removal per arrow, in whatever order the map keeps.
    manager->RemoveAll();
    ASSERT_EQ(journal.events.size(), 6u);
    EXPECT_FALSE(journal.events[4].added);
    EXPECT_FALSE(journal.events[5].added);
    // Two entries alone could be the same arrow announced twice; different pointers show that both
    // arrows went.
    EXPECT_NE(journal.events[4].arrow, journal.events[5].arrow);
    EXPECT_EQ(manager->GetArrowCount(), 0);

    manager->Add(&a, "");
    manager->Add(&c, "");
    // Two arrows are still in place here, so a destructor that announced removals would make the
    // journal grow.
    const size_t before = journal.events.size();
    manager.reset();
    EXPECT_EQ(journal.events.size(), before);
}

TEST(HelpArrowManagerTest, ArrowsAskTheirTargetsAsThePhaseAdvances)
{
    HelpArrowManager manager;
    PointTarget target;
    manager.Add(&target, "click");
    HelpArrow* arrow = manager.GetArrow(&target);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->GetPeriod(), 0.0f);
    // Adding an arrow does not yet ask the target; the first update does.
    EXPECT_EQ(target.lastType, "unasked");

    manager.Update(0.4f);
    manager.Update(0.4f);
    manager.Update(0.4f);
    // Three steps of 0.4 add up to 1.2, which wraps to a phase of 0.2. The target then answers
    // with y = 2.0 + 0.2 = 2.2.
    EXPECT_NEAR(arrow->GetPeriod(), 0.2f, 1e-5f);
    EXPECT_NEAR(target.lastPhase, 0.2f, 1e-5f);
    EXPECT_EQ(target.lastType, "click");
    EXPECT_FLOAT_EQ(arrow->GetPosition().x, 7.0f);
    EXPECT_NEAR(arrow->GetPosition().y, 2.2f, 1e-5f);
    EXPECT_FLOAT_EQ(arrow->GetRotation(), 1.5f);
    EXPECT_EQ(arrow->GetImage(), "");

    // A whole second comes back to the same phase.
    arrow->Update(1.0f);
    EXPECT_NEAR(arrow->GetPeriod(), 0.2f, 1e-5f);

    // Built directly with no text or size given, the arrow takes its constructor's default size.
    HelpArrow fresh(&target, "");
    EXPECT_FLOAT_EQ(fresh.GetTextSize(), 10.0f);
}
