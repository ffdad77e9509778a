// Stand-in for screen 13, the logos and loading screen: until the logos exist it shows the
// engine's sample content, plays the theme and clicks on a click, while the staged loader
// fills its loading bar; once loaded, Space or Enter goes on to the main menu.
#pragma once

// The logos are being shown; the loading bar runs and the staged loader is stepped each frame.
extern bool logo_phase;
extern bool loading_phase;

// Opens screen 13, builds its sample nodes and starts the opening fade.
void A13_Open();
// Closes screen 13 at once and drops its nodes.
void A13_Close();
// Drops the sample nodes (the engine frees the resources they use after this).
void standin_logos_release();
