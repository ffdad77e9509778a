// The feature event head, the completion poll and the sounds that every land shares.
#include "land_scene.h"

#include "game_globals.h"

#include "vorn_sound.h"

#include <boost/bind/bind.hpp>

namespace {

const int head_ms = 1;

void play(const std::string& name) { vorn_engine::PlaySoundByName(name, vorn_engine::kDefaultFade); }

}  // namespace

void land_event_head(land_scene& scene) {
    scene.land_stage = 0;
    countdown_timer_start(scene.land_lock_timer, head_ms);
}

bool land_feature_poll(land_scene& scene, bool& busy) {
    if (!busy || scene.land_stage != 0 || !countdown_timer_update(scene.land_lock_timer)) return false;
    busy = false;
    return true;
}

void land_sound(const std::string& name) { play(name); }

void land_sound_later(const std::string& name, int delay_ms) {
    game_delayed_calls.Add(boost::bind(&play, name), delay_ms);
}
