// Live lists: creation order, visits that see entries added on the way, and handles that read
// as gone once their entry is removed, even after its slot is used again.
#include "shared/live_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Thing {
    int id = 0;
    float y = 0;
    bool dead = false;
    std::vector<int> owned;  // something the list must release
};

Thing Made(int id, float y = 0) {
    Thing thing;
    thing.id = id;
    thing.y = y;
    return thing;
}

std::vector<int> Ids(const LiveList<Thing>& list) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < list.Size(); ++i) ids.push_back(list.At(i).id);
    return ids;
}

void KillIds(LiveList<Thing>& list, std::initializer_list<int> ids) {
    for (std::size_t i = 0; i < list.Size(); ++i)
        for (int id : ids)
            if (list.At(i).id == id) list.At(i).dead = true;
    list.RemoveIf([](const Thing& t) { return t.dead; });
}

TEST(LiveList, RemovedEntriesReadAsGoneAndTheRestKeepTheirOrder) {
    LiveList<Thing> list;
    std::vector<Handle<Thing>> handles;
    for (int id = 1; id <= 5; ++id) handles.push_back(list.Add(Thing{id, 0, false, {id}}));
    KillIds(list, {2, 4});
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(list.Get(handles[1]), nullptr);
    EXPECT_FALSE(list.Alive(handles[3]));
    ASSERT_NE(list.Get(handles[2]), nullptr);
    EXPECT_EQ(list.Get(handles[2])->id, 3);
    EXPECT_EQ(list.Get(Handle<Thing>{}), nullptr);
    EXPECT_EQ(list.Get(Handle<Thing>{99, 1}), nullptr);
}

TEST(LiveList, AStaleHandleNeverFindsTheNextOccupantOfItsSlot) {
    LiveList<Thing> list;
    const Handle<Thing> first = list.Add(Made(1));
    KillIds(list, {1});
    const Handle<Thing> second = list.Add(Made(2));
    EXPECT_EQ(second.slot, first.slot);   // the slot is reused...
    EXPECT_EQ(list.Get(first), nullptr);  // ...but not through the old handle
    ASSERT_NE(list.Get(second), nullptr);
    EXPECT_EQ(list.Get(second)->id, 2);
    EXPECT_TRUE(list.Get(second)->owned.empty());  // nothing left over from the first
    list.Clear();
    EXPECT_EQ(list.Get(second), nullptr);
    EXPECT_TRUE(list.Empty());
}

TEST(LiveList, AVisitByIndexSeesEntriesAddedOnTheWayAndItsReferencesStayGood) {
    LiveList<Thing> list;
    list.Add(Made(1));
    std::vector<int> visited;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        Thing& thing = list.At(i);
        // Each of the first entries spawns many more while a reference to it is held.
        if (thing.id < 4)
            for (int k = 0; k < 200; ++k) list.Add(Made(thing.id * 1000 + k));
        if (thing.id < 4) list.Add(Made(thing.id + 1));
        visited.push_back(thing.id);
    }
    EXPECT_EQ(visited.size(), list.Size());
    EXPECT_EQ(visited.front(), 1);
    EXPECT_EQ(visited.back(), 4);
}

TEST(LiveList, SortingReordersButKeepsEveryHandle) {
    for (bool byKey : {false, true}) {
        LiveList<Thing> list;
        std::mt19937 random(7);
        std::vector<Handle<Thing>> handles;
        for (int id = 0; id < 100; ++id)
            handles.push_back(list.Add(Made(id, static_cast<float>(random() % 10))));
        if (byKey)
            list.StableSortByKey([](const Thing& a) { return a.y; });
        else
            list.StableSort([](const Thing& a, const Thing& b) { return a.y < b.y; });
        for (std::size_t i = 1; i < list.Size(); ++i) {
            EXPECT_LE(list.At(i - 1).y, list.At(i).y);
            // Equal y keep creation order.
            if (list.At(i - 1).y == list.At(i).y) EXPECT_LT(list.At(i - 1).id, list.At(i).id);
        }
        for (int id = 0; id < 100; ++id) {
            ASSERT_NE(list.Get(handles[id]), nullptr);
            EXPECT_EQ(list.Get(handles[id])->id, id);
        }
        for (std::size_t i = 0; i < list.Size(); ++i) EXPECT_EQ(list.Get(list.HandleAt(i)), &list.At(i));
    }
}

// Many rounds of births and deaths checked against a plain model; run in the sanitized build,
// a read through any stale handle would be reported there.
TEST(LiveList, ChurnAgainstAModel) {
    LiveList<Thing> list;
    std::mt19937 random(11);
    std::vector<std::pair<Handle<Thing>, int>> everHanded;  // handle, id
    std::vector<int> model;
    int nextId = 0;
    for (int round = 0; round < 200; ++round) {
        const int births = static_cast<int>(random() % 20);
        for (int b = 0; b < births; ++b) {
            everHanded.push_back({list.Add(Thing{nextId, 0, false, std::vector<int>(3, nextId)}), nextId});
            model.push_back(nextId++);
        }
        for (std::size_t i = 0; i < list.Size(); ++i) list.At(i).dead = random() % 3 == 0;
        std::vector<int> survivors;
        for (std::size_t i = 0; i < list.Size(); ++i)
            if (!list.At(i).dead) survivors.push_back(list.At(i).id);
        list.RemoveIf([](const Thing& t) { return t.dead; });
        model = survivors;
        ASSERT_EQ(Ids(list), model);
    }
    for (const auto& [handle, id] : everHanded) {
        const bool alive = std::find(model.begin(), model.end(), id) != model.end();
        const Thing* thing = list.Get(handle);
        ASSERT_EQ(thing != nullptr, alive) << id;
        if (thing) EXPECT_EQ(thing->id, id);
    }
}

}  // namespace
