// Stand-in for screen 13, the logos and loading screen: until the staged loader and the
// logos exist it shows the engine's sample content, plays the theme and clicks on a click.
#pragma once

// Opens screen 13 and builds its sample nodes.
void A13_Open();
// Drops the sample nodes (the engine frees the resources they use after this).
void standin_logos_release();
