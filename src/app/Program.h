#pragma once

/// Makes the application Quor and creates the windows that exist from the start. None is shown yet.
void CreateWindows();
