/*
 * Holds the one shared record of hooks, empty until start-up fills it.
 */
#include "profile_services.h"

profile_services_record profile_services;
