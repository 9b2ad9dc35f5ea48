// The build itself: a test program links against the game and the engine.
#include <gtest/gtest.h>

TEST(Build, LinksTheGame) { SUCCEED(); }
