/*
 * Fills a strip from its script table, moves its offset in fixed 10 ms steps and closes the wrap
 * by drawing one node up to twice a frame. Loading resets the mover and goes through setup, which
 * alone makes it active; until then step and render do nothing. Render takes the frame time and
 * steps by itself, so an extra step call in the same frame would scroll the strip too far.
 */
#include "background_mover.h"

#include "back_lua.h"

#include "vorn_timer.h"

void background_mover_construct(background_mover& mover) { mover = background_mover(); }

void background_mover_load(background_mover& mover, const vorn_engine::StackValue& strip, const std::string& what) {
    // Without its table the strip stays unseen rather than showing an earlier load's.
    background_mover_construct(mover);
    if (!back_table_check(strip, what) || !back_table_check(strip.GetField("start_pos"), what + ".start_pos")) return;
    const vorn_engine::LuaVector start = vorn_engine::ReadLuaVector(strip.GetField("start_pos"));
    background_mover_setup(mover, strip.GetField("node").ToString(), start.x, start.y,
                           static_cast<float>(strip.GetField("vel").ToNumber()), strip.GetField("dir").ToInt());
}

void background_mover_setup(background_mover& mover, const std::string& node_name, float x, float y, float speed,
                            int direction) {
    mover.node = vorn_engine::GetImageNode(node_name);
    mover.x = x;
    mover.y = y;
    mover.speed = speed;
    mover.direction = direction;
    const vorn_engine::Sprite& sprite = mover.node->GetSprite();
    // The full rectangle is kept here because draw_piece overwrites the sprite's own; both pieces
    // are always cut from these values.
    mover.u = sprite.GetX();
    mover.v = sprite.GetY();
    mover.width = sprite.GetWidth();
    mover.height = sprite.GetHeight();
    mover.offset = 0;
    mover.accumulated_ms = 0;
    mover.active = true;
}

void background_mover_step(background_mover& mover, int delta_ms) {
    if (!mover.active) return;
    mover.accumulated_ms += delta_ms;
    const bool vertical = mover.direction == 3 || mover.direction == 4;
    const float size = vertical ? mover.height : mover.width;
    // With 7 ms left over and a 25 ms frame, 32 ms give three steps and leave 2, so the speed does
    // not depend on the frame rate.
    while (mover.accumulated_ms >= 10) {
        mover.accumulated_ms -= 10;
        switch (mover.direction) {
            case 2:
            case 4:
                mover.offset += mover.speed;
                // One subtraction is enough as long as a step is no longer than the picture.
                if (mover.offset >= size) mover.offset -= size;
                break;
            case 1:
            case 3:
                mover.offset -= mover.speed;
                // Zero wraps as well, so after a step the offset is above 0 and may equal size;
                // render then draws the second piece alone, as the whole picture.
                if (mover.offset <= 0) mover.offset += size;
                break;
            default:
                break;
        }
    }
}

namespace {
// Both pieces share the node, so each must be rendered before the next changes its rectangle and
// position.
void draw_piece(background_mover& mover, float u, float v, float w, float h, float x, float y) {
    mover.node->GetSprite().SetTextureRect(u, v, w, h, true);
    mover.node->SetPosition(x, y, true);
    vorn_engine::UpdateAndRenderNode(mover.node);
}
}  // namespace

void background_mover_render(background_mover& mover) {
    if (!mover.active) return;
    background_mover_step(mover, vorn_engine::GetTimerDeltaMs());
    const float o = mover.offset;
    switch (mover.direction) {
        case 3:
        case 4:
            // With height 600 and offset 200, the upper 400 rows go to y + 200 and the lower 200
            // rows to y, which fills the same 600 rows.
            if (o < mover.height) draw_piece(mover, mover.u, mover.v, mover.width, mover.height - o, mover.x, mover.y + o);
            if (o > 0) draw_piece(mover, mover.u, mover.v + mover.height - o, mover.width, o, mover.x, mover.y);
            break;
        case 1:
        case 2:
            if (o < mover.width) draw_piece(mover, mover.u, mover.v, mover.width - o, mover.height, mover.x + o, mover.y);
            if (o > 0) draw_piece(mover, mover.u + mover.width - o, mover.v, o, mover.height, mover.x, mover.y);
            break;
        default:
            break;
    }
}
