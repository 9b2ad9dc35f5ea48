// tests/loot/PoolLookups_test.cpp — while the pools fill, a pooled copy's look-ups are answered
// once per name, and every answer is still the one the scene itself would give.
#include "loot/PoolLookups.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace {

TEST(PoolLookups, AnswersAsTheSceneWouldWhileThePoolsFillAndAfter) {
    engine::Scene scene;
    engine::Object& audio = scene.CreateObject("Audio");
    engine::Object& gem = scene.CreateTemplate("Gem");
    // A template whose copies carry a name of their own: the copies can change the answer.
    engine::Object& odd = scene.CreateTemplate("Odd");
    scene.CreateObject("Bar", &odd);
    scene.RunStartUp();

    {
        const PoolFillLookups filling(scene, {&gem, &odd});
        EXPECT_EQ(FindForPooledCopy(scene, "Audio"), &audio);
        EXPECT_EQ(FindForPooledCopy(scene, "Bar"), nullptr);
        EXPECT_EQ(FindForPooledCopy(scene, "/Odd(Clone)"), nullptr);
        scene.Instantiate(gem);
        engine::Object& copy = scene.Instantiate(odd);
        engine::Object* copiedBar = copy.children().empty() ? nullptr : copy.children().front();
        ASSERT_NE(copiedBar, nullptr);
        EXPECT_EQ(FindForPooledCopy(scene, "Audio"), &audio);
        EXPECT_EQ(FindForPooledCopy(scene, "Bar"), copiedBar) << "a copy carries the name now";
        EXPECT_EQ(FindForPooledCopy(scene, "/Odd(Clone)"), &copy);
    }

    // Once filled, every look-up goes to the scene as it is.
    audio.SetActive(false);
    engine::Object& later = scene.CreateObject("Audio");
    scene.Destroy(audio);
    EXPECT_EQ(FindForPooledCopy(scene, "Audio"), &later);
}

}  // namespace
