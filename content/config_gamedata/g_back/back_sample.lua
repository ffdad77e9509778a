-- The sample levels' background: the tint of the board's border pieces { alpha, red, green, blue }.
border_color = { 255, 110, 210, 255 }
