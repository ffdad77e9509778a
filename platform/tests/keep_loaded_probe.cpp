// A library of nothing, loaded and closed by keep_loaded_test.
extern "C" int keep_loaded_probe() { return 1; }
