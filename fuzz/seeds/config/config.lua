CONFIG = {
screen_width = 1024;
screen_heigth = 768;
screen_bpp = 32;
fullscreen = 1;
custom_cursor = 0;
sound_volume = 50;
music_volume = 50;
fullscreen_width = 1920;
fullscreen_height = 1080;
};
