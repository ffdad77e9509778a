-- How the task slots write numbers.
texts_format = {
	nums_rule_1 = { 1000, 3 },
	nums_rule_2 = { 10000 },
}
