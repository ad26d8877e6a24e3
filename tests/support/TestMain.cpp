/*
 * Runs the tests, within an application object unless they are only to be listed.
 */
#include "support/TestMain.h"

#include "toolkit/widgets/Application.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

bool OnlyListsTests(int argc, char** argv)
{
    return std::count(argv, argv + argc, std::string_view("--gtest_list_tests")) > 0;
}

int RunTests(int argc, char** argv)
{
    // Asked first, because InitGoogleMock takes the flags that it knows out of argv.
    const bool onlyListing = OnlyListsTests(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    if (onlyListing)
        return RUN_ALL_TESTS();
    const TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
