#pragma once

#include <QString>

/// The time of a position in a song as the six cells of the display show it: " 02:05", or "-01:15" for the time left.
QString TimeText(int position, int length, bool timeLeft);

/// A level or a balance, at least three characters wide.
QString NumberText(int number);
