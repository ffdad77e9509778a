#include "standin_map.h"

standin_reel_record reel_current;
