#pragma once

#include "Simulation/Objects/ItemFactory.h"

#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

namespace tinyxml2
{
class XMLElement;
}

namespace Orvane
{

class Block;
class FishBowl;
class LevelCeiling;
class Toy;

// One room read from its level file: where the fish starts, the shots, the scores for two and
// three stars, and the blocks, toys, bowls, pick-ups and items, all owned by the level, with the
// ceiling built over them. The level is complete when its constructor returns.
//
// A missing or empty file gives an empty level without a ceiling. A file that does not parse is
// logged with the parser's error and gives an empty level with a ceiling. An object whose size
// would give a dynamic body no area, a hook whose rope has no length, and an object lying or
// reaching beyond 100000 world units are logged and left out; numbers that are not finite count
// as unreadable. A hook's rope longer than Hook::MostLinks hold is logged and clipped, and a
// hook whose links would bring the level's ropes over 2000 links is logged and left out, so a
// level cannot take memory beyond what a room needs. Loading a level never aborts the game.
class Level
{
public:
    // Reads the level file of the asset name, e.g. "levels/Room1.xml".
    explicit Level(const std::string& fileName);
    // Deletes the blocks, toys, bowls, pick-ups and items, then the ceiling. The objects must
    // have left the simulation before.
    ~Level();

    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    b2Vec2 GetStartPosition() const { return startPosition; }
    std::string GetName() const { return name; }
    int GetShots() const { return shots; }
    int GetScoreFor2Stars() const { return scoreFor2Stars; }
    int GetScoreFor3Stars() const { return scoreFor3Stars; }
    // Null when the file could not be read.
    LevelCeiling* GetCeiling() const { return ceiling.get(); }
    void SetLevelNo(int number) { levelNo = number; }
    int GetLevelNo() const { return levelNo; }

    // Copies of the lists in file order; the objects stay owned by the level.
    std::vector<Block*> GetBlocks() const;
    std::vector<Toy*> GetToys() const;
    std::vector<FishBowl*> GetBowls() const;
    std::vector<PowerUpBlock*> GetPowerUps() const;
    std::vector<Item*> GetItems() const;

    // The level number counted from 1, ". " and the name in lower case, e.g. "3. big room".
    std::string GetNameWithLevelNo() const;

    // The box around every block, toy and bowl as (min x, min y) to (max x, max y); all zero
    // for a level without any.
    b2AABB GetLevelBoundingBox() const;

private:
    struct Source;
    // Reads and parses the file, logging each stage, and counts the objects it names.
    static Source Read(const std::string& fileName);
    explicit Level(Source source);

    // What an element of the file stands for, told by its name.
    enum class ElementKind;
    static ElementKind KindOf(const char* name);
    // Handles one element of the file of that kind: the level's settings or one object. The
    // attributes echoed are added to echo.
    void ReadElement(const tinyxml2::XMLElement* element, ElementKind kind, std::pmr::string* echo);
    void ReadSettings(const tinyxml2::XMLElement* element, std::pmr::string* echo);

    // Ends the life of an object made in the arena; its memory goes with the arena. The level
    // makes its objects of exactly these types, so the destructor is called directly.
    struct Destroy
    {
        template <class T> void operator()(T* object) const { object->T::~T(); }
    };
    template <class T> using Owned = std::unique_ptr<T, Destroy>;

    // Makes an object in the arena.
    template <class T, class... Arguments> Owned<T> Make(Arguments&&... arguments)
    {
        void* place = arena->allocate(sizeof(T), alignof(T));
        return Owned<T>(new (place) T(std::forward<Arguments>(arguments)...));
    }

    b2Vec2 startPosition = b2Vec2(0.0f, 0.0f);
    std::string name;
    // The blocks, toys, bowls and the ceiling are made in one arena that goes with the level,
    // so a room of hundreds of objects is neither allocated nor freed one object at a time; the
    // lists of the three take their room from it too. Declared before the lists, so it outlives
    // them.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena;
    std::pmr::vector<Owned<Block>> blocks;
    std::pmr::vector<Owned<Toy>> toys;
    std::pmr::vector<Owned<FishBowl>> bowls;
    std::vector<ItemFactory::PickUpPointer> powerUps;
    std::vector<ItemFactory::ItemPointer> items;
    int shots = 100;
    int scoreFor2Stars = 0;
    int scoreFor3Stars = 0;
    Owned<LevelCeiling> ceiling;
    int levelNo = 0;
    // The links of the hooks' ropes read so far.
    double ropeLinks = 0.0;
};

} // namespace Orvane
