// Stand-ins for the temple (screen 34) under the main menu, and the temple commands of the
// story reels.
#pragma once

#include <string>

void A34_Open();
void A34_Close();
// A reel's temple command; the stand-in ends the reel's wait at once, as the end of the
// temple's animation would.
void temple_run_event(const std::string& command, int statue);
