/*
 * Gives text access to numeric fields of an object. Slots supplies pointers to the fields, the
 * free functions look a slot up by name, and a set writes straight through its pointer, so the
 * fields must outlive the slots.
 */
#include "vorn_param_access.h"

#include <boost/format.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vorn_engine {

namespace {

const ParamSlot* Find(const std::vector<ParamSlot>& slots, const std::string& name) {
    for (const ParamSlot& slot : slots)
        if (name == slot.name) return &slot;
    return nullptr;
}

}  // namespace

std::vector<std::string> SlotParamAccess::ParamNames() const {
    // Slots is not const because its pointers allow writing; here only the names are read.
    return ParamSlotNames(const_cast<SlotParamAccess*>(this)->Slots());
}

std::string SlotParamAccess::GetParam(const std::string& name) const {
    return GetParamSlot(const_cast<SlotParamAccess*>(this)->Slots(), name);
}

void SlotParamAccess::SetParam(const std::string& name, const std::string& text) { SetParamSlot(Slots(), name, text); }

std::vector<std::string> ParamSlotNames(const std::vector<ParamSlot>& slots) {
    std::vector<std::string> names;
    for (const ParamSlot& slot : slots) names.emplace_back(slot.name);
    return names;
}

std::string GetParamSlot(const std::vector<ParamSlot>& slots, const std::string& name) {
    const ParamSlot* slot = Find(slots, name);
    if (!slot) return std::string();
    // With scale 100 a field of 0.5 reads as "50", and setting "50" stores 0.5 again. Whole
    // numbers ignore the scale.
    return slot->integer ? std::to_string(*slot->integer) : ParamText(static_cast<double>(*slot->number) * slot->scale);
}

void SetParamSlot(const std::vector<ParamSlot>& slots, const std::string& name, const std::string& text) {
    const ParamSlot* slot = Find(slots, name);
    double value = 0;
    if (!slot || !ParseParamNumber(text, &value)) return;
    if (!slot->integer) {
        *slot->number = static_cast<float>(value / slot->scale);
        return;
    }
    // Truncated toward zero, as the loaders read whole numbers; out of range changes nothing.
    if (std::fabs(value) < static_cast<double>(std::numeric_limits<int32_t>::max()))
        *slot->integer = static_cast<int32_t>(value);
}

bool ParseParamNumber(const std::string& text, double* value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips leading spaces and leaves end at the first unread character: "12 " passes,
    // "12px" does not, and "1e999" overflows to infinity and is refused. On failure *value stays
    // untouched.
    const double parsed = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0' || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

// The default format keeps six significant digits, so 0.1234567 gives "0.123457".
std::string ParamText(double value) { return (boost::format("%1%") % value).str(); }

}  // namespace vorn_engine
