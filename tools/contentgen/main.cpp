// contentgen OUTPUT_DIR: writes the game's generated art, fonts, sounds and
// music, and gen_resources.lua describing them. The output is the same, byte
// for byte, on every run.
#include <SDL_image.h>

#include <cstdio>
#include <exception>
#include <string>

#include "art.h"
#include "back_art.h"
#include "back_sounds.h"
#include "font_sheet.h"
#include "music.h"
#include "sounds.h"
#include "tracker.h"
#include "writer.h"

namespace contentgen {
namespace {

// Every generated asset, in the order its descriptors appear in gen_resources.lua.
void ProduceAll(ContentWriter& out, const std::string& font_dir) {
    using namespace art;

    out.Texture("tex_test_picture", "gfx/test_picture.png", TestPicture());
    out.Image("img_test_picture", ImageEntry("tex_test_picture", {0, 0, kTestSize, kTestSize}));

    out.Texture("tex_gem", "gfx/gem_sheet.png", GemSheet());
    out.Image("img_gem", ImageEntry("tex_gem", {0, 0, kGemCell, kGemCell}).Frames(kGemFrames).HotRelative(0.5, 0.5));
    CounterEntry gem_counter;
    gem_counter.last = kGemFrames - 1;
    gem_counter.frame_ms = 80;
    out.Counter("cnt_gem", gem_counter);
    out.Node("node_gem", "img_gem", "cnt_gem");

    // The game asks for these two cursor names.
    out.Cursor("cursor_menu", "gfx/cursor_arrow.png", ArrowCursor(), "arrow");
    out.Cursor("cursor_hand", "gfx/cursor_hand.png", HandCursor(), "hand");

    out.Texture("tex_button", "gfx/button.png", Button());
    const char* const states[kButtonStates] = {"img_button_normal", "img_button_hover", "img_button_pressed"};
    for (int s = 0; s < kButtonStates; ++s)
        out.Image(states[s], ImageEntry("tex_button", {0, s * kButtonH, kButtonW, kButtonH}).HotRelative(0.5, 0.5));
    out.Texture("tex_checkbox", "gfx/checkbox.png", CheckBox());
    out.Image("img_checkbox_off", ImageEntry("tex_checkbox", {0, 0, kCheckCell, kCheckCell}).HotRelative(0.5, 0.5));
    out.Image("img_checkbox_on",
              ImageEntry("tex_checkbox", {kCheckCell, 0, kCheckCell, kCheckCell}).HotRelative(0.5, 0.5));
    out.Texture("tex_slider", "gfx/slider.png", Slider());
    out.Image("img_slider_track", ImageEntry("tex_slider", kSliderTrack).HotRelative(0.5, 0.5));
    out.Image("img_slider_knob", ImageEntry("tex_slider", kSliderKnob).HotRelative(0.5, 0.5));
    out.Texture("tex_edit_field", "gfx/edit_field.png", EditField());
    out.Image("img_edit_field", ImageEntry("tex_edit_field", {0, 0, kEditW, kEditH}).HotRelative(0.5, 0.5));
    out.Texture("tex_panel", "gfx/panel.png", Panel());
    out.Image("img_panel", ImageEntry("tex_panel", {0, 0, kPanelW, kPanelH}).HotRelative(0.5, 0.5));

    out.Texture("tex_backdrop", "gfx/backdrop.jpg", Backdrop());
    out.Image("img_backdrop", ImageEntry("tex_backdrop", {0, 0, kBackdropW, kBackdropH}));

    out.Font("font_main", "gfx/font_main.png",
             RenderFontSheet({font_dir + "/DejaVuSans.ttf", 24, 512, StandardCodePoints()}));
    out.Font("font_title", "gfx/font_title.png",
             RenderFontSheet({font_dir + "/DejaVuSans-Bold.ttf", 40, 1024, StandardCodePoints()}));

    out.Sound("snd_click", "sfx/click.wav", sounds::Click(), kEffects, false, 100);
    out.Sound("snd_hover", "sfx/hover.wav", sounds::Hover(), kEffects, false, 100);
    out.Sound("snd_whoosh", "sfx/whoosh.wav", sounds::Whoosh(), kEffects, false, 100);
    out.Sound("snd_chime", "sfx/chime.wav", sounds::Chime(), kEffects, false, 100);
    out.Sound("snd_error", "sfx/error.wav", sounds::ErrorBuzz(), kEffects, false, 100);
    out.Sound("mus_ambience", "music/ambience.wav", sounds::Ambience(), kMusicSample, true, 80);
    out.Module("mus_theme", "music/theme.mod", mod::Encode(ThemeModule()), 100);

    // The level backgrounds: pictures in their backgrounds' groups, labelled by name, and
    // ambient sounds.
    const FontSheet label_font = RenderFontSheet({font_dir + "/DejaVuSans-Bold.ttf", 18, 512, StandardCodePoints()});
    for (const BackPicture& picture : BackgroundPictures(label_font)) {
        const std::string file = "gfx/back/" + picture.name + (picture.jpeg ? ".jpg" : ".png");
        out.Texture("tex_" + picture.name, file, picture.canvas, picture.group);
        ImageEntry image("tex_" + picture.name, {0, 0, picture.canvas.Width(), picture.canvas.Height()});
        out.Image("img_" + picture.name, picture.centred ? image.HotRelative(0.5, 0.5) : image);
    }
    out.Sound("snd_gb_gulls", "sfx/back/gulls.wav", sounds::Gulls(), kEffects, false, 70);
    out.Sound("snd_gb_surf", "sfx/back/surf.wav", sounds::Surf(), kEffects, false, 70);
    out.Sound("snd_gb_creak", "sfx/back/creak.wav", sounds::Creak(), kEffects, false, 70);
    out.Sound("snd_gb_gust", "sfx/back/gust.wav", sounds::Gust(), kEffects, false, 70);
    out.Sound("snd_gb_hooves", "sfx/back/hooves.wav", sounds::Hooves(), kEffects, false, 70);
    out.Sound("snd_gb_crackle", "sfx/back/crackle.wav", sounds::Crackle(), kEffects, false, 70);
}

}  // namespace
}  // namespace contentgen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentgen OUTPUT_DIR\n");
        return 2;
    }
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != (IMG_INIT_PNG | IMG_INIT_JPG)) {
        std::fprintf(stderr, "contentgen: SDL2_image lacks PNG or JPEG support: %s\n", IMG_GetError());
        return 1;
    }
    int status = 0;
    try {
        contentgen::ContentWriter out(argv[1]);
        contentgen::ProduceAll(out, CONTENTGEN_FONT_DIR);
        out.Finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        status = 1;
    }
    IMG_Quit();
    return status;
}
