/*
 * Logs the factory's failed lookups, so that its template header need not include the log header
 * itself.
 */
#include "vorn_factory_lua.h"

#include "vorn_log.h"

namespace vorn_engine {

void LogUnknownProduct(const std::string& type) {
    VORN_LOGF(LOG_ERROR, boost::format("Factory::Create : unknown product type [%1%]") % type);
}

}  // namespace vorn_engine
