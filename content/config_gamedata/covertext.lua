-- Texts of the hover windows, by group and entry.
covertexts = {
	a13_sample = {
		test_picture = "A hover window: it waits half a second, then follows the cursor.",
	},
}
