// The level's smaller panels in one sheet: the top strip, the menu panel's plate, and the
// battle monster's plate, health bar and the damage piece cut from the bar as it loses.
#pragma once

#include "canvas.h"

namespace contentgen::panel_art {

constexpr int kUpW = 560, kUpH = 26;
constexpr int kMenuW = 340, kMenuH = 28;
constexpr int kMonsterPlateW = 330, kMonsterPlateH = 76;
// The health bar and its damage piece have one known width: the bar is cut by the monster's
// health, the damage piece by the health a batch of strikes takes.
constexpr int kBarW = 200, kBarH = 18;

constexpr Rect kUp{0, 0, kUpW, kUpH};
constexpr Rect kMenu{0, kUpH, kMenuW, kMenuH};
constexpr Rect kMonsterPlate{0, kUpH + kMenuH, kMonsterPlateW, kMonsterPlateH};
constexpr Rect kBar{kMonsterPlateW, kUpH + kMenuH, kBarW, kBarH};
constexpr Rect kDamage{kMonsterPlateW, kUpH + kMenuH + kBarH, kBarW, kBarH};
constexpr int kSheetW = kUpW, kSheetH = kUpH + kMenuH + kMonsterPlateH;

Canvas PanelSheet();

}  // namespace contentgen::panel_art
