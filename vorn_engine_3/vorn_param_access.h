// Parameter access for editing tools: named numeric parameters read and set as decimal text.
// Emitters, affectors and effects offer it; the game itself never calls it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorn_engine {

class ParamAccess {
public:
    virtual ~ParamAccess() = default;
    // The parameter names, in their order.
    virtual std::vector<std::string> ParamNames() const = 0;
    // The parameter as decimal text; empty for a name it does not have.
    virtual std::string GetParam(const std::string& name) const = 0;
    // Reads the text as a number into the parameter; a name it does not have, or text that is
    // not a number, changes nothing.
    virtual void SetParam(const std::string& name, const std::string& text) = 0;
};

// One named parameter: a float, or (with `integer` set) a whole number. A float is offered in
// its own unit: read as the field times `scale`, set as the value divided by it.
struct ParamSlot {
    const char* name;
    float* number;
    int32_t* integer;
    float scale = 1;
};

// Parameter access over a list of slots the class gives.
class SlotParamAccess : public ParamAccess {
public:
    std::vector<std::string> ParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

protected:
    // The parameter slots, in their order.
    virtual std::vector<ParamSlot> Slots() = 0;
};

std::vector<std::string> ParamSlotNames(const std::vector<ParamSlot>& slots);
std::string GetParamSlot(const std::vector<ParamSlot>& slots, const std::string& name);
void SetParamSlot(const std::vector<ParamSlot>& slots, const std::string& name, const std::string& text);
// The whole text as one finite number, spaces around it allowed.
bool ParseParamNumber(const std::string& text, double* value);
// The decimal text a parameter is given as.
std::string ParamText(double value);

}  // namespace vorn_engine
