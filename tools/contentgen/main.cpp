// contentgen OUTPUT_DIR: writes the game's generated art, fonts, sounds and
// music, and gen_resources.lua describing them. The output is the same, byte
// for byte, on every run.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>

#include "art.h"
#include "back_art.h"
#include "back_scene_art.h"
#include "back_sounds.h"
#include "blast_art.h"
#include "board_art.h"
#include "font_sheet.h"
#include "land_art.h"
#include "land_kinds_art.h"
#include "land_later_art.h"
#include "castle_art.h"
#include "map_art.h"
#include "level_window_art.h"
#include "tip_art.h"
#include "menu_art.h"
#include "minigame_art.h"
#include "music.h"
#include "sounds.h"
#include "story_art.h"
#include "task_art.h"
#include "panel_art.h"
#include "hero_art.h"
#include "timer_art.h"
#include "temple_art.h"
#include "castle_parts_art.h"
#include "trophy_art.h"
#include "tracker.h"
#include "writer.h"

namespace contentgen {
namespace {

// One IMAGES entry per state of a button sheet, named prefix + "_normal", "_hover", "_pressed".
void ButtonImages(ContentWriter& out, const std::string& texture, const std::string& prefix,
                  const art::ButtonLook& look) {
    const char* const states[art::kMenuButtonStates] = {"_normal", "_hover", "_pressed"};
    for (int s = 0; s < art::kMenuButtonStates; ++s)
        out.Image(prefix + states[s], ImageEntry(texture, {0, s * look.h, look.w, look.h}).HotRelative(0.5, 0.5));
}

// The menu screens' pictures, each texture in the resource group of the screen that shows it
// ("9901" the logos, "13" the loading bar, "2" the main menu, "10" the exit window).
void ProduceMenuArt(ContentWriter& out) {
    using namespace art;
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        // The logos screen finds these textures by name.
        out.Texture("logo_" + n, "gfx/logo_" + n + ".png", Logo(i), "9901", Packing::kOwnFile);
        out.Image("img_logo_" + n, ImageEntry("logo_" + n, {0, 0, kLogoSize, kLogoSize}).HotRelative(0.5, 0.5));
    }
    out.Texture("tex_a13_bar", "gfx/loading_bar.png", LoadingBar(), "13");
    out.Image("img_a13_bar", ImageEntry("tex_a13_bar", kBarFrame).HotRelative(0.5, 0.5));
    // The fill is cut from the left, so its hot spot is its left edge.
    out.Image("img_a13_fill", ImageEntry("tex_a13_bar", kBarFill).HotRelative(0, 0.5));
    out.Image("img_a13_end", ImageEntry("tex_a13_bar", kBarEnd).HotRelative(0.5, 0.5));

    out.Texture("tex_a2_panels", "gfx/menu_panels.png", MenuPanels(), "2");
    out.Image("img_a2_main", ImageEntry("tex_a2_panels", kMainPanel).HotRelative(0.5, 0.5));
    out.Image("img_a2_player", ImageEntry("tex_a2_panels", kPlayerPanel).HotRelative(0.5, 0.5));
    out.Image("img_a2_corner", ImageEntry("tex_a2_panels", kCornerPanel).HotRelative(0.5, 0.5));
    out.Texture("tex_a2_button", "gfx/menu_button.png", MenuButton(kMenuButton), "2");
    ButtonImages(out, "tex_a2_button", "img_a2_button", kMenuButton);
    out.Texture("tex_a2_play", "gfx/play_button.png", MenuButton(kPlayButton), "2");
    ButtonImages(out, "tex_a2_play", "img_a2_play", kPlayButton);
    out.Texture("tex_a2_glow", "gfx/menu_glow.png", Glow(), "2");
    out.Image("img_a2_glow", ImageEntry("tex_a2_glow", {0, 0, kGlowW, kGlowH}).HotRelative(0.5, 0.5));
    // Small buttons serve the menu and the dialogs alike.
    out.Texture("tex_small_button", "gfx/small_button.png", MenuButton(kSmallButton));
    ButtonImages(out, "tex_small_button", "img_small_button", kSmallButton);

    out.Texture("tex_win_medium", "gfx/win_medium.png", DialogFrame());
    out.Image("img_win_medium", ImageEntry("tex_win_medium", {0, 0, kFrameW, kFrameH}).HotRelative(0.5, 0.5));
    // A shade of one colour on a texture of its own: stretched over the screen, it samples that
    // colour at every pixel however it is filtered.
    out.Texture("tex_shadow", "gfx/shadow.png", Shadow(), kTextureGroup, Packing::kOwnFile);
    out.Image("img_shadow", ImageEntry("tex_shadow", {0, 0, kShadowSize, kShadowSize}).HotRelative(0.5, 0.5));
    out.Texture("tex_a10_faces", "gfx/exit_faces.png", ExitFaces(), "10");
    const char* const faces[kFaceCount] = {"img_a10_normal", "img_a10_yes", "img_a10_no"};
    for (int f = 0; f < kFaceCount; ++f)
        out.Image(faces[f], ImageEntry("tex_a10_faces", {f * kFaceW, 0, kFaceW, kFaceH}).HotRelative(0.5, 0.5));
}

// The level start scroll and the battle intro's monsters (the level's group "102", loaded while
// a level is up), with a growl per monster.
void ProduceLevelWindowArt(ContentWriter& out) {
    using namespace art;
    out.Texture("tex_a35_scroll", "gfx/level_scroll.png", Scroll(), "102");
    out.Image("img_a35_scroll", ImageEntry("tex_a35_scroll", {0, 0, kScrollW, kScrollH}).HotRelative(0.5, 0.5));
    out.Texture("tex_a35_monsters", "gfx/monsters.png", Monsters(), "102");
    for (int i = 0; i < kMonsterCount; ++i)
        out.Image("img_monster_" + std::to_string(i + 1),
                  ImageEntry("tex_a35_monsters", {i * kMonsterSize, 0, kMonsterSize, kMonsterSize}).HotRelative(0.5, 0.5));
    for (int i = 0; i < kMonsterCount; ++i) {
        const std::string n = std::to_string(i + 1);
        out.Sound("snd_monster_" + n, "sfx/monster_" + n + ".wav", sounds::Growl(i), kEffects, false, 90);
    }
}

// The tips' mentor, panel and arrows and the game help's scroll, logo and tab marker (in the
// start-up group: the windows' own groups are unloaded at every close).
void ProduceTipArt(ContentWriter& out) {
    using namespace art;
    const auto whole = [&out](const char* name, const char* file, const Canvas& canvas) {
        const std::string tex = std::string("tex_") + name;
        out.Texture(tex, file, canvas);
        out.Image(std::string("img_") + name, ImageEntry(tex, {0, 0, canvas.Width(), canvas.Height()}).HotRelative(0.5, 0.5));
    };
    whole("a8_mentor", "gfx/a8_mentor.png", Mentor());
    whole("a8_panel", "gfx/a8_panel.png", TipPanel());
    whole("a44_scroll", "gfx/a44_scroll.png", HelpScroll());
    whole("a44_logo", "gfx/a44_logo.png", HelpLogo());
    whole("a44_tab_mark", "gfx/a44_tab_mark.png", TabMarker());
    out.Texture("tex_a8_arrows", "gfx/a8_arrows.png", TipArrows());
    const char* const arrows[kTipArrowCount] = {"lu", "l", "ld", "ru", "r", "rd", "u", "d"};
    for (int i = 0; i < kTipArrowCount; ++i)
        out.Image(std::string("img_a8_arrow_") + arrows[i],
                  ImageEntry("tex_a8_arrows", {i * kTipArrowCell, 0, kTipArrowCell, kTipArrowCell}).HotRelative(0.5, 0.5));
}

// The crash game's picture and its parts, the sky and the help bar (group "500" of the
// mini-game screen); content/minigames.lua builds the nodes on them.
void ProduceMinigameArt(ContentWriter& out) {
    using namespace art;
    out.Texture("tex_p_crash_1", "gfx/p_crash_1.png", CrashPicture(), "500");
    out.Image("img_p_crash_1_full", ImageEntry("tex_p_crash_1", {0, 0, kCrashW, kCrashH}).HotRelative(0.5, 0.5));
    for (int row = 0; row < kCrashRows; ++row)
        for (int col = 0; col < kCrashCols; ++col)
            out.Image("img_p_crash_1_part_" + std::to_string(row * kCrashCols + col + 1),
                      ImageEntry("tex_p_crash_1", {col * kCrashPartW, row * kCrashPartH, kCrashPartW, kCrashPartH})
                          .HotRelative(0.5, 0.5));
    out.Texture("tex_p_sky", "gfx/p_sky.png", Sky(), "500");
    out.Image("img_p_sky", ImageEntry("tex_p_sky", {0, 0, kSkyW, kSkyH}));
    out.Texture("tex_p_help_bar", "gfx/p_help_bar.png", HelpBar(), "500");
    out.Image("img_p_help_frame", ImageEntry("tex_p_help_bar", kHelpFrame).HotRelative(0, 0.5));
    out.Image("img_p_help_fill", ImageEntry("tex_p_help_bar", kHelpFill).HotRelative(0, 0.5));
    out.Image("img_p_dark", ImageEntry("tex_p_help_bar", kDark));
    out.Image("img_p_shadow", ImageEntry("tex_p_help_bar", kDark).HotRelative(0.5, 0.5));
    out.Texture("tex_p_glow", "gfx/p_glow.png", PictureGlow(), "500");
    out.Image("img_p_glow", ImageEntry("tex_p_glow", {0, 0, kGlowSize, kGlowSize}).HotRelative(0.5, 0.5));
    out.Texture("tex_rays_glow", "gfx/rays_glow.png", PictureRays(), "500");
    out.Image("img_rays_glow", ImageEntry("tex_rays_glow", {0, 0, kRaysSize, kRaysSize}).HotRelative(0.5, 0.5));
}

// The mosaics (group "510"): per mosaic its part-stage picture cut into four parts and its
// tile-stage picture cut into its grid; per grid size the selection frame and hover cover; the
// wooden frame and the dust. content/mosaic_nodes.lua builds the nodes on them.
void ProduceMosaicArt(ContentWriter& out) {
    using namespace art;
    const auto centred = [](const std::string& tex, Rect r) { return ImageEntry(tex, r).HotRelative(0.5, 0.5); };
    for (int m = 0; m < 2; ++m) {
        const MosaicGrid& grid = kMosaicGrids[m];
        const std::string parts_tex = "tex_p_mosaic_" + std::to_string(2 * m + 1);
        const std::string tiles_tex = "tex_p_mosaic_" + std::to_string(2 * m + 2);
        out.Texture(parts_tex, "gfx/p_mosaic_" + std::to_string(2 * m + 1) + ".png", MosaicPicture(2 * m), "510");
        out.Texture(tiles_tex, "gfx/p_mosaic_" + std::to_string(2 * m + 2) + ".png", MosaicPicture(2 * m + 1), "510");
        const std::string parts_img = "img_p_mosaic_" + std::to_string(2 * m + 1);
        const std::string tiles_img = "img_p_mosaic_" + std::to_string(2 * m + 2);
        out.Image(parts_img + "_full", centred(parts_tex, {0, 0, kMosaicW, kMosaicH}));
        out.Image(tiles_img + "_full", centred(tiles_tex, {0, 0, kMosaicW, kMosaicH}));
        for (int k = 0; k < 4; ++k)
            out.Image(parts_img + "_part_" + std::to_string(k + 1),
                      centred(parts_tex, {static_cast<int>(kMosaicPartAt[k].x), static_cast<int>(kMosaicPartAt[k].y),
                                          kMosaicPartW, kMosaicPartH}));
        // The grid is centred on the picture; its margins stay uncut.
        const int left = (kMosaicW - grid.cols * grid.tile_w) / 2, top = (kMosaicH - grid.rows * grid.tile_h) / 2;
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.cols; ++c)
                out.Image(tiles_img + "_tile_" + std::to_string(r + 1) + "_" + std::to_string(c + 1),
                          centred(tiles_tex, {left + c * grid.tile_w, top + r * grid.tile_h, grid.tile_w, grid.tile_h}));
        const std::string marks = std::string("tex_p_m_marks_") + grid.size;
        Canvas sheet(2 * grid.tile_w, grid.tile_h);
        sheet.Blit(MosaicSelect(grid), {0, 0, grid.tile_w, grid.tile_h}, 0, 0);
        sheet.Blit(MosaicCover(grid), {0, 0, grid.tile_w, grid.tile_h}, grid.tile_w, 0);
        out.Texture(marks, std::string("gfx/p_m_marks_") + grid.size + ".png", sheet, "510");
        out.Image(std::string("img_p_m_select_") + grid.size, centred(marks, {0, 0, grid.tile_w, grid.tile_h}));
        out.Image(std::string("img_p_m_cover_") + grid.size, centred(marks, {grid.tile_w, 0, grid.tile_w, grid.tile_h}));
    }
    const Canvas frame = MosaicFrame();
    out.Texture("tex_p_m_frame", "gfx/p_m_frame.png", frame, "510");
    out.Image("img_p_m_frame", centred("tex_p_m_frame", {0, 0, frame.Width(), frame.Height()}));
    out.Texture("tex_p_m_dust", "gfx/p_m_dust.png", MosaicDust(), "510");
    out.Image("img_p_m_dust", ImageEntry("tex_p_m_dust", {0, 0, kDustW, kDustH}));
}

// The board's sheets: chips, pieces, border pieces and shards, every picture centred on its cell.
void ProduceBoard(ContentWriter& out) {
    using namespace board_art;
    const auto centred = [](const std::string& tex, Rect r) { return ImageEntry(tex, r).HotRelative(0.5, 0.5); };
    // Chips beside the cell pieces on one sheet: a cell's tile and chip, drawn one after the
    // other, stay on one texture wherever the atlas puts the sheet.
    const Canvas chips = ChipSheet();
    const Sheet pieces = PiecesSheet();
    Canvas cells(chips.Width() + pieces.canvas.Width(), std::max(chips.Height(), pieces.canvas.Height()));
    cells.Blit(chips, {0, 0, chips.Width(), chips.Height()}, 0, 0);
    cells.Blit(pieces.canvas, {0, 0, pieces.canvas.Width(), pieces.canvas.Height()}, chips.Width(), 0);
    out.Texture("tex_board_cells", "gfx/board_cells.png", cells);
    const char* const looks[kChipLooks] = {"plain", "black", "fly", "blink"};
    for (int look = 0; look < kChipLooks; ++look)
        for (int skin = 0; skin < kSkins; ++skin)
            out.Image("img_chip_" + std::string(looks[look]) + "_" + std::to_string(skin),
                      centred("tex_board_cells", {look * kCellW, skin * kCellH, kCellW, kCellH}));
    for (const Picture& p : pieces.pictures)
        out.Image(p.name, centred("tex_board_cells", {chips.Width() + p.column * kCellW, p.row * kCellH, kCellW, kCellH}));
    out.Texture("tex_board_borders", "gfx/board_borders.png", BorderSheet());
    const char* const directions[6] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};
    for (int d = 0; d < 6; ++d)
        for (int row = 0; row < 4; ++row)
            out.Image(row == 0 ? "img_border_" + std::string(directions[d])
                               : "img_border2_" + std::string(directions[d]) + "_" + std::to_string(row),
                      centred("tex_board_borders", {d * kCellW, row * kCellH, kCellW, kCellH}));
    out.Texture("tex_tile_wave", "gfx/tile_wave.png", TileWaveSheet());
    out.Image("img_tile_wave", centred("tex_tile_wave", {0, 0, kCellW, kCellH}).Frames(kTileWaveFrames));
    out.Texture("tex_board_shards", "gfx/board_shards.png", ShardSheet());
    for (int i = 0; i < kShards; ++i)
        out.Image("img_shard_" + std::to_string(i + 1), centred("tex_board_shards", {i * kShardCell, 0, kShardCell, kShardCell}));
}

// Lightning rays and explosions: the bolt, the spark where a ray strikes, the bomb's and the
// mega bomb's explosion sheets, and their sounds; content/blast_nodes.lua builds the nodes.
void ProduceBlastArt(ContentWriter& out) {
    using namespace blast_art;
    const auto centred = [](const std::string& tex, Rect r) { return ImageEntry(tex, r).HotRelative(0.5, 0.5); };
    out.Texture("tex_blast_bolt", "gfx/blast_bolt.png", Bolt());
    out.Image("img_bolt", centred("tex_blast_bolt", {0, 0, kBoltW, kBoltH}));
    out.Texture("tex_blast_spark", "gfx/blast_spark.png", Spark());
    out.Image("img_spark", centred("tex_blast_spark", {0, 0, kSparkSize, kSparkSize}));
    out.Texture("tex_blast", "gfx/blast.png", BlastSheet(Rgba(255, 250, 200), Rgba(255, 130, 30)));
    out.Image("img_blast", centred("tex_blast", {0, 0, kBlastCell, kBlastCell}).Frames(kBlastFrames));
    out.Texture("tex_megablast", "gfx/megablast.png", BlastSheet(Rgba(255, 240, 255), Rgba(170, 70, 255)));
    out.Image("img_megablast", centred("tex_megablast", {0, 0, kBlastCell, kBlastCell}).Frames(kBlastFrames));
    out.Sound("snd_lightning", "sfx/lightning.wav", sounds::Lightning(), kEffects, false, 85);
    out.Sound("snd_bomb_expl", "sfx/bomb_expl.wav", sounds::Blast(false), kEffects, false, 95);
    out.Sound("snd_megabomb_expl", "sfx/megabomb_expl.wav", sounds::Blast(true), kEffects, false, 100);
}

// The task slots' sheet (group "102", the level interface's) and their sounds.
void ProduceTaskArt(ContentWriter& out) {
    using namespace task_art;
    out.Texture("tex_task_slot", "gfx/task_slot.png", TaskSheet(), "102");
    out.Image("img_task_slot", ImageEntry("tex_task_slot", kFrame).HotRelative(0.5, 0.5));
    out.Image("img_task_done", ImageEntry("tex_task_slot", kDone).HotRelative(0.5, 0.5));
    out.Image("img_task_highlight", ImageEntry("tex_task_slot", kHighlight).HotRelative(0.5, 0.5));
    // The bar is cut from the left, so its hot spot is its left edge.
    out.Image("img_task_bar", ImageEntry("tex_task_slot", kBar).HotRelative(0, 0.5));
    out.Image("img_task_mark", ImageEntry("tex_task_slot", kMark).HotRelative(0.5, 0.5));
    out.Image("img_task_flash", ImageEntry("tex_task_slot", kFlash).HotRelative(0.5, 0.5));
    // The shared light rays turn behind heroes, the gallery, the castle and a won level's window:
    // their burst is in the start-up group, which no screen unloads.
    out.Texture("tex_rays_light", "gfx/rays_light.png", LightBurst());
    out.Image("img_rays_light", ImageEntry("tex_rays_light", {0, 0, kFlashSize, kFlashSize}).HotRelative(0.5, 0.5));
    for (int level = 1; level <= 3; ++level)
        out.Sound("snd_combo_" + std::to_string(level), "sfx/combo_" + std::to_string(level) + ".wav",
                  sounds::Combo(level), kEffects, false, 90);
    out.Sound("snd_task_complete", "sfx/task_complete.wav", sounds::TaskComplete(), kEffects, false, 90);
}

// A sheet's pictures by their rectangles; a picture that is not centred hangs from its
// top-left corner.
struct SheetImage {
    const char* name;
    Rect rect;
    bool centred;
};
void SheetImages(ContentWriter& out, const char* texture, std::initializer_list<SheetImage> images) {
    for (const SheetImage& image : images) {
        const ImageEntry entry(texture, image.rect);
        out.Image(image.name, image.centred ? ImageEntry(entry).HotRelative(0.5, 0.5) : entry);
    }
}

// The top strip, the menu panel and the battle monster panel (the level's group "102"). The
// bar and the damage piece are cut from their left edge.
void ProducePanelArt(ContentWriter& out) {
    using namespace panel_art;
    out.Texture("tex_level_panels", "gfx/level_panels.png", PanelSheet(), "102");
    SheetImages(out, "tex_level_panels",
                {{"img_g_int_up_back", kUp, true},
                 {"img_g_int_menu_back", kMenu, true},
                 {"img_g_battle_monster_plate", kMonsterPlate, true},
                 {"img_g_battle_monster_progress", kBar, false},
                 {"img_g_battle_monster_damage", kDamage, false}});
}

// The heroes panel and the powers' pictures (group "102", the level interface's) and the aim
// cursor.
void ProduceHeroArt(ContentWriter& out) {
    using namespace hero_art;
    const auto centred_picture = [&](const std::string& name, const Canvas& canvas) {
        out.Texture("tex_" + name, "gfx/" + name + ".png", canvas, "102");
        out.Image("img_" + name, ImageEntry("tex_" + name, {0, 0, canvas.Width(), canvas.Height()}).HotRelative(0.5, 0.5));
    };
    centred_picture("hero_back", SlotBack());
    centred_picture("hero_ring", SlotRing());
    centred_picture("hero_glow", SlotGlow());
    centred_picture("hero_down", SlotDown());
    centred_picture("hero_pip", Pip());
    centred_picture("hero_spot", Spot(false));
    centred_picture("hero_spot_lit", Spot(true));
    centred_picture("hero_target", Target());
    centred_picture("hero_bolt", Bolt());
    centred_picture("hero_eagle", Eagle());
    for (const HeroLook& look : HeroLooks()) {
        centred_picture("hero_face_" + look.id, Face(look, false));
        centred_picture("hero_face_lit_" + look.id, Face(look, true));
    }
    out.Cursor("cursor_hero_aim", "gfx/cursor_hero_aim.png", art::AimCursor(), "cross");
}

// The intro comic's scenes, frames, voices and tunes (group "23", the comic's), and the heroes'
// portraits with their music (group "6", the hero presentation's, which stays loaded).
void ProduceStoryArt(ContentWriter& out) {
    using namespace story_art;
    const auto picture = [&](const std::string& name, const Canvas& canvas, const char* group) {
        out.Texture("tex_" + name, "gfx/" + name + ".png", canvas, group);
        out.Image("img_" + name, ImageEntry("tex_" + name, {0, 0, canvas.Width(), canvas.Height()}).HotRelative(0.5, 0.5));
    };
    for (int i = 0; i < kSceneCount; ++i) picture("a23_scene_" + std::to_string(i + 1), Scene(i), "23");
    for (int i = 0; i < kWideCount; ++i) picture("a23_wide_" + std::to_string(i + 1), WideScene(i), "23");
    picture("a23_back", ComicBack(), "23");
    picture("a6_sky", HeroSky(), "6");
    picture("a23_frame", PanelFrame(kSceneW + 16, kSceneH + 16), "23");
    picture("a23_frame_wide", PanelFrame(kWideW + 16, kWideH + 16), "23");
    for (const hero_art::HeroLook& look : hero_art::HeroLooks()) picture("a6_portrait_" + look.id, Portrait(look), "6");
    // The story's people, as the map's windows show them.
    out.Texture("tex_a23_pers", "gfx/a23_pers.png", art::GiverFaces(), "23");
    const char* const people[art::kGiverCount] = {"elder", "smith", "healer"};
    for (int f = 0; f < art::kGiverCount; ++f)
        out.Image(std::string("img_a23_pers_") + people[f],
                  ImageEntry("tex_a23_pers", {f * art::kGiverW, 0, art::kGiverW, art::kGiverH}).HotRelative(0.5, 0.5));
    for (int line = 0; line < 12; ++line) {
        char name[32];
        std::snprintf(name, sizeof name, "a23_voice_%02d", line + 1);
        out.Sound(name, std::string("sfx/") + name + ".wav", sounds::Voice(line % 3, line), kEffects, false, 90);
    }
    out.Module("music_comics_start_1", "music/comics_1.mod", mod::Encode(ComicsModule(1)), 100);
    out.Module("music_comics_start_2", "music/comics_2.mod", mod::Encode(ComicsModule(2)), 100);
    out.Module("music_hero", "music/hero.mod", mod::Encode(ComicsModule(3)), 100);
}

// The timer vessel and the resources panel (group "102", the level interface's) and their
// sounds. The liquids are cut from the top, so their hot spot is their top-left corner.
void ProduceTimerArt(ContentWriter& out) {
    using namespace timer_art;
    out.Texture("tex_timer", "gfx/timer.png", TimerSheet(), "102");
    SheetImages(out, "tex_timer",
                {{"img_timer_glass", kGlass, true},          {"img_timer_fill_active", kActive, false},
                 {"img_timer_fill_warning", kWarning, false}, {"img_timer_glow", kGlow, true},
                 {"img_timer_cap_top", kCapTop, true},      {"img_timer_cap_bottom", kCapBottom, true},
                 {"img_timer_surface", kSurface, false},    {"img_timer_surface_shine", kSurfaceShine, false},
                 {"img_timer_surface_soft", kSurfaceSoft, false}, {"img_timer_bubble", kBubbleRect, true},
                 {"img_timer_plate", kPlate, true},         {"img_res_panel", kPanel, true},
                 {"img_res_cloud", kCloud, true},           {"img_res_laurel", kLaurelRect, true}});
    out.Sound("snd_timer_warning", "sfx/timer_warning.wav", sounds::TimerWarning(), kEffects, false, 80);
    out.Sound("snd_puzzle_turn", "sfx/puzzle_turn.wav", sounds::PuzzleTurn(), kEffects, false, 80);
}

// The trophies: the popup's plate and icons in the start-up group (a level shows them), the
// room's pictures and its sounds in its group "25".
void ProduceTrophyArt(ContentWriter& out) {
    using namespace art;
    out.Texture("tex_a25_info_panel", "gfx/trophy_info_panel.png", TrophyInfoPanel());
    out.Image("img_a25_info_panel", ImageEntry("tex_a25_info_panel", {0, 0, kInfoPanelW, kInfoPanelH}).HotRelative(0.5, 0.5));
    out.Texture("tex_a25_info_icons", "gfx/trophy_info_icons.png", TrophyIcons());
    for (int k = 0; k < kTrophyKinds; ++k) {
        const Rect cell = {(k % kTrophyIconColumns) * kTrophyW, (k / kTrophyIconColumns) * kTrophyH, kTrophyW, kTrophyH};
        out.Image(std::string("img_a25_info_") + kTrophyNames[k], ImageEntry("tex_a25_info_icons", cell).HotRelative(0.5, 0.5));
    }
    out.Texture("tex_a25_back", "gfx/trophy_room.jpg", TrophyRoomBack(), "25", Packing::kOwnFile);
    out.Image("img_a25_back", ImageEntry("tex_a25_back", {0, 0, kRoomW, kRoomH}).HotRelative(0.5, 0.5));
    out.Texture("tex_a25_dust", "gfx/trophy_dust.png", TrophyDust(), "25");
    out.Image("img_a25_dust", ImageEntry("tex_a25_dust", {0, 0, kStarDustW, kStarDustH}).HotRelative(0.5, 0.5));
    const char* const looks[4] = {"_e", "_f_1", "_f_2", "_f_3"};
    for (int k = 0; k < kTrophyKinds; ++k) {
        const std::string name = std::string("a25_trophy_") + kTrophyNames[k];
        out.Texture("tex_" + name, "gfx/" + name + ".png", TrophyLooks(k), "25");
        for (int l = 0; l < 4; ++l)
            out.Image("img_" + name + looks[l],
                      ImageEntry("tex_" + name, {l * kTrophyW, 0, kTrophyW, kTrophyH}).HotRelative(0.5, 0.5));
    }
    out.Texture("tex_a25_parts", "gfx/trophy_room_parts.png", TrophyRoomParts(), "25");
    const struct {
        const char* name;
        Rect rect;
    } parts[] = {{"img_a25_button_plate", kButtonPlate}, {"img_a25_star_e", kStarEmpty}, {"img_a25_star_f", kStarFull},
                 {"img_a25_star_glow", kStarGlow}, {"img_a25_cover_panel", kCoverPanel}};
    for (const auto& part : parts) out.Image(part.name, ImageEntry("tex_a25_parts", part.rect).HotRelative(0.5, 0.5));
    // The bars start at their left edge; the full one is cut from the right.
    out.Image("img_a25_bar_empty", ImageEntry("tex_a25_parts", kBarEmpty).HotRelative(0, 0.5));
    out.Image("img_a25_bar_full", ImageEntry("tex_a25_parts", kBarFull).HotRelative(0, 0.5));
    out.Sound("snd_a25_info_show", "sfx/trophy_popup.wav", sounds::Sparkle(3, 880), kEffects, false, 90);
    out.Sound("snd_a25_trophy_app_1", "sfx/trophy_star.wav", sounds::Sparkle(5, 660), kEffects, false, 90);
    out.Sound("snd_a25_trophy_app_2", "sfx/trophy_fanfare.wav", sounds::Fanfare(), kEffects, false, 85);
}

// The temple behind the main menu, in its group "34", and its sounds.
void ProduceTempleArt(ContentWriter& out) {
    using namespace art;
    out.Texture("tex_a34_terrace", "gfx/temple_terrace.png", TempleTerrace(), "34", Packing::kOwnFile);
    out.Image("img_a34_terrace", ImageEntry("tex_a34_terrace", {0, 0, kTempleW, kTerraceH}));
    for (int s = 0; s < kPortalStages; ++s) {
        const std::string n = std::to_string(s + 1);
        out.Texture("tex_a34_portal_" + n, "gfx/temple_portal_" + n + ".png", TemplePortal(s), "34");
        out.Image("img_a34_portal_" + n, ImageEntry("tex_a34_portal_" + n, {0, 0, kPortalW, kPortalH}).HotRelative(0.5, 1));
    }
    out.Texture("tex_a34_parts", "gfx/temple_parts.png", TempleParts(), "34");
    out.Image("img_a34_pillar", ImageEntry("tex_a34_parts", kPillar).HotRelative(0.5, 1));
    out.Image("img_a34_pennant", ImageEntry("tex_a34_parts", kPennant).HotRelative(0.1, 1));
    out.Image("img_a34_statue_ruined", ImageEntry("tex_a34_parts", kStatueRuined).HotRelative(0.5, 1));
    out.Image("img_a34_statue_restored", ImageEntry("tex_a34_parts", kStatueRestored).HotRelative(0.5, 1));
    out.Image("img_a34_select", ImageEntry("tex_a34_parts", kSelectRing).HotRelative(0.5, 0.5));
    out.Image("img_a34_teleport", ImageEntry("tex_a34_parts", kTeleport).HotRelative(0.5, 0.5));
    out.Image("img_a34_glow", ImageEntry("tex_a34_parts", kTempleGlow).HotRelative(0.5, 0.5));
    out.Sound("snd_a34_rumble", "sfx/temple_rumble.wav", sounds::Rumble(2.2), kEffects, false, 90);
    out.Sound("snd_a34_restored", "sfx/temple_restored.wav", sounds::Sparkle(6, 523.3), kEffects, false, 90);
    out.Sound("snd_a34_fanfare", "sfx/temple_fanfare.wav", sounds::Fanfare(), kEffects, false, 85);
    out.Sound("snd_a34_teleport", "sfx/temple_teleport.wav", sounds::Sparkle(8, 330), kEffects, false, 85);
}

// The castle level map's pictures, all in its resource group "18".
void ProduceCastleMapArt(ContentWriter& out) {
    using namespace art;
    out.Texture("tex_a18_castle", "gfx/castle_map.png", CastleMapSheet(), "18");
    const char* const looks[kCastleButtonLooks] = {"normal_open", "normal_done", "puzzle_open", "puzzle_done",
                                                   "puzzle_skip"};
    for (int look = 0; look < kCastleButtonLooks; ++look)
        out.Image(std::string("img_a18_level_") + looks[look],
                  ImageEntry("tex_a18_castle", {look * 100, kCastleButtonY, kCastleButtonW, kCastleButtonH})
                      .HotRelative(0.5, 0.5));
    SheetImages(out, "tex_a18_castle",
                {{"img_a18_back_panel", kCastleBackPanel, true},   {"img_a18_build_panel", kCastleBuildPanel, true},
                 {"img_a18_level_cover", kCastleButtonCover, true}, {"img_a18_level_shadow", kCastleButtonShadow, true},
                 {"img_a18_lock", kCastleLock, true},             {"img_a18_plate", kCastlePlate, true},
                 {"img_a18_flash", kCastleFlash, true},           {"img_a18_overlay", kCastleOverlay, true},
                 {"img_a18_burst", kCastleBurst, true},           {"img_a18_cloud", kCastleCloud, true},
                 {"img_a18_hero_window", kCastleHeroWindow, true}, {"img_a18_help", kCastleHelp, true},
                 {"img_a18_messenger", kCastleHeroMessenger, true}, {"img_a18_smith", kCastleHeroSmith, true},
                 {"img_a18_pack", kCastlePack, true}});
}

// The map's pictures, all in its resource group "3".
void ProduceMapArt(ContentWriter& out) {
    using namespace art;
    out.Texture("tex_a3_panels", "gfx/map_panels.png", MapPanels(), "3");
    const struct {
        const char* name;
        Rect rect;
    } parts[] = {{"img_a3_menu_panel", kMapMenuPanel}, {"img_a3_play_panel", kMapPlayPanel},
                 {"img_a3_slot", kMapSlot},           {"img_a3_slot_complete", kMapSlotComplete},
                 {"img_a3_slot_cover", kMapSlotCover}, {"img_a3_star", kMapStar},
                 {"img_a3_ring", kMapRing}};
    for (const auto& part : parts) out.Image(part.name, ImageEntry("tex_a3_panels", part.rect).HotRelative(0.5, 0.5));
    // The bar is cut from the right as it fills, so its hot spot is its left edge.
    out.Image("img_a3_progress", ImageEntry("tex_a3_panels", kMapProgress).HotRelative(0, 0.5));
    out.Texture("tex_a3_play", "gfx/map_play_button.png", MenuButton(kMapPlayButton), "3");
    ButtonImages(out, "tex_a3_play", "img_a3_play", kMapPlayButton);
    out.Texture("tex_a3_icons", "gfx/map_icons.png", MapIcons(), "3");
    const char* const kinds[kMapIconCount] = {"gold", "weapon", "laureal", "mg1", "mg2", "mg3", "mg4", "mg5", "mg6",
                                              "mg7", "object_1", "object_2", "object_3", "object_4", "object_5",
                                              "object_6", "object_7"};
    for (int i = 0; i < kMapIconCount; ++i)
        out.Image(std::string("img_a3_icon_") + kinds[i],
                  ImageEntry("tex_a3_icons", {i * kMapIcon, 0, kMapIcon, kMapIcon}).HotRelative(0.5, 0.5));
    out.Texture("tex_a3_info", "gfx/map_info_window.png", InfoWindow(), "3");
    out.Image("img_a3_info_window", ImageEntry("tex_a3_info", {0, 0, kInfoWindowW, kInfoWindowH}).HotRelative(0.5, 0.5));
    out.Texture("tex_a30_faces", "gfx/giver_faces.png", GiverFaces(), "3");
    const char* const givers[kGiverCount] = {"elder", "smith", "healer"};
    for (int f = 0; f < kGiverCount; ++f)
        out.Image(std::string("img_a30_face_") + givers[f],
                  ImageEntry("tex_a30_faces", {f * kGiverW, 0, kGiverW, kGiverH}).HotRelative(0.5, 0.5));
    out.Texture("tex_a30_marks", "gfx/reel_marks.png", ReelMarks(), "3");
    out.Image("img_a30_arrow", ImageEntry("tex_a30_marks", kReelArrow).HotRelative(0.5, 0));
    out.Image("img_a30_click", ImageEntry("tex_a30_marks", kReelClick).HotRelative(0.5, 0.5));
}

// Every generated asset, in the order its descriptors appear in gen_resources.lua.
// The land under the map, in the land layer's resource group "33": land f1's water, coast and
// pieces, with the level point, the player figure and the bubble; the later lands' backs and
// pieces.
void ProduceLandArt(ContentWriter& out) {
    using namespace art;
    out.Texture("tex_f1_water", "gfx/land_f1_water.jpg", LandF1Water(), "33");
    out.Image("img_f1_water", ImageEntry("tex_f1_water", {0, 0, kLandW, kLandH}));
    out.Texture("tex_f1_coast", "gfx/land_f1_coast.png", LandF1Coast(), "33");
    out.Image("img_f1_coast", ImageEntry("tex_f1_coast", {0, 0, kLandW, kLandH}));
    std::vector<LandPiece> pieces;
    out.Texture("tex_f1_pieces", "gfx/land_f1_pieces.png", LandPieces(&pieces), "33");
    for (const LandPiece& p : pieces)
        out.Image(p.name, ImageEntry("tex_f1_pieces", p.rect).HotRelative(p.hot_x, p.hot_y));
    // Lands f2 to f4: a sea, a back and a sheet of tinted pieces each.
    for (const LaterLand& land : LaterLands()) {
        const std::string f = "f" + std::to_string(land.number);
        out.Texture("tex_" + f + "_sea", "gfx/land_" + f + "_sea.jpg", LandSea(land.tint), "33");
        out.Image("img_" + f + "_sea", ImageEntry("tex_" + f + "_sea", {0, 0, kLandW, kLandH}));
        out.Texture("tex_" + f + "_back", "gfx/land_" + f + "_back.png", LandBack(land.tint, land.path), "33");
        out.Image("img_" + f + "_back", ImageEntry("tex_" + f + "_back", {0, 0, kLandW, kLandH}));
        std::vector<LandPiece> kinds;
        out.Texture("tex_" + f + "_pieces", "gfx/land_" + f + "_pieces.png", LandKinds(land.tint, f, &kinds), "33");
        for (const LandPiece& p : kinds)
            out.Image(p.name, ImageEntry("tex_" + f + "_pieces", p.rect).HotRelative(p.hot_x, p.hot_y));
    }
    // Lands f5 to f7: a back plane and a sheet of pieces each.
    for (const OuterLand& land : OuterLands()) {
        const std::string back = "tex_" + land.prefix + "_back", sheet = "tex_" + land.prefix + "_pieces";
        out.Texture(back, "gfx/land_" + land.prefix + "_back.jpg", land.back, "33");
        out.Image(land.back_image, ImageEntry(back, {0, 0, kLandW, kLandH}));
        std::vector<LandPiece> own;
        out.Texture(sheet, "gfx/land_" + land.prefix + "_pieces.png", LandSheet(land.pieces, &own), "33");
        for (const LandPiece& p : own) out.Image(p.name, ImageEntry(sheet, p.rect).HotRelative(p.hot_x, p.hot_y));
    }
}

void ProduceAll(ContentWriter& out, const std::string& font_dir) {
    using namespace art;

    // A calibration picture, read back by its file.
    out.Texture("tex_test_picture", "gfx/test_picture.png", TestPicture(), kTextureGroup, Packing::kOwnFile);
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
    // Hand-written content names this file.
    out.Texture("tex_panel", "gfx/panel.png", Panel(), kTextureGroup, Packing::kOwnFile);
    out.Image("img_panel", ImageEntry("tex_panel", {0, 0, kPanelW, kPanelH}).HotRelative(0.5, 0.5));

    out.Texture("tex_particle_dot", "gfx/particle_dot.png", ParticleDot());
    out.Image("particle_dot", ImageEntry("tex_particle_dot", {0, 0, kParticleDot, kParticleDot}).HotRelative(0.5, 0.5));
    out.Texture("tex_particle_spark", "gfx/particle_spark.png", ParticleSpark());
    out.Image("default_image",
              ImageEntry("tex_particle_spark", {0, 0, kParticleSpark, kParticleSpark}).HotRelative(0.5, 0.5));

    // In the start-up group: a bolt takes its image as it is, without loading it. A file of its
    // own, so that its quads read by name in drawn frames.
    out.Texture("tex_bolt_ribbon", "gfx/bolt_ribbon.png", BoltRibbon(), kTextureGroup, Packing::kOwnFile);
    out.Image("img_bolt_ribbon", ImageEntry("tex_bolt_ribbon", {0, 0, kBoltRibbonW, kBoltRibbonH}));

    // In the loading screen's group, which it leaves with: no later screen holds it.
    const Canvas backdrop = Backdrop();
    out.Texture("tex_backdrop", "gfx/backdrop.jpg", backdrop, "13");
    out.Image("img_backdrop", ImageEntry("tex_backdrop", {0, 0, kBackdropW, kBackdropH}));
    // The pale inside of one of its clouds, that the transitions stretch over the screen: a file
    // of its own, so that the first screen's curtain does not decode the whole backdrop.
    Canvas cloud_fill(kCloudFillW, kCloudFillH);
    cloud_fill.Blit(backdrop, {kCloudFillX, kCloudFillY, kCloudFillW, kCloudFillH}, 0, 0);
    out.Texture("tex_trans_cloud_fill", "gfx/trans_cloud_fill.png", cloud_fill, kTextureGroup, Packing::kOwnFile);

    ProduceMenuArt(out);
    ProduceLevelWindowArt(out);
    ProduceTipArt(out);
    ProduceMapArt(out);
    ProduceTrophyArt(out);
    ProduceTempleArt(out);
    ProduceCastleMapArt(out);
    ProduceCastleArt(out);
    ProduceLandArt(out);
    ProduceBoard(out);
    ProduceBlastArt(out);
    ProduceTaskArt(out);
    ProduceHeroArt(out);
    ProduceMinigameArt(out);
    ProduceMosaicArt(out);
    ProduceTimerArt(out);
    ProducePanelArt(out);
    ProduceStoryArt(out);

    out.Font("font_main", "gfx/font_main.png",
             RenderFontSheet({font_dir + "/DejaVuSans.ttf", 24, 512, StandardCodePoints()}));
    out.Font("font_title", "gfx/font_title.png",
             RenderFontSheet({font_dir + "/DejaVuSans-Bold.ttf", 40, 1024, StandardCodePoints()}));

    out.Sound("snd_click", "sfx/click.wav", sounds::Click(), kEffects, false, 100);
    out.Sound("snd_hover", "sfx/hover.wav", sounds::Hover(), kEffects, false, 100);
    out.Sound("snd_whoosh", "sfx/whoosh.wav", sounds::Whoosh(), kEffects, false, 100);
    out.Sound("snd_chime", "sfx/chime.wav", sounds::Chime(), kEffects, false, 100);
    out.Sound("snd_error", "sfx/error.wav", sounds::ErrorBuzz(), kEffects, false, 100);
    out.Sound("menu_show", "sfx/menu_show.wav", sounds::MenuSlide(true), kEffects, false, 80);
    out.Sound("menu_hide", "sfx/menu_hide.wav", sounds::MenuSlide(false), kEffects, false, 80);
    out.Sound("a13_loading_done", "sfx/loading_done.wav", sounds::LoadingDone(), kEffects, false, 90);
    out.Sound("mus_ambience", "music/ambience.wav", sounds::Ambience(), kMusicSample, true, 80);
    out.Module("mus_theme", "music/theme.mod", mod::Encode(ThemeModule()), 100);
    out.Module("mus_level", "music/level.mod", mod::Encode(LevelModule()), 100);
    out.Module("mus_battle", "music/battle.mod", mod::Encode(BattleModule()), 100);
    out.Module("music_minigame", "music/minigame.mod", mod::Encode(MinigameModule()), 100);

    // The level backgrounds: pictures in their backgrounds' groups, and ambient sounds. Each
    // keeps its texture: the scenes name them, and the big pictures and strips fill a screen
    // on their own.
    std::vector<BackPicture> back_pictures = BackgroundPictures();
    for (BackPicture& picture : SceneSlotPictures()) back_pictures.push_back(std::move(picture));
    for (const BackPicture& picture : back_pictures) {
        const std::string file = "gfx/back/" + picture.name + (picture.jpeg ? ".jpg" : ".png");
        out.Texture("tex_" + picture.name, file, picture.canvas, picture.group, Packing::kOwnFile);
        ImageEntry image("tex_" + picture.name, {0, 0, picture.canvas.Width(), picture.canvas.Height()});
        out.Image("img_" + picture.name, picture.centred ? image.HotRelative(0.5, 0.5) : image);
        if (picture.node) out.PlacedNode(picture.name, "img_" + picture.name, picture.x, picture.y, picture.fx);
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
