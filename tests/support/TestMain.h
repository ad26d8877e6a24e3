#pragma once

/// Whether the program was only asked for the names of its tests, for which it needs no surroundings.
bool OnlyListsTests(int argc, char** argv);

/// Runs the tests inside an application object.
int RunTests(int argc, char** argv);
