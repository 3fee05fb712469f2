#pragma once

#include "career_refusal.h"

#include <cstdint>
#include <string>
#include <utility>

namespace plovant::careerfile {

// The reader stops at the first fault it finds: what it found travels up as
// this, and readCareer gives it back as the refusal.
struct Refused {
    Refusal refusal;
};

// A refusal built fact by fact: Fault(kind, field).number(n).high(h).
class Fault {
public:
    explicit Fault(RefusalKind kind, std::string field = {})
    {
        refusal_.kind = kind;
        refusal_.field = std::move(field);
    }
    Fault& value(std::string value)
    {
        refusal_.value = std::move(value);
        return *this;
    }
    Fault& number(std::int64_t number)
    {
        refusal_.number = number;
        return *this;
    }
    Fault& low(std::int64_t low)
    {
        refusal_.low = low;
        return *this;
    }
    Fault& high(std::int64_t high)
    {
        refusal_.high = high;
        return *this;
    }
    Fault& meet(int meet)
    {
        refusal_.meet = meet;
        return *this;
    }
    Fault& systemError(int error)
    {
        refusal_.systemError = error;
        return *this;
    }
    const Refusal& refusal() const { return refusal_; }

private:
    Refusal refusal_;
};

[[noreturn]] inline void refuse(const Fault& fault)
{
    throw Refused{fault.refusal()};
}

} // namespace plovant::careerfile
