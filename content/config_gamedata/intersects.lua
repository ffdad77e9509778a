-- Hit zones: every group is a global table, every zone a set of rectangles {x, y, w, h},
-- circles {x, y, r} and polygons {n, x1, y1, ..., xn, yn}; sx, sy is the point that lands on
-- an origin when a zone follows a node.

-- The logos screen's test picture, 256 x 256 at (40, 40).
a13_sample = {
	test_picture = {
		nr = 1, nc = 0, np = 0, sx = 0, sy = 0,
		rect = { { 40, 40, 256, 256 } },
	},
}
