-- How the task slots write numbers: a hero task's target of 1 takes the first plural form,
-- one from nums_rule_1[1] to nums_rule_1[2] the second, one of nums_rule_2[1] or more the third.
texts_format = {
	nums_rule_1 = { 2, 4 },
	nums_rule_2 = { 5 },
}
