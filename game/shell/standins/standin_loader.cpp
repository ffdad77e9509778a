/*
 * Holds the loading progress as a plain global that starts at 0.
 */
#include "standin_loader.h"

int loading_progress = 0;
