-- Level level_5_battle: the gallery's rematch with monster 5; a wide band, top and bottom rows left out

local band = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 }
local none = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }
tiles = { yy_0 = none, yy_10 = none }
for row = 1, 9 do tiles["yy_" .. row] = band end
predefined_element = {}
