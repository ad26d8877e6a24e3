#pragma once

/// Hands the command line's files to the user's running Quor and ends, when there is one. It comes before anything
/// else, so that such a start is over at once and shows nothing.
void JoinRunningPlayer(int argc, char** argv);

/// Makes the application Quor and creates the windows that exist from the start. None is shown yet.
void CreateWindows();
