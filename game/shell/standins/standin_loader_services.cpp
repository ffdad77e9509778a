/*
 * Reports the trophy load by name and loads nothing.
 */
#include "standin_loader_services.h"

#include "standin_record.h"

void trophies_load() { standin_record("trophies_load"); }
