// Screen 2, the main menu over the temple scene (34): five sliding panels with eight
// buttons, the player's name, a blinking highlight on the play button, a castle tip shown
// once per profile, hidden clicks that open the hidden window, and view mode after the
// mouse has been idle. Story reels of the menu slide its panels and restrict its input.
#pragma once

// from: the screen the player comes from (13 logos, 1 a level, 3 the map, 23 the comics).
void A2_Open(int from);
void A2_Close();
// Slide the four panels in or out, with sound.
void A2_Show();
void A2_Hide();
// The same, and the cloud panel too.
void A2_ShowWithCloud();
void A2_HideWithCloud();
// Jump to the shown or hidden places, without sound.
void A2_ShowFast();
void A2_HideFast();
// Starts the profile's pending story reel when it belongs to the main menu.
void A2_StartPendingReel();
// The play action of the play button and the teleport.
void main_menu_play();
// 0: slide out and go to the map; 1: a new play-through; other values nothing.
void main_menu_proceed(int mode);
// Rewrites the player line from the profile list.
void main_menu_player_text_update();
// The play highlight shows while the active player has not played yet.
void main_menu_play_highlight_refresh();
// Drops the nodes (before the engine frees the resources they use).
void main_menu_release();
