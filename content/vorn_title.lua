TITLE = {
	title = "Quorvane",
	copyright = "(c) Quorvane developers",
	version = "0.1",
}
