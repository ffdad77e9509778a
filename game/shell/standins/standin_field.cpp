#include "standin_field.h"

#include "standin_record.h"

void field_input_update() { standin_record("field_input_update"); }
