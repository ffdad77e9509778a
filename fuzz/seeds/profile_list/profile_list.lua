next_uin = 8;
active_num = 0;
is_live = { 1,1,0,0,0,0 };
name = { "Player 1","Ann \"the\" \\ 2","","","","" };
slot = { 0,4,2,3,4,5 };