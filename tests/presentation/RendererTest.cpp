/*
 * Runs a Renderer over plain Model objects with spy visualizers and checks which callbacks they
 * get, in what order and how often. A test sets flags on a Model; the renderer hands that Model to
 * its visualizer, which acts on the flags by asking for additions or removals from inside its own
 * callback. The results are read from the shared log calls, filled through Record, and from the
 * counters updates and destroys on the Model. The fixture empties the log and numbers the models
 * before a test body starts, so logs can be compared word for word.
 */
#include "Presentation/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using Orvane::Rendering::Camera;
using Orvane::Rendering::Renderer;
using Orvane::Rendering::TextureManager;
using Orvane::Rendering::Visualizer;

namespace
{

// A model object with the knobs the spy visualizers react to.
struct Model
{
    int id = 0;
    bool custom = false;
    bool finished = false;
    bool removeSelfOnUpdate = false;
    bool removeSelfOnDestroy = false;
    bool removeSelfOnInit = false;
    bool removeSelfOnVisualize = false;
    Model* removeOnUpdate = nullptr;
    // Target of a removal requested from within this model's own callback. It may be the model
    // itself, as model 3 shows in the render test.
    Model* removeOnVisualize = nullptr;
    std::vector<Model*> children;
    int updates = 0;
    int destroys = 0;
};

// Global because the renderer makes the spies itself through a constructor without arguments, and
// because lines written by destructors must outlast the renderer under test.
std::vector<std::string> calls;

void Record(const char* what, const Model* object)
{
    calls.push_back(std::string(what) +
                    (object != nullptr ? " " + std::to_string(object->id) : ""));
}

class SpyVisualizer : public Visualizer<Model>
{
public:
    SpyVisualizer() { Record("construct", nullptr); }
    ~SpyVisualizer() override { Record("destruct", nullptr); }

    void InitVisualizer(TextureManager*, Model* object) override
    {
        Record("init", object);
        for (Model* child : object->children)
        {
            AddRenderable(child);
        }
        if (object->removeSelfOnInit)
        {
            RemoveRenderable(object);
            // Still at work after the request, reading its own state.
            Record(finished ? "finished" : "init done", object);
        }
    }
    void DestroyVisualizer(TextureManager*, Model* object) override
    {
        Record("destroy", object);
        ++object->destroys;
        if (object->removeSelfOnDestroy)
        {
            RemoveRenderable(object);
        }
        for (Model* child : object->children)
        {
            RemoveRenderable(child);
        }
    }
    void Visualize(Model* object, Camera*) override
    {
        Record("visualize", object);
        if (object->removeOnVisualize != nullptr)
        {
            RemoveRenderable(object->removeOnVisualize);
        }
        if (object->removeSelfOnVisualize)
        {
            RemoveRenderable(object);
            Record(finished ? "finished" : "visualize done", object);
        }
    }
    Visualizer<Model>* CreateCustomVisualizer(Model* object) override;
    void Update(Model* object, float) override
    {
        ++object->updates;
        // Copied before the removal requests, because ShouldBeDestroyed gets no object to ask and
        // the last statement here reads this member after requesting its own removal.
        finished = object->finished;
        if (object->removeOnUpdate != nullptr)
        {
            RemoveRenderable(object->removeOnUpdate);
        }
        if (object->removeSelfOnUpdate)
        {
            RemoveRenderable(object);
            Record(finished ? "update done, finished" : "update done", object);
        }
    }
    bool ShouldBeDestroyed() override { return finished; }

private:
    bool finished = false;
};

class SubstituteVisualizer : public Visualizer<Model>
{
public:
    ~SubstituteVisualizer() override { Record("substitute destruct", nullptr); }
    void InitVisualizer(TextureManager*, Model* object) override
    {
        Record("substitute init", object);
    }
    void DestroyVisualizer(TextureManager*, Model* object) override
    {
        Record("substitute destroy", object);
    }
    void Visualize(Model* object, Camera*) override { Record("substitute visualize", object); }
};

// Defined after SubstituteVisualizer, whose complete type the new expression needs. Null keeps the
// spy in charge; otherwise the returned object replaces it and the renderer deletes it on removal.
Visualizer<Model>* SpyVisualizer::CreateCustomVisualizer(Model* object)
{
    Record("custom", object);
    return object->custom ? new SubstituteVisualizer() : nullptr;
}

using SpyRenderer = Renderer<Model, SpyVisualizer>;

class RendererTest : public ::testing::Test
{
protected:
    RendererTest()
    {
        calls.clear();
        for (int i = 0; i < static_cast<int>(models.size()); ++i)
        {
            models[i].id = i;
        }
    }

    // The elements lie at rising addresses in id order, which the tests on the walk order depend
    // on. As a fixture member it outlives the renderers made in test bodies.
    std::array<Model, 5> models;
};

TEST_F(RendererTest, CallsTheContractInOrder)
{
    {
        SpyRenderer renderer(nullptr);
        renderer.AddRenderable(&models[0]);
        renderer.Render(nullptr);
        renderer.RemoveRenderable(&models[0]);
        EXPECT_EQ(renderer.Count(), 0);
    }
    // Compared after the scope has ended, so anything the renderer's destructor still did to the
    // entry already removed would show up as an extra line.
    EXPECT_EQ(calls, (std::vector<std::string>{"construct", "custom 0", "init 0", "visualize 0",
                                               "destroy 0", "destruct"}));
}

TEST_F(RendererTest, SubstituteTakesEveryLaterCall)
{
    models[0].custom = true;
    {
        SpyRenderer renderer(nullptr);
        renderer.AddRenderable(&models[0]);
        renderer.Render(nullptr);
        renderer.Update(0.5f);
        renderer.RemoveRenderable(&models[0]);
    }
    // The spy lives just long enough to be asked: its destruct comes before the substitute's init.
    // Update leaves no line, since SubstituteVisualizer does not override it.
    EXPECT_EQ(calls, (std::vector<std::string>{"construct", "custom 0", "destruct",
                                               "substitute init 0", "substitute visualize 0",
                                               "substitute destroy 0", "substitute destruct"}));
}

TEST_F(RendererTest, RemovingAnUnregisteredObjectIsIgnored)
{
    SpyRenderer renderer(nullptr);
    renderer.AddRenderable(&models[0]);
    renderer.RemoveRenderable(&models[1]);
    EXPECT_EQ(renderer.Count(), 1);
    EXPECT_EQ(models[0].destroys, 0);
}

TEST_F(RendererTest, UpdateRemovesFinishedVisualizersAndUpdatesTheRestOnce)
{
    SpyRenderer renderer(nullptr);
    for (Model& model : models)
    {
        renderer.AddRenderable(&model);
    }
    // The finished two are neighbours, so a walk that stepped over the entry after an erased one
    // would leave model 2 with updates at 0.
    models[1].finished = true;
    models[2].finished = true;
    renderer.Update(1.0f / 60.0f);

    EXPECT_EQ(renderer.Count(), 3);
    for (const Model& model : models)
    {
        EXPECT_EQ(model.updates, 1) << model.id;
    }
    EXPECT_EQ(models[1].destroys, 1);
    EXPECT_EQ(models[2].destroys, 1);
    EXPECT_EQ(models[3].destroys, 0);
}

TEST_F(RendererTest, UpdateSurvivesRemovalOfOtherAndOwnEntries)
{
    SpyRenderer renderer(nullptr);
    for (Model& model : models)
    {
        renderer.AddRenderable(&model);
    }
    // The first removes the next one before the walk reaches it; the third removes itself.
    models[0].removeOnUpdate = &models[1];
    models[2].removeSelfOnUpdate = true;
    // Model 2 now has two reasons to go, its own request and ShouldBeDestroyed, and must still be
    // destroyed once.
    models[2].finished = true;
    renderer.Update(0.1f);

    EXPECT_EQ(renderer.Count(), 3);
    EXPECT_EQ(models[0].updates, 1);
    EXPECT_EQ(models[1].updates, 0);
    EXPECT_EQ(models[2].updates, 1);
    EXPECT_EQ(models[3].updates, 1);
    EXPECT_EQ(models[4].updates, 1);
    EXPECT_EQ(models[1].destroys, 1);
    EXPECT_EQ(models[2].destroys, 1);
}

TEST_F(RendererTest, RenderSurvivesRemovalOfOtherEntries)
{
    SpyRenderer renderer(nullptr);
    for (Model& model : models)
    {
        renderer.AddRenderable(&model);
    }
    models[1].removeOnVisualize = &models[2];
    models[3].removeOnVisualize = &models[3];
    calls.clear();
    renderer.Render(nullptr);
    // Model 2 goes during model 1's callback, before its own turn, so there is no visualize 2.
    // Model 3 names itself as the target and goes after its own drawing, and the walk still
    // reaches model 4.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"visualize 0", "visualize 1", "destroy 2", "destruct",
                                        "visualize 3", "destroy 3", "destruct", "visualize 4"}));
    EXPECT_EQ(renderer.Count(), 3);
}

TEST_F(RendererTest, VisualizerAskingToRemoveItsOwnObjectIsDestroyedOnce)
{
    SpyRenderer renderer(nullptr);
    models[0].removeSelfOnDestroy = true;
    renderer.AddRenderable(&models[0]);
    renderer.RemoveRenderable(&models[0]);
    EXPECT_EQ(models[0].destroys, 1);
    EXPECT_EQ(renderer.Count(), 0);
}

TEST_F(RendererTest, RemovalOfItsOwnObjectWaitsUntilTheVisualizerReturns)
{
    struct
    {
        const char* when;
        bool Model::*knob;
    } const cases[] = {
        {"init", &Model::removeSelfOnInit},
        {"visualize", &Model::removeSelfOnVisualize},
        {"update", &Model::removeSelfOnUpdate},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.when);
        Model model;
        model.id = 7;
        model.*c.knob = true;
        SpyRenderer renderer(nullptr);
        calls.clear();
        renderer.AddRenderable(&model);
        renderer.Render(nullptr);
        renderer.Update(0.1f);
        EXPECT_EQ(renderer.Count(), 0);
        EXPECT_EQ(model.destroys, 1);
        // In the first case this is "init done 7". The visualizer reads its own member to write
        // that line, so it has to be alive after its removal request returns.
        const std::string done = std::string(c.when) + " done 7";
        const auto doneAt = std::find(calls.begin(), calls.end(), done);
        ASSERT_NE(doneAt, calls.end()) << done;
        // From that line on the log may hold nothing but the destruction, which also rules out a
        // drawing after a removal requested during init.
        EXPECT_EQ(std::vector<std::string>(doneAt, calls.end()),
                  (std::vector<std::string>{done, "destroy 7", "destruct"}));
    }

    // A child that asks for it during its parent's initialisation is removed as well.
    models[1].removeSelfOnInit = true;
    models[0].children = {&models[1], &models[2]};
    SpyRenderer renderer(nullptr);
    renderer.AddRenderable(&models[0]);
    EXPECT_EQ(renderer.Count(), 2);
    EXPECT_EQ(models[1].destroys, 1);
    EXPECT_EQ(models[2].destroys, 0);
}

TEST_F(RendererTest, RequestsRegisterAndRemoveAWholeTree)
{
    models[0].children = {&models[1], &models[2], &models[3]};
    SpyRenderer renderer(nullptr);
    renderer.AddRenderable(&models[0]);
    EXPECT_EQ(renderer.Count(), 4);
    renderer.RemoveRenderable(&models[0]);
    EXPECT_EQ(renderer.Count(), 0);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(models[i].destroys, 1) << i;
    }
}

TEST_F(RendererTest, DestructorDestroysEachRegisteredObjectOnce)
{
    // The root sorts last, so the walk meets the children first and then the root, whose
    // removal asks again for children that are gone.
    models[4].children = {&models[1], &models[2]};
    {
        SpyRenderer renderer(nullptr);
        renderer.AddRenderable(&models[4]);
        renderer.AddRenderable(&models[0]);
        // Model 2 leaves before the destructor runs, so the root's request for it finds nothing,
        // just like the request for model 1 once the walk has passed that one.
        renderer.RemoveRenderable(&models[2]);
    }
    EXPECT_EQ(models[0].destroys, 1);
    EXPECT_EQ(models[1].destroys, 1);
    EXPECT_EQ(models[2].destroys, 1);
    EXPECT_EQ(models[3].destroys, 0);
    EXPECT_EQ(models[4].destroys, 1);
}

TEST_F(RendererTest, RegisteringTwiceStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SpyRenderer renderer(nullptr);
    renderer.AddRenderable(&models[0]);
    // The text is a regular expression, hence the escaped parentheses. It has to match what the
    // program prints as it stops, so respelling that condition in the renderer means changing it
    // here too.
    EXPECT_DEATH(renderer.AddRenderable(&models[0]), "iter==vis.end\\(\\)");
}

} // namespace
