#include "panel_art.h"

namespace contentgen::panel_art {
namespace {

const Argb kGold = Rgba(214, 176, 86);

// A dark plate with a gold rim: the panels' common look, so their light texts read.
void Plate(Canvas& c, Rect r, double corner) {
    c.OutlineShape(shape::Box(r.x + 2, r.y + 2, r.w - 4, r.h - 4, corner),
                   VerticalGradient(r.y, Rgba(52, 66, 110, 235), r.y + r.h, Rgba(24, 30, 62, 235)), kGold, 2.5);
}

// A bar filled the same from end to end, so any cut of it looks alike.
void Bar(Canvas& c, Rect r, Argb top, Argb bottom) {
    c.FillRect(r, VerticalGradient(r.y, top, r.y + r.h, bottom));
    c.FillRect({r.x, r.y + 3, r.w, 2}, Solid(Rgba(255, 255, 255, 110)));
}

}  // namespace

Canvas PanelSheet() {
    Canvas c(kSheetW, kSheetH);
    Plate(c, kUp, 10);
    Plate(c, kMenu, 10);
    Plate(c, kMonsterPlate, 14);
    Bar(c, kBar, Rgba(120, 230, 90), Rgba(40, 140, 40));
    Bar(c, kDamage, Rgba(255, 240, 200), Rgba(230, 70, 40));
    return c;
}

}  // namespace contentgen::panel_art
