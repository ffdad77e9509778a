// The seven lands of the adventure map (chapters 0 to 6) as the land layer sees them: four
// entry points each, called for the current land only.
#pragma once

struct land_entry {
    // When the land layer is built, after land_features holds the saved states.
    void (*build)();
    // Adds the land's nodes to the depth draw queue.
    void (*render)();
    // Once per land layer frame: completes the features whose time has run.
    void (*update)();
    // Plays a feature change (index, value) after the value was stored.
    void (*feature_event)(int, int);
};

// Land 0..6; callers pass the land layer's current_land, which its build keeps in range.
const land_entry& land_entry_of(int land);

// Drops every land's nodes (before the engine frees the resources they use).
void lands_release();
