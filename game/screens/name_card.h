// The name cards (screen 49): the game's title over the main menu and a chapter's title over
// the map fade in, hold for a time that shortens each time the card is seen, and fade out;
// the screen below then gets its panels, its input and its pending reel back.
#pragma once

// From the screen the player comes from: whether a card shows, or only the pending reel starts.
void A49_Open(int from_screen);
// The card starts to vanish: the screen below comes back and its pending reel starts.
void name_card_done();

// What tests read: -1 for a closed card.
struct name_card_view {
    int origin = 0;
    int number = 0;
    int mode = 0;
    int phase = -1;
};
name_card_view name_card_state();
