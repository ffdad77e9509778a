#include "standin_loader_services.h"

#include "standin_record.h"

void tips_load() { standin_record("tips_load"); }
void trophies_load() { standin_record("trophies_load"); }
